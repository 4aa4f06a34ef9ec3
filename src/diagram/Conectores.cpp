/*
 * Editing operations on a Dibujo for the diagram designer: aligning and spacing a selection,
 * straight and right-angled connectors between symbol terminals, wire groups made from polylines,
 * and the title block. Symbols are told apart by the last letter of their group's name: H for
 * horizontal, V for vertical, C for a connection dot. Connectors add a shape and attach its ends
 * to terminals with AttachLineEnd. The straight one then moves the destination symbol into line
 * and refreshes links with actualizarEnlaces. The title block is a group named Recuadro plus four
 * named texts, filled from the installation's row by leerDatosRecuadro.
 */
#include "diagram/Conectores.h"

#include "data/Conectar.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace Esquema {

// Returns the uppercased last character, or a null QChar for an empty name, so callers can compare
// against 'H', 'V' or 'C' without checking for empty first.
QChar ultimaLetra(const QString& nombre)
{
    return nombre.isEmpty() ? QChar() : nombre.back().toUpper();
}

// The offset from a group's first point to its wire: conectorAngulo adds it to y for a horizontal
// group and to x for a vertical one when the pointer is over no terminal.
double desplazamientoCable(const QString& nombreGrupo)
{
    if (nombreGrupo == QLatin1String("DiferencialH") || nombreGrupo == QLatin1String("DiferencialV"))
        return 6.5;
    if (nombreGrupo == QLatin1String("ConmutadorH") || nombreGrupo == QLatin1String("ConmutadorV"))
        return 3.3;
    return 2.5;
}

// Makes each segment horizontal or vertical by copying one coordinate onto the next point along
// the axis the segment already leans toward. Example: (0,0) to (10,3) has dx 10 > dy 3, so the
// second point becomes (10,0); the next segment then starts from that moved point.
void ponRecto(Dibujo& d, int n)
{
    if (!d.existe(n))
        return;
    QVector<QPointF>& p = d.forma(n).puntos;
    for (int i = 0; i + 1 < p.size(); ++i) {
        if (std::abs(p[i].y() - p[i + 1].y()) >= std::abs(p[i].x() - p[i + 1].x()))
            p[i + 1].setX(p[i].x());
        else
            p[i + 1].setY(p[i].y());
    }
}

// ---------------------------------------------------------------- alignment and spacing

namespace {

// Moves every selected shape so that its first point sits on the smallest coordinate among them, y
// for horizontal and x for vertical. Example: y values 40, 25 and 30 all become 25.
void alinear(Dibujo& d, const QVector<int>& sel, bool horizontal)
{
    if (sel.isEmpty())
        return;
    double b = 1e300;
    for (int n : sel)
        b = std::min(b, horizontal ? d.PointY(n, 0) : d.PointX(n, 0));
    for (int n : sel) {
        const double v = horizontal ? d.PointY(n, 0) : d.PointX(n, 0);
        if (v != b)
            d.MoveShape(n, horizontal ? 0 : b - v, horizontal ? b - v : 0);
    }
}

// Spreads the shapes evenly between the lowest and highest along the axis; the k-th one in sorted
// order lands at first + k·step. Example: x values 0, 4 and 30 give a step of 15, so the middle
// shape moves 11. Fewer than two shapes returns false and changes nothing.
bool separar(Dibujo& d, const QVector<int>& sel, bool horizontal)
{
    if (sel.size() < 2)
        return false;
    // The shapes sorted by coordinate (stable, so equal values keep the
    // selection's order).
    struct Fila {
        int elemento;
        double coordenada;
    };
    QVector<Fila> filas;
    for (int n : sel)
        filas.append({n, horizontal ? d.PointX(n, 0) : d.PointY(n, 0)});
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Fila& a, const Fila& b) { return a.coordenada < b.coordenada; });
    const double primero = filas.first().coordenada;
    const double paso = (filas.last().coordenada - primero) / (filas.size() - 1);
    for (int k = 1; k < filas.size(); ++k) {
        const double mover = (primero + k * paso) - filas[k].coordenada;
        d.MoveShape(filas[k].elemento, horizontal ? mover : 0, horizontal ? 0 : mover);
    }
    return true;
}

} // namespace

