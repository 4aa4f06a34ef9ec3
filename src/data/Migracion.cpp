/*
 * Copies the whole schema from one open database into another that holds none of its data, and
 * moves the data root's SQLite file to a PostgreSQL server or back. copiar reads the source in one
 * transaction and checks that the destination has only this schema's tables and no rows. It
 * creates what is missing, pairs columns by name and copies table by table (COPY on PostgreSQL,
 * INSERTs otherwise or after a refusal). It then raises each auto-number counter, committing the
 * destination only at the end. desdeServidor builds a new SQLite file and renames it into place
 * only after copiar succeeds.
 */
#include "data/Migracion.h"

#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <libpq-fe.h>

namespace Migracion {

namespace {

// How often the progress is told, in rows.
constexpr qint64 kPasoProgreso = 1000;

QString descripcion(Motor motor, const QSqlError& e)
{
    return Dialecto::error(motor, e).descripcion;
}

// Table and column names go into the statements' text: only plain names are
// taken (the schema's are all such).
bool nombreSimple(const QString& n)
{
    // Names are spliced into SQL with arg(), so only identifiers made of letters, digits and
    // underscores, not starting with a digit, pass. For example, Tecnicos passes, while "Tec
    // nicos" and 1a do not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(n).hasMatch();
}

// The tables of the database (views too), as it spells them.
std::optional<QStringList> tablasDe(Conexion& c, QString* error)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    // On SQLite, '!' is the LIKE escape so that the underscore is taken literally; this leaves out
    // internal tables named sqlite_ followed by anything. A bare _ would match any character. On
    // PostgreSQL only the current schema is listed.
    const bool ok =
        c.motor() == Motor::SQLite
            ? q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                                    "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name"))
            : q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables "
                                    "WHERE table_schema = current_schema() ORDER BY table_name"));
    if (!ok) {
        *error = descripcion(c.motor(), q.lastError());
        return std::nullopt;
    }
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

// The auto-number column of a table (empty when it has none): SQLite's
// INTEGER PRIMARY KEY, PostgreSQL's identity column other than the hidden
// row key.
std::optional<QString> columnaAutonumerica(Conexion& c, const QString& tabla, QString* error)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    QString clave;
    if (c.motor() == Motor::SQLite) {
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tabla))) {
            *error = descripcion(c.motor(), q.lastError());
            return std::nullopt;
        }
        int claves = 0;
        while (q.next()) {
            if (q.value(5).toInt() > 0) {
                ++claves;
                if (q.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    clave = q.value(1).toString();
            }
        }
        // Only a single-column key declared INTEGER counts. A composite key of two columns, or one
        // key of type TEXT, leaves clave empty.
        if (claves != 1)
            clave.clear();
    } else {
        q.prepare(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                 "WHERE table_schema = current_schema() AND table_name = ? "
                                 "AND is_identity = 'YES' AND column_name <> ?"));
        // PostgreSQL folds unquoted identifiers to lower case, so the table name is lowered to
        // match information_schema. Only the first identity column found is used.
        q.addBindValue(tabla.toLower());
        q.addBindValue(Dialecto::kFila);
        if (!q.exec()) {
            *error = descripcion(c.motor(), q.lastError());
            return std::nullopt;
        }
        if (q.next())
            clave = Dialecto::nombreColumna(tabla, q.value(0).toString());
    }
    return clave;
}

