/*
 * Keeps a drawing's numbered shapes, its layers, fonts and world window, and edits and queries
 * them. Shapes are numbered from 1 in the order of m_formas, so every removal goes through
 * renumerar to shift group numbers, line-end attachments and the selection. A group stores no
 * member list: members point at it through grupo, and its extent is worked out from them. Line
 * ends attached to connection points are snapped again by actualizarEnlaces after moves, rotations
 * and copies. Blue ellipses are markers and are left out of hit tests, extents and connection
 * searches.
 */
#include "diagram/Dibujo.h"

#include <QHash>

#include <QLineF>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace Esquema {

namespace {

// Normalised rectangle from two opposite corners given in any order.
QRectF rectanguloDe(const QPointF& a, const QPointF& b)
{
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Distance from p to segment ab. The projection of p onto the line is clamped to the segment's
// ends, and a zero-length segment measures to a.
double distanciaSegmento(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    double t = l2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}

} // namespace

// Compares every stored field, including both end attachments; the selection and derived extents
// take no part.
bool operator==(const Forma& a, const Forma& b)
{
    return a.tipo == b.tipo && a.capa == b.capa && a.grupo == b.grupo && a.puntos == b.puntos &&
           a.colorLinea == b.colorLinea && a.colorRelleno == b.colorRelleno &&
           a.estiloLinea == b.estiloLinea && a.relleno == b.relleno && a.nombre == b.nombre &&
           a.texto == b.texto && a.fuente == b.fuente && a.giro == b.giro && a.tamano == b.tamano &&
           a.conexiones == b.conexiones && a.centrado == b.centrado &&
           a.extremos[0].forma == b.extremos[0].forma && a.extremos[0].punto == b.extremos[0].punto &&
           a.extremos[1].forma == b.extremos[1].forma && a.extremos[1].punto == b.extremos[1].punto;
}

// A new drawing has a 200 by 200 world window and only the drawing layer, shown visible.
Dibujo::Dibujo() : m_vista(0, 0, 200, 200)
{
    m_capas.append({kCapaDibujo, QStringLiteral("Dibujo"), kEstadoVisible});
}

// Equal when the shapes and the world window match; layers, fonts and selection are not compared.
bool Dibujo::operator==(const Dibujo& o) const
{
    if (m_formas.size() != o.m_formas.size() || m_vista != o.m_vista)
        return false;
    for (int i = 0; i < m_formas.size(); ++i)
        if (!(m_formas[i] == o.m_formas[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------- creation

int Dibujo::AddShape(int tipo, int capa)
{
    // Defaults per type: rectangles have all nine connection points on, and nodes are filled black
    // with diameter 1 and only point 0 connectable. Polylines and polygons start with no points.
    Forma f;
    f.tipo = tipo;
    f.capa = capa;
    switch (tipo) {
    case TipoRectangulo:
        f.puntos = {QPointF(), QPointF()};
        f.conexiones = kTodosLosPuntos;
        break;
    case TipoLinea:
    case TipoGrupo:
    case TipoElipse:
        f.puntos = {QPointF(), QPointF()};
        break;
    case TipoNodo:
        f.puntos = {QPointF()};
        f.tamano = 1.0;
        f.relleno = true;
        f.colorRelleno = Qt::black;
        f.conexiones = 1;
        break;
    case TipoTexto:
        f.puntos = {QPointF()};
        break;
    default: // polylines and polygons get their points as they are set
        break;
    }
    m_formas.append(f);
    // The new shape is last, so its number is the count.
    return ShapeCount();
}

int Dibujo::AddLine(double x1, double y1, double x2, double y2, int capa)
{
    const int n = AddShape(TipoLinea, capa);
    forma(n).puntos = {QPointF(x1, y1), QPointF(x2, y2)};
    return n;
}

int Dibujo::AddEllipse(double cx, double cy, double rx, double ry, int capa)
{
    const int n = AddShape(TipoElipse, capa);
    // Point 1 is the centre offset by the radii: centre (10,5) with radii (3,2) stores (13,7).
    forma(n).puntos = {QPointF(cx, cy), QPointF(cx + rx, cy + ry)};
    return n;
}

int Dibujo::AddDot(double x, double y, double tamano, int capa)
{
    const int n = AddShape(TipoNodo, capa);
    forma(n).puntos = {QPointF(x, y)};
    forma(n).tamano = tamano;
    return n;
}

// ---------------------------------------------------------------- editing

void Dibujo::renumerar(int borrada)
{
    // Called after shape number borrada is removed. Any reference to it becomes -1 and any higher
    // number drops by one: deleting 4 turns 7 into 6.
    auto ajustar = [borrada](int& n) {
        if (n == borrada)
            n = -1;
        else if (n > borrada)
            --n;
    };
    for (Forma& f : m_formas) {
        if (f.grupo > 0)
            ajustar(f.grupo);
        for (Enlace& e : f.extremos) {
            if (e.forma > 0) {
                ajustar(e.forma);
                // An end that pointed at the removed shape is cleared, not left at -1.
                if (e.forma < 0)
                    e = Enlace();
            }
        }
    }
    QVector<int> sel;
    // Removed shapes are dropped from the selection and later ones are shifted down.
    for (int n : std::as_const(m_seleccion)) {
        ajustar(n);
        if (n > 0)
            sel.append(n);
    }
    m_seleccion = sel;
}

void Dibujo::DeleteShape(int n)
{
    if (!existe(n))
        return;
    // Members first, from the last, so numbers below stay valid.
    QVector<int> hijos = miembros(n);
    std::sort(hijos.begin(), hijos.end());
    for (int i = hijos.size() - 1; i >= 0; --i) {
        m_formas.removeAt(hijos[i] - 1);
        renumerar(hijos[i]);
    }
    if (hijos.contains(n) || !existe(n))
        return;
    m_formas.removeAt(n - 1);
    renumerar(n);
}

void Dibujo::ClearDrawing()
{
    m_formas.clear();
    m_seleccion.clear();
}

void Dibujo::SetPoint(int n, int i, double x, double y)
{
    if (!existe(n) || i < 0)
        return;
    QVector<QPointF>& p = forma(n).puntos;
    // For a group, points 0 and 1 are its extent corners. Setting one moves the whole group so
    // that corner lands on (x,y); other indices are ignored.
    if (forma(n).tipo == TipoGrupo) {
        if (i < 2) {
            const QRectF r = extension(n);
            const QPointF actual = i == 0 ? r.topLeft() : r.bottomRight();
            MoveShape(n, x - actual.x(), y - actual.y());
        }
        return;
    }
    // Missing points are filled with copies of the last one, or with the new point when there are
    // none, so no gaps are left.
    while (p.size() <= i)
        p.append(p.isEmpty() ? QPointF(x, y) : p.last());
    p[i] = QPointF(x, y);
}

void Dibujo::SetPointX(int n, int i, double v)
{
    // Keeps the current y; an index past the end reads as 0.
    SetPoint(n, i, v, PointY(n, i));
}

void Dibujo::SetPointY(int n, int i, double v)
{
    SetPoint(n, i, PointX(n, i), v);
}

void Dibujo::MoveShape(int n, double dx, double dy)
{
    if (!existe(n))
        return;
    // Moves the shape's own points and every nested member. The ends of lines attached to them are
    // then snapped to their new connection points.
    for (QPointF& p : forma(n).puntos)
        p += QPointF(dx, dy);
    for (int m : miembros(n))
        for (QPointF& p : forma(m).puntos)
            p += QPointF(dx, dy);
    actualizarEnlaces();
}

void Dibujo::RotateShape(int n, double grados, double cx, double cy)
{
    if (!existe(n))
        return;
    Forma& f = forma(n);
    // Only a text's anchor is rotated about the centre, and its angle accumulates modulo 360. fmod
    // keeps the sign, so negative angles stay negative.
    if (f.tipo == TipoTexto) {
        f.giro = std::fmod(f.giro + grados, 360.0);
        QTransform t;
        t.translate(cx, cy).rotate(grados).translate(-cx, -cy);
        f.puntos[0] = t.map(f.puntos[0]);
        return;
    }
    QTransform t;
    t.translate(cx, cy).rotate(grados).translate(-cx, -cy);
    auto girar = [&t](Forma& g) {
        if (g.tipo == TipoElipse) {
            const QPointF c = t.map(g.puntos[0]);
            const QPointF r = g.puntos[1] - g.puntos[0];
            // Ellipses stay axis-aligned: the centre is rotated and the two radii are swapped,
            // which matches quarter turns.
            g.puntos = {c, c + QPointF(r.y(), r.x())};
        } else {
            for (QPointF& p : g.puntos)
                p = t.map(p);
        }
    };
    girar(f);
    for (int m : miembros(n))
        girar(forma(m));
    actualizarEnlaces();
}

void Dibujo::AddToGroup(int grupo, int n)
{
    if (!existe(grupo) || !existe(n) || grupo == n || forma(grupo).tipo != TipoGrupo)
        return;
    // After adding, the group's two stored points are set to its new extent. extension falls back
    // on them when the group has no members.
    forma(n).grupo = grupo;
    const QRectF r = extension(grupo);
    forma(grupo).puntos = {r.topLeft(), r.bottomRight()};
}

QVector<int> Dibujo::copiar(const QVector<int>& sel, double dx, double dy)
{
    QVector<int> origen = sel;
    // Sorted so that a group met first has already copied the members that are also selected; the
    // nuevo check then skips them.
    std::sort(origen.begin(), origen.end());
    QHash<int, int> nuevo; // original number -> copy's number
    QVector<int> copias;
    for (int s : std::as_const(origen)) {
        if (!existe(s) || nuevo.contains(s))
            continue;
        // The shape comes before its members, and miembros lists each nested group before its own
        // members. Every group is therefore copied before anything that points at it.
        QVector<int> formas{s};
        for (int m : miembros(s))
            formas.append(m);
        for (int o : std::as_const(formas)) {
            Forma f = forma(o);
            const int n = AddShape(f.tipo, f.capa);
            // A copied shape whose group was not copied ends up ungrouped (-1).
            f.grupo = f.grupo > 0 ? nuevo.value(f.grupo, -1) : -1;
            for (QPointF& p : f.puntos)
                p += QPointF(dx, dy);
            forma(n) = f;
            nuevo.insert(o, n);
        }
        // Only the copy of each selected shape is returned, not the copies of its members.
        copias.append(nuevo.value(s));
    }
    // Attachments: kept when both ends were copied, dropped otherwise.
    for (auto it = nuevo.cbegin(); it != nuevo.cend(); ++it)
        for (Enlace& e : forma(it.value()).extremos)
            e = nuevo.contains(e.forma) && e.activo() ? Enlace{nuevo.value(e.forma), e.punto} : Enlace{};
    actualizarEnlaces();
    return copias;
}

void Dibujo::SetShapeLayer(int n, int capa)
{
    // Only the layer number changes; members of a group keep their own layer.
    if (existe(n))
        forma(n).capa = capa;
}

// ---------------------------------------------------------------- queries

double Dibujo::PointX(int n, int i) const
{
    if (!existe(n))
        return 0;
    // For groups, index 0 gives the left edge and any other index the right edge.
    if (forma(n).tipo == TipoGrupo) {
        const QRectF r = extension(n);
        return i == 0 ? r.left() : r.right();
    }
    const auto& p = forma(n).puntos;
    // An index out of range reads as 0.
    return i >= 0 && i < p.size() ? p[i].x() : 0;
}

double Dibujo::PointY(int n, int i) const
{
    if (!existe(n))
        return 0;
    if (forma(n).tipo == TipoGrupo) {
        const QRectF r = extension(n);
        return i == 0 ? r.top() : r.bottom();
    }
    const auto& p = forma(n).puntos;
    return i >= 0 && i < p.size() ? p[i].y() : 0;
}

// Returns every nested member in number order, recursing into member groups. The group itself is
// not included, and a non-group gives an empty list.
QVector<int> Dibujo::miembros(int grupo) const
{
    QVector<int> r;
    if (!existe(grupo) || forma(grupo).tipo != TipoGrupo)
        return r;
    for (int i = 0; i < m_formas.size(); ++i)
        if (m_formas[i].grupo == grupo) {
            r.append(i + 1);
            if (m_formas[i].tipo == TipoGrupo)
                r += miembros(i + 1);
        }
    return r;
}

QRectF Dibujo::extension(int n) const
{
    if (!existe(n))
        return {};
    const Forma& f = forma(n);
    switch (f.tipo) {
    // Union of the direct members' extents, each computed recursively. An empty group uses its two
    // stored points.
    case TipoGrupo: {
        QRectF r;
        bool primero = true;
        for (int i = 0; i < m_formas.size(); ++i) {
            if (m_formas[i].grupo != n)
                continue;
            const QRectF e = extension(i + 1);
            r = primero ? e : r.united(e);
            primero = false;
        }
        if (primero && f.puntos.size() >= 2)
            return rectanguloDe(f.puntos[0], f.puntos[1]);
        return r;
    }
    case TipoElipse: {
        const QPointF c = f.puntos.value(0);
        const QPointF r = f.puntos.value(1) - c;
        // Centre minus and plus the absolute radii: centre (10,5) with point (13,7) gives x 7..13
        // and y 3..7.
        return QRectF(c.x() - std::abs(r.x()), c.y() - std::abs(r.y()), 2 * std::abs(r.x()),
                      2 * std::abs(r.y()));
    }
    case TipoNodo: {
        const QPointF c = f.puntos.value(0);
        // tamano is the dot's diameter.
        const double r = f.tamano / 2;
        return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    default: {
        // Lines, polylines, polygons, rectangles and texts use the bounding box of their points,
        // so a text gives a zero-size box at its anchor here.
        if (f.puntos.isEmpty())
            return {};
        QRectF r(f.puntos[0], QSizeF(0, 0));
        for (const QPointF& p : f.puntos)
            r = rectanguloDe(QPointF(std::min(r.left(), p.x()), std::min(r.top(), p.y())),
                             QPointF(std::max(r.right(), p.x()), std::max(r.bottom(), p.y())));
        return r;
    }
    }
}

QRectF Dibujo::extensionTotal(bool soloVisibles) const
{
    QRectF r;
    bool primero = true;
    for (int i = 0; i < m_formas.size(); ++i) {
        const Forma& f = m_formas[i];
        // Only top-level shapes are visited, since a group's extent already covers its members. A
        // drawing with nothing counted gives a null rectangle.
        if (f.grupo > 0 || esMarcador(f) || (soloVisibles && !capaVisible(f.capa)))
            continue;
        QRectF e = extension(i + 1);
        if (f.tipo == TipoTexto)
            e = cajaTexto(f);
        r = primero ? e : r.united(e);
        primero = false;
    }
    return r;
}

QRectF Dibujo::cajaTexto(const Forma& f) const
{
    // Width is estimated at 0.6 of the height per character and never less than the height: height
    // 4 and "Fecha" give 4*0.6*5 = 12.
    const double h = fuente(f.fuente).altura;
    const double w = std::max(h, h * 0.6 * f.texto.size());
    const QPointF a = f.puntos.value(0);
    // A centred text is centred on its anchor; otherwise the text starts at the anchor and is
    // centred only vertically.
    QRectF r = f.centrado ? QRectF(a.x() - w / 2, a.y() - h / 2, w, h) : QRectF(a.x(), a.y() - h / 2, w, h);
    // Only quarter turns (90, 270, -90 and so on) rotate the box about the anchor; other angles
    // keep the unrotated box.
    if (std::fmod(std::abs(f.giro), 180.0) == 90.0) {
        QTransform t;
        t.translate(a.x(), a.y()).rotate(f.giro).translate(-a.x(), -a.y());
        r = t.mapRect(r);
    }
    return r;
}

// ---------------------------------------------------------------- connection points

bool Dibujo::tienePunto(int n, int k) const
{
    // Bit k of conexiones switches connection point k on, for k from 0 to 8.
    return existe(n) && k >= 0 && k < 9 && (forma(n).conexiones & (1u << k));
}

QPointF Dibujo::ConnectionPoint(int n, int k) const
{
    if (!existe(n))
        return {};
    const Forma& f = forma(n);
    if (f.tipo == TipoNodo || f.tipo == TipoTexto)
        return f.puntos.value(0);
    const QPointF a = f.tipo == TipoGrupo ? extension(n).topLeft() : f.puntos.value(0);
    const QPointF b = f.tipo == TipoGrupo ? extension(n).bottomRight() : f.puntos.value(1);
    // The nine points form a 3x3 grid: k/3 picks the column (left, middle, right) and k%3 the row.
    // For corners (0,0) and (10,20), k=5 gives column 1 and row 2, that is (5,20).
    return QPointF(a.x() + (k / 3) * (b.x() - a.x()) / 2, a.y() + (k % 3) * (b.y() - a.y()) / 2);
}

void Dibujo::RemoveConnectionPoint(int n, int k)
{
    // Only clears the bit; ConnectionPoint still computes the position for that k.
    if (existe(n) && k >= 0 && k < 9)
        forma(n).conexiones &= static_cast<quint16>(~(1u << k));
}

Dibujo::Cercano Dibujo::NearestConnectionPoint(double tol, double x, double y, int excluir) const
{
    Cercano mejor;
    double distancia = tol;
    const QPointF p(x, y);
    for (int n = 1; n <= ShapeCount(); ++n) {
        const Forma& f = forma(n);
        // Shapes with no connection points, in hidden layers, or markers are skipped, as is the
        // excluded shape.
        if (n == excluir || f.conexiones == 0 || !capaVisible(f.capa) || esMarcador(f))
            continue;
        for (int k = 0; k < 9; ++k) {
            if (!(f.conexiones & (1u << k)))
                continue;
            const QPointF c = ConnectionPoint(n, k);
            const double d = QLineF(p, c).length();
            // With <=, a later shape at the same distance wins. When nothing lies within tol, the
            // default Cercano is returned.
            if (d <= distancia) {
                distancia = d;
                mejor = {n, k, c};
            }
        }
    }
    return mejor;
}

Dibujo::Cercano Dibujo::NearestPointOfShape(int n, double x, double y) const
{
    Cercano mejor;
    double distancia = 1e300;
    if (!existe(n))
        return mejor;
    const Forma& f = forma(n);
    // For line-like shapes the result's index is a vertex, not one of the nine grid points.
    if (f.tipo == TipoPolilinea || f.tipo == TipoLinea || f.tipo == TipoPoligono) {
        for (int i = 0; i < f.puntos.size(); ++i) {
            const double d = QLineF(QPointF(x, y), f.puntos[i]).length();
            if (d < distancia) {
                distancia = d;
                mejor = {n, i, f.puntos[i]};
            }
        }
        return mejor;
    }
    // All nine grid points are tried here, whatever the conexiones bits say.
    for (int k = 0; k < 9; ++k) {
        const QPointF c = ConnectionPoint(n, k);
        const double d = QLineF(QPointF(x, y), c).length();
        if (d < distancia) {
            distancia = d;
            mejor = {n, k, c};
        }
    }
    return mejor;
}

void Dibujo::AttachLineEnd(int linea, int extremo, int otra, int k)
{
    if (!existe(linea) || extremo < 0 || extremo > 1)
        return;
    // extremo 0 is the first point and 1 the last. An absent target or negative k clears the
    // attachment.
    forma(linea).extremos[extremo] = existe(otra) && k >= 0 ? Enlace{otra, k} : Enlace{};
}

QPointF Dibujo::puntoEnlace(const Enlace& e) const
{
    return ConnectionPoint(e.forma, e.punto);
}

void Dibujo::actualizarEnlaces()
{
    for (int n = 1; n <= ShapeCount(); ++n) {
        Forma& f = forma(n);
        if (f.puntos.isEmpty())
            continue;
        if (f.extremos[0].activo() && existe(f.extremos[0].forma))
            f.puntos.first() = puntoEnlace(f.extremos[0]);
        if (f.extremos[1].activo() && existe(f.extremos[1].forma))
            f.puntos.last() = puntoEnlace(f.extremos[1]);
    }
}

// ---------------------------------------------------------------- selection

void Dibujo::SelectAllShapes()
{
    m_seleccion.clear();
    for (int n = 1; n <= ShapeCount(); ++n)
        if (forma(n).grupo < 0 && capaVisible(forma(n).capa))
            m_seleccion.append(n);
}

void Dibujo::SelectLayerShapes(int capa, bool activar)
{
    for (int n = 1; n <= ShapeCount(); ++n) {
        // Grouped members are skipped, and adding never duplicates an entry.
        if (forma(n).capa != capa || forma(n).grupo > 0)
            continue;
        if (activar && !m_seleccion.contains(n))
            m_seleccion.append(n);
        else if (!activar)
            m_seleccion.removeAll(n);
    }
}

void Dibujo::seleccionar(int n, bool anadir)
{
    if (!anadir)
        m_seleccion.clear();
    // Without anadir the selection is replaced; an absent n then leaves it empty.
    if (existe(n) && !m_seleccion.contains(n))
        m_seleccion.append(n);
}

int Dibujo::formaEn(double x, double y, double tol) const
{
    const QPointF p(x, y);
    int mejor = 0;
    double distancia = tol;
    // The loop runs from the highest number down, and only a strictly smaller distance replaces
    // the best, so higher numbers win ties.
    for (int n = ShapeCount(); n >= 1; --n) {
        const Forma& f = forma(n);
        if (!capaVisible(f.capa) || esMarcador(f) || f.tipo == TipoGrupo)
            continue;
        double d = 1e300;
        switch (f.tipo) {
        case TipoTexto: {
            // A text is hit only inside its box padded by 0.5, at distance 0.
            d = cajaTexto(f).adjusted(-0.5, -0.5, 0.5, 0.5).contains(p) ? 0 : 1e300;
            break;
        }
        case TipoRectangulo:
        case TipoElipse:
        case TipoNodo:
        case TipoPoligono:
            // A hit on a closed shape's padded box counts as tol/2, so a line closer than that
            // still wins over it.
            d = extension(n).adjusted(-tol / 2, -tol / 2, tol / 2, tol / 2).contains(p) ? tol / 2 : 1e300;
            if (f.colorLinea == Qt::white && f.grupo > 0) // a symbol's frame: the whole body
                d = extension(n).contains(p) ? 0 : 1e300;
            break;
        // Other shapes measure to their segments; a shape with a single point is never hit.
        default:
            for (int i = 0; i + 1 < f.puntos.size(); ++i)
                d = std::min(d, distanciaSegmento(p, f.puntos[i], f.puntos[i + 1]));
        }
        if (d < distancia) {
            distancia = d;
            mejor = n;
        }
    }
    // The hit is raised to its outermost group, so clicks select whole symbols.
    while (mejor > 0 && forma(mejor).grupo > 0)
        mejor = forma(mejor).grupo;
    return mejor;
}

// ---------------------------------------------------------------- layers

int Dibujo::AddLayer(const QString& nombre)
{
    // One past the highest layer number in use, and at least 1: layers numbered 1 and 3 give 4.
    int n = 1;
    for (const Capa& c : std::as_const(m_capas))
        n = std::max(n, c.numero + 1);
    m_capas.append({n, nombre, kEstadoVisible});
    return n;
}

void Dibujo::DeleteLayer(int n)
{
    // The drawing layer can never be removed.
    if (n == kCapaDibujo)
        return;
    // Only top-level shapes of the layer are deleted, each with its members, from the end so
    // numbers still to visit stay valid.
    for (int i = ShapeCount(); i >= 1; --i)
        if (existe(i) && forma(i).capa == n && forma(i).grupo < 0)
            DeleteShape(i);
    m_capas.erase(
        std::remove_if(m_capas.begin(), m_capas.end(), [n](const Capa& c) { return c.numero == n; }),
        m_capas.end());
}

void Dibujo::CopyLayer(int desde, int hasta)
{
    // The destination is emptied first, and base is read afterwards, so only the shapes still
    // present are scanned.
    for (int i = ShapeCount(); i >= 1; --i)
        if (existe(i) && forma(i).capa == hasta && forma(i).grupo < 0)
            DeleteShape(i);
    const int base = ShapeCount();
    QVector<int> origen;
    for (int n = 1; n <= base; ++n)
        if (forma(n).capa == desde)
            origen.append(n);
    QHash<int, int> nuevo;
    for (int n : origen) {
        // Every shape of the source layer, grouped or not, is appended unchanged; group and
        // attachment numbers are remapped afterwards.
        m_formas.append(forma(n));
        nuevo.insert(n, ShapeCount());
    }
    for (int n : origen) {
        Forma& f = forma(nuevo.value(n));
        f.capa = hasta;
        // A group outside the copied set becomes -1, and an attachment to such a shape has its
        // shape number set to 0.
        f.grupo = nuevo.value(f.grupo, -1);
        for (Enlace& e : f.extremos)
            if (e.forma > 0)
                e.forma = nuevo.value(e.forma, 0);
    }
}

int Dibujo::LayerState(int capa) const
{
    for (const Capa& c : m_capas)
        if (c.numero == capa)
            return c.estado;
    // A layer number that is not listed reads as visible.
    return kEstadoVisible;
}

void Dibujo::SetLayerState(int capa, int estado)
{
    for (Capa& c : m_capas)
        if (c.numero == capa)
            c.estado = estado;
}

// ---------------------------------------------------------------- world window

void Dibujo::SetWorldWindow(double x1, double y1, double x2, double y2)
{
    m_vista = rectanguloDe(QPointF(x1, y1), QPointF(x2, y2));
}

void Dibujo::ZoomBy(double f)
{
    // Refuses factors that would divide by zero or by a negative number.
    if (1 + f <= 0.01)
        return;
    const QPointF c = m_vista.center();
    // The size is divided by 1+f about the centre, so f=1 halves both sides and f=-0.5 doubles
    // them.
    const QSizeF s = m_vista.size() / (1 + f);
    m_vista = QRectF(c - QPointF(s.width() / 2, s.height() / 2), s);
}

// ---------------------------------------------------------------- fonts

Fuente Dibujo::leerFuente(const QString& descripcion)
{
    // "Arial, 4, N": family, size, style letters (N normal, B bold, I italic).
    Fuente f;
    f.descripcion = descripcion;
    const QStringList partes = descripcion.split(QLatin1Char(','));
    bool ok = false;
    const double tam = partes.value(1).trimmed().toDouble(&ok);
    // Height is the size times kAlturaPorTamano; a missing or non-positive size counts as 3.
    f.altura = (ok && tam > 0 ? tam : 3) * kAlturaPorTamano;
    const QString estilo = partes.value(2).trimmed().toUpper();
    f.negrita = estilo.contains(QLatin1Char('B'));
    f.cursiva = estilo.contains(QLatin1Char('I'));
    return f;
}

int Dibujo::AddFont(const QString& descripcion)
{
    // Fonts are shared by exact description text and numbered from 1.
    for (int i = 0; i < m_fuentes.size(); ++i)
        if (m_fuentes[i].descripcion == descripcion)
            return i + 1;
    m_fuentes.append(leerFuente(descripcion));
    return static_cast<int>(m_fuentes.size());
}

Fuente Dibujo::fuente(int numero) const
{
    if (numero >= 1 && numero <= m_fuentes.size())
        return m_fuentes[numero - 1];
    // An unknown font number gives the default font, parsed again and not stored.
    return leerFuente(QStringLiteral("Arial, 3, N"));
}

// ---------------------------------------------------------------- markers

bool Dibujo::esMarcador(const Forma& f)
{
    // Markers are ellipses drawn in pure blue line colour.
    return f.tipo == TipoElipse && f.colorLinea == QColor(0, 0, 255);
}

void Dibujo::quitarMarcadores()
{
    // Runs from the end, so deleting one marker does not shift numbers not yet visited.
    for (int n = ShapeCount(); n >= 1; --n)
        if (existe(n) && esMarcador(forma(n)))
            DeleteShape(n);
}

} // namespace Esquema
