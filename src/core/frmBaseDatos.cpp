/*
 * Builds the window that chooses the database: SQLite at the data folder's file, or a PostgreSQL
 * server. The boxes are filled from the saved choice through mostrar, read back through campos,
 * and turned into a DestinoBD by DestinoBDs::desdeCampos, which rejects bad input before anything
 * else runs. "&Probar conexión" only tests that destination. "&Aceptar" either just saves it at
 * start-up or hands it to EleccionBD::aplicar. Every way of closing ends in closeEvent, which
 * emits cerrada with m_aceptada, set only after a successful acceptance.
 */
#include "core/frmBaseDatos.h"

#include "core/Avisos.h"
#include "data/Rutas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* caja(const QString& nombre, const QString& ayuda, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setToolTip(ayuda);
    // Every box is limited to 255 characters; the read-only file box lifts this to 32767
    // afterwards.
    c->setMaxLength(255);
    return c;
}

QLabel* nota(const QString& nombre, QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    return l;
}

// The box with a hint text after it.
QWidget* conPista(QWidget* caja, const QString& pista, QWidget* padre)
{
    auto* w = new QWidget(padre);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(caja, 1);
    auto* p = new QLabel(pista, w);
    // Disabled so the hint is drawn greyed, unlike a real label.
    p->setEnabled(false);
    l->addWidget(p);
    return w;
}

