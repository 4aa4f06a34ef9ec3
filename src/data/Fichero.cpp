/*
 * Writes files so that the old one is either kept or replaced whole. Before any write, destinoReal
 * follows symbolic links to the file that will really be replaced and refuses devices, named pipes
 * and sockets. escribirEntero then writes through QSaveFile. escribirPorTemporal instead lets a
 * caller fill a temporary file itself, optionally checks it (comprobarPdf), and moves it over the
 * target with reemplazar. Failures come back as Spanish messages and success as an empty string.
 */
#include "data/Fichero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace Fichero {

namespace {

QString nativo(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

QString noSeEscribe(const QString& ruta, const QString& motivo)
{
    if (motivo.isEmpty())
        return QCoreApplication::translate(
                   "Fichero", "No se ha podido escribir el fichero %1. Compruebe que hay espacio libre en el "
                              "disco y permiso de escritura; el fichero anterior, si lo "
                              "había, se conserva.")
            .arg(nativo(ruta));
    return QCoreApplication::translate(
               "Fichero",
               "No se ha podido escribir el fichero %1 (%2). Compruebe que hay espacio libre en el "
               "disco y permiso de escritura; el fichero anterior, si lo había, "
               "se conserva.")
        .arg(nativo(ruta), motivo);
}

// Said before anything is written: what is at the destination is not a file
// the program may replace.
QString noEsFichero(const QString& ruta, const QString& motivo)
{
    return QCoreApplication::translate(
               "Fichero", "No se ha podido escribir el fichero %1: %2 Elija otro nombre; no se ha cambiado "
                          "nada.")
        .arg(nativo(ruta), motivo);
}

// What a special file is, in a few words, or "" for a file or a folder.
QString especial(mode_t modo)
{
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QCoreApplication::translate("Fichero", "es un dispositivo, no un fichero.");
    if (S_ISFIFO(modo))
        return QCoreApplication::translate("Fichero", "es una tubería con nombre, no un fichero.");
    if (S_ISSOCK(modo))
        return QCoreApplication::translate("Fichero", "es un socket, no un fichero.");
    return {};
}

} // namespace

QString destinoReal(const QString& ruta, QString* real)
{
    std::filesystem::path actual(QFile::encodeName(ruta).toStdString());
    // Where the links end, as the system sees it: this also catches links
    // that only the kernel resolves (/dev/stdout on a pipe or a terminal).
    struct stat st {};
    // A failed stat (a broken link, or nothing there) is not an error here; the lstat walk below
    // decides.
    if (::stat(actual.c_str(), &st) == 0)
        if (const QString e = especial(st.st_mode); !e.isEmpty())
            return e;
    // Each pass reads one link, and a relative target is joined to the link's own folder. For
    // example, /x/a.txt -> b/c.txt -> ../d.txt ends at /x/b/../d.txt, which is d.txt beside a.txt.
    // An unreadable link, or more than 40 hops, refuses the chain.
    for (int saltos = 0;; ++saltos) {
        if (::lstat(actual.c_str(), &st) != 0)
            break; // nothing there yet: a new file
        if (!S_ISLNK(st.st_mode)) {
            if (const QString e = especial(st.st_mode); !e.isEmpty())
                return e;
            break;
        }
        std::error_code ec;
        const std::filesystem::path destino = std::filesystem::read_symlink(actual, ec);
        if (ec || saltos >= 40)
            return QCoreApplication::translate("Fichero",
                                               "es un enlace simbólico que no lleva a ningún fichero.");
        actual = destino.is_absolute() ? destino : actual.parent_path() / destino;
    }
    if (real)
        *real = QFile::decodeName(QByteArray::fromStdString(actual.string()));
    return {};
}

QString escribirEntero(const QString& ruta, const QByteArray& bytes)
{
    QString destino;
    if (const QString estorbo = destinoReal(ruta, &destino); !estorbo.isEmpty())
        return noEsFichero(ruta, estorbo);
    // Unbuffered and flushed by hand: a failure while QSaveFile empties a
    // buffer of its own on commit() would go unnoticed and put a cut file in
    // the old one's place.
    QSaveFile f(destino);
    // QSaveFile keeps the new bytes apart until commit(), so the file at destino is untouched
    // while they are written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return noSeEscribe(ruta, f.errorString());
    qint64 hecho = 0;
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped. A zero
    // or negative return cancels, leaving the old file in place.
    while (hecho < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + hecho, bytes.size() - hecho);
        if (n <= 0) {
            const QString motivo = f.errorString();
            f.cancelWriting();
            return noSeEscribe(ruta, motivo);
        }
        hecho += n;
    }
    if (!f.flush()) {
        const QString motivo = f.errorString();
        f.cancelWriting();
        return noSeEscribe(ruta, motivo);
    }
    if (!f.commit())
        return noSeEscribe(ruta, f.errorString());
    return {};
}

