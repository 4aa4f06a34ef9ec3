#pragma once
// A full disk said as such: whether the disk of a folder has run out of room,
// and the message that names the folder and the free space left. A write
// that fails there is a full disk, never a damaged file.

#include <QString>

namespace Disco {

// Below this many free bytes a failed write is taken for a full disk.
inline constexpr qint64 kMinimoLibre = 256 * 1024;

// Whether the disk that holds `carpeta` has less than kMinimoLibre bytes
// free (false when it cannot be asked).
bool lleno(const QString& carpeta);

// "No queda espacio en el disco de la carpeta X (libres: 12,0 KB). …".
QString mensajeLleno(const QString& carpeta);

// Free bytes as the user reads them: "0 bytes", "12,0 KB", "3,5 MB".
QString tamano(qint64 bytes);

} // namespace Disco
