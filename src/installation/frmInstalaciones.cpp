#include "installation/frmInstalaciones.h"

#include "core/Avisos.h"
#include "core/FiltroTexto.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "core/Ventanas.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "installation/LetraNif.h"
#include "staff/CambiosPersonal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace RegistroInstalacion;
using FiltrosInstalacion::CeldaPiso;
using FiltrosInstalacion::TeclaPiso;

namespace {

frmInstalaciones* formularioAbierto = nullptr;

const int kAltoFila = 24; // buildings grid rows and the controls beside them

// Widths of the buildings grid: 525 twips per description cell and 1000 for
// the power, widened for the screen font so that a short word and the
// power header fit.
int anchoCeldaPiso(const QFont& fuente)
{
    return std::max(twips(525), QFontMetrics(fuente).averageCharWidth() * 7);
}

int anchoPotenciaPiso(const QFont& fuente)
{
    return std::max(twips(1000), QFontMetrics(fuente).horizontalAdvance(QStringLiteral("Potenc.(Kw)")) + 14);
}

// Keeps a text box over the text field of a drop-down list, so that the
// user can pick from the list (its arrow) or type freely (the box).
class CajaSobreLista : public QObject {
public:
    CajaSobreLista(QComboBox* lista, QLineEdit* caja) : QObject(lista), m_lista(lista), m_caja(caja)
    {
        caja->setParent(lista);
        caja->setFrame(false);
        lista->installEventFilter(this);
        colocar();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::StyleChange)
            colocar();
        return false;
    }

private:
    void colocar()
    {
        QStyleOptionComboBox opcion;
        opcion.initFrom(m_lista);
        opcion.editable = true;
        const QRect r = m_lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion,
                                                         QStyle::SC_ComboBoxEditField, m_lista);
        m_caja->setGeometry(r);
    }
    QComboBox* m_lista;
    QLineEdit* m_caja;
};

// Replaces the entries of a list; it ends without selection and no handler
// runs. The drop-down is made wide enough for its longest entry.
void rellenar(QComboBox* combo, const Lista& lista)
{
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    int ancho = 0;
    const QFontMetrics fm(combo->font());
    for (const ElementoLista& e : lista) {
        combo->addItem(e.texto, e.numero);
        ancho = std::max(ancho, fm.horizontalAdvance(e.texto));
    }
    combo->setCurrentIndex(-1);
    combo->view()->setMinimumWidth(std::min(ancho + 40, 900));
}

Lista listaFija(const QStringList& textos, bool numerada)
{
    Lista l;
    for (int i = 0; i < textos.size(); ++i)
        l.append({textos.at(i), numerada ? i + 1 : i});
    return l;
}

std::optional<qint64> numeroElegido(const QComboBox* c)
{
    if (c->currentIndex() < 0)
        return std::nullopt;
    return c->currentData().toLongLong();
}

QComboBox* crearLista(QWidget* padre, const char* nombre, int caracteres = 16)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(caracteres);
    return c;
}

QLabel* etiqueta(const QString& texto, QWidget* padre = nullptr)
{
    auto* l = new QLabel(texto, padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A widget holding a row of widgets without margins.
QWidget* fila(std::initializer_list<QWidget*> widgets, bool estirar = false)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* x : widgets)
        h->addWidget(x);
    if (estirar)
        h->addStretch(1);
    return w;
}

} // namespace

// ---------------------------------------------------------------- building

frmInstalaciones::frmInstalaciones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmInstalaciones"));
    setWindowTitle(QStringLiteral("Datos de Instalación"));
    formularioAbierto = this;
    ++m_silencio;
    construir();
    conectarSenales();
    Cargacombos();
    prepararRejilla();
    dtpfecha->setDate(QDate::currentDate());
    SSTab1->setCurrentIndex(0);
    --m_silencio;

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

    AjustarFormularioDocumentos = [this](bool memoria) {
        ++m_silencio;
        mostrarPestanasMemoria(memoria);
        (memoria ? chkMemoria : chkProyecto)->setChecked(true);
        --m_silencio;
    };
    connect(&CambiosPersonal::instancia(), &CambiosPersonal::instaladoresCambiados, this,
            &frmInstalaciones::rellenarInstaladores);
    // The installation this form holds was deleted: the form closes, so that
    // its "&Aceptar" cannot bring it back under a new number.
    connect(&EstadoPrincipal::instancia(), &EstadoPrincipal::instalacionEliminada, this, [this](int id) {
        if (id != 0 && id == idInstalacion()) {
            Module1::DatosModificados = false;
            cerrar();
        }
    });
}

frmInstalaciones::~frmInstalaciones()
{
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
    lblIdInstal = new QLabel(QStringLiteral("0"), this);
    lblIdInstal->setObjectName(QStringLiteral("lblIdInstal"));
    lblIdInstal->hide();

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(construirDatosComunes(), QStringLiteral("Datos Comunes"));
    SSTab1->addTab(construirCertificado(), QStringLiteral("Certific.Instalación"));
    const char* memorias[4] = {"Memoria Técnica I", "Memoria Técnica II", "Memoria Técnica III", "Esquema"};
    for (int i = 0; i < 4; ++i) {
        paginasMemoria[i] = new QWidget;
        paginasMemoria[i]->setObjectName(QStringLiteral("paginaMemoria%1").arg(i + 1));
        SSTab1->addTab(paginasMemoria[i], QString::fromUtf8(memorias[i]));
    }

    auto* opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    auto* h = new QHBoxLayout(opciones);
    Command1 = new QPushButton(QStringLiteral("&Aceptar"), opciones);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Acepta los cambios realizados"));
    Command2 = new QPushButton(QStringLiteral("&Salir"), opciones);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Cierra la ventana actual"));
    h->addStretch(1);
    h->addWidget(Command1);
    h->addWidget(Command2);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &frmInstalaciones::alPulsarEscape);

    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1, 1);
    v->addWidget(opciones);
}

