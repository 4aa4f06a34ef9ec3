// Applying an update file of 100,000 street lines ("A": delete the key's row,
// insert it again) in two ways:
//  - Aplicador: one transaction per file, each statement prepared once, the
//    key indexes in place;
//  - one statement per connection: for every line the date limit read again,
//    a connection opened, the delete and the insert each committed on their
//    own, the connection closed. It is timed on fewer lines (kLineasLento)
//    and its figure per 100,000 lines is extrapolated (counter s_100k).
// and reading the file alone, whole or line by line, with the heap it holds.
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "update/ActualizacionTablas.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kLineas = 100000;
constexpr int kLineasLento = 2000;

QString linea(int i)
{
    // 100 localities of 1,000 streets in province 48.
    return QStringLiteral("15/03/2006,Calles,A,48,%1,%2,%3,CALLE %4,CL")
        .arg(i / 10000 + 1)
        .arg(i / 1000 % 10 + 1)
        .arg(i % 1000 + 1)
        .arg(i);
}

struct Datos {
    QTemporaryDir dir;
    QString fichero;
    bool listo = false;

    Datos()
    {
        Rutas::establecerCarpetaAplicacion(dir.path() + QStringLiteral("/Voltrix"));
        QString error;
        if (!Module1::IniciarEstado(&error, false))
            return;
        fichero = dir.path() + QStringLiteral("/calles.txt");
        QFile f(fichero);
        if (!f.open(QIODevice::WriteOnly))
            return;
        for (int i = 0; i < kLineas; ++i)
            f.write((linea(i) + QLatin1Char('\n')).toUtf8());
        f.close();
        // The table already holds the streets: every line replaces its row.
        Actualizacion::Aplicador a;
        listo = a.iniciar(&error) && a.aplicarFichero(fichero, false).aplicado;
    }
};

Datos& datos()
{
    static Datos d;
    return d;
}

void BM_AplicarFichero(benchmark::State& state)
{
    Datos& d = datos();
    if (!d.listo) {
        state.SkipWithError("no data");
        return;
    }
    for (auto _ : state) {
        Actualizacion::Aplicador a;
        QString error;
        if (!a.iniciar(&error) || !a.aplicarFichero(d.fichero, false).aplicado) {
            state.SkipWithError("apply failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLineas);
}
BENCHMARK(BM_AplicarFichero)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnaSentenciaPorConexion(benchmark::State& state)
{
    Datos& d = datos();
    if (!d.listo) {
        state.SkipWithError("no data");
        return;
    }
    const QStringList sql = Actualizacion::sentenciasDe(QStringLiteral("Calles"), QStringLiteral("A"));
    const QString archivo = Rutas::archivoBaseDatos();
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        reloj.start();
        for (int i = 0; i < kLineasLento; ++i) {
            const QStringList f = linea(i * (kLineas / kLineasLento)).split(QLatin1Char(','));
            {
                // The limit date, read again through a reopened connection.
                Registros r;
                Conexion& compartida = Module1::ConexionBD();
                conectar(compartida, r, QStringLiteral("select FechaActualizacion from empresa"), true);
            }
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("linea"));
                db.setDatabaseName(archivo);
                db.open();
                QSqlQuery borrar(db);
                borrar.prepare(sql[0]);
                for (int c = 3; c <= 6; ++c)
                    borrar.addBindValue(f[c].toLongLong());
                borrar.exec();
                QSqlQuery insertar(db);
                insertar.prepare(sql[1]);
                for (int c = 3; c <= 6; ++c)
                    insertar.addBindValue(f[c].toLongLong());
                insertar.addBindValue(f[7]);
                insertar.addBindValue(f[8]);
                insertar.exec();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("linea"));
        }
        segundos += reloj.elapsed() / 1000.0;
    }
    state.SetItemsProcessed(state.iterations() * kLineasLento);
    state.counters["s_100k"] = segundos / state.iterations() * (double(kLineas) / kLineasLento);
}
BENCHMARK(BM_UnaSentenciaPorConexion)->Unit(benchmark::kMillisecond)->Iterations(1);

// Reading an update file of state.range(0) street lines, as the file used to
// be read (whole into memory, decoded, split into lines) and as it is read
// now (one line at a time). heap_MB: the most heap the reading held at once,
// from mallinfo2.
QString ficheroDe(int lineas)
{
    static QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/%1.txt").arg(lineas);
    if (!QFile::exists(ruta)) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly))
            for (int i = 0; i < lineas; ++i)
                f.write((linea(i) + QLatin1Char('\n')).toUtf8());
    }
    return ruta;
}

double monticuloMB()
{
    return mallinfo2().uordblks / (1024.0 * 1024.0);
}

void BM_LeerFicheroEntero(benchmark::State& state)
{
    const QString ruta = ficheroDe(static_cast<int>(state.range(0)));
    double pico = 0;
    qint64 campos = 0;
    for (auto _ : state) {
        const double base = monticuloMB();
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        const QByteArray datos = f.readAll();
        const QStringList lineas = QString::fromUtf8(datos).split(QLatin1Char('\n'));
        pico = std::max(pico, monticuloMB() - base);
        for (const QString& l : lineas)
            campos += l.split(QLatin1Char(',')).size();
    }
    benchmark::DoNotOptimize(campos);
    state.counters["heap_MB"] = pico;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeerFicheroEntero)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LeerPorLineas(benchmark::State& state)
{
    const QString ruta = ficheroDe(static_cast<int>(state.range(0)));
    double pico = 0;
    qint64 campos = 0;
    for (auto _ : state) {
        const double base = monticuloMB();
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        while (!f.atEnd()) {
            const QString l = QString::fromUtf8(f.readLine());
            campos += l.split(QLatin1Char(',')).size();
            pico = std::max(pico, monticuloMB() - base);
        }
    }
    benchmark::DoNotOptimize(campos);
    state.counters["heap_MB"] = pico;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeerPorLineas)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
