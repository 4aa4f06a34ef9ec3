/*
 * Exports one installation and its rows in six tables to a JSON text, and imports such a text as a
 * new installation. tablas() lists the tables with their row shape, export order and link column,
 * columnas() reads each table's columns (from the schema on PostgreSQL when the names match, else
 * from the database) and claseDe() maps declared types to a few classes. exportar() writes each
 * table as an object, null or array, formatting rows by hand with fila(). importar() checks the
 * whole document before writing anything: size, raw control characters, parse, keys, every value,
 * row limits, protections and references. It then writes in one transaction and, when a server
 * refuses a table's rows in bulk, repeats the writes per row without committing to name the
 * refused row.
 */
#include "installation/IntercambioInstalacion.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Rutas.h"
#include "memory/CuadroCircuitos.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>
#include <array>
#include <cmath>
#include <optional>

namespace IntercambioInstalacion {

namespace {

// The kind of value a column holds; it decides which JSON values convertir() accepts for the
// column.
enum class Clase { Entero, Booleano, Real, Texto, Fecha, Binario };

// One database column as columnas() builds it. When identificador is set (its name is one of the
// table's identificadores), leerFila() skips the file's value for it.
struct Columna {
    QString nombre;
    Clase clase = Clase::Texto;
    bool obligatoria = false; // NOT NULL
    bool identificador = false;
};

// One table of the exchange. orden is the Order by clause used on export, empty for single-row
// tables; enlace is empty only for Instalaciones, whose export filter then uses its first
// identifier.
struct Tabla {
    QString nombre;
    bool varias; // several rows (array) or one (object or null)
    QString orden;
    QStringList identificadores; // ignored on import, assigned by the database
    QString enlace;              // the column that refers to the installation
    bool opcional = false;       // a member older files do not have
};

// importar() addresses this vector by position (0 Instalaciones, 1 Pisos, 2 Memoria, 4
// CuadroResumen, 5 Protecciones), and the step a server refusal reports is an index into it.
// Reordering the entries changes those meanings and the order of the exported members.
const QVector<Tabla>& tablas()
{
    // Built once, so every call returns a reference to the same vector.
    static const QVector<Tabla> t = {
        {QStringLiteral("Instalaciones"), false, QString(), {QStringLiteral("idInstalacion")}, QString()},
        {QStringLiteral("Pisos"),
         true,
         QStringLiteral("Idfila, rowid"),
         {QStringLiteral("idInstalacion")},
         QStringLiteral("idInstalacion")},
        {QStringLiteral("Memoria"),
         false,
         QString(),
         {QStringLiteral("idInstalacion")},
         QStringLiteral("idInstalacion")},
        {QStringLiteral("Cargas"),
         false,
         QString(),
         {QStringLiteral("idinstalacion")},
         QStringLiteral("idinstalacion")},
        {QStringLiteral("CuadroResumen"),
         true,
         QStringLiteral("idNumero"),
         {QStringLiteral("idNumero"), QStringLiteral("idInstalacion")},
         QStringLiteral("idInstalacion")},
        {QStringLiteral("Protecciones"),
         true,
         QStringLiteral("Bloque, Circuito"),
         {QStringLiteral("idInstalacion")},
         QStringLiteral("idInstalacion"),
         true},
    };
    return t;
}

// Maps a declared column type to a Clase: first the whole first word (text before a blank or
// parenthesis) against fixed names, then substrings in a fixed order, defaulting to Texto.
// Examples: "Byte" gives Entero, "BIGINT" Entero, "DOUBLE PRECISION" Real, "TIMESTAMP" Fecha,
// "VARCHAR(50)" Texto.
Clase claseDe(const QString& tipoDeclarado)
{
    const QString t = tipoDeclarado.toUpper();
    // The names of the earlier desktop database, which an upgraded file
    // keeps for the columns the upgrade added (Memoria.Recuadro is "Byte").
    const QString palabra = t.trimmed().section(QRegularExpression(QStringLiteral("[\\s(]")), 0, 0);
    // Only the whole first word is compared here, so "LONGTEXT" is not taken for LONG: it matches
    // none of the substrings below and becomes Texto, while "LONGBLOB" becomes Binario.
    if (palabra == QLatin1String("BYTE") || palabra == QLatin1String("LONG") ||
        palabra == QLatin1String("SHORT") || palabra == QLatin1String("COUNTER") ||
        palabra == QLatin1String("AUTOINCREMENT"))
        return Clase::Entero;
    if (palabra == QLatin1String("SINGLE") || palabra == QLatin1String("CURRENCY"))
        return Clase::Real;
    if (palabra == QLatin1String("YESNO"))
        return Clase::Booleano;
    // BOOL is tested before INT and the binary, real and date words, so the first matching
    // substring in this order decides.
    if (t.contains(QLatin1String("BOOL")))
        return Clase::Booleano;
    if (t.contains(QLatin1String("INT")))
        return Clase::Entero;
    if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("IMAGE")) ||
        t.contains(QLatin1String("BINARY")))
        return Clase::Binario;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return Clase::Real;
    // Both DATE and TIME substrings lead here, so "DATETIME" and "TIMESTAMP" are read as dates.
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return Clase::Fecha;
    return Clase::Texto;
}

// The columns of a table as the database has them, in order. On a server,
// a table whose column names (nombres: from a result of "Select *" or the
// catalogue) are the schema's, in its order, has the schema's types, which
// is what the catalogue would say: no query for them.
bool columnas(Conexion& c, const Tabla& tabla, QVector<Columna>* cols, QString* error,
              const QStringList& nombres = {})
{
    // Stays empty unless the schema shortcut below applies; then the database is asked.
    std::optional<QVector<Dialecto::Columna>> leidas;
    // The shortcut only runs on PostgreSQL and only when names were given. The schema's column
    // list must match nombres in count and, case-insensitively, in order; one difference makes the
    // code ask the database instead.
    if (!nombres.isEmpty() && c.motor() == Motor::PostgreSQL) {
        const QVector<Dialecto::Columna> propias = Dialecto::columnasEsquema(tabla.nombre);
        bool iguales = propias.size() == nombres.size();
        for (int i = 0; iguales && i < propias.size(); ++i)
            iguales = propias.at(i).nombre.compare(nombres.at(i), Qt::CaseInsensitive) == 0;
        if (iguales)
            leidas = propias;
    }
    if (!leidas)
        leidas = Dialecto::columnas(c, tabla.nombre);
    // Neither source gave columns: the error names the table.
    if (!leidas) {
        *error = QStringLiteral("No se pueden leer las columnas de la tabla %1.").arg(tabla.nombre);
        return false;
    }
    // Cleared first, so a reused vector holds only this table's columns.
    cols->clear();
    for (const Dialecto::Columna& l : *leidas) {
        Columna col;
        col.nombre = l.nombre;
        col.clase = claseDe(l.tipo);
        col.obligatoria = l.noNula;
        // Compared case-insensitively, so Cargas' "idinstalacion" is flagged whatever case the
        // database reports the name in.
        for (const QString& id : tabla.identificadores)
            if (id.compare(col.nombre, Qt::CaseInsensitive) == 0)
                col.identificador = true;
        cols->append(col);
    }
    return true;
}

