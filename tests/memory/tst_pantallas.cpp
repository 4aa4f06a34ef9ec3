// The memory screens on their real widgets: the load forecast, the loads
// grid, the circuit blocks and their keys, pop-ups and filters, the checks of
// the accept, the diagram tab, and a memory saved and loaded again.

#include "Entorno.h"

#include "core/Module1.h"
#include "core/Ventanas.h"
#include "data/Conectar.h"
#include "diagram/frmesquema.h"
#include "memory/frmMemoriaQt.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

using namespace CuadroCircuitos;
using Memoria::Lista;

namespace {

// The four tab pages in a window, and the memory screens built into them.
struct Pantallas {
    // The top-level window; the tab widget, its four pages and everything the extension builds
    // into them are its children, so they go with it.
    QWidget ventana;
    QTabWidget* tabs;
    // The pages in tab order: index 1 holds the load forecast, index 2 the circuit blocks and
    // index 3 the diagram, as the tests switch to them.
    std::array<QWidget*, 4> paginas{};
    // The memory screens built over the pages; null if crearExtensionMemoria returns something
    // that is not an ExtensionMemoria.
    std::unique_ptr<ExtensionMemoria> m;

    // Builds the four tabs, hands their pages to crearExtensionMemoria and shows the window at a
    // fixed size, so geometry checks (pop-ups inside the window, editors over cells) see a
    // laid-out window.
    Pantallas()
    {
        tabs = new QTabWidget(&ventana);
        const char* titulos[] = {"Memoria Técnica I", "Memoria Técnica II", "Memoria Técnica III", "Esquema"};
        for (int i = 0; i < 4; ++i) {
            paginas[i] = new QWidget;
            tabs->addTab(paginas[i], QString::fromUtf8(titulos[i]));
        }
        auto* l = new QVBoxLayout(&ventana);
        l->addWidget(tabs);
        m.reset(dynamic_cast<ExtensionMemoria*>(crearExtensionMemoria(paginas, &ventana)));
        ventana.resize(1500, 950);
        ventana.show();
        // Focus-driven behaviour needs an active window: pop-ups that open on setFocus, checks
        // that run when a box loses the focus. A timed-out activation only logs a warning and the
        // test goes on.
        QApplication::setActiveWindow(&ventana);
        if (!QTest::qWaitForWindowActive(&ventana))
            qWarning("La ventana de prueba no se activó");
    }
    // The extension is destroyed before the window and pages it was built into.
    ~Pantallas() { m.reset(); }

    // A tab change is itself tested: it hides the pop-ups and brings the circuit blocks back to
    // the first one.
    void pestana(int i) { tabs->setCurrentIndex(i); }
};

// Types ASCII text into a box that has the focus, as the user would.
void escribir(QWidget* w, const QString& texto)
{
    // The focus comes first so the box's focus handlers (pop-ups, checks) run as they would for
    // the user. selectAll makes a line edit's text be replaced, while other widgets, such as the
    // descriptive text, get the keys appended. keyClicks sends one key event per character, so
    // each box's input filter applies: "a1,2x" becomes "12" in a digits-only box.
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    QTest::keyClicks(w, texto);
}

// Losing the focus is what fires the leave-box checks: minimums, warnings and totals.
void salir(QWidget* w)
{
    w->clearFocus();
}

// Gives the texts of all recorded warnings in order, so a whole sequence can be compared in one
// QCOMPARE.
QStringList textos(const AvisosGrabados& a)
{
    QStringList t;
    for (const auto& v : a.vistos)
        t << v.texto;
    return t;
}

} // namespace

class TstPantallas : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup run around every test function and every data row, so each starts with a
    // new Entorno and an empty record of warnings and answers.
    void init() { m_entorno = std::make_unique<Entorno>(); }
    void cleanup() { m_entorno.reset(); }

    void prevision_data();
    void prevision();
    void localesOficinasEstablecimientos();
    void gradosYSuperficie();
    void filtrosYPopups();
    void rejillaCargas();
    void teclasDeCircuitos();
    void limitesYBloqueServicios();
    void popupsDeCircuitos();
    void filasFijas();
    void comprobacionesAlAceptar();
    void cambioDeBloqueAcepta();
    void guardarYCargarTodo();
    void materialDeLaAcometida_data();
    void materialDeLaAcometida();
    void previsionReabreConSusDatos_data();
    void previsionReabreConSusDatos();
    void proteccionesSeCierra_data();
    void proteccionesSeCierra();
    void esquema();

private:
    std::unique_ptr<Entorno> m_entorno;
};

// Each row gives the dwelling count and demand of row 1 (n1, d1) and row 2 (n2, d2), the night
// tariff, and the expected box 32. The totals work out as 26450 = 4,6 × 5750, 90850 = 15,8 × 5750,
// and 148005 = 19,8 × 7475, where 7475 is the mean of 15 dwellings at 5750 and 15 at 9200. With
// the night tariff the total is the plain sum, 5 × 5750 = 28750.
void TstPantallas::prevision_data()
{
    QTest::addColumn<QString>("n1");
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("n2");
    QTest::addColumn<QString>("d2");
    QTest::addColumn<bool>("nocturna");
    QTest::addColumn<QString>("total");
    QTest::newRow("5 de 5750") << "5"
                               << "5750"
                               << ""
                               << "" << false << "26450";
    QTest::newRow("22 viviendas") << "22"
                                  << "5750"
                                  << ""
                                  << "" << false << "90850";
    QTest::newRow("30 viviendas") << "15"
                                  << "5750"
                                  << "15"
                                  << "9200" << false << "148005";
    QTest::newRow("nocturna") << "5"
                              << "5750"
                              << ""
                              << "" << true << "28750";
    // Row 2 has only a zero count and no demand: the total is "0", not empty.
    QTest::newRow("sin viviendas") << ""
                                   << ""
                                   << "0"
                                   << "" << false << "0";
}

// Dwellings: counts typed, demands from the grade pop-ups; totals with the
// general services from their pop-ups.
void TstPantallas::prevision()
{
    QFETCH(QString, n1);
    QFETCH(QString, d1);
    QFETCH(QString, n2);
    QFETCH(QString, d2);
    QFETCH(bool, nocturna);
    QFETCH(QString, total);
    Pantallas p;
    // Tab 1 is "Memoria Técnica II", where the load forecast lives.
    p.pestana(1);
    p.m->opcionCargas(1)->click();
    p.m->listaGrado(1)->setCurrentIndex(0); // BÁSICA
    if (!n1.isEmpty())
        escribir(p.m->caja(26), n1);
    if (!n2.isEmpty())
        escribir(p.m->caja(29), n2);
    // The demand boxes, 28 for row 1 and 31 for row 2, are filled only through their pop-ups:
    // focusing opens the pop-up, and clicking the label with the wanted text writes it and hides
    // the pop-up. An empty value skips the row.
    for (const auto& [caja, valor] : {std::pair{28, d1}, std::pair{31, d2}}) {
        if (valor.isEmpty())
            continue;
        p.m->caja(caja)->setFocus();
        QVERIFY(p.m->popup()->isVisible());
        bool hecho = false;
        for (QLabel* l : p.m->popup()->etiquetas())
            if (l->text() == valor) {
                QTest::mouseClick(l, Qt::LeftButton);
                hecho = true;
                break;
            }
        // When no label matches, the test fails with the missing value as its message.
        QVERIFY2(hecho, qPrintable(valor));
        QVERIFY(!p.m->popup()->isVisible());
        salir(p.m->caja(caja));
    }
    if (nocturna)
        QTest::mouseClick(p.m->nocturna(), Qt::LeftButton);
    // Box 32 holds the dwellings' forecast, recomputed from the counts, the demands and the
    // tariff.
    QCOMPARE(p.m->txtMem(32), total);
    // General services: 7500 + 1000 from the pop-ups, plus 500 typed.
    p.m->caja(33)->setFocus();
    // elegir picks the label with that text and returns false when none has it.
    QVERIFY(p.m->popup()->elegir(QStringLiteral("7500")));
    p.m->caja(34)->setFocus();
    QVERIFY(p.m->popup()->elegir(QStringLiteral("1000")));
    escribir(p.m->caja(35), QStringLiteral("500"));
    // Box 36, the general services: 7500 + 1000 + 500 = 9000.
    QCOMPARE(p.m->txtMem(36), QStringLiteral("9000"));
    // Box 40 adds dwellings and services: for the first row, 26450 + 9000 = 35450.
    QCOMPARE(p.m->txtMem(40), QString::number(total.toInt() + 9000));
    // Valid data must raise no warning at all, and the changes mark the memory modified.
    QVERIFY(m_entorno->avisos.vistos.isEmpty());
    QVERIFY(p.m->modificado());
}

