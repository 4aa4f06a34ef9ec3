// Filling the installation list: the query with its joined texts and the
// grid's model, from 10,000 installations.
#include "core/Lista.h"
#include "core/ListaModelo.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Used both to fill the table and to report items per second.
constexpr int kInstalaciones = 10000;

// A data root with kInstalaciones realistic installations, made once.
struct Datos {
    QTemporaryDir dir;
    // True only when every insert and the commit succeeded.
    bool listo = false;

    Datos()
    {
        // Set before IniciarEstado so start-up and the inserts use the temporary folder.
        Rutas::establecerCarpetaAplicacion(dir.path() + QStringLiteral("/Voltrix"));
        QString error;
        if (!Module1::IniciarEstado(&error, false))
            return;
        Conexion& c = Module1::ConexionBD();
        if (!c.abrirActual(false))
            return;
        // One transaction around all 10,000 inserts; a failed insert returns before the commit,
        // leaving listo false.
        Transaccion t(c);
        const QStringList calles = {QStringLiteral("KALE NAGUSIA"), QStringLiteral("AVDA. GASTEIZ"),
                                    QStringLiteral("C/ SAN PRUDENCIO"), QStringLiteral("PASEO DE LA CONCHA")};
        const QStringList localidades = {QStringLiteral("GETXO"), QStringLiteral("BILBAO"),
                                         QStringLiteral("VITORIA-GASTEIZ"), QStringLiteral("DONOSTIA")};
        // Indexed in step with localidades, so GETXO and BILBAO both pair with BIZKAIA.
        const QStringList territorios = {QStringLiteral("BIZKAIA"), QStringLiteral("BIZKAIA"),
                                         QStringLiteral("ARABA/ÁLAVA"), QStringLiteral("GIPUZKOA")};
        for (int i = 0; i < kInstalaciones; ++i) {
            // k picks street, locality and territory together: i = 6 gives k = 2, that is C/ SAN
            // PRUDENCIO, VITORIA-GASTEIZ and ARABA/ÁLAVA.
            const int k = i % 4;
            // Bis is "B" only when i is a multiple of 3 and NULL otherwise, so the joined texts
            // meet both cases.
            const QVariant bis = i % 3 ? QVariant() : QVariant(QStringLiteral("B"));
            // Portal runs 1 to 90, Piso 0 to 8, and dates cycle over 3,650 days from 2015-01-01.
            // For i = 3651 that gives Portal 52 and date 2015-01-02. The apostrophe in O'NEILL
            // goes in as a bound value.
            if (!ejecutarSql(c,
                             QStringLiteral("INSERT INTO Instalaciones (NombreTitular, Apellido1, Apellido2, "
                                            "Emplazamiento, Portal, Bis, Escalera, Piso, Puerta, "
                                            "LocalidadInstalacion, TerritorioInstalacion, Fecha) "
                                            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                             {QStringLiteral("TITULAR %1").arg(i), QStringLiteral("URIBE"),
                              QStringLiteral("O'NEILL"), calles[k], QString::number(i % 90 + 1), bis,
                              QString(), QString::number(i % 9), QStringLiteral("IZ"), localidades[k],
                              territorios[k], QDate(2015, 1, 1).addDays(i % 3650).toString(Qt::ISODate)}))
                return;
        }
        listo = t.confirmar();
    }
};

Datos& datos()
{
    static Datos d;
    return d;
}

void BM_CargarLista(benchmark::State& estado)
{
    if (!datos().listo) {
        estado.SkipWithError("no se pudieron preparar los datos");
        return;
    }
    for (auto _ : estado) {
        bool ok = false;
        // Query and model fill both sit inside the loop, so each iteration times the whole load.
        QVector<FilaLista> filas = Listado::CargarFilas(Module1::ConexionBD(), &ok);
        ListaModelo modelo;
        modelo.establecer(std::move(filas));
        benchmark::DoNotOptimize(modelo.rowCount());
    }
    // Counts kInstalaciones per iteration whatever the query returned.
    estado.SetItemsProcessed(estado.iterations() * kInstalaciones);
}
BENCHMARK(BM_CargarLista)->Unit(benchmark::kMillisecond);

// The model alone: what the grid asks for the rows it shows.
void BM_ModeloVisible(benchmark::State& estado)
{
    if (!datos().listo) {
        estado.SkipWithError("no se pudieron preparar los datos");
        return;
    }
    // The model is filled once outside the loop, so only the data() calls are timed.
    ListaModelo modelo;
    modelo.establecer(Listado::CargarFilas(Module1::ConexionBD()));
    // 150 data() calls per iteration, with the default role.
    for (auto _ : estado) {
        // One screenful: 25 rows of 6 columns.
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 6; ++c)
                benchmark::DoNotOptimize(modelo.data(modelo.index(r, c)));
    }
}
// Microseconds, since one screenful costs far less than a load.
BENCHMARK(BM_ModeloVisible)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Frees the state opened by the fixture's IniciarEstado.
    Module1::LiberarEstado();
    return 0;
}
