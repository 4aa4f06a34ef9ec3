/*
 * Tells a full disk apart from other write failures. The free space of the disk under a folder is
 * read through QStorageInfo and compared with kMinimoLibre, then put into a Spanish message with
 * the folder and a readable size. The folder need not exist yet: its nearest existing ancestor is
 * asked instead.
 */
#include "data/Disco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace Disco {

namespace {

// The nearest folder that exists: the disk is asked through it.
QString existente(const QString& carpeta)
{
    QFileInfo i(carpeta);
    while (!i.exists() && !i.absolutePath().isEmpty() && i.absoluteFilePath() != i.absolutePath())
        i = QFileInfo(i.absolutePath());
    return i.absoluteFilePath();
}

qint64 libres(const QString& carpeta)
{
    const QStorageInfo s(existente(carpeta));
    // Gives -1 when the volume cannot be read. lleno treats that as not full, and mensajeLleno
    // shows it as unknown.
    return s.isValid() ? s.bytesAvailable() : -1;
}

} // namespace

bool lleno(const QString& carpeta)
{
    const qint64 n = libres(carpeta);
    return n >= 0 && n < kMinimoLibre;
}

QString tamano(qint64 bytes)
{
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    // Each step divides by 1024 and keeps one decimal in Spanish form. For example, 1023 stays
    // "1023 bytes", and 12288 becomes "12,0 KB".
    if (bytes < 1024)
        return QCoreApplication::translate("Disco", "%1 bytes").arg(bytes);
    if (bytes < 1024 * 1024)
        return es.toString(bytes / 1024.0, 'f', 1) + QStringLiteral(" KB");
    if (bytes < 1024LL * 1024 * 1024)
        return es.toString(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
    return es.toString(bytes / (1024.0 * 1024.0 * 1024.0), 'f', 1) + QStringLiteral(" GB");
}

QString mensajeLleno(const QString& carpeta)
{
    const qint64 n = libres(carpeta);
    return QCoreApplication::translate(
               "Disco",
               "No queda espacio en el disco de la carpeta %1 (libres: %2). Libere espacio y vuelva a "
               "intentarlo; los datos guardados no se han tocado.")
        .arg(QDir::toNativeSeparators(QFileInfo(carpeta).absoluteFilePath()),
             n < 0 ? QCoreApplication::translate("Disco", "desconocido") : tamano(n));
}

} // namespace Disco