// ---------------------------------------------------------------- export

// One JSON scalar, written as QJsonDocument writes it.
QByteArray escalar(const QJsonValue& v)
{
    // QJsonDocument only writes arrays and objects, so the value is wrapped in a one-element array
    // and the compact "[...]" brackets are cut off. Example: the string Pisos gives ["Pisos"] and
    // then "Pisos" with its quotes, escaped exactly as QJsonDocument escapes it.
    const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return a.mid(1, a.size() - 2);
}

// Converts one field to JSON: null or invalid values become null, bytes Base64 text, whole and
// boolean values numbers, reals numbers, dates ISO text, anything else its text.
QJsonValue valorJson(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return QJsonValue(QJsonValue::Null);
    switch (v.typeId()) {
    // Base64 is the form convertir() expects back for Binario columns.
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toBase64());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QJsonValue(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QJsonValue(v.toDouble());
    // The ISO form is one of those convertir() checks for Fecha columns on import.
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODate);
    default:
        return v.toString();
    }
}

// Writes the current record as a JSON object, one member per line in cols' order, each indented by
// sangria plus two spaces. Example with sangria "  " and columns A=1, B=null: "{", "    \"A\":
// 1,", "    \"B\": null", "  }" on four lines.
QByteArray fila(const Registros& r, const QVector<Columna>& cols, const QByteArray& sangria)
{
    QByteArray t = "{";
    for (int i = 0; i < cols.size(); ++i) {
        // Only the first member is preceded by a bare newline and later ones by a comma and
        // newline, so no trailing comma is written.
        t += (i ? ",\n" : "\n") + sangria + "  " + escalar(cols[i].nombre) + ": " +
             escalar(valorJson(r.campo(cols[i].nombre)));
    }
    t += "\n" + sangria + "}";
    return t;
}

} // namespace

// Builds the text by hand rather than through a QJsonObject, which keeps its keys sorted. This
// keeps the tables in tablas() order and each row's columns in database order. *json is written
// only when every table was read.
bool exportar(Conexion& c, int id, QByteArray* json, QString* error)
{
    // Receives columnas()' error, which is copied to *error.
    QString motivo;
    QByteArray t = "{";
    bool primera = true;
    for (const Tabla& tabla : tablas()) {
        // Instalaciones has no enlace and is filtered by its own first identifier, idInstalacion.
        const QString enlace = tabla.enlace.isEmpty() ? tabla.identificadores.first() : tabla.enlace;
        QString sql = QStringLiteral("Select * from %1 Where %2=?").arg(tabla.nombre, enlace);
        // Multi-row tables are read in a fixed order, e.g. Pisos by Idfila then rowid, so their
        // exported arrays keep that order.
        if (!tabla.orden.isEmpty())
            sql += QStringLiteral(" Order by ") + tabla.orden;
        Registros r;
        if (!conectar(c, r, sql, false, {id})) {
            *error = QStringLiteral("No se puede leer la tabla %1: %2").arg(tabla.nombre, r.ultimoError());
            return false;
        }
        // The result's own field names let columnas() skip the catalogue query on a server when
        // they equal the schema's.
        QStringList nombres;
        for (int i = 0; i < r.numCampos(); ++i)
            nombres << r.nombreCampo(i);
        QVector<Columna> cols;
        if (!columnas(c, tabla, &cols, &motivo, nombres)) {
            *error = motivo;
            return false;
        }
        // The missing installation is found after its columns are read. Export then stops with
        // mensajeNoExiste() and the partial text is discarded.
        if (tabla.nombre == QLatin1String("Instalaciones") && r.vacio()) {
            *error = mensajeNoExiste(c, id);
            return false;
        }
        // Every table gets a member, even when it has no rows.
        t += (primera ? "\n  " : ",\n  ") + escalar(tabla.nombre) + ": ";
        primera = false;
        if (tabla.varias) {
            // No rows: an empty array, and the loop goes on to the next table.
            if (r.vacio()) {
                t += "[]";
                continue;
            }
            t += "[";
            bool primeraFila = true;
            // Each row goes on its own line, indented four spaces inside the array.
            while (!r.eof()) {
                t += (primeraFila ? "\n    " : ",\n    ") + fila(r, cols, "    ");
                primeraFila = false;
                r.MoveNext();
            }
            t += "\n  ]";
        } else {
            // A single-row table writes null when there is no row, else only the current, first
            // row.
            t += r.vacio() ? QByteArray("null") : fila(r, cols, "  ");
        }
    }
    t += "\n}\n";
    *json = t;
    return true;
}

// ---------------------------------------------------------------- import

namespace {

// The kind of a JSON value as a Spanish phrase, for messages such as "se esperaba un texto o null
// y hay un número".
QString describir(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("un valor lógico (true/false)");
    case QJsonValue::Double:
        return QStringLiteral("un número");
    case QJsonValue::String:
        return QStringLiteral("un texto");
    case QJsonValue::Array:
        return QStringLiteral("una lista");
    case QJsonValue::Object:
        return QStringLiteral("un objeto");
    default:
        return QStringLiteral("un valor no válido");
    }
}

// Accepts only JSON numbers with a whole value. When the value's variant already has an integer
// type it is taken directly. Otherwise the double must be finite, whole and below 2^53 in
// magnitude, the range where doubles hold every integer. Examples: 3 and 3.0 give 3, 2.5 fails,
// and the string "3" fails because it is not a number.
bool esEntero(const QJsonValue& v, qint64* n)
{
    if (!v.isDouble())
        return false;
    const QVariant var = v.toVariant();
    if (var.typeId() == QMetaType::LongLong || var.typeId() == QMetaType::Int) {
        *n = var.toLongLong();
        return true;
    }
    const double d = v.toDouble();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9007199254740992.0) {
        *n = static_cast<qint64>(d);
        return true;
    }
    return false;
}

