/*
 * The schematic designer: a graphics view shows one editable drawing and turns mouse input into
 * edits, while the dialog around it holds the tool state and the menus, toolbars and file
 * commands. VistaEsquema converts each press, move, release and double click to snapped world
 * coordinates. Drags, zoom clicks and polylines it handles itself; other clicks go to the dialog's
 * alHacerClic, alMoverRaton and alHacerDobleClic. The dialog keeps Modo, ElementoActual,
 * FaseConexion, ModoAngulo and the vertex lists, and routes drawing edits through cambiar so each
 * becomes one named undo step. Menus and the two toolbars only set that state or call these
 * routines. Leaving always goes through Salir, because reject is ignored until Salir sets
 * m_saliendo.
 */
#include "diagram/frmesquema.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "data/ErrorBT.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/ArchivoCad.h"
#include "diagram/Conectores.h"
#include "diagram/Elementos.h"
#include "diagram/ExportarDibujo.h"
#include "diagram/GenerarEsquema.h"
#include "diagram/PintarDibujo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace Esquema {

namespace {

const QString kModulo = QStringLiteral("frmesquema");
// Sizes below are given in twips; for example, 10920 twips times 1/15 gives 728 pixels.
constexpr double kTwip = 1.0 / 15; // pixels per twip at 96 dpi

// Logs under this module with error number -1, using the description as the message as well;
// mostrar decides whether the user is also shown it.
void registrar(const QString& proc, const QString& descripcion, bool mostrar)
{
    RegistrarError({-1, descripcion}, descripcion, kModulo, proc, 10, mostrar);
}

// The whole drawing as one item: painted by the drawing's own routine.
class ItemDibujo : public QGraphicsItem {
public:
    explicit ItemDibujo(const EditorDibujo& e) : m_e(e) {}
    // A 200000-unit square around the origin, so the view never leaves this item out of a repaint,
    // wherever the window has been zoomed or scrolled.
    QRectF boundingRect() const override { return QRectF(-100000, -100000, 200000, 200000); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF r(0, 0, 1, 1); // identity: world units are scene units
        pintar(*p, m_e.dibujo(), r, r);
    }

private:
    // A reference, not a copy: each paint shows whatever drawing the editor holds now, so
    // replacing the drawing or undoing needs no new item.
    const EditorDibujo& m_e;
};

// A toolbar icon drawn from the symbol's own geometry.
QIcon iconoSimbolo(int indice)
{
    // A throwaway drawing holding only the symbol, placed at the origin, so shape 1 is the symbol.
    Dibujo d;
    ElementoEnCoordenadas(d, indice, 0, 0);
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QRectF e = d.extension(1);
    // The extent is squared with one unit to spare, so the symbol keeps its aspect ratio; an
    // extent 10 wide and 4 tall becomes an 11 by 11 square centred on it, mapped into 30 by 30
    // pixels.
    const double lado = std::max(e.width(), e.height()) + 1;
    e = QRectF(e.center() - QPointF(lado / 2, lado / 2), QSizeF(lado, lado));
    pintar(p, d, e, QRectF(1, 1, 30, 30));
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

// Draws a short label as an icon: text of more than two characters gets 10-pixel type, anything
// shorter gets 16 pixels, so "A+" is still drawn large.
QIcon iconoTexto(const QString& t, const QColor& c = Qt::black)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(t.size() > 2 ? 10 : 16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, t);
    p.end();
    return QIcon(QPixmap::fromImage(img));
}

// Small pictures for the tools of the left toolbar.
// A busbar with three breakers hanging from it.
QIcon iconoGenerar()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawLine(4, 6, 28, 6);
    for (int x : {7, 16, 25}) {
        p.drawLine(x, 6, x, 13);
        p.drawLine(x, 13, x - 4, 20);
        p.drawLine(x, 21, x, 28);
    }
    return QIcon(pm);
}

// Draws the picture for tool button indice; the cases follow the order of the tips in
// construirBarras, for example 1 a straight connector with end dots, 8 a line and 16 the
// wire-escape arrow.
QIcon iconoHerramienta(int indice)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    switch (indice) {
    case 1:
        p.drawLine(4, 16, 28, 16);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(4, 16), 2, 2);
        p.drawEllipse(QPointF(28, 16), 2, 2);
        break;
    case 2:
        p.drawPolyline(QPolygon({QPoint(4, 6), QPoint(4, 26), QPoint(28, 26)}));
        break;
    case 3:
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    case 8:
        p.drawLine(5, 27, 27, 5);
        break;
    case 9:
    case 10:
        // Three bars of growing length along a blue guide line: with 10 they hang from a
        // horizontal line, with 9 they start from a vertical one.
        for (int i = 0; i < 3; ++i) {
            if (indice == 10)
                p.drawRect(6 + 8 * i, 6, 5, 6 + 4 * i);
            else
                p.drawRect(6, 6 + 8 * i, 6 + 4 * i, 5);
        }
        p.setPen(QPen(Qt::blue, 1));
        if (indice == 10)
            p.drawLine(3, 6, 29, 6);
        else
            p.drawLine(6, 3, 6, 29);
        break;
    case 11:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(8, 4), QPoint(8, 26), QPoint(14, 20), QPoint(20, 28), QPoint(23, 26),
                                QPoint(17, 18), QPoint(25, 17)}));
        break;
    case 12:
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(4, 4, 24, 24);
        break;
    case 13:
        p.drawRect(3, 3, 26, 26);
        p.drawLine(3, 22, 29, 22);
        break;
    case 14:
    case 15:
        for (int i = 0; i < 3; ++i) {
            if (indice == 14)
                p.drawRect(3 + 10 * i, 12, 6, 8);
            else
                p.drawRect(12, 3 + 10 * i, 8, 6);
        }
        break;
    case 16:
        p.drawLine(16, 4, 16, 24);
        p.setBrush(Qt::blue);
        p.setPen(Qt::blue);
        p.drawPolygon(QPolygon({QPoint(16, 30), QPoint(11, 22), QPoint(21, 22)}));
        break;
    default:
        break;
    }
    p.end();
    // Indices 4 to 7 got no drawing in the switch, so their blank image is dropped and a text icon
    // is returned instead.
    if (indice == 4)
        return iconoTexto(QStringLiteral("A"));
    if (indice == 5)
        return iconoTexto(QStringLiteral("A+"));
    if (indice == 6)
        return iconoTexto(QStringLiteral("A−"));
    if (indice == 7)
        return iconoTexto(QStringLiteral("↻"));
    return QIcon(QPixmap::fromImage(img));
}

} // namespace

// ================================================================ VistaEsquema

VistaEsquema::VistaEsquema(frmesquema* d) : m_d(d)
{
    // Tracking sends moves without a button held, which keeps the connector marker under the
    // pointer. With no scroll bars and no anchor, only fitInView in ajustarVista sets the view
    // mapping, and the full updates repaint rubber bands wherever they are.
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setBackgroundBrush(Qt::white);
    setFocusPolicy(Qt::StrongFocus);
}

// Modes used in this file: 0 plain selection, -1 box selection, -2 hand panning, -3 zoom by click,
// 3 straight line, 5 polyline. Any drag in progress is dropped.
void VistaEsquema::setMouseMode(int modo)
{
    m_modo = modo;
    setDragMode(modo == -2 ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    m_arrastrando = false;
    viewport()->update();
}

void VistaEsquema::fijarVista(const QRectF& base)
{
    // Normalized, so a base rectangle given with a negative width or height still fits.
    m_base = base.normalized();
    ajustarVista();
}

// With no valid base, the drawing's own view is used. The scene rect is padded by 10000 units so
// fitInView can centre the base. The drawing's world window is then set to what the viewport
// really shows: a 200 by 200 base in a 728 by 491 viewport gets a scale of about 2.45, so the
// window becomes roughly 297 by 200.
void VistaEsquema::ajustarVista()
{
    Dibujo& d = m_d->m_editor.dibujo();
    if (!m_base.isValid())
        m_base = d.vista().normalized();
    setSceneRect(m_base.adjusted(-10000, -10000, 10000, 10000));
    fitInView(m_base, Qt::KeepAspectRatio);
    // The whole viewport is drawing room: the world window is what it shows.
    const QRect r = viewport()->rect();
    // Before layout the viewport can be a single pixel, and mapping its corners would give no
    // usable window.
    if (r.width() > 1 && r.height() > 1) {
        const QRectF visible = QRectF(mapToScene(r.topLeft()), mapToScene(r.bottomRight() + QPoint(1, 1)))
                                   .normalized()
                                   .united(m_base);
        d.SetWorldWindow(visible.left(), visible.top(), visible.right(), visible.bottom());
    }
    viewport()->update();
}

void VistaEsquema::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    ajustarVista();
}

