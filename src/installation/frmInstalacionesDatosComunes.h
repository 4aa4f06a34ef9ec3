#pragma once
// The "Datos Comunes" tab of the installation form: the holder, the
// installer and the characteristics of the installation. The page lays out
// its controls; what they do is the form's (frmInstalaciones), which makes
// the numbered boxes so that their filters and checks are its own.

#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PaginaDatosComunes : public QWidget {
    Q_OBJECT
public:
    // crearCaja makes box n of the form; silencio tells whether the form is
    // filling itself (what it writes is not filtered as typing).
    PaginaDatosComunes(const std::function<QLineEdit*(int)>& crearCaja, const std::function<bool()>& silencio,
                       QWidget* parent = nullptr);

    QComboBox *cmbTerrit = nullptr, *cmbMunicipio = nullptr, *cmbLocal = nullptr, *cmbCalles1 = nullptr;
    QComboBox *cmbTerrit2 = nullptr, *cmbMunicipio2 = nullptr, *cmbLocal2 = nullptr, *cmbCalles2 = nullptr;
    QComboBox *cmbTipos = nullptr, *cmbSubTipos = nullptr, *cmbDescripcion = nullptr, *cmbUsos = nullptr;
    QComboBox *cmbSuministradora = nullptr, *cmbInstalador = nullptr, *cmbModalidad = nullptr;
    QLabel* lblLetraNif11 = nullptr;
    QLineEdit* txtCUPS = nullptr;
    QPushButton* Command3 = nullptr; // "Añadir Modalidad"
    std::array<QRadioButton*, 3> optTension{};
    QButtonGroup* grupoTension = nullptr;
};
