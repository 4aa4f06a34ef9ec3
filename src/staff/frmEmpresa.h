#pragma once
// The company screen: the firm's name, surnames and company number, loaded
// from the settings store and saved to the Empresa row and the settings; and
// the language the firm prints its documents in.

#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmEmpresa : public QWidget {
    Q_OBJECT
public:
    explicit frmEmpresa(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> txtDatos{};
    // The firm's language for printed documents (es, eu, bi as item data).
    QComboBox* cmbIdiomaDocumentos;
    QPushButton* cmdAceptar;
    QPushButton* cmdSalir;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Aceptar();
};
