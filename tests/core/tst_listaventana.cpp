// The list window frmLista and the list's commands in the main window's menu,
// on the real widgets.
#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "core/Ventanas.h"
#include "core/frmLista.h"
#include "core/mdiBT.h"
#include "data/Conectar.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

int instalacion(const QString& calle, const QString& fecha, const QString& tipo = QStringLiteral("F 1"),
                const QString& potencia = QStringLiteral("5750"))
{
    Registros r;
    // The condition "Where 0=1" opens the table with all its columns but no rows, only so that a
    // new row can be appended and filled.
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from Instalaciones Where 0=1"), false))
        return 0;
    // The row gets its fields by name and is stored by Update; if the connection fails, the
    // function returns 0 before this point, and the test's later comparisons fail.
    r.AddNew();
    r.establecer(QStringLiteral("NombreTitular"), QStringLiteral("AMAIA"));
    r.establecer(QStringLiteral("Emplazamiento"), calle);
    r.establecer(QStringLiteral("Portal"), QStringLiteral("4"));
    r.establecer(QStringLiteral("Fecha"), fecha);
    r.establecer(QStringLiteral("tipo"), tipo);
    r.establecer(QStringLiteral("SumNormal"), potencia);
    r.Update();
    // The first column is read back after Update, and the tests compare it with
    // Module1::IdInstalacionActual after a selection. For example, eleccion expects this value for
    // the "GARAJE" row.
    return r.campo(0).toInt();
}

// Goes through the same command name as the menu entry "mnuLoc", then looks the child window up by
// its object name. Callers check the pointer with QVERIFY before using it.
frmLista* abrirLista(mdiBT& w)
{
    w.ejecutarComando(QStringLiteral("mnuLoc"));
    return w.ventana<frmLista>(QStringLiteral("frmLista"));
}

} // namespace

