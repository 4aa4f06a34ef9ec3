#pragma once
// The "Base de datos" window: the data root's SQLite file or a PostgreSQL
// database (server, port, database, user; never a password). Thin: the boxes
// become a DestinoBDs::Campos and EleccionBD does the rest.

#include "core/EleccionBD.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmBaseDatos : public QWidget {
    Q_OBJECT
public:
    explicit frmBaseDatos(QWidget* parent = nullptr);

    // At start-up "&Aceptar" only saves the choice: start-up is tried again
    // afterwards. From the menu it puts the choice into use with these steps.
    bool enInicio = false;
    EleccionBD::Pasos pasos;

    // 0: SQLite, 1: PostgreSQL.
    std::array<QRadioButton*, 2> optMotor{};
    QLineEdit* txtArchivo;
    QLineEdit* txtServidor;
    QLineEdit* txtPuerto;
    QLineEdit* txtBase;
    QLineEdit* txtUsuario;
    QLabel* lblClave;
    QLabel* lblEntorno;
    QPushButton* cmdProbar;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    DestinoBDs::Campos campos() const;
    void mostrar(const DestinoBDs::Campos& c);

signals:
    // The window closed; aceptada says whether a choice was saved.
    void cerrada(bool aceptada);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Probar();
    void Aceptar();
    void cerrar();
    void habilitar();

    bool m_aceptada = false;
};
