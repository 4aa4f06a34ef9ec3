#pragma once
// Choosing the database the program works on ("Base de datos" window) and
// the start-up that lets the user correct a server that cannot be reached.
// Plain logic: the window and main() only read boxes and show what this says.

#include "data/DestinoBD.h"

#include <QString>
#include <functional>

namespace EleccionBD {

// Caption of the window and title of its messages.
QString titulo();
// The note that stands where a password box would be.
QString notaClave();
// Whether VOLTRIX_DB is set, and then the note that says it overrides the
// window ("" when it is not set).
bool hayVariableEntorno();
QString notaEntorno();

// Opens a throwaway connection on d. True with "La conexión es correcta.",
// or false with the Spanish reason, in *mensaje. Never the password.
bool probar(const DestinoBD& d, QString* mensaje);

enum class Resultado {
    SinCambios,   // the same destination as before: nothing done
    Aplicada,     // saved, and the program now works on it
    SoloGuardada, // saved, but VOLTRIX_DB keeps ruling this process
    Rechazada,    // not usable: nothing changed (*mensaje says why)
    Cancelada,    // the user chose to keep the installation form's changes
};

// What changing the database needs from the main window.
struct Pasos {
    std::function<bool()> confirmarCierre; // false: the user stays on unsaved changes
    std::function<void()> cerrarVentanas;  // closes every window showing data
};

// Puts a new destination into use: checks it can be opened, asks about
// unsaved changes, closes the windows, saves the choice and runs the
// database step of start-up on it. When that step fails, the previous choice
// is saved back and reopened, and *mensaje says why.
Resultado aplicar(const DestinoBD& nuevo, const Pasos& pasos, QString* mensaje);

// Start-up of the program's state (Module1::IniciarEstado). When a PostgreSQL
// database chosen in the settings cannot be used, the reason is shown and
// the user may correct the connection (corregir: the "Base de datos" window;
// then start-up is tried again) or quit. Returns false when the program must
// end; every message has been shown.
bool iniciar(const std::function<void()>& corregir);

} // namespace EleccionBD
