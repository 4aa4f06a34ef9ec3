/*
 * Checks the voltage-drop and cable-section calculator in two layers: first the pure functions of
 * CalculadoraCaida (calcular, potenciaDesdeIntensidad, intensidadParaTabla, recomendado) through
 * data-driven rows of typed strings, then the frmCaida window and its frmTabla child, driven by
 * simulated keys, clicks and focus events. Each window test builds an Entorno first and reads the
 * messages the window raised from its avisos list. The helpers in the anonymous namespace build
 * Datos rows and type text key by key, so the window's own key filter and on-leave handlers run as
 * they do for a user.
 */
#include "Entorno.h"
#include "core/mdiBT.h"
#include "memory/CalculadoraCaida.h"
#include "memory/frmCaida.h"
#include "memory/frmTabla.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace CalculadoraCaida;

namespace {

// The standard sections as text, with comma decimals and in the order the window's combo must show
// them (checked in abreEnModoSeccionYCambiaDeModo); 300 is the last one, which is the limit named
// in the out-of-range message.
const QStringList kEstandar = {"1",  "1,5", "2,5", "4",   "6",   "10",  "16",  "25", "35",
                               "50", "70",  "95",  "120", "150", "185", "240", "300"};

// Every input is passed as the unparsed string a user would type, so each row also exercises the
// calculator's own parsing: comma decimals, empty fields and malformed numbers such as "0,8,5".
Datos datos(Modo modo, bool tri, const QString& P, const QString& U, const QString& L, const QString& cos,
            const QString& seccion, const QString& caida)
{
    Datos d;
    d.modo = modo;
    d.trifasica = tri;
    d.potencia = P;
    d.tension = U;
    d.longitud = L;
    d.coseno = cos;
    d.seccion = seccion;
    d.caida = caida;
    // Section mode rounds up within this list, so a computed 5,58 mm2 becomes "6" and anything
    // above 300 is out of range.
    d.secciones = kEstandar;
    return d;
}

// Sends a synthetic FocusOut straight to the widget without moving real focus, so the form's
// on-leave handlers run at a known point whatever window is active.
void perderFoco(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &e);
}

// Synthetic FocusIn, used to make the panel of recommended values appear without depending on
// window activation.
void ganarFoco(QWidget* w)
{
    QFocusEvent e(QEvent::FocusIn);
    QCoreApplication::sendEvent(w, &e);
}

// Types one key event per character instead of calling setText, so the box's key filter applies;
// setText bypasses it and, as the intensity tests rely on, triggers no recalculation.
void escribir(QLineEdit* c, const QString& texto)
{
    c->clear();
    for (QChar ch : texto)
        QTest::keyClick(c, ch.toLatin1());
}

// Fills the four common boxes in order; an empty argument leaves that box cleared, which is how
// the window tests produce missing data.
void rellenar(frmCaida& w, const QString& P, const QString& U, const QString& L, const QString& cos)
{
    escribir(w.txtPotencia, P);
    escribir(w.txtTension, U);
    escribir(w.txtLongitud, L);
    escribir(w.txtCoseno, cos);
}

// Mouse events on a QTableWidget go to its viewport, so the click lands at the centre of the
// cell's visual rectangle there; the item at that row and column has to exist.
void pulsarCelda(frmTabla* t, int fila, int columna)
{
    QTableWidget* g = t->grdTabla;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(fila, columna)).center());
}

} // namespace

// Needed so QTest::addColumn<Datos> and QFETCH can store a Datos in the test data table.
Q_DECLARE_METATYPE(CalculadoraCaida::Datos)

class TestCaida : public QObject {
    Q_OBJECT

private slots:
    // ---- logic

