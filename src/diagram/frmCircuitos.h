#pragma once
// The circuit viewer: browses the pictures of the "Circuitos" folder and can
// assign one to the current installation's memory.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace Esquema {

class frmCircuitos : public QDialog {
    Q_OBJECT
public:
    explicit frmCircuitos(int id, QWidget* parent = nullptr);

    QLabel* picVisor = nullptr;
    QLabel* lblInfo = nullptr;
    QPushButton* cmdAnterior = nullptr;
    QPushButton* cmdSiguiente = nullptr;
    QPushButton* cmdSeleccionar = nullptr;
    QPushButton* cmdSalir = nullptr;

    int actual() const { return m_actual; }
    int cuenta() const { return static_cast<int>(m_rutas.size()); }
    // The bytes stored into CircuitoJPG by "Seleccionar" (empty: none).
    QByteArray asignado() const { return m_asignado; }

    // Shows entry i; orden names the command that asked, for the error log.
    void mostrar(int i, const QString& orden = QStringLiteral("Cargar"));
    void Seleccionar();

private:
    int m_id;
    QStringList m_rutas;
    QStringList m_nombres;
    int m_actual = 0;
    QByteArray m_asignado;
};

} // namespace Esquema
