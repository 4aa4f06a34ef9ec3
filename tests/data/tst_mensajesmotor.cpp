// What the user reads when the database engine refuses a statement: Spanish
// words of ours, never the engine's or the driver's text, which goes to the
// error log. Each failure is caused for real on the engine under test.
#include "Entorno.h"
#include "FalloBD.h"
#include "LimiteTamano.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "installation/IntercambioInstalacion.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtTest>

namespace {

QString leerLog()
{
    QFile f(Rutas::archivoErrores());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Words of the engines' and Qt's drivers' own messages.
const QStringList kIngles = {QStringLiteral("Unable to"),      QStringLiteral("constraint failed"),
                             QStringLiteral("no such"),        QStringLiteral("cannot rollback"),
                             QStringLiteral("disk is full"),   QStringLiteral("violates"),
                             QStringLiteral("does not exist"), QStringLiteral("null value"),
                             QStringLiteral("ERROR:"),         QStringLiteral("terminating connection"),
                             QStringLiteral("server closed"),  QStringLiteral("I/O error")};

// Definitions run as they stand: the server prepares no DDL.
bool ddl(Conexion& c, const QString& sql)
{
    QSqlQuery q(c.db());
    return q.exec(sql);
}

QString inglesEn(const QString& texto)
{
    for (const QString& w : kIngles)
        if (texto.contains(w, Qt::CaseInsensitive))
            return w;
    return {};
}

// Ends the server process of connection c from a second connection.
bool cortar(Conexion& c)
{
    QVariant pid;
    if (!leerValorSql(c, QStringLiteral("SELECT pg_backend_pid()"), {}, &pid))
        return false;
    Conexion otra;
    if (!otra.abrirActual(false))
        return false;
    QVariant hecho;
    return leerValorSql(otra, QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER))"),
                        {pid.toLongLong()}, &hecho) &&
           hecho.toBool();
}

} // namespace

