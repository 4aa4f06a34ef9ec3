// The exports: a diagram of 2,000 shapes to DXF, SVG and PDF (bytes and the
// whole file write), and the memory spreadsheet with 4 blocks x 18 circuits.
// Each is aimed at well under 100 ms.
#include "diagram/Elementos.h"
#include "diagram/ExportarDibujo.h"
#include "memory/CuadroCircuitos.h"
#include "memory/HojaCalculo.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Built once in a static and shared by reference by every benchmark here; the same grid as the
// .cad bench, plus a text shape on every fifth element.
const Esquema::Dibujo& dibujo2000()
{
    static const Esquema::Dibujo d = [] {
        Esquema::Dibujo d;
        // One font, added before any shape, used for every text.
        const int f = d.AddFont(QStringLiteral("Arial, 4, N"));
        int i = 0;
        while (d.ShapeCount() < 2000) {
            const double x = (i % 20) * 20.0, y = (i / 20) * 25.0;
            Esquema::ElementoEnCoordenadas(d, 1 + i % 18, x, y);
            if (i % 20 > 0 && d.ShapeCount() < 1999)
                d.AddLine(x - 5, y + 2.5, x, y + 2.5);
            // Text goes 10 below the element; i = 5 gives "C5 2x2,5+T mm²", and none is added once
            // 2000 shapes exist.
            if (i % 5 == 0 && d.ShapeCount() < 2000)
                d.forma(Esquema::Texto(d, x, y + 10, f)).texto = QStringLiteral("C%1 2x2,5+T mm²").arg(i);
            ++i;
        }
        return d;
    }();
    return d;
}

void BM_Dxf(benchmark::State& s)
{
    const Esquema::Dibujo& d = dibujo2000();
    for (auto _ : s)
        benchmark::DoNotOptimize(Esquema::textoDxf(d));
}
BENCHMARK(BM_Dxf)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State& s)
{
    const Esquema::Dibujo& d = dibujo2000();
    for (auto _ : s)
        benchmark::DoNotOptimize(Esquema::bytesSvg(d));
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& s)
{
    const Esquema::Dibujo& d = dibujo2000();
    for (auto _ : s)
        benchmark::DoNotOptimize(Esquema::bytesPdf(d));
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

// The whole path of a file: drawing, temporary file, rename.
void BM_ArchivoDibujo(benchmark::State& s, const char* extension)
{
    // A reference to the static drawing, so no copy is made per benchmark.
    const Esquema::Dibujo& d = dibujo2000();
    QTemporaryDir dir;
    // The extension picks the format; every pass writes the same path, and the directory is
    // removed when the benchmark ends.
    const QString ruta = dir.filePath(QStringLiteral("esquema.") + QLatin1String(extension));
    for (auto _ : s) {
        QString e;
        if (!Esquema::exportarDibujo(d, ruta, &e))
            s.SkipWithError(qPrintable(e));
    }
}
// Each capture registers the function again under its own name, passing the extension as its third
// argument.
BENCHMARK_CAPTURE(BM_ArchivoDibujo, dxf, "dxf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArchivoDibujo, svg, "svg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArchivoDibujo, pdf, "pdf")->Unit(benchmark::kMillisecond);

void BM_Hoja(benchmark::State& s)
{
    HojaCalculo::Datos datos;
    datos.id = 1;
    datos.titulo = QStringLiteral("Instalación 1: MIREN ÁLVAREZ - C/ LARRAÑAGA 14");
    // Boxes 1 to kCajas - 1 get n * 10; box 0 stays empty.
    for (int n = 1; n < Memoria::kCajas; ++n)
        datos.cajas[n] = QString::number(n * 10);
    for (int c = 0; c < 36; ++c)
        datos.cargas[c] = c % 2 ? QString::number(100 * c) : QStringLiteral("CARGA %1").arg(c);
    const Calculos::FactoresPotencia fp{"0,85", "0,85", "0,9", "0,9", "0,85"};
    for (int b = 1; b <= 4; ++b)
        for (int r = 1; r <= 18; ++r) {
            // Blocks and rows are numbered from 1 here, while datos.bloques is indexed from 0.
            CuadroCircuitos::Fila f = CuadroCircuitos::filaNueva(b, r);
            f[0] = QStringLiteral("CIRCUITO %1").arg(r);
            f[1] = r % 2 ? QStringLiteral("ALUMBRADO") : QStringLiteral("FUERZA");
            f[2] = QStringLiteral("MONOFÁSICA");
            // Powers 1100 for r = 1 up to 2800 for r = 18; lengths 11 to 28.
            f[3] = QString::number(1000 + 100 * r);
            f[4] = QStringLiteral("230");
            f[6] = QStringLiteral("2+T");
            f[7] = QStringLiteral("2,5");
            f[8] = QStringLiteral("750");
            f[9] = QStringLiteral("B");
            f[10] = QStringLiteral("21");
            f[11] = QStringLiteral("16");
            f[12] = QString::number(10 + r);
            // Runs on each row with the five factors above before the row is appended.
            CuadroCircuitos::recalcularFila(b, f, fp);
            datos.bloques[b - 1].append(f);
        }
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("memoria.xlsx"));
    // The data is built once; each pass writes the whole workbook to the same path.
    for (auto _ : s) {
        QString e;
        if (!HojaCalculo::exportar(datos, ruta, &e))
            s.SkipWithError(qPrintable(e));
    }
}
BENCHMARK(BM_Hoja)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, so the exports run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
