#pragma once
// Help documents and the commands that hand a file or an address to the
// desktop: the two help texts, the page of maximum admissible currents, the
// demonstration installation and the addresses of the department and of the
// program, kept as settings with their defaults.

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class Conexion;

namespace Ayuda {

// The help texts in the data folder (HTML in rich text that Qt reads), in
// the language of the windows: "…_eu.html" in Basque when it is there.
QString archivoInstrucciones();   // RutaBD + "/instrucciones.html"
QString archivoTeleTramitacion(); // RutaBD + "/TeleTramitacion.html"

// The page of maximum admissible currents, built from the same table as
// the admissible-current window.
QString htmlTablaIntensidades();
// Writes it as "TablaIntensidades.htm" in the data root; gives its path.
bool escribirTablaIntensidades(QString* ruta, QString* error);

// The demonstration installation: the one already stored, or else the
// shipped one (BD/DemoDorvan.json) stored as a new installation with its
// fictitious installer and technician (added as inactive staff when
// missing), all in one transaction. *nueva tells which.
bool instalarDemo(Conexion& c, int* id, QString* error, bool* nueva = nullptr);
// The identifier of the stored demonstration (0 when none; nullopt with
// *error when it cannot be looked up).
std::optional<int> demoGuardada(Conexion& c, QString* error);

// The addresses handed to the desktop, as settings "VoltrixV3"/"Direcciones".
enum class Direccion { Requisitos, TiposLocales, WebIndustria, ActualizacionPrograma };
QString claveDireccion(Direccion d);
QString direccionPorDefecto(Direccion d);
// The setting, or the default when unset; empty for "Actualización de
// Programa" until the firm sets it.
QUrl direccion(Direccion d);
// The command's message when its address is not set (sinDireccion()).
QString avisoSinDireccion(Direccion d);
// Whether the address needs the internet check, and the command's message
// when there is no connection (empty when no check is made).
QString avisoSinConexion(Direccion d);
QString tituloSinConexion(); // "Sin Conexión Internet"

// Opens a file or address with the desktop. Tests install their own opener
// so that no browser is started; the previous one is returned.
using Abridor = std::function<bool(const QUrl&)>;
Abridor ponerAbridor(Abridor abridor);
bool abrirEnEscritorio(const QUrl& url);

} // namespace Ayuda
