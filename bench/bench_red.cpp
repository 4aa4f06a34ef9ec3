// The server path over a slow network: a private PostgreSQL server reached
// through a relay on 127.0.0.1 that holds every client message back 0, 1 or
// 20 ms (a desk on the same machine, on a LAN, over a VPN). Each benchmark
// reports its time and, as counters, the round trips and the bytes each
// way of one operation on an installation of 4 blocks x 18 circuits.
//
//   Guardar/nueva   the form's save of a new installation
//   Guardar/cambio  the same save after one field changed
//   Abrir           what the form reads to show it (with a 1 MB diagram stored)
//   Aplicar         an update file of 1,000 lines applied (voltrix-cli
//                   aplicar without the process's own start-up)
//   Arranque        start-up on the server: connection, session and the
//                   check of the schema (what precedes every CLI order)
//   Importar        importing it from its JSON
//   Copiar          copying it
//   ImprimirMT      reading what the printed memory shows (the diagram once)

#include "Entorno.h"
#include "InstalacionPrueba.h"
#include "ProxyRed.h"
#include "core/Informes.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/IntercambioInstalacion.h"
#include "update/ActualizacionTablas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Folder of the server started by main. It stays empty when the environment already names a
// server, and then main does not stop it.
QString g_dirServidor;

// Environment, relay and connection shared by every benchmark, built once by red().
struct Red {
    std::unique_ptr<Entorno> entorno;
    std::unique_ptr<ProxyRed> proxy;
    std::unique_ptr<Conexion> conexion;
};

// Built on the first call. A relay or connection failure ends the whole run with qFatal, since no
// benchmark can work without them.
Red& red()
{
    static Red r;
    if (!r.entorno) {
        r.entorno = std::make_unique<Entorno>();
        r.proxy = std::make_unique<ProxyRed>(socketPruebaPg());
        QString motivo;
        if (!r.proxy->iniciar(&motivo))
            qFatal("%s", qPrintable(motivo));
        // From here on, connections opened from the environment go through the relay and its
        // delay. This includes the start-ups in Arranque and Aplicar.
        qputenv("VOLTRIX_DB", uriPorProxy(*r.entorno, *r.proxy).toUtf8());
        r.conexion = std::make_unique<Conexion>();
        if (!r.conexion->abrirActual(true))
            qFatal("%s", qPrintable(r.conexion->ultimoError()));
    }
    return r;
}

// The totals since reiniciar are divided by the iterations, giving figures per operation: 5
// iterations with 600 round trips report 120.
void contar(benchmark::State& estado, const ProxyRed::Cuenta& c)
{
    const double n = static_cast<double>(estado.iterations());
    estado.counters["idas_y_vueltas"] = static_cast<double>(c.idasYVueltas) / n;
    estado.counters["bytes_bajada"] = static_cast<double>(c.bytesBajada) / n;
    estado.counters["bytes_subida"] = static_cast<double>(c.bytesSubida) / n;
}