void TstPantallas::localesOficinasEstablecimientos()
{
    Pantallas p;
    AvisosGrabados& a = m_entorno->avisos;
    p.pestana(1);
    p.m->opcionCargas(1)->click();
    // Shops of 20 m2 at 100 W/m2: the 3450 W minimum.
    escribir(p.m->caja(37), QStringLiteral("20"));
    salir(p.m->caja(37));
    // Shops: 20 m2 × 100 W/m2 = 2000 W is under the 3450 W minimum. On leaving box 38 one warning
    // comes, with the text compared here, and box 39 takes 3450 instead.
    escribir(p.m->caja(38), QStringLiteral("100"));
    salir(p.m->caja(38));
    QCOMPARE(textos(a),
             QStringList{QStringLiteral(
                 "La potencia mínima por cada oficina debe ser de 3450W.\nRevise los datos introducidos")});
    QCOMPARE(a.vistos[0].titulo, QStringLiteral("Revisar información"));
    QCOMPARE(p.m->txtMem(39), QStringLiteral("3450"));
    // With no dwellings, box 32 stays "0" and the total in box 40 is the shops alone.
    QCOMPARE(p.m->txtMem(32), QStringLiteral("0"));
    QCOMPARE(p.m->txtMem(40), QStringLiteral("3450"));
    a.limpiar();
    // 50 × 100 = 5000 is above the minimum: no warning, and the computed figure is used.
    escribir(p.m->caja(37), QStringLiteral("50"));
    salir(p.m->caja(37));
    QVERIFY(a.vistos.isEmpty());
    QCOMPARE(p.m->txtMem(39), QStringLiteral("5000"));
    QCOMPARE(p.m->txtMem(40), QStringLiteral("5000"));

    // Offices: 2 on 50 m2 warn once and take 6900; on 100 m2, 10000.
    p.m->opcionCargas(2)->click();
    // Option 2 shows the offices and the industrial premises.
    escribir(p.m->caja(41), QStringLiteral("2"));
    salir(p.m->caja(41));
    // With the count but no area yet, box 43 stays 0 and no warning comes.
    QCOMPARE(p.m->txtMem(43), QStringLiteral("0"));
    escribir(p.m->caja(42), QStringLiteral("50"));
    salir(p.m->caja(42));
    // 2 offices on 50 m2 give 50 × 100 = 5000, under 2 × 3450 = 6900. The warning names the count,
    // and box 43 takes 6900.
    QCOMPARE(textos(a), QStringList{QStringLiteral("La potencia mínima por cada oficina debe ser de 3450W.\n"
                                                   "Como tiene 2 oficinas, le corresponden 6900W")});
    QCOMPARE(p.m->txtMem(43), QStringLiteral("6900"));
    // Focusing and leaving a box without changing it brings no second warning.
    p.m->caja(42)->setFocus();
    salir(p.m->caja(42));
    QCOMPARE(a.vistos.size(), 1);
    // 100 m2 × 100 = 10000 is over the 6900 minimum, so no warning comes.
    escribir(p.m->caja(42), QStringLiteral("100"));
    salir(p.m->caja(42));
    QCOMPARE(a.vistos.size(), 1);
    QCOMPARE(p.m->txtMem(43), QStringLiteral("10000"));

    // One industrial premises on 100 m2: 12500; on 50 m2 the minimum warns.
    escribir(p.m->caja(44), QStringLiteral("1"));
    salir(p.m->caja(44));
    // One industrial premises on 100 m2 gives 12500, so 125 W/m2. On 50 m2 the 6250 is under the
    // 10350 minimum, so a second warning comes and box 46 takes 10350.
    escribir(p.m->caja(45), QStringLiteral("100"));
    salir(p.m->caja(45));
    QCOMPARE(p.m->txtMem(46), QStringLiteral("12500"));
    QCOMPARE(a.vistos.size(), 1);
    escribir(p.m->caja(45), QStringLiteral("50"));
    salir(p.m->caja(45));
    QCOMPARE(a.vistos.size(), 2);
    QCOMPARE(a.vistos[1].texto,
             QStringLiteral("La potencia mínima por cada establecimiento industrial debe ser de "
                            "10350W.\nComo tiene 1 establecimientos, le corresponden 10350W"));
    QCOMPARE(p.m->txtMem(46), QStringLiteral("10350"));
    // Box 52 updates as box 51 is typed, with no focus change. The figures fit 10000 (box 43) +
    // 10350 (box 46) + 150 = 20500.
    escribir(p.m->caja(51), QStringLiteral("150"));
    QCOMPARE(p.m->txtMem(52), QStringLiteral("20500"));
}

// Row 2 is BÁSICA first. Giving row 1 BÁSICA too is undone when the list loses the focus: its
// index goes back to -1 and one "Error" warning comes.
void TstPantallas::gradosYSuperficie()
{
    Pantallas p;
    AvisosGrabados& a = m_entorno->avisos;
    p.pestana(1);
    p.m->opcionCargas(1)->click();
    QComboBox* g1 = p.m->listaGrado(1);
    QComboBox* g2 = p.m->listaGrado(2);
    g2->setCurrentIndex(0);
    g1->setFocus();
    g1->setCurrentIndex(0);
    salir(g1);
    QCOMPARE(g1->currentIndex(), -1);
    QCOMPARE(a.vistos.size(), 1);
    QCOMPARE(a.vistos[0].titulo, QStringLiteral("Error"));
    QCOMPARE(a.vistos[0].texto,
             QStringLiteral("No puede seleccionar los dos grados de electrificación iguales. Uno "
                            "debe ser Elevado y otro Básico"));
    a.limpiar();
    // Row 1 is ELEVADA while row 2 stays BÁSICA, so box 30 is checked against the BÁSICA limit.
    g1->setCurrentIndex(1); // ELEVADA
    // 160 m2 is still allowed. 161 brings one "Confirme datos" warning that points to ELEVADA, and
    // the value is kept, as the end of the test shows.
    escribir(p.m->caja(30), QStringLiteral("160"));
    salir(p.m->caja(30));
    QVERIFY(a.vistos.isEmpty());
    escribir(p.m->caja(30), QStringLiteral("161"));
    salir(p.m->caja(30));
    QCOMPARE(a.vistos.size(), 1);
    QVERIFY(
        a.vistos[0].texto.startsWith(QStringLiteral("Ha seleccionado el Grado de electrificación 'BÁSICA', "
                                                    "pero al ser la superificie superior a 160 m")));
    QVERIFY(a.vistos[0].texto.endsWith(QStringLiteral("'ELEVADA'.\n\nConfirme que los datos introducidos son "
                                                      "correctos.")));
    QCOMPARE(a.vistos[0].titulo, QStringLiteral("Confirme datos"));
    // The row 2 pop-up offers the BÁSICA values, row 1 the ELEVADA ones.
    p.m->caja(31)->setFocus();
    // The number of values in the demand pop-up follows the row's grade: two for BÁSICA (row 2,
    // box 31) and three for ELEVADA (row 1, box 28).
    QCOMPARE(p.m->popup()->etiquetas().size(), 2);
    p.m->caja(28)->setFocus();
    QCOMPARE(p.m->popup()->etiquetas().size(), 3);
    QVERIFY(p.m->popup()->elegir(QStringLiteral("14490")));
    QCOMPARE(p.m->txtMem(28), QStringLiteral("14490"));
    // The row delete picture clears its row and the night tariff.
    p.m->nocturna()->setChecked(true);
    // borrarVivienda(1) clears row 1's grade, count and demand and unticks the night tariff, but
    // leaves row 2's surface in box 30.
    escribir(p.m->caja(26), QStringLiteral("3"));
    p.m->borrarVivienda(1)->click();
    QCOMPARE(g1->currentIndex(), -1);
    QVERIFY(p.m->txtMem(26).isEmpty() && p.m->txtMem(28).isEmpty());
    QVERIFY(!p.m->nocturna()->isChecked());
    QCOMPARE(p.m->txtMem(30), QStringLiteral("161"));
}

