#pragma once
// voltrix-cli: the command-line companion. Each subsystem adds its commands
// in a file of its own; main() dispatches on the first argument.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

struct ComandoCli {
    QString nombre;
    QString uso; // one line of help: "exportar ID"
    // Runs with the arguments after the command's name; returns the exit code.
    std::function<int(const QStringList&)> ejecutar;
};

// Output helpers: UTF-8 text on standard output / standard error.
void salida(const QString& texto); // adds a line end
void error(const QString& texto);  // adds a line end

// Opens the data root (creating it when missing) for commands that use the
// database. Prints the reason and returns false when it cannot.
bool prepararDatos();

void registrarCliBase(QVector<ComandoCli>& comandos);
void registrarCliInstalacion(QVector<ComandoCli>& comandos);
void registrarCliLista(QVector<ComandoCli>& comandos);
void registrarCliCalculo(QVector<ComandoCli>& comandos);
void registrarCliMemoria(QVector<ComandoCli>& comandos);
void registrarCliEsquema(QVector<ComandoCli>& comandos);
