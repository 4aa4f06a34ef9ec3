// voltrix-cli tramitar ID and validar FILE on a stored installation.
#include "Entorno.h"
#include "PruebasTramitacion.h"
#include "data/Rutas.h"
#include "filing/Tramitacion.h"

#include <QProcess>
#include <QtTest>

class TestCliTramitacion : public QObject {
    Q_OBJECT
private:
    struct Salida {
        int codigo = -1;
        QStringList lineas;
        QString error;
    };
    Salida ejecutar(const Entorno& e, const QStringList& args)
    {
        // The child reads the firm's number from its own settings store.
        const QString xdg = e.carpetaTemporal() + QStringLiteral("/xdg");
        QDir().mkpath(xdg + QStringLiteral("/Voltrix"));
        QFile::remove(xdg + QStringLiteral("/Voltrix/VoltrixV3.conf"));
        for (const char* ext : {".conf", ".ini"})
            QFile::copy(e.carpetaTemporal() + QStringLiteral("/ajustes/Voltrix/VoltrixV3") +
                            QLatin1String(ext),
                        xdg + QStringLiteral("/Voltrix/VoltrixV3.conf"));
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), xdg));
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
        if (!p.waitForFinished(60000))
            qFatal("voltrix-cli no termina");
        Salida s;
        s.codigo = p.exitCode();
        s.lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        s.error = QString::fromUtf8(p.readAllStandardError());
        return s;
    }

    // The installed schema takes at most 11 characters of CUPS.
    static void hacerEsquemaEstricto()
    {
        QFile f(Rutas::subcarpeta(QStringLiteral("XSD")) + QStringLiteral("/expedientes.xsd"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray t = f.readAll();
        const QByteArray de = "<xs:element name=\"CUPS\" type=\"Relleno22\"/>";
        QVERIFY(t.contains(de));
        t.replace(de, "<xs:element name=\"CUPS\" type=\"Relleno11\"/>");
        f.resize(0);
        QCOMPARE(f.write(t), t.size());
    }

private slots:
    void tramitar_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("documento");
        QTest::newRow("correcta") << QString() << 0 << QString() << true;
        QTest::newRow("comprobaciones")
            << "Update Memoria set MemoPor='', TipoLinea=''" << 1
            << "- Debe seleccionar un Motivo de la Memoria.\n- Debe seleccionar un Tipo de Linea General de "
               "Alimentación.\n- Solo se pueden hacer tramitaciones telemáticas de instalaciones nuevas. "
               "(Memoria "
               "Técnica I.- Memoria por)\n"
            << false;
        // A schema stricter than the data (the department's may change): the
        // document is kept and the reason given, without the usage text.
        QTest::newRow("esquemas")
            << "esquema" << 3
            << "El elemento CUPS tiene el valor «ES0021000000000001AB», que tiene más de "
               "11 caracteres"
            << true;
    }
    void tramitar()
    {
        QFETCH(QString, sql);
        QFETCH(int, codigo);
        QFETCH(QString, error);
        QFETCH(bool, documento);
        Entorno e;
        const int id = Pruebas::instalacionCompleta();
        if (sql == QLatin1String("esquema"))
            hacerEsquemaEstricto();
        else if (!sql.isEmpty())
            valorSql(sql);
        const Salida s = ejecutar(e, {QStringLiteral("tramitar"), QString::number(id)});
        QVERIFY2(s.codigo == codigo, qPrintable(s.error));
        const QString xml = archivoTramitacion(id);
        const QString html =
            Rutas::subcarpeta(QStringLiteral("HTML")) + QStringLiteral("/PaginaWeb%1.html").arg(id);
        QCOMPARE(QFile::exists(xml), documento);
        QCOMPARE(QFile::exists(html), codigo == 0);
        if (codigo == 0) {
            QCOMPARE(s.lineas, (QStringList{QDir::toNativeSeparators(xml), QDir::toNativeSeparators(html)}));
            QVERIFY(s.error.isEmpty());
        } else if (codigo == 1) {
            QCOMPARE(s.error, error);
        } else {
            QVERIFY2(s.error.contains(error) && s.error.contains(QStringLiteral("Línea 1 - Posición")),
                     qPrintable(s.error));
            QVERIFY2(!s.error.contains(QLatin1String("Uso:")), qPrintable(s.error));
            QVERIFY(s.error.contains(QDir::toNativeSeparators(xml)));
        }
    }

    void validar()
    {
        Entorno e;
        const int id = Pruebas::instalacionCompleta();
        QCOMPARE(ejecutar(e, {QStringLiteral("tramitar"), QString::number(id)}).codigo, 0);
        const QString xml = archivoTramitacion(id);
        QCOMPARE(ejecutar(e, {QStringLiteral("validar"), xml}).codigo, 0);
        QFile f(xml);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray t = f.readAll();
        t.replace("<CUPS>ES0021000000000001AB</CUPS>", "<CUPS></CUPS>");
        f.resize(0);
        f.write(t);
        f.close();
        const Salida s = ejecutar(e, {QStringLiteral("validar"), xml});
        QCOMPARE(s.codigo, 3);
        QVERIFY(!s.error.contains(QLatin1String("Uso:")));
        QVERIFY2(s.error.contains(QStringLiteral("El elemento CUPS está vacío y debe llevar un valor")) &&
                     s.error.contains(QStringLiteral("Posición")),
                 qPrintable(s.error));
        QCOMPARE(ejecutar(e, {QStringLiteral("tramitar"), QStringLiteral("x")}).codigo, 2);
    }

    // A type without a rule needs no document of the list: not an error.
    void documentosSinRegla()
    {
        Entorno e;
        const int id = Pruebas::instalacionCompleta();
        valorSql(QStringLiteral("Update Instalaciones set tipo='Z 9', ForzarMemoria=0 where idInstalacion=?"),
                 {id});
        const Salida s = ejecutar(e, {QStringLiteral("documentos"), QString::number(id)});
        QCOMPARE(s.codigo, 0);
        QCOMPARE(s.lineas, QStringList{QStringLiteral("RequiereMemoria: No")});
    }
};

QTEST_MAIN(TestCliTramitacion)
#include "tst_cli_tramitacion.moc"
