#pragma once
// One copy of the program at a time on a data root: a lock file in the data
// root, held while the program (or a command-line order that writes) works
// on it, released on exit and recovered when the copy that left it ended
// without releasing it (a crash, a power cut).

#include <QString>

namespace Bloqueo {

enum class Estado {
    Tomado,    // this process holds the data root
    EnUso,     // another copy holds it (the reason is in *mensaje)
    SinPermiso // the lock file cannot be written: a read-only data root
};

// The lock file: data root + "/Voltrix.lock".
QString archivo();

// Takes the lock of the current data root (creating the root when missing).
// Taking it again in the same process is Tomado. On EnUso, *mensaje says
// which copy holds it, in Spanish.
Estado tomar(QString* mensaje = nullptr);
// Releases the lock when this process holds it.
void soltar();
bool tomado();

// The message shown when another copy holds the data root.
QString mensajeEnUso(const QString& raiz, qint64 pid, const QString& equipo);

} // namespace Bloqueo
