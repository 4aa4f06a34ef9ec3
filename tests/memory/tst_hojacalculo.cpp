// The technical memory as a spreadsheet: read back by an independent reader
// (openpyxl) value by value — every circuit of the four blocks, numbers as
// numbers —, frozen headers, fitted widths, the installation's name in the
// file's properties; the memory screen's "Exportar a hoja de cálculo",
// voltrix-cli exportar --xlsx, and failures that leave no file behind.

#include "Entorno.h"
#include "LectorPython.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Conectar.h"
#include "installation/frmInstalaciones.h"
#include "memory/CuadroCircuitos.h"
#include "memory/HojaCalculo.h"
#include "memory/Memoria.h"
#include "memory/RejillasWidget.h"
#include "memory/frmMemoriaQt.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// Python script passed to leerConPython, which runs it with the workbook path as its argument. It
// prints one JSON object: the document title, then for each sheet its name, frozen cell, every
// row, the column widths by letter and the letters of hidden columns. Each cell is wrapped as
// {"n": number}, {"s": text} or null. A figure stored as text therefore never passes for a number.
const char* const kLectorXlsx = R"PY(
import json, sys
import openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"titulo": wb.properties.title, "hojas": []}
for ws in wb.worksheets:
    filas = []
    for row in ws.iter_rows():
        fila = []
        for c in row:
            v = c.value
            if v is None:
                fila.append(None)
            elif isinstance(v, (int, float)):
                fila.append({"n": v})
            else:
                fila.append({"s": str(v)})
        filas.append(fila)
    anchos = {}
    ocultas = []
    for letra, dim in ws.column_dimensions.items():
        anchos[letra] = dim.width
        if dim.hidden:
            ocultas.append(letra)
    out["hojas"].append({"nombre": ws.title, "fijas": ws.freeze_panes, "filas": filas,
                         "anchos": anchos, "ocultas": ocultas})
print(json.dumps(out))
)PY";

QJsonObject leerConOpenpyxl(const QString& archivo)
{
    return leerConPython(kLectorXlsx, archivo);
}

