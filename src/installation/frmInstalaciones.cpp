/*
 * The installation form: builds a tabbed window of numbered boxes, address and type lists, a
 * buildings grid and option buttons, fills the reference lists, loads a stored installation into
 * the controls and saves them back through guardarInstalacion in one transaction. A counter,
 * m_silencio, is raised around every change the code makes itself, so that only the user's edits
 * mark the data as modified, pass through the typing filters or trigger a save on changing tab.
 * The event filter does per-box key and paste filtering, the check run on leaving a box, the use
 * picker and the floating editors of the buildings grid. Boxes refused on leaving are remembered
 * and checked again before any save. Aceptar saves, then updates the main window's caption and
 * documents, and may offer to go back to the memory way when the save left it.
 */
#include "installation/frmInstalaciones.h"

#include "core/Avisos.h"
#include "core/FiltroTexto.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "core/Ventanas.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"
#include "filing/ComprobarXML.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "installation/LetraNif.h"
#include "installation/frmInstalacionesCertificado.h"
#include "installation/frmInstalacionesControles.h"
#include "installation/frmInstalacionesDatosComunes.h"
#include "staff/CambiosPersonal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace RegistroInstalacion;
using FiltrosInstalacion::CeldaPiso;
using FiltrosInstalacion::TeclaPiso;
using namespace ControlesInstalacion;

namespace {

// The form abierto() returns: each constructor overwrites it with the newest form, and a
// destructor clears it only while it still points to that same form.
frmInstalaciones* formularioAbierto = nullptr;

} // namespace

// ---------------------------------------------------------------- building

frmInstalaciones::frmInstalaciones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmInstalaciones"));
    setWindowTitle(tr("Datos de Instalación"));
    formularioAbierto = this;
    // Building the controls, filling the lists and setting the default date all run silenced, so
    // none of them marks the installation as modified or is filtered as typing.
    ++m_silencio;
    construir();
    conectarSenales();
    Cargacombos();
    // Today is the default for a new installation; Cargar replaces it only when the stored row has
    // a date.
    dtpfecha->setDate(QDate::currentDate());
    SSTab1->setCurrentIndex(0);
    --m_silencio;

    // The memory extension is built over the four memory pages and may be null; every later use
    // checks it first. Its aceptar hook lets the memory pages run this form's full save.
    m_extension.reset(crearExtensionMemoria(paginasMemoria, this));
    if (m_extension)
        m_extension->aceptar = [this] { return Aceptar(); };
    // The drop-down parts of the lists and calendars: Escape that closes one
    // is not the form's Escape.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->view()->window()->installEventFilter(this);
    for (QDateEdit* d : findChildren<QDateEdit*>())
        if (d->calendarPopup() && d->calendarWidget())
            d->calendarWidget()->window()->installEventFilter(this);

    // Lets other code switch the form between the memory and the project way without marking a
    // change; the destructor clears it so no dead form is reached through it.
    AjustarFormularioDocumentos = [this](bool memoria) {
        ++m_silencio;
        mostrarPestanasMemoria(memoria);
        (memoria ? chkMemoria : chkProyecto)->setChecked(true);
        --m_silencio;
    };
    // A change in the staff refills the installer list, keeping the installer that was chosen.
    connect(&CambiosPersonal::instancia(), &CambiosPersonal::instaladoresCambiados, this,
            &frmInstalaciones::rellenarInstaladores);
    // The installation this form holds was deleted: the form closes, so that
    // its "&Aceptar" cannot bring it back under a new number.
    connect(&EstadoPrincipal::instancia(), &EstadoPrincipal::instalacionEliminada, this, [this](int id) {
        // Id 0 is a new installation not yet saved, so it never matches a deletion. The modified
        // flag is cleared first so that closing does not ask to save the deleted installation.
        if (id != 0 && id == idInstalacion()) {
            Module1::DatosModificados = false;
            cerrar();
        }
    });
}

frmInstalaciones::~frmInstalaciones()
{
    // Only the form still registered clears the pointer and the hook; an older form destroyed
    // after a newer one opened leaves the newer one's in place.
    if (formularioAbierto == this) {
        formularioAbierto = nullptr;
        AjustarFormularioDocumentos = nullptr;
    }
}

frmInstalaciones* frmInstalaciones::abierto()
{
    return formularioAbierto;
}

QLineEdit* frmInstalaciones::crearCaja(int n, QWidget* padre)
{
    // Creates box n, limits its length when FiltrosInstalacion gives a non-zero maximum, adds a
    // validator that filters pasted or typed text except while silenced, and installs the form's
    // filter for keys, paste and focus. Registering it in txtDatos is what lets datos(), cajaDe
    // and conectarSenales find it by number.
    auto* c = new QLineEdit(padre);
    c->setObjectName(QStringLiteral("txtDatos_%1").arg(n));
    if (const int m = FiltrosInstalacion::longitudMaxima(n))
        c->setMaxLength(m);
    // Pasted text goes through the same filter as the keys (what the form
    // writes itself, a stored value, is shown as it is).
    c->setValidator(new FiltroTexto(
        [this, n](const QString& t) { return m_silencio > 0 ? t : FiltrosInstalacion::filtrarTexto(n, t); },
        c));
    c->installEventFilter(this);
    txtDatos[n] = c;
    return c;
}

