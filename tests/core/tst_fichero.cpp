// Files written whole or not at all: under a file-size limit, through a
// writer that needs a path of its own, and to a full standard stream.

#include "LimiteTamano.h"
#include "data/Fichero.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList contenido(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A PDF of `paginas` pages with some text on each.
QString pintarPdf(const QString& ruta, int paginas)
{
    QPdfWriter w(ruta);
    QPainter p;
    if (!p.begin(&w))
        return QStringLiteral("no se puede abrir");
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            w.newPage();
        for (int l = 0; l < 40; ++l)
            p.drawText(100, 200 + l * 200,
                       QStringLiteral("Página %1, línea %2 del documento de prueba").arg(i).arg(l));
    }
    p.end();
    return {};
}

} // namespace

class TestFichero : public QObject {
    Q_OBJECT

private slots:
    void enteroONada_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<bool>("cabe");
        QTest::newRow("cabe") << 100000 << qint64(1 << 20) << true;
        QTest::newRow("se corta a mitad") << 100000 << qint64(20480) << false;
        QTest::newRow("ni un byte") << 100000 << qint64(0) << false;
        // Smaller than any write buffer: the failure comes on the last flush.
        QTest::newRow("pequeño, se corta a mitad") << 5000 << qint64(2500) << false;
    }
    void enteroONada()
    {
        QFETCH(int, largo);
        QFETCH(qint64, limite);
        QFETCH(bool, cabe);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("00000012.cad"));
        const QByteArray antes = "VOLTRIX-CAD\t1\nFIN\n";
        QVERIFY(Fichero::escribirEntero(ruta, antes).isEmpty());
        QByteArray nuevo(largo, 'x');
        for (int i = 0; i < nuevo.size(); i += 61)
            nuevo[i] = '\n';
        QString error;
        {
            LimiteTamano l(limite);
            error = Fichero::escribirEntero(ruta, nuevo);
        }
        QCOMPARE(error.isEmpty(), cabe);
        QCOMPARE(leer(ruta), cabe ? nuevo : antes);
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("00000012.cad")});
        if (!cabe)
            QVERIFY2(error.startsWith(QStringLiteral("No se ha podido escribir el fichero ") +
                                      QDir::toNativeSeparators(ruta)) &&
                         error.contains(QStringLiteral("se conserva")),
                     qPrintable(error));
    }

    // A PDF painter writes straight to its path: the earlier PDF stays until
    // the new one is whole.
    void pdfPorTemporal()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("memoria.pdf"));
        QVERIFY(Fichero::escribirPorTemporal(
                    ruta, [](const QString& t) { return pintarPdf(t, 1); }, Fichero::comprobarPdf)
                    .isEmpty());
        const QByteArray antes = leer(ruta);
        QVERIFY(antes.startsWith("%PDF-"));
        QVERIFY(Fichero::comprobarPdf(ruta).isEmpty());

        // Cut short by the limit: QPdfWriter says nothing, the check sees it.
        QString error;
        {
            LimiteTamano l(antes.size() + 2000);
            error = Fichero::escribirPorTemporal(
                ruta, [](const QString& t) { return pintarPdf(t, 30); }, Fichero::comprobarPdf);
        }
        QVERIFY2(error.contains(QStringLiteral("incompleto")), qPrintable(error));
        QCOMPARE(leer(ruta), antes);
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("memoria.pdf")});

        // A writer that fails, and one that writes nothing.
        error =
            Fichero::escribirPorTemporal(ruta, [](const QString&) { return QStringLiteral("sin páginas"); });
        QVERIFY2(error.contains(QStringLiteral("(sin páginas)")), qPrintable(error));
        error = Fichero::escribirPorTemporal(ruta, [](const QString&) { return QString(); });
        QVERIFY2(error.contains(QStringLiteral("no se ha creado")), qPrintable(error));
        QCOMPARE(leer(ruta), antes);
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("memoria.pdf")});

        // A file without its trailer is not a whole PDF.
        QVERIFY(Fichero::escribirEntero(ruta, antes.left(antes.size() - 10)).isEmpty());
        QVERIFY(!Fichero::comprobarPdf(ruta).isEmpty());
    }

    void flujoLleno()
    {
        std::FILE* lleno = std::fopen("/dev/full", "w");
        if (!lleno)
            QSKIP("No hay /dev/full");
        const QString error =
            Fichero::escribirFlujo(lleno, QByteArray(10000, 'a'), QStringLiteral("la salida estándar"));
        std::fclose(lleno);
        QVERIFY2(error.startsWith(QStringLiteral("No se ha podido escribir la salida estándar")),
                 qPrintable(error));
        std::FILE* nulo = std::fopen("/dev/null", "w");
        QVERIFY(Fichero::escribirFlujo(nulo, "{}", QStringLiteral("la salida estándar")).isEmpty());
        std::fclose(nulo);
    }
};

QTEST_MAIN(TestFichero)
#include "tst_fichero.moc"
