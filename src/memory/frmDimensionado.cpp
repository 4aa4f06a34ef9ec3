/*
 * Shows, for one block of the board, a proposed protection and section for the general line and
 * each circuit, and applies the rows the user marks. The entrada callback supplies the current
 * installation data and escribir stores new data; when they are unset, the methods that need them
 * return without acting. proponer runs dimensionar with the user's fixed rows and the curve
 * option, then fills the table with before and after values. aplicar writes the marked rows and
 * keeps the previous data for one deshacer. m_llenando silences the change handler while the table
 * is refilled.
 */
#include "memory/frmDimensionado.h"

#include "core/Numeros.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Dimensionado;

namespace {

QString par(const QString& a, const QString& b)
{
    // Shows a before and after pair. Blanks become "-", and equal values show once, so par("16",
    // "20") gives "16 → 20" and par("", " ") gives "-".
    const QString x = a.trimmed().isEmpty() ? QStringLiteral("-") : a.trimmed();
    const QString y = b.trimmed().isEmpty() ? QStringLiteral("-") : b.trimmed();
    return x == y ? x : x + QStringLiteral(" → ") + y;
}

QString opc(const std::optional<double>& v, const char* mascara)
{
    // An absent value formats to an empty string, which par then shows as "-".
    return v ? Numeros::formatear(*v, QString::fromLatin1(mascara)) : QString();
}

} // namespace

VentanaDimensionado::VentanaDimensionado(int bloque, QWidget* padre) : QDialog(padre), m_bloque(bloque)
{
    setObjectName(QStringLiteral("ventanaDimensionado"));
    setWindowTitle(tr("Dimensionar: %1").arg(CuadroCircuitos::tituloBloqueTraducido(bloque)));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(tr("Propuesta de protección y sección de la línea general y de cada circuito "
                               "(antes → después). Marque lo que quiere cambiar y pulse Aplicar."),
                            this));
    m_tabla = new QTableWidget(0, kColumnas, this);
    m_tabla->setObjectName(QStringLiteral("tablaDimensionado"));
    m_tabla->setHorizontalHeaderLabels({tr("Aplicar"), tr("Fija"), tr("Circuito"), tr("In (A)"),
                                        tr("Sección (mm²)"), tr("Conductores"), tr("Iz (A)"), tr("Caída (%)"),
                                        tr("Icc mín. (A)"), tr("Lmáx (m)"), tr("Decide")});
    m_tabla->verticalHeader()->hide();
    // Cells cannot be edited; the check boxes still change through their user-checkable flag.
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(m_tabla, 1);
    m_aviso = new QLabel(this);
    m_aviso->setObjectName(QStringLiteral("lblAviso"));
    m_aviso->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_aviso->setWordWrap(true);
    m_aviso->hide();
    l->addWidget(m_aviso);
    auto* botones = new QHBoxLayout;
    m_curvaB = new QCheckBox(tr("Proponer curva B donde la Icc mínima no dispara la curva C"), this);
    m_curvaB->setObjectName(QStringLiteral("chkCurvaB"));
    // The curve option changes the proposal, so toggling it proposes again.
    connect(m_curvaB, &QCheckBox::toggled, this, &VentanaDimensionado::proponer);
    botones->addWidget(m_curvaB);
    botones->addStretch();
    m_aplicar = new QPushButton(tr("Aplicar"), this);
    m_deshacer = new QPushButton(tr("Deshacer"), this);
    auto* cerrar = new QPushButton(tr("Cerrar"), this);
    // There is nothing to undo until something has been applied.
    m_deshacer->setEnabled(false);
    botones->addWidget(m_aplicar);
    botones->addWidget(m_deshacer);
    botones->addWidget(cerrar);
    l->addLayout(botones);
    connect(m_aplicar, &QPushButton::clicked, this, &VentanaDimensionado::aplicar);
    connect(m_deshacer, &QPushButton::clicked, this, &VentanaDimensionado::deshacer);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_tabla, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (m_llenando)
            return;
        // Each check box item carries its block in UserRole + 1 and its row in UserRole, forming
        // the same key pairs used in m_fijas.
        const QPair<int, int> clave{i->data(Qt::UserRole + 1).toInt(), i->data(Qt::UserRole).toInt()};
        // The rows are sized behind the line as proposed: a line left out
        // is kept as it is, and they are sized again behind it.
        const bool lineaFuera =
            i->column() == ColAplicar && clave.first == kLineaGeneral && i->checkState() == Qt::Unchecked;
        // Other changes in the Aplicar column only mark rows for aplicar and need no new proposal.
        if (i->column() != ColFija && !lineaFuera)
            return;
        // A general line left out is kept fixed, like a checked Fija box. An unchecked Fija box
        // frees the row again.
        if (lineaFuera || i->checkState() == Qt::Checked)
            m_fijas.insert(clave);
        else
            m_fijas.remove(clave);
        proponer();
    });
    resize(1150, 480);
}

