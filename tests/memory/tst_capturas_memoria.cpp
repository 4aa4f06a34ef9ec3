// Pictures of the three memory tabs filled for a building of twelve
// dwellings with shops. Each tab is checked to be at least its layout's
// size; with VOLTRIX_CAPTURAS set to a folder the pictures are saved there
// (memoria-1.png, memoria-2.png, memoria-3.png).

#include "Capturas.h"
#include "Entorno.h"

#include "core/Ayuda.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/frmInstalaciones.h"
#include "memory/frmMemoriaQt.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace CuadroCircuitos;
using Memoria::Lista;

namespace {

// Builds one circuit grid row from the given columns. Insulation "750" and installation "A" are
// the same for every row, and columns not set keep Fila's default.
Fila circuito(const QString& nombre, const QString& tipo, const QString& fases, const QString& potencia,
              const QString& tension, const QString& conductores, const QString& seccion, const QString& ima,
              const QString& pia, const QString& longitud)
{
    Fila f;
    f[ColNombre] = nombre;
    f[ColTipo] = tipo;
    f[ColFases] = fases;
    f[ColPotencia] = potencia;
    f[ColTension] = tension;
    f[ColConductores] = conductores;
    f[ColSeccion] = seccion;
    f[ColAislamiento] = QStringLiteral("750");
    f[ColInstalacion] = QStringLiteral("A");
    f[ColIMA] = ima;
    f[ColPIA] = pia;
    f[ColLongitud] = longitud;
    return f;
}

} // namespace

class TstCapturasMemoria : public QObject {
    Q_OBJECT

