/*
 * Moves picture bytes between files, in-memory images and a record's binary field, and decodes a
 * field's bytes back into a QImage. The Put functions read or encode bytes and pass them to one
 * store helper; the Get functions read the field's bytes and pass them to one decode helper. Every
 * failure is shown through fallo and ends the call with false or a null picture.
 */
#include "diagram/Foto.h"

#include "core/Avisos.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTime>

namespace Foto {

namespace {

// Chunk size shared by the chunked file read and the chunked field read, so both split bytes the
// same way.
constexpr qint64 kTrozo = 1024;

void fallo(const QString& descripcion)
{
    avisos().mensaje(QCoreApplication::translate("Foto", "ERROR: %1").arg(descripcion),
                     QStringLiteral("Voltrix"), Icono::Ninguno);
}

bool leerArchivo(const QString& archivo, QByteArray* bytes, bool porTrozos)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) {
        fallo(QCoreApplication::translate("Foto", "No se puede abrir el fichero %1: %2")
                  .arg(archivo, f.errorString()));
        return false;
    }
    const qint64 largo = f.size();
    QByteArray b(0, '\0');
    b.reserve(largo);
    // Remainder first, then whole chunks: 2500 bytes read as 452, then 1024 and 1024.
    if (porTrozos) {
        const qint64 n = largo / kTrozo;
        b += f.read(largo % kTrozo);
        for (qint64 i = 0; i < n; ++i)
            b += f.read(kTrozo);
    } else if (largo > 0) {
        b = f.read(largo);
    }
    // A short read, in either mode, counts as a failure and leaves *bytes untouched.
    if (b.size() != largo) {
        fallo(QCoreApplication::translate("Foto", "No se puede leer el fichero %1").arg(archivo));
        return false;
    }
    // An empty file gives an empty (not null) array.
    if (b.isNull())
        b = QByteArray("", 0);
    *bytes = b;
    return true;
}

bool guardar(Registros& r, const QString& campo, const QByteArray& bytes)
{
    // A null array is stored as an empty one, so the field is set to an empty value rather than
    // null.
    if (!r.establecer(campo, bytes.isNull() ? QByteArray("", 0) : bytes)) {
        fallo(QCoreApplication::translate("Foto", "No se puede guardar la imagen en el campo %1").arg(campo));
        return false;
    }
    return true;
}

QImage aImagen(const QByteArray& b)
{
    QImage img;
    // Empty bytes give a null picture with no message; only non-empty bytes that do not decode are
    // reported.
    if (!b.isEmpty() && !img.loadFromData(b))
        fallo(QCoreApplication::translate("Foto", "Formato de imagen no válido"));
    return img;
}

} // namespace

QString GetRandomFileName()
{
    // Seeded by the seconds since midnight, so the name depends only on the current second.
    QRandomGenerator g(static_cast<quint32>(QTime(0, 0).secsTo(QTime::currentTime())));
    const double r = g.generateDouble();
    QString carpeta = Rutas::carpetaAplicacion();
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    // r = 0.25 gives 250000, and the name ends in "00250000.tmp".
    const long n = std::lround(r * 1000000);
    return carpeta + QStringLiteral("%1.tmp").arg(n, 8, 10, QLatin1Char('0'));
}

bool PutImageInField(Registros& r, const QString& campo, const QString& archivo)
{
    QByteArray b;
    return leerArchivo(archivo, &b, false) && guardar(r, campo, b);
}

bool PutLargeImageInField(Registros& r, const QString& campo, const QString& archivo)
{
    QByteArray b;
    return leerArchivo(archivo, &b, true) && guardar(r, campo, b);
}

bool PutPictureInField(Registros& r, const QString& campo, const QImage& imagen)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    // A null picture fails before encoding; otherwise it is encoded as BMP into b.
    if (imagen.isNull() || !imagen.save(&buf, "BMP")) {
        fallo(QCoreApplication::translate("Foto", "No se puede convertir la imagen"));
        return false;
    }
    return guardar(r, campo, b);
}

QImage GetImageFromField(const Registros& r, const QString& campo)
{
    return aImagen(r.campo(campo).toByteArray());
}

QByteArray GetLargeBytesFromField(const Registros& r, const QString& campo)
{
    const QByteArray origen = r.campo(campo).toByteArray();
    const qint64 tam = origen.size();
    QByteArray b;
    b.reserve(tam);
    // Same split as the chunked file read: 2500 bytes are taken as left(452), mid(452,1024),
    // mid(1476,1024).
    qint64 pos = tam % kTrozo;
    b += origen.left(pos);
    for (qint64 i = 0; i < tam / kTrozo; ++i, pos += kTrozo)
        b += origen.mid(pos, kTrozo);
    return b;
}

QImage GetLargeImageFromField(const Registros& r, const QString& campo)
{
    return aImagen(GetLargeBytesFromField(r, campo));
}

QString RecordLocation(const Registros& r, const QString& titulo)
{
    // Past either end of the records there is no current row, so a null text is returned.
    if (r.eof() || r.bof())
        return QString();
    return titulo + QLatin1Char(' ') + QString::number(r.AbsolutePosition()) + QStringLiteral(" of ") +
           QLatin1Char(' ') + QString::number(r.RecordCount());
}

} // namespace Foto
