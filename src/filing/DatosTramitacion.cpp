/*
 * Copies database rows into Fila values that keep the column names, the values and a lower-case
 * name index, and loads every row a filing needs into a DatosTramitacion. CargarDatosTramitacion
 * runs its queries one after another, reusing a single record set. It fills a local copy and moves
 * it into *datos only after every query has succeeded, so on failure the caller's data is left as
 * it was.
 */
#include "filing/DatosTramitacion.h"

#include "core/Numeros.h"
#include "data/Ajustes.h"
#include "data/Dialecto.h"

#include <QCoreApplication>

Fila Fila::deRegistro(const Registros& r)
{
    return deRegistro(r, 0, r.numCampos());
}

// Ordinals are rebased so that column desde becomes 0. A name repeated within the range keeps its
// last ordinal in the index, because insert replaces the earlier entry.
Fila Fila::deRegistro(const Registros& r, int desde, int hasta)
{
    Fila f;
    for (int i = desde; i < hasta; ++i) {
        f.m_columnas << r.nombreCampo(i);
        f.m_valores << r.campo(i);
        f.m_indice.insert(r.nombreCampo(i).toLower(), i - desde);
    }
    return f;
}

Fila Fila::crear(const QStringList& columnas, const QVector<QVariant>& valores)
{
    Fila f;
    f.m_columnas = columnas;
    f.m_valores = valores;
    // The values are padded with Null or cut to the column count, so every indexed ordinal has a
    // value: crear({"a","b"}, {1}) gives b as Null.
    f.m_valores.resize(columnas.size());
    for (int i = 0; i < columnas.size(); ++i)
        f.m_indice.insert(columnas[i].toLower(), i);
    return f;
}

QVariant Fila::valor(const QString& nombre) const
{
    // An unknown name gives -1 and so a Null QVariant, which texto turns into empty text.
    const int i = m_indice.value(nombre.toLower(), -1);
    return i < 0 ? QVariant() : m_valores.at(i);
}

QVariant Fila::valor(int ordinal) const
{
    return ordinal >= 0 && ordinal < m_valores.size() ? m_valores.at(ordinal) : QVariant();
}

bool Fila::verdadero(const QString& nombre) const
{
    const QVariant v = valor(nombre);
    if (v.isNull())
        return false;
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    // Any other text counts as true when Numeros::Val reads it as non-zero, as with the stored -1.
    return Numeros::Val(t) != 0;
}

void Fila::poner(const QString& nombre, const QVariant& v)
{
    const int i = m_indice.value(nombre.toLower(), -1);
    // An unknown name is ignored; poner never adds a column.
    if (i >= 0)
        m_valores[i] = v;
}

namespace {

bool leer(Conexion& c, Registros& r, const QString& sql, const QVariantList& p, QString* motivo)
{
    // On failure the reason joins the fixed message with the record set's last error. motivo may
    // be null.
    if (conectar(c, r, sql, false, p))
        return true;
    if (motivo)
        *motivo = QCoreApplication::translate("DatosTramitacion",
                                              "No se pueden leer los datos de la instalación: %1")
                      .arg(r.ultimoError());
    return false;
}

} // namespace

