#include "core/ImpresionQt.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/mdiBT.h"
#include "data/ErrorBT.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace Impresion {

namespace {

Visor& visor()
{
    static Visor v;
    return v;
}

DialogoImpresora& dialogo()
{
    static DialogoImpresora d;
    return d;
}

struct RelojDeArena {
    RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Visor ponerVisor(Visor v)
{
    Visor anterior = visor();
    visor() = std::move(v);
    return anterior;
}

void mostrar(const Informes::Informe& informe)
{
    if (visor()) {
        visor()(informe);
        return;
    }
    QPrinter impresora(QPrinter::HighResolution);
    // The print dialog proposes this name for a PDF.
    impresora.setDocName(informe.nombreArchivo());
    QPrintPreviewDialog vista(&impresora, mdiBT::instancia());
    vista.setWindowTitle(informe.titulo());
    // Readable at once, with or without a window manager: at least two
    // thirds of the screen, the page fitting the width.
    if (const QScreen* pantalla =
            mdiBT::instancia() ? mdiBT::instancia()->screen() : QGuiApplication::primaryScreen())
        vista.resize(pantalla->availableGeometry().size() * 2 / 3);
    if (auto* hoja = vista.findChild<QPrintPreviewWidget*>())
        hoja->setZoomMode(QPrintPreviewWidget::FitToWidth);
    vista.setWindowState(Qt::WindowMaximized);
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&informe](QPrinter* p) {
        QString error;
        if (informe.pintar(p, &error) == 0)
            RegistrarError({1, error}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                           QStringLiteral("Imprimir"), 10, false);
    });
    QApplication::restoreOverrideCursor();
    vista.exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

bool imprimirDocumento(Informes::Documento d, int id, const QString& procedimiento, bool mostrarErrores)
{
    RelojDeArena reloj;
    Conexion& c = Module1::ConexionBD();
    int paso = 10;
    const Informes::EleccionMemoria e = Informes::plantillaDe(c, d, id);
    if (e.resultado == Informes::EleccionMemoria::SinMemoriaTecnica) {
        QApplication::restoreOverrideCursor();
        avisos().mensaje(Informes::textoSinMemoria(), Informes::tituloSinMemoria(), Icono::Exclamacion);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
    QString error = e.error;
    if (e.resultado == Informes::EleccionMemoria::Elegida) {
        paso = 20;
        Informes::Informe informe;
        if (informe.preparar(c, e.plantilla, id, &error)) {
            paso = 30;
            mostrar(informe);
            return true;
        }
    }
    RegistrarError({1, error}, QStringLiteral("..."), QStringLiteral("mdiBT"), procedimiento, paso,
                   mostrarErrores);
    return false;
}

DialogoImpresora ponerDialogoImpresora(DialogoImpresora d)
{
    DialogoImpresora anterior = dialogo();
    dialogo() = std::move(d);
    return anterior;
}

bool elegirImpresora(QPrinter* impresora)
{
    if (dialogo())
        return dialogo()(impresora);
    QPrintDialog d(impresora, mdiBT::instancia());
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return d.exec() == QDialog::Accepted;
}

} // namespace Impresion