QWidget* frmInstalaciones::construirDatosComunes()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("paginaDatosComunes"));

    // Frame "Titular".
    auto* titular = new QGroupBox(QStringLiteral("Titular"));
    auto* g = new QGridLayout(titular);
    cmbTerrit = crearLista(titular, "cmbTerrit", 10);
    cmbMunicipio = crearLista(titular, "cmbMunicipio", 10);
    cmbLocal = crearLista(titular, "cmbLocal", 10);
    cmbCalles1 = crearLista(titular, "cmbCalles1", 10);
    cmbCalles1->setToolTip(QStringLiteral("Seleccione la calle de esta lista, o introduzca una nueva"));
    new CajaSobreLista(cmbCalles1, crearCaja(4));
    lblLetraNif11 = new QLabel;
    lblLetraNif11->setObjectName(QStringLiteral("lblLetraNif11"));
    lblLetraNif11->setMinimumWidth(20);
    lblLetraNif11->setFrameShape(QFrame::StyledPanel);
    lblLetraNif11->setAlignment(Qt::AlignCenter);
    g->addWidget(etiqueta(QStringLiteral("Nombre/Razón Social")), 0, 0);
    g->addWidget(crearCaja(1), 0, 1, 1, 3);
    g->addWidget(etiqueta(QStringLiteral("1º Apellido")), 1, 0);
    g->addWidget(crearCaja(2), 1, 1);
    g->addWidget(etiqueta(QStringLiteral("2º Apellido")), 1, 2);
    g->addWidget(crearCaja(3), 1, 3);
    g->addWidget(etiqueta(QStringLiteral("Territorio")), 2, 0);
    g->addWidget(cmbTerrit, 2, 1);
    g->addWidget(etiqueta(QStringLiteral("Municipio")), 2, 2);
    g->addWidget(cmbMunicipio, 2, 3);
    g->addWidget(etiqueta(QStringLiteral("Localidad")), 3, 0);
    g->addWidget(cmbLocal, 3, 1);
    g->addWidget(etiqueta(QStringLiteral("C.P.")), 3, 2);
    g->addWidget(crearCaja(9), 3, 3);
    g->addWidget(etiqueta(QStringLiteral("Domicilio")), 4, 0);
    g->addWidget(cmbCalles1, 4, 1);
    g->addWidget(etiqueta(QStringLiteral("Portal")), 4, 2);
    g->addWidget(crearCaja(40), 4, 3);
    g->addWidget(etiqueta(QStringLiteral("Teléfono")), 5, 0);
    g->addWidget(crearCaja(5), 5, 1);
    txtDatos[5]->setToolTip(QStringLiteral("9 Dígitos (prefijo + teléfono)"));
    g->addWidget(etiqueta(QStringLiteral("NIF / CIF")), 5, 2);
    g->addWidget(crearCaja(6), 5, 3);
    g->addWidget(etiqueta(QStringLiteral("Representante")), 6, 0);
    g->addWidget(crearCaja(10), 6, 1, 1, 3);
    g->addWidget(etiqueta(QStringLiteral("NIF(sin letra)")), 7, 0);
    g->addWidget(fila({crearCaja(11), lblLetraNif11}), 7, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // Frame "Instalador".
    auto* instalador = new QGroupBox(QStringLiteral("Instalador"));
    auto* gi = new QGridLayout(instalador);
    cmbModalidad = crearLista(instalador, "cmbModalidad", 16);
    Command3 = new QPushButton(QStringLiteral("Añadir Modalidad"), instalador);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(
        QStringLiteral("Seleccione una modalidad de la lista desplegable y ejecute este comando."));
    cmbInstalador = crearLista(instalador, "cmbInstalador", 16);
    gi->addWidget(etiqueta(QStringLiteral("Lista de Modalidades")), 0, 0);
    gi->addWidget(cmbModalidad, 0, 1, 1, 3);
    gi->addWidget(Command3, 1, 1);
    gi->addWidget(etiqueta(QStringLiteral("Modalidad")), 1, 2);
    gi->addWidget(crearCaja(39), 1, 3);
    gi->addWidget(etiqueta(QStringLiteral("Nombre")), 2, 0);
    gi->addWidget(cmbInstalador, 2, 1, 1, 3);
    gi->setColumnStretch(1, 1);
    gi->setColumnStretch(3, 1);

    // Frame "Características de la Instalación".
    auto* car = new QGroupBox(QStringLiteral("Características de la Instalación"));
    auto* gc = new QGridLayout(car);
    cmbTerrit2 = crearLista(car, "cmbTerrit2", 10);
    cmbMunicipio2 = crearLista(car, "cmbMunicipio2", 10);
    cmbLocal2 = crearLista(car, "cmbLocal2", 10);
    cmbCalles2 = crearLista(car, "cmbCalles2", 12);
    cmbCalles2->setToolTip(QStringLiteral("Seleccione la calle de esta lista, o introduzca una nueva"));
    new CajaSobreLista(cmbCalles2, crearCaja(12));
    cmbTipos = crearLista(car, "cmbTipos", 16);
    cmbSubTipos = crearLista(car, "cmbSubTipos", 16);
    cmbDescripcion = crearLista(car, "cmbDescripcion");
    cmbDescripcion->hide();
    cmbUsos = crearLista(car, "cmbUsos", 12);
    cmbSuministradora = crearLista(car, "cmbSuministradora", 16);
    txtCUPS = new QLineEdit(car);
    txtCUPS->setObjectName(QStringLiteral("txtCUPS"));
    txtCUPS->setToolTip(QStringLiteral("20 caracteres sin espacios ni guiones"));
    // Filtered as typed; a paste that is too long is cut and the user told.
    {
        auto avisoPendiente = std::make_shared<bool>(false);
        txtCUPS->setValidator(new FiltroTexto(
            [this, avisoPendiente](const QString& t) {
                // The blank the form shows for a stored empty CUPS stays.
                if (m_silencio > 0 || t.trimmed().isEmpty())
                    return t;
                bool cortado = false;
                const QString f = FiltrosInstalacion::filtrarCups(t, &cortado);
                if (cortado && t.size() > txtCUPS->text().size() + 1 && !*avisoPendiente) {
                    *avisoPendiente = true;
                    QTimer::singleShot(0, this, [avisoPendiente] {
                        *avisoPendiente = false;
                        avisos().mensaje(QStringLiteral("El CUPS tiene %1 caracteres: se han quitado los que "
                                                        "sobraban del texto pegado.")
                                             .arg(FiltrosInstalacion::kLongitudCups),
                                         QStringLiteral("CUPS"), Icono::Exclamacion);
                    });
                }
                return f;
            },
            txtCUPS));
    }
    gc->addWidget(etiqueta(QStringLiteral("Territorio")), 0, 0);
    gc->addWidget(cmbTerrit2, 0, 1);
    gc->addWidget(etiqueta(QStringLiteral("Municipio")), 0, 2);
    gc->addWidget(cmbMunicipio2, 0, 3);
    gc->addWidget(etiqueta(QStringLiteral("Localidad")), 1, 0);
    gc->addWidget(cmbLocal2, 1, 1);
    gc->addWidget(etiqueta(QStringLiteral("C.P.")), 1, 2);
    gc->addWidget(crearCaja(20), 1, 3);
    gc->addWidget(etiqueta(QStringLiteral("Emplazamiento")), 2, 0);
    gc->addWidget(cmbCalles2, 2, 1, 1, 3);
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        const char* titulos[5] = {"Portal", "Bis", "Escalera", "Piso", "Puerta"};
        for (int i = 0; i < 5; ++i) {
            h->addWidget(new QLabel(QString::fromUtf8(titulos[i])));
            QLineEdit* c = crearCaja(13 + i);
            c->setMaximumWidth(60);
            h->addWidget(c);
        }
        h->addStretch(1);
        gc->addWidget(w, 3, 1, 1, 3);
    }
    gc->addWidget(etiqueta(QStringLiteral("Letra")), 4, 0);
    gc->addWidget(cmbTipos, 4, 1, 1, 3);
    gc->addWidget(etiqueta(QStringLiteral("Tipos de Instalación")), 5, 0);
    gc->addWidget(cmbSubTipos, 5, 1, 1, 3);
    gc->addWidget(etiqueta(QStringLiteral("Uso de la Instalación")), 6, 0);
    gc->addWidget(cmbUsos, 6, 1);
    gc->addWidget(crearCaja(21), 6, 2, 1, 2);
    gc->addWidget(etiqueta(QStringLiteral("Superficie")), 7, 0);
    {
        QLineEdit* sup = crearCaja(22);
        sup->setToolTip(QStringLiteral("Número entero, sin decimales, máximo 5 dígitos"));
        sup->setMaximumWidth(80);
        auto* m2 = new QLabel(QStringLiteral("M") + QChar(178));
        m2->setObjectName(QStringLiteral("lblM2"));
        gc->addWidget(fila({sup, m2}, true), 7, 1);
    }
    {
        auto* tension = new QGroupBox(QStringLiteral("Tensión (voltios)"));
        auto* h = new QHBoxLayout(tension);
        m_grupoTension = new QButtonGroup(this);
        const char* titulos[3] = {"400/230", "230", "Otra"};
        for (int i = 0; i < 3; ++i) {
            optTension[i] = new QRadioButton(QString::fromLatin1(titulos[i]), tension);
            optTension[i]->setObjectName(QStringLiteral("optTension%1").arg(i));
            m_grupoTension->addButton(optTension[i], i);
            h->addWidget(optTension[i]);
        }
        QLineEdit* otra = crearCaja(23);
        otra->setMaximumWidth(60);
        otra->setReadOnly(true);
        h->addWidget(otra);
        h->addStretch(1);
        gc->addWidget(etiqueta(QString()), 8, 0);
        gc->addWidget(tension, 8, 1, 1, 3);
    }
    gc->addWidget(etiqueta(QStringLiteral("Empresa Suministradora")), 9, 0);
    gc->addWidget(cmbSuministradora, 9, 1, 1, 3);
    gc->addWidget(etiqueta(QStringLiteral("CUPS")), 10, 0);
    gc->addWidget(txtCUPS, 10, 1);
    gc->setColumnStretch(1, 1);
    gc->setColumnStretch(3, 1);
    gc->setRowStretch(11, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titular);
    izquierda->addWidget(instalador);
    izquierda->addStretch(1);
    auto* h = new QHBoxLayout(pagina);
    h->addLayout(izquierda, 1);
    h->addWidget(car, 1);
    return pagina;
}

