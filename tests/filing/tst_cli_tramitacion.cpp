// voltrix-cli tramitar ID and validar FILE on a stored installation.
#include "Entorno.h"
#include "LimiteTamano.h"
#include "PruebasTramitacion.h"
#include "data/Rutas.h"
#include "filing/Tramitacion.h"

#include <QProcess>
#include <QtTest>

class TestCliTramitacion : public QObject {
    Q_OBJECT
private:
    // Result of one child run: exit code, standard output split into its non-empty lines, and the
    // whole of standard error; codigo starts at -1, a value none of the tests expect.
    struct Salida {
        int codigo = -1;
        QStringList lineas;
        QString error;
    };
    // Gives the child its own settings folder inside the Entorno temporary folder, runs the
    // program named by VOLTRIX_CLI with args and waits for it. A positive limite caps how much the
    // child may write, through LimiteTamano::enHijo; 0 means no cap.
    Salida ejecutar(const Entorno& e, const QStringList& args, qint64 limite = 0)
    {
        // The child reads the firm's number from its own settings store.
        const QString xdg = e.carpetaTemporal() + QStringLiteral("/xdg");
        QDir().mkpath(xdg + QStringLiteral("/Voltrix"));
        // QFile::copy never overwrites an existing file, so the copy from an earlier call is
        // removed first or it would stay in place.
        QFile::remove(xdg + QStringLiteral("/Voltrix/VoltrixV3.conf"));
        // Both sources go to the same target: when the .conf copy succeeds the target exists and
        // the .ini copy fails, so the .ini store is used only when there is no .conf.
        for (const char* ext : {".conf", ".ini"})
            QFile::copy(e.carpetaTemporal() + QStringLiteral("/ajustes/Voltrix/VoltrixV3") +
                            QLatin1String(ext),
                        xdg + QStringLiteral("/Voltrix/VoltrixV3.conf"));
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), xdg));
        if (limite > 0)
            LimiteTamano::enHijo(p, limite);
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
        // A child still running after 60 000 ms ends the whole test run rather than leaving a hung
        // process.
        if (!p.waitForFinished(60000))
            qFatal("voltrix-cli no termina");
        Salida s;
        s.codigo = p.exitCode();
        // SkipEmptyParts drops the empty piece after the final newline, so two printed paths
        // compare equal to a two-element list.
        s.lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        s.error = QString::fromUtf8(p.readAllStandardError());
        return s;
    }

