/*
 * Runs a Python program given as text under the system python3 with a file path as its argument,
 * and returns the JSON object it prints on standard output. This lets tests check what the program
 * wrote using a reader that does not share its code.
 */
#include "LectorPython.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>

QJsonObject leerConPython(const char* programa, const QString& archivo)
{
    QProcess p;
    // With -c, the program sees `archivo` as sys.argv[1].
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(programa), archivo});
    // A program still running after 60 seconds, or one that exits with a nonzero code, yields an
    // empty object and its standard error as a warning.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning().noquote() << p.readAllStandardError();
        return {};
    }
    // Output that is not a JSON object also gives an empty object, with no warning.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