QWidget* frmInstalaciones::construirCertificado()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("paginaCertificado"));
    auto* v = new QVBoxLayout(pagina);

    // Powers of the supply.
    {
        auto* g = new QGridLayout;
        g->addWidget(etiqueta(QStringLiteral("Potencia Prevista (W)")), 0, 0);
        g->addWidget(crearCaja(25), 0, 1);
        g->addWidget(etiqueta(QStringLiteral("Suministro Complementario (W)")), 0, 2);
        g->addWidget(crearCaja(26), 0, 3);
        g->addWidget(etiqueta(QStringLiteral("Descripción")), 0, 4);
        g->addWidget(crearCaja(27), 0, 5);
        g->setColumnStretch(5, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        v->addLayout(g);
    }

    // Frame of the installations comprised in complete buildings.
    auto* edificios = new QGroupBox(QStringLiteral("Instalaciones comprendidas para edificios completos"));
    auto* ve = new QVBoxLayout(edificios);
    const int anchoUso = 180;
    // The upper rows' columns line up with the grid below: description and
    // power side by side take the grid's width.
    const int kEspacio = 6;
    const int anchoDescripcion = 13 * anchoCeldaPiso(font()) - kEspacio;
    const int anchoOpcion = 80;
    for (int k = 0; k < 6; ++k) {
        txtTipoUso[k] = new QLineEdit(edificios);
        txtTipoUso[k]->setObjectName(QStringLiteral("txtTipoUso%1").arg(k));
        txtTipoUso[k]->setReadOnly(true);
        txtTipoUso[k]->setFixedWidth(anchoUso);
        txtTipoUso[k]->installEventFilter(this);
        opt400230[k] = new QRadioButton(QStringLiteral("400/230"), edificios);
        opt400230[k]->setObjectName(QStringLiteral("opt400230_%1").arg(k));
        opt230[k] = new QRadioButton(QStringLiteral("230"), edificios);
        opt230[k]->setObjectName(QStringLiteral("opt230_%1").arg(k));
        opt400230[k]->setFixedWidth(anchoOpcion);
        opt230[k]->setFixedWidth(anchoOpcion * 2 / 3);
        m_gruposFila[k] = new QButtonGroup(this);
        m_gruposFila[k]->addButton(opt400230[k], 1);
        m_gruposFila[k]->addButton(opt230[k], 2);
        imgBorrar[k] = new QToolButton(edificios);
        const char* nombres[6] = {"Image7", "Image8", "Image9", "Image12", "Image11", "Image10"};
        imgBorrar[k]->setObjectName(QString::fromLatin1(nombres[k]));
        imgBorrar[k]->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        imgBorrar[k]->setAutoRaise(true);
        imgBorrar[k]->setToolTip(QStringLiteral("Borra la información de la línea"));
    }
    {
        auto* g = new QGridLayout;
        g->setVerticalSpacing(3);
        g->setHorizontalSpacing(kEspacio);
        g->addWidget(new QLabel(QStringLiteral("Tipo de Uso")), 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Descripción:")), 0, 1);
        auto* titulo = new QLabel(QStringLiteral("Potencia instalada (Kw)"));
        titulo->setWordWrap(true);
        titulo->setFixedWidth(anchoPotenciaPiso(font()));
        g->addWidget(titulo, 0, 2, Qt::AlignBottom);
        g->addWidget(new QLabel(QStringLiteral("Tensión (v)")), 0, 3, 1, 2);
        for (int k = 0; k < 3; ++k) {
            g->addWidget(txtTipoUso[k], k + 1, 0);
            QWidget* descripcion = nullptr;
            if (k == 0) {
                descripcion = crearCaja(28);
            } else {
                QLineEdit* a = crearCaja(28 + k);
                QLineEdit* b = crearCaja(30 + k);
                descripcion = fila({a, b});
            }
            descripcion->setFixedWidth(anchoDescripcion);
            g->addWidget(descripcion, k + 1, 1);
            QLineEdit* potencia = crearCaja(33 + k);
            potencia->setToolTip(QStringLiteral("Potencia en KiloWatios"));
            potencia->setFixedWidth(anchoPotenciaPiso(font()));
            g->addWidget(potencia, k + 1, 2);
            g->addWidget(opt400230[k], k + 1, 3);
            g->addWidget(opt230[k], k + 1, 4);
            g->addWidget(imgBorrar[k], k + 1, 5);
        }
        g->setColumnStretch(6, 1);
        ve->addLayout(g);
    }
    {
        // The buildings grid: the controls of each data row stand beside it,
        // row by row, so the layout rows have the grid's row height.
        grdpisos = new QTableWidget(4, 14, edificios);
        grdpisos->setObjectName(QStringLiteral("grdpisos"));
        auto* g = new QGridLayout;
        g->setVerticalSpacing(0);
        g->setHorizontalSpacing(kEspacio);
        g->addWidget(grdpisos, 0, 1, 4, 1);
        for (int i = 1; i <= 3; ++i) {
            const int k = i + 2;
            txtTipoUso[k]->setFixedHeight(kAltoFila);
            g->addWidget(txtTipoUso[k], i, 0);
            g->addWidget(opt400230[k], i, 2);
            g->addWidget(opt230[k], i, 3);
            g->addWidget(imgBorrar[k], i, 4);
            g->setRowMinimumHeight(i, kAltoFila);
        }
        g->setRowMinimumHeight(0, kAltoFila);
        g->setColumnStretch(5, 1);
        ve->addSpacing(6);
        ve->addLayout(g);
    }
    v->addWidget(edificios);

    // Certificate data.
    auto* abajo = new QHBoxLayout;
    {
        auto* izquierda = new QVBoxLayout;
        auto* f = new QGridLayout;
        f->addWidget(etiqueta(QStringLiteral("Resistencia de la Tierra de protección (Ohmios)")), 0, 0);
        QLineEdit* resistencia = crearCaja(36);
        resistencia->setToolTip(QStringLiteral("Máximo 5 dígitos, máximo 2 decimales"));
        resistencia->setMaximumWidth(100);
        f->addWidget(resistencia, 0, 1, Qt::AlignLeft);
        dtpfecha = new QDateEdit;
        dtpfecha->setObjectName(QStringLiteral("dtpfecha"));
        dtpfecha->setCalendarPopup(true);
        dtpfecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        f->addWidget(etiqueta(QStringLiteral("Fecha del Certificado:")), 1, 0);
        f->addWidget(dtpfecha, 1, 1, Qt::AlignLeft);
        cmbLocalidad = crearLista(nullptr, "cmbLocalidad", 10);
        f->addWidget(etiqueta(QStringLiteral("Localidad de entrega de documentación:")), 2, 0);
        f->addWidget(cmbLocalidad, 2, 1, Qt::AlignLeft);
        izquierda->addLayout(f);

        auto* opciones = new QHBoxLayout;
        auto* reglamento = new QGroupBox(QStringLiteral("Reglamento"));
        auto* hr = new QHBoxLayout(reglamento);
        chk2002 = new QRadioButton(QStringLiteral("RBT 2002"), reglamento);
        chk2002->setObjectName(QStringLiteral("chk2002"));
        chk1973 = new QRadioButton(QStringLiteral("RBT 1973"), reglamento);
        chk1973->setObjectName(QStringLiteral("chk1973"));
        chk1973->hide();
        m_grupoReglamento = new QButtonGroup(this);
        m_grupoReglamento->addButton(chk2002);
        m_grupoReglamento->addButton(chk1973);
        chk2002->setChecked(true);
        hr->addWidget(chk2002);
        hr->addWidget(chk1973);
        auto* documentacion = new QGroupBox(QStringLiteral("Otra Documentación"));
        auto* hd = new QHBoxLayout(documentacion);
        chkProyecto = new QRadioButton(QStringLiteral("Proyecto"), documentacion);
        chkProyecto->setObjectName(QStringLiteral("chkProyecto"));
        chkMemoria = new QRadioButton(QStringLiteral("Memoria Técnica"), documentacion);
        chkMemoria->setObjectName(QStringLiteral("chkMemoria"));
        m_grupoDocumentacion = new QButtonGroup(this);
        m_grupoDocumentacion->addButton(chkProyecto);
        m_grupoDocumentacion->addButton(chkMemoria);
        hd->addWidget(chkProyecto);
        hd->addWidget(chkMemoria);
        opciones->addWidget(reglamento);
        opciones->addWidget(documentacion);
        opciones->addStretch(1);
        izquierda->addLayout(opciones);
        izquierda->addStretch(1);
        abajo->addLayout(izquierda, 1);
    }
    {
        auto* direccion = new QGroupBox(QStringLiteral("Certificado de Dirección de Obra"));
        auto* vd = new QVBoxLayout(direccion);
        vd->addWidget(new QLabel(QStringLiteral("Observaciones")));
        txtObservaciones = new QPlainTextEdit(direccion);
        txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
        vd->addWidget(txtObservaciones, 1);
        chkDocumento = new QCheckBox(QStringLiteral("¿Documento adjunto?"), direccion);
        chkDocumento->setObjectName(QStringLiteral("chkDocumento"));
        vd->addWidget(chkDocumento);
        abajo->addWidget(direccion, 1);
    }
    v->addLayout(abajo, 1);

    // The use picker and the grid's floating editors.
    cmbTiposUsos = crearLista(pagina, "cmbTiposUsos");
    cmbTiposUsos->setMinimumContentsLength(0);
    rellenar(cmbTiposUsos, listaFija(ListasReferencia::tiposUso(), false));
    cmbTiposUsos->installEventFilter(this);
    cmbTiposUsos->hide();
    txtpiso = new QLineEdit(grdpisos->viewport());
    txtpiso->setObjectName(QStringLiteral("txtpiso"));
    txtpiso->setMaxLength(10);
    txtpiso->setValidator(new FiltroTexto(
        [this](const QString& t) { return m_silencio > 0 ? t : FiltrosInstalacion::filtrarTextoPiso(t); },
        txtpiso));
    txtpiso->installEventFilter(this);
    txtpiso->hide();
    txtPotenciaPiso = new QLineEdit(grdpisos->viewport());
    txtPotenciaPiso->setObjectName(QStringLiteral("txtDatos_999"));
    txtPotenciaPiso->setMaxLength(FiltrosInstalacion::longitudMaxima(kCajaPotenciaPiso));
    txtPotenciaPiso->setValidator(new FiltroTexto(
        [this](const QString& t) {
            return m_silencio > 0 ? t : FiltrosInstalacion::filtrarTexto(kCajaPotenciaPiso, t);
        },
        txtPotenciaPiso));
    txtPotenciaPiso->installEventFilter(this);
    txtPotenciaPiso->hide();
    return pagina;
}

void frmInstalaciones::prepararRejilla()
{
    QTableWidget* t = grdpisos;
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setFrameShape(QFrame::NoFrame);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFocusPolicy(Qt::ClickFocus);
    t->setTextElideMode(Qt::ElideNone); // a long cell is cut at its edge, as one line of text
    const int celda = anchoCeldaPiso(font());
    const int potencia = anchoPotenciaPiso(font());
    for (int c = 0; c < 14; ++c)
        t->setColumnWidth(c, c == 13 ? potencia : celda);
    for (int r = 0; r < 4; ++r) {
        t->setRowHeight(r, kAltoFila);
        for (int c = 0; c < 14; ++c) {
            auto* item = new QTableWidgetItem;
            if (r == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(palette().button());
            }
            t->setItem(r, c, item);
        }
    }
    t->setSpan(0, 0, 1, 13);
    t->item(0, 0)->setText(QStringLiteral("Descripción de la instalación"));
    t->item(0, 13)->setText(QStringLiteral("Potenc.(Kw)"));
    t->setFixedSize(13 * celda + potencia + 1, 4 * kAltoFila + 1);
}

void frmInstalaciones::conectarSenales()
{
    for (int n = 0; n < kNumCajas; ++n) {
        if (!txtDatos[n])
            continue;
        connect(txtDatos[n], &QLineEdit::textChanged, this, [this, n] { alCambiarCaja(n); });
    }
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
    for (QComboBox* c :
         {cmbInstalador, cmbUsos, cmbTipos, cmbSubTipos, cmbSuministradora, cmbLocalidad, cmbTerrit,
          cmbTerrit2, cmbMunicipio, cmbMunicipio2, cmbLocal, cmbLocal2, cmbCalles1, cmbCalles2})
        connect(c, &QComboBox::activated, this, &frmInstalaciones::marcarModificado);
    connect(cmbTiposUsos, &QComboBox::activated, this, [this](int i) {
        if (filaTipoUso >= 0 && filaTipoUso < 6 && i >= 0)
            txtTipoUso[filaTipoUso]->setText(cmbTiposUsos->itemText(i));
    });
    for (int i = 0; i < 3; ++i)
        connect(optTension[i], &QRadioButton::toggled, this, [this, i](bool si) {
            if (si)
                alElegirTension(i);
            marcarModificado();
        });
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
        if (fila >= 1)
            abrirCeldaPiso(fila, columna);
    });
    // Typing in a floating editor writes the cell at once.
    connect(txtpiso, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_filaPiso >= 1 && m_columnaPiso >= 0 && m_columnaPiso < 13 && !txtpiso->isHidden()) {
            grdpisos->item(m_filaPiso, m_columnaPiso)->setText(t);
            marcarModificado();
        }
    });
    connect(txtPotenciaPiso, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_potenciaAvisada = false;
        const int fila = txtPotenciaPiso->property("fila").toInt();
        if (fila >= 1 && fila <= 3) {
            grdpisos->item(fila, 13)->setText(t);
            marcarModificado();
        }
    });
}

