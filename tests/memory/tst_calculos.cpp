/*
 * Qt Test cases for the Calculos routines: circuit current and voltage drop, recalculation of
 * single rows and of the four circuit blocks, the installation voltage, the fixed-section
 * calculation CalculoIII and the suggested IMA value. Most tests are data-driven, so each `_data`
 * slot declares columns and rows and the slot of the same name fetches them. Inputs go in as
 * strings with a decimal comma, and results come back formatted the same way. Besides the numbers,
 * tests create an Entorno and check whether a failure was written to its log (registro) and that
 * nothing reached avisos.vistos.
 */
#include "Entorno.h"
#include "core/Module1.h"
#include "memory/Calculos.h"

#include <QtTest>

using namespace Calculos;

namespace {

// Builds the three per-type factor strings that intensidad, CaidaTension and calcularFila choose
// from, so data rows can pass plain text such as "0,9" or an empty string.
FactoresPotencia factores(const QString& alumbrado, const QString& fuerza, const QString& derivacion)
{
    FactoresPotencia f;
    f.alumbrado = alumbrado;
    f.fuerza = fuerza;
    f.derivacion = derivacion;
    return f;
}

// Fills only the cells the calculations read: 1 type, 2 phases, 3 power, 4 voltage, 7 section and
// 12 length. Cell 0 gets a fixed "C1" so calcularFila can prove it leaves it alone. Results land
// in cell 5 (current) and 13 (drop), and cell 6 holds the line formula used by the aluminium row.
FilaCircuito fila(const QString& tipo, const QString& fases, const QString& potencia, const QString& tension,
                  const QString& seccion, const QString& longitud)
{
    FilaCircuito c;
    c[0] = QStringLiteral("C1");
    c[1] = tipo;
    c[2] = fases;
    c[3] = potencia;
    c[4] = tension;
    c[7] = seccion;
    c[12] = longitud;
    return c;
}

// Exact spellings matter: the "TRIFÁSICO" row below shows that any other text, including a near
// match, is treated as single-phase.
const QString T = QStringLiteral("TRIFÁSICA");
const QString M = QStringLiteral("MONOFÁSICA");

} // namespace

