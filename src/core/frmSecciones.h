#pragma once
// frmSecciones: edits the list of standard cable sections. A one-column grid
// with a floating editor that only appends digits and the comma; "Añadir",
// "Eliminar" (always the last row), "Guardar" (the whole list, as one
// transaction) and "Salir".

#include <QLineEdit>
#include <QWidget>

class QGroupBox;
class QPushButton;
class QTableWidget;

// The floating cell editor: digits and the comma go to the end of the text
// wherever the cursor is; every other character (Backspace included) is
// discarded; Up and Down ask to move to the row above or below.
class EditorSeccion : public QLineEdit {
    Q_OBJECT
public:
    explicit EditorSeccion(QWidget* padre = nullptr);

signals:
    void arriba();
    void abajo();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class frmSecciones : public QWidget {
    Q_OBJECT
public:
    explicit frmSecciones(QWidget* padre = nullptr);

    // True once "Guardar" has stored the list: closing no longer asks.
    bool guardado() const { return m_guardado; }
    // The texts of the grid rows, first to last.
    QStringList filas() const;

    QTableWidget* grdSecciones;
    EditorSeccion* txtSeccion;
    QGroupBox* fraOpciones;
    QPushButton* Command1; // "Añadir"
    QPushButton* Command2; // "Eliminar"
    QPushButton* Command3; // "Guardar"
    QPushButton* Command4; // "Salir"

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void cerrar();
    void cargar();
    void abrirEditor(int fila);
    void cerrarEditor();
    void mover(int paso);
    void anadir();
    void eliminar();
    void guardar();
    void ajustarColumna();

    bool m_guardado = false;
    int m_filaEditor = -1;
};
