/*
 * Test fixtures that write a full installation into the database, read it back as filing data, and
 * query XML output. insertar adds one row per call and stops the test process on any failure.
 * instalacionCompleta calls it for an employee, then an installation that points to that employee,
 * then a memory row and one summary circuit, each linked by idInstalacion. It also stores two
 * company settings. cargar must run after those rows exist, and xp inspects whatever document a
 * test later produces from the loaded data.
 */
#pragma once
// A complete installation that can be filed, stored in the test database,
// and small helpers to look into a filing document.

#include "core/Module1.h"
#include "data/Ajustes.h"
#include "data/Conectar.h"
#include "filing/DatosTramitacion.h"

#include <QVariantMap>
#include <libxml/parser.h>
#include <libxml/xpath.h>

namespace Pruebas {

// Adds one row to tabla with the given column values and returns claveActual() of the recordset
// after saving. Any failure calls qFatal, which ends the process, so callers never see a partial
// result.
inline qint64 insertar(const QString& tabla, const QVariantMap& valores)
{
    Registros r;
    // The query "Where 0=1" matches no rows. It opens the table only for its columns, so AddNew
    // appends to an empty recordset instead of landing among existing rows.
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from %1 Where 0=1").arg(tabla), false))
        qFatal("no se puede abrir %s", qPrintable(tabla));
    r.AddNew();
    // Columns are set in QVariantMap order, which is alphabetical by key. A key that establecer
    // rejects, such as a column the table lacks, stops the test with its name.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (!r.establecer(it.key(), it.value()))
            qFatal("columna %s", qPrintable(it.key()));
    // The error text is shown to help when a required column or a type mismatch blocks the insert.
    if (!r.Update())
        qFatal("no se puede guardar en %s: %s", qPrintable(tabla), qPrintable(r.ultimoError()));
    return r.claveActual();
}

// Builds the column values for one summary-table circuit. Most fields are fixed texts that use a
// comma as the decimal separator. Only caida (stored as C11) and tipo (stored as c7) can vary. For
// example, circuito(3, "ALUMBRADO") gives Bloque 3, C11 "1,2", c7 "B" and C12 "2,76". The caller
// must add idInstalacion.
inline QVariantMap circuito(int bloque, const QString& descripcion,
                            const QString& caida = QStringLiteral("1,2"),
                            const QString& tipo = QStringLiteral("B"))
{
    return {{"Bloque", bloque}, {"Descripcion", descripcion},
            {"c1", "2300"},     {"c2", "230"},
            {"c3", "10"},       {"c4", "2"},
            {"c5", "1,5"},      {"c6", "750"},
            {"c7", tipo},       {"c8", "15"},
            {"c9", "6"},        {"c10", "20"},
            {"C11", caida},     {"C12", "2,76"}};
}

// Stores a complete installation with a technical memory and returns its id.
// titular replaces the holder's first name (texts with any character).
inline int instalacionCompleta(const QString& titular = QStringLiteral("JUAN"))
{
    // The employee goes in first because its returned key is needed for the installation's
    // Instalador column.
    const qint64 emp = insertar(QStringLiteral("Empleados"), {{"Nombre", "ANE ETXEBERRIA"},
                                                              {"numCarne", "48/CCBT/0123"},
                                                              {"Telefono", "944000111"},
                                                              {"email", "ane@example.com"},
                                                              {"Nif", "22334455Y"},
                                                              {"CatBasica", -1}});
    // The key comes back as qint64 and is narrowed to int. Every later row and the return value
    // use this id.
    const int id =
        static_cast<int>(insertar(QStringLiteral("Instalaciones"), {{"NombreTitular", titular},
                                                                    {"Apellido1", "PÉREZ"},
                                                                    {"Apellido2", "LÓPEZ"},
                                                                    {"Domicilio", "CALLE MAYOR"},
                                                                    {"Telefono", "944123456"},
                                                                    {"Nif", "12345678Z"},
                                                                    {"Localidad", "BILBAO"},
                                                                    {"Municipio", "BILBAO"},
                                                                    {"CPTitular", "48001"},
                                                                    {"Emplazamiento", "CALLE MAYOR"},
                                                                    {"Portal", "1"},
                                                                    {"Piso", "2"},
                                                                    {"LocalidadInstalacion", "BILBAO"},
                                                                    {"MunicipioInstalacion", "BILBAO"},
                                                                    {"CPInstalacion", "48001"},
                                                                    {"Descripcion", "VIVIENDA UNIFAMILIAR"},
                                                                    {"Superficie", "90"},
                                                                    {"SumNormal", "5750"},
                                                                    {"SumComp", ""},
                                                                    {"Resistencia", "15,5"},
                                                                    {"Territorio", "BIZKAIA"},
                                                                    {"TerritorioInstalacion", "BIZKAIA"},
                                                                    {"Instalador", emp},
                                                                    {"tipo", "C 2"},
                                                                    {"numerotipo", 2},
                                                                    {"CodigoUso", 99},
                                                                    {"RBT2002", -1},
                                                                    {"Memoria", -1},
                                                                    {"Tension400", -1},
                                                                    {"CODPROVTIT", 48},
                                                                    {"CODPROVINS", 48},
                                                                    {"CODMUNITIT", 20},
                                                                    {"CODLOCALTIT", 1},
                                                                    {"CODMUNIINS", 20},
                                                                    {"CODLOCALINS", 1},
                                                                    {"CODSUMINISTRADORA", "0021"},
                                                                    {"CUPS", "ES0021000000000001AB"},
                                                                    {"IdCalle1", 9999},
                                                                    {"IdCalle2", 12},
                                                                    {"Modalidad", ""}}));
    // The memory row is linked only by idInstalacion. Its "id" column is a plain field value here,
    // not this link.
    insertar(QStringLiteral("Memoria"), {{"idInstalacion", id},
                                         {"Tension", "400/230"},
                                         {"potencia", "5750"},
                                         {"MemoPor", "NU (NUEVO)"},
                                         {"Puntocon", "RBT (RED DE BAJA TENSIÓN)"},
                                         {"Tipocon", "SUBTERRÁNEA"},
                                         {"Seccion", "25"},
                                         {"Material", "CU"},
                                         {"TipoCC", "CGP-7"},
                                         {"InBase", "063"},
                                         {"InCartucho", "040"},
                                         {"TipoLinea", "SUBTERRÁNEA"},
                                         {"SeccionL", "16"},
                                         {"MaterialL", "CU"},
                                         {"TipoMM", "CPM"},
                                         {"Situacion", "FACHADA"},
                                         {"IGA", "40"},
                                         {"ICC", "6"},
                                         {"id", "40"},
                                         {"Sensibilidad", "30"},
                                         {"TipoPT", "PI -PICAS"},
                                         {"Electrodos", "2"},
                                         {"LineaEnlace", "16"},
                                         {"LineaPrincipal", "16"},
                                         {"Presupuesto", "3000"},
                                         {"InsIndFin", "1"},
                                         {"NumViv1", "1"},
                                         {"Sup1", "90"},
                                         {"Demanda1", "5750"},
                                         {"Grado1", "BÁSICA"},
                                         {"cargas2", "0"},
                                         {"Intens1", "25"},
                                         {"Intens2", "24,9"},
                                         {"Conduc1", "2"},
                                         {"Seccion1", "25"},
                                         {"Conduc2", "2"},
                                         {"Seccion2", "16"},
                                         {"Aislam1", "0,6/1KV"},
                                         {"Aislam2", "0,6/1KV"},
                                         {"Tipo1", "D"},
                                         {"Tipo2", "B"},
                                         {"ima1", "94"},
                                         {"ima2", "80"},
                                         {"Cpia1", "6"},
                                         {"Cpia2", "6"},
                                         {"Long1", "10"},
                                         {"Long2", "5"},
                                         {"Caida1", "0,5"},
                                         {"Caida2", "0,3"},
                                         {"Caida1v", "2"},
                                         {"Caida2V", "1,25"},
                                         {"Abrev1", "ENTERRADO BAJO TUBO"},
                                         {"MemoriaDescriptiva", "VIVIENDA NUEVA"}});
    // circuito leaves out the installation link, so it is inserted here before the row is stored.
    QVariantMap fila = circuito(3, QStringLiteral("ALUMBRADO"));
    fila.insert(QStringLiteral("idInstalacion"), id);
    insertar(QStringLiteral("CuadroResumen"), fila);
    // These two values go through Ajustes rather than the database rows. Tests that read the
    // company number or name get the texts set here after instalacionCompleta has run.
    Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("NumeroEmpresa"),
                     QStringLiteral("48/EIBT/0457"));
    Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("Empresa"),
                     QStringLiteral("ELECTRICIDAD BIDEA S.L."));
    return id;
}

