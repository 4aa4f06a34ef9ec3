#pragma once
// A whole stored installation as one JSON document, to move it between
// databases or keep a copy: its rows of Instalaciones, Pisos, Memoria,
// Cargas, CuadroResumen and Protecciones (optional: files written before it
// existed import without it), each row an object keyed by the tables' own
// column names, values as stored (text, numbers, -1/0 for Booleans, ISO date
// text, Base64 for binary columns, null). The columns are read from the
// database, so new columns travel without changes here.

#include <QByteArray>
#include <QString>

class Conexion;

namespace IntercambioInstalacion {

// The JSON of installation id. Returns false with a Spanish message when the
// installation does not exist or cannot be read.
bool exportar(Conexion& c, int id, QByteArray* json, QString* error);

// The largest file an import reads: an installation with every row of
// the form filled and its diagram pictures is far below it.
inline constexpr qint64 kTamanoMaximo = 4 * 1024 * 1024;

// Stores the JSON as a new installation (its identifiers are ignored) in one
// transaction and gives its new identifier. The whole document is checked
// first; on any fault nothing is stored and *error says what and where.
// Rows the installation form cannot hold are refused, naming the row: a
// circuit of a block other than 1-4, more circuits in a block than the form
// shows, a buildings row (Pisos.Idfila) other than 1-3 or repeated. So are
// references this database's lists do not hold, naming the column: an
// installer or a technician number no person has, a supply company whose
// name is not in the list or whose code is not that name's.
bool importar(Conexion& c, const QByteArray& json, int* nuevoId, QString* error);

} // namespace IntercambioInstalacion