void frmInstalaciones::Cargacombos()
{
    Conexion& c = Module1::ConexionBD();
    rellenar(cmbInstalador, ListasReferencia::instaladores(c));
    ListasActivas = true;
    rellenar(cmbTipos, ListasReferencia::familias(c));
    if (cmbTipos->count() > 0)
        cmbTipos->setCurrentIndex(0);
    rellenar(cmbTerrit, ListasReferencia::provincias(c));
    rellenar(cmbTerrit2, ListasReferencia::provinciasTerritorio(c));
    rellenar(cmbSuministradora, ListasReferencia::suministradoras(c));
    rellenar(cmbModalidad, listaFija(ListasReferencia::modalidades(), true));
    rellenar(cmbLocalidad, listaFija(ListasReferencia::localidadesEntrega(), false));
}

void frmInstalaciones::rellenarInstaladores()
{
    const std::optional<qint64> antes = numeroElegido(cmbInstalador);
    ++m_silencio;
    rellenar(cmbInstalador, ListasReferencia::instaladores(Module1::ConexionBD()));
    if (antes) {
        const int i = cmbInstalador->findData(*antes);
        const QSignalBlocker b(cmbInstalador);
        cmbInstalador->setCurrentIndex(i);
    }
    --m_silencio;
}

// ---------------------------------------------------------------- state