void frmInstalaciones::construir()
{
    // Hidden carriers: list results and values saved by position.
    for (int n : {7, 8, 18, 19, 24, 37, 38, 41, 42, 43, 44, 45, 46, 47, 48})
        crearCaja(n, this)->hide();
    lblLetraNif6 = new QLabel(this);
    lblLetraNif6->hide();
    lblTipo = new QLabel(this);
    lblTipo->setObjectName(QStringLiteral("lblTipo"));
    lblTipo->hide();
    // The id of the installation held, as text; "0" is a new one. idInstalacion() and Guardar read
    // it, and a successful save writes the new id here.
    lblIdInstal = new QLabel(QStringLiteral("0"), this);
    lblIdInstal->setObjectName(QStringLiteral("lblIdInstal"));
    lblIdInstal->hide();

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages create their numbered boxes through crearCaja and ask whether the form is
    // silenced, so their boxes get the same filters and signals as the hidden ones.
    const auto caja = [this](int n) { return crearCaja(n); };
    const auto silencio = [this] { return m_silencio > 0; };
    auto* comunes = new PaginaDatosComunes(caja, silencio, this);
    // The pages own the widgets; the form keeps pointers to them so that loading, reading and
    // saving work on its own members.
    cmbTerrit = comunes->cmbTerrit;
    cmbMunicipio = comunes->cmbMunicipio;
    cmbLocal = comunes->cmbLocal;
    cmbCalles1 = comunes->cmbCalles1;
    cmbTerrit2 = comunes->cmbTerrit2;
    cmbMunicipio2 = comunes->cmbMunicipio2;
    cmbLocal2 = comunes->cmbLocal2;
    cmbCalles2 = comunes->cmbCalles2;
    cmbTipos = comunes->cmbTipos;
    cmbSubTipos = comunes->cmbSubTipos;
    cmbDescripcion = comunes->cmbDescripcion;
    cmbUsos = comunes->cmbUsos;
    cmbSuministradora = comunes->cmbSuministradora;
    cmbInstalador = comunes->cmbInstalador;
    cmbModalidad = comunes->cmbModalidad;
    lblLetraNif11 = comunes->lblLetraNif11;
    txtCUPS = comunes->txtCUPS;
    Command3 = comunes->Command3;
    optTension = comunes->optTension;
    m_grupoTension = comunes->grupoTension;

    auto* certificado = new PaginaCertificado(caja, silencio, this, this);
    txtTipoUso = certificado->txtTipoUso;
    opt400230 = certificado->opt400230;
    opt230 = certificado->opt230;
    m_gruposFila = certificado->gruposFila;
    imgBorrar = certificado->imgBorrar;
    grdpisos = certificado->grdpisos;
    txtpiso = certificado->txtpiso;
    txtPotenciaPiso = certificado->txtPotenciaPiso;
    cmbTiposUsos = certificado->cmbTiposUsos;
    cmbLocalidad = certificado->cmbLocalidad;
    dtpfecha = certificado->dtpfecha;
    chk2002 = certificado->chk2002;
    chk1973 = certificado->chk1973;
    chkProyecto = certificado->chkProyecto;
    chkMemoria = certificado->chkMemoria;
    m_grupoReglamento = certificado->grupoReglamento;
    m_grupoDocumentacion = certificado->grupoDocumentacion;
    txtObservaciones = certificado->txtObservaciones;
    chkDocumento = certificado->chkDocumento;

    SSTab1->addTab(comunes, tr("Datos Comunes"));
    SSTab1->addTab(certificado, tr("Certific.Instalación"));
    // The memory pages must be tabs 2-5 in this order: mostrarPestanasMemoria shows and hides
    // exactly those indices.
    const char* memorias[4] = {QT_TRANSLATE_NOOP("frmInstalaciones", "Memoria Técnica I"),
                               QT_TRANSLATE_NOOP("frmInstalaciones", "Memoria Técnica II"),
                               QT_TRANSLATE_NOOP("frmInstalaciones", "Memoria Técnica III"),
                               QT_TRANSLATE_NOOP("frmInstalaciones", "Esquema")};
    for (int i = 0; i < 4; ++i) {
        // Created without a parent; addTab makes the tab widget their parent.
        paginasMemoria[i] = new QWidget;
        paginasMemoria[i]->setObjectName(QStringLiteral("paginaMemoria%1").arg(i + 1));
        SSTab1->addTab(paginasMemoria[i], tr(memorias[i]));
    }

    auto* opciones = new QGroupBox(tr("Opciones"), this);
    auto* h = new QHBoxLayout(opciones);
    Command1 = new QPushButton(tr("&Aceptar"), opciones);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(tr("Acepta los cambios realizados"));
    Command2 = new QPushButton(tr("&Salir"), opciones);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(tr("Cierra la ventana actual"));
    h->addStretch(1);
    h->addWidget(Command1);
    h->addWidget(Command2);
    // With this context the shortcut fires wherever the focus is inside the form, including its
    // floating editors and the use picker.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &frmInstalaciones::alPulsarEscape);

    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    v->addWidget(opciones);
}

void frmInstalaciones::conectarSenales()
{
    // Only numbers created by crearCaja have a box; the other entries of txtDatos are null.
    for (int n = 0; n < kNumCajas; ++n) {
        if (!txtDatos[n])
            continue;
        connect(txtDatos[n], &QLineEdit::textChanged, this, [this, n] { alCambiarCaja(n); });
    }
    // The false and true arguments select the holder's and the installation's address lists; each
    // list's index change runs its cascade handler, also when the code sets it.
    connect(cmbTerrit, &QComboBox::currentIndexChanged, this, [this] { alElegirTerritorio(false); });
    connect(cmbTerrit2, &QComboBox::currentIndexChanged, this, [this] { alElegirTerritorio(true); });
    connect(cmbMunicipio, &QComboBox::currentIndexChanged, this, [this] { alElegirMunicipio(false); });
    connect(cmbMunicipio2, &QComboBox::currentIndexChanged, this, [this] { alElegirMunicipio(true); });
    connect(cmbLocal, &QComboBox::currentIndexChanged, this, [this] { alElegirLocalidad(false); });
    connect(cmbLocal2, &QComboBox::currentIndexChanged, this, [this] { alElegirLocalidad(true); });
    connect(cmbCalles1, &QComboBox::currentIndexChanged, this, [this] { alElegirCalle(false); });
    connect(cmbCalles2, &QComboBox::currentIndexChanged, this, [this] { alElegirCalle(true); });
    connect(cmbTipos, &QComboBox::currentIndexChanged, this, &frmInstalaciones::alElegirFamilia);
    connect(cmbDescripcion, &QComboBox::currentIndexChanged, this, &frmInstalaciones::alElegirDescripcion);
    connect(cmbSubTipos, &QComboBox::currentIndexChanged, this, &frmInstalaciones::alElegirSubtipo);
    connect(cmbSuministradora, &QComboBox::currentIndexChanged, this,
            &frmInstalaciones::alElegirSuministradora);
    connect(cmbLocalidad, &QComboBox::currentIndexChanged, this, &frmInstalaciones::alElegirLocalidadEntrega);
    // activated fires only on the user's choice, not on a programmatic index change, so loading
    // these lists does not mark the installation as modified.
    for (QComboBox* c :
         {cmbInstalador, cmbUsos, cmbTipos, cmbSubTipos, cmbSuministradora, cmbLocalidad, cmbTerrit,
          cmbTerrit2, cmbMunicipio, cmbMunicipio2, cmbLocal, cmbLocal2, cmbCalles1, cmbCalles2})
        connect(c, &QComboBox::activated, this, &frmInstalaciones::marcarModificado);
    // The picker writes the chosen text into the use box of the row it was opened for (set by
    // mostrarSelectorUso); a row outside 0-5 or no entry writes nothing.
    connect(cmbTiposUsos, &QComboBox::activated, this, [this](int i) {
        if (filaTipoUso >= 0 && filaTipoUso < 6 && i >= 0)
            txtTipoUso[filaTipoUso]->setText(cmbTiposUsos->itemText(i));
    });
    // toggled fires for the button turned on and for the one turned off; only the one turned on
    // runs alElegirTension, while both mark the change, which marcarModificado ignores while
    // silenced.
    for (int i = 0; i < 3; ++i)
        connect(optTension[i], &QRadioButton::toggled, this, [this, i](bool si) {
            if (si)
                alElegirTension(i);
            marcarModificado();
        });
    // Choosing the memory way shows the memory tabs and choosing the project way hides them; the
    // button being turned off does neither.
    connect(chkMemoria, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            mostrarPestanasMemoria(true);
        marcarModificado();
    });
    connect(chkProyecto, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            mostrarPestanasMemoria(false);
        marcarModificado();
    });
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(chk2002), static_cast<QAbstractButton*>(chk1973),
                               static_cast<QAbstractButton*>(chkDocumento)})
        connect(b, &QAbstractButton::toggled, this, &frmInstalaciones::marcarModificado);
    for (int k = 0; k < 6; ++k) {
        connect(m_gruposFila[k], &QButtonGroup::idToggled, this, &frmInstalaciones::marcarModificado);
        connect(txtTipoUso[k], &QLineEdit::textChanged, this, &frmInstalaciones::marcarModificado);
        connect(imgBorrar[k], &QToolButton::clicked, this, [this, k] { borrarLinea(k); });
    }
    connect(dtpfecha, &QDateEdit::dateChanged, this, &frmInstalaciones::marcarModificado);
    connect(txtObservaciones, &QPlainTextEdit::textChanged, this, &frmInstalaciones::marcarModificado);
    connect(txtCUPS, &QLineEdit::textChanged, this, &frmInstalaciones::marcarModificado);
    connect(Command3, &QPushButton::clicked, this, &frmInstalaciones::anadirModalidad);
    connect(Command1, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(Command2, &QPushButton::clicked, this, &frmInstalaciones::Salir);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmInstalaciones::alCambiarPestana);
    connect(grdpisos, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        // Row 0 of the grid is never edited; clicks on rows 1-3 open the floating editor of the
        // cell.
        if (fila >= 1)
            abrirCeldaPiso(fila, columna);
    });
    // Typing in a floating editor writes the cell at once.
    connect(txtpiso, &QLineEdit::textChanged, this, [this](const QString& t) {
        // txtpiso edits columns 0-12 and txtPotenciaPiso column 13. While the editor is hidden,
        // setting its text writes no cell.
        if (m_filaPiso >= 1 && m_columnaPiso >= 0 && m_columnaPiso < 13 && !txtpiso->isHidden()) {
            grdpisos->item(m_filaPiso, m_columnaPiso)->setText(t);
            marcarModificado();
        }
    });
    connect(txtPotenciaPiso, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Any edit of the power clears the flag, so the next attempt to leave the power cell runs
        // its check and message again.
        m_potenciaAvisada = false;
        // The "fila" property is 0 while abrirCeldaPiso loads a cell's text into the editor, so
        // that load writes no cell; afterwards it is the grid row 1-3 being edited.
        const int fila = txtPotenciaPiso->property("fila").toInt();
        if (fila >= 1 && fila <= 3) {
            grdpisos->item(fila, 13)->setText(t);
            marcarModificado();
        }
    });
}

