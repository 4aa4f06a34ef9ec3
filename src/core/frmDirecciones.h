#pragma once
// The "Direcciones" window: the update server, the filing address and the
// department's pages, and the program's own update page. Thin: Direcciones checks and stores them.

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

class frmDirecciones : public QWidget {
    Q_OBJECT
public:
    explicit frmDirecciones(QWidget* parent = nullptr);

    // In the order of Direcciones::Valores.
    static constexpr int kDirecciones = 6;
    std::array<QLineEdit*, kDirecciones> txtDireccion{};
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Checks and stores; false (the user told why) when an address is refused.
    bool Aceptar();

private:
    void cerrar();
};
