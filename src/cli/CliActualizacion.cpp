// voltrix-cli: the reference-data update, from the update server or from
// local files.
#include "cli/Cli.h"

#include "core/Direcciones.h"
#include "core/Module1.h"
#include "update/ActualizacionTablas.h"
#include "update/DescargaActualizacion.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

// Applies the files in order and prints one line per file and the grid; the
// first file that fails stops the run. Returns the exit code.
int aplicarFicheros(Actualizacion::Aplicador& aplicador, const QStringList& rutas, bool borrar)
{
    // noAplicado stays empty when every file is applied. Otherwise it holds the name of the first
    // refused file, and registrado keeps that file's own flag. resumenErrores gets both and
    // returns empty text only for a run with nothing refused.
    QString noAplicado;
    bool registrado = false;
    for (const QString& ruta : rutas) {
        const QString nombre = QFileInfo(ruta).fileName();
        const Actualizacion::ResultadoFichero r = aplicador.aplicarFichero(ruta, borrar);
        // Breaking here leaves the later files untried, so none of them is applied ahead of a file
        // that failed.
        if (!r.aplicado) {
            noAplicado = nombre;
            registrado = r.registrado;
            break;
        }
        salida(QStringLiteral("Aplicado %1: %2 líneas").arg(nombre).arg(r.lineasAplicadas));
    }
    // The statistics and the last applied file are printed after a failure too, so the user sees
    // how far the run got before the error summary.
    salida(Actualizacion::textoEstadisticas(aplicador.estadisticas()));
    if (!aplicador.ultima().isEmpty())
        salida(QStringLiteral("Último fichero aplicado: ") + aplicador.ultima());
    const QString resumen = Actualizacion::resumenErrores(noAplicado, registrado);
    if (!resumen.isEmpty()) {
        error(resumen);
        return 1;
    }
    return 0;
}

int actualizar(const QStringList& args)
{
    QString base;
    // Only no arguments or exactly "--desde URL" are accepted; anything else returns 2 with no
    // text printed here.
    if (args.size() == 2 && args[0] == QLatin1String("--desde")) {
        base = args[1];
    } else if (!args.isEmpty()) {
        return 2;
    }
    QString motivo;
    // An address typed by the user is checked before the data root is opened, so a bad one is
    // wrong usage (2) and touches nothing. The default address is checked only later, and a
    // refusal there is a failure (1).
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
    // The last update recorded for the company picks the first file to download; an empty result
    // set gives a null QVariant to primerFichero.
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select UltimaActualizacion from empresa"), false))
        return 1;
    const QVariant ultima = r.vacio() ? QVariant() : r.campo(0);
    const QString carpeta = Actualizacion::carpetaTemporal();

    DescargaActualizacion descarga(base, carpeta, Actualizacion::primerFichero(ultima));
    // The download works through signals, so a local event loop runs until terminada fires. The
    // code below treats an empty text from it as success and anything else as the failure reason.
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
    // quedanMas reports that the download stopped at its per-run limit; what did come down is
    // still applied below.
    if (descarga.quedanMas())
        salida(
            QStringLiteral("Se han descargado %1 ficheros, el máximo de una actualización; los siguientes se "
                           "descargarán en la próxima.")
                .arg(descarga.descargados()));

    Actualizacion::Aplicador aplicador;
    if (!aplicador.iniciar(&motivo)) {
        error(motivo);
        return 1;
    }
    // Files in the temporary folder that porAplicar reports as already applied are deleted without
    // being applied again; only the pending ones go on.
    QStringList yaAplicados;
    const QStringList pendientes = aplicador.porAplicar(carpeta, &yaAplicados);
    for (const QString& ruta : yaAplicados)
        QFile::remove(ruta);
    // A failed download with nothing to apply still ends in 1, while a clean download with nothing
    // new reports the data as current.
    if (pendientes.isEmpty()) {
        if (!fallo.isEmpty())
            return 1;
        salida(QStringLiteral("Información actualizada"));
        return 0;
    }
    // borrar is true for the downloaded files, while aplicar passes false for the user's own
    // files. A download failure turns the final code into 1 even when every pending file applied.
    const int codigo = aplicarFicheros(aplicador, pendientes, true);
    return fallo.isEmpty() ? codigo : 1;
}