// The highest identifier the source ever handed out for the table (SQLite's
// AUTOINCREMENT counter, PostgreSQL's sequence): deleted installations keep
// their number from being given again, and their diagram files their name.
std::optional<qint64> marcaOrigen(Conexion& c, const QString& tabla, const QString& columna, QString* error)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (c.motor() == Motor::SQLite) {
        // sqlite_sequence exists only once some table uses AUTOINCREMENT. Without it there is no
        // counter to carry over, so 0 is returned.
        const auto hay = Dialecto::existeTabla(c, QStringLiteral("sqlite_sequence"), error);
        if (!hay)
            return std::nullopt;
        if (!*hay)
            return 0;
        // lower(name) makes the lookup ignore case, so the schema's spelling finds the counter
        // whatever case the table was created with.
        q.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE lower(name) = ?"));
        q.addBindValue(tabla.toLower());
    } else {
        // The sequence is found by rebuilding, from pg_sequences, the quoted schema-qualified name
        // that pg_get_serial_sequence returns. A sequence never used has a null last_value, which
        // reads as 0.
        q.prepare(QStringLiteral("SELECT s.last_value FROM pg_sequences s WHERE "
                                 "quote_ident(s.schemaname) || '.' || quote_ident(s.sequencename) = "
                                 "pg_get_serial_sequence(?, ?)"));
        q.addBindValue(tabla.toLower());
        q.addBindValue(columna.toLower());
    }
    if (!q.exec()) {
        *error = descripcion(c.motor(), q.lastError());
        return std::nullopt;
    }
    // No row, meaning a table that was never given an identifier, counts as 0.
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Sets the destination's counter so that the next identifier is past
// hasta (and past the highest one stored).
bool ajustarContador(Conexion& c, const QString& tabla, const QString& columna, qint64 hasta, QString* error)
{
    QSqlQuery q(c.db());
    // max() over an empty table is null and reads as 0, so the counter then follows hasta alone.
    if (!q.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(columna, tabla)) || !q.next()) {
        *error = descripcion(c.motor(), q.lastError());
        return false;
    }
    const qint64 valor = std::max(hasta, q.value(0).toLongLong());
    // finish() releases the SELECT's result before the same query object is prepared again.
    q.finish();
    // With no identifier ever handed out and none stored, the counter is left at its start.
    if (valor <= 0)
        return true;
    if (c.motor() == Motor::PostgreSQL) {
        // setval with is_called true makes the next identifier valor+1. For example, a source
        // counter of 120 with stored keys up to 95 gives 121 next.
        q.prepare(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), ?, true)"));
        q.addBindValue(tabla.toLower());
        q.addBindValue(columna.toLower());
        q.addBindValue(valor);
        if (!q.exec()) {
            *error = descripcion(c.motor(), q.lastError());
            return false;
        }
        return true;
    }
    // SQLite keeps the counter of an AUTOINCREMENT table in sqlite_sequence
    // under the table's name as created.
    const auto hay = Dialecto::existeTabla(c, QStringLiteral("sqlite_sequence"), error);
    if (!hay)
        return false;
    if (!*hay)
        return true; // a key without AUTOINCREMENT: max()+1 is SQLite's own rule
    // The counter is set in two steps, because the row is matched on lower(name). The UPDATE
    // raises an existing counter that is lower and keeps a higher one. The INSERT adds a row only
    // when the table has none yet.
    q.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE lower(name) = ? AND seq < ?"));
    q.addBindValue(valor);
    q.addBindValue(tabla.toLower());
    q.addBindValue(valor);
    if (!q.exec()) {
        *error = descripcion(c.motor(), q.lastError());
        return false;
    }
    q.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, ? WHERE NOT EXISTS "
                             "(SELECT 1 FROM sqlite_sequence WHERE lower(name) = ?)"));
    q.addBindValue(tabla);
    q.addBindValue(valor);
    q.addBindValue(tabla.toLower());
    if (!q.exec()) {
        *error = descripcion(c.motor(), q.lastError());
        return false;
    }
    return true;
}

// A value as the destination takes it: dates as ISO text, as SQLite keeps
// them (PostgreSQL reads the text into its date column).
QVariant valorCopiado(const QVariant& v)
{
    // A null date becomes a null value typed as text, matching the ISO text that non-null dates
    // become.
    if (v.typeId() == QMetaType::QDate)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QString))
                          : QVariant(v.toDate().toString(Qt::ISODate));
    return v;
}

QString textoValor(const QVariant& v)
{
    if (v.isNull())
        return QCoreApplication::translate("Migracion", "nulo");
    // The value is cut to 40 characters, since it only names the failing row in a message.
    return v.toString().left(40);
}

// One value in the text form of PostgreSQL's COPY: \N for Null, the escapes
// of backslash, tab, line feed and carriage return, bytes as bytea's hex.
void anadirCopia(QByteArray& linea, const QVariant& v)
{
    if (v.isNull()) {
        linea += "\\N";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        linea += QByteArray::number(v.toLongLong());
        return;
    case QMetaType::Double:
        // This gives the shortest text that reads back as the same double, with no locale: 0.1
        // stays 0.1 and uses a dot, never a comma.
        linea += QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).toLatin1();
        return;
    case QMetaType::QByteArray:
        // The line holds two backslashes, an x and then the hex digits. COPY reduces the two
        // backslashes to one, so bytes 01 ff reach the server as bytea's \x01ff.
        linea += "\\\\x"; // the COPY escape of bytea's "\x"
        linea += v.toByteArray().toHex();
        return;
    case QMetaType::QDate:
        linea += v.toDate().toString(Qt::ISODate).toLatin1();
        return;
    default:
        break;
    }
    // Text is escaped byte by byte in UTF-8. Multi-byte characters pass unchanged, because none of
    // their bytes equals one of the four escaped ASCII characters. For example, a, tab, b is
    // written as a\tb.
    const QByteArray t = v.toString().toUtf8();
    for (const char c : t) {
        switch (c) {
        case '\\':
            linea += "\\\\";
            break;
        case '\t':
            linea += "\\t";
            break;
        case '\n':
            linea += "\\n";
            break;
        case '\r':
            linea += "\\r";
            break;
        default:
            linea += c;
        }
    }
}

