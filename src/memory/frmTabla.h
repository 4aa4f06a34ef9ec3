#pragma once
// frmTabla: the table of maximum admissible currents. Opened by the voltage
// drop calculator in one of two modes: "caida" (the admissible current of a
// given section for the cable type the user clicks) or "seccion" (the
// smallest section whose current covers a required one). "&Aceptar" hands
// the answer back through respuesta() and closes.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class frmTabla : public QDialog {
    Q_OBJECT
public:
    enum class Modo { Caida, Seccion };

    explicit frmTabla(QWidget* padre = nullptr);

    // What the caller sets before showing the window.
    void setModo(Modo m) { m_modo = m; }
    Modo modo() const { return m_modo; }
    void setEtiquetas(const QString& seccion, const QString& intensidad);
    void setPosicionSeccion(int posicion); // -1: no choice
    void setIntensidadRequerida(const QString& texto);

    // The chosen cable-type cell (highlighted), or -1.
    int filaElegida() const { return m_fila; }
    int columnaElegida() const { return m_columna; }

    // Runs the click on the current cell.
    void Calcular();

    QTableWidget* grdTabla;
    QLabel* lblTitulo;
    QLabel* lblSeccion; // caller's caption
    QComboBox* cmbSeccion;
    QLabel* lblIMA;        // caller's caption
    QLabel* lblIntensidad; // the current box
    QPushButton* cmdAceptar;
    QPushButton* cmdCerrar;

signals:
    // "&Aceptar": the current box in mode "caida", the chosen section
    // otherwise; seccion is the section the answer belongs to ("" for none).
    void respuesta(const QString& texto, const QString& seccion);

private:
    void resaltar(int fila, int columna);
    void aceptar();

    Modo m_modo = Modo::Caida;
    int m_fila = -1;
    int m_columna = -1;
};
