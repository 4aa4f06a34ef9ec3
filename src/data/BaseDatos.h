#pragma once
// Creating the data root: the folders the program uses, the database with its
// schema and shipped reference data, and the installed resource files.

#include "data/DestinoBD.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Conexion;
class QSqlDatabase;

namespace BaseDatos {

// The folders of the data root that the program relies on.
QStringList carpetas();

// Makes sure the data root is complete: creates the missing folders, copies
// the missing installed resources and, when there is no database file,
// creates it. Existing files are never overwritten, except the filing
// schemas (XSD/*.xsd), which are replaced when they differ from the shipped
// ones (a failure there is logged, not returned). Returns false with a
// Spanish message in *error when something cannot be created.
bool prepararCarpetaAplicacion(QString* error);

// Creates a new database file at archivo with the whole schema and the
// shipped reference data; when tablas is not empty, only those tables with
// their indexes and shipped rows. The file must not exist. On failure
// nothing is left behind.
bool crearBaseDatos(const QString& archivo, QString* error, const QStringList& tablas = {});

// Makes sure the PostgreSQL database of the connection (opened on the
// current destination when closed) holds the program's tables: an empty
// database gets the schema and the shipped reference data in one
// transaction. A database holding other tables is refused.
// With catalogo, the tables it found are left there when the database was
// already prepared (catalogo->leido), for the checks that follow at start.
struct Catalogo;
bool prepararServidor(Conexion& c, QString* error, Catalogo* catalogo = nullptr);

// What a server database holds of the program's tables (those start-up
// looks at), read in one query: each table's columns, names in lower case.
struct Catalogo {
    bool leido = false;
    QHash<QString, QStringList> columnas; // table -> its columns
    bool tiene(const QString& tabla) const { return columnas.contains(tabla.toLower()); }
};
// Reads it from the connection's server database (nothing, with the reason
// in *error, when it cannot be read).
std::optional<Catalogo> leerCatalogo(Conexion& c, QString* error);

// The tables a database written by an earlier release may lack, in the
// order they are created.
QStringList tablasAnadidas();
// Creates those of them that are missing (with their indexes), in one
// transaction, on the database of the connection (opened on the current
// destination when closed). A read-only database file is left as it is.
// With a catalogue read at start-up nothing more is asked of the server
// when nothing is missing.
bool completarEsquema(Conexion& c, QString* error, const Catalogo* catalogo = nullptr);

// Supply companies added by earlier updates without a number
// (idSuministradora NULL) get the next free numbers, highest + 1 onwards, in
// the order they were added, in one transaction. Nothing to do when every
// row has one; a read-only database file is left as it is.
bool numerarSuministradoras(Conexion& c, QString* error, const Catalogo* catalogo = nullptr);

// Creates the schema (every table, or only tablas) and the shipped rows on
// an open database of the engine, inside the caller's transaction.
bool rellenarBaseDatos(QSqlDatabase& db, Motor motor, const QStringList& tablas, QString* motivo);

// Only the schema (every table, or only tablas, with their indexes), without
// any row, inside the caller's transaction: for a database that is about to
// receive another one's rows.
bool crearEsquema(QSqlDatabase& db, Motor motor, const QStringList& tablas, QString* motivo);

// Checks that archivo is a database this program can use (it opens and holds
// the installation tables). Returns false with a Spanish message otherwise.
bool comprobarBaseDatos(const QString& archivo, QString* error);

// The schema text and the statements it is made of.
QString textoEsquema();
QStringList sentenciasEsquema();
// The table a CREATE TABLE or CREATE INDEX statement is about (empty for any
// other statement).
QString tablaDeSentencia(const QString& sentencia);

// A small RFC 4180 reader for the shipped CSV files (header row included).
QVector<QStringList> leerCsv(const QString& texto);

} // namespace BaseDatos
