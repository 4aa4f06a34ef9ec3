#pragma once
// The drawing surface as a plain model: numbered shapes on layers, groups,
// connection points, line ends attached to shapes, selection and the world
// window. No widgets: the designer shows it through Graphics View, and the
// command line, the printed memory and the exports read it without a display.
//
// Shapes are numbered from 1 in creation order; deleting a shape renumbers the
// ones after it, so numbers stay consecutive and a symbol's group stays its
// frame's number minus one. World coordinates grow to the right and down.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

namespace Esquema {

// Shape types of the surface.
enum Tipo : int {
    TipoRectangulo = 1,
    TipoLinea = 3,
    TipoPolilinea = 5,
    TipoPoligono = 6,
    TipoTexto = 11,
    TipoNodo = 17,
    TipoGrupo = 18,
    TipoElipse = 20,
};

inline constexpr int kCapaDibujo = 1;
inline constexpr int kEstadoVisible = 15; // LayerState: visible working layer
inline constexpr int kEstadoOculto = 0;
inline constexpr int kEstiloContinuo = 1;
inline constexpr int kEstiloDiscontinuo = 2; // LineStyle 2: dashed
inline constexpr quint16 kTodosLosPuntos = 0x1FF;

// An attached line end: the end follows connection point k of shape.
struct Enlace {
    int forma = 0;
    int punto = -1;
    bool activo() const { return forma > 0 && punto >= 0; }
};

struct Forma {
    int tipo = TipoLinea;
    int capa = kCapaDibujo;
    int grupo = -1; // number of the group that holds it, -1 none
    // Points: rectangle 0/1 opposite corners; ellipse 0 centre, 1 centre +
    // (rx, ry);
    // dot (node) 0 centre; text 0 anchor; group 0/1 its extent.
    QVector<QPointF> puntos;
    QColor colorLinea = Qt::black;
    QColor colorRelleno = Qt::white;
    int estiloLinea = kEstiloContinuo;
    bool relleno = false;
    QString nombre;         // ShapeName
    QString texto;          // ShapeText
    int fuente = 0;         // TextFont: a font number of the surface, 0 default
    double giro = 0;        // degrees, texts only (about point 0)
    double tamano = 0;      // dot size (diameter), 0 for anything else
    bool centrado = false;  // texts: centred on point 0 (else starting there)
    quint16 conexiones = 0; // bit k: connection point k offered
    Enlace extremos[2];     // line / polyline ends attached to shapes
};

struct Capa {
    int numero = 1;
    QString nombre;
    int estado = kEstadoVisible;
};

// World height of a text per unit of a font description's size.
inline constexpr double kAlturaPorTamano = 0.6;

struct Fuente {
    QString descripcion; // "Arial, 4, N"
    double altura = 4;   // in world units
    bool negrita = false;
    bool cursiva = false;
};

class Dibujo {
public:
    Dibujo();

    // ---- creation (return the new shape's number)
    int AddShape(int tipo, int capa = kCapaDibujo);
    int AddLine(double x1, double y1, double x2, double y2, int capa = kCapaDibujo);
    int AddEllipse(double cx, double cy, double rx, double ry, int capa = kCapaDibujo);
    int AddDot(double x, double y, double tamano, int capa = kCapaDibujo);

    // ---- editing
    void DeleteShape(int n);                         // a group takes its members with it
    void ClearDrawing();                             // every shape of every layer
    void SetPoint(int n, int i, double x, double y); // i == PointCount appends
    void SetPointX(int n, int i, double v);
    void SetPointY(int n, int i, double v);
    void MoveShape(int n, double dx, double dy); // a group moves its members
    void RotateShape(int n, double grados, double cx, double cy);
    void AddToGroup(int grupo, int n);
    void SetShapeLayer(int n, int capa);
    // Copies of the top-level shapes sel, moved by (dx, dy): a group comes
    // with its members (group first, so a symbol's frame stays its group's
    // number plus one), names, connection points and the attachments that
    // stay inside the copy. Returns the copies' numbers.
    QVector<int> copiar(const QVector<int>& sel, double dx, double dy);

    Forma& forma(int n) { return m_formas[n - 1]; }
    const Forma& forma(int n) const { return m_formas[n - 1]; }
    bool existe(int n) const { return n >= 1 && n <= m_formas.size(); }

