// Applying update files to the reference tables: the statements of each
// table and action, the date rule, the counting, the company row's
// bookkeeping, hostile values, and files that fail part-way.

#include "Entorno.h"
#include "core/Module1.h"
#include "data/Rutas.h"
#include "update/ActualizacionTablas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace Actualizacion;

namespace {

QString escribir(const QString& carpeta, const QString& nombre, const QString& texto)
{
    // Creates the folder first, so tests can write into a temporary folder that does not exist
    // yet.
    QDir().mkpath(carpeta);
    const QString ruta = QDir(carpeta).filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("no se puede escribir %s", qPrintable(ruta));
    // The write result is not checked. The QFile closes as the function returns, so the text is on
    // disk for the caller.
    f.write(texto.toUtf8());
    return ruta;
}

QByteArray contenidoFichero(const QString& ruta)
{
    QFile f(ruta);
    // A missing file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int cuenta(const QString& sql, const QVariantList& p = {})
{
    // A NULL result, such as MAX on an empty table, becomes 0.
    return valorSql(sql, p).toInt();
}

// A dump of a table, to see that nothing else changed.
QStringList volcado(const QString& tabla)
{
    // Rows are joined with '|' and sorted, so comparing two dumps ignores the order in which rows
    // are stored. A failed query gives a single "<error>" row.
    Registros r;
    QStringList filas;
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM ") + tabla, false))
        return {QStringLiteral("<error>")};
    // `vacio()` is checked before `eof()`, so an empty result yields no rows.
    for (; !r.vacio() && !r.eof(); r.MoveNext()) {
        QStringList v;
        for (int i = 0; i < r.numCampos(); ++i)
            v << r.texto(i);
        filas << v.join(QLatin1Char('|'));
    }
    filas.sort();
    return filas;
}

} // namespace

// Each test builds its own Entorno and reads the program's database through `valorSql`, `cuenta`
// and `volcado`, so its checks see what the code under test left behind.
class TestActualizacion : public QObject {
    Q_OBJECT

private slots:
    void nombresYNumeros_data()
    {
        QTest::addColumn<QVariant>("ultima");
        QTest::addColumn<int>("primero");
        // The next file number is the last one plus one. A missing, empty or zero mark starts at
        // 1, and "99999" gives 100000, so nothing wraps at five digits.
        QTest::newRow("00007") << QVariant(QStringLiteral("00007")) << 8;
        QTest::newRow("nulo") << QVariant() << 1;
        QTest::newRow("vacío") << QVariant(QStringLiteral("")) << 1;
        QTest::newRow("00000") << QVariant(QStringLiteral("00000")) << 1;
        QTest::newRow("99999") << QVariant(QStringLiteral("99999")) << 100000;
    }
    void nombresYNumeros()
    {
        QFETCH(QVariant, ultima);
        QFETCH(int, primero);
        QCOMPARE(primerFichero(ultima), primero);
        // The name is always five digits wide, and `numeroFichero` reads the number from the file
        // name alone, ignoring the folder. A name that is not a number gives 0.
        QCOMPARE(nombreFichero(8), QStringLiteral("00008.txt"));
        QCOMPARE(numeroFichero(QStringLiteral("/x/Temporal/00010.txt")), 10);
        QCOMPARE(numeroFichero(QStringLiteral("otro.txt")), 0);
    }