// The message of a libpq result, or of the connection.
QString errorPg(PGconn* pg, PGresult* r = nullptr)
{
    // With a result, this is that result's message; without one, it is the connection's last
    // message. An empty text falls back to a general message.
    const char* m = r ? PQresultErrorMessage(r) : PQerrorMessage(pg);
    const QString t = QString::fromUtf8(m).trimmed();
    return t.isEmpty() ? QCoreApplication::translate("Migracion", "Error de la base de datos") : t;
}

bool ordenPg(PGconn* pg, const char* sql, QString* error)
{
    // Any status other than COMMAND_OK counts as a failure, including a statement that returns
    // rows.
    PGresult* r = PQexec(pg, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        *error = errorPg(pg, r);
    PQclear(r);
    return ok;
}

enum class Copia { Hecha, Rechazada, Fallida };

// Copies one table into a PostgreSQL destination with COPY ... FROM STDIN
// on the destination's own connection, inside its transaction and under a
// savepoint: a row the server refuses leaves the transaction as it was
// before the table (Rechazada), to be copied row by row and the row named.
Copia copiarTablaPg(Conexion& origen, Conexion& destino, const QString& tabla,
                    const QStringList& columnasOrigen, const QStringList& columnasDestino, qint64 total,
                    const Progreso& progreso, qint64* filas, QString* error)
{
    auto* pg = static_cast<PGconn*>(destino.manejadorPg());
    if (!pg) {
        *error = QCoreApplication::translate(
                     "Migracion",
                     "No se puede escribir en la tabla %1 del destino: no hay conexión con el servidor.")
                     .arg(tabla);
        return Copia::Fallida;
    }
    QSqlQuery lectura(origen.db());
    lectura.setForwardOnly(true);
    // Rows are read in the order of the hidden row key. The COPY and the row-by-row retry
    // therefore meet rows in the same order, and a row number means the same row in both.
    if (!lectura.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(columnasOrigen.join(QStringLiteral(", ")), tabla, Dialecto::kFila))) {
        *error = QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                     .arg(tabla, descripcion(origen.motor(), lectura.lastError()));
        return Copia::Fallida;
    }
    QString motivo;
    // The savepoint lets a refused COPY be undone without losing the tables already copied earlier
    // in the same transaction.
    if (!ordenPg(pg, "SAVEPOINT voltrix_copia", &motivo)) {
        *error =
            QCoreApplication::translate("Migracion", "No se puede escribir en la tabla %1 del destino: %2")
                .arg(tabla, motivo);
        return Copia::Fallida;
    }
    auto fallar = [&](const QString& m) {
        *error =
            QCoreApplication::translate("Migracion", "No se puede escribir en la tabla %1 del destino: %2")
                .arg(tabla, m);
        return Copia::Fallida;
    };
    // The destination names are listed in the same order as the source names the SELECT reads.
    // copiar pairs them position by position.
    const QByteArray orden = QStringLiteral("COPY %1 (%2) FROM STDIN")
                                 .arg(tabla, columnasDestino.join(QStringLiteral(", ")))
                                 .toUtf8();
    PGresult* r = PQexec(pg, orden.constData());
    // Only PGRES_COPY_IN means the server is waiting for rows; any other status fails the table
    // with the server's message.
    const bool abierta = PQresultStatus(r) == PGRES_COPY_IN;
    if (!abierta)
        motivo = errorPg(pg, r);
    PQclear(r);
    if (!abierta)
        return fallar(motivo);
    const int n = static_cast<int>(columnasOrigen.size());
    QByteArray bloque;
    // Lines are gathered and sent once the buffer reaches 64 KiB (1 << 16). A table thus goes to
    // the server in a few large calls rather than one per row.
    bloque.reserve(1 << 17);
    qint64 fila = 0;
    bool enviado = true;
    while (lectura.next()) {
        ++fila;
        for (int i = 0; i < n; ++i) {
            if (i)
                bloque += '\t';
            anadirCopia(bloque, lectura.value(i));
        }
        bloque += '\n';
        if (bloque.size() >= (1 << 16)) {
            // PQputCopyData returns 1 when the data was queued. Anything else stops reading, and
            // the COPY is then ended with an error message.
            enviado = PQputCopyData(pg, bloque.constData(), static_cast<int>(bloque.size())) == 1;
            bloque.clear();
            if (!enviado)
                break;
        }
        // Progress is reported every 1000 rows. max keeps the total from showing below the rows
        // already read.
        if (progreso && fila % kPasoProgreso == 0)
            progreso(tabla, fila, std::max(total, fila));
    }
    const QSqlError errorLectura = lectura.lastError();
    if (enviado && !bloque.isEmpty())
        enviado = PQputCopyData(pg, bloque.constData(), static_cast<int>(bloque.size())) == 1;
    // A failed read ends the COPY with an error of ours: nothing of it stays.
    const bool leido = !errorLectura.isValid();
    // A non-null message makes the server abort the COPY, so a read that stopped halfway leaves
    // none of the table's rows behind.
    if (PQputCopyEnd(pg, leido && enviado ? nullptr : "lectura interrumpida") != 1)
        enviado = false;
    bool ok = enviado;
    QString rechazo;
    // Every pending result is read until PQgetResult gives null, so the connection is free for the
    // next command. The first failing result gives the refusal text.
    while (PGresult* fin = PQgetResult(pg)) {
        if (PQresultStatus(fin) != PGRES_COMMAND_OK) {
            ok = false;
            if (rechazo.isEmpty())
                rechazo = errorPg(pg, fin);
        }
        PQclear(fin);
    }
    // A read error is reported as such even when the server also refused, because that refusal
    // would follow from the COPY being aborted.
    if (!leido) {
        *error = QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                     .arg(tabla, descripcion(origen.motor(), errorLectura));
        return Copia::Fallida;
    }
    // With the connection lost there is no savepoint to return to, so the table fails at once
    // instead of being retried row by row.
    if (PQstatus(pg) != CONNECTION_OK)
        return fallar(mensajeConexionPerdida());
    if (!ok) {
        // Rolling back to the savepoint undoes only this table's COPY. copiarTabla then inserts
        // row by row, so the row the server refuses can be named.
        if (!ordenPg(pg, "ROLLBACK TO SAVEPOINT voltrix_copia", &motivo))
            return fallar(rechazo.isEmpty() ? motivo : rechazo);
        return Copia::Rechazada;
    }
    if (!ordenPg(pg, "RELEASE SAVEPOINT voltrix_copia", &motivo))
        return fallar(motivo);
    // The last partial step is reported here. When fila is a multiple of 1000, the loop has
    // already reported it.
    if (progreso && fila % kPasoProgreso != 0)
        progreso(tabla, fila, std::max(total, fila));
    *filas = fila;
    return Copia::Hecha;
}

