// The screens of the materials list on the real widgets, headless: the list
// opened from the circuit blocks with the lines without a price marked, the
// budget that reaches the memory's "Presupuesto" box only on a yes (and is
// refused when it does not fit), the PDF of the "Imprimir" menu, and
// "Configuración › Precios" refusing a bad row by its number. With
// VOLTRIX_CAPTURAS set, the pictures materiales.png and precios.png.

#include "Capturas.h"
#include "Entorno.h"

#include "core/Module1.h"
#include "memory/frmMateriales.h"
#include "memory/frmMemoriaQt.h"
#include "memory/frmPrecios.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace CuadroCircuitos;

namespace {

Fila circuito(const QString& nombre, const QString& conductores, const QString& seccion, const QString& pia,
              const QString& longitud)
{
    Fila f;
    f[ColNombre] = nombre;
    f[ColFases] = QStringLiteral("MONOFÁSICA");
    f[ColConductores] = conductores;
    f[ColSeccion] = seccion;
    f[ColAislamiento] = QStringLiteral("750");
    f[ColInstalacion] = QStringLiteral("A");
    f[ColPIA] = pia;
    f[ColLongitud] = longitud;
    return f;
}

// The row of the list's grid that shows a designation, -1 when none does.
int filaDe(QTableWidget* t, const QString& designacion)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == designacion)
            return r;
    return -1;
}

} // namespace

class TstPantallaMateriales : public QObject {
    Q_OBJECT
private slots:
    void desdeLaMemoria();
    void precios();
};

void TstPantallaMateriales::desdeLaMemoria()
{
    Entorno e;
    QString error;
    QVERIFY(Precios::guardar(
        Module1::ConexionBD(),
        {{"H07V-K 1x2,5 mm²", "m", 0.45, 0.8}, {"Tubo corrugado Ø 20 mm", "m", 0.3, 1.2}}, &error));
    QWidget ventana;
    auto* tabs = new QTabWidget(&ventana);
    std::array<QWidget*, 4> paginas{};
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        tabs->addTab(paginas[i], QStringLiteral("%1").arg(i + 1));
    }
    (new QVBoxLayout(&ventana))->addWidget(tabs);
    std::unique_ptr<ExtensionMemoria> m(
        dynamic_cast<ExtensionMemoria*>(crearExtensionMemoria(paginas, &ventana)));
    QVERIFY(m);
    m->alNueva();
    m->caja(16)->setText(QStringLiteral("25"));
    m->caja(18)->setText(QStringLiteral("40"));
    // Tomas 20 m and Baño 10 m of 2x2,5+T; Alumbrado 2x1,5+T of 15 m has no price.
    m->rejilla(3)->setFilas({circuito("Alumbrado", "2x1,5+T", "1,5", "10", "15"),
                             circuito("Tomas", "2x2,5+T", "2,5", "16", "20"),
                             circuito("Baño", "2x2,5+T", "2,5", "16", "10")});
    ventana.resize(1280, 760);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    tabs->setCurrentIndex(2); // "Memoria Técnica III"
    QVERIFY(m->botonMateriales()->isVisible());
    QTest::mouseClick(m->botonMateriales(), Qt::LeftButton);
    PantallaMateriales* p = m->abrirMateriales();
    QVERIFY(p && p->isVisible());

    // The priced lines with their amounts, the others marked.
    QTableWidget* t = p->tabla();
    const int cable = filaDe(t, QStringLiteral("H07V-K 1x2,5 mm²"));
    QVERIFY(cable >= 0);
    QCOMPARE(t->item(cable, 2)->text(), QStringLiteral("90,0"));   // 3 × (20 + 10)
    QCOMPARE(t->item(cable, 4)->text(), QStringLiteral("99,0"));   // with 10 % waste
    QCOMPARE(t->item(cable, 7)->text(), QStringLiteral("116,55")); // 99 × 0,45 + 90 × 0,80
    QCOMPARE(t->item(cable, 8)->text(), QStringLiteral("V2 V3"));
    const int tubo = filaDe(t, QStringLiteral("Tubo corrugado Ø 20 mm"));
    QCOMPARE(t->item(tubo, 7)->text(), QStringLiteral("45,90")); // 33 × 0,30 + 30 × 1,20
    const int sin = filaDe(t, QStringLiteral("H07V-K 1x1,5 mm²"));
    QVERIFY(sin >= 0);
    QCOMPARE(t->item(sin, 5)->text(), QStringLiteral("sin precio"));
    QVERIFY(t->item(sin, 0)->background() != t->item(cable, 0)->background());
    QVERIFY2(p->resumen()->text().contains(QStringLiteral("Presupuesto (sin IVA): 162,45 €")),
             qPrintable(p->resumen()->text()));
    QVERIFY(p->hallazgos()->toPlainText().startsWith(QStringLiteral("Se ha contado todo")));
    QString motivo;
    QVERIFY2(guardarCaptura(p->window(), QStringLiteral("materiales.png"), &motivo), qPrintable(motivo));

    // No: the box keeps its value. Yes: the rounded base, VAT apart.
    m->setTxtMem(25, QStringLiteral("48500"));
    e.avisos.respuestas = {Respuesta::No};
    QTest::mouseClick(p->botonPresupuesto(), Qt::LeftButton);
    QCOMPARE(m->txtMem(25), QStringLiteral("48500"));
    const auto* pregunta = e.avisos.ultimo();
    QVERIFY(pregunta);
    // Materials 99 × 0,45 + 33 × 0,30; labour 90 × 0,80 + 30 × 1,20; without a
    // price: the 1,5 mm² cable, its conduit, two breakers, the general
    // switch and the residual-current device.
    QCOMPARE(pregunta->texto,
             QStringLiteral("¿Escribir 162 € en el «Presupuesto Total» de la memoria?\n\n"
                            "Materiales: 54,45 €\nMano de obra: 108,00 €\nIVA 21 % (aparte): "
                            "34,11 €\n\n6 líneas no tienen precio y no están en el importe."));
    QCOMPARE(pregunta->porDefecto, std::optional<Respuesta>(Respuesta::No));
    e.avisos.respuestas = {Respuesta::Si};
    QTest::mouseClick(p->botonPresupuesto(), Qt::LeftButton);
    QCOMPARE(m->txtMem(25), QStringLiteral("162"));
    QVERIFY(m->modificado());

    // 49,5 m × 300.000 €: eight figures do not fit the box; said, nothing written.
    QVERIFY(Precios::guardar(Module1::ConexionBD(), {{"H07V-K 1x1,5 mm²", "m", 300000, 0}}, &error));
    p->actualizar();
    e.avisos.limpiar();
    QTest::mouseClick(p->botonPresupuesto(), Qt::LeftButton);
    QCOMPARE(m->txtMem(25), QStringLiteral("162"));
    QVERIFY(e.avisos.ultimo() && e.avisos.ultimo()->texto.contains(QStringLiteral("no cabe")));

    // "Guardar en PDF...": the file is there and is a whole PDF.
    const QString pdf = e.carpetaTemporal() + QStringLiteral("/relacion");
    e.avisos.archivos = {pdf};
    QVERIFY(p->guardarPdf());
    QFile f(pdf + QStringLiteral(".pdf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF-") && bytes.contains("%%EOF"));
}

