/*
 * Shows reports in a print preview and writes them to PDF. It has two replaceable hooks: a Visor
 * that, when set, receives the report instead of the preview, and a DialogoImpresora that replaces
 * the printer dialog. mostrar builds the preview with tool-bar controls for the document's
 * language, the memory's annexes, PDF output and closing. Their slots share local state captured
 * by reference, which lives as long as the modal exec. imprimirDocumento picks the template,
 * prepares it in the default document language and hands it to mostrar. A wait cursor is assumed
 * to be pushed around these calls: before each dialog one override is popped, and it is pushed
 * again afterwards.
 */
#include "core/ImpresionQt.h"

#include "core/Avisos.h"
#include "core/Ayuda.h"
#include "core/IdiomaDocumento.h"
#include "core/Module1.h"
#include "core/mdiBT.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"
#include "memory/AnexoCalculos.h"
#include "memory/RelacionMateriales.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

#include <tuple>

namespace Impresion {

namespace {

Visor& visor()
{
    // An empty function means the real preview is used.
    static Visor v;
    return v;
}

DialogoImpresora& dialogo()
{
    static DialogoImpresora d;
    return d;
}

struct RelojDeArena {
    // Override cursors stack, so every pop done while this object lives is paired with a push
    // before its destructor pops.
    RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Visor ponerVisor(Visor v)
{
    // The previous hook is returned so the caller can put it back when done.
    Visor anterior = visor();
    visor() = std::move(v);
    return anterior;
}

void mostrar(const Informes::Informe& informe, int idAnexo)
{
    // With a hook set, idAnexo is ignored and no preview is built.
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
    // findChild reaches the preview widget that QPrintPreviewDialog holds inside, to set its zoom.
    if (auto* hoja = vista.findChild<QPrintPreviewWidget*>())
        hoja->setZoomMode(QPrintPreviewWidget::FitToWidth);
    vista.setWindowState(Qt::WindowMaximized);
    // The document in the language chosen on the tool bar (at first the one
    // it was prepared in).
    Informes::Informe actual = informe;
    // The memory's annex and its materials list, on request: each read when
    // first asked for (again after a change of language), printed after the
    // memory in that order.
    Informes::Informe conAnexo = informe;
    // Each annex's HTML, cached; empty means not read yet. Both are cleared on a change of
    // language so the next read uses the new language.
    QString htmlAnexo, htmlMateriales;
    QCheckBox* anexo = nullptr;
    QCheckBox* materiales = nullptr;
    // Evaluated on each paint or PDF: the report with annexes while either box is checked,
    // otherwise the plain one.
    auto elegido = [&]() -> const Informes::Informe& {
        return (anexo && anexo->isChecked()) || (materiales && materiales->isChecked()) ? conAnexo : actual;
    };
    const auto repintar = [&vista] {
        if (auto* w = vista.findChild<QPrintPreviewWidget*>())
            w->updatePreview();
    };
    // Puts the checked annexes after the document; false when one cannot be
    // read (logged and shown; its box unchecked).
    const auto anexar = [&, idAnexo]() {
        bool ok = true;
        // Each pass pairs a box with its cache and with which preparer to call: the calculations
        // annex first, then the materials list.
        for (auto [caja, html, deMateriales] :
             {std::tuple{anexo, &htmlAnexo, false}, std::tuple{materiales, &htmlMateriales, true}}) {
            // Unchecked boxes and annexes already read are skipped, so an annex is read only once
            // until the language changes.
            if (!caja || !caja->isChecked() || !html->isEmpty())
                continue;
            QString error;
            const bool leido = deMateriales ? RelacionMateriales::preparar(Module1::ConexionBD(), idAnexo,
                                                                           html, &error, actual.idioma())
                                            : AnexoCalculos::preparar(Module1::ConexionBD(), idAnexo, html,
                                                                      &error, actual.idioma());
            if (!leido) {
                RegistrarError({1, error}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                               QStringLiteral("Imprimir"), 15, true);
                // Blocking the signal stops the uncheck from firing toggled and calling anexar
                // from inside itself.
                const QSignalBlocker sinAviso(caja);
                caja->setChecked(false);
                ok = false;
            }
        }
        const QString a = anexo && anexo->isChecked() ? htmlAnexo : QString();
        const QString m = materiales && materiales->isChecked() ? htmlMateriales : QString();
        // Rebuilt from actual each time, so the attached painter carries the current language and
        // only the checked annexes; a and m are copied in because the captured locals change
        // later.
        conAnexo = actual;
        conAnexo.anexar([a, m](QPainter& p, QPagedPaintDevice* d, QString* e) {
            return RelacionMateriales::pintarAnexos(p, d, a, m, e);
        });
        return ok;
    };
    // The language box appears only for reports made from a template, because a change of language
    // prepares the report again from informe.plantilla().
    if (auto* barra = vista.findChild<QToolBar*>(); barra && !informe.plantilla().isEmpty()) {
        // The document's language: Spanish, Basque or bilingual.
        barra->addSeparator();
        auto* etiqueta = new QLabel(QCoreApplication::translate("Impresion", "Idioma del documento:"), barra);
        auto* idioma = new QComboBox(barra);
        idioma->setObjectName(QStringLiteral("cmbIdioma"));
        idioma->addItem(QCoreApplication::translate("Impresion", "Castellano"), QStringLiteral("es"));
        idioma->addItem(QCoreApplication::translate("Impresion", "Euskera"), QStringLiteral("eu"));
        idioma->addItem(QCoreApplication::translate("Impresion", "Bilingüe (euskera y castellano)"),
                        QStringLiteral("bi"));
        // Starts on the report's own language; findData gives -1 for a missing code, which leaves
        // no item selected.
        idioma->setCurrentIndex(idioma->findData(IdiomaDocumento::codigo(informe.idioma())));
        etiqueta->setBuddy(idioma);
        barra->addWidget(etiqueta);
        barra->addWidget(idioma);
        // The slot captures locals by reference. They stay valid because the dialog owns the
        // connection and is destroyed before mostrar returns.
        QObject::connect(idioma, &QComboBox::currentIndexChanged, &vista, [&, idioma] {
            const auto elegida = IdiomaDocumento::porCodigo(idioma->currentData().toString());
            // Choosing the language the report already has does nothing.
            if (!elegida || *elegida == actual.idioma())
                return;
            RelojDeArena reloj;
            Informes::Informe otro;
            QString error;
            if (!otro.preparar(Module1::ConexionBD(), informe.plantilla(), informe.idInstalacion(), &error,
                               *elegida)) {
                // The wait cursor is popped while the error may be shown, then pushed back so
                // RelojDeArena's destructor pops a matching one.
                QApplication::restoreOverrideCursor();
                RegistrarError({1, error}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                               QStringLiteral("Imprimir"), 12, true);
                QApplication::setOverrideCursor(Qt::WaitCursor);
                // The box returns to the language actually shown without running this slot again.
                const QSignalBlocker sinAviso(idioma);
                idioma->setCurrentIndex(idioma->findData(IdiomaDocumento::codigo(actual.idioma())));
                return;
            }
            actual = otro;
            vista.setWindowTitle(actual.titulo());
            if (QPrinter* p = vista.printer())
                p->setDocName(actual.nombreArchivo());
            // The cached annexes are in the old language. anexar reads the checked ones again and
            // rebuilds conAnexo from the new actual.
            htmlAnexo.clear();
            htmlMateriales.clear();
            anexar();
            repintar();
        });
    }
    // The annex boxes appear only for a positive id, which imprimirDocumento passes only for MT
    // documents.
    if (idAnexo > 0) {
        if (auto* barra = vista.findChild<QToolBar*>()) {
            anexo = new QCheckBox(QCoreApplication::translate("Impresion", "Anexo: Cálculos justificativos"),
                                  barra);
            anexo->setObjectName(QStringLiteral("chkAnexo"));
            materiales =
                new QCheckBox(QCoreApplication::translate("Impresion", "Relación de materiales"), barra);
            materiales->setObjectName(QStringLiteral("chkMateriales"));
            barra->addSeparator();
            barra->addWidget(anexo);
            barra->addWidget(materiales);
            QObject::connect(anexo, &QCheckBox::toggled, &vista, [&] {
                anexar();
                repintar();
            });
            QObject::connect(materiales, &QCheckBox::toggled, &vista, [&] {
                anexar();
                repintar();
            });
        }
    }
    // A PDF is saved from here, so that printing to a printer keeps the
    // printer the system proposes.
    if (auto* barra = vista.findChild<QToolBar*>()) {
        QAction* pdf = barra->addAction(QCoreApplication::translate("Impresion", "Imprimir a PDF"));
        pdf->setObjectName(QStringLiteral("actImprimirPdf"));
        // elegido() is evaluated when the action fires, so the PDF has the language and annexes
        // shown at that moment.
        QObject::connect(pdf, &QAction::triggered, &vista, [&] { imprimirAPdf(elegido()); });
        // Its own way out, besides Escape and the window's frame.
        barra->addSeparator();
        QAction* cerrar = barra->addAction(QCoreApplication::translate("Impresion", "Cerrar"));
        cerrar->setObjectName(QStringLiteral("actCerrar"));
        QObject::connect(cerrar, &QAction::triggered, &vista, &QDialog::reject);
    }
    // Repaints go through elegido(), so the preview follows the checked boxes. A pintar result of
    // 0 is logged as a failure.
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [&](QPrinter* p) {
        QString error;
        if (elegido().pintar(p, &error) == 0)
            RegistrarError({1, error}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                           QStringLiteral("Imprimir"), 10, false);
    });
    // exec is modal: the wait cursor is popped for the user and pushed back afterwards, leaving
    // the caller's cursor state as it was.
    QApplication::restoreOverrideCursor();
    vista.exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

QString propuestaPdf(const Informes::Informe& informe)
{
    QString nombre = informe.nombreArchivo();
    // A slash would be read as a folder separator, so it becomes a hyphen: "A/B" is proposed as
    // "A-B.pdf" in the application folder.
    nombre.replace(QLatin1Char('/'), QLatin1Char('-'));
    return Rutas::carpetaAplicacion() + QLatin1Char('/') + nombre + QStringLiteral(".pdf");
}

bool imprimirAPdf(const Informes::Informe& informe)
{
    const QString titulo = QCoreApplication::translate("Impresion", "Imprimir a PDF");
    QString archivo = avisos().guardarArchivo(
        titulo, propuestaPdf(informe), QCoreApplication::translate("Impresion", "Documentos PDF (*.pdf)"));
    // An empty name means the user cancelled the save dialog.
    if (archivo.isEmpty())
        return false;
    // Only a name without an extension gets ".pdf"; a name typed with another extension is kept as
    // it is.
    if (QFileInfo(archivo).suffix().isEmpty()) {
        archivo += QStringLiteral(".pdf");
        // The dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(archivo) &&
            avisos().mensaje(
                QCoreApplication::translate("Impresion", "El archivo %1 ya existe. ¿Desea reemplazarlo?")
                    .arg(archivo),
                titulo, Icono::Pregunta, Botones::SiNo, Respuesta::No) != Respuesta::Si)
            return false;
    }
    RelojDeArena reloj;
    QString error;
    // The failure message is shown with the cursor popped, then the cursor is pushed back so the
    // RelojDeArena pop balances.
    if (!informe.escribirPdf(archivo, &error)) {
        QApplication::restoreOverrideCursor();
        avisos().mensaje(QCoreApplication::translate("Impresion", "No se ha podido guardar el PDF %1: %2")
                             .arg(archivo, error),
                         titulo, Icono::Exclamacion);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
    QApplication::restoreOverrideCursor();
    // From here to the return the cursor stays popped. On every exit the guard pushes it back
    // first, and then the RelojDeArena destructor, built earlier, pops that push.
    const auto cursor = qScopeGuard([] { QApplication::setOverrideCursor(Qt::WaitCursor); });
    // Where it went, and the folder on request.
    if (avisos().mensaje(textoPdfGuardado(archivo), titulo, Icono::Informacion, Botones::SiNo,
                         Respuesta::No) == Respuesta::Si) {
        const QString carpeta = QFileInfo(archivo).absolutePath();
        // A failure to open the folder is reported but still returns true, because the PDF has
        // been saved.
        if (!Ayuda::abrirEnEscritorio(QUrl::fromLocalFile(carpeta)))
            avisos().mensaje(QCoreApplication::translate("Impresion", "No se ha podido abrir la carpeta %1.")
                                 .arg(QDir::toNativeSeparators(carpeta)),
                             titulo, Icono::Exclamacion);
    }
    return true;
}

QString textoPdfGuardado(const QString& archivo)
{
    return QCoreApplication::translate("Impresion",
                                       "Se ha guardado el PDF en:\n%1\n\n¿Desea abrir la carpeta?")
        .arg(QDir::toNativeSeparators(QFileInfo(archivo).absoluteFilePath()));
}

bool imprimirDocumento(Informes::Documento d, int id, const QString& procedimiento, bool mostrarErrores)
{
    RelojDeArena reloj;
    Conexion& c = Module1::ConexionBD();
    // The logged paso tells the stage reached: 10 while choosing the template, 20 once preparing
    // the report.
    int paso = 10;
    const Informes::EleccionMemoria e = Informes::plantillaDe(c, d, id);
    // Having no technical memory gets a warning, not a log entry, and the function returns false.
    if (e.resultado == Informes::EleccionMemoria::SinMemoriaTecnica) {
        QApplication::restoreOverrideCursor();
        avisos().mensaje(Informes::textoSinMemoria(), Informes::tituloSinMemoria(), Icono::Exclamacion);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
    // Starts from the choice's own error, so a result that is neither Elegida nor
    // SinMemoriaTecnica is logged with its reason.
    QString error = e.error;
    if (e.resultado == Informes::EleccionMemoria::Elegida) {
        paso = 20;
        Informes::Informe informe;
        // In the firm's language for documents; the preview's tool bar changes it.
        if (informe.preparar(c, e.plantilla, id, &error, IdiomaDocumento::predeterminado())) {
            paso = 30;
            // Only MT documents pass their id for the annexes; any other document gets 0, which
            // leaves the annex boxes out.
            mostrar(informe, d == Informes::Documento::MT ? id : 0);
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
    // A set hook alone decides; otherwise the real dialog opens without its page-range option, and
    // only Accepted counts as chosen.
    if (dialogo())
        return dialogo()(impresora);
    QPrintDialog d(impresora, mdiBT::instancia());
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return d.exec() == QDialog::Accepted;
}

} // namespace Impresion