void TstPantallas::filtrosYPopups()
{
    Pantallas p;
    p.pestana(0);
    // Box 9 keeps only digits: "a1,2x" becomes "12".
    escribir(p.m->caja(9), QStringLiteral("a1,2x"));
    QCOMPARE(p.m->txtMem(9), QStringLiteral("12"));
    escribir(p.m->caja(17), QStringLiteral("123")); // at most 2
    QCOMPARE(p.m->txtMem(17), QStringLiteral("12"));
    // Box 8 takes any text while typed, lower case and spaces included; the upper case appears
    // only after a load, as guardarYCargarTodo shows.
    escribir(p.m->caja(8), QStringLiteral("cgp-1 abc"));
    QCOMPARE(p.m->txtMem(8), QStringLiteral("cgp-1 abc"));
    // Lists copy into their hidden boxes and show or hide the other box.
    QComboBox* memoriaPor = p.m->listaMemoria(Lista::MemoriaPor);
    QVERIFY(p.m->caja(85)->isHidden());
    // Each list writes its entry's text into a hidden box (MemoriaPor into box 3). Index 4 shows
    // box 85 for another description; going back to index 0 hides box 85 but keeps its text.
    memoriaPor->setCurrentIndex(4);
    QCOMPARE(p.m->txtMem(3), QStringLiteral("OD (OTRA DESCRIPCIÓN)"));
    QVERIFY(!p.m->caja(85)->isHidden());
    escribir(p.m->caja(85), QStringLiteral("OTRA"));
    memoriaPor->setCurrentIndex(0);
    QVERIFY(p.m->caja(85)->isHidden());
    QCOMPARE(p.m->txtMem(85), QStringLiteral("OTRA"));
    // PuntoConexion at index 2 writes box 4, inner spaces included, and shows box 87. TipoLinea
    // writes box 11 with its trailing space. TipoTierra at index 3 shows box 86.
    p.m->listaMemoria(Lista::PuntoConexion)->setCurrentIndex(2);
    QCOMPARE(p.m->txtMem(4), QStringLiteral("O   (OTRO)"));
    QVERIFY(!p.m->caja(87)->isHidden());
    p.m->listaMemoria(Lista::TipoLinea)->setCurrentIndex(2);
    QCOMPARE(p.m->txtMem(11), QStringLiteral("INTERIOR "));
    p.m->listaMemoria(Lista::TipoTierra)->setCurrentIndex(3);
    QVERIFY(!p.m->caja(86)->isHidden());
    // The value pop-up of box 15.
    p.m->caja(15)->setFocus();
    // Focusing box 15 alone opens its value pop-up. A click on the second label writes "FACHADA",
    // and leaving the box hides the pop-up.
    QCOMPARE(p.m->popup()->etiquetas().size(), 3);
    QCOMPARE(p.m->popup()->etiquetas()[0]->toolTip(), QStringLiteral("Click para seleccionar un valor"));
    QTest::mouseClick(p.m->popup()->etiquetas()[1], Qt::LeftButton);
    QCOMPARE(p.m->txtMem(15), QStringLiteral("FACHADA"));
    salir(p.m->caja(15));
    QVERIFY(!p.m->popup()->isVisible());
    // Power factors take the comma; the descriptive memory takes no line break.
    p.pestana(2);
    // Box 78, on "Memoria Técnica III", drops letters but keeps the decimal comma: "0,8a5" becomes
    // "0,85".
    escribir(p.m->caja(78), QStringLiteral("0,8a5"));
    QCOMPARE(p.m->txtMem(78), QStringLiteral("0,85"));
    p.pestana(1);
    // Return is swallowed, so the second typing joins the first line: "Linea uno" + " y dos".
    escribir(p.m->descriptiva(), QStringLiteral("Linea uno"));
    QTest::keyClick(p.m->descriptiva(), Qt::Key_Return);
    QTest::keyClicks(p.m->descriptiva(), QStringLiteral(" y dos"));
    QCOMPARE(p.m->descriptiva()->toPlainText(), QStringLiteral("Linea uno y dos"));
}

// The loads grid is the option shown by default. Rows are 1-based in abrirCelda and celda but
// 0-based in the model, hence index(0, 0) for row 1, and the editor is placed exactly over that
// cell.
void TstPantallas::rejillaCargas()
{
    Pantallas p;
    p.pestana(1);
    RejillaCargas* g = p.m->rejillaCargas();
    QVERIFY(p.m->opcionCargas(0)->isChecked());
    g->abrirCelda(1, 0);
    QLineEdit* ed = g->editorTexto();
    QVERIFY(ed->isVisible());
    QCOMPARE(ed->geometry(), g->visualRect(g->model()->index(0, 0)));
    QTest::keyClicks(ed, QStringLiteral("Alumbrado nave"));
    // Right commits the cell and moves the editor to column 1, the power.
    QTest::keyClick(ed, Qt::Key_Right);
    QCOMPARE(g->celda(1, 0), QStringLiteral("Alumbrado nave"));
    QCOMPARE(g->columnaEditada(), 1);
    // The power column keeps only digits, six at most: "12a34567" ends as "123456".
    QTest::keyClicks(ed, QStringLiteral("12a34567"));
    QCOMPARE(ed->text(), QStringLiteral("123456"));
    // Return commits the cell, and the total follows at once.
    QTest::keyClick(ed, Qt::Key_Return);
    QCOMPARE(p.m->totalCargas()->text(), QStringLiteral("123456"));
    QTest::keyClick(ed, Qt::Key_Right);
    QCOMPARE(g->columnaEditada(), 3);
    QTest::keyClicks(ed, QStringLiteral("4000"));
    // Enter in column 3 commits and wraps to column 0 of the next row; the total becomes 123456 +
    // 4000 = 127456.
    QTest::keyClick(ed, Qt::Key_Enter);
    QCOMPARE(g->filaEditada(), 2);
    QCOMPARE(g->columnaEditada(), 0);
    QCOMPARE(p.m->totalCargas()->text(), QStringLiteral("127456"));
    // Row 9 is the last row (36 cells, four per row). From its last column, Right and Down stay
    // put and only Up moves.
    g->abrirCelda(9, 3);
    QTest::keyClick(ed, Qt::Key_Right);
    QCOMPARE(g->filaEditada(), 9);
    QCOMPARE(g->columnaEditada(), 3);
    QTest::keyClick(ed, Qt::Key_Down);
    QCOMPARE(g->filaEditada(), 9);
    QTest::keyClick(ed, Qt::Key_Up);
    QCOMPARE(g->filaEditada(), 8);
}

