// Importing a supplier's price list of 5.000 lines: reading the CSV alone,
// and the whole import (read, merge with the stored list, store in one
// transaction) into the data root's database, over an empty list and over
// a list of the same 5.000 designations.
#include "Entorno.h"

#include "core/Module1.h"
#include "memory/Precios.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QByteArray listaProveedor(int lineas)
{
    QByteArray csv = "Designación;Unidad;Precio;Mano de obra\r\n";
    for (int i = 1; i <= lineas; ++i)
        csv += "Material de catálogo nº " + QByteArray::number(i) + " \"serie\" 1x2,5 mm²;" +
               (i % 2 ? "m" : "ud") + ";" + QByteArray::number(i % 97) + "," + QByteArray::number(i % 100) +
               ";1,25\r\n";
    return csv;
}

void BM_LeerCsv(benchmark::State& state)
{
    const QByteArray csv = listaProveedor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString error;
        const auto t = Precios::leerCsv(csv, &error);
        if (!t)
            state.SkipWithError(error.toUtf8().constData());
        benchmark::DoNotOptimize(t);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeerCsv)->Arg(5000)->Unit(benchmark::kMillisecond);

// range(1): 0 the stored list is emptied before each import, 1 it already
// holds the same designations (every line replaces one).
void BM_Importar(benchmark::State& state)
{
    Entorno entorno;
    const QString ruta = entorno.carpetaTemporal() + QStringLiteral("/proveedor.csv");
    QFile f(ruta);
    const QByteArray csv = listaProveedor(static_cast<int>(state.range(0)));
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size()) {
        state.SkipWithError("no se puede escribir el CSV");
        return;
    }
    f.close();
    QString error;
    for (auto _ : state) {
        if (state.range(1) == 0) {
            state.PauseTiming();
            Precios::guardar(Module1::ConexionBD(), {}, &error);
            state.ResumeTiming();
        }
        int leidas = 0;
        if (!Precios::importar(Module1::ConexionBD(), ruta, &leidas, &error))
            state.SkipWithError(error.toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Importar)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