class TestListaVentana : public QObject {
    Q_OBJECT
private slots:
    void ventanaYRejilla()
    {
        Entorno e;
        // The row is inserted before mdiBT is created and the list is opened, so the list's model
        // already contains it.
        instalacion(QStringLiteral("MAYOR"), QStringLiteral("2024-01-01"));
        mdiBT w;
        w.resize(1400, 900);
        w.show();
        frmLista* l = abrirLista(w);
        QVERIFY(l);
        QCOMPARE(l->windowTitle(), QStringLiteral("Listado de Instalaciones"));
        // The form is placed inside a QMdiSubWindow. The flags, the fixed size and the position
        // are checked on that frame, not on the form itself.
        auto* sub = qobject_cast<QMdiSubWindow*>(l->parentWidget());
        QVERIFY(sub);
        QVERIFY(!(sub->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(sub->minimumSize(), sub->maximumSize()); // fixed border
        // Centred in the main window's area, 20 pixels above the middle.
        QCOMPARE(sub->pos(), posicionCentrada(w.area()->size(), sub->size()));

        // twips converts the list's layout units to pixels. Both the grid's offset and the column
        // widths are given in those units.
        QTableView* g = l->grdLista();
        QCOMPARE(g->objectName(), QStringLiteral("grdLista"));
        QCOMPARE(g->pos(), QPoint(twips(60), twips(60)));
        QCOMPARE(g->model()->columnCount(), 6);
        // Column 0 stays in the model but is hidden; its entry in anchos is 0, and the loops below
        // start at column 1.
        QVERIFY(g->isColumnHidden(0));
        // Columns 1 and 2 must match their width exactly. Columns 3 to 5 may only grow beyond
        // theirs, to fit their header text or a date.
        const int anchos[6] = {0, 3500, 4500, 1000, 1000, 1000};
        // The list's widths, widened where the screen font needs it: a whole
        // date and the header texts always fit.
        for (int c = 1; c < 3; ++c)
            QCOMPARE(g->horizontalHeader()->sectionSize(c), twips(anchos[c]));
        const QFontMetrics fm = g->fontMetrics();
        for (int c = 3; c < 6; ++c) {
            const int ancho = g->horizontalHeader()->sectionSize(c);
            QVERIFY(ancho >= twips(anchos[c]));
            QVERIFY(ancho >
                    fm.horizontalAdvance(g->model()->headerData(c, Qt::Horizontal).toString().trimmed()));
        }
        // The sample "01/01/2024" is the inserted row's date "2024-01-01" written day first.
        // Column 5 must be wider than that text plus 8 pixels of margin.
        QVERIFY(g->horizontalHeader()->sectionSize(5) >
                fm.horizontalAdvance(QStringLiteral("01/01/2024")) + 8);
        // No column is cut off by the grid's edge.
        QVERIFY(g->horizontalHeader()->length() <= g->viewport()->width());
        QCOMPARE(l->cmdModificar()->text(), QStringLiteral("&Seleccionar"));
        // Because this is the default button, Return in the grid activates it, which the "intro"
        // case of eleccion relies on.
        QVERIFY(l->cmdModificar()->isDefault());
        QCOMPARE(l->Command2()->text(), QStringLiteral("&Salir"));

        // A window of a kind: the second "&Seleccionar" brings it forward.
        w.ejecutarComando(QStringLiteral("mnuLoc"));
        // Running the command again reuses the open list instead of adding a second sub-window.
        QCOMPARE(w.area()->subWindowList().size(), 1);

        // "&Salir" closes it and changes nothing.
        QTest::mouseClick(l->Command2(), Qt::LeftButton);
        // QTRY_VERIFY polls, because the window may be removed only after the event loop has run.
        QTRY_VERIFY(!w.ventana(QStringLiteral("frmLista")));
        // Escape is the cancel key.
        l = abrirLista(w);
        QVERIFY(l);
        QTest::keyClick(l->grdLista(), Qt::Key_Escape);
        QTRY_VERIFY(!w.ventana(QStringLiteral("frmLista")));
        // Leaving by Escape sets no current installation, so the actions menu stays disabled.
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QVERIFY(!w.menu(QStringLiteral("mnuacciones"))->isEnabled());
    }

    void listaVaciaNoEligeNada()
    {
        Entorno e;
        mdiBT w;
        w.show();
        frmLista* l = abrirLista(w);
        QVERIFY(l);
        // With no installations stored, the model still reports one row. Choosing that row must
        // neither set an id nor close the list.
        QCOMPARE(l->grdLista()->model()->rowCount(), 1);
        QTest::mouseClick(l->cmdModificar(), Qt::LeftButton);
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QVERIFY(w.ventana(QStringLiteral("frmLista"))); // nothing to choose: the list stays
        QVERIFY(!w.menu(QStringLiteral("mnuacciones"))->isEnabled());
        QCOMPARE(w.windowTitle(), Module1::tituloInicio());
    }

    // Double click and "&Seleccionar" make the row current, with the caption,
    // the menus and the print pair of its documents; the list closes.
    void eleccion_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::newRow("doble clic") << "doble";
        QTest::newRow("Seleccionar") << "boton";
        QTest::newRow("Intro") << "intro";
    }
    void eleccion()
    {
        QFETCH(QString, forma);
        Entorno e;
        // Ordering here matters: "NUEVA" has the newer date, so it is row 0 when the list opens,
        // and the older "GARAJE" row is row 1. Row 1 is the target in every case.
        instalacion(QStringLiteral("NUEVA"), QStringLiteral("2024-06-01"));
        const int proyecto =
            instalacion(QStringLiteral("GARAJE"), QStringLiteral("2023-02-01"), QStringLiteral("G 1"));
        mdiBT w;
        w.resize(1400, 900);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        frmLista* l = abrirLista(w);
        QTableView* g = l->grdLista();
        QCOMPARE(g->currentIndex().row(), 0); // the newest is current when the list opens
        const QModelIndex segunda = g->model()->index(1, 2);
        if (forma == QLatin1String("doble")) {
            const QPoint p = g->visualRect(segunda).center();
            // The single click moves the current index to row 1 before the double click selects
            // it.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        } else if (forma == QLatin1String("boton")) {
            g->setCurrentIndex(segunda);
            QTest::mouseClick(l->cmdModificar(), Qt::LeftButton);
        } else {
            // The default button answers Enter.
            g->setFocus();
            // Down moves from row 0, which is current on opening, to row 1; Return then triggers
            // the default button.
            QTest::keyClick(g, Qt::Key_Down);
            QTest::keyClick(g, Qt::Key_Return);
        }
        QCOMPARE(Module1::IdInstalacionActual, proyecto);
        QTRY_VERIFY(!w.ventana(QStringLiteral("frmLista")));
        // The caption is the version title followed by the street and the portal, giving " -
        // GARAJE 4". The portal "4" comes from instalacion.
        QCOMPARE(w.windowTitle(), Module1::tituloVersion() + QStringLiteral(" - GARAJE 4"));
        for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
            QVERIFY2(w.menu(QLatin1String(m))->isEnabled(), m);
        // A garage with forced ventilation needs a project, evaluated quietly.
        QVERIFY(!Module1::RequiereMemoria);
        // RequiereMemoria being false gives the same pair as aplicarDocumentos(false) in
        // tst_mdibt: mnuMT is off and mnuCDBT is on.
        QVERIFY(!w.menu(QStringLiteral("mnuMT"))->isEnabled());
        QVERIFY(w.menu(QStringLiteral("mnuCDBT"))->isEnabled());
        // No message box appeared during the whole selection.
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // The list's commands reached from the main window's menu.
    void comandosDelMenu()
    {
        Entorno e;
        const int id = instalacion(QStringLiteral("MAYOR"), QStringLiteral("2024-01-01"));
        mdiBT w;
        frmLista* l = abrirLista(w);
        QTest::mouseClick(l->cmdModificar(), Qt::LeftButton);
        QCOMPARE(Module1::IdInstalacionActual, id);

        // The documents command shows exactly one notice, whose text lists each document on a
        // tab-indented line ending in CRLF.
        w.menu(QStringLiteral("mnudoc"))->trigger();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Documentación preceptiva"));
        QVERIFY(e.avisos.vistos[0].texto.contains(QStringLiteral("\t- Memoria Técnica de Diseño\r\n")));

        // Answers are queued before the trigger; here Si confirms the copy. The copy then becomes
        // current, with a larger id and a caption beginning "Copia de".
        e.avisos.respuestas << Respuesta::Si;
        w.menu(QStringLiteral("mnucopiar"))->trigger();
        const int copia = Module1::IdInstalacionActual;
        QVERIFY(copia > id);
        QVERIFY(w.windowTitle().startsWith(Module1::tituloVersion() + QStringLiteral(" - Copia de MAYOR 4")));

        // Si confirms deleting the current installation, which is the copy. Only the original row
        // remains, so the count is 1.
        e.avisos.respuestas << Respuesta::Si;
        w.menu(QStringLiteral("mnuEliminar"))->trigger();
        QCOMPARE(Module1::IdInstalacionActual, 0);
        // With nothing current, the caption drops the version and shows only the plain application
        // name.
        QCOMPARE(w.windowTitle(), QStringLiteral("Instalaciones BT"));
        QVERIFY(!w.menu(QStringLiteral("mnuacciones"))->isEnabled());
        QVERIFY(!w.menu(QStringLiteral("mnudoc"))->isEnabled());
        QCOMPARE(valorSql(QStringLiteral("Select count(*) from Instalaciones")).toInt(), 1);
    }
};

QTEST_MAIN(TestListaVentana)
#include "tst_listaventana.moc"
