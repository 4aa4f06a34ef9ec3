/*
 * Registers two commands for filing documents and the functions that run them. tramitar checks
 * that the installation exists, makes it the current one, runs the preparation that builds, saves
 * and validates the document, checks the link address, writes the page and prints both paths.
 * validar runs the schema validation on a given file. Both call prepararDatos first and report
 * through salida and error. The validator's report is turned into clean lines before printing, and
 * the exit code separates refused data, unreadable input and a refusal by the schemas.
 */
#include "cli/Cli.h"

#include "core/Direcciones.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "filing/DocumentosRequeridos.h"
#include "filing/PaginaWeb.h"
#include "filing/Tramitacion.h"
#include "filing/ValidarXML.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A report of the window as lines: one message a line, no empty lines.
QString lineas(const QString& informe)
{
    // CRLF becomes LF first so splitting on LF leaves no stray carriage returns; e.g.
    // "a\r\n\r\nb\n" becomes "a\n\nb\n", splits into "a", "", "b", "", and once the empty entries
    // are removed it joins to "a\nb".
    QStringList l =
        QString(informe).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    l.removeAll(QString());
    return l.join(QLatin1Char('\n'));
}

// tramitar ID: checks, builds, saves and validates the filing document and
// writes its page. Exit 0 with the two paths; 1 when the checks refuse the
// data (nothing written); 3 when the schemas refuse the saved document (kept).
int tramitar(const QStringList& args)
{
    // A missing argument gives an empty string, so toInt fails and ok stays false; the size check
    // still rejects extra arguments, and zero or negative ids are usage errors too.
    bool ok = false;
    const int id = args.value(0).toInt(&ok);
    if (args.size() != 1 || !ok || id <= 0)
        return kSalidaUso;
    if (!prepararDatos())
        return 1;
    QString porQue;
    // A nullopt means the lookup itself failed and its reason in porQue is printed; false means no
    // such installation. Both end with exit 1.
    const std::optional<bool> existe = Listado::Existe(Module1::ConexionBD(), id, &porQue);
    if (!existe || !*existe) {
        error(existe ? QStringLiteral("No existe la instalación %1.").arg(id) : porQue);
        return 1;
    }
    Module1::IdInstalacionActual = id;
    VerDocsV3(id, false, false);
    const ResultadoTramitacion r = PrepararTramitacion(id, Module1::RequiereMemoria);
    // Only Valida goes on. NoValida means the schemas refused the saved document, which is
    // reported with its path and exit kSalidaRechazo. Any other outcome prints the earlier checks'
    // report and exits with 1.
    switch (r.fin) {
    case FinTramitacion::Valida:
        break;
    case FinTramitacion::NoValida:
        error(QStringLiteral("No se ha creado el fichero XML, por lo que no puede realizar la "
                             "TeleTramitación.\nLa información suministrada por el validador XML es la "
                             "siguiente:\n") +
              lineas(r.informe) +
              QStringLiteral("\nEl documento se conserva en %1").arg(QDir::toNativeSeparators(r.archivo)));
        return kSalidaRechazo;
    default:
        error(lineas(r.informe));
        return 1;
    }
    // Even a valid document cannot produce its page without a link address, so an empty one ends
    // with exit 1.
    if (r.direccion.isEmpty()) {
        error(QStringLiteral(
            "Falta la dirección de enlace a la página Web del Departamento de Industria del País "
            "Vasco. Consulte con el servicio técnico del Dorvan."));
        return 1;
    }
    QString motivo;
    // The address is checked before the page is built; a refusal adds the command that corrects
    // the stored address.
    if (!Direcciones::comprobar(r.direccion, QStringLiteral("La dirección de tramitación"), false, &motivo)) {
        error(motivo + QStringLiteral(" Corríjala con voltrix-cli direcciones --tramitacion URL."));
        return 1;
    }
    // CreaPaginaWeb signals failure with an empty path and puts its reason in motivo.
    const QString pagina = CreaPaginaWeb(id, r.xml, r.direccion, false, &motivo);
    if (pagina.isEmpty()) {
        error(QStringLiteral("No se ha podido escribir la página de la tramitación. ") + motivo);
        return 1;
    }
    // Standard output gets exactly two lines, the document path and then the page path, so a
    // script can read them by position.
    salida(QDir::toNativeSeparators(r.archivo));
    salida(QDir::toNativeSeparators(pagina));
    return 0;
}

// validar FILE: validates a filing document against the installed schemas.
int validar(const QStringList& args)
{
    if (args.size() != 1)
        return kSalidaUso;
    if (!prepararDatos())
        return 1;
    // A missing file is exit 1 before any validation is tried.
    if (!QFileInfo::exists(args.first())) {
        error(QStringLiteral("No existe el fichero %1").arg(args.first()));
        return 1;
    }
    QString texto;
    bool esXml = true;
    // A true result means the document is valid. Otherwise texto holds the messages and esXml
    // tells whether the file could be read as XML at all.
    if (ValidarXML(args.first(), &texto, &esXml))
        return 0;
    // What is not XML at all is no document the schemas refused.
    if (!esXml) {
        error(QStringLiteral("El fichero %1 no se puede leer como XML, así que no es un documento de "
                             "tramitación:\n")
                  .arg(QDir::toNativeSeparators(args.first())) +
              lineas(QString(texto).remove(QStringLiteral("\r\nLínea 0 - Posición 0"))));
        return kSalidaFallo;
    }
    // After a failed validation of real XML, an empty texto is reported as a missing or invalid
    // schema with kSalidaFallo. A non-empty one is the schemas' refusal, with kSalidaRechazo.
    error(texto.isEmpty()
              ? QStringLiteral("No se ha podido validar: falta el esquema expedientes.xsd o no es "
                               "válido (detalle en el registro de errores).")
              : lineas(texto));
    return texto.isEmpty() ? kSalidaFallo : kSalidaRechazo;
}

} // namespace

void registrarCliTramitacion(QVector<ComandoCli>& comandos)
{
    // The last text states the exit codes, so it has to change together with the values tramitar
    // returns.
    comandos.append(
        {QStringLiteral("tramitar"), QStringLiteral("tramitar ID"),
         QStringLiteral("Comprueba, crea y valida el documento de tramitación y su página."), tramitar, false,
         QStringLiteral("Sale con 0 si el documento es válido (escribe su ruta y la de la página), "
                        "1 si las comprobaciones previas rechazan los datos (los motivos, en la "
                        "salida de errores; no se escribe nada) y 3 si los esquemas rechazan el "
                        "documento (el motivo; el documento se conserva para revisarlo).")});
    comandos.append(
        {QStringLiteral("validar"), QStringLiteral("validar FICHERO"),
         QStringLiteral("Valida un documento de tramitación con los esquemas instalados."), validar, false,
         QStringLiteral("Sale con 0 si el documento es válido, 1 si el fichero no se puede leer o no "
                        "es un XML bien formado y 3 si los esquemas lo rechazan "
                        "(el motivo, la línea y la posición, en la salida de errores).")});
}
