/*
 * Builds the installer detail dialog and runs its checks. cargar fills the boxes and category from
 * an Instalador, and datos reads them back. Aceptar checks the NIF box, then runs
 * validarInstalador, saves with guardarInstalador and emits guardado before accepting. The
 * telephone and NIF boxes carry an event filter: when the user leaves one by Tab, mouse or
 * shortcut, a zero-delay timer checks the box once focus has settled and sends focus back if the
 * check fails; m_devolviendo keeps that return move from being checked again.
 */
#include "staff/frmDatosEmpleados.h"

#include "core/Avisos.h"
#include "data/ErrorBT.h"
#include "installation/LetraNif.h"
#include "staff/VentanasPersonalQt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace Personal;

frmDatosEmpleados::frmDatosEmpleados(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatosEmpleados"));
    setWindowTitle(tr("Datos de Empleados"));

    const QString max100 = tr("Máximo 100 caracteres");
    // Each box sits at the index of the column it feeds, not at its place on screen; the tab order
    // is set further down.
    txtDatos[1] = nuevaCaja(100, max100, QStringLiteral("txtDatos1"), this);
    txtDatos[2] = nuevaCaja(12, tr("Máximo 11 caracteres"), QStringLiteral("txtDatos2"), this);
    txtDatos[6] = nuevaCaja(8, tr("Máximo 8 dígitos.Solo números"), QStringLiteral("txtDatos6"), this);
    txtDatos[3] = nuevaCaja(9, tr("Máximo 9 caracteres"), QStringLiteral("txtDatos3"), this);
    txtDatos[4] = nuevaCaja(100, max100, QStringLiteral("txtDatos4"), this);
    txtDatos[5] = nuevaCaja(50, tr("Máximo 50 caracteres"), QStringLiteral("txtDatos5"), this);

    // Boxes 3 and 6 take digits only (typed or pasted).
    const QRegularExpression digitos(QStringLiteral("[0-9]*"));
    // The validator admits only digits, the empty text included. The event filter runs the exit
    // checks on these two boxes.
    for (int n : {kCajaTelefono, kCajaNif}) {
        txtDatos[n]->setValidator(new QRegularExpressionValidator(digitos, txtDatos[n]));
        txtDatos[n]->installEventFilter(this);
    }
    // Free-text boxes get a minimum width and can grow; coded fields get a fixed width of a little
    // more than their length.
    txtDatos[1]->setMinimumWidth(anchoCaracteres(txtDatos[1], 40));
    txtDatos[4]->setMinimumWidth(anchoCaracteres(txtDatos[4], 30));
    txtDatos[5]->setMinimumWidth(anchoCaracteres(txtDatos[5], 25));
    txtDatos[2]->setFixedWidth(anchoCaracteres(txtDatos[2], 13));
    txtDatos[6]->setFixedWidth(anchoCaracteres(txtDatos[6], 9));
    txtDatos[3]->setFixedWidth(anchoCaracteres(txtDatos[3], 10));

    lblLetraNif = new QLabel(this);
    lblLetraNif->setObjectName(QStringLiteral("lblLetraNif"));
    QFont negrita = lblLetraNif->font();
    negrita.setBold(true);
    lblLetraNif->setFont(negrita);
    // Room for two bold characters, measured after the bold font is set, so the row does not shift
    // when the letter appears.
    lblLetraNif->setMinimumWidth(anchoCaracteres(lblLetraNif, 2));
    auto* filaNif = new QWidget(this);
    auto* ln = new QHBoxLayout(filaNif);
    ln->setContentsMargins(0, 0, 0, 0);
    // The NIF digits and the computed letter share one form row, with the letter to the right.
    txtDatos[6]->setParent(filaNif);
    ln->addWidget(txtDatos[6]);
    ln->addWidget(lblLetraNif);
    ln->addStretch(1);

    optBasica = new QRadioButton(tr("Básica"), this);
    optBasica->setObjectName(QStringLiteral("optBasica"));
    optEspecialista = new QRadioButton(tr("Especialista"), this);
    optEspecialista->setObjectName(QStringLiteral("optEspecialista"));
    // The group makes the two options mutually exclusive.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(optBasica);
    grupo->addButton(optEspecialista);
    auto* filaCategoria = new QWidget(this);
    auto* lc = new QHBoxLayout(filaCategoria);
    lc->setContentsMargins(0, 0, 0, 0);
    optBasica->setParent(filaCategoria);
    optEspecialista->setParent(filaCategoria);
    lc->addWidget(optBasica);
    lc->addWidget(optEspecialista);
    lc->addStretch(1);

    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Nombre"), txtDatos[1]);
    formulario->addRow(tr("Nº Carnet"), conPista(txtDatos[2], tr("Formato 99/CCBT/9999"), this));
    formulario->addRow(tr("NIF (sin letra)"), filaNif);
    formulario->addRow(tr("Teléfono"), conPista(txtDatos[3], tr("Formato 943123456"), this));
    formulario->addRow(tr("email"), txtDatos[4]);
    formulario->addRow(tr("Categoría"), filaCategoria);
    formulario->addRow(tr("Oficina territorial"), txtDatos[5]);

    QGroupBox* opciones = marcoOpciones(this, &cmdAceptar, &cmdSalir);

    auto* l = new QVBoxLayout(this);
    l->addLayout(formulario);
    l->addWidget(opciones);
    // The dialog takes the size its layout asks for and cannot be resized.
    l->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order follows the rows as shown, so box 6 (the NIF) comes between boxes 2 and 3.
    setTabOrder(txtDatos[1], txtDatos[2]);
    setTabOrder(txtDatos[2], txtDatos[6]);
    setTabOrder(txtDatos[6], txtDatos[3]);
    setTabOrder(txtDatos[3], txtDatos[4]);
    setTabOrder(txtDatos[4], optBasica);
    setTabOrder(optBasica, optEspecialista);
    setTabOrder(optEspecialista, txtDatos[5]);
    setTabOrder(txtDatos[5], cmdAceptar);
    setTabOrder(cmdAceptar, cmdSalir);

    // The letter is recomputed on every text change, including the setText made by cargar.
    connect(txtDatos[kCajaNif], &QLineEdit::textChanged, this,
            [this](const QString& t) { lblLetraNif->setText(letraMostrada(t)); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDatosEmpleados::Aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDatosEmpleados::cargar(const Instalador& datos)
{
    m_id = datos.id;
    for (int n = 1; n <= 6; ++n)
        txtDatos[n]->setText(datos.cajas[n]);
    // On a fresh dialog, a category of Ninguna leaves both options unchecked.
    optBasica->setChecked(datos.categoria == Categoria::Basica);
    optEspecialista->setChecked(datos.categoria == Categoria::Especialista);
}

Instalador frmDatosEmpleados::datos() const
{
    Instalador d;
    d.id = m_id;
    for (int n = 1; n <= 6; ++n)
        d.cajas[n] = txtDatos[n]->text();
    // With neither option checked, for example a new installer with no choice made, the result is
    // Ninguna.
    d.categoria = optBasica->isChecked()         ? Categoria::Basica
                  : optEspecialista->isChecked() ? Categoria::Especialista
                                                 : Categoria::Ninguna;
    return d;
}

bool frmDatosEmpleados::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a loss of focus is handled, and none while devolverFoco is itself moving focus.
    if (evento->type() == QEvent::FocusOut && !m_devolviendo) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // The filter is installed only on the telephone and NIF boxes, so any object that is not
        // the NIF box is the telephone box.
        const int caja = objeto == txtDatos[kCajaNif] ? kCajaNif : kCajaTelefono;
        // Only a move inside the dialog is checked; the buttons make their
        // own checks ("&Aceptar") or need none ("&Salir").
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason ||
            razon == Qt::ShortcutFocusReason) {
            // The check is deferred to the event loop so that focusWidget already names the new
            // holder. It is skipped if the dialog is hidden, focus stayed in the box, went to a
            // button or to another window, or went nowhere.
            QTimer::singleShot(0, this, [this, caja] {
                QWidget* destino = QApplication::focusWidget();
                if (!isVisible() || m_devolviendo || destino == txtDatos[caja] || destino == cmdAceptar ||
                    destino == cmdSalir || !destino || destino->window() != this)
                    return;
                if (!comprobarSalida(caja))
                    devolverFoco(caja);
            });
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool frmDatosEmpleados::comprobarSalida(int caja)
{
    const QString texto = txtDatos[caja]->text();
    if (caja == kCajaTelefono) {
        // Nine characters, which the validator makes digits, pass. Eight ("94312345") or an empty
        // box fail with a message.
        if (texto.size() >= 9)
            return true;
        avisos().mensaje(Mensajes::kTelefonoSalida(), Mensajes::kError(), Icono::Exclamacion);
        return false;
    }
    // An empty NIF or a complete one may be left. An incomplete one gets a message, and one whose
    // letter cannot be computed goes through LetraNif.
    switch (estadoNif(texto)) {
    case EstadoNif::Vacio:
    case EstadoNif::Completo:
        return true;
    case EstadoNif::Incompleto:
        avisos().mensaje(Mensajes::kNif(), Mensajes::kError(), Icono::Exclamacion);
        return false;
    case EstadoNif::SinLetra:
        LetraNif(0); // tells the user the letter cannot be computed
        return false;
    }
    return true;
}

void frmDatosEmpleados::devolverFoco(int caja)
{
    // The flag is raised only during setFocus, so a loss of focus that this move causes at once on
    // the other checked box schedules no check.
    m_devolviendo = true;
    txtDatos[caja]->setFocus(Qt::OtherFocusReason);
    // The telephone is selected whole so it can be retyped; the NIF text is left as it is.
    if (caja == kCajaTelefono)
        txtDatos[caja]->selectAll();
    m_devolviendo = false;
}

void frmDatosEmpleados::Aceptar()
{
    // The NIF box is checked as on leaving it: a click on "&Aceptar" must not
    // store a NIF without its eight digits and letter.
    if (!comprobarSalida(kCajaNif)) {
        // The click does not go on: nothing is validated or saved, and focus returns to the NIF
        // box.
        devolverFoco(kCajaNif);
        return;
    }
    Instalador d = datos();
    const QStringList fallos = validarInstalador(d);
    // Every fault found is shown, one message each, before anything is stopped; nothing is saved
    // if there is any.
    for (const QString& f : fallos)
        avisos().mensaje(f, Mensajes::kError(), Icono::Exclamacion);
    if (!fallos.isEmpty())
        return;
    QString error;
    if (!guardarInstalador(d, &error)) {
        // The storage error goes to the error log, and the user sees only a general message. The
        // dialog stays open with the typed data.
        RegistrarError({-1, error}, QStringLiteral("..."), QStringLiteral("frmDatosEmpleados"),
                       QStringLiteral("cmdAceptar_Click"), 20, false);
        avisos().mensaje(tr("No se han podido guardar los datos del instalador. No se ha guardado "
                            "ningún cambio; el detalle está en el registro de errores."),
                         Mensajes::kError(), Icono::Critico);
        return;
    }
    m_id = d.id;
    // guardado is emitted before accept(), so a listener can reload and select the id while the
    // dialog still exists.
    emit guardado(d.id);
    accept();
}
