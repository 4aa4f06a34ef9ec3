// voltrix-cli caida, seccion, ima and circuito, run as a user would.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Salida {
    int codigo = -1;
    QString salida;
    QString error;
};

Salida ejecutar(const QTemporaryDir& raiz, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VOLTRIX_HOME"), raiz.path() + QStringLiteral("/Voltrix"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestCalculosCli : public QObject {
    Q_OBJECT

    QTemporaryDir m_raiz;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        QVERIFY(m_raiz.isValid());
    }

    void resultados_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("salida");
        QTest::newRow("caida trifásica")
            << QStringList{"caida", "--potencia", "10000", "--tension", "400", "--longitud",
                           "50",    "--cos",      "1",     "--seccion", "6"}
            << "0,93\n";
        QTest::newRow("caida monofásica")
            << QStringList{"caida", "--potencia", "10000", "--tension", "230", "--longitud",
                           "50",    "--cos",      "1",     "--seccion", "6",   "--monofasica"}
            << "5,63\n";
        // 20 A x 230 V = 4600 W; 2 x 4600 x 50 / (56 x 6 x 230) = 5,95 V: 2,59 %
        QTest::newRow("caida con intensidad")
            << QStringList{"caida", "--intensidad", "20", "--tension", "230", "--longitud",
                           "50",    "--cos",        "1",  "--seccion", "6",   "--monofasica"}
            << "2,59\n";
        QTest::newRow("caida con coma y punto")
            << QStringList{"caida", "--potencia=2500", "--tension", "400",       "--longitud",
                           "50",    "--cos",           "0,85",      "--seccion", "1.5"}
            << "1,09\n";
        QTest::newRow("seccion") << QStringList{"seccion", "--potencia", "10000", "--tension",
                                                "400",     "--longitud", "50",    "--cos",
                                                "1",       "--caida",    "1"}
                                 << "6\n";
        QTest::newRow("ima por sección")
            << QStringList{"ima", "--seccion", "2,5", "--columna", "4"} << "18,5\n";
        QTest::newRow("ima por intensidad")
            << QStringList{"ima", "--intensidad", "40", "--columna", "5"} << "10\n";
        QTest::newRow("ima da la sección con coma")
            << QStringList{"ima", "--intensidad", "12", "--columna", "1"} << "2,5\n";
        QTest::newRow("circuito monofásico")
            << QStringList{"circuito", "--potencia", "2300", "--tension", "230",      "--longitud",
                           "25",       "--seccion",  "2,5",  "--tipo",    "ALUMBRADO"}
            << "10\n1,6\n";
        QTest::newRow("circuito trifásico con coseno")
            << QStringList{"circuito",   "--potencia",  "10000",     "--tension", "400",
                           "--longitud", "50",          "--seccion", "6",         "--tipo",
                           "FUERZA",     "--trifasica", "--cos",     "0,9"}
            << "16,038\n1\n";
        QTest::newRow("circuito con coseno vacío")
            << QStringList{"circuito",   "--potencia",  "10000",     "--tension", "400",
                           "--longitud", "50",          "--seccion", "6",         "--tipo",
                           "DERIND",     "--trifasica", "--cos",     ""}
            << "14,434\n0,9\n";
    }
    void resultados()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, salida);
        const Salida s = ejecutar(m_raiz, args);
        QCOMPARE(s.error, QString());
        QCOMPARE(s.salida, salida);
        QCOMPARE(s.codigo, 0);
    }

    void errores_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mensaje");
        const QString faltan =
            "Complete todos los datos solicitados antes de realizar el cálculo de la caída de tensión.";
        QTest::newRow("caida sin tensión")
            << QStringList{"caida", "--potencia", "10000", "--longitud", "50", "--cos", "1", "--seccion", "6"}
            << faltan;
        QTest::newRow("caida con coseno 0")
            << QStringList{"caida", "--potencia", "10000", "--tension", "400", "--longitud",
                           "50",    "--cos",      "0",     "--seccion", "6"}
            << faltan;
        QTest::newRow("potencia no numérica")
            << QStringList{"caida", "--potencia", "diez", "--tension", "400", "--longitud",
                           "50",    "--cos",      "1",    "--seccion", "6"}
            << "El valor de --potencia no es un número válido: diez";
        QTest::newRow("seccion sin caída")
            << QStringList{"seccion",    "--potencia", "10000", "--tension", "400",
                           "--longitud", "50",         "--cos", "1"}
            << faltan;
        QTest::newRow("sección fuera de la lista")
            << QStringList{"seccion", "--potencia", "1000000", "--tension", "400", "--longitud",
                           "100",     "--cos",      "1",       "--caida",   "1"}
            << "La sección máxima estándar es de 300 mm².\nCon lo datos introducidos la sección necesaria "
               "sería de 1116,07142857143 mm²";
        QTest::newRow("ima no incluida") << QStringList{"ima", "--seccion", "50", "--columna", "1"}
                                         << "El tipo de cable seleccionado y la Sección elegida no están "
                                            "incluidos en la Normativa.";
        QTest::newRow("ima sección 1") << QStringList{"ima", "--seccion", "1", "--columna", "6"}
                                       << "El tipo de cable seleccionado y la Sección elegida no están "
                                          "incluidos en la Normativa.";
        QTest::newRow("ima sección desconocida")
            << QStringList{"ima", "--seccion", "3", "--columna", "6"} << "Seleccione una sección de cable.";
        QTest::newRow("ima columna 13") << QStringList{"ima", "--seccion", "6", "--columna", "13"}
                                        << "Seleccione un tipo de cable válido, no una celda en blanco.";
        QTest::newRow("ima fuera de rango")
            << QStringList{"ima", "--intensidad", "600", "--columna", "12"}
            << "Para la I.M.A. y tipo de cable seleccionado, la sección obtenida está fuera de rango.";
        QTest::newRow("circuito de tipo desconocido")
            << QStringList{"circuito", "--potencia", "1000", "--tension", "230", "--longitud",
                           "10",       "--seccion",  "1,5",  "--tipo",    "OTRO"}
            << "El tipo de circuito debe ser ALUMBRADO, FUERZA o DERIND.";
        QTest::newRow("circuito con coseno no numérico")
            << QStringList{"circuito",  "--potencia", "1000",   "--tension", "230",   "--longitud", "10",
                           "--seccion", "1,5",        "--tipo", "FUERZA",    "--cos", "x"}
            << "El valor de --cos no es un número válido: x";
        QTest::newRow("opción desconocida")
            << QStringList{"caida", "--voltaje", "400"} << "Opción desconocida: --voltaje";
    }
    void errores()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mensaje);
        const Salida s = ejecutar(m_raiz, args);
        QVERIFY(s.codigo != 0);
        QCOMPARE(s.salida, QString());
        QVERIFY2(s.error.startsWith(mensaje), qPrintable(s.error));
    }
};

QTEST_GUILESS_MAIN(TestCalculosCli)
#include "tst_calculos_cli.moc"
