#pragma once
#include <QString>

// The check letter of a Spanish NIF number: the letter at position
// (number mod 23) of "TRWAGMYFPDXBNJZSQVHLCKE". For 0 it shows "No se puede
// calcular la letra con un DNI incorrecto" (title "Error en DNI") and returns
// empty text; LetraNifSinAviso returns empty text without showing anything.
QString LetraNif(qint32 numero);
QString LetraNifSinAviso(qint32 numero);
