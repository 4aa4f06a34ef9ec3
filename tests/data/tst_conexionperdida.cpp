// A server connection that drops in the middle of a save, a copy or an
// import: the whole operation fails with one clear message, nothing of it is
// committed, and the next operation opens the connection again.
#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "diagram/AlmacenEsquema.h"
#include "installation/IntercambioInstalacion.h"
#include "installation/RegistroInstalacion.h"
#include "memory/CuadroCircuitos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// The outcome of one voltrix-cli run. After a timeout the default is returned: codigo -1 with
// empty output.
struct Resultado {
    int codigo = -1;
    QByteArray salida;
    QString error;
};

// Runs the program named by VOLTRIX_CLI over the Entorno's data root, with a settings folder under
// its temporary folder, and waits up to 60 s.
Resultado cli(const Entorno& e, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
    if (!p.waitForFinished(60000))
        return {};
    // An abnormal exit, such as a crash, is also reported as codigo -1 rather than as its exit
    // code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// Row counts of six tables in a fixed order, compared as a whole. first() is Instalaciones and
// last() is CuadroResumen.
QList<int> cuentas()
{
    QList<int> l;
    for (const char* t : {"Instalaciones", "Versiones", "Pisos", "Memoria", "Cargas", "CuadroResumen"})
        l << valorSql(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(t))).toInt();
    return l;
}

// Ends the server process of connection c from a second connection.
bool cortar(Conexion& c)
{
    QVariant pid;
    // The pid is read on c itself, so c must be open. Any failed step makes cortar return false.
    if (!leerValorSql(c, QStringLiteral("SELECT pg_backend_pid()"), {}, &pid))
        return false;
    Conexion otra;
    if (!otra.abrirActual(false))
        return false;
    QVariant hecho;
    // cortar is true only when the query ran and pg_terminate_backend itself returned true.
    return leerValorSql(otra, QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER))"),
                        {pid.toLongLong()}, &hecho) &&
           hecho.toBool();
}

// An installation with buildings, memory, loads and 18 circuits.
int crearCompleta()
{
    // Only a few boxes and one floor value are filled. guardarInstalacion writes the new id into
    // id, which starts at 0 for a new installation.
    DatosInstalacion d;
    d.cajas[1] = QStringLiteral("TITULAR O'NEILL");
    d.cajas[12] = QStringLiteral("KALE NAGUSIA");
    d.cajas[18] = QStringLiteral("BILBAO");
    d.cajas[25] = QStringLiteral("9200");
    d.pisos[1][13] = QStringLiteral("3,5");
    int id = 0;
    ErrorGuardar err;
    // On failure the function returns 0, which every caller rejects with QVERIFY(id > 0).
    if (!guardarInstalacion(Module1::ConexionBD(), d, &id, {}, &err))
        return 0;
    Conexion& c = Module1::ConexionBD();
    // The memory, load and circuit rows are written one statement at a time with ejecutarSql, and
    // their results are not checked.
    ejecutarSql(c, QStringLiteral("INSERT INTO Memoria (idInstalacion, Tension) VALUES (?, '230')"), {id});
    ejecutarSql(c, QStringLiteral("INSERT INTO Cargas (idinstalacion, C1, Total) VALUES (?, 'A', '9200')"),
                {id});
    // Eighteen CuadroResumen rows, all in block 1 and page 1, described C1 to C18.
    for (int k = 1; k <= 18; ++k)
        ejecutarSql(c,
                    QStringLiteral("INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion) "
                                   "VALUES (?, 1, 1, ?)"),
                    {id, QStringLiteral("C%1").arg(k)});
    return id;
}

// A server that ends the connection writing it while the second circuit row
// of an operation is inserted.
bool cortarEnCircuitos(Conexion& c, int desde)
{
    // Statements without values are not prepared: the server prepares no DDL.
    QSqlQuery q(c.db());
    // Before each CuadroResumen insert, the trigger counts the rows already in the table and ends
    // its own server process once that count exceeds desde. For example, with 18 rows and desde
    // 19, inserts go on until one finds 20 rows. The trigger stays installed for the rest of the
    // test case.
    return q.exec(QStringLiteral("CREATE FUNCTION voltrix_cortar() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$ BEGIN IF (SELECT count(*) FROM CuadroResumen) > %1 THEN "
                                 "PERFORM pg_terminate_backend(pg_backend_pid()); END IF; "
                                 "RETURN NEW; END $$")
                      .arg(desde)) &&
           q.exec(QStringLiteral("CREATE TRIGGER voltrix_cortar BEFORE INSERT ON CuadroResumen FOR EACH "
                                 "ROW EXECUTE FUNCTION voltrix_cortar()"));
}

} // namespace