// An installation with a full memory: 18 circuits in each block with their
// computed intensity and drop, the loads grid, the two fixed rows.
int instalacionCompleta()
{
    // The title check in comprobarHoja expects "Instalación 7", so comprobarHoja assumes this id.
    const int id = 7;
    // The holder's surnames carry accents, an Ñ and an SQL-doubled quote, which is stored as a
    // single apostrophe. The document title then has to keep non-ASCII letters and quotes intact.
    valorSql("INSERT INTO Instalaciones (idInstalacion, NombreTitular, Apellido1, Apellido2, Emplazamiento, "
             "Portal) VALUES (7, 'MIREN', 'ÁLVAREZ', 'O''NEIL', 'C/ LARRAÑAGA', '14')");
    // Only the boxes set here are filled. Decimals are written with the decimal comma, as the
    // program stores them ("13,283", "0,35"), and the sheet must give them back as the numbers
    // 13.283 and 0.35.
    Memoria::Cajas c;
    c[1] = "400/230";
    c[2] = "9200";
    c[6] = "16";
    c[7] = "CU";
    c[9] = "63";
    c[15] = QStringLiteral("FACHADA");
    c[26] = "5";
    c[28] = "5750";
    c[32] = "26450";
    c[54] = "13,283";
    c[58] = "16";
    c[70] = "0,35";
    c[75] = QStringLiteral("TRIFÁSICO");
    c[77] = "0,85";
    c[79] = "0,9";
    c[80] = "0,9";
    c[81] = "0,85";
    Memoria::Extras x;
    // The memory date is expected in the load-forecast sheet as dd/mm/yyyy text, not as a date or
    // number.
    x.fecha = QDate(2026, 3, 2);
    x.grado1 = QStringLiteral("BÁSICA");
    x.mate = 1;
    // The loads grid alternates concept and power: cells 0 and 2 are names, cells 1 and 3 their
    // powers. The total handed to guardarCargas, 8700, is 1200 + 7500, and the sheet's "Potencia
    // Total" must show it.
    Memoria::Celdas cargas;
    cargas[0] = QStringLiteral("ALUMBRADO NAVE");
    cargas[1] = "1200";
    cargas[2] = "MOTOR";
    cargas[3] = "7500";
    // Power factors used by recalcularFila to fill the computed columns of each circuit.
    Calculos::FactoresPotencia fp{"0,85", "0,85", "0,9", "0,9", "0,85"};
    CuadroCircuitos::Bloques bloques;
    for (int b = 1; b <= 4; ++b) {
        for (int r = 1; r <= 18; ++r) {
            // filaNueva may already give a row its name or kind, so only empty ones are filled.
            // Test names include an Ñ so the name column holds non-ASCII text.
            CuadroCircuitos::Fila f = CuadroCircuitos::filaNueva(b, r);
            if (f[0].isEmpty())
                f[0] = QStringLiteral("C%1-%2 Ñ").arg(b).arg(r);
            if (f[1].isEmpty())
                f[1] = r % 2 ? "ALUMBRADO" : "FUERZA";
            // Every third row (r = 3, 6 … 18) is three-phase at 400 V and the rest single-phase at
            // 230 V. Power is 1000 + 137·r, e.g. 1137 for row 1 and 3466 for row 18; the length is
            // 5 + r.
            f[2] = r % 3 ? QStringLiteral("MONOFÁSICA") : QStringLiteral("TRIFÁSICA");
            f[3] = QString::number(1000 + 137 * r);
            f[4] = r % 3 ? "230" : "400";
            f[6] = "2+T";
            f[7] = r % 2 ? "1,5" : "2,5";
            f[8] = "750";
            f[9] = "B";
            f[10] = "15";
            f[11] = "16";
            f[12] = QString::number(5 + r);
            // comprobarHoja later requires the intensity and drop columns of every row to be
            // non-empty after this recalculation.
            CuadroCircuitos::recalcularFila(b, f, fp);
            bloques[b - 1].append(f);
        }
    }
    QString error;
    // All three saves run in one transaction, confirmed only when every one succeeds. On any
    // failure the error is logged and 0 is returned, which the tests treat as "no installation".
    Transaccion t(Module1::ConexionBD());
    if (!Memoria::GuardarMemoria(Module1::ConexionBD(), id, c, x, &error) ||
        !Memoria::guardarCargas(Module1::ConexionBD(), id, cargas, "8700", &error) ||
        !CuadroCircuitos::GuardaResumen(Module1::ConexionBD(), id, bloques, &error) || !t.confirmar()) {
        qWarning() << error;
        return 0;
    }
    return id;
}

// The value of a cell as openpyxl gave it: a number or a text.
bool esNumero(const QJsonValue& v, double esperado)
{
    // Accepts only a numeric cell within 1e-9 of the expected value, so a text "16" fails where
    // the number 16 passes.
    return v.isObject() && v.toObject().contains("n") &&
           std::abs(v.toObject()["n"].toDouble() - esperado) < 1e-9;
}
bool esTexto(const QJsonValue& v, const QString& esperado)
{
    // A blank expected text (empty or spaces) requires an empty cell (null) rather than an empty
    // string. Otherwise the cell's text must match exactly, and a numeric cell never does.
    return esperado.trimmed().isEmpty() ? v.isNull() : v.toObject()["s"].toString() == esperado;
}

QStringList archivosEn(const QString& carpeta)
{
    QStringList r;
    // Hidden files are listed too, so a leftover temporary file beside the target shows up in the
    // comparison. The names are sorted so the result can be compared with a fixed list.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden);
    while (it.hasNext())
        r << QFileInfo(it.next()).fileName();
    r.sort();
    return r;
}