void TstPantallas::teclasDeCircuitos()
{
    Pantallas p;
    p.pestana(2);
    // Box 79 takes 0,9, the factor used for block 1's intensity below.
    escribir(p.m->caja(79), QStringLiteral("0,9"));
    salir(p.m->caja(79));
    RejillaCircuitos* g = p.m->rejilla(1);
    QLineEdit* ed = g->editorTexto();
    // Fixed names of rows 1-2 open nothing; the type list opens over its cell.
    g->abrirCelda(1, ColNombre);
    // A filaEditada of 0 means no editor opened: rows 1 and 2 have fixed names.
    QCOMPARE(g->filaEditada(), 0);
    // The type list opens over its cell. Opening the next cell commits the choice and hides the
    // list.
    g->abrirCelda(1, ColTipo);
    QVERIFY(g->listaTipo()->isVisible());
    g->listaTipo()->setCurrentIndex(0);
    g->abrirCelda(1, ColFases);
    QCOMPARE(g->celda(1, ColTipo), QStringLiteral("ALUMBRADO"));
    QVERIFY(!g->listaTipo()->isVisible());
    // The phases list sits twips(700) × 4 / 3 pixels left of its cell's left edge.
    QCOMPARE(g->listaFases()->geometry().left(),
             g->visualRect(g->model()->index(0, ColFases)).left() - twips(700) * 4 / 3);
    g->listaFases()->setCurrentIndex(0);
    g->abrirCelda(1, ColPotencia);
    QCOMPARE(g->celda(1, ColFases), QStringLiteral("TRIFÁSICA"));
    // "10a000" loses its letter and becomes 10000.
    QTest::keyClicks(ed, QStringLiteral("10a000"));
    QTest::keyClick(ed, Qt::Key_Right);
    QCOMPARE(g->celda(1, ColPotencia), QStringLiteral("10000"));
    // 400 goes into column 4, then Right skips the computed column 5.
    QTest::keyClicks(ed, QStringLiteral("400"));
    QTest::keyClick(ed, Qt::Key_Right);
    // Column 5 is computed: the editing goes on to column 6.
    QCOMPARE(g->filaEditada(), 1);
    QCOMPARE(g->columnaEditada(), static_cast<int>(ColConductores));
    g->salirCelda();
    // The intensity is computed on leaving the cell: 10000 / (√3 × 400 × 0,9) ≈ 16,038,
    // three-phase with box 79's factor. There is no drop yet because the length is missing.
    QCOMPARE(g->celda(1, ColIntensidad), QStringLiteral("16,038"));
    QVERIFY(g->celda(1, ColCaida).isEmpty());
    // Choosing a section fills the admissible current and computes the drop.
    g->abrirCelda(1, ColSeccion);
    // setCurrentIndex does not emit activated, a Qt signal for user interaction only, so the test
    // emits it to reach the handler that fills the admissible current.
    g->listaSeccion()->setCurrentIndex(2);
    emit g->listaSeccion()->activated(2);
    QCOMPARE(g->celda(1, ColIMA), QStringLiteral("16"));
    g->abrirCelda(1, ColLongitud);
    QTest::keyClicks(ed, QStringLiteral("25"));
    QTest::keyClick(ed, Qt::Key_Right); // block 1: from column 12 to the next row
    QCOMPARE(g->celda(1, ColSeccion), QStringLiteral("2,5"));
    QVERIFY(!g->celda(1, ColCaida).isEmpty());
    // Row 2's name is fixed: the editing goes on to its type.
    QCOMPARE(g->filaEditada(), 2);
    QCOMPARE(g->columnaEditada(), static_cast<int>(ColTipo));
    g->salirCelda();
    // Return in the length column also goes to the next row, starting at its name.
    g->abrirCelda(3, ColLongitud);
    QTest::keyClick(ed, Qt::Key_Return);
    QCOMPARE(g->filaEditada(), 4);
    QCOMPARE(g->columnaEditada(), ColNombre);
    // The name holds 15 characters at most; Up commits the cut text and moves one row up.
    QTest::keyClicks(ed, QStringLiteral("Circuito de prueba 1")); // 15 at most
    QTest::keyClick(ed, Qt::Key_Up);
    QCOMPARE(g->celda(4, ColNombre), QStringLiteral("Circuito de pru"));
    QCOMPARE(g->filaEditada(), 3);
    QTest::keyClick(ed, Qt::Key_Left);
    QCOMPARE(g->filaEditada(), 3); // column 0: no move
    // Block 4 has block 1's columns: the breaker, the length, the next row.
    RejillaCircuitos* s = p.m->rejilla(4);
    // Block 4 is selected in the block tabs (index 3) so its grid is the one shown.
    p.m->bloques()->setCurrentIndex(3);
    s->abrirCelda(5, ColPIA);
    QTest::keyClick(s->editorTexto(), Qt::Key_Right);
    QCOMPARE(s->filaEditada(), 5);
    QCOMPARE(s->columnaEditada(), static_cast<int>(ColLongitud));
    QTest::keyClick(s->editorTexto(), Qt::Key_Right);
    QCOMPARE(s->filaEditada(), 6);
    QCOMPARE(s->columnaEditada(), ColNombre);
    // In block 3, column 13 after the length is computed, so Right wraps to the next row.
    RejillaCircuitos* v = p.m->rejilla(3);
    p.m->bloques()->setCurrentIndex(2);
    v->abrirCelda(1, ColLongitud);
    QTest::keyClick(v->editorTexto(), Qt::Key_Right);
    // Column 13 is computed: the editing goes on to the next row.
    QCOMPARE(v->filaEditada(), 2);
    QCOMPARE(v->columnaEditada(), static_cast<int>(ColNombre));
    v->salirCelda();
    // Block 2: the intensity always uses the branch-line factor.
    RejillaCircuitos* d = p.m->rejilla(2);
    // In block 2 the type cell opens no editor, and the power editor shows its 7-character limit.
    // 2300 / 230 = 10 means factor 1 here, not the 0,9 of box 79.
    p.m->bloques()->setCurrentIndex(1);
    d->abrirCelda(1, ColTipo);
    QCOMPARE(d->filaEditada(), 0);
    d->abrirCelda(1, ColPotencia);
    QCOMPARE(d->editorTexto()->toolTip(), QStringLiteral("Máximo 7 caracteres o dígitos"));
    QTest::keyClicks(d->editorTexto(), QStringLiteral("2300"));
    QTest::keyClick(d->editorTexto(), Qt::Key_Right);
    QTest::keyClicks(d->editorTexto(), QStringLiteral("230"));
    QTest::keyClick(d->editorTexto(), Qt::Key_Right);
    QCOMPARE(d->celda(1, ColIntensidad), QStringLiteral("10"));
}

void TstPantallas::limitesYBloqueServicios()
{
    Pantallas p;
    AvisosGrabados& a = m_entorno->avisos;
    p.pestana(2);
    p.m->bloques()->setCurrentIndex(3);
    RejillaCircuitos* s = p.m->rejilla(4);
    // Block 4 starts with six rows and some fixed cells: row 2's name and row 5's type open no
    // editor.
    QCOMPARE(s->rowCount(), 6);
    QCOMPARE(s->celda(4, ColNombre), QStringLiteral("Ascensor"));
    s->abrirCelda(2, ColNombre);
    QCOMPARE(s->filaEditada(), 0);
    s->abrirCelda(5, ColTipo);
    QCOMPARE(s->filaEditada(), 0);
    // From the keyboard: the breaker, then the length, then the next row.
    QLineEdit* ed = s->editorTexto();
    // The keyboard order is breaker, then Right to the length; Return commits both and goes to row
    // 2.
    s->abrirCelda(1, ColPIA);
    QTest::keyClicks(ed, QStringLiteral("16"));
    QTest::keyClick(ed, Qt::Key_Right);
    QCOMPARE(s->filaEditada(), 1);
    QCOMPARE(s->columnaEditada(), static_cast<int>(ColLongitud));
    QTest::keyClicks(ed, QStringLiteral("20"));
    QTest::keyClick(ed, Qt::Key_Return);
    QCOMPARE(s->celda(1, ColPIA), QStringLiteral("16"));
    QCOMPARE(s->celda(1, ColLongitud), QStringLiteral("20"));
    QCOMPARE(s->filaEditada(), 2);
    // Added rows take preset names and types (row 13 "Portal" ALUMBRADO, row 16 unnamed FUERZA),
    // with no warning up to 18 rows.
    while (s->rowCount() < 18)
        p.m->anadirCircuito(4)->click();
    QVERIFY(a.vistos.isEmpty());
    QCOMPARE(s->celda(13, ColNombre), QStringLiteral("Portal"));
    QCOMPARE(s->celda(13, ColTipo), QStringLiteral("ALUMBRADO"));
    QCOMPARE(s->celda(16, ColNombre), QString());
    QCOMPARE(s->celda(16, ColTipo), QStringLiteral("FUERZA"));
    // A 19th row is refused: the grid stays at 18 and one critical warning names the limit.
    p.m->anadirCircuito(4)->click();
    QCOMPARE(s->rowCount(), 18);
    QCOMPARE(a.vistos.size(), 1);
    QCOMPARE(a.vistos[0].titulo, QStringLiteral("Límite sobrepasado"));
    QCOMPARE(a.vistos[0].texto,
             QStringLiteral("Solo se pueden añadir hasta tres páginas por instalación. Ya ha "
                            "seleccionado 18 circuitos."));
    QCOMPARE(a.vistos[0].icono, Icono::Critico);
    // Delete: No changes nothing; row 3 is emptied, row 8 removed.
    s->setCurrentCell(7, ColPotencia);
    // setCurrentCell is 0-based, so index 7 is circuit 8. The answers are used in order: No leaves
    // 18 rows; Yes removes the row, and the former row 9, "Garaje", moves up.
    a.respuestas = {Respuesta::No, Respuesta::Si};
    p.m->borrarCircuito(4)->click();
    QCOMPARE(s->rowCount(), 18);
    p.m->borrarCircuito(4)->click();
    QCOMPARE(s->rowCount(), 17);
    QCOMPARE(s->celda(8, ColNombre), QStringLiteral("Garaje"));
    QCOMPARE(a.vistos.last().titulo, QStringLiteral("Confirmar acción"));
    // Index 2 is circuit 3, one of the six starting rows. Deleting it empties the row instead of
    // removing it, so the count stays 17.
    s->setCurrentCell(2, ColPotencia);
    p.m->borrarCircuito(4)->click();
    QCOMPARE(s->rowCount(), 17);
    QCOMPARE(s->filas()[2], Fila{});

    // Saved pages: 17 rows of block 4 go to pages 1, 2 and 3.
    QString err;
    Conexion& c = Module1::ConexionBD();
    valorSql(QStringLiteral("select 1"));
    // At six rows a page, 6 + 6 + 5 = 17, so page 3 of block 4 stores five rows for installation
    // 77.
    QVERIFY(p.m->guardar(c, 77, &err));
    QCOMPARE(
        valorSql(QStringLiteral("select count(*) from CuadroResumen where idInstalacion=77 and Bloque=4 and "
                                "Pagina=3"))
            .toInt(),
        5);
}

