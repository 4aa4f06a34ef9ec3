#pragma once
// Upgrade of a database written by version 2 of the program. At start-up the
// two version values of the settings store say whether the database is still
// at version 2; if so ActualizarV3 adds the new columns, fills them, copies
// the new reference tables from the version-3 reference file VoltrixV3.mdb
// and leaves every table with the column order of a new database. Success
// writes the version-3 mark, so the upgrade runs once.
//
// The whole upgrade is one transaction: when a step fails the database stays
// exactly as it was, the mark stays unwritten and the next start tries again.
// Before the first step a copy of the database file is kept beside it
// (Voltrix.mdb.v2), never overwritten.

#include <QString>
#include <QStringList>

class Conexion;

// The settings values of the start-up check.
inline const QString kAplicacionV2 = QStringLiteral("Voltrix");
inline const QString kAplicacionV3 = QStringLiteral("VoltrixV3");
inline const QString kSeccionVersion = QStringLiteral("Registro");
inline const QString kClaveVersion = QStringLiteral("Version");
inline const QString kVersionV2 = QStringLiteral("2.0.0");
inline const QString kVersionV3 = QStringLiteral("3.0.0");

// Address of the department's filing service written into Empresa by the
// upgrade (the same one a new database is shipped with).
inline const QString kDireccionTramitacion =
    QStringLiteral("https://servidor-industria.example/o35/o35RespTramitadoraServlet");

// The reference tables that the upgrade copies from VoltrixV3.mdb, in the
// order it copies them.
QStringList tablasReferenciaV3();
// RutaBD + "/VoltrixV3.mdb".
QString archivoReferenciaV3();
// The copy kept before upgrading: the database file name + ".v2".
QString archivoCopiaV2();
// Creates VoltrixV3.mdb from the shipped schema and reference data when it is
// missing. Returns false with a Spanish message when it cannot be created.
bool prepararReferenciaV3(QString* error);

// The upgrade on the database file of the connection (opened on
// Rutas::archivoBaseDatos() when it is closed). True when every step ran and
// the transaction was committed. A failure is logged under "Module1" /
// "ActualizarV3" with the step reached, and shown when mostrar is true.
bool ActualizarV3(Conexion& conexion, bool mostrar = true);

// What the last start-up check did.
struct ComprobacionVersion {
    enum class Estado { SinCambios, Actualizada, Fallida };
    Estado estado = Estado::SinCambios;
    QString mensaje; // Spanish: the outcome, or the error of a failed upgrade
};

// The start-up check: for a database marked "2.0.0" without the version-3
// mark, runs ActualizarV3 and writes the mark when it succeeds. Start-up goes
// on whatever happens.
ComprobacionVersion ComprobarVersionV3(Conexion& conexion, bool mostrar = true);
// The result of the last ComprobarVersionV3 of this process.
ComprobacionVersion ultimaComprobacionVersion();