// Copies one table. Returns the rows copied, or nothing with *error.
std::optional<qint64> copiarTabla(Conexion& origen, Conexion& destino, const QString& tabla,
                                  const QStringList& columnasOrigen, const QStringList& columnasDestino,
                                  const QString& clave, const Progreso& progreso, QString* error)
{
    // The count only drives progress; the rows copied are counted as they are read.
    qint64 total = 0;
    {
        QSqlQuery n(origen.db());
        if (!n.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)) || !n.next()) {
            *error = QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                         .arg(tabla, descripcion(origen.motor(), n.lastError()));
            return std::nullopt;
        }
        total = n.value(0).toLongLong();
    }
    if (progreso)
        progreso(tabla, 0, total);
    // Empty tables skip COPY. A refusal (Rechazada) falls through to the INSERTs below, which run
    // after the savepoint was rolled back, so no row is copied twice.
    if (destino.motor() == Motor::PostgreSQL && total > 0) {
        qint64 filas = 0;
        const Copia c = copiarTablaPg(origen, destino, tabla, columnasOrigen, columnasDestino, total,
                                      progreso, &filas, error);
        if (c == Copia::Hecha)
            return filas;
        if (c == Copia::Fallida)
            return std::nullopt;
        // Refused by the server: row by row below, which names the row.
    }
    QSqlQuery lectura(origen.db());
    lectura.setForwardOnly(true);
    if (!lectura.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(columnasOrigen.join(QStringLiteral(", ")), tabla, Dialecto::kFila))) {
        *error = QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                     .arg(tabla, descripcion(origen.motor(), lectura.lastError()));
        return std::nullopt;
    }
    QStringList marcas;
    for (int i = 0; i < columnasDestino.size(); ++i)
        marcas << QStringLiteral("?");
    QSqlQuery escritura(destino.db());
    if (!escritura.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabla, columnasDestino.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))))) {
        *error =
            QCoreApplication::translate("Migracion", "No se puede escribir en la tabla %1 del destino: %2")
                .arg(tabla, descripcion(destino.motor(), escritura.lastError()));
        return std::nullopt;
    }
    // This is the key's place among the source columns, used to name a failing row by its key
    // value; it is -1 when the table has no auto-number key.
    const int posClave = clave.isEmpty() ? -1 : static_cast<int>(columnasOrigen.indexOf(clave));
    qint64 fila = 0;
    while (lectura.next()) {
        ++fila;
        for (int i = 0; i < columnasOrigen.size(); ++i)
            escritura.bindValue(i, valorCopiado(lectura.value(i)));
        if (!escritura.exec()) {
            // A failing row is named by its number and, when there is a key, by the key column's
            // name and value. For example, row 1500 with key value 42 is named that way.
            QString cual =
                QCoreApplication::translate("Migracion", "la fila %1").arg(QLocale().toString(fila));
            if (posClave >= 0)
                cual += QCoreApplication::translate("Migracion", " (%1 %2)")
                            .arg(clave, textoValor(lectura.value(posClave)));
            *error = QCoreApplication::translate("Migracion", "No se ha podido copiar %1 de la tabla %2: %3")
                         .arg(cual, tabla, descripcion(destino.motor(), escritura.lastError()));
            return std::nullopt;
        }
        if (progreso && fila % kPasoProgreso == 0)
            progreso(tabla, fila, std::max(total, fila));
    }
    // next() returning false can mean an error as well as the end of the rows; lastError tells the
    // two apart.
    if (lectura.lastError().isValid()) {
        *error = QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                     .arg(tabla, descripcion(origen.motor(), lectura.lastError()));
        return std::nullopt;
    }
    if (progreso && fila % kPasoProgreso != 0)
        progreso(tabla, fila, std::max(total, fila));
    return fila;
}

