#pragma once
// The per-user settings store: application, section and key strings
// ("VoltrixV3" / "Registro" / "Nombre"). Backed by QSettings; tests point
// QSettings at a temporary folder.

#include <QString>

namespace Ajustes {
QString leer(const QString& aplicacion, const QString& seccion, const QString& clave,
             const QString& porDefecto = QString());
// False, with the settings file and why in *error when given, when the value
// could not be written (a read-only or full settings folder).
bool guardar(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor,
             QString* error = nullptr);
} // namespace Ajustes
