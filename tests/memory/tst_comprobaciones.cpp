// The checks of the circuit table and the building loads, on plain rows and
// through "voltrix-cli comprobar ID" on a stored installation.

#include "Entorno.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "memory/Comprobaciones.h"
#include "memory/Memoria.h"

#include <QProcess>
#include <QtTest>

using namespace Comprobaciones;
using CuadroCircuitos::Fila;
// Registers the row vector as a metatype so that QTest::addColumn and QFETCH can carry whole
// blocks of rows through the data tables.
Q_DECLARE_METATYPE(QVector<CuadroCircuitos::Fila>)

namespace {

// Sets only the type, drop, IMA and PIA cells. The IMA and PIA default to empty, so the drop cases
// leave those cells blank.
Fila fila(const QString& tipo, const QString& caida, const QString& ima = {}, const QString& pia = {})
{
    Fila f;
    f[CuadroCircuitos::ColTipo] = tipo;
    f[CuadroCircuitos::ColCaida] = caida;
    f[CuadroCircuitos::ColIMA] = ima;
    f[CuadroCircuitos::ColPIA] = pia;
    return f;
}

// The heading that ComprobarIMA puts before its list of circuits. It is shared by the IMA cases
// and by the CLI output.
const QString kCabeceraIMA = QStringLiteral(
    "El valor de la Intensidad Máxima Admisible no es mayor que el PIA en los siguientes circuitos:\n\n");

} // namespace

class TstComprobaciones : public QObject {
    Q_OBJECT
private slots:
    void caidas_data();
    void caidas();
    void caidaNoNumericaEsUnAviso();
    void ima_data();
    void ima();
    void cargas_data();
    void cargas();
    void cliComprobar();
};

// "linea" is the drop of the general supply line, and "bloque" is the 1-based block the rows go
// into. An empty "esperado" means no warning at all. The limits seen here are 3 for ALUMBRADO, 5
// for FUERZA or no type, and always 3 for block 3. The line is held to 1. Block 2 is held to 0,5
// or 1 depending on the line, and line plus drop is held to 1,5.
void TstComprobaciones::caidas_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<int>("bloque");
    QTest::addColumn<QVector<Fila>>("filas");
    QTest::addColumn<QString>("esperado");

    // A drop equal to its limit passes, so the limit is inclusive.
    QTest::newRow("alumbrado 3,0 pasa")
        << QString() << 1 << QVector<Fila>{fila("ALUMBRADO", "3")} << QString();
    // Only the second row is reported, and circuit numbers count from 1.
    QTest::newRow("alumbrado 3,1 con límite 3")
        << QString() << 1 << QVector<Fila>{fila("ALUMBRADO", "3"), fila("ALUMBRADO", "3,1")}
        << QStringLiteral(
               "- La caída de tensión en el circuito nº 2 de las Instalaciones no puede ser mayor de 3.\n");
    // The untyped 5,1 fails against 5. The empty drop in the third row is skipped rather than
    // reported as unreadable.
    QTest::newRow("fuerza 4,9 pasa, sin tipo contra 5")
        << QString() << 1 << QVector<Fila>{fila("FUERZA", "4,9"), fila("", "5,1"), fila("", "")}
        << QStringLiteral(
               "- La caída de tensión en el circuito nº 2 de las Instalaciones no puede ser mayor de 5.\n");
    QTest::newRow("servicios comunes")
        << QString() << 4 << QVector<Fila>{fila("ALUMBRADO", "3,2"), fila("FUERZA", "5,5")}
        << QStringLiteral(
               "- La caída de tensión en el circuito nº 1 de los Servicios Comunes no puede ser mayor de 3.\n"
               "- La caída de tensión en el circuito nº 2 de los Servicios Comunes no puede ser mayor de "
               "5.\n");
    // In block 3 the limit stays 3 even for FUERZA, so 3,5 fails.
    QTest::newRow("viviendas siempre 3")
        << QString() << 3 << QVector<Fila>{fila("FUERZA", "3,5")}
        << QStringLiteral(
               "- La caída de tensión en el circuito nº 1 de las Viviendas Tipo no puede ser mayor de 3.\n");
    // A line drop of 1,2 exceeds 1 with no rows at all.
    QTest::newRow("línea 1,2")
        << QStringLiteral("1,2") << 1 << QVector<Fila>{}
        << QStringLiteral(
               "- La caída de tensión de la Línea General de Alimentación no puede ser mayor de 1.\n");
    // A line of 0,6 holds block 2 to 0,5: 0,5 passes, while 0,6 and 1 fail. Only the last row's
    // sum, 0,6 + 1 = 1,6, exceeds 1,5.
    QTest::newRow("línea 0,6: derivaciones contra 0,5 y la suma")
        << QStringLiteral("0,6") << 2 << QVector<Fila>{fila("", "0,5"), fila("", "0,6"), fila("", "1")}
        << QStringLiteral("- La caída de tensión en el circuito nº 2 de las Derivaciones Individuales no "
                          "puede ser mayor de 0,5.\n"
                          "- La caída de tensión en el circuito nº 3 de las Derivaciones Individuales no "
                          "puede ser mayor de 0,5.\n"
                          "- La suma de las caídas de tensión del circuito nº 3 de las Derivaciones "
                          "Individuales más la LGD no "
                          "puede ser mayor de 1,5.\n");
    // A line of 0,5 raises the limit to 1: 1 passes, 1,1 fails. Sums are 0,5 + 1 = 1,5, which
    // passes, and 0,5 + 1,1 = 1,6, which fails.
    QTest::newRow("línea 0,5: derivaciones contra 1, suma justa pasa")
        << QStringLiteral("0,5") << 2 << QVector<Fila>{fila("", "1"), fila("", "1,1")}
        << QStringLiteral("- La caída de tensión en el circuito nº 2 de las Derivaciones Individuales no "
                          "puede ser mayor de 1.\n"
                          "- La suma de las caídas de tensión del circuito nº 2 de las Derivaciones "
                          "Individuales más la LGD no "
                          "puede ser mayor de 1,5.\n");
    // With no line drop the limit is 1, and 1,6 on its own exceeds the 1,5 sum.
    QTest::newRow("línea vacía: la suma es la propia caída")
        << QString() << 2 << QVector<Fila>{fila("", "1"), fila("", "1,6")}
        << QStringLiteral("- La caída de tensión en el circuito nº 2 de las Derivaciones Individuales no "
                          "puede ser mayor de 1.\n"
                          "- La suma de las caídas de tensión del circuito nº 2 de las Derivaciones "
                          "Individuales más la LGD no "
                          "puede ser mayor de 1,5.\n");
}

