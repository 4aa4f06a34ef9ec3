// The command-line companion's own orders.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCli : public QObject {
    Q_OBJECT

    static QProcess* lanzar(const QStringList& args, const QString& home)
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VOLTRIX_HOME"), home);
        p->setProcessEnvironment(env);
        p->start(qEnvironmentVariable("VOLTRIX_CLI"), args);
        p->waitForFinished(60000);
        return p;
    }

private slots:
    void initCreaLaCarpetaDeDatos()
    {
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/datos");
        std::unique_ptr<QProcess> p(lanzar({QStringLiteral("init")}, home));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), home);
        QVERIFY(QFile::exists(home + QStringLiteral("/BD/Voltrix.mdb")));
        QVERIFY(QDir(home + QStringLiteral("/Circuitos/Plantillas")).exists());
        // A second run keeps what exists.
        std::unique_ptr<QProcess> q(lanzar({QStringLiteral("init")}, home));
        QCOMPARE(q->exitCode(), 0);
    }

    void versionYOrdenDesconocida()
    {
        QTemporaryDir dir;
        std::unique_ptr<QProcess> v(lanzar({QStringLiteral("version")}, dir.path()));
        QCOMPARE(v->exitCode(), 0);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(QString::fromUtf8(v->readAllStandardOutput()).trimmed())
                    .hasMatch());
        std::unique_ptr<QProcess> x(lanzar({QStringLiteral("nada")}, dir.path()));
        QVERIFY(x->exitCode() != 0);
        QVERIFY(QString::fromUtf8(x->readAllStandardError()).contains(QStringLiteral("Orden desconocida")));
    }

    void initEnCarpetaSinPermisoFalla()
    {
        QTemporaryDir dir;
        // The data root's place is taken by a file: it cannot be created.
        const QString home = dir.path() + QStringLiteral("/ocupado");
        QFile f(home);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        std::unique_ptr<QProcess> p(lanzar({QStringLiteral("init")}, home));
        QVERIFY(p->exitCode() != 0);
        QVERIFY(QString::fromUtf8(p->readAllStandardError()).contains(QStringLiteral("No se puede crear")));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
