#pragma once
// The diagram designer: symbols placed by clicks on the drawing, straight and
// angled connectors, alignment and spacing, the title block, zoom and grid,
// undo, saving into the installation, templates and printing. A thin window
// over the drawing model: every change is a command of EditorDibujo.

#include "diagram/EditorDibujo.h"

#include <QDialog>
#include <QGraphicsView>
#include <array>

class QAction;
class QFrame;
class QGraphicsScene;
class QMenu;
class QToolBar;
class QToolButton;

namespace Esquema {

class frmesquema;

// The drawing surface on screen: world coordinates are scene coordinates.
class VistaEsquema : public QGraphicsView {
    Q_OBJECT
public:
    explicit VistaEsquema(frmesquema* disenador);
    // MouseMode: 0 select, -1 multiple, -2 pan, -3 zoom, 3 line, 5 polyline.
    void setMouseMode(int modo);
    int mouseMode() const { return m_modo; }
    // Shows the window base (the one chosen at start, by zoom or by a file)
    // and makes the drawing's world window the whole area on screen, so the
    // title block frames every place a symbol can go.
    void ajustarVista();
    void fijarVista(const QRectF& base);
    QRectF vistaBase() const { return m_base; }
    QPointF ajustar(QPointF p) const; // snapped to the grid when asked

    bool rejillaVisible = true;
    int modoRejilla = 2; // 0 free, 1 snap, 2 shown only
    double pasoRejilla = 5;
    bool verEnlaces = false;

protected:
    void drawBackground(QPainter* p, const QRectF& r) override;
    void drawForeground(QPainter* p, const QRectF& r) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    frmesquema* m_d;
    int m_modo = 0;
    bool m_arrastrando = false;
    bool m_copiando = false; // Ctrl held when the drag began
    QRectF m_base;
    QPointF m_inicio, m_actual;
    friend class frmesquema;
};

class frmesquema : public QDialog {
    Q_OBJECT
public:
    // id: the installation the diagram belongs to.
    explicit frmesquema(int id, QWidget* parent = nullptr);
    ~frmesquema() override;

    // "&Editar": the stored drawing and the title-block state of Memoria.
    bool abrirEsquema(const QString& archivo, int recuadro);

    EditorDibujo& editor() { return m_editor; }
    VistaEsquema* FlpCAD1 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* Toolbar2 = nullptr;
    QFrame* fra_Ayuda = nullptr;
    // The pressed state of Toolbar2 button 13 (title block).
    bool recuadroPulsado() const;
    QAction* accion(const QString& nombre) const; // a menu or toolbar action by object name
    // The bitmap stored by the last "&Guardar" (empty when nothing saved).
    QByteArray imagenGuardada() const { return m_bmpGuardado; }

    // Designer state.
    QString Modo = QStringLiteral("Nada");
    int ElementoActual = 0;
    int FaseConexion = 0;
    bool ModoAngulo = false;
    int ShapeSeleccionado = 0;

    // Surface events (world coordinates).
    void alHacerClic(QPointF p);
    void alHacerDobleClic(QPointF p);
    void alMoverRaton(QPointF p);
    void alSeleccionar(int n);

    // Commands.
    bool Guardar();
    void Salir();
    void deshacer();
    void rehacer();
    void cancelarHerramienta(); // Escape
    // No tool, connector, selection or help under way: Escape then leaves.
    bool enReposo();
    // The drawing or its title block differ from the last save (or from
    // the drawing as opened).
    bool cambiosSinGuardar();
    // "Generar desde el cuadro de circuitos": the diagram drawn from the
    // stored circuit table, as one undoable step (asks before replacing shapes).
    void generarDesdeCuadro();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override; // closed only through "&Salir"

private:
    void construirMenus();
    void construirBarras();
    void construirAyuda();
    void cambiar(const QString& texto, const std::function<void(Dibujo&)>& accion);
    void toolbar1(int indice);
    void toolbar2(int indice);
    void ConectorRecto();
    void ConectorAngulo();
    void terminarAngulo();
    void zoom(double f, QAction* item);
    void tamanoRejilla(int s, QAction* item);
    void ponerRecuadro(bool pulsado);
    void GuardarComoPlantilla();
    void AbrirPlantilla();
    void Imprimir();
    void Exportar();
    void actualizar();
    double tolerancia() const;

    int m_id;
    EditorDibujo m_editor;
    QGraphicsScene* m_escena;
    std::array<int, 11> m_fuentes{}; // FuentesEsquema
    QRectF m_vistaInicial;
    // Connector under way.
    Dibujo::Cercano m_bajoCursor;
    Dibujo::Cercano m_origen;
    QVector<QPointF> m_vertices;
    QVector<QPointF> m_polilinea; // the free polyline being drawn (MouseMode 5)
    QByteArray m_bmpGuardado;
    QList<QAction*> m_zoom;
    QList<QAction*> m_rejilla;
    QAction* m_recuadro = nullptr;
    bool m_saliendo = false;
    bool m_recuadroGuardado = false;
    friend class VistaEsquema;
};

} // namespace Esquema