    void guardar(QWidget* w, const QString& nombre)
    {
        QString motivo;
        // The test fails with the reason guardarCaptura reports, for example when the picture
        // could not be written.
        QVERIFY2(guardarCaptura(w, nombre, &motivo), qPrintable(motivo));
    }

private slots:
    void capturas()
    {
        Entorno e;
        // Adds one technician so that listaTecnicos has an entry at index 0 when it is selected
        // later.
        QVERIFY(ejecutarSql(Module1::ConexionBD(), QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES (?)"),
                            {QStringLiteral("URIARTE ARANA, MIREN")}));
        QWidget ventana;
        auto* tabs = new QTabWidget(&ventana);
        // The order of the pages matches titulos, and crearExtensionMemoria receives all four.
        std::array<QWidget*, 4> paginas{};
        const char* titulos[] = {"Memoria Técnica I", "Memoria Técnica II", "Memoria Técnica III", "Esquema"};
        for (int i = 0; i < 4; ++i) {
            paginas[i] = new QWidget;
            tabs->addTab(paginas[i], QString::fromUtf8(titulos[i]));
        }
        (new QVBoxLayout(&ventana))->addWidget(tabs);
        // The extension is owned here and released by reset() at the end. The dynamic_cast result
        // is used without a null check.
        std::unique_ptr<ExtensionMemoria> m(
            dynamic_cast<ExtensionMemoria*>(crearExtensionMemoria(paginas, &ventana)));
        // Each tab fits a laptop screen.
        for (int i = 0; i < 4; ++i) {
            const QSize s = paginas[i]->minimumSizeHint();
            // Measures minimumSizeHint before the window is shown or filled. The message names the
            // tab from 1 and its size.
            QVERIFY2(s.width() <= 1320 && s.height() <= 700,
                     qPrintable(QStringLiteral("%1: %2x%3").arg(i + 1).arg(s.width()).arg(s.height())));
        }
        ventana.resize(1400, 900);
        ventana.show();
        // Waits for exposure so that the saved pictures show painted widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));

        // The general data (voltage option and power) is set before the tab fields.
        m->datosGeneralesCambiados(Calculos::OpcionTension::T400_230, QString(), QStringLiteral("150000"));
        m->listaMemoria(Lista::MemoriaPor)->setCurrentIndex(0);
        m->listaMemoria(Lista::PuntoConexion)->setCurrentIndex(0);
        m->listaMemoria(Lista::TipoAcometida)->setCurrentIndex(1);
        m->setTxtMem(6, QStringLiteral("95"));
        m->listaMemoria(Lista::MaterialAcometida)->setCurrentIndex(1);
        m->setTxtMem(8, QStringLiteral("CGP-9-250"));
        m->setTxtMem(9, QStringLiteral("250"));
        m->setTxtMem(10, QStringLiteral("200"));
        m->listaMemoria(Lista::TipoLinea)->setCurrentIndex(2);
        m->setTxtMem(12, QStringLiteral("95"));
        m->listaMemoria(Lista::MaterialLinea)->setCurrentIndex(0);
        m->setTxtMem(14, QStringLiteral("CENTRALIZADO"));
        m->setTxtMem(15, QStringLiteral("CUARTO DE CENTRALIZACIÓN"));
        m->setTxtMem(16, QStringLiteral("40"));
        m->setTxtMem(17, QStringLiteral("6"));
        m->setTxtMem(18, QStringLiteral("40"));
        m->setTxtMem(19, QStringLiteral("30"));
        m->listaMemoria(Lista::TipoTierra)->setCurrentIndex(0);
        m->setTxtMem(21, QStringLiteral("4"));
        m->setTxtMem(22, QStringLiteral("35"));
        m->setTxtMem(23, QStringLiteral("16"));
        tabs->setCurrentIndex(0);
        guardar(&ventana, QStringLiteral("memoria-1.png"));

        // Selects the second load option before the tab II fields, whose numbers follow that
        // option.
        m->opcionCargas(1)->click();
        m->listaGrado(1)->setCurrentIndex(0);
        m->listaGrado(2)->setCurrentIndex(1);
        m->setTxtMem(26, QStringLiteral("8"));
        m->setTxtMem(27, QStringLiteral("90"));
        m->setTxtMem(28, QStringLiteral("5750"));
        m->setTxtMem(29, QStringLiteral("4"));
        m->setTxtMem(30, QStringLiteral("140"));
        m->setTxtMem(31, QStringLiteral("9200"));
        m->setTxtMem(33, QStringLiteral("7500"));
        m->setTxtMem(34, QStringLiteral("1000"));
        m->setTxtMem(35, QStringLiteral("500"));
        m->setTxtMem(37, QStringLiteral("120"));
        m->setTxtMem(38, QStringLiteral("100"));
        m->setTxtMem(39, QStringLiteral("12000"));
        m->setTxtMem(53, QStringLiteral("14"));
        m->setTxtMem(25, QStringLiteral("48500"));
        m->realizadaPorTecnico()->setChecked(true);
        m->listaTecnicos()->setCurrentIndex(0);
        m->descriptiva()->setPlainText(QStringLiteral("Edificio de nueva construcción de doce viviendas en "
                                                      "planta baja y cuatro alturas, con dos locales "
                                                      "comerciales en planta baja, ascensor y alumbrado de "
                                                      "zonas comunes. Centralización de contadores en "
                                                      "cuarto de planta baja."));
        // Field 32 is never set by the test; its value comes from the fields above. Checking it
        // confirms the calculation ran before the picture is taken.
        QCOMPARE(m->txtMem(32), QStringLiteral("68310"));
        tabs->setCurrentIndex(1);
        guardar(&ventana, QStringLiteral("memoria-2.png"));

        for (int n : {77, 78, 81})
            m->setTxtMem(n, QStringLiteral("0,85"));
        for (int n : {79, 80})
            m->setTxtMem(n, QStringLiteral("0,9"));
        m->listaFases(1)->setCurrentIndex(0);
        m->listaFases(2)->setCurrentIndex(0);
        m->setTxtMem(56, QStringLiteral("3x95+1x50"));
        m->setTxtMem(57, QStringLiteral("3x95+1x50"));
        m->listaMaterial()->setCurrentIndex(1);
        m->listaSeccion(1)->setCurrentIndex(11);
        m->listaSeccion(2)->setCurrentIndex(11);
        m->setTxtMem(60, QStringLiteral("1000"));
        m->setTxtMem(61, QStringLiteral("750"));
        m->setTxtMem(62, QStringLiteral("D"));
        m->setTxtMem(63, QStringLiteral("A"));
        m->setTxtMem(64, QStringLiteral("180"));
        m->setTxtMem(66, QStringLiteral("160"));
        m->setTxtMem(67, QStringLiteral("160"));
        m->setTxtMem(68, QStringLiteral("25"));
        m->setTxtMem(69, QStringLiteral("12"));
        // Runs the tab III calculation after its fields are set and before the grids are filled.
        m->CalculoIII();
        const QString tri = QStringLiteral("TRIFÁSICA"), mono = QStringLiteral("MONOFÁSICA");
        QVector<Fila> der = {
            circuito("A Servicios Generales", "", tri, "9000", "400", "4x16+T", "16", "64", "40", "6"),
            circuito("A Planta", "", mono, "5750", "230", "2x10+T", "10", "50", "25", "12")};
        // Floors 1 to 4 get lengths 9 + 3k: 12, 15, 18 and 21 m.
        for (int k = 1; k <= 4; ++k)
            der.append(circuito(QStringLiteral("Planta %1").arg(k), "", mono, "9200", "230", "2x16+T", "16",
                                "64", "40", QString::number(9 + 3 * k)));
        m->rejilla(2)->setFilas(der);
        QVector<Fila> ser = {
            circuito("Portal", "ALUMBRADO", mono, "500", "230", "2x1,5+T", "1,5", "11", "10", "15"),
            circuito("Escaleras", "ALUMBRADO", mono, "500", "230", "2x1,5+T", "1,5", "11", "10", "30"),
            circuito("Garaje", "ALUMBRADO", mono, "800", "230", "2x1,5+T", "1,5", "11", "10", "40"),
            circuito("Ascensor", "FUERZA", tri, "7500", "400", "4x6+T", "6", "25", "20", "35"),
            circuito("Portero", "FUERZA", mono, "300", "230", "2x2,5+T", "2,5", "16", "16", "20"),
            circuito("Tomas", "FUERZA", mono, "2000", "230", "2x2,5+T", "2,5", "16", "16", "25")};
        m->rejilla(4)->setFilas(ser);
        // Each of grids 1, 2 and 4 is recalculated with the same five power factors. Grid 3 is
        // not.
        m->rejilla(1)->recalcular({QStringLiteral("0,85"), QStringLiteral("0,85"), QStringLiteral("0,9"),
                                   QStringLiteral("0,9"), QStringLiteral("0,85")});
        m->rejilla(2)->recalcular({QStringLiteral("0,85"), QStringLiteral("0,85"), QStringLiteral("0,9"),
                                   QStringLiteral("0,9"), QStringLiteral("0,85")});
        m->rejilla(4)->recalcular({QStringLiteral("0,85"), QStringLiteral("0,85"), QStringLiteral("0,9"),
                                   QStringLiteral("0,9"), QStringLiteral("0,85")});
        tabs->setCurrentIndex(2);
        // Switches the block list so that each picture shows a different circuit block: index 1
        // first, then index 3.
        m->bloques()->setCurrentIndex(1);
        guardar(&ventana, QStringLiteral("memoria-3.png"));
        m->bloques()->setCurrentIndex(3);
        guardar(&ventana, QStringLiteral("memoria-3-servicios.png"));
        m.reset();
    }