// Converts one JSON value to what the column stores; false with the reason.
bool convertir(const Columna& col, const QJsonValue& v, QVariant* valor, QString* motivo)
{
    // Null is accepted only for nullable columns, as an invalid QVariant that is stored as NULL.
    if (v.isNull()) {
        if (col.obligatoria) {
            *motivo = QStringLiteral("no puede ser null");
            return false;
        }
        *valor = QVariant();
        return true;
    }
    qint64 n = 0;
    switch (col.clase) {
    case Clase::Booleano:
        // Only -1 (yes) or 0 (no) are accepted: 1 is refused, and true is refused because a JSON
        // boolean is not a number for esEntero().
        if (!esEntero(v, &n) || (n != -1 && n != 0)) {
            *motivo = QStringLiteral("se esperaba -1 (sí) o 0 (no) y hay %1").arg(describir(v));
            return false;
        }
        *valor = n;
        return true;
    case Clase::Entero:
        if (esEntero(v, &n)) {
            *valor = n;
            return true;
        }
        if (v.isString() && v.toString().isEmpty()) { // an empty text stored as such
            *valor = QString(QLatin1String(""));
            return true;
        }
        *motivo = QStringLiteral("se esperaba un número entero o null y hay %1").arg(describir(v));
        return false;
    // Any JSON number passes, whole or not; a numeric string such as "2,5" is refused.
    case Clase::Real:
        if (!v.isDouble()) {
            *motivo = QStringLiteral("se esperaba un número o null y hay %1").arg(describir(v));
            return false;
        }
        *valor = v.toDouble();
        return true;
    case Clase::Texto:
        if (!v.isString()) {
            *motivo = QStringLiteral("se esperaba un texto o null y hay %1").arg(describir(v));
            return false;
        }
        *valor = v.toString();
        return true;
    case Clase::Fecha: {
        if (!v.isString()) {
            *motivo = QStringLiteral("se esperaba una fecha (aaaa-mm-dd) o null y hay %1").arg(describir(v));
            return false;
        }
        // An empty text passes as it stands. Any other text must read as an ISO date or date-time,
        // and the text itself, not a converted date, is stored.
        const QString t = v.toString();
        if (!t.isEmpty() && !QDate::fromString(t, Qt::ISODate).isValid() &&
            !QDateTime::fromString(t, Qt::ISODate).isValid()) {
            *motivo = QStringLiteral("la fecha \"%1\" no tiene la forma aaaa-mm-dd").arg(t);
            return false;
        }
        *valor = t;
        return true;
    }
    case Clase::Binario: {
        if (!v.isString()) {
            *motivo = QStringLiteral("se esperaba un texto en Base64 o null y hay %1").arg(describir(v));
            return false;
        }
        // AbortOnBase64DecodingErrors makes a stray character fail the decoding instead of being
        // skipped. toLatin1() turns characters outside Latin-1 into '?', which is not a Base64
        // character.
        const auto r =
            QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r) {
            *motivo = QStringLiteral("el texto no es Base64 válido");
            return false;
        }
        *valor = *r;
        return true;
    }
    }
    // Reached only when clase holds a value outside the enumeration.
    return false;
}

// What a stored text column holds, for the checks of its numbers.
// Cifra: a box or cell that only ever holds a number; ConNumero: a free box
// that usually holds one (a section typed as text).
enum class Numero { No, Cifra, ConNumero, PoderCorte, IccRed, Formula };

// Memoria columns are chosen by ordinal (column n is memory box n). CuadroResumen and Protecciones
// columns are chosen by name, without regard to case. Any other table, and any column not listed,
// gives Numero::No.
Numero claseNumero(const QString& tabla, int ordinal, const QString& columna)
{
    if (tabla == QLatin1String("CuadroResumen")) {
        // Power, voltage, intensity, section, admissible current, breaker,
        // length and the two drops.
        static const QStringList cifras = {
            QStringLiteral("c1"),  QStringLiteral("c2"),  QStringLiteral("c3"),
            QStringLiteral("c5"),  QStringLiteral("c8"),  QStringLiteral("c9"),
            QStringLiteral("c10"), QStringLiteral("C11"), QStringLiteral("C12")};
        // c4 is tested before the list, so the conductors' formula gets its own check.
        if (columna.compare(QLatin1String("c4"), Qt::CaseInsensitive) == 0)
            return Numero::Formula;
        return cifras.contains(columna, Qt::CaseInsensitive) ? Numero::Cifra : Numero::No;
    }
    if (tabla == QLatin1String("Memoria")) {
        // Box n is column n: the boxes that take digits (and the decimal
        // comma), the sections and the fixed rows' figures.
        static const QSet<int> cifras = {6,  9,  10, 12, 16, 22, 23, 25, 26, 27, 28, 29, 30, 31,
                                         32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                         46, 47, 48, 49, 51, 53, 54, 55, 58, 59, 64, 65, 66, 67,
                                         68, 69, 70, 71, 77, 78, 79, 80, 81, 83, 84};
        // The special ordinals are tested before the set: 6 and 12 are in cifras too, but they are
        // checked here as ConNumero.
        if (ordinal == 17)
            return Numero::PoderCorte;
        if (ordinal == 6 || ordinal == 12)
            return Numero::ConNumero;
        if (ordinal == 56 || ordinal == 57)
            return Numero::Formula;
        return cifras.contains(ordinal) ? Numero::Cifra : Numero::No;
    }
    if (tabla == QLatin1String("Protecciones")) {
        if (columna.compare(QLatin1String("PoderCorte"), Qt::CaseInsensitive) == 0)
            return Numero::PoderCorte;
        if (columna.compare(QLatin1String("IccRed"), Qt::CaseInsensitive) == 0)
            return Numero::IccRed;
        if (columna.compare(QLatin1String("Sensibilidad"), Qt::CaseInsensitive) == 0)
            return Numero::ConNumero;
    }
    return Numero::No;
}