class TestMensajesMotor : public QObject {
    Q_OBJECT
private slots:
    void fallosDelMotor_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensaje");   // what the user reads contains a match
        QTest::addColumn<QStringList>("motor"); // what the log keeps: one of these (SQLite, PostgreSQL)
        QTest::newRow("valor nulo") << "nulo"
                                    << "no cumplen una regla de la base de datos"
                                    << QStringList{"NOT NULL constraint failed", "null value"};
        QTest::newRow("valor repetido") << "repetido"
                                        << "no cumplen una regla de la base de datos"
                                        << QStringList{"UNIQUE constraint failed", "duplicate key"};
        QTest::newRow("tabla que no existe")
            << "tabla"
            << "registro de errores" << QStringList{"no such table", "does not exist"};
        QTest::newRow("columna que no existe")
            << "columna"
            << "registro de errores" << QStringList{"no such column", "does not exist"};
        QTest::newRow("disparador que rechaza")
            << "disparador"
            << "«NO SE ADMITE ESTE VALOR»" << QStringList{"NO SE ADMITE ESTE VALOR"};
        QTest::newRow("deshacer sin transacción") << "rollback"
                                                  << "registro de errores" << QStringList{"cannot rollback"};
        // A write that crosses the limit is cut short (the engine says the
        // disk is full); one that starts past it fails (an I/O error).
        QTest::newRow("disco lleno")
            << "lleno"
            << "No queda espacio en el disco|No se puede leer o escribir el archivo de la base de datos"
            << QStringList{"database or disk is full", "disk I/O error"};
        QTest::newRow("conexión perdida")
            << "cortada"
            << "conexión con el servidor" << QStringList{"terminat", "server closed", "connection"};
    }
    void fallosDelMotor()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensaje);
        QFETCH(QStringList, motor);
        const bool pg = enPostgresql();
        if ((caso == QLatin1String("rollback") || caso == QLatin1String("lleno")) && pg)
            QSKIP("Solo SQLite: el servidor no lo dice como error / su disco no es el nuestro");
        if (caso == QLatin1String("cortada") && !pg)
            QSKIP("Solo PostgreSQL: una conexión con un servidor");
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        QVERIFY(c.abierta() || c.abrirActual(false));
        QVERIFY(
            ddl(c, QStringLiteral("CREATE TABLE PruebaMotor (a INTEGER NOT NULL, b TEXT UNIQUE, c TEXT)")));
        QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO PruebaMotor (a, b) VALUES (1, 'x')"), {}));
        const QString antes = leerLog();
        QString error;
        bool ok = true;
        if (caso == QLatin1String("nulo")) {
            ok = ejecutarSql(c, QStringLiteral("INSERT INTO PruebaMotor (a) VALUES (?)"),
                             {QVariant(QMetaType::fromType<int>())}, &error);
        } else if (caso == QLatin1String("repetido")) {
            ok = ejecutarSql(c, QStringLiteral("INSERT INTO PruebaMotor (a, b) VALUES (2, ?)"),
                             {QStringLiteral("x")}, &error);
        } else if (caso == QLatin1String("tabla")) {
            QVariant v;
            ok = leerValorSql(c, QStringLiteral("SELECT count(*) FROM NoExisteEstaTabla"), {}, &v, &error);
        } else if (caso == QLatin1String("columna")) {
            QVariant v;
            ok = leerValorSql(c, QStringLiteral("SELECT noexiste FROM PruebaMotor"), {}, &v, &error);
        } else if (caso == QLatin1String("disparador")) {
            FalloBD regla(c, QStringLiteral("PruebaMotor"), QStringLiteral("INSERT"), {},
                          QStringLiteral("NO SE ADMITE ESTE VALOR"));
            QVERIFY2(regla.creado(), qPrintable(regla.error()));
            ok = ejecutarSql(c, QStringLiteral("INSERT INTO PruebaMotor (a) VALUES (?)"), {5}, &error);
        } else if (caso == QLatin1String("rollback")) {
            ok = ejecutarSql(c, QStringLiteral("ROLLBACK"), {}, &error);
        } else if (caso == QLatin1String("lleno")) {
            // A megabyte where the files may not grow past their size.
            const QByteArray mucho(1 << 20, 'x');
            LimiteTamano limite(64 * 1024);
            Transaccion t(c);
            QVERIFY(t.iniciada());
            ok = ejecutarSql(c, QStringLiteral("INSERT INTO PruebaMotor (a, c) VALUES (3, ?)"),
                             {QString::fromLatin1(mucho)}, &error) &&
                 t.confirmar();
            if (ok || error.isEmpty())
                error = t.error();
        } else if (caso == QLatin1String("cortada")) {
            Transaccion t(c);
            QVERIFY(t.iniciada());
            QVERIFY(cortar(c));
            ok = ejecutarSql(c, QStringLiteral("INSERT INTO PruebaMotor (a) VALUES (?)"), {6}, &error);
        }
        QVERIFY(!ok);
        QVERIFY2(error.contains(QRegularExpression(mensaje)), qPrintable(error));
        QVERIFY2(inglesEn(error).isEmpty(), qPrintable(error));
        // The engine's words are kept where the support desk looks.
        const QString nuevo = leerLog().mid(antes.size());
        bool guardado = false;
        for (const QString& m : motor)
            guardado = guardado || nuevo.contains(m, Qt::CaseInsensitive);
        QVERIFY2(guardado, qPrintable(nuevo));
    }

    // voltrix-cli importar refused by the database: standard error says why
    // in Spanish, nothing is stored, the log keeps the engine's text.
    void importarRechazadoPorElMotor()
    {
        // Qt's PostgreSQL driver itself prints a warning of its own on
        // standard error when a failed statement is freed.
        if (enPostgresql())
            QSKIP(
                "Solo SQLite: el controlador de PostgreSQL escribe su propio aviso en la salida de errores");
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        QFile demo(Rutas::carpetaBD() + QStringLiteral("/DemoDorvan.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        const QByteArray json = demo.readAll();
        int id = 0;
        QString error;
        QVERIFY2(IntercambioInstalacion::importar(c, json, &id, &error), qPrintable(error));
        // A rule of the firm's database: one holder, one installation.
        QVERIFY(
            ddl(c, QStringLiteral("CREATE UNIQUE INDEX PruebaUnTitular ON Instalaciones (NombreTitular)")));
        const int antes = valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt();
        const QString log = leerLog();
        QTemporaryFile archivo;
        QVERIFY(archivo.open());
        archivo.write(json);
        archivo.close();
        Module1::LiberarEstado();
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("importar"), archivo.fileName()});
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(err.startsWith(QStringLiteral("No se ha importado nada.")) &&
                     err.contains(QStringLiteral("no cumplen una regla de la base de datos")),
                 qPrintable(err));
        QVERIFY2(inglesEn(err).isEmpty(), qPrintable(err));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), antes);
        const QString nuevo = leerLog().mid(log.size());
        QVERIFY2(nuevo.contains(QStringLiteral("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
                     nuevo.contains(QStringLiteral("duplicate key"), Qt::CaseInsensitive),
                 qPrintable(nuevo));
    }
};

QTEST_MAIN(TestMensajesMotor)
#include "tst_mensajesmotor.moc"
