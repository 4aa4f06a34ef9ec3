/*
 * Gives the NIF check letter as the table character at the number's remainder mod 23; LetraNif
 * warns the user first when the number is 0, while LetraNifSinAviso stays silent.
 */
#include "installation/LetraNif.h"

#include "core/Avisos.h"

#include <QCoreApplication>

#include <cstdlib>

QString LetraNifSinAviso(qint32 numero)
{
    if (numero == 0)
        return {};
    static const QString letras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
    return letras.at(std::abs(numero % 23));
}

QString LetraNif(qint32 numero)
{
    if (numero == 0) {
        avisos().mensaje(
            QCoreApplication::translate("LetraNif", "No se puede calcular la letra con un DNI incorrecto"),
            QCoreApplication::translate("LetraNif", "Error en DNI"), Icono::Exclamacion);
        return {};
    }
    return LetraNifSinAviso(numero);
}