// A number of a text column as the program stores it: never one that two
// readers would take differently, nor a breaking capacity or an Icc the
// calculation cannot use (it would otherwise put another figure in its
// place). An empty text stays: it means "not known".
bool numeroQueSeGuarda(Numero clase, const QVariant& valor, QString* motivo)
{
    // Only text values are checked: nulls, numbers and dates pass, as does a text that is blank
    // after trimming.
    if (clase == Numero::No || valor.typeId() != QMetaType::QString)
        return true;
    const QString t = valor.toString();
    if (t.trimmed().isEmpty())
        return true;
    // The formula is only measured against the Conductores column's maximum length. The warning's
    // line breaks become spaces so the error stays one line.
    if (clase == Numero::Formula) {
        // A conductor formula longer than its box would be cut by the
        // documents that print the box.
        const int maximo = CuadroCircuitos::longitudMaxima(CuadroCircuitos::ColConductores);
        if (t.size() <= maximo)
            return true;
        *motivo = CuadroCircuitos::avisoFormulaLarga(t, maximo).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return false;
    }
    // Every class but No and Formula first refuses a text that Numeros::esNumeroDudoso() flags.
    // The message shows both readings, Val() and leerDecimal(), with 0 when the second reads
    // nothing.
    if (Numeros::esNumeroDudoso(t)) {
        *motivo = QStringLiteral("el número \"%1\" no se puede leer sin duda (¿%2 o %3?): escríbalo con la "
                                 "coma decimal, como lo guarda el programa")
                      .arg(t, Numeros::texto(Numeros::Val(t)),
                           Numeros::texto(Numeros::leerDecimal(t).value_or(0.0)));
        return false;
    }
    // Read before the ConNumero return, but ConNumero only needs to pass the test above: a text
    // such as "10 m" passes there.
    const std::optional<double> v = Numeros::leerGuardado(t);
    if (clase == Numero::ConNumero)
        return true;
    // Cifra needs leerGuardado() to read the whole text as a number.
    if (clase == Numero::Cifra) {
        // The form only ever writes a plain number here: a text the readers
        // would take in different ways ("10 m" is 10 to one and nothing to
        // another) is refused.
        if (v)
            return true;
        *motivo =
            QStringLiteral("el número \"%1\" no se puede leer: escriba solo la cifra, con la coma decimal "
                           "si lleva decimales")
                .arg(t);
        return false;
    }
    // What remains is PoderCorte and IccRed: the text must read and be above 0. Example: "0" reads
    // as 0 and is refused with the class's own message.
    if (v && *v > 0)
        return true;
    *motivo =
        (clase == Numero::PoderCorte
             ? QStringLiteral("el poder de corte \"%1\" no es válido: debe ser un número mayor que 0, en kA "
                              "(o quedar vacío si no se conoce)")
             : QStringLiteral("la intensidad de cortocircuito en la C.G.P. \"%1\" no es válida: debe ser "
                              "un número mayor que 0, en kA (o quedar vacía si no se conoce)"))
            .arg(t);
    return false;
}

// The values of one file row as column-and-value pairs, in the order the JSON object iterates its
// keys, with identifier columns left out. importar() compares these sequences to group rows into
// one statement.
struct FilaImportada {
    QVector<QPair<QString, QVariant>> valores;
};

// Each key must equal a column name exactly, including case. Identifier columns are skipped. Every
// other value is converted and then checked as a stored number. Columns the object omits are not
// added, so the row leaves them to the database.
bool leerFila(const Tabla& tabla, const QVector<Columna>& cols, const QJsonValue& v, const QString& donde,
              FilaImportada* fila, QString* error)
{
    if (!v.isObject()) {
        *error = QStringLiteral("%1 debe ser un objeto con las columnas de la tabla %2 y hay %3.")
                     .arg(donde, tabla.nombre, describir(v));
        return false;
    }
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const Columna* col = nullptr;
        int ordinal = -1;
        for (int k = 0; k < cols.size(); ++k)
            if (cols[k].nombre == it.key()) {
                col = &cols[k];
                // ordinal is the column's position in cols, the box number claseNumero() expects
                // for Memoria.
                ordinal = k;
            }
        if (!col) {
            *error = QStringLiteral("%1: la tabla %2 no tiene la columna \"%3\".")
                         .arg(donde, tabla.nombre, it.key());
            return false;
        }
        if (col->identificador)
            continue; // assigned anew on import
        QVariant valor;
        QString motivo;
        // The number check runs only after conversion succeeds; either one fills motivo, which is
        // reported with the row's place and column.
        if (!convertir(*col, it.value(), &valor, &motivo) ||
            !numeroQueSeGuarda(claseNumero(tabla.nombre, ordinal, col->nombre), valor, &motivo)) {
            *error = QStringLiteral("%1, columna %2: %3.").arg(donde, col->nombre, motivo);
            return false;
        }
        fila->valores.append({col->nombre, valor});
    }
    return true;
}

// Selects from the table with a condition that matches no row, only to get a record set to add one
// new row through. The link column is set to id first, then each file value. *clave receives the
// key the record set reports for the new row.
bool insertar(Conexion& c, const Tabla& tabla, const FilaImportada& fila, int id, qint64* clave,
              QString* error)
{
    Registros r;
    if (!conectar(c, r, QStringLiteral("Select * from %1 Where 0=1").arg(tabla.nombre), false)) {
        *error = r.ultimoError();
        return false;
    }
    r.AddNew();
    // Instalaciones has no enlace, so id is not written for it (importar passes 0).
    if (!tabla.enlace.isEmpty())
        r.establecer(tabla.enlace, id);
    for (const auto& [columna, valor] : fila.valores)
        if (!r.establecer(columna, valor)) {
            *error = r.ultimoError();
            return false;
        }
    if (!r.Update()) {
        *error = r.ultimoError();
        return false;
    }
    if (clave)
        *clave = r.claveActual();
    return true;
}

