// voltrix-cli: the reference-data update, from the update server or from
// local files.
#include "cli/Cli.h"

#include "core/Module1.h"
#include "update/ActualizacionTablas.h"
#include "update/DescargaActualizacion.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace {

// Applies the files in order and prints one line per file and the grid.
// Returns the exit code.
int aplicarFicheros(const QStringList& rutas, bool borrar)
{
    Actualizacion::Aplicador aplicador;
    QString motivo;
    if (!aplicador.iniciar(&motivo)) {
        error(motivo);
        return 1;
    }
    bool completo = true;
    for (const QString& ruta : rutas) {
        const QString nombre = QFileInfo(ruta).fileName();
        const Actualizacion::ResultadoFichero r = aplicador.aplicarFichero(ruta, borrar);
        if (!r.aplicado) {
            completo = false;
            error(QStringLiteral("No aplicado %1: %2").arg(nombre, r.error));
            continue;
        }
        QString linea = QStringLiteral("Aplicado %1: %2 líneas").arg(nombre).arg(r.lineas);
        if (r.lineasFallidas > 0) {
            completo = false;
            linea += QStringLiteral(", %1 con error").arg(r.lineasFallidas);
        }
        salida(linea);
    }
    salida(Actualizacion::textoEstadisticas(aplicador.estadisticas()));
    if (!aplicador.ultima().isEmpty())
        salida(QStringLiteral("Último fichero aplicado: ") + aplicador.ultima());
    return completo ? 0 : 1;
}

int actualizar(const QStringList& args)
{
    QString base;
    if (args.size() == 2 && args[0] == QLatin1String("--desde")) {
        base = args[1];
    } else if (!args.isEmpty()) {
        return 2;
    }
    QString motivo;
    if (!base.isEmpty() && !Actualizacion::direccionValida(base, &motivo)) {
        error(motivo);
        return 2;
    }
    if (!prepararDatos())
        return 1;
    if (base.isEmpty())
        base = Actualizacion::direccionBase();
    if (!Actualizacion::direccionValida(base, &motivo)) {
        error(motivo);
        return 1;
    }
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select UltimaActualizacion from empresa"), false))
        return 1;
    const QVariant ultima = r.vacio() ? QVariant() : r.campo(0);
    const QString carpeta = Actualizacion::carpetaTemporal();

    DescargaActualizacion descarga(base, carpeta, Actualizacion::primerFichero(ultima));
    QEventLoop bucle;
    QString fallo;
    QObject::connect(&descarga, &DescargaActualizacion::ficheroDescargado, &bucle,
                     [](const QString& nombre, int) { salida(QStringLiteral("Descargado ") + nombre); });
    QObject::connect(&descarga, &DescargaActualizacion::terminada, &bucle, [&](const QString& f) {
        fallo = f;
        bucle.quit();
    });
    descarga.iniciar();
    bucle.exec();
    if (!fallo.isEmpty())
        error(fallo);

    const QStringList pendientes = Actualizacion::ficherosPendientes(carpeta);
    if (pendientes.isEmpty()) {
        if (!fallo.isEmpty())
            return 1;
        salida(QStringLiteral("Información actualizada"));
        return 0;
    }
    const int codigo = aplicarFicheros(pendientes, true);
    return fallo.isEmpty() ? codigo : 1;
}

int aplicar(const QStringList& args)
{
    if (args.isEmpty()) {
        return 2;
    }
    for (const QString& a : args) {
        if (!QFileInfo(a).isFile()) {
            error(QStringLiteral("No existe el fichero ") + a);
            return 1;
        }
    }
    if (!prepararDatos())
        return 1;
    QStringList rutas;
    for (const QString& a : args)
        rutas << QFileInfo(a).absoluteFilePath();
    return aplicarFicheros(rutas, false);
}

} // namespace

void registrarCliActualizacion(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("actualizar"), QStringLiteral("actualizar [--desde URL]"),
                     QStringLiteral("Descarga y aplica las actualizaciones de las tablas de referencia."),
                     actualizar, true});
    comandos.append({QStringLiteral("aplicar"), QStringLiteral("aplicar FICHERO..."),
                     QStringLiteral("Aplica archivos de actualización locales, en el orden dado."), aplicar,
                     true});
}
