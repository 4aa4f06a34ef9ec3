/*
 * Runs the filing of one installation in two layers. PrepararTramitacion reads the installation
 * data, checks it, builds the document, writes it under the XSD folder and validates the saved
 * file, without showing any dialog. It reports the outcome as a FinTramitacion with a text.
 * mnuTramitac calls it for the current installation and turns each outcome into a message, logging
 * the cases where data could not be read or written. On a valid document it checks the submission
 * address and writes the page that posts the document, opening it only when connected.
 */
#include "filing/Tramitacion.h"

#include "core/Avisos.h"
#include "core/Direcciones.h"
#include "core/Module1.h"
#include "data/ErrorBT.h"
#include "data/Fichero.h"
#include "data/Rutas.h"
#include "filing/ComprobarXML.h"
#include "filing/DocumentoXML.h"
#include "filing/PaginaWeb.h"
#include "filing/ValidarXML.h"
#include "update/ConecInet.h"

#include <QCoreApplication>
#include <QDir>

// The document sits beside the schemas, in the data root's XSD subfolder: installation 42 gives
// <XSD folder>/Tramitacion42.xml.
QString archivoTramitacion(int id)
{
    return Rutas::subcarpeta(QStringLiteral("XSD")) + QStringLiteral("/Tramitacion%1.xml").arg(id);
}

// Each failing step fills fin and informe and returns at once, so later fields stay empty. xml and
// archivo are filled only once the document was built without error, which covers NoGuardado,
// NoValida and Valida.
ResultadoTramitacion PrepararTramitacion(int id, bool requiereMemoria)
{
    ResultadoTramitacion r;
    DatosTramitacion datos;
    if (!CargarDatosTramitacion(Module1::ConexionBD(), id, &datos, &r.informe)) {
        r.fin = FinTramitacion::SinDatos;
        return r;
    }
    // The caller's flag replaces whatever was loaded, and it is set before the checks and the
    // build so that both see the same choice about the memory part.
    datos.requiereMemoria = requiereMemoria;
    // Kept for every outcome past the read, though mnuTramitac looks at it only after a valid
    // document.
    r.direccion = datos.direccionWeb;
    if (!ComprobarParaXML(datos, &r.informe)) {
        r.fin = FinTramitacion::DatosIncompletos;
        return r;
    }
    const DocumentoTramitacion doc = ConstruirDocumento(datos);
    if (doc.resultado == ResultadoDocumento::FaltaDescripcion) {
        r.fin = FinTramitacion::FaltaDescripcion;
        r.informe = textoFaltaDescripcion();
        return r;
    }
    if (doc.resultado == ResultadoDocumento::CaracterNoValido) {
        r.fin = FinTramitacion::CaracterNoValido;
        r.informe = doc.motivo;
        return r;
    }
    if (doc.resultado == ResultadoDocumento::NoSerializado) {
        r.fin = FinTramitacion::NoGuardado;
        r.informe = doc.motivo;
        return r;
    }
    r.xml = QString::fromUtf8(doc.xml);
    r.archivo = archivoTramitacion(id);
    // The folder may not exist yet on a fresh data root; mkpath creates every missing level and
    // also succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(r.archivo).absolutePath());
    // escribirEntero reports a failure as a non-empty text, which becomes the informe of
    // NoGuardado.
    const QString escrito = Fichero::escribirEntero(r.archivo, doc.xml);
    if (!escrito.isEmpty()) {
        r.fin = FinTramitacion::NoGuardado;
        r.informe = escrito;
        return r;
    }
    // The file just written is validated, not the bytes in memory, so what is checked is exactly
    // what lies on disk.
    r.fin = ValidarXML(r.archivo, &r.informe) ? FinTramitacion::Valida : FinTramitacion::NoValida;
    return r;
}

