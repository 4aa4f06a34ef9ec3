/*
 * Builds a fresh case-insensitive collator for the Spanish of Spain.
 */
#include "core/OrdenEspanol.h"

#include <QLocale>

QCollator colacionEspanola()
{
    QCollator orden{QLocale(QLocale::Spanish, QLocale::Spain)};
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    return orden;
}
