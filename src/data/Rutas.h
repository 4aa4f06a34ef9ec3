#pragma once
// Where the program keeps its data. The "application folder" is a data root:
// VOLTRIX_HOME when set, else the per-user data folder. Every fixed path of the
// program hangs from it (BD, XSD, HTML, Circuitos, Temporal); the error log
// lies beside it.

#include <QString>

namespace Rutas {

// The data root, without a trailing separator.
QString carpetaAplicacion();
// RutaBD: data root + "/BD".
QString carpetaBD();
// The database file inside carpetaBD().
QString archivoBaseDatos();
// A subfolder of the data root ("XSD", "HTML", "Circuitos", ...).
QString subcarpeta(const QString& nombre);
// The error log: the data root path immediately followed by "ErrorBT".
QString archivoErrores();

// Overrides the data root for this process (tests, the command line).
void establecerCarpetaAplicacion(const QString& ruta);

} // namespace Rutas