void VentanaDimensionado::proponer()
{
    if (!entrada)
        return;
    // This block's rows behind the general line; the branch lines in front
    // of them stay as they are.
    const CalculoCortocircuito::Entrada e = entrada();
    Opciones o;
    o.fijas = m_fijas;
    o.curvaB = m_curvaB->isChecked();
    o.lineaGeneral = true;
    // Blocks are 1-based, so block m_bloque is e.bloques[m_bloque - 1]; all of its rows, from 1
    // up, are selected for sizing.
    for (int f = 1; f <= e.bloques[m_bloque - 1].size(); ++f)
        o.seleccion.insert({m_bloque, f});
    m_resultado = dimensionar(e, o);
    m_aviso->setText(m_resultado.avisoBase);
    m_aviso->setVisible(!m_resultado.avisoBase.isEmpty());
    // The flag keeps the itemChanged handler inert while items are replaced.
    m_llenando = true;
    m_tabla->setRowCount(0);
    for (const Propuesta& p : m_resultado.filas) {
        // Apart from this block's circuits, only line rows are shown.
        if (p.bloque != m_bloque && !p.esLinea())
            continue;
        const int r = m_tabla->rowCount();
        m_tabla->insertRow(r);
        const Figuras& a = p.antes;
        // A row that could not be sized shows its before values on both sides, so par reduces them
        // to one value.
        const Figuras& d = p.dimensionada ? p.despues : p.antes;
        auto marca = [&](bool activa, bool marcada) {
            auto* i = new QTableWidgetItem;
            i->setData(Qt::UserRole, p.fila);
            i->setData(Qt::UserRole + 1, p.bloque);
            i->setFlags(activa ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags);
            i->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
            return i;
        };
        // Aplicar is enabled and pre-checked only for rows the proposal changes; Fija can always
        // be toggled.
        m_tabla->setItem(r, ColAplicar, marca(p.cambia(), p.cambia()));
        m_tabla->setItem(r, ColFija, marca(true, p.fija));
        // A fixed row outranks the sizing rule, and a row that is neither fixed nor sized shows
        // why it could not be sized.
        const QString decide = p.fija           ? textoRegla(Regla::Fija)
                               : p.dimensionada ? textoRegla(p.decide)
                                                : tr("No dimensionable: %1").arg(p.motivo);
        const QStringList textos{
            p.esLinea() ? p.nombre : QStringLiteral("%1 %2").arg(p.fila).arg(p.nombre.trimmed()).trimmed(),
            par(a.in.isEmpty() ? QString() : a.in + QLatin1Char(' ') + a.dispositivo,
                d.in.isEmpty() ? QString() : d.in + QLatin1Char(' ') + d.dispositivo),
            par(a.seccion, d.seccion),
            par(a.formula, d.formula),
            par(a.iz, d.iz),
            par(a.caida, d.caida),
            par(opc(a.iccMin, "0"), opc(p.despues.iccMin, "0")),
            par(opc(a.lmax, "0.0"), opc(p.despues.lmax, "0.0")),
            decide};
        for (int c = 0; c < textos.size(); ++c) {
            auto* i = new QTableWidgetItem(textos[c]);
            // textos starts at the Circuito column, so c + ColCircuito is the table column of each
            // text.
            if (c + ColCircuito == ColDecide && !p.motivo.isEmpty())
                i->setToolTip(p.motivo);
            if (p.esLinea() && c + ColCircuito == ColCircuito) {
                QFont negrita = i->font();
                negrita.setBold(true);
                i->setFont(negrita);
            }
            // Rows that are neither sized nor fixed are shown in red.
            if (!p.dimensionada && !p.fija)
                i->setForeground(QColor(0xb0, 0x00, 0x00));
            m_tabla->setItem(r, ColCircuito + c, i);
        }
    }
    m_tabla->resizeColumnsToContents();
    m_llenando = false;
}

void VentanaDimensionado::aplicar()
{
    if (!entrada || !escribir)
        return;
    // Keys are (block, row) pairs, as in the proposal's selection.
    QSet<QPair<int, int>> marcadas;
    for (int r = 0; r < m_tabla->rowCount(); ++r)
        if (m_tabla->item(r, ColAplicar)->checkState() == Qt::Checked)
            marcadas.insert({m_tabla->item(r, ColAplicar)->data(Qt::UserRole + 1).toInt(),
                             m_tabla->item(r, ColAplicar)->data(Qt::UserRole).toInt()});
    const CalculoCortocircuito::Entrada antes = entrada();
    CalculoCortocircuito::Entrada nueva = antes;
    Resultado propio = m_resultado;
    // Only this block's board proposals are applied. Those of other blocks are dropped from the
    // copy, and m_resultado is left intact.
    propio.cuadros.removeIf([this](const PropuestaCuadro& q) { return q.bloque != m_bloque; });
    // Qualified because the member aplicar hides the namespace function.
    Dimensionado::aplicar(nueva, propio, &marcadas);
    // One level of undo: the data as it was before this application.
    m_anterior = antes;
    escribir(nueva);
    m_deshacer->setEnabled(true);
    // Applying again waits until an undo re-enables it, because the table still shows the proposal
    // just applied.
    m_aplicar->setEnabled(false);
}

void VentanaDimensionado::deshacer()
{
    if (!m_anterior || !escribir)
        return;
    escribir(*m_anterior);
    m_anterior.reset();
    m_deshacer->setEnabled(false);
    m_aplicar->setEnabled(true);
    // The proposal is worked out again from the restored data.
    proponer();
}

void VentanaDimensionado::keyPressEvent(QKeyEvent* e)
{
    // Escape before applying leaves everything as it was; after it, the
    // window closes and "Deshacer" is the way back.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
