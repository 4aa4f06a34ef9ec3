#include "installation/LetraNif.h"

#include "core/Avisos.h"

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
        avisos().mensaje(QStringLiteral("No se puede calcular la letra con un DNI incorrecto"),
                         QStringLiteral("Error en DNI"), Icono::Exclamacion);
        return {};
    }
    return LetraNifSinAviso(numero);
}