// An installation of 72 circuits with a stored diagram of about 1 MB.
int instalacionConEsquema(Red& r)
{
    // 72 circuits, which is 4 blocks x 18.
    const InstalacionPrueba i = instalacionCompleta(72);
    int id = 0;
    int version = 0;
    QString motivo;
    if (!guardarPrueba(*r.conexion, i, &id, &version, &motivo))
        qFatal("%s", qPrintable(motivo));
    // Saved as BMP, which stores every pixel, so the size follows from 700x500 and not from the
    // plain white content.
    QImage img(700, 500, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    if (!ejecutarSql(*r.conexion, QStringLiteral("UPDATE Memoria SET CircuitoJPG=? WHERE idInstalacion=?"),
                     {bmp, id}))
        qFatal("No se pudo guardar el esquema");
    return id;
}

void BM_GuardarNueva(benchmark::State& estado)
{
    Red& r = red();
    // range(0) is the relay's delay in ms: 0, 1 or 20.
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    const InstalacionPrueba i = instalacionCompleta(72);
    QString motivo;
    // Counting restarts after setup, so only the loop's traffic is reported.
    r.proxy->reiniciar();
    for (auto _ : estado) {
        int id = 0;
        int version = 0;
        // id and version start at 0 in every iteration, the case of a new installation.
        if (!guardarPrueba(*r.conexion, i, &id, &version, &motivo))
            estado.SkipWithError(qPrintable(motivo));
    }
    contar(estado, r.proxy->cuenta());
}

void BM_GuardarCambio(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    InstalacionPrueba i = instalacionCompleta(72);
    int id = 0;
    int version = 0;
    QString motivo;
    // A first save outside the loop fills id and version, so the timed saves update this record.
    guardarPrueba(*r.conexion, i, &id, &version, &motivo);
    int n = 0;
    r.proxy->reiniciar();
    for (auto _ : estado) {
        // The field takes a new value each time (TITULAR 1, TITULAR 2, ...), so every save carries
        // a change. id and version carry over from the previous save.
        i.datos.cajas[1] = QStringLiteral("TITULAR %1").arg(++n);
        if (!guardarPrueba(*r.conexion, i, &id, &version, &motivo))
            estado.SkipWithError(qPrintable(motivo));
    }
    contar(estado, r.proxy->cuenta());
}

void BM_Abrir(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    // Each delay argument stores another installation with its diagram, and reads that one.
    const int id = instalacionConEsquema(r);
    r.proxy->reiniciar();
    for (auto _ : estado) {
        InstalacionLeida leida;
        CuadroCircuitos::Bloques bloques;
        if (!abrirPrueba(*r.conexion, id, &leida, &bloques))
            estado.SkipWithError("no se pudo abrir");
    }
    contar(estado, r.proxy->cuenta());
}

void BM_Aplicar(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    // The update file is written before counting restarts.
    const QString ruta = ficheroDeMilLineas(r.entorno->carpetaTemporal());
    r.proxy->reiniciar();
    for (auto _ : estado) {
        // A new Aplicador each iteration, so its start is timed and counted too.
        Actualizacion::Aplicador a;
        QString motivo;
        if (!a.iniciar(&motivo))
            estado.SkipWithError(qPrintable(motivo));
        const Actualizacion::ResultadoFichero res = a.aplicarFichero(ruta, false);
        if (!res.aplicado)
            estado.SkipWithError(qPrintable(res.error));
    }
    contar(estado, r.proxy->cuenta());
}

void BM_Importar(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    const int id = instalacionConEsquema(r);
    QByteArray json;
    QString motivo;
    // The export happens before counting restarts, so only importing is reported. Each iteration
    // imports the same JSON again.
    if (!IntercambioInstalacion::exportar(*r.conexion, id, &json, &motivo))
        qFatal("%s", qPrintable(motivo));
    r.proxy->reiniciar();
    for (auto _ : estado) {
        int nuevo = 0;
        if (!IntercambioInstalacion::importar(*r.conexion, json, &nuevo, &motivo))
            estado.SkipWithError(qPrintable(motivo));
    }
    contar(estado, r.proxy->cuenta());
}

void BM_Arranque(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    r.proxy->reiniciar();
    for (auto _ : estado) {
        QString motivo;
        // A full start and release per iteration through the relay.
        if (!Module1::IniciarEstado(&motivo, false))
            estado.SkipWithError(qPrintable(motivo));
        Module1::LiberarEstado();
    }
    contar(estado, r.proxy->cuenta());
}

void BM_Copiar(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    const int id = instalacionConEsquema(r);
    QString motivo;
    r.proxy->reiniciar();
    for (auto _ : estado)
        if (Listado::CopiarInstalacion(*r.conexion, id, &motivo) <= 0)
            estado.SkipWithError(qPrintable(motivo));
    contar(estado, r.proxy->cuenta());
}

void BM_ImprimirMT(benchmark::State& estado)
{
    Red& r = red();
    r.proxy->establecerRetardo(static_cast<int>(estado.range(0)));
    const int id = instalacionConEsquema(r);
    r.proxy->reiniciar();
    for (auto _ : estado) {
        // Any result other than Elegida counts as a failure.
        const Informes::EleccionMemoria e = Informes::plantillaDe(*r.conexion, Informes::Documento::MT, id);
        Informes::Informe informe;
        QString motivo;
        if (e.resultado != Informes::EleccionMemoria::Elegida ||
            !informe.preparar(*r.conexion, e.plantilla, id, &motivo))
            estado.SkipWithError(qPrintable(motivo));
    }
    contar(estado, r.proxy->cuenta());
}

// Each operation runs at delays of 0, 1 and 20 ms with five fixed iterations, the count the
// per-operation counters are divided by.
BENCHMARK(BM_GuardarNueva)
    ->Name("Guardar/nueva")
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_GuardarCambio)
    ->Name("Guardar/cambio")
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_Abrir)->Name("Abrir")->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Aplicar)->Name("Aplicar")->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Arranque)
    ->Name("Arranque")
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_Importar)
    ->Name("Importar")
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_Copiar)->Name("Copiar")->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImprimirMT)
    ->Name("ImprimirMT")
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Runs the test server script with an order and the folder. It succeeds only if the script ends
// within 120 s, exits normally and returns 0; its error output goes to this process's.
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
    // A server the environment already names is used and left running; otherwise one is started in
    // the temporary folder and named in the environment.
    if (!qEnvironmentVariableIsSet("VOLTRIX_PRUEBA_PG")) {
        g_dirServidor = tmp.path() + QStringLiteral("/pg");
        if (!servidorPg(g_dirServidor, "arrancar"))
            qFatal("No se pudo arrancar el servidor PostgreSQL de prueba");
        qputenv("VOLTRIX_PRUEBA_PG", g_dirServidor.toUtf8());
    }
    benchmark::RunSpecifiedBenchmarks();
    // Connection, relay and environment are released in this order before the server is stopped.
    red().conexion.reset();
    red().proxy.reset();
    red().entorno.reset();
    // Only a server this process started is stopped.
    if (!g_dirServidor.isEmpty())
        servidorPg(g_dirServidor, "parar");
    benchmark::Shutdown();
    return 0;
}