void TstPantallas::popupsDeCircuitos()
{
    Pantallas p;
    p.pestana(2);
    RejillaCircuitos* g = p.m->rejilla(1);
    // Opening the insulation cell shows its pop-up with three values. A click writes the value
    // into the open editor, and opening the next cell commits it and swaps in the installation
    // pop-up.
    g->abrirCelda(3, ColAislamiento);
    PopupAislamiento* ais = p.m->popupAislamiento();
    QVERIFY(ais->isVisible());
    QCOMPARE(ais->etiquetas().size(), 3);
    QTest::mouseClick(ais->etiquetas()[1], Qt::LeftButton);
    QCOMPARE(g->editorTexto()->text(), QStringLiteral("750"));
    g->abrirCelda(3, ColInstalacion);
    QCOMPARE(g->celda(3, ColAislamiento), QStringLiteral("750"));
    QVERIFY(!ais->isVisible());
    PopupInstalacion* ins = p.m->popupInstalacion();
    QVERIFY(ins->isVisible());
    QVERIFY(ins->etiquetas()[0]->text().contains(QStringLiteral("bajo tubo aislante flexible corrugado")));
    // Every description whole, the frame inside its window.
    const auto entero = [](const PopupValores* v) {
        // True only when the pop-up lies inside its parent, every label lies inside the pop-up,
        // and no label is cut: wrapped labels must be as tall as their width needs, the others as
        // wide as their size hint.
        if (!v->parentWidget()->rect().contains(v->geometry()))
            return false;
        for (const EtiquetaClic* e : v->etiquetas()) {
            if (!v->rect().contains(e->geometry()))
                return false;
            if (e->wordWrap() ? e->height() < e->heightForWidth(e->width())
                              : e->width() < e->sizeHint().width())
                return false;
        }
        return true;
    };
    // QTRY_VERIFY retries while events are processed, since the layout may settle after the pop-up
    // shows.
    QTRY_VERIFY(entero(ins));
    // A long description of D widens its box; the frame stays inside.
    p.m->caja(72)->setText(QString(60, QLatin1Char('W')));
    // Box 72 holds D's description. Reopening with 60 characters in it must widen the box past 380
    // pixels and still keep the frame whole.
    ins->abrirPara(ins->destino(), true);
    QVERIFY(ins->isVisible());
    QTRY_VERIFY(entero(ins));
    QVERIFY(p.m->caja(72)->width() > 380);
    p.m->caja(72)->clear();
    // D's description is typed in box 72; a double click chooses D.
    p.m->caja(72)->setText(QStringLiteral("Enterrados bajo tubo"));
    // Double-clicking box 72 chooses D for the open cell and closes the pop-up.
    QTest::mouseDClick(p.m->caja(72), Qt::LeftButton);
    QCOMPARE(g->editorTexto()->text(), QStringLiteral("D"));
    QVERIFY(!ins->isVisible());
    g->salirCelda();
    QCOMPARE(g->celda(3, ColInstalacion), QStringLiteral("D"));
    // Boxes 60 and 61: 60 offers only 1000; the free box writes through.
    p.m->caja(60)->setFocus();
    // The same insulation pop-up serves boxes 60 and 61 with different value sets. Its free box
    // writes each key straight into the box it serves.
    QCOMPARE(ais->etiquetas().size(), 1);
    p.m->caja(61)->setFocus();
    QCOMPARE(ais->etiquetas().size(), 3);
    ais->libre()->setFocus();
    QVERIFY(ais->isVisible());
    QTest::keyClicks(ais->libre(), QStringLiteral("450/750"));
    QCOMPARE(p.m->txtMem(61), QStringLiteral("450/750"));
    // Another tab takes the pop-ups away.
    p.pestana(1);
    // Any tab change hides the pop-ups.
    QVERIFY(!ais->isVisible());
}

void TstPantallas::filasFijas()
{
    Pantallas p;
    p.pestana(2);
    // The general data fill box 1 with the voltage and box 2 with 17320.
    p.m->datosGeneralesCambiados(Calculos::OpcionTension::T400_230, QString(), QStringLiteral("17320"));
    QCOMPARE(p.m->txtMem(1), QStringLiteral("400/230"));
    QCOMPARE(p.m->txtMem(2), QStringLiteral("17320"));
    escribir(p.m->caja(78), QStringLiteral("1"));
    salir(p.m->caja(78));
    // With factor 1 in box 78 and three phases, box 55 is 17320 / (√3 × 400 × 1) ≈ 24,999.
    p.m->listaFases(2)->setCurrentIndex(0);
    QCOMPARE(p.m->txtMem(76), QStringLiteral("TRIFÁSICO"));
    QCOMPARE(p.m->txtMem(55), QStringLiteral("24,999"));
    // Index 6 is 16 mm2: box 59 shows it and box 65 its admissible current, 50.
    p.m->listaSeccion(2)->setCurrentIndex(6); // 16 mm2
    QCOMPARE(p.m->txtMem(59), QStringLiteral("16"));
    QCOMPARE(p.m->txtMem(65), QStringLiteral("50"));
    // Row 1: the admissible current only for copper.
    p.m->listaMaterial()->setCurrentIndex(1);
    // Row 1's admissible current in box 64 is filled only for copper, index 0. Aluminium at index
    // 1 leaves it empty; copper at index 5 gives 40.
    p.m->listaSeccion(1)->setCurrentIndex(6);
    QVERIFY(p.m->txtMem(64).isEmpty());
    p.m->listaMaterial()->setCurrentIndex(0);
    p.m->listaSeccion(1)->setCurrentIndex(5);
    QCOMPARE(p.m->txtMem(64), QStringLiteral("40"));
    // A length in box 69 fills the computed boxes 71 and 84.
    escribir(p.m->caja(69), QStringLiteral("20"));
    salir(p.m->caja(69));
    QVERIFY(!p.m->txtMem(71).isEmpty());
    QVERIFY(!p.m->txtMem(84).isEmpty());
    // Deleting fixed row 2 empties its boxes and its phases list; row 1's box 64 keeps its 40.
    p.m->borrarFija(2)->click();
    for (int n : {57, 59, 61, 63, 65, 67, 69, 71, 84, 55})
        QVERIFY2(p.m->txtMem(n).isEmpty(), qPrintable(QString::number(n)));
    QCOMPARE(p.m->listaFases(2)->currentIndex(), -1);
    QCOMPARE(p.m->txtMem(64), QStringLiteral("40"));
}