// Every case needs a PostgreSQL server, because the connection is cut by ending its server
// process.
class TestConexionPerdida : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function, so this QSKIP skips every case on SQLite.
    void init()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: una conexión con un servidor");
    }

    // The form's save: the connection ends between the general data and the
    // memory's tables.
    void guardarNoDejaNada()
    {
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        const int id = crearCompleta();
        QVERIFY(id > 0);
        const QList<int> antes = cuentas();
        // Both a new save (destino 0) and an update of the existing installation meet the cut.
        for (const bool nueva : {true, false}) {
            DatosInstalacion d;
            d.cajas[1] = QStringLiteral("OTRO TITULAR");
            int destino = nueva ? 0 : id;
            ErrorGuardar err;
            bool cortada = false;
            // guardarInstalacion calls this callback with its connection and the saved id, as
            // cortada shows afterwards. The cut comes first, so GuardaResumen runs on a dropped
            // connection.
            const GuardarExtra extra = [&](Conexion& con, int idGuardado, QString* error) {
                cortada = cortar(con);
                CuadroCircuitos::Bloques b;
                b[0].append(CuadroCircuitos::Fila{QStringLiteral("C1")});
                return CuadroCircuitos::GuardaResumen(con, idGuardado, b, error);
            };
            QVERIFY(!guardarInstalacion(c, d, &destino, extra, &err));
            QVERIFY(cortada);
            // The save's error description carries mensajeConexionPerdida().
            QVERIFY2(err.error.descripcion.contains(mensajeConexionPerdida()),
                     qPrintable(err.error.descripcion));
            // Unchanged counts and the old titular show that nothing written before the callback
            // was kept.
            QCOMPARE(cuentas(), antes); // the next query opens the connection again
            QCOMPARE(valorSql(QStringLiteral("SELECT NombreTitular FROM Instalaciones WHERE idInstalacion=?"),
                              {id})
                         .toString(),
                     QStringLiteral("TITULAR O'NEILL"));
        }
        // The next save works on a new connection.
        DatosInstalacion d;
        d.cajas[1] = QStringLiteral("TRAS EL CORTE");
        int nuevo = 0;
        ErrorGuardar err;
        // After the two failures, a plain save on c succeeds and adds exactly one installation.
        QVERIFY2(guardarInstalacion(c, d, &nuevo, {}, &err), qPrintable(err.error.descripcion));
        QCOMPARE(cuentas().first(), antes.first() + 1);
    }

    // The same in the data layer: every statement after the drop and the
    // commit fail with the message, none runs on a new connection.
    void transaccionNoSigueEnOtraConexion()
    {
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        // cortar reads the pid on c, so c is opened here if it is not open yet.
        QVERIFY(c.abierta() || c.abrirActual(false));
        const int antes = valorSql(QStringLiteral("SELECT count(*) FROM Versiones")).toInt();
        {
            Transaccion t(c);
            QVERIFY(t.iniciada());
            QVERIFY(ejecutarSql(
                c, QStringLiteral("INSERT INTO Versiones (idInstalacion, Version) VALUES (900, 0)"), {}));
            // The cut comes after one insert has already succeeded inside t.
            QVERIFY(cortar(c));
            QString motivo;
            QVERIFY(!ejecutarSql(
                c, QStringLiteral("INSERT INTO Versiones (idInstalacion, Version) VALUES (901, 0)"), {},
                &motivo));
            QCOMPARE(motivo, mensajeConexionPerdida());
            // Once a statement fails on the dropped connection, perdida() stays set while t lives.
            // Later statements, conectar and the commit all get the same message instead of
            // running on a reopened connection.
            QVERIFY(c.perdida());
            QVERIFY(!ejecutarSql(
                c, QStringLiteral("INSERT INTO Versiones (idInstalacion, Version) VALUES (902, 0)"), {},
                &motivo));
            QCOMPARE(motivo, mensajeConexionPerdida());
            Registros r;
            QVERIFY(!conectar(c, r, QStringLiteral("SELECT count(*) FROM Versiones"), false));
            QCOMPARE(r.ultimoError(), mensajeConexionPerdida());
            QVERIFY(!t.confirmar());
            QCOMPARE(t.error(), mensajeConexionPerdida());
        }
        // Destroying t clears perdida(), and the unchanged count shows the 900 row was never
        // committed.
        QVERIFY(!c.perdida());
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Versiones")).toInt(), antes);
        e.avisos.vistos.clear();
    }

    // voltrix-cli copiar and importar: exit 1 with the message, nothing kept.
    void cliCopiarEImportar()
    {
        Entorno e;
        const int id = crearCompleta();
        QVERIFY(id > 0);
        // exportar prints the installation as JSON on standard output, which is saved to a file
        // for importar.
        const Resultado ex = cli(e, {QStringLiteral("exportar"), QString::number(id)});
        QCOMPARE(ex.codigo, 0);
        // QTemporaryFile replaces XXXXXX with unique characters and removes the file when json
        // goes out of scope.
        QTemporaryFile json(e.carpetaTemporal() + QStringLiteral("/XXXXXX.json"));
        QVERIFY(json.open());
        json.write(ex.salida);
        json.close();
        const QList<int> antes = cuentas();
        // The counts are taken before the trigger is installed; desde is the current CuadroResumen
        // count plus one.
        QVERIFY(cortarEnCircuitos(Module1::ConexionBD(), antes.last() + 1));
        for (const QStringList& orden : {QStringList{QStringLiteral("copiar"), QString::number(id)},
                                         QStringList{QStringLiteral("importar"), json.fileName()}}) {
            // Each command must exit with 1, print the message on standard error and nothing on
            // standard output, and leave all six counts as before.
            const Resultado r = cli(e, orden);
            QCOMPARE(r.codigo, 1);
            QVERIFY2(r.error.contains(mensajeConexionPerdida()), qPrintable(r.error));
            QVERIFY(r.salida.isEmpty());
            QCOMPARE(cuentas(), antes);
        }
    }

    // voltrix-cli esquema ID --generar whose server ends after the pictures
    // are stored and the files put in place: the drawing files are the
    // earlier ones again, and the message says what failed.
    void cliGenerarEsquema()
    {
        Entorno e;
        const int id = crearCompleta();
        QVERIFY(id > 0);
        // Circuits the diagram can be drawn from: four, then six.
        const auto circuitos = [id](int n) {
            CuadroCircuitos::Bloques bloques;
            for (int i = 0; i < n; ++i) {
                CuadroCircuitos::Fila f;
                f[CuadroCircuitos::ColNombre] = QStringLiteral("C%1").arg(i + 1);
                f[CuadroCircuitos::ColPotencia] = QStringLiteral("2300");
                f[CuadroCircuitos::ColPIA] = QStringLiteral("10");
                bloques[0].append(f);
            }
            QString error;
            return CuadroCircuitos::GuardaResumen(Module1::ConexionBD(), id, bloques, &error);
        };
        QVERIFY(circuitos(4));
        QVERIFY(ejecutarSql(
            Module1::ConexionBD(),
            QStringLiteral("UPDATE Memoria SET IGA = '25', InCartucho = '63' WHERE idInstalacion = ?"),
            {id}));
        const QStringList orden{QStringLiteral("esquema"), QString::number(id), QStringLiteral("--generar")};
        // The first generation must succeed. Its .cad, .bmp and .gif files, the circuits folder
        // listing and the version become the baseline.
        const Resultado primero = cli(e, orden);
        QVERIFY2(primero.codigo == 0, qPrintable(primero.error));
        QHash<QString, QByteArray> archivos;
        for (const QString& ext : {QStringLiteral(".cad"), QStringLiteral(".bmp"), QStringLiteral(".gif")}) {
            QFile f(Esquema::archivoEsquema(id, ext));
            QVERIFY(f.open(QIODevice::ReadOnly));
            archivos[ext] = f.readAll();
        }
        const QStringList carpeta =
            QDir(Esquema::carpetaCircuitos()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QVariant version =
            valorSql(QStringLiteral("SELECT Version FROM Versiones WHERE idInstalacion = ?"), {id});
        // Six circuits instead of four, so a second generation would draw something different.
        QVERIFY(circuitos(6));
        // The stamp of the installation is moved on after the pictures.
        QSqlQuery q(Module1::ConexionBD().db());
        // Unlike cortarEnCircuitos, this trigger has no threshold: any update of an Instalaciones
        // row ends the server process.
        QVERIFY(q.exec(QStringLiteral("CREATE FUNCTION voltrix_cortar_instalacion() RETURNS trigger LANGUAGE "
                                      "plpgsql AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
                                      "RETURN NEW; END $$")));
        QVERIFY(
            q.exec(QStringLiteral("CREATE TRIGGER voltrix_cortar_instalacion BEFORE UPDATE ON Instalaciones "
                                  "FOR EACH ROW EXECUTE FUNCTION voltrix_cortar_instalacion()")));
        const Resultado r = cli(e, orden);
        QCOMPARE(r.codigo, 1);
        // The message must name the installation, say the earlier diagram is kept, and include the
        // connection-lost text.
        QVERIFY2(r.error.contains(QStringLiteral("No se ha guardado el esquema de la instalación %1; se "
                                                 "conserva el anterior. No se ha podido anotar el cambio")
                                      .arg(id)) &&
                     r.error.contains(mensajeConexionPerdida()),
                 qPrintable(r.error));
        for (auto it = archivos.cbegin(); it != archivos.cend(); ++it) {
            QFile f(Esquema::archivoEsquema(id, it.key()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Every earlier drawing file is byte for byte as the first run left it.
            QVERIFY2(f.readAll() == it.value(), qPrintable(it.key()));
        }
        QCOMPARE(QDir(Esquema::carpetaCircuitos()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 carpeta);
        // CircuitoJPG in Memoria still holds the same bytes as the first run's .bmp file.
        QCOMPARE(valorSql(QStringLiteral("SELECT CircuitoJPG FROM Memoria WHERE idInstalacion = ?"), {id})
                     .toByteArray(),
                 archivos[QStringLiteral(".bmp")]);
        // The installation's version in Versiones is unchanged.
        QCOMPARE(valorSql(QStringLiteral("SELECT Version FROM Versiones WHERE idInstalacion = ?"), {id}),
                 version);
    }
};

QTEST_GUILESS_MAIN(TestConexionPerdida)
#include "tst_conexionperdida.moc"