void frmInstalaciones::Cargacombos()
{
    // Fills every reference list from the database; the constructor calls it silenced, so the
    // selections made here mark nothing.
    Conexion& c = Module1::ConexionBD();
    rellenar(cmbInstalador, ListasReferencia::instaladores(c));
    ListasActivas = true;
    rellenar(cmbTipos, ListasReferencia::familias(c));
    // The first family is chosen so that the family handler starts from an entry rather than from
    // an empty list.
    if (cmbTipos->count() > 0)
        cmbTipos->setCurrentIndex(0);
    rellenar(cmbTerrit, ListasReferencia::provincias(c));
    rellenar(cmbTerrit2, ListasReferencia::provinciasTerritorio(c));
    rellenar(cmbSuministradora, ListasReferencia::suministradoras(c));
    QStringList modalidades;
    // The fixed modality names are translated in the ListasReferencia context before being
    // offered.
    for (const QString& m : ListasReferencia::modalidades())
        modalidades << QCoreApplication::translate("ListasReferencia", m.toUtf8().constData());
    rellenar(cmbModalidad, listaFija(modalidades, true));
    rellenar(cmbLocalidad, listaFija(ListasReferencia::localidadesEntrega(), false));
}

void frmInstalaciones::rellenarInstaladores()
{
    // The installer chosen before the refill is searched again by its number; if it is gone,
    // findData gives -1 and the list is left with no choice.
    const std::optional<qint64> antes = numeroElegido(cmbInstalador);
    ++m_silencio;
    rellenar(cmbInstalador, ListasReferencia::instaladores(Module1::ConexionBD()));
    if (antes) {
        const int i = cmbInstalador->findData(*antes);
        // Signals are blocked so that restoring the choice runs no handler.
        const QSignalBlocker b(cmbInstalador);
        cmbInstalador->setCurrentIndex(i);
    }
    --m_silencio;
}

// ---------------------------------------------------------------- state

void frmInstalaciones::activarCascadas()
{
    // Sets the six cascade flags together; Cargar calls this at its end so the user's later
    // choices run with every cascade active.
    swCargado = swCargado2 = swCargado5 = true;
    swCargado3 = swCargado4 = swCargado6 = true;
}

void frmInstalaciones::mostrarPestanasMemoria(bool visibles)
{
    // Silenced because hiding the current tab moves the current index, which would otherwise run
    // alCambiarPestana and start a save.
    ++m_silencio;
    for (int i = 2; i <= 5; ++i)
        SSTab1->setTabVisible(i, visibles);
    --m_silencio;
}

void frmInstalaciones::marcarModificado()
{
    // DatosModificados is what hayCambios, confirmarCierre and the tab change read; changes made
    // while silenced never set it.
    if (m_silencio == 0)
        Module1::DatosModificados = true;
}

void frmInstalaciones::ponerTexto(QLineEdit* caja, const QString& texto)
{
    // A stored value longer than what the box lets the user type is shown
    // whole, so saving again does not cut it.
    if (caja->maxLength() < texto.size())
        caja->setMaxLength(texto.size());
    caja->setText(texto);
    // A long text shows its start, not its end.
    if (!caja->hasFocus())
        caja->setCursorPosition(0);
}

// An exclusive group cannot be left with no button checked, so exclusivity is lifted while every
// button is unchecked and restored afterwards.
void frmInstalaciones::desmarcar(QButtonGroup* grupo)
{
    grupo->setExclusive(false);
    for (QAbstractButton* b : grupo->buttons())
        b->setChecked(false);
    grupo->setExclusive(true);
}

int frmInstalaciones::cajaDe(QObject* objeto) const
{
    // The grid's power editor maps to kCajaPotenciaPiso so that it gets the same leave check as a
    // numbered box; any other object, such as txtpiso or a list, gives -1.
    if (objeto == txtPotenciaPiso)
        return kCajaPotenciaPiso;
    for (int n = 0; n < kNumCajas; ++n)
        if (txtDatos[n] == objeto)
            return n;
    return -1;
}