    void calcular_data()
    {
        // The expected text uses a comma decimal: a percentage with two decimals in caída mode,
        // the name of a standard section in section mode.
        QTest::addColumn<Datos>("d");
        QTest::addColumn<QString>("texto");
        const Modo C = Modo::Caida, S = Modo::Seccion;
        // 10000 x 50 / (56 x 6 x 400) = 3,72 V; 0,93 %
        QTest::newRow("caída trifásica") << datos(C, true, "10000", "400", "50", "1", "6", "") << "0,93";
        // 2 x 10000 x 50 / (56 x 6 x 230) = 12,94 V; 5,63 %
        QTest::newRow("caída monofásica") << datos(C, false, "10000", "230", "50", "1", "6", "") << "5,63";
        // 3,72 / 0,85 = 4,38 V; 1,09 %
        QTest::newRow("caída con coseno y sección con coma")
            << datos(C, true, "2500", "400", "50", "0,85", "1,5", "") << "1,09";
        // A zero length is accepted and gives 0,00, while a zero power or voltage counts as
        // missing data in faltanDatos.
        QTest::newRow("longitud 0") << datos(C, true, "10000", "400", "0", "1", "6", "") << "0,00";
        // e = 4 V, S = 5,58 mm2
        QTest::newRow("sección 5,58 da 6") << datos(S, true, "10000", "400", "50", "1", "6", "1") << "6";
        // S = 10752 x 50 / (56 x 4 x 400) = 6 exactly: strictly greater
        QTest::newRow("sección igual a una estándar")
            << datos(S, true, "10752", "400", "50", "1", "1", "1") << "10";
        // 2 x 2300 x 20 / (56 x 6,9 x 230 x 1) = 1,04 mm2
        QTest::newRow("sección monofásica 3 %")
            << datos(S, false, "2300", "230", "20", "1", "1", "3") << "1,5";
        // Half of one percent is e = 2 V, so S = 10000 x 50 / (56 x 2 x 400) = 11,16 mm2 and the
        // next standard section is 16.
        QTest::newRow("sección con caída decimal")
            << datos(S, true, "10000", "400", "50", "1", "6", "0,5") << "16";
    }
    // The slot named calcular hides the namespace function inside the class, which is why the call
    // below is qualified; states are compared as ints to match the scoped enum values as plain
    // numbers.
    void calcular()
    {
        QFETCH(Datos, d);
        QFETCH(QString, texto);
        const Resultado r = CalculadoraCaida::calcular(d);
        QCOMPARE(int(r.estado), int(Resultado::Estado::Correcto));
        QCOMPARE(r.texto, texto);
    }

    // Every missing or zero required field, and a number with two commas, all count as missing
    // data with the same message, not as an invalid value.
    void faltanDatos_data()
    {
        QTest::addColumn<Datos>("d");
        const Modo C = Modo::Caida, S = Modo::Seccion;
        QTest::newRow("sin potencia") << datos(C, true, "", "400", "50", "1", "6", "");
        QTest::newRow("potencia 0") << datos(C, true, "0", "400", "50", "1", "6", "");
        QTest::newRow("sin tensión") << datos(C, true, "10000", "", "50", "1", "6", "");
        QTest::newRow("tensión 0") << datos(C, true, "10000", "0", "50", "1", "6", "");
        QTest::newRow("sin longitud") << datos(C, true, "10000", "400", "", "1", "6", "");
        QTest::newRow("sin coseno") << datos(C, true, "10000", "400", "50", "", "6", "");
        QTest::newRow("coseno con dos comas") << datos(C, true, "10000", "400", "50", "0,8,5", "6", "");
        QTest::newRow("sin sección") << datos(C, true, "10000", "400", "50", "1", "", "");
        // In section mode the drop is required; in caída mode the same empty field is accepted, as
        // the calcular rows show.
        QTest::newRow("sin caída en modo sección") << datos(S, true, "10000", "400", "50", "1", "6", "");
        QTest::newRow("caída 0") << datos(S, true, "10000", "400", "50", "1", "6", "0");
    }
    void faltanDatos()
    {
        QFETCH(Datos, d);
        const Resultado r = CalculadoraCaida::calcular(d);
        QCOMPARE(int(r.estado), int(Resultado::Estado::FaltanDatos));
        QCOMPARE(r.mensaje,
                 QStringLiteral("Complete todos los datos solicitados antes de realizar el cálculo de "
                                "la caída de tensión."));
    }

    // 1116,07 mm2 exceeds the last standard section, and the message quotes the unrounded value
    // with its full decimals.
    void seccionFueraDeRango()
    {
        // S = 1.000.000 x 100 / (56 x 4 x 400) = 1116,07 mm2
        const Resultado r =
            CalculadoraCaida::calcular(datos(Modo::Seccion, true, "1000000", "400", "100", "1", "6", "1"));
        QCOMPARE(int(r.estado), int(Resultado::Estado::FueraDeRango));
        QCOMPARE(r.mensaje,
                 QStringLiteral("La sección máxima estándar es de 300 mm².\nCon lo datos introducidos "
                                "la sección necesaria sería de 1116,07142857143 mm²"));
    }

