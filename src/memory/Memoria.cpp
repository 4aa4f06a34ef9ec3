/*
 * Keeps the memory row of an installation in table Memoria and its loads grid in table Cargas,
 * together with the per-box typing limits, the fixed list definitions and the diagram's drawing
 * file. Box n and column n coincide up to 84, and boxes 85-89 sit ten columns further on.
 * GuardarMemoria and leer both go through columnaDeCaja, so that mapping lives in one place.
 * GuardarMemoria first makes sure the row exists, then sets every box and named column in a single
 * UPDATE. leer can fetch the loads in the same query by appending Cargas's 36 cells after the
 * memory's columns.
 */
#include "memory/Memoria.h"

#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlRecord>

namespace Memoria {

int longitudMaxima(int caja)
{
    // A box missing from this table has no limit, because value() falls back to 0. Boxes 3 and 4
    // are examples.
    static const QHash<int, int> longitudes = {
        {1, 10},  {2, 10},  {6, 10},  {7, 15},  {8, 20},  {9, 3},  {10, 3},  {11, 12}, {12, 10}, {13, 15},
        {14, 25}, {15, 25}, {16, 4},  {17, 2},  {18, 8},  {19, 8}, {20, 10}, {21, 8},  {22, 3},  {23, 3},
        {25, 7},  {26, 3},  {27, 4},  {28, 10}, {29, 3},  {30, 4}, {31, 10}, {33, 5},  {34, 5},  {35, 6},
        {36, 8},  {37, 6},  {38, 4},  {39, 10}, {40, 10}, {41, 3}, {42, 4},  {43, 8},  {44, 3},  {45, 4},
        {46, 8},  {47, 6},  {48, 5},  {49, 6},  {50, 50}, {51, 6}, {52, 10}, {53, 4},  {56, 10}, {57, 10},
        {60, 8},  {61, 8},  {62, 1},  {63, 1},  {64, 4},  {65, 4}, {66, 4},  {67, 4},  {68, 4},  {69, 4},
        {72, 75}, {73, 75}, {74, 75}, {77, 5},  {78, 5},  {79, 5}, {80, 5},  {81, 5},  {85, 30}, {86, 12},
        {87, 10}, {88, 10}, {89, 10}};
    return longitudes.value(caja, 0);
}

bool caracterPermitido(int caja, QChar c)
{
    // Characters 8 and 12 pass every box's filter, before any digit rule is applied.
    if (c.unicode() == 8 || c.unicode() == 12)
        return true;
    const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // Boxes in this list accept only the digits 0-9. Boxes in the next list also accept the
    // decimal comma, so box 32 takes '5' and ',' but refuses '.'. Every other box accepts any
    // character.
    static const QList<int> digitos = {9,  10, 16, 22, 23, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 37, 38,
                                       41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 53, 64, 65, 66, 67, 68, 69};
    static const QList<int> decimales = {32, 36, 39, 40, 77, 78, 79, 80, 81};
    if (digitos.contains(caja))
        return digito;
    if (decimales.contains(caja))
        return digito || c == QLatin1Char(',');
    return true;
}

const ListaMemoria& lista(Lista l)
{
    static const QString blanco = QStringLiteral(" ");
    // The array is indexed by the Lista value, so its rows must keep the enum's order. Each list
    // ends with a single-space entry. entradaOtro names the entry that opens cajaOtro: the fifth
    // entry of the first list opens box 85. A pair of -1 and 0 means the list has no such entry.
    static const ListaMemoria listas[kNumListas] = {
        {3,
         {QStringLiteral("NU (NUEVO)"), QStringLiteral("AR (AMPLIACIÓN-REFORMA)"),
          QStringLiteral("CN (CAMBIO DE NOMBRE)"), QStringLiteral("CT (CAMBIO DE TENSIÓN)"),
          QStringLiteral("OD (OTRA DESCRIPCIÓN)"), blanco},
         4,
         85},
        {4,
         {QStringLiteral("CTR (CENTRO DE TRANSFORMACIÓN)"), QStringLiteral("RBT (RED DE BAJA TENSIÓN)"),
          QStringLiteral("O   (OTRO)"), blanco},
         2,
         87},
        {5,
         {QStringLiteral("AÉREA"), QStringLiteral("SUBTERRÁNEA"), QStringLiteral("INTERIOR"),
          QStringLiteral("OTRO"), blanco},
         3,
         89},
        {7, {QStringLiteral("CU"), QStringLiteral("AL"), blanco}, -1, 0},
        {11,
         {QStringLiteral("AÉREA"), QStringLiteral("SUBTERRÁNEA"), QStringLiteral("INTERIOR "),
          QStringLiteral("OTRO"), blanco},
         3,
         88},
        {13, {QStringLiteral("CU"), QStringLiteral("AL"), blanco}, -1, 0},
        {20,
         {QStringLiteral("PI -PICAS"), QStringLiteral("PL -PLACAS"), QStringLiteral("MA -MALLAS"),
          QStringLiteral("O -OTRO"), blanco},
         3,
         86},
    };
    return listas[static_cast<int>(l)];
}

int indiceFase(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    // The single-space entry is matched on the untrimmed text, because trimming would turn it into
    // an empty string that matches nothing. Two spaces therefore give -1.
    if (texto == QLatin1String(" "))
        return 2;
    // Compared after trimming and upper-casing, so " trifásica" gives 0.
    if (t == QStringLiteral("TRIFÁSICO") || t == QStringLiteral("TRIFÁSICA"))
        return 0;
    if (t == QStringLiteral("MONOFÁSICO") || t == QStringLiteral("MONOFÁSICA"))
        return 1;
    return -1;
}

namespace {

// Columns 1-84 hold boxes 1-84; columns 95-99 boxes 85-89.
int columnaDeCaja(int caja)
{
    // Box 85 maps to column 95 and box 89 to column 99; boxes 1-84 keep their own number.
    return caja <= 84 ? caja : caja + 10;
}

QVariant booleano(bool b)
{
    // True is stored as -1 and false as 0. leer reads any non-zero value back as true.
    return b ? -1 : 0;
}

} // namespace

bool GuardarMemoria(Conexion& conexion, int id, const Cajas& cajas, const Extras& extras, QString* error)
{
    QString motivo;
    auto fallo = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    // Creates an empty row only when none exists, so the UPDATE below always has a row to change.
    if (!enviarSql(
            conexion,
            QStringLiteral("INSERT INTO Memoria (idInstalacion) SELECT CAST(? AS INTEGER) WHERE NOT EXISTS "
                           "(SELECT 1 FROM Memoria WHERE idInstalacion=?)"),
            {id, id}, 110, 0, &motivo))
        return fallo(motivo);
    const auto registro = Dialecto::columnas(conexion, QStringLiteral("Memoria"), &motivo);
    // A null result that comes with no reason falls through to the column-count check, so no empty
    // message is reported.
    if (!registro && !motivo.isEmpty())
        return fallo(motivo);
    // Box 89 maps to column 99, so a table with fewer than 100 columns would make registro->at run
    // past the end.
    if (!registro || registro->size() < 100)
        return fallo(
            QCoreApplication::translate("Memoria", "La tabla Memoria no tiene las columnas esperadas."));
    QStringList asignaciones;
    QVariantList valores;
    auto poner = [&](const QString& columna, const QVariant& valor) {
        asignaciones << QLatin1Char('"') + columna + QStringLiteral("\"=?");
        valores << valor;
    };
    // Column names are taken by position from the table itself and quoted. Box 0 is never written,
    // and every box is stored in upper case.
    for (int n = 1; n < kCajas; ++n)
        poner(registro->at(columnaDeCaja(n)).nombre, cajas[n].toUpper());
    // An invalid date stores NULL.
    poner(QStringLiteral("FechaMemoria"),
          extras.fecha.isValid() ? QVariant(extras.fecha.toString(Qt::ISODate)) : QVariant());
    // Tecnico and Mate are left out of the statement when unset, so their stored values survive.
    if (extras.tecnico)
        poner(QStringLiteral("Tecnico"), *extras.tecnico);
    poner(QStringLiteral("Grado1"), extras.grado1);
    poner(QStringLiteral("Grado2"), extras.grado2);
    poner(QStringLiteral("RealTecnico"), booleano(extras.realTecnico));
    // RealInstal is always written as the reverse of RealTecnico.
    poner(QStringLiteral("RealInstal"), booleano(!extras.realTecnico));
    if (extras.mate)
        poner(QStringLiteral("Mate"), *extras.mate);
    poner(QStringLiteral("Nocturna1"), booleano(extras.nocturna));
    poner(QStringLiteral("MemoriaDescriptiva"), extras.descriptiva);
    // The id goes last, matching the WHERE placeholder that follows all the SET placeholders.
    valores << id;
    if (!enviarSql(conexion,
                   QStringLiteral("UPDATE Memoria SET ") + asignaciones.join(QLatin1Char(',')) +
                       QStringLiteral(" WHERE idInstalacion=?"),
                   valores, 110, 0, &motivo))
        return fallo(motivo);
    return true;
}

bool leer(Conexion& conexion, int id, Cargada* fila, bool* existe, Celdas* cargas)
{
    *fila = Cargada{};
    *existe = false;
    // *fila and *existe are reset before the query. A failed query or a missing row therefore
    // leaves the caller with defaults.
    Registros r;
    QString sql;
    if (cargas) {
        // The loads' row after the memory's columns: one trip to the server.
        QStringList celdas;
        for (int i = 1; i <= 36; ++i)
            celdas << QStringLiteral("Cargas.C%1").arg(i);
        sql = QStringLiteral("Select ") + Dialecto::columnasSinImagenes(QStringLiteral("Memoria"), true) +
              QLatin1Char(',') + celdas.join(QLatin1Char(',')) +
              QStringLiteral(" from Memoria Left Join Cargas On Cargas.idinstalacion=Memoria.idInstalacion "
                             "where Memoria.idInstalacion=?");
    } else {
        sql = QStringLiteral("Select ") + Dialecto::columnasSinImagenes(QStringLiteral("Memoria")) +
              QStringLiteral(" from Memoria where idinstalacion=?");
    }
    if (!conectar(conexion, r, sql, false, {id}))
        return false;
    // With no row the function returns true, *existe stays false and *cargas is left as passed.
    if (r.vacio())
        return true;
    *existe = true;
    if (cargas) {
        // The 36 load cells are the last fields of the joined row. Through the Left Join, a memory
        // without loads gets nulls there, and those nulls leave the caller's cells untouched.
        const int desde = r.numCampos() - 36;
        for (int i = 0; i < 36; ++i)
            if (!r.esNulo(desde + i))
                (*cargas)[i] = r.texto(desde + i);
    }
    for (int n = 1; n < kCajas; ++n) {
        const int columna = columnaDeCaja(n);
        // A column beyond the result's width is skipped, and its box stays nullopt.
        if (columna < r.numCampos() && !r.esNulo(columna))
            fila->cajas[n] = r.texto(columna);
    }
    if (!r.esNulo(QStringLiteral("FechaMemoria"))) {
        const QDate d = r.campo(QStringLiteral("FechaMemoria")).toDate();
        // A date that does not convert stays nullopt rather than becoming an invalid QDate.
        if (d.isValid())
            fila->fecha = d;
    }
    if (!r.esNulo(QStringLiteral("Tecnico")))
        fila->tecnico = r.campo(QStringLiteral("Tecnico")).toInt();
    fila->grado1 = r.texto(QStringLiteral("Grado1"));
    fila->grado2 = r.texto(QStringLiteral("Grado2"));
    fila->realTecnico = r.campo(QStringLiteral("RealTecnico")).toInt() != 0;
    fila->realInstal = r.campo(QStringLiteral("RealInstal")).toInt() != 0;
    if (!r.esNulo(QStringLiteral("Mate")))
        fila->mate = r.campo(QStringLiteral("Mate")).toInt();
    fila->nocturna = r.campo(QStringLiteral("Nocturna1")).toInt() != 0;
    if (!r.esNulo(QStringLiteral("MemoriaDescriptiva")))
        fila->descriptiva = r.texto(QStringLiteral("MemoriaDescriptiva"));
    fila->tieneEsquema = !r.esNulo(QStringLiteral("CircuitoJPG"));
    return true;
}

bool leerEsquema(Conexion& conexion, int id, QByteArray* imagen)
{
    imagen->clear();
    Registros r;
    if (!conectar(conexion, r, QStringLiteral("Select CircuitoJPG from Memoria where idinstalacion=?"), false,
                  {id}))
        return false;
    // No row, or a null picture, leaves *imagen empty and still returns true.
    if (!r.vacio() && !r.esNulo(0))
        *imagen = r.campo(0).toByteArray();
    return true;
}

bool guardarCargas(Conexion& conexion, int id, const Celdas& celdas, const QString& total, QString* error)
{
    QStringList columnas = {QStringLiteral("idinstalacion")};
    QVariantList valores = {id};
    for (int i = 0; i < 36; ++i) {
        columnas << QStringLiteral("C%1").arg(i + 1);
        valores << celdas[i];
    }
    columnas << QStringLiteral("Total");
    valores << total;
    // The row is written as idinstalacion, C1-C36 and Total, with reemplazarFilas keyed on
    // idinstalacion for this id.
    return reemplazarFilas(conexion, QStringLiteral("Cargas"), QStringLiteral("idinstalacion"), id, columnas,
                           {valores}, 110, error);
}

bool leerCargas(Conexion& conexion, int id, Celdas* celdas)
{
    Registros r;
    if (!conectar(conexion, r, QStringLiteral("Select * from cargas where idinstalacion=?"), false, {id}))
        return false;
    if (r.vacio())
        return true;
    // Select * is read by position: field 0 is taken as idinstalacion and fields 1-36 as C1-C36.
    // Null cells keep whatever celdas already held.
    for (int i = 0; i < 36; ++i)
        if (!r.esNulo(i + 1))
            (*celdas)[i] = r.texto(i + 1);
    return true;
}

QString archivoEsquema(int id)
{
    // The id is zero-padded to eight digits, so id 42 gives "00000042.cad" in the Circuitos
    // subfolder.
    return Rutas::subcarpeta(QStringLiteral("Circuitos")) + QLatin1Char('/') +
           QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')) + QStringLiteral(".cad");
}

bool eliminarEsquema(Conexion& conexion, int id, QString* error)
{
    // The drawing and its two pictures go together.
    QString base = archivoEsquema(id);
    // Drops ".cad" so that each of the three extensions can be appended to the same base.
    base.chop(4);
    for (const char* ext : {".cad", ".bmp", ".gif"}) {
        const QString archivo = base + QLatin1String(ext);
        // Missing files are skipped. The first file that cannot be removed stops the loop before
        // CircuitoJPG is emptied.
        if (QFile::exists(archivo) && !QFile::remove(archivo)) {
            if (error)
                *error = QCoreApplication::translate("Memoria", "No se puede borrar el fichero %1")
                             .arg(QDir::toNativeSeparators(archivo));
            return false;
        }
    }
    return ejecutarSql(conexion, QStringLiteral("UPDATE Memoria SET CircuitoJPG=NULL WHERE idInstalacion=?"),
                       {id}, error);
}

} // namespace Memoria
