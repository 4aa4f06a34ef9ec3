// The cost of the language at start: the program's start (the database and
// its constant tables), the translators of a language and the main window
// with its menus, in Spanish and in Basque (offscreen, on a temporary data
// root created once).
#include "Entorno.h"
#include "core/Idioma.h"
#include "core/Module1.h"
#include "core/mdiBT.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void arranque(benchmark::State& estado, Idioma::Lengua lengua)
{
    Entorno entorno;
    Module1::LiberarEstado();
    for (auto _ : estado) {
        QString motivo;
        if (!Module1::IniciarEstado(&motivo, false))
            estado.SkipWithError(qPrintable(motivo));
        Idioma::Traductores traductores;
        if (!traductores.instalar(lengua))
            estado.SkipWithError("no se han podido cargar los traductores");
        mdiBT ventana;
        ventana.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(ventana.windowTitle());
        Module1::LiberarEstado();
    }
}

void BM_ArranqueEspanol(benchmark::State& estado)
{
    arranque(estado, Idioma::Lengua::Espanol);
}
void BM_ArranqueEuskera(benchmark::State& estado)
{
    arranque(estado, Idioma::Lengua::Euskera);
}
BENCHMARK(BM_ArranqueEspanol)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ArranqueEuskera)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