// Case-insensitive lookup; an absent column gives an invalid QVariant, which callers treat as
// null.
QVariant valorDe(const FilaImportada& fila, const QString& columna)
{
    for (const auto& [nombre, valor] : fila.valores)
        if (nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

// A whole number in 1..maximo, or nullopt.
std::optional<int> entreUnoY(const QVariant& v, int maximo)
{
    // Example: 3 with maximo 3 gives 3, while 0, 4, null or a text that is not a whole number give
    // nullopt.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (v.isNull() || !ok || n < 1 || n > maximo)
        return std::nullopt;
    return static_cast<int>(n);
}

// The protections rows: the installation (block 0, circuit 0), a block's
// board (circuit 0) or one of its 18 rows, each once.
bool proteccionesQueCaben(const QVector<FilaImportada>& filas, QString* error)
{
    // The (Bloque, Circuito) pairs already seen, to refuse a second row for the same place.
    QSet<QPair<int, int>> vistas;
    for (int k = 0; k < filas.size(); ++k) {
        bool ok1 = false, ok2 = false;
        const QVariant vb = valorDe(filas[k], QStringLiteral("Bloque"));
        const QVariant vc = valorDe(filas[k], QStringLiteral("Circuito"));
        const qlonglong b = vb.toLongLong(&ok1);
        const qlonglong c = vc.toLongLong(&ok2);
        // Bloque must be 0-4 and Circuito 0 to kMaxCircuitos, and block 0 only admits circuit 0.
        // Example: (0, 3) is refused, (2, 0) is a block's board and (2, 5) one of its circuits.
        if (vb.isNull() || vc.isNull() || !ok1 || !ok2 || b < 0 || b > 4 || c < 0 ||
            c > CuadroCircuitos::kMaxCircuitos || (b == 0 && c != 0)) {
            *error =
                QStringLiteral("Protecciones[%1]: la fila debe decir su bloque (Bloque, del 0 al 4) y su "
                               "circuito (Circuito, del 0 al %2).")
                    .arg(k + 1)
                    .arg(CuadroCircuitos::kMaxCircuitos);
            return false;
        }
        // The later columns hold what the screen can choose, or nothing.
        const QString material = valorDe(filas[k], QStringLiteral("Material")).toString().trimmed();
        const QVariant alimenta = valorDe(filas[k], QStringLiteral("Alimenta"));
        const QVariant humedos = valorDe(filas[k], QStringLiteral("Humedos"));
        const QString textoAlimenta = alimenta.isNull() ? QString() : alimenta.toString().trimmed();
        const QString textoHumedos = humedos.isNull() ? QString() : humedos.toString().trimmed();
        const char* malo = nullptr;
        // Material only on circuit rows (c not 0), as "Cu" or "Al" in any case: "Cu" on row (1, 0)
        // is refused.
        if (!material.isEmpty() &&
            (c == 0 || (material.compare(QLatin1String("Cu"), Qt::CaseInsensitive) != 0 &&
                        material.compare(QLatin1String("Al"), Qt::CaseInsensitive) != 0)))
            malo = "Material (\"Cu\" o \"Al\" en la fila de un circuito)";
        else if (!textoAlimenta.isEmpty() && (b != 2 || c == 0 ||
                                              !QStringList{QStringLiteral("1"), QStringLiteral("3"),
                                                           QStringLiteral("4"), QStringLiteral("9")}
                                                   .contains(textoAlimenta)))
            malo = "Alimenta (1, 3, 4 o 9 en la fila de una derivación individual)";
        else if (!textoHumedos.isEmpty() &&
                 (b < 1 || c != 0 ||
                  (textoHumedos != QLatin1String("0") && textoHumedos != QLatin1String("-1"))))
            malo = "Humedos (0 o -1 en la fila del cuadro de un bloque)";
        if (malo) {
            *error = QStringLiteral("Protecciones[%1], columna %2.").arg(k + 1).arg(QString::fromUtf8(malo));
            return false;
        }
        const QPair<int, int> clave(static_cast<int>(b), static_cast<int>(c));
        if (vistas.contains(clave)) {
            *error = QStringLiteral("Protecciones[%1]: la fila del bloque %2, circuito %3 está repetida.")
                         .arg(k + 1)
                         .arg(b)
                         .arg(c);
            return false;
        }
        vistas.insert(clave);
    }
    return true;
}

// The rows the form can hold: what it cannot show would be lost by its next
// save, so it is refused now.
bool filasQueCaben(const QVector<FilaImportada>& pisos, const QVector<FilaImportada>& circuitos,
                   QString* error)
{
    // Indexed by Idfila 1-3; index 0 stays unused.
    QVector<bool> usadas(4, false);
    for (int k = 0; k < pisos.size(); ++k) {
        const QVariant v = valorDe(pisos[k], QStringLiteral("Idfila"));
        // The message tells an absent Idfila from one outside 1-3.
        const std::optional<int> f = entreUnoY(v, 3);
        if (!f) {
            *error =
                v.isNull()
                    ? QStringLiteral("Pisos[%1]: la fila no dice cuál es (Idfila, de 1 a 3).").arg(k + 1)
                    : QStringLiteral("Pisos[%1]: la fila de edificios %2 no existe en el formulario, que "
                                     "tiene las filas 1 a 3.")
                          .arg(k + 1)
                          .arg(v.toString());
            return false;
        }
        if (usadas[*f]) {
            *error = QStringLiteral("Pisos[%1]: la fila de edificios %2 está repetida.").arg(k + 1).arg(*f);
            return false;
        }
        usadas[*f] = true;
    }
    // Rows counted per block, at index block - 1.
    std::array<int, 4> porBloque{};
    for (int k = 0; k < circuitos.size(); ++k) {
        const QVariant v = valorDe(circuitos[k], QStringLiteral("Bloque"));
        const std::optional<int> b = entreUnoY(v, 4);
        if (!b) {
            *error =
                v.isNull()
                    ? QStringLiteral("CuadroResumen[%1]: la fila no dice su bloque (Bloque, del 1 al 4).")
                          .arg(k + 1)
                    : QStringLiteral("CuadroResumen[%1]: el bloque %2 no existe; los bloques del cuadro "
                                     "son del 1 al 4.")
                          .arg(k + 1)
                          .arg(v.toString());
            return false;
        }
        // The count is raised before the test, so the row named is the first one past the limit in
        // its block.
        if (++porBloque[*b - 1] > CuadroCircuitos::kMaxCircuitos) {
            *error = QStringLiteral("CuadroResumen[%1]: el bloque %2 tiene más de %3 circuitos, los que el "
                                    "formulario puede mostrar.")
                         .arg(k + 1)
                         .arg(*b)
                         .arg(CuadroCircuitos::kMaxCircuitos);
            return false;
        }
    }
    return true;
}

// A reference of the file to this data root's lists (the installer, the
// memory's technician, the supply company) that the lists do not hold is
// refused, naming the column: storing it would print and file a person or a
// company the firm does not have, and clearing it would drop what was typed
// without the user seeing it. Null, 0 or an empty text is no reference.
bool referenciasExistentes(Conexion& c, const FilaImportada& instalacion, const FilaImportada* memoria,
                           QString* error)
{
    // Runs a one-value query. It gives true when a non-null value came back and false when none
    // did. When the query fails it sets *error and gives nullopt, which callers pass on by
    // returning false.
    auto existe = [&](const QString& sql, const QVariantList& valores) -> std::optional<bool> {
        QVariant v;
        QString motivo;
        if (!leerValorSql(c, sql, valores, &v, &motivo)) {
            *error = QStringLiteral("No se han podido comprobar las referencias del archivo: %1").arg(motivo);
            return std::nullopt;
        }
        return v.isValid() && !v.isNull();
    };
    // One person reference to check: the row, the column naming the person, the query by
    // identifier and the words of the message.
    struct Persona {
        const FilaImportada* fila;
        const char* tabla;    // where the column lives in the file
        const char* columna;  // the column that names the person
        const char* consulta; // the person by identifier
        const char* quien;
        const char* lista;
    };
    // memoria is null when the file's Memoria was null; that entry is then skipped.
    const Persona personas[] = {
        {&instalacion, "Instalaciones", "Instalador", "Select idempleado from Empleados where idempleado=?",
         "el instalador", "Datos de Instaladores"},
        {memoria, "Memoria", "Tecnico", "Select idtecnico from Tecnicos where idtecnico=?",
         "el técnico titulado", "Datos de Técnicos Titulados"},
    };
    for (const Persona& p : personas) {
        if (!p.fila)
            continue;
        const QString columna = QString::fromLatin1(p.columna);
        const QVariant v = valorDe(*p.fila, columna);
        // A null or absent value is no reference. An empty text converts to 0 below and is skipped
        // like 0.
        if (v.isNull() || !v.isValid())
            continue;
        const double n = v.toDouble();
        if (n == 0)
            continue;
        const QString donde = QStringLiteral("%1, columna %2").arg(QString::fromLatin1(p.tabla), columna);
        // The value must be a whole number from 1 to 2147483647, the int range, before it is
        // bound. Example: 3.5 or -2 is refused without a query.
        if (n != std::floor(n) || n < 1 || n > 2147483647.0) {
            *error = QStringLiteral("%1: «%2» no es el número de una persona de la lista.")
                         .arg(donde, v.toString());
            return false;
        }
        const std::optional<bool> hay = existe(QString::fromLatin1(p.consulta), {qint64(n)});
        if (!hay)
            return false;
        if (!*hay) {
            *error = QStringLiteral("%1: %2 número %3 no existe en esta base de datos (%4). Dé de alta a la "
                                    "persona y ponga su número, o deje la columna en null y elíjala en el "
                                    "formulario después de importar.")
                         .arg(donde, QString::fromUtf8(p.quien))
                         .arg(qint64(n))
                         .arg(QString::fromUtf8(p.lista));
            return false;
        }
    }
    // Name and code are checked separately. A name alone must be a company's name, and a code
    // alone must be some company's code. Both together must be the same company's.
    const QString nombre = valorDe(instalacion, QStringLiteral("EmpresaSuministradora")).toString().trimmed();
    const QString codigo = valorDe(instalacion, QStringLiteral("CODSUMINISTRADORA")).toString().trimmed();
    const QString consejo = QStringLiteral(" Corríjalo en el archivo, o deje EmpresaSuministradora y "
                                           "CODSUMINISTRADORA en null y elija la empresa en el formulario "
                                           "después de importar.");
    if (!nombre.isEmpty()) {
        const std::optional<bool> hay =
            existe(QStringLiteral("Select C8_CODSUMPROV_CODSUMNUM from SUMINISTRADORA where C8_SOCNOMBRE=?"),
                   {nombre});
        if (!hay)
            return false;
        if (!*hay) {
            *error =
                QStringLiteral("Instalaciones, columna EmpresaSuministradora: «%1» no está en la lista de "
                               "empresas suministradoras de esta base de datos.")
                    .arg(nombre) +
                consejo;
            return false;
        }
    }
    if (!codigo.isEmpty()) {
        // With a name the code must belong to that company: name "A" with another company's code
        // is refused even though both exist.
        const std::optional<bool> hay =
            nombre.isEmpty()
                ? existe(QStringLiteral(
                             "Select C8_SOCNOMBRE from SUMINISTRADORA where C8_CODSUMPROV_CODSUMNUM=?"),
                         {codigo})
                : existe(QStringLiteral(
                             "Select C8_SOCNOMBRE from SUMINISTRADORA where C8_CODSUMPROV_CODSUMNUM=? "
                             "and C8_SOCNOMBRE=?"),
                         {codigo, nombre});
        if (!hay)
            return false;
        if (!*hay) {
            *error =
                nombre.isEmpty()
                    ? QStringLiteral("Instalaciones, columna CODSUMINISTRADORA: el código «%1» no es el de "
                                     "ninguna empresa suministradora de esta base de datos.")
                              .arg(codigo) +
                          consejo
                    : QStringLiteral("Instalaciones, columna CODSUMINISTRADORA: el código «%1» no es el de "
                                     "la empresa suministradora «%2».")
                              .arg(codigo, nombre) +
                          consejo;
            return false;
        }
    }
    return true;
}

// A control character (U+0000 to U+001F, tab, line feed and carriage return
// included) written as such inside a string: JSON wants it escaped ("\t",
// "\u0001"), and a raw line end would split a name across lines of a list. Returns the place
// ("CuadroResumen[3], columna Descripcion") and the character, or nothing.
std::optional<QPair<QString, int>> controlSinCodificar(const QByteArray& json)
{
    // One open object or array during the scan.
    struct Nivel {
        bool objeto = false;
        QString clave;  // object: the last key read
        int indice = 0; // array: the element being read, from 1
    };
    QVector<Nivel> niveles;
    // Set when an object opens or a comma follows inside one, and cleared once its key has been
    // read.
    bool esperaClave = false; // the next string of an object is a key
    // Builds the place of the character. Arrays are written as [n] and levels are joined by ", ".
    // The innermost object's key is written as "columna K" below the top level, or as "una clave"
    // when the character is inside a key. Example: {"CuadroResumen":[{"Descripcion":"a<tab>"}]}
    // gives "CuadroResumen[1], columna Descripcion", and {"Instalaciones":{"Nombre":"a<tab>"}}
    // gives "Instalaciones, columna Nombre".
    auto lugar = [&](bool enClave) {
        QString s;
        for (int n = 0; n < niveles.size(); ++n) {
            const Nivel& v = niveles.at(n);
            const bool ultimo = n == niveles.size() - 1;
            const QString coma = s.isEmpty() ? QString() : QStringLiteral(", ");
            if (!v.objeto)
                s += QStringLiteral("[%1]").arg(v.indice);
            else if (ultimo && enClave)
                s += coma + QStringLiteral("una clave");
            else if (ultimo && n > 0)
                s += coma + QStringLiteral("columna ") + v.clave;
            else
                s += coma + v.clave;
        }
        return s;
    };
    // A byte scan that follows only nesting and strings; it checks nothing else, since fromJson()
    // parses the text after it. Braces, brackets and commas inside strings are never seen here
    // because the string case consumes bytes up to the closing quote.
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char ch = json.at(i);
        switch (ch) {
        case '{':
            niveles.append({true, QString(), 0});
            esperaClave = true;
            break;
        case '[':
            // Array elements are counted from 1, as the row numbers of every import message are.
            niveles.append({false, QString(), 1});
            break;
        case '}':
        case ']':
            if (!niveles.isEmpty())
                niveles.removeLast();
            break;
        // A comma inside an object means a key comes next; inside an array it moves to the next
        // element.
        case ',':
            if (!niveles.isEmpty()) {
                if (niveles.last().objeto)
                    esperaClave = true;
                else
                    ++niveles.last().indice;
            }
            break;
        case '"': {
            // A string is a key only when the innermost level is an object expecting one, so the
            // value string after a key is not taken for the next key.
            const bool clave = esperaClave && !niveles.isEmpty() && niveles.last().objeto;
            QByteArray texto;
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                const auto b = static_cast<unsigned char>(json.at(i));
                // A backslash and the byte after it are copied and skipped together, so an escaped
                // quote does not end the string.
                if (b == '\\') {
                    texto.append(json.mid(i, 2));
                    ++i;
                    continue;
                }
                // Bytes of multibyte UTF-8 characters are 0x80 or more, so only real control
                // characters stop the scan here.
                if (b < 0x20)
                    return QPair<QString, int>(lugar(clave), b);
                texto.append(char(b));
            }
            if (clave) {
                // Kept for the place text; escapes in the key stay as written.
                niveles.last().clave = QString::fromUtf8(texto);
                esperaClave = false;
            }
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace

// Stages run in order, and nothing is written until every check has passed. *nuevoId is set only
// when the transaction commits.
bool importar(Conexion& c, const QByteArray& json, int* nuevoId, QString* error)
{
    // The size limit is checked first, before any scan or parse.
    if (json.size() > kTamanoMaximo) {
        *error = QStringLiteral("El archivo es demasiado grande para ser una instalación (como máximo %1 "
                                "bytes).")
                     .arg(kTamanoMaximo);
        return false;
    }
    // Reports the place and the character as four capital hex digits: a tab (9) gives U+0009.
    if (const auto control = controlSinCodificar(json)) {
        *error =
            QStringLiteral("%1: el texto lleva el carácter de control U+%2 sin codificar, que no se admite.")
                .arg(control->first, QString::number(control->second, 16).toUpper().rightJustified(4, u'0'));
        return false;
    }
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // A parse error is reported only by its byte offset.
    if (pe.error != QJsonParseError::NoError) {
        *error =
            QStringLiteral("El archivo no es un JSON válido: hay un error en la posición %1.").arg(pe.offset);
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("El archivo debe contener un objeto con las tablas Instalaciones, Pisos, "
                                "Memoria, Cargas y CuadroResumen.");
        return false;
    }
    const QJsonObject raiz = doc.object();
    QStringList nombres;
    for (const Tabla& t : tablas())
        nombres << t.nombre;
    // Unknown top-level keys are refused here; missing tables are found later, one by one.
    for (auto it = raiz.begin(); it != raiz.end(); ++it)
        if (!nombres.contains(it.key())) {
            *error = QStringLiteral("Clave desconocida \"%1\": las claves deben ser %2.")
                         .arg(it.key(), nombres.join(QStringLiteral(", ")));
            return false;
        }

    // On a server the column names of every table in one query.
    QHash<QString, QStringList> delServidor;
    // On PostgreSQL one catalogue query lists the columns of all six tables, with table names
    // passed in lower case as the catalogue keeps unquoted names. If the query fails the map is
    // emptied, and columnas() then asks for each table's columns itself.
    if (c.motor() == Motor::PostgreSQL) {
        QStringList marcas;
        QVariantList valores;
        for (const Tabla& t : tablas()) {
            marcas << QStringLiteral("?");
            valores << t.nombre.toLower();
        }
        if (!recorrerSql(
                c,
                QStringLiteral("SELECT table_name, column_name FROM information_schema.columns WHERE "
                               "table_schema = current_schema() AND table_name IN (%1) ORDER BY "
                               "table_name, ordinal_position")
                    .arg(marcas.join(QLatin1Char(','))),
                valores, [&delServidor](const FilasSql& f) {
                    // The Dialecto::kFila column is left out of the lists compared with the
                    // schema.
                    if (f.value(1).toString() != Dialecto::kFila)
                        delServidor[f.value(0).toString()] << f.value(1).toString();
                }))
            delServidor.clear(); // each table asks the catalogue itself
    }

    // Check the whole document before writing anything.
    QVector<QVector<FilaImportada>> filas(tablas().size());
    for (int i = 0; i < tablas().size(); ++i) {
        const Tabla& tabla = tablas()[i];
        // A missing member is an error except for the optional Protecciones, whose rows then stay
        // empty.
        if (!raiz.contains(tabla.nombre)) {
            if (tabla.opcional)
                continue;
            *error = QStringLiteral("Falta la tabla \"%1\".").arg(tabla.nombre);
            return false;
        }
        QVector<Columna> cols;
        QString motivo;
        // The key is the lower-case table name; a table absent from the map gives an empty list,
        // and its columns are read from the database.
        if (!columnas(c, tabla, &cols, &motivo, delServidor.value(tabla.nombre.toLower()))) {
            *error = motivo;
            return false;
        }
        const QJsonValue v = raiz.value(tabla.nombre);
        if (tabla.varias) {
            if (!v.isArray()) {
                *error = QStringLiteral("%1 debe ser una lista de filas y hay %2.")
                             .arg(tabla.nombre, describir(v));
                return false;
            }
            const QJsonArray a = v.toArray();
            for (int k = 0; k < a.size(); ++k) {
                FilaImportada f;
                // Each row is named by its 1-based place, e.g. "Pisos[2]", in every message about
                // it.
                if (!leerFila(tabla, cols, a.at(k), QStringLiteral("%1[%2]").arg(tabla.nombre).arg(k + 1), &f,
                              error))
                    return false;
                filas[i].append(f);
            }
        } else if (v.isNull() && i > 0) {
            continue;
        } else {
            if (i == 0 && !v.isObject()) {
                *error =
                    QStringLiteral("Instalaciones debe ser un objeto con la fila de la instalación y hay %1.")
                        .arg(describir(v));
                return false;
            }
            FilaImportada f;
            if (!leerFila(tabla, cols, v, tabla.nombre, &f, error))
                return false;
            filas[i].append(f);
        }
    }

    // Indexes into filas: 1 Pisos, 4 CuadroResumen and 5 Protecciones.
    if (!filasQueCaben(filas[1], filas[4], error) || !proteccionesQueCaben(filas[5], error))
        return false;
    // filas[0] holds one row here because Instalaciones was required as an object; the Memoria row
    // is passed only when the file had one.
    if (!referenciasExistentes(c, filas[0].first(), filas[2].isEmpty() ? nullptr : &filas[2].first(), error))
        return false;

    // One transaction: the installation row first, then its other rows.
    if (!c.abierta() && !c.abrirActual(false)) {
        *error = c.ultimoError();
        return false;
    }
    // Writes the whole installation in transaction t. Each table's rows in
    // bulk: the rows that name the same columns (all of them in a file the
    // program wrote) in one statement, in the file's order; on a server they
    // are answered with the commit, whose refusal names only the table.
    // porFilas sends a statement per row instead, each marked with its table
    // and row, all answered together: it names the row a server refused.
    auto escribir = [&](Transaccion& t, bool porFilas, int* id, QString* error) {
        // Fails at once when the transaction did not start, with the connection's last error.
        if (!t.iniciada()) {
            *error = QStringLiteral("No se pudo iniciar la transacción: ") + errorUltimaOperacion(c);
            return false;
        }
        qint64 clave = 0;
        QString motivo;
        // The Instalaciones row goes first through insertar() with id 0. Its key, which must be
        // above 0, becomes the link value of every other row.
        if (!insertar(c, tablas()[0], filas[0].first(), 0, &clave, &motivo) || clave <= 0) {
            *error = QStringLiteral("No se pudo guardar la fila de Instalaciones: %1").arg(motivo);
            return false;
        }
        *id = static_cast<int>(clave);
        for (int i = 1; i < tablas().size(); ++i) {
            const Tabla& tabla = tablas()[i];
            // Groups consecutive rows that name the same columns in the same order. Example: three
            // Pisos rows with equal keys make one group, but if the second lacks a column the
            // groups are [1], [2], [3]. porFilas limits each group to one row.
            for (int desde = 0; desde < filas[i].size();) {
                QStringList columnas;
                for (const auto& par : filas[i][desde].valores)
                    columnas << par.first;
                QVector<QVariantList> grupo;
                int hasta = desde;
                for (; hasta < filas[i].size() && (!porFilas || hasta == desde); ++hasta) {
                    const FilaImportada& f = filas[i][hasta];
                    // Comparing sizes first lets the name loop stop at the first differing pair.
                    if (f.valores.size() != columnas.size())
                        break;
                    QVariantList valores;
                    bool igual = true;
                    for (int k = 0; k < columnas.size() && igual; ++k) {
                        igual = f.valores[k].first == columnas[k];
                        valores << f.valores[k].second;
                    }
                    if (!igual)
                        break;
                    // The installation id is put first, matching the link column put first in
                    // todas.
                    if (!tabla.enlace.isEmpty())
                        valores.prepend(*id);
                    grupo << valores;
                }
                QStringList todas = columnas;
                if (!tabla.enlace.isEmpty())
                    todas.prepend(tabla.enlace);
                int fallida = -1;
                bool escrita = false;
                // Per row, a quoted INSERT is sent with the table index i and the 1-based row
                // number as its marks, which is what marcaFallida() reports back.
                if (porFilas) {
                    QStringList nombres;
                    QStringList marcas;
                    for (const QString& col : std::as_const(todas)) {
                        nombres << QLatin1Char('"') + col + QLatin1Char('"');
                        marcas << QStringLiteral("?");
                    }
                    escrita =
                        grupo.isEmpty() || enviarSql(c,
                                                     QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                                         .arg(tabla.nombre, nombres.join(QLatin1Char(',')),
                                                              marcas.join(QLatin1Char(','))),
                                                     grupo.first(), i, desde + 1, &motivo);
                } else {
                    // fallida receives the position within the group of a row that was refused,
                    // when insertarFilas() can tell it.
                    escrita = insertarFilas(c, tabla.nombre, todas, grupo, i, &motivo, &fallida);
                }
                // Row numbers are 1-based within the table: a group starting at desde 2 whose row
                // 1 failed gives "fila 4".
                if (!escrita) {
                    *error = fallida >= 0 ? QStringLiteral("No se pudo guardar la fila %1 de %2: %3")
                                                .arg(desde + fallida + 1)
                                                .arg(tabla.nombre, motivo)
                                          : QStringLiteral("No se pudieron guardar las filas de %1: %2")
                                                .arg(tabla.nombre, motivo);
                    return false;
                }
                // The next group starts at the first row this one did not take.
                desde = hasta;
            }
        }
        return true;
    };
    int id = 0;
    int tablaRechazada = 0;
    {
        // Inside its own block, so this transaction object ends before the trial opens another.
        Transaccion t(c);
        if (!escribir(t, false, &id, error))
            return false;
        if (t.confirmar()) {
            *nuevoId = id;
            return true;
        }
        // The mark names the step, an index into tablas(), of the statement a server refused.
        const std::optional<Conexion::Marca> marca = c.marcaFallida();
        if (t.perdida())
            *error = t.error();
        else if (marca && marca->paso >= 1 && marca->paso < tablas().size())
            *error = QStringLiteral("No se pudieron guardar las filas de %1: %2")
                         .arg(tablas()[marca->paso].nombre, t.error());
        else
            *error = QStringLiteral("No se pudo confirmar la transacción: ") + t.error();
        // A lost connection saved nothing, and says so.
        if (t.perdida() || !marca || marca->paso < 1 || marca->paso >= tablas().size())
            return false;
        tablaRechazada = marca->paso;
    }
    // The server refused a table's rows in bulk: the same writes once more,
    // a statement per row and never committed, tell which row it was.
    Transaccion prueba(c);
    QString porFila;
    int idPrueba = 0;
    QSqlError fallo;
    // The trial replaces the message only when recogerPg() returns false with its fallo, the
    // connection was not lost, and the mark names the same table and a row from 1. Otherwise the
    // bulk message stays.
    if (escribir(prueba, true, &idPrueba, &porFila) && !c.recogerPg(&fallo)) {
        const std::optional<Conexion::Marca> marca = c.marcaFallida();
        if (!c.perdida() && marca && marca->paso == tablaRechazada && marca->vale >= 1)
            *error =
                QStringLiteral("No se pudo guardar la fila %1 de %2: %3")
                    .arg(marca->vale)
                    .arg(tablas()[marca->paso].nombre, Dialecto::error(Motor::PostgreSQL, fallo).descripcion);
    }
    // Always undone, so the trial stores nothing, and importar returns false either way.
    prueba.deshacer();
    return false;
}

} // namespace IntercambioInstalacion