    // An empty potencia column stands for no value; the comparison maps the empty optional to ""
    // through value_or.
    void potenciaDesdeIntensidad_data()
    {
        QTest::addColumn<QString>("intensidad");
        QTest::addColumn<QString>("tension");
        QTest::addColumn<QString>("coseno");
        QTest::addColumn<bool>("trifasica");
        QTest::addColumn<QString>("potencia"); // "" for none
        // The current's active power: U x I x cos, times sqrt(3) three-phase.
        QTest::newRow("monofásica") << "20"
                                    << "230"
                                    << "1" << false << "4600";
        QTest::newRow("monofásica con coseno") << "12,5"
                                               << "230"
                                               << "0,8" << false << "2300";
        // sqrt(3) x 400 x 63 x 1 = 43647,68 W, rounded to two decimals with a comma.
        QTest::newRow("63 A trifásica") << "63"
                                        << "400"
                                        << "1" << true << "43647,68";
        QTest::newRow("trifásica con coseno") << "10"
                                              << "400"
                                              << "0,85" << true << "5888,97";
        // Zero current, missing voltage or cosine, a cosine above 1, text that is not a number and
        // a 1 followed by 30 zeros all yield no power.
        QTest::newRow("intensidad 0") << "0"
                                      << "230"
                                      << "1" << false << "";
        QTest::newRow("sin tensión") << "20"
                                     << ""
                                     << "1" << false << "";
        QTest::newRow("sin coseno") << "20"
                                    << "230"
                                    << "" << false << "";
        QTest::newRow("coseno 1,01") << "20"
                                     << "230"
                                     << "1,01" << false << "";
        QTest::newRow("no numérica") << "veinte"
                                     << "230"
                                     << "1" << false << "";
        QTest::newRow("enorme") << "1" + QString(30, '0') << "230"
                                << "1" << false << "";
    }
    void potenciaDesdeIntensidad()
    {
        QFETCH(QString, intensidad);
        QFETCH(QString, tension);
        QFETCH(QString, coseno);
        QFETCH(bool, trifasica);
        QFETCH(QString, potencia);
        QCOMPARE(
            CalculadoraCaida::potenciaDesdeIntensidad(intensidad, tension, coseno, trifasica).value_or(""),
            potencia);
    }

    // Feeds the power derived from 63 A into the section calculation; at 1 % it needs 9,74 mm2, so
    // the section is 10 for both cosines tried.
    void sesentaYTresAmperiosDan10()
    {
        // 63 A three-phase at 400 V, 20 m, 1 %: 43.647 W need 9,74 mm2, so 10
        // (the current taken as 400 x 63 W gave 5,63 mm2 and a 6 mm2 cable).
        for (const QString cos : {"1", "0,9"}) {
            Datos d = datos(Modo::Seccion, true, {}, "400", "20", cos, "1", "1");
            // Dereferenced without a check, so this relies on these inputs always yielding a
            // power.
            d.potencia = *CalculadoraCaida::potenciaDesdeIntensidad("63", "400", cos, true);
            const Resultado r = CalculadoraCaida::calcular(d);
            QCOMPARE(int(r.estado), int(Resultado::Estado::Correcto));
            QCOMPARE(r.texto, QStringLiteral("10"));
        }
    }

    // Invalid values give DatoNoValido and an empty result; the expected messages come from the
    // calculator's own functions, so the rows do not repeat their wording.
    void datosNoValidos_data()
    {
        QTest::addColumn<Datos>("d");
        QTest::addColumn<QString>("mensaje");
        const Modo C = Modo::Caida, S = Modo::Seccion;
        const QString cos = CalculadoraCaida::mensajeCoseno();
        const QString noValido = CalculadoraCaida::mensajeNoValido();
        // A cosine of 0, even written "0,0", is an invalid value, whereas a zero power is missing
        // data; 1,01 and 5 show that the cosine may not exceed 1.
        for (const char* c : {"0", "1,01", "5", "0,0"}) {
            QTest::addRow("caída con coseno %s", c)
                << datos(C, true, "10000", "400", "50", c, "6", "") << cos;
            QTest::addRow("sección con coseno %s", c)
                << datos(S, true, "10000", "400", "50", c, "6", "1") << cos;
        }
        const QString tension = CalculadoraCaida::mensajeTension();
        // 400230 is what appending 230 to 400 produces in the window
        // (tensionSobreSeleccionYFueraDeRango); 1000,5 and 15000 are refused as well.
        for (const char* u : {"400230", "1000,5", "15000"}) {
            QTest::addRow("caída a %s V", u) << datos(C, true, "10000", u, "50", "1", "6", "") << tension;
            QTest::addRow("sección a %s V", u) << datos(S, true, "10000", u, "50", "1", "6", "1") << tension;
        }
        QTest::newRow("potencia enorme")
            << datos(C, true, "1" + QString(12, '0'), "400", "50", "1", "6", "") << noValido;
        QTest::newRow("longitud enorme")
            << datos(S, true, "1000", "400", "1" + QString(300, '0'), "1", "6", "1") << noValido;
        // A tiny voltage and cosine with a huge power leave no finite result, which must be
        // refused rather than shown as a number.
        QTest::newRow("caída sin resultado finito")
            << datos(C, true, "900000000", "0,000001", "1000", "0,001", "1,5", "") << noValido;
        QTest::newRow("sección sin resultado finito")
            << datos(S, true, "900000000", "0,000001", "1000", "0,001", "6", "0,000001") << noValido;
    }
    void datosNoValidos()
    {
        QFETCH(Datos, d);
        QFETCH(QString, mensaje);
        const Resultado r = CalculadoraCaida::calcular(d);
        QCOMPARE(int(r.estado), int(Resultado::Estado::DatoNoValido));
        QCOMPARE(r.mensaje, mensaje);
        // No partial result text is left behind on refusal.
        QVERIFY(r.texto.isEmpty());
    }

