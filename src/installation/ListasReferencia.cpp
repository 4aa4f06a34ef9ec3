/*
 * Builds the installation form's reference lists. Each list runs one query through conectar and
 * turns every row into an ElementoLista made of a text column and a number column. The lists of
 * people and places are then sorted in Spanish order; the others keep the query's order, which is
 * an Order By where the query has one. The lookup functions read only the first row of a
 * parameterised query, and give nullopt when the query fails or finds nothing. The fixed lists are
 * static QStringLists, built on the first call and returned by reference.
 */
#include "installation/ListasReferencia.h"

#include "core/Numeros.h"
#include "core/OrdenEspanol.h"
#include "data/Conectar.h"

#include <QCoreApplication>

namespace ListasReferencia {

namespace {

// Reads a two-column list: the text from columna texto, the number from
// columna numero read by its leading digits (codes are stored as text in
// several reference tables).
Lista leer(Conexion& c, const QString& sql, const QString& texto, const QString& numero,
           const QVariantList& params = {})
{
    Lista lista;
    Registros r;
    // A failed query gives the same empty list as a table with no rows, so callers cannot tell the
    // two apart.
    if (!conectar(c, r, sql, false, params))
        return lista;
    while (!r.eof()) {
        // The static_cast truncates Val's result toward zero, so a fractional code loses its
        // fraction.
        lista.append({r.texto(texto), static_cast<qint64>(Numeros::Val(r.texto(numero)))});
        r.MoveNext();
    }
    return lista;
}

// The same list in Spanish alphabetical order of its texts.
Lista leerOrdenada(Conexion& c, const QString& sql, const QString& texto, const QString& numero,
                   const QVariantList& params = {})
{
    Lista l = leer(c, sql, texto, numero, params);
    // The sort is done here, after reading, so the order does not depend on the database's
    // collation.
    ordenarEspanol(l, [](const ElementoLista& e) { return e.texto; });
    return l;
}

} // namespace

Lista instaladores(Conexion& c)
{
    // Only employees whose Activo is nonzero are listed.
    return leerOrdenada(c, QStringLiteral("Select idempleado,Nombre from empleados where Activo<>0"),
                        QStringLiteral("Nombre"), QStringLiteral("idempleado"));
}

Lista familias(Conexion& c)
{
    // There is no Order By and no sort, so the order is whatever the database returns.
    return leer(c, QStringLiteral("Select Tipo,Numerotipo from Categorias"), QStringLiteral("Tipo"),
                QStringLiteral("Numerotipo"));
}

Lista provincias(Conexion& c)
{
    return leerOrdenada(c, QStringLiteral("Select CODPROVINC,NOMPROVINC from PROVINCIA"),
                        QStringLiteral("NOMPROVINC"), QStringLiteral("CODPROVINC"));
}

Lista provinciasTerritorio(Conexion& c)
{
    // The codes are compared as text ('1', '20', '48'), matching how CODPROVINC is stored.
    return leerOrdenada(c,
                        QStringLiteral("Select CODPROVINC,NOMPROVINC from PROVINCIA WHERE (CODPROVINC='1' OR "
                                       "CODPROVINC='20' OR CODPROVINC='48')"),
                        QStringLiteral("NOMPROVINC"), QStringLiteral("CODPROVINC"));
}

Lista suministradoras(Conexion& c)
{
    // The companies are not sorted; they are shown in the order the database returns them.
    return leer(c, QStringLiteral("Select idSuministradora, C8_SOCNOMBRE from SUMINISTRADORA"),
                QStringLiteral("C8_SOCNOMBRE"), QStringLiteral("idSuministradora"));
}

Lista municipios(Conexion& c, qint64 provincia)
{
    // The province is bound as text, like the CODPROVINC comparisons above. Of the row, only
    // NOMMUNICIP and CODMUNICIP are read.
    return leerOrdenada(c, QStringLiteral("Select * from MUNICIPIO where CODPROVINC=?"),
                        QStringLiteral("NOMMUNICIP"), QStringLiteral("CODMUNICIP"),
                        {QString::number(provincia)});
}

Lista localidades(Conexion& c, qint64 provincia, qint64 municipio)
{
    // Both codes are bound as text, as in municipios.
    return leerOrdenada(c, QStringLiteral("Select * from LOCALIDAD where CODPROVINC=? AND CODMUNICIP=?"),
                        QStringLiteral("NOMLOCALID"), QStringLiteral("CODLOCALID"),
                        {QString::number(provincia), QString::number(municipio)});
}

Lista calles(Conexion& c, qint64 provincia, qint64 municipio, qint64 localidad)
{
    // Unlike municipios and localidades, the three codes are bound as numbers, against the Id
    // columns of CALLES.
    return leerOrdenada(c,
                        QStringLiteral("Select * from CALLES where IdProvincia=? AND IdMunicipio=? AND "
                                       "IdLocalidad=?"),
                        QStringLiteral("Calle"), QStringLiteral("IdCalle"),
                        {provincia, municipio, localidad});
}

Lista descripciones(Conexion& c, qint64 numeroTipo)
{
    // The query already orders by Descripcion, so this uses leer rather than leerOrdenada, and the
    // order follows the database's collation.
    return leer(c,
                QStringLiteral("Select Descripcion,Codigo from DescripcionTipos Where NumeroTipo=? Order By "
                               "Descripcion"),
                QStringLiteral("Descripcion"), QStringLiteral("Codigo"), {numeroTipo});
}

Lista subtipos(Conexion& c, qint64 numeroTipo)
{
    // CodigoTipo becomes each entry's number, and Descripcion is the text shown.
    return leer(c,
                QStringLiteral("Select LetraGrupo,CodigoTipo,Descripcion from TiposInstalacion Where "
                               "NumeroTipo=? Order By Descripcion"),
                QStringLiteral("Descripcion"), QStringLiteral("CodigoTipo"), {numeroTipo});
}

Lista usos(Conexion& c, qint64 numeroTipo, qint64 codigoTipo)
{
    // The family number and the type code are both bound as numbers.
    return leer(c,
                QStringLiteral("Select codigouso,Descripcion from USOS Where NumeroTipo=? AND codigotipo =? "
                               "Order By Descripcion"),
                QStringLiteral("Descripcion"), QStringLiteral("codigouso"), {numeroTipo, codigoTipo});
}

std::optional<QString> tipoDeDescripcion(Conexion& c, qint64 codigo)
{
    Registros r;
    // When several descriptions share the code, only the first row is used.
    if (!conectar(c, r,
                  QStringLiteral("Select CodigoTipo, CodigoSubTipo from DescripcionTipos Where Codigo=?"),
                  false, {codigo}) ||
        r.vacio())
        return std::nullopt;
    return r.texto(0) + QLatin1Char(' ') + r.texto(1);
}

std::optional<qint64> descripcionDeSubtipo(Conexion& c, qint64 numeroTipo, qint64 codigoTipo)
{
    Registros r;
    // NumeroTipo is bound as a number, but CodigoSubTipo is bound as text through QString::number.
    if (!conectar(
            c, r,
            QStringLiteral("Select Codigo from DescripcionTipos Where NumeroTipo=? AND CodigoSubTipo=?"),
            false, {numeroTipo, QString::number(codigoTipo)}) ||
        r.vacio())
        return std::nullopt;
    // The first matching row's Codigo is returned as a qint64.
    return r.campo(0).toLongLong();
}

std::optional<QString> codigoSuministradora(Conexion& c, qint64 idSuministradora)
{
    Registros r;
    // The code is returned as stored text, without conversion.
    if (!conectar(
            c, r,
            QStringLiteral("Select C8_CODSUMPROV_CODSUMNUM from SUMINISTRADORA where idSuministradora=?"),
            false, {idSuministradora}) ||
        r.vacio())
        return std::nullopt;
    return r.texto(0);
}

std::optional<qint64> suministradoraDeCodigo(Conexion& c, const QString& codigo)
{
    Registros r;
    // An empty code gives nullopt before any query runs. Otherwise the Order By picks the lowest
    // idSuministradora among the rows with that code, skipping rows that have no id.
    if (codigo.isEmpty() ||
        !conectar(
            c, r,
            QStringLiteral("Select idSuministradora from SUMINISTRADORA where C8_CODSUMPROV_CODSUMNUM=? "
                           "AND idSuministradora IS NOT NULL ORDER BY idSuministradora"),
            false, {codigo}) ||
        r.vacio())
        return std::nullopt;
    return r.campo(0).toLongLong();
}

const QStringList& modalidades()
{
    // QT_TRANSLATE_NOOP only marks the texts for translation, so the list holds the Spanish source
    // texts. An entry's position fixes its stored number (index 0 is modality 1), so new entries
    // may only be added at the end.
    static const QStringList l = {
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ListasReferencia",
                              "Sistemas de automatización, gestión técnica de la energía y la seguridad para "
                              "viviendas y edificios")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ListasReferencia", "Sistemas de control distribuido")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ListasReferencia", "Sistema de supervisión,control y adquisición de datos")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ListasReferencia", "Control de procesos")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ListasReferencia",
                                            "Líneas aéreas y subterraneas para distribución de energía")),
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("ListasReferencia", "Locales con riesgo de incendio o explosión")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ListasReferencia", "Quirófanos y salas de intervención")),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "ListasReferencia", "Lámparas de descarga en Alta Tensión, rótulos luminosos y similares")),
        QString::fromUtf8(QT_TRANSLATE_NOOP("ListasReferencia", "Instalaciones generadoras de Baja Tensión")),
    };
    return l;
}

const QStringList& tiposUso()
{
    // The entries are kept in sorted order by hand. They are not translated, because the text
    // itself is what is stored.
    static const QStringList l = {
        QStringLiteral("Antena Telefonia Movil"),
        QStringLiteral("Ascensores"),
        QStringLiteral("Escalera"),
        QStringLiteral("Escalera-Ascensor"),
        QStringLiteral("Garaje menor de cinco plazas"),
        QStringLiteral("Otros Usos"),
        QStringLiteral("Servicios generales del Edificio"),
        QStringLiteral("Telecomunicaciones"),
        QStringLiteral("Trasteros"),
        QStringLiteral("Uso Finca"),
        QStringLiteral("Vivienda"),
    };
    return l;
}

const QStringList& localidadesEntrega()
{
    // This list is fixed in code, not read from the database.
    static const QStringList l = {QStringLiteral("BILBAO"), QStringLiteral("DONOSTI"),
                                  QStringLiteral("VITORIA")};
    return l;
}

} // namespace ListasReferencia
