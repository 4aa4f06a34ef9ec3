/*
 * Reads the four company values from the settings store and writes them to both the Empresa table
 * and the settings. guardar reports each failure through one helper that fills whichever
 * out-pointers were given. The settings are written only after the table row has been updated, so
 * a failed read or update leaves the settings as they were.
 */
#include "staff/Empresa.h"

#include "core/Module1.h"
#include "data/Ajustes.h"
#include "data/Conectar.h"

namespace Empresa {

const std::array<QString, 4>& claves()
{
    // The key order matches the order of Datos and of the table's ordinals 0 to 3.
    static const std::array<QString, 4> c = {QStringLiteral("Empresa"), QStringLiteral("Apellido1"),
                                             QStringLiteral("Apellido2"), QStringLiteral("NumeroEmpresa")};
    return c;
}

Datos leerAjustes()
{
    Datos d;
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = Ajustes::leer(kAplicacion, kSeccion, claves()[i]);
    return d;
}

bool guardar(const Datos& datos, QString* error, QString* detalle, int* numero)
{
    auto fallo = [&](const QString& texto, const QString& det, int n) {
        if (error)
            *error = texto;
        if (detalle)
            *detalle = det;
        if (numero)
            *numero = n;
        return false;
    };
    Registros r;
    // The same error number is reported when the table cannot be read and when it cannot be
    // updated.
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from Empresa"), false))
        return fallo(QCoreApplication::translate(
                         "Empresa", "No se han podido leer los datos de la empresa de la base de "
                                    "datos. No se ha guardado ningún cambio."),
                     QStringLiteral("No se pudo abrir la tabla Empresa."), -2147467259);
    if (r.vacio())
        return fallo(kSinFila(),
                     QStringLiteral("No hay ningún registro actual: la tabla Empresa está vacía."), 3021);
    // Only the first row is written, however many there are.
    r.MoveFirst();
    for (int i = 0; i < 4; ++i)
        r.establecer(i, datos[static_cast<std::size_t>(i)].toUpper());
    if (!r.Update())
        return fallo(QCoreApplication::translate(
                         "Empresa", "No se han podido guardar los datos de la empresa en la base "
                                    "de datos. No se ha guardado ningún cambio."),
                     r.ultimoError(), -2147467259);
    // The settings keep the values as typed; only the table gets them upper-cased.
    for (std::size_t i = 0; i < datos.size(); ++i)
        Ajustes::guardar(kAplicacion, kSeccion, claves()[i], datos[i]);
    return true;
}

} // namespace Empresa
