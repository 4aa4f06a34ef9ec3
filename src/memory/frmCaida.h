#pragma once
// frmCaida: the stand-alone voltage drop calculator. Computes the drop of a
// line, or the standard section needed for a maximum drop, asks the
// admissible-current table (frmTabla) for the matching table value and, in
// section mode, recommends the larger of the two sections.

#include "memory/CalculadoraCaida.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmTabla;

class frmCaida : public QWidget {
    Q_OBJECT
public:
    explicit frmCaida(QWidget* padre = nullptr);

    CalculadoraCaida::Modo modo() const;
    bool entradaIntensidad() const { return m_entradaIntensidad; }
    // The table window while it is open, else nullptr.
    frmTabla* tabla() const;

    QLabel* lblInstrucciones;
    QGroupBox* fraDato;
    QRadioButton* optCaida;
    QRadioButton* optSeccion;
    QGroupBox* fraDatos;
    QPushButton* cmdIntensidad;
    QLabel* lblPotencia;
    QLineEdit* txtPotencia;
    QLineEdit* txtIntensidad;
    QLabel* lblUnidadPotencia;
    QLineEdit* txtTension;
    QLineEdit* txtLongitud;
    QLineEdit* txtCoseno;
    QLabel* lblQuinto; // "Sección:" or "Caída de tensión"
    QComboBox* cmbSeccion;
    QLineEdit* txtCaida;
    QLabel* lblUnidadQuinto;
    QRadioButton* optTrifasica;
    QRadioButton* optMonofasica;
    QPushButton* cmdCalcular;
    QLabel* lblResultadoTitulo;
    QLabel* lblResultado;
    QLabel* lblUnidadResultado;
    QGroupBox* fraTabla;
    QPushButton* cmdTabla;
    QLabel* lblTablaTitulo;
    QLabel* lblTabla;
    QLabel* lblUnidadTabla;
    QLabel* lblRecomendadoTitulo;
    QLabel* lblRecomendado;
    QLabel* lblUnidadRecomendado;
    QFrame* fraRecomendados; // the recommended drops, shown while the drop box has the focus
    QPushButton* cmdSalir;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cerrar();
    void cambiarModo();
    void cambiarEntrada();
    void salirDeTensionOIntensidad();
    void salirDeCoseno();
    void recalcularPotencia();
    CalculadoraCaida::Datos datos() const;
    void Calcular();
    void abrirTabla();
    void respuestaTabla(const QString& texto, const QString& seccion);
    void vaciarTabla();
    void actualizarRecomendado();
    void vaciarResultado();

    bool m_entradaIntensidad = false;
};
