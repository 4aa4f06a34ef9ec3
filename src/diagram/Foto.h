#pragma once
// Foto: a file's bytes into a binary field and back into a picture. Holds no
// state; every operation works in memory and leaves no temporary file behind.
// A failure is shown as "ERROR: " + its description and yields nothing.

#include <QImage>
#include <QString>

class Registros;

namespace Foto {

// A temporary name: the data root, one separator, eight digits and ".tmp".
QString GetRandomFileName();

// The field's value := the file's bytes (an empty array for an empty file).
bool PutImageInField(Registros& r, const QString& campo, const QString& archivo);
// The same, reading and appending the file in chunks of 1024 bytes after a
// first chunk of (length mod 1024) bytes.
bool PutLargeImageInField(Registros& r, const QString& campo, const QString& archivo);
// A picture held in memory, stored as a bitmap.
bool PutPictureInField(Registros& r, const QString& campo, const QImage& imagen);

// The field's bytes as a picture (bitmap, GIF or JPEG as the bytes say); a
// null picture when the field is empty or not a picture.
QImage GetImageFromField(const Registros& r, const QString& campo);
QImage GetLargeImageFromField(const Registros& r, const QString& campo);
// The field's bytes read in chunks as GetLargeImageFromField reads them.
QByteArray GetLargeBytesFromField(const Registros& r, const QString& campo);

// title + position + " of " + count (each number after a space) on a row;
// a null text at either end.
QString RecordLocation(const Registros& r, const QString& titulo);

} // namespace Foto
