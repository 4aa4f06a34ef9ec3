#pragma once
// Test environment: a temporary data root and settings store, the recording
// message interface, Spanish locale, and a fresh database built from the
// shipped resources.
//
// With VOLTRIX_PRUEBA_PG set (the control folder of the private test server that
// pg_prueba.sh started, or the socket folder of any server the test run owns),
// every Entorno works on a fresh, empty PostgreSQL database of its own on that
// server: it creates it, points VOLTRIX_DB at it for the program and any
// voltrix-cli child, and drops it when it ends.

#include "core/Avisos.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class Entorno {
public:
    // Creates the temporary data root; with iniciar true also runs the
    // start-up steps (database created from the resources).
    explicit Entorno(bool iniciar = true);
    ~Entorno();

    QString raiz() const; // the data root
    QString carpetaTemporal() const { return m_dir.path(); }
    AvisosGrabados avisos; // installed as the message interface

    // The text of the error log ("" when there is none).
    QString registro() const;

    // True when this environment works on PostgreSQL; its database's name.
    bool postgresql() const { return !m_basePg.isEmpty(); }
    QString basePg() const { return m_basePg; }

private:
    QTemporaryDir m_dir;
    QString m_basePg;
    QByteArray m_dbAnterior; // VOLTRIX_DB before us
    bool m_habiaDb = false;
};

// True when the tests run against the private PostgreSQL server
// (VOLTRIX_PRUEBA_PG set); a test that only makes sense on the SQLite file
// skips with QSKIP("Solo SQLite: ...").
bool enPostgresql();

// The libpq URI of database `base` on the test server ("" without one).
QString uriPruebaPg(const QString& base);

// Whether database `base` exists on the test server (false without one).
bool existeBasePg(const QString& base);

// Runs a SQL statement on the shared connection and returns the first column
// of the first row (tests only).
QVariant valorSql(const QString& sql, const QVariantList& params = {});

// The environment of a voltrix-cli run from a test: the data root and a
// settings store of the test's own (never the user's).
#include <QProcessEnvironment>
QProcessEnvironment entornoCli(const QString& raiz, const QString& ajustes);