// Checks a spreadsheet against the stored memory of installation id.
void comprobarHoja(const QJsonObject& x, int id)
{
    // The expected circuit values, computed ones included, come from reading the stored memory
    // again, not from the figures set in instalacionCompleta.
    HojaCalculo::Datos datos;
    QString error;
    QVERIFY2(HojaCalculo::leer(Module1::ConexionBD(), id, &datos, &error), qPrintable(error));
    QCOMPARE(x["titulo"].toString(), QStringLiteral("Instalación 7: MIREN ÁLVAREZ O'NEIL - C/ LARRAÑAGA 14"));
    const QJsonArray hojas = x["hojas"].toArray();
    QStringList nombres;
    for (const QJsonValue h : hojas)
        nombres << h.toObject()["nombre"].toString();
    // Eight sheets in this order. The checks below address them by index: 0 general data, 1 loads,
    // 2 fixed rows, 3 to 6 the four circuit blocks.
    QCOMPARE(nombres, (QStringList{"Datos generales", "Previsión de cargas", "Acometida y línea general",
                                   "Instalaciones", "Derivaciones Individuales", "Viviendas Tipo",
                                   "Servicios Comunes", "Materiales"}));
    // General data: a number is a number, a text a text.
    const QJsonArray gen = hojas[0].toObject()["filas"].toArray();
    QCOMPARE(hojas[0].toObject()["fijas"].toString(), QStringLiteral("A2"));
    bool seccion = false, situacion = false;
    for (const QJsonValue f : gen) {
        const QJsonArray a = f.toArray();
        // Rows are found by their labels, not by position. The section counts only if it is the
        // number 16 with its unit as text in the next column.
        if (a[0].toObject()["s"] == "ACOMETIDA" && a[1].toObject()["s"] == QStringLiteral("Sección"))
            seccion = esNumero(a[2], 16) && a[3].toObject()["s"] == QStringLiteral("mm²");
        if (a[1].toObject()["s"] == QStringLiteral("Situación"))
            situacion = esTexto(a[2], "FACHADA");
    }
    QVERIFY(seccion && situacion);
    // Load forecast: the dwellings' total and the loads list with its sum.
    const QJsonArray cargas = hojas[1].toObject()["filas"].toArray();
    QMap<QString, QJsonValue> porConcepto;
    for (const QJsonValue f : cargas)
        porConcepto.insert(f.toArray()[1].toObject()["s"].toString(), f.toArray()[2]);
    QVERIFY(esNumero(porConcepto["Total viviendas"], 26450));
    QVERIFY(esTexto(porConcepto["Gr. Electrif. (fila 1)"], QStringLiteral("BÁSICA")));
    QVERIFY(esNumero(porConcepto["ALUMBRADO NAVE"], 1200));
    QVERIFY(esNumero(porConcepto["MOTOR"], 7500));
    QVERIFY(esNumero(porConcepto["Potencia Total"], 8700));
    QVERIFY(esTexto(porConcepto["Fecha de la memoria"], "02/03/2026"));
    // The fixed rows.
    const QJsonArray fijas = hojas[2].toObject()["filas"].toArray();
    // Row 1 is the first row after the header. The stored "CU" is expected as "Cu".
    QVERIFY(esTexto(fijas[1].toArray()[1], QStringLiteral("TRIFÁSICO")));
    QVERIFY(esNumero(fijas[1].toArray()[2], 13.283));
    QVERIFY(esTexto(fijas[1].toArray()[5], "Cu"));
    QVERIFY(esNumero(fijas[1].toArray()[11], 0.35));
    // Every value of every circuit: names and kinds as text, the rest as
    // numbers, computed ones included; the drop in volts beside them.
    for (int b = 1; b <= 4; ++b) {
        // Block b is sheet 2 + b. The freeze at C2 keeps the header row and the first two columns
        // (row number and name) in view.
        const QJsonObject h = hojas[2 + b].toObject();
        QCOMPARE(h["fijas"].toString(), QStringLiteral("C2"));
        const QJsonArray filas = h["filas"].toArray();
        const QStringList cab = CuadroCircuitos::cabeceras(b);
        QCOMPARE(filas.size(), 1 + 18);
        // Column A holds the row number, so block column c is sheet column c + 1. Header texts are
        // compared trimmed, and a blank header must be an empty cell.
        for (int c = 0; c < 14; ++c)
            QVERIFY(esTexto(filas[0].toArray()[c + 1], cab[c].trimmed()));
        for (int r = 0; r < 18; ++r) {
            const CuadroCircuitos::Fila& f = datos.bloques[b - 1][r];
            const QJsonArray a = filas[r + 1].toArray();
            const QString donde = QString("bloque %1 fila %2").arg(b).arg(r + 1);
            QVERIFY2(esNumero(a[0], r + 1), qPrintable(donde));
            for (int c = 0; c < 14; ++c) {
                const std::optional<double> v = Numeros::leerDecimal(f[c]);
                // Columns 0, 1, 2, 6 and 9 are always compared as text. Any other column is a
                // number when leerDecimal parses it and text otherwise: "1,5" must be 1.5, while
                // "2+T" stays text.
                const bool ok = (c == 0 || c == 1 || c == 2 || c == 6 || c == 9 || !v)
                                    ? esTexto(a[c + 1], f[c])
                                    : esNumero(a[c + 1], *v);
                QVERIFY2(ok, qPrintable(donde + QString(" columna %1: %2").arg(c).arg(f[c])));
            }
            QVERIFY(!f[CuadroCircuitos::ColIntensidad].isEmpty() && !f[CuadroCircuitos::ColCaida].isEmpty());
            // Column 15, after the row number and the 14 block columns, holds the voltage drop in
            // volts derived by caidaVoltios.
            QVERIFY2(esNumero(a[15], *Numeros::leerDecimal(CuadroCircuitos::caidaVoltios(f))),
                     qPrintable(donde));
        }
        // Widths fitted: the name column holds its longest name.
        const QJsonObject anchos = h["anchos"].toObject();
        // The name column's width must lie between the longest name and ten more. For a longest
        // name of 7 characters, 7 ≤ width < 17.
        int largo = 0;
        for (const auto& f : datos.bloques[b - 1])
            largo = std::max<int>(largo, f[0].size());
        QVERIFY(anchos["B"].toDouble() >= largo);
        QVERIFY(anchos["B"].toDouble() < largo + 10);
        // Column C is hidden on the second block's sheet only.
        QCOMPARE(h["ocultas"].toArray().contains("C"), b == 2);
    }
}