void TstPantallaMateriales::precios()
{
    Entorno e;
    QString error;
    QVERIFY(Precios::guardar(Module1::ConexionBD(), {{"Anterior", "ud", 1, 2}}, &error));
    frmPrecios f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.rejilla()->rowCount(), 1);
    QTest::mouseClick(f.botonAnadir(), Qt::LeftButton);
    QTest::mouseClick(f.botonAnadir(), Qt::LeftButton);
    auto poner = [&](int r, const QStringList& valores) {
        for (int c = 0; c < valores.size(); ++c)
            f.rejilla()->item(r, c)->setText(valores[c]);
    };
    poner(1, {"Caja de registro 100x100", "ud", "1,20", "0,5"});
    poner(2, {"Tubo rígido Ø 20 mm", "m", "0.80", "1"});
    QString motivo;
    QVERIFY2(guardarCaptura(&f, QStringLiteral("precios.png"), &motivo), qPrintable(motivo));

    // A row that does not read is named, made current, and nothing is stored.
    QTest::mouseClick(f.botonGuardar(), Qt::LeftButton);
    QVERIFY(e.avisos.ultimo());
    QCOMPARE(e.avisos.ultimo()->texto,
             QStringLiteral("No se han guardado los precios. Fila 3: el precio «0.80» no "
                            "es una cifra (use la coma decimal: 1,25)."));
    QCOMPARE(f.rejilla()->currentRow(), 2);
    Precios::Tabla t;
    QVERIFY(Precios::leer(Module1::ConexionBD(), &t, &error));
    QCOMPARE(t, (Precios::Tabla{{"Anterior", "ud", 1, 2}}));

    f.rejilla()->item(2, 2)->setText(QStringLiteral("0,80"));
    QTest::mouseClick(f.botonGuardar(), Qt::LeftButton);
    QVERIFY(Precios::leer(Module1::ConexionBD(), &t, &error));
    QCOMPARE(t, (Precios::Tabla{{"Anterior", "ud", 1, 2},
                                {"Caja de registro 100x100", "ud", 1.2, 0.5},
                                {"Tubo rígido Ø 20 mm", "m", 0.8, 1}}));

    // Import through the file dialog: a refused line, then the list exported.
    const QString csv = e.carpetaTemporal() + QStringLiteral("/p.csv");
    QFile fc(csv);
    QVERIFY(fc.open(QIODevice::WriteOnly));
    fc.write("Designación;Unidad;Precio;Mano de obra\nNuevo;ud;2;0\nMalo;kg;1;0\n");
    fc.close();
    e.avisos.archivos = {csv};
    QVERIFY(!f.importar());
    QVERIFY(e.avisos.ultimo()->texto.endsWith(QStringLiteral("Línea 3: la unidad «kg» no es «m» ni «ud».")));
    QCOMPARE(f.rejilla()->rowCount(), 3);
}

QTEST_MAIN(TstPantallaMateriales)
#include "tst_pantallamateriales.moc"
