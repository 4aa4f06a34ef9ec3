#pragma once
// Moving a firm's whole database from one engine to the other: the data
// root's SQLite file into an empty PostgreSQL database, or a PostgreSQL
// database into the data root's SQLite file.
//
// Every table of the schema is copied in schema order, every column by
// name, rows in their stored order, in one transaction on the destination:
// a failure anywhere leaves the destination as it was. The source is read in
// one snapshot, so desks still working on it do not tear the copy.

#include "data/DestinoBD.h"

#include <QString>
#include <QVector>
#include <functional>

class Conexion;

namespace Migracion {

struct FilasTabla {
    QString tabla; // as the schema spells it
    qint64 filas = 0;
};
using Informe = QVector<FilasTabla>;

// Called while a table is copied: its name, the rows copied so far and the
// rows it holds.
using Progreso = std::function<void(const QString& tabla, qint64 hechas, qint64 total)>;

// Copies every table of the schema from origen into destino (both open).
// The destination must hold no rows in any of the program's tables and no
// table of its own; the tables it lacks are created (schema only) inside
// the same transaction. Both must have the same columns in every table.
// On PostgreSQL the identity sequences are then set past the highest
// identifier (and past the source's own high-water mark), on SQLite the
// auto-number counters likewise, so that new identifiers never collide with
// copied or deleted ones. Returns false with a Spanish message in *error
// (naming the table, and the row when one failed) and nothing written.
bool copiar(Conexion& origen, Conexion& destino, const Progreso& progreso, Informe* informe, QString* error);

// The data root's SQLite database into the PostgreSQL database servidor.
bool aServidor(const DestinoBD& servidor, const Progreso& progreso, Informe* informe, QString* error);

// The PostgreSQL database servidor into the data root's SQLite file. The
// file must not exist, or hold no installation, installer or technician
// (a database just created by the program, with only the shipped
// reference data): it is then replaced. The new file is built under a
// temporary name and takes the place of the old one only when complete.
bool desdeServidor(const DestinoBD& servidor, const Progreso& progreso, Informe* informe, QString* error);

// One line of the report: "Instalaciones: 1.234 filas".
QString lineaInforme(const FilasTabla& f);

} // namespace Migracion
