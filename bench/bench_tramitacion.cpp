// The filing document of a full installation: memory with three pages of
// circuits in every block, all buildings rows, the nine load rows and a
// diagram picture. Building alone, building with save and validation, and
// the whole preparation from the database.
#include "../tests/filing/PruebasTramitacion.h"
#include "core/Module1.h"
#include "data/Rutas.h"
#include "filing/DocumentoXML.h"
#include "filing/Tramitacion.h"
#include "filing/ValidarXML.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Fixture built once by datos(); a failed start-up ends the run with qFatal rather than skipping.
struct Datos {
    QTemporaryDir dir;
    int id = 0;
    DatosTramitacion tramitacion;

    Datos()
    {
        Rutas::establecerCarpetaAplicacion(dir.path() + QStringLiteral("/Voltrix"));
        // Settings go to INI files under the temporary folder, leaving the user's own settings
        // untouched.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir.path() + QStringLiteral("/ajustes"));
        QString error;
        if (!Module1::IniciarEstado(&error, false))
            qFatal("%s", qPrintable(error));
        // The rows below are added to the installation whose id this returns.
        id = Pruebas::instalacionCompleta();
        using Pruebas::insertar;
        // 4 blocks x 18 circuits named "CIRCUITO b-n"; the third argument runs "1,0" to "1,17".
        for (int b = 1; b <= 4; ++b)
            for (int i = 0; i < 18; ++i) {
                QVariantMap f = Pruebas::circuito(b, QStringLiteral("CIRCUITO %1-%2").arg(b).arg(i + 1),
                                                  QStringLiteral("1,%1").arg(i));
                f.insert(QStringLiteral("idInstalacion"), id);
                insertar(QStringLiteral("CuadroResumen"), f);
            }
        // Three Pisos rows. Celda0 to Celda12 hold the row number and a letter (row 2, column 3
        // gives "2D"), and Celda13 is fixed at 9200.
        for (int fila = 1; fila <= 3; ++fila) {
            QVariantMap p{{"idInstalacion", id},
                          {"Idfila", fila},
                          {"Celda13", "9200"},
                          {"TipoUso", "Vivienda"},
                          {"Tension", "1"}};
            for (int c = 0; c < 13; ++c)
                p.insert(QStringLiteral("Celda%1").arg(c),
                         QStringLiteral("%1%2").arg(fila).arg(QChar('A' + c)));
            insertar(QStringLiteral("Pisos"), p);
        }
        QVariantMap cargas{{"idinstalacion", id}};
        // Columns C1 to C36: odd ones get "CARGA n" and even ones "1500" (C3 is "CARGA 3", C4 is
        // "1500").
        for (int i = 1; i <= 36; ++i)
            cargas.insert(QStringLiteral("C%1").arg(i),
                          i % 2 ? QStringLiteral("CARGA %1").arg(i) : QStringLiteral("1500"));
        insertar(QStringLiteral("Cargas"), cargas);
        // 30,000 bytes written as the installation's CircuitoGIF.
        QByteArray gif(30000, '\0');
        for (int i = 0; i < gif.size(); ++i)
            gif[i] = static_cast<char>(i * 131);
        Registros r;
        conectar(Module1::ConexionBD(), r,
                 QStringLiteral("Update Memoria set CircuitoGIF=? where idInstalacion=?"), false, {gif, id});
        // Read from the database once, so the first two benchmarks time building only, not
        // reading.
        tramitacion = Pruebas::cargar(id);
    }
};

Datos& datos()
{
    static Datos d;
    return d;
}

void BM_Construir(benchmark::State& state)
{
    const DatosTramitacion& d = datos().tramitacion;
    for (auto _ : state) {
        DocumentoTramitacion doc = ConstruirDocumento(d);
        benchmark::DoNotOptimize(doc.xml.data());
    }
    // One extra build after the loop, outside the timing, gives the document's size.
    state.counters["bytes"] = static_cast<double>(ConstruirDocumento(d).xml.size());
}
BENCHMARK(BM_Construir)->Unit(benchmark::kMillisecond);

void BM_ConstruirGuardarValidar(benchmark::State& state)
{
    const DatosTramitacion& d = datos().tramitacion;
    // The same file is rewritten each iteration; Truncate drops the previous content.
    const QString archivo = archivoTramitacion(datos().id);
    for (auto _ : state) {
        const DocumentoTramitacion doc = ConstruirDocumento(d);
        QFile f(archivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(doc.xml);
        f.close();
        QString texto;
        // Validation reads the file just written.
        if (!ValidarXML(archivo, &texto))
            state.SkipWithError(qPrintable(texto));
    }
}
BENCHMARK(BM_ConstruirGuardarValidar)->Unit(benchmark::kMillisecond);

void BM_PrepararTramitacion(benchmark::State& state)
{
    const int id = datos().id;
    for (auto _ : state) {
        // Includes reading from the database. Any end other than Valida skips with its report.
        const ResultadoTramitacion r = PrepararTramitacion(id, true);
        if (r.fin != FinTramitacion::Valida)
            state.SkipWithError(qPrintable(r.informe));
    }
}
BENCHMARK(BM_PrepararTramitacion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
