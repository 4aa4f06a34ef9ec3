// The drawing model, the symbols, the connectors and layout tools, undo, the
// .cad file and the pictures: all without a window.

#include "diagram/ArchivoCad.h"
#include "diagram/Conectores.h"
#include "diagram/Dibujo.h"
#include "diagram/EditorDibujo.h"
#include "diagram/Elementos.h"
#include "diagram/PintarDibujo.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace Esquema;

namespace {

// "1:0,2.5;7:15,2.5" -> {k: (x, y)}
QMap<int, QPointF> puntos(const QString& texto)
{
    QMap<int, QPointF> r;
    for (const QString& p : texto.split(QLatin1Char(';'))) {
        const QStringList kv = p.split(QLatin1Char(':'));
        const QStringList xy = kv[1].split(QLatin1Char(','));
        r.insert(kv[0].toInt(), QPointF(xy[0].toDouble(), xy[1].toDouble()));
    }
    return r;
}

bool cerca(QPointF a, QPointF b)
{
    // Each axis is checked on its own against an absolute tolerance of 1e-9. Points near zero and
    // points of ordinary size therefore match the same way, even after the small rounding that
    // comes from adding offsets to an insertion point.
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// Every kind of shape and property the designer can produce.
Dibujo dibujoCompleto()
{
    Dibujo d;
    // f4 keeps the font number AddFont returns, for use by the text and the title block. The
    // second font's number is not kept. cadIdaYVuelta reads it back as font 2.
    const int f4 = d.AddFont(QStringLiteral("Arial, 4, N"));
    d.AddFont(QStringLiteral("Arial, 5, B"));
    // g starts with one placeholder, so g[i] is the group number of symbol i, counting from 1.
    // Symbols go on a six-column grid, 20 apart across and 30 apart down. For example, symbol 7
    // lands at (0, 30) and symbol 8 at (20, 30).
    QVector<int> g(1);
    for (int i = 1; i <= kNumElementos; ++i)
        g << ElementoEnCoordenadas(d, i, 20.0 * ((i - 1) % 6), 30.0 * ((i - 1) / 6));
    // Fractional coordinates, so the file round trip has to keep the decimals.
    PuntoConexion(d, 3.25, 7.125);
    const int t = Texto(d, 10, 150, f4);
    // A tab, a backslash and a newline inside the text must survive a file whose fields are
    // tab-separated and whose records end in newlines.
    d.forma(t).texto = QStringLiteral("Línea\tcon \\ tabulador\ny salto");
    // The text is rotated 90 degrees about its own insertion point (10, 150).
    d.RotateShape(t, 90, 10, 150);
    const int p = d.AddShape(TipoPolilinea);
    d.SetPoint(p, 0, 0, 0);
    d.SetPoint(p, 1, 10, 0.1);
    // 1/3 has no finite decimal form. The round-trip comparison only passes if this coordinate is
    // read back exactly as it was set.
    d.SetPoint(p, 2, 1.0 / 3, 20);
    d.forma(p).estiloLinea = kEstiloDiscontinuo;
    // Joins point 7 on the frame of symbol 1 to point 1 on the frame of symbol 3. Each frame is
    // its group number plus one. qFatal stops the whole test binary, because this helper has no
    // test of its own to fail.
    if (conectorRecto(d, g[1] + 1, 7, g[3] + 1, 1).linea == 0) // coil H -> meter H
        qFatal("sin conector");
    agruparPolilinea(d, p);
    // Shape 1 is the first symbol's group, so its free connection gets a stub as well.
    EscaparCable(d, {1});
    const int e = d.AddEllipse(100, 100, 3, 2);
    d.forma(e).colorRelleno = QColor(12, 34, 56);
    d.forma(e).relleno = true;
    d.forma(e).nombre = QStringLiteral("Mi elipse");
    ActivarRecuadro(d,
                    {QStringLiteral("C/ MAYOR 1"), QStringLiteral("01-02-2026"), QStringLiteral("ANE"),
                     QStringLiteral("123")},
                    f4);
    // The layer is hidden and one line is put on it, so the file must carry both the layer state
    // and each shape's layer.
    const int capa = d.AddLayer(QStringLiteral("patras"));
    d.SetLayerState(capa, kEstadoOculto);
    d.SetShapeLayer(d.AddLine(1, 2, 3, 4), capa);
    d.SetWorldWindow(-10, -5, 190, 205);
    return d;
}

} // namespace

// Every private slot is a test case that QTest runs in turn. A slot named X_data supplies the
// table of rows for the slot X.
class TestDibujo : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- symbols
    void simbolos_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRectF>("extension"); // relative to the insertion point
        QTest::addColumn<QString>("conexiones");
        // h and v are the bodies of horizontal and vertical symbols, 15 by 5 and 5 by 15. ph puts
        // points 1 and 7 at mid-height on the left and right edges. pv puts points 3 and 5 at
        // mid-width on the top and bottom edges.
        const QRectF h(0, 0, 15, 5), v(0, 0, 5, 15);
        const QString ph = "1:0,2.5;7:15,2.5", pv = "3:2.5,0;5:2.5,15";
        QTest::newRow("1") << 1 << "BobinaH" << h << ph;
        QTest::newRow("2") << 2 << "BobinaV" << v << pv;
        QTest::newRow("3") << 3 << "ContadorH" << h << ph;
        QTest::newRow("4") << 4 << "ContadorV" << v << pv;
        QTest::newRow("5") << 5 << "FusiblesH" << h << ph;
        QTest::newRow("6") << 6 << "FusiblesV" << v << pv;
        QTest::newRow("7") << 7 << "RelojH" << h << ph;
        QTest::newRow("8") << 8 << "RelojV" << v << pv;
        // The change-over switch reaches half a unit beyond its body. It has a single input and
        // two outputs on the far edge, one at each corner line.
        QTest::newRow("9") << 9 << "ConmutadorH" << QRectF(0, -0.5, 15, 6) << "1:0,2.5;6:15,0;8:15,5";
        QTest::newRow("10") << 10 << "ConmutadorV" << QRectF(-0.5, 0, 6, 15) << "2:0,15;3:2.5,0;8:5,15";
        // The differential's extent reaches 4 units beyond the body on one side, while its
        // connection points stay those of a plain horizontal or vertical symbol.
        QTest::newRow("11") << 11 << "DiferencialH" << QRectF(0, -4, 15, 9) << ph;
        QTest::newRow("12") << 12 << "DiferencialV" << QRectF(-4, 0, 9, 15) << pv;
        QTest::newRow("13") << 13 << "InterruptorH" << h << ph;
        QTest::newRow("14") << 14 << "InterruptorV" << v << pv;
        QTest::newRow("15") << 15 << "MagnetoH" << h << ph;
        QTest::newRow("16") << 16 << "MagnetoV" << v << pv;
        QTest::newRow("17") << 17 << "TierraH" << h << ph;
        QTest::newRow("18") << 18 << "TierraV" << v << pv;
    }

    void simbolos()
    {
        QFETCH(int, indice);
        QFETCH(QString, nombre);
        QFETCH(QRectF, extension);
        QFETCH(QString, conexiones);
        Dibujo d;
        // Because a line comes first, the group gets number 2. This shows that new shapes are
        // numbered after the existing ones.
        d.AddLine(0, 0, 1, 1); // the symbol does not start at number 1
        // A click at (50, 40) inserts at (45, 35).
        const int g = ElementoEnCoordenadas(d, indice, 50 - 5, 40 - 5);
        QCOMPARE(g, 2);
        QCOMPARE(d.ShapeType(g), int(TipoGrupo));
        QCOMPARE(d.ShapeName(g), nombre);
        QVERIFY(nombre.endsWith('H') || nombre.endsWith('V'));
        QCOMPARE(nombreElemento(indice), nombre);
        // The frame follows the group, white, with the body's corners.
        const int marco = g + 1;
        // The frame is always the shape right after its group.
        QCOMPARE(d.ShapeType(marco), int(TipoRectangulo));
        QCOMPARE(d.GroupOf(marco), g);
        QCOMPARE(d.forma(marco).colorLinea, QColor(Qt::white));
        const bool horizontal = nombre.endsWith('H');
        // Frame point 0 is the insertion point and point 1 is the opposite corner of the body. For
        // a horizontal symbol these are (45, 35) and (60, 40).
        QCOMPARE(QPointF(d.PointX(marco, 0), d.PointY(marco, 0)), QPointF(45, 35));
        QCOMPARE(QPointF(d.PointX(marco, 1), d.PointY(marco, 1)),
                 QPointF(45 + (horizontal ? 15 : 5), 35 + (horizontal ? 5 : 15)));
        // Every primitive belongs to the group; the group's extent.
        for (int n = marco; n <= d.ShapeCount(); ++n)
            QCOMPARE(d.GroupOf(n), g);
        // The group's points 0 and 1 are the corners of the whole symbol's extent. For
        // DiferencialH, (0, -4, 15, 9) moved by (45, 35) gives (45, 31) to (60, 40). The loop just
        // above shows that a symbol's primitives are all the shapes after its group in a new
        // drawing.
        QCOMPARE(QRectF(QPointF(d.PointX(g, 0), d.PointY(g, 0)), QPointF(d.PointX(g, 1), d.PointY(g, 1))),
                 extension.translated(45, 35));
        // Exactly the frame's connection points are offered, nowhere else.
        const QMap<int, QPointF> esperados = puntos(conexiones);
        // A shape has nine possible connection points, 0 to 8. tienePunto must be true for exactly
        // the listed ones.
        for (int k = 0; k < 9; ++k) {
            QCOMPARE(d.tienePunto(marco, k), esperados.contains(k));
            if (esperados.contains(k))
                QVERIFY(cerca(d.ConnectionPoint(marco, k), esperados[k] + QPointF(45, 35)));
        }
        // The conexiones bitmask of every other primitive must be zero, so only the frame can be
        // reached by a connector.
        for (int n = marco + 1; n <= d.ShapeCount(); ++n)
            QCOMPARE(d.forma(n).conexiones, quint16(0));
        for (auto it = esperados.cbegin(); it != esperados.cend(); ++it) {
            const QPointF p = it.value() + QPointF(45, 35);
            // The query is 0.3 to the right of and 0.2 above each expected point, within a
            // tolerance of 1.0. It must return the frame and that same point index.
            const Dibujo::Cercano c = d.NearestConnectionPoint(1.0, p.x() + 0.3, p.y() - 0.2);
            QCOMPARE(c.forma, marco);
            QCOMPARE(c.punto, it.key());
        }
    }

    void puntoYTexto()
    {
        Dibujo d;
        // A connection dot stands alone, so GroupOf gives -1. It offers only point 0, placed
        // exactly where it was created.
        const int p = PuntoConexion(d, 12, 7);
        QCOMPARE(d.ShapeName(p), QStringLiteral("PuntoC"));
        QCOMPARE(d.GroupOf(p), -1);
        for (int k = 0; k < 9; ++k)
            QCOMPARE(d.tienePunto(p, k), k == 0);
        QCOMPARE(d.ConnectionPoint(p, 0), QPointF(12, 7));
        const int f = d.AddFont(QStringLiteral("Arial, 4, N"));
        // A new text shape has empty text in the font it was given.
        const int t = Texto(d, 3, 4, f);
        QCOMPARE(d.ShapeType(t), int(TipoTexto));
        QCOMPARE(d.forma(t).fuente, f);
        QVERIFY(d.forma(t).texto.isEmpty());
    }

    // ---------------------------------------------------------------- surface
    void nineteenthPointRule()
    {
        Dibujo d;
        // The rectangle runs from (10, 20) to (30, 60). Point 0 is the first corner, point 4 the
        // centre (20, 40), point 5 the middle of the far horizontal edge (20, 60), and point 7 the
        // middle of the far vertical edge (30, 40).
        const int r = d.AddShape(TipoRectangulo);
        d.SetPoint(r, 0, 10, 20);
        d.SetPoint(r, 1, 30, 60);
        QCOMPARE(d.ConnectionPoint(r, 0), QPointF(10, 20));
        QCOMPARE(d.ConnectionPoint(r, 4), QPointF(20, 40));
        QCOMPARE(d.ConnectionPoint(r, 5), QPointF(20, 60));
        QCOMPARE(d.ConnectionPoint(r, 7), QPointF(30, 40));
        // The nearest point within the tolerance; none beyond it.
        Dibujo::Cercano c = d.NearestConnectionPoint(3, 29, 41);
        // (29, 41) is about 1.41 from point 7, inside the tolerance of 3. Once that point is
        // removed, the nearest other point (the centre) is 9 or more away, so forma is 0, meaning
        // nothing was found.
        QCOMPARE(c.forma, r);
        QCOMPARE(c.punto, 7);
        d.RemoveConnectionPoint(r, 7);
        c = d.NearestConnectionPoint(3, 29, 41);
        QCOMPARE(c.forma, 0);
        // Hidden layers offer nothing.
        const int capa = d.AddLayer("oculta");
        // The dot is found while its layer is visible. Hiding the layer takes it out of the
        // search.
        const int otro = d.AddDot(29, 41, 1, capa);
        QCOMPARE(d.NearestConnectionPoint(3, 29, 41).forma, otro);
        d.SetLayerState(capa, kEstadoOculto);
        QCOMPARE(d.NearestConnectionPoint(3, 29, 41).forma, 0);
    }

    void borrarRenumera()
    {
        Dibujo d;
        d.AddLine(0, 0, 1, 1);
        // Each coil is six shapes, its group and five members. So g is 2, g2 is 8 and l is 14.
        // Deleting g moves g2 to number 2 and its frame to 3. The line's attached end must then
        // refer to 3 instead of 9.
        const int g = ElementoEnCoordenadas(d, 1, 10, 10);
        const int g2 = ElementoEnCoordenadas(d, 2, 40, 10);
        const int l = d.AddLine(0, 0, 5, 5);
        d.AttachLineEnd(l, 1, g2 + 1, 3);
        d.DeleteShape(g); // group and members go; numbers stay consecutive
        QCOMPARE(d.ShapeCount(), 1 + 6 + 1);
        QCOMPARE(d.ShapeName(2), QStringLiteral("BobinaV"));
        QCOMPARE(d.GroupOf(3), 2);
        QCOMPARE(d.forma(d.ShapeCount()).extremos[1].forma, 3);
    }

    void extremosSiguenAlSimbolo()
    {
        Dibujo d;
        const int a = ElementoEnCoordenadas(d, 1, 10, 10);
        const int b = ElementoEnCoordenadas(d, 15, 60, 10);
        // Coil point 7 is at (25, 12.5) and the destination's point 1 is at (60, 12.5), already
        // level with it. Moving b by (7, 12) carries the attached end to (67, 24.5). Moving a by
        // -3 carries the start to (22, 12.5).
        const ResultadoConector r = conectorRecto(d, a + 1, 7, b + 1, 1);
        QVERIFY(r.linea > 0);
        d.MoveShape(b, 7, 12);
        QCOMPARE(QPointF(d.PointX(r.linea, 1), d.PointY(r.linea, 1)), d.ConnectionPoint(b + 1, 1));
        QCOMPARE(QPointF(d.PointX(r.linea, 1), d.PointY(r.linea, 1)), QPointF(67, 24.5));
        d.MoveShape(a, -3, 0);
        QCOMPARE(QPointF(d.PointX(r.linea, 0), d.PointY(r.linea, 0)), QPointF(22, 12.5));
    }

    void zoomYVista()
    {
        Dibujo d;
        QCOMPARE(d.vista(), QRectF(0, 0, 200, 200));
        // A zoom factor f divides the view's width by 1 + f and keeps its centre. So 0.8 gives 200
        // / 1.8, and -0.5 then doubles the width.
        d.ZoomBy(0.8);
        QCOMPARE(d.vista().width(), 200 / 1.8);
        QCOMPARE(d.vista().center(), QPointF(100, 100));
        d.ZoomBy(-0.5);
        QCOMPARE(d.vista().width(), 200 / 1.8 / 0.5);
    }

    // ---------------------------------------------------------------- connectors
    void conectorRectoAlinea()
    {
        // Two horizontal coils: one horizontal line at the origin's wire height,
        // and the destination centred on it.
        Dibujo d;
        // The origin's point 7 is at (25, 12.5). The destination, placed at y 23, is moved up to y
        // 10 so that its point 1 lands at (50, 12.5), which makes the line level.
        const int a = ElementoEnCoordenadas(d, 1, 10, 10);
        const int b = ElementoEnCoordenadas(d, 1, 50, 23);
        const ResultadoConector r = conectorRecto(d, a + 1, 7, b + 1, 1);
        QVERIFY(r.aviso.isEmpty());
        QCOMPARE(d.ShapeType(r.linea), int(TipoLinea));
        QCOMPARE(d.PointY(r.linea, 0), 12.5);
        QCOMPARE(d.PointY(r.linea, 1), 12.5);
        QCOMPARE(d.PointX(r.linea, 0), 25.0);
        QCOMPARE(d.PointX(r.linea, 1), 50.0);
        QCOMPARE(d.PointY(b + 1, 0), 10.0);
        QCOMPARE(d.PointX(b + 1, 0), 50.0);

        // Vertical: the destination moves sideways onto the origin's axis.
        Dibujo v;
        // The vertical coil's point 5 is at (12.5, 25). The destination is shifted from x 17 to x
        // 10 so that its point 3 has the same x and the line is vertical.
        const int c = ElementoEnCoordenadas(v, 2, 10, 10);
        const int e = ElementoEnCoordenadas(v, 16, 17, 40);
        const ResultadoConector rv = conectorRecto(v, c + 1, 5, e + 1, 3);
        QVERIFY(rv.linea > 0);
        QCOMPARE(v.PointX(e + 1, 0), 10.0);
        QCOMPARE(v.PointX(rv.linea, 0), v.PointX(rv.linea, 1));
    }

    void conectorRectoConmutador()
    {
        // From the change-over switch's upper output the destination's wire
        // lands on that output's height.
        Dibujo d;
        // The switch's point 6 is at (25, 10), its upper corner. The destination is moved so that
        // its point 1, which is 2.5 below its insertion point, is at y 10. That puts the insertion
        // point at y 7.5.
        const int a = ElementoEnCoordenadas(d, 9, 10, 10);
        const int b = ElementoEnCoordenadas(d, 15, 50, 30);
        const ResultadoConector r = conectorRecto(d, a + 1, 6, b + 1, 1);
        QVERIFY(r.linea > 0);
        QCOMPARE(d.ConnectionPoint(b + 1, 1).y(), 10.0);
        QCOMPARE(d.PointY(r.linea, 0), d.PointY(r.linea, 1));
    }

    void conectorRectoRechazado_data()
    {
        QTest::addColumn<bool>("conPunto");
        QTest::newRow("horizontal con vertical") << false;
        QTest::newRow("desde un punto de conexión") << true;
    }

    void conectorRectoRechazado()
    {
        QFETCH(bool, conPunto);
        Dibujo d;
        // A dot origin at (5, 5) is accepted against a vertical coil. A horizontal coil against a
        // vertical one is refused.
        const int a = conPunto ? PuntoConexion(d, 5, 5) : ElementoEnCoordenadas(d, 1, 10, 10) + 1;
        const int b = ElementoEnCoordenadas(d, 2, 50, 30);
        const int antes = d.ShapeCount();
        const ResultadoConector r = conectorRecto(d, a, conPunto ? 0 : 7, b + 1, 3);
        if (conPunto) {
            QVERIFY(r.linea > 0);
            // The coil moves sideways so that its point 3, 2.5 right of its insertion point, sits
            // at x 5 on the dot.
            QCOMPARE(d.PointX(b + 1, 0), 2.5); // the vertical coil's axis on the dot
        } else {
            QCOMPARE(r.linea, 0);
            QCOMPARE(r.titulo, QStringLiteral("Acción denegada"));
            QVERIFY(r.aviso.startsWith("El conector recto se usa para enlazar dos elementos verticales u "
                                       "horizontales.\n\nSi quiere"));
            QCOMPARE(d.ShapeCount(), antes);
        }
        // A dot as destination: warned, no line left.
        const int p = PuntoConexion(d, 90, 90);
        // A dot as destination is refused whatever the origin, and the shape count shows nothing
        // is left behind.
        const int n = d.ShapeCount();
        const ResultadoConector r2 = conectorRecto(d, b + 1, 5, p, 0);
        QCOMPARE(r2.linea, 0);
        QCOMPARE(r2.titulo, QStringLiteral("Conexión incorrecta"));
        QCOMPARE(d.ShapeCount(), n);
    }

    void ponRectoPolilinea()
    {
        Dibujo d;
        const int p = d.AddShape(TipoPolilinea);
        d.SetPoint(p, 0, 0, 0);
        d.SetPoint(p, 1, 10, 3);
        d.SetPoint(p, 2, 12, 20);
        // Each point is set square to the one before it, along whichever axis has the larger
        // difference. (0,0) to (10,3) becomes horizontal, (10,0). (10,0) to (12,20) becomes
        // vertical, (10,20). For q, a tie of 5 and 5 goes vertical, giving (0, 5).
        ponRecto(d, p);
        QCOMPARE(d.forma(p).puntos, (QVector<QPointF>{{0, 0}, {10, 0}, {10, 20}}));
        // Ties go vertical.
        const int q = d.AddShape(TipoPolilinea);
        d.SetPoint(q, 0, 0, 0);
        d.SetPoint(q, 1, 5, 5);
        ponRecto(d, q);
        QCOMPARE(d.forma(q).puntos.last(), QPointF(0, 5));
    }

    void conectorAnguloLlegaAlCable()
    {
        Dibujo d;
        const int a = ElementoEnCoordenadas(d, 2, 10, 10);  // vertical coil, output (12.5, 25)
        const int b = ElementoEnCoordenadas(d, 11, 40, 60); // RCD H, wire at y = 62.5
        // The path starts at the origin's connection point, passes near the given intermediate
        // points and ends on the destination's wire. Every segment must be horizontal or vertical.
        const int p = conectorAngulo(d, a + 1, 5, {{12, 40}, {30, 61}}, b + 1, 1);
        QVERIFY(p > 0);
        QCOMPARE(d.ShapeName(p), QStringLiteral("ConectorAngulos"));
        const QVector<QPointF> q = d.forma(p).puntos;
        QCOMPARE(q.first(), QPointF(12.5, 25));
        QCOMPARE(q.last(), QPointF(40, 62.5));
        for (int i = 0; i + 1 < q.size(); ++i)
            QVERIFY2(q[i].x() == q[i + 1].x() || q[i].y() == q[i + 1].y(), "segmento inclinado");
        // Ending on a connection dot draws nothing.
        const int punto = PuntoConexion(d, 100, 100);
        // A zero return means no polyline was added.
        QCOMPARE(conectorAngulo(d, a + 1, 5, {{50, 50}}, punto, 0), 0);
    }

    // ---------------------------------------------------------------- layout
    void separacion_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("horizontal") << true;
        QTest::newRow("vertical") << false;
    }

    void separacion()
    {
        QFETCH(bool, horizontal);
        Dibujo d;
        // The coils go to 50, 0 and 10, in that selection order. Afterwards they are evenly spaced
        // between the outermost positions, 0, 25 and 50, in position order.
        QVector<int> sel;
        for (double v : {50.0, 0.0, 10.0}) // selection order is not position order
            sel << ElementoEnCoordenadas(d, 1, horizontal ? v : 5, horizontal ? 5 : v);
        QVERIFY(horizontal ? SeparacionHorizontal(d, sel) : SeparacionVertical(d, sel));
        auto pos = [&](int n) { return horizontal ? d.PointX(n, 0) : d.PointY(n, 0); };
        QCOMPARE(pos(sel[1]), 0.0);
        QCOMPARE(pos(sel[2]), 25.0);
        QCOMPARE(pos(sel[0]), 50.0);
        // One shape: nothing moves.
        QVERIFY(!(horizontal ? SeparacionHorizontal(d, {sel[2]}) : SeparacionVertical(d, {sel[2]})));
        QCOMPARE(pos(sel[2]), 25.0);
    }

    void alineacion()
    {
        Dibujo d;
        const int a = ElementoEnCoordenadas(d, 1, 0, 30);
        const int b = ElementoEnCoordenadas(d, 11, 40, 10); // extent from y = 6
        // The copy lets the test check that an empty or single-shape selection changes nothing at
        // all.
        const Dibujo antes = d;
        AlinearHorizontal(d, {});
        AlinearVertical(d, {a});
        QVERIFY(d == antes);
        // Both extents are aligned to the smallest top, the differential's 6, so the coil at 30
        // moves up. Aligning vertically then takes the smallest left edge, which is 0.
        AlinearHorizontal(d, {a, b});
        QCOMPARE(d.PointY(a, 0), 6.0);
        QCOMPARE(d.PointY(b, 0), 6.0);
        AlinearVertical(d, {a, b});
        QCOMPARE(d.PointX(b, 0), 0.0);
    }

    void escaparCable()
    {
        Dibujo d;
        const int v = ElementoEnCoordenadas(d, 16, 10, 10); // point 1 (15, 25)
        const int h = ElementoEnCoordenadas(d, 15, 40, 10); // point 1 (55, 15)
        const int t = Texto(d, 0, 0, 0);
        const int antes = d.ShapeCount();
        // The text is skipped. Each symbol gets a 20-unit stub from its connection point, the
        // vertical one downward and the horizontal one to the right. The new group gets one
        // ungrouped line and three grouped shapes, including a blue filled polygon.
        const int g = EscaparCable(d, {v, h, t});
        QCOMPARE(d.ShapeType(g), int(TipoGrupo));
        QCOMPARE(d.ShapeCount(), antes + 1 + 4);
        QCOMPARE(d.forma(g + 1).puntos, (QVector<QPointF>{{12.5, 25}, {12.5, 45}}));
        QCOMPARE(d.ShapeType(g + 2), int(TipoPoligono));
        QCOMPARE(d.forma(g + 2).colorRelleno, QColor(0, 0, 255));
        QCOMPARE(d.forma(g + 3).puntos, (QVector<QPointF>{{55, 12.5}, {75, 12.5}}));
        QCOMPARE(d.GroupOf(g + 3), -1);
        QCOMPARE(d.GroupOf(g + 4), g);
    }

    void recuadro()
    {
        Dibujo d;
        const int s = ElementoEnCoordenadas(d, 1, 50, 50);
        const int texto = Texto(d, 5, 5, 0);
        // Zooming first changes the view that the block will match.
        d.ZoomBy(0.25); // the block frames the view visible at that moment
        const int g = ActivarRecuadro(d,
                                      {QStringLiteral("C/ MAYOR"), QStringLiteral("01-02-2026"),
                                       QStringLiteral("ANE"), QStringLiteral("12")},
                                      0);
        QCOMPARE(d.ShapeName(g), QStringLiteral("Recuadro"));
        QCOMPARE(QRectF(QPointF(d.PointX(g, 0), d.PointY(g, 0)), QPointF(d.PointX(g, 1), d.PointY(g, 1))),
                 d.vista());
        QVERIFY(tieneRecuadro(d));
        // The last four shapes are the block's labelled fields, from the site line through to the
        // licence number.
        QCOMPARE(d.forma(d.ShapeCount() - 3).texto, QStringLiteral("Instalación: C/ MAYOR"));
        QCOMPARE(d.forma(d.ShapeCount()).texto, QStringLiteral("Nº Carnet: 12"));
        quitarRecuadro(d);
        QVERIFY(!tieneRecuadro(d));
        // Removing the block deletes every shape added after the text and leaves the earlier
        // symbol untouched.
        QCOMPARE(d.ShapeCount(), texto);
        QCOMPARE(d.ShapeName(s), QStringLiteral("BobinaH"));
    }

    // ---------------------------------------------------------------- undo
    void deshacerRehacer()
    {
        EditorDibujo e;
        // ejecutar applies a labelled change. The one that leaves the drawing unchanged is not
        // stacked, so only two entries remain.
        e.ejecutar("uno", [](Dibujo& d) { ElementoEnCoordenadas(d, 1, 0, 0); });
        const Dibujo tras1 = e.dibujo();
        e.ejecutar("dos", [](Dibujo& d) { d.MoveShape(1, 10, 0); });
        const Dibujo tras2 = e.dibujo();
        e.ejecutar("nada", [](Dibujo&) {});
        QCOMPARE(e.pila().count(), 2);
        e.deshacer();
        QVERIFY(e.dibujo() == tras1);
        e.rehacer();
        QVERIFY(e.dibujo() == tras2);
        e.deshacer();
        e.deshacer();
        // Undoing both steps gives back the empty drawing with nothing left to undo. Redo then
        // reapplies the first step only.
        QCOMPARE(e.dibujo().ShapeCount(), 0);
        QVERIFY(!e.puedeDeshacer());
        e.rehacer();
        QVERIFY(e.dibujo() == tras1);
    }

    // ---------------------------------------------------------------- files
    void cadIdaYVuelta()
    {
        const Dibujo d = dibujoCompleto();
        QSet<int> tipos;
        for (int n = 1; n <= d.ShapeCount(); ++n)
            tipos << d.ShapeType(n);
        // Every shape type that dibujoCompleto produces, by number.
        QCOMPARE(tipos, (QSet<int>{1, 3, 5, 6, 11, 17, 18, 20}));
        const QByteArray texto = textoCad(d);
        QVERIFY(texto.startsWith("VOLTRIX-CAD\t1\n"));
        Dibujo leido;
        QString error;
        QVERIFY2(leerCad(texto, &leido, &error), qPrintable(error));
        QVERIFY(leido == d);
        QCOMPARE(leido.capas().size(), d.capas().size());
        QCOMPARE(leido.LayerState(2), kEstadoOculto);
        QCOMPARE(leido.fuentes().size(), 2);
        QCOMPARE(leido.fuente(2).descripcion, QStringLiteral("Arial, 5, B"));
        // Writing the drawing that was read must give the same bytes, so reading and writing lose
        // nothing.
        QCOMPARE(textoCad(leido), texto);

        QTemporaryDir dir;
        const QString ruta = dir.filePath("x.cad");
        // The same round trip through a real file in a temporary folder, which is removed when dir
        // goes out of scope.
        QVERIFY(SaveDrawing(d, ruta, &error));
        Dibujo deFichero;
        QVERIFY(LoadDrawing(ruta, &deFichero, &error));
        QVERIFY(deFichero == d);
    }

    void cadNoValido_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("vacío") << QByteArray() << "fichero vacío";
        QTest::newRow("otro formato") << QByteArray("HOLA\t1\n") << "no es un esquema";
        QTest::newRow("versión futura") << QByteArray("VOLTRIX-CAD\t9\nFIN\n") << "versión 9";
        // A file cut at 900 bytes may fail with any message. The empty motivo is contained in
        // every error string.
        QTest::newRow("cortado") << textoCad(dibujoCompleto()).left(900) << "";
        // The single record names a group that the file never defines.
        QTest::newRow("grupo inexistente")
            << QByteArray(
                   "VOLTRIX-CAD\t1\nFORMA\t1\t3\t1\t7\t#ff000000\t#ffffffff\t1\t0\t0\t0\t0\t0\t0\t0 -1\t0 "
                   "-1\t0 0;1 1\t\t\nFIN\n")
            << "grupo";
    }

    void cadNoValido()
    {
        QFETCH(QByteArray, texto);
        QFETCH(QString, motivo);
        Dibujo d;
        // The target drawing is not empty, so the test can prove that a failed read leaves it
        // exactly as it was.
        ElementoEnCoordenadas(d, 1, 0, 0);
        const Dibujo antes = d;
        QString error;
        QVERIFY(!leerCad(texto, &d, &error));
        QVERIFY2(error.contains(motivo), qPrintable(error));
        QVERIFY(d == antes);
    }

    void imagenesLegibles()
    {
        const Dibujo d = dibujoCompleto();
        QTemporaryDir dir;
        QString error;
        // Both formats are written at the same constant size, which must come out as 787 by 439.
        QVERIFY(ExportBitmap(d, dir.filePath("a.bmp"), kAnchoImagen, kAltoImagen, &error));
        QVERIFY(ExportGif(d, dir.filePath("a.gif"), kAnchoImagen, kAltoImagen, &error));
        const QImage bmp(dir.filePath("a.bmp"), "BMP");
        const QImage gif(dir.filePath("a.gif"), "GIF");
        QCOMPARE(bmp.size(), QSize(787, 439));
        QCOMPARE(gif.size(), QSize(787, 439));
        // The same picture: the GIF palette keeps the frequent colours exactly.
        int distintos = 0, oscuros = 0;
        // Fewer than 1% of the pixels may differ between the two formats, at least 2000 pixels
        // must be dark (grey below 100), and the corner must be the white background.
        const QImage a = bmp.convertToFormat(QImage::Format_RGB32),
                     b = gif.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                distintos += a.pixel(x, y) != b.pixel(x, y);
                oscuros += qGray(a.pixel(x, y)) < 100;
            }
        QVERIFY2(distintos < a.width() * a.height() / 100, qPrintable(QString::number(distintos)));
        QVERIFY(oscuros > 2000); // something is drawn
        // imagen with only a drawing gives the same 787 by 439 size, even with no shapes.
        QCOMPARE(QColor(b.pixel(0, 0)), QColor(Qt::white));
        // An empty drawing still gives a white picture of the size asked.
        QCOMPARE(imagen(Dibujo()).size(), QSize(787, 439));
    }
};

// QTEST_MAIN builds the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDibujo)
#include "tst_dibujo.moc"
