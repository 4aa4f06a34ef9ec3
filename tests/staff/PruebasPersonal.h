/*
 * Test helpers that write staff rows straight into the database through Module1::ConexionBD() and
 * read them back, so each test can seed installers and technicians and then inspect what the
 * screens stored. Each query goes through conectar or valorSql, and new ids are found by taking
 * the table's highest key.
 */
#pragma once
// Helpers of the staff tests: rows written straight into the database and
// read back.

#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"

#include <QVariant>
#include <QVariantMap>

namespace PruebasPersonal {

// Runs a statement whose ? placeholders are bound from params. It discards any rows and returns
// whether conectar succeeded.
inline bool sql(const QString& texto, const QVariantList& params = {})
{
    Registros r;
    return conectar(Module1::ConexionBD(), r, texto, false, params);
}

inline int ultimoId(const QString& tabla, const QString& clave)
{
    // The newest row is taken to be the one with the highest key, so this relies on keys growing
    // with each insert.
    return valorSql(QStringLiteral("SELECT max(%1) FROM %2").arg(clave, tabla)).toInt();
}

// Inserts an installer (inactive when activo is false) and returns its id.
inline int nuevoInstalador(const QString& nombre, bool activo = true, const QString& email = {},
                           const QString& nif = {}, bool especialista = true)
{
    // Flags are written as -1 for true and 0 for false. especialista sets CatEspec to -1 and
    // CatBasica to 0, and false does the reverse. An empty email or nif is bound as a null value
    // rather than as empty text.
    sql(QStringLiteral("INSERT INTO Empleados (Nombre, numCarne, Telefono, email, Delegacion, Nif, "
                       "CatBasica, CatEspec, Activo) VALUES (?,?,?,?,?,?,?,?,?)"),
        {nombre, QStringLiteral("48/CCBT/0001"), QStringLiteral("944000000"),
         email.isEmpty() ? QVariant() : QVariant(email), QStringLiteral("BIZKAIA"),
         nif.isEmpty() ? QVariant() : QVariant(nif), especialista ? 0 : -1, especialista ? -1 : 0,
         activo ? -1 : 0});
    return ultimoId(QStringLiteral("Empleados"), QStringLiteral("idempleado"));
}

inline int nuevoTecnico(const QString& nombre, bool activo = true)
{
    sql(QStringLiteral("INSERT INTO Tecnicos (Nombre, Titulacion, NumColegiado, Colegio, Activo) "
                       "VALUES (?,?,?,?,?)"),
        {nombre, QStringLiteral("INGENIERO TÉCNICO INDUSTRIAL"), QStringLiteral("1234"),
         QStringLiteral("COITI BIZKAIA"), activo ? -1 : 0});
    return ultimoId(QStringLiteral("Tecnicos"), QStringLiteral("idtecnico"));
}

// One row as column name -> value (empty when absent).
inline QVariantMap fila(const QString& tabla, const QString& clave, int id)
{
    Registros r;
    QVariantMap m;
    // Table and key names are formatted into the text, while the id is bound. A failed query and a
    // missing row both give the empty map.
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(tabla, clave),
                  false, {id}) ||
        r.vacio())
        return m;
    for (int i = 0; i < r.numCampos(); ++i)
        m.insert(r.nombreCampo(i), r.campo(i));
    return m;
}

inline int contar(const QString& tabla)
{
    return valorSql(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toInt();
}

} // namespace PruebasPersonal
