/*
 * Builds the voltage drop calculator window, which works in one of two modes: computing the drop
 * for a chosen section, or finding the section needed for a given drop. cambiarModo relabels the
 * fifth input row and the results, and swaps the section list for the drop box. cambiarEntrada
 * swaps the power box for a current box, whose value recalcularPotencia turns into power.
 * eventFilter filters typing, and leaving certain boxes refreshes the derived power and clears the
 * result. Calcular passes a snapshot from datos() to calcular, and abrirTabla opens a modal
 * frmTabla whose respuesta signal fills the table value and the recommended section.
 */
#include "memory/frmCaida.h"

#include "core/Avisos.h"
#include "core/Numeros.h"
#include "core/Secciones.h"
#include "core/Ventanas.h"
#include "core/mdiBT.h"
#include "memory/TablaIMA.h"
#include "memory/frmTabla.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace CalculadoraCaida;

namespace {

// Unit caption for sections, shared by the section row, the result, the table value and the
// recommended value.
const QString kMm2 = QStringLiteral("mm²");

// Result display: a sunken, bold, right-aligned label with the same width as the input boxes made
// by caja, so values line up.
QLabel* resultado(QWidget* padre, const QString& nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(twips(1200));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Numeric input box, right-aligned, with the same twips(1200) width as the result labels.
QLineEdit* caja(QWidget* padre, const QString& nombre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(twips(1200));
    return c;
}

} // namespace

frmCaida::frmCaida(QWidget* padre) : QWidget(padre)
{
    lblInstrucciones = new QLabel(this);
    lblInstrucciones->setObjectName(QStringLiteral("lblInstrucciones"));
    lblInstrucciones->setWordWrap(true);

    fraDato = new QGroupBox(tr("Dato a Calcular"), this);
    optCaida = new QRadioButton(tr("Caída de Tensión"), fraDato);
    optCaida->setObjectName(QStringLiteral("optCaida"));
    optSeccion = new QRadioButton(tr("Sección"), fraDato);
    optSeccion->setObjectName(QStringLiteral("optSeccion"));
    auto* dato = new QHBoxLayout(fraDato);
    dato->addWidget(optCaida);
    dato->addWidget(optSeccion);
    dato->addStretch(1);

    fraDatos = new QGroupBox(this);
    cmdIntensidad = new QPushButton(tr("Intensidad"), fraDatos);
    cmdIntensidad->setObjectName(QStringLiteral("cmdIntensidad"));
    cmdIntensidad->setToolTip(tr("Introduzca Intensidad o Potencia"));
    lblPotencia = new QLabel(tr("Potencia:"), fraDatos);
    txtPotencia = caja(fraDatos, QStringLiteral("txtPotencia"));
    txtIntensidad = caja(fraDatos, QStringLiteral("txtIntensidad"));
    // Power is the starting input, so the current box stays hidden until cambiarEntrada shows it.
    txtIntensidad->hide();
    lblUnidadPotencia = new QLabel(QStringLiteral("W"), fraDatos);
    txtTension = caja(fraDatos, QStringLiteral("txtTension"));
    txtLongitud = caja(fraDatos, QStringLiteral("txtLongitud"));
    txtCoseno = caja(fraDatos, QStringLiteral("txtCoseno"));
    lblQuinto = new QLabel(fraDatos);
    // Wide enough for both captions, so that the boxes keep their place.
    lblQuinto->setMinimumWidth(lblQuinto->fontMetrics().horizontalAdvance(tr("Caída de tensión")) + 4);
    cmbSeccion = new QComboBox(fraDatos);
    cmbSeccion->setObjectName(QStringLiteral("cmbSeccion"));
    cmbSeccion->setFixedWidth(twips(1200));
    txtCaida = caja(fraDatos, QStringLiteral("txtCaida"));
    lblUnidadQuinto = new QLabel(fraDatos);
    optTrifasica = new QRadioButton(tr("Trifásica"), fraDatos);
    optTrifasica->setObjectName(QStringLiteral("optTrifasica"));
    optMonofasica = new QRadioButton(tr("Monofásica"), fraDatos);
    optMonofasica->setObjectName(QStringLiteral("optMonofasica"));
    // Its toggled signal is connected further down, so this initial check clears nothing.
    optTrifasica->setChecked(true);
    cmdCalcular = new QPushButton(tr("&Calcular"), fraDatos);
    cmdCalcular->setObjectName(QStringLiteral("cmdCalcular"));

    // The recommended drops: informative only, shown beside the drop box
    // while it has the focus.
    fraRecomendados = new QFrame(fraDatos);
    fraRecomendados->setObjectName(QStringLiteral("fraRecomendados"));
    fraRecomendados->setFrameStyle(QFrame::Box | QFrame::Plain);
    fraRecomendados->setAutoFillBackground(true);
    QPalette amarillo = fraRecomendados->palette();
    amarillo.setColor(QPalette::Window, QColor(255, 255, 204));
    amarillo.setColor(QPalette::WindowText, Qt::black);
    fraRecomendados->setPalette(amarillo);
    auto* recomendados = new QGridLayout(fraRecomendados);
    recomendados->setContentsMargins(6, 4, 6, 4);
    recomendados->setVerticalSpacing(1);
    const QList<QStringList> filasRecomendadas = {
        {tr("Acometida"), QStringLiteral("0,5 %"), QStringLiteral("- 1 %")},
        {tr("Alumbrado"), QStringLiteral("3 %")},
        {tr("Fuerza"), QStringLiteral("5 %")},
        {tr("Viviendas"), QStringLiteral("3 %")}};
    for (int f = 0; f < filasRecomendadas.size(); ++f)
        for (int c = 0; c < filasRecomendadas[f].size(); ++c)
            recomendados->addWidget(new QLabel(filasRecomendadas[f][c], fraRecomendados), f, c);
    // Keeping its size while hidden leaves column 3 the same width whether or not the drop box has
    // the focus, so the input rows do not shift.
    QSizePolicy conservar = fraRecomendados->sizePolicy();
    conservar.setRetainSizeWhenHidden(true);
    fraRecomendados->setSizePolicy(conservar);
    fraRecomendados->hide();

    auto* entradas = new QGridLayout(fraDatos);
    entradas->addWidget(cmdIntensidad, 0, 1, 1, 2);
    // Places a row of label, box and unit. A second box shares the first one's cell, and only one
    // of each pair is visible at a time: power or current, section list or drop.
    auto fila = [&](int f, QWidget* etiqueta, QWidget* c1, QWidget* c2, QWidget* unidad) {
        entradas->addWidget(etiqueta, f, 0);
        entradas->addWidget(c1, f, 1);
        if (c2)
            entradas->addWidget(c2, f, 1);
        entradas->addWidget(unidad, f, 2);
    };
    fila(1, lblPotencia, txtPotencia, txtIntensidad, lblUnidadPotencia);
    fila(2, new QLabel(tr("Tensión:"), fraDatos), txtTension, nullptr,
         new QLabel(QStringLiteral("V"), fraDatos));
    fila(3, new QLabel(tr("Longitud:"), fraDatos), txtLongitud, nullptr,
         new QLabel(QStringLiteral("m"), fraDatos));
    // The power factor has no unit, so an empty label fills column 2.
    fila(4, new QLabel(tr("Coseno de φ"), fraDatos), txtCoseno, nullptr, new QLabel(fraDatos));
    fila(5, lblQuinto, cmbSeccion, txtCaida, lblUnidadQuinto);
    // Spans rows 2 to 5 in column 3 and sits at the bottom, next to the drop box on row 5.
    entradas->addWidget(fraRecomendados, 2, 3, 4, 1, Qt::AlignBottom);
    auto* fases = new QHBoxLayout;
    fases->addWidget(optTrifasica);
    fases->addWidget(optMonofasica);
    fases->addStretch(1);
    entradas->addLayout(fases, 6, 0, 1, 4);
    entradas->addWidget(cmdCalcular, 7, 0, 1, 4, Qt::AlignRight);
    entradas->setColumnStretch(3, 1);

    lblResultadoTitulo = new QLabel(this);
    lblResultado = resultado(this, QStringLiteral("lblResultado"));
    lblUnidadResultado = new QLabel(this);

    fraTabla = new QGroupBox(this);
    cmdTabla = new QPushButton(tr("Tabla de Secciones"), fraTabla);
    cmdTabla->setObjectName(QStringLiteral("cmdTabla"));
    lblTablaTitulo = new QLabel(fraTabla);
    lblTabla = resultado(fraTabla, QStringLiteral("lblTabla"));
    lblUnidadTabla = new QLabel(fraTabla);
    auto* tabla = new QHBoxLayout(fraTabla);
    tabla->addWidget(cmdTabla);
    tabla->addStretch(1);
    tabla->addWidget(lblTablaTitulo);
    tabla->addWidget(lblTabla);
    tabla->addWidget(lblUnidadTabla);

    lblRecomendadoTitulo = new QLabel(tr("Valor recomendado"), this);
    lblRecomendado = resultado(this, QStringLiteral("lblRecomendado"));
    lblUnidadRecomendado = new QLabel(kMm2, this);

    cmdSalir = new QPushButton(tr("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* resultados = new QGridLayout;
    resultados->addWidget(lblResultadoTitulo, 0, 0);
    resultados->addWidget(lblResultado, 0, 1);
    resultados->addWidget(lblUnidadResultado, 0, 2);
    resultados->addWidget(lblRecomendadoTitulo, 1, 0);
    resultados->addWidget(lblRecomendado, 1, 1);
    resultados->addWidget(lblUnidadRecomendado, 1, 2);
    resultados->setColumnStretch(3, 1);
    // The recommended value keeps its place while hidden (drop mode).
    for (QWidget* w : {static_cast<QWidget*>(lblRecomendadoTitulo), static_cast<QWidget*>(lblRecomendado),
                       static_cast<QWidget*>(lblUnidadRecomendado)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(cmdSalir);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(lblInstrucciones);
    principal->addWidget(fraDato);
    principal->addWidget(fraDatos);
    principal->addLayout(resultados);
    principal->addWidget(fraTabla);
    principal->addLayout(pie);
    // A fixed-size constraint makes the window take its layout's size hint. It follows the widgets
    // that mode changes show or hide and cannot be resized by hand.
    principal->setSizeConstraint(QLayout::SetFixedSize);
    lblInstrucciones->setFixedWidth(twips(7000));

    // The standard sections, in their stored order; the first one chosen.
    if (const std::optional<QStringList> lista = Secciones::leer())
        cmbSeccion->addItems(*lista);
    // When the stored list cannot be read, the combo stays empty with no current item, and datos()
    // then reports an empty section.
    cmbSeccion->setCurrentIndex(cmbSeccion->count() > 0 ? 0 : -1);

    // These boxes lose their context menu, which would otherwise allow pasting past the typing
    // rule. The current box accepts any key in the filter and keeps its menu; it is filtered only
    // for its focus handling.
    for (QLineEdit* c : {txtPotencia, txtTension, txtLongitud, txtCoseno, txtCaida}) {
        c->installEventFilter(this);
        c->setContextMenuPolicy(Qt::NoContextMenu);
    }
    txtIntensidad->installEventFilter(this);

    connect(optCaida, &QRadioButton::toggled, this, [this] { cambiarModo(); });
    connect(cmdIntensidad, &QPushButton::clicked, this, &frmCaida::cambiarEntrada);
    // Tension and power factor are not connected here: their result is cleared on focus loss,
    // together with the power recomputation.
    for (QLineEdit* c : {txtPotencia, txtLongitud, txtCaida})
        connect(c, &QLineEdit::textChanged, this, &frmCaida::vaciarResultado);
    connect(cmbSeccion, &QComboBox::currentIndexChanged, this, &frmCaida::vaciarResultado);
    connect(optTrifasica, &QRadioButton::toggled, this, &frmCaida::vaciarResultado);
    // The table value and the recommended value belong to the inputs they
    // were found for: any change empties them.
    for (QLineEdit* c : {txtPotencia, txtIntensidad, txtTension, txtLongitud, txtCoseno, txtCaida})
        connect(c, &QLineEdit::textChanged, this, &frmCaida::vaciarTabla);
    connect(cmbSeccion, &QComboBox::currentIndexChanged, this, &frmCaida::vaciarTabla);
    // The phase count changes the power derived from a current, so the power is worked out again.
    connect(optTrifasica, &QRadioButton::toggled, this, [this] {
        vaciarTabla();
        recalcularPotencia();
    });
    connect(cmdCalcular, &QPushButton::clicked, this, &frmCaida::Calcular);
    connect(cmdTabla, &QPushButton::clicked, this, &frmCaida::abrirTabla);
    connect(cmdSalir, &QPushButton::clicked, this, &frmCaida::cerrar);

    // No mode button is checked yet, so checking this one does not emit optCaida's toggled signal.
    // That is why cambiarModo is called directly.
    optSeccion->setChecked(true); // the window opens in section mode
    cambiarModo();
}

Modo frmCaida::modo() const
{
    return optCaida->isChecked() ? Modo::Caida : Modo::Seccion;
}

frmTabla* frmCaida::tabla() const
{
    // A closed table is released later: only a shown one counts.
    for (frmTabla* t : findChildren<frmTabla*>())
        if (t->isVisible())
            return t;
    return nullptr;
}

void frmCaida::cambiarModo()
{
    // Every title, label, unit and tooltip follows the mode. The three results are cleared because
    // their meaning and units change with it.
    const bool caida = modo() == Modo::Caida;
    setWindowTitle(caida ? tr("Cálculo de la Caída de Tensión") : tr("Cálculo de la Sección"));
    lblInstrucciones->setText(
        caida ? tr("Introduzca los datos necesarios y pulse el botón de 'Calcular' para obtener la "
                   "Caída de Tensión")
              : tr("Introduzca los datos necesarios y pulse el botón de 'Calcular' para obtener la "
                   "Sección"));
    lblQuinto->setText(caida ? tr("Sección:") : tr("Caída de tensión"));
    cmbSeccion->setVisible(caida);
    txtCaida->setVisible(!caida);
    lblUnidadQuinto->setText(caida ? kMm2 : QStringLiteral("%"));
    lblResultadoTitulo->setText(caida ? tr("Caída de Tensión:") : tr("Sección según cálculo:"));
    lblUnidadResultado->setText(caida ? QStringLiteral("%") : kMm2);
    lblTablaTitulo->setText(caida ? tr("I.M.A. según Tabla:") : tr("Sección según Tabla:"));
    lblUnidadTabla->setText(caida ? QStringLiteral("A") : kMm2);
    cmdTabla->setToolTip(caida ? tr("Seleccione la Sección y pulse aquí para calcular la Intensidad "
                                    "Máxima Admitida mediante la Tabla de Secciones Normalizada")
                               : tr("Introduzca Potencia y Tensión y pulse aquí para calcular la "
                                    "sección mediante la Tabla de Secciones Normalizada"));
    // The recommended value exists only in section mode. When hidden it keeps its space, as set in
    // the constructor.
    for (QWidget* w : {static_cast<QWidget*>(lblRecomendadoTitulo), static_cast<QWidget*>(lblRecomendado),
                       static_cast<QWidget*>(lblUnidadRecomendado)})
        w->setVisible(!caida);
    lblResultado->clear();
    lblTabla->clear();
    lblRecomendado->clear();
}

void frmCaida::cambiarEntrada()
{
    // Calcular never reads the current directly, only the power it yields in the power box.
    m_entradaIntensidad = !m_entradaIntensidad;
    // The button names the other input.
    cmdIntensidad->setText(m_entradaIntensidad ? tr("Potencia") : tr("Intensidad"));
    lblPotencia->setText(m_entradaIntensidad ? tr("Intensidad") : tr("Potencia:"));
    lblUnidadPotencia->setText(m_entradaIntensidad ? QStringLiteral("A") : QStringLiteral("W"));
    txtPotencia->setVisible(!m_entradaIntensidad);
    txtIntensidad->setVisible(m_entradaIntensidad);
    // The table's required current depends on which input is used, so the table value is emptied.
    // Switching to current fills the power box at once; switching back leaves the last derived
    // power in place, because recalcularPotencia then does nothing.
    vaciarTabla();
    recalcularPotencia();
}

void frmCaida::vaciarResultado()
{
    lblResultado->clear();
}

void frmCaida::vaciarTabla()
{
    lblTabla->clear();
    lblRecomendado->clear();
}

void frmCaida::recalcularPotencia()
{
    // Acts only while the current is the input.
    if (!m_entradaIntensidad)
        return;
    // The current's active power; empty while it cannot be worked out, so
    // that no power of other inputs stays behind.
    const QString p = potenciaDesdeIntensidad(txtIntensidad->text(), txtTension->text(), txtCoseno->text(),
                                              optTrifasica->isChecked())
                          .value_or(QString());
    // Writing only on a change avoids a textChanged that would needlessly empty the result and the
    // table value.
    if (txtPotencia->text() != p)
        txtPotencia->setText(p);
}

void frmCaida::salirDeTensionOIntensidad()
{
    // Tension and current feed the derived power, and any shown result was computed from the old
    // values.
    vaciarResultado();
    recalcularPotencia();
}

void frmCaida::salirDeCoseno()
{
    // A power factor outside (0, 1] is said at once, not only at "&Calcular".
    const std::optional<double> c = Numeros::leerDecimal(txtCoseno->text());
    // Only a number outside the range is reported. Empty or unreadable text raises no message
    // here.
    if (c && !cosenoValido(*c))
        avisos().mensaje(mensajeCoseno(), tituloNoValido(), Icono::Critico);
    vaciarResultado();
    recalcularPotencia();
}

bool frmCaida::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only line edits are filtered; other objects go straight to the base class.
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (!c)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        if (c == txtIntensidad)
            break; // the current box takes any key
        auto* k = static_cast<QKeyEvent*>(evento);
        // Backspace, select-all and copy keep their normal behaviour in every filtered box.
        if (k->key() == Qt::Key_Backspace)
            break;
        if (k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Copy))
            break;
        const QString t = k->text();
        if (k->modifiers() & Qt::ControlModifier)
            return true; // no pasting or cutting around the typing rule
        if (t.isEmpty())
            break; // cursor keys and the like
        // Digits and the comma replace a selection; without one they go to
        // the end of the text, wherever the cursor is. Any other character
        // is discarded.
        if (t.size() == 1 && Numeros::esCifraOComa(t.at(0))) {
            if (c->hasSelectedText())
                c->insert(t);
            else
                c->setText(c->text() + t);
        }
        // Returning true keeps the key from the box itself, so only the insertion above changes
        // the text. For example, with "12" and the cursor at the start, typing 5 gives "125".
        return true;
    }
    // Focus events are not consumed: after these reactions they still reach the box through the
    // base class.
    case QEvent::FocusIn:
        if (c == txtCaida)
            fraRecomendados->show();
        break;
    case QEvent::FocusOut:
        if (c == txtCaida)
            fraRecomendados->hide();
        // Follow-up work runs when the user leaves the box, not on each key.
        if (c == txtTension || c == txtIntensidad)
            salirDeTensionOIntensidad();
        if (c == txtCoseno)
            salirDeCoseno();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

Datos frmCaida::datos() const
{
    // Snapshot of the form as raw text. The current box is not read: in current mode its value
    // reaches the power box through recalcularPotencia. The whole section list is passed as well.
    Datos d;
    d.modo = modo();
    d.trifasica = optTrifasica->isChecked();
    d.potencia = txtPotencia->text();
    d.tension = txtTension->text();
    d.longitud = txtLongitud->text();
    d.coseno = txtCoseno->text();
    // An empty combo gives an empty section rather than stale text.
    d.seccion = cmbSeccion->currentIndex() >= 0 ? cmbSeccion->currentText() : QString();
    d.caida = txtCaida->text();
    for (int i = 0; i < cmbSeccion->count(); ++i)
        d.secciones << cmbSeccion->itemText(i);
    return d;
}

void frmCaida::Calcular()
{
    // Brings the power up to date first, in case the current, tension or power factor changed
    // without a focus loss having refreshed it.
    recalcularPotencia();
    const Resultado r = calcular(datos());
    // A refused calculation leaves no earlier result beside its message.
    if (r.estado != Resultado::Estado::Correcto)
        vaciarResultado();
    switch (r.estado) {
    case Resultado::Estado::FaltanDatos:
        avisos().mensaje(r.mensaje, tituloFaltanDatos(), Icono::Critico);
        return;
    case Resultado::Estado::FueraDeRango:
        // Out of range comes with advice rather than an error icon, under the program's title.
        avisos().mensaje(r.mensaje, tr("Instalaciones BT"), Icono::Ninguno);
        return;
    case Resultado::Estado::DatoNoValido:
        avisos().mensaje(r.mensaje, tituloNoValido(), Icono::Critico);
        return;
    case Resultado::Estado::Correcto:
        break;
    }
    lblResultado->setText(r.texto);
    // The recommendation needs the calculated section, so it is refreshed only in section mode.
    if (modo() == Modo::Seccion)
        actualizarRecomendado();
}

void frmCaida::abrirTabla()
{
    if (tabla())
        return; // already open
    QString requerida;
    // In section mode the table needs the required current, taken from the current box or worked
    // out from the other data. A refusal shows a message whose title follows the kind of refusal,
    // and no table opens.
    if (modo() == Modo::Seccion) {
        const Resultado I = intensidadParaTabla(datos(), m_entradaIntensidad, txtIntensidad->text());
        if (I.estado != Resultado::Estado::Correcto) {
            avisos().mensaje(I.mensaje,
                             I.estado == Resultado::Estado::FaltanDatos ? tituloFaltanDatos()
                                                                        : tituloNoValido(),
                             Icono::Critico);
            return;
        }
        requerida = I.texto;
    }
    auto* t = new frmTabla(this);
    // Deleted once closed. Until the deferred deletion happens, tabla() skips it because it is
    // hidden.
    t->setAttribute(Qt::WA_DeleteOnClose);
    if (modo() == Modo::Caida) {
        t->setModo(frmTabla::Modo::Caida);
        t->setEtiquetas(tr("Sección utilizada:"), tr("I. M. A. según la tabla:"));
        // The same section in the table's own list.
        const std::optional<double> s = Numeros::leerDecimal(cmbSeccion->currentText());
        // A section that does not read as a number, or is not in the table's list, gives -1: no
        // preselected section.
        t->setPosicionSeccion(s ? TablaIMA::posicionSeccion(*s) : -1);
    } else {
        t->setModo(frmTabla::Modo::Seccion);
        t->setEtiquetas(tr("Sección a utilizar"), tr("IMA para el cálculo"));
        t->setPosicionSeccion(-1);
        t->setIntensidadRequerida(requerida);
    }
    connect(t, &frmTabla::respuesta, this, &frmCaida::respuestaTabla);
    // Application modality blocks the calculator and every other window while the table is open.
    t->setWindowModality(Qt::ApplicationModal);
    // Sized before moving, so the centring uses the table's final size.
    t->adjustSize();
    // Centred on the main window (on this window when there is none).
    QWidget* marco = mdiBT::instancia() ? static_cast<QWidget*>(mdiBT::instancia()->area()) : window();
    t->move(marco->mapToGlobal(QPoint(0, 0)) + posicionCentrada(marco->size(), t->size()));
    t->show();
}

void frmCaida::respuestaTabla(const QString& texto, const QString& seccion)
{
    // In drop mode the current is that of the section chosen in the table:
    // the calculator takes that section with it.
    if (modo() == Modo::Caida && !seccion.isEmpty()) {
        // The table may return the section with a point. It is turned into the decimal comma used
        // by the combo items before the numbers are compared.
        const std::optional<double> s = Numeros::leerDecimal(QString(seccion).replace('.', ','));
        for (int i = 0; s && i < cmbSeccion->count(); ++i) {
            if (Numeros::leerDecimal(cmbSeccion->itemText(i)) == s) {
                // This index change empties the table value and the result through the
                // constructor's connections, which is why lblTabla is set only after the loop. If
                // the section was already selected, no signal fires.
                cmbSeccion->setCurrentIndex(i);
                break;
            }
        }
    }
    lblTabla->setText(texto);
    actualizarRecomendado();
}

void frmCaida::actualizarRecomendado()
{
    // recomendado receives the two label texts as shown, so an emptied label reaches it as empty
    // text.
    lblRecomendado->setText(recomendado(lblTabla->text(), lblResultado->text()));
}

void frmCaida::cerrar()
{
    // Inside the main window the frame closes (and asks this window first).
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->close();
    else
        close();
}