void frmInstalaciones::avisarDatosGenerales()
{
    // Without the memory extension nothing is told. Otherwise it receives the voltage option, with
    // Ninguna when no button is checked, and boxes 23 and 25.
    if (!m_extension)
        return;
    Calculos::OpcionTension opcion = Calculos::OpcionTension::Ninguna;
    if (optTension[0]->isChecked())
        opcion = Calculos::OpcionTension::T400_230;
    else if (optTension[1]->isChecked())
        opcion = Calculos::OpcionTension::T230;
    else if (optTension[2]->isChecked())
        opcion = Calculos::OpcionTension::Otra;
    m_extension->datosGeneralesCambiados(opcion, txtDatos[23]->text(), txtDatos[25]->text());
}

// ---------------------------------------------------------------- boxes

void frmInstalaciones::alCambiarCaja(int n)
{
    // Every edit marks the installation, except while silenced. The label of box 11 follows the
    // box's numeric value on each edit, and an empty box clears it.
    marcarModificado();
    if (n == 11) {
        const QString t = txtDatos[11]->text();
        lblLetraNif11->setText(t.isEmpty() ? QString() : LetraNif(static_cast<qint32>(Numeros::Val(t))));
    } else if (n == 23 || n == 25) {
        avisarDatosGenerales();
    }
}

void frmInstalaciones::alSalirDeCaja(int n, QLineEdit* caja)
{
    // While the focus goes back to a refused box the other boxes it passes
    // are not checked; the refused box itself is checked every time it is
    // left.
    if (reentrada && n != m_cajaRechazada)
        return;
    // The check may return a reformatted text, which replaces the box's text only when it differs,
    // so an unchanged box keeps its cursor.
    const FiltrosInstalacion::ComprobacionSalida r = FiltrosInstalacion::comprobarSalida(n, caja->text());
    if (r.texto != caja->text())
        ponerTexto(caja, r.texto);
    if (r.correcto) {
        m_rechazadas.remove(n);
        if (n == m_cajaRechazada)
            m_cajaRechazada = -1;
        // A holder's NIF with a wrong check letter: the user is told the
        // right one and may keep what was typed.
        if (n == 6) {
            const QString aviso = FiltrosInstalacion::avisoLetraNif(caja->text());
            if (!aviso.isEmpty())
                avisos().mensaje(aviso, tr("Letra del NIF"), Icono::Exclamacion);
        }
        return;
    }
    // A refused number goes into m_rechazadas, which comprobarRechazadas checks again before any
    // save; m_cajaRechazada is the box the focus is sent back to.
    if (n != kCajaPotenciaPiso) // the grid's powers are checked with the whole form
        m_rechazadas.insert(n);
    m_cajaRechazada = n;
    avisos().mensaje(r.mensaje, r.titulo, r.icono);
    // reentrada stays set until a numbered box receives the focus (see FocusIn), so the boxes
    // passed on the way back are not checked.
    reentrada = true;
    // Marks the power as already warned, so that the grid click that caused this leave does not
    // show the same message again from abrirCeldaPiso.
    if (n == kCajaPotenciaPiso)
        m_potenciaAvisada = true;
    // The power editor may have been hidden by the click that left it; it is shown again before
    // taking the focus.
    if (n == kCajaPotenciaPiso)
        caja->show();
    // Back to the form after the message: without a window manager that
    // hands the activation back, keys typed next would reach no window.
    caja->activateWindow();
    caja->setFocus();
    // The box clears its selection when it finishes losing the focus:
    // select once that is over.
    if (r.seleccionar)
        QTimer::singleShot(0, caja, [caja] {
            if (caja->hasFocus())
                caja->selectAll();
        });
}

void frmInstalaciones::mostrarSelectorUso(int k)
{
    // One use picker is shared by the six use boxes: it is laid exactly over box k, and k is
    // remembered for the activated handler.
    filaTipoUso = k;
    QWidget* padre = cmbTiposUsos->parentWidget();
    const QPoint p = txtTipoUso[k]->mapTo(padre, QPoint(0, 0));
    cmbTiposUsos->setGeometry(QRect(p, txtTipoUso[k]->size()));
    {
        // The entry equal to the box text is preselected, or none when findText gives -1; signals
        // are blocked so the preselection writes nothing back.
        const QSignalBlocker b(cmbTiposUsos);
        cmbTiposUsos->setCurrentIndex(cmbTiposUsos->findText(txtTipoUso[k]->text()));
    }
    cmbTiposUsos->show();
    cmbTiposUsos->raise();
    cmbTiposUsos->setFocus();
}

