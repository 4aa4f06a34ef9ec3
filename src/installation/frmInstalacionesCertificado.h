#pragma once
// The "Certific.Instalación" tab of the installation form: the powers, the
// installations of complete buildings (three rows and the buildings grid
// with its floating editors), the certificate's date and place, and the
// works direction. The page lays out its controls; what they do is the
// form's (frmInstalaciones), which makes the numbered boxes and watches the
// keys and the focus of the rest.

#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

class PaginaCertificado : public QWidget {
    Q_OBJECT
public:
    // crearCaja makes box n of the form; silencio tells whether the form is
    // filling itself; filtro watches the use boxes, the use picker and the
    // grid's editors.
    PaginaCertificado(const std::function<QLineEdit*(int)>& crearCaja, const std::function<bool()>& silencio,
                      QObject* filtro, QWidget* parent = nullptr);

    std::array<QLineEdit*, 6> txtTipoUso{};
    std::array<QRadioButton*, 6> opt400230{}, opt230{};
    std::array<QButtonGroup*, 6> gruposFila{};
    // Clear icons by row: Image7, Image8, Image9 (rows 0-2), Image12,
    // Image11, Image10 (grid rows 1-3).
    std::array<QToolButton*, 6> imgBorrar{};
    QTableWidget* grdpisos = nullptr;
    QLineEdit* txtpiso = nullptr;         // the grid's description editor
    QLineEdit* txtPotenciaPiso = nullptr; // the grid's power editor (box 999)
    QComboBox* cmbTiposUsos = nullptr;    // the use picker over a use box
    QComboBox* cmbLocalidad = nullptr;
    QDateEdit* dtpfecha = nullptr;
    QRadioButton *chk2002 = nullptr, *chk1973 = nullptr, *chkProyecto = nullptr, *chkMemoria = nullptr;
    QButtonGroup *grupoReglamento = nullptr, *grupoDocumentacion = nullptr;
    QPlainTextEdit* txtObservaciones = nullptr;
    QCheckBox* chkDocumento = nullptr;

private:
    void prepararRejilla();
};
