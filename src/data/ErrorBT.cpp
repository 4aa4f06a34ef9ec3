#include "data/ErrorBT.h"

#include "data/Rutas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

namespace {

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
    t += QStringLiteral("Día: ") + local.toString(ahora.date(), QLocale::ShortFormat) + fin;
    t += QStringLiteral("Hora: ") + local.toString(ahora.time(), QStringLiteral("HH:mm:ss")) + fin;
    t += QStringLiteral("Comentario: ") + comentario + fin;
    t += asteriscos;
    return t;
}

} // namespace RegistroErrores

QString RegistrarError(const ErrorBT& error, const QString& comentario, const QString& formulario,
                       const QString& procedimiento, int linea, bool mostrar)
{
    QString texto =
        RegistroErrores::bloque(error, comentario, formulario, procedimiento, linea) + QStringLiteral("\r\n");
    const QString ruta = Rutas::archivoErrores();
    const QFileInfo info(ruta);
    const bool nuevo = !info.exists() || info.size() > RegistroErrores::kTamanoMaximo;
    if (nuevo)
        texto = RegistroErrores::cabecera() + texto;

    // The log is written as UTF-8. A log that cannot be written is dropped
    // silently; the block is still shown when the caller asked for it.
    QFile f(ruta);
    const QIODevice::OpenMode modo =
        nuevo ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append);
    if (f.open(modo)) {
        f.write(texto.toUtf8());
        f.close();
    }

    if (mostrar) {
        const QString titulo = QStringLiteral("Aviso");
        if (const MostrarError& receptor = receptorActual())
            receptor(texto, titulo);
        else
            std::fprintf(stderr, "%s: %s\n", titulo.toUtf8().constData(), texto.toUtf8().constData());
    }
    return texto;
}
