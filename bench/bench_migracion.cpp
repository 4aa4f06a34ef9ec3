// Moving a firm: voltrix-cli migrar's copy of a data root holding 50,000
// street rows into an empty PostgreSQL database ("A"), and back into the
// data root's file ("Desde"). The server is a private one started for the
// run with tests/support/pg_prueba.sh.

#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/DestinoBD.h"
#include "data/Migracion.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCalles = 50000;
const QString kBase = QStringLiteral("voltrix_bench_migrar");

QString g_dirServidor;
std::unique_ptr<Entorno> g_entorno;
bool g_listo = false;

bool servidorPg(const QString& dir, const char* orden)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("bash"), {QStringLiteral(VOLTRIX_PG_PRUEBA), QString::fromLatin1(orden), dir});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::optional<DestinoBD> destino(const QString& base)
{
    return DestinoBDs::leerUri(uriPruebaPg(base), nullptr);
}

// An empty database kBase on the server.
bool baseVacia()
{
    const auto mantenimiento = destino(QStringLiteral("postgres"));
    if (!mantenimiento)
        return false;
    Conexion c;
    if (!c.abrirDestino(*mantenimiento, false))
        return false;
    // Orders on databases cannot be prepared: they go to the server as they are.
    QSqlQuery q(c.db());
    return q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + kBase) &&
           q.exec(QStringLiteral("CREATE DATABASE ") + kBase);
}

// The data root (SQLite) with kCalles streets more than the shipped ones.
bool preparar()
{
    g_entorno = std::make_unique<Entorno>();
    Conexion& c = Module1::ConexionBD();
    if (!c.abierta() && !c.abrirActual(false))
        return false;
    Transaccion t(c);
    for (int i = 0; i < kCalles; ++i) {
        if (!ejecutarSql(c,
                         QStringLiteral("INSERT INTO CALLES (IdProvincia, IdMunicipio, IdLocalidad, IdCalle, "
                                        "Calle, Tipo) VALUES (?,?,?,?,?,?)"),
                         {48, 100 + i % 112, i % 40, 900000 + i,
                          QStringLiteral("KALE NAGUSIA O'DONNELL %1").arg(i), QStringLiteral("CL")}))
            return false;
    }
    if (!t.confirmar())
        return false;
    Module1::ConexionBD().cerrar();
    return true;
}

void BM_MigrarA(benchmark::State& estado)
{
    if (!g_listo) {
        estado.SkipWithError("no se pudieron preparar los datos");
        return;
    }
    const auto d = destino(kBase);
    for (auto _ : estado) {
        estado.PauseTiming();
        const bool vacia = baseVacia();
        estado.ResumeTiming();
        QString error;
        Migracion::Informe informe;
        if (!vacia || !Migracion::aServidor(*d, {}, &informe, &error)) {
            estado.SkipWithError(vacia ? error.toUtf8().constData() : "no se pudo vaciar la base");
            break;
        }
    }
    estado.SetItemsProcessed(estado.iterations() * kCalles);
}

void BM_MigrarDesde(benchmark::State& estado)
{
    if (!g_listo) {
        estado.SkipWithError("no se pudieron preparar los datos");
        return;
    }
    const auto d = destino(kBase); // filled by BM_MigrarA
    for (auto _ : estado) {
        QString error;
        Migracion::Informe informe;
        if (!Migracion::desdeServidor(*d, {}, &informe, &error)) {
            estado.SkipWithError(error.toUtf8().constData());
            break;
        }
    }
    estado.SetItemsProcessed(estado.iterations() * kCalles);
}

BENCHMARK(BM_MigrarA)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MigrarDesde)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir tmp;
    qunsetenv("VOLTRIX_DB");
    qunsetenv("VOLTRIX_PRUEBA_PG");
    g_dirServidor = tmp.path() + QStringLiteral("/pg");
    if (servidorPg(g_dirServidor, "arrancar")) {
        g_listo = preparar();
        qputenv("VOLTRIX_PRUEBA_PG", g_dirServidor.toUtf8()); // for the server's address only
    }
    benchmark::RunSpecifiedBenchmarks();
    g_entorno.reset();
    servidorPg(g_dirServidor, "parar");
    benchmark::Shutdown();
    return 0;
}
