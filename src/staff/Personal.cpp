/*
 * Implements the people functions on top of the Registros record set and the shared connection.
 * The lists read only rows whose Activo is nonzero and re-sort them with Spanish collation, and
 * removing a person only sets Activo to 0. Saving either kind of person goes through guardarFila,
 * which opens or adds the row, lets a per-kind lambda set the columns, and confirms one
 * transaction, returning the row's id or 0. Reading fills the boxes by column ordinal, so each
 * table's column order must match the box numbers.
 */
#include "staff/Personal.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/LetraNif.h"

#include <QCollator>
#include <QLocale>
#include <QSqlError>
#include <algorithm>

namespace Personal {

namespace {

// Boolean columns are written as -1 for true and 0 for false; esVerdadero reads any non-Null
// nonzero value as true.
constexpr int kVerdadero = -1;
constexpr int kFalso = 0;

bool esVerdadero(const QVariant& v)
{
    return !v.isNull() && v.toInt() != 0;
}

// A name made only of blanks counts as empty.
bool vacia(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Opens the row of one person, or the whole table ready for AddNew when id is
// 0, on a record set of its own.
bool abrirFila(Registros& r, const QString& tabla, const QString& clave, int id)
{
    // With id 0 the whole table is opened, so AddNew can append to it.
    if (id == 0)
        return conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from %1").arg(tabla), false);
    return conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from %1 where %2=?").arg(tabla, clave),
                    false, {id});
}

// Writes the non-empty boxes 1..n-1, upper-cased, into the columns of the
// same ordinal.
template <std::size_t N> void escribirCajas(Registros& r, const std::array<QString, N>& cajas)
{
    // Box 0 is skipped, and so is every empty box, so a blank phone box keeps the stored phone.
    for (std::size_t n = 1; n < N; ++n)
        if (!cajas[n].isEmpty())
            r.establecer(static_cast<int>(n), cajas[n].toUpper());
}

// Adds a new row (id 0) or opens the existing one, lets escribir set its
// columns and stores it, all in one transaction. Returns the row's id, or 0.
template <class Escribir>
int guardarFila(const QString& tabla, const QString& clave, int id, Escribir escribir, QString* error)
{
    Registros r;
    if (!abrirFila(r, tabla, clave, id)) {
        if (error)
            *error = QStringLiteral("No se pudo leer la tabla %1.").arg(tabla);
        return 0;
    }
    // An id with no row is reported as an error instead of being inserted.
    if (id != 0 && r.vacio()) {
        if (error)
            *error = QStringLiteral("No existe la fila %1 de la tabla %2.").arg(id).arg(tabla);
        return 0;
    }
    Transaccion t(Module1::ConexionBD());
    if (id == 0) {
        r.AddNew();
        // New rows start active.
        r.establecer(QStringLiteral("Activo"), kVerdadero);
    }
    escribir(r);
    if (!r.Update()) {
        if (error)
            *error = r.ultimoError();
        return 0;
    }
    // The id is read from column 0 of the stored row but returned only if the transaction is
    // confirmed.
    const int guardado = r.campo(0).toInt();
    if (!t.confirmar()) {
        if (error)
            *error = t.error();
        return 0;
    }
    return guardado;
}

} // namespace

QString tituloLista(Tipo tipo)
{
    return tipo == Tipo::Instaladores ? QCoreApplication::translate("Personal", "Instaladores")
                                      : QCoreApplication::translate("Personal", "Técnicos Titulados");
}

bool cargarLista(Tipo tipo, QVector<Entrada>& lista)
{
    lista.clear();
    const QString sql =
        tipo == Tipo::Instaladores
            ? QStringLiteral(
                  "Select idempleado, Nombre,Activo from Empleados Where Activo<>0 Order By Nombre")
            : QStringLiteral("Select idtecnico, Nombre,Activo from Tecnicos Where Activo<>0 Order By Nombre");
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, sql, false))
        return false;
    for (; !r.eof(); r.MoveNext())
        lista.append({r.campo(0).toInt(), r.texto(1)});
    // The query's own order is replaced by a case-insensitive Spanish collation, so "Ángel" sorts
    // before "Beatriz"; stable_sort keeps the query's order among names that compare equal.
    QCollator orden{QLocale(QLocale::Spanish, QLocale::Spain)};
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lista.begin(), lista.end(), [&orden](const Entrada& a, const Entrada& b) {
        return orden.compare(a.nombre, b.nombre) < 0;
    });
    return true;
}

QString preguntaEliminar(Tipo tipo, const QString& nombre)
{
    return (tipo == Tipo::Instaladores
                ? QCoreApplication::translate(
                      "Personal", "¿Seguro que quiere borrar de la base de datos al instalador  %1?")
                : QCoreApplication::translate(
                      "Personal", "¿Seguro que quiere borrar de la base de datos al Técnico  %1?"))
        .arg(nombre);
}

