#pragma once
// Test environment: a temporary data root and settings store, the recording
// message interface, Spanish locale, and a fresh database built from the
// shipped resources.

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

private:
    QTemporaryDir m_dir;
};

// Runs a SQL statement on the shared connection and returns the first column
// of the first row (tests only).
QVariant valorSql(const QString& sql, const QVariantList& params = {});

// The environment of a voltrix-cli run from a test: the data root and a
// settings store of the test's own (never the user's).
#include <QProcessEnvironment>
QProcessEnvironment entornoCli(const QString& raiz, const QString& ajustes);
