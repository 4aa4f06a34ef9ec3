// The private PostgreSQL server of the tests: every Entorno works on a
// database of its own, made for it and dropped after it.
#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

class TestServidorPg : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: VOLTRIX_PRUEBA_PG no está definida");
    }

    void cadaEntornoTieneSuBaseYLaBorra()
    {
        qputenv("VOLTRIX_DB", "postgresql:///previa?host=/nada");
        QString primera;
        {
            Entorno e(false);
            QVERIFY(e.postgresql());
            primera = e.basePg();
            QVERIFY(existeBasePg(primera));
            // The program and any voltrix-cli child are pointed at it.
            QCOMPARE(qEnvironmentVariable("VOLTRIX_DB"), uriPruebaPg(primera));
            QCOMPARE(entornoCli(e.raiz(), e.carpetaTemporal()).value(QStringLiteral("VOLTRIX_DB")),
                     uriPruebaPg(primera));
        }
        QVERIFY(!existeBasePg(primera));
        QCOMPARE(qEnvironmentVariable("VOLTRIX_DB"), QStringLiteral("postgresql:///previa?host=/nada"));
        qunsetenv("VOLTRIX_DB");

        Entorno e(false);
        QVERIFY(e.basePg() != primera);
        QVERIFY(existeBasePg(e.basePg()));
    }

    // A connection the program left open does not keep the database alive.
    void seBorraAunqueQuedeConectada()
    {
        QString base;
        {
            Entorno e;
            base = e.basePg();
            QVERIFY(existeBasePg(base));
            QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("colgada"));
            QUrl url(uriPruebaPg(base));
            otra.setHostName(QUrlQuery(url).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded));
            otra.setPort(QUrlQuery(url).queryItemValue(QStringLiteral("port")).toInt());
            otra.setUserName(QUrlQuery(url).queryItemValue(QStringLiteral("user")));
            otra.setDatabaseName(base);
            QVERIFY2(otra.open(), qPrintable(otra.lastError().text()));
        }
        QVERIFY(!existeBasePg(base));
        QSqlDatabase::removeDatabase(QStringLiteral("colgada"));
    }

    // The start-up steps built the schema and reference data in the
    // environment's own database, not in a file of the data root.
    void elProgramaTrabajaEnEsaBase()
    {
        Entorno e;
        QCOMPARE(valorSql(QStringLiteral("SELECT current_database()")).toString(), e.basePg());
        QVERIFY(valorSql(QStringLiteral("SELECT count(*) FROM PROVINCIA")).toInt() > 0);
    }
};

QTEST_MAIN(TestServidorPg)
#include "tst_servidorpg.moc"
