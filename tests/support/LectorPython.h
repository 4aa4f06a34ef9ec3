#pragma once
// Independent readers of what the program writes: a Python program (run with
// the system's python3 and the file as its argument) that prints what it read
// as one JSON object.

#include <QJsonObject>
#include <QString>

// The object the program printed; an empty one (and its error output as a
// warning) when it failed.
QJsonObject leerConPython(const char* programa, const QString& archivo);
