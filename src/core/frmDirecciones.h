#pragma once
// The "Direcciones" window: the update server, the filing address and the
// department's pages. Thin: Direcciones checks and stores them.

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

class frmDirecciones : public QWidget {
    Q_OBJECT
public:
    explicit frmDirecciones(QWidget* parent = nullptr);

    // In the order of Direcciones::Valores.
    std::array<QLineEdit*, 5> txtDireccion{};
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Checks and stores; false (the user told why) when an address is refused.
    bool Aceptar();

private:
    void cerrar();
};
