#pragma once
// "Listado de Instalaciones": the list from which the user chooses the
// installation to work on.

#include "core/ListaModelo.h"

#include <QWidget>

class QPushButton;
class QTableView;

class frmLista : public QWidget {
    Q_OBJECT
public:
    explicit frmLista(QWidget* padre = nullptr);

    QTableView* grdLista() const { return m_grdLista; }
    ListaModelo* modelo() const { return m_modelo; }
    QPushButton* cmdModificar() const { return m_cmdModificar; }
    QPushButton* Command2() const { return m_command2; }

    // Fills the grid (done once, when the window is created).
    void CargaGrid();
    // Gives the window inside the main window its fixed border without
    // minimise or maximise buttons.
    static void ajustarMarco(QWidget* ventana);

private:
    void cmdModificar_Click();
    void grdLista_DblClick();
    void cerrar();

    QTableView* m_grdLista;
    ListaModelo* m_modelo;
    QPushButton* m_cmdModificar;
    QPushButton* m_command2;
};