void frmInstalaciones::activarCascadas()
{
    swCargado = swCargado2 = swCargado5 = true;
    swCargado3 = swCargado4 = swCargado6 = true;
}

void frmInstalaciones::mostrarPestanasMemoria(bool visibles)
{
    ++m_silencio;
    for (int i = 2; i <= 5; ++i)
        SSTab1->setTabVisible(i, visibles);
    --m_silencio;
}

void frmInstalaciones::marcarModificado()
{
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

void frmInstalaciones::desmarcar(QButtonGroup* grupo)
{
    grupo->setExclusive(false);
    for (QAbstractButton* b : grupo->buttons())
        b->setChecked(false);
    grupo->setExclusive(true);
}

int frmInstalaciones::cajaDe(QObject* objeto) const
{
    if (objeto == txtPotenciaPiso)
        return kCajaPotenciaPiso;
    for (int n = 0; n < kNumCajas; ++n)
        if (txtDatos[n] == objeto)
            return n;
    return -1;
}

void frmInstalaciones::avisarDatosGenerales()
{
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

// ---------------------------------------------------------------- list handlers

void frmInstalaciones::Buscacombo(QComboBox* combo, const QVariant& valor, int tipo)
{
    swCargado = false;
    int encontrado = -1;
    for (int i = 0; i < combo->count() && encontrado < 0; ++i) {
        if (tipo == 1 ? combo->itemText(i) == valor.toString()
                      : (!valor.isNull() && combo->itemData(i).toLongLong() == valor.toLongLong()))
            encontrado = i;
    }
    combo->setCurrentIndex(encontrado);
    if (encontrado >= 0)
        swCargado = true;
}

void frmInstalaciones::alElegirTerritorio(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbTerrit2 : cmbTerrit;
    if (lista->currentIndex() < 0)
        return;
    const qint64 codigo = lista->currentData().toLongLong();
    txtDatos[instalacion ? 42 : 41]->setText(QString::number(codigo));
    if (instalacion ? swCargado3 : swCargado)
        rellenar(instalacion ? cmbMunicipio2 : cmbMunicipio,
                 ListasReferencia::municipios(Module1::ConexionBD(), codigo));
}

void frmInstalaciones::alElegirMunicipio(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbMunicipio2 : cmbMunicipio;
    if (lista->currentIndex() < 0)
        return;
    const qint64 codigo = lista->currentData().toLongLong();
    txtDatos[instalacion ? 19 : 8]->setText(lista->currentText());
    txtDatos[instalacion ? 45 : 43]->setText(QString::number(codigo));
    if (instalacion ? swCargado4 : swCargado2) {
        QComboBox* territorio = instalacion ? cmbTerrit2 : cmbTerrit;
        const qint64 provincia =
            territorio->currentIndex() >= 0
                ? territorio->currentData().toLongLong()
                : static_cast<qint64>(Numeros::Val(txtDatos[instalacion ? 42 : 41]->text()));
        rellenar(instalacion ? cmbLocal2 : cmbLocal,
                 ListasReferencia::localidades(Module1::ConexionBD(), provincia, codigo));
    }
}

void frmInstalaciones::alElegirLocalidad(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbLocal2 : cmbLocal;
    if (lista->currentIndex() < 0)
        return;
    const qint64 codigo = lista->currentData().toLongLong();
    txtDatos[instalacion ? 18 : 7]->setText(lista->currentText());
    txtDatos[instalacion ? 46 : 44]->setText(QString::number(codigo));
    if (instalacion ? swCargado6 : swCargado5) {
        const qint64 provincia = static_cast<qint64>(Numeros::Val(txtDatos[instalacion ? 42 : 41]->text()));
        const qint64 municipio = static_cast<qint64>(Numeros::Val(txtDatos[instalacion ? 45 : 43]->text()));
        rellenar(instalacion ? cmbCalles2 : cmbCalles1,
                 ListasReferencia::calles(Module1::ConexionBD(), provincia, municipio, codigo));
    }
}

void frmInstalaciones::alElegirCalle(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbCalles2 : cmbCalles1;
    if (lista->currentIndex() < 0)
        return;
    ponerTexto(txtDatos[instalacion ? 12 : 4], lista->currentText());
    txtDatos[instalacion ? 48 : 47]->setText(QString::number(lista->currentData().toLongLong()));
}

void frmInstalaciones::alElegirFamilia()
{
    if (!ListasActivas || cmbTipos->currentIndex() < 0)
        return;
    const qint64 familia = cmbTipos->currentData().toLongLong();
    Conexion& c = Module1::ConexionBD();
    rellenar(cmbDescripcion, ListasReferencia::descripciones(c, familia));
    if (cmbDescripcion->count() > 0)
        cmbDescripcion->setCurrentIndex(0);
    rellenar(cmbSubTipos, ListasReferencia::subtipos(c, familia));
    if (cmbSubTipos->count() > 0)
        cmbSubTipos->setCurrentIndex(0);
}

void frmInstalaciones::alElegirDescripcion()
{
    if (cmbDescripcion->currentIndex() < 0)
        return;
    if (const auto tipo = ListasReferencia::tipoDeDescripcion(Module1::ConexionBD(),
                                                              cmbDescripcion->currentData().toLongLong()))
        lblTipo->setText(*tipo);
    VerDocsV3(Module1::IdInstalacionActual, false, false);
}

void frmInstalaciones::alElegirSubtipo()
{
    if (!ListasActivas || cmbSubTipos->currentIndex() < 0 || cmbTipos->currentIndex() < 0)
        return;
    const qint64 familia = cmbTipos->currentData().toLongLong();
    const qint64 tipo = cmbSubTipos->currentData().toLongLong();
    Conexion& c = Module1::ConexionBD();
    rellenar(cmbUsos, ListasReferencia::usos(c, familia, tipo));
    // The description list follows the chosen type, so the stored type code
    // (lblTipo) is the one of the type shown.
    if (const auto codigo = ListasReferencia::descripcionDeSubtipo(c, familia, tipo)) {
        const int i = cmbDescripcion->findData(*codigo);
        if (i >= 0 && i != cmbDescripcion->currentIndex())
            cmbDescripcion->setCurrentIndex(i);
    }
}

void frmInstalaciones::alElegirSuministradora()
{
    if (!ListasActivas || cmbSuministradora->currentIndex() < 0)
        return;
    ponerTexto(txtDatos[24], cmbSuministradora->currentText());
}

void frmInstalaciones::alElegirLocalidadEntrega()
{
    if (cmbLocalidad->currentIndex() < 0)
        return;
    txtDatos[37]->setText(cmbLocalidad->currentText());
    if (m_extension)
        m_extension->setTxtMem(24, cmbLocalidad->currentText());
}

void frmInstalaciones::alElegirTension(int opcion)
{
    if (opcion == 0 || opcion == 1) {
        txtDatos[23]->setReadOnly(true);
        txtDatos[23]->clear();
    } else {
        txtDatos[23]->setReadOnly(false);
    }
    avisarDatosGenerales();
}

void frmInstalaciones::anadirModalidad()
{
    if (cmbModalidad->currentIndex() < 0) {
        avisos().mensaje(
            QStringLiteral(
                "Seleccione antes una modalidad de la lista desplegable, y luego ejecute este comando."),
            QStringLiteral("Error"), Icono::Exclamacion);
        cmbModalidad->setFocus();
        return;
    }
    ponerTexto(txtDatos[39],
               RegistroInstalacion::anadirModalidad(
                   txtDatos[39]->text(), static_cast<int>(cmbModalidad->currentData().toLongLong())));
}

void frmInstalaciones::borrarLinea(int k)
{
    desmarcar(m_gruposFila[k]);
    txtTipoUso[k]->clear();
    if (k < 3) {
        txtDatos[28 + k]->clear();
        if (k > 0)
            txtDatos[30 + k]->clear();
        txtDatos[33 + k]->clear();
    } else {
        const int fila = k - 2;
        for (int c = 0; c < 14; ++c)
            grdpisos->item(fila, c)->setText(QString());
        ++m_silencio;
        if (m_filaPiso == fila)
            txtpiso->clear();
        if (txtPotenciaPiso->property("fila").toInt() == fila)
            txtPotenciaPiso->clear();
        --m_silencio;
    }
    marcarModificado();
}

// ---------------------------------------------------------------- boxes

void frmInstalaciones::alCambiarCaja(int n)
{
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
                avisos().mensaje(aviso, QStringLiteral("Letra del NIF"), Icono::Exclamacion);
        }
        return;
    }
    if (n != kCajaPotenciaPiso) // the grid's powers are checked with the whole form
        m_rechazadas.insert(n);
    m_cajaRechazada = n;
    avisos().mensaje(r.mensaje, r.titulo, r.icono);
    reentrada = true;
    if (n == kCajaPotenciaPiso)
        m_potenciaAvisada = true;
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
    filaTipoUso = k;
    QWidget* padre = cmbTiposUsos->parentWidget();
    const QPoint p = txtTipoUso[k]->mapTo(padre, QPoint(0, 0));
    cmbTiposUsos->setGeometry(QRect(p, txtTipoUso[k]->size()));
    {
        const QSignalBlocker b(cmbTiposUsos);
        cmbTiposUsos->setCurrentIndex(cmbTiposUsos->findText(txtTipoUso[k]->text()));
    }
    cmbTiposUsos->show();
    cmbTiposUsos->raise();
    cmbTiposUsos->setFocus();
}

