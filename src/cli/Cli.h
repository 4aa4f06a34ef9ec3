#pragma once
// voltrix-cli: the command-line companion. Each subsystem adds its commands
// in a file of its own; main() dispatches on the first argument.
//
// Exit codes, the same for every order: 0 done, 1 failure (the data or the
// inputs are refused, something cannot be read or written), 2 wrong usage
// (unknown order or option, a missing option or argument, a value that is
// not a number). tramitar and validar end with 3 when the department's
// schemas refuse the document (it is kept for inspection).

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class QCoreApplication;

inline constexpr int kSalidaCorrecta = 0;
inline constexpr int kSalidaFallo = 1;
inline constexpr int kSalidaUso = 2;
inline constexpr int kSalidaRechazo = 3;

struct ComandoCli {
    QString nombre;
    QString uso;         // one line of help: "exportar ID"
    QString descripcion; // one line: what the order does
    // Runs with the arguments after the command's name; returns the exit code.
    std::function<int(const QStringList&)> ejecutar;
    // The order changes the whole database (its upgrade, the reference data,
    // a migration): it runs only while no other copy of the program works on
    // the same data root. Orders that add or change one installation run
    // beside an open program, guarded by the version stamps of the save.
    bool escribe = false;
    QString detalle = QString(); // further help lines (options), may be empty
    // When given, decides escribe from the arguments: an order that only
    // shows what is stored runs beside an open program like listar.
    std::function<bool(const QStringList&)> escribeCon = nullptr;
};

// Output helpers: UTF-8 text on standard output / standard error.
void salida(const QString& texto); // adds a line end
void error(const QString& texto);  // adds a line end

// Opens the data root (creating it when missing) for commands that use the
// database. Prints the reason and returns false when it cannot.
bool prepararDatos();

// A file read for an order: at most maximo bytes. Prints the reason, in
// Spanish, and returns false when it cannot be read or is larger.
bool leerArchivo(const QString& ruta, qint64 maximo, QByteArray* contenido);

void registrarCliBase(QVector<ComandoCli>& comandos);
void registrarCliInstalacion(QVector<ComandoCli>& comandos);
void registrarCliLista(QVector<ComandoCli>& comandos);
void registrarCliCalculo(QVector<ComandoCli>& comandos);
void registrarCliMemoria(QVector<ComandoCli>& comandos);
void registrarCliActualizacion(QVector<ComandoCli>& comandos);
void registrarCliTramitacion(QVector<ComandoCli>& comandos);
void registrarCliImprimir(QVector<ComandoCli>& comandos);
void registrarCliEsquema(QVector<ComandoCli>& comandos);
void registrarCliMigracion(QVector<ComandoCli>& comandos);
void registrarCliMateriales(QVector<ComandoCli>& comandos);

// The application object of the command line: a GUI one (drawing offscreen)
// for the orders that lay out documents or draw diagrams, a core one for the rest.
std::unique_ptr<QCoreApplication> crearAplicacionCli(int& argc, char** argv);