private slots:
    // Each row gives the SQL that damages the installation (empty for none), the expected exit
    // code, the expected error text, and whether the XML document must exist afterwards.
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
        // A value only an import can bring (the form takes no sign): the
        // schemas refuse it, the document is kept and the reason given,
        // without the usage text.
        QTest::newRow("esquemas")
            << "Update Instalaciones set Resistencia='-5'" << 3
            << "El elemento RESISTENCIA tiene el valor «-5»"
            << true;
    }
    // Files a complete installation after the row's SQL and checks the exit code, which files
    // exist, and what is printed for that code.
    void tramitar()
    {
        QFETCH(QString, sql);
        QFETCH(int, codigo);
        QFETCH(QString, error);
        QFETCH(bool, documento);
        Entorno e;
        const int id = Pruebas::instalacionCompleta();
        if (!sql.isEmpty())
            valorSql(sql);
        const Salida s = ejecutar(e, {QStringLiteral("tramitar"), QString::number(id)});
        // On a wrong code the child's standard error is shown as the failure message.
        QVERIFY2(s.codigo == codigo, qPrintable(s.error));
        const QString xml = archivoTramitacion(id);
        const QString html =
            Rutas::subcarpeta(QStringLiteral("HTML")) + QStringLiteral("/PaginaWeb%1.html").arg(id);
        QCOMPARE(QFile::exists(xml), documento);
        // The page exists only on exit 0; with exit 3 the document is kept but no page is written.
        QCOMPARE(QFile::exists(html), codigo == 0);
        if (codigo == 0) {
            // On success exactly two lines are printed, the document path and then the page path,
            // both with native separators.
            QCOMPARE(s.lineas, (QStringList{QDir::toNativeSeparators(xml), QDir::toNativeSeparators(html)}));
            QVERIFY(s.error.isEmpty());
        } else if (codigo == 1) {
            // Exit 1 compares the whole error text, so the check messages must match in order and
            // with the final newline.
            QCOMPARE(s.error, error);
        } else {
            // Exit 3 must give the schema reason with its place, leave out the usage text and name
            // the kept document.
            QVERIFY2(s.error.contains(error) && s.error.contains(QStringLiteral("Línea 1 - Posición")),
                     qPrintable(s.error));
            QVERIFY2(!s.error.contains(QLatin1String("Uso:")), qPrintable(s.error));
            QVERIFY(s.error.contains(QDir::toNativeSeparators(xml)));
        }
    }

    // A disk that fills while the document or its page is written: exit 1
    // with the reason, and the earlier document and page whole.
    void discoLleno_data()
    {
        QTest::addColumn<bool>("cabeDocumento");
        QTest::newRow("el documento") << false;
        QTest::newRow("la página") << true;
    }
    // Files once without a cap to leave a complete document and page, then files again with a cap
    // that cuts the document or the page.
    void discoLleno()
    {
        QFETCH(bool, cabeDocumento);
        Entorno e;
        const int id = Pruebas::instalacionCompleta();
        QCOMPARE(ejecutar(e, {QStringLiteral("tramitar"), QString::number(id)}).codigo, 0);
        const QString xml = archivoTramitacion(id);
        const QString html =
            Rutas::subcarpeta(QStringLiteral("HTML")) + QStringLiteral("/PaginaWeb%1.html").arg(id);
        auto leer = [](const QString& r) {
            QFile f(r);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray xmlAntes = leer(xml), htmlAntes = leer(html);
        QVERIFY(htmlAntes.contains("Enviar"));
        // The 100-byte margin keeps xmlAntes.size() + 50 between the two sizes: a 4000-byte
        // document gives a cap of 4050, which the document fits and a page over 4100 bytes does
        // not; half, 2000, cuts the document.
        QVERIFY(htmlAntes.size() > xmlAntes.size() + 100);
        // The page holds the document: a limit between the two sizes lets
        // the document through and cuts the page.
        const qint64 limite = cabeDocumento ? xmlAntes.size() + 50 : xmlAntes.size() / 2;
        const Salida s = ejecutar(e, {QStringLiteral("tramitar"), QString::number(id)}, limite);
        QCOMPARE(s.codigo, 1);
        // A failed filing prints no paths at all.
        QVERIFY(s.lineas.isEmpty());
        if (cabeDocumento)
            QVERIFY2(s.error.contains(QStringLiteral("No se ha podido escribir la página")) &&
                         s.error.contains(QStringLiteral("No se ha podido escribir el fichero ") +
                                          QDir::toNativeSeparators(html)),
                     qPrintable(s.error));
        else
            QVERIFY2(s.error.contains(QStringLiteral("No se ha podido escribir el fichero ") +
                                      QDir::toNativeSeparators(xml)),
                     qPrintable(s.error));
        // The earlier document and page must be unchanged byte for byte after the failed run.
        QCOMPARE(leer(xml), xmlAntes);
        QCOMPARE(leer(html), htmlAntes);
        // No temporary or side copies of the document may be left in its folder.
        QCOMPARE(QDir(QFileInfo(xml).absolutePath())
                     .entryList({QStringLiteral("*.tmp"), QStringLiteral("*.xml.*")}),
                 QStringList());
        QCOMPARE(QDir(QFileInfo(html).absolutePath()).entryList(QDir::Files),
                 QStringList{QFileInfo(html).fileName()});
    }

    // A produced document validates with exit 0; the same document with an empty CUPS is refused
    // with exit 3, a Spanish reason and its place.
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
        // The literal must be the CUPS that the complete installation writes; otherwise nothing
        // changes and the second validation passes.
        t.replace("<CUPS>ES0021000000000001AB</CUPS>", "<CUPS></CUPS>");
        // Truncating before the write keeps the tail of the longer old text from staying after the
        // shorter new one.
        f.resize(0);
        f.write(t);
        f.close();
        const Salida s = ejecutar(e, {QStringLiteral("validar"), xml});
        QCOMPARE(s.codigo, 3);
        QVERIFY(!s.error.contains(QLatin1String("Uso:")));
        QVERIFY2(s.error.contains(QStringLiteral("El elemento CUPS está vacío y debe llevar un valor")) &&
                     s.error.contains(QStringLiteral("Posición")),
                 qPrintable(s.error));
        // An identifier that is not a number gives exit 2, apart from the check (1) and schema (3)
        // refusals.
        QCOMPARE(ejecutar(e, {QStringLiteral("tramitar"), QStringLiteral("x")}).codigo, 2);
    }

    // A type without a rule needs no document of the list: not an error.
    void documentosSinRegla()
    {
        Entorno e;
        const int id = Pruebas::instalacionCompleta();
        // Type 'Z 9' has no rule, and ForzarMemoria=0 keeps the memory from being forced.
        valorSql(QStringLiteral("Update Instalaciones set tipo='Z 9', ForzarMemoria=0 where idInstalacion=?"),
                 {id});
        const Salida s = ejecutar(e, {QStringLiteral("documentos"), QString::number(id)});
        QCOMPARE(s.codigo, 0);
        // Only the memory answer is printed, with no document list.
        QCOMPARE(s.lineas, QStringList{QStringLiteral("RequiereMemoria: No")});
    }
};

QTEST_MAIN(TestCliTramitacion)
#include "tst_cli_tramitacion.moc"
