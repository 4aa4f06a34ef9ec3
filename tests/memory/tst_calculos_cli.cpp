// voltrix-cli caida, seccion, ima and circuito, run as a user would.

#include "Entorno.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Salida {
    int codigo = -1;
    QString salida;
    QString error;
};

// Runs the program named by VOLTRIX_CLI with the given arguments. entornoCli gets a "Voltrix"
// folder and an "ajustes" folder under the shared temporary root, so all runs read and write
// there. Output and errors are decoded as UTF-8.
Salida ejecutar(const QTemporaryDir& raiz, const QStringList& args)
{
    QProcess p;
    p.setProcessEnvironment(
        entornoCli(raiz.path() + QStringLiteral("/Voltrix"), raiz.path() + QStringLiteral("/ajustes")));
    p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
    // waitForFinished also returns false when the process never starts. Both that case and a run
    // longer than 30 s return a default Salida with code -1, so every exit-code comparison fails
    // instead of hanging.
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// One temporary root is shared by every row of both tests, so rows run against the same data and
// settings folders.
class TestCalculosCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_raiz;

private slots:
    void initTestCase()
    {
        // Every row needs the program's path, so the whole class is skipped rather than failed
        // when the variable is unset.
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        QVERIFY(m_raiz.isValid());
    }

    void resultados_data()
    {
        // The expected output is compared whole, trailing newline included, and uses a decimal
        // comma.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("salida");
        // 10000 x 50 / (56 x 6 x 400) = 3,72 V, which is 0,93 % of 400 V.
        QTest::newRow("caida trifásica")
            << QStringList{"caida", "--potencia", "10000", "--tension", "400", "--longitud",
                           "50",    "--cos",      "1",     "--seccion", "6"}
            << "0,93\n";
        // Single-phase doubles the path: 2 x 10000 x 50 / (56 x 6 x 230) = 12,94 V, which is 5,63
        // % of 230 V.
        QTest::newRow("caida monofásica")
            << QStringList{"caida", "--potencia", "10000", "--tension", "230", "--longitud",
                           "50",    "--cos",      "1",     "--seccion", "6",   "--monofasica"}
            << "5,63\n";
        // 20 A x 230 V = 4600 W; 2 x 4600 x 50 / (56 x 6 x 230) = 5,95 V: 2,59 %
        QTest::newRow("caida con intensidad")
            << QStringList{"caida", "--intensidad", "20", "--tension", "230", "--longitud",
                           "50",    "--cos",        "1",  "--seccion", "6",   "--monofasica"}
            << "2,59\n";
        // 63 A three-phase at 400 V is sqrt(3) x 400 x 63 x 1 = 43.647 W: 9,74 mm2 for 1 % over 20 m.
        QTest::newRow("seccion de 63 A trifásica")
            << QStringList{"seccion", "--intensidad", "63", "--tension", "400", "--longitud",
                           "20",      "--cos",        "1",  "--caida",   "1"}
            << "10\n";
        // The power factor counts too, and cancels out in the section.
        QTest::newRow("seccion de 63 A con coseno")
            << QStringList{"seccion", "--intensidad", "63",  "--tension", "400", "--longitud",
                           "20",      "--cos",        "0,9", "--caida",   "1"}
            << "10\n";
        // Accepts the --option=value form and both decimal separators in the same call: "0,85"
        // with a comma and "1.5" with a point.
        QTest::newRow("caida con coma y punto")
            << QStringList{"caida", "--potencia=2500", "--tension", "400",       "--longitud",
                           "50",    "--cos",           "0,85",      "--seccion", "1.5"}
            << "1,09\n";
        // The allowed drop is 1 % of 400 V = 4 V. 10000 x 50 / (56 x 4 x 400) = 5,58 mm², rounded
        // up to the standard 6.
        QTest::newRow("seccion") << QStringList{"seccion", "--potencia", "10000", "--tension",
                                                "400",     "--longitud", "50",    "--cos",
                                                "1",       "--caida",    "1"}
                                 << "6\n";
        QTest::newRow("ima por sección")
            << QStringList{"ima", "--seccion", "2,5", "--columna", "4"} << "18,5\n";
        QTest::newRow("ima por intensidad")
            << QStringList{"ima", "--intensidad", "40", "--columna", "5"} << "10\n";
        // A section from the table is printed with a decimal comma.
        QTest::newRow("ima da la sección con coma")
            << QStringList{"ima", "--intensidad", "12", "--columna", "1"} << "2,5\n";
        // 2300 W / 230 V = 10 A. The drop is 2 x 2300 x 25 / (56 x 2,5 x 230) = 3,57 V, which is
        // 1,55 % and is printed as 1,6 %.
        QTest::newRow("circuito monofásico")
            << QStringList{"circuito", "--potencia", "2300", "--tension", "230",      "--longitud",
                           "25",       "--seccion",  "2,5",  "--tipo",    "ALUMBRADO"}
            << "Intensidad: 10 A\nCaída de tensión: 1,6 %\n";
        // 10000 / (sqrt(3) x 400 x 0,9) = 16,038 A. The drop of 0,93 % divided by 0,9 gives 1,03
        // %, shown as 1 %.
        QTest::newRow("circuito trifásico con coseno")
            << QStringList{"circuito",   "--potencia",  "10000",     "--tension", "400",
                           "--longitud", "50",          "--seccion", "6",         "--tipo",
                           "FUERZA",     "--trifasica", "--cos",     "0,9"}
            << "Intensidad: 16,038 A\nCaída de tensión: 1 %\n";
        // An empty --cos counts as 1 here: 10000 / (sqrt(3) x 400) = 14,434 A, and the drop is
        // 0,93 %, shown as 0,9 %.
        QTest::newRow("circuito con coseno vacío")
            << QStringList{"circuito",   "--potencia",  "10000",     "--tension", "400",
                           "--longitud", "50",          "--seccion", "6",         "--tipo",
                           "DERIND",     "--trifasica", "--cos",     ""}
            << "Intensidad: 14,434 A\nCaída de tensión: 0,9 %\n";
    }
    void resultados()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, salida);
        const Salida s = ejecutar(m_raiz, args);
        // Standard error is checked first, so a failing run reports the program's own message
        // instead of only an output mismatch.
        QCOMPARE(s.error, QString());
        QCOMPARE(s.salida, salida);
        QCOMPARE(s.codigo, 0);
    }

    void errores_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mensaje");
        // The exit code separates a calculation that cannot be done (1) from a malformed command
        // line, which also prints the usage line (2).
        QTest::addColumn<int>("codigo"); // 1 failure, 2 wrong usage
        const QString faltan =
            "Complete todos los datos solicitados antes de realizar el cálculo de la caída de tensión.";
        const QString coseno = "El coseno de φ debe ser mayor que 0 y no mayor que 1 (por ejemplo, 0,85).";
        const QString noValido = "Los datos introducidos no dan un resultado válido.";
        // The base argument lists leave out --cos, so the loop below can append each bad value.
        const QStringList caida = {"caida",      "--potencia", "10000",     "--tension", "400",
                                   "--longitud", "50",         "--seccion", "6"};
        const QStringList seccion = {"seccion",    "--potencia", "10000",   "--tension", "400",
                                     "--longitud", "50",         "--caida", "1"};
        const QStringList circuito = {"circuito", "--potencia", "1000",  "--longitud",
                                      "10",       "--tipo",     "FUERZA"};
        QTest::newRow("caida sin tensión")
            << QStringList{"caida", "--potencia", "10000", "--longitud", "50", "--cos", "1", "--seccion", "6"}
            << "Falta la opción --tension." << 2;
        QTest::newRow("caida sin potencia ni intensidad")
            << QStringList{"caida", "--tension", "400", "--longitud", "50", "--cos", "1", "--seccion", "6"}
            << "Falta la opción --potencia (o --intensidad)." << 2;
        // An option given with an empty value passes the usage check and fails the calculation
        // with code 1. A missing option gives code 2.
        QTest::newRow("caida con tensión vacía")
            << caida + QStringList{"--cos", "1", "--tension", ""} << faltan << 1;
        // Tests both edges of the accepted range (0 is excluded, 1,01 is just above 1) plus a
        // clearly large value. Each value gives one row for each of the three orders.
        for (const char* cos : {"0", "1,01", "5"}) {
            QTest::addRow("caida con coseno %s", cos) << caida + QStringList{"--cos", cos} << coseno << 1;
            QTest::addRow("seccion con coseno %s", cos) << seccion + QStringList{"--cos", cos} << coseno << 1;
            QTest::addRow("circuito con coseno %s", cos)
                << circuito + QStringList{"--tension", "230", "--seccion", "1,5", "--cos", cos} << coseno
                << 1;
        }
        // A 400-digit power is rejected as a number, not computed. Only the prefix of the message
        // is compared.
        QTest::newRow("caida con potencia enorme")
            << QStringList{"caida", "--potencia", QString(400, '9'), "--tension", "400", "--longitud", "50",
                           "--cos", "1",          "--seccion",       "6"}
            << "El valor de --potencia no es un número válido" << 2;
        // Inputs that are each accepted but combine into an unreasonable result give the generic
        // message with code 1.
        QTest::newRow("caida sin resultado razonable")
            << QStringList{"caida", "--potencia", "900000000", "--tension", "0,001", "--longitud",
                           "1000",  "--cos",      "0,01",      "--seccion", "1,5"}
            << noValido << 1;
        QTest::newRow("seccion sin resultado razonable")
            << QStringList{"seccion", "--potencia", "900000000", "--tension", "0,001", "--longitud",
                           "1000",    "--cos",      "0,01",      "--caida",   "0,001"}
            << noValido << 1;
        QTest::newRow("potencia no numérica")
            << QStringList{"caida", "--potencia", "diez", "--tension", "400", "--longitud",
                           "50",    "--cos",      "1",    "--seccion", "6"}
            << "El valor de --potencia no es un número válido: diez" << 2;
        QTest::newRow("seccion sin caída")
            << QStringList{"seccion",    "--potencia", "10000", "--tension", "400",
                           "--longitud", "50",         "--cos", "1"}
            << "Falta la opción --caida." << 2;
        // 1000000 x 100 / (56 x 4 x 400) = 1116,07 mm², above the largest standard section. The
        // message prints the full value.
        QTest::newRow("sección fuera de la lista")
            << QStringList{"seccion", "--potencia", "1000000", "--tension", "400", "--longitud",
                           "100",     "--cos",      "1",       "--caida",   "1"}
            << "La sección máxima estándar es de 300 mm².\nCon lo datos introducidos la sección necesaria "
               "sería de 1116,07142857143 mm²"
            << 1;
        QTest::newRow("ima no incluida") << QStringList{"ima", "--seccion", "50", "--columna", "1"}
                                         << "El tipo de cable seleccionado y la Sección elegida no están "
                                            "incluidos en la Normativa."
                                         << 1;
        QTest::newRow("ima sección 1") << QStringList{"ima", "--seccion", "1", "--columna", "6"}
                                       << "El tipo de cable seleccionado y la Sección elegida no están "
                                          "incluidos en la Normativa."
                                       << 1;
        QTest::newRow("ima sección desconocida") << QStringList{"ima", "--seccion", "3", "--columna", "6"}
                                                 << "Seleccione una sección de cable." << 1;
        QTest::newRow("ima columna 13") << QStringList{"ima", "--seccion", "6", "--columna", "13"}
                                        << "Seleccione un tipo de cable válido, no una celda en blanco." << 1;
        QTest::newRow("ima sin columna")
            << QStringList{"ima", "--seccion", "6"} << "Falta la opción --columna." << 2;
        // A negative intensity is a calculation failure (1), not a usage error.
        QTest::newRow("ima intensidad negativa") << QStringList{"ima", "--intensidad", "-5", "--columna", "4"}
                                                 << "La intensidad no puede ser negativa." << 1;
        QTest::newRow("ima fuera de rango")
            << QStringList{"ima", "--intensidad", "600", "--columna", "12"}
            << "Para la I.M.A. y tipo de cable seleccionado, la sección obtenida está fuera de rango." << 1;
        QTest::newRow("circuito de tipo desconocido")
            << QStringList{"circuito", "--potencia", "1000", "--tension", "230", "--longitud",
                           "10",       "--seccion",  "1,5",  "--tipo",    "OTRO"}
            << "El tipo de circuito debe ser ALUMBRADO, FUERZA o DERIND." << 2;
        QTest::newRow("circuito con coseno no numérico")
            << QStringList{"circuito",  "--potencia", "1000",   "--tension", "230",   "--longitud", "10",
                           "--seccion", "1,5",        "--tipo", "FUERZA",    "--cos", "x"}
            << "El valor de --cos no es un número válido: x" << 2;
        // A zero tension is refused with its own message.
        QTest::newRow("circuito con tensión 0")
            << circuito + QStringList{"--tension", "0", "--seccion", "1,5"}
            << "La tensión debe ser mayor que 0." << 1;
        QTest::newRow("circuito con sección 0")
            << circuito + QStringList{"--tension", "230", "--seccion", "0"}
            << "La sección debe ser mayor que 0." << 1;
        QTest::newRow("circuito sin sección")
            << circuito + QStringList{"--tension", "230"} << "Falta la opción --seccion." << 2;
        // An unknown option is reported before any missing one, even though this call also lacks
        // required data.
        QTest::newRow("opción desconocida")
            << QStringList{"caida", "--voltaje", "400"} << "Opción desconocida: --voltaje" << 2;
    }
    void errores()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mensaje);
        QFETCH(int, codigo);
        const Salida s = ejecutar(m_raiz, args);
        // The exit code is compared first so that a wrong category is the reported failure.
        QCOMPARE(s.codigo, codigo);
        QCOMPARE(s.salida, QString());
        // Uses startsWith because some messages go on after the tested prefix, for example the
        // usage text.
        QVERIFY2(s.error.startsWith(mensaje), qPrintable(s.error));
        // Wrong usage ends with the order's usage line.
        QCOMPARE(s.error.contains(QStringLiteral("\nUso: voltrix-cli ") + args.first()), codigo == 2);
        // Never a non-finite number or a system text in English.
        static const QRegularExpression ingles(QStringLiteral("\\b(nan|inf|Unable|error|No such)\\b"));
        // Any of these words in the message means a raw non-finite number or a system text reached
        // the user.
        QVERIFY2(!s.error.contains(ingles), qPrintable(s.error));
    }
};

// No widgets are created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCalculosCli)
#include "tst_calculos_cli.moc"