// The accept: pending edits committed, then the three checks warn.
void TstPantallas::comprobacionesAlAceptar()
{
    Pantallas p;
    AvisosGrabados& a = m_entorno->avisos;
    // The setup is power 20000 in box 2, a drop of 0,6 in box 71, and a forecast of 26450 in box
    // 40.
    p.m->setTxtMem(2, QStringLiteral("20000"));
    p.m->setTxtMem(71, QStringLiteral("0,6"));
    p.m->setTxtMem(40, QStringLiteral("26450"));
    QVector<Fila> der = p.m->rejilla(2)->filas();
    der[0][ColCaida] = QStringLiteral("1");
    der[1][ColCaida] = QStringLiteral("0,5");
    p.m->rejilla(2)->setFilas(der);
    p.pestana(2);
    RejillaCircuitos* g = p.m->rejilla(1);
    // Both cells are left with their editor open, so antesDeGuardar must commit them before
    // checking. The breaker, 20, is then seen above the admissible 16.
    g->abrirCelda(3, ColIMA);
    QTest::keyClicks(g->editorTexto(), QStringLiteral("16"));
    g->abrirCelda(3, ColPIA);
    QTest::keyClicks(g->editorTexto(), QStringLiteral("20"));
    p.m->antesDeGuardar();
    QCOMPARE(g->celda(3, ColPIA), QStringLiteral("20"));
    // The circuit has a breaker and nothing else: its short-circuit figures
    // cannot be computed, which is a finding of its own.
    QCOMPARE(a.vistos.size(), 4);
    // Four warnings come in order: drops, admissible current against breaker, the forecast power,
    // and short-circuits.
    QCOMPARE(a.vistos[0].texto, QStringLiteral("- La caída de tensión en el circuito nº 1 de las "
                                               "Derivaciones Individuales no puede ser mayor de 0,5.\n"
                                               "- La suma de las caídas de tensión del circuito nº 1 de las "
                                               "Derivaciones Individuales más la LGD no "
                                               "puede ser mayor de 1,5.\n"));
    QCOMPARE(a.vistos[1].texto,
             QStringLiteral("El valor de la Intensidad Máxima Admisible no es mayor que el PIA en "
                            "los siguientes circuitos:\n\n- Circuito nº 3 de las Instalaciones.\n"));
    QCOMPARE(a.vistos[2].titulo, QStringLiteral("Compruebe la Potencia Prevista"));
    QCOMPARE(a.vistos[3].titulo, QStringLiteral("Revisar Cortocircuitos y Protecciones"));
    QVERIFY2(a.vistos[3].texto.contains(QStringLiteral(
                 "- Falta la longitud del circuito nº 3 de las Instalaciones (columna Longitud).\n")),
             qPrintable(a.vistos[3].texto));
}

void TstPantallas::cambioDeBloqueAcepta()
{
    Pantallas p;
    int aceptados = 0;
    // aceptar is replaced by a counter that also clears the modified flag, so the test sees each
    // accept that a block change asks for.
    p.m->aceptar = [&] {
        ++aceptados;
        Module1::DatosModificados = false;
        return true;
    };
    p.pestana(2);
    Module1::DatosModificados = false;
    // With nothing changed, a block change calls no accept.
    p.m->bloques()->setCurrentIndex(1);
    QCOMPARE(aceptados, 0);
    RejillaCircuitos* d = p.m->rejilla(2);
    d->abrirCelda(3, ColPotencia);
    QTest::keyClicks(d->editorTexto(), QStringLiteral("5"));
    QVERIFY(Module1::DatosModificados);
    // After one typed character, the block change accepts once, and the typed value stays in the
    // grid.
    p.m->bloques()->setCurrentIndex(2);
    QCOMPARE(aceptados, 1);
    QCOMPARE(d->celda(3, ColPotencia), QStringLiteral("5"));
    // Coming back to the tab shows the first block again.
    p.pestana(1);
    // Leaving the tab and coming back selects the first block, with no further accept since the
    // flag is already clear.
    p.pestana(2);
    QCOMPARE(p.m->bloques()->currentIndex(), 0);
    QCOMPARE(aceptados, 1);
}

