/*
 * Tests the stored list of sections: first the Secciones read, save and lookup logic, then the
 * frmSecciones window that edits it and the hidden menu command of mdiBT that opens it. Each test
 * builds an Entorno whose database starts with the seventeen values of kEstandar. Its avisos field
 * records each message shown (vistos) and answers questions from a queue (respuestas) filled
 * before the click. Saving failures come from a FalloBD trigger that rejects one value part-way
 * through an insert sequence, which shows that a save is all-or-nothing. Edits in the window reach
 * the database only through Command3.
 */
#include "Entorno.h"
#include "FalloBD.h"
#include "core/Module1.h"
#include "core/Secciones.h"
#include "core/frmSecciones.h"
#include "core/mdiBT.h"
#include "data/Conectar.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {

// The stored order in a fresh Entorno. Several tests rely on its count of 17 and on 16 being the
// last row index.
const QStringList kEstandar = {"1",  "1,5", "2,5", "4",   "6",   "10",  "16",  "25", "35",
                               "50", "70",  "95",  "120", "150", "185", "240", "300"};

// A trigger that makes storing the section "999" fail half-way.
std::unique_ptr<FalloBD> prepararFallo()
{
    // The trigger is placed on INSERT into Secciones for the value '999' only, with the message
    // "sección rechazada", which the tests look for in error text. The caller holds the returned
    // pointer for as long as the failure must stay in place.
    auto f = std::make_unique<FalloBD>(Module1::ConexionBD(), QStringLiteral("Secciones"),
                                       QStringLiteral("INSERT"), QStringLiteral("NEW.Seccion='999'"),
                                       QStringLiteral("sección rechazada"));
    // qFatal ends the whole run, since every later check depends on the trigger being there.
    if (!f->creado())
        qFatal("No se pudo preparar el fallo: %s", qPrintable(f->error()));
    return f;
}

void teclear(QWidget* w, const QString& texto)
{
    // One key click per character. keyClick takes a char, so only Latin-1 text types as intended.
    for (QChar c : texto)
        QTest::keyClick(w, c.toLatin1());
}

} // namespace

class TestSecciones : public QObject {
    Q_OBJECT

private slots:
    // ---- logic

    void leerDevuelveElOrdenAlmacenado()
    {
        Entorno e;
        // A text order would scramble them ("10" before "2,5").
        QCOMPARE(Secciones::leer(), std::optional<QStringList>(kEstandar));
    }

    void guardarSustituyeLaListaYConservaVaciosYApostrofos()
    {
        Entorno e;
        // The list mixes an empty entry, an apostrophe and a value outside the standard set; all
        // must come back as written, in this order.
        const QStringList nueva = {"1,5", "", "2,5", "4'0", "400"};
        QVERIFY(Secciones::guardar(nueva));
        QCOMPARE(Secciones::leer(), std::optional<QStringList>(nueva));
        // The empty entry is stored as NULL, not as an empty string, and exactly once.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Secciones WHERE Seccion IS NULL")).toInt(), 1);
    }

    void guardarQueFallaDejaLaListaAnterior()
    {
        Entorno e;
        // Saving inserts "1" and "2" before the trigger rejects "999". Finding kEstandar
        // afterwards shows that the earlier deletion and inserts were undone.
        const auto falla = prepararFallo();
        QString error;
        // The error out-parameter receives the trigger's message.
        QVERIFY(!Secciones::guardar({"1", "2", "999", "4"}, &error));
        QVERIFY(error.contains(QStringLiteral("sección rechazada")));
        QCOMPARE(Secciones::leer(), std::optional<QStringList>(kEstandar));
    }

