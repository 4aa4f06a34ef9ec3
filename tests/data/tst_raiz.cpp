// The data root as users meet it: a second copy on the same data (the lock
// file), paths with characters a URI gives a meaning to, a database damaged
// past its first page.

#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Bloqueo.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "installation/RegistroInstalacion.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

namespace {

// Result of one run of the command-line program; codigo stays -1 when cli gives back the empty
// value, so any test comparing it with 0 or 1 fails.
struct SalidaCli {
    int codigo = -1;
    QString salida;
    QString error;
};

// Runs the program named by VOLTRIX_CLI with the environment entornoCli builds for this Entorno's
// data root, and settings under an "ajustes" folder of its temporary folder; collects the exit
// code and both output streams decoded as UTF-8.
SalidaCli cli(const Entorno& e, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
    p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
    // Waits at most 60 seconds; on a timeout or a failed start the default SalidaCli is returned
    // instead of hanging the test.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Overwrites page n (1-based) of the database file with bytes that are no
// page at all.
void danarPagina(const QString& archivo, int pagina, int tamano)
{
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Pages count from 1, so page n starts at (n-1)*tamano bytes: page 3 of 4096-byte pages starts
    // at byte 8192. The cast to qint64 keeps the product from overflowing int on large files.
    QVERIFY(f.seek(qint64(pagina - 1) * tamano));
    // One whole page of a single repeated byte replaces the page in place. A failed QVERIFY above
    // returns only from this helper: the test is marked failed, but the caller's loop goes on.
    f.write(QByteArray(tamano, '\xA5'));
}

} // namespace

class TestRaiz : public QObject {
    Q_OBJECT

private slots:
    // Every test that starts the command-line program needs VOLTRIX_CLI; a failure here stops the
    // whole run with one clear message instead of each cli call failing on an empty program name.
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("VOLTRIX_CLI").isEmpty(), "VOLTRIX_CLI sin definir");
    }

    // ---- one copy at a time

    void segundaCopiaNoEntra()
    {
        Entorno e(false);
        QString mensaje;
        QCOMPARE(Bloqueo::tomar(&mensaje), Bloqueo::Estado::Tomado);
        QVERIFY(QFile::exists(Bloqueo::archivo()));
        // Taking the lock again from the process that holds it still reports Tomado, so repeated
        // calls within one process do not lock it out.
        QCOMPARE(Bloqueo::tomar(&mensaje), Bloqueo::Estado::Tomado); // the same process again

        // Another process that writes is refused and says why; one that
        // only reads goes on.
        const SalidaCli escribe = cli(e, {QStringLiteral("init")});
        // A child that writes ("init") must exit with 1, and its message must name this process's
        // pid and the data root in native separators, so the user can tell which copy holds the
        // data.
        QCOMPARE(escribe.codigo, 1);
        QVERIFY2(escribe.error.startsWith(QStringLiteral("Otra copia de Instalaciones BT (proceso %1")
                                              .arg(QCoreApplication::applicationPid())),
                 qPrintable(escribe.error));
        QVERIFY(escribe.error.contains(QDir::toNativeSeparators(e.raiz())));
        const SalidaCli lee = cli(e, {QStringLiteral("listar")});
        // "listar" only reads, so it must succeed while this process still holds the lock.
        QCOMPARE(lee.codigo, 0);

        // Released on exit: the next copy takes it.
        Bloqueo::soltar();
        // Once soltar runs, the file is gone. A child's init then takes the lock, succeeds, and
        // removes the file again on exit, which the next check confirms.
        QVERIFY(!QFile::exists(Bloqueo::archivo()));
        QCOMPARE(cli(e, {QStringLiteral("init")}).codigo, 0);
        QVERIFY(!QFile::exists(Bloqueo::archivo()));
    }

    void bloqueoDeUnaCopiaCaidaSeRecupera()
    {
        Entorno e(false);
        QDir().mkpath(e.raiz());
        // A lock file left by a process that no longer runs.
        QProcess muerto;
        // A short "version" run that has already ended gives a pid that names no running process.
        muerto.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("version")});
        QVERIFY(muerto.waitForStarted());
        const qint64 pid = muerto.processId();
        QVERIFY(muerto.waitForFinished());
        QByteArray contenido;
        {
            // A QLockFile taken and released inside this block leaves a file in Qt's own format;
            // its contents are read while it is held, and the destructor then removes it.
            QLockFile propio(Bloqueo::archivo());
            QVERIFY(propio.tryLock(0));
            QFile f(Bloqueo::archivo());
            QVERIFY(f.open(QIODevice::ReadOnly));
            contenido = f.readAll();
        }
        QVERIFY(!QFile::exists(Bloqueo::archivo()));
        // The first line of a QLockFile holds the pid. Swapping that line for the dead child's pid
        // and keeping everything from the first newline on turns "4321\n..." with pid 987 into
        // "987\n...": a lock that names a process that is gone.
        contenido = QByteArray::number(pid) + contenido.mid(contenido.indexOf('\n'));
        QFile f(Bloqueo::archivo());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        f.close();

        // The child must treat the stale lock as recoverable and succeed. This process can then
        // take the lock as well.
        QCOMPARE(cli(e, {QStringLiteral("init")}).codigo, 0);
        QCOMPARE(Bloqueo::tomar(), Bloqueo::Estado::Tomado);
        Bloqueo::soltar();
    }

    // ---- paths

    void raizConCaracteresDeUri_data()
    {
        // Folder names with '#', '?' and '%', which carry meaning inside a URI. If the path were
        // read as a URI, they could cut it short, turn part of it into options, or decode a '%'
        // sequence into another character.
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("almohadilla") << QStringLiteral("datos #1");
        QTest::newRow("interrogación") << QStringLiteral("datos?mode=ro");
        QTest::newRow("por ciento") << QStringLiteral("datos %41%");
        QTest::newRow("todos") << QStringLiteral("a#b?c%20d é");
    }
    void raizConCaracteresDeUri()
    {
        QFETCH(QString, carpeta);
        // On PostgreSQL there is no database file under the root, so there is no path to check.
        if (enPostgresql())
            QSKIP("Solo SQLite: la ruta del archivo Voltrix.mdb");
        Entorno e(false);
        const QString raiz = e.carpetaTemporal() + QLatin1Char('/') + carpeta;
        Rutas::establecerCarpetaAplicacion(raiz);
        QString error;
        QVERIFY2(Module1::IniciarEstado(&error, false), qPrintable(error));
        QVERIFY(ejecutarSql(Module1::ConexionBD(),
                            QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('X')"), {}));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 1);
        Module1::LiberarEstado();
        // Written to the database of that root, and nowhere else.
        QVERIFY(QFile::exists(raiz + QStringLiteral("/BD/Voltrix.mdb")));
        const QStringList hay = QDir(e.carpetaTemporal()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Only these names may appear in the temporary folder: the root, that name followed by
        // "ErrorBT", and "ajustes". A database created at a cut-off or decoded path would add a
        // fourth entry or an unexpected one.
        QVERIFY2(hay.size() <= 3, qPrintable(hay.join(QLatin1Char('|'))));
        for (const QString& h : hay)
            QVERIFY2(h == carpeta || h == carpeta + QStringLiteral("ErrorBT") ||
                         h == QStringLiteral("ajustes"),
                     qPrintable(h));
        // Reopening from the same root must find the row inserted before, so the same file is
        // being read back.
        QVERIFY(Module1::IniciarEstado(&error, false));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 1);
    }

    // ---- damage

    void baseDanadaNoEsInstalacionInexistente_data()
    {
        QTest::addColumn<bool>("soloLaTabla"); // the table's root page, or every page after the first
        QTest::newRow("página raíz de la tabla") << true;
        QTest::newRow("todo tras la primera página") << false;
    }
    void baseDanadaNoEsInstalacionInexistente()
    {
        QFETCH(bool, soloLaTabla);
        if (enPostgresql())
            QSKIP("Solo SQLite: páginas dañadas del archivo Voltrix.mdb");
        Entorno e;
        // Enough installations for the table to take several pages.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), 0);
        // The 400 inserts run in one transaction. Each row carries 200 characters of
        // Observaciones, so the table grows past one page.
        Transaccion t(Module1::ConexionBD());
        for (int i = 0; i < 400; ++i)
            QVERIFY(ejecutarSql(
                Module1::ConexionBD(),
                QStringLiteral("INSERT INTO Instalaciones (Emplazamiento, Observaciones) VALUES (?, ?)"),
                {QStringLiteral("CALLE %1").arg(i), QString(200, QLatin1Char('x'))}));
        QVERIFY(t.confirmar());
        const int tamano = valorSql(QStringLiteral("PRAGMA page_size")).toInt();
        const int raiz =
            valorSql(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='Instalaciones'")).toInt();
        const int paginas = valorSql(QStringLiteral("PRAGMA page_count")).toInt();
        // The first page must lie before the table's root page, and there must be pages after the
        // root. This lets the damage leave page 1 whole while still reaching the table.
        QVERIFY(raiz > 1 && paginas > raiz);
        // The state is released before the file is overwritten, so no connection of this process
        // is open on it.
        Module1::LiberarEstado();
        // With soloLaTabla, both bounds are raiz and only that page is damaged; otherwise pages 2
        // to paginas are. With raiz 3 and 40 pages, that is page 3 alone, or pages 2 to 40.
        for (int p = soloLaTabla ? raiz : 2; p <= (soloLaTabla ? raiz : paginas); ++p)
            danarPagina(Rutas::archivoBaseDatos(), p, tamano);

        const int id = 400;
        QString motivo;
        // The damaged file must be reported as damaged ("dañada") through both Existe and
        // leerInstalacion, and not as an installation that does not exist.
        QVERIFY(!Listado::Existe(Module1::ConexionBD(), id, &motivo).has_value());
        QVERIFY2(motivo.contains(QStringLiteral("dañada")), qPrintable(motivo));
        InstalacionLeida leida;
        ErrorBT error;
        QVERIFY(!leerInstalacion(Module1::ConexionBD(), id, &leida, &error));
        QVERIFY(error.numero != 3021);
        QVERIFY2(error.descripcion.contains(QStringLiteral("dañada")), qPrintable(error.descripcion));
        Module1::LiberarEstado();

        // Each command that takes an installation id must exit with 1, name the damage, and never
        // say "No existe".
        for (const QString& orden :
             {QStringLiteral("documentos"), QStringLiteral("exportar"), QStringLiteral("comprobar")}) {
            const SalidaCli s = cli(e, {orden, QString::number(id)});
            QCOMPARE(s.codigo, 1);
            QVERIFY2(s.error.contains(QStringLiteral("dañada")),
                     qPrintable(orden + QLatin1Char(':') + s.error));
            QVERIFY2(!s.error.contains(QStringLiteral("No existe")), qPrintable(s.error));
        }
    }
};

QTEST_GUILESS_MAIN(TestRaiz)
#include "tst_raiz.moc"
