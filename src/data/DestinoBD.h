#pragma once
// Which database the program works on: the data root's SQLite file (the
// default, nothing to set up) or a PostgreSQL database shared by several
// desks. The choice is kept in the settings store ("Base de datos" window);
// the environment variable VOLTRIX_DB, holding a libpq URI, overrides it for
// scripts and tests.
//
// No password is ever kept by the program: libpq finds it in ~/.pgpass, the
// service file or PGPASSWORD. A password written inside VOLTRIX_DB is used
// for the connection but never stored nor shown.

#include <QString>
#include <optional>

enum class Motor { SQLite, PostgreSQL };

struct DestinoBD {
    Motor motor = Motor::SQLite;
    QString archivo;  // SQLite: the database file
    QString servidor; // PostgreSQL: host name, or the folder of its Unix socket
    int puerto = 0;   // 0: libpq's default (5432)
    QString base;     // database name
    QString usuario;  // empty: libpq's default (the system user)
    QString clave;    // only from VOLTRIX_DB; never stored, never shown
    QString opciones; // further libpq parameters, "clave=valor;clave=valor"

    bool operator==(const DestinoBD&) const = default;
};

namespace DestinoBDs {

// Reads a libpq URI: postgresql://[usuario[:clave]@][servidor][:puerto][/base][?param=valor&...]
// (also postgres://). The parameters host, port, dbname and user may come in
// the query; a few others are passed on to libpq (sslmode, connect_timeout,
// application_name, service, passfile, sslcert, sslkey, sslrootcert).
// Returns nothing, with a Spanish message in *error, for anything else.
// The messages never quote any part of a password: they show the URI as
// sinClave() gives it.
std::optional<DestinoBD> leerUri(const QString& uri, QString* error);
// The URI text as written, with its password (user part or "password="
// parameter) replaced by "***".
QString sinClave(const QString& uri);
// The URI of a PostgreSQL destination, without its password.
QString uri(const DestinoBD& d);
// How the destination is named to the user: "el archivo …" or
// "la base de datos X del servidor Y (usuario Z)". Never the password.
QString describir(const DestinoBD& d);

// The settings store's choice (SQLite on the data root's file when nothing is set).
DestinoBD guardado();
// Keeps a choice in the settings store (without any password).
void guardar(const DestinoBD& d);
// The destination of this process: VOLTRIX_DB when set, else the stored
// choice. An unreadable VOLTRIX_DB gives nothing and the reason in *error.
std::optional<DestinoBD> actual(QString* error = nullptr);

// Checks a PostgreSQL destination entered by hand; returns the Spanish
// message of the first fault, or an empty text when it can be used.
QString comprobar(const DestinoBD& d);

// The boxes of the "Base de datos" window as plain text.
struct Campos {
    bool postgresql = false;
    QString servidor; // host name, address or socket folder; empty: local
    QString puerto;   // empty: 5432
    QString base;
    QString usuario; // empty: the system user
};
// The boxes showing a destination (its password is never shown).
Campos campos(const DestinoBD& d);
// The destination typed in the boxes, checked with comprobar(); SQLite is the
// data root's file. Nothing, with the Spanish message in *error, when a box
// is wrong.
std::optional<DestinoBD> desdeCampos(const Campos& c, QString* error);

} // namespace DestinoBDs
