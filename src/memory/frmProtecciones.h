#pragma once
// The screen "Protecciones" of the technical memory: what the short-circuit
// and protection calculations need beyond the memory (the network's Icc at
// the C.G.P., each board's breaking capacity and sensitivity, each
// circuit's curve or gG fuse), with the results beside them: Icc max per
// board, Icc min, k·In and Lmax per circuit, and the findings. Empty values
// show the defaults the calculation takes.

#include "memory/CalculoCortocircuito.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

class PantallaProtecciones : public QWidget {
    Q_OBJECT
public:
    explicit PantallaProtecciones(QWidget* parent = nullptr);

    // The memory as shown on the other tabs (its protections are ignored).
    std::function<CalculoCortocircuito::Entrada()> entrada;

    void setProtecciones(const CalculoCortocircuito::Protecciones& p);
    CalculoCortocircuito::Protecciones protecciones() const { return m_prot; }

    // Recomputes with the memory as it is now and refills the screen.
    void actualizar();
    const CalculoCortocircuito::Resultado& resultado() const { return m_resultado; }

    // The controls (tests, captures).
    QLineEdit* iccRed() const { return m_iccRed; }
    QLineEdit* poderCorte(int bloque) const { return m_poderCorte[bloque - 1]; }
    QLineEdit* sensibilidad(int bloque) const { return m_sensibilidad[bloque - 1]; }
    QTableWidget* cuadros() const { return m_cuadros; }
    QTableWidget* circuitos() const { return m_circuitos; }
    QPlainTextEdit* hallazgos() const { return m_hallazgos; }
    QCheckBox* humedos(int bloque) const { return m_humedos[bloque - 1]; }
    // The refusal of the last unusable value typed, empty when none shows.
    QString rechazo() const;
    // Chooses the device of a circuit row as the list in its row does.
    void elegirDispositivo(int bloque, int fila, const QString& texto);
    // Chooses the material of a circuit row ("Cu", "Al", empty: the formula's).
    void elegirMaterial(int bloque, int fila, const QString& texto);
    // Chooses the board a branch line feeds ("1", "3", "4", "9", empty: proposed).
    void elegirAlimenta(int fila, const QString& texto);

signals:
    // The user changed a value.
    void modificado();

private:
    void leerCajas();
    void rellenar();
    void vigilar(QLineEdit* caja, CalculoCortocircuito::Valor campo);
    QString guardado(const QLineEdit* caja) const;

    CalculoCortocircuito::Protecciones m_prot;
    CalculoCortocircuito::Resultado m_resultado;
    bool m_rellenando = false;
    QLineEdit* m_iccRed = nullptr;
    std::array<QLineEdit*, 4> m_poderCorte{};
    std::array<QLineEdit*, 4> m_sensibilidad{};
    std::array<QLabel*, 4> m_notas{};
    std::array<QCheckBox*, 4> m_humedos{};
    QLabel* m_rechazo = nullptr;
    QTableWidget* m_cuadros = nullptr;
    QTableWidget* m_circuitos = nullptr;
    QPlainTextEdit* m_hallazgos = nullptr;
};
