// Installation commands of voltrix-cli: export and import of a whole
// installation as JSON, the memory as a spreadsheet, and the NIF check letter.

#include "cli/Cli.h"

#include "core/Module1.h"
#include "data/Fichero.h"
#include "installation/IntercambioInstalacion.h"
#include "installation/LetraNif.h"
#include "memory/HojaCalculo.h"

#include <cstdio>

namespace {

// exportar ID --xlsx FILE: the technical memory as a spreadsheet.
int exportarHoja(int id, const QString& ruta)
{
    if (!prepararDatos())
        return kSalidaFallo;
    HojaCalculo::Datos datos;
    QString motivo;
    if (!HojaCalculo::leer(Module1::ConexionBD(), id, &datos, &motivo) ||
        !HojaCalculo::exportar(datos, ruta, &motivo)) {
        error(motivo);
        return kSalidaFallo;
    }
    return kSalidaCorrecta;
}

int exportar(const QStringList& args)
{
    bool ok = false;
    // The ID is parsed only for one or three arguments. Any other count leaves ok false and id 0,
    // which the check below turns into usage.
    const int id = args.size() == 1 || args.size() == 3 ? args.first().toInt(&ok) : 0;
    // Three arguments with a valid ID take the spreadsheet route: "exportar 7 --xlsx m.xlsx" calls
    // exportarHoja(7, "m.xlsx"), while "exportar 7 --csv m" is usage.
    if (args.size() == 3 && ok && id > 0) {
        if (args[1] != QLatin1String("--xlsx") || args[2].isEmpty())
            return kSalidaUso;
        return exportarHoja(id, args[2]);
    }
    // A message is printed only for a single bad argument. Wrong counts, and three arguments with
    // a bad ID, return usage silently.
    if (!ok || id <= 0 || args.size() != 1) {
        if (args.size() == 1)
            error(QStringLiteral("El número de la instalación debe ser un entero mayor que 0: %1")
                      .arg(args.first()));
        return kSalidaUso;
    }
    if (!prepararDatos())
        return kSalidaFallo;
    QByteArray json;
    QString motivo;
    if (!IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &motivo)) {
        error(motivo);
        return kSalidaFallo;
    }
    // The JSON goes to standard output. escribirFlujo returns an empty string on success,
    // otherwise a reason, which is completed here because part of the JSON may already have been
    // written.
    const QString escrito = Fichero::escribirFlujo(stdout, json, QStringLiteral("la salida estándar"));
    if (!escrito.isEmpty()) {
        error(escrito + QStringLiteral(" La instalación no se ha exportado entera."));
        return kSalidaFallo;
    }
    return kSalidaCorrecta;
}

int importar(const QStringList& args)
{
    if (args.size() != 1)
        return kSalidaUso;
    // A file larger than any installation is refused before it is read.
    QByteArray json;
    // The file is read before prepararDatos, so a missing or oversized file fails without touching
    // the data.
    if (!leerArchivo(args.first(), IntercambioInstalacion::kTamanoMaximo, &json)) {
        error(QStringLiteral("No se ha importado nada."));
        return kSalidaFallo;
    }
    if (!prepararDatos())
        return kSalidaFallo;
    int id = 0;
    QString motivo;
    if (!IntercambioInstalacion::importar(Module1::ConexionBD(), json, &id, &motivo)) {
        error(QStringLiteral("No se ha importado nada. ") + motivo);
        return kSalidaFallo;
    }
    // Success prints only the new installation's number, so a script can capture it.
    salida(QString::number(id));
    return kSalidaCorrecta;
}

int nif(const QStringList& args)
{
    // Surrounding spaces are trimmed. An empty text, one longer than 8 characters, or any
    // non-digit is usage. At most 8 digits keeps toInt inside int range: 99999999 fits.
    const QString t = args.size() == 1 ? args.first().trimmed() : QString();
    bool digitos = !t.isEmpty() && t.size() <= 8;
    for (const QChar c : t)
        digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digitos) {
        if (args.size() == 1)
            error(QStringLiteral("El número del NIF son sus dígitos, como máximo 8: %1").arg(args.first()));
        return kSalidaUso;
    }
    // toInt drops leading zeros, so "nif 00012345" and "nif 12345" give the same letter.
    const QString letra = LetraNif(t.toInt());
    if (letra.isEmpty())
        return kSalidaFallo; // the message was written to standard error
    salida(letra);
    return kSalidaCorrecta;
}

} // namespace

void registrarCliInstalacion(QVector<ComandoCli>& comandos)
{
    comandos.append(
        {QStringLiteral("exportar"), QStringLiteral("exportar ID [--xlsx FICHERO]"),
         QStringLiteral("Escribe en la salida una instalación completa en JSON, o su memoria "
                        "técnica en una hoja de cálculo."),
         exportar, false,
         QStringLiteral("--xlsx: datos generales, previsión de cargas, acometida y línea general "
                        "y los cuatro bloques del cuadro de circuitos, una hoja para cada uno.")});
    comandos.append(
        {QStringLiteral("importar"), QStringLiteral("importar ARCHIVO"),
         QStringLiteral("Añade como nueva la instalación de un JSON escrito por exportar y escribe "
                        "su número."),
         importar, false,
         QStringLiteral("El archivo no puede pasar de %1 MiB; las filas que el formulario no "
                        "puede mostrar se rechazan.")
             .arg(IntercambioInstalacion::kTamanoMaximo / (1024 * 1024))});
    // Unlike the other entries, this one gives no flag and no extended help text.
    comandos.append({QStringLiteral("nif"), QStringLiteral("nif NÚMERO"),
                     QStringLiteral("Escribe la letra de control de un NIF."), nif});
}
