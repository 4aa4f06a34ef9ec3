// The short-circuit and protection calculation of a full building: 18
// circuits in each of the four blocks (branch lines of block 2 feeding the
// boards of blocks 1, 3 and 4), every circuit with a device of its own, and
// the text of its table as the command line prints it.
#include "memory/CalculoCortocircuito.h"

#include <benchmark/benchmark.h>

namespace {

using namespace CalculoCortocircuito;

// The one input both benchmarks share: general boxes set by index, then every block filled with
// CuadroCircuitos::kMaxCircuitos rows, each paired with a device entry in protecciones.
Entrada edificioCompleto()
{
    Entrada e;
    e.mate = 2;
    e.cajas[56] = QStringLiteral("3x240+1x150");
    e.cajas[58] = QStringLiteral("240");
    e.cajas[60] = QStringLiteral("1000");
    e.cajas[68] = QStringLiteral("30");
    e.cajas[57] = QStringLiteral("3x150+1x95");
    e.cajas[59] = QStringLiteral("150");
    e.cajas[61] = QStringLiteral("1000");
    e.cajas[69] = QStringLiteral("25");
    e.cajas[65] = QStringLiteral("260");
    e.cajas[10] = QStringLiteral("250");
    e.cajas[17] = QStringLiteral("6");
    e.cajas[19] = QStringLiteral("30");
    e.resistencia = QStringLiteral("30");
    e.locales24V = true;
    // The first three tables are read in parallel through one index s, so a row's section, IMA and
    // PIA always match; s = 2 gives "4", "27" and "20".
    static const char* const secciones[] = {"1,5", "2,5", "4", "6", "10", "16"};
    static const char* const iz[] = {"15", "21", "27", "36", "50", "66"};
    static const char* const pia[] = {"10", "16", "20", "25", "40", "50"};
    static const char* const curvas[] = {"B", "C", "D", ""};
    for (int b = 0; b < 4; ++b) {
        for (int f = 0; f < CuadroCircuitos::kMaxCircuitos; ++f) {
            CuadroCircuitos::Fila fila;
            // Block 1 alternates between index 4 and 5 ("10" and "16"), while the other blocks
            // cycle 0 to 5; f = 7 in block 0 gives s = 1, section "2,5".
            const int s = b == 1 ? 4 + f % 2 : f % 6;
            fila[CuadroCircuitos::ColNombre] = b == 1 ? (f == 0 ? QStringLiteral("A Servicios Generales")
                                                                : QStringLiteral("A Planta %1").arg(f))
                                                      : QStringLiteral("Circuito %1").arg(f + 1);
            // The conductor text repeats the section, so s = 1 gives "2x2,5+T".
            fila[CuadroCircuitos::ColConductores] = QStringLiteral("2x%1+T").arg(QLatin1String(secciones[s]));
            fila[CuadroCircuitos::ColSeccion] = QLatin1String(secciones[s]);
            fila[CuadroCircuitos::ColAislamiento] = QStringLiteral("750");
            fila[CuadroCircuitos::ColIMA] = QLatin1String(iz[s]);
            fila[CuadroCircuitos::ColPIA] = QLatin1String(pia[s]);
            // Lengths grow by 7 per row: 10 for the first row, 17 for the second.
            fila[CuadroCircuitos::ColLongitud] = QString::number(10 + 7 * f);
            fila[CuadroCircuitos::ColIntensidad] = QStringLiteral("9,5");
            e.bloques[b].append(fila);
            // The curve cycles with (b + f) % 4, so every fourth row of each block gets the empty
            // entry; in block 1, rows 2, 6, 10, ... get it.
            e.protecciones.dispositivos[b].append(QLatin1String(curvas[(b + f) % 4]));
        }
    }
    // Only block index 3 gets a breaking capacity; the others keep their default.
    e.protecciones.poderCorte[3] = QStringLiteral("4,5");
    return e;
}

void BM_Calcular(benchmark::State& state)
{
    // Built outside the loop so only calcular is timed.
    const Entrada e = edificioCompleto();
    int circuitos = 0;
    for (auto _ : state) {
        const Resultado r = calcular(e);
        // Reset on each pass, so the counter reports the circuits of one result, not a sum over
        // iterations.
        circuitos = 0;
        for (const ResultadoCuadro& q : r.cuadros)
            circuitos += q.circuitos.size();
        benchmark::DoNotOptimize(r.hallazgos.size());
    }
    state.counters["circuitos"] = circuitos;
}
BENCHMARK(BM_Calcular)->Unit(benchmark::kMicrosecond);

// Calculation plus tablaTexto; its time minus BM_Calcular's is what rendering the table costs.
void BM_CalcularYTabla(benchmark::State& state)
{
    const Entrada e = edificioCompleto();
    for (auto _ : state) {
        const QString t = tablaTexto(calcular(e));
        benchmark::DoNotOptimize(t.size());
    }
}
BENCHMARK(BM_CalcularYTabla)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