QString comprobarDestino(const QString& ruta)
{
    QString destino;
    if (const QString estorbo = destinoReal(ruta, &destino); !estorbo.isEmpty())
        return estorbo;
    const QFileInfo info(destino);
    // This check runs after the link walk, so a link that leads to a folder is also reported as a
    // folder.
    if (info.isDir())
        return QCoreApplication::translate("Fichero", "es una carpeta.");
    // A missing parent folder is reported here, because no temporary file could be created beside
    // the target.
    if (!info.absoluteDir().exists())
        return QCoreApplication::translate("Fichero", "no existe la carpeta %1.")
            .arg(nativo(info.absolutePath()));
    return {};
}

QString nombreTemporal(const QString& ruta)
{
    for (;;) {
        // The suffix is a 32-bit random number as eight zero-padded hex digits, such as
        // a.pdf.09c3f1a2.tmp for a.pdf. The loop draws again while that name is taken.
        const QString n = ruta + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                               QLatin1Char('0'));
        if (!QFileInfo::exists(n))
            return n;
    }
}

QString reemplazar(const QString& origen, const QString& destino)
{
    struct stat st {};
    // lstat is used rather than stat because a link at destino is itself what the rename replaces.
    if (::lstat(QFile::encodeName(destino).constData(), &st) == 0)
        if (const QString e = especial(st.st_mode); !e.isEmpty())
            return noEsFichero(destino, e);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(origen).toStdString()),
                            std::filesystem::path(QFile::encodeName(destino).toStdString()), ec);
    if (ec)
        return noSeEscribe(destino, QString::fromLocal8Bit(ec.message()));
    return {};
}

QString escribirPorTemporal(const QString& ruta, const std::function<QString(const QString&)>& escribir,
                            const std::function<QString(const QString&)>& completo)
{
    QString destino;
    if (const QString estorbo = destinoReal(ruta, &destino); !estorbo.isEmpty())
        return noEsFichero(ruta, estorbo);
    // The temporary name is built from the resolved target, so it lands in the real file's folder
    // and the rename stays within one file system.
    const QString temporal = nombreTemporal(destino);
    QString motivo = escribir(temporal);
    // A writer that reports success but leaves no file still fails. completo runs only after
    // writing has succeeded.
    if (motivo.isEmpty() && !QFileInfo::exists(temporal))
        motivo = QCoreApplication::translate("Fichero", "no se ha creado");
    if (motivo.isEmpty() && completo)
        motivo = completo(temporal);
    if (!motivo.isEmpty()) {
        QFile::remove(temporal);
        return noSeEscribe(ruta, motivo);
    }
    const QString error = reemplazar(temporal, destino);
    if (!error.isEmpty())
        QFile::remove(temporal);
    return error;
}

QString escribirFlujo(std::FILE* flujo, const QByteArray& bytes, const QString& nombre)
{
    // errno is cleared first, so a failure that sets no errno gives the message without a reason
    // in brackets.
    errno = 0;
    const size_t n = static_cast<size_t>(bytes.size());
    // The checks short-circuit: fflush runs only after a whole fwrite. ferror also catches an
    // error flag left by an earlier write on the same stream.
    const bool ok =
        std::fwrite(bytes.constData(), 1, n, flujo) == n && std::fflush(flujo) == 0 && !std::ferror(flujo);
    if (ok)
        return {};
    const int e = errno;
    return QCoreApplication::translate("Fichero", "No se ha podido escribir %1%2.")
        .arg(nombre, e ? QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(e)) + QLatin1Char(')')
                       : QString());
}

QString comprobarPdf(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    // Only the first 5 bytes and at most the last 1024 bytes are read. A 300-byte file seeks to 0,
    // so its tail is the whole file.
    const qint64 largo = f.size();
    const QByteArray cabeza = f.read(5);
    QByteArray cola;
    if (largo > 0 && f.seek(std::max<qint64>(0, largo - 1024)))
        cola = f.readAll();
    if (cabeza != "%PDF-" || !cola.contains("%%EOF"))
        return QCoreApplication::translate("Fichero", "el documento PDF ha quedado incompleto");
    return {};
}

} // namespace Fichero