// Snaps only in grid mode 1; mode 2 shows the grid without snapping. With a step of 5, the point
// (12.4, 7.6) becomes (10, 10).
QPointF VistaEsquema::ajustar(QPointF p) const
{
    if (modoRejilla != 1 || pasoRejilla <= 0)
        return p;
    return QPointF(std::round(p.x() / pasoRejilla) * pasoRejilla,
                   std::round(p.y() / pasoRejilla) * pasoRejilla);
}

// The grid points start at the first multiple of the step at or before the exposed area's corner.
// A pen width of 0 draws them one pixel wide at any zoom.
void VistaEsquema::drawBackground(QPainter* p, const QRectF& r)
{
    p->fillRect(r, Qt::white);
    if (!rejillaVisible || pasoRejilla <= 0)
        return;
    const double escala = transform().m11();
    // For example, a step of 5 at scale 0.5 is 2.5 pixels apart, so no grid is drawn.
    if (pasoRejilla * escala < 4) // too dense to show
        return;
    p->save();
    p->setPen(QPen(QColor(120, 140, 255), 0));
    const double x0 = std::floor(r.left() / pasoRejilla) * pasoRejilla;
    const double y0 = std::floor(r.top() / pasoRejilla) * pasoRejilla;
    QVector<QPointF> puntos;
    for (double x = x0; x <= r.right(); x += pasoRejilla)
        for (double y = y0; y <= r.bottom(); y += pasoRejilla)
            puntos.append(QPointF(x, y));
    p->drawPoints(puntos.constData(), static_cast<int>(puntos.size()));
    p->restore();
}

void VistaEsquema::drawForeground(QPainter* p, const QRectF&)
{
    // Everything here is in scene units with zero-width pens, so the marks stay thin at any zoom.
    const Dibujo& d = m_d->m_editor.dibujo();
    p->save();
    // The selection.
    p->setPen(QPen(QColor(0, 120, 215), 0, Qt::DashLine));
    p->setBrush(Qt::NoBrush);
    for (int n : d.SelectedShapes()) {
        // Texts are boxed by their text box, and every other shape by its extent, with 0.7 units
        // to spare.
        QRectF e = d.ShapeType(n) == TipoTexto ? d.cajaTexto(d.forma(n)) : d.extension(n);
        p->drawRect(e.adjusted(-0.7, -0.7, 0.7, 0.7));
    }
    // Attached ends, when asked.
    if (verEnlaces) {
        p->setPen(QPen(Qt::darkGreen, 0));
        for (int n = 1; n <= d.ShapeCount(); ++n)
            for (const Enlace& e : d.forma(n).extremos)
                if (e.activo())
                    p->drawEllipse(d.ConnectionPoint(e.forma, e.punto), 0.8, 0.8);
    }
    // The connector marker and the rubber-band line.
    const double r = std::abs(d.vista().width()) / 100;
    // Shown only while a connector tool is active and a connection point was found near the
    // pointer.
    if (m_d->FaseConexion > 0 && m_d->m_bajoCursor.forma > 0) {
        p->setPen(QPen(QColor(0, 0, 255), 0));
        p->setBrush(QColor(0, 0, 255));
        p->drawEllipse(m_d->m_bajoCursor.posicion, r, r * d.vista().height() / d.vista().width());
    }
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(0, 0, 255), 0, Qt::DashLine));
    // In the second phase of a straight connector, the dashed line runs from the origin point to
    // the point under the pointer, or to the pointer itself when no point is near.
    if (m_d->FaseConexion == 2 && !m_d->ModoAngulo)
        p->drawLine(m_d->m_origen.posicion,
                    m_d->m_bajoCursor.forma > 0 ? m_d->m_bajoCursor.posicion : m_actual);
    // An angled connector in progress shows its placed vertices followed by the pointer.
    if (m_d->ModoAngulo && !m_d->m_vertices.isEmpty()) {
        QVector<QPointF> v = m_d->m_vertices;
        v.append(m_actual);
        p->drawPolyline(v.constData(), static_cast<int>(v.size()));
    }
    if (m_modo == 5 && !m_d->m_polilinea.isEmpty()) {
        QVector<QPointF> v = m_d->m_polilinea;
        v.append(m_actual);
        p->drawPolyline(v.constData(), static_cast<int>(v.size()));
    }
    // Box selection draws a rectangle; the line tool (mode 3) draws a segment from the press
    // point.
    if (m_arrastrando && (m_modo == -1 || m_modo == 3)) {
        if (m_modo == -1)
            p->drawRect(QRectF(m_inicio, m_actual).normalized());
        else
            p->drawLine(m_inicio, m_actual);
    }
    p->restore();
}

void VistaEsquema::mousePressEvent(QMouseEvent* e)
{
    // Every handler works on the snapped scene point, so the tools and the grid agree.
    const QPointF p = ajustar(mapToScene(e->position().toPoint()));
    m_actual = p;
    if (e->button() == Qt::RightButton) {
        // Right click: the pointer jumps to the nearest grid point.
        const double s = pasoRejilla > 0 ? pasoRejilla : 5;
        const QPointF g(std::round(p.x() / s) * s, std::round(p.y() / s) * s);
        QCursor::setPos(viewport()->mapToGlobal(mapFromScene(g)));
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    switch (m_modo) {
    case -2:
        QGraphicsView::mousePressEvent(e);
        return;
    // The zoom starts again from the current base, steps by 0.25 (Shift steps back), and
    // re-centres a view of the new size on the click. Negative factors give less magnification, as
    // in the Zoom menu where 50% is -0.5.
    case -3: {
        Dibujo& d = m_d->m_editor.dibujo();
        d.SetWorldWindow(m_base.left(), m_base.top(), m_base.right(), m_base.bottom());
        d.ZoomBy(e->modifiers() & Qt::ShiftModifier ? -0.25 : 0.25);
        const QRectF v = d.vista();
        fijarVista(QRectF(p.x() - v.width() / 2, p.y() - v.height() / 2, v.width(), v.height()));
        return;
    }
    // Only the start is recorded here; the release builds the box or the line.
    case -1:
    case 3:
        m_inicio = p;
        m_arrastrando = true;
        return;
    // Each click adds a vertex; the double click in alHacerDobleClic finishes the polyline.
    case 5:
        m_d->m_polilinea.append(p);
        viewport()->update();
        return;
    default:
        break;
    }
    // Selection happens only when no tool is active and no connector is under way.
    if (m_d->Modo == QLatin1String("Nada") && m_d->FaseConexion == 0) {
        // Plain selection: the shape under the pointer, ready to be dragged.
        Dibujo& d = m_d->m_editor.dibujo();
        // Half the tolerance, 7 screen pixels, picks the shape under the pointer.
        const int n = d.formaEn(p.x(), p.y(), m_d->tolerancia() / 2);
        // A plain click on a shape that is already selected keeps the whole selection, so a
        // multiple selection can be dragged as one.
        if (n > 0 && !(e->modifiers() & Qt::ShiftModifier) && d.seleccionado(n)) {
            // keeps a multiple selection for dragging
        } else if (n > 0) {
            d.seleccionar(n, e->modifiers() & Qt::ShiftModifier);
        } else {
            d.DeselectAllShapes();
        }
        m_d->alSeleccionar(n);
        m_inicio = p;
        m_arrastrando = n > 0;
        // Ctrl at the press marks the drag as a copy; the release also accepts Ctrl held at that
        // point.
        m_copiando = n > 0 && (e->modifiers() & Qt::ControlModifier);
        viewport()->update();
        return;
    }
    // Every other click is read by the dialog from Modo and the connector phase.
    m_d->alHacerClic(p);
}

void VistaEsquema::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = ajustar(mapToScene(e->position().toPoint()));
    // While dragging a selection, the cursor shows whether the drop will copy or move.
    if (m_arrastrando && m_modo == 0)
        viewport()->setCursor((e->modifiers() & Qt::ControlModifier) ? Qt::DragCopyCursor
                                                                     : Qt::SizeAllCursor);
    if (m_modo == -2)
        QGraphicsView::mouseMoveEvent(e);
    // m_actual is the end of every rubber band drawn in drawForeground.
    m_actual = p;
    m_d->alMoverRaton(p);
    viewport()->update();
}