// Lowers the process's soft file-size limit for its lifetime so that writes past the given size
// fail. SIGXFSZ is ignored so that exceeding the limit makes the write fail instead of ending the
// test. The destructor restores the earlier limits but not the signal's disposition.
class LimiteTamano {
public:
    explicit LimiteTamano(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_antes);
        rlimit r = m_antes;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteTamano() { setrlimit(RLIMIT_FSIZE, &m_antes); }

private:
    rlimit m_antes{};
};

} // namespace

class TestHojaCalculo : public QObject {
    Q_OBJECT

private slots:
    void leidaPorOtroLector()
    {
        Entorno e;
        const int id = instalacionCompleta();
        QVERIFY(id > 0);
        HojaCalculo::Datos datos;
        QString error;
        QVERIFY2(HojaCalculo::leer(Module1::ConexionBD(), id, &datos, &error), qPrintable(error));
        // The export goes to the test's temporary folder, and openpyxl then reads it as an
        // independent reader.
        const QString ruta = e.carpetaTemporal() + "/memoria.xlsx";
        QVERIFY2(HojaCalculo::exportar(datos, ruta, &error), qPrintable(error));
        const QJsonObject x = leerConOpenpyxl(ruta);
        QVERIFY(!x.isEmpty());
        comprobarHoja(x, id);
        // An unknown installation fails to read, with a message naming its id.
        QVERIFY(!HojaCalculo::leer(Module1::ConexionBD(), 99, &datos, &error));
        QCOMPARE(error, QStringLiteral("No existe la instalación 99."));
    }

    void falloSinMedioArchivo()
    {
        Entorno e;
        const int id = instalacionCompleta();
        HojaCalculo::Datos datos;
        QString error;
        QVERIFY(HojaCalculo::leer(Module1::ConexionBD(), id, &datos, &error));
        QTemporaryDir dir;
        // A target whose folder does not exist fails with a message saying so.
        QVERIFY(!HojaCalculo::exportar(datos, dir.filePath("falta/m.xlsx"), &error));
        QVERIFY(error.contains("no existe la carpeta"));
        // An existing file with known contents must come through a failed export untouched.
        const QString ruta = dir.filePath("m.xlsx");
        {
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write("anterior");
        }
        {
            // At 2000 bytes the full memory cannot be written, so the export fails. The inner
            // scope restores the limit before the file is reread below.
            LimiteTamano limite(2000);
            QVERIFY(!HojaCalculo::exportar(datos, ruta, &error));
        }
        QVERIFY2(error.startsWith("No se ha podido escribir " + QDir::toNativeSeparators(ruta)),
                 qPrintable(error));
        // Only the original file remains: no temporary or partial file is left beside it, and its
        // contents are unchanged.
        QCOMPARE(archivosEn(dir.path()), QStringList{"m.xlsx"});
        QFile viejo(ruta);
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QCOMPARE(viejo.readAll(), QByteArray("anterior"));
    }

