#pragma once
// The screen "Relación de materiales" of the technical memory: the list
// derived from the memory as the other tabs show it, valued with the firm's
// prices (lines without one marked), the budget with the VAT apart, what
// could not be counted; "Llevar al presupuesto" offers the total for the
// memory's "Presupuesto" box and writes it only on the user's yes; the
// "Imprimir" menu prints the document or saves it as PDF.

#include "memory/Precios.h"

#include <QWidget>
#include <functional>

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class PantallaMateriales : public QWidget {
    Q_OBJECT
public:
    explicit PantallaMateriales(QWidget* parent = nullptr);

    // The memory as shown on the other tabs, and the installation's number
    // and name for the printed document.
    std::function<CalculoCortocircuito::Entrada()> entrada;
    int idInstalacion = 0;
    QString titulo;

    // Reads the prices again, recomputes with the memory as it is now and
    // refills the screen.
    void actualizar();
    const Materiales::Lista& lista() const { return m_lista; }
    const Precios::Presupuesto& presupuesto() const { return m_presupuesto; }

    // "Llevar al presupuesto": asks, then emits llevarPresupuesto.
    void llevarAlPresupuesto();
    // The "Imprimir" menu's two entries.
    void imprimir();
    bool guardarPdf();

    QTableWidget* tabla() const { return m_tabla; }
    QPlainTextEdit* hallazgos() const { return m_avisos; }
    QLabel* resumen() const { return m_resumen; }
    QDoubleSpinBox* merma() const { return m_merma; }
    QPushButton* botonPresupuesto() const { return m_presupuesto_; }
    QToolButton* botonImprimir() const { return m_imprimir; }

signals:
    // The text the memory's "Presupuesto" box takes (whole euros).
    void llevarPresupuesto(const QString& texto);

private:
    QString documento() const;

    Materiales::Lista m_lista;
    Precios::Presupuesto m_presupuesto;
    QTableWidget* m_tabla = nullptr;
    QPlainTextEdit* m_avisos = nullptr;
    QLabel* m_resumen = nullptr;
    QDoubleSpinBox* m_merma = nullptr;
    QPushButton* m_presupuesto_ = nullptr;
    QToolButton* m_imprimir = nullptr;
};
