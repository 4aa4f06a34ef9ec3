#include "data/Fichero.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Fichero {

namespace {

QString nativo(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

QString noSeEscribe(const QString& ruta, const QString& motivo)
{
    QString m = QStringLiteral("No se ha podido escribir el fichero %1").arg(nativo(ruta));
    if (!motivo.isEmpty())
        m += QStringLiteral(" (") + motivo + QLatin1Char(')');
    return m + QStringLiteral(". Compruebe que hay espacio libre en el disco y permiso de escritura; el "
                              "fichero anterior, si lo había, se conserva.");
}

} // namespace

QString escribirEntero(const QString& ruta, const QByteArray& bytes)
{
    // Unbuffered and flushed by hand: a failure while QSaveFile empties a
    // buffer of its own on commit() would go unnoticed and put a cut file in
    // the old one's place.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return noSeEscribe(ruta, f.errorString());
    qint64 hecho = 0;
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
    const QFileInfo info(ruta);
    if (info.isDir())
        return QStringLiteral("es una carpeta.");
    if (!info.absoluteDir().exists())
        return QStringLiteral("no existe la carpeta %1.").arg(nativo(info.absolutePath()));
    return {};
}

QString nombreTemporal(const QString& ruta)
{
    for (;;) {
        const QString n = ruta + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                               QLatin1Char('0'));
        if (!QFileInfo::exists(n))
            return n;
    }
}

QString reemplazar(const QString& origen, const QString& destino)
{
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
    const QString temporal = nombreTemporal(ruta);
    QString motivo = escribir(temporal);
    if (motivo.isEmpty() && !QFileInfo::exists(temporal))
        motivo = QStringLiteral("no se ha creado");
    if (motivo.isEmpty() && completo)
        motivo = completo(temporal);
    if (!motivo.isEmpty()) {
        QFile::remove(temporal);
        return noSeEscribe(ruta, motivo);
    }
    const QString error = reemplazar(temporal, ruta);
    if (!error.isEmpty())
        QFile::remove(temporal);
    return error;
}

QString escribirFlujo(std::FILE* flujo, const QByteArray& bytes, const QString& nombre)
{
    errno = 0;
    const size_t n = static_cast<size_t>(bytes.size());
    const bool ok =
        std::fwrite(bytes.constData(), 1, n, flujo) == n && std::fflush(flujo) == 0 && !std::ferror(flujo);
    if (ok)
        return {};
    const int e = errno;
    return QStringLiteral("No se ha podido escribir %1%2.")
        .arg(nombre, e ? QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(e)) + QLatin1Char(')')
                       : QString());
}

QString comprobarPdf(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    const qint64 largo = f.size();
    const QByteArray cabeza = f.read(5);
    QByteArray cola;
    if (largo > 0 && f.seek(std::max<qint64>(0, largo - 1024)))
        cola = f.readAll();
    if (cabeza != "%PDF-" || !cola.contains("%%EOF"))
        return QStringLiteral("el documento PDF ha quedado incompleto");
    return {};
}

} // namespace Fichero
