#pragma once
// "Dimensionar": the sizer's proposal for the general supply line and the
// rows of one circuit block, before → after per row, each row ticked. "Aplicar" hands the ticked rows
// back in one step, which "Deshacer" takes back; Escape before applying
// changes nothing. A row marked "Fija" keeps its values and is only checked.
// "Curva B" lets a curve-C breaker become curve B where that trips the
// minimum current on a smaller section.

#include "memory/Dimensionado.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class VentanaDimensionado : public QDialog {
    Q_OBJECT
public:
    // Columns of the table.
    enum Columna {
        ColAplicar = 0,
        ColFija,
        ColCircuito,
        ColIn,
        ColSeccion,
        ColFormula,
        ColIz,
        ColCaida,
        ColIccMin,
        ColLmax,
        ColDecide,
        kColumnas
    };

    VentanaDimensionado(int bloque, QWidget* padre = nullptr);

    // What the memory shows now, and where the applied installation goes.
    std::function<CalculoCortocircuito::Entrada()> entrada;
    std::function<void(const CalculoCortocircuito::Entrada&)> escribir;

    // Sizes again (after a change of the "Fija" marks or on opening).
    void proponer();
    const Dimensionado::Resultado& resultado() const { return m_resultado; }
    QTableWidget* tabla() const { return m_tabla; }
    QPushButton* botonAplicar() const { return m_aplicar; }
    QPushButton* botonDeshacer() const { return m_deshacer; }
    QCheckBox* casillaCurvaB() const { return m_curvaB; }
    QLabel* etiquetaAviso() const { return m_aviso; }
    void aplicar();
    void deshacer();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int m_bloque;
    Dimensionado::Resultado m_resultado;
    QSet<QPair<int, int>> m_fijas;
    std::optional<CalculoCortocircuito::Entrada> m_anterior; // before "Aplicar", for "Deshacer"
    QTableWidget* m_tabla;
    QPushButton* m_aplicar;
    QPushButton* m_deshacer;
    QCheckBox* m_curvaB;
    QLabel* m_aviso; // what the proposal asks of the C.G.P. besides the table
    bool m_llenando = false;
};