void TstComprobaciones::caidas()
{
    QFETCH(QString, linea);
    QFETCH(int, bloque);
    QFETCH(QVector<Fila>, filas);
    QFETCH(QString, esperado);
    Datos d;
    d.caidaLinea = linea;
    // The data's block numbers are 1-based, while the array index is 0-based.
    d.bloques[bloque - 1] = filas;
    const auto aviso = comprobarCaidas(d);
    // A passing case must return no warning at all, not a warning with empty text.
    if (esperado.isEmpty()) {
        QVERIFY(!aviso);
        return;
    }
    QVERIFY(aviso);
    QCOMPARE(aviso->texto, esperado);
    QCOMPARE(aviso->titulo, QStringLiteral("Errores en Caída de Tensión"));
    QCOMPARE(aviso->icono, Icono::Critico);
}

// Entorno supplies the log that is checked at the end.
void TstComprobaciones::caidaNoNumericaEsUnAviso()
{
    // An unreadable drop is reported on its own line and logged; the rows
    // after it are still checked.
    Entorno e;
    Datos d;
    // "1,2,3" cannot be read as a number. It is reported and the rows are still checked.
    d.caidaLinea = QStringLiteral("1,2,3");
    // "9" fails ALUMBRADO's 3, "x" is unreadable, and "6" fails FUERZA's 5. Checking goes on after
    // the bad row.
    d.bloques[0] = {fila("ALUMBRADO", "9"), fila("ALUMBRADO", "x"), fila("FUERZA", "6")};
    // "abc" is reported without a sum line. With the line unreadable, "2" is held to 1 and its sum
    // line still appears.
    d.bloques[1] = {fila("", "abc"), fila("", "2")};
    const auto aviso = comprobarCaidas(d);
    QVERIFY(aviso);
    QCOMPARE(aviso->texto,
             QStringLiteral(
                 "- La caída de tensión de la Línea General de Alimentación no se puede leer: \"1,2,3\".\n"
                 "- La caída de tensión en el circuito nº 1 de las Instalaciones no puede ser mayor de 3.\n"
                 "- La caída de tensión en el circuito nº 2 de las Instalaciones no se puede leer: \"x\".\n"
                 "- La caída de tensión en el circuito nº 3 de las Instalaciones no puede ser mayor de 5.\n"
                 "- La caída de tensión en el circuito nº 1 de las Derivaciones Individuales no se puede "
                 "leer: \"abc\".\n"
                 "- La caída de tensión en el circuito nº 2 de las Derivaciones Individuales no puede ser "
                 "mayor de 1.\n"
                 "- La suma de las caídas de tensión del circuito nº 2 de las Derivaciones Individuales "
                 "más la LGD no puede ser mayor de 1,5.\n"));
    // The unreadable values are also logged under the function's name.
    QVERIFY(e.registro().contains(QStringLiteral("comprobarCaidas")));
}

