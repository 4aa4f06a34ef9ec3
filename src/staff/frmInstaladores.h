#pragma once
// The list screen of installers or qualified technicians: a list of the
// active people of one kind and the commands to add, deactivate and modify.

#include "staff/Personal.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmInstaladores : public QWidget {
    Q_OBJECT
public:
    explicit frmInstaladores(QWidget* parent = nullptr);

    // Fills the list with the active installers (1) or technicians (2) and
    // sets the caption accordingly.
    void cargarlista(int modo);
    Personal::Tipo tipo() const { return m_tipo; }

    // The detail dialog opened by "&Añadir" or "&Modificar" while it is open.
    QDialog* dialogoAbierto() const { return m_dialogo; }
    // Selects the entry of the person with this identifier (none when absent).
    void seleccionar(int id);

    QListWidget* lstEmpleados;
    QPushButton* cmdAnadir;
    QPushButton* cmdEliminar;
    QPushButton* cmdModificar;
    QPushButton* cmdSalir;

private:
    void Anadir();
    void Eliminar();
    void Modificar();
    void mostrarDialogo(QDialog* dialogo);
    void alGuardar(int id);
    void avisarCambios();

    Personal::Tipo m_tipo = Personal::Tipo::Instaladores;
    QPointer<QDialog> m_dialogo;
};