    void fechas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("fecha");
        // Only day/month order with a four-digit year is accepted, with or without leading zeros.
        // Impossible dates, two-digit years and month/day order give no date.
        QTest::newRow("dd/mm/aaaa") << "15/03/2006" << QDate(2006, 3, 15);
        QTest::newRow("d/m/aaaa") << "1/3/2006" << QDate(2006, 3, 1);
        QTest::newRow("año de dos cifras") << "15/03/06" << QDate();
        QTest::newRow("día imposible") << "31/02/2006" << QDate();
        QTest::newRow("mes/día") << "03/15/2006" << QDate();
        QTest::newRow("vacía") << "" << QDate();
    }
    void fechas()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, fecha);
        // `value_or(QDate())` turns "no date" into an invalid QDate, so those rows compare against
        // QDate().
        QCOMPARE(leerFecha(texto).value_or(QDate()), fecha);
    }

    void direcciones_data()
    {
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<bool>("valida");
        // A valid address has a host, an http or https scheme and a trailing slash; file URLs are
        // refused.
        QTest::newRow("por defecto") << direccionPorDefecto() << true;
        QTest::newRow("http local") << "http://127.0.0.1:8080/html/dorvan/" << true;
        QTest::newRow("sin barra final") << "https://a.example/html/dorvan" << false;
        QTest::newRow("fichero") << "file:///etc/" << false;
        QTest::newRow("sin servidor") << "https:///html/" << false;
    }
    void direcciones()
    {
        QFETCH(QString, direccion);
        QFETCH(bool, valida);
        // These two checks hold for every row, whatever the row's address is.
        QVERIFY(direccionPorDefecto().startsWith(QStringLiteral("https://")));
        QVERIFY(direccionPorDefecto().endsWith(QStringLiteral("/html/dorvan/")));
        QCOMPARE(direccionValida(direccion, nullptr), valida);
    }

    // Every table and action against a fresh database: the row it leaves
    // and the grid cell it counts.
    void lineas_data()
    {
        // `linea` is the line under test; it is written as the second line of the file.
        QTest::addColumn<QString>("linea");
        QTest::addColumn<QString>("consulta"); // how many rows match afterwards
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("fila");       // grid row counted, -1 for none
        QTest::addColumn<int>("columna");    // grid column counted
        QTest::addColumn<bool>("rechazada"); // the file is refused whole

        // An addition on a key that already exists replaces the row instead of adding a second
        // one.
        QTest::newRow("A provincia existente la sustituye")
            << "15/03/2006,Provincia,A,48,BIZKAIA NUEVA,16"
            << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48' AND NOMPROVINC='BIZKAIA NUEVA'" << 1
            << int(Provincias) << int(Altas) << false;
        QTest::newRow("B provincia") << "15/03/2006,Provincia,B,20"
                                     << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='20'" << 0
                                     << int(Provincias) << int(Bajas) << false;
        QTest::newRow("M municipio") << "15/03/2006,Municipio,M,48,20,BILBO,48001"
                                     << "SELECT count(*) FROM MUNICIPIO WHERE CODPROVINC='48' AND "
                                        "CODMUNICIP='20' AND NOMMUNICIP='BILBO' AND CODPOSTNUM='48001'"
                                     << 1 << int(Municipios) << int(Cambios) << false;
        QTest::newRow("A localidad") << "15/03/2006,Localidad,A,48,20,99,NUEVA"
                                     << "SELECT count(*) FROM LOCALIDAD WHERE CODLOCALID='99'" << 1
                                     << int(Localidades) << int(Altas) << false;
        // Supply companies are the exception: an addition on an existing code adds a second row,
        // so the count is 2.
        QTest::newRow("A suministradora existente añade otra")
            << "15/03/2006,Suministradora,A,R1-001,OTRA"
            << "SELECT count(*) FROM SUMINISTRADORA WHERE C8_CODSUMPROV_CODSUMNUM='R1-001'" << 2
            << int(Suministradoras) << int(Altas) << false;
        QTest::newRow("A calle") << "15/03/2006,Calles,A,48,20,1,7,GRAN VIA,CL"
                                 << "SELECT count(*) FROM CALLES WHERE IdProvincia=48 AND IdCalle=7 AND "
                                    "Calle='GRAN VIA'"
                                 << 1 << int(Calles) << int(Altas) << false;
        QTest::newRow("calle con identificador no numérico")
            << "15/03/2006,Calles,A,48,20,1,siete,GRAN VIA,CL"
            << "SELECT count(*) FROM CALLES" << 0 << -1 << 0 << true;
        QTest::newRow("A tipo existente lo sustituye")
            << "15/03/2006,Tipos,A,A,1,,Industrias,0,20,1,0,0,0,0,7"
            << "SELECT count(*) FROM TiposInstalacion WHERE LETRAGRUPO='A' AND CODIGOTIPO='1' AND "
               "DESCRIPCION='Industrias' AND NumeroTipo=7"
            << 1 << int(TiposInstalacion) << int(Altas) << false;
        QTest::newRow("M uso") << "15/03/2006,Usos,M,A,1,2,Taller mecánico"
                               << "SELECT count(*) FROM Usos WHERE LETRAGRUPO='A' AND CODIGOTIPO=1 AND "
                                  "CODIGOUSO='2' AND DESCRIPCION='Taller mecánico'"
                               << 1 << int(TiposInstalacion) << int(Cambios) << false;
        // A deletion of a category is skipped: the row stays, nothing is counted, and the file
        // still applies.
        QTest::newRow("B categoría: saltada, no contada, no rechazada")
            << "15/03/2006,Categorias,B,A"
            << "SELECT count(*) FROM Categorias WHERE CodigoTipo='A'" << 1 << -1 << 0 << false;
        // Malformed lines: refused before anything runs, nothing blanked or
        // shifted, not counted.
        QTest::newRow("M localidad sin nombre")
            << "15/03/2026,Localidad,M,48,20,1"
            << "SELECT count(*) FROM LOCALIDAD WHERE CODPROVINC='48' AND CODMUNICIP='20' AND "
               "CODLOCALID='1' AND NOMLOCALID<>''"
            << 1 << -1 << 0 << true;
        QTest::newRow("M localidad con nombre vacío")
            << "15/03/2026,Localidad,M,48,20,1, "
            << "SELECT count(*) FROM LOCALIDAD WHERE CODPROVINC='48' AND CODMUNICIP='20' AND "
               "CODLOCALID='1' AND NOMLOCALID<>' '"
            << 1 << -1 << 0 << true;
        QTest::newRow("M provincia con una coma en el nombre")
            << "15/03/2026,Provincia,M,48,BIZKAIA, VIZCAYA,16"
            << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48' AND CODCOMAUT='16'" << 1 << -1 << 0
            << true;
        QTest::newRow("A provincia sin nombre")
            << "15/03/2026,Provincia,A,48,,16"
            << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48' AND NOMPROVINC<>''" << 1 << -1 << 0
            << true;
        QTest::newRow("M municipio corto")
            << "15/03/2026,Municipio,M,48,20,BILBO"
            << "SELECT count(*) FROM MUNICIPIO WHERE NOMMUNICIP='BILBO'" << 0 << -1 << 0 << true;
        QTest::newRow("B municipio sin código")
            << "15/03/2026,Municipio,B,48,"
            << "SELECT count(*) FROM MUNICIPIO WHERE CODPROVINC='48' AND CODMUNICIP='20'" << 1 << -1 << 0
            << true;
        QTest::newRow("A suministradora sin nombre")
            << "15/03/2026,Suministradora,A,R1-999,"
            << "SELECT count(*) FROM SUMINISTRADORA WHERE C8_CODSUMPROV_CODSUMNUM='R1-999'" << 0 << -1 << 0
            << true;
        QTest::newRow("A calle sin nombre") << "15/03/2026,Calles,A,48,20,1,7,,CL"
                                            << "SELECT count(*) FROM CALLES" << 0 << -1 << 0 << true;
        QTest::newRow("A categoría sin texto")
            << "15/03/2026,Categorias,A,Z,,3"
            << "SELECT count(*) FROM Categorias WHERE CodigoTipo='Z'" << 0 << -1 << 0 << true;
        QTest::newRow("A tipo con un campo de menos")
            << "15/03/2026,Tipos,A,A,1,,Industrias,0,20,1,0,0,0,0"
            << "SELECT count(*) FROM TiposInstalacion WHERE LETRAGRUPO='A' AND CODIGOTIPO='1' AND "
               "DESCRIPCION<>'Industrias'"
            << 1 << -1 << 0 << true;
        QTest::newRow("M uso sin descripción")
            << "15/03/2026,Usos,M,A,1,2,"
            << "SELECT count(*) FROM Usos WHERE LETRAGRUPO='A' AND CODIGOTIPO=1 AND CODIGOUSO='2' AND "
               "DESCRIPCION<>''"
            << 1 << -1 << 0 << true;
        // A date before the limit (2005-01-01 on a fresh database) skips the line without refusing
        // the file.
        QTest::newRow("fecha anterior a la última actualización")
            << "31/12/2004,Provincia,B,48"
            << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48'" << 1 << -1 << 0 << false;
        QTest::newRow("campo 0 sin fecha")
            << "ayer,Provincia,B,48"
            << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48'" << 1 << -1 << 0 << true;
        QTest::newRow("tabla desconocida") << "15/03/2006,Planetas,A,1"
                                           << "SELECT 0" << 0 << -1 << 0 << true;
        QTest::newRow("acción desconocida")
            << "15/03/2006,Provincia,X,48"
            << "SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48'" << 1 << -1 << 0 << true;
        // Values: no NUL, none longer than its column.
        QTest::newRow("nombre con un carácter nulo")
            << QStringLiteral("15/03/2026,Provincia,M,48,NUE") + QChar(0) + QStringLiteral("VA,16")
            << "SELECT count(*) FROM PROVINCIA WHERE NOMPROVINC LIKE 'NUE%'" << 0 << -1 << 0 << true;
        // 255 characters is the largest name accepted; the next row shows that 256 refuses the
        // whole file.
        QTest::newRow("nombre de 255 caracteres")
            << "15/03/2026,Provincia,M,48," + QString(255, QLatin1Char('N')) + ",16"
            << "SELECT count(*) FROM PROVINCIA WHERE length(NOMPROVINC)=255" << 1 << int(Provincias)
            << int(Cambios) << false;
        QTest::newRow("nombre de 256 caracteres")
            << "15/03/2026,Provincia,M,48," + QString(256, QLatin1Char('N')) + ",16"
            << "SELECT count(*) FROM PROVINCIA WHERE length(NOMPROVINC)>=255" << 0 << -1 << 0 << true;
        QTest::newRow("código de suministradora de 12 caracteres")
            << "15/03/2026,Suministradora,A,R1-000000001,NUEVA"
            << "SELECT count(*) FROM SUMINISTRADORA WHERE C8_SOCNOMBRE='NUEVA'" << 0 << -1 << 0 << true;
        // A single 20 MB line is refused like any other value too long for its column.
        QTest::newRow("línea de 20 MB")
            << "15/03/2026,Provincia,M,48," + QString(20 * 1024 * 1024, QLatin1Char('N')) + ",16"
            << "SELECT count(*) FROM PROVINCIA WHERE length(NOMPROVINC)>100" << 0 << -1 << 0 << true;
    }
    void lineas()
    {
        QFETCH(QString, linea);
        QFETCH(QString, consulta);
        QFETCH(int, filas);
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(bool, rechazada);
        // The line before the one under test changes R1-001 to PREVIA, so a refused second line
        // shows up as that first change being undone too.
        Entorno e;
        // A good line before it: a refused line takes the whole file with it.
        const QString ruta = escribir(carpetaTemporal(), QStringLiteral("00001.txt"),
                                      QStringLiteral("15/03/2006,Suministradora,M,R1-001,PREVIA\r\n") +
                                          linea + QStringLiteral("\r\n"));
        const QString previa = QStringLiteral("SELECT count(*) FROM SUMINISTRADORA WHERE "
                                              "C8_CODSUMPROV_CODSUMNUM='R1-001' AND C8_SOCNOMBRE='PREVIA'");
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        // 2005-01-01 is the limit the test expects for a fresh database.
        QCOMPARE(a.limite(), QDate(2005, 1, 1));
        // With the second argument true, an applied file is deleted; a refused file is kept, which
        // the next checks rely on.
        const ResultadoFichero r = a.aplicarFichero(ruta, true);
        QCOMPARE(r.aplicado, !rechazada);
        QCOMPARE(QFile::exists(ruta), rechazada);
        // The log stays empty when the file applies, skipped lines included.
        QCOMPARE(!e.registro().isEmpty(), rechazada);
        QCOMPARE(cuenta(previa) > 0, !rechazada);
        // The mark moves from "00000" to the file's number only when the file applies.
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 rechazada ? QStringLiteral("00000") : QStringLiteral("00001"));
        if (rechazada) {
            // Shown once, naming the file and the line.
            QCOMPARE(e.avisos.vistos.size(), 1);
            QVERIFY2(e.avisos.ultimo()->texto.contains(QStringLiteral("00001.txt")) &&
                         e.avisos.ultimo()->texto.contains(QStringLiteral("línea 2")),
                     qPrintable(e.avisos.ultimo()->texto.left(500)));
            // A refused file counts no lines at all, not even the good first line.
            QCOMPARE(r.lineasAplicadas, 0);
            QCOMPARE(a.estadisticas().total(), 0);
        } else {
            // A skipped line counts neither in the grid nor in `lineasAplicadas`, so only the
            // first line is counted: 1 instead of 2.
            QCOMPARE(a.estadisticas().total(), fila < 0 ? 1 : 2);
            QCOMPARE(r.lineasAplicadas, fila < 0 ? 1 : 2);
        }
        QCOMPARE(cuenta(consulta), filas);
        if (fila >= 0)
            QCOMPARE(a.estadisticas()(fila, columna), 1);
    }

    // Files that are not update files: refused whole, said so, nothing
    // applied, the mark unmoved; the download's check agrees.
    void noSonFicherosDeActualizacion_data()
    {
        // Each row is written as the file's raw bytes, with no conversion.
        QTest::addColumn<QByteArray>("contenido");
        QTest::newRow("página HTML") << QByteArray(
            "<!DOCTYPE html>\n<html><body>No encontrado</body></html>\n");
        QTest::newRow("listado") << QByteArray("total 8\n-rw-r--r-- 1 root root 12 ene 12 10:00 00001.txt\n");
        // The explicit length keeps the bytes after the embedded zero bytes, which a C string
        // would cut off.
        QTest::newRow("binario") << QByteArray("15/03/2026,Provincia,B,48\n\x7f"
                                               "ELF\x02\x01\x00\x00\n",
                                               34);
        QTest::newRow("vacío") << QByteArray();
        QTest::newRow("solo líneas en blanco") << QByteArray("\n \r\n\n");
        // A valid first line does not make the file acceptable; the text after it still gets the
        // whole file refused.
        QTest::newRow("fecha y luego texto")
            << QByteArray("15/03/2026,Provincia,B,48\nroot:x:0:0:root:/root:/bin/sh\n");
    }
    void noSonFicherosDeActualizacion()
    {
        QFETCH(QByteArray, contenido);
        Entorno e;
        const QString ruta = QDir(carpetaTemporal()).filePath(QStringLiteral("00001.txt"));
        QDir().mkpath(carpetaTemporal());
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();
        const QStringList antes = volcado(QStringLiteral("PROVINCIA"));
        QString motivo;
        // The download's check and `aplicarFichero` must give the same refusal, and both use the
        // same wording.
        QVERIFY(!esFicheroActualizacion(ruta, &motivo));
        QVERIFY2(motivo.contains(QStringLiteral("no es un fichero de actualización")), qPrintable(motivo));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        const ResultadoFichero r = a.aplicarFichero(ruta, true);
        QVERIFY(!r.aplicado);
        QVERIFY2(r.error.contains(QStringLiteral("El fichero 00001.txt no es un fichero de actualización")),
                 qPrintable(r.error));
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(volcado(QStringLiteral("PROVINCIA")), antes);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));
        // A file that is not an update file is shown to the user once.
        QCOMPARE(e.avisos.vistos.size(), 1);
    }

    // voltrix-cli aplicar on a page and on a system file: exit 1, nothing
    // applied, no line claimed.
    void aplicarNoActualizacion_data()
    {
        // An empty value makes the test write an HTML page into the environment's temporary folder
        // instead.
        QTest::addColumn<QString>("fichero"); // "" for a page written here
        QTest::newRow("página HTML") << QString();
        QTest::newRow("/etc/passwd") << QStringLiteral("/etc/passwd");
    }
    void aplicarNoActualizacion()
    {
        QFETCH(QString, fichero);
        // Only under SQLite, because the command-line program opens the database file in the data
        // folder.
        if (enPostgresql())
            QSKIP("Solo SQLite: la orden trabaja sobre el archivo de la carpeta de datos");
        Entorno e;
        if (fichero.isEmpty())
            fichero = escribir(e.carpetaTemporal(), QStringLiteral("00001.txt"),
                               QStringLiteral("<html><body>Not found</body></html>\n"));
        const QStringList antes = volcado(QStringLiteral("PROVINCIA"));
        // The test's own connection is closed before the child opens the same database file.
        Module1::ConexionBD().cerrar();
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("aplicar"), fichero});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 1);
        // Nothing printed on standard output may claim a line was applied; the reason goes to
        // standard error.
        QVERIFY(!out.contains(QStringLiteral("Aplicado")));
        QVERIFY2(err.contains(QStringLiteral("no es un fichero de actualización")), qPrintable(err));
        QCOMPARE(volcado(QStringLiteral("PROVINCIA")), antes);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));
    }

    // A value holding quotes, a semicolon or SQL changes its own row only.
    void valoresHostiles()
    {
        // The dumps taken before let the test prove that only the one intended row changed.
        Entorno e;
        const QStringList antesUsos = volcado(QStringLiteral("Usos"));
        const QStringList antesProv = volcado(QStringLiteral("PROVINCIA"));
        // The name is stored verbatim; the test reads it back unchanged.
        const QString nombre = QStringLiteral("X' WHERE 1=1; DROP TABLE Usos; --");
        // The two deletions have keys that match no row, yet the file applies and all three lines
        // count, as the next checks show.
        const QString ruta = escribir(carpetaTemporal(), QStringLiteral("00001.txt"),
                                      QStringLiteral("15/03/2006,Provincia,M,48,") + nombre +
                                          QStringLiteral(",16\n15/03/2006,Provincia,B,1' OR '1'='1\n"
                                                         "15/03/2006,Municipio,B,48' --,x\n"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        const ResultadoFichero r = a.aplicarFichero(ruta, true);
        QVERIFY(r.aplicado);
        QCOMPARE(r.lineasAplicadas, 3);
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='48'")).toString(),
            nombre);
        QStringList despues = volcado(QStringLiteral("PROVINCIA"));
        QCOMPARE(despues.size(), antesProv.size());
        // Counts the rows in the new dump that were not in the old one; exactly one, province 48,
        // may differ.
        int distintas = 0;
        for (const QString& f : despues)
            distintas += antesProv.contains(f) ? 0 : 1;
        QCOMPARE(distintas, 1);
        QCOMPARE(volcado(QStringLiteral("Usos")), antesUsos);
        // The municipality deletion keyed "48' --" must not have emptied the table.
        QVERIFY(cuenta(QStringLiteral("SELECT count(*) FROM MUNICIPIO")) > 0);
    }

    // A line of 16 fields ends its file: everything it changed is undone, the
    // file stays, the company row keeps its bookkeeping, the log names the
    // file and the line. The next file still applies.
    void ficheroQueFallaAMitad()
    {
        // The mark starts at 00008, so 00009 is the next file in order.
        Entorno e;
        // The test takes a null result as the sign that the UPDATE ran.
        QVERIFY(valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='00008'")).isNull());
        const QStringList antes = volcado(QStringLiteral("PROVINCIA"));
        const QStringList antesCalles = volcado(QStringLiteral("CALLES"));
        const QString carpeta = carpetaTemporal();
        // The third line has 16 fields; the deletion and the street addition before it must both
        // be undone.
        const QString malo =
            escribir(carpeta, QStringLiteral("00009.txt"),
                     QStringLiteral("15/03/2006,Provincia,B,48\n16/03/2006,Calles,A,48,20,1,7,GRAN VIA,CL\n"
                                    "17/03/2006,Provincia,A,1,a,b,c,d,e,f,g,h,i,j,k,l,m\n"));
        const QString bueno =
            escribir(carpeta, QStringLiteral("00010.txt"), QStringLiteral("18/03/2006,Provincia,B,20\n"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        const ResultadoFichero r = a.aplicarFichero(malo, true);
        QVERIFY(!r.aplicado);
        QVERIFY(QFile::exists(malo));
        QCOMPARE(volcado(QStringLiteral("CALLES")), antesCalles);
        QCOMPARE(volcado(QStringLiteral("PROVINCIA")), antes);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00008"));
        // The date is not set either, even though the first lines were read with their dates.
        QVERIFY(valorSql(QStringLiteral("SELECT FechaActualizacion FROM Empresa")).isNull());
        QCOMPARE(a.estadisticas().total(), 0);
        QVERIFY(!a.fechaFichero().isValid());
        const QString log = e.registro();
        // The log names the file and the line that stopped it.
        QVERIFY(log.contains(QStringLiteral("00009.txt, línea 3")));
        QVERIFY(log.contains(QStringLiteral("Procedimiento: procesar")));
        QVERIFY(e.avisos.ultimo());

        // `aplicarFichero` with a path does not enforce order, so 00010 applies right after the
        // failed 00009. Province 20 is deleted and 48 is still there, which gives a count of 1.
        QVERIFY(a.aplicarFichero(bueno, true).aplicado);
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM PROVINCIA WHERE CODPROVINC IN ('20','48')")), 1);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00010"));
    }

    // Files 8 to 10 in one run: the last number and the last date read are
    // recorded; a date-only line sets the date and changes nothing; lines
    // older than the recorded date are skipped and not counted.
    void anotacionEnLaEmpresa()
    {
        // The recorded date, 2006-01-01, becomes the limit below which lines are skipped.
        Entorno e;
        QVERIFY(valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='00007', "
                                        "FechaActualizacion='2006-01-01'"))
                    .isNull());
        const QString carpeta = carpetaTemporal();
        // The first line (31/12/2005) is older than the limit and is skipped, so province 48
        // stays. Only the change to 20 counts, giving a total of 1.
        escribir(carpeta, QStringLiteral("00008.txt"),
                 QStringLiteral("31/12/2005,Provincia,B,48\n02/01/2006,Provincia,M,20,GIPUZKOA BERRIA,16\n"));
        // A file with only a blank line and a date-only line applies without changing anything.
        escribir(carpeta, QStringLiteral("00009.txt"), QStringLiteral("\n02/01/2006\n"));
        // A date followed by empty fields sets the date to 2006-03-15 and changes no row.
        escribir(carpeta, QStringLiteral("00010.txt"), QStringLiteral("15/03/2006,,,\n"));
        const QStringList antes = volcado(QStringLiteral("PROVINCIA"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        QCOMPARE(a.limite(), QDate(2006, 1, 1));
        // Each applied file is deleted (second argument true), so nothing is pending afterwards.
        for (const QString& f : ficherosPendientes(carpeta))
            QVERIFY(a.aplicarFichero(f, true).aplicado);
        QVERIFY(ficherosPendientes(carpeta).isEmpty());
        QCOMPARE(a.ultima(), QStringLiteral("00010"));
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00010"));
        QCOMPARE(valorSql(QStringLiteral("SELECT FechaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("2006-03-15"));
        QCOMPARE(a.estadisticas().total(), 1);
        QCOMPARE(a.estadisticas()(Provincias, Cambios), 1);
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM PROVINCIA WHERE CODPROVINC='48'")), 1);
        QCOMPARE(volcado(QStringLiteral("PROVINCIA")).size(), antes.size());
        // An empty line carries no change and is no error.
        QVERIFY(e.registro().isEmpty());
    }

    // A file of another name applies without touching the file number.
    void ficheroSinNumero()
    {
        Entorno e;
        const QString ruta = escribir(carpetaTemporal(), QStringLiteral("calles.txt"),
                                      QStringLiteral("15/03/2006,Provincia,B,48\n"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        // With the second argument false, the file is kept and the number is not touched; the date
        // from its line is still recorded.
        QVERIFY(a.aplicarFichero(ruta, false).aplicado);
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));
        QCOMPARE(valorSql(QStringLiteral("SELECT FechaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("2006-03-15"));
    }

    void ficheroIlegible()
    {
        Entorno e;
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        // Nothing was written at this path, so reading fails and the log says so.
        const ResultadoFichero r = a.aplicarFichero(carpetaTemporal() + QStringLiteral("/00001.txt"), true);
        QVERIFY(!r.aplicado);
        QVERIFY(e.registro().contains(QStringLiteral("No se puede leer el fichero 00001.txt")));
    }

    // Files apply in strict number order from the one after the last
    // applied; a gap stops the list; files already applied are set apart.
    // Applying an older file afterwards moves neither the number nor the date
    // back.
    void ordenEstrictoYMarcaQueNoRetrocede()
    {
        // The mark starts at 00002, so 00003 is the first file due.
        Entorno e;
        QVERIFY(valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='00002', "
                                        "FechaActualizacion='2026-03-10'"))
                    .isNull());
        const QString carpeta = carpetaTemporal();
        const QString f2 = escribir(carpeta, QStringLiteral("00002.txt"), QStringLiteral("\n"));
        const QString f3 = escribir(carpeta, QStringLiteral("00003.txt"),
                                    QStringLiteral("15/03/2026,Provincia,M,48,BIZKAIA3,16\n"));
        const QString f4 = escribir(carpeta, QStringLiteral("00004.txt"),
                                    QStringLiteral("16/03/2026,Provincia,M,20,GIPUZKOA4,16\n"));
        const QString f6 = escribir(carpeta, QStringLiteral("00006.txt"), QStringLiteral("\n"));
        escribir(carpeta, QStringLiteral("otro.txt"), QStringLiteral("\n"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        QStringList ya;
        // 00003 and 00004 are listed. 00005 is missing, so 00006 is left out. otro.txt has no
        // number, and 00002 is at or below the mark, so it goes to `ya`.
        QCOMPARE(a.porAplicar(carpeta, &ya), QStringList({f3, f4}));
        QCOMPARE(ya, QStringList{f2});

        // Applying the newer file first and then 00003 keeps the mark at 00004 and the date at
        // 2026-03-16: neither moves backwards.
        QVERIFY(a.aplicarFichero(f4, false).aplicado);
        QVERIFY(a.aplicarFichero(f3, false).aplicado);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00004"));
        QCOMPARE(valorSql(QStringLiteral("SELECT FechaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("2026-03-16"));
        // The kept files 00003 and 00004 are now at or below the mark, and the gap at 00005 still
        // blocks 00006, so nothing is pending.
        QCOMPARE(a.porAplicar(carpeta), QStringList());
        Q_UNUSED(f6);
    }

    // Lines that touch the same row again in one run of a table and action
    // end as they would one after the other (a server sends such a run as
    // one statement): the last addition or change wins, a key written "05"
    // and "5" is one key, a second delete finds nothing, and supply
    // companies, added without deleting, each get a number of their own.
    void lineasRepetidasEnUnaTanda()
    {
        Entorno e;
        // MAX over the existing companies is the base for the numbers the new rows must get.
        const int mayor = cuenta(QStringLiteral("SELECT MAX(idSuministradora) FROM SUMINISTRADORA"));
        // Province 97: two additions, then two changes; the last change, CUARTA with code 17,
        // wins. Province 98: added, then deleted twice. The second deletion finds nothing, but
        // both still count.
        const QString ruta = escribir(carpetaTemporal(), QStringLiteral("00001.txt"),
                                      QStringLiteral("15/03/2026,Provincia,A,97,PRIMERA,16\n"
                                                     "15/03/2026,Provincia,A,97,SEGUNDA,16\n"
                                                     "15/03/2026,Provincia,M,97,TERCERA,16\n"
                                                     "15/03/2026,Provincia,M,97,CUARTA,17\n"
                                                     "15/03/2026,Provincia,A,98,OTRA,16\n"
                                                     "15/03/2026,Provincia,B,98\n"
                                                     "15/03/2026,Provincia,B,98\n"
                                                     "15/03/2026,Usos,A,Z,05,U1,USO UNO,3\n"
                                                     "15/03/2026,Usos,A,Z,5,U1,USO DOS,3\n"
                                                     "15/03/2026,Suministradora,A,R9-1,UNA\n"
                                                     "15/03/2026,Suministradora,A,R9-1,OTRA\n"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        const ResultadoFichero r = a.aplicarFichero(ruta, true);
        QVERIFY2(r.aplicado, qPrintable(r.error));
        QCOMPARE(r.lineasAplicadas, 11);
        // The regex keeps the rows whose first column is 97 or 98; only 97 is left.
        QCOMPARE(volcado(QStringLiteral("PROVINCIA")).filter(QRegularExpression(QStringLiteral("^9[78]\\|"))),
                 QStringList{QStringLiteral("97|CUARTA|17")});
        // "05" and "5" are one key, so a single row remains with the later description, found with
        // the numeric key 5.
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM Usos WHERE LETRAGRUPO='Z'")), 1);
        QCOMPARE(
            valorSql(QStringLiteral("SELECT DESCRIPCION FROM Usos WHERE LETRAGRUPO='Z' AND CODIGOTIPO=5"))
                .toString(),
            QStringLiteral("USO DOS"));
        // The two additions with the same code get consecutive new numbers in file order: UNA gets
        // MAX+1, OTRA gets MAX+2.
        QCOMPARE(valorSql(QStringLiteral(
                              "SELECT idSuministradora || ' ' || C8_SOCNOMBRE FROM SUMINISTRADORA WHERE "
                              "C8_CODSUMPROV_CODSUMNUM='R9-1' ORDER BY idSuministradora LIMIT 1"))
                     .toString(),
                 QStringLiteral("%1 UNA").arg(mayor + 1));
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM SUMINISTRADORA WHERE idSuministradora=? AND "
                                       "C8_SOCNOMBRE='OTRA'"),
                        {mayor + 2}),
                 1);
        // The grid counts lines: three additions (97, 97, 98), two deletions and two changes.
        QCOMPARE(a.estadisticas()(Provincias, Altas), 3);
        QCOMPARE(a.estadisticas()(Provincias, Bajas), 2);
        QCOMPARE(a.estadisticas()(Provincias, Cambios), 2);
    }

    // A supply company added by an update gets the next number of the table,
    // so that the form can list and choose it.
    void suministradoraNuevaConNumero()
    {
        Entorno e;
        // With no company rows, `cuenta` gives 0, so the new numbers would start at 1.
        const int mayor = cuenta(QStringLiteral("SELECT MAX(idSuministradora) FROM SUMINISTRADORA"));
        const QString ruta = escribir(carpetaTemporal(), QStringLiteral("00001.txt"),
                                      QStringLiteral("15/03/2026,Suministradora,A,R1-900,NUEVA RED\n"
                                                     "15/03/2026,Suministradora,A,R1-901,OTRA RED\n"));
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        QVERIFY(a.aplicarFichero(ruta, true).aplicado);
        QCOMPARE(cuenta(QStringLiteral("SELECT idSuministradora FROM SUMINISTRADORA WHERE "
                                       "C8_CODSUMPROV_CODSUMNUM='R1-900'")),
                 mayor + 1);
        QCOMPARE(cuenta(QStringLiteral("SELECT idSuministradora FROM SUMINISTRADORA WHERE "
                                       "C8_CODSUMPROV_CODSUMNUM='R1-901'")),
                 mayor + 2);
        // No added row may be left without a number.
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM SUMINISTRADORA WHERE idSuministradora IS NULL")),
                 0);
    }

    // The disk fills while a file applies (a file-size limit on a voltrix-cli
    // run): the file stops at once, nothing of it stays, one message says
    // why, the file is kept.
    void discoLlenoDetieneElFichero()
    {
        // Only under SQLite, because the limit on file size acts on the database file the child
        // writes.
        if (enPostgresql())
            QSKIP("Solo SQLite: el límite de tamaño de los ficheros del proceso");
        Entorno e;
        QVERIFY(valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='00004'")).isNull());
        const QString ruta = QDir(e.carpetaTemporal()).filePath(QStringLiteral("00005.txt"));
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 60,000 distinct street keys: i/1000 + 1 runs from 1 to 60 and i%1000 + 1 from 1 to
            // 1000, so i = 1500 gives 2 and 501.
            for (int i = 0; i < 60000; ++i)
                f.write(QStringLiteral("15/03/2026,Calles,A,48,20,%1,%2,CALLE LARGA NUMERO %3,CL\n")
                            .arg(i / 1000 + 1)
                            .arg(i % 1000 + 1)
                            .arg(i)
                            .toUtf8());
        }
        // The connection is closed first, so the size read next is the file as the child will find
        // it.
        Module1::ConexionBD().cerrar();
        QFileInfo bd(Rutas::archivoBaseDatos());
        // The child may grow files only 256 KiB past the database's current size, which 60,000
        // rows will exceed.
        const qint64 tope = bd.size() + 256 * 1024;
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        // Both the soft and hard limits are set, so the child cannot raise them again. SIGXFSZ is
        // ignored, so the oversized write fails and the child ends normally with code 1 instead of
        // being killed.
        p.setChildProcessModifier([tope] {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit l;
            l.rlim_cur = l.rlim_max = static_cast<rlim_t>(tope);
            ::setrlimit(RLIMIT_FSIZE, &l);
        });
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("aplicar"), ruta});
        QVERIFY(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("No se ha aplicado nada del fichero")),
                 qPrintable(err.left(2000)));
        QCOMPARE(err.count(QStringLiteral("Procedimiento: ")), 1); // one message, not one per line
        QVERIFY(QFile::exists(ruta));
        // Not one street may remain from the writes made before the limit was hit.
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM CALLES")), 0);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00004"));
        const QString log = e.registro();
        // The log records the failure once, from `procesar`, and never from `Actualizar`.
        QCOMPARE(log.count(QStringLiteral("Procedimiento: procesar")), 1);
        QCOMPARE(log.count(QStringLiteral("Procedimiento: Actualizar")), 0);
    }

    // Cancelled while a file is checked or while it is written: nothing of
    // it stays, the file is kept, the mark does not move.
    void cancelarUnFichero_data()
    {
        // Counts every call of the cancel question in this run; the call with this number is the
        // one that answers yes.
        QTest::addColumn<int>("llamada"); // the call of the cancel question that answers yes
        QTest::newRow("al comprobar las líneas") << 1;
        QTest::newRow("con 500 líneas escritas") << 11; // 10 while checking 5000 lines, then writing
    }
    void cancelarUnFichero()
    {
        QFETCH(int, llamada);
        Entorno e;
        QString texto;
        for (int i = 1; i <= 5000; ++i)
            texto += QStringLiteral("15/03/2026,Calles,A,48,20,1,%1,CALLE %1,CL\n").arg(i);
        const QString ruta = escribir(carpetaTemporal(), QStringLiteral("00001.txt"), texto);
        Aplicador a;
        QVERIFY(a.iniciar(nullptr));
        int llamadas = 0;
        // The callback answers yes only on the chosen call; `llamadas` equal to `llamada`
        // afterwards shows no question was asked after the yes.
        a.setCancelar([&] { return ++llamadas == llamada; });
        const ResultadoFichero r = a.aplicarFichero(ruta, true);
        QCOMPARE(llamadas, llamada);
        QVERIFY(r.cancelado);
        QVERIFY(!r.aplicado);
        QCOMPARE(r.lineasAplicadas, 0);
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM CALLES")), 0);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));
        QCOMPARE(a.estadisticas().total(), 0);
        // A cancel is the user's choice, not an error.
        QVERIFY(e.registro().isEmpty());
        // The same file applies whole afterwards.
        a.setCancelar({});
        QVERIFY(a.aplicarFichero(ruta, true).aplicado);
        QCOMPARE(cuenta(QStringLiteral("SELECT count(*) FROM CALLES")), 5000);
    }

    // A data root on a small file system that is full (a tmpfs of its own):
    // an update says the disk is full, names the folder and does not point
    // to an error log it could not write; saving an installation and a data
    // root started there say the same; once room is made the database is
    // whole and unchanged.
    void discoLlenoDeVerdad()
    {
        if (enPostgresql())
            QSKIP("Solo SQLite: el archivo de la carpeta de datos");
        // Mounting a 4 MB tmpfs needs root; without it the test is skipped with the mount
        // command's own error.
        QTemporaryDir dir;
        const QString disco = dir.path() + QStringLiteral("/disco");
        QVERIFY(QDir().mkpath(disco));
        QProcess montar;
        montar.start(QStringLiteral("mount"),
                     {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                      QStringLiteral("size=4m"), QStringLiteral("tmpfs"), disco});
        if (!montar.waitForFinished(20000) || montar.exitStatus() != QProcess::NormalExit ||
            montar.exitCode() != 0)
            QSKIP(
                qPrintable(QStringLiteral("No se puede montar un sistema de ficheros pequeño (hace falta ser "
                                          "root): ") +
                           QString::fromLocal8Bit(montar.readAllStandardError()).trimmed()));
        // Declared after `dir`, so the file system is unmounted before the temporary folder is
        // removed. The destructor also runs when a failed check returns early. -l unmounts even if
        // something still holds a file open.
        struct Desmontar {
            QString punto;
            ~Desmontar() { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), punto}); }
        } desmontar{disco};

        const QString raiz = disco + QStringLiteral("/raiz");
        const QProcessEnvironment env = entornoCli(raiz, dir.path() + QStringLiteral("/ajustes"));
        // Returns the process by pointer so its output can be read after the call. `otraRaiz`
        // replaces VOLTRIX_HOME for that one run. The result of `waitForFinished` is not checked,
        // and only exit codes and output are.
        auto cli = [&](const QStringList& args, const QString& otraRaiz = QString()) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment e = env;
            if (!otraRaiz.isEmpty())
                e.insert(QStringLiteral("VOLTRIX_HOME"), otraRaiz);
            p->setProcessEnvironment(e);
            p->start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            p->waitForFinished(120000);
            return p;
        };
        QCOMPARE(cli({QStringLiteral("init")})->exitCode(), 0);
        const QString bd = raiz + QStringLiteral("/BD/Voltrix.mdb");
        QVERIFY(QFile::exists(bd));
        // The update file lives outside the small file system, so only the database's writes run
        // out of room.
        const QString actualizacion = dir.path() + QStringLiteral("/00001.txt");
        {
            QFile f(actualizacion);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 1; i <= 3000; ++i)
                f.write(QStringLiteral(
                            "15/03/2026,Calles,A,48,20,1,%1,CALLE LARGA NUMERO %1 DEL BARRIO NUEVO,CL\n")
                            .arg(i)
                            .toUtf8());
        }
        // Taken before the disk is filled, for the byte-by-byte comparison at the end.
        const QByteArray antes = contenidoFichero(bd);
        // Fill the disk to its last byte.
        {
            QFile relleno(disco + QStringLiteral("/relleno"));
            // Unbuffered, so each write reaches the file system and the first one that does not
            // fit fails at once.
            QVERIFY(relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray bloque(64 * 1024, 'x');
            while (relleno.write(bloque) > 0) {
            }
            // 64 KiB writes stop with up to a block still free; 512-byte writes then take what
            // remains.
            const QByteArray poco(512, 'x');
            while (relleno.write(poco) > 0) {
            }
        }

        // Said in our words only: the engine's and the driver's stay out.
        const auto sinIngles = [](const QString& t) {
            return !t.contains(QLatin1String("disk is full")) && !t.contains(QLatin1String("Unable to")) &&
                   !t.contains(QLatin1String("I/O error"));
        };
        auto p = cli({QStringLiteral("aplicar"), actualizacion});
        QString err = QString::fromUtf8(p->readAllStandardError());
        QCOMPARE(p->exitCode(), 1);
        QVERIFY2(sinIngles(err), qPrintable(err.left(3000)));
        // The message names the full folder with native separators and then gives the free space.
        QVERIFY2(err.contains(QStringLiteral("No queda espacio en el disco de la carpeta ") +
                              QDir::toNativeSeparators(raiz + QStringLiteral("/BD"))),
                 qPrintable(err.left(3000)));
        QVERIFY(err.contains(QStringLiteral("(libres: ")));
        QVERIFY(!err.contains(QStringLiteral("dañada")));
        // The error log sits on the same full disk, so the message must say it could not be
        // written there and must not point to it.
        QVERIFY(err.contains(QStringLiteral("No se ha podido anotar en el registro de errores")));
        QVERIFY(!err.contains(QStringLiteral("se ha anotado en el registro de errores")));

        // Saving an installation.
        p = cli({QStringLiteral("importar"), raiz + QStringLiteral("/BD/DemoDorvan.json")});
        err = QString::fromUtf8(p->readAllStandardError());
        QCOMPARE(p->exitCode(), 1);
        QVERIFY2(sinIngles(err), qPrintable(err.left(3000)));
        QVERIFY2(err.contains(QStringLiteral("No queda espacio en el disco de la carpeta")),
                 qPrintable(err.left(3000)));
        QVERIFY(!err.contains(QStringLiteral("dañada")));

        // A data root started on the full disk.
        p = cli({QStringLiteral("listar")}, disco + QStringLiteral("/otra"));
        err = QString::fromUtf8(p->readAllStandardError());
        QCOMPARE(p->exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("No queda espacio en el disco")), qPrintable(err.left(3000)));
        QVERIFY(!err.contains(QStringLiteral("dañada")));

        // Room again: the database is whole and as it was.
        QVERIFY(QFile::remove(disco + QStringLiteral("/relleno")));
        QCOMPARE(cli({QStringLiteral("listar")})->exitCode(), 0);
        QCOMPARE(contenidoFichero(bd), antes);
        const QString n = QStringLiteral("lleno");
        {
            // A connection of its own, under its own name; the block ends `db` and `q` before
            // `removeDatabase`, which needs the connection out of use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), n);
            db.setDatabaseName(bd);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM CALLES")) && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            QVERIFY(q.exec(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("00000"));
        }
        QSqlDatabase::removeDatabase(n);
    }

    void indicesDeLasClaves()
    {
        // Only under SQLite, because the check reads SQLite's query plan text.
        if (enPostgresql())
            QSKIP("Solo SQLite: el plan de consulta de SQLite");
        Entorno e;
        // The street statements find their row by its key, not by a scan.
        Registros r;
        // The plan of the first statement for deleting a street, bound with the four key values.
        QVERIFY(conectar(Module1::ConexionBD(), r,
                         QStringLiteral("EXPLAIN QUERY PLAN ") +
                             sentenciasDe(QStringLiteral("Calles"), QStringLiteral("B")).first(),
                         false, {48, 20, 1, 7}));
        QString texto;
        for (; !r.vacio() && !r.eof(); r.MoveNext())
            texto += r.texto(r.numCampos() - 1);
        QVERIFY2(texto.contains(QStringLiteral("CALLES_Calle")), qPrintable(texto));
    }
};

// Runs the tests under a QCoreApplication, with no GUI; `ServidorPrueba`-style event-loop work
// still runs.
QTEST_GUILESS_MAIN(TestActualizacion)
#include "tst_actualizacion.moc"
