#pragma once
// The detail dialog of one installer: boxes numbered as the columns of
// Empleados they feed (box 6 holds the NIF digits), the category options and
// the NIF letter computed as the digits are typed.

#include "staff/Personal.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmDatosEmpleados : public QDialog {
    Q_OBJECT
public:
    explicit frmDatosEmpleados(QWidget* parent = nullptr);

    // Puts an installer's data in the boxes (id 0: a new installer).
    void cargar(const Personal::Instalador& datos);
    // The dialog's data as typed.
    Personal::Instalador datos() const;
    int id() const { return m_id; }

    std::array<QLineEdit*, 7> txtDatos{}; // boxes 1 to 6; [0] unused
    QLabel* lblLetraNif;
    QRadioButton* optBasica;
    QRadioButton* optEspecialista;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

signals:
    void guardado(int id);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Aceptar();
    // The checks made when the focus leaves boxes 3 and 6; true when valid.
    bool comprobarSalida(int caja);
    void devolverFoco(int caja);

    int m_id = 0;
    bool m_devolviendo = false;
};
