/*
 * Reads and writes string values of the per-user settings store, one QSettings object per call
 * under the organisation "Voltrix" and the given application, with the key built as "section/key".
 */
#include "data/Ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace Ajustes {

QString leer(const QString& aplicacion, const QString& seccion, const QString& clave,
             const QString& porDefecto)
{
    QSettings s(QStringLiteral("Voltrix"), aplicacion);
    return s.value(seccion + QLatin1Char('/') + clave, porDefecto).toString();
}

bool guardar(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor,
             QString* error)
{
    QSettings s(QStringLiteral("Voltrix"), aplicacion);
    s.setValue(seccion + QLatin1Char('/') + clave, valor);
    // sync() writes the value to storage immediately, so status() can report a failed write before
    // guardar returns true.
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QCoreApplication::translate("Ajustes", "no se puede escribir el archivo de ajustes %1")
                     .arg(QDir::toNativeSeparators(s.fileName()));
    return false;
}

} // namespace Ajustes