    // Three-phase: 10000 / (sqrt(3) x 400 x 1) = 14,43 A; single-phase: 10000 / (230 x 0,9) =
    // 48,31 A; with the second argument true, the given "25,5" comes back unchanged.
    void intensidadParaTabla()
    {
        const Datos tri = datos(Modo::Seccion, true, "10000", "400", "50", "1", "6", "1");
        QCOMPARE(CalculadoraCaida::intensidadParaTabla(tri, false, {}).texto, QStringLiteral("14,43"));
        Datos mono = tri;
        mono.trifasica = false;
        mono.tension = "230";
        mono.coseno = "0,9";
        QCOMPARE(CalculadoraCaida::intensidadParaTabla(mono, false, {}).texto, QStringLiteral("48,31"));
        QCOMPARE(CalculadoraCaida::intensidadParaTabla(tri, true, "25,5").texto, QStringLiteral("25,5"));
        Datos sinCoseno = tri;
        sinCoseno.coseno.clear();
        const Resultado falta = CalculadoraCaida::intensidadParaTabla(sinCoseno, false, {});
        QCOMPARE(int(falta.estado), int(Resultado::Estado::FaltanDatos));
        // A missing cosine here gives the table's own missing-data message, not the calculator's
        // general one.
        QCOMPARE(falta.mensaje, CalculadoraCaida::mensajeFaltanDatosTabla());
        Datos cos5 = tri;
        cos5.coseno = "5";
        QCOMPARE(CalculadoraCaida::intensidadParaTabla(cos5, false, {}).mensaje,
                 CalculadoraCaida::mensajeCoseno());
        Datos enorme = tri;
        enorme.potencia = "1" + QString(200, '0');
        QCOMPARE(int(CalculadoraCaida::intensidadParaTabla(enorme, false, {}).estado),
                 int(Resultado::Estado::DatoNoValido));
    }

