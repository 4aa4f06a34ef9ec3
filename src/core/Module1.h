#pragma once
// Process-wide state shared by every window, and the start-up sequence.

#include "data/Conectar.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <array>

namespace Module1 {

// The shared connection and record set, created by IniciarEstado().
Conexion& ConexionBD();
Registros& RegistrosBD();

extern QString RutaBD;           // data folder: data root + "/BD"
extern int IdInstalacionActual;  // current installation, 0 for none
extern bool DatosModificados;    // the installation form holds unsaved changes
extern bool CargandoInstalacion; // an installation is being loaded into the form
extern bool RequiereMemoria;     // documented by a technical memory (true) or a project
extern std::array<QString, 2> DocumentosRequeridos;
// Admissible current (A) for each position of the standard section list.
extern std::array<int, 17> IMASecciones;
inline constexpr std::array<int, 17> kIMASecciones = {5,  11,  16,  20,  25,  40,  50,  64, 80,
                                                      94, 149, 180, 208, 236, 268, 315, 360};

// Start-up steps 1-4: the shared objects, RutaBD, the data root and database
// (created from the installed resources when missing, checked when present),
// IMASecciones. Returns false with a Spanish message in *error; the failure
// is logged under "Module1"/"Main" with the number of the step that failed,
// and the log entry is shown when mostrar is true.
bool IniciarEstado(QString* error, bool mostrar = true);
// True when the database cannot be written (read-only file or folder).
bool DatosSoloLectura();
// Releases the shared connection (end of the process, tests).
void LiberarEstado();
// Resets every value of the state to its start-up value (tests).
void ReiniciarValores();

// Main-window captions.
QString tituloInicio(int mayor, int menor, int revision);  // "Instalaciones BT v.3.0.4"
QString tituloVersion(int mayor, int menor, int revision); // "Instalaciones BT v3.0.4"
QString tituloInicio();
QString tituloVersion();
QString versionTexto(); // "3.0.4"
// The caption with the current installation, one form whether it was
// selected, copied or saved: the version caption, " - " and the location's
// parts separated by single blanks (empty parts leave no gap).
QString tituloInstalacion(const QString& ubicacion);

} // namespace Module1

// The main window's caption and the enabled and visible state of its menu
// commands, kept as plain data so that logic (the required-documents rules,
// the list, copy and delete) can change them without widgets. The main
// window applies every change as it happens.
class EstadoPrincipal : public QObject {
    Q_OBJECT
public:
    static EstadoPrincipal& instancia();

    QString titulo() const { return m_titulo; }
    void setTitulo(const QString& t);

    bool habilitado(const QString& menu) const { return m_habilitado.value(menu, true); }
    bool visible(const QString& menu) const { return m_visible.value(menu, true); }
    void setHabilitado(const QString& menu, bool si);
    void setVisible(const QString& menu, bool si);

    // Rules of the menus.
    void alIniciar();                     // start-up states
    void alHacerseActual();               // an installation became current
    void alEliminar();                    // the current installation was deleted
    void alNueva();                       // "&Nueva": no stored installation is current
    void aplicarDocumentos(bool memoria); // the print pairs of "&Imprimir"

signals:
    void tituloCambiado(const QString& titulo);
    void menuCambiado(const QString& menu);
    // The rows of installation id were deleted.
    void instalacionEliminada(int id);

private:
    QString m_titulo;
    QHash<QString, bool> m_habilitado;
    QHash<QString, bool> m_visible;
};
