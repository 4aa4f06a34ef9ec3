#include "core/frmLista.h"

#include "core/Module1.h"
#include "core/Ventanas.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

namespace {
// Window size in twips: the grid's columns plus its borders and scroll bar.
constexpr int kAncho = 11700;
constexpr int kAltoGrid = 5400;
} // namespace

frmLista::frmLista(QWidget* padre)
    : QWidget(padre), m_grdLista(new QTableView(this)), m_modelo(new ListaModelo(this)),
      m_cmdModificar(new QPushButton(QStringLiteral("&Seleccionar"), this)),
      m_command2(new QPushButton(QStringLiteral("&Salir"), this))
{
    setWindowTitle(QStringLiteral("Listado de Instalaciones"));
    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    m_cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
    m_command2->setObjectName(QStringLiteral("Command2"));

    // The grid at 60, 60 twips, as wide as the window less 180.
    m_grdLista->setGeometry(twips(60), twips(60), twips(kAncho - 180), twips(kAltoGrid));
    m_grdLista->setModel(m_modelo);
    m_grdLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdLista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdLista->setWordWrap(false);
    m_grdLista->setTextElideMode(Qt::ElideRight);
    m_grdLista->setAlternatingRowColors(true);
    m_grdLista->verticalHeader()->hide();
    QHeaderView* filas = m_grdLista->verticalHeader();
    filas->setSectionResizeMode(QHeaderView::Fixed);
    filas->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* cabecera = m_grdLista->horizontalHeader();
    cabecera->setHighlightSections(false);
    cabecera->setStretchLastSection(false);
    for (int c = 0; c < 6; ++c)
        cabecera->resizeSection(c, twips(Listado::kAnchos[c]));
    m_grdLista->setColumnHidden(0, true);

    const int yBotones = twips(60) + twips(kAltoGrid) + 10;
    const int anchoBoton = 110;
    const int altoBoton = m_cmdModificar->sizeHint().height();
    const int derecha = twips(60) + twips(kAncho - 180);
    m_command2->setGeometry(derecha - anchoBoton, yBotones, anchoBoton, altoBoton);
    m_cmdModificar->setGeometry(derecha - 2 * anchoBoton - 8, yBotones, anchoBoton, altoBoton);
    m_cmdModificar->setDefault(true);
    setFixedSize(twips(kAncho) - 4, yBotones + altoBoton + 10);

    // Enter chooses (default button), Escape leaves (cancel button).
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* s = new QShortcut(QKeySequence(tecla), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, &frmLista::cmdModificar_Click);
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &frmLista::cerrar);

    connect(m_cmdModificar, &QPushButton::clicked, this, &frmLista::cmdModificar_Click);
    connect(m_command2, &QPushButton::clicked, this, &frmLista::cerrar);
    connect(m_grdLista, &QAbstractItemView::doubleClicked, this, &frmLista::grdLista_DblClick);

    CargaGrid();
}

void frmLista::CargaGrid()
{
    m_modelo->establecer(Listado::CargarFilas(Module1::ConexionBD()));
    m_grdLista->setCurrentIndex(m_modelo->index(0, 1));
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void frmLista::cmdModificar_Click()
{
    const QModelIndex actual = m_grdLista->currentIndex();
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
    auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (!sub)
        return;
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    sub->show();
}
