#pragma once
// The detail dialog of one qualified technician: boxes 1 to 4 feed the
// columns of Tecnicos of the same ordinal.

#include "staff/Personal.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

class frmTecnicos : public QDialog {
    Q_OBJECT
public:
    explicit frmTecnicos(QWidget* parent = nullptr);

    void cargar(const Personal::Tecnico& datos);
    Personal::Tecnico datos() const;
    int id() const { return m_id; }

    std::array<QLineEdit*, 5> txtDatos{}; // boxes 1 to 4; [0] unused
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

signals:
    void guardado(int id);

private:
    void Aceptar();
    int m_id = 0;
};