class TestCalculos : public QObject {
    Q_OBJECT

private slots:
    void intensidad_data()
    {
        QTest::addColumn<double>("U");
        QTest::addColumn<double>("P");
        QTest::addColumn<QString>("fases");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("factor"); // put in the box of every type
        QTest::addColumn<double>("esperado");
        QTest::addColumn<bool>("registrado");
        // Three-phase uses P / (U·√3·f): 10000 / (400·1,732·0,9) = 16,0375, so intensidad must
        // itself round to three decimals for the fuzzy double QCOMPARE to match 16.038.
        QTest::newRow("trifásica alumbrado 0,9") << 400.0 << 10000.0 << T << "ALUMBRADO"
                                                 << "0,9" << 16.038 << false;
        // An empty factor counts as 1: 3000 / 230 = 13,043.
        QTest::newRow("monofásica fuerza sin factor") << 230.0 << 3000.0 << M << "FUERZA"
                                                      << "" << 13.043 << false;
        QTest::newRow("trifásica fuerza 0,85") << 400.0 << 15000.0 << T << "FUERZA"
                                               << "0,85" << 25.471 << false;
        // DERIND selects the derivacion factor: 5750 / (230·0,85) = 29,412.
        QTest::newRow("derivación monofásica 0,85") << 230.0 << 5750.0 << M << "DERIND"
                                                    << "0,85" << 29.412 << false;
        QTest::newRow("fases vacías es monofásica") << 230.0 << 2300.0 << ""
                                                    << "ALUMBRADO"
                                                    << "1" << 10.0 << false;
        QTest::newRow("TRIFÁSICO no es TRIFÁSICA") << 400.0 << 4000.0 << "TRIFÁSICO"
                                                   << "ALUMBRADO"
                                                   << "" << 10.0 << false;
        // Zero voltage returns 0 without logging, and the next row shows this check runs before
        // the type is looked at, since the unknown type "OTRO" is then not logged either.
        QTest::newRow("tensión 0") << 0.0 << 3000.0 << T << "ALUMBRADO"
                                   << "0,9" << 0.0 << false;
        QTest::newRow("tensión 0 antes que el tipo") << 0.0 << 3000.0 << T << "OTRO"
                                                     << "0,9" << 0.0 << false;
        // From here on every row returns 0 and is expected to write "Procedimiento: intensidad" to
        // the log: unparsable factor, a factor with two commas, an empty or unknown type, or a
        // zero factor.
        QTest::newRow("factor no numérico") << 230.0 << 3000.0 << M << "FUERZA"
                                            << "abc" << 0.0 << true;
        QTest::newRow("factor con dos comas") << 230.0 << 3000.0 << M << "FUERZA"
                                              << "0,8,5" << 0.0 << true;
        QTest::newRow("tipo vacío") << 230.0 << 3000.0 << M << ""
                                    << "0,9" << 0.0 << true;
        QTest::newRow("tipo desconocido") << 230.0 << 3000.0 << M << "OTRO"
                                          << "0,9" << 0.0 << true;
        QTest::newRow("factor 0") << 230.0 << 3000.0 << M << "FUERZA"
                                  << "0" << 0.0 << true;
    }
    void intensidad()
    {
        QFETCH(double, U);
        QFETCH(double, P);
        QFETCH(QString, fases);
        QFETCH(QString, tipo);
        QFETCH(QString, factor);
        QFETCH(double, esperado);
        QFETCH(bool, registrado);
        Entorno e(false);
        // The same factor string goes into all three fields, so the result depends only on which
        // type is valid, not on which field it picks.
        QCOMPARE(Calculos::intensidad(U, P, fases, tipo, factores(factor, factor, factor)), esperado);
        QCOMPARE(e.registro().contains(QStringLiteral("Procedimiento: intensidad")), registrado);
        // Failures are logged only; no row may produce a visible warning.
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // Each type must read its own field: 2300 / 230 = 10 A, divided by 0,5 gives 20, by 0,8 gives
    // 12,5 and by 1 gives 10.
    void intensidadTomaElFactorDeSuTipo()
    {
        Entorno e(false);
        const FactoresPotencia f =
            factores(QStringLiteral("0,5"), QStringLiteral("0,8"), QStringLiteral("1"));
        QCOMPARE(Calculos::intensidad(230, 2300, M, QStringLiteral("ALUMBRADO"), f), 20.0);
        QCOMPARE(Calculos::intensidad(230, 2300, M, QStringLiteral("FUERZA"), f), 12.5);
        QCOMPARE(Calculos::intensidad(230, 2300, M, QStringLiteral("DERIND"), f), 10.0);
    }

    void caidaTension_data()
    {
        QTest::addColumn<bool>("trifasica");
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("S");
        QTest::addColumn<double>("U");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<double>("esperado");
        QTest::addColumn<bool>("registrado");
        // 2 x 2300 x 25 / (56 x 2,5 x 230 x 1) x 100 / 230 = 1,5528
        QTest::newRow("monofásica alumbrado") << false << 2300.0 << 25.0 << 2.5 << 230.0 << "ALUMBRADO"
                                              << "1" << 1.6 << false;
        // 10000 x 50 / (56 x 6 x 400 x 0,9) x 100 / 400 = 1,0334
        QTest::newRow("trifásica fuerza 0,9") << true << 10000.0 << 50.0 << 6.0 << 400.0 << "FUERZA"
                                              << "0,9" << 1.0 << false;
        // 10000 x 50 / (56 x 6 x 400) x 100 / 400 = 0,93: one decimal here
        QTest::newRow("trifásica factor vacío") << true << 10000.0 << 50.0 << 6.0 << 400.0 << "FUERZA"
                                                << "" << 0.9 << false;
        // Unlike intensidad, an empty type here is not an error: the unparsable "abc" is ignored
        // and the result equals the factor-1 row, with nothing logged.
        QTest::newRow("tipo vacío es factor 1") << true << 10000.0 << 50.0 << 6.0 << 400.0 << ""
                                                << "abc" << 0.9 << false;
        // Zero section, zero voltage and (last row) zero length all give 0 silently, whereas a bad
        // factor, an unknown type or a zero factor give 0 and a log entry.
        QTest::newRow("sección 0") << true << 10000.0 << 50.0 << 0.0 << 400.0 << "FUERZA"
                                   << "0,9" << 0.0 << false;
        QTest::newRow("tensión 0") << true << 10000.0 << 50.0 << 6.0 << 0.0 << "FUERZA"
                                   << "0,9" << 0.0 << false;
        QTest::newRow("factor no numérico") << true << 10000.0 << 50.0 << 6.0 << 400.0 << "FUERZA"
                                            << "x" << 0.0 << true;
        QTest::newRow("tipo desconocido") << true << 10000.0 << 50.0 << 6.0 << 400.0 << "OTRO"
                                          << "1" << 0.0 << true;
        QTest::newRow("factor 0") << true << 10000.0 << 50.0 << 6.0 << 400.0 << "FUERZA"
                                  << "0" << 0.0 << true;
        QTest::newRow("longitud 0") << false << 2300.0 << 0.0 << 2.5 << 230.0 << "ALUMBRADO"
                                    << "" << 0.0 << false;
    }
    void caidaTension()
    {
        QFETCH(bool, trifasica);
        QFETCH(double, P);
        QFETCH(double, L);
        QFETCH(double, S);
        QFETCH(double, U);
        QFETCH(QString, tipo);
        QFETCH(QString, factor);
        QFETCH(double, esperado);
        QFETCH(bool, registrado);
        Entorno e(false);
        QCOMPARE(CaidaTension(trifasica, P, L, S, U, tipo, factores(factor, factor, factor)), esperado);
        QCOMPARE(e.registro().contains(QStringLiteral("Procedimiento: CaidaTension")), registrado);
    }

    void calcularFila_data()
    {
        QTest::addColumn<FilaCircuito>("celdas");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("intensidad");
        QTest::addColumn<QString>("caida");
        // Intensity 2300 / (230·0,9) = 11,111, written with comma and three decimals. The drop is
        // 2·2300·25 / (56·2,5·230·0,9) = 3,968 V, which is 1,725 % of 230 and is written "1,7".
        QTest::newRow("monofásica con sección")
            << fila("ALUMBRADO", M, "2300", "230", "2,5", "25") << QString() << "11,111"
            << "1,7";
        // The fuerza factor passed below is empty, so 1 is used: 10000 / (400·√3) = 14,434. The
        // drop is 0,93 %, written "0,9".
        QTest::newRow("trifásica fuerza, factor vacío")
            << fila("FUERZA", T, "10000", "400", "6", "50") << QString() << "14,434"
            << "0,9";
        // With no section the drop cell keeps its earlier content ("previa") instead of being
        // cleared.
        QTest::newRow("sin sección no hay caída")
            << fila("FUERZA", T, "10000", "400", "", "50") << QString() << "14,434"
            << "previa";
        // An empty row still writes a current of "0", but leaves the drop cell as it was.
        QTest::newRow("fila vacía") << fila("", "", "", "", "", "") << QString() << "0"
                                    << "previa";
        // The third calcularFila argument overrides the row's own type: with DERIND the derivacion
        // 0,85 gives 5750 / (230·0,85) = 29,412. The row's ALUMBRADO type with 0,9 would have
        // given 27,778.
        QTest::newRow("bloque 2 usa la derivación individual")
            << fila("ALUMBRADO", M, "5750", "230", "10", "20") << "DERIND"
            << "29,412"
            << "0,9";
        // An aluminium line (its formula ends in "Al") drops with
        // aluminium's 32 instead of copper's 56: 1,725 % · 56/32 = 3,02 %.
        {
            FilaCircuito al = fila("ALUMBRADO", M, "2300", "230", "2,5", "25");
            al[6] = QStringLiteral("2x2,5 Al");
            // 3,02 rounds to one decimal as 3,0 and is written "3", so trailing zeros are dropped
            // in this cell.
            QTest::newRow("aluminio") << al << QString() << "11,111"
                                      << "3";
        }
        // Only the leading digits of "3000 W", "230V" and "10 m" are used. The drop is 2·3000·10 /
        // (56·1,5·230) = 3,106 V, which is 1,35 % and is written "1,4".
        QTest::newRow("cifras con unidades por cifras iniciales")
            << fila("FUERZA", M, "3000 W", "230V", "1,5", "10 m") << QString() << "13,043"
            << "1,4";
    }
    void calcularFila()
    {
        QFETCH(FilaCircuito, celdas);
        QFETCH(QString, tipo);
        QFETCH(QString, intensidad);
        QFETCH(QString, caida);
        Entorno e(false);
        // Pre-filling the drop cell lets the rows tell "left unchanged" apart from "written
        // empty".
        celdas[13] = QStringLiteral("previa");
        // The fuerza factor is empty, which is why the FUERZA rows above behave as factor 1.
        Calculos::calcularFila(celdas, factores(QStringLiteral("0,9"), QString(), QStringLiteral("0,85")),
                               tipo);
        QCOMPARE(celdas[5], intensidad);
        QCOMPARE(celdas[13], caida);
        QCOMPARE(celdas[0], QStringLiteral("C1")); // other cells untouched
    }

    void cambiarUnFactorRecalculaLosCuatroBloques()
    {
        Entorno e(false);
        std::array<QVector<FilaCircuito>, 4> bloques;
        for (auto& b : bloques)
            b = {fila("ALUMBRADO", M, "2300", "230", "2,5", "25"),
                 fila("FUERZA", T, "10000", "400", "", "50")};
        // All factors empty means factor 1 everywhere: 2300 / 230 = 10, written "10" without
        // decimals, and a drop of 1,553 %, written "1,6".
        recalcularCircuitos(bloques, factores(QString(), QString(), QString()));
        for (const auto& b : bloques) {
            QCOMPARE(b[0][5], QStringLiteral("10"));
            QCOMPARE(b[0][13], QStringLiteral("1,6"));
            QCOMPARE(b[1][5], QStringLiteral("14,434"));
            // The drop cell of the section-less row was never written, so it stays an empty
            // QString.
            QCOMPARE(b[1][13], QString()); // no section: no drop
        }
        // Halving the alumbrado factor must change blocks 0, 2 and 3: the current doubles to 20
        // and the drop to 3,106 %, written "3,1".
        recalcularCircuitos(bloques, factores(QStringLiteral("0,5"), QString(), QStringLiteral("0,8")));
        for (int i : {0, 2, 3}) {
            QCOMPARE(bloques[i][0][5], QStringLiteral("20"));
            QCOMPARE(bloques[i][0][13], QStringLiteral("3,1"));
        }
        // Block 2 uses the individual branch line's factor whatever its type column says.
        QCOMPARE(bloques[1][0][5], QStringLiteral("12,5"));
        QCOMPARE(bloques[1][0][13], QStringLiteral("1,9"));
        // The FUERZA row in that block takes 0,8 as well: 10000 / (400·√3·0,8) = 18,042.
        QCOMPARE(bloques[1][1][5], QStringLiteral("18,042"));
    }

    void tensionInstalacion_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<QString>("otra");
        QTest::addColumn<bool>("trifasica");
        QTest::addColumn<double>("U");
        // The 400/230 option gives 400 V for three-phase and 230 V for single-phase, ignoring the
        // second argument. T230 always gives 230 V.
        QTest::newRow("400/230 trifásica") << int(OpcionTension::T400_230) << "125" << true << 400.0;
        QTest::newRow("400/230 monofásica") << int(OpcionTension::T400_230) << "125" << false << 230.0;
        QTest::newRow("230 trifásica") << int(OpcionTension::T230) << "" << true << 230.0;
        QTest::newRow("230 monofásica") << int(OpcionTension::T230) << "" << false << 230.0;
        QTest::newRow("otra") << int(OpcionTension::Otra) << "380" << true << 380.0;
        // Otra parses the second argument, so an empty one gives 0. Ninguna also takes that
        // argument (125 here).
        QTest::newRow("otra vacía") << int(OpcionTension::Otra) << "" << false << 0.0;
        QTest::newRow("ninguna toma la otra") << int(OpcionTension::Ninguna) << "125" << false << 125.0;
    }
    void tensionInstalacion()
    {
        QFETCH(int, opcion);
        QFETCH(QString, otra);
        QFETCH(bool, trifasica);
        QFETCH(double, U);
        QCOMPARE(Calculos::tensionInstalacion(static_cast<OpcionTension>(opcion), otra, trifasica), U);
    }