// Every box, list, option, grid and named value survives a save and a load;
// text comes back in upper case; an unknown stored list text is kept.
void TstPantallas::guardarYCargarTodo()
{
    Conexion& c = Module1::ConexionBD();
    // A stored name with a doubled quote checks the quoting. The second technician's id is looked
    // up so the list can select it by data.
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('ANA O''BRIEN')"), {}));
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('LUIS')"), {}));
    const int tecnico =
        valorSql(QStringLiteral("select idtecnico from Tecnicos where Nombre='LUIS'")).toInt();
    Memoria::Cajas guardadas;
    Memoria::Celdas celdas;
    CuadroCircuitos::Bloques bloques;
    {
        Pantallas p;
        ExtensionMemoria& m = *p.m;
        // Every box gets a text with an apostrophe. The boxes that need valid data (voltage,
        // power, factors) are then set again.
        for (int n = 1; n < Memoria::kCajas; ++n)
            m.setTxtMem(n, QStringLiteral("b%1 o'brien").arg(n));
        m.setTxtMem(1, QStringLiteral("400/230"));
        m.setTxtMem(2, QStringLiteral("20000"));
        for (int n : {77, 78})
            m.setTxtMem(n, QStringLiteral("0,9"));
        m.listaMemoria(Lista::MemoriaPor)->setCurrentIndex(4);
        m.listaMemoria(Lista::PuntoConexion)->setCurrentIndex(1);
        // Box 5 gets a text that no list entry has.
        m.setTxtMem(5, QStringLiteral("DESCONOCIDO"));
        m.listaMemoria(Lista::MaterialAcometida)->setCurrentIndex(1);
        m.listaMemoria(Lista::TipoLinea)->setCurrentIndex(2);
        m.listaMemoria(Lista::MaterialLinea)->setCurrentIndex(0);
        m.listaMemoria(Lista::TipoTierra)->setCurrentIndex(3);
        m.listaGrado(1)->setCurrentIndex(1);
        m.listaGrado(2)->setCurrentIndex(0);
        m.nocturna()->setChecked(true);
        m.fechaMemoria()->setDate(QDate(2023, 11, 30));
        m.realizadaPorTecnico()->setChecked(true);
        m.listaTecnicos()->setCurrentIndex(m.listaTecnicos()->findData(tecnico));
        m.descriptiva()->setPlainText(QStringLiteral("Reforma de l'edificio"));
        m.listaFases(1)->setCurrentIndex(1);
        m.listaFases(2)->setCurrentIndex(0);
        m.listaMaterial()->setCurrentIndex(1);
        m.listaSeccion(1)->setCurrentIndex(3);
        m.listaSeccion(2)->setCurrentIndex(7);
        for (int n : {64, 65, 68, 69})
            m.setTxtMem(n, QString::number(n));
        m.datosGeneralesCambiados(Calculos::OpcionTension::T400_230, QString(), QStringLiteral("20000"));
        for (int i = 0; i < 36; ++i)
            celdas[i] = i % 2 ? QString::number(100 + i) : QStringLiteral("Carga %1").arg(i);
        // 36 cells: even ones hold names, odd ones the numbers 100 + i.
        m.rejillaCargas()->setCeldas(celdas);
        // Each block gets three more rows. Columns 1 to 13 of every row get a text naming block,
        // row and column; block 4's type column is left alone.
        for (int b = 1; b <= 4; ++b) {
            QVector<Fila> f = m.rejilla(b)->filas();
            for (int k = 0; k < 3; ++k)
                anadirFila(b, f);
            for (int r = 0; r < f.size(); ++r)
                for (int col = 1; col < 14; ++col)
                    if (!(b == 4 && col == ColTipo))
                        f[r][col] = QStringLiteral("%1.%2.%3").arg(b).arg(r).arg(col);
            m.rejilla(b)->setFilas(f);
            bloques[b - 1] = f;
        }
        for (int n = 1; n < Memoria::kCajas; ++n)
            guardadas[n] = m.txtMem(n);
        QVERIFY(m.modificado());
        valorSql(QStringLiteral("select 1"));
        // The save runs inside a transaction; the memory counts as saved only after the commit and
        // guardadoConfirmado.
        Transaccion t(c);
        QString err;
        QVERIFY2(m.guardar(c, 31, &err), qPrintable(err));
        // Still unsaved until the form's transaction commits.
        QVERIFY(m.modificado());
        QVERIFY(t.confirmar());
        m.guardadoConfirmado(31);
        QVERIFY(!m.modificado());
    }
    Pantallas p;
    ExtensionMemoria& m = *p.m;
    // Loading leaves the memory unmodified, and every box comes back in upper case.
    m.cargar(31);
    QVERIFY(!m.modificado());
    for (int n = 1; n < Memoria::kCajas; ++n)
        QCOMPARE(m.txtMem(n), guardadas[n].toUpper());
    QCOMPARE(m.txtMem(50), QStringLiteral("B50 O'BRIEN"));
    QCOMPARE(m.listaMemoria(Lista::MemoriaPor)->currentIndex(), 4);
    QVERIFY(!m.caja(85)->isHidden());
    QCOMPARE(m.listaMemoria(Lista::PuntoConexion)->currentIndex(), 1);
    // The list whose box held the unknown text shows no entry, but box 5 keeps the text.
    QCOMPARE(m.listaMemoria(Lista::TipoAcometida)->currentIndex(), -1);
    QCOMPARE(m.txtMem(5), QStringLiteral("DESCONOCIDO"));
    QCOMPARE(m.listaMemoria(Lista::MaterialAcometida)->currentIndex(), 1);
    QCOMPARE(m.listaMemoria(Lista::TipoLinea)->currentIndex(), 2);
    QCOMPARE(m.listaMemoria(Lista::TipoTierra)->currentIndex(), 3);
    QCOMPARE(m.listaGrado(1)->currentIndex(), 1);
    QCOMPARE(m.listaGrado(2)->currentIndex(), 0);
    QVERIFY(m.nocturna()->isChecked());
    QCOMPARE(m.fechaMemoria()->date(), QDate(2023, 11, 30));
    QVERIFY(m.realizadaPorTecnico()->isChecked());
    QCOMPARE(m.listaTecnicos()->currentText(), QStringLiteral("LUIS"));
    QCOMPARE(m.descriptiva()->toPlainText(), QStringLiteral("Reforma de l'edificio"));
    QCOMPARE(m.listaFases(1)->currentIndex(), 1);
    QCOMPARE(m.listaFases(2)->currentIndex(), 0);
    QCOMPARE(m.listaMaterial()->currentText(), QStringLiteral("AL"));
    QCOMPARE(m.listaSeccion(1)->currentIndex(), 3);
    QCOMPARE(m.listaSeccion(2)->currentIndex(), 7);
    QVERIFY(m.rejillaCargas()->celdas() == celdas);
    // The 18 odd cells hold 100 + i for i = 1, 3 … 35: 18 × 100 + 324 = 2124.
    QCOMPARE(m.totalCargas()->text(), QString::number(18 * 100 + (1 + 35) * 18 / 2 + 0));
    for (int b = 1; b <= 4; ++b) {
        QVector<Fila> esperadas = bloques[b - 1];
        // Rows 1 and 2 of blocks 1 and 2 get their fixed names back, whatever was stored.
        if (b <= 2) {
            esperadas[0][ColNombre] = CuadroCircuitos::filasIniciales(b)[0][ColNombre];
            esperadas[1][ColNombre] = CuadroCircuitos::filasIniciales(b)[1][ColNombre];
        }
        QCOMPARE(m.rejilla(b)->filas(), esperadas);
    }
    // Saved again: the unknown list text stays stored.
    Transaccion t(c);
    QString err;
    // Saved again, the unknown text reaches column Tipocon unchanged, and the Cargas table holds a
    // single row.
    QVERIFY(m.guardar(c, 31, &err));
    QVERIFY(t.confirmar());
    QCOMPARE(valorSql(QStringLiteral("select Tipocon from Memoria where idInstalacion=31")).toString(),
             QStringLiteral("DESCONOCIDO"));
    QCOMPARE(valorSql(QStringLiteral("select count(*) from Cargas")).toInt(), 1);
    // A new installation: everything back to its start.
    m.alNueva();
    // alNueva restores the start values: empty boxes, CU in both material lists, block 4's initial
    // rows, today's date and "realizada por instalador".
    QVERIFY(m.txtMem(26).isEmpty());
    QCOMPARE(m.listaMaterial()->currentText(), QStringLiteral("CU"));
    QCOMPARE(m.listaMemoria(Lista::MaterialAcometida)->currentText(), QStringLiteral("CU"));
    QCOMPARE(m.rejilla(4)->filas(), CuadroCircuitos::filasIniciales(4));
    QCOMPARE(m.fechaMemoria()->date(), QDate::currentDate());
    QVERIFY(m.realizadaPorInstalador()->isChecked());
}

void TstPantallas::esquema()
{
    // A 40 × 30 blue BMP is stored as installation 9's picture before the screens open.
    Conexion& c = Module1::ConexionBD();
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Memoria (idInstalacion, CircuitoJPG) VALUES (9, ?)"),
                        {bmp}));
    Pantallas p;
    AvisosGrabados& a = m_entorno->avisos;
    p.pestana(3);
    // With no drawing loaded, only Crear is enabled.
    QVERIFY(p.m->botonCrear()->isEnabled());
    QVERIFY(!p.m->botonEditar()->isEnabled());
    // "&Crear" opens the designer; leaving it with nothing drawn asks
    // nothing and stores nothing.
    a.respuestas = {Respuesta::No};
    // The designer's modal loop may start after the first timer: look again
    // until it shows, so the test never blocks.
    std::function<void(int)> salir = [&salir](int intentos) {
        // Each try waits 20 ms, so 250 tries give about five seconds. A found designer gets Salir
        // first, and done(Rejected) only if it is still open.
        QTimer::singleShot(20, [&salir, intentos] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Esquema::frmesquema*>(w); d && d->isVisible()) {
                    d->Salir();
                    if (d->isVisible())
                        d->done(QDialog::Rejected);
                    return;
                }
            if (intentos > 0)
                salir(intentos - 1);
        });
    };
    // The close is armed before the click, because the click returns only when the designer's
    // modal loop ends.
    salir(250);
    p.m->botonCrear()->click();
    // Leaving with nothing drawn brings no question, and Crear stays enabled.
    QVERIFY(a.vistos.isEmpty());
    QVERIFY(p.m->botonCrear()->isEnabled());
    // Loading installation 9 shows the stored picture and switches the buttons to Eliminar.
    p.m->cargar(9);
    QVERIFY(!p.m->botonCrear()->isEnabled());
    QVERIFY(p.m->botonEliminar()->isEnabled());
    QCOMPARE(p.m->esquema()->pixmap().size(), QSize(40, 30));
    // The drawing file is missing: the error names it.
    a.limpiar();
    // Editar looks for the drawing file named by the zero-padded installation number,
    // "00000009.cad"; it is absent, so one error names it.
    p.m->botonEditar()->click();
    QCOMPARE(a.vistos.size(), 1);
    QCOMPARE(a.vistos[0].titulo, QStringLiteral("Fallo en el fichero *.cad"));
    QVERIFY(a.vistos[0].texto.startsWith(QStringLiteral("No se encuentra el fichero ")));
    QVERIFY(a.vistos[0].texto.contains(QStringLiteral("00000009.cad\nPuede deberse")));
    // An empty file at archivoEsquema(9) gives Eliminar a file to delete.
    const QString archivo = Memoria::archivoEsquema(9);
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    a.limpiar();
    a.respuestas = {Respuesta::No};
    // No keeps the file and the buttons. Yes deletes the file, nulls CircuitoJPG and returns the
    // tab to its empty state.
    p.m->botonEliminar()->click();
    QCOMPARE(a.vistos[0].titulo, QStringLiteral("Conformar acción"));
    QVERIFY(QFile::exists(archivo));
    QVERIFY(p.m->botonEliminar()->isEnabled());
    a.respuestas = {Respuesta::Si};
    p.m->botonEliminar()->click();
    QVERIFY(!QFile::exists(archivo));
    QVERIFY(valorSql(QStringLiteral("select CircuitoJPG from Memoria where idInstalacion=9")).isNull());
    QVERIFY(p.m->botonCrear()->isEnabled());
    QVERIFY(!p.m->botonEditar()->isEnabled());
    QVERIFY(p.m->esquema()->pixmap().isNull());
}

