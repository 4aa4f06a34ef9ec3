#include "data/Ajustes.h"

#include <QSettings>

namespace Ajustes {

QString leer(const QString& aplicacion, const QString& seccion, const QString& clave,
             const QString& porDefecto)
{
    QSettings s(QStringLiteral("Voltrix"), aplicacion);
    return s.value(seccion + QLatin1Char('/') + clave, porDefecto).toString();
}

void guardar(const QString& aplicacion, const QString& seccion, const QString& clave, const QString& valor)
{
    QSettings s(QStringLiteral("Voltrix"), aplicacion);
    s.setValue(seccion + QLatin1Char('/') + clave, valor);
    s.sync();
}

} // namespace Ajustes
