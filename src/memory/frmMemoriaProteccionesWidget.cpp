// The memory's side of the short-circuit calculations: the button that
// opens the screen "Protecciones" beside the circuit blocks, the screen's
// window, and the marks on the circuit grids.

#include "memory/frmMemoriaQt.h"
#include "memory/frmProtecciones.h"

#include "core/Numeros.h"

#include <QComboBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace CalculoCortocircuito;

// Holds the short-circuit side of the memory. A corner button on the block tabs opens one reused
// window holding PantallaProtecciones. After grid edits, a one-shot timer reruns marcarCircuitos,
// which colours each circuit's name cell and sets its tooltip. The devices live in m_protecciones,
// which is kept in step by the grid row signals, the screen's modificado signal and
// escribirEntrada; each of these pushes the set back to the screen once it exists.
// entradaCortocircuito gathers the boxes, the material, the four grids, the resistance box and the
// 24 V flag into one Entrada. calcular, the protections screen and the sizing window all read that
// Entrada.
void ExtensionMemoria::construirProtecciones()
{
    m_botonProtecciones = new QPushButton(tr("Protecciones..."), m_tabBloques);
    m_botonProtecciones->setObjectName(QStringLiteral("cmdProtecciones"));
    m_botonProtecciones->setToolTip(
        tr("Cortocircuitos, curvas de los interruptores, poder de corte y puesta a tierra"));
    m_tabBloques->setCornerWidget(m_botonProtecciones, Qt::TopRightCorner);
    connect(m_botonProtecciones, &QPushButton::clicked, this, [this] { abrirProtecciones(); });

    // The marks follow the grids and the boxes, a moment after the typing.
    m_temporizadorMarcas = new QTimer(this);
    // Each modificado restarts this single-shot timer, so a burst of edits gives one
    // marcarCircuitos call 300 ms after the last one.
    m_temporizadorMarcas->setSingleShot(true);
    m_temporizadorMarcas->setInterval(300);
    connect(m_temporizadorMarcas, &QTimer::timeout, this, &ExtensionMemoria::marcarCircuitos);
    for (const auto& g : m_grids)
        connect(g, &RejillaFlotante::modificado, m_temporizadorMarcas, qOverload<>(&QTimer::start));

    // The devices are kept by row number: they follow the rows the grids
    // delete or append, so none lands on another circuit.
    for (const auto& g : m_grids) {
        // The grid is captured by value, so each lambda shifts the devices of its own block only.
        RejillaCircuitos* rejilla = g;
        connect(rejilla, &RejillaCircuitos::filaBorrada, this, [this, rejilla](int fila) {
            CalculoCortocircuito::borrarFila(m_protecciones, rejilla->bloque(), fila);
            // The open screen gets the shifted set at once; otherwise it would keep showing
            // devices on their old row numbers.
            if (m_pantallaProtecciones)
                m_pantallaProtecciones->setProtecciones(m_protecciones);
        });
        connect(rejilla, &RejillaCircuitos::filaAnadida, this, [this, rejilla](int fila) {
            CalculoCortocircuito::anadirFila(m_protecciones, rejilla->bloque(), fila);
            if (m_pantallaProtecciones)
                m_pantallaProtecciones->setProtecciones(m_protecciones);
        });
    }
}

Entrada ExtensionMemoria::entradaCortocircuito() const
{
    Entrada e;
    e.cajas = cajas();
    // With no material chosen (index -1), e.mate keeps the default of Entrada.
    if (m_material->currentIndex() >= 0)
        e.mate = m_material->currentData().toInt();
    // Block numbers run 1 to 4, and block b is read from grid index b-1.
    for (int b = 1; b <= 4; ++b)
        e.bloques[b - 1] = m_grids[b - 1]->filas();
    QString tipo;
    // Without the form, the resistance and tipo stay empty, and tension24V is given an empty tipo.
    if (m_formulario) {
        if (const auto* r = m_formulario->findChild<QLineEdit*>(QStringLiteral("txtDatos_36")))
            e.resistencia = r->text();
        if (const auto* t = m_formulario->findChild<QLabel*>(QStringLiteral("lblTipo")))
            tipo = t->text();
    }
    e.locales24V = tension24V(tipo, e.bloques);
    e.protecciones = m_protecciones;
    return e;
}