    void primeraMayor_data()
    {
        QTest::addColumn<double>("requerida");
        QTest::addColumn<QString>("seccion");
        // The result is the first standard value strictly greater than the one required: 5.58
        // gives 6, and exactly 6 gives 10.
        QTest::newRow("5,58 da 6") << 5.58 << "6";
        QTest::newRow("igual a una estándar da la siguiente") << 6.0 << "10";
        QTest::newRow("entre 1 y 1,5") << 1.2 << "1,5";
        QTest::newRow("1,5 da 2,5") << 1.5 << "2,5";
        // Zero gives the smallest value, "1".
        QTest::newRow("cero da la menor") << 0.0 << "1";
        // Nothing exceeds 300, so the result is empty; the slot compares it as an empty string.
        QTest::newRow("por encima de la mayor") << 300.0 << "";
    }
    void primeraMayor()
    {
        QFETCH(double, requerida);
        QFETCH(QString, seccion);
        // Any stored order, blanks and texts that are not numbers.
        QStringList lista = kEstandar;
        // Reversing the list and adding a blank and a non-number checks that the lookup compares
        // values rather than positions, and skips entries that are not numbers.
        std::reverse(lista.begin(), lista.end());
        lista << QString() << QStringLiteral("abc");
        const auto r = Secciones::primeraMayor(lista, requerida);
        QCOMPARE(r ? r->texto : QString(), seccion);
    }

    // ---- window