bool desactivar(Tipo tipo, int id, QString* error)
{
    // Deletion never removes the row; it sets Activo to 0 for that id.
    const QString sql = tipo == Tipo::Instaladores
                            ? QStringLiteral("Update empleados set Activo=0 Where idempleado=?")
                            : QStringLiteral("Update tecnicos set Activo=0 Where idtecnico=?");
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, sql, false, {id})) {
        if (error)
            *error = QStringLiteral("No se pudo dar de baja el registro %1.").arg(id);
        return false;
    }
    return true;
}

// ------------------------------------------------------------ installers

bool leerInstalador(int id, Instalador& datos)
{
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from Empleados where idempleado=?"),
                  false, {id}) ||
        r.vacio())
        return false;
    datos.id = id;
    // Ordinals 1 to 5 go into boxes 1 to 5, and a Null column leaves its box as it was.
    for (int n = 1; n <= 5; ++n)
        if (!r.esNulo(n))
            datos.cajas[n] = r.texto(n);
    // Reading yields Especialista when CatEspec is true and Basica otherwise, never Ninguna.
    datos.categoria =
        esVerdadero(r.campo(QStringLiteral("CatEspec"))) ? Categoria::Especialista : Categoria::Basica;
    if (!r.esNulo(QStringLiteral("Nif")))
        datos.cajas[kCajaNif] = r.texto(QStringLiteral("Nif")).left(8);
    return true;
}

EstadoNif estadoNif(const QString& digitos)
{
    if (digitos.isEmpty())
        return EstadoNif::Vacio;
    // For example, "1234567" gives Incompleto, and 8 digits for which no letter can be computed
    // give SinLetra.
    if (digitos.size() < 8)
        return EstadoNif::Incompleto;
    return LetraNifSinAviso(digitos.toInt()).isEmpty() ? EstadoNif::SinLetra : EstadoNif::Completo;
}

QString letraMostrada(const QString& digitos)
{
    return digitos.isEmpty() ? QString() : LetraNifSinAviso(digitos.toInt());
}

QStringList validarInstalador(const Instalador& datos)
{
    QStringList fallos;
    if (vacia(datos.cajas[1]))
        fallos << Mensajes::kNombreInstalador();
    // Only the length is checked: "48/CCBT/1234" has exactly 12 characters and passes, and any
    // shorter text fails.
    if (datos.cajas[kCajaCarne].size() < 12)
        fallos << Mensajes::kCarne();
    if (datos.cajas[kCajaTelefono].size() < 9)
        fallos << Mensajes::kTelefono();
    return fallos;
}

bool guardarInstalador(Instalador& datos, QString* error)
{
    const int id = guardarFila(
        QStringLiteral("Empleados"), QStringLiteral("idempleado"), datos.id,
        [&datos](Registros& r) {
            escribirCajas(r, datos.cajas);
            // The two category columns are always opposites; any category other than Basica,
            // Ninguna included, is stored as specialist.
            const bool basica = datos.categoria == Categoria::Basica;
            r.establecer(QStringLiteral("CatBasica"), basica ? kVerdadero : kFalso);
            r.establecer(QStringLiteral("CatEspec"), basica ? kFalso : kVerdadero);
            const QString& nif = datos.cajas[kCajaNif];
            // The NIF is stored as the digits followed by the computed letter; an empty box leaves
            // the column as it was.
            if (!nif.isEmpty())
                r.establecer(QStringLiteral("Nif"), nif + letraMostrada(nif));
        },
        error);
    if (id == 0)
        return false;
    // Storing the new id makes a later save update this row instead of adding another.
    datos.id = id;
    return true;
}

// ------------------------------------------------------------ technicians

bool leerTecnico(int id, Tecnico& datos)
{
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from Tecnicos where idtecnico=?"), false,
                  {id}) ||
        r.vacio())
        return false;
    datos.id = id;
    // Technicians use ordinals 1 to 4 and have no category or NIF.
    for (int n = 1; n <= 4; ++n)
        if (!r.esNulo(n))
            datos.cajas[n] = r.texto(n);
    return true;
}

QStringList validarTecnico(const Tecnico& datos)
{
    QStringList fallos;
    if (vacia(datos.cajas[1]))
        fallos << Mensajes::kNombreTecnico();
    return fallos;
}

bool guardarTecnico(Tecnico& datos, QString* error)
{
    const int id = guardarFila(
        QStringLiteral("Tecnicos"), QStringLiteral("idtecnico"), datos.id,
        [&datos](Registros& r) { escribirCajas(r, datos.cajas); }, error);
    if (id == 0)
        return false;
    datos.id = id;
    return true;
}

} // namespace Personal