QStringList nombres(const QVector<Dialecto::Columna>& cols)
{
    QStringList l;
    for (const Dialecto::Columna& c : cols)
        l << c.nombre;
    return l;
}

// The names of a that b lacks, compared without case.
QStringList faltan(const QStringList& a, const QStringList& b)
{
    QSet<QString> en;
    for (const QString& n : b)
        en.insert(n.toLower());
    QStringList r;
    for (const QString& n : a)
        if (!en.contains(n.toLower()))
            r << n;
    return r;
}

} // namespace

bool copiar(Conexion& origen, Conexion& destino, const Progreso& progreso, Informe* informe, QString* error)
{
    QString motivo;
    auto fallar = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (!origen.abierta() || !destino.abierta())
        return fallar(QCoreApplication::translate(
            "Migracion", "La base de datos de origen o la de destino no está abierta."));
    const QStringList tablas = Dialecto::tablasEsquema();
    for (const QString& t : tablas)
        if (!nombreSimple(t))
            return fallar(
                QCoreApplication::translate("Migracion", "El nombre de la tabla %1 no es válido.").arg(t));

    // The source is read in one snapshot: on a server other desks may go on
    // working while it is copied.
    const bool propiaOrigen = !origen.enTransaccion();
    Transaccion lecturaOrigen(origen);
    if (!lecturaOrigen.iniciada())
        return fallar(
            QCoreApplication::translate("Migracion", "No se puede leer la base de datos de origen: %1")
                .arg(descripcion(origen.motor(), origen.db().lastError())));
    // The isolation level can only be set as the first statement of a transaction this call began.
    // When the source was already in a transaction, that transaction's own level stays.
    if (propiaOrigen && origen.motor() == Motor::PostgreSQL) {
        QSqlQuery q(origen.db());
        if (!q.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY")))
            return fallar(
                QCoreApplication::translate("Migracion", "No se puede leer la base de datos de origen: %1")
                    .arg(descripcion(origen.motor(), q.lastError())));
    }
    // Every schema table must exist in the source before anything is written to the destination.
    for (const QString& t : tablas) {
        const auto existe = Dialecto::existeTabla(origen, t, &motivo);
        if (!existe)
            return fallar(
                QCoreApplication::translate("Migracion", "No se puede leer la base de datos de origen: %1")
                    .arg(motivo));
        if (!*existe)
            return fallar(QCoreApplication::translate(
                              "Migracion",
                              "La base de datos de origen no tiene la tabla %1: no es una base de datos "
                              "de Instalaciones BT o es de una versión anterior del programa (ábrala "
                              "antes con el programa para actualizarla).")
                              .arg(t));
    }

    Transaccion escritura(destino);
    if (!escritura.iniciada())
        return fallar(QCoreApplication::translate("Migracion",
                                                  "No se puede escribir en la base de datos de destino: %1")
                          .arg(descripcion(destino.motor(), destino.db().lastError())));
    if (!Dialecto::bloquearEsquema(destino, &motivo))
        return fallar(QCoreApplication::translate("Migracion",
                                                  "No se puede escribir en la base de datos de destino: %1")
                          .arg(motivo));

    // Nothing is written before the destination is known to be empty.
    const auto presentes = tablasDe(destino, &motivo);
    // presentes also lists views, so a foreign view makes the destination count as not empty as
    // well.
    if (!presentes)
        return fallar(
            QCoreApplication::translate("Migracion", "No se puede leer la base de datos de destino: %1")
                .arg(motivo));
    QSet<QString> nuestras;
    for (const QString& t : tablas)
        nuestras.insert(t.toLower());
    QSet<QString> hay;
    // Names are compared in lower case, so Tecnicos in the schema and tecnicos as listed by
    // PostgreSQL are the same table.
    for (const QString& t : *presentes) {
        if (!nuestras.contains(t.toLower()))
            return fallar(QCoreApplication::translate(
                              "Migracion",
                              "La base de datos de destino no está vacía: tiene la tabla %1, que no es "
                              "del programa. Elija una base de datos vacía.")
                              .arg(t));
        hay.insert(t.toLower());
    }
    QStringList crear;
    for (const QString& t : tablas) {
        if (!hay.contains(t.toLower())) {
            crear << t;
            continue;
        }
        QSqlQuery q(destino.db());
        // One row is enough to call a table non-empty. Existing empty tables are kept rather than
        // created again.
        if (!q.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(t)))
            return fallar(QCoreApplication::translate(
                              "Migracion", "No se puede leer la tabla %1 de la base de datos de destino: %2")
                              .arg(t, descripcion(destino.motor(), q.lastError())));
        if (q.next())
            return fallar(QCoreApplication::translate(
                              "Migracion",
                              "La base de datos de destino no está vacía: la tabla %1 tiene datos. "
                              "No se ha copiado nada; elija una base de datos vacía.")
                              .arg(t));
    }
    if (!crear.isEmpty()) {
        QSqlDatabase db = destino.db();
        // Only the missing tables are created, within the open write transaction.
        if (!BaseDatos::crearEsquema(db, destino.motor(), crear, &motivo))
            return fallar(
                QCoreApplication::translate(
                    "Migracion", "No se han podido crear las tablas en la base de datos de destino: %1")
                    .arg(motivo));
    }

    // Both sides must have the same columns; they are matched by name.
    struct Plan {
        QString tabla;
        QStringList origen, destino;
    };
    QVector<Plan> planes;
    for (const QString& t : tablas) {
        const auto co = Dialecto::columnas(origen, t, &motivo);
        if (!co)
            return fallar(
                QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                    .arg(t, motivo));
        const auto cd = Dialecto::columnas(destino, t, &motivo);
        if (!cd)
            return fallar(
                QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del destino: %2")
                    .arg(t, motivo));
        Plan p{t, nombres(*co), {}};
        const QStringList nombresDestino = nombres(*cd);
        // faltan is used both ways. sobran holds source columns the destination lacks, and
        // faltanEnOrigen holds the reverse. Either list fails the copy, and the message names
        // both.
        const QStringList sobran = faltan(p.origen, nombresDestino);
        const QStringList faltanEnOrigen = faltan(nombresDestino, p.origen);
        if (!sobran.isEmpty() || !faltanEnOrigen.isEmpty()) {
            QStringList partes;
            if (!faltanEnOrigen.isEmpty())
                partes << QCoreApplication::translate("Migracion", "el origen no tiene %1")
                              .arg(faltanEnOrigen.join(QStringLiteral(", ")));
            if (!sobran.isEmpty())
                partes << QCoreApplication::translate("Migracion", "el destino no tiene %1")
                              .arg(sobran.join(QStringLiteral(", ")));
            return fallar(QCoreApplication::translate(
                              "Migracion",
                              "La tabla %1 no tiene las mismas columnas en el origen y en el destino "
                              "(%2). Las dos bases de datos deben ser de la misma versión del "
                              "programa.")
                              .arg(t, partes.join(QStringLiteral("; "))));
        }
        for (const QString& n : std::as_const(p.origen)) {
            if (!nombreSimple(n))
                return fallar(QCoreApplication::translate(
                                  "Migracion", "El nombre de la columna %1 de la tabla %2 no es válido.")
                                  .arg(n, t));
            // For each source column, the destination's spelling of the same name is appended, so
            // p.destino lines up with p.origen position by position. For example, source Codigo
            // pairs with destination codigo.
            for (const QString& d : nombresDestino)
                if (d.compare(n, Qt::CaseInsensitive) == 0)
                    p.destino << d;
        }
        planes.append(p);
    }

    Informe hecho;
    for (const Plan& p : std::as_const(planes)) {
        // The key is taken from the destination, whose tables may just have been created.
        // claveOrigen is the same column as spelled in the source, used to name failing rows.
        const auto clave = columnaAutonumerica(destino, p.tabla, &motivo);
        if (!clave)
            return fallar(
                QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del destino: %2")
                    .arg(p.tabla, motivo));
        QString claveOrigen;
        for (const QString& n : p.origen)
            if (n.compare(*clave, Qt::CaseInsensitive) == 0)
                claveOrigen = n;
        const auto filas =
            copiarTabla(origen, destino, p.tabla, p.origen, p.destino, claveOrigen, progreso, &motivo);
        if (!filas)
            return fallar(motivo + QCoreApplication::translate("Migracion", " No se ha copiado nada."));
        if (!clave->isEmpty()) {
            qint64 marca = 0;
            // The source's counter is carried over only when its auto-number column is the same as
            // the destination's. Otherwise marca stays 0 and the counter follows the highest
            // stored key.
            const auto propia = columnaAutonumerica(origen, p.tabla, &motivo);
            if (!propia)
                return fallar(
                    QCoreApplication::translate("Migracion", "No se puede leer la tabla %1 del origen: %2")
                        .arg(p.tabla, motivo));
            if (propia->compare(*clave, Qt::CaseInsensitive) == 0) {
                const auto m = marcaOrigen(origen, p.tabla, *propia, &motivo);
                if (!m)
                    return fallar(QCoreApplication::translate("Migracion",
                                                              "No se puede leer la tabla %1 del origen: %2")
                                      .arg(p.tabla, motivo));
                marca = *m;
            }
            // Example: a source counter of 120 with stored keys up to 95 sets the next identifier
            // to 121. The numbers of deleted rows are then not given again.
            if (!ajustarContador(destino, p.tabla, *clave, marca, &motivo))
                return fallar(QCoreApplication::translate(
                                  "Migracion",
                                  "No se ha podido ajustar la numeración de la tabla %1: %2. No se ha "
                                  "copiado nada.")
                                  .arg(p.tabla, motivo));
        }
        hecho.append({p.tabla, *filas});
    }
    // Only this commit makes the copy visible in the destination; every earlier failure returns
    // before it.
    if (!escritura.confirmar())
        return fallar(QCoreApplication::translate(
                          "Migracion",
                          "No se ha podido guardar la copia en la base de datos de destino: %1. No se "
                          "ha copiado nada.")
                          .arg(descripcion(destino.motor(), destino.db().lastError())));
    // The source was only read, and its transaction is ended after the destination commit.
    lecturaOrigen.deshacer();
    if (informe)
        *informe = hecho;
    return true;
}