    // In the expected strings the current carries three decimals, the percentage drop two and the
    // volt drop two. "-" means CalculoIII must return no value for that box.
    void calculoIII_data()
    {
        QTest::addColumn<int>("opcion");
        QTest::addColumn<bool>("acometidaTri");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("factorAcometida");
        QTest::addColumn<QString>("seccionAcometida");
        QTest::addColumn<QString>("longitudAcometida");
        QTest::addColumn<QString>("potencia");
        // Expected boxes 54, 70, 83 ("-" = unchanged)
        QTest::addColumn<QString>("i54");
        QTest::addColumn<QString>("c70");
        QTest::addColumn<QString>("v83");
        const int t400 = int(OpcionTension::T400_230);
        // 50000 / (400 x 1,732 x 0,85) = 84,904; e = 50000 x 30 / (56 x 25 x 400 x 0,85) = 3,151 V
        QTest::newRow("trifásica cobre 400/230") << t400 << true << "Cu"
                                                 << "0,85"
                                                 << "25"
                                                 << "30"
                                                 << "50000"
                                                 << "84,904"
                                                 << "0,79"
                                                 << "3,15";
        // Aluminium: gamma 32, 1,75 times the copper drop.
        QTest::newRow("trifásica aluminio") << t400 << true << "Al"
                                            << "0,85"
                                            << "25"
                                            << "30"
                                            << "50000"
                                            << "84,904"
                                            << "1,38"
                                            << "5,51";
        // Single-phase with 400/230 computes at 230 V.
        QTest::newRow("monofásica 400/230 a 230 V") << t400 << false << "Cu"
                                                    << "0,85"
                                                    << "25"
                                                    << "30"
                                                    << "50000"
                                                    << "255,754"
                                                    << "4,77"
                                                    << "10,96";
        // A blank material string behaves exactly like "Cu".
        QTest::newRow("material en blanco es cobre") << t400 << true << " "
                                                     << "0,85"
                                                     << "25"
                                                     << "30"
                                                     << "50000"
                                                     << "84,904"
                                                     << "0,79"
                                                     << "3,15";
        // The section "2,5" is parsed with its comma: 2·2300·10 / (56·2,5·230) = 1,4286 V and 0,62
        // %. The current "10,000" keeps its zeros, unlike calcularFila's "10".
        QTest::newRow("sección con coma") << int(OpcionTension::T230) << false << "Cu"
                                          << "1"
                                          << "2,5"
                                          << "10"
                                          << "2300"
                                          << "10,000"
                                          << "0,62"
                                          << "1,43";
        // Without length or (next row) without section, only the current is produced.
        QTest::newRow("sin longitud: solo intensidad") << t400 << true << "Cu"
                                                       << "0,85"
                                                       << "25"
                                                       << ""
                                                       << "50000"
                                                       << "84,904"
                                                       << "-"
                                                       << "-";
        QTest::newRow("sin sección: solo intensidad") << t400 << true << "Cu"
                                                      << "0,85"
                                                      << ""
                                                      << "30"
                                                      << "50000"
                                                      << "84,904"
                                                      << "-"
                                                      << "-";
        // Without power, or without a voltage (Otra with no text gives 0 V), no box is produced.
        QTest::newRow("sin potencia: nada") << t400 << true << "Cu"
                                            << "0,85"
                                            << "25"
                                            << "30"
                                            << ""
                                            << "-"
                                            << "-"
                                            << "-";
        QTest::newRow("sin tensión: nada") << int(OpcionTension::Otra) << true << "Cu"
                                           << "0,85"
                                           << "25"
                                           << "30"
                                           << "50000"
                                           << "-"
                                           << "-"
                                           << "-";
        // Here an empty factor is not taken as 1: the whole connection row stays unset, and the
        // log check below shows this is not reported.
        QTest::newRow("factor vacío: fila sin calcular") << t400 << true << "Cu"
                                                         << ""
                                                         << "25"
                                                         << "30"
                                                         << "50000"
                                                         << "-"
                                                         << "-"
                                                         << "-";
        // 7406 / 230 = 32,2 A; the drop is 2·7406·2 / (56·1·230) = 2,30 V, exactly 1 %, which this
        // row expects as "1,0".
        QTest::newRow("resultado con un decimal") << int(OpcionTension::T230) << false << "Cu"
                                                  << "1"
                                                  << "1"
                                                  << "2"
                                                  << "7406"
                                                  << "32,200"
                                                  << "1,0"
                                                  << "2,30";
    }
    void calculoIII()
    {
        QFETCH(int, opcion);
        QFETCH(bool, acometidaTri);
        QFETCH(QString, material);
        QFETCH(QString, factorAcometida);
        QFETCH(QString, seccionAcometida);
        QFETCH(QString, longitudAcometida);
        QFETCH(QString, potencia);
        QFETCH(QString, i54);
        QFETCH(QString, c70);
        QFETCH(QString, v83);
        Entorno e(false);
        DatosFijas d;
        d.opcion = static_cast<OpcionTension>(opcion);
        d.potencia = potencia;
        d.acometidaTrifasica = acometidaTri;
        d.materialAcometida = material;
        d.seccionAcometida = seccionAcometida;
        d.longitudAcometida = longitudAcometida;
        d.factores.acometida = factorAcometida;
        const ResultadoFijas r = CalculoIII(d);
        // Compares an optional result with the expected string, where "-" demands an empty
        // optional.
        auto comprobar = [](const std::optional<QString>& v, const QString& esperado) {
            return esperado == QLatin1String("-") ? !v.has_value() : v == esperado;
        };
        // On failure the message shows the actual value, or "-" if none was produced.
        QVERIFY2(comprobar(r.intensidadAcometida, i54), qPrintable(r.intensidadAcometida.value_or("-")));
        QVERIFY2(comprobar(r.caidaAcometida, c70), qPrintable(r.caidaAcometida.value_or("-")));
        QVERIFY2(comprobar(r.voltiosAcometida, v83), qPrintable(r.voltiosAcometida.value_or("-")));
        // The line row has no power factor: untouched.
        QVERIFY(!r.intensidadLinea && !r.caidaLinea && !r.voltiosLinea);
        // None of these rows, including the incomplete ones, may write to the log.
        QVERIFY(e.registro().isEmpty());
    }