// Hourglass pointer while the server is asked.
struct RelojDeArena {
    // The destructor restores the pointer when the scope ends, whichever way it is left.
    RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmBaseDatos::frmBaseDatos(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(EleccionBD::titulo());

    optMotor[0] = new QRadioButton(tr("&SQLite: el archivo de la carpeta de datos"), this);
    optMotor[0]->setObjectName(QStringLiteral("optMotor0"));
    optMotor[1] = new QRadioButton(tr("&PostgreSQL: una base de datos compartida por varios puestos"), this);
    optMotor[1]->setObjectName(QStringLiteral("optMotor1"));
    txtArchivo = caja(QStringLiteral("txtArchivo"), tr("El archivo de la base de datos"), this);
    // The file comes from Rutas and is only shown; the cursor at 0 keeps the start of a long path
    // visible.
    txtArchivo->setReadOnly(true);
    txtArchivo->setMaxLength(32767);
    txtArchivo->setText(QDir::toNativeSeparators(Rutas::archivoBaseDatos()));
    txtArchivo->setCursorPosition(0);

    txtServidor =
        caja(QStringLiteral("txtServidor"),
             tr("Nombre o dirección del servidor, o carpeta de su socket (/var/run/postgresql)"), this);
    txtPuerto = caja(QStringLiteral("txtPuerto"), tr("Puerto del servidor (vacío: 5432)"), this);
    txtPuerto->setMaxLength(5);
    // Room for seven zeros plus 12 pixels, a little more than the five digits the box accepts.
    txtPuerto->setFixedWidth(txtPuerto->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    txtBase = caja(QStringLiteral("txtBase"), tr("Nombre de la base de datos"), this);
    txtUsuario = caja(QStringLiteral("txtUsuario"), tr("Usuario de la base de datos"), this);
    // At least 24 widths of 'M', so that a host name or socket folder is readable.
    txtServidor->setMinimumWidth(txtServidor->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);

    auto* marcoMotor = new QGroupBox(tr("Motor"), this);
    auto* lm = new QVBoxLayout(marcoMotor);
    lm->addWidget(optMotor[0]);
    auto* filaArchivo = new QFormLayout;
    filaArchivo->setContentsMargins(20, 0, 0, 0);
    filaArchivo->addRow(tr("Archivo"), txtArchivo);
    lm->addLayout(filaArchivo);
    lm->addWidget(optMotor[1]);

    auto* marcoServidor = new QGroupBox(tr("Conexión con PostgreSQL"), this);
    marcoServidor->setObjectName(QStringLiteral("fraServidor"));
    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Servidor"), conPista(txtServidor, tr("vacío: este equipo"), marcoServidor));
    formulario->addRow(tr("Puerto"), conPista(txtPuerto, tr("vacío: 5432"), marcoServidor));
    formulario->addRow(tr("Base de datos"), txtBase);
    formulario->addRow(tr("Usuario"),
                       conPista(txtUsuario, tr("vacío: el usuario del sistema"), marcoServidor));
    lblClave = nota(QStringLiteral("lblClave"), marcoServidor);
    lblClave->setText(EleccionBD::notaClave());
    auto* ls = new QVBoxLayout(marcoServidor);
    ls->addLayout(formulario);
    ls->addWidget(lblClave);

    lblEntorno = nota(QStringLiteral("lblEntorno"), this);
    lblEntorno->setText(EleccionBD::notaEntorno());
    // The note is only shown when EleccionBD::hayVariableEntorno reports the environment variable.
    lblEntorno->setVisible(EleccionBD::hayVariableEntorno());
    lblEntorno->setFrameShape(QFrame::StyledPanel);
    lblEntorno->setMargin(6);

    cmdProbar = new QPushButton(tr("&Probar conexión"), this);
    cmdProbar->setObjectName(QStringLiteral("cmdProbar"));
    cmdProbar->setToolTip(tr("Comprueba que se puede abrir la base de datos indicada"));
    cmdAceptar = new QPushButton(tr("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setToolTip(tr("Acepta los cambios realizados"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(tr("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setToolTip(tr("Cierra la ventana sin cambiar nada"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdProbar);
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(lblEntorno);
    l->addWidget(marcoMotor);
    l->addWidget(marcoServidor);
    l->addStretch(1);
    l->addLayout(botones);

    // Filled before the toggled signals are connected; mostrar calls habilitar itself, so the
    // boxes start enabled to match.
    mostrar(DestinoBDs::campos(DestinoBDs::guardado()));

    connect(optMotor[0], &QRadioButton::toggled, this, &frmBaseDatos::habilitar);
    connect(optMotor[1], &QRadioButton::toggled, this, &frmBaseDatos::habilitar);
    connect(cmdProbar, &QPushButton::clicked, this, &frmBaseDatos::Probar);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmBaseDatos::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmBaseDatos::cerrar);
}

DestinoBDs::Campos frmBaseDatos::campos() const
{
    DestinoBDs::Campos c;
    // PostgreSQL exactly when the second option is checked; the texts are passed as typed,
    // untrimmed.
    c.postgresql = optMotor[1]->isChecked();
    c.servidor = txtServidor->text();
    c.puerto = txtPuerto->text();
    c.base = txtBase->text();
    c.usuario = txtUsuario->text();
    return c;
}

void frmBaseDatos::mostrar(const DestinoBDs::Campos& c)
{
    optMotor[c.postgresql ? 1 : 0]->setChecked(true);
    txtServidor->setText(c.servidor);
    txtPuerto->setText(c.puerto);
    txtBase->setText(c.base);
    txtUsuario->setText(c.usuario);
    // Called explicitly because toggled does not fire when the option was already checked.
    habilitar();
}

// Connected to both options' toggled signals, so one click runs it twice; it only sets states, so
// that is harmless.
void frmBaseDatos::habilitar()
{
    const bool pg = optMotor[1]->isChecked();
    for (QLineEdit* c : {txtServidor, txtPuerto, txtBase, txtUsuario})
        c->setEnabled(pg);
    txtArchivo->setEnabled(!pg);
}

void frmBaseDatos::Probar()
{
    QString error;
    // Invalid input is reported without asking the server.
    const std::optional<DestinoBD> d = DestinoBDs::desdeCampos(campos(), &error);
    if (!d) {
        avisos().mensaje(error, EleccionBD::titulo(), Icono::Exclamacion);
        return;
    }
    QString mensaje;
    bool ok = false;
    {
        // The hourglass lives only around the test, so the pointer is back before the message box
        // opens.
        RelojDeArena reloj;
        ok = EleccionBD::probar(*d, &mensaje);
    }
    avisos().mensaje(mensaje, EleccionBD::titulo(), ok ? Icono::Informacion : Icono::Exclamacion);
}

void frmBaseDatos::Aceptar()
{
    QString error;
    const std::optional<DestinoBD> d = DestinoBDs::desdeCampos(campos(), &error);
    if (!d) {
        avisos().mensaje(error, EleccionBD::titulo(), Icono::Exclamacion);
        return;
    }
    // At start-up the choice is saved and the window closes without being applied, since start-up
    // is tried again afterwards.
    if (enInicio) {
        DestinoBDs::guardar(*d);
        // Set before cerrar so that closeEvent emits cerrada(true).
        m_aceptada = true;
        cerrar();
        return;
    }
    QString mensaje;
    EleccionBD::Resultado r;
    {
        RelojDeArena reloj;
        r = EleccionBD::aplicar(*d, pasos, &mensaje);
    }
    switch (r) {
    // Cancelada and Rechazada keep the window open for another try; only the other results close
    // it as accepted, with a message for Aplicada and SoloGuardada.
    case EleccionBD::Resultado::Cancelada:
        return;
    case EleccionBD::Resultado::Rechazada:
        avisos().mensaje(mensaje, EleccionBD::titulo(), Icono::Exclamacion);
        return;
    case EleccionBD::Resultado::Aplicada:
    case EleccionBD::Resultado::SoloGuardada:
        avisos().mensaje(mensaje, EleccionBD::titulo(), Icono::Informacion);
        break;
    case EleccionBD::Resultado::SinCambios:
        break;
    }
    m_aceptada = true;
    cerrar();
}

void frmBaseDatos::cerrar()
{
    // Walks up to the first MDI frame, starting with the widget itself.
    QWidget* marco = this;
    while (marco && !qobject_cast<QMdiSubWindow*>(marco))
        marco = marco->parentWidget();
    if (marco)
        marco->close();
    else
        close();
}

void frmBaseDatos::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    // m_aceptada is still false for "&Cancelar", Escape or the frame's close button, so listeners
    // see those as refusals.
    emit cerrada(m_aceptada);
}

void frmBaseDatos::keyPressEvent(QKeyEvent* evento)
{
    // Escape is "&Cancelar".
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // click() runs the button's own clicked path, so Escape and "&Cancelar" behave alike.
        cmdCancelar->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}