// Loads the filing data for installation id through CargarDatosTramitacion. On failure the test
// stops with the reason that function reports.
inline DatosTramitacion cargar(int id, bool memoria = true)
{
    DatosTramitacion d;
    QString motivo;
    if (!CargarDatosTramitacion(Module1::ConexionBD(), id, &d, &motivo))
        qFatal("no se puede cargar: %s", qPrintable(motivo));
    // requiereMemoria is set from the argument after loading, so it replaces whatever the load
    // produced. With the default, the loaded data always demands a memory.
    d.requiereMemoria = memoria;
    return d;
}

// The text value of an XPath expression on a document ("count(...)" gives a
// number as text).
inline QString xp(const QByteArray& xml, const QString& expr)
{
    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network while parsing. The
    // name "doc.xml" only serves as the document's base URL and in error messages.
    xmlDocPtr doc =
        xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "doc.xml", nullptr, XML_PARSE_NONET);
    // A document that fails to parse returns a marker text instead of stopping, so an assertion on
    // the result fails and shows why.
    if (!doc)
        return QStringLiteral("<mal formado>");
    xmlXPathContextPtr c = xmlXPathNewContext(doc);
    const QByteArray e = expr.toUtf8();
    // The expression is evaluated against the whole document. A null result, which an invalid
    // expression gives, leaves r at the second marker text.
    xmlXPathObjectPtr o = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(e.constData()), c);
    QString r = QStringLiteral("<xpath no válido>");
    if (o) {
        // The cast turns the result into text. A node set becomes the string value of its first
        // node, or an empty string if it is empty. A number such as count(...) becomes its decimal
        // form, and a boolean becomes "true" or "false".
        xmlChar* s = xmlXPathCastToString(o);
        r = QString::fromUtf8(reinterpret_cast<const char*>(s));
        // The libxml2 string is copied into a QString before it is freed, so r stays valid after
        // this.
        xmlFree(s);
        xmlXPathFreeObject(o);
    }
    // The context and document are freed on every path after a successful parse, whether or not
    // the expression was valid.
    xmlXPathFreeContext(c);
    xmlFreeDoc(doc);
    return r;
}

} // namespace Pruebas