void AlinearHorizontal(Dibujo& d, const QVector<int>& seleccion)
{
    alinear(d, seleccion, true);
}

void AlinearVertical(Dibujo& d, const QVector<int>& seleccion)
{
    alinear(d, seleccion, false);
}

bool SeparacionHorizontal(Dibujo& d, const QVector<int>& seleccion)
{
    return separar(d, seleccion, true);
}

bool SeparacionVertical(Dibujo& d, const QVector<int>& seleccion)
{
    return separar(d, seleccion, false);
}

// For each selected symbol, adds a 20-unit exit wire offset 2.5 from its second point, ending in a
// filled blue arrowhead: downward for names ending in V, rightward for H, and nothing for other
// names. Returns the group holding the pieces, or deletes the group and returns 0 when nothing
// went into it.
int EscaparCable(Dibujo& d, const QVector<int>& seleccion)
{
    if (seleccion.isEmpty())
        return 0;
    const int g = d.AddShape(TipoGrupo, kCapaDibujo);
    auto triangulo = [&d, g](QPointF a, QPointF b, QPointF c) {
        const int t = d.AddShape(TipoPoligono, kCapaDibujo);
        d.SetPoint(t, 0, a.x(), a.y());
        d.SetPoint(t, 1, b.x(), b.y());
        d.SetPoint(t, 2, c.x(), c.y());
        d.forma(t).relleno = true;
        d.forma(t).colorRelleno = QColor(0, 0, 255);
        d.AddToGroup(g, t);
    };
    for (int s : seleccion) {
        const QChar letra = ultimaLetra(d.ShapeName(s));
        const double x = d.PointX(s, 1);
        const double y = d.PointY(s, 1);
        if (letra == QLatin1Char('V')) {
            d.AddToGroup(g, d.AddLine(x - 2.5, y, x - 2.5, y + 20));
            triangulo({x - 2.5, y + 20}, {x - 3.5, y + 17}, {x - 1.5, y + 17});
        } else if (letra == QLatin1Char('H')) {
            // The horizontal exit line stays out of the group; its triangle joins it.
            d.AddLine(x, y - 2.5, x + 20, y - 2.5);
            triangulo({x + 20, y - 2.5}, {x + 17, y - 3.5}, {x + 17, y - 1.5});
        }
    }
    if (d.miembros(g).isEmpty()) {
        d.DeleteShape(g);
        return 0;
    }
    return g;
}

// ---------------------------------------------------------------- connectors

namespace {

// The box used for centring: a 2×2 square around a PuntoC's point, otherwise the normalised
// rectangle spanned by the shape's first two points.
QRectF caja(const Dibujo& d, int n)
{
    if (d.ShapeName(n) == QLatin1String("PuntoC")) {
        const QPointF c(d.PointX(n, 0), d.PointY(n, 0));
        return QRectF(c.x() - 1, c.y() - 1, 2, 2);
    }
    return QRectF(QPointF(d.PointX(n, 0), d.PointY(n, 0)), QPointF(d.PointX(n, 1), d.PointY(n, 1)))
        .normalized();
}

// A node inside a group stands for its group, so centring works on the symbol rather than on the
// node.
int sinNodo(const Dibujo& d, int n)
{
    return d.ShapeType(n) == TipoNodo && d.GroupOf(n) > 0 ? d.GroupOf(n) : n;
}

} // namespace