bool frmInstalaciones::eventFilter(QObject* objeto, QEvent* evento)
{
    // A drop-down or calendar that hides sets a flag for the rest of this turn of the event loop;
    // the Escape that closed it then reaches alPulsarEscape with the flag set and does nothing
    // more. The zero-delay timer clears it afterwards.
    if (evento->type() == QEvent::Hide && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->windowType() == Qt::Popup) {
        m_emergenteCerrada = true;
        QTimer::singleShot(0, this, [this] { m_emergenteCerrada = false; });
        return QWidget::eventFilter(objeto, evento);
    }
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(evento);
        // Pasting keeps what typing would have let in, and then the box's
        // length applies (as it does to typing).
        if ((cajaDe(objeto) >= 0 || objeto == txtpiso) && k->matches(QKeySequence::Paste)) {
            auto* caja = static_cast<QLineEdit*>(objeto);
            if (!caja->isReadOnly()) {
                const QString pegado = QGuiApplication::clipboard()->text();
                const int n = cajaDe(objeto);
                caja->insert(n >= 0 ? FiltrosInstalacion::filtrarTexto(n, pegado)
                                    : FiltrosInstalacion::filtrarTextoPiso(pegado));
            }
            return true;
        }
        // In a grid editor the arrows and Enter move to another cell through moverPiso; a single
        // character without Ctrl or Meta is swallowed when teclaPisoAceptada refuses it.
        if (objeto == txtpiso) {
            switch (k->key()) {
            case Qt::Key_Left:
                moverPiso(static_cast<int>(TeclaPiso::Izquierda));
                return true;
            case Qt::Key_Right:
                moverPiso(static_cast<int>(TeclaPiso::Derecha));
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                moverPiso(static_cast<int>(TeclaPiso::Intro));
                return true;
            case Qt::Key_Up:
                moverPiso(static_cast<int>(TeclaPiso::Arriba));
                return true;
            case Qt::Key_Down:
                moverPiso(static_cast<int>(TeclaPiso::Abajo));
                return true;
            default:
                break;
            }
            const QString t = k->text();
            return t.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
                   !FiltrosInstalacion::teclaPisoAceptada(t.at(0));
        }
        const int n = cajaDe(objeto);
        // Shortcuts (Ctrl+V and the like) are no typed characters.
        if (n >= 0 && !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            const QString t = k->text();
            if (t.size() == 1 && t.at(0).isPrint() && !FiltrosInstalacion::teclaAceptada(n, t.at(0)))
                return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        const int n = cajaDe(objeto);
        // A box receiving the focus ends the return to a refused box, so that the next leave of
        // any box is checked again.
        if (n >= 0) {
            reentrada = false;
            break;
        }
        // Entering a use box opens the picker over it.
        for (int k = 0; k < 6; ++k)
            if (objeto == txtTipoUso[k])
                mostrarSelectorUso(k);
        break;
    }
    case QEvent::FocusOut: {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Focus lost to a pop-up or to another window is no leaving of the box, so no check runs.
        if (razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason)
            break;
        if (objeto == cmbTiposUsos) {
            // Opening its drop-down moves the focus into the list (with the
            // plain reason, after the pop-up one): hiding the picker then
            // would close the list under the mouse.
            if (cmbTiposUsos->view()->window()->isVisible())
                break;
            cmbTiposUsos->hide();
            break;
        }
        // Only numbered boxes and the power editor are checked on leaving; txtpiso's cells are
        // checked with the whole form.
        const int n = cajaDe(objeto);
        if (n >= 0)
            alSalirDeCaja(n, static_cast<QLineEdit*>(objeto));
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- buildings grid

void frmInstalaciones::abrirCeldaPiso(int fila, int columna)
{
    // Only grid rows 1-3 and columns 0-13 can be edited; any other cell is ignored.
    if (fila < 1 || fila > 3 || columna < 0 || columna > 13)
        return;
    const bool otraCelda = fila != m_filaPiso || columna != m_columnaPiso;
    // Leaving the power cell runs its check; while the power is refused the
    // editing stays on it (one message per attempt to leave).
    if (otraCelda && m_columnaPiso == 13 && txtPotenciaPiso->isVisible() &&
        !FiltrosInstalacion::comprobarSalida(kCajaPotenciaPiso, txtPotenciaPiso->text()).correcto) {
        if (!m_potenciaAvisada) {
            // reentrada is cleared so that this attempt is checked even though the power box may
            // be the one already refused.
            reentrada = false; // a new attempt to leave the box
            alSalirDeCaja(kCajaPotenciaPiso, txtPotenciaPiso);
        }
        m_potenciaAvisada = false;
        txtPotenciaPiso->show();
        txtPotenciaPiso->setFocus();
        return;
    }
    // Leaving a cell hides the floating box of its column.
    QLineEdit* editor = columna == 13 ? txtPotenciaPiso : txtpiso;
    QLineEdit* otro = columna == 13 ? txtpiso : txtPotenciaPiso;
    otro->hide();
    m_filaPiso = fila;
    m_columnaPiso = columna;
    grdpisos->setCurrentCell(fila, columna);
    ++m_silencio;
    if (columna == 13)
        txtPotenciaPiso->setProperty("fila", 0);
    // The editor is laid over the cell and loaded with its text, silenced and with the power row
    // set to 0, so the load neither marks a change nor writes a cell.
    editor->setGeometry(grdpisos->visualItemRect(grdpisos->item(fila, columna)));
    editor->setText(grdpisos->item(fila, columna)->text());
    if (columna == 13)
        txtPotenciaPiso->setProperty("fila", fila);
    --m_silencio;
    editor->show();
    editor->raise();
    editor->setFocus();
}

void frmInstalaciones::moverPiso(int tecla)
{
    const CeldaPiso desde{m_filaPiso, m_columnaPiso};
    // moverCeldaPiso gives the same cell back when the key cannot move further, and then nothing
    // happens.
    const CeldaPiso hasta = FiltrosInstalacion::moverCeldaPiso(desde, static_cast<TeclaPiso>(tecla));
    if (!(hasta == desde))
        abrirCeldaPiso(hasta.fila, hasta.columna);
}

// ---------------------------------------------------------------- tabs

void frmInstalaciones::alCambiarPestana(int)
{
    // Tab changes made by the code run silenced, and loading an installation blocks saves, so
    // neither saves here.
    if (m_silencio > 0 || Module1::CargandoInstalacion)
        return;
    // Every change of tab with unsaved changes saves, or the checks say why
    // not (again after a refused save: moving on quietly would leave the
    // user believing it saved).
    if (hayCambios())
        Aceptar();
}

// ---------------------------------------------------------------- reading the form

DatosInstalacion frmInstalaciones::datos() const
{
    DatosInstalacion d;
    // Boxes not created by crearCaja stay empty in the copy.
    for (int n = 0; n < kNumCajas; ++n)
        if (txtDatos[n])
            d.cajas[n] = txtDatos[n]->text();
    d.letraNif6 = lblLetraNif6->text();
    d.letraNif11 = lblLetraNif11->text();
    d.territorio = cmbTerrit->currentText();
    d.territorioInstalacion = cmbTerrit2->currentText();
    d.instalador = numeroElegido(cmbInstalador);
    d.numeroTipo = numeroElegido(cmbTipos);
    d.tipo = lblTipo->text();
    d.numeroSubTipo = numeroElegido(cmbSubTipos);
    d.codigoUso = numeroElegido(cmbUsos);
    // A list's text counts only when an entry is chosen. For example, list "MAYOR" with box 4
    // "MAYOR" stores the entry's number, while box 4 edited to "MAYOR 2" stores 9999.
    d.idCalle1 = idCalle(cmbCalles1->currentIndex() >= 0 ? cmbCalles1->currentText() : QString(),
                         numeroElegido(cmbCalles1), d.cajas[4]);
    d.idCalle2 = idCalle(cmbCalles2->currentIndex() >= 0 ? cmbCalles2->currentText() : QString(),
                         numeroElegido(cmbCalles2), d.cajas[12]);
    d.fecha = dtpfecha->date();
    d.rbt2002 = chk2002->isChecked();
    d.rbt1973 = chk1973->isChecked();
    d.proyecto = chkProyecto->isChecked();
    d.memoria = chkMemoria->isChecked();
    d.observaciones = txtObservaciones->toPlainText();
    d.adjunto = chkDocumento->isChecked();
    // checkedId is -1 when no voltage button is checked, matching the -1 for none in
    // DatosInstalacion.
    d.opcionTension = m_grupoTension->checkedId();
    d.idSuministradora = numeroElegido(cmbSuministradora);
    d.cups = txtCUPS->text();
    for (int k = 0; k < 6; ++k) {
        d.tipoUso[k] = txtTipoUso[k]->text();
        // A row with no voltage chosen gives -1, raised to 0, which DatosInstalacion reads as
        // none.
        d.tension[k] = std::max(0, m_gruposFila[k]->checkedId());
    }
    // Grid rows 1-3 become pisos[0]-pisos[2]; the grid's row 0 is not read.
    for (int i = 1; i <= 3; ++i)
        for (int c = 0; c < 14; ++c)
            d.pisos[i - 1][c] = grdpisos->item(i, c)->text();
    return d;
}

DatosComprobacion frmInstalaciones::datosComprobacion() const
{
    const DatosInstalacion g = datos();
    DatosComprobacion d;
    d.cajas = g.cajas;
    // The checks see each address, company and use list only as chosen or not, through its current
    // index.
    d.territorio = cmbTerrit->currentIndex() >= 0;
    d.municipio = cmbMunicipio->currentIndex() >= 0;
    d.localidad = cmbLocal->currentIndex() >= 0;
    d.territorioInstalacion = cmbTerrit2->currentIndex() >= 0;
    d.municipioInstalacion = cmbMunicipio2->currentIndex() >= 0;
    d.localidadInstalacion = cmbLocal2->currentIndex() >= 0;
    d.suministradora = cmbSuministradora->currentIndex() >= 0;
    d.uso = cmbUsos->currentIndex() >= 0;
    d.pisos = g.pisos;
    d.tension = g.tension;
    d.tipoUso = g.tipoUso;
    // Without the memory extension the memory boxes, the four circuit blocks and the two grades
    // keep their defaults.
    if (m_extension) {
        for (int n = 0; n < 90; ++n)
            d.mem[n] = m_extension->txtMem(n);
        for (int b = 0; b < 4; ++b)
            d.circuitos[b] = m_extension->circuitos(b + 1);
        for (int f = 0; f < 2; ++f)
            d.grado[f] = m_extension->grado(f + 1);
    }
    return d;
}

// ---------------------------------------------------------------- load and save

void frmInstalaciones::Cargar(int id)
{
    // The whole load runs silenced, so setting the controls marks nothing and is not filtered. A
    // failed read is logged with step 10 and returns with the counter balanced and the controls
    // left as they were.
    ++m_silencio;
    lblIdInstal->setText(QString::number(id));
    InstalacionLeida l;
    ErrorBT error;
    const bool leida = leerInstalacion(Module1::ConexionBD(), id, &l, &error);
    if (!leida) {
        RegistrarError(error, error.descripcion, QStringLiteral("frmInstalaciones"), QStringLiteral("cargar"),
                       10, true);
        --m_silencio;
        return;
    }
    // The stamp read is kept for the save, which is refused if another desk has since moved it on.
    m_version = l.version;
    // 20: boxes by position.
    for (int n = 1; n <= 46; ++n)
        if (l.cajas[n] && txtDatos[n])
            ponerTexto(txtDatos[n], *l.cajas[n]);
    // 30: date.
    if (l.fecha)
        dtpfecha->setDate(*l.fecha);
    // 40: the holder's address lists.
    // A name renamed by a reference-data update no longer matches the text
    // stored: the entry is then found by the code stored beside it.
    auto porTextoOCodigo = [this](QComboBox* lista, const std::optional<QString>& texto,
                                  const std::optional<QString>& codigo) {
        // The list is searched by the stored name first and then, only when nothing was found and
        // the code parses as an integer after trimming, by that code.
        if (texto)
            Buscacombo(lista, *texto, 1);
        bool ok = false;
        const qint64 n = codigo ? codigo->trimmed().toLongLong(&ok) : 0;
        if (lista->currentIndex() < 0 && ok)
            Buscacombo(lista, n, 2);
    };
    // Each list is searched and its flag raised before its handler runs, and the next list down is
    // searched only after that handler.
    porTextoOCodigo(cmbTerrit, l.territorio, l.cajas[41]);
    swCargado = true;
    alElegirTerritorio(false);
    porTextoOCodigo(cmbMunicipio, l.cajas[8], l.cajas[43]);
    swCargado2 = true;
    alElegirMunicipio(false);
    porTextoOCodigo(cmbLocal, l.cajas[7], l.cajas[44]);
    swCargado5 = true;
    alElegirLocalidad(false);
    // A street typed by hand is stored as 9999, which goes to box 47 instead of being searched in
    // the street list.
    if (l.idCalle1 && *l.idCalle1 == kCalleAMano)
        txtDatos[47]->setText(QStringLiteral("9999"));
    else if (l.idCalle1)
        Buscacombo(cmbCalles1, *l.idCalle1, 2);
    // 50: the installation's address lists.
    porTextoOCodigo(cmbTerrit2, l.territorioInstalacion, l.cajas[42]);
    swCargado3 = true;
    alElegirTerritorio(true);
    porTextoOCodigo(cmbMunicipio2, l.cajas[19], l.cajas[45]);
    swCargado4 = true;
    alElegirMunicipio(true);
    porTextoOCodigo(cmbLocal2, l.cajas[18], l.cajas[46]);
    swCargado6 = true;
    alElegirLocalidad(true);
    if (l.idCalle2 && *l.idCalle2 == kCalleAMano)
        txtDatos[48]->setText(QStringLiteral("9999"));
    else if (l.idCalle2)
        Buscacombo(cmbCalles2, *l.idCalle2, 2);
    // 60: installer and delivery locality.
    if (l.instalador) {
        // An installer deactivated since (or the demonstration's) stays this
        // installation's: offered in its list so that the form can be saved.
        QVariant nombre;
        // The installer's name is read only when the list lacks the installer, and added under the
        // same number with signals blocked, so Buscacombo can then find it.
        if (cmbInstalador->findData(*l.instalador) < 0 &&
            leerValorSql(Module1::ConexionBD(),
                         QStringLiteral("Select Nombre from Empleados where idempleado=?"), {*l.instalador},
                         &nombre) &&
            nombre.isValid() && !nombre.isNull()) {
            const QSignalBlocker b(cmbInstalador);
            cmbInstalador->addItem(nombre.toString(), *l.instalador);
        }
        Buscacombo(cmbInstalador, *l.instalador, 2);
    }
    if (l.cajas[37])
        Buscacombo(cmbLocalidad, *l.cajas[37], 1);
    // 70: supply company, without rewriting box 24.
    ListasActivas = false;
    // Box 24 is set among the boxes above; the company list is searched by that name with
    // ListasActivas down.
    if (l.cajas[24])
        Buscacombo(cmbSuministradora, *l.cajas[24], 1);
    // Renamed since: found by the company's code, showing its new name.
    if (cmbSuministradora->currentIndex() < 0 && l.codigoSuministradora)
        if (const auto id =
                ListasReferencia::suministradoraDeCodigo(Module1::ConexionBD(), *l.codigoSuministradora)) {
            Buscacombo(cmbSuministradora, *id, 2);
            if (cmbSuministradora->currentIndex() >= 0)
                ponerTexto(txtDatos[24], cmbSuministradora->currentText());
        }
    ListasActivas = false;
    // 80: CUPS, types of use and voltages of the complete buildings.
    if (l.cups)
        txtCUPS->setText(*l.cups);
    // The first three use boxes and voltage rows are the complete buildings; a stored voltage "1"
    // checks 400/230 and any other non-Null value checks 230.
    for (int k = 0; k < 3; ++k) {
        if (l.tipoUso[k])
            txtTipoUso[k]->setText(*l.tipoUso[k]);
        if (l.tension[k])
            (*l.tension[k] == QLatin1String("1") ? opt400230[k] : opt230[k])->setChecked(true);
    }
    // 90: type lists.
    if (l.numeroTipo)
        Buscacombo(cmbTipos, *l.numeroTipo, 2);
    ListasActivas = true;
    alElegirFamilia();
    ListasActivas = false;
    Buscacombo(cmbSubTipos, l.numeroSubTipo ? QVariant(*l.numeroSubTipo) : QVariant(), 2);
    ListasActivas = true;
    alElegirSubtipo();
    Buscacombo(cmbUsos, l.codigoUso ? QVariant(*l.codigoUso) : QVariant(), 2);
    // 100: the description again, as the lists may have changed it.
    if (l.cajas[21])
        ponerTexto(txtDatos[21], *l.cajas[21]);
    // 110: options.
    chk1973->setChecked(l.rbt1973);
    if (l.rbt2002)
        chk2002->setChecked(true);
    else if (!l.rbt1973)
        desmarcar(m_grupoReglamento);
    if (l.memoria) {
        chkMemoria->setChecked(true);
        mostrarPestanasMemoria(true);
    } else if (l.proyecto) {
        chkProyecto->setChecked(true);
    } else {
        desmarcar(m_grupoDocumentacion);
    }
    if (l.observaciones)
        txtObservaciones->setPlainText(*l.observaciones);
    chkDocumento->setChecked(l.adjunto);
    // At most one voltage option is checked, taken in the order 400/230, 230, other; none leaves
    // the group cleared.
    if (l.tension400)
        optTension[0]->setChecked(true);
    else if (l.tension230)
        optTension[1]->setChecked(true);
    else if (l.tensionOtra)
        optTension[2]->setChecked(true);
    else
        desmarcar(m_grupoTension);
    // Box 23 is set again after the options, as checking a voltage button may have changed it.
    if (l.cajas[23])
        ponerTexto(txtDatos[23], *l.cajas[23]);
    // 120: buildings rows.
    for (int i = 1; i <= l.pisos.size() && i <= 3; ++i) {
        const PisoLeido& p = l.pisos[i - 1];
        for (int c = 0; c < 14; ++c)
            if (p.celdas[c])
                grdpisos->item(i, c)->setText(*p.celdas[c]);
        if (p.tipoUso)
            txtTipoUso[i + 2]->setText(*p.tipoUso);
        if (p.tension)
            (*p.tension == QLatin1String("1") ? opt400230[i + 2] : opt230[i + 2])->setChecked(true);
    }
    // txtpiso gets the text of the first editable cell.
    txtpiso->setText(grdpisos->item(1, 0)->text());
    // Every cascade stays active for the user's choices (searching a list
    // without a match leaves the holder's territory flag down).
    activarCascadas();
    // Silence ends before the memory pages load, so their own load is not run silenced by this
    // form.
    --m_silencio;
    // 130: the technical memory.
    if (m_extension)
        m_extension->cargar(id);
}

bool frmInstalaciones::ComprobarDatos()
{
    // The check may ask for box 11 to be emptied, which happens whether or not the data then pass.
    const ResultadoComprobacion r = ::ComprobarDatos(datosComprobacion());
    if (r.vaciarCaja11)
        txtDatos[11]->clear();
    if (!r.correcto)
        avisos().mensaje(r.mensaje, tituloComprobarDatos(), Icono::Critico);
    return r.correcto;
}

bool frmInstalaciones::comprobarRechazadas()
{
    // A box refused on leaving cannot be saved with that value, even when the
    // focus left it in a way that ran no check (a tab, a menu).
    const QList<int> cajas(m_rechazadas.cbegin(), m_rechazadas.cend());
    for (int n : cajas) {
        QLineEdit* caja = txtDatos[n];
        if (!caja)
            continue;
        const FiltrosInstalacion::ComprobacionSalida r = FiltrosInstalacion::comprobarSalida(n, caja->text());
        if (r.correcto) {
            m_rechazadas.remove(n);
            continue;
        }
        avisos().mensaje(r.mensaje, r.titulo, r.icono);
        // The tab holding the refused box is made current while silenced, so the change of tab
        // does not start another save.
        for (int i = 0; i < SSTab1->count(); ++i)
            if (SSTab1->widget(i)->isAncestorOf(caja)) {
                ++m_silencio;
                SSTab1->setCurrentIndex(i);
                --m_silencio;
            }
        // Only the first box still refused is reported and focused; the save stops there.
        caja->setFocus();
        return false;
    }
    return true;
}

bool frmInstalaciones::Guardar()
{
    // The checks run in order: no save while loading, the minimum data, the boxes refused on
    // leaving, then the full check. Each failure returns false, and the minimum-data message
    // returns false whatever button is pressed.
    if (Module1::CargandoInstalacion)
        return false;
    if (faltanDatosMinimos(datos().cajas)) {
        avisos().mensaje(mensajeDatosMinimos(), tr("Confirme acción"), Icono::Pregunta,
                         Botones::AceptarCancelar);
        return false;
    }
    if (!comprobarRechazadas())
        return false;
    if (!ComprobarDatos())
        return false;
    // An empty CUPS box is saved as a single blank.
    if (txtCUPS->text().isEmpty())
        txtCUPS->setText(QStringLiteral(" "));
    // The form saves the installation it holds, even when another one was
    // made current meanwhile.
    int id = lblIdInstal->text().toInt();
    GuardarExtra extra;
    if (m_extension)
        extra = [this](Conexion& c, int idInstalacion, QString* error) {
            return m_extension->guardar(c, idInstalacion, error);
        };
    ErrorGuardar error;
    // Another desk's save or delete since this form read the installation
    // refuses the save; what was typed stays in the form.
    if (!guardarInstalacion(Module1::ConexionBD(), datos(), &id, extra, &error, &m_version)) {
        if (error.rechazo == Rechazo::Eliminada)
            avisos().mensaje(mensajeRechazo(error.rechazo), tr("Instalación eliminada"), Icono::Critico);
        else if (error.rechazo == Rechazo::Modificada)
            avisos().mensaje(mensajeRechazo(error.rechazo), tr("Instalación modificada"), Icono::Exclamacion);
        else
            registrarErrorGuardar(error);
        return false;
    }
    // After the commit the memory pages are told which installation they were saved under, and the
    // form takes the id, which a new installation gets only now.
    if (m_extension)
        m_extension->guardadoConfirmado(id);
    lblIdInstal->setText(QString::number(id));
    Module1::IdInstalacionActual = id;
    return true;
}

bool frmInstalaciones::Aceptar()
{
    if (Module1::CargandoInstalacion)
        return false;
    // The memory pages prepare their data before the save reads them.
    if (m_extension)
        m_extension->antesDeGuardar();
    // What the save may change in the way of working: the memory way and
    // the stored power before it.
    const int idAntes = idInstalacion();
    // The memory way counts only for the installation both held by this form and current, already
    // stored, requiring a memory and with the memory way chosen; only then is the stored power
    // read, before the save changes it.
    const bool conMemoriaAntes = idAntes != 0 && idAntes == Module1::IdInstalacionActual &&
                                 Module1::RequiereMemoria && chkMemoria->isChecked();
    QVariant potenciaAntes;
    if (conMemoriaAntes)
        leerValorSql(Module1::ConexionBD(),
                     QStringLiteral("SELECT SumNormal FROM Instalaciones WHERE idInstalacion=?"), {idAntes},
                     &potenciaAntes, nullptr);
    const bool guardada = Guardar();
    // What was not saved stays marked as unsaved, so leaving asks again; the
    // caption, the menus and the documents stay as they were.
    if (!guardada)
        return false;
    // Reached only after a successful save: the changes are no longer pending, and the caption is
    // built from boxes 12-17.
    Module1::DatosModificados = false;
    std::array<QString, 6> ubicacion;
    for (int i = 0; i < 6; ++i)
        ubicacion[i] = txtDatos[12 + i]->text();
    EstadoPrincipal& estado = EstadoPrincipal::instancia();
    estado.setTitulo(tituloTrasAceptar(Module1::tituloVersion(), ubicacion));
    estado.alHacerseActual();
    VerDocsV3(Module1::IdInstalacionActual, false, true);
    avisarNifTitular();
    // Saved into the project way: said, with the way back.
    if (conMemoriaAntes && !Module1::RequiereMemoria) {
        const Documentos::Evaluacion& ev = Documentos::UltimaEvaluacion();
        const QString anterior = potenciaAntes.toString();
        // Going back is offered only when the old power reads as a decimal and differs from box
        // 25. For example "120" before and "80" now: the user is asked, and Yes puts "120" back,
        // chooses the memory way, marks the form modified and runs the whole save again.
        const bool puedeVolver =
            Numeros::leerDecimal(anterior).has_value() && anterior != txtDatos[25]->text();
        const QString texto = Documentos::TextoPasoAProyecto(ev, puedeVolver ? anterior : QString());
        if (!puedeVolver) {
            avisos().mensaje(texto, Documentos::TituloPasoAProyecto(), Icono::Informacion);
        } else if (avisos().mensaje(texto, Documentos::TituloPasoAProyecto(), Icono::Pregunta, Botones::SiNo,
                                    Respuesta::No) == Respuesta::Si) {
            // Back as it was: the power, the memory way, then saved again.
            ponerTexto(txtDatos[25], anterior);
            ++m_silencio;
            mostrarPestanasMemoria(true);
            chkMemoria->setChecked(true);
            --m_silencio;
            Module1::DatosModificados = true;
            return Aceptar();
        }
    }
    return true;
}

void frmInstalaciones::avisarNifTitular()
{
    // Saved as typed, but said now rather than at filing; once per value.
    const QString nif = txtDatos[6]->text().trimmed();
    // m_nifAvisado is set only when problems were found, so a NIF already warned about is not
    // warned about again on later saves.
    if (nif.isEmpty() || nif == m_nifAvisado)
        return;
    const QStringList problemas = problemasNifTitular(nif);
    if (problemas.isEmpty())
        return;
    m_nifAvisado = nif;
    avisos().mensaje(tr("La instalación se ha guardado, pero el NIF/CIF del titular no pasará las "
                        "comprobaciones de la tramitación telemática:\r\n%1")
                         .arg(problemas.join(QStringLiteral("\r\n"))),
                     tr("NIF/CIF del titular"), Icono::Exclamacion);
}

bool frmInstalaciones::hayCambios() const
{
    // Unsaved changes are those of the general data or of the memory pages.
    return Module1::DatosModificados || (m_extension && m_extension->modificado());
}

int frmInstalaciones::idInstalacion() const
{
    return lblIdInstal->text().toInt();
}

bool frmInstalaciones::confirmarCierre()
{
    if (!hayCambios())
        return true;
    // Yes closes only if the save succeeds, No drops the changes by clearing the flag, and Cancel
    // or closing the message keeps the form open.
    const Respuesta r = avisos().mensaje(
        tr("Antes de salir, es conveniente almacenar los cambios realizados. ¿Desea guardar los "
           "datos de la instalación?"),
        tr("Confirme acción"), Icono::Pregunta, Botones::SiNoCancelar);
    switch (r) {
    case Respuesta::Si:
        // A save that did not happen keeps the form open with what was typed.
        return Aceptar();
    case Respuesta::No:
        Module1::DatosModificados = false;
        return true;
    default:
        return false;
    }
}

void frmInstalaciones::cerrar()
{
    // Inside an MDI frame the frame is closed so that the window goes with the form; otherwise the
    // form closes itself.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->close();
    else
        close();
}

void frmInstalaciones::Salir()
{
    if (confirmarCierre())
        cerrar();
}

void frmInstalaciones::alPulsarEscape()
{
    // An open drop-down list (or calendar) closes, and nothing more: the list
    // may already have closed itself on this very key.
    if (m_emergenteCerrada)
        return;
    // An Escape pressed with a pop-up open closes only that pop-up.
    if (QWidget* emergente = QApplication::activePopupWidget()) {
        emergente->close();
        return;
    }
    // The use picker and the floating editors of the buildings grid close;
    // what was typed is already in its cell.
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco == cmbTiposUsos) {
        cmbTiposUsos->hide();
        if (filaTipoUso >= 0 && filaTipoUso < 6)
            txtTipoUso[filaTipoUso]->setFocus();
        return;
    }
    if (foco && (foco == txtpiso || foco == txtPotenciaPiso)) {
        // reentrada set while the focused editor is hidden, so the focus leaving it runs no check,
        // unless it is the box already refused.
        reentrada = true; // closing the editor is no attempt to leave the box
        foco->hide();
        grdpisos->setFocus();
        reentrada = false;
        return;
    }
    // Escape anywhere else acts as "&Salir": it asks to save pending changes before closing.
    Salir();
}
