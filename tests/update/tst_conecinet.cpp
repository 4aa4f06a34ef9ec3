/*
 * Tests the internet-connection check. Each data row installs a fake probe that fills a
 * FalloConexion and returns a connected flag, then checks what Conectado() answers, that no notice
 * is shown and whether a log entry naming the form, procedure and description was written. cleanup
 * passes an empty probe after every test so a fake does not carry into the next. Other tests check
 * error-text prefixes by code and that the platform probe reports code 0.
 */
#include "Entorno.h"
#include "update/ConecInet.h"

#include <QtTest>

class TestConecInet : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { PonerSondaConexion({}); }

    void estadosDeLaSonda_data()
    {
        QTest::addColumn<bool>("conectado");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("esperado");
        QTest::addColumn<bool>("registrado");
        QTest::newRow("conectado") << true << 0 << true << false;
        QTest::newRow("sin conexión, sin código") << false << 0 << false << false;
        QTest::newRow("fallo del sistema") << false << 5 << false << true;
        // A nonzero code wins over the probe's true answer: Conectado() is expected to be false
        // and the failure logged.
        QTest::newRow("fallo que dice conectado") << true << 12029 << false << true;
    }
    void estadosDeLaSonda()
    {
        QFETCH(bool, conectado);
        QFETCH(int, codigo);
        QFETCH(bool, esperado);
        QFETCH(bool, registrado);
        Entorno e(false);
        PonerSondaConexion([&](FalloConexion* f) {
            f->codigo = codigo;
            f->descripcion = QStringLiteral("sin red");
            return conectado;
        });
        QCOMPARE(Conectado(), esperado);
        // A failure is logged quietly: never shown.
        QVERIFY(e.avisos.vistos.isEmpty());
        const QString log = e.registro();
        // The log must be non-empty exactly when the row expects a failure record.
        QCOMPARE(!log.isEmpty(), registrado);
        if (registrado) {
            QVERIFY(log.contains(QStringLiteral("Formulario: mdiBT")));
            QVERIFY(log.contains(QStringLiteral("Procedimiento: Conectado")));
            QVERIFY(log.contains(QStringLiteral("sin red")));
        }
    }

    void descripciones()
    {
        // Per these asserts, 12007 takes the WinInet prefix while 12000 takes the Win32API one.
        QVERIFY(ConecInet::descripcionFallo(12007, QStringLiteral("x"))
                    .startsWith(QStringLiteral("WinInet API Error:  12007")));
        QVERIFY(ConecInet::descripcionFallo(12000, QStringLiteral("x"))
                    .startsWith(QStringLiteral("Win32API Error:  12000")));
    }

    void sondaDelSistemaNoFalla()
    {
        // Whatever this machine has, the platform query answers without error.
        FalloConexion f;
        ConecInet::sondaSistema(&f);
        QCOMPARE(f.codigo, 0);
    }
};

QTEST_MAIN(TestConecInet)
#include "tst_conecinet.moc"