// Draws a straight line between the two terminals, attaches both ends and moves the destination
// symbol so its box centre lines up with the origin's. A missing or identical shape returns r as
// constructed. It also refuses two non-dot shapes whose groups differ in orientation, and a dot
// destination outside any group; these return a title and a warning and draw nothing.
ResultadoConector conectorRecto(Dibujo& d, int origen, int kOrigen, int destino, int kDestino)
{
    ResultadoConector r;
    if (!d.existe(origen) || !d.existe(destino) || origen == destino)
        return r;
    const bool puntoO = ultimaLetra(d.ShapeName(origen)) == QLatin1Char('C');
    const bool puntoD = ultimaLetra(d.ShapeName(destino)) == QLatin1Char('C');
    if (!puntoO && !puntoD &&
        ultimaLetra(d.ShapeName(d.GroupOf(origen))) != ultimaLetra(d.ShapeName(d.GroupOf(destino)))) {
        r.titulo = QCoreApplication::translate("Esquema", "Acción denegada");
        r.aviso = QCoreApplication::translate(
            "Esquema", "El conector recto se usa para enlazar dos elementos verticales u "
                       "horizontales.\n\nSi quiere enlazar un elemento horizontal y uno vertical, "
                       "use el conector en ángulo");
        return r;
    }
    if (puntoD && d.GroupOf(destino) < 0) {
        // A dot can only be the origin of a connection: nothing is drawn.
        r.titulo = QCoreApplication::translate("Esquema", "Conexión incorrecta");
        r.aviso = QCoreApplication::translate(
            "Esquema", "Para usar un Punto de Conexión, debe ser el ORIGEN de la conexión, no el final.");
        return r;
    }
    // optimizePath: the straight line at the origin's wire height (or x).
    const QPointF a = d.ConnectionPoint(origen, kOrigen);
    QPointF b = d.ConnectionPoint(destino, kDestino);
    // The axis comes from the destination group's letter; anything not ending in H is treated as
    // vertical.
    const bool horizontal = ultimaLetra(d.ShapeName(d.GroupOf(destino))) == QLatin1Char('H');
    if (horizontal)
        b.setY(a.y());
    else
        b.setX(a.x());
    r.linea = d.AddLine(a.x(), a.y(), b.x(), b.y());
    d.AttachLineEnd(r.linea, 0, origen, kOrigen);
    d.AttachLineEnd(r.linea, 1, destino, kDestino);

    // UnirShapes: move the destination so its frame's centre line meets the
    // origin's.
    const int A = sinNodo(d, origen);
    const QPointF c = caja(d, A).center();
    const QString grupoA = d.ShapeName(d.GroupOf(A));
    const int B = sinNodo(d, destino);
    const int G = d.GroupOf(B);
    const QRectF cajaB = caja(d, B);
    if (horizontal) {
        // Shifts by the difference of the box centres; e.g. an origin centre at y 50 and a
        // destination at 44 move G down 6.
        d.MoveShape(G, 0, c.y() - cajaB.center().y());
        // The change-over switch's two outputs lie off its centre line.
        if (grupoA == QLatin1String("ConmutadorH") && (kOrigen == 6 || kOrigen == 8)) {
            // dd is measured after the centring move; output 6 then adds dd − 3 and output 8 adds
            // dd + 2.
            const double dd = std::abs(d.PointY(d.GroupOf(A), 0) - d.PointY(G, 0));
            d.MoveShape(G, 0, kOrigen == 6 ? dd - 3 : dd + 2);
        }
    } else {
        const int mover = G > 0 ? G : B;
        d.MoveShape(mover, c.x() - cajaB.center().x(), 0);
        if (grupoA == QLatin1String("ConmutadorV") && (kOrigen == 2 || kOrigen == 8)) {
            const double dd = std::abs(d.PointX(mover, 0) - d.PointX(d.GroupOf(A), 0));
            d.MoveShape(mover, kOrigen == 8 ? dd + 2 : dd - 3, 0);
        }
    }
    // Refreshes the attached line ends after the symbol moved, so the new line follows the
    // destination terminal.
    d.actualizarEnlaces();
    return r;
}

