/*
 * Resolves the data root and the paths built on it. carpetaAplicacion tries the
 * establecerCarpetaAplicacion override, then VOLTRIX_HOME, the per-user data folder and a home
 * subfolder, and makes the result absolute. Every path is rebuilt on each call, so an override
 * changes only later calls.
 */
#include "data/Rutas.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString forzada;
}

namespace Rutas {

QString carpetaAplicacion()
{
    QString r = forzada;
    if (r.isEmpty())
        r = qEnvironmentVariable("VOLTRIX_HOME");
    if (r.isEmpty())
        r = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (r.isEmpty())
        r = QDir::homePath() + QStringLiteral("/.voltrix");
    r = QDir::cleanPath(QDir(r).absolutePath());
    // A root of "/" keeps its slash.
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

QString carpetaBD()
{
    return carpetaAplicacion() + QStringLiteral("/BD");
}

QString archivoBaseDatos()
{
    return carpetaBD() + QStringLiteral("/Voltrix.mdb");
}

QString subcarpeta(const QString& nombre)
{
    return carpetaAplicacion() + QLatin1Char('/') + nombre;
}

QString archivoErrores()
{
    // Without a separator, "/srv/datos" gives "/srv/datosErrorBT".
    return carpetaAplicacion() + QStringLiteral("ErrorBT");
}

void establecerCarpetaAplicacion(const QString& ruta)
{
    forzada = ruta;
}

} // namespace Rutas
