// voltrix-cli migrar: moves the firm's whole database between the data
// root's SQLite file and a PostgreSQL server.
#include "cli/Cli.h"

#include "data/DestinoBD.h"
#include "data/Migracion.h"

#include <QLocale>
#include <cstdio>
#include <unistd.h>

namespace {

int migrar(const QStringList& args)
{
    if (args.size() != 2 || (args[0] != QLatin1String("--a") && args[0] != QLatin1String("--desde")))
        return kSalidaUso;
    const bool haciaServidor = args[0] == QLatin1String("--a");
    QString motivo;
    const std::optional<DestinoBD> servidor = DestinoBDs::leerUri(args[1], &motivo);
    if (!servidor) {
        error(motivo);
        return kSalidaUso;
    }
    // Progress only for a person watching: scripts read standard error for
    // the failure alone.
    Migracion::Progreso progreso;
    if (::isatty(STDERR_FILENO)) {
        progreso = [](const QString& tabla, qint64 hechas, qint64 total) {
            const QLocale es(QLocale::Spanish, QLocale::Spain);
            std::fputs(QStringLiteral("\r\033[KCopiando %1: %2 de %3 filas")
                           .arg(tabla, es.toString(hechas), es.toString(total))
                           .toUtf8()
                           .constData(),
                       stderr);
            if (hechas >= total)
                std::fputs("\r\033[K", stderr);
            std::fflush(stderr);
        };
    }
    Migracion::Informe informe;
    const bool ok = haciaServidor ? Migracion::aServidor(*servidor, progreso, &informe, &motivo)
                                  : Migracion::desdeServidor(*servidor, progreso, &informe, &motivo);
    if (!ok) {
        error(motivo);
        return kSalidaFallo;
    }
    for (const Migracion::FilasTabla& f : std::as_const(informe))
        salida(Migracion::lineaInforme(f));
    return kSalidaCorrecta;
}

} // namespace

void registrarCliMigracion(QVector<ComandoCli>& comandos)
{
    comandos.append(
        {QStringLiteral("migrar"), QStringLiteral("migrar --a URI | --desde URI"),
         QStringLiteral("Copia toda la base de datos entre la carpeta de datos y un servidor PostgreSQL."),
         migrar, true,
         QStringLiteral(
             "--a URI      copia la base de datos de la carpeta de datos (SQLite) en la base de datos\n"
             "             PostgreSQL URI, que debe estar vacía.\n"
             "--desde URI  copia la base de datos PostgreSQL URI en la carpeta de datos; el archivo\n"
             "             BD/Voltrix.mdb no debe existir o no debe tener instalaciones, instaladores\n"
             "             ni técnicos (se sustituye solo cuando la copia está completa).\n"
             "URI: postgresql://usuario@servidor:puerto/base o postgresql:///base?host=/carpeta/socket.\n"
             "La contraseña no se escribe en la dirección: se toma de ~/.pgpass, del archivo de\n"
             "servicios o de PGPASSWORD.\n"
             "Todo se copia en una sola transacción: si algo falla, el destino queda como estaba.\n"
             "Al terminar escribe una línea por tabla con las filas copiadas.")});
}
