/*
 * Builds the electrical symbols on a Dibujo from a fixed table, where each entry names a symbol
 * and gives its translatable tool tip, one of four frame kinds and primitives placed relative to
 * the insertion point. ElementoEnCoordenadas first creates the group and its white frame through
 * marco, so the frame's number is the group's plus one. It then adds each primitive offset by (x,
 * y), clears its connection points and puts it in the group, so the frame's points are the
 * symbol's only ones. The connection dot and the free text are single shapes outside any group,
 * and FuenteActual is process-wide state that Texto overwrites.
 */
#include "diagram/Elementos.h"

#include <QCoreApplication>
#include <array>

namespace Esquema {

// Shared by every caller in the process; Texto sets it to 3 whatever font it was given.
int FuenteActual = 0;

namespace {

// One primitive of a symbol, coordinates relative to the insertion point.
struct Primitiva {
    // Clase picks which Dibujo call ElementoEnCoordenadas makes and how p is read; discontinua
    // gives the dashed line style and girado turns a text by 90 degrees.
    enum Clase { Linea, Rect, Elipse, Punto, Poli, Txt } clase;
    QVector<QPointF> p; // line/rect: two points; ellipse: centre and (r, r); dot: centre
    bool discontinua = false;
    QString texto;
    bool girado = false;
};

// Chooses among the four frame functions: the Bis kinds keep three connection points instead of
// two.
enum Marco { H, V, HBis, VBis };

struct Simbolo {
    const char* nombre;
    const char* titulo;
    Marco marco;
    QVector<Primitiva> primitivas;
};

// Short builders keep the table to one entry per symbol; each fills the Primitiva fields in
// declaration order.
Primitiva L(double x1, double y1, double x2, double y2, bool disc = false)
{
    return {Primitiva::Linea, {QPointF(x1, y1), QPointF(x2, y2)}, disc, {}, false};
}
Primitiva R(double x1, double y1, double x2, double y2)
{
    return {Primitiva::Rect, {QPointF(x1, y1), QPointF(x2, y2)}, false, {}, false};
}
Primitiva E(double cx, double cy, double r)
{
    return {Primitiva::Elipse, {QPointF(cx, cy), QPointF(r, r)}, false, {}, false};
}
Primitiva P(double x, double y)
{
    return {Primitiva::Punto, {QPointF(x, y)}, false, {}, false};
}
Primitiva T(double x, double y, const char* t, bool girado)
{
    return {Primitiva::Txt, {QPointF(x, y)}, false, QString::fromUtf8(t), girado};
}
Primitiva Pl(QVector<QPointF> p, bool disc)
{
    return {Primitiva::Poli, std::move(p), disc, {}, false};
}

// Built once on first use and never changed; position i holds symbol number i + 1, so the order
// here fixes the numbers that nombreElemento, tituloElemento and ElementoEnCoordenadas use.
const QVector<Simbolo>& simbolos()
{
    static const QVector<Simbolo> s = {
        {"BobinaH",
         QT_TRANSLATE_NOOP("Esquema", "Bobina Horizontal"),
         H,
         {R(6, 0, 9, 5), L(6, 4, 9, 1), L(0, 2.5, 6, 2.5), L(9, 2.5, 15, 2.5)}},
        {"BobinaV",
         QT_TRANSLATE_NOOP("Esquema", "Bobina Vertical"),
         V,
         {R(0, 6, 5, 9), L(4, 6, 1, 9), L(2.5, 0, 2.5, 6), L(2.5, 9, 2.5, 15)}},
        {"ContadorH",
         QT_TRANSLATE_NOOP("Esquema", "Contador horizontal"),
         H,
         {R(3, 0, 12, 5), L(10, 0, 10, 5), L(0, 2.5, 3, 2.5), L(12, 2.5, 15, 2.5), T(7.5, 2.5, "WH", true)}},
        {"ContadorV",
         QT_TRANSLATE_NOOP("Esquema", "Contador Vertical"),
         V,
         {R(0, 3, 5, 12), L(0, 10, 5, 10), L(2.5, 0, 2.5, 3), L(2.5, 12, 2.5, 15), T(2.5, 7.5, "WH", false)}},
        {"FusiblesH",
         QT_TRANSLATE_NOOP("Esquema", "Caja de Fusibles Horizontal"),
         H,
         {R(3, 1, 12, 4), L(0, 2.5, 15, 2.5)}},
        {"FusiblesV",
         QT_TRANSLATE_NOOP("Esquema", "Caja de Fusibles Vertical"),
         V,
         {R(1, 3, 4, 12), L(2.5, 0, 2.5, 15)}},
        {"RelojH",
         QT_TRANSLATE_NOOP("Esquema", "Reloj Horizontal"),
         H,
         {E(7.5, 2.5, 2.5), T(7.5, 2.5, "R", true), L(0, 2.5, 5, 2.5), L(10, 2.5, 15, 2.5)}},
        {"RelojV",
         QT_TRANSLATE_NOOP("Esquema", "Reloj Vertical"),
         V,
         {E(2.5, 7.5, 2.5), T(2.5, 7.5, "R", false), L(2.5, 0, 2.5, 5), L(2.5, 10, 2.5, 15)}},
        {"ConmutadorH",
         QT_TRANSLATE_NOOP("Esquema", "Conmutadro Horizontal"),
         HBis,
         {L(0, 2.8, 5, 2.8), L(10, 5, 15, 5), L(10, 0, 15, 0), E(5.5, 2.5, 0.5), E(9.5, 5, 0.5),
          E(9.5, 0, 0.5), L(5.8, 2, 9, 0)}},
        {"ConmutadorV",
         QT_TRANSLATE_NOOP("Esquema", "Conmutador Vertical"),
         VBis,
         {L(2.8, 0, 2.8, 5), L(5, 10, 5, 15), L(0, 10, 0, 15), E(2.8, 5.5, 0.5), E(5, 9.5, 0.5),
          E(0, 9.5, 0.5), L(3, 6, 5, 9)}},
        {"DiferencialH",
         QT_TRANSLATE_NOOP("Esquema", "Diferencial Horizontal"),
         H,
         {L(0, 2.5, 5, 2.5), L(10, 2.5, 15, 2.5), L(10, 2.5, 5.5, 0), L(6, 3.5, 4, 1.5), L(4, 3.5, 6, 1.5),
          R(7, -3, 9, -1), P(11.5, 2.5), L(6.5, -2, 9.5, -2), L(8, -4, 8, -0.5), L(7, -4, 9, -4),
          Pl({QPointF(11.5, 1.5), QPointF(11.5, -2), QPointF(9.5, -2)}, true), L(8, -0.5, 8, 1.5, true)}},
        {"DiferencialV",
         QT_TRANSLATE_NOOP("Esquema", "Diferencial Vertical"),
         V,
         {L(2.5, 0, 2.5, 5), L(2.5, 10, 2.5, 15), L(2.5, 10, 0, 5.5), L(1.5, 4, 3.5, 6), L(3.5, 4, 1.5, 6),
          R(-3, 7, -1, 9), P(2.5, 11.5), L(-2, 6.5, -2, 9.5), L(-4, 8, -0.5, 8), L(-4, 7, -4, 9),
          Pl({QPointF(1.5, 11.5), QPointF(-2, 11.5), QPointF(-2, 9.5)}, true), L(-0.5, 8, 1.5, 8, true)}},
        {"InterruptorH",
         QT_TRANSLATE_NOOP("Esquema", "Interruptor Horizontal"),
         H,
         {L(0, 2.5, 5, 2.5), L(10, 2.5, 15, 2.5), E(5.5, 2.5, 0.5), E(9.5, 2.5, 0.5), L(9.3, 2, 5.5, 0)}},
        {"InterruptorV",
         QT_TRANSLATE_NOOP("Esquema", "Interruptor Vertical"),
         V,
         {L(2.5, 0, 2.5, 5), L(2.5, 10, 2.5, 15), E(2.5, 5.5, 0.5), E(2.5, 9.5, 0.5), L(2.9, 9.1, 5, 5.5)}},
        {"MagnetoH",
         QT_TRANSLATE_NOOP("Esquema", "Magnetotérmico Horizontal"),
         H,
         {L(0, 2.5, 5, 2.5), L(10, 2.5, 15, 2.5), L(10, 2.5, 5.5, 0), L(4, 1.5, 6, 3.5), L(4, 3.5, 6, 1.5)}},
        {"MagnetoV",
         QT_TRANSLATE_NOOP("Esquema", "Magnetotérmico Vertical"),
         V,
         {L(2.5, 0, 2.5, 5), L(2.5, 10, 2.5, 15), L(2.5, 10, 0, 5.5), L(1.5, 4, 3.5, 6), L(3.5, 4, 1.5, 6)}},
        {"TierraH",
         QT_TRANSLATE_NOOP("Esquema", "Tierra Horizontal"),
         H,
         {L(2, 1.5, 2, 3.5), L(3.5, 1, 3.5, 4), L(5, 0, 5, 5), L(5, 2.5, 15, 2.5)}},
        {"TierraV",
         QT_TRANSLATE_NOOP("Esquema", "Tierra Vertical"),
         V,
         {L(2.5, 0, 2.5, 10), L(0, 10, 5, 10), L(1, 11.5, 4, 11.5), L(1.5, 13, 3.5, 13)}},
    };
    return s;
}

// Adds the group and then its frame, so on an empty drawing the group is 1 and the frame 2; the
// exports skip a white, unfilled rectangle, which keeps the frame out of them.
int marco(Dibujo& d, double x, double y, double w, double h, std::initializer_list<int> puntos)
{
    const int grupo = d.AddShape(TipoGrupo, kCapaDibujo);
    const int f = d.AddShape(TipoRectangulo, kCapaDibujo);
    d.forma(f).colorLinea = Qt::white;
    d.SetPoint(f, 0, x, y);
    d.SetPoint(f, 1, x + w, y + h);
    d.AddToGroup(grupo, f);
    quint16 mascara = 0;
    // Example: puntos {1, 7} give the mask 2 | 128 = 130, and the next loop removes points 0, 2 to
    // 6 and 8 from the frame.
    for (int k : puntos)
        mascara |= static_cast<quint16>(1u << k);
    for (int k = 0; k < 9; ++k)
        if (!(mascara & (1u << k)))
            d.RemoveConnectionPoint(f, k);
    return grupo;
}

} // namespace

QString nombreElemento(int indice)
{
    return indice >= 1 && indice <= kNumElementos ? QString::fromLatin1(simbolos()[indice - 1].nombre)
                                                  : QString();
}

// The tool tip is translated when asked, in the Esquema context under which the table marks it.
QString tituloElemento(int indice)
{
    return indice >= 1 && indice <= kNumElementos
               ? QCoreApplication::translate("Esquema", simbolos()[indice - 1].titulo)
               : QString();
}

// A 15 by 5 frame with its top-left corner at (x, y), offering points 1 and 7.
int MarcoHorizontal(Dibujo& d, double x, double y)
{
    return marco(d, x, y, 15, 5, {1, 7});
}

int MarcoVertical(Dibujo& d, double x, double y)
{
    return marco(d, x, y, 5, 15, {3, 5});
}

int MarcoHorizontalBis(Dibujo& d, double x, double y)
{
    return marco(d, x, y, 15, 5, {1, 6, 8});
}

int MarcoVerticalBis(Dibujo& d, double x, double y)
{
    return marco(d, x, y, 5, 15, {2, 3, 8});
}

// Index 0 and anything above kNumElementos add nothing and return 0, so callers can test the
// result before using it as a shape number.
int ElementoEnCoordenadas(Dibujo& d, int indice, double x, double y)
{
    if (indice < 1 || indice > kNumElementos)
        return 0;
    // The frame is added first and the primitives follow in table order, all numbered after the
    // group.
    const Simbolo& s = simbolos()[indice - 1];
    int grupo = 0;
    switch (s.marco) {
    case H:
        grupo = MarcoHorizontal(d, x, y);
        break;
    case V:
        grupo = MarcoVertical(d, x, y);
        break;
    case HBis:
        grupo = MarcoHorizontalBis(d, x, y);
        break;
    case VBis:
        grupo = MarcoVerticalBis(d, x, y);
        break;
    }
    const QPointF o(x, y);
    for (const Primitiva& p : s.primitivas) {
        int n = 0;
        switch (p.clase) {
        case Primitiva::Linea:
        case Primitiva::Rect:
            n = d.AddShape(p.clase == Primitiva::Linea ? TipoLinea : TipoRectangulo, kCapaDibujo);
            d.SetPoint(n, 0, x + p.p[0].x(), y + p.p[0].y());
            d.SetPoint(n, 1, x + p.p[1].x(), y + p.p[1].y());
            break;
        case Primitiva::Elipse:
            // The centre is offset by the insertion point, but the radii in p[1] are taken as they
            // are.
            n = d.AddEllipse(x + p.p[0].x(), y + p.p[0].y(), p.p[1].x(), p.p[1].y(), kCapaDibujo);
            break;
        case Primitiva::Punto:
            // A dot of size 1 left unfilled, unlike the one PuntoConexion makes.
            n = d.AddDot(x + p.p[0].x(), y + p.p[0].y(), 1.0, kCapaDibujo);
            break;
        case Primitiva::Poli:
            n = d.AddShape(TipoPolilinea, kCapaDibujo);
            for (int i = 0; i < p.p.size(); ++i)
                d.SetPoint(n, i, x + p.p[i].x(), y + p.p[i].y());
            break;
        case Primitiva::Txt:
            n = d.AddShape(TipoTexto, kCapaDibujo);
            d.SetPoint(n, 0, x + p.p[0].x(), y + p.p[0].y());
            d.forma(n).texto = p.texto;
            d.forma(n).centrado = true;
            // Horizontal symbols turn their label by 90 degrees about its own anchor; the vertical
            // ones keep it level.
            if (p.girado)
                d.RotateShape(n, 90, x + p.p[0].x(), y + p.p[0].y());
            break;
        }
        if (p.discontinua)
            d.forma(n).estiloLinea = kEstiloDiscontinuo;
        // Only the frame offers connection points on a symbol.
        d.forma(n).conexiones = 0;
        // Every primitive joins the same group, so moving or deleting the group carries the whole
        // symbol.
        d.AddToGroup(grupo, n);
    }
    // The group takes the table's name, ending in H or V, which the exports match to tell symbols
    // from wiring.
    d.forma(grupo).nombre = QString::fromLatin1(s.nombre);
    return grupo;
}

// Filled and named PuntoC, it offers only connection point 0 (bit 0 of conexiones).
int PuntoConexion(Dibujo& d, double x, double y)
{
    const int n = d.AddDot(x, y, 1.0, kCapaDibujo);
    d.forma(n).relleno = true;
    d.forma(n).nombre = QStringLiteral("PuntoC");
    d.forma(n).conexiones = 1; // only point 0
    return n;
}

// The text starts empty, and the exports skip empty texts until one is typed; FuenteActual becomes
// 3 whatever fuente is.
int Texto(Dibujo& d, double x, double y, int fuente)
{
    const int n = d.AddShape(TipoTexto, kCapaDibujo);
    d.SetPoint(n, 0, x, y);
    d.forma(n).fuente = fuente;
    FuenteActual = 3;
    return n;
}

} // namespace Esquema
