#pragma once
// The firm's own data: name or company name, the two surnames of a holder
// who is a person, and the registration number as an installing company.
// Kept as typed in the settings store ("VoltrixV3" / "Registro") and,
// upper-cased, in ordinals 0 to 3 of the single row of the table Empresa.

#include <QCoreApplication>
#include <QString>
#include <array>

namespace Empresa {

// The four boxes of the company screen, in the order of the settings keys
// "Empresa", "Apellido1", "Apellido2" and "NumeroEmpresa" and of the
// ordinals 0 to 3 of the table.
using Datos = std::array<QString, 4>;

inline const QString kAplicacion = QStringLiteral("VoltrixV3");
inline const QString kSeccion = QStringLiteral("Registro");
const std::array<QString, 4>& claves();

// The four values from the settings store (an absent key reads as empty).
Datos leerAjustes();

// Stores the four values: first the Empresa row (upper-cased), then the
// settings (as typed). When the first step fails nothing is stored and false
// is returned with a description in *error (in the user's language) (a database detail, when
// there is one, in *detalle) and the number of the failing error in *numero.
bool guardar(const Datos& datos, QString* error = nullptr, QString* detalle = nullptr, int* numero = nullptr);

// The message shown when the table Empresa has no row (in the user's
// language).
inline QString kSinFila()
{
    return QCoreApplication::translate(
        "Empresa", "No se han podido guardar los datos de la empresa: la tabla Empresa de la "
                   "base de datos no tiene ninguna fila. No se ha guardado ningún cambio.");
}

} // namespace Empresa