PantallaProtecciones* ExtensionMemoria::abrirProtecciones()
{
    comprobarGrid();
    // The window is built only once. WA_DeleteOnClose is off, so closing just hides it and
    // m_pantallaProtecciones stays valid for the next opening.
    if (!m_pantallaProtecciones) {
        auto* ventana = new QWidget(m_formulario, Qt::Window);
        ventana->setObjectName(QStringLiteral("ventanaProtecciones"));
        ventana->setWindowTitle(tr("Protecciones"));
        ventana->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* l = new QVBoxLayout(ventana);
        l->setContentsMargins(6, 6, 6, 6);
        m_pantallaProtecciones = new PantallaProtecciones(ventana);
        l->addWidget(m_pantallaProtecciones);
        // Every change already reaches the memory: the window only closes,
        // with its button or with Escape.
        auto* botones = new QHBoxLayout;
        botones->addStretch();
        auto* cerrar = new QPushButton(tr("&Cerrar"), ventana);
        cerrar->setObjectName(QStringLiteral("cmdCerrar"));
        botones->addWidget(cerrar);
        l->addLayout(botones);
        connect(cerrar, &QPushButton::clicked, ventana, &QWidget::close);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), ventana);
        escape->setObjectName(QStringLiteral("atajoEscape"));
        connect(escape, &QShortcut::activated, ventana, &QWidget::close);
        // The screen pulls its input through this callback whenever it needs it, so it always
        // computes from the memory's current boxes and grids.
        m_pantallaProtecciones->entrada = [this] { return entradaCortocircuito(); };
        // An edit on the screen is copied back, the memory is flagged modified, and the grids are
        // re-marked at once rather than through the timer.
        connect(m_pantallaProtecciones, &PantallaProtecciones::modificado, this, [this] {
            m_protecciones = m_pantallaProtecciones->protecciones();
            marcarModificado();
            marcarCircuitos();
        });
        ventana->resize(1300, 760);
    }
    // The set is pushed on every opening, so rows added, deleted or loaded while the window was
    // hidden are shown.
    m_pantallaProtecciones->setProtecciones(m_protecciones);
    // The screen is a child of the window built above, so window() returns that window.
    QWidget* ventana = m_pantallaProtecciones->window();
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return m_pantallaProtecciones;
}

void ExtensionMemoria::marcarCircuitos()
{
    // Nothing is marked before the grids exist.
    if (!m_grids[0])
        return;
    const Resultado r = calcular(entradaCortocircuito());
    for (int b = 1; b <= 4; ++b) {
        RejillaCircuitos* g = m_grids[b - 1];
        // f is the 1-based row number that r.circuito expects; the table item is read at f-1.
        for (int f = 1; f <= g->rowCount(); ++f) {
            QTableWidgetItem* i = g->item(f - 1, CuadroCircuitos::ColNombre);
            if (!i)
                continue;
            const ResultadoCircuito* c = r.circuito(b, f);
            // A row with no result has its old tooltip and colour cleared, so a stale mark does
            // not stay.
            if (!c) {
                i->setToolTip(QString());
                i->setBackground(QBrush());
                continue;
            }
            // For example, a circuit with no minimum current reads "Icc mín.: sin datos", then any
            // trip current and maximum length follow on the same line.
            QString ayuda = tr("Icc mín.: %1 A").arg(c->iccMin ? amperios(*c->iccMin) : tr("sin datos"));
            if (c->kIn)
                ayuda += tr(" · %1: disparo %2 A")
                             .arg(nombreDispositivoTraducido(c->dispositivo), amperios(*c->kIn));
            if (c->lmax)
                ayuda += tr(" · Lmáx %1 m").arg(Numeros::formatear(*c->lmax, QStringLiteral("0.0")));
            // A failing circuit adds a second line: its missing data and findings, joined with no
            // separator and trimmed.
            if (!c->correcto())
                ayuda += QLatin1Char('\n') + (c->faltan + c->hallazgos).join(QString()).trimmed();
            i->setToolTip(ayuda);
            i->setBackground(c->correcto() ? QBrush() : QBrush(QColor(0xff, 0xc8, 0xc8)));
        }
    }
    // The screen recomputes only while it is visible.
    if (m_pantallaProtecciones && m_pantallaProtecciones->isVisible())
        m_pantallaProtecciones->actualizar();
}

VentanaDimensionado* ExtensionMemoria::abrirDimensionado(int bloque)
{
    comprobarGrid();
    // Only one sizing window exists at a time. The previous one is closed first and, with
    // WA_DeleteOnClose, deleted.
    if (m_ventanaDimensionado)
        m_ventanaDimensionado->close();
    auto* v = new VentanaDimensionado(bloque, m_formulario);
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->entrada = [this] { return entradaCortocircuito(); };
    v->escribir = [this](const Entrada& e) { escribirEntrada(e); };
    // The proposal is computed before the window is shown.
    v->proponer();
    m_ventanaDimensionado = v;
    v->show();
    return v;
}

void ExtensionMemoria::escribirEntrada(const Entrada& e)
{
    // Only blocks whose rows differ are rewritten, so unchanged grids are left alone.
    for (int b = 1; b <= 4; ++b)
        if (m_grids[b - 1]->filas() != e.bloques[b - 1])
            m_grids[b - 1]->setFilas(e.bloques[b - 1]);
    // Box 17 holds the breaking capacity, and it is written only when it differs.
    if (m_txt[17] && m_txt[17]->text() != e.cajas[17])
        m_txt[17]->setText(e.cajas[17]);
    // The general line: its lists first (choosing them recomputes the row),
    // then the boxes as the sizer left them.
    if (QComboBox* s = m_secciones[1]; s->currentText() != e.cajas[59])
        s->setCurrentIndex(s->findText(e.cajas[59]));
    if (QComboBox* l = listaMemoria(Memoria::Lista::MaterialLinea); l->currentText() != e.cajas[13])
        l->setCurrentIndex(l->findText(e.cajas[13]));
    for (int n : Dimensionado::kCajasLinea)
        if (m_txt[n]->text() != e.cajas[n])
            m_txt[n]->setText(e.cajas[n]);
    // The protections from the sizer replace the memory's set and reach the open screen.
    m_protecciones = e.protecciones;
    if (m_pantallaProtecciones)
        m_pantallaProtecciones->setProtecciones(m_protecciones);
    // The result is flagged as an edit, and the grids are re-marked immediately.
    marcarModificado();
    marcarCircuitos();
}
