// The installers and technicians screens on the real widgets: the list in its
// two modes, the detail dialogs with their checks, deactivation, and the
// change notices that refresh the other windows' lists.

#include "Entorno.h"
#include "PruebasPersonal.h"
#include "core/mdiBT.h"
#include "installation/LetraNif.h"
#include "staff/CambiosPersonal.h"
#include "staff/frmDatosEmpleados.h"
#include "staff/frmInstaladores.h"
#include "staff/frmTecnicos.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace Personal;
using namespace PruebasPersonal;

namespace {

// Collects the visible texts of the list in display order.
QStringList nombres(const frmInstaladores& lista)
{
    QStringList n;
    for (int i = 0; i < lista.lstEmpleados->count(); ++i)
        n << lista.lstEmpleados->item(i)->text();
    return n;
}

void seleccionarNombre(frmInstaladores& lista, const QString& nombre)
{
    // Exact-match lookup. QVERIFY2 fails with the name when it matches no row or more than one,
    // and it returns from this helper only.
    const auto items = lista.lstEmpleados->findItems(nombre, Qt::MatchExactly);
    QVERIFY2(items.size() == 1, qPrintable(nombre));
    lista.lstEmpleados->setCurrentItem(items.first());
}

void escribir(QLineEdit* caja, const QString& texto)
{
    // Clearing first and then typing key by key lets validators, length limits and text-change
    // handlers run as they would for a user.
    caja->clear();
    QTest::keyClicks(caja, texto);
}

// Fills the installer dialog's boxes 1 to 6 (empty texts left empty).
void rellenar(frmDatosEmpleados* d, const QStringList& cajas)
{
    // Box n gets entry n-1 of the list, and value() yields empty text past the end. For example,
    // {"ANE"} fills box 1 and leaves boxes 2 to 6 empty.
    for (int n = 1; n <= 6; ++n)
        escribir(d->txtDatos[n], cajas.value(n - 1));
}

void activar(QWidget* w)
{
    // The exit checks act on focus changes, which are delivered while the window is active. The
    // dialog is therefore activated, and the test waits until it is.
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TestInstaladores : public QObject {
    Q_OBJECT

private slots:
    // The list and its entry panels open with every control inside their
    // window, and the panels inside the screen.
    void panelesDentroDeSuVentana_data()
    {
        // The menu commands that open the list as installers and as technicians.
        QTest::addColumn<QString>("comando");
        QTest::newRow("instaladores") << "mnuinst";
        QTest::newRow("técnicos") << "mnuTecnicos";
    }
    void panelesDentroDeSuVentana()
    {
        QFETCH(QString, comando);
        Entorno e;
        // One installer and one technician give a row 0 in either mode, which Modificar needs.
        nuevoInstalador(QStringLiteral("ARRIETA GOÑI, JOSU"));
        nuevoTecnico(QStringLiteral("URIARTE ARANA, MIREN"));
        mdiBT principal;
        principal.resize(1000, 640);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        principal.ejecutarComando(comando);
        auto* lista = principal.ventana<frmInstaladores>(QStringLiteral("frmInstaladores"));
        QVERIFY(lista);
        // Returns empty when every visible child that is not a separate window lies inside the
        // window's rectangle, with its origin mapped into window coordinates. Otherwise it returns
        // a message naming the first child found outside.
        auto dentro = [](QWidget* ventana) {
            const QRect marco = ventana->rect();
            for (QWidget* w : ventana->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(ventana) || w->isWindow())
                    continue;
                const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
                if (!marco.contains(r))
                    return QStringLiteral("%1 (%2) fuera de %3")
                        .arg(w->objectName(), w->metaObject()->className(), ventana->objectName());
            }
            return QString();
        };
        QCOMPARE(dentro(lista->parentWidget()), QString());
        for (QPushButton* b : {lista->cmdAnadir, lista->cmdModificar}) {
            // Row 0 is selected before each click so that Modificar has a row to open.
            lista->lstEmpleados->setCurrentRow(0);
            b->click();
            QDialog* d = lista->dialogoAbierto();
            QVERIFY(d);
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QCOMPARE(dentro(d), QString());
            // The dialog's whole frame, title bar included, must fit in the screen's available
            // area.
            QVERIFY(d->screen()->availableGeometry().contains(d->frameGeometry()));
            d->close();
            // Closing may remove the dialog only after events have run, so the test waits until
            // the list no longer reports one as open.
            QTRY_VERIFY(!lista->dialogoAbierto());
        }
    }

    void listaMuestraSoloActivosEnOrden()
    {
        Entorno e;
        nuevoInstalador(QStringLiteral("ZUBIRI LASA, JON"));
        const int alvarez = nuevoInstalador(QStringLiteral("ÁLVAREZ PÉREZ, ANE"));
        nuevoInstalador(QStringLiteral("BENITO ORTIZ, LUIS"));
        // Inactive rows are created in both tables to show that the list leaves them out.
        nuevoInstalador(QStringLiteral("ANTÓN DE BAJA, IKER"), false);
        nuevoTecnico(QStringLiteral("URIARTE GOÑI, MIREN"));
        nuevoTecnico(QStringLiteral("ECHEVARRÍA, KOLDO"));
        nuevoTecnico(QStringLiteral("ARANA, IÑAKI"), false);

        frmInstaladores lista;
        // Mode 1 fills the list with installers and mode 2 with technicians; the window title
        // follows the mode.
        lista.cargarlista(1);
        QCOMPARE(lista.windowTitle(), QStringLiteral("Instaladores"));
        // Spanish collation: the accented initial sorts among the A's.
        QCOMPARE(nombres(lista),
                 (QStringList{QStringLiteral("ÁLVAREZ PÉREZ, ANE"), QStringLiteral("BENITO ORTIZ, LUIS"),
                              QStringLiteral("ZUBIRI LASA, JON")}));
        // Each item carries its row id under Qt::UserRole.
        QCOMPARE(lista.lstEmpleados->item(0)->data(Qt::UserRole).toInt(), alvarez);

        lista.cargarlista(2);
        QCOMPARE(lista.windowTitle(), QStringLiteral("Técnicos Titulados"));
        QCOMPARE(nombres(lista),
                 (QStringList{QStringLiteral("ECHEVARRÍA, KOLDO"), QStringLiteral("URIARTE GOÑI, MIREN")}));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void anadirInstalador_data()
    {
        // The category picked in the dialog, and the CatBasica and CatEspec values expected in the
        // stored row.
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("catBasica");
        QTest::addColumn<int>("catEspec");
        QTest::newRow("básica") << int(Categoria::Basica) << -1 << 0;
        QTest::newRow("especialista") << int(Categoria::Especialista) << 0 << -1;
        // With neither radio button checked, the installer is stored as a specialist.
        QTest::newRow("ninguna elegida: especialista") << int(Categoria::Ninguna) << 0 << -1;
    }

    void anadirInstalador()
    {
        QFETCH(int, categoria);
        QFETCH(int, catBasica);
        QFETCH(int, catEspec);
        Entorno e;
        // Two spies show that adding an installer announces the installers change only.
        QSignalSpy instaladores(&CambiosPersonal::instancia(), &CambiosPersonal::instaladoresCambiados);
        QSignalSpy tecnicos(&CambiosPersonal::instancia(), &CambiosPersonal::tecnicosCambiados);
        frmInstaladores lista;
        lista.show();
        lista.cargarlista(1);
        lista.cmdAnadir->click();
        // QPointer is used because the dialog may be deleted once it is accepted. The pointer then
        // becomes null, which the check after Aceptar allows for.
        QPointer<frmDatosEmpleados> d = qobject_cast<frmDatosEmpleados*>(lista.dialogoAbierto());
        QVERIFY(d);
        QVERIFY(d->isVisible() && d->isModal());
        QCOMPARE(d->windowTitle(), QStringLiteral("Datos de Empleados"));
        // A new installer's dialog starts with id 0.
        QCOMPARE(d->id(), 0);
        QVERIFY(!d->optBasica->isChecked() && !d->optEspecialista->isChecked());

        rellenar(d, {QStringLiteral("O'Brien Etxeberria, Ane"), QStringLiteral("48/ccbt/1234"),
                     QStringLiteral("943123456"), QStringLiteral("ane@instala.eus"),
                     QStringLiteral("Bizkaia"), QStringLiteral("12345678")});
        // The label shows, in bold, the NIF letter computed from the typed digits.
        QCOMPARE(d->lblLetraNif->text(), QStringLiteral("Z"));
        QVERIFY(d->lblLetraNif->font().bold());
        if (categoria == int(Categoria::Basica))
            d->optBasica->setChecked(true);
        else if (categoria == int(Categoria::Especialista))
            d->optEspecialista->setChecked(true);
        d->cmdAceptar->click();

        QVERIFY(e.avisos.vistos.isEmpty());
        QVERIFY(!d || !d->isVisible());
        // ultimoId finds the new row, since no other installer was added in this test.
        const int id = ultimoId(QStringLiteral("Empleados"), QStringLiteral("idempleado"));
        const QVariantMap f = fila(QStringLiteral("Empleados"), QStringLiteral("idempleado"), id);
        // Texts are stored upper-cased, the e-mail included. The NIF is stored with its letter
        // appended: the digits "12345678" and the letter "Z" give "12345678Z".
        QCOMPARE(f.value(QStringLiteral("Nombre")).toString(), QStringLiteral("O'BRIEN ETXEBERRIA, ANE"));
        QCOMPARE(f.value(QStringLiteral("numCarne")).toString(), QStringLiteral("48/CCBT/1234"));
        QCOMPARE(f.value(QStringLiteral("Telefono")).toString(), QStringLiteral("943123456"));
        QCOMPARE(f.value(QStringLiteral("email")).toString(), QStringLiteral("ANE@INSTALA.EUS"));
        QCOMPARE(f.value(QStringLiteral("Delegacion")).toString(), QStringLiteral("BIZKAIA"));
        QCOMPARE(f.value(QStringLiteral("Nif")).toString(), QStringLiteral("12345678Z"));
        QCOMPARE(f.value(QStringLiteral("CatBasica")).toInt(), catBasica);
        QCOMPARE(f.value(QStringLiteral("CatEspec")).toInt(), catEspec);
        // A new row is stored as active, with the value -1.
        QCOMPARE(f.value(QStringLiteral("Activo")).toInt(), -1);

        // The list shows the new name at once, selected; the other windows hear of it.
        QCOMPARE(nombres(lista), QStringList{QStringLiteral("O'BRIEN ETXEBERRIA, ANE")});
        QCOMPARE(lista.lstEmpleados->currentRow(), 0);
        // One change notice for installers and none for technicians.
        QCOMPARE(instaladores.count(), 1);
        QCOMPARE(tecnicos.count(), 0);
    }

    void aceptarRechazaDatosIncompletos_data()
    {
        QTest::addColumn<QStringList>("cajas");
        QTest::addColumn<QStringList>("mensajes");
        // The carné and telephone are valid, so each row trips only the check it names.
        const QString carne = QStringLiteral("48/CCBT/1234");
        const QString tel = QStringLiteral("943123456");
        QTest::newRow("sin nombre") << QStringList{QString(), carne, tel}
                                    << QStringList{Mensajes::kNombreInstalador()};
        // A name made only of spaces counts as missing.
        QTest::newRow("nombre en blanco")
            << QStringList{QStringLiteral("   "), carne, tel} << QStringList{Mensajes::kNombreInstalador()};
        // "20/CCBT/123" has 11 characters, one fewer than the valid "48/CCBT/1234".
        QTest::newRow("carné de 11 caracteres")
            << QStringList{QStringLiteral("ANE"), QStringLiteral("20/CCBT/123"), tel}
            << QStringList{Mensajes::kCarne()};
        QTest::newRow("teléfono de 8 dígitos con carné válido")
            << QStringList{QStringLiteral("ANE"), carne, QStringLiteral("94312345")}
            << QStringList{Mensajes::kTelefono()};
        // With every box empty, one click gives all three messages, in the order name, carné,
        // telephone.
        QTest::newRow("todo vacío") << QStringList{}
                                    << QStringList{Mensajes::kNombreInstalador(), Mensajes::kCarne(),
                                                   Mensajes::kTelefono()};
    }

    void aceptarRechazaDatosIncompletos()
    {
        QFETCH(QStringList, cajas);
        QFETCH(QStringList, mensajes);
        Entorno e;
        QSignalSpy cambios(&CambiosPersonal::instancia(), &CambiosPersonal::instaladoresCambiados);
        frmInstaladores lista;
        lista.cargarlista(1);
        lista.cmdAnadir->click();
        auto* d = qobject_cast<frmDatosEmpleados*>(lista.dialogoAbierto());
        QVERIFY(d);
        rellenar(d, cajas);
        d->cmdAceptar->click();

        // Each message must be an exclamation titled "Error". The texts are then compared in order
        // with the expected list.
        QStringList vistos;
        for (const auto& a : std::as_const(e.avisos.vistos)) {
            QCOMPARE(a.titulo, QStringLiteral("Error"));
            QCOMPARE(a.icono, Icono::Exclamacion);
            vistos << a.texto;
        }
        QCOMPARE(vistos, mensajes);
        // The dialog stays open, nothing is inserted, and no change is announced.
        QVERIFY(d->isVisible());
        QCOMPARE(contar(QStringLiteral("Empleados")), 0);
        QCOMPARE(cambios.count(), 0);
        d->close();
    }

    void cajasNumericasSoloAceptanDigitos()
    {
        Entorno e;
        frmDatosEmpleados d;
        // Letters, dashes and spaces are dropped. Of the twelve digits "943123456789", only the
        // first nine fit.
        QTest::keyClicks(d.txtDatos[3], QStringLiteral("94a3-1 2x3456789"));
        QCOMPARE(d.txtDatos[3]->text(), QStringLiteral("943123456")); // and at most 9
        QTest::keyClicks(d.txtDatos[6], QStringLiteral("1234b5678"));
        QCOMPARE(d.txtDatos[6]->text(), QStringLiteral("12345678"));
        // With seven digits left, the label still shows a letter: the one LetraNifSinAviso gives
        // for 1234567.
        QTest::keyClick(d.txtDatos[6], Qt::Key_Backspace);
        QCOMPARE(d.txtDatos[6]->text(), QStringLiteral("1234567"));
        QCOMPARE(d.lblLetraNif->text(), LetraNifSinAviso(1234567));
        // An empty NIF box empties the letter label.
        d.txtDatos[6]->clear();
        QCOMPARE(d.lblLetraNif->text(), QString());
        // A NIF that begins with 0 is typed without any message on the way.
        QTest::keyClicks(d.txtDatos[6], QStringLiteral("01234567"));
        // The leading zero counts as a digit. "01234567" gets the letter L, the same letter the
        // stored NIF "01234567L" carries in modificarInstalador.
        QCOMPARE(d.lblLetraNif->text(), QStringLiteral("L"));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void salidaDeCajasCortasDevuelveElFoco_data()
    {
        // The box index, the text typed into it, and the message expected on leaving it.
        QTest::addColumn<int>("caja");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("NIF de 7 dígitos") << kCajaNif << QStringLiteral("1234567") << Mensajes::kNif();
        QTest::newRow("teléfono de 8 dígitos")
            << kCajaTelefono << QStringLiteral("94312345") << Mensajes::kTelefonoSalida();
        // An empty telephone box cannot be left, unlike an empty NIF box.
        QTest::newRow("teléfono vacío") << kCajaTelefono << QString() << Mensajes::kTelefonoSalida();
        // "00000000" has eight digits, but no letter can be computed for it, which gives a message
        // of its own.
        QTest::newRow("NIF sin letra posible")
            << kCajaNif << QStringLiteral("00000000")
            << QStringLiteral("No se puede calcular la letra con un DNI incorrecto");
    }

    void salidaDeCajasCortasDevuelveElFoco()
    {
        QFETCH(int, caja);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        Entorno e;
        frmDatosEmpleados d;
        d.show();
        activar(&d);
        // The box under test gets the focus before typing, so that moving the focus away below
        // counts as leaving it.
        d.txtDatos[caja]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.txtDatos[caja], texto);
        // Moving the focus with the mouse to the first box sets off the exit check. QTRY waits for
        // its message, and the focus is handed back to the box under test.
        d.txtDatos[1]->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.first().texto, mensaje);
        QCOMPARE(QApplication::focusWidget(), d.txtDatos[caja]);
        // Again by the keyboard: the focus stays until the box is complete.
        QTest::keyClick(d.txtDatos[caja], Qt::Key_Tab);
        QTRY_COMPARE(e.avisos.vistos.size(), 2);
        QCOMPARE(QApplication::focusWidget(), d.txtDatos[caja]);
        // With a complete value the box can be left: the Tab gives no third message, and the focus
        // moves on.
        d.txtDatos[caja]->setText(caja == kCajaNif ? QStringLiteral("12345678")
                                                   : QStringLiteral("943123456"));
        QTest::keyClick(d.txtDatos[caja], Qt::Key_Tab);
        // qWait gives any deferred check time to run, since QTRY cannot wait for a message that
        // should not appear.
        QTest::qWait(20);
        QCOMPARE(e.avisos.vistos.size(), 2);
        QVERIFY(QApplication::focusWidget() != d.txtDatos[caja]);
    }

    void nifIncompletoHaciaTelefonoVacioSoloUnAviso()
    {
        // Returning the focus to the NIF box must not set off the telephone
        // box's own check (the two would otherwise bounce the focus forever).
        Entorno e;
        frmDatosEmpleados d;
        d.show();
        activar(&d);
        d.txtDatos[kCajaNif]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.txtDatos[kCajaNif], QStringLiteral("1234567"));
        d.txtDatos[kCajaTelefono]->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(e.avisos.vistos.size(), 1);
        // A second wait lets any bounce between the two boxes show up as a further message before
        // the count is checked.
        QTest::qWait(50);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.first().texto, Mensajes::kNif());
        // The focus ends in the NIF box, not in the telephone box.
        QCOMPARE(QApplication::focusWidget(), d.txtDatos[kCajaNif]);
    }

    void salidaDeNifVacioPermitida()
    {
        Entorno e;
        frmDatosEmpleados d;
        d.show();
        activar(&d);
        d.txtDatos[kCajaNif]->setFocus(Qt::TabFocusReason);
        // Leaving an empty NIF box is allowed and gives no message.
        QTest::keyClick(d.txtDatos[kCajaNif], Qt::Key_Tab);
        QTest::qWait(20);
        QVERIFY(e.avisos.vistos.isEmpty());
        // Tab moves from the NIF box straight to the telephone box.
        QCOMPARE(QApplication::focusWidget(), d.txtDatos[kCajaTelefono]);
    }

    void aceptarConNifIncompletoNoGuarda()
    {
        Entorno e;
        frmInstaladores lista;
        lista.cargarlista(1);
        lista.cmdAnadir->click();
        auto* d = qobject_cast<frmDatosEmpleados*>(lista.dialogoAbierto());
        QVERIFY(d);
        // Everything is valid except the seven-digit NIF in the last box.
        rellenar(d, {QStringLiteral("ANE"),
                     QStringLiteral("48/CCBT/1234"),
                     QStringLiteral("943123456"),
                     {},
                     {},
                     QStringLiteral("1234567")});
        d->cmdAceptar->click();
        // Aceptar reports the short NIF once, with the same message as leaving the box, and saves
        // nothing.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.first().texto, Mensajes::kNif());
        QVERIFY(d->isVisible());
        QCOMPARE(contar(QStringLiteral("Empleados")), 0);
        d->close();
    }

    void modificarInstalador()
    {
        Entorno e;
        // The row is stored with the full NIF "01234567L". The dialog splits it into the digits in
        // the box and the letter in the label.
        const int id = nuevoInstalador(QStringLiteral("LARRAÑAGA, MIKEL"), true,
                                       QStringLiteral("MIKEL@X.EUS"), QStringLiteral("01234567L"), true);
        // A second installer makes it possible to check the list order after the rename.
        nuevoInstalador(QStringLiteral("BENITO ORTIZ, LUIS"));
        QSignalSpy cambios(&CambiosPersonal::instancia(), &CambiosPersonal::instaladoresCambiados);
        frmInstaladores lista;
        lista.show();
        lista.cargarlista(1);
        seleccionarNombre(lista, QStringLiteral("LARRAÑAGA, MIKEL"));
        // A double click does what "&Modificar" does.
        const QRect r = lista.lstEmpleados->visualItemRect(lista.lstEmpleados->currentItem());
        // A single click only selects; the dialog opens on the double click.
        QTest::mouseClick(lista.lstEmpleados->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(lista.dialogoAbierto(), nullptr);
        QTest::mouseDClick(lista.lstEmpleados->viewport(), Qt::LeftButton, {}, r.center());
        auto* d = qobject_cast<frmDatosEmpleados*>(lista.dialogoAbierto());
        QVERIFY(d);
        QCOMPARE(d->id(), id);
        QCOMPARE(d->txtDatos[1]->text(), QStringLiteral("LARRAÑAGA, MIKEL"));
        QCOMPARE(d->txtDatos[2]->text(), QStringLiteral("48/CCBT/0001"));
        QCOMPARE(d->txtDatos[3]->text(), QStringLiteral("944000000"));
        QCOMPARE(d->txtDatos[4]->text(), QStringLiteral("MIKEL@X.EUS"));
        QCOMPARE(d->txtDatos[5]->text(), QStringLiteral("BIZKAIA"));
        QCOMPARE(d->txtDatos[6]->text(), QStringLiteral("01234567"));
        QCOMPARE(d->lblLetraNif->text(), QStringLiteral("L"));
        // The stored CatEspec of -1 checks the specialist button.
        QVERIFY(d->optEspecialista->isChecked());

        // Clearing the e-mail leaves it stored; the renamed installer moves in the list.
        escribir(d->txtDatos[1], QStringLiteral("Aguirre O'Neill, Mikel"));
        d->txtDatos[4]->clear();
        d->optBasica->setChecked(true);
        d->cmdAceptar->click();
        QVERIFY(e.avisos.vistos.isEmpty());
        const QVariantMap f = fila(QStringLiteral("Empleados"), QStringLiteral("idempleado"), id);
        QCOMPARE(f.value(QStringLiteral("Nombre")).toString(), QStringLiteral("AGUIRRE O'NEILL, MIKEL"));
        // The emptied e-mail box leaves the stored address in place rather than clearing it.
        QCOMPARE(f.value(QStringLiteral("email")).toString(), QStringLiteral("MIKEL@X.EUS"));
        QCOMPARE(f.value(QStringLiteral("Nif")).toString(), QStringLiteral("01234567L"));
        QCOMPARE(f.value(QStringLiteral("CatBasica")).toInt(), -1);
        QCOMPARE(f.value(QStringLiteral("CatEspec")).toInt(), 0);
        QCOMPARE(contar(QStringLiteral("Empleados")), 2);
        // The renamed "AGUIRRE" now sorts before "BENITO". The selection follows the row id, not
        // the old position.
        QCOMPARE(nombres(lista), (QStringList{QStringLiteral("AGUIRRE O'NEILL, MIKEL"),
                                              QStringLiteral("BENITO ORTIZ, LUIS")}));
        QCOMPARE(lista.lstEmpleados->currentItem()->data(Qt::UserRole).toInt(), id);
        QCOMPARE(cambios.count(), 1);

        // Reopened, the apostrophe comes back intact.
        lista.cmdModificar->click();
        d = qobject_cast<frmDatosEmpleados*>(lista.dialogoAbierto());
        QVERIFY(d);
        // The apostrophe survives the store and the reload unchanged.
        QCOMPARE(d->txtDatos[1]->text(), QStringLiteral("AGUIRRE O'NEILL, MIKEL"));
        QVERIFY(d->optBasica->isChecked());
        d->close();
    }

    void salirNoGuardaNada()
    {
        Entorno e;
        const int id = nuevoInstalador(QStringLiteral("BENITO ORTIZ, LUIS"));
        // The whole row before the dialog opens, compared column by column after Salir.
        const QVariantMap antes = fila(QStringLiteral("Empleados"), QStringLiteral("idempleado"), id);
        QSignalSpy cambios(&CambiosPersonal::instancia(), &CambiosPersonal::instaladoresCambiados);
        frmInstaladores lista;
        lista.cargarlista(1);
        seleccionarNombre(lista, QStringLiteral("BENITO ORTIZ, LUIS"));
        lista.cmdModificar->click();
        QPointer<frmDatosEmpleados> d = qobject_cast<frmDatosEmpleados*>(lista.dialogoAbierto());
        QVERIFY(d);
        escribir(d->txtDatos[1], QStringLiteral("OTRO NOMBRE"));
        d->optBasica->setChecked(true);
        d->cmdSalir->click();
        // The dialog is either gone or hidden after Salir; QPointer covers the case where it was
        // deleted.
        QVERIFY(!d || !d->isVisible());
        // Both the rename and the category change are discarded.
        QCOMPARE(fila(QStringLiteral("Empleados"), QStringLiteral("idempleado"), id), antes);
        QCOMPARE(cambios.count(), 0);
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void sinSeleccionAvisaYNoCambiaNada_data()
    {
        // The list mode, which button is pressed, and the message expected.
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("eliminar");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("eliminar instalador") << 1 << true << Mensajes::kSinSeleccionEliminar();
        QTest::newRow("modificar instalador") << 1 << false << Mensajes::kSinSeleccionModificar();
        QTest::newRow("eliminar técnico") << 2 << true << Mensajes::kSinSeleccionEliminar();
        QTest::newRow("modificar técnico") << 2 << false << Mensajes::kSinSeleccionModificar();
    }

    void sinSeleccionAvisaYNoCambiaNada()
    {
        QFETCH(int, modo);
        QFETCH(bool, eliminar);
        QFETCH(QString, mensaje);
        Entorno e;
        nuevoInstalador(QStringLiteral("BENITO ORTIZ, LUIS"));
        nuevoTecnico(QStringLiteral("URIARTE GOÑI, MIREN"));
        frmInstaladores lista;
        lista.cargarlista(modo);
        // A freshly loaded list has no current item, so both buttons meet the no-selection case.
        QCOMPARE(lista.lstEmpleados->currentItem(), nullptr);
        (eliminar ? lista.cmdEliminar : lista.cmdModificar)->click();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.first().texto, mensaje);
        QCOMPARE(e.avisos.vistos.first().titulo, QStringLiteral("Error"));
        QCOMPARE(e.avisos.vistos.first().icono, Icono::Exclamacion);
        QCOMPARE(lista.dialogoAbierto(), nullptr);
        // Both active counts stay at one, so nothing was deactivated.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Empleados WHERE Activo<>0")).toInt(), 1);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos WHERE Activo<>0")).toInt(), 1);
    }

    void eliminarDesactiva_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("pregunta");
        // The exact confirmation texts, spacing included, in their installer and technician
        // wording.
        const QString inst = QStringLiteral("¿Seguro que quiere borrar de la base de datos al instalador  "
                                            "O'BRIEN, ANE?");
        const QString tec = QStringLiteral("¿Seguro que quiere borrar de la base de datos al Técnico  "
                                           "O'BRIEN, ANE?");
        QTest::newRow("instalador, sí") << 1 << true << inst;
        QTest::newRow("instalador, no") << 1 << false << inst;
        QTest::newRow("técnico, sí") << 2 << true << tec;
        QTest::newRow("técnico, no") << 2 << false << tec;
    }

    void eliminarDesactiva()
    {
        QFETCH(int, modo);
        QFETCH(bool, confirma);
        QFETCH(QString, pregunta);
        Entorno e;
        // Mode 1 works on Empleados and idempleado, mode 2 on Tecnicos and idtecnico.
        const bool inst = modo == 1;
        const QString tabla = inst ? QStringLiteral("Empleados") : QStringLiteral("Tecnicos");
        const QString clave = inst ? QStringLiteral("idempleado") : QStringLiteral("idtecnico");
        const int id = inst ? nuevoInstalador(QStringLiteral("O'BRIEN, ANE"))
                            : nuevoTecnico(QStringLiteral("O'BRIEN, ANE"));
        // A second person keeps the list non-empty after the deactivation.
        inst ? nuevoInstalador(QStringLiteral("ZUBIRI, JON")) : nuevoTecnico(QStringLiteral("ZUBIRI, JON"));
        // The spy watches the change notice of the table in use.
        QSignalSpy cambios(&CambiosPersonal::instancia(), inst ? &CambiosPersonal::instaladoresCambiados
                                                               : &CambiosPersonal::tecnicosCambiados);
        frmInstaladores lista;
        lista.cargarlista(modo);
        seleccionarNombre(lista, QStringLiteral("O'BRIEN, ANE"));
        // The answer queued here is the one the confirmation question receives.
        e.avisos.respuestas << (confirma ? Respuesta::Si : Respuesta::No);
        lista.cmdEliminar->click();

        QVERIFY(!e.avisos.vistos.isEmpty());
        const auto& q = e.avisos.vistos.first();
        QCOMPARE(q.texto, pregunta);
        QCOMPARE(q.titulo, QStringLiteral("Confirmar acción"));
        QCOMPARE(q.icono, Icono::Pregunta);
        QCOMPARE(q.botones, Botones::SiNo);
        // The row is read after the click to see what the deletion did to it.
        const QVariantMap f = fila(tabla, clave, id);
        QVERIFY(!f.isEmpty()); // never deleted
        if (!confirma) {
            QCOMPARE(e.avisos.vistos.size(), 1);
            // Declining keeps the row active, the list full, and sends no notice.
            QCOMPARE(f.value(QStringLiteral("Activo")).toInt(), -1);
            QCOMPARE(nombres(lista).size(), 2);
            QCOMPARE(cambios.count(), 0);
            return;
        }
        QCOMPARE(e.avisos.vistos.size(), 2);
        // Confirming adds a second message that reports success.
        QCOMPARE(e.avisos.vistos.last().texto, QStringLiteral("Se ha realizado la operación correctamente"));
        QCOMPARE(e.avisos.vistos.last().titulo, QStringLiteral("Información"));
        // Deleting only clears Activo; the row and its name stay.
        QCOMPARE(f.value(QStringLiteral("Activo")).toInt(), 0);
        QCOMPARE(f.value(QStringLiteral("Nombre")).toString(), QStringLiteral("O'BRIEN, ANE"));
        QCOMPARE(nombres(lista), QStringList{QStringLiteral("ZUBIRI, JON")});
        // The reloaded list keeps the title of its mode.
        QCOMPARE(lista.windowTitle(), tituloLista(inst ? Tipo::Instaladores : Tipo::Tecnicos));
        QCOMPARE(cambios.count(), 1);
    }

    void tecnicos()
    {
        Entorno e;
        QSignalSpy cambios(&CambiosPersonal::instancia(), &CambiosPersonal::tecnicosCambiados);
        frmInstaladores lista;
        lista.cargarlista(2);
        lista.cmdAnadir->click();
        QPointer<frmTecnicos> d = qobject_cast<frmTecnicos*>(lista.dialogoAbierto());
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Datos de Técnicos Titulados"));
        // Limits of the technician dialog: 100 characters for the name box, and a 75-character
        // tooltip on box 4.
        QCOMPARE(d->txtDatos[1]->maxLength(), 100);
        QCOMPARE(d->txtDatos[4]->toolTip(), QStringLiteral("Máximo 75 Caracteres"));

        // Without a name nothing is saved.
        escribir(d->txtDatos[2], QStringLiteral("Ingeniera industrial"));
        // With only the qualification filled, Aceptar stops on the missing name.
        d->cmdAceptar->click();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.first().texto,
                 QStringLiteral("No puede dejar elnombre del Técnico en blanco. Rellénelo"));
        QCOMPARE(e.avisos.vistos.first().titulo, QStringLiteral("Error"));
        QVERIFY(d->isVisible());
        QCOMPARE(contar(QStringLiteral("Tecnicos")), 0);

        escribir(d->txtDatos[1], QStringLiteral("D'Alessandro Ibarra, Nerea"));
        // Typed in lower case, stored upper-cased as "BI-1234".
        escribir(d->txtDatos[3], QStringLiteral("bi-1234"));
        d->cmdAceptar->click();
        // Still only the one earlier message, so the second Aceptar succeeds without one.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(!d || !d->isVisible());
        const int id = ultimoId(QStringLiteral("Tecnicos"), QStringLiteral("idtecnico"));
        QVariantMap f = fila(QStringLiteral("Tecnicos"), QStringLiteral("idtecnico"), id);
        QCOMPARE(f.value(QStringLiteral("Nombre")).toString(), QStringLiteral("D'ALESSANDRO IBARRA, NEREA"));
        QCOMPARE(f.value(QStringLiteral("Titulacion")).toString(), QStringLiteral("INGENIERA INDUSTRIAL"));
        QCOMPARE(f.value(QStringLiteral("NumColegiado")).toString(), QStringLiteral("BI-1234"));
        // Box 4 was left empty, so Colegio is stored as null.
        QVERIFY(f.value(QStringLiteral("Colegio")).isNull());
        QCOMPARE(f.value(QStringLiteral("Activo")).toInt(), -1);
        QCOMPARE(nombres(lista), QStringList{QStringLiteral("D'ALESSANDRO IBARRA, NEREA")});
        QCOMPARE(cambios.count(), 1);

        // Modify: loaded boxes, an emptied box keeps its column.
        lista.cmdModificar->click();
        d = qobject_cast<frmTecnicos*>(lista.dialogoAbierto());
        QVERIFY(d);
        QCOMPARE(d->id(), id);
        QCOMPARE(d->txtDatos[1]->text(), QStringLiteral("D'ALESSANDRO IBARRA, NEREA"));
        QCOMPARE(d->txtDatos[4]->text(), QString());
        // The emptied qualification box keeps the stored "INGENIERA INDUSTRIAL", while the filled
        // college box is saved upper-cased.
        d->txtDatos[2]->clear();
        escribir(d->txtDatos[4], QStringLiteral("Colegio de Bizkaia"));
        d->cmdAceptar->click();
        f = fila(QStringLiteral("Tecnicos"), QStringLiteral("idtecnico"), id);
        QCOMPARE(f.value(QStringLiteral("Titulacion")).toString(), QStringLiteral("INGENIERA INDUSTRIAL"));
        QCOMPARE(f.value(QStringLiteral("Colegio")).toString(), QStringLiteral("COLEGIO DE BIZKAIA"));
        // Modifying updates the existing row instead of adding another.
        QCOMPARE(contar(QStringLiteral("Tecnicos")), 1);
        // Both the add and the modification sent a notice.
        QCOMPARE(cambios.count(), 2);
    }

    void textosDelDialogoDeInstalador()
    {
        Entorno e;
        frmDatosEmpleados d;
        // The arrays are indexed by box number, so entry 0 is unused. Box 2 (carné) takes 12, box
        // 3 (telephone) 9, and box 6 (NIF) 8.
        const int largo[] = {0, 100, 12, 9, 100, 50, 8};
        const QString ayuda[] = {{},
                                 QStringLiteral("Máximo 100 caracteres"),
                                 QStringLiteral("Máximo 11 caracteres"),
                                 QStringLiteral("Máximo 9 caracteres"),
                                 QStringLiteral("Máximo 100 caracteres"),
                                 QStringLiteral("Máximo 50 caracteres"),
                                 QStringLiteral("Máximo 8 dígitos.Solo números")};
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(d.txtDatos[n]->maxLength(), largo[n]);
            QCOMPARE(d.txtDatos[n]->toolTip(), ayuda[n]);
        }
        // Button texts and tooltips are compared exactly as shown.
        QCOMPARE(d.cmdAceptar->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(d.cmdAceptar->toolTip(), QStringLiteral("Acepta los cambios y cierra la ventana actual"));
        QCOMPARE(d.cmdSalir->toolTip(), QStringLiteral("Cierra la ventan actual"));
        QStringList etiquetas;
        for (QLabel* l : d.findChildren<QLabel*>())
            etiquetas << l->text();
        for (const char* t : {"Nombre", "Nº Carnet", "NIF (sin letra)", "Teléfono", "email", "Categoría",
                              "Oficina territorial", "Formato 99/CCBT/9999", "Formato 943123456"})
            QVERIFY2(etiquetas.contains(QString::fromUtf8(t)), t);
    }

    // The detail dialogs open beside the list, not over it.
    void dialogosJuntoALaLista()
    {
        Entorno e;
        frmInstaladores lista;
        // A small list near the top-left corner leaves room on the screen beside it.
        lista.resize(320, 320);
        lista.move(10, 10);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        // Both modes are run, so both the installer dialog and the technician dialog get placed.
        for (int tipo : {1, 2}) {
            lista.cargarlista(tipo);
            lista.cmdAnadir->click();
            QPointer<QDialog> d = lista.dialogoAbierto();
            QVERIFY(d);
            QVERIFY(QTest::qWaitForWindowExposed(d));
            // The list box's area in screen coordinates, which the dialog's frame must not
            // overlap.
            const QRect ocupada(lista.lstEmpleados->mapToGlobal(QPoint(0, 0)), lista.lstEmpleados->size());
            QVERIFY2(!d->frameGeometry().intersects(ocupada),
                     qPrintable(QStringLiteral("%1 %2").arg(tipo).arg(d->metaObject()->className())));
            // The dialog sits beside the list but still within the available area of its screen.
            QVERIFY(d->screen()->availableGeometry().contains(d->frameGeometry()));
            d->close();
        }
    }

    void menusAbrenLaListaEnSuModo()
    {
        Entorno e;
        nuevoInstalador(QStringLiteral("BENITO ORTIZ, LUIS"));
        nuevoTecnico(QStringLiteral("URIARTE GOÑI, MIREN"));
        mdiBT principal;
        principal.resize(1000, 700);
        principal.show();
        // The installers command opens the list window in mode 1.
        principal.ejecutarComando(QStringLiteral("mnuinst"));
        auto* lista = principal.ventana<frmInstaladores>(QStringLiteral("frmInstaladores"));
        QVERIFY(lista);
        QCOMPARE(lista->windowTitle(), QStringLiteral("Instaladores"));
        QCOMPARE(nombres(*lista), QStringList{QStringLiteral("BENITO ORTIZ, LUIS")});
        // The same window, refilled with the technicians.
        principal.ejecutarComando(QStringLiteral("mnuTecnicos"));
        // The technicians command reuses the open window instead of adding a second one.
        QCOMPARE(principal.area()->subWindowList().size(), 1);
        QCOMPARE(principal.ventana<frmInstaladores>(QStringLiteral("frmInstaladores")), lista);
        QCOMPARE(lista->windowTitle(), QStringLiteral("Técnicos Titulados"));
        // The MDI frame around the list takes the new title too.
        QCOMPARE(principal.area()->subWindowList().first()->windowTitle(),
                 QStringLiteral("Técnicos Titulados"));
        QCOMPARE(nombres(*lista), QStringList{QStringLiteral("URIARTE GOÑI, MIREN")});
        // "&Salir" closes the window and its frame.
        lista->cmdSalir->click();
        QTRY_VERIFY(principal.area()->subWindowList().isEmpty());
        // No message appears at any step of the menu round trip.
        QVERIFY(e.avisos.vistos.isEmpty());
    }
};

QTEST_MAIN(TestInstaladores)
#include "tst_instaladores.moc"