bool aServidor(const DestinoBD& servidor, const Progreso& progreso, Informe* informe, QString* error)
{
    auto fallar = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (servidor.motor != Motor::PostgreSQL)
        return fallar(
            QCoreApplication::translate("Migracion", "El destino debe ser una base de datos PostgreSQL."));
    const QString archivo = Rutas::archivoBaseDatos();
    QString motivo;
    if (!BaseDatos::comprobarBaseDatos(archivo, &motivo))
        return fallar(motivo);
    Conexion origen;
    if (!origen.abrir(archivo, false))
        return fallar(origen.ultimoError());
    Conexion destino;
    if (!destino.abrirDestino(servidor, false))
        return fallar(destino.ultimoError());
    return copiar(origen, destino, progreso, informe, error);
}

namespace {

// The data root's database may be replaced only when it holds none of the
// firm's own work: no installation, installer or technician.
bool reemplazable(const QString& archivo, QString* error)
{
    QString motivo;
    if (!BaseDatos::comprobarBaseDatos(archivo, &motivo)) {
        *error = motivo +
                 QCoreApplication::translate(
                     "Migracion", " No se sustituye: muévala a otra carpeta o elija otra carpeta de datos.");
        return false;
    }
    Conexion c;
    if (!c.abrir(archivo, false)) {
        *error = c.ultimoError();
        return false;
    }
    // These three tables hold the firm's own work. A table absent from the file is skipped, as if
    // it were empty.
    for (const char* t : {"Instalaciones", "Empleados", "Tecnicos"}) {
        const QString tabla = QString::fromLatin1(t);
        const auto existe = Dialecto::existeTabla(c, tabla, &motivo);
        if (!existe) {
            *error = motivo;
            return false;
        }
        if (!*existe)
            continue;
        QSqlQuery q(c.db());
        if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)) || !q.next()) {
            *error = descripcion(Motor::SQLite, q.lastError());
            return false;
        }
        if (q.value(0).toLongLong() > 0) {
            *error =
                QCoreApplication::translate(
                    "Migracion", "La base de datos %1 ya tiene datos (tabla %2) y no se sustituye. Elija una "
                                 "carpeta de datos nueva (variable VOLTRIX_HOME) o guarde y retire antes ese "
                                 "archivo.")
                    .arg(QDir::toNativeSeparators(archivo), tabla);
            return false;
        }
    }
    return true;
}

} // namespace

