// How many times the program waits for the server: each save, open and
// command-line order is run through a relay that counts the round trips of
// the connection, and the count holds under its ceiling whatever the size
// of the installation (4, 36 and 72 circuits).
#include "FalloBD.h"
#include "InstalacionPrueba.h"
#include "core/Module1.h"
#include "data/Conectar.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestIdasYVueltas : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!enPostgresql() && QByteArray(QTest::currentTestFunction()) != "fallaUnaTablaEnviada")
            QSKIP("Solo PostgreSQL: las idas y vueltas de una conexión con un servidor");
    }

    void guardarYAbrir_data()
    {
        QTest::addColumn<int>("circuitos");
        QTest::newRow("4 circuitos") << 4;
        QTest::newRow("36 circuitos") << 36;
        QTest::newRow("72 circuitos") << 72;
    }

    // A save, new or after one changed field, and an open: a handful of
    // round trips whatever the number of circuits, and what was saved is
    // what is read back.
    void guardarYAbrir()
    {
        QFETCH(int, circuitos);
        Entorno e;
        ProxyRed proxy(socketPruebaPg());
        QString motivo;
        QVERIFY2(proxy.iniciar(&motivo), qPrintable(motivo));
        qputenv("VOLTRIX_DB", uriPorProxy(e, proxy).toUtf8());
        Conexion c;
        QVERIFY2(c.abrirActual(true), qPrintable(c.ultimoError()));

        InstalacionPrueba i = instalacionCompleta(circuitos);
        int id = 0;
        int version = 0;
        proxy.reiniciar();
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));
        const qint64 nueva = proxy.cuenta().idasYVueltas;

        i.datos.cajas[1] = QStringLiteral("OTRO TITULAR");
        proxy.reiniciar();
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));
        const qint64 cambio = proxy.cuenta().idasYVueltas;

        InstalacionLeida leida;
        CuadroCircuitos::Bloques bloques;
        proxy.reiniciar();
        QVERIFY(abrirPrueba(c, id, &leida, &bloques));
        const qint64 apertura = proxy.cuenta().idasYVueltas;
        qInfo("%d circuitos: guardar nueva %lld, guardar un cambio %lld, abrir %lld", circuitos, nueva,
              cambio, apertura);

        QCOMPARE(leida.cajas[1].value_or(QString()), QStringLiteral("OTRO TITULAR"));
        QCOMPARE(leida.version, version);
        QCOMPARE(bloques, i.bloques);
        QVERIFY2(nueva <= 8, qPrintable(QString::number(nueva)));
        QVERIFY2(cambio <= 8, qPrintable(QString::number(cambio)));
        QVERIFY2(apertura <= 7, qPrintable(QString::number(apertura)));
    }

    // A table whose rows travel ahead of the commit refuses them: the save
    // fails at the step of that table, with the server's reason, and the
    // stored installation is the one saved before, on both engines.
    void fallaUnaTablaEnviada_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("paso");
        QTest::newRow("Pisos") << QStringLiteral("Pisos") << 100;
        QTest::newRow("Cargas") << QStringLiteral("Cargas") << 110;
        QTest::newRow("CuadroResumen") << QStringLiteral("CuadroResumen") << 110;
        QTest::newRow("Protecciones") << QStringLiteral("Protecciones") << 110;
    }
    void fallaUnaTablaEnviada()
    {
        QFETCH(QString, tabla);
        QFETCH(int, paso);
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        InstalacionPrueba i = instalacionCompleta(36);
        int id = 0;
        int version = 0;
        QString motivo;
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));

        FalloBD falla(c, tabla, QStringLiteral("INSERT"), QString(), QStringLiteral("disco lleno"));
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        InstalacionPrueba cambiada = i;
        cambiada.datos.cajas[1] = QStringLiteral("NO DEBE QUEDAR");
        cambiada.bloques[0].removeLast();
        const GuardarExtra extra = [&cambiada](Conexion& con, int idInstalacion, QString* error) {
            return Memoria::GuardarMemoria(con, idInstalacion, cambiada.cajas, cambiada.extras, error) &&
                   Memoria::guardarCargas(con, idInstalacion, cambiada.cargas, QStringLiteral("1"), error) &&
                   CuadroCircuitos::GuardaResumen(con, idInstalacion, cambiada.bloques, error) &&
                   CalculoCortocircuito::guardar(con, idInstalacion, cambiada.protecciones, error);
        };
        ErrorGuardar err;
        const int antes = version;
        QVERIFY(!guardarInstalacion(c, cambiada.datos, &id, extra, &err, &version));
        QCOMPARE(err.paso, paso);
        QVERIFY2(err.error.descripcion.contains(QStringLiteral("disco lleno")),
                 qPrintable(err.error.descripcion));
        QCOMPARE(version, antes);
        QVERIFY(!c.enTransaccion());
        QVERIFY(falla.quitar());

        InstalacionLeida leida;
        CuadroCircuitos::Bloques bloques;
        QVERIFY(abrirPrueba(c, id, &leida, &bloques));
        QCOMPARE(leida.cajas[1].value_or(QString()), i.datos.cajas[1]);
        QCOMPARE(leida.version, antes);
        QCOMPARE(bloques, i.bloques);
        QCOMPARE(valorSql(QStringLiteral("SELECT Total FROM Cargas WHERE idInstalacion=?"), {id}).toString(),
                 QStringLiteral("9200"));
        // The connection goes on working.
        QVERIFY2(guardarPrueba(c, cambiada, &id, &version, &motivo), qPrintable(motivo));
        QCOMPARE(version, antes + 1);
    }
};

QTEST_MAIN(TestIdasYVueltas)
#include "tst_idasyvueltas.moc"
