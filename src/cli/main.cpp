/*
 * Entry point of the command-line program and the helpers its commands share. main picks a core or
 * GUI application from the first argument, sets the names and Spanish locale, and installs the
 * diagram hook. Then ejecutar registers every command in one list, resolves the first argument
 * against it, answers help requests, takes the data-folder lock for commands that modify data,
 * runs the command, and releases the state and the lock. Commands print results with salida on
 * standard output and messages with error on standard error. They use prepararDatos and
 * leerArchivo as common preconditions.
 */
#include "cli/Cli.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "data/ActualizarV3.h"
#include "data/Bloqueo.h"
#include "data/Rutas.h"
#include "diagram/AlmacenEsquema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

void salida(const QString& texto)
{
    // Flushing after every line keeps standard output and standard error in the order they were
    // written when both go to the same terminal or file.
    std::fputs((texto + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void error(const QString& texto)
{
    std::fputs((texto + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

bool prepararDatos()
{
    QString motivo;
    // Failing to start the state is the only case that returns false, with its reason on standard
    // error.
    if (!Module1::IniciarEstado(&motivo, false)) {
        error(motivo);
        return false;
    }
    // The version check of start-up: its outcome, when it did something.
    const ComprobacionVersion v = ultimaComprobacionVersion();
    // A version check that changed something or failed is only reported here and does not stop the
    // command; init looks at the Fallida state itself.
    if (v.estado != ComprobacionVersion::Estado::SinCambios)
        error(v.mensaje);
    return true;
}

bool leerArchivo(const QString& ruta, qint64 maximo, QByteArray* contenido)
{
    // Existence, type and size are checked before opening so that each case gets its own message,
    // always naming the path with native separators.
    const QFileInfo info(ruta);
    if (!info.exists()) {
        error(QStringLiteral("No existe el archivo %1.").arg(QDir::toNativeSeparators(ruta)));
        return false;
    }
    if (!info.isFile()) {
        error(QStringLiteral("%1 no es un archivo.").arg(QDir::toNativeSeparators(ruta)));
        return false;
    }
    // The limit is inclusive: a file of exactly maximo bytes passes, one of maximo + 1 is refused.
    if (info.size() > maximo) {
        error(QStringLiteral("El archivo %1 es demasiado grande (%2 bytes; como máximo %3).")
                  .arg(QDir::toNativeSeparators(ruta))
                  .arg(info.size())
                  .arg(maximo));
        return false;
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("No se puede leer el archivo %1: compruebe que tiene permiso de lectura.")
                  .arg(QDir::toNativeSeparators(ruta)));
        return false;
    }
    // Read one byte more than allowed: a file that grew meanwhile is refused too.
    *contenido = f.read(maximo + 1);
    if (contenido->size() > maximo) {
        error(QStringLiteral("El archivo %1 es demasiado grande (como máximo %2 bytes).")
                  .arg(QDir::toNativeSeparators(ruta))
                  .arg(maximo));
        return false;
    }
    // contenido is only complete on true; after the late size refusal it holds maximo + 1 bytes.
    return true;
}

void registrarCliBase(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("init"), QStringLiteral("init"),
                     QStringLiteral("Crea la carpeta de datos (si no existe) y escribe su ruta."),
                     [](const QStringList& args) {
                         // init prints the data folder even when the version check failed, then
                         // still exits with failure.
                         if (!args.isEmpty())
                             return kSalidaUso;
                         if (!prepararDatos())
                             return kSalidaFallo;
                         salida(Rutas::carpetaAplicacion());
                         if (ultimaComprobacionVersion().estado == ComprobacionVersion::Estado::Fallida)
                             return kSalidaFallo;
                         return kSalidaCorrecta;
                     },
                     true});
    comandos.append({QStringLiteral("version"), QStringLiteral("version"),
                     QStringLiteral("Escribe la versión del programa."), [](const QStringList& args) {
                         if (!args.isEmpty())
                             return kSalidaUso;
                         // version does not call prepararDatos before printing.
                         salida(Module1::versionTexto());
                         return kSalidaCorrecta;
                     }});
}

std::unique_ptr<QCoreApplication> crearAplicacionCli(int& argc, char** argv)
{
    // Laying out documents and drawing diagram pictures needs fonts, hence a
    // GUI application; without a display it draws offscreen.
    if (argc > 1 && (std::strcmp(argv[1], "imprimir") == 0 || std::strcmp(argv[1], "esquema") == 0 ||
                     std::strcmp(argv[1], "materiales") == 0)) {
        // A non-empty QT_QPA_PLATFORM set by the user is kept; only an unset or empty one becomes
        // offscreen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a session (cron, ssh, CI) Qt warns on standard error that
        // it has no runtime folder; give it the one it would choose anyway.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            // E.g. with uid 1000 and temp path /tmp this gives /tmp/runtime-1000.
            const QByteArray carpeta = QDir::tempPath().toUtf8() + "/runtime-" + QByteArray::number(getuid());
            // The 0700 mode applies only when mkdir creates the folder, and an existing one is
            // used as is. Any other mkdir error leaves the variable unset.
            if (::mkdir(carpeta.constData(), 0700) == 0 || errno == EEXIST)
                qputenv("XDG_RUNTIME_DIR", carpeta);
        }
        // argc is taken by reference because a Qt application needs argc to stay valid for as long
        // as it exists.
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

namespace {

bool esAyuda(const QString& a)
{
    // Only exact matches count, in English or Spanish forms.
    return a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("help") ||
           a == QLatin1String("ayuda");
}

QString ayudaGeneral(const QVector<ComandoCli>& comandos)
{
    QString t = QStringLiteral("Uso: voltrix-cli ORDEN [ARGUMENTOS]\n"
                               "       voltrix-cli ORDEN --help   (la ayuda de una orden)\n\nÓrdenes:");
    // Names are padded to the longest name plus two spaces so the descriptions line up; if the
    // longest name had 10 characters, every name is padded to 12.
    int ancho = 0;
    for (const ComandoCli& c : comandos)
        ancho = std::max(ancho, int(c.nombre.size()));
    for (const ComandoCli& c : comandos)
        t += QStringLiteral("\n  ") + c.nombre.leftJustified(ancho + 2) + c.descripcion;
    // An empty writable location falls back to generic wording in the help text.
    QString porDefecto = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    t += QStringLiteral(
             "\n\nLa carpeta de datos es la indicada en la variable de entorno VOLTRIX_HOME; si no "
             "está definida, %1.\n"
             "La variable VOLTRIX_DB, con una dirección de PostgreSQL "
             "(postgresql://usuario@servidor:5432/base "
             "o postgresql:///base?host=/carpeta/del/socket), manda sobre la base de datos elegida en el "
             "programa; la contraseña no se guarda: se toma de ~/.pgpass o de PGPASSWORD.\n"
             "Códigos de salida: 0 correcto, 1 fallo, 2 uso incorrecto, 3 documento de tramitación "
             "rechazado por los esquemas (tramitar, validar; el documento se conserva).\n"
             "documentos: una instalación cuyo tipo no tiene regla no necesita ningún documento de la "
             "lista (sale con 0).")
             .arg(porDefecto.isEmpty() ? QStringLiteral("la carpeta de datos del usuario")
                                       : QDir::toNativeSeparators(porDefecto));
    return t;
}

QString ayudaOrden(const ComandoCli& c)
{
    QString t = QStringLiteral("Uso: voltrix-cli ") + c.uso + QStringLiteral("\n") + c.descripcion;
    if (!c.detalle.isEmpty())
        t += QStringLiteral("\n\n") + c.detalle;
    // When escribeCon is set it decides per call whether the options modify data, so it takes
    // precedence and gets its own wording.
    if (c.escribeCon)
        t += QStringLiteral("\n\nCon opciones modifica los datos: entonces no se ejecuta mientras otra copia "
                            "del programa usa la misma carpeta de datos.");
    else if (c.escribe)
        t += QStringLiteral("\n\nModifica los datos: no se ejecuta mientras otra copia del programa usa la "
                            "misma carpeta de datos.");
    return t;
}

// The order on the command line, run; its exit code.
int ejecutar()
{
    QVector<ComandoCli> comandos;
    registrarCliBase(comandos);
    registrarCliInstalacion(comandos);
    registrarCliLista(comandos);
    registrarCliCalculo(comandos);
    registrarCliMemoria(comandos);
    registrarCliMateriales(comandos);
    registrarCliActualizacion(comandos);
    registrarCliTramitacion(comandos);
    registrarCliImprimir(comandos);
    registrarCliEsquema(comandos);
    registrarCliMigracion(comandos);

    // Linear search by exact name; if two commands share a name, the first registered one wins.
    auto buscar = [&](const QString& nombre) -> const ComandoCli* {
        for (const ComandoCli& c : std::as_const(comandos))
            if (c.nombre == nombre)
                return &c;
        return nullptr;
    };

    QStringList args = QCoreApplication::arguments().mid(1);
    // With no arguments the general help goes to standard error with the usage code. An explicit
    // help request sends it to standard output with success.
    if (args.isEmpty()) {
        error(ayudaGeneral(comandos));
        return kSalidaUso;
    }
    const QString orden = args.takeFirst();
    if (esAyuda(orden)) {
        if (args.isEmpty()) {
            salida(ayudaGeneral(comandos));
            return kSalidaCorrecta;
        }
        // "help tramitar" shows that command's help. "help tramitar x" or an unknown name is a
        // usage error followed by the general help.
        if (const ComandoCli* c = buscar(args.first()); c && args.size() == 1) {
            salida(ayudaOrden(*c));
            return kSalidaCorrecta;
        }
        error(QStringLiteral("Orden desconocida: %1\n\n").arg(args.join(QLatin1Char(' '))) +
              ayudaGeneral(comandos));
        return kSalidaUso;
    }
    const ComandoCli* c = buscar(orden);
    if (!c) {
        error(QStringLiteral("Orden desconocida: %1\n\n").arg(orden) + ayudaGeneral(comandos));
        return kSalidaUso;
    }
    // Only a lone help word after the command counts as help; "migrar --a --help" passes both
    // words to the command.
    if (args.size() == 1 && esAyuda(args.first())) {
        salida(ayudaOrden(*c));
        return kSalidaCorrecta;
    }
    // escribeCon, when present, looks at the arguments to decide whether the lock is needed;
    // otherwise the escribe flag decides. Only the EnUso state stops the command.
    if (c->escribeCon ? c->escribeCon(args) : c->escribe) {
        QString enUso;
        if (Bloqueo::tomar(&enUso) == Bloqueo::Estado::EnUso) {
            error(enUso);
            return kSalidaFallo;
        }
    }
    // The state and the lock are released after every run, whatever its result and whether or not
    // the lock was taken.
    const int r = c->ejecutar(args);
    Module1::LiberarEstado();
    Bloqueo::soltar();
    // Any command returning the usage code gets the usage line and the help hint added here, so
    // commands do not print them themselves.
    if (r == kSalidaUso)
        error(QStringLiteral("Uso: voltrix-cli %1\nMás información: voltrix-cli %2 --help")
                  .arg(c->uso, c->nombre));
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application lives until main returns; the organization and application names below are
    // set after construction and before any command runs.
    const auto app = crearAplicacionCli(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Voltrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Voltrix"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The printed documents paint the stored diagram as vectors.
    Esquema::instalarEsquemaEnInformes();

    int r = ejecutar();
    // What the program wrote is only done once it has left the process: the
    // help and every order alike.
    if (r == kSalidaCorrecta && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        error(QStringLiteral("No se ha podido escribir la salida estándar: la orden no ha terminado bien."));
        r = kSalidaFallo;
    }
    return r;
}