bool desdeServidor(const DestinoBD& servidor, const Progreso& progreso, Informe* informe, QString* error)
{
    auto fallar = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (servidor.motor != Motor::PostgreSQL)
        return fallar(
            QCoreApplication::translate("Migracion", "El origen debe ser una base de datos PostgreSQL."));
    QString motivo;
    // The server first: a wrong address leaves the data root untouched.
    Conexion origen;
    if (!origen.abrirDestino(servidor, false))
        return fallar(origen.ultimoError());
    // The data root complete (folders, installed files).
    if (!BaseDatos::prepararCarpetaAplicacion(&motivo))
        return fallar(motivo);
    const QString archivo = Rutas::archivoBaseDatos();
    const bool existe = QFileInfo::exists(archivo);
    if (existe && !reemplazable(archivo, &motivo))
        return fallar(motivo);
    // A journal beside the old file would be played back onto the new one.
    for (const char* sufijo : {"-journal", "-wal"})
        if (QFileInfo::exists(archivo + QLatin1String(sufijo)))
            return fallar(QCoreApplication::translate(
                              "Migracion",
                              "La base de datos %1 está en uso o no se cerró bien (existe %2). Abra y "
                              "cierre el programa antes de volver a intentarlo.")
                              .arg(QDir::toNativeSeparators(archivo),
                                   QDir::toNativeSeparators(archivo + QLatin1String(sufijo))));

    // The copy is built in a side file named after the database with .migrando added. Any leftover
    // file of that name is removed first.
    const QString temporal = archivo + QStringLiteral(".migrando");
    QFile::remove(temporal);
    {
        // An empty file is an empty SQLite database.
        QFile f(temporal);
        // Opening with WriteOnly creates the file with length 0. The file is closed at the end of
        // this block, before SQLite opens it.
        if (!f.open(QIODevice::WriteOnly))
            return fallar(
                QCoreApplication::translate(
                    "Migracion", "No se puede escribir %1: compruebe que tiene permiso de escritura.")
                    .arg(QDir::toNativeSeparators(temporal)));
    }
    bool ok = false;
    {
        Conexion destino;
        if (!destino.abrir(temporal, false))
            motivo = destino.ultimoError();
        else
            ok = copiar(origen, destino, progreso, informe, &motivo);
        // The destination is closed before the rename, so SQLite has let go of the file that takes
        // the old one's place.
        destino.cerrar();
    }
    // rename() takes the old file's place in one step.
    if (ok &&
        std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(archivo).constData()) != 0) {
        ok = false;
        motivo = QCoreApplication::translate(
                     "Migracion", "No se puede escribir %1: compruebe que tiene permiso de escritura.")
                     .arg(QDir::toNativeSeparators(archivo));
    }
    // On failure, the side file and any journal, WAL or shared-memory file beside it are removed.
    // The data root's own file is not touched on this path.
    if (!ok) {
        QFile::remove(temporal);
        for (const char* sufijo : {"-journal", "-wal", "-shm"})
            QFile::remove(temporal + QLatin1String(sufijo));
        return fallar(motivo);
    }
    return true;
}

QString lineaInforme(const FilasTabla& f)
{
    // The row count uses Spanish grouping: 12345 rows read "Tecnicos: 12.345 filas", and exactly 1
    // row uses "fila".
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    return QStringLiteral("%1: %2 %3")
        .arg(f.tabla, es.toString(f.filas),
             f.filas == 1 ? QCoreApplication::translate("Migracion", "fila")
                          : QCoreApplication::translate("Migracion", "filas"));
}

} // namespace Migracion
