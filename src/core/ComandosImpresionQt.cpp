// The commands of "&Imprimir", "&Documentos en blanco" and "&Ayuda", and the
// addresses of "S&oporte Técnico".

#include "core/Avisos.h"
#include "core/Ayuda.h"
#include "core/Direcciones.h"
#include "core/ImpresionQt.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "core/frmAyuda.h"
#include "core/mdiBT.h"
#include "data/ErrorBT.h"
#include "update/ConecInet.h"

#include <QApplication>
#include <QCoreApplication>
#include <QUrl>

namespace {

// Opens a help file in the frmAyuda window, maximized. A load failure is logged under code 53 with
// the calling procedure's name.
void ayuda(mdiBT* v, const QString& archivo, const QString& procedimiento)
{
    // The wait cursor covers only the window's creation, not the loading of the file.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* w = qobject_cast<frmAyuda*>(v->mostrarVentana(
        QStringLiteral("frmAyuda"), [] { return new frmAyuda; }, false));
    QApplication::restoreOverrideCursor();
    // w is null when the window shown is not a frmAyuda.
    if (!w)
        return;
    if (QWidget* marco = w->parentWidget())
        marco->showMaximized();
    QString error;
    if (!w->cargar(archivo, &error))
        RegistrarError({53, error}, QStringLiteral("..."), QStringLiteral("mdiBT"), procedimiento, 10, false);
}

// The order of the checks matters. First comes the connection check, only for addresses that have
// a warning. Then an empty address gets an informative message. Only after that are the address
// check and the desktop opener tried.
void abrir(Ayuda::Direccion d, const QString& procedimiento)
{
    const QString aviso = Ayuda::avisoSinConexion(d);
    if (!aviso.isEmpty() && !Conectado()) {
        avisos().mensaje(aviso, Ayuda::tituloSinConexion(), Icono::Exclamacion);
        return;
    }
    const QUrl url = Ayuda::direccion(d);
    if (url.isEmpty()) {
        avisos().mensaje(Ayuda::avisoSinDireccion(d), QCoreApplication::applicationName(),
                         Icono::Informacion);
        return;
    }
    // Only web addresses go to the desktop; any other is refused with the
    // address, as is one the desktop could not open.
    QString motivo;
    // The || short-circuits: when the check fails, the desktop is never asked. An empty motivo
    // therefore means the desktop itself failed to open the address.
    if (!Direcciones::comprobar(url.toString(),
                                QCoreApplication::translate("ComandosImpresion", "La dirección"), false,
                                &motivo) ||
        !Ayuda::abrirEnEscritorio(url)) {
        const QString texto =
            motivo.isEmpty()
                ? QCoreApplication::translate("ComandosImpresion",
                                              "No se ha podido abrir la dirección %1. Compruebe que hay un "
                                              "navegador instalado o ábrala a mano.")
                      .arg(url.toString())
                : motivo;
        // The same text is both logged and shown to the user.
        RegistrarError({1, texto}, texto, QStringLiteral("mdiBT"), procedimiento, 10, false);
        avisos().mensaje(texto, QCoreApplication::applicationName(), Icono::Exclamacion);
    }
}

void tablaIntensidades()
{
    QString ruta;
    QString error;
    // The file is written first, then opened as a local file. A write failure fills error. An open
    // failure leaves error empty, so the path-based message is built instead.
    if (!Ayuda::escribirTablaIntensidades(&ruta, &error) ||
        !Ayuda::abrirEnEscritorio(QUrl::fromLocalFile(ruta))) {
        if (error.isEmpty())
            error = QCoreApplication::translate("ComandosImpresion", "No se puede abrir %1").arg(ruta);
        RegistrarError({53, error}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("mnuTabla_Click"), 10, false);
    }
}