namespace {

// The way out of a symbol at its connection point k: a horizontal symbol
// is entered at its left or right end, a vertical one at its top or bottom;
// (0, 0) for a dot or anything else.
QPointF salida(const Dibujo& d, int forma, int k)
{
    const QChar letra = ultimaLetra(d.ShapeName(d.GroupOf(forma)));
    // For a horizontal symbol k/3 picks the end (0 left, 2 right); for a vertical one k%3 does (0
    // gives −y, 2 gives +y); middle values give no direction.
    if (k < 0 || k > 8)
        return {};
    if (letra == QLatin1Char('H') && k / 3 != 1)
        return QPointF(k / 3 == 0 ? -1 : 1, 0);
    if (letra == QLatin1Char('V') && k % 3 != 1)
        return QPointF(0, k % 3 == 0 ? -1 : 1);
    return {};
}

constexpr double kFuera = 3;    // the straight run into a terminal, outside its symbol
constexpr double kAjuste = 2.5; // a corner this close to a neighbour's line moves onto it

} // namespace

// Builds a polyline of horizontal and vertical legs through the origin terminal, the clicked
// vertices and the destination, adding a corner wherever two consecutive points differ on both
// axes. Returns the new shape, or 0 for a PuntoC destination or when fewer than two distinct
// points remain.
int conectorAngulo(Dibujo& d, int origen, int kOrigen, const QVector<QPointF>& vertices, int destino,
                   int kDestino)
{
    if (d.ShapeName(destino) == QLatin1String("PuntoC"))
        return 0;
    // The points to pass through: the origin, every clicked corner (these
    // may move onto a neighbour's line, never away), a point just outside
    // the destination terminal and the terminal itself.
    struct Paso {
        QPointF p;
        bool fijo;
    };
    QVector<Paso> pasos;
    QPointF dirOrigen;
    if (d.existe(origen)) {
        pasos.append({d.ConnectionPoint(origen, kOrigen), true});
        dirOrigen = salida(d, origen, kOrigen);
    }
    for (const QPointF& v : vertices)
        pasos.append({v, false});
    QPointF dirDestino;
    const int D = d.GroupOf(destino);
    if (d.existe(destino) && kDestino >= 0 && d.tienePunto(destino, kDestino)) {
        const QPointF fin = d.ConnectionPoint(destino, kDestino);
        dirDestino = salida(d, destino, kDestino);
        if (!dirDestino.isNull())
            pasos.append({fin + dirDestino * kFuera, true});
        pasos.append({fin, true});
    } else if (D > 0) {
        // No terminal under the pointer: the destination's wire.
        const QString nombre = d.ShapeName(D);
        const double o = desplazamientoCable(nombre);
        const QPointF g(d.PointX(D, 0), d.PointY(D, 0));
        pasos.append(
            {ultimaLetra(nombre) == QLatin1Char('H') ? QPointF(g.x(), g.y() + o) : QPointF(g.x() + o, g.y()),
             true});
    } else if (d.existe(destino)) {
        pasos.append({d.ConnectionPoint(destino, kDestino), true});
    }
    if (pasos.size() < 2)
        return 0;

    // The step just outside the destination terminal, which gets the special corner below; −1 when
    // the terminal has no outward direction.
    const int antesDelFin = dirDestino.isNull() ? -1 : static_cast<int>(pasos.size()) - 2;
    QVector<QPointF> q{pasos[0].p};
    QVector<bool> movible{!pasos[0].fijo};
    // Direction of the last segment drawn: 0 none, 1 horizontal, 2 vertical.
    int ultimo = dirOrigen.isNull() ? 0 : (dirOrigen.x() != 0 ? 1 : 2);
    // Records each leg's direction for the next turn; a point within 1e-9 of the last is merged
    // and stays movable only if both points were.
    auto anadir = [&](QPointF p, bool m) {
        if (QLineF(q.last(), p).length() < 1e-9) {
            movible.last() = movible.last() && m;
            return;
        }
        ultimo = std::abs(p.y() - q.last().y()) < 1e-9 ? 1 : 2;
        q.append(p);
        movible.append(m);
    };
    for (int i = 1; i < pasos.size(); ++i) {
        QPointF P = q.last();
        QPointF Q = pasos[i].p;
        const double dx = std::abs(Q.x() - P.x()), dy = std::abs(Q.y() - P.y());
        // Snapping applies only to diagonal steps whose smaller offset is at most kAjuste.
        // Example: from (0,0) a clicked (10,2) becomes (10,0), a straight run with no corner.
        if (dx > 1e-9 && dy > 1e-9 && std::min(dx, dy) <= kAjuste) {
            if (!pasos[i].fijo) {
                // The clicked corner moves onto its neighbour's line.
                if (dx < dy)
                    Q.setX(P.x());
                else
                    Q.setY(P.y());
            } else if (movible.last() && q.size() >= 2) {
                // A clicked corner before a fixed point slides along its own
                // segment onto the fixed point's line.
                const bool previoVertical = std::abs(q[q.size() - 2].x() - P.x()) < 1e-9;
                if (previoVertical && dy < dx)
                    P.setY(Q.y());
                else if (!previoVertical && dx < dy)
                    P.setX(Q.x());
                q.last() = P;
            }
        }
        if (std::abs(Q.x() - P.x()) > 1e-9 && std::abs(Q.y() - P.y()) > 1e-9) {
            QPointF codo;
            if (i == antesDelFin) {
                // Into the point outside the terminal without crossing the
                // symbol: straight in when coming from outside, else round.
                const QPointF hacia = P - Q;
                // When P lies on the terminal's outward side, the corner is placed so the last leg
                // runs along the exit axis straight into Q; otherwise the last leg crosses that
                // axis, keeping clear of the symbol.
                const bool porFuera = hacia.x() * dirDestino.x() + hacia.y() * dirDestino.y() >= 0;
                if (dirDestino.x() == 0)
                    codo = porFuera ? QPointF(Q.x(), P.y()) : QPointF(P.x(), Q.y());
                else
                    codo = porFuera ? QPointF(P.x(), Q.y()) : QPointF(Q.x(), P.y());
            } else if (ultimo == 2 || (ultimo == 0 && std::abs(Q.y() - P.y()) < std::abs(Q.x() - P.x()))) {
                codo = QPointF(Q.x(), P.y()); // turn: horizontal first
            } else {
                codo = QPointF(P.x(), Q.y()); // vertical first
            }
            anadir(codo, false);
        }
        anadir(Q, !pasos[i].fijo);
    }
    if (q.size() < 2)
        return 0;
    const int n = d.AddShape(TipoPolilinea, kCapaDibujo);
    d.forma(n).puntos = q;
    d.forma(n).nombre = QStringLiteral("ConectorAngulos");
    if (d.existe(origen))
        d.AttachLineEnd(n, 0, origen, kOrigen);
    // The destination end is attached only when a real terminal was hit; aiming at a group's wire
    // leaves that end loose.
    if (kDestino >= 0 && d.tienePunto(destino, kDestino))
        d.AttachLineEnd(n, 1, destino, kDestino);
    return n;
}

