#pragma once
// The per-user settings store: application, section and key strings
// ("VoltrixV3" / "Registro" / "Nombre"). Backed by QSettings; tests point
// QSettings at a temporary folder.

#include <QString>

namespace Ajustes {
QString leer(const QString& aplicacion, const QString& seccion, const QString& clave,
             const QString& porDefecto = QString());
void guardar(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor);
} // namespace Ajustes