// The service connection's material is one value: chosen on either tab it
// shows the same on both, is stored so, and a stored pair that disagrees
// reopens on the one of "Memoria Técnica I".
void TstPantallas::materialDeLaAcometida_data()
{
    // The rows are AL, CU and a blank, each chosen on either tab, with the Mate code expected in
    // the database: 2, 1 and 0.
    QTest::addColumn<bool>("enIII"); // chosen on "Memoria Técnica III"
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("mate");
    for (const bool enIII : {false, true}) {
        const char* tab = enIII ? "III" : "I";
        QTest::addRow("AL en %s", tab) << enIII << "AL" << 2;
        QTest::addRow("CU en %s", tab) << enIII << "CU" << 1;
        QTest::addRow("blanco en %s", tab) << enIII << " " << 0;
    }
}

void TstPantallas::materialDeLaAcometida()
{
    QFETCH(bool, enIII);
    QFETCH(QString, material);
    QFETCH(int, mate);
    Conexion& c = Module1::ConexionBD();
    {
        Pantallas p;
        p.m->alNueva();
        QComboBox* uno = p.m->listaMemoria(Lista::MaterialAcometida);
        QComboBox* tres = p.m->listaMaterial();
        // Start from the other value, then choose on one tab.
        (enIII ? uno : tres)->setCurrentIndex(material == QLatin1String("AL") ? 0 : 1);
        // The other list starts on a different entry, so the copy between the two lists has to
        // change it.
        QComboBox* elegida = enIII ? tres : uno;
        elegida->setCurrentIndex(elegida->findText(material));
        QCOMPARE(uno->currentText(), material);
        QCOMPARE(tres->currentText(), material);
        // Box 7 holds the shared value.
        QCOMPARE(p.m->txtMem(7), material);
        Transaccion t(c);
        QString err;
        QVERIFY2(p.m->guardar(c, 31, &err), qPrintable(err));
        QVERIFY(t.confirmar());
    }
    // The text goes to column Material and its code to column Mate.
    QCOMPARE(valorSql(QStringLiteral("select Material from Memoria where idInstalacion=31")).toString(),
             material);
    QCOMPARE(valorSql(QStringLiteral("select Mate from Memoria where idInstalacion=31")).toInt(), mate);
    // Stored by an earlier version with the two apart: tab I decides.
    valorSql(QStringLiteral("update Memoria set Mate=? where idInstalacion=31"), {mate == 2 ? 1 : 2});
    Pantallas p;
    // Mate is first set to disagree (2 becomes 1, the others 2). The reload shows the Material
    // value on both lists.
    p.m->cargar(31);
    QCOMPARE(p.m->listaMemoria(Lista::MaterialAcometida)->currentText(), material);
    QCOMPARE(p.m->listaMaterial()->currentText(), material);
}

// "PREVISIÓN DE CARGAS" reopens on the option that holds the stored data,
// whichever was shown when it was saved.
void TstPantallas::previsionReabreConSusDatos_data()
{
    // caja > 0 is a box, 0 the loads list and -1 nothing; opcion is the option expected on
    // reopening.
    QTest::addColumn<int>("caja"); // 0: a power in the loads list; -1: nothing
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("opcion");
    QTest::newRow("viviendas") << 26 << "8" << 1;
    QTest::newRow("locales del edificio") << 37 << "120" << 1;
    QTest::newRow("oficinas") << 41 << "3" << 2;
    QTest::newRow("establecimientos") << 45 << "250,5" << 2;
    // A zero count is no data, so the forecast reopens on the loads list.
    QTest::newRow("un cero no es dato") << 41 << "0" << 0;
    QTest::newRow("lista de cargas") << 0 << "1500" << 0;
    QTest::newRow("nada") << -1 << "" << 0;
}

void TstPantallas::previsionReabreConSusDatos()
{
    QFETCH(int, caja);
    QFETCH(QString, valor);
    QFETCH(int, opcion);
    Conexion& c = Module1::ConexionBD();
    {
        Pantallas p;
        p.m->alNueva();
        if (caja > 0) {
            p.m->setTxtMem(caja, valor);
        } else if (caja == 0) {
            Memoria::Celdas celdas;
            celdas[0] = QStringLiteral("PUNTOS DE LUZ");
            celdas[1] = valor;
            p.m->rejillaCargas()->setCeldas(celdas);
        }
        // Shown on another option when saved.
        p.m->opcionCargas(opcion == 0 ? 1 : 0)->click();
        // It is saved with another option shown, so the reopened option can only come from the
        // data.
        Transaccion t(c);
        QString err;
        QVERIFY2(p.m->guardar(c, 31, &err), qPrintable(err));
        QVERIFY(t.confirmar());
    }
    Pantallas p;
    p.m->cargar(31);
    p.pestana(1);
    // Exactly one option is checked, and its frame is the visible one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(p.m->opcionCargas(i)->isChecked(), i == opcion);
    QWidget* marco =
        opcion == 0 ? static_cast<QWidget*>(p.m->rejillaCargas()) : p.m->caja(opcion == 1 ? 26 : 41);
    QVERIFY(marco->isVisible());
    QVERIFY(!p.m->modificado());
}

// "Protecciones" closes with its own button and with Escape (from any of
// its boxes), and opens again on the same values.
void TstPantallas::proteccionesSeCierra_data()
{
    QTest::addColumn<bool>("conEscape");
    QTest::newRow("Cerrar") << false;
    QTest::newRow("Escape") << true;
}

void TstPantallas::proteccionesSeCierra()
{
    QFETCH(bool, conEscape);
    Pantallas p;
    p.m->alNueva();
    // Protecciones opens in its own top-level window. Activation is waited for because Escape
    // needs the keyboard focus in one of its boxes.
    PantallaProtecciones* pp = p.m->abrirProtecciones();
    QWidget* ventana = pp->window();
    QVERIFY(ventana != &p.ventana);
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    QApplication::setActiveWindow(ventana);
    QVERIFY(QTest::qWaitForWindowActive(ventana));
    // The close button is found by its object name.
    auto* cerrar = ventana->findChild<QPushButton*>(QStringLiteral("cmdCerrar"));
    QVERIFY(cerrar);
    QCOMPARE(cerrar->text(), QStringLiteral("&Cerrar"));
    pp->iccRed()->setFocus();
    QTest::keyClicks(pp->iccRed(), "6");
    if (conEscape)
        QTest::keyClick(pp->iccRed(), Qt::Key_Escape);
    else
        cerrar->click();
    // The window may close only after events are processed, hence the retries.
    QTRY_VERIFY(!ventana->isVisible());
    // Either way of closing keeps the typed value in the memory, and reopening shows it again.
    QCOMPARE(p.m->protecciones().iccRed, QStringLiteral("6"));
    QCOMPARE(p.m->abrirProtecciones()->iccRed()->text(), QStringLiteral("6"));
}

QTEST_MAIN(TstPantallas)
#include "tst_pantallas.moc"