    void calculoIIILineaUsaSuMaterialYSuPropioFactor()
    {
        Entorno e(false);
        DatosFijas d;
        d.opcion = OpcionTension::T400_230;
        d.potencia = QStringLiteral("50000");
        d.materialAcometida = QStringLiteral("Al"); // the connection's material is not the line's
        d.lineaTrifasica = true;
        d.seccionLinea = QStringLiteral("16");
        d.longitudLinea = QStringLiteral("12");
        d.factores.linea = QStringLiteral("0,9");
        // The connection factor is empty, so only the line row is computed, with the line's own
        // 0,9: 50000 / (400·√3·0,9) = 80,188. The copper drop is 50000·12 / (56·16·400·0,9) = 1,86
        // V, which is 0,47 %.
        const ResultadoFijas r = CalculoIII(d);
        QVERIFY(!r.intensidadAcometida && !r.caidaAcometida && !r.voltiosAcometida);
        QCOMPARE(r.intensidadLinea, QStringLiteral("80,188"));
        QCOMPARE(r.caidaLinea, QStringLiteral("0,47"));
        QCOMPARE(r.voltiosLinea, QStringLiteral("1,86"));
        // An aluminium line: 50000 · 12 / (32 · 16 · 400 · 0,9) = 3,26 V, 0,81 %.
        d.materialLinea = QStringLiteral("AL");
        // The upper-case "AL" still selects aluminium.
        const ResultadoFijas al = CalculoIII(d);
        QCOMPARE(al.caidaLinea, QStringLiteral("0,81"));
        QCOMPARE(al.voltiosLinea, QStringLiteral("3,26"));
    }

