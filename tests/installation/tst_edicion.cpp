// Editing on the installation form: leave-box checks with the re-entry
// flag, the buildings grid and its floating editors, the use picker, the
// clear icons, modalities, voltage options, changing tab, leaving, and the
// main window's "&Nueva" and "&Modificar".

#include "AyudaFormulario.h"
#include "Entorno.h"
#include "core/Ayuda.h"
#include "core/Module1.h"
#include "core/OrdenEspanol.h"
#include "core/mdiBT.h"
#include "data/Conectar.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "memory/frmMemoriaQt.h"
#include "staff/CambiosPersonal.h"
#include "staff/Personal.h"

#include <QClipboard>
#include <QRegularExpression>

#include <QAbstractItemView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

class TestEdicion : public QObject {
    Q_OBJECT

    static QStringList textosDe(const QComboBox* c)
    {
        // Collects a combo's item texts in index order so list order can be compared; a combo with
        // no items gives an empty list.
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }

    // Shows the widget and waits until it is the active window, because hasFocus() is only true
    // for widgets in the active window and the focus and selection checks depend on that.
    static void activar(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    // Leaving a box with a bad value: its message, the focus back in it
    // (text selected except for the NIF), and no check while the re-entry
    // flag is up.
    void salidaDeCajas_data()
    {
        // caja indexes txtDatos, texto is typed into that box, mensaje is the one warning expected
        // on leaving it, and seleccionado says whether the text comes back selected when focus
        // returns.
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("seleccionado");
        // Four digits, one short of the five a postal code needs.
        QTest::newRow("cp titular")
            << 9 << "4800"
            << "El código postal debe tener cinco dígitos. Corrija el error antes de seguir" << true;
        QTest::newRow("cp instalación")
            << 20 << "480"
            << "El código postal debe tener cinco dígitos. Corrija el error antes de "
               "seguir"
            << true;
        // Seven digits, one short of eight; a refused NIF is not left selected.
        QTest::newRow("nif") << 11 << "1234567"
                             << "Introduzca 8 dígitos para el NIF. La letra se calcula automáticamente."
                             << false;
        QTest::newRow("nif titular") << 6 << "B12"
                                     << "Introduzca 8 dígitos para el NIF. La letra se calcula "
                                        "automáticamente."
                                     << false;
        QTest::newRow("teléfono") << 5 << "9441"
                                  << "El teléfono debe tener nueve dígitos. Corrija el error antes de seguir"
                                  << true;
    }
    void salidaDeCajas()
    {
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(bool, seleccionado);
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        QLineEdit* c = f.txtDatos[caja];
        c->setFocus();
        escribir(c, texto);
        // The record is cleared after typing so the count below holds only the warning raised by
        // leaving the box.
        e.avisos.limpiar();
        // Moving focus to box 1 is what runs the leave check of box caja; exactly one warning with
        // the exclamation icon must follow.
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto, mensaje);
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);
        // Focus comes back to the refused box only after pending events run, hence QTRY; postal
        // codes and the phone get their whole text selected for retyping.
        QTRY_VERIFY(c->hasFocus());
        if (seleccionado)
            QTRY_COMPARE(c->selectedText(), texto);
        // The short wait lets later events run, so the selection state is checked once things
        // settle; the NIF rows must still have nothing selected.
        QTest::qWait(10);
        QCOMPARE(c->hasSelectedText(), seleccionado);
        // The re-entry flag: while it is up no other box is checked, but the
        // refused box is checked again each time it is left.
        f.reentrada = true;
        f.txtDatos[2]->setFocus();
        // The count rises from 1 to 2 even with the flag up, and focus returns to the refused box
        // again.
        QCOMPARE(e.avisos.vistos.size(), 2);
        QTRY_VERIFY(c->hasFocus());
        // Empty boxes pass on leaving.
        c->clear();
        c->setFocus();
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 2);
    }

    // The form is not activated here: the letter label and the warning follow the typed text
    // alone, with no focus changes.
    void letraDelNif()
    {
        Entorno e;
        frmInstalaciones f;
        escribir(f.txtDatos[11], "1234567");
        // Seven digits already give a letter. 1234567 mod 23 is 19 and 12345678 mod 23 is 14; the
        // expected L and Z are the usual DNI check letters for those remainders.
        QCOMPARE(f.lblLetraNif11->text(), QStringLiteral("L"));
        escribir(f.txtDatos[11], "8");
        QCOMPARE(f.lblLetraNif11->text(), QStringLiteral("Z"));
        // A ninth digit is refused, so the box keeps its eight digits.
        escribir(f.txtDatos[11], "9");
        QCOMPARE(f.txtDatos[11]->text(), QStringLiteral("12345678"));
        // Clearing the box empties the letter and raises no warning.
        f.txtDatos[11]->clear();
        QCOMPARE(f.lblLetraNif11->text(), QString());
        QVERIFY(e.avisos.vistos.isEmpty());
        // A 0 typed into the empty box raises exactly one "Error en DNI" warning and leaves no
        // letter.
        escribir(f.txtDatos[11], "0");
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Error en DNI"));
        QCOMPARE(f.lblLetraNif11->text(), QString());
    }

    void rejillaDePisos()
    {
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        // The buildings grid is on tab 1, which must be current for the cell rectangles to be real
        // geometry.
        f.SSTab1->setCurrentIndex(1);
        // A click on a cell puts the floating box exactly over it.
        const QRect celda = f.grdpisos->visualItemRect(f.grdpisos->item(2, 3));
        QTest::mouseClick(f.grdpisos->viewport(), Qt::LeftButton, {}, celda.center());
        QCOMPARE(f.filaPiso(), 2);
        QCOMPARE(f.columnaPiso(), 3);
        QVERIFY(f.txtpiso->isVisible());
        QCOMPARE(f.txtpiso->geometry(), celda);
        QVERIFY(f.txtpiso->hasFocus());
        // Typing writes the cell at once; "ª" and "º" do nothing; 10 at most.
        escribir(f.txtpiso, QStringLiteral("1ªº2ñ45678901"));
        QCOMPARE(f.grdpisos->item(2, 3)->text(), QStringLiteral("12ñ4567890"));
        QVERIFY(Module1::DatosModificados);
        // Keys move the editing.
        QTest::keyClick(f.txtpiso, Qt::Key_Left);
        QCOMPARE(f.columnaPiso(), 2);
        QCOMPARE(f.txtpiso->text(), QString());
        QTest::keyClick(f.txtpiso, Qt::Key_Up);
        QCOMPARE(f.filaPiso(), 1);
        // Up stops at row 1, and three Downs from row 1 stop at row 3, so the arrow keys keep
        // editing within rows 1 to 3.
        QTest::keyClick(f.txtpiso, Qt::Key_Up);
        QCOMPARE(f.filaPiso(), 1);
        QTest::keyClick(f.txtpiso, Qt::Key_Down);
        QTest::keyClick(f.txtpiso, Qt::Key_Down);
        QTest::keyClick(f.txtpiso, Qt::Key_Down);
        QCOMPARE(f.filaPiso(), 3);
        // Return moves one column to the right: column 2 becomes 3.
        QTest::keyClick(f.txtpiso, Qt::Key_Return);
        QCOMPARE(f.columnaPiso(), 3);
        f.abrirCeldaPiso(3, 0);
        // Left in column 0 stays in column 0.
        QTest::keyClick(f.txtpiso, Qt::Key_Left);
        QCOMPARE(f.columnaPiso(), 0);
        // Right in column 12 goes to the power column and its own box.
        f.abrirCeldaPiso(3, 12);
        // Leaving column 12 to the right hides txtpiso and shows txtPotenciaPiso exactly over cell
        // (3, 13).
        QTest::keyClick(f.txtpiso, Qt::Key_Right);
        QCOMPARE(f.columnaPiso(), 13);
        QVERIFY(!f.txtpiso->isVisible());
        QVERIFY(f.txtPotenciaPiso->isVisible());
        QCOMPARE(f.txtPotenciaPiso->geometry(), f.grdpisos->visualItemRect(f.grdpisos->item(3, 13)));
        // The power box takes digits and the comma; its check on leaving.
        escribir(f.txtPotenciaPiso, "12a345,678");
        QCOMPARE(f.grdpisos->item(3, 13)->text(), QStringLiteral("12345,678"));
        e.avisos.limpiar();
        // Opening another cell counts as leaving the power box. The check warns once, rounds
        // 12345,678 to two decimals (12345,68) and keeps editing in column 13 with focus.
        f.abrirCeldaPiso(1, 0);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral("La máximo que puede introducir son cinco dígitos y una coma."));
        QCOMPARE(f.grdpisos->item(3, 13)->text(), QStringLiteral("12345,68"));
        QCOMPARE(f.columnaPiso(), 13);
        QVERIFY(f.txtPotenciaPiso->isVisible());
        QTRY_VERIFY(f.txtPotenciaPiso->hasFocus());
        f.txtPotenciaPiso->clear();
        // 123456 has six digits, so it is refused with the message about exceeding 99999.
        escribir(f.txtPotenciaPiso, "123456");
        e.avisos.limpiar();
        f.abrirCeldaPiso(1, 0);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(
            e.avisos.ultimo()->texto,
            QStringLiteral("El valor introducido no puede ser superior a 99999 . Corrija el valor antes de "
                           "seguir."));
        f.txtPotenciaPiso->clear();
        // 12,5 passes: no warning, editing moves to column 0, the power box hides and the cell
        // keeps 12,5.
        escribir(f.txtPotenciaPiso, "12,5");
        e.avisos.limpiar();
        f.abrirCeldaPiso(1, 0);
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(f.columnaPiso(), 0);
        QVERIFY(!f.txtPotenciaPiso->isVisible());
        QCOMPARE(f.grdpisos->item(3, 13)->text(), QStringLiteral("12,5"));
    }

    void selectorDeTipoDeUso()
    {
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        f.SSTab1->setCurrentIndex(1);
        // Focusing a use box brings up the shared combo with focus, and filaTipoUso records which
        // row the combo now serves.
        f.txtTipoUso[4]->setFocus();
        QTRY_VERIFY(f.cmbTiposUsos->isVisible());
        QVERIFY(f.cmbTiposUsos->hasFocus());
        QCOMPARE(f.filaTipoUso, 4);
        // Widget geometry is relative to its parent, so the box's origin is mapped into the
        // combo's parent before the two top-left corners are compared.
        QCOMPARE(f.cmbTiposUsos->geometry().topLeft(),
                 f.txtTipoUso[4]->mapTo(f.cmbTiposUsos->parentWidget(), QPoint(0, 0)));
        // Picking an entry writes it to use box 4 and marks the data as modified.
        QVERIFY(elegir(f.cmbTiposUsos, "Trasteros"));
        QCOMPARE(f.txtTipoUso[4]->text(), QStringLiteral("Trasteros"));
        QVERIFY(Module1::DatosModificados);
        // Typing into the box itself does nothing.
        f.txtDatos[25]->setFocus();
        QTRY_VERIFY(!f.cmbTiposUsos->isVisible());
        escribir(f.txtTipoUso[0], "x");
        QCOMPARE(f.txtTipoUso[0]->text(), QString());
    }

    // With the mouse: a click on the cell brings the list, a click on its
    // arrow opens it and it stays open, a click on an entry picks it.
    void selectorDeTipoDeUsoConRaton()
    {
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        f.SSTab1->setCurrentIndex(1);
        // A real mouse click on use box 2, not setFocus, must bring up the combo in the same way.
        QTest::mouseClick(f.txtTipoUso[2], Qt::LeftButton, {}, f.txtTipoUso[2]->rect().center());
        QTRY_VERIFY(f.cmbTiposUsos->isVisible());
        QCOMPARE(f.filaTipoUso, 2);
        // The arrow's rectangle is taken from the current style, so the click lands on the arrow
        // whatever style the platform uses.
        QStyleOptionComboBox opcion;
        opcion.initFrom(f.cmbTiposUsos);
        const QRect flecha = f.cmbTiposUsos->style()->subControlRect(
            QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxArrow, f.cmbTiposUsos);
        QTest::mouseClick(f.cmbTiposUsos, Qt::LeftButton, {}, flecha.center());
        QWidget* emergente = f.cmbTiposUsos->view()->window();
        QTRY_VERIFY(emergente->isVisible());
        // After waiting longer than the double-click interval, the popup must still be open; the
        // click that opened it must not also close it.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(emergente->isVisible());
        QVERIFY(f.cmbTiposUsos->isVisible());
        const int i = f.cmbTiposUsos->findText(QStringLiteral("Trasteros"));
        QVERIFY(i >= 0);
        // The entry is scrolled into view and then reached with a move, press and release on the
        // list's viewport, the same sequence a user produces.
        QAbstractItemView* vista = f.cmbTiposUsos->view();
        const QModelIndex indice = vista->model()->index(i, 0);
        vista->scrollTo(indice);
        const QPoint punto = vista->visualRect(indice).center();
        QTest::mouseMove(vista->viewport(), punto);
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, punto);
        // Choosing closes the popup and writes Trasteros into use box 2.
        QTRY_VERIFY(!emergente->isVisible());
        QCOMPARE(f.txtTipoUso[2]->text(), QStringLiteral("Trasteros"));
        QVERIFY(Module1::DatosModificados);
    }

    // CUPS: spaces and hyphens dropped as typed, letters in capitals; typing
    // past 20 characters is silent, a paste cut at 20 says so once.
    void filtroCups()
    {
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        f.SSTab1->setCurrentIndex(1);
        f.txtCUPS->setFocus();
        // Worked example: the 25 typed characters lose 3 spaces and 2 hyphens, leaving 20, and es
        // and ab are upper-cased.
        QTest::keyClicks(f.txtCUPS, QStringLiteral("es 0021-0000 0000-0000 ab"));
        QCOMPARE(f.txtCUPS->text(), QStringLiteral("ES0021000000000000AB"));
        // A 21st character is dropped without any warning.
        QTest::keyClicks(f.txtCUPS, QStringLiteral("X"));
        QCOMPARE(f.txtCUPS->text(), QStringLiteral("ES0021000000000000AB"));
        // The wait lets any queued warning appear before checking that none came.
        QTest::qWait(20);
        QVERIFY(e.avisos.vistos.isEmpty());
        f.txtCUPS->clear();
        // The pasted text cleans to 22 characters; the last two, CD, are cut to reach 20.
        QGuiApplication::clipboard()->setText(QStringLiteral("ES-0021 0000 0000 0000 ABCD"));
        QTest::keySequence(f.txtCUPS, QKeySequence::Paste);
        QCOMPARE(f.txtCUPS->text(), QStringLiteral("ES0021000000000000AB"));
        // The warning can arrive after the paste returns, hence QTRY; the wait further down shows
        // it comes only once.
        QTRY_COMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("CUPS"));
        QCOMPARE(
            e.avisos.vistos[0].texto,
            QStringLiteral("El CUPS tiene 20 caracteres: se han quitado los que sobraban del texto pegado."));
        QTest::qWait(20);
        QCOMPARE(e.avisos.vistos.size(), 1);
    }

    void iconosDeBorrado()
    {
        Entorno e;
        frmInstalaciones f;
        // Boxes 29, 31 and 34, use row 1 and its 230 option belong to the row imgBorrar[1] clears;
        // box 28 is filled as well to show that clearing stays within that row.
        escribir(f.txtDatos[29], "A");
        escribir(f.txtDatos[31], "B");
        escribir(f.txtDatos[34], "5");
        f.txtTipoUso[1]->setText("Vivienda");
        f.opt230[1]->click();
        escribir(f.txtDatos[28], "Fila uno");
        // Grid row 1 gets text in column 4 and a power in column 13, with use row 3 and its
        // 400/230 option; grid row 2 is filled to show that it survives the clearing of row 1.
        f.abrirCeldaPiso(1, 4);
        escribir(f.txtpiso, "x");
        f.abrirCeldaPiso(1, 13);
        escribir(f.txtPotenciaPiso, "7");
        f.txtTipoUso[3]->setText("Escalera");
        f.opt400230[3]->click();
        f.abrirCeldaPiso(2, 0);
        escribir(f.txtpiso, "fila dos");

        f.imgBorrar[1]->click(); // Image8: row 2 of the complete buildings
        QVERIFY(f.txtDatos[29]->text().isEmpty() && f.txtDatos[31]->text().isEmpty());
        QVERIFY(f.txtDatos[34]->text().isEmpty() && f.txtTipoUso[1]->text().isEmpty());
        // Both voltage options of the cleared row end unchecked.
        QVERIFY(!f.opt230[1]->isChecked() && !f.opt400230[1]->isChecked());
        QCOMPARE(f.txtDatos[28]->text(), QStringLiteral("Fila uno"));

        f.imgBorrar[3]->click(); // Image12: grid row 1
        // All 14 columns of grid row 1 are blanked, including the power column 13.
        for (int c = 0; c < 14; ++c)
            QCOMPARE(f.grdpisos->item(1, c)->text(), QString());
        QVERIFY(f.txtTipoUso[3]->text().isEmpty() && !f.opt400230[3]->isChecked());
        QCOMPARE(f.grdpisos->item(2, 0)->text(), QStringLiteral("fila dos"));
        // The imgBorrar index does not follow the Image names: index 5 is Image10.
        QCOMPARE(f.imgBorrar[5]->objectName(), QStringLiteral("Image10"));
    }

    void modalidadesYTension()
    {
        Entorno e;
        frmInstalaciones f;
        // With no modality chosen, Command3 only warns, with the title Error, and box 39 stays
        // empty.
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(
            e.avisos.ultimo()->texto,
            QStringLiteral(
                "Seleccione antes una modalidad de la lista desplegable, y luego ejecute este comando."));
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Error"));
        QCOMPARE(f.txtDatos[39]->text(), QString());
        f.cmbModalidad->setCurrentIndex(2);
        // Each click appends the chosen modality's number after a comma, and a repeat is kept:
        // index 2 clicked twice gives 3,3, then index 8 adds 9.
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(f.txtDatos[39]->text(), QStringLiteral("3,3"));
        f.cmbModalidad->setCurrentIndex(8);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(f.txtDatos[39]->text(), QStringLiteral("3,3,9"));

        // Box 23 is open only with "Otra".
        f.optTension[2]->click();
        // Option 2 makes box 23 editable and digits only, so 38a0 becomes 380.
        QVERIFY(!f.txtDatos[23]->isReadOnly());
        escribir(f.txtDatos[23], "38a0");
        QCOMPARE(f.txtDatos[23]->text(), QStringLiteral("380"));
        // Option 0 makes box 23 read-only again and empties it.
        f.optTension[0]->click();
        QVERIFY(f.txtDatos[23]->isReadOnly());
        QCOMPARE(f.txtDatos[23]->text(), QString());
        // The documentation options show and hide the memory tabs.
        f.chkMemoria->click();
        for (int i = 2; i <= 5; ++i)
            QVERIFY(f.SSTab1->isTabVisible(i));
        f.chkProyecto->click();
        for (int i = 2; i <= 5; ++i)
            QVERIFY(!f.SSTab1->isTabVisible(i));
    }

    // Changing tab with unsaved data runs "&Aceptar".
    void cambioDePestana()
    {
        Entorno e;
        frmInstalaciones f;
        f.activarCascadas();
        escribir(f.txtDatos[1], "Ana");
        // The tab still changes even though the save behind it is refused for lacking the minimum
        // data, and no row reaches Instalaciones.
        f.SSTab1->setCurrentIndex(1);
        QCOMPARE(f.SSTab1->currentIndex(), 1);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto, mensajeDatosMinimos());
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);

        // A refusal does not stop the next change of tab from saving: once
        // the data is complete, leaving the tab saves it without a word.
        e.avisos.limpiar();
        rellenarValido(f);
        // With complete data, going back to tab 0 saves one row without a message and clears
        // DatosModificados.
        f.SSTab1->setCurrentIndex(0);
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 1);
        QVERIFY(!Module1::DatosModificados);
        // Once saved, a change is saved again by changing tab.
        escribir(f.txtDatos[2], "Goñi");
        f.SSTab1->setCurrentIndex(1);
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(valorSql("select Apellido1 from Instalaciones").toString(), QStringLiteral("GOÑI"));
        QVERIFY(!Module1::DatosModificados);
        // Nothing changed: no save.
        f.SSTab1->setCurrentIndex(0);
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void salirPregunta()
    {
        Entorno e;
        // The form is built on the heap with WA_DeleteOnClose so closing destroys it; the QPointer
        // becomes null when that happens, which is how a close is observed.
        auto* f = new frmInstalaciones;
        f->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmInstalaciones> vivo(f);
        f->show();
        escribir(f->txtDatos[1], "Ana");
        // "Sí" with a save that is refused keeps the form open.
        e.avisos.respuestas = {Respuesta::Si};
        f->Salir();
        QCOMPARE(e.avisos.vistos.first().texto,
                 QStringLiteral(
                     "Antes de salir, es conveniente almacenar los cambios realizados. ¿Desea guardar los "
                     "datos de la instalación?"));
        // The question offers Sí/No/Cancelar; the second message is the refusal of the save that
        // Si started.
        QCOMPARE(e.avisos.vistos.first().botones, Botones::SiNoCancelar);
        QCOMPARE(e.avisos.vistos.first().titulo, QStringLiteral("Confirme acción"));
        QCOMPARE(e.avisos.vistos.value(1).texto, mensajeDatosMinimos());
        // A zero wait runs pending events, so a close or deletion already posted would take effect
        // before the check.
        QTest::qWait(0);
        QVERIFY(vivo && vivo->isVisible());
        // "Cancelar" stays with what was typed.
        e.avisos.limpiar();
        e.avisos.respuestas = {Respuesta::Cancelar};
        f->Salir();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QTest::qWait(0);
        QVERIFY(vivo && vivo->isVisible());
        QCOMPARE(f->txtDatos[1]->text(), QStringLiteral("Ana"));
        // "No" closes without saving.
        e.avisos.limpiar();
        e.avisos.respuestas = {Respuesta::No};
        f->Salir();
        // No shows only the question: no save is attempted, the form is destroyed, and
        // Instalaciones stays empty.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QTRY_VERIFY(!vivo);
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
    }

    // Pasting goes through the filters of typing, in the boxes and in the
    // floating editors of the grids.
    void pegar_data()
    {
        // donde is a prefix naming the editor followed by the box or column number; pegado goes to
        // the clipboard, and queda is what the editor and the cell must hold afterwards.
        QTest::addColumn<QString>("donde");
        QTest::addColumn<QString>("pegado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("potencia prevista") << "caja25"
                                           << "-25abc"
                                           << "25";
        QTest::newRow("teléfono") << "caja5"
                                  << "944 12-34-56"
                                  << "944123456";
        QTest::newRow("nif del titular") << "caja6"
                                         << "b48123456"
                                         << "B48123456";
        // The minus sign and the unit are dropped, exactly as typing would drop them.
        QTest::newRow("potencia de la rejilla de pisos") << "piso13"
                                                         << "-12,5kW"
                                                         << "12,5";
        // The ordinal mark ª is removed, just as the grid's typing filter does.
        QTest::newRow("descripción de la rejilla de pisos") << "piso0"
                                                            << "1ª planta"
                                                            << "1 planta";
        QTest::newRow("potencia de un circuito") << "circuito3"
                                                 << "-25abc"
                                                 << "25";
        // The circuit name keeps only its first 15 characters: Alumbrado de la.
        QTest::newRow("nombre de un circuito") << "circuito0"
                                               << "Alumbrado de la escalera"
                                               << "Alumbrado de la";
        // The thousands point, the space and the unit are removed: 1.500 W leaves 1500.
        QTest::newRow("potencia de las cargas") << "cargas1"
                                                << "1.500 W"
                                                << "1500";
    }
    void pegar()
    {
        QFETCH(QString, donde);
        QFETCH(QString, pegado);
        QFETCH(QString, queda);
        Entorno e;
        frmInstalaciones f;
        // The memory tabs are shown before the form is activated so that tabs 3 and 4 can be
        // selected below.
        f.mostrarPestanasMemoria(true);
        activar(&f);
        // The circuit and load grids are reached through the memory extension, which must be an
        // ExtensionMemoria.
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        QLineEdit* caja = nullptr;
        std::function<QString()> celda;
        // n is everything from the first digit on: caja25 gives 25, piso13 gives 13, circuito3
        // gives 3.
        const int n = donde.mid(donde.indexOf(QRegularExpression("\\d"))).toInt();
        if (donde.startsWith("caja")) {
            caja = f.txtDatos[n];
            celda = [caja] { return caja->text(); };
        } else if (donde.startsWith("piso")) {
            f.SSTab1->setCurrentIndex(1);
            f.abrirCeldaPiso(1, n);
            // Column 13 is the power column and has its own editor; every other column uses
            // txtpiso.
            caja = n == 13 ? f.txtPotenciaPiso : f.txtpiso;
            celda = [&f, n] { return f.grdpisos->item(1, n)->text(); };
        } else if (donde.startsWith("circuito")) {
            f.SSTab1->setCurrentIndex(4);
            m->rejilla(1)->abrirCelda(3, n);
            caja = m->rejilla(1)->editorTexto();
            // For the memory grids the cell is read after salirCelda leaves the editor; the
            // buildings grid is read directly, because typing there writes the cell at once.
            celda = [m, n] {
                m->rejilla(1)->salirCelda();
                return m->rejilla(1)->celda(3, n);
            };
        } else {
            f.SSTab1->setCurrentIndex(3);
            m->rejillaCargas()->abrirCelda(1, n);
            caja = m->rejillaCargas()->editorTexto();
            celda = [m, n] {
                m->rejillaCargas()->salirCelda();
                return m->rejillaCargas()->celda(1, n);
            };
        }
        QVERIFY(caja);
        caja->setFocus();
        QApplication::clipboard()->setText(pegado);
        // Ctrl+V goes to the editor itself, so the paste passes through that editor's key
        // handling.
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(caja->text(), queda);
        QCOMPARE(celda(), queda);
    }

    // A box refused on leaving is checked again when it is left again, and
    // the installation cannot be saved with it.
    void cajaRechazadaSeCompruebaOtraVez()
    {
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        f.activarCascadas();
        // Starting from valid data, box 5 is given seven digits, two short of the nine a phone
        // needs.
        rellenarValido(f);
        const QString tel = "El teléfono debe tener nueve dígitos. Corrija el error antes de seguir";
        f.txtDatos[5]->setFocus();
        f.txtDatos[5]->clear();
        escribir(f.txtDatos[5], "9440000");
        e.avisos.limpiar();
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QTRY_VERIFY(f.txtDatos[5]->hasFocus());
        // Leaving the box again warns again: the count reaches 2, with the phone message.
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 2);
        QCOMPARE(e.avisos.ultimo()->texto, tel);
        // Leaving it in a way that checks nothing (another tab) does not let
        // it be saved.
        f.SSTab1->setCurrentIndex(1);
        e.avisos.limpiar();
        // Aceptar refuses: the phone message shows once more, tab 0 comes back, and no row is
        // written.
        QVERIFY(!f.Aceptar());
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto, tel);
        QCOMPARE(f.SSTab1->currentIndex(), 0);
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
        // Corrected, it saves.
        f.txtDatos[5]->setText("944000000");
        QVERIFY(f.Aceptar());
    }

    // The holder's NIF: lower case is upper-cased; a wrong check letter is
    // reported with the right one on leaving, and the user may keep it.
    void nifDelTitular()
    {
        Entorno e;
        frmInstalaciones f;
        activar(&f);
        f.txtDatos[6]->setFocus();
        // The lower-case letter is upper-cased as it is typed.
        escribir(f.txtDatos[6], "12345678a");
        QCOMPARE(f.txtDatos[6]->text(), QStringLiteral("12345678A"));
        // On leaving, the warning names Z as the letter for 12345678, but focus moves on to box 1
        // and the text stays as typed, unlike the refused boxes in salidaDeCajas.
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(e.avisos.ultimo()->texto.contains("le corresponde la letra Z"));
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);
        QTest::qWait(10);
        QVERIFY(f.txtDatos[1]->hasFocus());
        QCOMPARE(f.txtDatos[6]->text(), QStringLiteral("12345678A"));
        // The right letter: nothing to say.
        e.avisos.limpiar();
        f.txtDatos[6]->setFocus();
        // An X-prefixed value ending in L raises nothing on leaving.
        f.txtDatos[6]->setText("X1234567L");
        f.txtDatos[1]->setFocus();
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // A holder's NIF/CIF the filing checks would refuse is saved as typed,
    // with one warning that names it; the same value is not warned again.
    void nifQueNoPasaraLaTramitacion()
    {
        Entorno e;
        frmInstalaciones f;
        f.activarCascadas();
        rellenarValido(f);
        // The value is typed after rellenarValido fills the form; Aceptar succeeds and Nif stores
        // it unchanged.
        escribir(f.txtDatos[6], "1245OBRIE");
        QVERIFY(f.Aceptar());
        QCOMPARE(valorSql("select Nif from Instalaciones").toString(), QStringLiteral("1245OBRIE"));
        // Only warnings with the holder's NIF/CIF title are counted, because the save may show
        // other messages.
        QStringList avisosNif;
        for (const auto& a : std::as_const(e.avisos.vistos))
            if (a.titulo == QStringLiteral("NIF/CIF del titular"))
                avisosNif << a.texto;
        QCOMPARE(avisosNif.size(), 1);
        QVERIFY2(avisosNif[0].contains(QStringLiteral("(\"1245OBRIE\") tiene un formato incorrecto")),
                 qPrintable(avisosNif[0]));
        // The phrase appears only once in the text, so the message does not repeat itself.
        QCOMPARE(avisosNif[0].count(QStringLiteral("formato incorrecto")), 1);
        e.avisos.limpiar();
        // A later save after another change, with the same NIF, shows no warning at all.
        escribir(f.txtDatos[2], "Goñi");
        QVERIFY(f.Aceptar());
        QVERIFY(e.avisos.vistos.isEmpty());
        // A good CIF: nothing to say.
        escribir(f.txtDatos[6], "B1234567X");
        QVERIFY(f.Aceptar());
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // A change of tab that saves a power above the type's threshold moves
    // the installation to the project way: said with the threshold, and
    // undone on request (the power as it was, the memory tabs back).
    void pasoAProyectoSeExplicaYSeDeshace_data()
    {
        // deshacer is the answer to the question about undoing the move: true answers Si, false
        // answers No.
        QTest::addColumn<bool>("deshacer");
        QTest::newRow("deshacer") << true;
        QTest::newRow("seguir con proyecto") << false;
    }
    void pasoAProyectoSeExplicaYSeDeshace()
    {
        QFETCH(bool, deshacer);
        Entorno e;
        int id = 0;
        QString error;
        // The demo installation gives a saved row and its id; on failure, error carries the
        // reason.
        QVERIFY2(Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error), qPrintable(error));
        frmInstalaciones f;
        f.Cargar(id);
        Module1::IdInstalacionActual = id;
        // After VerDocsV3 the loaded installation requires a memory and tab 2 is shown, which is
        // the starting state this test changes.
        VerDocsV3(id, false, true);
        QVERIFY(Module1::RequiereMemoria);
        QVERIFY(f.SSTab1->isTabVisible(2));
        e.avisos.limpiar();
        f.txtDatos[25]->clear();
        // 1000000 W replaces the loaded power in box 25.
        escribir(f.txtDatos[25], "1000000");
        // The save's other warnings (the memory's checks) are only read.
        struct Respuestas : AvisosGrabados {
            // alPasar is returned to the Documentación preceptiva question; every other message
            // gets Aceptar.
            Respuesta alPasar = Respuesta::No;
            Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                              std::optional<Respuesta> porDefecto) override
            {
                // The base call records the message, so vistos still lists everything that was
                // shown.
                AvisosGrabados::mensaje(texto, titulo, icono, botones, porDefecto);
                return titulo == QStringLiteral("Documentación preceptiva") ? alPasar : Respuesta::Aceptar;
            }
        } respuestas;
        respuestas.alPasar = deshacer ? Respuesta::Si : Respuesta::No;
        // Messages go to the local recorder only during the tab change; the Entorno's recorder is
        // then put back and given the recorded list.
        establecerAvisos(&respuestas);
        f.SSTab1->setCurrentIndex(1);
        establecerAvisos(&e.avisos);
        e.avisos.vistos = respuestas.vistos;
        QStringList dichos;
        for (const auto& a : std::as_const(e.avisos.vistos))
            if (a.titulo == QStringLiteral("Documentación preceptiva")) {
                dichos << a.texto;
                QCOMPARE(a.botones, Botones::SiNo);
                QCOMPARE(a.porDefecto, Respuesta::No);
            }
        // Exactly one such question appears, with Sí/No buttons and No as the default, whatever
        // the answer.
        QCOMPARE(dichos.size(), 1);
        QVERIFY2(
            dichos[0].startsWith(QStringLiteral("La potencia prevista de 1.000.000 W supera los 100 kW "
                                                "hasta los que una instalación de tipo E 1 se presenta con "
                                                "Memoria Técnica de Diseño: ahora necesita Proyecto.")),
            qPrintable(dichos[0]));
        // The text closes by offering the previous power, 83.000 W, written with thousands points.
        QVERIFY(dichos[0].endsWith(QStringLiteral("volver a la potencia anterior (83.000 W)?")));
        const QString guardada =
            valorSql("select SumNormal from Instalaciones where idInstalacion=?", {id}).toString();
        // Si restores 83000 in both the row and the box and keeps the memory (tab 2, chkMemoria,
        // Proyecto 0); No keeps 1000000 and the project way. In both cases nothing is left
        // unsaved.
        QCOMPARE(guardada, deshacer ? QStringLiteral("83000") : QStringLiteral("1000000"));
        QCOMPARE(f.txtDatos[25]->text(), guardada);
        QCOMPARE(Module1::RequiereMemoria, deshacer);
        QCOMPARE(f.SSTab1->isTabVisible(2), deshacer);
        if (deshacer) {
            QVERIFY(f.chkMemoria->isChecked());
            QCOMPARE(valorSql("select Proyecto from Instalaciones where idInstalacion=?", {id}).toInt(), 0);
        }
        QVERIFY(!Module1::DatosModificados);
    }

    // Every list of names a person reads is in Spanish alphabetical order.
    void ordenAlfabetico_data()
    {
        // lista picks the list to read; antes is a chain in which each entry must be present and
        // come before the next.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("antes"); // each entry before the next
        QTest::newRow("provincias") << "provincias" << QStringList{"ARABA/ÁLAVA", "ÁVILA", "BADAJOZ"};
        QTest::newRow("provincias C") << "provincias" << QStringList{"CÁCERES", "CÁDIZ", "CUENCA"};
        // An empty chain means only the overall order is checked.
        QTest::newRow("municipios") << "municipios" << QStringList{};
        QTest::newRow("localidades") << "localidades" << QStringList{};
        QTest::newRow("instaladores")
            << "instaladores" << QStringList{"ana", "Nuria", "Ñandú", "Oihane", "Óscar"};
        QTest::newRow("técnicos de la memoria")
            << "tecnicos" << QStringList{"ana", "Nuria", "Ñandú", "Oihane", "Óscar"};
        QTest::newRow("técnicos del personal")
            << "personal" << QStringList{"ana", "Nuria", "Ñandú", "Oihane", "Óscar"};
    }
    void ordenAlfabetico()
    {
        QFETCH(QString, lista);
        QFETCH(QStringList, antes);
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        // Six names are inserted as active (-1) into both Empleados and Tecnicos, out of order, so
        // the lists must be sorted and not follow insertion order.
        for (const char* tabla : {"Empleados", "Tecnicos"})
            for (const char* nombre : {"Zuriñe", "Óscar", "Oihane", "Ñandú", "ana", "Nuria"})
                QVERIFY(ejecutarSql(c,
                                    QStringLiteral("insert into %1 (Nombre, Activo) values (?, -1)")
                                        .arg(QLatin1String(tabla)),
                                    {QString::fromUtf8(nombre)}));
        frmInstalaciones f;
        f.activarCascadas();
        QStringList vistos;
        if (lista == "provincias") {
            vistos = textosDe(f.cmbTerrit);
        } else if (lista == "municipios") {
            // Municipalities are filled once a province is chosen in cmbTerrit2.
            QVERIFY(elegir(f.cmbTerrit2, "ARABA/ÁLAVA"));
            vistos = textosDe(f.cmbMunicipio2);
        } else if (lista == "localidades") {
            QVERIFY(elegir(f.cmbTerrit2, "GIPUZKOA"));
            // For localities, every municipality is visited and the longest locality list is kept,
            // so the order check has the most entries to compare.
            int mas = 0;
            for (int i = 0; i < f.cmbMunicipio2->count(); ++i) {
                f.cmbMunicipio2->setCurrentIndex(i);
                if (f.cmbLocal2->count() > mas) {
                    mas = f.cmbLocal2->count();
                    vistos = textosDe(f.cmbLocal2);
                }
            }
        } else if (lista == "instaladores") {
            vistos = textosDe(f.cmbInstalador);
        } else if (lista == "tecnicos") {
            auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
            vistos = textosDe(m->listaTecnicos());
        } else {
            // The personnel list comes from Personal::cargarLista, not from a widget on the form.
            QVector<Personal::Entrada> l;
            QVERIFY(Personal::cargarLista(Personal::Tipo::Tecnicos, l));
            for (const auto& x : l)
                vistos << x.nombre;
        }
        // More than two entries are required so the pairwise check compares something.
        QVERIFY(vistos.size() > 2);
        // Consecutive pairs must never go down under the Spanish collation: ana comes before Nuria
        // regardless of case, Ñandú falls between Nuria and Oihane, and Oihane precedes Óscar by
        // their second letters.
        const QCollator orden = colacionEspanola();
        for (int i = 1; i < vistos.size(); ++i)
            QVERIFY2(orden.compare(vistos[i - 1], vistos[i]) <= 0,
                     qPrintable(vistos[i - 1] + " / " + vistos[i]));
        for (int i = 1; i < antes.size(); ++i)
            QVERIFY2(vistos.indexOf(antes[i - 1]) >= 0 &&
                         vistos.indexOf(antes[i - 1]) < vistos.indexOf(antes[i]),
                     qPrintable(antes[i - 1] + " / " + antes[i]));
    }

    // Enter in a circuit grid goes to the next cell the user can fill.
    void intro_data()
    {
        // bloque is 1-based; the editor opens at (fila, columna), and after Enter it must be at
        // (filaSiguiente, columnaSiguiente).
        QTest::addColumn<int>("bloque");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("filaSiguiente");
        QTest::addColumn<int>("columnaSiguiente");
        // Block 1, row 3: Enter at column 4 skips column 5 and lands on column 6.
        QTest::newRow("sobre la intensidad") << 1 << 3 << 4 << 3 << 6;
        // Block 2: Enter at column 12 of row 1 moves to row 2 and skips columns 0 and 1.
        QTest::newRow("derivación: nombre fijo y tipo oculto") << 2 << 1 << 12 << 2 << 2;
        QTest::newRow("derivación: sobre el tipo oculto") << 2 << 3 << 0 << 3 << 2;
        QTest::newRow("servicios: tipo fijo") << 4 << 5 << 0 << 5 << 2;
        // Block 3: Enter at column 12 wraps to column 0 of the next row.
        QTest::newRow("viviendas: fin de fila") << 3 << 1 << 12 << 2 << 0;
    }
    void intro()
    {
        QFETCH(int, bloque);
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(int, filaSiguiente);
        QFETCH(int, columnaSiguiente);
        Entorno e;
        frmInstalaciones f;
        f.mostrarPestanasMemoria(true);
        activar(&f);
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        f.SSTab1->setCurrentIndex(4);
        // bloques() counts from zero, hence bloque - 1.
        m->bloques()->setCurrentIndex(bloque - 1);
        RejillaCircuitos* g = m->rejilla(bloque);
        g->abrirCelda(fila, columna);
        QCOMPARE(g->columnaEditada(), columna);
        // Enter is sent to whichever widget has focus, which is the editor abrirCelda just opened.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(g->filaEditada(), filaSiguiente);
        QCOMPARE(g->columnaEditada(), columnaSiguiente);
    }

    // The form has the same size from "&Nueva" and from "&Modificar".
    void mismoTamano()
    {
        Entorno e;
        mdiBT principal;
        principal.resize(1900, 1200);
        principal.show();
        principal.ejecutarComando("mnuNueva");
        auto* f = principal.ventana<frmInstalaciones>("frmInstalaciones");
        // The size taken is the parent's, the subwindow frame that holds the form.
        const QSize nueva = f->parentWidget()->size();
        rellenarValido(*f);
        QVERIFY(f->Aceptar());
        QPointer<frmInstalaciones> anterior(f);
        principal.ejecutarComando("mnuModificar");
        auto* g = principal.ventana<frmInstalaciones>("frmInstalaciones");
        // Modificar destroys the previous form and opens a new one under the same name.
        QVERIFY(g && !anterior);
        QVERIFY(g->SSTab1->isTabVisible(2));
        // The saved installation shows tab 2, and the frame must keep exactly the size that Nueva
        // gave.
        QCOMPARE(g->parentWidget()->size(), nueva);
    }

    void instaladoresCambiados()
    {
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        ejecutarSql(c, "insert into Empleados (Nombre, Activo) values ('Bea', -1), ('Unai', -1)", {});
        frmInstalaciones f;
        // Unai is chosen before the employee table changes.
        QVERIFY(elegir(f.cmbInstalador, "Unai"));
        ejecutarSql(c, "insert into Empleados (Nombre, Activo) values ('Aitor', -1)", {});
        ejecutarSql(c, "update Empleados set Activo=0 where Nombre='Bea'", {});
        // The signal alone makes the open form reload its list: Aitor appears first, Bea (now
        // inactive) disappears, and the chosen Unai stays chosen.
        emit CambiosPersonal::instancia().instaladoresCambiados();
        QCOMPARE(f.cmbInstalador->count(), 2);
        QCOMPARE(f.cmbInstalador->itemText(0), QStringLiteral("Aitor"));
        QCOMPARE(f.cmbInstalador->currentText(), QStringLiteral("Unai"));
    }

    // "&Nueva" and "&Modificar" of the main window.
    void comandosDelMenu()
    {
        Entorno e;
        mdiBT principal;
        principal.resize(1600, 1000);
        principal.show();
        principal.ejecutarComando("mnuNueva");
        auto* f = principal.ventana<frmInstalaciones>("frmInstalaciones");
        QVERIFY(f);
        // abierto() returns the form that Nueva opened.
        QCOMPARE(frmInstalaciones::abierto(), f);
        for (int i = 2; i <= 5; ++i)
            QVERIFY(!f->SSTab1->isTabVisible(i));
        // All six swCargado flags are set right after Nueva.
        QVERIFY(f->swCargado && f->swCargado2 && f->swCargado3 && f->swCargado4 && f->swCargado5 &&
                f->swCargado6);
        auto* marco = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(marco);
        // The frame sits at the top-left corner without a close button; the form is closed later
        // with its own Command2.
        QCOMPARE(marco->pos(), QPoint(0, 0));
        QVERIFY(!(marco->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(EstadoPrincipal::instancia().titulo(), QStringLiteral("Instalaciones BT"));
        // Nueva sets the AjustarFormularioDocumentos hook, and Salir clears it at the end of this
        // test.
        QVERIFY(AjustarFormularioDocumentos);

        rellenarValido(*f);
        // The apostrophe and the appended text must come back upper-cased as ANA O'BRIEN when the
        // installation is reloaded.
        escribir(f->txtDatos[1], " O'Brien");
        // Command1 saves: the installation id becomes current, the actions menu is enabled, and
        // the title shows the version followed by CALLE UNO.
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        const int id = Module1::IdInstalacionActual;
        QVERIFY(id > 0);
        QVERIFY(principal.menu("mnuacciones")->isEnabled());
        QVERIFY(principal.windowTitle().startsWith(Module1::tituloVersion() + " - CALLE UNO"));
        // 5750 W of an "A 1" installation: a memory, so the tabs show.
        for (int i = 2; i <= 5; ++i)
            QVERIFY(f->SSTab1->isTabVisible(i));
        QVERIFY(f->chkMemoria->isChecked());

        // "&Modificar" opens a fresh form loaded with the current one.
        QPointer<frmInstalaciones> anterior(f);
        principal.ejecutarComando("mnuModificar");
        QVERIFY(!anterior);
        auto* g = principal.ventana<frmInstalaciones>("frmInstalaciones");
        QVERIFY(g);
        // Only one subwindow remains, so the old form is gone and not merely hidden.
        QCOMPARE(principal.area()->subWindowList().size(), 1);
        QCOMPARE(g->txtDatos[1]->text(), QStringLiteral("ANA O'BRIEN"));
        QCOMPARE(g->lblIdInstal->text(), QString::number(id));
        // Loading leaves nothing marked modified, in the form or in its extension, and the loading
        // flag ends down.
        QVERIFY(!Module1::DatosModificados);
        QVERIFY(!g->extension() || !g->extension()->modificado());
        QVERIFY(!Module1::CargandoInstalacion);
        // The required documents were shown and the form adjusted.
        QVERIFY(e.avisos.ultimo() && e.avisos.ultimo()->titulo == QStringLiteral("Documentación preceptiva"));
        QVERIFY(g->SSTab1->isTabVisible(2));

        // "&Salir" of the form closes it and clears the adjusting hook.
        QTest::mouseClick(g->Command2, Qt::LeftButton);
        QTRY_VERIFY(!principal.ventana("frmInstalaciones"));
        QTRY_VERIFY(!AjustarFormularioDocumentos);
    }
};

QTEST_MAIN(TestEdicion)
#include "tst_edicion.moc"