void VistaEsquema::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = ajustar(mapToScene(e->position().toPoint()));
    if (m_modo == -2) {
        QGraphicsView::mouseReleaseEvent(e);
        return;
    }
    // Only the left button ends a drag, and only when a press actually started one.
    if (!m_arrastrando || e->button() != Qt::LeftButton)
        return;
    m_arrastrando = false;
    if (m_modo == 0 && m_d->Modo == QLatin1String("Nada"))
        viewport()->unsetCursor();
    // The displacement from press to release. A zero move makes no edit, so a plain click never
    // adds an undo step.
    const QPointF d = p - m_inicio;
    const bool copiando = m_copiando;
    m_copiando = false;
    if (m_modo == -1) {
        const QRectF r = QRectF(m_inicio, p).normalized();
        Dibujo& dib = m_d->m_editor.dibujo();
        if (!(e->modifiers() & Qt::ShiftModifier))
            dib.DeselectAllShapes();
        for (int n = 1; n <= dib.ShapeCount(); ++n) {
            // Box selection skips grouped shapes, shapes on hidden layers and markers, and takes
            // only shapes lying wholly inside the box.
            if (dib.GroupOf(n) > 0 || !dib.capaVisible(dib.forma(n).capa) || Dibujo::esMarcador(dib.forma(n)))
                continue;
            const QRectF ext = dib.ShapeType(n) == TipoTexto ? dib.cajaTexto(dib.forma(n)) : dib.extension(n);
            if (r.contains(ext))
                dib.seleccionar(n, true);
        }
    } else if (m_modo == 3) {
        if (d.manhattanLength() > 0)
            m_d->cambiar(QStringLiteral("Línea"), [a = m_inicio, p](Dibujo& dib) {
                // The new line is left selected.
                dib.seleccionar(dib.AddLine(a.x(), a.y(), p.x(), p.y()));
            });
    } else if (d.manhattanLength() > 0 && (copiando || (e->modifiers() & Qt::ControlModifier))) {
        // Ctrl held: the dragged selection is copied where it is dropped.
        const QVector<int> sel = m_d->m_editor.dibujo().SelectedShapes();
        m_d->cambiar(QStringLiteral("Copiar"), [sel, d](Dibujo& dib) {
            // Copies are offset by the drop displacement and replace the originals in the
            // selection.
            const QVector<int> copias = dib.copiar(sel, d.x(), d.y());
            dib.DeselectAllShapes();
            for (int n : copias)
                dib.seleccionar(n, true);
        });
    } else if (d.manhattanLength() > 0) {
        const QVector<int> sel = m_d->m_editor.dibujo().SelectedShapes();
        // The whole selection moves by the same displacement as one undo step; nothing moves
        // during the drag itself.
        m_d->cambiar(QStringLiteral("Mover"), [sel, d](Dibujo& dib) {
            for (int n : sel)
                dib.MoveShape(n, d.x(), d.y());
        });
    }
    viewport()->update();
}

void VistaEsquema::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only the left button's double click reaches the dialog, snapped like a single click.
    if (e->button() == Qt::LeftButton)
        m_d->alHacerDobleClic(ajustar(mapToScene(e->position().toPoint())));
}

// ================================================================ frmesquema

frmesquema::frmesquema(int id, QWidget* parent) : QDialog(parent), m_id(id)
{
    setWindowTitle(tr("Diseñador de Esquemas"));
    // The title bar has no close button. Together with reject, this leaves Salir as the only way
    // out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setObjectName(QStringLiteral("frmesquema"));
    m_escena = new QGraphicsScene(this);
    // The item refers to the editor, so any drawing the editor later holds is painted without
    // touching the scene.
    m_escena->addItem(new ItemDibujo(m_editor));
    FlpCAD1 = new VistaEsquema(this);
    FlpCAD1->setScene(m_escena);
    // Minimum canvas size: 728 by 491 pixels.
    FlpCAD1->setMinimumSize(static_cast<int>(10920 * kTwip), static_cast<int>(7365 * kTwip));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    raiz->setSpacing(2);
    construirMenus();
    // The menu bar made by construirMenus is the dialog's only QMenuBar child, so it is found by
    // type.
    raiz->setMenuBar(findChild<QMenuBar*>());
    construirBarras();
    raiz->addWidget(Toolbar1);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Toolbar2);
    fila->addWidget(FlpCAD1, 1);
    raiz->addLayout(fila, 1);
    // The help frame floats over the canvas outside any layout, so it is built last.
    construirAyuda();

    // Start-up: the world window, the grid, the fonts.
    Dibujo& d = m_editor.dibujo();
    // A 200 by 200 world window. It is kept as m_vistaInicial, which the zoom levels and opened
    // drawings return to.
    d.SetWorldWindow(0, 0, 200, 200);
    m_vistaInicial = d.vista();
    // Font sizes 1 to 11 are stored in m_fuentes[0] to m_fuentes[10]; FuenteActual indexes this
    // array.
    for (int i = 0; i < 11; ++i)
        m_fuentes[i] = d.AddFont(QStringLiteral("Arial, %1, N").arg(i + 1));
    FlpCAD1->pasoRejilla = 5;
    FlpCAD1->rejillaVisible = true;
    // Mode 2 shows the grid without snapping to it.
    FlpCAD1->modoRejilla = 2;
    resize(static_cast<int>(11430 * kTwip), static_cast<int>(8175 * kTwip));
    layout()->activate(); // the surface has its size before the window shows
    FlpCAD1->fijarVista(m_vistaInicial);
    actualizar();
}

frmesquema::~frmesquema() = default;

// Finds a menu or toolbar action by object name; gives null when no action has that name.
QAction* frmesquema::accion(const QString& nombre) const
{
    return findChild<QAction*>(nombre);
}

bool frmesquema::recuadroPulsado() const
{
    return m_recuadro && m_recuadro->isChecked();
}

// The pick distance in world units. At a scale of 2.45, 14 pixels are about 5.7 units; 3 units are
// used if the scale is not positive.
double frmesquema::tolerancia() const
{
    // 14 pixels of the screen in world units.
    const double escala = FlpCAD1->transform().m11();
    return escala > 0 ? 14 / escala : 3;
}

// Undo and redo are enabled from the editor's history after every change.
void frmesquema::actualizar()
{
    if (QAction* a = accion(QStringLiteral("mnuPatras")))
        a->setEnabled(m_editor.puedeDeshacer());
    if (QAction* a = accion(QStringLiteral("mnuRehacer")))
        a->setEnabled(m_editor.puedeRehacer());
    FlpCAD1->viewport()->update();
}

// Runs the action on the drawing as one named undo step, then refreshes the actions and the view.
// Callers that capture results by reference read them as soon as this returns.
void frmesquema::cambiar(const QString& texto, const std::function<void(Dibujo&)>& accion)
{
    m_editor.ejecutar(texto, accion);
    actualizar();
}

// ---------------------------------------------------------------- menus