int aplicar(const QStringList& args)
{
    if (args.isEmpty()) {
        return 2;
    }
    // Every path is checked as an existing regular file before the data root is opened, so one
    // missing file refuses the whole order and nothing is applied.
    for (const QString& a : args) {
        if (!QFileInfo(a).isFile()) {
            error(QStringLiteral("No existe el fichero ") + a);
            return 1;
        }
    }
    if (!prepararDatos())
        return 1;
    QStringList rutas;
    // Absolute paths are kept in the order given, which is the order aplicarFicheros applies them.
    for (const QString& a : args)
        rutas << QFileInfo(a).absoluteFilePath();
    Actualizacion::Aplicador aplicador;
    QString motivo;
    if (!aplicador.iniciar(&motivo)) {
        error(motivo);
        return 1;
    }
    return aplicarFicheros(aplicador, rutas, false);
}

// The addresses in use; --actualizacion / --tramitacion set them, with the
// window's checks, both checked before either is stored.
int direcciones(const QStringList& args)
{
    // A wrong option: the usage is written once, by the caller.
    QString actualizacion, tramitacion;
    // Arguments come in option-value pairs: an odd count, an unknown option or a repeated one
    // returns the usage code. "--tramitacion U --tramitacion V" is refused at the second pair.
    bool conActualizacion = false, conTramitacion = false;
    for (int i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return kSalidaUso;
        if (args[i] == QLatin1String("--actualizacion") && !conActualizacion) {
            actualizacion = args[i + 1];
            conActualizacion = true;
        } else if (args[i] == QLatin1String("--tramitacion") && !conTramitacion) {
            tramitacion = args[i + 1];
            conTramitacion = true;
        } else {
            return kSalidaUso;
        }
    }
    QString motivo;
    // Both addresses are checked before prepararDatos, so a refused one stores neither address and
    // returns 2.
    if (conActualizacion && !Actualizacion::direccionValida(actualizacion, &motivo)) {
        error(motivo);
        return 2;
    }
    if (conTramitacion &&
        !Direcciones::comprobar(tramitacion, QStringLiteral("La dirección de tramitación"), false, &motivo)) {
        error(motivo);
        return 2;
    }
    if (!prepararDatos())
        return 1;
    // The processing address is stored in the database and a failure there stops the order; the
    // update address is stored afterwards through guardarActualizacion.
    if (conTramitacion && !Direcciones::guardarTramitacion(Module1::ConexionBD(), tramitacion, &motivo)) {
        error(QStringLiteral("No se ha podido guardar la dirección de tramitación: ") + motivo);
        return 1;
    }
    if (conActualizacion)
        Direcciones::guardarActualizacion(actualizacion, &motivo);
    // The values are read back after storing, so the output shows what is now in use rather than
    // what was typed.
    Direcciones::Valores v;
    if (!Direcciones::leer(Module1::ConexionBD(), &v, &motivo)) {
        error(motivo);
        return 1;
    }
    salida(QStringLiteral("Actualización: ") + v.actualizacion);
    salida(QStringLiteral("Tramitación: ") + v.tramitacion);
    salida(QStringLiteral("Requisitos: ") + v.requisitos);
    salida(QStringLiteral("Tipos de locales: ") + v.tiposLocales);
    salida(QStringLiteral("Web de Industria: ") + v.webIndustria);
    return 0;
}

} // namespace

void registrarCliActualizacion(QVector<ComandoCli>& comandos)
{
    // Both actualizar and aplicar change the reference data, so escribe is true and they run only
    // while no other copy of the program uses the data root.
    comandos.append({QStringLiteral("actualizar"), QStringLiteral("actualizar [--desde URL]"),
                     QStringLiteral("Descarga y aplica las actualizaciones de las tablas de referencia."),
                     actualizar, true});
    comandos.append({QStringLiteral("aplicar"), QStringLiteral("aplicar FICHERO..."),
                     QStringLiteral("Aplica archivos de actualización locales, en el orden dado."), aplicar,
                     true});
    comandos.append(
        {QStringLiteral("direcciones"),
         QStringLiteral("direcciones [--actualizacion URL] [--tramitacion URL]"),
         QStringLiteral("Muestra las direcciones web y cambia la del servidor de actualizaciones o "
                        "la de tramitación."),
         direcciones, true, QString(),
         // Without options it only shows them.
         [](const QStringList& args) {
             // escribeCon makes direcciones a writing order only when one of its options is an
             // exact argument. With no arguments it just lists the addresses beside an open
             // program.
             return args.contains(QStringLiteral("--actualizacion")) ||
                    args.contains(QStringLiteral("--tramitacion"));
         }});
}