// Turns a free polyline into a wire group: straightens it, removes its connection point 0, groups
// it and adds a node at each end. Returns 0 for other types, grouped polylines and those with
// fewer than two points.
int agruparPolilinea(Dibujo& d, int n)
{
    if (d.ShapeType(n) != TipoPolilinea || d.GroupOf(n) > 0 || d.PointCount(n) < 2)
        return 0;
    ponRecto(d, n);
    d.RemoveConnectionPoint(n, 0);
    const int g = d.AddShape(TipoGrupo, kCapaDibujo);
    d.AddToGroup(g, n);
    for (int i : {0, d.PointCount(n) - 1}) {
        const int nodo = d.AddShape(TipoNodo, kCapaDibujo);
        d.SetPoint(nodo, 0, d.PointX(n, i), d.PointY(n, i));
        d.AddToGroup(g, nodo);
    }
    return g;
}

// ---------------------------------------------------------------- title block

double anchoTexto(const QString& texto, double altura)
{
    if (texto.isEmpty())
        return 0;
    // With a QGuiApplication the text is measured in a real font at 100 px and scaled, e.g. 300 px
    // at height 5 gives 15; without one, each character counts as 0.7 of the height.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont letra(QStringLiteral("DejaVu Sans"));
        letra.setPixelSize(100);
        return QFontMetricsF(letra).horizontalAdvance(texto) * altura / 100;
    }
    return 0.7 * altura * texto.size();
}