    // Inside the installation form, as the program shows it: the pictures of
    // tabs II and III (memoria-formulario-2.png, memoria-formulario-3.png).
    void enElFormulario()
    {
        Entorno e;
        frmInstalaciones f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Ticking chkMemoria is what makes extension() return the memory extension checked below.
        f.chkMemoria->click();
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        // Tabs 3 and 4 of the form hold memory tabs II and III.
        f.SSTab1->setCurrentIndex(3);
        m->opcionCargas(1)->click();
        guardar(&f, QStringLiteral("memoria-formulario-2.png"));
        f.SSTab1->setCurrentIndex(4);
        guardar(&f, QStringLiteral("memoria-formulario-3.png"));
        // The circuit grid shows its 14 columns without scrolling.
        QVERIFY(!m->rejilla(1)->horizontalScrollBar()->isVisible());
    }

    // The demonstration with a drop beyond its limit, after "Comprobar": the
    // findings panel under the circuit blocks (memoria-hallazgos.png).
    void hallazgos()
    {
        Entorno e;
        int id = 0;
        QString error;
        // Installs the demonstration and gives its id for Cargar. On failure the reason is shown.
        QVERIFY2(Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error), qPrintable(error));
        frmInstalaciones f;
        // The flag is set only while Cargar runs and is cleared right after it.
        Module1::CargandoInstalacion = true;
        f.Cargar(id);
        Module1::CargandoInstalacion = false;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        f.SSTab1->setCurrentIndex(4);
        m->bloques()->setCurrentIndex(2);
        QVector<Fila> filas = m->rejilla(3)->filas();
        // Raises the first row's drop of grid 3 to 3,5 so that Comprobar has something to report.
        filas[0][ColCaida] = QStringLiteral("3,5");
        m->rejilla(3)->setFilas(filas);
        m->botonComprobar()->click();
        // The finding must name that circuit before the picture is saved.
        QVERIFY(m->panelHallazgos()->toPlainText().contains(QStringLiteral("Viviendas Tipo")));
        guardar(&f, QStringLiteral("memoria-hallazgos.png"));
    }
};

// Widgets are created, so this needs a full application, unlike the command-line test.
QTEST_MAIN(TstCapturasMemoria)
#include "tst_capturas_memoria.moc"
