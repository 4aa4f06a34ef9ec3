// Files written whole or not at all: under a file-size limit, through a
// writer that needs a path of its own, to a full standard stream, and to
// what is not a plain file (special files are refused, links followed).

#include "FicherosEspeciales.h"
#include "LimiteTamano.h"
#include "data/Fichero.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <unistd.h>

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists only files, hidden ones included, sorted by name. Used to show that nothing such as a
// temporary is left beside the target.
QStringList contenido(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A PDF of `paginas` pages with some text on each.
QString pintarPdf(const QString& ruta, int paginas)
{
    // Returns an empty string on success and a message otherwise, the same convention the writers
    // passed to escribirPorTemporal use below.
    QPdfWriter w(ruta);
    QPainter p;
    if (!p.begin(&w))
        return QStringLiteral("no se puede abrir");
    for (int i = 0; i < paginas; ++i) {
        // A new page before every page except the first, so `paginas` pages come out.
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
        // 100000 bytes under a 1 MiB limit fit. A 20480-byte limit stops the write partway, and a
        // limit of 0 stops it before the first byte.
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
        // A small earlier file is written first, so a failed write can be seen to keep it.
        const QString ruta = dir.filePath(QStringLiteral("00000012.cad"));
        const QByteArray antes = "VOLTRIX-CAD\t1\nFIN\n";
        QVERIFY(Fichero::escribirEntero(ruta, antes).isEmpty());
        QByteArray nuevo(largo, 'x');
        // A newline at bytes 0, 61, 122 and so on gives the content lines.
        for (int i = 0; i < nuevo.size(); i += 61)
            nuevo[i] = '\n';
        QString error;
        {
            // The limit lasts only for this block, so reading back and checking the folder are not
            // limited.
            LimiteTamano l(limite);
            error = Fichero::escribirEntero(ruta, nuevo);
        }
        // On success the file holds the new bytes; on failure it still holds the earlier ones.
        // Either way, the folder holds nothing but the target.
        QCOMPARE(error.isEmpty(), cabe);
        QCOMPARE(leer(ruta), cabe ? nuevo : antes);
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("00000012.cad")});
        // The failure message must name the path in native separators and say the earlier file is
        // kept.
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
        // The writer is handed a temporary path; comprobarPdf then decides whether what it wrote
        // is whole.
        QVERIFY(Fichero::escribirPorTemporal(
                    ruta, [](const QString& t) { return pintarPdf(t, 1); }, Fichero::comprobarPdf)
                    .isEmpty());
        const QByteArray antes = leer(ruta);
        QVERIFY(antes.startsWith("%PDF-"));
        QVERIFY(Fichero::comprobarPdf(ruta).isEmpty());

        // Cut short by the limit: QPdfWriter says nothing, the check sees it.
        QString error;
        {
            // The limit leaves room for about 2000 bytes more than the one-page PDF, which is too
            // little for 30 pages.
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
        // A writer that reports success but creates nothing is still an error.
        error = Fichero::escribirPorTemporal(ruta, [](const QString&) { return QString(); });
        QVERIFY2(error.contains(QStringLiteral("no se ha creado")), qPrintable(error));
        QCOMPARE(leer(ruta), antes);
        QCOMPARE(contenido(dir.path()), QStringList{QStringLiteral("memoria.pdf")});

        // A file without its trailer is not a whole PDF.
        QVERIFY(Fichero::escribirEntero(ruta, antes.left(antes.size() - 10)).isEmpty());
        QVERIFY(!Fichero::comprobarPdf(ruta).isEmpty());
    }

    // Both writers and the destination check: a named pipe, a socket or a
    // device node is refused and stays as it was (with nothing left beside
    // it); a link, even a dangling one or a chain, leads to the file it
    // names, and stays a link.
    void destinos_data()
    {
        // Each row names a setup at "destino", part of the expected refusal message, and the file
        // that should receive the bytes.
        QTest::addColumn<QString>("montaje"); // what is made at "destino"
        QTest::addColumn<QString>("rechazo"); // part of the message; empty: written
        QTest::addColumn<QString>("escrito"); // the file that gets the bytes
        QTest::newRow("tubería") << "tuberia"
                                 << "es una tubería con nombre, no un fichero."
                                 << "";
        QTest::newRow("socket") << "socket"
                                << "es un socket, no un fichero."
                                << "";
        QTest::newRow("dispositivo") << "dispositivo"
                                     << "es un dispositivo, no un fichero."
                                     << "";
        QTest::newRow("enlace a una tubería") << "enlace-tuberia"
                                              << "es una tubería con nombre"
                                              << "";
        QTest::newRow("enlaces en bucle") << "bucle"
                                          << "enlace simbólico que no lleva a ningún fichero"
                                          << "";
        QTest::newRow("enlace a un fichero") << "enlace-fichero"
                                             << ""
                                             << "sub/real.txt";
        QTest::newRow("enlace colgante") << "enlace-colgante"
                                         << ""
                                         << "sub/nuevo.txt";
        QTest::newRow("cadena de enlaces") << "cadena"
                                           << ""
                                           << "sub/real.txt";
    }
    void destinos()
    {
        QFETCH(QString, montaje);
        QFETCH(QString, rechazo);
        QFETCH(QString, escrito);
        QTemporaryDir dir;
        // The sub folder holds a real file and a named pipe that each row must leave untouched.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        const QString destino = dir.filePath(QStringLiteral("destino"));
        const QString tuberia = dir.filePath(QStringLiteral("sub/tuberia"));
        QVERIFY(Fichero::escribirEntero(dir.filePath(QStringLiteral("sub/real.txt")), "antes").isEmpty());
        QVERIFY(crearEspecial(Especial::Tuberia, tuberia));
        if (montaje == QLatin1String("tuberia")) {
            QVERIFY(crearEspecial(Especial::Tuberia, destino));
        } else if (montaje == QLatin1String("socket")) {
            QVERIFY(crearEspecial(Especial::Socket, destino));
        } else if (montaje == QLatin1String("dispositivo")) {
            // Making a device node can need privileges, so the row is skipped instead of failed.
            if (!crearEspecial(Especial::Dispositivo, destino))
                QSKIP("Este usuario no puede crear un dispositivo");
        } else if (montaje == QLatin1String("enlace-tuberia")) {
            // Relative link targets resolve from the link's own folder, here the temporary folder.
            QVERIFY(::symlink("sub/tuberia", QFile::encodeName(destino).constData()) == 0);
        } else if (montaje == QLatin1String("bucle")) {
            // destino points to otro and otro back to destino, so neither leads to a file.
            QVERIFY(::symlink("otro", QFile::encodeName(destino).constData()) == 0);
            QVERIFY(::symlink("destino",
                              QFile::encodeName(dir.filePath(QStringLiteral("otro"))).constData()) == 0);
        } else if (montaje == QLatin1String("enlace-fichero")) {
            QVERIFY(::symlink("sub/real.txt", QFile::encodeName(destino).constData()) == 0);
        } else if (montaje == QLatin1String("enlace-colgante")) {
            // A dangling link: writing through it is expected to create sub/nuevo.txt.
            QVERIFY(::symlink("sub/nuevo.txt", QFile::encodeName(destino).constData()) == 0);
        } else if (montaje == QLatin1String("cadena")) {
            // destino leads to sub/medio, which names real.txt relative to sub.
            QVERIFY(::symlink("sub/medio", QFile::encodeName(destino).constData()) == 0);
            QVERIFY(::symlink("real.txt",
                              QFile::encodeName(dir.filePath(QStringLiteral("sub/medio"))).constData()) == 0);
        }
        // The kind of entry is recorded first, so each writer can be shown to leave destino the
        // same kind, a link staying a link.
        const QString tipo = tipoEn(destino);
        // Everything in both folders, special files and links included.
        const auto todo = [&] {
            const auto f = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            return QDir(dir.path()).entryList(f, QDir::Name) +
                   QDir(dir.filePath(QStringLiteral("sub"))).entryList(f, QDir::Name);
        };
        // Listing taken before writing; a refused write must leave both folders exactly like this.
        const QStringList antes = todo();
        // comprobarDestino refuses exactly the rows that expect a refusal.
        QCOMPARE(Fichero::comprobarDestino(destino).isEmpty(), rechazo.isEmpty());

        // The whole-file writer, then the one that hands out a temporary name.
        const QList<std::function<QString(const QByteArray&)>> escritores = {
            [&](const QByteArray& b) { return Fichero::escribirEntero(destino, b); },
            [&](const QByteArray& b) {
                return Fichero::escribirPorTemporal(
                    destino, [&](const QString& t) { return Fichero::escribirEntero(t, b); });
            }};
        // Each writer writes different bytes ("nuevo 0", then "nuevo 1"), so the second write is
        // not mistaken for the first.
        for (int i = 0; i < escritores.size(); ++i) {
            const QByteArray bytes = QByteArray("nuevo ") + QByteArray::number(i);
            const QString error = escritores[i](bytes);
            QCOMPARE(tipoEn(destino), tipo);
            if (!rechazo.isEmpty()) {
                QVERIFY2(error.contains(rechazo) && error.contains(QDir::toNativeSeparators(destino)),
                         qPrintable(error));
                // After a refusal, nothing is created or removed, and the real file still holds
                // "antes".
                QCOMPARE(todo(), antes);
                QCOMPARE(leer(dir.filePath(QStringLiteral("sub/real.txt"))), QByteArray("antes"));
            } else {
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QCOMPARE(leer(dir.filePath(escrito)), bytes);
                QCOMPARE(tipoEn(dir.filePath(escrito)), QStringLiteral("fichero"));
            }
            // In every row, the pipe beside the real file stays a pipe.
            QCOMPARE(tipoEn(tuberia), QStringLiteral("tubería"));
        }
    }

    void flujoLleno()
    {
        // Every write to /dev/full fails for lack of space; where it does not exist, the test is
        // skipped.
        std::FILE* lleno = std::fopen("/dev/full", "w");
        if (!lleno)
            QSKIP("No hay /dev/full");
        const QString error =
            Fichero::escribirFlujo(lleno, QByteArray(10000, 'a'), QStringLiteral("la salida estándar"));
        std::fclose(lleno);
        QVERIFY2(error.startsWith(QStringLiteral("No se ha podido escribir la salida estándar")),
                 qPrintable(error));
        // /dev/null accepts every byte, so the same call succeeds there.
        std::FILE* nulo = std::fopen("/dev/null", "w");
        QVERIFY(Fichero::escribirFlujo(nulo, "{}", QStringLiteral("la salida estándar")).isEmpty());
        std::fclose(nulo);
    }
};

QTEST_MAIN(TestFichero)
#include "tst_fichero.moc"
