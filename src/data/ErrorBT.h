#pragma once
// The error log. Every error handler hands its error here; the logger appends
// a fixed-layout block to the file ErrorBT beside the data root and, when
// asked, shows the same text to the user (establecerMostrarError).

#include <QString>
#include <functional>

// A caught run-time error: its number and description.
struct ErrorBT {
    qint32 numero = 0;
    QString descripcion;
};

// Appends the report to the log (starting the file anew, with its heading,
// when it does not exist or is larger than 2,000,000 bytes) and shows the
// written text in a box titled "Aviso" when mostrar is true. Never fails its
// caller: when the file cannot be written the block is still shown if asked,
// followed by why the log could not take it, and *escrito (when given) is
// false. Returns the text of the block (heading included when the file was
// started anew).
QString RegistrarError(const ErrorBT& error, const QString& comentario, const QString& formulario,
                       const QString& procedimiento, int linea, bool mostrar, bool* escrito = nullptr);

// Where a logged error that must be shown reaches the user. The data layer
// knows no windows: the program installs the receiver when it sets up its
// message interface (establecerAvisos). Until one is installed, and after
// establecerMostrarError({}), the text goes to standard error as
// "Aviso: <texto>".
using MostrarError = std::function<void(const QString& texto, const QString& titulo)>;
void establecerMostrarError(MostrarError receptor);

// The pieces of the log, for the logger and its tests.
namespace RegistroErrores {
inline constexpr qint64 kTamanoMaximo = 2000000;
QString cabecera();
QString bloque(const ErrorBT& error, const QString& comentario, const QString& formulario,
               const QString& procedimiento, int linea);
} // namespace RegistroErrores