// acometida and linea are "IMA/PIA" pairs. ima splits them at the slash.
void TstComprobaciones::ima_data()
{
    QTest::addColumn<QString>("acometida");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<int>("bloque");
    QTest::addColumn<QVector<Fila>>("filas");
    QTest::addColumn<QString>("esperado");

    // "/" splits into two empty strings. Equal values and empty pairs both pass, so only an IMA
    // below its PIA is reported.
    QTest::newRow("iguales y vacías pasan")
        << "16/16"
        << "/" << 1 << QVector<Fila>{fila("", "", "16", "16"), fila("", "")} << QString();
    QTest::newRow("16 frente a 20") << "/"
                                    << "/" << 1
                                    << QVector<Fila>{fila("", "", "16", "16"), fila("", "", "16", "20")}
                                    << kCabeceraIMA +
                                           QStringLiteral("- Circuito nº 2 de las Instalaciones.\n");
    // An empty IMA against a PIA of 10 is reported. The service connection comes first, then the
    // line, then the circuits. Block 3 is named "Viviendas" here rather than "Viviendas Tipo".
    QTest::newRow("acometida y línea")
        << "25/32"
        << "10/16" << 3 << QVector<Fila>{fila("", "", "", "10")}
        << kCabeceraIMA + QStringLiteral("- Línea General de Acometida.\n- Línea General de Alimentación.\n"
                                         "- Circuito nº 1 de las Viviendas.\n");
    QTest::newRow("servicios comunes")
        << "/"
        << "/" << 4 << QVector<Fila>{fila("", "", "10", "16")}
        << kCabeceraIMA + QStringLiteral("- Circuito nº 1 de los Servicios Comunes.\n");
    // The empty first row passes. Only 40 against 63 in block 2 is reported.
    QTest::newRow("derivaciones") << "/"
                                  << "/" << 2 << QVector<Fila>{fila("", "", "", ""), fila("", "", "40", "63")}
                                  << kCabeceraIMA + QStringLiteral("- Circuito nº 2 de las Derivaciones.\n");
}

void TstComprobaciones::ima()
{
    QFETCH(QString, acometida);
    QFETCH(QString, linea);
    QFETCH(int, bloque);
    QFETCH(QVector<Fila>, filas);
    QFETCH(QString, esperado);
    Datos d;
    // section(…, 0, 0) takes the text before the slash, and (…, 1, 1) the text after it.
    d.imaAcometida = acometida.section(QLatin1Char('/'), 0, 0);
    d.piaAcometida = acometida.section(QLatin1Char('/'), 1, 1);
    d.imaLinea = linea.section(QLatin1Char('/'), 0, 0);
    d.piaLinea = linea.section(QLatin1Char('/'), 1, 1);
    d.bloques[bloque - 1] = filas;
    const auto aviso = ComprobarIMA(d);
    // A missing warning compares as an empty string, so one QCOMPARE covers both the passing and
    // the failing cases.
    QCOMPARE(aviso ? aviso->texto : QString(), esperado);
    if (aviso)
        QCOMPARE(aviso->titulo, QStringLiteral("Errores en valores de Intensidad Máxima Admisible"));
}

// ComprobarCargas gets the expected power and the two loads as text. It reports when c40 plus c52
// exceeds the power, and separately when the loads exceed 100.000.
void TstComprobaciones::cargas_data()
{
    QTest::addColumn<QString>("potencia");
    QTest::addColumn<QString>("c40");
    QTest::addColumn<QString>("c52");
    QTest::addColumn<QStringList>("esperado");
    const QString superior = QStringLiteral(
        "La suma de las Cargas previstas en el Edificio no puede ser superior a la Potencia Prevista.");
    const QString cien = QStringLiteral(
        "La suma de las Cargas previstas en el Edificio de Viviendas no puede ser superior 100.000");
    QTest::newRow("sin cargas") << ""
                                << ""
                                << "" << QStringList{};
    // 26450 + 0 equals the expected 26450, so it passes.
    QTest::newRow("igual a la prevista") << "26450"
                                         << "26450"
                                         << "0" << QStringList{};
    // An empty c52 adds nothing: 26450 exceeds 26449.
    QTest::newRow("superior") << "26449"
                              << "26450"
                              << "" << QStringList{superior};
    // 20000 + 10001 = 30001 exceeds 30000.
    QTest::newRow("suma de ambos") << "30000"
                                   << "20000"
                                   << "10001" << QStringList{superior};
    // 100001 is within the 200000 power but over 100.000, so only that message appears.
    QTest::newRow("más de 100.000") << "200000"
                                    << "100001"
                                    << "" << QStringList{cien};
    // An empty power with 113850 in loads yields both messages, in this order.
    QTest::newRow("ambos") << ""
                           << "113850"
                           << "" << QStringList{superior, cien};
}

