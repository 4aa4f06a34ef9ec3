/*
 * Shows the installations as a read-only grid with one selectable row at a time. Rows come from
 * Listado::CargarFilas through ListaModelo, loaded once before the column widths are measured,
 * since column 3's width follows its longest entry. Geometry is computed by hand in twips
 * converted to pixels and the window gets a fixed size. Enter, a double click or "&Seleccionar"
 * pass the current row to Listado::Seleccionar, and the window closes only when that succeeds.
 * Escape and "&Salir" close it.
 */
#include "core/frmLista.h"

#include "core/Module1.h"
#include "core/Ventanas.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace {
// Height of the grid in twips.
constexpr int kAltoGrid = 5400;
} // namespace

frmLista::frmLista(QWidget* padre)
    : QWidget(padre), m_grdLista(new QTableView(this)), m_modelo(new ListaModelo(this)),
      m_cmdModificar(new QPushButton(tr("&Seleccionar"), this)),
      m_command2(new QPushButton(tr("&Salir"), this))
{
    setWindowTitle(tr("Listado de Instalaciones"));
    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    m_cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    m_command2->setObjectName(QStringLiteral("Command2"));

    m_grdLista->setModel(m_modelo);
    m_grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid only shows rows; choosing happens through the buttons and keys.
    m_grdLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdLista->setWordWrap(false);
    m_grdLista->setTextElideMode(Qt::ElideRight);
    m_grdLista->setAlternatingRowColors(true);
    m_grdLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar is always present, so its width can be counted in the grid's width below.
    m_grdLista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView* filas = m_grdLista->verticalHeader();
    filas->hide();
    filas->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows, 6 pixels taller than the font.
    filas->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* cabecera = m_grdLista->horizontalHeader();
    cabecera->setHighlightSections(false);
    cabecera->setStretchLastSection(false);

    // Filled first: the widths follow what is listed.
    CargaGrid();

    // Column widths: the list's twips, widened where the screen font needs
    // more room for its header, a whole date or a territory's name.
    const QFontMetrics fm = m_grdLista->fontMetrics();
    const int margen = 14;
    // Sample texts for the territory and date columns, so the widest expected value fits even when
    // no listed row is that long.
    const QString muestras[6] = {QString(),
                                 QString(),
                                 QString(),
                                 QStringLiteral("VITORIA-GASTEIZ"),
                                 QStringLiteral("ARABA/ÁLAVA"),
                                 QStringLiteral("00/00/0000")};
    int total = 0;
    for (int c = 0; c < 6; ++c) {
        // The list's width in twips divided by 15, e.g. 1500 twips gives 100 pixels; header and
        // sample can only widen it.
        int ancho = twips(Listado::kAnchos[c]);
        if (c > 0) {
            const QString cabeceraTexto = m_modelo->headerData(c, Qt::Horizontal).toString().trimmed();
            ancho = std::max({ancho, fm.horizontalAdvance(cabeceraTexto) + margen,
                              fm.horizontalAdvance(muestras[c]) + margen});
        }
        // The localities are read whole: as wide as the longest one listed,
        // within reason.
        if (c == 3)
            for (int r = 0; r < m_modelo->rowCount(); ++r)
                ancho = std::max(
                    ancho,
                    std::min(fm.horizontalAdvance(m_modelo->index(r, c).data().toString()) + margen, 320));
        cabecera->resizeSection(c, ancho);
        total += ancho;
    }
    // Column 0 is hidden only after its width has been set and summed.
    m_grdLista->setColumnHidden(0, true);

    // The grid at 60, 60 twips, as wide as the window less 180.
    const int anchoGrid = total + 2 * m_grdLista->frameWidth() +
                          m_grdLista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grdLista);
    // twips(60) is 4 pixels and twips(180) is 12, so the window leaves 4 pixels left of the grid
    // and 8 right of it.
    const int anchoVentana = anchoGrid + twips(180);
    m_grdLista->setGeometry(twips(60), twips(60), anchoGrid, twips(kAltoGrid));

    // Buttons sit 10 pixels below the grid: 4 + 360 + 10 = 374 pixels from the top.
    const int yBotones = twips(60) + twips(kAltoGrid) + 10;
    const int anchoBoton = 110;
    const int altoBoton = m_cmdModificar->sizeHint().height();
    const int derecha = twips(60) + anchoGrid;
    // Both buttons end at the grid's right edge, "&Salir" last, with 8 pixels between them.
    m_command2->setGeometry(derecha - anchoBoton, yBotones, anchoBoton, altoBoton);
    m_cmdModificar->setGeometry(derecha - 2 * anchoBoton - 8, yBotones, anchoBoton, altoBoton);
    m_cmdModificar->setDefault(true);
    setFixedSize(anchoVentana, yBotones + altoBoton + 10);

    // Enter chooses (default button), Escape leaves (cancel button).
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* s = new QShortcut(QKeySequence(tecla), this);
        // The shortcuts work whenever the focus is anywhere inside this window.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, &frmLista::cmdModificar_Click);
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &frmLista::cerrar);

    connect(m_cmdModificar, &QPushButton::clicked, this, &frmLista::cmdModificar_Click);
    connect(m_command2, &QPushButton::clicked, this, &frmLista::cerrar);
    connect(m_grdLista, &QAbstractItemView::doubleClicked, this, &frmLista::grdLista_DblClick);
}

void frmLista::CargaGrid()
{
    m_modelo->establecer(Listado::CargarFilas(Module1::ConexionBD()));
    // Column 1 because column 0 is hidden; on an empty model the index is invalid and nothing is
    // current.
    m_grdLista->setCurrentIndex(m_modelo->index(0, 1));
    // Lets pending events run, only when an application object exists.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void frmLista::cmdModificar_Click()
{
    const QModelIndex actual = m_grdLista->currentIndex();
    // With no current row, -1 is passed and Listado::Seleccionar decides what that means.
    if (!Listado::Seleccionar(m_modelo->fila(actual.isValid() ? actual.row() : -1)))
        return;
    cerrar();
}

void frmLista::grdLista_DblClick()
{
    // Any failure of the choice has been logged; the list stays as it is.
    cmdModificar_Click();
}

void frmLista::cerrar()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    }
    close();
}

void frmLista::ajustarMarco(QWidget* ventana)
{
    // Only a frame that is the window's direct parent is adjusted.
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (!sub)
        return;
    // Leaves the title, system menu and close button, with no minimise or maximise buttons.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    sub->adjustSize();
    // The frame is fixed at the size adjustSize gave it.
    sub->setFixedSize(sub->size());
    // Changing window flags hides the frame, so it is shown again.
    sub->show();
}