    // ---- queries
    int ShapeCount() const { return static_cast<int>(m_formas.size()); }
    int ShapeType(int n) const { return existe(n) ? forma(n).tipo : 0; }
    int PointCount(int n) const { return existe(n) ? static_cast<int>(forma(n).puntos.size()) : 0; }
    double PointX(int n, int i) const;
    double PointY(int n, int i) const;
    int GroupOf(int n) const { return existe(n) ? forma(n).grupo : -1; }
    QString ShapeName(int n) const { return existe(n) ? forma(n).nombre : QString(); }
    QVector<int> miembros(int grupo) const;
    // Smallest rectangle holding the shape (a group: all its members; an
    // ellipse counts with its radii).
    QRectF extension(int n) const;
    QRectF extensionTotal(bool soloVisibles = true) const;
    // The box a text takes (approximate: from its font height and length).
    QRectF cajaTexto(const Forma& f) const;

    // ---- connection points (nine-point rule on the shape's extent)
    bool tienePunto(int n, int k) const;
    QPointF ConnectionPoint(int n, int k) const;
    void RemoveConnectionPoint(int n, int k);
    struct Cercano {
        int forma = 0; // 0: none within the tolerance
        int punto = -1;
        QPointF posicion;
    };
    // The offered connection point nearest to (x, y) within tol world units,
    // over the visible shapes of the visible layers; excluir is skipped.
    Cercano NearestConnectionPoint(double tol, double x, double y, int excluir = 0) const;
    Cercano NearestPointOfShape(int n, double x, double y) const;
    // Attaches end (0 first point, 1 last point) of a line or polyline.
    void AttachLineEnd(int linea, int extremo, int forma, int k);
    // Puts every attached end where its connection point now is.
    void actualizarEnlaces();

    // ---- selection
    void SelectAllShapes();
    void DeselectAllShapes() { m_seleccion.clear(); }
    void SelectLayerShapes(int capa, bool activar);
    void DeselectLayerShapes(int capa) { SelectLayerShapes(capa, false); }
    void seleccionar(int n, bool anadir = false);
    int SelectedCount() const { return static_cast<int>(m_seleccion.size()); }
    const QVector<int>& SelectedShapes() const { return m_seleccion; }
    bool seleccionado(int n) const { return m_seleccion.contains(n); }
    // The top-level shape under (x, y) (a group for a member), 0 when none.
    int formaEn(double x, double y, double tol) const;

    // ---- layers
    int AddLayer(const QString& nombre);
    void DeleteLayer(int n);
    void CopyLayer(int desde, int hasta); // "hasta" ends up holding desde's shapes
    int LayerState(int capa) const;
    void SetLayerState(int capa, int estado);
    const QVector<Capa>& capas() const { return m_capas; }
    void setCapas(const QVector<Capa>& capas) { m_capas = capas; }
    bool capaVisible(int capa) const { return LayerState(capa) != kEstadoOculto; }

    // ---- world window
    QRectF vista() const { return m_vista; }
    void SetWorldWindow(double x1, double y1, double x2, double y2);
    void ZoomBy(double f); // f > 0 enlarges: the window shrinks by 1 + f

    // ---- fonts
    int AddFont(const QString& descripcion); // -> font number (from 1)
    const QVector<Fuente>& fuentes() const { return m_fuentes; }
    void setFuentes(const QVector<Fuente>& fuentes) { m_fuentes = fuentes; }
    Fuente fuente(int numero) const; // a default font for 0 or unknown numbers
    static Fuente leerFuente(const QString& descripcion);

    // ---- markers: blue ellipses are connector markers, never saved
    static bool esMarcador(const Forma& f);
    void quitarMarcadores();

    bool operator==(const Dibujo& o) const;

private:
    void renumerar(int borrada);
    QPointF puntoEnlace(const Enlace& e) const;

    QVector<Forma> m_formas;
    QVector<int> m_seleccion;
    QVector<Capa> m_capas;
    QVector<Fuente> m_fuentes;
    QRectF m_vista;
};

bool operator==(const Forma& a, const Forma& b);

} // namespace Esquema