void demo(mdiBT* v)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int id = 0;
    QString error;
    // nueva is not requested: an existing demonstration and a newly imported one are handled
    // alike.
    const bool ok = Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        RegistrarError({1, error}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("mnuAyuBol_Click"), 10, true);
        return;
    }
    // The demonstration becomes the current installation and opens.
    FilaLista fila;
    // The selected row carries the id and an address made of six columns, each preceded by a
    // space. For example, "Mayor", "3", "", "", "2", "A" becomes " Mayor 3   2 A". If the query
    // fails or finds nothing, the address stays empty but the selection still happens.
    fila.id = id;
    Registros r;
    if (conectar(
            Module1::ConexionBD(), r,
            QStringLiteral("Select Emplazamiento, Portal, Bis, Escalera, Piso, Puerta from Instalaciones "
                           "where idInstalacion=?"),
            false, {id}) &&
        !r.vacio())
        for (int i = 0; i < 6; ++i)
            fila.emplazamiento += QLatin1Char(' ') + r.texto(i);
    Listado::Seleccionar(fila);
    // mnuModificar opens the installation that Seleccionar has just made current.
    v->ejecutarComando(QStringLiteral("mnuModificar"));
}

} // namespace

void registrarComandosImpresion(mdiBT& ventana)
{
    using Informes::Documento;
    mdiBT* v = &ventana;
    // Each entry links a menu item to a document. The blank variant prints with installation id 0
    // instead of the current one.
    const struct {
        const char* menu;
        Documento documento;
        bool blanco;
    } impresos[] = {
        {"mnuCIBT", Documento::CIBT, false}, {"mnuMT", Documento::MT, false},
        {"mnuCDBT", Documento::CDBT, false}, {"mnuSoli", Documento::SPSBT, false},
        {"mnuCer", Documento::CIBT, true},   {"mnuMemTecB", Documento::MT, true},
        {"mnuCertB", Documento::CDBT, true}, {"mnusli", Documento::SPSBT, true},
    };
    for (const auto& i : impresos) {
        const QString menu = QString::fromLatin1(i.menu);
        const Documento d = i.documento;
        const bool blanco = i.blanco;
        // The values are captured by copy because the loop variable does not outlive the loop. The
        // procedure name given for logging is the menu name plus "_Click".
        ventana.conectarComando(menu, [menu, d, blanco] {
            // Only the installation certificate shows its errors.
            Impresion::imprimirDocumento(d, blanco ? 0 : Module1::IdInstalacionActual,
                                         menu + QStringLiteral("_Click"), !blanco && d == Documento::CIBT);
        });
    }
    ventana.conectarComando(QStringLiteral("mnuinstr"), [v] {
        ayuda(v, Ayuda::archivoInstrucciones(), QStringLiteral("mnuinstr_Click"));
    });
    ventana.conectarComando(QStringLiteral("mnuAyudaTele"), [v] {
        ayuda(v, Ayuda::archivoTeleTramitacion(), QStringLiteral("mnuAyudaTele_Click"));
    });
    // The help menu commands: the two help texts, the current table, the demonstration and the
    // four outside addresses.
    ventana.conectarComando(QStringLiteral("mnuTabla"), [] { tablaIntensidades(); });
    ventana.conectarComando(QStringLiteral("mnuAyuBol"), [v] { demo(v); });
    ventana.conectarComando(QStringLiteral("mnureq"),
                            [] { abrir(Ayuda::Direccion::Requisitos, QStringLiteral("mnureq_Click")); });
    ventana.conectarComando(QStringLiteral("mnutipos"),
                            [] { abrir(Ayuda::Direccion::TiposLocales, QStringLiteral("mnutipos_Click")); });
    ventana.conectarComando(QStringLiteral("mnuWeb"),
                            [] { abrir(Ayuda::Direccion::WebIndustria, QStringLiteral("mnuWeb_Click")); });
    ventana.conectarComando(QStringLiteral("mnuActP"), [] {
        abrir(Ayuda::Direccion::ActualizacionPrograma, QStringLiteral("mnuActP_Click"));
    });
}