bool frmInstalaciones::eventFilter(QObject* objeto, QEvent* evento)
{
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
        if (n >= 0) {
            reentrada = false;
            break;
        }
        for (int k = 0; k < 6; ++k)
            if (objeto == txtTipoUso[k])
                mostrarSelectorUso(k);
        break;
    }
    case QEvent::FocusOut: {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::PopupFocusReason || razon == Qt::ActiveWindowFocusReason)
            break;
        if (objeto == cmbTiposUsos) {
            cmbTiposUsos->hide();
            break;
        }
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
    if (fila < 1 || fila > 3 || columna < 0 || columna > 13)
        return;
    const bool otraCelda = fila != m_filaPiso || columna != m_columnaPiso;
    // Leaving the power cell runs its check; while the power is refused the
    // editing stays on it (one message per attempt to leave).
    if (otraCelda && m_columnaPiso == 13 && txtPotenciaPiso->isVisible() &&
        !FiltrosInstalacion::comprobarSalida(kCajaPotenciaPiso, txtPotenciaPiso->text()).correcto) {
        if (!m_potenciaAvisada) {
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
    const CeldaPiso hasta = FiltrosInstalacion::moverCeldaPiso(desde, static_cast<TeclaPiso>(tecla));
    if (!(hasta == desde))
        abrirCeldaPiso(hasta.fila, hasta.columna);
}

// ---------------------------------------------------------------- tabs

void frmInstalaciones::alCambiarPestana(int)
{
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
    d.opcionTension = m_grupoTension->checkedId();
    d.idSuministradora = numeroElegido(cmbSuministradora);
    d.cups = txtCUPS->text();
    for (int k = 0; k < 6; ++k) {
        d.tipoUso[k] = txtTipoUso[k]->text();
        d.tension[k] = std::max(0, m_gruposFila[k]->checkedId());
    }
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
        if (texto)
            Buscacombo(lista, *texto, 1);
        bool ok = false;
        const qint64 n = codigo ? codigo->trimmed().toLongLong(&ok) : 0;
        if (lista->currentIndex() < 0 && ok)
            Buscacombo(lista, n, 2);
    };
    porTextoOCodigo(cmbTerrit, l.territorio, l.cajas[41]);
    swCargado = true;
    alElegirTerritorio(false);
    porTextoOCodigo(cmbMunicipio, l.cajas[8], l.cajas[43]);
    swCargado2 = true;
    alElegirMunicipio(false);
    porTextoOCodigo(cmbLocal, l.cajas[7], l.cajas[44]);
    swCargado5 = true;
    alElegirLocalidad(false);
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
    if (l.tension400)
        optTension[0]->setChecked(true);
    else if (l.tension230)
        optTension[1]->setChecked(true);
    else if (l.tensionOtra)
        optTension[2]->setChecked(true);
    else
        desmarcar(m_grupoTension);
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
    txtpiso->setText(grdpisos->item(1, 0)->text());
    // Every cascade stays active for the user's choices (searching a list
    // without a match leaves the holder's territory flag down).
    activarCascadas();
    --m_silencio;
    // 130: the technical memory.
    if (m_extension)
        m_extension->cargar(id);
}

