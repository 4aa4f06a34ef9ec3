// Save, load and list of installations on the two engines: the SQLite file
// of a data root, and PostgreSQL over its local socket (the database of
// VOLTRIX_DB when set, else a private server started for the run with
// tests/support/pg_prueba.sh and a fresh database on it).
//
// Each engine starts from 1,000 stored installations. "Guardar" is one save
// of an existing installation as the form does it (version stamp, row,
// buildings, one transaction); "Leer" reads one back with its stamp;
// "Listar" fills the installation list.

#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/RegistroInstalacion.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kInstalaciones = 1000;

enum MotorBanco { kSQLite = 0, kPostgreSQL = 1 };

QString g_dirServidor;       // control folder of the private server, when we started one
QByteArray g_dbUsuario;      // VOLTRIX_DB as the run was started
bool g_pgDisponible = false; // a PostgreSQL database to measure on

DatosInstalacion ejemplo(int i)
{
    DatosInstalacion d;
    d.cajas[1] = QStringLiteral("TITULAR %1").arg(i);
    d.cajas[2] = QStringLiteral("URIBE");
    d.cajas[3] = QStringLiteral("O'NEILL");
    d.cajas[12] = QStringLiteral("KALE NAGUSIA");
    d.cajas[13] = QString::number(i % 90 + 1);
    d.cajas[18] = QStringLiteral("BILBAO");
    d.cajas[25] = QStringLiteral("9200");
    d.territorio = d.territorioInstalacion = QStringLiteral("BIZKAIA");
    d.fecha = QDate(2015, 1, 1).addDays(i % 3650);
    d.rbt2002 = true;
    d.pisos[0][0] = QStringLiteral("PORTAL %1").arg(i);
    d.pisos[1][13] = QStringLiteral("12,5");
    return d;
}

// The environment of one engine with its installations, made on first use;
// switching engine drops the other one's.
struct Banco {
    int motor = -1;
    std::unique_ptr<Entorno> entorno;
    QVector<int> ids;
    bool listo = false;
};

Banco& banco(int motor)
{
    static Banco b;
    if (b.motor == motor)
        return b;
    b.entorno.reset();
    b.ids.clear();
    b.listo = false;
    b.motor = motor;
    if (motor == kSQLite) {
        // The data root's file.
        qunsetenv("VOLTRIX_DB");
        qunsetenv("VOLTRIX_PRUEBA_PG");
    } else if (motor == kPostgreSQL) {
        if (g_dirServidor.isEmpty())
            qputenv("VOLTRIX_DB", g_dbUsuario);
        else
            qputenv("VOLTRIX_PRUEBA_PG", g_dirServidor.toUtf8()); // a fresh database on it
    } else {
        return b;
    }
    b.entorno = std::make_unique<Entorno>();
    Conexion& c = Module1::ConexionBD();
    if (!c.abierta() && !c.abrirActual(false))
        return b;
    {
        Transaccion t(c);
        for (int i = 0; i < kInstalaciones; ++i) {
            int id = 0;
            ErrorGuardar err;
            if (!guardarInstalacion(c, ejemplo(i), &id, {}, &err))
                return b;
            b.ids << id;
        }
        if (!t.confirmar())
            return b;
    }
    b.listo = true;
    return b;
}

bool preparar(benchmark::State& estado, int motor)
{
    if (motor == kPostgreSQL && !g_pgDisponible) {
        estado.SkipWithError("sin servidor PostgreSQL");
        return false;
    }
    if (!banco(motor).listo) {
        estado.SkipWithError("no se pudieron preparar los datos");
        return false;
    }
    return true;
}

void BM_Guardar(benchmark::State& estado)
{
    const int motor = static_cast<int>(estado.range(0));
    if (!preparar(estado, motor))
        return;
    Banco& b = banco(motor);
    const int id = b.ids.at(b.ids.size() / 2);
    InstalacionLeida l;
    ErrorBT eb;
    leerInstalacion(Module1::ConexionBD(), id, &l, &eb);
    int version = l.version;
    int n = 0;
    for (auto _ : estado) {
        int mismo = id;
        ErrorGuardar err;
        if (!guardarInstalacion(Module1::ConexionBD(), ejemplo(++n), &mismo, {}, &err, &version)) {
            estado.SkipWithError(err.error.descripcion.toUtf8().constData());
            break;
        }
    }
    estado.SetItemsProcessed(estado.iterations());
}

