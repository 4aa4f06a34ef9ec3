#pragma once
// Installers (table Empleados) and qualified technicians (table Tecnicos):
// the lists of active people, reading and writing one person's row, the
// checks of the detail dialogs and deactivation in place of deletion.
// No widgets here: the windows read their boxes into these structures.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace Personal {

// The two kinds of people the list screen shows (the modes of cargarlista).
enum class Tipo { Instaladores = 1, Tecnicos = 2 };

struct Entrada {
    int id = 0;
    QString nombre;
};

// Caption of the list screen in each mode.
QString tituloLista(Tipo tipo);

// The active people of one kind in alphabetical order (Spanish collation,
// so accented names sort among the others). On a database error the error
// has been logged and shown by conectar, and false is returned.
bool cargarLista(Tipo tipo, QVector<Entrada>& lista);

// The question of "&Eliminar" for one person (two blanks before the name).
QString preguntaEliminar(Tipo tipo, const QString& nombre);

// Marks a person inactive: the row stays for the installations and memories
// that name it. Returns false with the database error in *error.
bool desactivar(Tipo tipo, int id, QString* error = nullptr);

// ------------------------------------------------------------ installers

enum class Categoria { Ninguna, Basica, Especialista };

// The installer dialog's data: cajas[n] is box n; boxes 1 to 5 feed the
// columns of the same ordinal, box 6 holds the eight NIF digits.
struct Instalador {
    int id = 0; // 0: a new installer
    std::array<QString, 7> cajas;
    Categoria categoria = Categoria::Ninguna;
};

inline constexpr int kCajaNif = 6;
inline constexpr int kCajaTelefono = 3;
inline constexpr int kCajaCarne = 2;

// Reads one installer's row: each non-Null column of ordinals 1 to 5 into the
// box of the same number, the category, and the first 8 characters of Nif.
// Returns false when the row cannot be read (logged and shown by conectar) or
// does not exist.
bool leerInstalador(int id, Instalador& datos);

// State of the NIF digits box.
enum class EstadoNif { Vacio, Incompleto, SinLetra, Completo };
EstadoNif estadoNif(const QString& digitos);
// The check letter shown beside the NIF box while typing (empty text for an
// empty box or the number 0; never a message).
QString letraMostrada(const QString& digitos);

// The checks of "&Aceptar", in order; each failing one gives its message.
QStringList validarInstalador(const Instalador& datos);

// Saves the installer in one transaction: a new row (Activo true) for id 0,
// else that row. Non-empty boxes 1 to 5 are written upper-cased; empty ones
// leave the column as it was. Sets datos.id to the new row's identifier.
// Returns false with the database error in *error, storing nothing.
bool guardarInstalador(Instalador& datos, QString* error = nullptr);

// ------------------------------------------------------------ technicians

// The technician dialog's data: cajas[n] is box n, for ordinals 1 to 4.
struct Tecnico {
    int id = 0;
    std::array<QString, 5> cajas;
};

bool leerTecnico(int id, Tecnico& datos);
QStringList validarTecnico(const Tecnico& datos);
bool guardarTecnico(Tecnico& datos, QString* error = nullptr);

// ------------------------------------------------------------ messages

// The dialogs' messages, in the user's language.
namespace Mensajes {
inline QString kError()
{
    return QCoreApplication::translate("Personal", "Error");
}
inline QString kSinSeleccionEliminar()
{
    return QCoreApplication::translate(
        "Personal", "Seleccione un registro antes de eliminar de la Base de Datos sus datos.");
}
inline QString kSinSeleccionModificar()
{
    return QCoreApplication::translate("Personal", "Seleccione un empleado antes de modificar sus datos.");
}
inline QString kConfirmar()
{
    return QCoreApplication::translate("Personal", "Confirmar acción");
}
inline QString kHecho()
{
    return QCoreApplication::translate("Personal", "Se ha realizado la operación correctamente");
}
inline QString kInformacion()
{
    return QCoreApplication::translate("Personal", "Información");
}
inline QString kNombreInstalador()
{
    return QCoreApplication::translate("Personal",
                                       "No puede dejar el Nombre del trabajador en Blanco. Rellénelo");
}
inline QString kCarne()
{
    return QCoreApplication::translate(
        "Personal", "No puede dejar el Número de Carnet del trabajador en blanco o con un formato distinto a "
                    "48/CCBT/1234. Rellénelo correctamente.");
}
inline QString kTelefono()
{
    return QCoreApplication::translate(
        "Personal", "No puede dejar el teléfono en blanco o conmenos de 9 dígitos. Rellénelo correctamente.");
}
inline QString kNif()
{
    return QCoreApplication::translate(
        "Personal", "Introduzca 8 dígitos para el NIF. La letra se calcula automáticamente.");
}
inline QString kTelefonoSalida()
{
    return QCoreApplication::translate("Personal", "Introduzca 9 dígitos para el teléfono.");
}
inline QString kNombreTecnico()
{
    return QCoreApplication::translate("Personal",
                                       "No puede dejar elnombre del Técnico en blanco. Rellénelo");
}
} // namespace Mensajes

} // namespace Personal
