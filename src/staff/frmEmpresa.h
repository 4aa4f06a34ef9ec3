#pragma once
// The company screen: the firm's name, surnames and company number, loaded
// from the settings store and saved to the Empresa row and the settings.

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

class frmEmpresa : public QWidget {
    Q_OBJECT
public:
    explicit frmEmpresa(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> txtDatos{};
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Aceptar();
};
