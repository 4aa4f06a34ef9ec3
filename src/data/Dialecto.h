#pragma once
// Where SQLite and PostgreSQL do not speak alike. The program writes one SQL
// text (SQLite's, which PostgreSQL mostly shares); everything that differs
// is decided here and nowhere else:
//  - the schema: schema.sql is the one source; on PostgreSQL auto numbers
//    become identity columns, Booleans SMALLINT kept -1/0 as on SQLite,
//    INTEGER BIGINT, BLOB BYTEA, TEXT(n) unbounded TEXT with byte order
//    (COLLATE "C", SQLite's order), DATE a real date read back as ISO text;
//    every table gets a hidden "rowid" column (the key on tables that have
//    one) so that statements naming rowid mean the same on both engines;
//  - identifiers: PostgreSQL folds names to lower case, so quoted names are
//    folded too, and the names the server gives back are mapped to the
//    schema's spelling;
//  - NULLs sort first in ascending order, as on SQLite;
//  - the columns of a table, and error codes.

#include "data/DestinoBD.h"
#include "data/ErrorBT.h"

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Conexion;

namespace Dialecto {

// The name of the hidden row-key column on PostgreSQL (SQLite's own rowid).
inline const QString kFila = QStringLiteral("rowid");

// The statements creating the schema on the engine, in order; with tablas
// not empty, only those tables and their indexes.
QStringList sentenciasEsquema(Motor motor, const QStringList& tablas = {});
// One schema statement (as written in schema.sql) for the engine.
QString sentenciaEsquema(Motor motor, const QString& sentencia);

// The program's SQL text for the engine.
QString sql(Motor motor, const QString& texto);

// A table or column name as the schema spells it ("idinstalacion" of table
// Instalaciones is "idInstalacion"). Unknown names come back as they are.
QString nombreColumna(const QString& tabla, const QString& nombre);
QString nombreTabla(const QString& nombre);
// The tables of the schema, in creation order.
QStringList tablasEsquema();

struct Columna {
    QString nombre;      // as the schema spells it
    QString tipo;        // the type declared in schema.sql ("TEXT(20)", "BOOLEAN", ...)
    bool noNula = false; // declared NOT NULL
};
// The columns of a table as the open database has them, in order (the
// hidden row key left out). Nothing, with the reason in *error, when they
// cannot be read or the table does not exist.
std::optional<QVector<Columna>> columnas(Conexion& c, const QString& tabla, QString* error = nullptr);
// The PostgreSQL type of a column of the schema, without its collation
// ("BIGINT", "TEXT"...); TEXT for a column the schema does not know.
QString tipoServidor(const QString& tabla, const QString& columna);
// The schema's own column list of a table.
QVector<Columna> columnasEsquema(const QString& tabla);
// The select list of a table of the schema in its order, each picture
// column (BLOB) read as 1 when it holds one and NULL when not, under its own
// name: the row reads as with * without bringing the pictures down. With
// conTabla each column is named with its table, for a query that joins it;
// the picture column imagen (when given) comes as it is.
QString columnasSinImagenes(const QString& tabla, bool conTabla = false, const QString& imagen = {});
// The statement that adds a column of the schema to an older table.
QString anadirColumna(Motor motor, const QString& tabla, const Columna& columna);
// Whether the open database holds the table.
std::optional<bool> existeTabla(Conexion& c, const QString& tabla, QString* error = nullptr);
// Whether the open database holds no table at all.
std::optional<bool> vacia(Conexion& c, QString* error = nullptr);

// Inside a transaction on PostgreSQL, waits for and takes the server lock
// that lets one desk at a time create or complete the program's tables (held
// to the end of the transaction). Nothing to do on SQLite, whose writers
// already take turns. False with the reason in *error.
bool bloquearEsquema(Conexion& c, QString* error = nullptr);

// A database error as the program reports it: the native code and a Spanish
// description, always (the message a rule of the database raises is quoted
// in it as that rule's own words). The engine's and the driver's text is
// written to the error log, never into the description.
ErrorBT error(Motor motor, const QSqlError& e);
// A failed PostgreSQL connection, in Spanish (what libpq said is kept only
// when nothing better is known).
QString errorConexion(const QSqlError& e);

} // namespace Dialecto
