#pragma once
// Files written whole or not at all. Every writer of the program goes through
// these: the bytes go to a temporary name beside the file, every write and the
// final flush are checked, and only then does the new file take the old one's
// place in one rename. A failure leaves the earlier file as it was and
// returns the reason in Spanish; success returns an empty text.

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>

namespace Fichero {

// Writes `bytes` to `ruta` whole (through QSaveFile).
QString escribirEntero(const QString& ruta, const QByteArray& bytes);

// What stands in the way of writing a file at `ruta` that the user can put
// right, in a few words ("es una carpeta.", "no existe la carpeta X.", "es
// un dispositivo, no un fichero."), or "" when nothing does.
QString comprobarDestino(const QString& ruta);

// The file that writing `ruta` replaces: `ruta` itself or, when it is a
// symbolic link, the file at the end of its links (an existing one or the
// one the link names), as an editor's "save" does. A device, a named pipe or
// a socket is never replaced: then, or when the links go round, the reason in
// a few words and `real` untouched; "" on success.
QString destinoReal(const QString& ruta, QString* real);

// A free temporary name in the folder of `ruta` (same file system, so that a
// rename is one step): "<ruta>.<random>.tmp". The file is not created.
QString nombreTemporal(const QString& ruta);

// For writers that need a path of their own (a PDF painter): `escribir` is
// called with a temporary name beside `ruta` and returns "" or, in a few
// words, why it failed; `completo` (optional) checks the finished temporary
// file the same way. Then the temporary file replaces `ruta`. On any
// failure the temporary file is removed and `ruta` is left as it was.
QString escribirPorTemporal(const QString& ruta, const std::function<QString(const QString&)>& escribir,
                            const std::function<QString(const QString&)>& completo = {});

// `origen` takes the place of `destino` in one step (rename over it). A
// special file at `destino` (device, named pipe, socket) is refused.
QString reemplazar(const QString& origen, const QString& destino);

// Writes `bytes` to a standard stream whole: every fwrite, the fflush and the
// stream's error flag are checked. `nombre` names the stream in the message
// ("la salida estándar").
QString escribirFlujo(std::FILE* flujo, const QByteArray& bytes, const QString& nombre);

// Whether a PDF file looks whole: it starts with "%PDF-" and its last 1 KB
// holds "%%EOF". "" or the reason in a few words (for escribirPorTemporal).
QString comprobarPdf(const QString& ruta);

} // namespace Fichero
