/*
 * Edits the list of standard sections as a one-column grid whose cells are never edited directly.
 * A single EditorSeccion overlay is laid over the current cell, and its text is written back into
 * that cell by cerrarEditor. m_filaEditor holds the row being edited, or -1 when the overlay is
 * closed, and every move, scroll, save or deletion closes the overlay first. The whole list is
 * read through Secciones::leer and stored through Secciones::guardar. Closing asks for
 * confirmation unless a save has succeeded.
 */
#include "core/frmSecciones.h"

#include "core/Avisos.h"
#include "core/Numeros.h"
#include "core/Secciones.h"
#include "core/Ventanas.h"
#include "data/ErrorBT.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Form name used when errors are logged.
const QString kFormulario = QStringLiteral("frmSecciones");

QTableWidgetItem* celda(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    // Right-aligned like numbers, matching the editor's alignment.
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}
} // namespace

// ---------------------------------------------------------------- EditorSeccion

EditorSeccion::EditorSeccion(QWidget* padre) : QLineEdit(padre)
{
    // Right-aligned so the text stays where the cell showed it.
    setAlignment(Qt::AlignRight);
    setContextMenuPolicy(Qt::NoContextMenu); // no pasting around the typing rule
}

void EditorSeccion::keyPressEvent(QKeyEvent* e)
{
    // Up and Down are consumed and become row moves in the grid.
    switch (e->key()) {
    case Qt::Key_Up:
        emit arriba();
        return;
    case Qt::Key_Down:
        emit abajo();
        return;
    default:
        break;
    }
    const QString t = e->text();
    // Keys without text, such as the arrows, reach QLineEdit for cursor movement; any Ctrl
    // combination is dropped, with or without text.
    if (t.isEmpty() || (e->modifiers() & Qt::ControlModifier)) {
        // Cursor movement and other keys without a character; shortcuts
        // that would paste or cut are character keys and are discarded.
        if (!(e->modifiers() & Qt::ControlModifier))
            QLineEdit::keyPressEvent(e);
        return;
    }
    if (t.size() == 1 && Numeros::esCifraOComa(t.at(0)))
        setText(text() + t);
    // Every other character, Backspace included, is discarded.
}

// ---------------------------------------------------------------- frmSecciones

