// Editing on the installation form: leave-box checks with the re-entry
// flag, the buildings grid and its floating editors, the use picker, the
// clear icons, modalities, voltage options, changing tab, leaving, and the
// main window's "&Nueva" and "&Modificar".

#include "AyudaFormulario.h"
#include "Entorno.h"
#include "core/Module1.h"
#include "core/mdiBT.h"
#include "data/Conectar.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "staff/CambiosPersonal.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

class TestEdicion : public QObject {
    Q_OBJECT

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
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("seleccionado");
        QTest::newRow("cp titular")
            << 9 << "4800"
            << "El código postal debe tener cinco dígitos. Corrija el error antes de seguir" << true;
        QTest::newRow("cp instalación")
            << 20 << "480"
            << "El código postal debe tener cinco dígitos. Corrija el error antes de "
               "seguir"
            << true;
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
        e.avisos.limpiar();
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto, mensaje);
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);
        QTRY_VERIFY(c->hasFocus());
        if (seleccionado)
            QTRY_COMPARE(c->selectedText(), texto);
        QTest::qWait(10);
        QCOMPARE(c->hasSelectedText(), seleccionado);
        // The re-entry flag: while it is up no check runs.
        f.reentrada = true;
        f.txtDatos[2]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 1);
        // Empty boxes pass on leaving.
        c->clear();
        c->setFocus();
        f.txtDatos[1]->setFocus();
        QCOMPARE(e.avisos.vistos.size(), 1);
    }

    void letraDelNif()
    {
        Entorno e;
        frmInstalaciones f;
        escribir(f.txtDatos[11], "1234567");
        QCOMPARE(f.lblLetraNif11->text(), QStringLiteral("L"));
        escribir(f.txtDatos[11], "8");
        QCOMPARE(f.lblLetraNif11->text(), QStringLiteral("Z"));
        escribir(f.txtDatos[11], "9");
        QCOMPARE(f.txtDatos[11]->text(), QStringLiteral("12345678"));
        f.txtDatos[11]->clear();
        QCOMPARE(f.lblLetraNif11->text(), QString());
        QVERIFY(e.avisos.vistos.isEmpty());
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
        QTest::keyClick(f.txtpiso, Qt::Key_Up);
        QCOMPARE(f.filaPiso(), 1);
        QTest::keyClick(f.txtpiso, Qt::Key_Down);
        QTest::keyClick(f.txtpiso, Qt::Key_Down);
        QTest::keyClick(f.txtpiso, Qt::Key_Down);
        QCOMPARE(f.filaPiso(), 3);
        QTest::keyClick(f.txtpiso, Qt::Key_Return);
        QCOMPARE(f.columnaPiso(), 3);
        f.abrirCeldaPiso(3, 0);
        QTest::keyClick(f.txtpiso, Qt::Key_Left);
        QCOMPARE(f.columnaPiso(), 0);
        // Right in column 12 goes to the power column and its own box.
        f.abrirCeldaPiso(3, 12);
        QTest::keyClick(f.txtpiso, Qt::Key_Right);
        QCOMPARE(f.columnaPiso(), 13);
        QVERIFY(!f.txtpiso->isVisible());
        QVERIFY(f.txtPotenciaPiso->isVisible());
        QCOMPARE(f.txtPotenciaPiso->geometry(), f.grdpisos->visualItemRect(f.grdpisos->item(3, 13)));
        // The power box takes digits and the comma; its check on leaving.
        escribir(f.txtPotenciaPiso, "12a345,678");
        QCOMPARE(f.grdpisos->item(3, 13)->text(), QStringLiteral("12345,678"));
        e.avisos.limpiar();
        f.abrirCeldaPiso(1, 0);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral("La máximo que puede introducir son cinco dígitos y una coma."));
        QCOMPARE(f.grdpisos->item(3, 13)->text(), QStringLiteral("12345,68"));
        QCOMPARE(f.columnaPiso(), 13);
        QVERIFY(f.txtPotenciaPiso->isVisible());
        QTRY_VERIFY(f.txtPotenciaPiso->hasFocus());
        f.txtPotenciaPiso->clear();
        escribir(f.txtPotenciaPiso, "123456");
        e.avisos.limpiar();
        f.abrirCeldaPiso(1, 0);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(
            e.avisos.ultimo()->texto,
            QStringLiteral("El valor introducido no puede ser superior a 99999 . Corrija el valor antes de "
                           "seguir."));
        f.txtPotenciaPiso->clear();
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
        f.txtTipoUso[4]->setFocus();
        QTRY_VERIFY(f.cmbTiposUsos->isVisible());
        QVERIFY(f.cmbTiposUsos->hasFocus());
        QCOMPARE(f.filaTipoUso, 4);
        QCOMPARE(f.cmbTiposUsos->geometry().topLeft(),
                 f.txtTipoUso[4]->mapTo(f.cmbTiposUsos->parentWidget(), QPoint(0, 0)));
        QVERIFY(elegir(f.cmbTiposUsos, "Trasteros"));
        QCOMPARE(f.txtTipoUso[4]->text(), QStringLiteral("Trasteros"));
        QVERIFY(Module1::DatosModificados);
        // Typing into the box itself does nothing.
        f.txtDatos[25]->setFocus();
        QTRY_VERIFY(!f.cmbTiposUsos->isVisible());
        escribir(f.txtTipoUso[0], "x");
        QCOMPARE(f.txtTipoUso[0]->text(), QString());
    }

    void iconosDeBorrado()
    {
        Entorno e;
        frmInstalaciones f;
        escribir(f.txtDatos[29], "A");
        escribir(f.txtDatos[31], "B");
        escribir(f.txtDatos[34], "5");
        f.txtTipoUso[1]->setText("Vivienda");
        f.opt230[1]->click();
        escribir(f.txtDatos[28], "Fila uno");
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
        QVERIFY(!f.opt230[1]->isChecked() && !f.opt400230[1]->isChecked());
        QCOMPARE(f.txtDatos[28]->text(), QStringLiteral("Fila uno"));

        f.imgBorrar[3]->click(); // Image12: grid row 1
        for (int c = 0; c < 14; ++c)
            QCOMPARE(f.grdpisos->item(1, c)->text(), QString());
        QVERIFY(f.txtTipoUso[3]->text().isEmpty() && !f.opt400230[3]->isChecked());
        QCOMPARE(f.grdpisos->item(2, 0)->text(), QStringLiteral("fila dos"));
        QCOMPARE(f.imgBorrar[5]->objectName(), QStringLiteral("Image10"));
    }

    void modalidadesYTension()
    {
        Entorno e;
        frmInstalaciones f;
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(
            e.avisos.ultimo()->texto,
            QStringLiteral(
                "Seleccione antes una modalidad de la lista desplegable, y luego ejecute este comando."));
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Error"));
        QCOMPARE(f.txtDatos[39]->text(), QString());
        f.cmbModalidad->setCurrentIndex(2);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(f.txtDatos[39]->text(), QStringLiteral("3,3"));
        f.cmbModalidad->setCurrentIndex(8);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        QCOMPARE(f.txtDatos[39]->text(), QStringLiteral("3,3,9"));

        // Box 23 is open only with "Otra".
        f.optTension[2]->click();
        QVERIFY(!f.txtDatos[23]->isReadOnly());
        escribir(f.txtDatos[23], "38a0");
        QCOMPARE(f.txtDatos[23]->text(), QStringLiteral("380"));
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
        f.SSTab1->setCurrentIndex(1);
        QCOMPARE(f.SSTab1->currentIndex(), 1);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->texto, mensajeDatosMinimos());
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);

        e.avisos.limpiar();
        rellenarValido(f);
        f.SSTab1->setCurrentIndex(0);
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 1);
        QVERIFY(!Module1::DatosModificados);
        // Nothing changed: no save.
        f.SSTab1->setCurrentIndex(1);
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void salirPregunta()
    {
        Entorno e;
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
        QCOMPARE(e.avisos.vistos.first().botones, Botones::SiNo);
        QCOMPARE(e.avisos.vistos.first().titulo, QStringLiteral("Confirme acción"));
        QCOMPARE(e.avisos.vistos.value(1).texto, mensajeDatosMinimos());
        QTest::qWait(0);
        QVERIFY(vivo && vivo->isVisible());
        // "No" closes without saving.
        e.avisos.limpiar();
        e.avisos.respuestas = {Respuesta::No};
        f->Salir();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QTRY_VERIFY(!vivo);
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
    }

    void instaladoresCambiados()
    {
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        ejecutarSql(c, "insert into Empleados (Nombre, Activo) values ('Bea', -1), ('Unai', -1)", {});
        frmInstalaciones f;
        QVERIFY(elegir(f.cmbInstalador, "Unai"));
        ejecutarSql(c, "insert into Empleados (Nombre, Activo) values ('Aitor', -1)", {});
        ejecutarSql(c, "update Empleados set Activo=0 where Nombre='Bea'", {});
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
        QCOMPARE(frmInstalaciones::abierto(), f);
        for (int i = 2; i <= 5; ++i)
            QVERIFY(!f->SSTab1->isTabVisible(i));
        QVERIFY(f->swCargado && f->swCargado2 && f->swCargado3 && f->swCargado4 && f->swCargado5 &&
                f->swCargado6);
        auto* marco = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(marco);
        QCOMPARE(marco->pos(), QPoint(0, 0));
        QVERIFY(!(marco->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(EstadoPrincipal::instancia().titulo(), QStringLiteral("Instalaciones BT"));
        QVERIFY(AjustarFormularioDocumentos);

        rellenarValido(*f);
        escribir(f->txtDatos[1], " O'Brien");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        const int id = Module1::IdInstalacionActual;
        QVERIFY(id > 0);
        QVERIFY(principal.menu("mnuacciones")->isEnabled());
        QVERIFY(principal.windowTitle().startsWith(Module1::tituloVersion() + " - Calle Uno"));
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
        QCOMPARE(principal.area()->subWindowList().size(), 1);
        QCOMPARE(g->txtDatos[1]->text(), QStringLiteral("ANA O'BRIEN"));
        QCOMPARE(g->lblIdInstal->text(), QString::number(id));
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
