// The command-line companion's own orders, its help and exit codes, and
// every export to a destination that is not a plain file.
#include "Entorno.h"
#include "FicherosEspeciales.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the companion executable named by the VOLTRIX_CLI environment variable as a child process
// for every check, and judges it only by exit code, standard output, standard error and what it
// leaves on disk; each test builds its own temporary directory, so nothing carries over between
// tests.
class TestCli : public QObject {
    Q_OBJECT

    static QProcess* lanzar(const QStringList& args, const QString& home)
    {
        auto* p = new QProcess;
        p->setProcessEnvironment(entornoCli(home, home + QStringLiteral("-ajustes")));
        p->start(qEnvironmentVariable("VOLTRIX_CLI"), args);
        // Waits for at most 60000 ms; the exit code and both output streams are read afterwards
        // from the finished process.
        p->waitForFinished(60000);
        return p;
    }

private slots:
    void initCreaLaCarpetaDeDatos()
    {
        QTemporaryDir dir;
        // The data root is a subfolder that does not exist yet, so the run must create it along
        // with its parents.
        const QString home = dir.path() + QStringLiteral("/datos");
        std::unique_ptr<QProcess> p(lanzar({QStringLiteral("init")}, home));
        QCOMPARE(p->exitCode(), 0);
        // init prints the data root's path on standard output, so the trimmed text must equal the
        // path that was passed in.
        QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), home);
        // The database file and the templates folder are the visible proof that the data tree was
        // laid out under the root.
        QVERIFY(QFile::exists(home + QStringLiteral("/BD/Voltrix.mdb")));
        QVERIFY(QDir(home + QStringLiteral("/Circuitos/Plantillas")).exists());
        // A second run keeps what exists.
        std::unique_ptr<QProcess> q(lanzar({QStringLiteral("init")}, home));
        // Running init again on a populated root must still exit 0 rather than fail because things
        // already exist.
        QCOMPARE(q->exitCode(), 0);
    }

    void versionYOrdenDesconocida()
    {
        QTemporaryDir dir;
        std::unique_ptr<QProcess> v(lanzar({QStringLiteral("version")}, dir.path()));
        QCOMPARE(v->exitCode(), 0);
        // The version must be exactly three dot-separated numbers, for instance "2.10.3", with
        // nothing else once surrounding whitespace is trimmed.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(QString::fromUtf8(v->readAllStandardOutput()).trimmed())
                    .hasMatch());
        std::unique_ptr<QProcess> x(lanzar({QStringLiteral("nada")}, dir.path()));
        // Exit code 2 marks a usage fault, which is what an unrecognised order such as "nada" must
        // give.
        QCOMPARE(x->exitCode(), 2);
        QVERIFY(QString::fromUtf8(x->readAllStandardError()).contains(QStringLiteral("Orden desconocida")));
    }

    void initEnCarpetaSinPermisoFalla()
    {
        QTemporaryDir dir;
        // The data root's place is taken by a file: it cannot be created.
        const QString home = dir.path() + QStringLiteral("/ocupado");
        // An empty regular file is created where the data root should go, so init's attempt to
        // create that folder must fail.
        QFile f(home);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        std::unique_ptr<QProcess> p(lanzar({QStringLiteral("init")}, home));
        // Only a nonzero code is required here, not a particular one; the message on standard
        // error is what identifies the cause.
        QVERIFY(p->exitCode() != 0);
        QVERIFY(QString::fromUtf8(p->readAllStandardError()).contains(QStringLiteral("No se puede crear")));
    }

    void ayuda_data()
    {
        // Each row pairs an argument list with the exact first line of help it must print: the
        // general usage for the global forms, or the order's own usage when an order comes first.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("primera"); // the first line printed
        const QString general = QStringLiteral("Uso: voltrix-cli ORDEN [ARGUMENTOS]");
        QTest::newRow("--help") << QStringList{"--help"} << general;
        QTest::newRow("-h") << QStringList{"-h"} << general;
        QTest::newRow("help") << QStringList{"help"} << general;
        // Help is reached either as "help ORDER" or as "ORDER --help", "ORDER -h" or "ORDER help";
        // the rows mix these forms across different orders.
        QTest::newRow("help caida") << QStringList{"help", "caida"}
                                    << "Uso: voltrix-cli caida (--potencia W | --intensidad A) --tension V "
                                       "--longitud M --cos X --seccion MM2 [--monofasica]";
        QTest::newRow("importar --help")
            << QStringList{"importar", "--help"} << "Uso: voltrix-cli importar ARCHIVO";
        QTest::newRow("comprobar -h") << QStringList{"comprobar", "-h"} << "Uso: voltrix-cli comprobar ID";
        QTest::newRow("listar help") << QStringList{"listar", "help"} << "Uso: voltrix-cli listar";
    }
    void ayuda()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, primera);
        QTemporaryDir dir;
        // Help is asked for with a data root that does not exist, so the check at the end can tell
        // whether help created anything.
        std::unique_ptr<QProcess> p(lanzar(args, dir.path() + QStringLiteral("/datos")));
        QCOMPARE(p->exitCode(), 0);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        // section(..., 0, 0) takes the text up to the first newline, which must match the expected
        // line exactly.
        QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), primera);
        // The same help to a full device: not done, and said so.
        {
            QProcess lleno;
            lleno.setProcessEnvironment(entornoCli(dir.path() + QStringLiteral("/datos"), dir.path()));
            // Writes to /dev/full fail with "no space left", so the program has to notice that its
            // help never reached standard output.
            lleno.setStandardOutputFile(QStringLiteral("/dev/full"), QIODevice::Append);
            lleno.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            QVERIFY(lleno.waitForFinished(60000));
            // Exit code 1, not 0, is required when the output could not be written, and the cause
            // has to be the first thing on standard error.
            QCOMPARE(lleno.exitCode(), 1);
            QVERIFY(QString::fromUtf8(lleno.readAllStandardError())
                        .startsWith(QStringLiteral("No se ha podido escribir la salida estándar")));
        }
        // A normal help run writes nothing to standard error.
        QVERIFY(QString::fromUtf8(p->readAllStandardError()).isEmpty());
        // Help touches no data.
        QVERIFY(!QDir(dir.path() + QStringLiteral("/datos")).exists());
        // Only the general usage line contains "ORDEN", so this branch is taken for the global
        // help and the other branch for help about a single order.
        if (primera.contains(QLatin1String("ORDEN"))) {
            // One line of description per order, and where the data lives.
            for (const char* orden :
                 {"init", "version", "exportar", "importar", "nif", "listar", "copiar", "eliminar",
                  "documentos", "caida", "seccion", "ima", "circuito", "comprobar"}) {
                // Matches a newline, two spaces, the order name, at least one space and then a
                // visible character; for instance "\n  init   Crea..." passes, but a bare "\n
                // init" with no description fails.
                const QRegularExpression linea(QStringLiteral("\\n  %1 +\\S").arg(QLatin1String(orden)));
                const bool hay = out.contains(linea);
                // The order's name is the failure message, so a missing entry names itself.
                QVERIFY2(hay, orden);
            }
            // The general help must also say where the data lives, which it does by naming the
            // VOLTRIX_HOME variable.
            QVERIFY(out.contains(QStringLiteral("VOLTRIX_HOME")));
        } else {
            // For an order's help, the second line holds its description and must be longer than
            // 10 characters.
            QVERIFY(out.section(QLatin1Char('\n'), 1, 1).size() > 10); // the description
        }
    }

    void usoIncorrectoSale2()
    {
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/datos");
        // No order: the help on standard error.
        std::unique_ptr<QProcess> nada(lanzar({}, home));
        // With no arguments, the usage goes to standard error and the exit code is 2, unlike an
        // explicit help request, which exits 0 and writes to standard output.
        QCOMPARE(nada->exitCode(), 2);
        QVERIFY(
            QString::fromUtf8(nada->readAllStandardError()).startsWith(QStringLiteral("Uso: voltrix-cli")));
        // Each list is a usage mistake: an extra argument, a missing argument, a non-numeric ID,
        // help for an unknown order, or an option given without its value.
        for (const QStringList& a :
             {QStringList{"version", "x"}, QStringList{"exportar"}, QStringList{"comprobar", "uno"},
              QStringList{"help", "nada"}, QStringList{"ima", "--columna"}}) {
            std::unique_ptr<QProcess> p(lanzar(a, home));
            QVERIFY2(p->exitCode() == 2, qPrintable(a.join(' ')));
            // A usage fault must not print anything on standard output.
            QVERIFY(QString::fromUtf8(p->readAllStandardOutput()).isEmpty());
        }
        std::unique_ptr<QProcess> p(lanzar({"ima", "--columna"}, home));
        // The complete standard error is fixed: the specific fault, the order's usage line, and a
        // pointer to its help, each ending in a newline.
        QCOMPARE(
            QString::fromUtf8(p->readAllStandardError()),
            QStringLiteral("Falta el valor de la opción --columna.\nUso: voltrix-cli ima (--seccion MM2 | "
                           "--intensidad A) --columna C\nMás información: voltrix-cli ima --help\n"));
    }

    // The usage text once, whoever notices the fault; a missing installation
    // is one line; a section that is not standard names the nearest ones.
    void mensajesUnaVez_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("error"); // "Uso:" once, or the whole standard error
        // The value "Uso:" is a sentinel meaning the usage text must appear exactly once; any
        // other value is the whole expected standard error.
        QTest::newRow("actualizar --desde") << QStringList{"actualizar", "--desde"} << 2 << "Uso:";
        QTest::newRow("aplicar") << QStringList{"aplicar"} << 2 << "Uso:";
        QTest::newRow("tramitar") << QStringList{"tramitar"} << 2 << "Uso:";
        QTest::newRow("validar") << QStringList{"validar"} << 2 << "Uso:";
        QTest::newRow("direcciones --foo") << QStringList{"direcciones", "--foo"} << 2 << "Uso:";
        QTest::newRow("direcciones --tramitacion")
            << QStringList{"direcciones", "--tramitacion"} << 2 << "Uso:";
        QTest::newRow("imprimir") << QStringList{"imprimir"} << 2 << "Uso:";
        QTest::newRow("esquema") << QStringList{"esquema"} << 2 << "Uso:";
        // An instance ID that does not exist is a runtime failure (code 1) with a single line, not
        // a usage fault.
        QTest::newRow("tramitar 999")
            << QStringList{"tramitar", "999"} << 1 << "No existe la instalación 999.\n";
        // Seven is not a standard cross-section, so the message names the nearest standard ones on
        // either side, 6 and 10.
        QTest::newRow("caida sección 7")
            << QStringList{"caida", "--potencia", "1000", "--tension", "230", "--longitud",
                           "10",    "--cos",      "1",    "--seccion", "7",   "--monofasica"}
            << 1 << "La sección 7 mm² no es una sección normalizada; las más próximas son 6 y 10 mm².\n";
    }
    void mensajesUnaVez()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, error);
        QTemporaryDir dir;
        std::unique_ptr<QProcess> p(lanzar(args, dir.path() + QStringLiteral("/datos")));
        const QString err = QString::fromUtf8(p->readAllStandardError());
        // Standard error is the failure message, so an unexpected exit code comes with the text
        // that explains it.
        QVERIFY2(p->exitCode() == codigo, qPrintable(err));
        if (error == QLatin1String("Uso:"))
            QVERIFY2(err.count(QStringLiteral("Uso:")) == 1, qPrintable(err));
        else
            QCOMPARE(err, error);
    }

    // While the program's window holds the data root, the orders that only
    // read run beside it; one that changes the stored settings says why it
    // does not, and a wrong option is still a usage fault.
    void conLaVentanaAbierta_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto"); // in standard output (exit 0) or standard error
        QTest::newRow("direcciones") << QStringList{"direcciones"} << 0 << "Tramitación: ";
        // An empty expected text matches any output, so this row checks only the exit code and the
        // empty standard error.
        QTest::newRow("listar") << QStringList{"listar"} << 0 << "";
        // Changing a stored address while the lock is held must fail with code 1, naming the other
        // running copy as the reason.
        QTest::newRow("direcciones --tramitacion URL")
            << QStringList{"direcciones", "--tramitacion", "https://tramites.example/alta"} << 1
            << "Otra copia de Instalaciones BT";
        QTest::newRow("direcciones --actualizacion URL")
            << QStringList{"direcciones", "--actualizacion", "https://a.example/html/dorvan/"} << 1
            << "Otra copia de Instalaciones BT";
        QTest::newRow("direcciones --foo") << QStringList{"direcciones", "--foo"} << 2 << "Uso:";
    }
    void conLaVentanaAbierta()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/datos");
        // init runs first so the data root exists before the lock file is created inside it.
        QCOMPARE(std::unique_ptr<QProcess>(lanzar({QStringLiteral("init")}, home))->exitCode(), 0);
        // The window's lock: held by a process that runs (this one).
        QLockFile ventana(home + QStringLiteral("/Voltrix.lock"));
        // A timeout of 0 makes tryLock return at once; the lock is held by this test process,
        // which is alive, so the child sees a live owner rather than a stale lock.
        QVERIFY(ventana.tryLock(0));
        std::unique_ptr<QProcess> p(lanzar(args, home));
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(p->exitCode() == codigo, qPrintable(err));
        // The expected text is looked for on standard output when the run succeeds and on standard
        // error when it fails.
        QVERIFY2((codigo == 0 ? out : err).contains(texto), qPrintable(out + err));
        if (codigo == 0)
            QVERIFY2(err.isEmpty(), qPrintable(err));
        if (codigo == 2)
            QVERIFY2(err.count(QStringLiteral("Uso:")) == 1, qPrintable(err));
    }

    // validar on what is not XML at all: an error of its own (1, in
    // Spanish), never the schemas' refusal (3), which is kept for a
    // well-formed document they do not accept.
    void validarLoQueNoEsXml_data()
    {
        // An empty byte array is a sentinel that makes the test create a folder instead of a file.
        QTest::addColumn<QByteArray>("contenido"); // empty: a folder
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("texto") << QByteArray("root:x:0:0:root:/root:/bin/bash\n") << 1
                               << "no se puede leer como XML";
        QTest::newRow("binario") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 1
                                 << "no se puede leer como XML";
        QTest::newRow("etiqueta sin cerrar")
            << QByteArray("<EXPEDIENTES><A></EXPEDIENTES>") << 1 << "no se puede leer como XML";
        QTest::newRow("carpeta") << QByteArray() << 1 << "no se puede leer como XML";
        // Well-formed XML with the wrong root element reaches schema validation, which refuses it
        // with code 3 and names the element it expected.
        QTest::newRow("XML que no es de tramitación")
            << QByteArray("<?xml version=\"1.0\"?><libro/>") << 3 << "se esperaba EXPEDIENTES";
    }
    void validarLoQueNoEsXml()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(int, codigo);
        QFETCH(QString, texto);
        QTemporaryDir dir;
        QString ruta = dir.path() + QStringLiteral("/carpeta");
        // The path stays "carpeta" for the folder row and is switched to "fichero" for every row
        // with content.
        if (contenido.isEmpty()) {
            QVERIFY(QDir().mkpath(ruta));
        } else {
            ruta = dir.path() + QStringLiteral("/fichero");
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The QFile is closed when this block ends, so the bytes are on disk before the child
            // process reads them.
            f.write(contenido);
        }
        std::unique_ptr<QProcess> p(
            lanzar({QStringLiteral("validar"), ruta}, dir.path() + QStringLiteral("/datos")));
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QVERIFY2(p->exitCode() == codigo, qPrintable(err));
        QVERIFY2(err.contains(texto), qPrintable(err));
        // None of these inputs is a usage fault, so the usage text must not appear.
        QVERIFY2(!err.contains(QLatin1String("Uso:")), qPrintable(err));
    }

    // Every export to what is not a plain file: a named pipe, a socket and a
    // device node (where this user may make one), directly or through a
    // link, are refused with the reason and stay as they were; a link, even
    // a dangling one, gets its file written and stays a link.
    void exportacionesADestinosEspeciales_data()
    {
        // The destination path is appended to these arguments for each target.
        QTest::addColumn<QStringList>("orden"); // the destination goes last
        // The expected start of each format's output, used only for the targets that should
        // succeed.
        QTest::addColumn<QByteArray>("cabeza"); // how the written file starts
        QTest::newRow("hoja de cálculo") << QStringList{"exportar", "1", "--xlsx"} << QByteArray("PK");
        QTest::newRow("svg") << QStringList{"esquema", "1", "--svg"} << QByteArray("<?xml");
        QTest::newRow("dxf") << QStringList{"esquema", "1", "--dxf"} << QByteArray("999\ndxflib");
        QTest::newRow("png") << QStringList{"esquema", "1", "--png"} << QByteArray("\x89PNG");
        QTest::newRow("pdf del esquema") << QStringList{"esquema", "1", "--pdf"} << QByteArray("%PDF-");
        QTest::newRow("imprimir --pdf") << QStringList{"imprimir", "MT", "1", "--pdf"} << QByteArray("%PDF-");
    }
    void exportacionesADestinosEspeciales()
    {
        QFETCH(QStringList, orden);
        QFETCH(QByteArray, cabeza);
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/datos");
        const QString json = dir.path() + QStringLiteral("/demo.json");
        // Registers the compiled-in "recursos" resources so that the ":/recursos" path below can
        // be read.
        Q_INIT_RESOURCE(recursos);
        QVERIFY(QFile::copy(QStringLiteral(":/recursos/BD/DemoDorvan.json"), json));
        // Importing the demo JSON into a fresh data root provides the item with ID 1 that every
        // order refers to.
        QCOMPARE(std::unique_ptr<QProcess>(lanzar({QStringLiteral("importar"), json}, home))->exitCode(), 0);
        if (orden.first() == QLatin1String("esquema"))
            QCOMPARE(std::unique_ptr<QProcess>(lanzar({"esquema", "1", "--generar"}, home))->exitCode(), 0);

        const QString c = dir.path() + QStringLiteral("/destinos");
        QVERIFY(QDir().mkpath(c));
        QVERIFY(crearEspecial(Especial::Tuberia, c + QStringLiteral("/tuberia")));
        QVERIFY(crearEspecial(Especial::Socket, c + QStringLiteral("/socket")));
        // Creating a device node can fail for an ordinary user, so the result is kept instead of
        // asserted, and the loop skips that target when it is false.
        const bool dispositivo = crearEspecial(Especial::Dispositivo, c + QStringLiteral("/nulo"));
        // The link target is relative, so it resolves to the pipe in the same folder.
        QVERIFY(QFile::link(QStringLiteral("tuberia"), c + QStringLiteral("/enlace-tuberia")));
        // Lists every entry, including hidden and system ones, so that any file added beside a
        // target or put in its place shows up.
        const auto todo = [&] {
            return QDir(c).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        // This snapshot must stay equal after every refused export.
        const QStringList antes = todo();
        const QList<std::pair<QString, QString>> especiales = {
            {QStringLiteral("tuberia"), QStringLiteral("es una tubería con nombre, no un fichero.")},
            {QStringLiteral("socket"), QStringLiteral("es un socket, no un fichero.")},
            {QStringLiteral("nulo"), QStringLiteral("es un dispositivo, no un fichero.")},
            {QStringLiteral("enlace-tuberia"), QStringLiteral("es una tubería con nombre, no un fichero.")}};
        for (const auto& [nombre, motivo] : especiales) {
            if (nombre == QLatin1String("nulo") && !dispositivo)
                continue;
            const QString destino = c + QLatin1Char('/') + nombre;
            // The target's type is recorded so the check below can confirm that it was not
            // replaced by a regular file.
            const QString tipo = tipoEn(destino);
            std::unique_ptr<QProcess> p(lanzar(orden + QStringList{destino}, home));
            const QString err = QString::fromUtf8(p->readAllStandardError());
            // The failure message carries the target's name and standard error, so a wrong exit
            // code says which destination caused it.
            QVERIFY2(p->exitCode() == 1, qPrintable(nombre + QStringLiteral(": ") + err));
            QVERIFY2(err.contains(motivo), qPrintable(err));
            QCOMPARE(tipoEn(destino), tipo);
            QCOMPARE(todo(), antes);
        }

        // Links: the file named gets the export.
        for (const QString& nombre : {QStringLiteral("real"), QStringLiteral("nuevo")}) {
            const QString enlace = c + QStringLiteral("/enlace-") + nombre;
            if (nombre == QLatin1String("real")) {
                QFile f(c + QStringLiteral("/real"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("antes");
            }
            QVERIFY(QFile::link(nombre, enlace));
            std::unique_ptr<QProcess> p(lanzar(orden + QStringList{enlace}, home));
            // The byte array from standard error serves as the failure message if the export does
            // not succeed.
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            // Writing through a link must follow it and leave the link itself in place.
            QCOMPARE(tipoEn(enlace), QStringLiteral("enlace"));
            QCOMPARE(tipoEn(c + QLatin1Char('/') + nombre), QStringLiteral("fichero"));
            QFile f(c + QLatin1Char('/') + nombre);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The file must begin with the format's signature, which also shows that the "antes"
            // content was overwritten.
            QVERIFY2(f.readAll().startsWith(cabeza), qPrintable(nombre));
        }
    }
};

// Provides a main function on a core application with no GUI and runs every private slot as a
// test.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
