// A diagram of 2,000 shapes: reading its .cad text, drawing it at 787 x 439,
// and encoding the bitmap and the GIF, separately and as the whole save path.
#include "diagram/ArchivoCad.h"
#include "diagram/Conectores.h"
#include "diagram/Elementos.h"
#include "diagram/PintarDibujo.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Builds the drawing once, on first call, through a static lambda and returns the cached text; the
// loop stops as soon as ShapeCount reaches 2000 or more.
QByteArray texto2000()
{
    static const QByteArray t = [] {
        Esquema::Dibujo d;
        int i = 0;
        while (d.ShapeCount() < 2000) {
            // A grid of 20 columns 20 apart, rows 25 apart; i = 45 gives x = 100, y = 50, and
            // element kinds cycle 1 to 18.
            const double x = (i % 20) * 20.0, y = (i / 20) * 25.0;
            const int g = Esquema::ElementoEnCoordenadas(d, 1 + i % 18, x, y);
            // A 5-unit stub joins each element to the column on its left at height y + 2.5; the
            // first column gets none, nor does any element once 1999 shapes exist.
            if (i % 20 > 0 && d.ShapeCount() < 1999)
                d.AddLine(x - 5, y + 2.5, x, y + 2.5);
            (void)g;
            ++i;
        }
        return Esquema::textoCad(d);
    }();
    return t;
}

void BM_Leer(benchmark::State& s)
{
    // Copied once so the loop times only leerCad.
    const QByteArray t = texto2000();
    for (auto _ : s) {
        // A fresh drawing on each pass, so no shapes carry over between parses.
        Esquema::Dibujo d;
        QString e;
        benchmark::DoNotOptimize(Esquema::leerCad(t, &d, &e));
    }
}
BENCHMARK(BM_Leer)->Unit(benchmark::kMillisecond);

void BM_Dibujar(benchmark::State& s)
{
    // Parsed once outside the loop; only imagen is timed.
    Esquema::Dibujo d;
    QString e;
    Esquema::leerCad(texto2000(), &d, &e);
    for (auto _ : s)
        benchmark::DoNotOptimize(Esquema::imagen(d));
}
BENCHMARK(BM_Dibujar)->Unit(benchmark::kMillisecond);

void BM_Bmp(benchmark::State& s)
{
    Esquema::Dibujo d;
    QString e;
    Esquema::leerCad(texto2000(), &d, &e);
    // Drawn once; the loop times only the bitmap encoding.
    const QImage img = Esquema::imagen(d);
    for (auto _ : s)
        benchmark::DoNotOptimize(Esquema::bytesBmp(img));
}
BENCHMARK(BM_Bmp)->Unit(benchmark::kMillisecond);

void BM_Gif(benchmark::State& s)
{
    Esquema::Dibujo d;
    QString e;
    Esquema::leerCad(texto2000(), &d, &e);
    // Drawn once; the loop times only the GIF encoding.
    const QImage img = Esquema::imagen(d);
    for (auto _ : s)
        benchmark::DoNotOptimize(Esquema::codificarGif(img));
}
BENCHMARK(BM_Gif)->Unit(benchmark::kMillisecond);

// Load + draw + BMP + GIF: the whole path, aimed at under 200 ms.
void BM_Todo(benchmark::State& s)
{
    const QByteArray t = texto2000();
    // Each pass repeats the whole chain on a fresh drawing, in the order a save takes.
    for (auto _ : s) {
        Esquema::Dibujo d;
        QString e;
        Esquema::leerCad(t, &d, &e);
        const QImage img = Esquema::imagen(d);
        benchmark::DoNotOptimize(Esquema::bytesBmp(img));
        benchmark::DoNotOptimize(Esquema::codificarGif(img));
    }
}
BENCHMARK(BM_Todo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, so drawing runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