frmSecciones::frmSecciones(QWidget* padre) : QWidget(padre)
{
    setWindowTitle(tr("Secciones"));

    grdSecciones = new QTableWidget(this);
    grdSecciones->setObjectName(QStringLiteral("grdSecciones"));
    grdSecciones->setColumnCount(1);
    auto* cabecera = new QTableWidgetItem(tr("Sección"));
    cabecera->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdSecciones->setHorizontalHeaderItem(0, cabecera);
    grdSecciones->verticalHeader()->hide();
    grdSecciones->horizontalHeader()->setSectionsClickable(false);
    // Editing goes only through the overlay, which is a child of the viewport so its geometry uses
    // cell coordinates.
    grdSecciones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSecciones->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSecciones->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdSecciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // At least 160 by 240 pixels.
    grdSecciones->setMinimumSize(twips(2400), twips(3600));

    txtSeccion = new EditorSeccion(grdSecciones->viewport());
    txtSeccion->setObjectName(QStringLiteral("txtSeccion"));
    txtSeccion->hide();

    fraOpciones = new QGroupBox(tr("Opciones"), this);
    Command1 = new QPushButton(tr("Añadir"), fraOpciones);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(tr("Añade una nueva sección a la lista"));
    Command2 = new QPushButton(tr("Eliminar"), fraOpciones);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(tr("Elimina la sección sleeccionada de la lista"));
    Command3 = new QPushButton(tr("Guardar"), fraOpciones);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(tr("Almacena los cambios realizadso en la lista de secciones"));
    Command4 = new QPushButton(tr("Salir"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(tr("Cierra la ventana actual"));

    auto* opciones = new QVBoxLayout(fraOpciones);
    opciones->addWidget(Command1);
    opciones->addWidget(Command2);
    opciones->addWidget(Command3);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraOpciones);
    derecha->addStretch(1);
    derecha->addWidget(Command4);
    auto* principal = new QHBoxLayout(this);
    principal->addWidget(grdSecciones, 1);
    principal->addLayout(derecha);
    // The window takes its layout's size hint and cannot be resized by hand.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // The old row gets its text back before the overlay moves; fila is -1 when no cell is current.
    connect(grdSecciones, &QTableWidget::currentCellChanged, this, [this](int fila, int, int, int) {
        cerrarEditor();
        if (fila >= 0)
            abrirEditor(fila);
    });
    // Clicking the current cell does not change the current cell, so the overlay is opened here
    // too.
    connect(grdSecciones, &QTableWidget::cellClicked, this, [this](int fila, int) { abrirEditor(fila); });
    // A scroll moves the cells from under the overlay, so it is closed and its text kept.
    connect(grdSecciones->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { cerrarEditor(); });
    connect(txtSeccion, &EditorSeccion::arriba, this, [this] { mover(-1); });
    connect(txtSeccion, &EditorSeccion::abajo, this, [this] { mover(1); });
    connect(Command1, &QPushButton::clicked, this, &frmSecciones::anadir);
    connect(Command2, &QPushButton::clicked, this, &frmSecciones::eliminar);
    connect(Command3, &QPushButton::clicked, this, &frmSecciones::guardar);
    connect(Command4, &QPushButton::clicked, this, &frmSecciones::cerrar);

    cargar();
}

void frmSecciones::cargar()
{
    // Blocks signals during the fill so that setting cells does not open the overlay.
    const QSignalBlocker bloqueo(grdSecciones);
    // One empty row to start with, so the grid always has a row to edit.
    grdSecciones->setRowCount(1);
    grdSecciones->setItem(0, 0, celda(QString()));
    // Errors of the reading are logged (and shown) by conectar; the grid
    // then keeps its empty row.
    const std::optional<QStringList> lista = Secciones::leer();
    if (lista) {
        for (const QString& s : *lista) {
            const int fila = grdSecciones->rowCount();
            grdSecciones->insertRow(fila);
            grdSecciones->setItem(fila, 0, celda(s));
        }
    }
    // The empty first row stays only when there is no section.
    if (lista && !lista->isEmpty())
        grdSecciones->removeRow(0);
    // The editor starts with the first row's text, empty when there is none.
    txtSeccion->setText(grdSecciones->item(0, 0) ? grdSecciones->item(0, 0)->text() : QString());
}

QStringList frmSecciones::filas() const
{
    QStringList r;
    for (int i = 0; i < grdSecciones->rowCount(); ++i)
        r << (grdSecciones->item(i, 0) ? grdSecciones->item(i, 0)->text() : QString());
    return r;
}

void frmSecciones::abrirEditor(int fila)
{
    QTableWidgetItem* item = grdSecciones->item(fila, 0);
    // Creates a missing item, so there is a rectangle to cover and a cell to write back into.
    if (!item) {
        item = celda(QString());
        grdSecciones->setItem(fila, 0, item);
    }
    m_filaEditor = fila;
    // Lies exactly over the cell, in viewport coordinates.
    txtSeccion->setGeometry(grdSecciones->visualItemRect(item));
    txtSeccion->setText(item->text());
    txtSeccion->show();
    txtSeccion->setFocus();
}

void frmSecciones::cerrarEditor()
{
    // Nothing open, nothing to write back.
    if (m_filaEditor < 0)
        return;
    if (QTableWidgetItem* item = grdSecciones->item(m_filaEditor, 0))
        item->setText(txtSeccion->text());
    txtSeccion->clear();
    txtSeccion->hide();
    // -1 marks the overlay closed.
    m_filaEditor = -1;
}

void frmSecciones::mover(int paso)
{
    const int fila = grdSecciones->currentRow() + paso;
    // Moves beyond the first or last row are ignored, e.g. Up on row 0.
    if (fila < 0 || fila >= grdSecciones->rowCount())
        return;
    // Changing the current cell fires currentCellChanged, which moves the overlay.
    grdSecciones->setCurrentCell(fila, 0);
}

void frmSecciones::anadir()
{
    const int fila = grdSecciones->rowCount();
    // New rows always go at the end, with an empty item.
    grdSecciones->insertRow(fila);
    grdSecciones->setItem(fila, 0, celda(QString()));
    grdSecciones->setCurrentCell(fila, 0);
    grdSecciones->scrollToItem(grdSecciones->item(fila, 0));
    // Scrolling to the new row may close the overlay through the scroll bar, so it is opened again
    // at the row's new place.
    abrirEditor(fila);
}

void frmSecciones::eliminar()
{
    const Respuesta r =
        avisos().mensaje(tr("¿Está seguro de eliminar la última sección de la base de datos?"),
                         tr("Confirmar eliminación"), Icono::Pregunta, Botones::SiNo, Respuesta::No);
    // No is the default answer; with no rows nothing happens.
    if (r != Respuesta::Si || grdSecciones->rowCount() == 0)
        return;
    // The overlay is written back before the row goes, so m_filaEditor never names a removed row.
    cerrarEditor();
    // The last row is removed, not the selected one, as the question says.
    grdSecciones->removeRow(grdSecciones->rowCount() - 1);
}

void frmSecciones::guardar()
{
    // Text still being typed is written into its cell before the rows are collected.
    cerrarEditor();
    QString error;
    if (!Secciones::guardar(filas(), &error)) {
        // The stored list is as it was; the window keeps asking on close.
        RegistrarError({-2147467259, error}, QStringLiteral("..."), kFormulario,
                       QStringLiteral("Command3_Click"), 20, true);
        return;
    }
    // Only a successful save lets the window close without asking.
    m_guardado = true;
}

void frmSecciones::closeEvent(QCloseEvent* e)
{
    if (!m_guardado) {
        const Respuesta r =
            avisos().mensaje(tr("Si no guarda los cambios efectuados, no se almacenarán en la base de datos. "
                                "¿Seguro que quiere cerrar la ventana actual?"),
                             tr("Confirme cerrar"), Icono::Critico, Botones::SiNo, Respuesta::No);
        if (r != Respuesta::Si) {
            // The close is ignored, so the window and its edits stay.
            e->ignore();
            return;
        }
    }
    e->accept();
}

void frmSecciones::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ajustarColumna();
}

void frmSecciones::ajustarColumna()
{
    // Column width: the grid's width less 350 twips (room for the scroll bar).
    grdSecciones->setColumnWidth(0, std::max(twips(600), grdSecciones->width() - twips(350)));
    // An open overlay follows its cell to the new width.
    if (m_filaEditor >= 0 && grdSecciones->item(m_filaEditor, 0))
        txtSeccion->setGeometry(grdSecciones->visualItemRect(grdSecciones->item(m_filaEditor, 0)));
}

void frmSecciones::cerrar()
{
    // Inside the main window the frame closes (and asks this window first).
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->close();
    else
        close();
}