void TstComprobaciones::cargas()
{
    QFETCH(QString, potencia);
    QFETCH(QString, c40);
    QFETCH(QString, c52);
    QFETCH(QStringList, esperado);
    QStringList textos;
    // The messages are collected in order, and every one must carry the information icon and the
    // same title.
    for (const auto& a : PrevisionCargas::ComprobarCargas(potencia, c40, c52)) {
        textos << a.texto;
        QCOMPARE(a.titulo, QStringLiteral("Compruebe la Potencia Prevista"));
        QCOMPARE(a.icono, Icono::Informacion);
    }
    QCOMPARE(textos, esperado);
}

void TstComprobaciones::cliComprobar()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    // The name with an apostrophe is bound as a parameter, not written into the SQL text.
    QVERIFY(ejecutarSql(c,
                        QStringLiteral("INSERT INTO Instalaciones (NombreTitular, SumNormal) VALUES (?, ?)"),
                        {QStringLiteral("O'BRIEN"), QStringLiteral("20000")}));
    const int conFallos = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
    QVERIFY(ejecutarSql(
        c, QStringLiteral("INSERT INTO Instalaciones (NombreTitular, SumNormal) VALUES ('B', '9')"), {}));
    // The second installation is inserted right after the first, so its id is taken as the next
    // one.
    const int limpia = conFallos + 1;

    // Box 71 holds a line drop of 1,1, over 1. Boxes 64 and 66 hold 16 and 20, which the output
    // reports as the service connection. Box 40's 26450 exceeds SumNormal's 20000, which gives the
    // loads message.
    Memoria::Cajas cajas;
    cajas[71] = QStringLiteral("1,1");
    cajas[64] = QStringLiteral("16");
    cajas[66] = QStringLiteral("20");
    cajas[40] = QStringLiteral("26450");
    QString err;
    QVERIFY2(Memoria::GuardarMemoria(c, conFallos, cajas, {}, &err), qPrintable(err));
    CuadroCircuitos::Bloques bloques;
    // An ALUMBRADO drop of 3,1 gives the block-1 drop finding.
    bloques[0] = {fila("ALUMBRADO", "3,1")};
    QVERIFY2(CuadroCircuitos::GuardaResumen(c, conFallos, bloques, &err), qPrintable(err));
    // The second installation gets an empty memory, so "comprobar" finds nothing for it.
    QVERIFY(Memoria::GuardarMemoria(c, limpia, {}, {}, &err));
    // Releases this process's module state before the CLI runs are started on the same data.
    Module1::LiberarEstado();

    const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
    QVERIFY(!cli.isEmpty());
    // Runs the CLI against the test's root and a settings folder under the temporary folder. It
    // waits up to 60 s and returns only standard output.
    auto ejecutar = [&](const QStringList& args, int* codigo) {
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        p.start(cli, args);
        p.waitForFinished(60000);
        *codigo = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    int codigo = -1;
    const QString salida = ejecutar({QStringLiteral("comprobar"), QString::number(conFallos)}, &codigo);
    // The expected output lists the drop, IMA and loads findings in that order, with a blank line
    // between each group.
    QCOMPARE(codigo, 1); // findings: a script must notice them
    QCOMPARE(salida,
             QStringLiteral(
                 "- La caída de tensión de la Línea General de Alimentación no puede ser mayor de 1.\n"
                 "- La caída de tensión en el circuito nº 1 de las Instalaciones no puede ser mayor de 3.\n"
                 "\n") +
                 kCabeceraIMA +
                 QStringLiteral(
                     "- Línea General de Acometida.\n"
                     "\n"
                     "La suma de las Cargas previstas en el Edificio no puede ser superior a la Potencia "
                     "Prevista.\n"));
    // A clean installation prints nothing and exits 0.
    QCOMPARE(ejecutar({QStringLiteral("comprobar"), QString::number(limpia)}, &codigo), QString());
    QCOMPARE(codigo, 0);
    // An id with no installation also exits 1, the same code as findings.
    ejecutar({QStringLiteral("comprobar"), QStringLiteral("999")}, &codigo);
    QCOMPARE(codigo, 1);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstComprobaciones)
#include "tst_comprobaciones.moc"