// Returns the text unchanged if it fits; otherwise drops characters from the end until the rest
// plus an ellipsis fits, then trims and appends the ellipsis. Returns an empty string when not
// even one character fits.
QString recortarTexto(const QString& texto, double altura, double ancho)
{
    if (anchoTexto(texto, altura) <= ancho)
        return texto;
    QString t = texto;
    while (!t.isEmpty() && anchoTexto(t + QStringLiteral("…"), altura) > ancho)
        t.chop(1);
    return t.isEmpty() ? QString() : t.trimmed() + QStringLiteral("…");
}

// Clears *datos, then fills it from the installation's row. Only a failed query returns false; a
// missing row leaves every field empty. A failed or empty Empleados lookup leaves the installer's
// name and card empty.
bool leerDatosRecuadro(Conexion& conexion, int id, DatosRecuadro* datos, QString* error)
{
    *datos = {};
    Registros r;
    if (!conectar(conexion, r, QStringLiteral("Select * from Instalaciones Where idInstalacion=?"), false,
                  {id})) {
        if (error)
            *error = QCoreApplication::translate("Esquema", "No se pueden leer los datos de la instalación.");
        return false;
    }
    if (r.vacio())
        return true;
    auto t = [&r](const char* c) { return r.texto(QString::fromLatin1(c)); };
    datos->direccion = t("Emplazamiento") + QLatin1Char(' ') + t("Portal") + QLatin1Char(' ') + t("Bis") +
                       QLatin1Char(' ') + t("Escalera") + QLatin1Char(' ') + t("Piso") + QLatin1Char(' ') +
                       t("Puerta") + QStringLiteral(" - ") + t("LocalidadInstalacion") +
                       QStringLiteral(" (") + t("MunicipioInstalacion") + QLatin1Char(')');
    const QVariant fecha = r.campo(QStringLiteral("Fecha"));
    // Fecha may arrive as a date or as text; text is read from its first ten characters as an ISO
    // date, and an unreadable value leaves fecha empty.
    QDate f = fecha.toDate();
    if (!f.isValid())
        f = QDate::fromString(fecha.toString().left(10), Qt::ISODate);
    if (f.isValid())
        datos->fecha = f.toString(QStringLiteral("dd-MM-yyyy"));
    const QString instalador = t("Instalador");
    if (!instalador.trimmed().isEmpty()) {
        Registros e;
        if (conectar(conexion, e, QStringLiteral("Select * from Empleados Where idEmpleado=?"), false,
                     {instalador.toInt()}) &&
            !e.vacio()) {
            datos->instalador = e.texto(QStringLiteral("Nombre"));
            datos->carnet = e.texto(QStringLiteral("numCarne"));
        }
    }
    return true;
}