    // The larger of the two values wins and a tie goes to the table value; if one is empty the
    // other is returned. "10" beating "6" shows the comparison is numeric, since in text order
    // "10" sorts first.
    void recomendado_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("valor");
        QTest::newRow("la tabla es mayor") << "10"
                                           << "6"
                                           << "10";
        QTest::newRow("el cálculo es mayor") << "4"
                                             << "6"
                                             << "6";
        QTest::newRow("empate: la tabla") << "6"
                                          << "6"
                                          << "6";
        QTest::newRow("sin valor de tabla") << ""
                                            << "6"
                                            << "6";
        QTest::newRow("sin resultado") << "2,5"
                                       << ""
                                       << "2,5";
        QTest::newRow("decimales con coma") << "1"
                                            << "1,5"
                                            << "1,5";
        QTest::newRow("2,5 frente a 2") << "2,5"
                                        << "2"
                                        << "2,5";
    }
    void recomendado()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, resultado);
        QFETCH(QString, valor);
        QCOMPARE(CalculadoraCaida::recomendado(tabla, resultado), valor);
    }

    // ---- window

    void abreEnModoSeccionYCambiaDeModo()
    {
        Entorno e;
        frmCaida w;
        // The window opens in section mode: the drop box is shown and the section combo hidden;
        // caída mode swaps them.
        QCOMPARE(w.windowTitle(), QStringLiteral("Cálculo de la Sección"));
        QCOMPARE(w.lblInstrucciones->text(),
                 QStringLiteral("Introduzca los datos necesarios y pulse el botón de "
                                "'Calcular' para obtener la Sección"));
        QCOMPARE(w.lblResultadoTitulo->text(), QStringLiteral("Sección según cálculo:"));
        QVERIFY(!w.txtCaida->isHidden());
        QVERIFY(w.cmbSeccion->isHidden());
        QVERIFY(!w.lblRecomendado->isHidden());
        // The standard sections in their stored order, the first chosen.
        QStringList l;
        for (int i = 0; i < w.cmbSeccion->count(); ++i)
            l << w.cmbSeccion->itemText(i);
        QCOMPARE(l, kEstandar);
        QCOMPARE(w.cmbSeccion->currentIndex(), 0);

        // Results are set by hand first so the mode switch can be seen emptying them.
        w.lblResultado->setText("6");
        w.lblTabla->setText("10");
        w.lblRecomendado->setText("10");
        w.optCaida->click();
        QCOMPARE(w.windowTitle(), QStringLiteral("Cálculo de la Caída de Tensión"));
        QCOMPARE(w.lblQuinto->text(), QStringLiteral("Sección:"));
        QCOMPARE(w.lblUnidadQuinto->text(), QStringLiteral("mm²"));
        QCOMPARE(w.lblResultadoTitulo->text(), QStringLiteral("Caída de Tensión:"));
        QCOMPARE(w.lblUnidadResultado->text(), QStringLiteral("%"));
        QCOMPARE(w.lblTablaTitulo->text(), QStringLiteral("I.M.A. según Tabla:"));
        QCOMPARE(w.lblUnidadTabla->text(), QStringLiteral("A"));
        QVERIFY(w.cmdTabla->toolTip().startsWith(QStringLiteral("Seleccione la Sección y pulse aquí")));
        QVERIFY(w.lblRecomendado->isHidden());
        QVERIFY(w.lblResultado->text().isEmpty() && w.lblTabla->text().isEmpty() &&
                w.lblRecomendado->text().isEmpty());
    }

    // Typing always appends: with the cursor at 0, '1' turns "5" into "51"; a letter, a dot and
    // Ctrl+V are dropped, while Backspace and the comma pass.
    void teclearAnadeAlFinal()
    {
        Entorno e;
        frmCaida w;
        w.show();
        w.txtPotencia->setText("5");
        w.txtPotencia->setCursorPosition(0);
        QTest::keyClick(w.txtPotencia, '1');
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("51"));
        QTest::keyClick(w.txtPotencia, 'x');
        QTest::keyClick(w.txtPotencia, '.');
        QTest::keyClick(w.txtPotencia, 'v', Qt::ControlModifier);
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("51"));
        QTest::keyClick(w.txtPotencia, Qt::Key_Backspace); // backspace passes
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("5"));
        QTest::keyClick(w.txtCoseno, '0');
        QTest::keyClick(w.txtCoseno, ',');
        QTest::keyClick(w.txtCoseno, '9');
        QCOMPARE(w.txtCoseno->text(), QStringLiteral("0,9"));
    }

    void calcularCaidaYVaciarAlCambiar()
    {
        Entorno e;
        frmCaida w;
        w.show();
        w.optCaida->click();
        rellenar(w, "10000", "400", "50", "1");
        w.cmbSeccion->setCurrentText("6");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(w.lblResultado->text(), QStringLiteral("0,93"));
        QVERIFY(e.avisos.vistos.isEmpty());
        // Changing the phases empties the result, and so does any key in a data box.
        w.optMonofasica->click(); // choosing the phases empties the result
        QVERIFY(w.lblResultado->text().isEmpty());
        escribir(w.txtTension, "230");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(w.lblResultado->text(), QStringLiteral("5,63"));
        // 10000 x 50 / (56 x 6 x 230) = 12,94 V, which is 5,63 % of 230 V; one more key in the
        // length box clears it again.
        QTest::keyClick(w.txtLongitud, '0');
        QVERIFY(w.lblResultado->text().isEmpty());
    }

    void faltanDatosEnLaVentana()
    {
        Entorno e;
        frmCaida w;
        w.show();
        // The empty length makes exactly one critical "Faltan datos" message and leaves the result
        // empty.
        rellenar(w, "10000", "400", "", "1");
        escribir(w.txtCaida, "1");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto, CalculadoraCaida::mensajeFaltanDatos());
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Faltan datos"));
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Critico);
        QVERIFY(w.lblResultado->text().isEmpty());
    }

    void entradaDeIntensidadRellenaLaPotencia()
    {
        Entorno e;
        frmCaida w;
        w.show();
        QTest::mouseClick(w.cmdIntensidad, Qt::LeftButton);
        // In intensity entry the current box replaces the power box, and the power is derived on
        // leaving the voltage or cosine box.
        QVERIFY(w.entradaIntensidad());
        QCOMPARE(w.cmdIntensidad->text(), QStringLiteral("Potencia"));
        QCOMPARE(w.lblPotencia->text(), QStringLiteral("Intensidad"));
        QCOMPARE(w.lblUnidadPotencia->text(), QStringLiteral("A"));
        QVERIFY(!w.txtIntensidad->isHidden() && w.txtPotencia->isHidden());
        w.txtIntensidad->setText("20");
        escribir(w.txtTension, "230");
        perderFoco(w.txtTension);
        // Without a cosine the power cannot be derived, so the box stays empty.
        QCOMPARE(w.txtPotencia->text(), QString()); // no power factor yet
        escribir(w.txtCoseno, "1");
        perderFoco(w.txtCoseno);
        // Three-phase is the default: sqrt(3) x 230 x 20 = 7967,43 W; switching to single-phase
        // recomputes it as 230 x 20 = 4600 with no focus event.
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("7967,43")); // three-phase: sqrt(3) x 230 x 20
        w.optMonofasica->click();
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("4600"));
        // Calcular recomputes it first.
        w.txtIntensidad->setText("40");
        escribir(w.txtLongitud, "20");
        escribir(w.txtCaida, "3");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("9200"));
        // S = 2 x 9200 x 20 / (56 x 6,9 x 230) = 4,17 mm2
        QCOMPARE(w.lblResultado->text(), QStringLiteral("6"));
        QCOMPARE(w.lblRecomendado->text(), QStringLiteral("6"));
        // Toggling back restores the power captions.
        QTest::mouseClick(w.cmdIntensidad, Qt::LeftButton);
        QCOMPARE(w.cmdIntensidad->text(), QStringLiteral("Intensidad"));
        QCOMPARE(w.lblPotencia->text(), QStringLiteral("Potencia:"));
    }

    void panelDeValoresRecomendados()
    {
        Entorno e;
        frmCaida w;
        w.show();
        QVERIFY(w.fraRecomendados->isHidden());
        ganarFoco(w.txtCaida);
        QVERIFY(w.fraRecomendados->isVisible());
        // The panel's first label is checked, which names the first recommended value.
        QVERIFY(w.fraRecomendados->findChild<QLabel*>()->text() == QStringLiteral("Acometida"));
        perderFoco(w.txtCaida);
        QVERIFY(w.fraRecomendados->isHidden());
    }

    void tablaEnModoCaida()
    {
        Entorno e;
        frmCaida w;
        w.show();
        w.optCaida->click();
        w.cmbSeccion->setCurrentText("6");
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
        // tabla() gives the open table window, or null when none was opened.
        frmTabla* t = w.tabla();
        QVERIFY(t);
        QVERIFY(t->isVisible());
        QCOMPARE(int(t->modo()), int(frmTabla::Modo::Caida));
        QCOMPARE(t->lblSeccion->text(), QStringLiteral("Sección utilizada:"));
        QCOMPARE(t->lblIMA->text(), QStringLiteral("I. M. A. según la tabla:"));
        // In caída mode the table starts on the calculator's section.
        QCOMPARE(t->cmbSeccion->currentText(), QStringLiteral("6"));
        pulsarCelda(t, 0, 2); // A1, 3 conductors PVC
        QTest::mouseClick(t->cmdAceptar, Qt::LeftButton);
        // Row 0, column 2 holds 27 A for 6 mm2, and Aceptar carries that current back.
        QCOMPARE(w.lblTabla->text(), QStringLiteral("27"));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void tablaEnModoSeccionYValorRecomendado()
    {
        Entorno e;
        frmCaida w;
        w.show();
        rellenar(w, "10000", "400", "50", "1");
        escribir(w.txtCaida, "1");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(w.lblResultado->text(), QStringLiteral("6"));
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
        frmTabla* t = w.tabla();
        QVERIFY(t);
        QCOMPARE(int(t->modo()), int(frmTabla::Modo::Seccion));
        QCOMPARE(t->lblSeccion->text(), QStringLiteral("Sección a utilizar"));
        QCOMPARE(t->lblIMA->text(), QStringLiteral("IMA para el cálculo"));
        // The table receives the design current from intensidadParaTabla: 10000 / (sqrt(3) x 400)
        // = 14,43 A, and starts with no section chosen.
        QCOMPARE(t->lblIntensidad->text(), QStringLiteral("14,43"));
        QCOMPARE(t->cmbSeccion->currentIndex(), -1);
        pulsarCelda(t, 2, 5); // B1, 2 conductors PVC: 15 A at 1,5
        QTest::mouseClick(t->cmdAceptar, Qt::LeftButton);
        QCOMPARE(w.lblTabla->text(), QStringLiteral("1,5"));
        // The table chose 1,5 but the computed 6 is larger, so the recommendation stays at 6.
        QCOMPARE(w.lblRecomendado->text(), QStringLiteral("6"));

        // A table section above the computed one is the recommended value.
        escribir(w.txtPotencia, "100000");
        escribir(w.txtCaida, "5");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(w.lblResultado->text(), QStringLiteral("16")); // 11,16 mm2
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
        t = w.tabla();
        // 100000 / (sqrt(3) x 400) = 144,34 A.
        QCOMPARE(t->lblIntensidad->text(), QStringLiteral("144,34"));
        pulsarCelda(t, 2, 5);
        QTest::mouseClick(t->cmdAceptar, Qt::LeftButton);
        // The cell's column picks 70 mm2 at 160 A, above the computed 16, so the table value
        // becomes the recommendation.
        QCOMPARE(w.lblTabla->text(), QStringLiteral("70")); // 160 A; 50 carries only 125 A
        QCOMPARE(w.lblRecomendado->text(), QStringLiteral("70"));
    }

    void tablaEnModoSeccionSinDatos()
    {
        Entorno e;
        frmCaida w;
        w.show();
        rellenar(w, "10000", "", "50", "1");
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
        // Missing voltage stops the table from opening, with one critical message naming the three
        // fields it needs.
        QVERIFY(!w.tabla());
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto,
                 QStringLiteral("Complete la Potencia, la Tensión y el Coseno de Fi antes de continuar."));
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Faltan datos"));
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Critico);
    }

    void elMenuAbreLaCalculadoraUnaSolaVez()
    {
        Entorno e;
        mdiBT m;
        m.show();
        m.ejecutarComando(QStringLiteral("mnuCalc"));
        frmCaida* w = m.ventana<frmCaida>(QStringLiteral("frmCaida"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cálculo de la Sección"));
        m.ejecutarComando(QStringLiteral("mnuCalc"));
        // A second mnuCalc reuses the open calculator instead of adding a subwindow.
        QCOMPARE(m.area()->subWindowList().size(), 1);
        QCOMPARE(m.ventana<frmCaida>(QStringLiteral("frmCaida")), w);
        const Qt::WindowFlags f = m.area()->subWindowList().first()->windowFlags();
        // The calculator's subwindow has neither a maximize nor a minimize button.
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint) && !(f & Qt::WindowMinimizeButtonHint));
        QTest::mouseClick(w->cmdSalir, Qt::LeftButton);
        // QTRY polls, so the removal of the subwindow is awaited rather than expected on the same
        // line.
        QTRY_COMPARE(m.area()->subWindowList().size(), 0);
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void sesentaYTresAmperiosEnLaVentana()
    {
        Entorno e;
        frmCaida w;
        w.show();
        QTest::mouseClick(w.cmdIntensidad, Qt::LeftButton);
        w.txtIntensidad->setText("63");
        // The power argument is empty because in intensity entry the hidden power box is filled by
        // Calcular from the 63 A.
        rellenar(w, "", "400", "20", "1");
        escribir(w.txtCaida, "1");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(w.txtPotencia->text(), QStringLiteral("43647,68"));
        QCOMPARE(w.lblResultado->text(), QStringLiteral("10"));
    }

    void cosenoFueraDeRangoEnLaVentana_data()
    {
        QTest::addColumn<QString>("coseno");
        QTest::newRow("0") << "0";
        QTest::newRow("1,01") << "1,01";
        QTest::newRow("5") << "5";
    }
    // An out-of-range cosine is reported on leaving its box, again on Calcular and again before
    // the table, three identical messages in all, with no result and no table.
    void cosenoFueraDeRangoEnLaVentana()
    {
        QFETCH(QString, coseno);
        Entorno e;
        frmCaida w;
        w.show();
        rellenar(w, "10000", "400", "50", coseno);
        escribir(w.txtCaida, "1");
        perderFoco(w.txtCoseno); // said on leaving the box
        QCOMPARE(e.avisos.vistos.size(), 1);
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton); // and again on calculating
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);    // and before the table
        QCOMPARE(e.avisos.vistos.size(), 3);
        for (const auto& v : e.avisos.vistos) {
            QCOMPARE(v.texto, CalculadoraCaida::mensajeCoseno());
            QCOMPARE(v.titulo, QStringLiteral("Datos no válidos"));
        }
        QVERIFY(w.lblResultado->text().isEmpty());
        QVERIFY(!w.tabla());
    }

    // Keys: '*' select all, '<' backspace, '^' home, '>' shift+right (selects
    // one character); digits and the comma are typed as they are.
    void tecleoSobreSeleccion_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("despues");
        QTest::newRow("seleccionar todo y borrar") << "400"
                                                   << "*<"
                                                   << "";
        QTest::newRow("escribir sobre todo") << "400"
                                             << "*230"
                                             << "230";
        // Home then Shift+Right selects the first "4", so the typed 2 replaces only that
        // character; without a selection a key goes to the end instead.
        QTest::newRow("escribir sobre una parte") << "400"
                                                  << "^>2"
                                                  << "200";
        QTest::newRow("sin selección va al final") << "5"
                                                   << "^1"
                                                   << "51";
        QTest::newRow("borrar sin selección") << "400"
                                              << "<"
                                              << "40";
        // A letter over a selection is dropped and the selected text stays.
        QTest::newRow("letras sobre selección se descartan") << "400"
                                                             << "*x"
                                                             << "400";
    }
    void tecleoSobreSeleccion()
    {
        QFETCH(QString, antes);
        QFETCH(QString, teclas);
        QFETCH(QString, despues);
        Entorno e;
        frmCaida w;
        w.show();
        // The same key sequence runs on all five boxes, and every one of them must end with the
        // same text.
        for (QLineEdit* c : {w.txtPotencia, w.txtTension, w.txtLongitud, w.txtCoseno, w.txtCaida}) {
            escribir(c, antes);
            for (QChar t : teclas) {
                if (t == '*')
                    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
                else if (t == '<')
                    QTest::keyClick(c, Qt::Key_Backspace);
                else if (t == '^')
                    QTest::keyClick(c, Qt::Key_Home);
                else if (t == '>')
                    QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
                else
                    QTest::keyClick(c, t.toLatin1());
            }
            // The failure message names the box and shows what it holds.
            QVERIFY2(c->text() == despues, qPrintable(c->objectName() + ": " + c->text()));
        }
    }

    // 230 typed over a selected 400 computes at 230 V; typed after it, the
    // 400230 V are refused with the reason, never shown as 0,00 %.
    void tensionSobreSeleccionYFueraDeRango()
    {
        Entorno e;
        frmCaida w;
        w.show();
        w.optCaida->click();
        w.cmbSeccion->setCurrentText("6");
        rellenar(w, "10000", "400", "50", "1");
        // Ctrl+A then 230 replaces the 400: 10000 x 50 / (56 x 6 x 230) = 6,47 V, which is 2,81 %.
        QTest::keyClick(w.txtTension, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.txtTension, "230");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(w.lblResultado->text(), QStringLiteral("2,81"));
        // Without the selection the keys are appended, giving 230230 V, which must be refused with
        // the voltage message and an empty result.
        w.txtTension->deselect();
        QTest::keyClicks(w.txtTension, "230");
        QCOMPARE(w.txtTension->text(), QStringLiteral("230230"));
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto, CalculadoraCaida::mensajeTension());
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Datos no válidos"));
        QVERIFY(w.lblResultado->text().isEmpty());
    }

    void valoresDeTablaSeVacianAlCambiarLosDatos()
    {
        Entorno e;
        frmCaida w;
        w.show();
        rellenar(w, "10000", "400", "50", "1");
        escribir(w.txtCaida, "1");
        QLineEdit* cajas[] = {w.txtPotencia, w.txtTension, w.txtLongitud, w.txtCoseno, w.txtCaida};
        for (QLineEdit* c : cajas) {
            QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
            QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
            frmTabla* t = w.tabla();
            QVERIFY(t);
            pulsarCelda(t, 2, 5);
            QTest::mouseClick(t->cmdAceptar, Qt::LeftButton);
            QVERIFY(!w.lblTabla->text().isEmpty() && !w.lblRecomendado->text().isEmpty());
            // One key in any data box clears both the table value and the recommendation; the
            // Backspace after it restores the data for the next round.
            QTest::keyClick(c, '1');
            QVERIFY2(w.lblTabla->text().isEmpty() && w.lblRecomendado->text().isEmpty(),
                     qPrintable(c->objectName()));
            QTest::keyClick(c, Qt::Key_Backspace);
        }
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
        pulsarCelda(w.tabla(), 2, 5);
        QTest::mouseClick(w.tabla()->cmdAceptar, Qt::LeftButton);
        // Changing the phases clears them too, and none of these steps raises a message.
        w.optMonofasica->click();
        QVERIFY(w.lblTabla->text().isEmpty() && w.lblRecomendado->text().isEmpty());
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void seccionDeLaTablaVuelveConSuIntensidad()
    {
        Entorno e;
        frmCaida w;
        w.show();
        w.optCaida->click();
        w.cmbSeccion->setCurrentText("6");
        QTest::mouseClick(w.cmdTabla, Qt::LeftButton);
        frmTabla* t = w.tabla();
        pulsarCelda(t, 0, 2); // A1, 3 conductors PVC: 27 A at 6 mm2
        QCOMPARE(t->lblIntensidad->text(), QStringLiteral("27"));
        // Another section in the table: the current of the old one goes.
        t->cmbSeccion->setCurrentText("10");
        QVERIFY(t->lblIntensidad->text().isEmpty());
        pulsarCelda(t, 0, 2);
        // The same column gives 37 A at 10 mm2, and Aceptar sets both the calculator's section and
        // its table current.
        QCOMPARE(t->lblIntensidad->text(), QStringLiteral("37"));
        QTest::mouseClick(t->cmdAceptar, Qt::LeftButton);
        // The calculator takes the section with its current.
        QCOMPARE(w.cmbSeccion->currentText(), QStringLiteral("10"));
        QCOMPARE(w.lblTabla->text(), QStringLiteral("37"));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void seccionMayorQueLaMaximaEstandar()
    {
        Entorno e;
        frmCaida w;
        w.show();
        rellenar(w, "1000000", "400", "100", "1");
        escribir(w.txtCaida, "1");
        QTest::mouseClick(w.cmdCalcular, Qt::LeftButton);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(
            e.avisos.vistos[0].texto.startsWith(QStringLiteral("La sección máxima estándar es de 300 mm².")));
        // Unlike missing data, the out-of-range message carries no icon, and no result is shown.
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Ninguno);
        QVERIFY(w.lblResultado->text().isEmpty());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCaida)
#include "tst_caida.moc"
