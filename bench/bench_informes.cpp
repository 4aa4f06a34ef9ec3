// The printed memory of a full installation: the demonstration building with
// 18 circuits in every block (three pages of circuits) and a diagram
// picture, filled from the database and written to PDF, in Spanish, Basque
// and bilingual.
#include "core/Ayuda.h"
#include "core/IdiomaDocumento.h"
#include "core/Informes.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Shared fixture for the three memory benchmarks, built once by datos(). The temporary folder
// lives as long as the fixture. Each early return in the constructor leaves listo false, and
// memoriaPdf then skips instead of timing an empty installation.
struct Datos {
    QTemporaryDir dir;
    int id = 0;
    bool listo = false;

    Datos()
    {
        // Set before IniciarEstado so that start-up works under the temporary folder rather than
        // the user's data root.
        Rutas::establecerCarpetaAplicacion(dir.path() + QStringLiteral("/Voltrix"));
        QString error;
        if (!Module1::IniciarEstado(&error, false))
            return;
        Conexion& c = Module1::ConexionBD();
        // instalarDemo fills id with the demonstration installation whose summary rows and diagram
        // are rewritten below.
        if (!Ayuda::instalarDemo(c, &id, &error))
            return;
        // A white 1600x1100 picture with 40 vertical lines every 40 px (x = 0 to 1560), encoded as
        // PNG in memory and stored as the diagram.
        QImage img(1600, 1100, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The painter lives in its own block so it is destroyed, ending the painting, before
            // the image is saved.
            QPainter p(&img);
            for (int i = 0; i < 40; ++i)
                p.drawLine(40 * i, 0, 40 * i, 1100);
        }
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        // One transaction covers the delete, the 72 inserts and the picture update; listo follows
        // its commit.
        Transaccion t(c);
        // The demo's own summary rows are removed so the table holds exactly the rows inserted
        // below.
        ejecutarSql(c, QStringLiteral("DELETE FROM CuadroResumen WHERE idInstalacion=?"), {id});
        // 4 blocks x 18 rows; Pagina = 1 + r/6 puts rows 0-5 on page 1, rows 6-11 on page 2 and
        // rows 12-17 on page 3 (r = 13 gives 3). Descriptions Circuito 1 to 18 repeat in every
        // block, and every row shares the same constant values.
        for (int bloque = 1; bloque <= 4; ++bloque)
            for (int r = 0; r < 18; ++r)
                ejecutarSql(
                    c,
                    QStringLiteral("INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion, "
                                   "AlumFuer, MonTri, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, C11, C12) "
                                   "VALUES (?,?,?,?,'FUERZA','MONOFÁSICA','3450','230','16,67','2x+T','2,5',"
                                   "'750','A','21','16','15','1,2','2,76')"),
                    {id, bloque, 1 + r / 6, QStringLiteral("Circuito %1").arg(r + 1)});
        ejecutarSql(c, QStringLiteral("UPDATE Memoria SET CircuitoJPG=? WHERE idInstalacion=?"), {png, id});
        listo = t.confirmar();
    }
};

// Function-local static, built on the first call from a benchmark after main has created the
// application object; all three benchmarks share it.
Datos& datos()
{
    static Datos d;
    return d;
}

// The memory in one language (the annex and the materials list are not
// part of it). Spanish is the reference the Basque and bilingual forms are
// compared with.
void memoriaPdf(benchmark::State& estado, IdiomaDocumento::Idioma idioma)
{
    if (!datos().listo) {
        estado.SkipWithError("no se pudieron preparar los datos");
        return;
    }
    // Every iteration and every language overwrite the same file.
    const QString pdf = datos().dir.path() + QStringLiteral("/mt.pdf");
    for (auto _ : estado) {
        // The template choice runs inside the timed loop, so it is part of the cost. Any template
        // other than MT3C counts as a failure, so only that template is ever measured.
        const auto e = Informes::ElegirPlantillaMemoria(Module1::ConexionBD(), datos().id);
        Informes::Informe informe;
        QString error;
        // Checked in order: template, preparation in the given language, then PDF writing. The
        // first failure skips and leaves the loop.
        if (e.plantilla != QLatin1String("MT3C") ||
            !informe.preparar(Module1::ConexionBD(), e.plantilla, datos().id, &error, idioma) ||
            !informe.escribirPdf(pdf, &error)) {
            estado.SkipWithError("no se pudo escribir la memoria");
            return;
        }
    }
}

void BM_MemoriaCompletaPdf(benchmark::State& estado)
{
    memoriaPdf(estado, IdiomaDocumento::Idioma::Castellano);
}
BENCHMARK(BM_MemoriaCompletaPdf)->Unit(benchmark::kMillisecond);

void BM_MemoriaCompletaPdfEuskera(benchmark::State& estado)
{
    memoriaPdf(estado, IdiomaDocumento::Idioma::Euskera);
}
BENCHMARK(BM_MemoriaCompletaPdfEuskera)->Unit(benchmark::kMillisecond);

void BM_MemoriaCompletaPdfBilingue(benchmark::State& estado)
{
    memoriaPdf(estado, IdiomaDocumento::Idioma::Bilingue);
}
BENCHMARK(BM_MemoriaCompletaPdfBilingue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Called after Shutdown to free the state the fixture opened. The temporary folder goes only
    // when the static is destroyed at exit.
    Module1::LiberarEstado();
    return 0;
}
