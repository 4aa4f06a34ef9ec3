/*
 * Writes error reports to the log file and, when asked, passes the same text to a receiver the
 * program installs, or to standard error when none is set. bloque lays out one block between two
 * lines of 70 asterisks, with CRLF line ends and the current date and time. RegistrarError adds
 * the heading when the file is new or too big, writes the UTF-8 bytes in one unbuffered write and
 * reports the outcome through *escrito.
 */
#include "data/ErrorBT.h"

#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {

// The receiver is a function-local static, so it exists before the first call and is shared by
// every caller. An empty std::function means no receiver is installed.
MostrarError& receptorActual()
{
    static MostrarError receptor;
    return receptor;
}

} // namespace

void establecerMostrarError(MostrarError receptor)
{
    receptorActual() = std::move(receptor);
}

namespace RegistroErrores {

QString cabecera()
{
    return QStringLiteral(
        "Errores producidos en en el Programa de Instalaciones eléctricas de Baja Tensión\r\n");
}

QString bloque(const ErrorBT& error, const QString& comentario, const QString& formulario,
               const QString& procedimiento, int linea)
{
    const QString asteriscos(70, QLatin1Char('*'));
    const QString fin = QStringLiteral("\r\n");
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale local;
    QString t;
    t += asteriscos + fin;
    t += QStringLiteral("Se ha producido el siguiente error: ") + fin;
    t += fin;
    t += QStringLiteral("Formulario: ") + formulario + fin;
    t += QStringLiteral("Procedimiento: ") + procedimiento + fin;
    t += QStringLiteral("Linea: ") + QString::number(linea) + fin;
    t += QStringLiteral("Número: ") + QString::number(error.numero) + fin;
    t += QStringLiteral("Descripción: ") + error.descripcion + fin;
    // The date uses the system locale's short form, while the time is always HH:mm:ss.
    t += QStringLiteral("Día: ") + local.toString(ahora.date(), QLocale::ShortFormat) + fin;
    t += QStringLiteral("Hora: ") + local.toString(ahora.time(), QStringLiteral("HH:mm:ss")) + fin;
    t += QStringLiteral("Comentario: ") + comentario + fin;
    t += asteriscos;
    return t;
}

} // namespace RegistroErrores

QString RegistrarError(const ErrorBT& error, const QString& comentario, const QString& formulario,
                       const QString& procedimiento, int linea, bool mostrar, bool* escrito)
{
    QString texto =
        RegistroErrores::bloque(error, comentario, formulario, procedimiento, linea) + QStringLiteral("\r\n");
    const QString ruta = Rutas::archivoErrores();
    const QFileInfo info(ruta);
    // A file over kTamanoMaximo is truncated and started again with the heading. The file is
    // therefore at most one block longer than that limit before the next write starts it anew.
    const bool nuevo = !info.exists() || info.size() > RegistroErrores::kTamanoMaximo;
    if (nuevo)
        texto = RegistroErrores::cabecera() + texto;

    // The log is written as UTF-8, every write checked: a full disk or a
    // read-only folder is said with the block, which is still shown when the
    // caller asked for it.
    QFile f(ruta);
    const QIODevice::OpenMode modo =
        nuevo ? (QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
              : (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    const QByteArray datos = texto.toUtf8();
    bool ok = f.open(modo);
    // A short write counts as a failure. The reason is captured before close(), so the message
    // names the first thing that went wrong.
    ok = ok && f.write(datos) == datos.size();
    QString fallo;
    if (!ok)
        fallo = f.errorString();
    f.close();
    // close() can still report an error after write() returned the full size; that error also
    // turns the write into a failure.
    if (ok && f.error() != QFileDevice::NoError) {
        ok = false;
        fallo = f.errorString();
    }
    if (escrito)
        *escrito = ok;

    if (mostrar) {
        const QString titulo = QCoreApplication::translate("RegistroErrores", "Aviso");
        QString visto = texto;
        if (!ok)
            visto += QStringLiteral("\r\n") +
                     QCoreApplication::translate("RegistroErrores",
                                                 "No se ha podido anotar en el registro de errores %1: %2")
                         .arg(QDir::toNativeSeparators(ruta), fallo);
        // The text shown carries the heading when the file was started anew, and the note on why
        // the log failed when it did.
        if (const MostrarError& receptor = receptorActual())
            receptor(visto, titulo);
        else
            std::fprintf(stderr, "%s: %s\n", titulo.toUtf8().constData(), visto.toUtf8().constData());
    }
    return texto;
}