bool frmInstalaciones::ComprobarDatos()
{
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
        for (int i = 0; i < SSTab1->count(); ++i)
            if (SSTab1->widget(i)->isAncestorOf(caja)) {
                ++m_silencio;
                SSTab1->setCurrentIndex(i);
                --m_silencio;
            }
        caja->setFocus();
        return false;
    }
    return true;
}

bool frmInstalaciones::Guardar()
{
    if (Module1::CargandoInstalacion)
        return false;
    if (faltanDatosMinimos(datos().cajas)) {
        avisos().mensaje(mensajeDatosMinimos(), QStringLiteral("Confirme acción"), Icono::Pregunta,
                         Botones::AceptarCancelar);
        return false;
    }
    if (!comprobarRechazadas())
        return false;
    if (!ComprobarDatos())
        return false;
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
            avisos().mensaje(mensajeRechazo(error.rechazo), QStringLiteral("Instalación eliminada"),
                             Icono::Critico);
        else if (error.rechazo == Rechazo::Modificada)
            avisos().mensaje(mensajeRechazo(error.rechazo), QStringLiteral("Instalación modificada"),
                             Icono::Exclamacion);
        else
            registrarErrorGuardar(error);
        return false;
    }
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
    if (m_extension)
        m_extension->antesDeGuardar();
    const bool guardada = Guardar();
    // What was not saved stays marked as unsaved, so leaving asks again; the
    // caption, the menus and the documents stay as they were.
    if (!guardada)
        return false;
    Module1::DatosModificados = false;
    std::array<QString, 6> ubicacion;
    for (int i = 0; i < 6; ++i)
        ubicacion[i] = txtDatos[12 + i]->text();
    EstadoPrincipal& estado = EstadoPrincipal::instancia();
    estado.setTitulo(tituloTrasAceptar(Module1::tituloVersion(), ubicacion));
    estado.alHacerseActual();
    VerDocsV3(Module1::IdInstalacionActual, false, true);
    return true;
}

bool frmInstalaciones::hayCambios() const
{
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
    const Respuesta r = avisos().mensaje(
        QStringLiteral("Antes de salir, es conveniente almacenar los cambios realizados. ¿Desea guardar los "
                       "datos de la instalación?"),
        QStringLiteral("Confirme acción"), Icono::Pregunta, Botones::SiNoCancelar);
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
        reentrada = true; // closing the editor is no attempt to leave the box
        foco->hide();
        grdpisos->setFocus();
        reentrada = false;
        return;
    }
    Salir();
}
