#pragma once
// The editable grids of the memory screens: a table whose cells are edited
// through one floating editor placed exactly over the current cell (a text
// box or a list), with the arrow keys moving the editing from cell to cell.
// RejillaCircuitos is one circuit block of "Memoria Técnica III";
// RejillaCargas the loads grid of "Memoria Técnica II".

#include "memory/CuadroCircuitos.h"

#include <QTableWidget>
#include <functional>

class QComboBox;
class QLineEdit;

class RejillaFlotante : public QTableWidget {
    Q_OBJECT
public:
    RejillaFlotante(int filas, int columnas, QWidget* parent = nullptr);

    // Leaves the cell being edited (writes the editor back); the commit of
    // pending edits.
    void salirCelda();
    // Opens the editor of data row fila (1-based), column col.
    void abrirCelda(int fila, int columna);
    // The text editor (tests, pop-ups).
    QLineEdit* editorTexto() const { return m_texto; }
    // The cell being edited: row 1-based, or 0 when none.
    int filaEditada() const { return m_fila; }
    int columnaEditada() const { return m_columna; }

    QString celda(int fila, int columna) const;
    void setCelda(int fila, int columna, const QString& texto);

signals:
    // The user changed something (typing in an editor, a list choice).
    void modificado();
    // An editor was opened on a cell.
    void celdaAbierta(int fila, int columna);

protected:
    // The editor for a cell, already loaded with its text; nullptr for none.
    virtual QWidget* prepararEditor(int fila, int columna) = 0;
    // Writes the open editor back into the cell; called while m_fila and
    // m_columna still name the cell.
    virtual void escribirEditor(QWidget* editor, int fila, int columna) = 0;
    virtual void despuesDeSalir(int fila, int columna) = 0;
    virtual std::optional<CuadroCircuitos::Posicion> destino(CuadroCircuitos::Posicion desde,
                                                             CuadroCircuitos::Tecla tecla) = 0;
    virtual bool teclaPermitida(int columna, QChar c, int longitud) const = 0;
    // A key teclaPermitida refused; texto is what the editor would hold.
    virtual void teclaRechazada(int /*columna*/, const QString& /*texto*/) {}
    // A text as typing would have left it in the editor of a column (pasted
    // text): refused characters dropped, cut to the column's length.
    virtual QString filtrar(int columna, const QString& texto) const = 0;
    // Whether a cell takes the user's input (Enter and the arrows skip the
    // others).
    virtual bool rellenable(int fila, int columna) const = 0;

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* evento) override;
    void colocar(QWidget* editor, int fila, int columna);
    // Where the editor of a cell goes (a list may be wider than its cell).
    virtual QRect rectanguloEditor(int fila, int columna) const;

    QVector<Qt::Alignment> m_alineaciones;

    QLineEdit* m_texto;
    QWidget* m_abierto = nullptr;
    int m_fila = 0;
    int m_columna = -1;
    bool m_moviendo = false;
    bool m_preparando = false; // the editor is being loaded with the cell's text
};

class RejillaCircuitos : public RejillaFlotante {
    Q_OBJECT
public:
    RejillaCircuitos(int bloque, QWidget* parent = nullptr);

    int bloque() const { return m_bloque; }
    void setSecciones(const QStringList& secciones);
    // The power factors the rows compute with (boxes 77-81 as shown).
    std::function<Calculos::FactoresPotencia()> factores;

    QVector<CuadroCircuitos::Fila> filas() const;
    void setFilas(const QVector<CuadroCircuitos::Fila>& filas);
    // Recomputes every row (after a power factor changed).
    void recalcular(const Calculos::FactoresPotencia& f);

    // The add and delete pictures.
    void anadir();
    void borrar();

    QComboBox* listaTipo() const { return m_tipo; }
    QComboBox* listaFases() const { return m_fases; }
    QComboBox* listaSeccion() const { return m_seccion; }

signals:
    // The insulation (column 8) or installation-method (column 9) cell was
    // opened, with the text editor as the pop-up's target.
    void abrirPopup(int columna, QLineEdit* destino);
    // A cell was left: the pop-ups close.
    void cerrarPopups();
    // Data row fila (1-based) was deleted (CuadroCircuitos::borrarFila) or
    // appended: what is kept per row elsewhere follows.
    void filaBorrada(int fila);
    void filaAnadida(int fila);

protected:
    QWidget* prepararEditor(int fila, int columna) override;
    void escribirEditor(QWidget* editor, int fila, int columna) override;
    void despuesDeSalir(int fila, int columna) override;
    std::optional<CuadroCircuitos::Posicion> destino(CuadroCircuitos::Posicion desde,
                                                     CuadroCircuitos::Tecla tecla) override;
    bool teclaPermitida(int columna, QChar c, int longitud) const override;
    void teclaRechazada(int columna, const QString& texto) override;
    QString filtrar(int columna, const QString& texto) const override;
    bool rellenable(int fila, int columna) const override;

    QRect rectanguloEditor(int fila, int columna) const override;

private:
    void aplicarFila(int fila, const CuadroCircuitos::Fila& f);
    CuadroCircuitos::Fila leerFila(int fila) const;

    mutable bool m_formulaAvisada = false; // one word per editing of a formula
    int m_bloque;
    QComboBox* m_tipo;
    QComboBox* m_fases;
    QComboBox* m_seccion;
};

class RejillaCargas : public RejillaFlotante {
    Q_OBJECT
public:
    explicit RejillaCargas(QWidget* parent = nullptr);

    std::array<QString, 36> celdas() const;
    void setCeldas(const std::array<QString, 36>& celdas);

signals:
    // A cell was left after editing: the total is recomputed.
    void celdaSalida();

protected:
    QWidget* prepararEditor(int fila, int columna) override;
    void escribirEditor(QWidget* editor, int fila, int columna) override;
    void despuesDeSalir(int fila, int columna) override;
    std::optional<CuadroCircuitos::Posicion> destino(CuadroCircuitos::Posicion desde,
                                                     CuadroCircuitos::Tecla tecla) override;
    bool teclaPermitida(int columna, QChar c, int longitud) const override;
    QString filtrar(int columna, const QString& texto) const override;
    bool rellenable(int fila, int columna) const override;
};