    // The memory screen exports what it shows, unsaved changes included.
    void desdeLaPantalla()
    {
        Entorno e;
        const int id = instalacionCompleta();
        frmInstalaciones f;
        f.show();
        // The installation is loaded with the loading flag set, then the modified flag is cleared
        // so the form starts as unchanged.
        Module1::CargandoInstalacion = true;
        f.Cargar(id);
        Module1::CargandoInstalacion = false;
        Module1::DatosModificados = false;
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        QPushButton* boton = m->botonExportarHoja();
        QVERIFY(boton);
        QCOMPARE(boton->text(), QStringLiteral("Exportar a hoja de cálculo"));
        // Box 6 is changed on screen and not saved. The sheet must show 25, so the export takes
        // what the screen shows.
        m->caja(6)->setText("25");
        const QString ruta = e.carpetaTemporal() + "/pantalla"; // the extension is added
        // This path is queued as the file dialog's answer. limpiar is called so that only the
        // click's dialogs are counted below.
        e.avisos.archivos << ruta;
        e.avisos.limpiar();
        boton->click();
        // Only the file dialog showed.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Exportar a hoja de cálculo"));
        QVERIFY(e.avisos.vistos[0].texto.isEmpty());
        const QJsonObject x = leerConOpenpyxl(ruta + ".xlsx");
        QVERIFY(!x.isEmpty());
        QVERIFY(x["titulo"].toString().contains(QStringLiteral("MIREN ÁLVAREZ")));
        bool seccion = false;
        for (const QJsonValue v : x["hojas"].toArray()[0].toObject()["filas"].toArray())
            seccion |=
                v.toArray()[1].toObject()["s"] == QStringLiteral("Sección") && esNumero(v.toArray()[2], 25);
        QVERIFY(seccion);
        // The first block's sheet still has its header plus 18 rows.
        QCOMPARE(x["hojas"].toArray()[3].toObject()["filas"].toArray().size(), 19);
        // A folder that is not there: said, nothing written.
        e.avisos.archivos << e.carpetaTemporal() + "/falta/m.xlsx";
        boton->click();
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Exportar a hoja de cálculo"));
        QVERIFY(e.avisos.ultimo()->texto.contains("no existe la carpeta"));
    }

    void lineaDeOrdenes()
    {
        // The command-line test runs only when the path to the executable is given in VOLTRIX_CLI.
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        Entorno e;
        const int id = instalacionCompleta();
        // The test's own connection is closed before a separate process opens the same database.
        Module1::ConexionBD().cerrar();
        // Runs "exportar" with the given arguments in the test's environment and settings folder,
        // waiting up to 60 s. It optionally captures standard error and returns the exit code.
        auto cli = [&](const QStringList& args, QString* err = nullptr) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), QStringList{"exportar"} + args);
            p.waitForFinished(60000);
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        const QString ruta = e.carpetaTemporal() + "/cli.xlsx";
        // Exit codes: 0 on success, 1 for a missing installation or folder, 2 for wrong usage (an
        // unknown format option or a missing path).
        QCOMPARE(cli({QString::number(id), "--xlsx", ruta}), 0);
        comprobarHoja(leerConOpenpyxl(ruta), id);
        QString err;
        QCOMPARE(cli({"99", "--xlsx", ruta}, &err), 1);
        QVERIFY(err.contains("No existe la instalación 99"));
        QCOMPARE(cli({QString::number(id), "--xlsx", e.carpetaTemporal() + "/falta/x.xlsx"}, &err), 1);
        QVERIFY(err.contains("no existe la carpeta"));
        QCOMPARE(cli({QString::number(id), "--csv", ruta}), 2);
        QCOMPARE(cli({QString::number(id), "--xlsx"}), 2);
    }
};

QTEST_MAIN(TestHojaCalculo)
#include "tst_hojacalculo.moc"