void frmesquema::construirMenus()
{
    // The menu bar is parented to the dialog; the constructor finds it by type.
    auto* barra = new QMenuBar(this);
    // Every action gets an object name, so accion() can find it later.
    auto item = [this](QMenu* m, const QString& texto, const QString& nombre, auto&& f) {
        QAction* a = m->addAction(texto);
        a->setObjectName(nombre);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QMenu* esq = barra->addMenu(tr("&Esquemas"));
    item(esq, tr("&Guardar"), QStringLiteral("mnuGuardarEsquema"), [this] { Guardar(); });
    item(esq, tr("&Imprimir"), QStringLiteral("mnuImprimir"), [this] { Imprimir(); });
    item(esq, tr("&Exportar…"), QStringLiteral("mnuExportar"), [this] { Exportar(); });
    item(esq, tr("Generar desde el cuadro de circuitos"), QStringLiteral("mnuGenerar"),
         [this] { generarDesdeCuadro(); });
    QMenu* plant = esq->addMenu(tr("&Plantillas"));
    item(plant, tr("&Abrir Plantilla"), QStringLiteral("mnuAbrirEsquema"), [this] { AbrirPlantilla(); });
    item(plant, tr("&Guardar como Plantilla"), QStringLiteral("mnuGuardar"),
         [this] { GuardarComoPlantilla(); });
    item(esq, tr("&Salir"), QStringLiteral("mnuSalir"), [this] { Salir(); });

    static const char* captions[] = {QT_TR_NOOP("&Bobina"),           QT_TR_NOOP("&Contador"),
                                     QT_TR_NOOP("Caja de &Fusibles"), QT_TR_NOOP("&Reloj"),
                                     QT_TR_NOOP("C&onmutador"),       QT_TR_NOOP("&Diferencial"),
                                     QT_TR_NOOP("&Interruptor"),      QT_TR_NOOP("&Magnetotérmico")};
    // Horizontal elements get odd indices and vertical ones even, from 2i+1+v; for example "Reloj"
    // (i = 3) is 7 in the horizontal menu and 8 in the vertical one. Choosing one only arms the
    // tool; the next click places it.
    for (int v = 0; v < 2; ++v) {
        QMenu* m = barra->addMenu(v == 0 ? tr("Elementos &Horizontales") : tr("Elementos &Verticales"));
        for (int i = 0; i < 8; ++i) {
            const int indice = 2 * i + 1 + v;
            item(m, tr(captions[i]), QStringLiteral("mnuElemento%1").arg(indice), [this, indice] {
                cancelarHerramienta();
                Modo = QStringLiteral("Elemento");
                ElementoActual = indice;
            });
        }
    }
    QMenu* con = barra->addMenu(tr("&Conexiones"));
    item(con, tr("Conexión &Recta"), QStringLiteral("mnuConexionRecta"), [this] {
        Modo = QStringLiteral("Nada");
        ConectorRecto();
    });
    item(con, tr("Conexión en &Ángulo"), QStringLiteral("mnuConexionAngulo"), [this] {
        Modo = QStringLiteral("Nada");
        ConectorAngulo();
    });
    // Puts the click handler into Conexion mode with 3, so the next click adds a connection point.
    item(con, tr("&Punto de Conexión"), QStringLiteral("mnuPuntoConexion"), [this] {
        Modo = QStringLiteral("Conexion");
        ElementoActual = 3;
    });

    QMenu* zm = barra->addMenu(tr("&Zoom"));
    // The object name comes from the Spanish caption, whatever the language shown.
    const QList<QPair<const char*, double>> niveles = {
        {"50%", -0.5},  {"75%", -0.25}, {QT_TR_NOOP("&Vista Normal"), 0},
        {"125%", 0.25}, {"150%", 0.5},  {"200%", 0.8}};
    for (const auto& [texto, f] : niveles) {
        QAction* a = zm->addAction(tr(texto));
        a->setCheckable(true);
        a->setChecked(f == 0);
        // The name drops '&', '%' and spaces from the untranslated text: "50%" gives mnuZoom50 and
        // "&Vista Normal" gives mnuZoomVistaNormal.
        a->setObjectName(QStringLiteral("mnuZoom") +
                         QString::fromUtf8(texto).remove('&').remove('%').remove(' '));
        const double factor = f;
        connect(a, &QAction::triggered, this, [this, a, factor] { zoom(factor, a); });
        m_zoom.append(a);
    }

    QMenu* her = barra->addMenu(tr("&Herramientas"));
    QAction* hz = her->addAction(tr("&Herramienta Zoom"));
    QAction* hd = her->addAction(tr("Herramienta &Desplazamiento"));
    QAction* hn = her->addAction(tr("&Selección Normal"));
    QAction* hm = her->addAction(tr("&Selección Múltiple"));
    for (QAction* a : {hz, hd, hn, hm})
        a->setCheckable(true);
    hz->setObjectName(QStringLiteral("mnuZoomTool"));
    hd->setObjectName(QStringLiteral("mnuDespla"));
    hn->setObjectName(QStringLiteral("mnuSeleccionNormal"));
    hm->setObjectName(QStringLiteral("mnuSeleccionMultiple"));
    // Keeps the four pointer tools exclusive by hand: all are unchecked, then only the chosen one
    // gets the given state.
    auto solo = [hz, hd, hn, hm](QAction* a, bool marcado) {
        for (QAction* o : {hz, hd, hn, hm})
            o->setChecked(false);
        a->setChecked(marcado);
    };
    // The zoom tool clears the zoom-level checks, since clicks will now set the view freely.
    connect(hz, &QAction::triggered, this, [this, hz, solo] {
        for (QAction* a : std::as_const(m_zoom))
            a->setChecked(false);
        solo(hz, true);
        FlpCAD1->setMouseMode(-3);
    });
    // Panning toggles: a second use returns to normal selection and unchecks the item.
    connect(hd, &QAction::triggered, this, [this, hd, solo] {
        const bool estaba = FlpCAD1->mouseMode() == -2;
        solo(hd, !estaba);
        FlpCAD1->setMouseMode(estaba ? 0 : -2);
    });
    connect(hn, &QAction::triggered, this, [this, hn, solo] {
        solo(hn, true);
        FlpCAD1->setMouseMode(0);
    });
    connect(hm, &QAction::triggered, this, [this, hm, solo] {
        solo(hm, true);
        FlpCAD1->setMouseMode(-1);
    });
    her->addSeparator();
    QAction* des =
        item(her, tr("&Deshacer última acción"), QStringLiteral("mnuPatras"), [this] { deshacer(); });
    des->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* reh = item(her, tr("&Rehacer"), QStringLiteral("mnuRehacer"), [this] { rehacer(); });
    reh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));

    QMenu* vis = barra->addMenu(tr("&Vistas"));
    item(vis, tr("&Limpiar Pantalla"), QStringLiteral("mnuLimpiar"), [this] {
        // Clearing is an undo step like any edit. The frame button is unchecked because the frame
        // is cleared with everything else.
        cambiar(QStringLiteral("Limpiar"), [](Dibujo& d) { d.ClearDrawing(); });
        if (m_recuadro)
            m_recuadro->setChecked(false);
    });
    QAction* enl = vis->addAction(tr("&Ver Enlaces"));
    enl->setObjectName(QStringLiteral("mnuVerEnlaces"));
    enl->setCheckable(true);
    connect(enl, &QAction::toggled, this, [this](bool on) {
        FlpCAD1->verEnlaces = on;
        FlpCAD1->viewport()->update();
    });
    QMenu* rej = vis->addMenu(tr("&Rejilla"));
    QAction* mostrar = rej->addAction(tr("&Mostrar Rejilla"));
    mostrar->setObjectName(QStringLiteral("mnuMostrarRejilla"));
    // The caption itself holds the state: while it reads "Ocultar", the grid is shown. Showing it
    // sets grid mode 2, which also stops snapping.
    connect(mostrar, &QAction::triggered, this, [this, mostrar] {
        if (mostrar->text() != tr("&Ocultar Rejilla")) {
            mostrar->setText(tr("&Ocultar Rejilla"));
            FlpCAD1->rejillaVisible = true;
            FlpCAD1->modoRejilla = 2;
        } else {
            mostrar->setText(tr("&Mostrar Rejilla"));
            FlpCAD1->rejillaVisible = false;
        }
        FlpCAD1->viewport()->update();
    });
    QAction* ajustarR = rej->addAction(tr("&Ajustar a Rejilla"));
    ajustarR->setObjectName(QStringLiteral("mnuAjustarRejilla"));
    ajustarR->setCheckable(true);
    // Snapping on also shows the grid (mode 1); off sets mode 0 and leaves visibility alone.
    connect(ajustarR, &QAction::triggered, this, [this, ajustarR, mostrar](bool on) {
        ajustarR->setChecked(on);
        if (on) {
            mostrar->setText(tr("&Ocultar Rejilla"));
            FlpCAD1->rejillaVisible = true;
        }
        FlpCAD1->modoRejilla = on ? 1 : 0;
        FlpCAD1->viewport()->update();
    });
    QMenu* tam = rej->addMenu(tr("&Tamaño Rejilla"));
    // Grid steps of 5, 10, 15 and 20 world units, checked exclusively by tamanoRejilla.
    for (int s : {5, 10, 15, 20}) {
        QAction* a = tam->addAction(QString::number(s));
        a->setCheckable(true);
        a->setObjectName(QStringLiteral("mnuRejilla%1").arg(s));
        connect(a, &QAction::triggered, this, [this, a, s] { tamanoRejilla(s, a); });
        m_rejilla.append(a);
    }
}

// Each level starts from the initial window, so levels never compound: choosing 150% twice gives
// the same view. Vista Normal (0) restores the initial window itself.
void frmesquema::zoom(double f, QAction* item)
{
    for (QAction* a : std::as_const(m_zoom))
        a->setChecked(false);
    item->setChecked(true);
    Dibujo& d = m_editor.dibujo();
    d.SetWorldWindow(m_vistaInicial.left(), m_vistaInicial.top(), m_vistaInicial.right(),
                     m_vistaInicial.bottom());
    if (f != 0)
        d.ZoomBy(f);
    FlpCAD1->fijarVista(d.vista());
}