QString mnuTramitac()
{
    const ResultadoTramitacion r =
        PrepararTramitacion(Module1::IdInstalacionActual, Module1::RequiereMemoria);
    Avisos& a = avisos();
    // Every outcome other than Valida shows one critical message and returns empty text. Only
    // SinDatos and NoGuardado also go to the error log, each with its own step number.
    switch (r.fin) {
    case FinTramitacion::SinDatos:
        RegistrarError({-2147467259, r.informe}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("mnuTramitac_Click"), 20, false);
        a.mensaje(r.informe, QCoreApplication::translate("Tramitacion", "Error en datos"), Icono::Critico);
        return {};
    case FinTramitacion::DatosIncompletos:
    case FinTramitacion::CaracterNoValido:
        a.mensaje(r.informe, QCoreApplication::translate("Tramitacion", "Error en datos"), Icono::Critico);
        return {};
    case FinTramitacion::FaltaDescripcion:
        a.mensaje(r.informe, QCoreApplication::translate("Tramitacion", "Falta información"), Icono::Critico);
        return {};
    case FinTramitacion::NoGuardado:
        RegistrarError({75, r.informe}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("mnuTramitac_Click"), 50, false);
        a.mensaje(r.informe, QCoreApplication::translate("Tramitacion", "Error en datos de la Instalación"),
                  Icono::Critico);
        return {};
    case FinTramitacion::NoValida:
        a.mensaje(QCoreApplication::translate(
                      "Tramitacion", "No se ha creado el fichero XML, por lo que no puede realizar la "
                                     "TeleTramitación.\r\nRevise la información que ha introducido en "
                                     "la Instalación.\r\nLa información suministrada por el validador "
                                     "XML es la siguiente:\r\n\r\n%1")
                      .arg(r.informe),
                  QCoreApplication::translate("Tramitacion", "Error en datos de la Instalación"),
                  Icono::Critico);
        return {};
    case FinTramitacion::Valida:
        break;
    }
    // An empty address stops the flow after a valid document has already been saved, so the file
    // stays on disk without a page.
    if (r.direccion.isEmpty()) {
        a.mensaje(QCoreApplication::translate(
                      "Tramitacion",
                      "Falta la dirección de enlace a la página Web del Departamento de "
                      "Industria del País Vasco. Consulte con el servicio técnico del Dorvan."),
                  QCoreApplication::translate("Tramitacion", "Error grave"), Icono::Critico);
        return {};
    }
    QString motivo;
    if (!Direcciones::comprobar(r.direccion,
                                QCoreApplication::translate("Tramitacion", "La dirección de tramitación"),
                                false, &motivo)) {
        a.mensaje(QCoreApplication::translate("Tramitacion", "%1 Corríjala en Configuración, Direcciones.")
                      .arg(motivo),
                  QCoreApplication::translate("Tramitacion", "Error grave"), Icono::Critico);
        return {};
    }
    // The page is promised only when it can be opened; without a
    // connection it is written all the same, and one message says so.
    const bool conectado = Conectado();
    // With a connection, the success message comes before CreaPaginaWeb opens the page. Without
    // one, abrir is false and the page is only written; the single message after it names both
    // paths.
    if (conectado)
        a.mensaje(QCoreApplication::translate(
                      "Tramitacion", "Se ha creado correctamente el fichero para la teleTramitación.\r\nA "
                                     "continuación se abrirá la página Web para comenzar la "
                                     "teletramitación."),
                  QCoreApplication::applicationName(), Icono::Ninguno);
    const QString pagina =
        CreaPaginaWeb(Module1::IdInstalacionActual, r.xml, r.direccion, conectado, &motivo);
    // An empty path means the page could not be written; motivo then holds the reason that
    // CreaPaginaWeb gave.
    if (pagina.isEmpty())
        a.mensaje(QCoreApplication::translate("Tramitacion", "No se ha podido escribir la página de la "
                                                             "tramitación.\r\n%1")
                      .arg(motivo),
                  QCoreApplication::translate("Tramitacion", "Error grave"), Icono::Critico);
    else if (!conectado)
        a.mensaje(textoSinConexionTramitacion(r.archivo, pagina),
                  QCoreApplication::translate("Tramitacion", "Sin Conexión Internet"), Icono::Exclamacion);
    return pagina;
}

QString textoSinConexionTramitacion(const QString& archivo, const QString& pagina)
{
    // Both paths are shown with the platform's own separators, so on Windows the user sees
    // backslashes as in the file explorer.
    return QCoreApplication::translate(
               "Tramitacion", "Se ha creado correctamente el fichero para la teleTramitación:\r\n%1\r\ny "
                              "la página Web que lo envía:\r\n%2\r\n\r\nNo se ha podido abrir la "
                              "página porque no hay conexión con Internet. Establezca la conexión y "
                              "vuelva a hacer la Tramitación, o abra la página a mano.")
        .arg(QDir::toNativeSeparators(archivo), QDir::toNativeSeparators(pagina));
}
