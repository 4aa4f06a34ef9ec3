// Moving a firm between the data root's SQLite file and a PostgreSQL
// database with voltrix-cli migrar: everything arrives, byte for byte, or
// nothing does.
#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/DestinoBD.h"
#include "data/Dialecto.h"
#include "data/Rutas.h"
#include "installation/IntercambioInstalacion.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one voltrix-cli run: the exit code, or -1 when the process did not end normally, and
// the raw bytes of standard output and standard error.
struct Salida {
    int codigo = -1;
    QByteArray out, err;
};

// Runs the program named by VOLTRIX_CLI with args in env and waits up to two minutes; a run that
// never finishes aborts the whole test binary with qFatal instead of leaving a child hanging.
Salida cli(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
    if (!p.waitForFinished(120000))
        qFatal("voltrix-cli no termina: %s", qPrintable(args.join(u' ')));
    // A crash is reported as -1, so it can never pass a check that expects 0, 1 or 2.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The environment of a voltrix-cli run on the data root raiz: its SQLite
// file, or the PostgreSQL database uri when given.
QProcessEnvironment entorno(const QString& raiz, const QString& ajustes, const QString& uri = {})
{
    // VOLTRIX_DB is removed before anything else, so an engine chosen for the test run itself
    // never reaches the child; with no uri the child works on the SQLite file under raiz.
    QProcessEnvironment env = entornoCli(raiz, ajustes);
    env.remove(QStringLiteral("VOLTRIX_DB"));
    if (!uri.isEmpty())
        env.insert(QStringLiteral("VOLTRIX_DB"), uri);
    return env;
}

// Text that has broken copies before: quotes, backslashes, statement ends,
// comments, dollar quoting, placeholders, control characters, emoji.
QStringList textosHostiles()
{
    // Five strings; callers pick one with i % 5, so installations 1 to 5 cover every one of them
    // once.
    return {QStringLiteral("O'BRIEN \"COMILLAS\" \\BARRA\\ '; DROP TABLE Instalaciones; --"),
            QStringLiteral("$$ DÓLAR $$ $1 ? :nombre @p %s %1 \\x00 E'\\n'"),
            QStringLiteral("CONTROL\tTAB\r\nLÍNEA\x01\x07\x1b\x7f FIN"),
            QStringLiteral("EMOJI 🔌⚡👷‍♀️ ÑÜ€ 漢字"), QStringLiteral("  BLANCOS  ")};
}

// 709 bytes: 700 of the pattern (k*7+i)&0xff, then a NUL, then eight bytes that look like an
// escape and a statement end. For i=3, k=0 gives 3 and k=1 gives 10; each i shifts the pattern, so
// pictures of different installations differ.
QByteArray blob(int i)
{
    QByteArray b;
    for (int k = 0; k < 700; ++k)
        b.append(static_cast<char>((k * 7 + i) & 0xff));
    b.append('\0');
    // The explicit length 8 takes exactly the characters backslash, x, 0, 0, quote, semicolon and
    // two dashes.
    b.append("\\x00';--", 8);
    return b;
}

// A data root on its own SQLite file with n installations of hostile text,
// whatever engine the run's Entorno uses.
void llenarRaizSqlite(int n)
{
    // The variable is saved and unset so that IniciarEstado opens the data root's SQLite file even
    // on a PostgreSQL run; it is put back at the end.
    const QByteArray db = qgetenv("VOLTRIX_DB");
    const bool habia = qEnvironmentVariableIsSet("VOLTRIX_DB");
    qunsetenv("VOLTRIX_DB");
    QString motivo;
    QVERIFY2(Module1::IniciarEstado(&motivo, false), qPrintable(motivo));
    QFile f(Rutas::carpetaBD() + QStringLiteral("/DemoDorvan.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject demo = QJsonDocument::fromJson(f.readAll()).object();
    const QStringList hostiles = textosHostiles();
    for (int i = 1; i <= n; ++i) {
        QJsonObject doc = demo;
        QJsonObject ins = doc.value(QStringLiteral("Instalaciones")).toObject();
        // For i=3 this is textosHostiles()[3], so the holder's name is that text followed by " 3",
        // which idaYVuelta reads back from the server.
        const QString h = hostiles.at(i % hostiles.size());
        ins[QStringLiteral("NombreTitular")] = QStringLiteral("%1 %2").arg(h).arg(i);
        ins[QStringLiteral("Domicilio")] = h;
        ins[QStringLiteral("Emplazamiento")] = hostiles.at((i + 1) % hostiles.size());
        // Installation 7 alone gets 200,000 'x' before the hostile text, a long value; every other
        // one gets all five texts on separate lines.
        ins[QStringLiteral("Observaciones")] =
            i == 7 ? QString(200000, QLatin1Char('x')) + h : hostiles.join(QLatin1Char('\n'));
        doc[QStringLiteral("Instalaciones")] = ins;
        QJsonObject mem = doc.value(QStringLiteral("Memoria")).toObject();
        mem[QStringLiteral("MemoPor")] = h;
        // The picture travels in the JSON as Base64 of blob(i), so binary bytes with a NUL reach
        // the database.
        mem[QStringLiteral("CircuitoGIF")] = QString::fromLatin1(blob(i).toBase64());
        doc[QStringLiteral("Memoria")] = mem;
        int id = 0;
        QVERIFY2(IntercambioInstalacion::importar(Module1::ConexionBD(), QJsonDocument(doc).toJson(), &id,
                                                  &motivo),
                 qPrintable(motivo));
        // A fresh root numbers installations 1, 2, 3 and so on in import order; the callers rely
        // on ids 1 to n existing.
        QCOMPARE(id, i);
    }
    // The state opened for the imports is released here, before the test's own engine setting is
    // restored.
    Module1::LiberarEstado();
    if (habia)
        qputenv("VOLTRIX_DB", db);
}

// A connection of the test's own to a database given by URI.
bool abrir(Conexion& c, const QString& uri)
{
    QString motivo;
    // Fails when the URI cannot be read or the connection does not open; the reason is dropped.
    const auto d = DestinoBDs::leerUri(uri, &motivo);
    return d && c.abrirDestino(*d, false);
}

qint64 filas(Conexion& c, const QString& tabla)
{
    QSqlQuery q(c.db());
    // The table name is spliced into the text because it cannot be a bound value; -1 tells a
    // failed query apart from an empty table.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// The outputs that must not tell the two engines apart.
QList<QByteArray> vista(const QProcessEnvironment& env, const QList<int>& ids)
{
    // Element 0 is listar's output and element k+1 is exportar of ids[k]. A failing run only warns
    // and still adds its output, so both lists keep the same size and the mismatch shows up in the
    // comparison.
    QList<QByteArray> r;
    const Salida l = cli({QStringLiteral("listar")}, env);
    if (l.codigo != 0)
        qWarning("listar: %s", l.err.constData());
    r << l.out;
    for (int id : ids) {
        const Salida e = cli({QStringLiteral("exportar"), QString::number(id)}, env);
        if (e.codigo != 0)
            qWarning("exportar %d: %s", id, e.err.constData());
        r << e.out;
    }
    return r;
}

} // namespace

class TestMigracion : public QObject {
    Q_OBJECT
private slots:
    // Usage mistakes must exit with 2 and an unreachable server with 1. The URI carries a password
    // so that every row can check it is never printed.
    void usoIncorrecto_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        const QString malo = QStringLiteral("postgresql://u:secreto99@/base?host=/no/existe/socket");
        QTest::newRow("sin opción") << QStringList{} << 2;
        QTest::newRow("sin dirección") << QStringList{QStringLiteral("--a")} << 2;
        QTest::newRow("opción desconocida") << QStringList{QStringLiteral("--hacia"), malo} << 2;
        QTest::newRow("de más") << QStringList{QStringLiteral("--a"), malo, QStringLiteral("x")} << 2;
        QTest::newRow("no es postgresql")
            << QStringList{QStringLiteral("--a"), QStringLiteral("mysql://h/b")} << 2;
        // Port 99999 is outside 0 to 65535, so the URI itself is rejected as usage.
        QTest::newRow("puerto malo") << QStringList{QStringLiteral("--desde"),
                                                    QStringLiteral("postgresql://u:secreto99@h:99999/b")}
                                     << 2;
        // A server that does not answer is a failure, named without the password.
        QTest::newRow("servidor inalcanzable a") << QStringList{QStringLiteral("--a"), malo} << 1;
        QTest::newRow("servidor inalcanzable desde") << QStringList{QStringLiteral("--desde"), malo} << 1;
    }
    void usoIncorrecto()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        Entorno e(false);
        llenarRaizSqlite(1);
        // The SQLite file's bytes are kept to prove that a refused migrar leaves it exactly as it
        // was.
        const QString archivo = Rutas::archivoBaseDatos();
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        const Salida s = cli(QStringList{QStringLiteral("migrar")} + args,
                             entorno(e.raiz(), e.carpetaTemporal() + QStringLiteral("/cfg")));
        QCOMPARE(s.codigo, codigo);
        QVERIFY(s.out.isEmpty());
        QVERIFY2(!s.err.contains("secreto99"), s.err.constData());
        if (codigo == 1)
            QVERIFY2(s.err.contains("No se puede conectar con"), s.err.constData());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        // Nor may a ".migrando" file next to the database be left behind.
        QVERIFY(!QFileInfo::exists(archivo + QStringLiteral(".migrando")));
    }

    // 100 installations of hostile text to the server and back: listar and
    // exportar cannot tell the three databases apart.
    void idaYVuelta()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: VOLTRIX_PRUEBA_PG no está definida");
        Entorno e(false); // its PostgreSQL database is empty: the target
        const QString uri = uriPruebaPg(e.basePg());
        // 101 installations, of which 101 is deleted below: 100 remain, and the highest number
        // ever given is 101.
        llenarRaizSqlite(101);
        const QString ajustes = e.carpetaTemporal() + QStringLiteral("/cfg");
        const QProcessEnvironment sqlite = entorno(e.raiz(), ajustes);
        // A deleted installation's number is never given again, on either side.
        QCOMPARE(cli({QStringLiteral("eliminar"), QStringLiteral("101")}, sqlite).codigo, 0);

        // Row counts read straight from the SQLite file before copying; migrar must report them
        // and the server must hold them.
        QHash<QString, qint64> esperadas;
        {
            Conexion c;
            QVERIFY(c.abrir(Rutas::archivoBaseDatos(), false));
            for (const QString& t : Dialecto::tablasEsquema())
                esperadas.insert(t, filas(c, t));
        }
        QCOMPARE(esperadas.value(QStringLiteral("Instalaciones")), 100);

        const Salida ida = cli({QStringLiteral("migrar"), QStringLiteral("--a"), uri}, sqlite);
        QVERIFY2(ida.codigo == 0, ida.err.constData());
        // Expected output: one line per table in tablasEsquema order, the count written with
        // Spanish number formatting and "fila" only when the count is exactly 1, for example
        // "Instalaciones: 100 filas".
        QStringList lineas;
        for (const QString& t : Dialecto::tablasEsquema())
            lineas << QStringLiteral("%1: %2 %3")
                          .arg(t, QLocale(QLocale::Spanish, QLocale::Spain).toString(esperadas.value(t)),
                               esperadas.value(t) == 1 ? QStringLiteral("fila") : QStringLiteral("filas"));
        QCOMPARE(QString::fromUtf8(ida.out), lineas.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // This also requires Instalaciones to come first in tablasEsquema.
        QVERIFY(ida.out.startsWith("Instalaciones: 100 filas\n"));
        QVERIFY2(ida.err.isEmpty(), ida.err.constData());

        // Ids 1 to 5 cover every hostile text, 7 is the long one and 100 the last; 101 was
        // deleted.
        const QList<int> ids{1, 2, 3, 4, 5, 7, 50, 99, 100};
        const QList<QByteArray> enSqlite = vista(sqlite, ids);
        const QProcessEnvironment servidor = entorno(e.raiz(), ajustes, uri);
        const QList<QByteArray> enServidor = vista(servidor, ids);
        QCOMPARE(enServidor.size(), enSqlite.size());
        for (int i = 0; i < enSqlite.size(); ++i) {
            // Two failed runs would both be empty and compare equal, so emptiness is refused
            // first.
            QVERIFY(!enSqlite.at(i).isEmpty());
            QCOMPARE(enServidor.at(i), enSqlite.at(i));
        }
        // The hostile text and the picture arrived as they were.
        const QJsonObject tres = QJsonDocument::fromJson(enServidor.at(3)).object();
        QCOMPARE(
            tres.value(QStringLiteral("Instalaciones")).toObject().value(QStringLiteral("NombreTitular")),
            QJsonValue(textosHostiles().at(3) + QStringLiteral(" 3")));
        QCOMPARE(QByteArray::fromBase64(tres.value(QStringLiteral("Memoria"))
                                            .toObject()
                                            .value(QStringLiteral("CircuitoGIF"))
                                            .toString()
                                            .toLatin1()),
                 blob(3));

        // A second copy into the same database is refused and writes nothing.
        const Salida otra = cli({QStringLiteral("migrar"), QStringLiteral("--a"), uri}, sqlite);
        // Checking every count afterwards shows that the refused second copy added no row to any
        // table.
        QCOMPARE(otra.codigo, 1);
        QVERIFY2(otra.err.contains("no está vacía") && otra.err.contains("Instalaciones"),
                 otra.err.constData());
        {
            Conexion c;
            QVERIFY(abrir(c, uri));
            for (const QString& t : Dialecto::tablasEsquema())
                QCOMPARE(filas(c, t), esperadas.value(t));
        }

        // Back into a fresh data root.
        QTemporaryDir otraRaiz;
        // A path under a new temporary directory, where no database exists yet.
        const QString raiz2 = otraRaiz.path() + QStringLiteral("/Voltrix");
        const QProcessEnvironment sqlite2 = entorno(raiz2, ajustes);
        const Salida vuelta = cli({QStringLiteral("migrar"), QStringLiteral("--desde"), uri}, sqlite2);
        QVERIFY2(vuelta.codigo == 0, vuelta.err.constData());
        // The copy back must report the same count for every table as the way out.
        QCOMPARE(vuelta.out, ida.out);
        QCOMPARE(vista(sqlite2, ids), enSqlite);
        QVERIFY(!QFileInfo::exists(raiz2 + QStringLiteral("/BD/Voltrix.mdb.migrando")));

        // New identifiers follow the highest ever given, on both sides.
        const QString json = e.carpetaTemporal() + QStringLiteral("/una.json");
        {
            QFile f(json);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Index 1 is exportar of installation 1.
            f.write(enSqlite.at(1));
        }
        // Both sides answer 102, not 101: the number used by the deleted installation travelled
        // with the copy each way.
        QCOMPARE(cli({QStringLiteral("importar"), json}, servidor).out, QByteArray("102\n"));
        QCOMPARE(cli({QStringLiteral("importar"), json}, sqlite2).out, QByteArray("102\n"));

        // A data root that already has installations is not overwritten.
        const Salida encima = cli({QStringLiteral("migrar"), QStringLiteral("--desde"), uri}, sqlite);
        QCOMPARE(encima.codigo, 1);
        QVERIFY2(encima.err.contains("Instalaciones"), encima.err.constData());
        QCOMPARE(vista(sqlite, ids), enSqlite);
    }

    // A target that is not empty is refused before anything is written.
    void destinoNoVacio_data()
    {
        // Steps run on the target before migrating; "*esquema" is a marker for creating the full
        // schema with BaseDatos::crearEsquema rather than SQL text. nombrada is the table the
        // refusal must name.
        QTest::addColumn<QStringList>("preparar");
        QTest::addColumn<QString>("nombrada");
        QTest::newRow("tabla ajena") << QStringList{QStringLiteral("CREATE TABLE ajena (x INTEGER)")}
                                     << QStringLiteral("ajena");
        QTest::newRow("tabla propia con datos")
            << QStringList{QStringLiteral("*esquema"),
                           QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('X')")}
            << QStringLiteral("Tecnicos");
    }
    void destinoNoVacio()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: VOLTRIX_PRUEBA_PG no está definida");
        QFETCH(QStringList, preparar);
        QFETCH(QString, nombrada);
        Entorno e(false);
        const QString uri = uriPruebaPg(e.basePg());
        llenarRaizSqlite(2);
        QStringList antes;
        {
            Conexion c;
            QVERIFY(abrir(c, uri));
            QSqlDatabase db = c.db();
            for (const QString& s : preparar) {
                QString motivo;
                if (s == QLatin1String("*esquema"))
                    QVERIFY2(BaseDatos::crearEsquema(db, Motor::PostgreSQL, {}, &motivo), qPrintable(motivo));
                else
                    QVERIFY2(QSqlQuery(db).exec(s), qPrintable(s));
            }
            QSqlQuery q(db);
            // Sorted names of the tables in the current schema, compared after the refused run to
            // show nothing was created or dropped.
            QVERIFY(
                q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                      "current_schema() ORDER BY 1")));
            while (q.next())
                antes << q.value(0).toString();
        }
        const Salida s = cli({QStringLiteral("migrar"), QStringLiteral("--a"), uri},
                             entorno(e.raiz(), e.carpetaTemporal() + QStringLiteral("/cfg")));
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains("no está vacía") && s.err.contains(nombrada.toUtf8()), s.err.constData());
        Conexion c;
        QVERIFY(abrir(c, uri));
        QSqlQuery q(c.db());
        QVERIFY(q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                      "current_schema() ORDER BY 1")));
        QStringList despues;
        while (q.next())
            despues << q.value(0).toString();
        QCOMPARE(despues, antes);
        // PostgreSQL folds unquoted names to lower case, hence "instalaciones"; when the schema
        // exists its Instalaciones must still be empty.
        if (despues.contains(QStringLiteral("instalaciones")))
            QCOMPARE(filas(c, QStringLiteral("Instalaciones")), 0);
    }

    // A row the target refuses half way: the message names table and row,
    // and the target keeps nothing of the copy.
    void falloAMitad()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: VOLTRIX_PRUEBA_PG no está definida");
        Entorno e(false);
        const QString uri = uriPruebaPg(e.basePg());
        llenarRaizSqlite(3);
        {
            Conexion c;
            QVERIFY(abrir(c, uri));
            QSqlDatabase db = c.db();
            QString motivo;
            QVERIFY2(BaseDatos::crearEsquema(db, Motor::PostgreSQL, {}, &motivo), qPrintable(motivo));
            QSqlQuery q(db);
            // A trigger function that raises an error with a known text, which must reach the
            // user's message.
            QVERIFY2(q.exec(QStringLiteral("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS "
                                           "$f$ BEGIN RAISE EXCEPTION 'fallo provocado'; END $f$")),
                     qPrintable(q.lastError().text()));
            // Fires only for the CuadroResumen row with idNumero 25, so the copy fails part way,
            // after earlier rows and tables have been sent; the names are lower case for the same
            // folding.
            QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON cuadroresumen FOR EACH ROW "
                                           "WHEN (NEW.idnumero = 25) EXECUTE FUNCTION falla()")),
                     qPrintable(q.lastError().text()));
        }
        const Salida s = cli({QStringLiteral("migrar"), QStringLiteral("--a"), uri},
                             entorno(e.raiz(), e.carpetaTemporal() + QStringLiteral("/cfg")));
        QCOMPARE(s.codigo, 1);
        // The message must name the table and row, carry the server's error text and say that
        // nothing was copied.
        QVERIFY2(s.err.contains("la fila 25 (idNumero 25) de la tabla CuadroResumen") &&
                     s.err.contains("fallo provocado") && s.err.contains("No se ha copiado nada"),
                 s.err.constData());
        QVERIFY(s.out.isEmpty());
        Conexion c;
        QVERIFY(abrir(c, uri));
        // Every table must be empty again, so no row sent before the failing one may remain.
        for (const QString& t : Dialecto::tablasEsquema())
            QCOMPARE(filas(c, t), 0);
    }
};

QTEST_MAIN(TestMigracion)
#include "tst_migracion.moc"