void frmesquema::tamanoRejilla(int s, QAction* item)
{
    for (QAction* a : std::as_const(m_rejilla))
        a->setChecked(false);
    item->setChecked(true);
    // A new step also makes the grid visible.
    FlpCAD1->pasoRejilla = s;
    FlpCAD1->rejillaVisible = true;
    FlpCAD1->viewport()->update();
}

// ---------------------------------------------------------------- toolbars

void frmesquema::construirBarras()
{
    // The top toolbar holds the symbol tools and is 44 pixels high (660 twips).
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(26, 26));
    Toolbar1->setFixedHeight(static_cast<int>(660 * kTwip));
    for (int i = 1; i <= 19; ++i) {
        // Buttons up to kNumElementos show their symbol's own drawing; the later ones up to 19
        // show a blue "?" labelled as help.
        QAction* a = Toolbar1->addAction(i <= kNumElementos ? iconoSimbolo(i)
                                                            : iconoTexto(QStringLiteral("?"), Qt::blue),
                                         i <= kNumElementos ? tituloElemento(i) : tr("Ayuda"));
        a->setToolTip(a->text());
        a->setCheckable(true);
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { toolbar1(i); });
    }
    // A button that generates the schematic from the installation's circuit table, outside the
    // numbered tool indices.
    QAction* generar = Toolbar1->addAction(iconoGenerar(), tr("Generar desde el cuadro de circuitos"));
    generar->setToolTip(generar->text());
    generar->setObjectName(QStringLiteral("Toolbar1_Generar"));
    connect(generar, &QAction::triggered, this, [this] { generarDesdeCuadro(); });
    // The tips are listed in tool index order: tip i-1 is the caption of Toolbar2 button i,
    // handled by toolbar2(i).
    static const char* tips[] = {QT_TR_NOOP("Conector Recto"),
                                 QT_TR_NOOP("Conector en ángulo"),
                                 QT_TR_NOOP("Punto de Conexión"),
                                 QT_TR_NOOP("Insertar Texto"),
                                 QT_TR_NOOP("Aumentar el tamaño de la fuente"),
                                 QT_TR_NOOP("Diminuir el tamaño de la fuente"),
                                 QT_TR_NOOP("Girar el texto"),
                                 QT_TR_NOOP("Línea recta"),
                                 QT_TR_NOOP("Alineación Vertical"),
                                 QT_TR_NOOP("Alineación Horizontal"),
                                 QT_TR_NOOP("Selección simple"),
                                 QT_TR_NOOP("Selección Múltiple"),
                                 QT_TR_NOOP("Activar/Desactivar marco"),
                                 QT_TR_NOOP("Igualar espacio horizontal"),
                                 QT_TR_NOOP("Igualar espacio vertical"),
                                 QT_TR_NOOP("Escapar cable")};
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setOrientation(Qt::Vertical);
    Toolbar2->setIconSize(QSize(22, 22));
    for (int i = 1; i <= 16; ++i) {
        QAction* a = Toolbar2->addAction(iconoHerramienta(i), tr(tips[i - 1]));
        a->setToolTip(a->text());
        a->setObjectName(QStringLiteral("Toolbar2_%1").arg(i));
        // Button 13 is the only checkable one here. Its state is the frame switch that
        // recuadroPulsado reads and that Guardar stores.
        if (i == 13) {
            a->setCheckable(true);
            m_recuadro = a;
        }
        connect(a, &QAction::triggered, this, [this, i] { toolbar2(i); });
    }
}

void frmesquema::construirAyuda()
{
    // A pale yellow box of help, placed over the canvas at 48 by 80 pixels and hidden until the
    // help tool shows it.
    fra_Ayuda = new QFrame(this);
    fra_Ayuda->setObjectName(QStringLiteral("fra_Ayuda"));
    fra_Ayuda->setAutoFillBackground(true);
    QPalette pal = fra_Ayuda->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    fra_Ayuda->setPalette(pal);
    fra_Ayuda->setFrameShape(QFrame::Box);
    fra_Ayuda->setGeometry(static_cast<int>(720 * kTwip), static_cast<int>(1200 * kTwip),
                           static_cast<int>(4095 * kTwip), static_cast<int>(4575 * kTwip));
    auto* l = new QVBoxLayout(fra_Ayuda);
    auto* cerrar = new QLabel(QStringLiteral("<b><font color='red'>X</font></b>"), fra_Ayuda);
    cerrar->setToolTip(tr("Cerrar ayuda"));
    cerrar->setAlignment(Qt::AlignRight);
    cerrar->setCursor(Qt::PointingHandCursor);
    // The label is not a button, so its clicks reach the dialog through eventFilter.
    cerrar->installEventFilter(this);
    cerrar->setObjectName(QStringLiteral("lbl_Cerrar"));
    l->addWidget(cerrar);
    auto texto = [&](const QString& titulo, const QString& cuerpo) {
        // The title is HTML (bold), while the body is escaped, so characters such as the "<Ctrl>"
        // in the copy text show as written.
        auto* t = new QLabel(
            QStringLiteral("<b>") + titulo + QStringLiteral("</b> ") + cuerpo.toHtmlEscaped(), fra_Ayuda);
        t->setWordWrap(true);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(8.25);
        t->setFont(f);
        l->addWidget(t);
    };
    texto(tr("Ajustar a rejilla:"),
          tr("si se desea ajustar el cursor a un punto de la rejilla, basta con hacer clic con el botón "
             "derecho en el área de diseño y el cursor se posicionará en el punto de la rejilla que el "
             "programa detecte como el más cercano al punto sobre el que se ha hecho clic."));
    texto(tr("Copiar elementos:"),
          tr("primero seleccione el elemento que desea copiar (haciendo clic en él o empleando la "
             "herramienta de selección simple). A continuación pulse la tecla Control (<Ctrl>). Verá "
             "que el cursor cambia de apariencia. Manteniendo esta tecla pulsada, hay que hacer clic en "
             "el elemento y, mateniendo el botón izquierdo del ratón presionado, se arrastrará el "
             "elemento hasta la posición deseada. Se podrá observar como, desde el elemento origen, se "
             "crea un nuevo elemento igual a él. Para finalizar la operación, basta con dejar de pulsar "
             "el botón izquierdo del ratón."));
    // As tall as its text needs at the frame's width.
    fra_Ayuda->setFixedWidth(static_cast<int>(4095 * kTwip));
    // At least 305 pixels high (4575 twips), or whatever the wrapped text needs at 273 pixels
    // wide.
    fra_Ayuda->setFixedHeight(
        std::max(static_cast<int>(4575 * kTwip), l->heightForWidth(fra_Ayuda->width())));
    fra_Ayuda->hide();
}