    void calculoIIIFallaYDejaElRestoSinCambiar_data()
    {
        QTest::addColumn<QString>("factorAcometida");
        QTest::addColumn<QString>("seccionAcometida");
        QTest::addColumn<bool>("intensidadEscrita");
        QTest::addColumn<QString>("error");
        // The expected error numbers: non-numeric factor or section log "Número: 13", a zero
        // section or zero factor log "Número: 11". A bad factor stops before the current, while a
        // bad section fails only after the current was written.
        QTest::newRow("factor no numérico") << "0,8x"
                                            << "25" << false << "Número: 13";
        QTest::newRow("sección no numérica") << "0,85"
                                             << "abc" << true << "Número: 13";
        QTest::newRow("sección 0") << "0,85"
                                   << "0" << true << "Número: 11";
        QTest::newRow("factor 0") << "0"
                                  << "25" << false << "Número: 11";
    }
    void calculoIIIFallaYDejaElRestoSinCambiar()
    {
        QFETCH(QString, factorAcometida);
        QFETCH(QString, seccionAcometida);
        QFETCH(bool, intensidadEscrita);
        QFETCH(QString, error);
        Entorno e(false);
        DatosFijas d;
        d.opcion = OpcionTension::T400_230;
        d.potencia = QStringLiteral("50000");
        d.acometidaTrifasica = true;
        d.seccionAcometida = seccionAcometida;
        d.longitudAcometida = QStringLiteral("30");
        d.seccionLinea = QStringLiteral("16");
        d.longitudLinea = QStringLiteral("12");
        d.factores.acometida = factorAcometida;
        d.factores.linea = QStringLiteral("0,9");
        const ResultadoFijas r = CalculoIII(d);
        QCOMPARE(r.intensidadAcometida.has_value(), intensidadEscrita);
        QVERIFY(!r.caidaAcometida && !r.voltiosAcometida);
        // A failure in the connection row also leaves the line row uncomputed, even though its own
        // data and factor are valid.
        QVERIFY(!r.intensidadLinea && !r.caidaLinea && !r.voltiosLinea);
        const QString log = e.registro();
        // The log entry names the form and the procedure on consecutive lines joined by CR LF.
        QVERIFY(log.contains(QStringLiteral("Formulario: frmInstalaciones\r\nProcedimiento: CalculoIII")));
        QVERIFY(log.contains(error));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void imaSugerida()
    {
        // Unlike the other tests this Entorno is default-constructed, which the existing note says
        // is needed for IMASecciones to be filled.
        Entorno e; // start-up fills IMASecciones
        // Valid indexes run from 0 to 16. Index 17 and negative indexes give no suggestion instead
        // of failing.
        QCOMPARE(Calculos::imaSugerida(0), std::optional<int>(5));
        QCOMPARE(Calculos::imaSugerida(2), std::optional<int>(16)); // "2,5"
        QCOMPARE(Calculos::imaSugerida(16), std::optional<int>(360));
        QCOMPARE(Calculos::imaSugerida(17), std::nullopt);
        QCOMPARE(Calculos::imaSugerida(-1), std::nullopt);
    }
};

// The test class is declared in this .cpp, so its moc output must be included here. The runner
// needs no GUI application.
QTEST_GUILESS_MAIN(TestCalculos)
#include "tst_calculos.moc"