// The memory of a full installation: its boxes, the load forecast and four
// blocks of 18 circuits.
GuardarExtra memoriaCompleta(int n)
{
    return [n](Conexion& c, int id, QString* error) {
        Memoria::Cajas cajas;
        for (int k = 1; k < Memoria::kCajas; ++k)
            cajas[k] = QString::number((k * 7 + n) % 97);
        Memoria::Extras x;
        x.fecha = QDate(2020, 5, 4);
        x.descriptiva = QStringLiteral("MEMORIA DESCRIPTIVA %1").arg(n);
        Memoria::Celdas celdas;
        for (int k = 0; k < 36; ++k)
            celdas[k] = QStringLiteral("%1,5").arg(k + n % 10);
        CuadroCircuitos::Bloques bloques;
        for (int b = 0; b < 4; ++b) {
            for (int f = 0; f < CuadroCircuitos::kMaxCircuitos; ++f) {
                CuadroCircuitos::Fila fila;
                fila[CuadroCircuitos::ColNombre] = QStringLiteral("C%1 ALUMBRADO %2").arg(f + 1).arg(n);
                fila[CuadroCircuitos::ColTipo] = QStringLiteral("C1");
                fila[CuadroCircuitos::ColFases] = QStringLiteral("1");
                fila[CuadroCircuitos::ColPotencia] = QStringLiteral("2300");
                fila[CuadroCircuitos::ColTension] = QStringLiteral("230");
                fila[CuadroCircuitos::ColIntensidad] = QStringLiteral("10");
                fila[CuadroCircuitos::ColConductores] = QStringLiteral("2");
                fila[CuadroCircuitos::ColSeccion] = QStringLiteral("1,5");
                fila[CuadroCircuitos::ColAislamiento] = QStringLiteral("PVC");
                fila[CuadroCircuitos::ColInstalacion] = QStringLiteral("B");
                fila[CuadroCircuitos::ColIMA] = QStringLiteral("10");
                fila[CuadroCircuitos::ColPIA] = QStringLiteral("10");
                fila[CuadroCircuitos::ColLongitud] = QStringLiteral("12");
                fila[CuadroCircuitos::ColCaida] = QStringLiteral("0,85");
                bloques[b].append(fila);
            }
        }
        return Memoria::GuardarMemoria(c, id, cajas, x, error) &&
               Memoria::guardarCargas(c, id, celdas, QStringLiteral("9200"), error) &&
               CuadroCircuitos::GuardaResumen(c, id, bloques, error);
    };
}

// One save of a full installation as the form does it: general data, the
// memory with its load forecast and 4 blocks of 18 circuits, one transaction
// (on SQLite, one that is on disk when it returns).
void BM_GuardarCompleta(benchmark::State& estado)
{
    const int motor = static_cast<int>(estado.range(0));
    if (!preparar(estado, motor))
        return;
    Banco& b = banco(motor);
    const int id = b.ids.at(b.ids.size() / 3);
    InstalacionLeida l;
    ErrorBT eb;
    leerInstalacion(Module1::ConexionBD(), id, &l, &eb);
    int version = l.version;
    int n = 0;
    for (auto _ : estado) {
        int mismo = id;
        ErrorGuardar err;
        ++n;
        if (!guardarInstalacion(Module1::ConexionBD(), ejemplo(n), &mismo, memoriaCompleta(n), &err,
                                &version)) {
            estado.SkipWithError(err.error.descripcion.toUtf8().constData());
            break;
        }
    }
    estado.SetItemsProcessed(estado.iterations());
}

void BM_Leer(benchmark::State& estado)
{
    const int motor = static_cast<int>(estado.range(0));
    if (!preparar(estado, motor))
        return;
    Banco& b = banco(motor);
    int k = 0;
    for (auto _ : estado) {
        InstalacionLeida l;
        ErrorBT eb;
        if (!leerInstalacion(Module1::ConexionBD(), b.ids.at(k++ % b.ids.size()), &l, &eb)) {
            estado.SkipWithError(eb.descripcion.toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(l.version);
    }
    estado.SetItemsProcessed(estado.iterations());
}

void BM_Listar(benchmark::State& estado)
{
    const int motor = static_cast<int>(estado.range(0));
    if (!preparar(estado, motor))
        return;
    for (auto _ : estado) {
        bool ok = false;
        const QVector<FilaLista> filas = Listado::CargarFilas(Module1::ConexionBD(), &ok);
        benchmark::DoNotOptimize(filas.size());
    }
    estado.SetItemsProcessed(estado.iterations() * kInstalaciones);
}

// Per engine, in this order, so that each environment is made once.
void registrar()
{
    for (int motor : {kSQLite, kPostgreSQL}) {
        const char* nombre = motor == kSQLite ? "SQLite" : "PostgreSQL";
        benchmark::RegisterBenchmark((std::string("Guardar/") + nombre).c_str(), BM_Guardar)
            ->Arg(motor)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("GuardarCompleta/") + nombre).c_str(), BM_GuardarCompleta)
            ->Arg(motor)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Leer/") + nombre).c_str(), BM_Leer)
            ->Arg(motor)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Listar/") + nombre).c_str(), BM_Listar)
            ->Arg(motor)
            ->Unit(benchmark::kMillisecond);
    }
}

bool servidorPg(const QString& dir, const char* orden)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("bash"), {QStringLiteral(VOLTRIX_PG_PRUEBA), QString::fromLatin1(orden), dir});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir tmp;
    if (qEnvironmentVariableIsSet("VOLTRIX_DB")) {
        // The database the caller chose (it must be empty or the program's).
        g_dbUsuario = qgetenv("VOLTRIX_DB");
        g_pgDisponible = true;
    } else {
        g_dirServidor = tmp.path() + QStringLiteral("/pg");
        g_pgDisponible = servidorPg(g_dirServidor, "arrancar");
        if (!g_pgDisponible)
            g_dirServidor.clear();
    }
    registrar();
    benchmark::RunSpecifiedBenchmarks();
    banco(-1).entorno.reset();
    if (!g_dirServidor.isEmpty())
        servidorPg(g_dirServidor, "parar");
    benchmark::Shutdown();
    return 0;
}
