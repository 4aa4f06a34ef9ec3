#pragma once
// Special files made in a test's own folder, for the writers that must never
// replace one: a named pipe, a Unix socket and a device node that behaves as
// the null device (only where the user running the tests may make one).

#include <QString>

enum class Especial { Tuberia, Socket, Dispositivo };

// Creates it at `ruta`; false when the system refuses (a device node without
// the right to make one).
bool crearEspecial(Especial tipo, const QString& ruta);

// What is at `ruta`, links not followed: "fichero", "enlace", "tubería",
// "socket", "dispositivo", "carpeta", or "" when nothing is there.
QString tipoEn(const QString& ruta);
