// Sizing a full building: its general supply line, then 18 circuits in each
// of the four blocks (branch lines of block 2 feeding the boards of blocks
// 1, 3 and 4), with powers, lengths, methods and insulations that make every
// rule decide somewhere.
#include "memory/Dimensionado.h"

#include <benchmark/benchmark.h>

namespace {

using namespace CalculoCortocircuito;

// One shared input: general line boxes by index, then every block filled with
// CuadroCircuitos::kMaxCircuitos rows whose columns vary with the row index f.
Entrada edificioCompleto()
{
    Entrada e;
    // The line: 150 kW at 400 V, cos φ 0,85, 25 m on the wall in tube.
    e.cajas[1] = QStringLiteral("400/230");
    e.cajas[2] = QStringLiteral("150000");
    e.cajas[76] = QStringLiteral("TRIFÁSICO");
    e.cajas[78] = QStringLiteral("0,85");
    e.cajas[63] = QStringLiteral("B");
    e.cajas[57] = QStringLiteral("3x150+1x95");
    e.cajas[59] = QStringLiteral("150");
    e.cajas[61] = QStringLiteral("1000");
    e.cajas[69] = QStringLiteral("25");
    e.cajas[71] = QStringLiteral("0,4");
    e.cajas[65] = QStringLiteral("260");
    e.cajas[10] = QStringLiteral("250");
    e.cajas[17] = QStringLiteral("6");
    e.cajas[19] = QStringLiteral("30");
    e.cajas[79] = QStringLiteral("1");
    e.cajas[80] = QStringLiteral("0,85");
    e.cajas[81] = QStringLiteral("1");
    e.resistencia = QStringLiteral("30");
    e.locales24V = true;
    // Methods cycle with f % 5 and insulations with f % 2, so within a block the pair repeats only
    // every 10 rows and all ten combinations occur; f = 3 gives "E" with "1000".
    static const char* const metodos[] = {"A", "B", "C", "E", "F"};
    static const char* const aislamientos[] = {"750", "1000"};
    for (int b = 0; b < 4; ++b) {
        for (int f = 0; f < CuadroCircuitos::kMaxCircuitos; ++f) {
            CuadroCircuitos::Fila fila;
            // Three-phase for rows 0, 3, 6, ... of blocks 0, 1 and 3; block 2 is single-phase
            // throughout.
            const bool tri = b != 2 && f % 3 == 0;
            // Block 1 names "Serv. Generales", "Local 1", then "Vivienda f"; block 2 cycles
            // "C1".."C12", so f = 12 gives "C1 Circuito" again; other blocks use "Circuito f+1".
            fila[CuadroCircuitos::ColNombre] = b == 1   ? (f == 0   ? QStringLiteral("Serv. Generales")
                                                           : f == 1 ? QStringLiteral("Local %1").arg(f)
                                                                    : QStringLiteral("Vivienda %1").arg(f))
                                               : b == 2 ? QStringLiteral("C%1 Circuito").arg(1 + f % 12)
                                                        : QStringLiteral("Circuito %1").arg(f + 1);
            // Block 1 rows are all "DERIND"; elsewhere odd rows are lighting and even rows power.
            fila[CuadroCircuitos::ColTipo] = b == 1  ? QStringLiteral("DERIND")
                                             : f % 2 ? QStringLiteral("ALUMBRADO")
                                                     : QStringLiteral("FUERZA");
            fila[CuadroCircuitos::ColFases] =
                tri ? QStringLiteral("TRIFÁSICA") : QStringLiteral("MONOFÁSICA");
            // Voltage follows the phase choice: 400 for three-phase rows, 230 otherwise.
            fila[CuadroCircuitos::ColTension] = tri ? QStringLiteral("400") : QStringLiteral("230");
            // Block 1 powers run 5750, 6250, ... (f = 4 gives 7750); other blocks 300, 1000, ...
            // (f = 4 gives 3100).
            fila[CuadroCircuitos::ColPotencia] = QString::number(b == 1 ? 5750 + 500 * f : 300 + 700 * f);
            // Lengths 5, 14, 23, ...: f = 10 gives 95.
            fila[CuadroCircuitos::ColLongitud] = QString::number(5 + 9 * f);
            fila[CuadroCircuitos::ColInstalacion] = QLatin1String(metodos[f % 5]);
            fila[CuadroCircuitos::ColAislamiento] = QLatin1String(aislamientos[f % 2]);
            e.bloques[b].append(fila);
        }
    }
    return e;
}

void BM_Dimensionar(benchmark::State& state)
{
    // Built once outside the loop so only dimensionar is timed.
    const Entrada e = edificioCompleto();
    int dimensionadas = 0;
    for (auto _ : state) {
        const Dimensionado::Resultado r = Dimensionado::dimensionar(e);
        // Reset on each pass, so the counter comes from the last result alone.
        dimensionadas = 0;
        for (const Dimensionado::Propuesta& p : r.filas)
            dimensionadas += p.dimensionada;
        benchmark::DoNotOptimize(r.filas.size());
    }
    state.counters["dimensionadas"] = dimensionadas;
}
BENCHMARK(BM_Dimensionar)->Unit(benchmark::kMillisecond);

// The same with the general line kept as it is: what sizing the line costs.
void BM_DimensionarLineaFija(benchmark::State& state)
{
    const Entrada e = edificioCompleto();
    // Options built once outside the loop; the only entry in fijas is the pair of kLineaGeneral
    // and 0.
    Dimensionado::Opciones o;
    o.fijas.insert({Dimensionado::kLineaGeneral, 0});
    for (auto _ : state) {
        const Dimensionado::Resultado r = Dimensionado::dimensionar(e, o);
        benchmark::DoNotOptimize(r.filas.size());
    }
}
BENCHMARK(BM_DimensionarLineaFija)->Unit(benchmark::kMillisecond);

// Sizing plus tablaTexto; its time minus BM_Dimensionar's is the cost of the table text.
void BM_DimensionarYTabla(benchmark::State& state)
{
    const Entrada e = edificioCompleto();
    for (auto _ : state) {
        const QString t = Dimensionado::tablaTexto(Dimensionado::dimensionar(e));
        benchmark::DoNotOptimize(t.size());
    }
}
BENCHMARK(BM_DimensionarYTabla)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