bool CargarDatosTramitacion(Conexion& c, int id, DatosTramitacion* datos, QString* motivo)
{
    DatosTramitacion d;
    d.id = id;
    Registros r;
    // The installation with its installer's row after its own columns
    // (from Empleados' key on; none when the installer is not found).
    if (!leer(c, r,
              QStringLiteral(
                  "Select Instalaciones.*, Empleados.* from Instalaciones Left Join Empleados On "
                  "Empleados.idEmpleado=Instalaciones.Instalador Where Instalaciones.idInstalacion=?"),
              {id}, motivo))
        return false;
    if (r.vacio()) {
        if (motivo)
            *motivo = QCoreApplication::translate("DatosTramitacion", "No existe la instalación %1.").arg(id);
        return false;
    }
    // The Empleados columns start at idEmpleado. When that column is missing, the whole row
    // belongs to the installation.
    const int empleado = r.ordinal(QStringLiteral("idEmpleado"));
    d.instalacion = Fila::deRegistro(r, 0, empleado < 0 ? r.numCampos() : empleado);
    // The installer row is kept only when the join found an employee and Instalador is not 0.
    // Otherwise instalador stays empty and its existe() is false.
    if (empleado >= 0 && !r.esNulo(empleado) &&
        d.instalacion.valor(QStringLiteral("Instalador")).toInt() != 0)
        d.instalador = Fila::deRegistro(r, empleado, r.numCampos());
    // The memory with the GIF the filing carries, without the diagram's BMP.
    if (!leer(c, r,
              QStringLiteral("Select ") +
                  Dialecto::columnasSinImagenes(QStringLiteral("Memoria"), false,
                                                QStringLiteral("CircuitoGIF")) +
                  QStringLiteral(" from Memoria Where idInstalacion=?"),
              {id}, motivo))
        return false;
    // Only the first row of Memoria, and below that of Cargas, is copied.
    if (!r.vacio())
        d.memoria = Fila::deRegistro(r);
    if (!leer(c, r, QStringLiteral("Select * from Cargas Where idinstalacion=?"), {id}, motivo))
        return false;
    if (!r.vacio())
        d.cargas = Fila::deRegistro(r);
    if (!leer(c, r, QStringLiteral("Select * from Pisos where idinstalacion=? Order by Idfila"), {id},
              motivo))
        return false;
    for (; !r.vacio(); r.MoveNext())
        d.pisos << Fila::deRegistro(r);
    // The four blocks in one query.
    if (!leer(c, r,
              QStringLiteral("Select * from CuadroResumen where idinstalacion=? And Bloque between 1 and 4 "
                             "Order By Bloque, idNumero"),
              {id}, motivo))
        return false;
    // The query keeps Bloque within 1..4, so the index 0..3 stays inside the array; block 2's rows
    // go to bloques[1].
    for (; !r.vacio(); r.MoveNext())
        d.bloques[r.campo(QStringLiteral("Bloque")).toInt() - 1] << Fila::deRegistro(r);

    // The description of the use, for the type block.
    const QString tipo = d.instalacion.texto(QStringLiteral("tipo"));
    // The letter is the first character as stored, and the number is the last character after
    // trimming: "C 2 " gives "C" and 2.
    const QString letra = tipo.left(1);
    const QString sinBlancos = tipo.trimmed();
    const int numero = sinBlancos.isEmpty() ? 0 : static_cast<int>(Numeros::Val(sinBlancos.right(1)));
    // The use code is its first three characters with spaces removed, the same key the document's
    // TIPO_INST writes: "12 x" gives "12".
    const QString uso = d.instalacion.texto(QStringLiteral("CodigoUso")).left(3).remove(QLatin1Char(' '));
    // With the filing address of the firm's row, in one query: whether the
    // use is in the list, its description, the address.
    const QString usos = QStringLiteral("from Usos where LetraGrupo=? AND CodigoTipo=? AND CodigoUso=?");
    // The use conditions appear twice in the text, so the three values are bound twice, in
    // placeholder order.
    if (!leer(c, r,
              QStringLiteral("Select (Select count(*) %1), (Select DESCRIPCION %1 Limit 1), (Select "
                             "DireccionWeb from Empresa Limit 1)")
                  .arg(usos),
              {letra, numero, uso, letra, numero, uso}, motivo))
        return false;
    if (!r.vacio()) {
        // A count of 0 leaves descripcionUso as nullopt. The firm's address is taken whatever the
        // count.
        if (r.campo(0).toInt() > 0)
            d.descripcionUso = r.texto(1);
        d.direccionWeb = r.texto(2);
    }

    // The firm's number and name come from the settings store, not from the database.
    d.numeroEmpresa = Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                                    QStringLiteral("NumeroEmpresa"));
    d.nombreEmpresa =
        Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("Empresa"));
    *datos = std::move(d);
    return true;
}
