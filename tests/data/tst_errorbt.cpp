/*
 * RegistrarError appends an error block to the log at Rutas::archivoErrores() and returns the
 * exact text it wrote. A new log, or one started over, begins with a heading line, while later
 * reports add only their block. A log larger than 2,000,000 bytes is replaced instead of extended.
 * The last argument decides whether the same text is also shown as a notice, and a log that cannot
 * be opened still lets the call return and show its text.
 */
#include "Entorno.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QFile>
#include <QtTest>

class TestErrorBT : public QObject {
    Q_OBJECT

    static QByteArray leer()
    {
        QFile f(Rutas::archivoErrores());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void primerInformeCreaArchivoConCabecera()
    {
        Entorno e(false);
        // The arguments, as the log lines show, are error number and description, comment, form,
        // procedure, line and the show flag.
        const QString escrito =
            RegistrarError({-2147217865, QStringLiteral("Falta la tabla")}, QStringLiteral("..."),
                           QStringLiteral("frmLista"), QStringLiteral("cargar"), 30, false);
        QVERIFY(e.avisos.vistos.isEmpty());
        const QString texto = QString::fromUtf8(leer());
        QCOMPARE(texto, escrito);
        // The log lies beside the data root, not inside it.
        QCOMPARE(Rutas::archivoErrores(), e.raiz() + QStringLiteral("ErrorBT"));

        const QStringList l = texto.split(QStringLiteral("\r\n"));
        // The text ends in CR LF, so splitting on it leaves an empty last piece: 1 heading + 12
        // lines + 1 = 14.
        QCOMPARE(l.size(), 14); // heading, 12 lines, empty after the last line end
        QCOMPARE(l[0],
                 QStringLiteral(
                     "Errores producidos en en el Programa de Instalaciones eléctricas de Baja Tensión"));
        QCOMPARE(l[1], QString(70, QLatin1Char('*')));
        QCOMPARE(l[2], QStringLiteral("Se ha producido el siguiente error: "));
        QCOMPARE(l[3], QString());
        QCOMPARE(l[4], QStringLiteral("Formulario: frmLista"));
        QCOMPARE(l[5], QStringLiteral("Procedimiento: cargar"));
        QCOMPARE(l[6], QStringLiteral("Linea: 30"));
        QCOMPARE(l[7], QStringLiteral("Número: -2147217865"));
        QCOMPARE(l[8], QStringLiteral("Descripción: Falta la tabla"));
        // Day and hour vary, so only their prefixes and a non-empty value are checked.
        QVERIFY(l[9].startsWith(QStringLiteral("Día: ")) && l[9].size() > 6);
        QVERIFY(l[10].startsWith(QStringLiteral("Hora: ")) && l[10].size() > 7);
        QCOMPARE(l[11], QStringLiteral("Comentario: ..."));
        QCOMPARE(l[12], QString(70, QLatin1Char('*')));
        QCOMPARE(l[13], QString());
        // Bare line feeds never appear: every line ends in CR LF.
        QCOMPARE(texto.count(QLatin1Char('\n')), texto.count(QStringLiteral("\r\n")));
    }

    void segundoInformeSeAnadeSinCabecera()
    {
        Entorno e(false);
        RegistrarError({5, QStringLiteral("uno")}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("a"), 10, false);
        const qint64 antes = leer().size();
        const QString segundo = RegistrarError({6, QStringLiteral("dos")}, QStringLiteral("..."),
                                               QStringLiteral("mdiBT"), QStringLiteral("b"), 20, false);
        QVERIFY(!segundo.contains(QStringLiteral("Errores producidos")));
        const QByteArray todo = leer();
        // The bytes added to the file equal the UTF-8 form of the returned text.
        QCOMPARE(todo.mid(antes), segundo.toUtf8());
        // Consecutive blocks are separated by the final line end of the first.
        QVERIFY(todo.contains(QByteArray(70, '*') + "\r\n" + QByteArray(70, '*')));
    }

    void limiteDeTamano_data()
    {
        QTest::addColumn<qint64>("tamano");
        QTest::addColumn<bool>("anadido");
        // The limit is inclusive: a log of exactly 2,000,000 bytes is appended to, while one byte
        // more starts a fresh log with its heading.
        QTest::newRow("exactamente 2.000.000") << qint64(2000000) << true;
        QTest::newRow("2.000.001 empieza de nuevo") << qint64(2000001) << false;
    }

    void limiteDeTamano()
    {
        QFETCH(qint64, tamano);
        QFETCH(bool, anadido);
        Entorno e(false);
        {
            QFile f(Rutas::archivoErrores());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The log is filled with 'x' bytes only to give it the wanted size.
            f.write(QByteArray(tamano, 'x'));
        }
        const QString escrito = RegistrarError({1, QStringLiteral("d")}, QStringLiteral("..."),
                                               QStringLiteral("f"), QStringLiteral("p"), 0, false);
        const QByteArray todo = leer();
        if (anadido) {
            QCOMPARE(todo.size(), tamano + escrito.toUtf8().size());
            QVERIFY(!escrito.startsWith(QStringLiteral("Errores")));
        } else {
            // The whole log is now the new block; the earlier content is gone.
            QCOMPARE(todo, escrito.toUtf8());
            QVERIFY(escrito.startsWith(QStringLiteral("Errores producidos")));
        }
    }

    void mostrarMuestraLoEscrito()
    {
        Entorno e(false);
        const QString escrito =
            RegistrarError({7, QStringLiteral("línea 1\r\nlínea 2")}, QStringLiteral("comentario"),
                           QStringLiteral("frm"), QStringLiteral("proc"), 40, true);
        // With the show flag, one notice is shown: its text is the written block, its title is
        // Aviso, and it has no icon.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto, escrito);
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Aviso"));
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Ninguno);
        QCOMPARE(QString::fromUtf8(leer()), escrito);
        // A multi-line description is written unchanged: one more line.
        QVERIFY(escrito.contains(QStringLiteral("Descripción: línea 1\r\nlínea 2\r\nDía: ")));
        // The CR LF inside the description adds one piece to the usual 14.
        QCOMPARE(escrito.split(QStringLiteral("\r\n")).size(), 15);
    }

    void registroNoEscribibleNoHaceFallarAlLlamador()
    {
        Entorno e(false);
        // The log's path is taken by a folder: it cannot be opened as a file.
        QVERIFY(QDir().mkpath(Rutas::archivoErrores()));
        const QString escrito = RegistrarError({1, QStringLiteral("x")}, QStringLiteral("..."),
                                               QStringLiteral("f"), QStringLiteral("p"), 0, true);
        // Even when the log cannot be opened, the call still returns the block's text.
        QVERIFY(escrito.contains(QStringLiteral("Descripción: x")));
        QCOMPARE(e.avisos.vistos.size(), 1); // still shown when asked
    }
};

QTEST_GUILESS_MAIN(TestErrorBT)
#include "tst_errorbt.moc"