bool frmesquema::eventFilter(QObject* objeto, QEvent* evento)
{
    // Releasing the mouse on the red X hides the help; the label is recognised by its object name.
    if (objeto->objectName() == QLatin1String("lbl_Cerrar") && evento->type() == QEvent::MouseButtonRelease) {
        fra_Ayuda->hide();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmesquema::toolbar1(int indice)
{
    // The symbol buttons are kept exclusive by hand: all are unchecked and only the chosen one is
    // checked again at the end.
    for (QAction* a : Toolbar1->actions())
        a->setChecked(false);
    // Any tool in progress is cancelled first, which also sets Modo to "Nada"; Elemento mode is
    // set afterwards.
    cancelarHerramienta();
    Modo = QStringLiteral("Elemento");
    ElementoActual = indice;
    FlpCAD1->viewport()->setCursor(Qt::ArrowCursor); // the selection pointer
    // Index 19 also shows the help frame; as an element index it makes the next click start a
    // polyline (see alHacerClic).
    if (indice == 19)
        fra_Ayuda->show(), fra_Ayuda->raise();
    accion(QStringLiteral("Toolbar1_%1").arg(indice))->setChecked(true);
}

void frmesquema::toolbar2(int indice)
{
    // Every tool button leaves any symbol tool: Modo goes back to "Nada" and the symbol buttons
    // are unchecked.
    Modo = QStringLiteral("Nada");
    FlpCAD1->viewport()->unsetCursor();
    for (QAction* a : Toolbar1->actions())
        a->setChecked(false);
    Dibujo& d = m_editor.dibujo();
    // The selection is taken before the switch, so each action works on the shapes selected when
    // the button was pressed.
    const QVector<int> sel = d.SelectedShapes();
    switch (indice) {
    case 1:
        ConectorRecto();
        break;
    case 2:
        ConectorAngulo();
        break;
    case 3:
        Modo = QStringLiteral("Conexion");
        ElementoActual = 3;
        break;
    case 4:
        Modo = QStringLiteral("Conexion");
        ElementoActual = 4;
        break;
    case 5:
    case 6: {
        int& actual = FuenteActual;
        // The font index stays within 0 to 10. From 3, "bigger" gives 4, which is m_fuentes[4]
        // (size 5). The index moves even when the remembered shape is not a text; only a text gets
        // the font.
        if ((indice == 5 && actual < 10) || (indice == 6 && actual > 0)) {
            actual += indice == 5 ? 1 : -1;
            const int fuente = m_fuentes[actual];
            const int n = ShapeSeleccionado;
            cambiar(QStringLiteral("Fuente"), [n, fuente](Dibujo& dib) {
                if (dib.ShapeType(n) == TipoTexto)
                    dib.forma(n).fuente = fuente;
            });
        }
        break;
    }
    case 7: {
        const int n = ShapeSeleccionado;
        // Turns the remembered shape by 90 degrees about its first point, and only if it is a
        // text.
        cambiar(QStringLiteral("Girar"), [n](Dibujo& dib) {
            if (dib.ShapeType(n) == TipoTexto)
                dib.RotateShape(n, 90, dib.PointX(n, 0), dib.PointY(n, 0));
        });
        break;
    }
    case 8:
        FlpCAD1->setMouseMode(3);
        break;
    case 9:
        cambiar(QStringLiteral("Alineación vertical"), [sel](Dibujo& dib) { AlinearVertical(dib, sel); });
        break;
    case 10:
        cambiar(QStringLiteral("Alineación horizontal"), [sel](Dibujo& dib) { AlinearHorizontal(dib, sel); });
        break;
    case 11:
        FlpCAD1->setMouseMode(0);
        break;
    case 12:
        FlpCAD1->setMouseMode(-1);
        break;
    case 13:
        // The check state has already toggled when this runs, so it says whether the frame is
        // wanted.
        ponerRecuadro(recuadroPulsado());
        break;
    case 14:
    case 15:
        if (!sel.isEmpty()) {
            bool ok = true;
            // The spacing runs as an undo step. A false result from the helper is logged, without
            // showing it, as a division by zero.
            cambiar(QStringLiteral("Espaciado"), [sel, indice, &ok](Dibujo& dib) {
                ok = indice == 14 ? SeparacionHorizontal(dib, sel) : SeparacionVertical(dib, sel);
            });
            if (!ok)
                registrar(indice == 14 ? QStringLiteral("SeparacionHorizontal")
                                       : QStringLiteral("SeparacionVertical"),
                          QStringLiteral("División por cero"), false);
        }
        break;
    case 16:
        cambiar(QStringLiteral("Escapar cable"), [sel](Dibujo& dib) { EscaparCable(dib, sel); });
        break;
    default:
        break;
    }
    actualizar();
}

void frmesquema::generarDesdeCuadro()
{
    cancelarHerramienta();
    const QString titulo = tr("Generar desde el cuadro de circuitos");
    DatosEsquema datos;
    QString error;
    // The circuit data of installation m_id comes from the database. A read error is logged and
    // shown, and nothing changes.
    if (!leerDatosEsquema(Module1::ConexionBD(), m_id, &datos, &error)) {
        registrar(QStringLiteral("generarDesdeCuadro"), error, true);
        return;
    }
    if (datos.numCircuitos() == 0) {
        avisos().mensaje(tr("El cuadro de circuitos de la instalación no tiene ningún circuito.\n\n"
                            "Rellene la Memoria Técnica III y guarde la instalación antes de "
                            "generar el esquema."),
                         titulo, Icono::Exclamacion);
        return;
    }
    bool conFormas = false;
    // The search stops at the first shape that is not a marker; markers alone do not count as
    // content.
    for (int n = 1; n <= m_editor.dibujo().ShapeCount() && !conFormas; ++n)
        conFormas = !Dibujo::esMarcador(m_editor.dibujo().forma(n));
    // Replacing existing shapes needs a Yes; No is the default answer.
    if (conFormas && avisos().mensaje(tr("El dibujo actual tiene elementos. ¿Desea sustituirlos por el "
                                         "esquema generado desde el cuadro de circuitos?"),
                                      titulo, Icono::Pregunta, Botones::SiNo, Respuesta::No) != Respuesta::Si)
        return;
    cambiar(QStringLiteral("Generar esquema"), [datos](Dibujo& d) { GenerarEsquema(d, datos); });
    if (m_recuadro)
        m_recuadro->setChecked(tieneRecuadro(m_editor.dibujo()));
    // The view is fitted to the window the generated drawing now carries.
    FlpCAD1->fijarVista(m_editor.dibujo().vista());
}

void frmesquema::ponerRecuadro(bool pulsado)
{
    // Unchecked: the frame goes and the shapes of layer kCapaDibujo are deselected, as one undo
    // step.
    if (!pulsado) {
        cambiar(QStringLiteral("Quitar marco"), [](Dibujo& d) {
            quitarRecuadro(d);
            d.DeselectLayerShapes(kCapaDibujo);
        });
        return;
    }
    DatosRecuadro datos;
    QString error;
    // A failed read is only logged; the frame is still drawn from the data as returned.
    if (!leerDatosRecuadro(Module1::ConexionBD(), m_id, &datos, &error))
        registrar(QStringLiteral("ActivarRecuadro"), error, false);
    const int fuente = m_fuentes[4];
    cambiar(QStringLiteral("Marco"), [datos, fuente](Dibujo& d) {
        // Any old frame is removed first, so redrawing never leaves two. Font m_fuentes[4] is
        // used.
        quitarRecuadro(d);
        ActivarRecuadro(d, datos, fuente);
    });
}

// ---------------------------------------------------------------- connectors

void frmesquema::ConectorRecto()
{
    // Phase 1 waits for a click on a connection point; the selection is dropped, so clicks do not
    // also drag shapes.
    FaseConexion = 1;
    ModoAngulo = false;
    m_bajoCursor = {};
    m_editor.dibujo().DeselectAllShapes();
    FlpCAD1->setMouseMode(0);
    FlpCAD1->viewport()->setCursor(Qt::CrossCursor);
}

void frmesquema::ConectorAngulo()
{
    // The angled tool also clears earlier vertices and the origin, since alHacerClic appends to
    // them.
    FaseConexion = 1;
    ModoAngulo = true;
    m_bajoCursor = {};
    m_vertices.clear();
    m_origen = {};
    m_editor.dibujo().DeselectAllShapes();
    FlpCAD1->setMouseMode(0);
    FlpCAD1->viewport()->setCursor(Qt::CrossCursor);
}

void frmesquema::alMoverRaton(QPointF p)
{
    // Outside a connector tool, the point under the cursor is not tracked. A found point with
    // forma 0 means none was within the tolerance.
    if (FaseConexion > 0)
        m_bajoCursor = m_editor.dibujo().NearestConnectionPoint(tolerancia(), p.x(), p.y());
}

void frmesquema::alHacerClic(QPointF p)
{
    if (Modo == QLatin1String("Elemento")) {
        // Element 19 is a free polyline: the view takes mode 5 and this click is its first point.
        if (ElementoActual == 19) {
            FlpCAD1->setMouseMode(5);
            m_polilinea = {p};
            return;
        }
        const int e = ElementoActual;
        // The element is placed 5 units up and to the left of the click.
        cambiar(tituloElemento(e), [e, p](Dibujo& d) { ElementoEnCoordenadas(d, e, p.x() - 5, p.y() - 5); });
        return;
    }
    if (Modo == QLatin1String("Conexion")) {
        if (ElementoActual == 3) {
            cambiar(QStringLiteral("Punto de conexión"), [p](Dibujo& d) { PuntoConexion(d, p.x(), p.y()); });
        } else if (ElementoActual == 4) {
            // A text: typed at once, in the fourth font.
            const std::optional<QString> t = avisos().entrada(tr("Texto:"), tr("Insertar Texto"));
            if (!t || t->isEmpty())
                return;
            // New texts use font index 3, and FuenteActual is set to match, so the size buttons
            // step from there.
            FuenteActual = 3;
            const int fuente = m_fuentes[3];
            cambiar(QStringLiteral("Texto"), [p, fuente, texto = *t](Dibujo& d) {
                const int n = Texto(d, p.x(), p.y(), fuente);
                d.forma(n).texto = texto;
            });
        }
        return;
    }
    // "Nada": the connector phases.
    alMoverRaton(p);
    // Angled connector: the first click fixes the origin, which may be free space (forma 0). While
    // the list holds 10 points or fewer, one more is added, so at most 11 are placed; the next
    // click warns and finishes.
    if (ModoAngulo && FaseConexion == 1) {
        if (m_vertices.isEmpty())
            m_origen = m_bajoCursor;
        if (m_vertices.size() <= 10) {
            // When the origin is a connection point, the first vertex is that point and not the
            // click.
            m_vertices.append(m_origen.forma > 0 && m_vertices.isEmpty() ? m_origen.posicion : p);
        } else {
            avisos().mensaje(tr("El número máximo de segmentos es de diez"), tr("Demasiados lados"),
                             Icono::Exclamacion);
            terminarAngulo();
        }
        return;
    }
    // Phase 1 of a straight connector ignores clicks away from any connection point.
    if (FaseConexion == 1) {
        if (m_bajoCursor.forma == 0)
            return; // no connection point under the pointer yet
        m_origen = m_bajoCursor;
        FaseConexion = 2;
        return;
    }
    // Phase 2 ends the tool whatever happens: a click on no point, or on the origin's own shape,
    // cancels the connector.
    if (FaseConexion == 2) {
        const Dibujo::Cercano o = m_origen, dest = m_bajoCursor;
        FaseConexion = 0;
        FlpCAD1->viewport()->unsetCursor();
        if (dest.forma == 0 || dest.forma == o.forma) {
            FlpCAD1->viewport()->update();
            return;
        }
        ResultadoConector r;
        cambiar(QStringLiteral("Conector recto"),
                [&r, o, dest](Dibujo& d) { r = conectorRecto(d, o.forma, o.punto, dest.forma, dest.punto); });
        if (!r.aviso.isEmpty())
            avisos().mensaje(r.aviso, r.titulo, Icono::Exclamacion);
    }
}

void frmesquema::terminarAngulo()
{
    ModoAngulo = false;
    FaseConexion = 0;
    const Dibujo::Cercano o = m_origen, dest = m_bajoCursor;
    // The first vertex is the origin's point itself when there was one.
    QVector<QPointF> v = m_vertices;
    // The origin's point was stored as the first vertex, but the connector routine takes the
    // origin separately, so it is dropped here.
    if (o.forma > 0 && !v.isEmpty())
        v.removeFirst();
    m_vertices.clear();
    FlpCAD1->viewport()->unsetCursor();
    // Nothing is created with neither an end point nor a free vertex, for example after a single
    // click in empty space.
    if (dest.forma > 0 || v.size() >= 1)
        cambiar(QStringLiteral("Conector en ángulo"),
                [o, dest, v](Dibujo& d) { conectorAngulo(d, o.forma, o.punto, v, dest.forma, dest.punto); });
    FlpCAD1->setMouseMode(0);
    actualizar();
}

void frmesquema::alHacerDobleClic(QPointF p)
{
    if (ModoAngulo) {
        alMoverRaton(p);
        // The double click's first click stored its point: it is the end.
        if (!m_vertices.isEmpty() && m_bajoCursor.forma > 0)
            m_vertices.removeLast();
        terminarAngulo();
        return;
    }
    // Finishing a polyline needs at least two points; the shape is grouped as one undo step and
    // the tool returns to selection.
    if (FlpCAD1->mouseMode() == 5) {
        QVector<QPointF> puntos = m_polilinea;
        m_polilinea.clear();
        FlpCAD1->setMouseMode(0);
        Modo = QStringLiteral("Nada");
        if (puntos.size() >= 2)
            cambiar(QStringLiteral("Polilínea"), [puntos](Dibujo& d) {
                const int n = d.AddShape(TipoPolilinea);
                d.forma(n).puntos = puntos;
                agruparPolilinea(d, n);
            });
        return;
    }
    // A label for the last shape created.
    Dibujo& d = m_editor.dibujo();
    const int n = ShapeSeleccionado;
    // A label is offered only for the newest shape, when it is the one last clicked and not itself
    // a text.
    if (n <= 0 || n != d.ShapeCount() || d.ShapeType(n) == TipoTexto)
        return;
    const std::optional<QString> t = avisos().entrada(tr("Texto:"), tr("Insertar Texto"));
    if (!t || t->isEmpty())
        return;
    const int fuente = m_fuentes[FuenteActual];
    cambiar(QStringLiteral("Etiqueta"), [n, fuente, texto = *t](Dibujo& dib) {
        QPointF a;
        int k = 4; // the middle of points 0 and 1
        // On a polyline the label sits at the shape's point nearest its first point, and k is that
        // point's index. Other shapes use the midpoint of points 0 and 1 with k = 4.
        if (dib.ShapeType(n) == TipoPolilinea) {
            const auto c = dib.NearestPointOfShape(n, dib.PointX(n, 0), dib.PointY(n, 0));
            a = c.posicion;
            k = c.punto;
        } else {
            a = QPointF((dib.PointX(n, 0) + dib.PointX(n, 1)) / 2, (dib.PointY(n, 0) + dib.PointY(n, 1)) / 2);
        }
        const int t = Texto(dib, a.x(), a.y(), fuente);
        dib.forma(t).texto = texto;
        // Linked: the label goes wherever its shape goes.
        if (k >= 0)
            dib.forma(t).extremos[0] = Enlace{n, k};
    });
}

void frmesquema::alSeleccionar(int n)
{
    // n is 0 when the click found no shape, which the label and font tools then skip.
    ShapeSeleccionado = n;
}

void frmesquema::cancelarHerramienta()
{
    // Returns every piece of tool state to idle. The symbol buttons' checks are left for the
    // callers.
    FlpCAD1->setMouseMode(0);
    FaseConexion = 0;
    ModoAngulo = false;
    m_vertices.clear();
    m_polilinea.clear();
    m_bajoCursor = {};
    m_editor.dibujo().DeselectAllShapes();
    Modo = QStringLiteral("Nada");
    FlpCAD1->viewport()->unsetCursor();
    FlpCAD1->viewport()->update();
}

// ---------------------------------------------------------------- keys and undo

void frmesquema::keyPressEvent(QKeyEvent* e)
{
    Dibujo& d = m_editor.dibujo();
    const QVector<int> sel = d.SelectedShapes();
    switch (e->key()) {
    case Qt::Key_Delete:
        // Shapes are numbered 1 to ShapeCount, so deleting from the highest number down never
        // changes which shape a lower number still to be deleted names.
        cambiar(QStringLiteral("Borrar"), [sel](Dibujo& dib) {
            QVector<int> orden = sel;
            std::sort(orden.begin(), orden.end(), std::greater<int>());
            for (int n : orden)
                dib.DeleteShape(n);
            dib.DeselectAllShapes();
        });
        // The remembered shape may have been deleted, so label and font tools forget it.
        ShapeSeleccionado = 0;
        return;
    case Qt::Key_Z:
    case Qt::Key_Y:
        // Ctrl+Z / Ctrl+Y when the menu shortcut did not take the key.
        if (e->modifiers() == Qt::ControlModifier) {
            if (e->key() == Qt::Key_Z)
                deshacer();
            else
                rehacer();
            return;
        }
        break;
    case Qt::Key_Escape:
        // The first Escape drops the tool, the selection or the help; with
        // nothing of that left, Escape leaves as "&Salir" does.
        if (!enReposo()) {
            fra_Ayuda->hide();
            cancelarHerramienta();
            for (QAction* a : Toolbar1->actions())
                a->setChecked(false);
        } else {
            Salir();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (sel.isEmpty())
            break;
        // Arrows move by the grid step when snapping, or else by 1 unit; with a step of 10, Left
        // moves the selection by -10.
        const double paso = FlpCAD1->modoRejilla == 1 ? FlpCAD1->pasoRejilla : 1;
        const double dx = e->key() == Qt::Key_Left ? -paso : e->key() == Qt::Key_Right ? paso : 0;
        const double dy = e->key() == Qt::Key_Up ? -paso : e->key() == Qt::Key_Down ? paso : 0;
        cambiar(QStringLiteral("Mover"), [sel, dx, dy](Dibujo& dib) {
            for (int n : sel)
                dib.MoveShape(n, dx, dy);
        });
        return;
    }
    default:
        break;
    }
    // Other keys, and unhandled arrows or letters, go to the base dialog.
    QDialog::keyPressEvent(e);
}

void frmesquema::deshacer()
{
    if (m_editor.puedeDeshacer())
        m_editor.deshacer();
    // The restored drawing carries its own world window, so the view's window is set on it again.
    FlpCAD1->ajustarVista();
    actualizar();
}

void frmesquema::rehacer()
{
    if (m_editor.puedeRehacer())
        m_editor.rehacer();
    FlpCAD1->ajustarVista();
    actualizar();
}

bool frmesquema::enReposo()
{
    const bool herramienta = std::any_of(Toolbar1->actions().cbegin(), Toolbar1->actions().cend(),
                                         [](const QAction* a) { return a->isChecked(); });
    // Idle means no tool, no connector, no polyline, no checked symbol button, help hidden and
    // nothing selected. Only then does Escape leave.
    return Modo == QLatin1String("Nada") && FlpCAD1->mouseMode() == 0 && FaseConexion == 0 &&
           m_vertices.isEmpty() && m_polilinea.isEmpty() && !herramienta && fra_Ayuda->isHidden() &&
           m_editor.dibujo().SelectedShapes().isEmpty();
}

bool frmesquema::cambiosSinGuardar()
{
    // Unsaved means the history has moved away from its clean point, or the frame switch differs
    // from its saved state.
    return !m_editor.pila().isClean() || recuadroPulsado() != m_recuadroGuardado;
}

void frmesquema::reject()
{
    // Escape and close requests reach here; only Salir, by setting m_saliendo first, lets the
    // dialog close.
    if (m_saliendo)
        QDialog::reject();
}

// ---------------------------------------------------------------- files

bool frmesquema::abrirEsquema(const QString& archivo, int recuadro)
{
    // A load failure shows the error and leaves the current drawing untouched.
    Dibujo d;
    QString error;
    if (!LoadDrawing(archivo, &d, &error)) {
        avisos().mensaje(error, tr("Fallo en el fichero *.cad"), Icono::Critico);
        return false;
    }
    // The designer's fonts and view stay those of start-up.
    d.setFuentes(m_editor.dibujo().fuentes());
    d.SetWorldWindow(m_vistaInicial.left(), m_vistaInicial.top(), m_vistaInicial.right(),
                     m_vistaInicial.bottom());
    // The editor takes the loaded drawing as its content; recuadro == 1 means the stored schematic
    // had its frame on.
    m_editor.reemplazar(d);
    if (m_recuadro)
        m_recuadro->setChecked(recuadro == 1);
    FlpCAD1->fijarVista(m_vistaInicial);
    // A frame is added when one was recorded but the file lacks it. The clean mark below makes
    // that addition count as saved.
    if (recuadro == 1 && !tieneRecuadro(d))
        ponerRecuadro(true);
    // As stored: leaving now has nothing to save.
    m_editor.pila().setClean();
    m_recuadroGuardado = recuadroPulsado();
    actualizar();
    return true;
}

// Saves to the installation in the database together with the frame state. The bytes returned in
// g.bmp decide later whether Salir accepts.
bool frmesquema::Guardar()
{
    cancelarHerramienta();
    QString error;
    Guardado g;
    if (!GuardarEnInstalacion(Module1::ConexionBD(), m_id, m_editor.dibujo(), recuadroPulsado(), &error,
                              &g)) {
        registrar(QStringLiteral("mnuGuardarEsquema_Click"), error, true);
        return false;
    }
    m_bmpGuardado = g.bmp;
    m_editor.pila().setClean();
    m_recuadroGuardado = recuadroPulsado();
    return true;
}

void frmesquema::GuardarComoPlantilla()
{
    const std::optional<QString> nombre =
        avisos().entrada(tr("Introduzca el Nombre del Esquema, sin extensión."), tr("Nombre de la plantilla"),
                         QStringLiteral("Circuito"));
    // A cancelled or blank name saves nothing; "Circuito" is offered as the default.
    if (!nombre || nombre->trimmed().isEmpty())
        return;
    QString n = nombre->trimmed();
    // A name that could leave the templates folder is refused.
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n == QLatin1String("..")) {
        avisos().mensaje(tr("El nombre de la plantilla no puede contener barras."),
                         tr("Nombre de la plantilla"), Icono::Exclamacion);
        return;
    }
    // ".cad" is added when missing: "Motor" is saved as "Motor.cad".
    if (!n.endsWith(QLatin1String(".cad"), Qt::CaseInsensitive))
        n += QStringLiteral(".cad");
    const QString carpeta = carpetaPlantillas();
    QDir().mkpath(carpeta);
    // The template is written from a copy without markers or selection, so the drawing on screen
    // keeps both.
    Dibujo d = m_editor.dibujo();
    d.quitarMarcadores();
    d.DeselectAllShapes();
    QString error;
    if (!SaveDrawing(d, carpeta + QLatin1Char('/') + n, &error)) {
        registrar(QStringLiteral("mnuGuardar_Click"), error, true);
        return;
    }
    avisos().mensaje(tr("Se ha almacenado el Esquema como Plantilla en la carpeta %1\n\n"
                        "Si quiere usarlo, ejecute el menú Esquema_Abrir Plantilla")
                         .arg(QDir::toNativeSeparators(carpeta)),
                     tr("Plantilla Guardada"), Icono::Informacion);
}

void frmesquema::AbrirPlantilla()
{
    const QString archivo =
        avisos().abrirArchivo(tr("Abrir Plantilla"), carpetaPlantillas(), tr("Esquemas eléctricos (*.cad)"));
    if (archivo.isEmpty())
        return;
    Dibujo d;
    QString error;
    if (!LoadDrawing(archivo, &d, &error)) {
        registrar(QStringLiteral("mnuAbrirEsquema_Click"), error, true);
        return;
    }
    // The template keeps the designer's fonts and current window, and replaces the drawing as an
    // undo step, so undo brings back the previous drawing.
    d.setFuentes(m_editor.dibujo().fuentes());
    d.SetWorldWindow(m_editor.dibujo().vista().left(), m_editor.dibujo().vista().top(),
                     m_editor.dibujo().vista().right(), m_editor.dibujo().vista().bottom());
    cambiar(QStringLiteral("Abrir plantilla"), [d](Dibujo& dib) { dib = d; });
    FlpCAD1->rejillaVisible = true;
    FlpCAD1->ajustarVista();
    FlpCAD1->viewport()->update();
}

// The drawing for CAD (DXF) or as a vector picture (SVG, PDF), by the type of
// the file chosen.
void frmesquema::Exportar()
{
    cancelarHerramienta();
    const QString titulo = tr("Exportar esquema");
    // The proposed name has the installation number padded to eight digits: 42 gives "Esquema
    // 00000042.dxf".
    const QString nombre = m_id > 0 ? QStringLiteral("Esquema %1.dxf").arg(m_id, 8, 10, QLatin1Char('0'))
                                    : QStringLiteral("Esquema.dxf");
    const QString ruta = avisos().guardarArchivo(
        titulo, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(nombre),
        filtroFormatos());
    if (ruta.isEmpty())
        return;
    QString error;
    // The heading names the installation when there is one.
    const QString encabezado = m_id > 0 ? QStringLiteral("Esquema unifilar de la instalación %1").arg(m_id)
                                        : QStringLiteral("Esquema unifilar");
    if (!exportarDibujo(m_editor.dibujo(), ruta, &error, encabezado))
        avisos().mensaje(error, titulo, Icono::Critico);
}

void frmesquema::Imprimir()
{
    cancelarHerramienta();
    // High resolution and landscape; a cancelled print dialog prints nothing.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dlg(&impresora, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!PrintDrawing(m_editor.dibujo(), impresora))
        registrar(QStringLiteral("mnuImprimir_Click"), tr("No se ha podido imprimir el esquema."), true);
}

void frmesquema::Salir()
{
    // Right after a save, or with nothing changed since the drawing was
    // opened, there is nothing to ask.
    const Respuesta r = !cambiosSinGuardar()
                            ? Respuesta::No
                            : avisos().mensaje(tr("Antes de cerrar el diseñador de esquemas es "
                                                  "conveniente guardar los cambios si no lo ha "
                                                  "hecho antes.\n\n¿Desea guardar los cambios?"),
                                               tr("Salir"), Icono::Pregunta, Botones::SiNo);
    // If saving fails, the dialog stays open. Answering No leaves without saving.
    if (r == Respuesta::Si && !Guardar())
        return; // the error was shown; the drawing stays open
    m_saliendo = true;
    // The dialog is accepted only when a save in this session produced picture bytes; otherwise it
    // is rejected.
    if (m_bmpGuardado.isEmpty())
        QDialog::reject();
    else
        accept();
}

} // namespace Esquema