// Draws a double border inside the view, a 20-unit band at the bottom split 10 up and by a
// vertical divider, and four cut-to-fit texts. The border and lines go into a new group named
// Recuadro. The texts stay outside that group and are found again by name. Returns the group.
int ActivarRecuadro(Dibujo& d, const DatosRecuadro& datos, int fuente)
{
    const QRectF v = d.vista();
    const double x1 = v.left(), y1 = v.top(), x2 = v.right(), y2 = v.bottom();
    const int g = d.AddShape(TipoGrupo, kCapaDibujo);
    auto rect = [&](double a, double b, double c, double e) {
        const int n = d.AddShape(TipoRectangulo, kCapaDibujo);
        d.SetPoint(n, 0, a, b);
        d.SetPoint(n, 1, c, e);
        d.forma(n).conexiones = 0;
        d.AddToGroup(g, n);
    };
    rect(x1, y1, x2, y2);
    rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    d.AddToGroup(g, d.AddLine(x1 + 1, y2 - 20, x2 - 1, y2 - 20));
    d.AddToGroup(g, d.AddLine(x1 + 1, y2 - 21, x2 - 1, y2 - 21));
    d.AddToGroup(g, d.AddLine(x1 + 1, y2 - 10, x2 - 1, y2 - 10));
    // The right cell is 75 wide, or 40% of the view when that is narrower; a view 150 wide gives
    // 60.
    d.AddToGroup(g, d.AddLine(x2 - std::min(75.0, (x2 - x1) * 0.4), y2 - 20,
                              x2 - std::min(75.0, (x2 - x1) * 0.4), y2 - 1));
    // Two cells per line: the address and the installer at the left, the
    // date and the card at the right. A narrow window narrows the right
    // cell; every text is measured and cut to its cell, with a margin for
    // the rounding of small type on screen.
    const double derecha = std::min(75.0, (x2 - x1) * 0.4);
    const double altura = d.fuente(fuente).altura;
    auto texto = [&](double x, double y, double ancho, const QString& t, const char* nombre) {
        const int n = d.AddShape(TipoTexto, kCapaDibujo);
        d.SetPoint(n, 0, x, y);
        d.forma(n).texto = recortarTexto(t, altura, std::max(0.0, ancho * 0.85));
        d.forma(n).fuente = fuente;
        d.forma(n).nombre = QString::fromLatin1(nombre);
    };
    // Left texts run from 5 inside the left edge to 2 short of the divider, and right texts from 5
    // past it to 1 short of the inner border. Example: a view from 0 to 200 gives 118 and 68, and
    // each text is then cut to 85% of its width.
    const double izq = (x2 - derecha) - (x1 + 5) - 2;
    const double der = (x2 - 1) - (x2 - derecha + 5) - 1;
    texto(x1 + 5, y2 - 15, izq, QStringLiteral("Instalación: ") + datos.direccion, "Instalacion");
    texto(x1 + 5, y2 - 5, izq, QStringLiteral("Instalador: ") + datos.instalador, "Instalador");
    texto(x2 - derecha + 5, y2 - 15, der, QStringLiteral("Fecha: ") + datos.fecha, "Fecha");
    texto(x2 - derecha + 5, y2 - 5, der, QStringLiteral("Nº Carnet: ") + datos.carnet, "Carnet");
    d.forma(g).nombre = QStringLiteral("Recuadro");
    return g;
}

// Deletes only the ungrouped shapes bearing the title block's names, so shapes with the same names
// inside other groups stay.
void quitarRecuadro(Dibujo& d)
{
    static const QStringList nombres = {QStringLiteral("Carnet"), QStringLiteral("Recuadro"),
                                        QStringLiteral("Instalador"), QStringLiteral("Instalacion"),
                                        QStringLiteral("Fecha")};
    for (int n = d.ShapeCount(); n >= 1; --n)
        if (d.existe(n) && d.GroupOf(n) < 0 && nombres.contains(d.ShapeName(n)))
            d.DeleteShape(n);
}

// Only a group named Recuadro counts; loose texts carrying the field names do not.
bool tieneRecuadro(const Dibujo& d)
{
    for (int n = 1; n <= d.ShapeCount(); ++n)
        if (d.ShapeType(n) == TipoGrupo && d.ShapeName(n) == QLatin1String("Recuadro"))
            return true;
    return false;
}

} // namespace Esquema