    void abreConLaListaEnSuOrden()
    {
        Entorno e;
        frmSecciones w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Secciones"));
        QCOMPARE(w.filas(), kEstandar);
        // The only column is headed "Sección" and aligned right, like the numbers in it.
        QCOMPARE(w.grdSecciones->horizontalHeaderItem(0)->text(), QStringLiteral("Sección"));
        QVERIFY(w.grdSecciones->horizontalHeaderItem(0)->textAlignment() & Qt::AlignRight);
        // The cell editor stays hidden until a cell is chosen, yet it already holds the first
        // row's text.
        QVERIFY(w.txtSeccion->isHidden());
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("1"));
        QCOMPARE(w.Command2->toolTip(), QStringLiteral("Elimina la sección sleeccionada de la lista"));
    }

    void elMenuOcultoAbreLaVentanaSinBotonesDeMarco()
    {
        Entorno e;
        mdiBT m;
        m.show();
        // The menu entry is not visible, but ejecutarComando runs it by name anyway.
        QVERIFY(!m.menu(QStringLiteral("mnuSec"))->isVisible());
        m.ejecutarComando(QStringLiteral("mnuSec"));
        QVERIFY(m.ventana<frmSecciones>(QStringLiteral("frmSecciones")));
        // Running the command a second time reuses the open window, so the area still has one
        // subwindow.
        m.ejecutarComando(QStringLiteral("mnuSec"));
        QCOMPARE(m.area()->subWindowList().size(), 1);
        const Qt::WindowFlags f = m.area()->subWindowList().first()->windowFlags();
        // The subwindow has no close, maximize or minimize buttons, so it is closed through the
        // form's "Salir" button (Command4).
        QVERIFY(!(f & Qt::WindowCloseButtonHint) && !(f & Qt::WindowMaximizeButtonHint) &&
                !(f & Qt::WindowMinimizeButtonHint));
        // "Salir" closes it once the question is answered.
        e.avisos.respuestas << Respuesta::Si;
        QTest::mouseClick(m.ventana<frmSecciones>(QStringLiteral("frmSecciones"))->Command4, Qt::LeftButton);
        // QTRY_COMPARE keeps retrying until the count holds, allowing for the subwindow to be
        // removed during later event processing.
        QTRY_COMPARE(m.area()->subWindowList().size(), 0);
    }

    void tablaVaciaMuestraUnaFilaVacia()
    {
        Entorno e;
        QVERIFY(Secciones::guardar({}));
        frmSecciones w;
        // An empty stored list still shows one empty row, so the editor has a cell to open on.
        QCOMPARE(w.filas(), QStringList{QString()});
    }

    void elEditorSoloAnadeCifrasYComaAlFinal()
    {
        Entorno e;
        QVERIFY(Secciones::guardar({""}));
        frmSecciones w;
        w.show();
        // Clicking the centre of the cell opens the editor exactly over that cell's rectangle.
        QTest::mouseClick(w.grdSecciones->viewport(), Qt::LeftButton, {},
                          w.grdSecciones->visualItemRect(w.grdSecciones->item(0, 0)).center());
        QVERIFY(w.txtSeccion->isVisible());
        QCOMPARE(w.txtSeccion->geometry(), w.grdSecciones->visualItemRect(w.grdSecciones->item(0, 0)));
        teclear(w.txtSeccion, QStringLiteral("2,5"));
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("2,5"));
        // A letter, a point and Backspace are all discarded; the editor only accepts digits and
        // the comma.
        QTest::keyClick(w.txtSeccion, 'a');
        QTest::keyClick(w.txtSeccion, '.');
        QTest::keyClick(w.txtSeccion, Qt::Key_Backspace);
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("2,5"));
        // The cursor at the start: the digit still goes to the end.
        w.txtSeccion->setCursorPosition(0);
        QTest::keyClick(w.txtSeccion, '0');
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("2,50"));
        // Pasting is a character key too: discarded.
        QTest::keyClick(w.txtSeccion, 'v', Qt::ControlModifier);
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("2,50"));
    }

    void arribaYAbajoMuevenElEditorYEscribenLaCelda()
    {
        Entorno e;
        frmSecciones w;
        w.show();
        w.grdSecciones->setCurrentCell(0, 0);
        // Up on the first row keeps the current row at 0.
        QTest::keyClick(w.txtSeccion, Qt::Key_Up); // not above row 1
        QCOMPARE(w.grdSecciones->currentRow(), 0);
        // The digit is appended to the "1" already in the editor, giving "10".
        QTest::keyClick(w.txtSeccion, '0');
        // Down writes the editor's text into the cell it leaves, then loads the next cell's "1,5"
        // and stays open.
        QTest::keyClick(w.txtSeccion, Qt::Key_Down);
        QCOMPARE(w.grdSecciones->currentRow(), 1);
        QCOMPARE(w.grdSecciones->item(0, 0)->text(), QStringLiteral("10"));
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("1,5"));
        QVERIFY(w.txtSeccion->isVisible());
        // Row 16 is the last of the seventeen, so Down leaves it there.
        w.grdSecciones->setCurrentCell(16, 0);
        QTest::keyClick(w.txtSeccion, Qt::Key_Down); // not beyond the last row
        QCOMPARE(w.grdSecciones->currentRow(), 16);
    }

    void eliminarQuitaSiempreLaUltimaFila_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("filas");
        // Answering Yes removes one row (16 left); answering No keeps all 17.
        QTest::newRow("Sí") << int(Respuesta::Si) << 16;
        QTest::newRow("No") << int(Respuesta::No) << 17;
    }
    void eliminarQuitaSiempreLaUltimaFila()
    {
        QFETCH(int, respuesta);
        QFETCH(int, filas);
        Entorno e;
        frmSecciones w;
        w.show();
        // The current cell is row 0, yet the first row is still "1" afterwards: removal takes the
        // last row, not the selected one.
        w.grdSecciones->setCurrentCell(0, 0);
        e.avisos.respuestas << static_cast<Respuesta>(respuesta);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto,
                 QStringLiteral("¿Está seguro de eliminar la última sección de la base de datos?"));
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Confirmar eliminación"));
        // The default button is No, so the destructive choice has to be picked explicitly.
        QCOMPARE(e.avisos.vistos[0].porDefecto, std::optional<Respuesta>(Respuesta::No));
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Pregunta);
        QCOMPARE(e.avisos.vistos[0].botones, Botones::SiNo);
        QCOMPARE(w.filas().size(), filas);
        QCOMPARE(w.filas().first(), QStringLiteral("1"));
        // The database changes only with "Guardar".
        QCOMPARE(Secciones::leer()->size(), 17);
    }

    void anadirYGuardarAlmacenaUnaFilaSinValor()
    {
        Entorno e;
        {
            frmSecciones w;
            w.show();
            // Command1 appends an empty row, makes it current (index 17 of 18) and opens the
            // editor there.
            QTest::mouseClick(w.Command1, Qt::LeftButton);
            QCOMPARE(w.grdSecciones->rowCount(), 18);
            QCOMPARE(w.grdSecciones->currentRow(), 17);
            QVERIFY(w.txtSeccion->isVisible());
            // The second Command1 leaves row 17 empty and moves the editor to a new row 18, which
            // receives "400".
            QTest::mouseClick(w.Command1, Qt::LeftButton);
            teclear(w.txtSeccion, QStringLiteral("400"));
            // The editor is still open: "Guardar" writes it into its cell first.
            QTest::mouseClick(w.Command3, Qt::LeftButton);
            QVERIFY(w.guardado());
            // A successful save closes the editor and shows no message.
            QVERIFY(w.txtSeccion->isHidden());
            QVERIFY(e.avisos.vistos.isEmpty());
        }
        // The window is destroyed before this check, and the blank row is stored as well as "400".
        QCOMPARE(Secciones::leer(), std::optional<QStringList>(kEstandar + QStringList{QString(), "400"}));
        // A new window reads the blank back as row 17 of 19.
        frmSecciones otra;
        QCOMPARE(otra.filas().size(), 19);
        QCOMPARE(otra.filas().at(17), QString());
    }

    void cerrarSinGuardarPregunta()
    {
        Entorno e;
        frmSecciones w;
        w.show();
        w.grdSecciones->setCurrentCell(3, 0);
        // Row 3 holds "4", so the key makes it "45" without touching the database.
        QTest::keyClick(w.txtSeccion, '5');
        // The queued No answers the close question, so the window must stay open.
        e.avisos.respuestas << Respuesta::No;
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto,
                 QStringLiteral("Si no guarda los cambios efectuados, no se almacenarán en la base de datos. "
                                "¿Seguro que quiere cerrar la ventana actual?"));
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Confirme cerrar"));
        QCOMPARE(e.avisos.vistos[0].porDefecto, std::optional<Respuesta>(Respuesta::No));
        // The icon of this question is the critical one, unlike the question for removing a row.
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Critico);
        QCOMPARE(w.txtSeccion->text(), QStringLiteral("45")); // the edit is kept
        // Yes closes the window without saving, so the stored list is still kEstandar.
        e.avisos.respuestas << Respuesta::Si;
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(Secciones::leer(), std::optional<QStringList>(kEstandar));
    }

    void trasGuardarCerrarNoPreguntaAunqueHayaCambios()
    {
        Entorno e;
        frmSecciones w;
        w.show();
        // Saving first marks the window as saved; the later edit does not clear that, so closing
        // asks nothing.
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        w.grdSecciones->setCurrentCell(2, 0);
        QTest::keyClick(w.txtSeccion, '5');
        QTest::mouseClick(w.Command4, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void guardarQueFallaAvisaYSigueSinGuardar()
    {
        Entorno e;
        const auto falla = prepararFallo();
        frmSecciones w;
        w.show();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        // The new row "999" is what the trigger rejects.
        teclear(w.txtSeccion, QStringLiteral("999"));
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        // After a failed save the window still counts as unsaved.
        QVERIFY(!w.guardado());
        QCOMPARE(e.avisos.vistos.size(), 1);
        // The message names the form and carries the trigger's text.
        QVERIFY(e.avisos.vistos[0].texto.contains(QStringLiteral("Formulario: frmSecciones")));
        QVERIFY(e.avisos.vistos[0].texto.contains(QStringLiteral("sección rechazada")));
        QCOMPARE(Secciones::leer(), std::optional<QStringList>(kEstandar));
        QCOMPARE(w.filas().last(), QStringLiteral("999")); // the edits are still there
        e.avisos.respuestas << Respuesta::No;
        // close() goes through the same unsaved-changes question as "Salir", and No keeps the
        // window open.
        w.close();
        QVERIFY(w.isVisible());
    }
};

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestSecciones)
#include "tst_secciones.moc"
