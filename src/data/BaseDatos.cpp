/*
 * Builds and checks the program's database from files compiled into the resource ":/recursos":
 * schema.sql is split into statements, and the CSV files of BD/datos fill the tables of a new
 * SQLite file or of an empty server database. prepararCarpetaAplicacion runs at start-up. It
 * creates the data folders, copies the other resources once, refreshes the filing schemas and the
 * untouched templates, and creates the SQLite file and the version-3 reference file when they are
 * missing. For a server, prepararServidor can fill a Catalogo that completarEsquema and
 * numerarSuministradoras accept, so they skip their own queries on PostgreSQL. Changes to a server
 * database run in a Transaccion under Dialecto::bloquearEsquema and count again after taking the
 * lock, so desks that start together do the work only once.
 */
#include "data/BaseDatos.h"

#include "data/ActualizarV3.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Disco.h"
#include "data/ErrorBT.h"
#include "data/Fichero.h"
#include "data/PlantillasAnteriores.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits here. Each entry point that reads
// :/recursos calls it before its first access.
static void iniciarRecursos()
{
    Q_INIT_RESOURCE(recursos);
}

namespace BaseDatos {

namespace {

const QString kRaiz = QStringLiteral(":/recursos");

// An absent resource gives an empty string, so a missing schema.sql produces no statements instead
// of an error.
QString leerRecurso(const QString& ruta)
{
    iniciarRecursos();
    QFile f(kRaiz + QLatin1Char('/') + ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Resources that are not copied into the data root: the database is built
// from them instead.
bool esFuenteDeBaseDatos(const QString& relativa)
{
    // BD/schema.sql and everything under BD/datos/ match, so "BD/datos/Empresa.csv" is never
    // copied, while "BD/CIBT.html" is.
    return relativa == QLatin1String("BD/schema.sql") || relativa.startsWith(QLatin1String("BD/datos/"));
}

// The department's schemas the filing document is checked against: the
// program's own, so a data root keeps the ones shipped with this version.
bool esEsquemaPresentacion(const QString& relativa)
{
    // Only files directly inside XSD match: "XSD/a.xsd" does, but "XSD/sub/a.xsd" does not,
    // because mid(4) leaves "sub/a.xsd", which contains a slash.
    return relativa.startsWith(QLatin1String("XSD/")) && relativa.endsWith(QLatin1String(".xsd")) &&
           !relativa.mid(4).contains(QLatin1Char('/'));
}

// Replaces the data root's copy of a schema when it differs from the shipped
// one. A data root that cannot be written still starts: the failure goes to
// the error log.
void actualizarEsquemaPresentacion(const QString& origen, const QString& destino)
{
    QFile recurso(origen);
    if (!recurso.open(QIODevice::ReadOnly))
        return;
    const QByteArray nuevo = recurso.readAll();
    QFile actual(destino);
    // The whole contents are compared byte for byte, so an unchanged schema is never rewritten. A
    // destination that cannot be opened falls through to the write.
    if (actual.open(QIODevice::ReadOnly) && actual.readAll() == nuevo)
        return;
    // Closes the read handle before Fichero::escribirEntero replaces the file.
    actual.close();
    const QString fallo = Fichero::escribirEntero(destino, nuevo);
    if (!fallo.isEmpty())
        RegistrarError(
            {-2147467259, QStringLiteral("No se ha podido actualizar el esquema de presentación %1: %2")
                              .arg(QDir::toNativeSeparators(destino), fallo)},
            QStringLiteral("..."), QStringLiteral("BaseDatos"), QStringLiteral("prepararCarpetaAplicacion"),
            0, false);
}

// A document template of the folder BD ("BD/CIBT.html").
bool esPlantilla(const QString& relativa)
{
    // "BD/CIBT.html" matches. mid(3) rules out templates in subfolders of BD.
    return relativa.startsWith(QLatin1String("BD/")) && relativa.endsWith(QLatin1String(".html")) &&
           !relativa.mid(3).contains(QLatin1Char('/'));
}

// Replaces the data root's copy of a template by the shipped one when it is
// an earlier shipped version, untouched by the firm. A template the firm
// edited stays; a data root that cannot be written still starts (the
// failure goes to the error log).
void actualizarPlantilla(const QString& origen, const QString& destino, const QString& relativa)
{
    QFile actual(destino);
    // Called only when the destination exists. A copy that cannot be read stays as it is.
    if (!actual.open(QIODevice::ReadOnly))
        return;
    // The SHA-256 of the firm's current copy, in lowercase hex, identifies the exact earlier
    // shipped version.
    const QByteArray huella = QCryptographicHash::hash(actual.readAll(), QCryptographicHash::Sha256).toHex();
    actual.close();
    // The key is the bare file name, a space and the hex digest, for example "CIBT.html " followed
    // by 64 hex characters. It must equal an entry of kPlantillasAnteriores exactly.
    const QByteArray clave = relativa.mid(3).toUtf8() + ' ' + huella;
    bool anterior = false;
    for (const char* p : kPlantillasAnteriores)
        anterior = anterior || clave == p;
    // A copy whose key matches no listed entry is left alone.
    if (!anterior)
        return;
    QFile recurso(origen);
    if (!recurso.open(QIODevice::ReadOnly))
        return;
    const QString fallo = Fichero::escribirEntero(destino, recurso.readAll());
    if (!fallo.isEmpty())
        RegistrarError({-2147467259, QStringLiteral("No se ha podido actualizar la plantilla %1: %2")
                                         .arg(QDir::toNativeSeparators(destino), fallo)},
                       QStringLiteral("..."), QStringLiteral("BaseDatos"),
                       QStringLiteral("prepararCarpetaAplicacion"), 0, false);
}

} // namespace

// Subfolders of Rutas::carpetaAplicacion() made by prepararCarpetaAplicacion, which stops at the
// first one it cannot create.
QStringList carpetas()
{
    return {QStringLiteral("BD"),
            QStringLiteral("XSD"),
            QStringLiteral("HTML"),
            QStringLiteral("Circuitos"),
            QStringLiteral("Circuitos/Plantillas"),
            QStringLiteral("Temporal")};
}

QString textoEsquema()
{
    return leerRecurso(QStringLiteral("BD/schema.sql"));
}

// Splits schema.sql into statements. Lines that are blank or start with "--" after trimming are
// dropped, and the rest are gathered until a line ends with ";". A semicolon in the middle of a
// line therefore does not split, and text after the last ";" is discarded.
QStringList sentenciasEsquema()
{
    QStringList out;
    QString actual;
    const QStringList lineas = textoEsquema().split(QLatin1Char('\n'));
    for (const QString& l : lineas) {
        const QString t = l.trimmed();
        if (t.startsWith(QLatin1String("--")) || t.isEmpty())
            continue;
        actual += l + QLatin1Char('\n');
        if (t.endsWith(QLatin1Char(';'))) {
            out << actual.trimmed();
            actual.clear();
        }
    }
    return out;
}

// Returns the table that a CREATE TABLE or CREATE [UNIQUE] INDEX statement belongs to, ignoring
// case, an optional IF NOT EXISTS and double quotes. For CREATE INDEX ix ON "Precios" (a), the
// optional group skips "ix ON" and "Precios" is captured. For CREATE TABLE Precios (, that group
// fails at "(" and is skipped. Any other statement gives an empty string.
QString tablaDeSentencia(const QString& sentencia)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*CREATE\\s+(?:TABLE|(?:UNIQUE\\s+)?INDEX)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?"
                       "(?:\\w+\\s+ON\\s+)?\"?(\\w+)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sentencia);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A small CSV reader. Fields split on commas and rows on "\n", and "\r" is dropped outside quotes.
// Quotes enclose a field, and two quotes inside one give a single quote; commas and newlines
// inside quotes are kept. For example a,"b,""c""" gives the row a | b,"c".
QVector<QStringList> leerCsv(const QString& texto)
{
    QVector<QStringList> filas;
    QStringList fila;
    QString campo;
    bool comillas = false;
    // Becomes true once the row has a comma, a quote or any character, so a line holding only ","
    // still gives a row of two empty fields, while a blank or "\r"-only line gives none.
    bool hayAlgo = false;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (comillas) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('"')) {
                    campo += QLatin1Char('"');
                    ++i;
                } else {
                    comillas = false;
                }
            } else {
                campo += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            comillas = true;
            hayAlgo = true;
        } else if (c == QLatin1Char(',')) {
            fila << campo;
            campo.clear();
            hayAlgo = true;
        } else if (c == QLatin1Char('\n')) {
            if (hayAlgo || !campo.isEmpty()) {
                fila << campo;
                filas << fila;
            }
            fila.clear();
            campo.clear();
            hayAlgo = false;
        } else if (c != QLatin1Char('\r')) {
            campo += c;
            hayAlgo = true;
        }
    }
    // A last row without a final newline is kept.
    if (hayAlgo || !campo.isEmpty()) {
        fila << campo;
        filas << fila;
    }
    return filas;
}

// Runs each schema statement, adapted by Dialecto::sentenciaEsquema to the engine. With a
// non-empty tablas, only statements whose table (as found by tablaDeSentencia, ignoring case) is
// listed run, so indexes follow their tables. It stops at the first failure, writing the error and
// the first 60 characters of the statement into *motivo, which must not be null.
bool crearEsquema(QSqlDatabase& db, Motor motor, const QStringList& tablas, QString* motivo)
{
    iniciarRecursos();
    QSqlQuery q(db);
    for (const QString& s : sentenciasEsquema()) {
        if (!tablas.isEmpty() && !tablas.contains(tablaDeSentencia(s), Qt::CaseInsensitive))
            continue;
        if (!q.exec(Dialecto::sentenciaEsquema(motor, s))) {
            *motivo = Dialecto::error(motor, q.lastError()).descripcion + QStringLiteral(" (") + s.left(60) +
                      QLatin1Char(')');
            return false;
        }
    }
    return true;
}

// Creates the schema, then loads every CSV of BD/datos in file-name order into the table named by
// the file. The first row gives the columns and each later row is one INSERT with ? markers. With
// tablas set to ["Precios"], only Precios.csv is loaded. It opens no transaction; the callers do.
bool rellenarBaseDatos(QSqlDatabase& db, Motor motor, const QStringList& tablas, QString* motivo)
{
    if (!crearEsquema(db, motor, tablas, motivo))
        return false;
    QSqlQuery q(db);
    QDirIterator it(kRaiz + QStringLiteral("/BD/datos"), {QStringLiteral("*.csv")});
    QStringList archivos;
    while (it.hasNext())
        archivos << it.next();
    archivos.sort();
    for (const QString& ruta : std::as_const(archivos)) {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        const QVector<QStringList> filas = leerCsv(QString::fromUtf8(f.readAll()));
        if (filas.isEmpty())
            continue;
        // completeBaseName keeps everything before the last dot, so "Empresa.csv" fills Empresa.
        const QString tabla = QFileInfo(ruta).completeBaseName();
        if (!tablas.isEmpty() && !tablas.contains(tabla, Qt::CaseInsensitive))
            continue;
        const QStringList cols = filas.first();
        QStringList marcas;
        for (int i = 0; i < cols.size(); ++i)
            marcas << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabla, cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        if (!q.prepare(sql)) {
            *motivo = Dialecto::error(motor, q.lastError()).descripcion + QStringLiteral(" (") + tabla +
                      QLatin1Char(')');
            return false;
        }
        // Row 0 is the header. An empty field is bound as NULL, and a short row binds NULL for the
        // missing columns because value(c) returns an empty string past the end. Extra fields are
        // ignored.
        for (int r = 1; r < filas.size(); ++r) {
            for (int c = 0; c < cols.size(); ++c) {
                const QString v = filas.at(r).value(c);
                q.bindValue(c, v.isEmpty() ? QVariant() : QVariant(v));
            }
            if (!q.exec()) {
                *motivo = Dialecto::error(motor, q.lastError()).descripcion + QStringLiteral(" (") + tabla +
                          QLatin1Char(')');
                return false;
            }
        }
    }
    // finish() releases the active statement before the caller commits.
    q.finish();
    return true;
}

// Creates a new SQLite database at archivo with the schema and the shipped data, or only the
// listed tables. It refuses an existing file. It builds archivo + ".nueva" in one transaction and
// renames it to archivo only after the commit, so archivo either does not exist or is complete. On
// failure the temporary file is removed, and *error, when given, says why.
bool crearBaseDatos(const QString& archivo, QString* error, const QStringList& tablas)
{
    iniciarRecursos();
    auto fallar = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (QFileInfo::exists(archivo))
        return fallar(
            QCoreApplication::translate("BaseDatos", "Ya existe la base de datos %1.").arg(archivo));
    const QString temporal = archivo + QStringLiteral(".nueva");
    // Removes a temporary file left by an interrupted build, so the new one starts empty.
    QFile::remove(temporal);
    // A unique connection name, so this connection never clashes with any other QSqlDatabase
    // connection of the process.
    const QString nombre = QUuid::createUuid().toString();
    bool ok = true;
    QString motivo;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(temporal);
        if (!db.open()) {
            ok = false;
            motivo = Dialecto::error(Motor::SQLite, db.lastError()).descripcion;
        }
        if (ok) {
            QSqlQuery q(db);
            // The file is built under a temporary name and renamed when
            // complete, so it needs no journal while it is built.
            q.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
            q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
            q.finish();
            // One transaction for the whole fill: the inserts are written together at the commit,
            // and a failure rolls all of them back.
            db.transaction();
            ok = rellenarBaseDatos(db, Motor::SQLite, tablas, &motivo);
            if (ok) {
                ok = db.commit();
                if (!ok)
                    motivo = Dialecto::error(Motor::SQLite, db.lastError()).descripcion;
            } else {
                db.rollback();
            }
            db.close();
        }
    }
    // Called after the block has ended every QSqlDatabase handle, as removeDatabase requires.
    QSqlDatabase::removeDatabase(nombre);
    // QFile::rename does not overwrite, so it fails if archivo has appeared in the meantime.
    if (ok && !QFile::rename(temporal, archivo)) {
        ok = false;
        motivo = QCoreApplication::translate("BaseDatos", "no se puede escribir %1").arg(archivo);
    }
    if (!ok) {
        // Asked before the half-built file goes and frees its room.
        const QString carpeta = QFileInfo(archivo).absolutePath();
        const bool lleno = Disco::lleno(carpeta);
        QFile::remove(temporal);
        if (lleno)
            return fallar(
                QCoreApplication::translate("BaseDatos", "No se ha podido crear la base de datos %1. ")
                    .arg(archivo) +
                Disco::mensajeLleno(carpeta));
        return fallar(
            QCoreApplication::translate("BaseDatos", "No se ha podido crear la base de datos %1: %2")
                .arg(archivo, motivo));
    }
    return true;
}

// In one query, reads the columns of the four start-up tables and of tablasAnadidas from
// information_schema for the current schema. They go into Catalogo::columnas, keyed by table, with
// every name lower-cased. The names are passed lower-case to match unquoted PostgreSQL
// identifiers. A query error gives std::nullopt with the reason in *error.
std::optional<Catalogo> leerCatalogo(Conexion& c, QString* error)
{
    QStringList nombres = {QStringLiteral("Instalaciones"), QStringLiteral("Memoria"),
                           QStringLiteral("Empresa"), QStringLiteral("SUMINISTRADORA")};
    nombres += tablasAnadidas();
    QStringList marcas;
    QVariantList valores;
    for (const QString& t : std::as_const(nombres)) {
        marcas << QStringLiteral("?");
        valores << t.toLower();
    }
    Catalogo r;
    if (!recorrerSql(
            c,
            QStringLiteral("SELECT table_name, column_name FROM information_schema.columns WHERE "
                           "table_schema = current_schema() AND table_name IN (%1)")
                .arg(marcas.join(QLatin1Char(','))),
            valores,
            [&r](const FilasSql& f) {
                r.columnas[f.value(0).toString().toLower()] << f.value(1).toString().toLower();
            },
            error))
        return std::nullopt;
    r.leido = true;
    return r;
}

// Makes sure the current database has the program's tables. A SQLite database is only checked,
// with comprobarBaseDatos. For a server, if the catalogue lists Instalaciones, Memoria and
// Empresa, the database is ready and the catalogue is handed back. Otherwise hay() looks again; a
// count below 3 leads to filling, but only when the database is empty.
bool prepararServidor(Conexion& c, QString* error, Catalogo* catalogo)
{
    auto fallar = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (!c.abierta() && !c.abrirActual(false))
        return fallar(c.ultimoError());
    if (c.motor() == Motor::SQLite)
        return comprobarBaseDatos(c.archivo(), error);
    const QString quien = DestinoBDs::describir(c.destino());
    QString motivo;
    // Counts how many of the three main tables exist, 0 to 3, using Dialecto::existeTabla. It
    // returns nullopt, with motivo set, when a lookup fails.
    const auto hay = [&]() -> std::optional<int> {
        int n = 0;
        for (const char* t : {"Instalaciones", "Memoria", "Empresa"}) {
            const auto e = Dialecto::existeTabla(c, QString::fromLatin1(t), &motivo);
            if (!e)
                return std::nullopt;
            n += *e ? 1 : 0;
        }
        return n;
    };
    // The tables start-up looks at, in one query.
    const std::optional<Catalogo> leido = leerCatalogo(c, &motivo);
    if (!leido)
        return fallar(QCoreApplication::translate("BaseDatos", "No se puede leer %1: %2").arg(quien, motivo));
    if (leido->tiene(QStringLiteral("Instalaciones")) && leido->tiene(QStringLiteral("Memoria")) &&
        leido->tiene(QStringLiteral("Empresa"))) {
        if (catalogo)
            *catalogo = *leido;
        return true;
    }
    // A second, table-by-table look before anything is created. Only a count of 3 accepts the
    // database without the catalogue.
    auto n = hay();
    if (!n)
        return fallar(QCoreApplication::translate("BaseDatos", "No se puede leer %1: %2").arg(quien, motivo));
    if (*n == 3)
        return true;
    // An empty database gets the schema and the shipped data, once: two
    // desks starting together wait for each other on a lock of the server,
    // and the second finds the work done.
    Transaccion t(c);
    if (!t.iniciada())
        return fallar(QCoreApplication::translate("BaseDatos", "No se puede preparar %1: %2")
                          .arg(quien, Dialecto::error(c.motor(), c.db().lastError()).descripcion));
    if (!Dialecto::bloquearEsquema(c, &motivo))
        return fallar(
            QCoreApplication::translate("BaseDatos", "No se puede preparar %1: %2").arg(quien, motivo));
    // Asked after taking the lock, because another desk may have filled the database in the
    // meantime.
    const auto otra = Dialecto::vacia(c, &motivo);
    if (!otra)
        return fallar(QCoreApplication::translate("BaseDatos", "No se puede leer %1: %2").arg(quien, motivo));
    // Not empty: either another desk has finished filling it (the count is now 3), or it holds
    // other data and is refused. A database with 2 of the 3 tables is refused.
    if (!*otra) {
        n = hay();
        if (n && *n == 3)
            return true;
        // quien starts the sentence here, so its first letter is raised.
        return fallar(QCoreApplication::translate(
                          "BaseDatos",
                          "%1 no está vacía y no es una base de datos de Instalaciones BT. Elija "
                          "una base de datos vacía o una ya preparada por el programa.")
                          .arg(quien.left(1).toUpper() + quien.mid(1)));
    }
    QSqlDatabase db = c.db();
    // An empty list means the whole schema and every CSV.
    if (!rellenarBaseDatos(db, c.motor(), {}, &motivo))
        return fallar(
            QCoreApplication::translate("BaseDatos", "No se ha podido preparar %1: %2").arg(quien, motivo));
    if (!t.confirmar())
        return fallar(QCoreApplication::translate("BaseDatos", "No se ha podido preparar %1: %2")
                          .arg(quien, Dialecto::error(c.motor(), c.db().lastError()).descripcion));
    return true;
}

// The tables a database may lack. completarEsquema creates and fills them, and leerCatalogo reads
// their columns.
QStringList tablasAnadidas()
{
    return {QStringLiteral("Versiones"), QStringLiteral("Protecciones"), QStringLiteral("Precios")};
}

// Adds to an existing database the tables of tablasAnadidas it lacks, created and filled from the
// shipped CSVs. It also adds each column of Dialecto::columnasEsquema missing from the tables that
// are there. A read-only SQLite file is left as it is, and that counts as success.
bool completarEsquema(Conexion& c, QString* error, const Catalogo* catalogo)
{
    auto fallar = [&](const QString& m) {
        if (error)
            *error =
                QCoreApplication::translate("BaseDatos", "No se ha podido completar la base de datos: %1")
                    .arg(m);
        return false;
    };
    if (!c.abierta() && !c.abrirActual(false))
        return fallar(c.ultimoError());
    if (c.motor() == Motor::SQLite && soloLectura(c.archivo()))
        return true;
    QString motivo;
    // The names of the tables of tablasAnadidas that are missing, or nullopt, with motivo set,
    // when a lookup fails.
    auto faltan = [&]() -> std::optional<QStringList> {
        QStringList out;
        for (const QString& t : tablasAnadidas()) {
            const auto e = Dialecto::existeTabla(c, t, &motivo);
            if (!e)
                return std::nullopt;
            if (!*e)
                out << t;
        }
        return out;
    };
    // Columns added later to those tables (older databases lack them): the
    // statements that add them, nothing when all are there.
    auto columnasQueFaltan = [&]() -> std::optional<QStringList> {
        QStringList out;
        for (const QString& t : tablasAnadidas()) {
            const auto e = Dialecto::existeTabla(c, t, &motivo);
            if (!e)
                return std::nullopt;
            if (!*e)
                continue;
            const auto tiene = Dialecto::columnas(c, t, &motivo);
            if (!tiene)
                return std::nullopt;
            // Columns are matched by name, ignoring case; their types are not compared.
            for (const Dialecto::Columna& col : Dialecto::columnasEsquema(t))
                if (std::none_of(tiene->begin(), tiene->end(), [&](const Dialecto::Columna& x) {
                        return x.nombre.compare(col.nombre, Qt::CaseInsensitive) == 0;
                    }))
                    out << Dialecto::anadirColumna(c.motor(), t, col);
        }
        return out;
    };
    if (catalogo && catalogo->leido && c.motor() == Motor::PostgreSQL) {
        // What start-up read: nothing more to ask when every table and
        // column is there.
        bool completo = true;
        for (const QString& t : tablasAnadidas()) {
            if (!catalogo->tiene(t)) {
                completo = false;
                break;
            }
            // The catalogue stores lower-case names, so the schema's column names are lowered
            // before the lookup.
            const QStringList tiene = catalogo->columnas.value(t.toLower());
            for (const Dialecto::Columna& col : Dialecto::columnasEsquema(t))
                completo = completo && tiene.contains(col.nombre.toLower());
        }
        if (completo)
            return true;
    }
    auto lista = faltan();
    if (!lista)
        return fallar(motivo);
    auto columnas = columnasQueFaltan();
    if (!columnas)
        return fallar(motivo);
    // When nothing is missing, no transaction is opened.
    if (lista->isEmpty() && columnas->isEmpty())
        return true;
    Transaccion t(c);
    if (!t.iniciada())
        return fallar(Dialecto::error(c.motor(), c.db().lastError()).descripcion);
    if (c.motor() == Motor::PostgreSQL) {
        // Two desks starting together: the second finds the tables made.
        if (!Dialecto::bloquearEsquema(c, &motivo))
            return fallar(motivo);
        lista = faltan();
        columnas = columnasQueFaltan();
        if (!lista || !columnas)
            return fallar(motivo);
        if (lista->isEmpty() && columnas->isEmpty())
            return true;
    }
    // Missing tables are created and filled first, then the columns are added. columnasQueFaltan
    // skipped the missing tables, so a new table gets its columns from the schema rather than from
    // ALTER statements.
    QSqlDatabase db = c.db();
    if (!lista->isEmpty() && !rellenarBaseDatos(db, c.motor(), *lista, &motivo))
        return fallar(motivo);
    for (const QString& sentencia : *columnas) {
        QSqlQuery q(db);
        if (!q.exec(sentencia))
            return fallar(Dialecto::error(c.motor(), q.lastError()).descripcion);
    }
    if (!t.confirmar())
        return fallar(Dialecto::error(c.motor(), c.db().lastError()).descripcion);
    return true;
}

// Gives each SUMINISTRADORA row whose idSuministradora is NULL a number after the largest one.
// With a largest of 7 and three unnumbered rows, they get 8, 9 and 10 in rowid order. A read-only
// SQLite file, or a database without the table, is left as it is. The count and the largest number
// are read again under the lock.
bool numerarSuministradoras(Conexion& c, QString* error, const Catalogo* catalogo)
{
    auto fallar = [&](const QString& m) {
        if (error)
            *error = QCoreApplication::translate("BaseDatos",
                                                 "No se han podido numerar las compañías suministradoras: %1")
                         .arg(m);
        return false;
    };
    if (!c.abierta() && !c.abrirActual(false))
        return fallar(c.ultimoError());
    if (c.motor() == Motor::SQLite && soloLectura(c.archivo()))
        return true;
    QString motivo;
    // A database whose upgrade failed (or is still to run) may not have the
    // table yet: nothing to number.
    const std::optional<bool> hay =
        catalogo && catalogo->leido && c.motor() == Motor::PostgreSQL
            ? std::optional<bool>(catalogo->tiene(QStringLiteral("SUMINISTRADORA")))
            : Dialecto::existeTabla(c, QStringLiteral("SUMINISTRADORA"), &motivo);
    if (!hay)
        return fallar(motivo);
    if (!*hay)
        return true;
    const QString sinNumero =
        QStringLiteral("SELECT count(*) FROM SUMINISTRADORA WHERE idSuministradora IS NULL");
    auto pendientes = [&]() -> std::optional<qint64> {
        QVariant v;
        if (!leerValorSql(c, sinNumero, {}, &v, &motivo))
            return std::nullopt;
        return v.toLongLong();
    };
    auto n = pendientes();
    if (!n)
        return fallar(motivo);
    if (*n == 0)
        return true;
    Transaccion t(c);
    if (!t.iniciada())
        return fallar(Dialecto::error(c.motor(), c.db().lastError()).descripcion);
    // Two desks starting together: the second finds the rows numbered.
    if (!Dialecto::bloquearEsquema(c, &motivo))
        return fallar(motivo);
    n = pendientes();
    if (!n)
        return fallar(motivo);
    if (*n == 0)
        return true;
    QVariant mayor;
    if (!leerValorSql(c, QStringLiteral("SELECT COALESCE(MAX(idSuministradora),0) FROM SUMINISTRADORA"), {},
                      &mayor, &motivo))
        return fallar(motivo);
    // In the order the rows were added, each the next free number.
    for (qint64 i = 1; i <= *n; ++i) {
        // Each UPDATE numbers the unnumbered row with the lowest rowid, and exactly one row must
        // change. A negative count means the query failed; any other count means the rows changed
        // in the meantime.
        const int filas = ejecutarSqlFilas(
            c,
            QStringLiteral("UPDATE SUMINISTRADORA SET idSuministradora=? WHERE rowid=(SELECT MIN(rowid) FROM "
                           "SUMINISTRADORA WHERE idSuministradora IS NULL)"),
            {mayor.toLongLong() + i}, &motivo);
        if (filas != 1)
            return fallar(filas < 0 ? motivo
                                    : QCoreApplication::translate(
                                          "BaseDatos", "la tabla ha cambiado durante la numeración."));
    }
    if (!t.confirmar())
        return fallar(Dialecto::error(c.motor(), c.db().lastError()).descripcion);
    return true;
}

// Opens archivo read-only under its own connection name and accepts it when it holds
// Instalaciones, Memoria and Empresa. A missing or unreadable file fails before any open is
// attempted.
bool comprobarBaseDatos(const QString& archivo, QString* error)
{
    const QFileInfo info(archivo);
    auto fallar = [&](const QString& m) {
        if (error)
            *error = m;
        return false;
    };
    if (!info.exists())
        return fallar(
            QCoreApplication::translate("BaseDatos", "No se encuentra la base de datos %1.").arg(archivo));
    if (!info.isReadable())
        return fallar(
            QCoreApplication::translate("BaseDatos", "No se puede leer la base de datos %1.").arg(archivo));
    const QString nombre = QUuid::createUuid().toString();
    bool ok = true;
    bool tablas = true; // false: it opened and lacks the program's tables
    QSqlError fallo;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        // Read-only, as the program opens a database it cannot write (a
        // write-ahead-logged file in a read-only folder included).
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        // Replacing mode=rw with mode=ro keeps the open read-only even when uriBaseDatos built the
        // URI for writing.
        db.setDatabaseName(uriBaseDatos(archivo, soloLectura(archivo))
                               .replace(QStringLiteral("mode=rw"), QStringLiteral("mode=ro")));
        if (!db.open()) {
            ok = false;
            fallo = db.lastError();
        } else {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND "
                                       "name IN ('Instalaciones','Memoria','Empresa')")) &&
                 q.next();
            if (!ok)
                fallo = q.lastError();
            else
                tablas = ok = q.value(0).toInt() == 3;
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nombre);
    if (ok)
        return true;
    // Only what SQLite calls damage, or a file without the program's tables,
    // is a damaged database; a full disk is said as such, anything else with
    // its own reason.
    const int codigo = fallo.nativeErrorCode().toInt();
    if (tablas && !esDanada(codigo)) {
        const QString carpeta = info.absolutePath();
        // Either the primary code matches or Disco finds the folder full; both give Disco's
        // full-disk message.
        if ((codigo & 0xff) == 13 || Disco::lleno(carpeta))
            return fallar(QCoreApplication::translate("BaseDatos", "No se puede abrir la base de datos %1. ")
                              .arg(archivo) +
                          Disco::mensajeLleno(carpeta));
        return fallar(QCoreApplication::translate("BaseDatos", "No se puede abrir la base de datos %1: %2")
                          .arg(archivo, fallo.text().trimmed()));
    }
    return fallar(QCoreApplication::translate("BaseDatos",
                                              "La base de datos %1 está dañada o no es una base de datos de "
                                              "Instalaciones BT.")
                      .arg(archivo));
}

// Start-up setup of Rutas::carpetaAplicacion(). It makes carpetas(), then copies each resource
// file except the database sources to the same relative path. When the current destination is
// SQLite and its file is missing, it creates the database, then prepares the version-3 reference
// file. It returns false, with a Spanish message, only when a folder or the database cannot be
// made.
bool prepararCarpetaAplicacion(QString* error)
{
    iniciarRecursos();
    const QString raiz = Rutas::carpetaAplicacion();
    QDir dir;
    for (const QString& c : carpetas()) {
        const QString ruta = raiz + QLatin1Char('/') + c;
        if (!dir.mkpath(ruta)) {
            if (error)
                *error = QCoreApplication::translate(
                             "BaseDatos", "No se puede crear la carpeta de datos %1. Compruebe que tiene "
                                          "permiso de escritura.")
                             .arg(QDir::toNativeSeparators(ruta));
            return false;
        }
    }
    // Installed resources: copied once, never overwritten; the filing
    // schemas are brought up to the shipped ones, and so are the document
    // templates the firm never edited.
    QDirIterator it(kRaiz, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origen = it.next();
        // The path below ":/recursos/": ":/recursos/BD/CIBT.html" gives "BD/CIBT.html".
        const QString relativa = origen.mid(kRaiz.size() + 1);
        if (esFuenteDeBaseDatos(relativa))
            continue;
        const QString destino = raiz + QLatin1Char('/') + relativa;
        // An existing schema is refreshed; a missing one falls through to the plain copy.
        if (esEsquemaPresentacion(relativa) && QFileInfo::exists(destino)) {
            actualizarEsquemaPresentacion(origen, destino);
            continue;
        }
        if (QFileInfo::exists(destino)) {
            if (esPlantilla(relativa))
                actualizarPlantilla(origen, destino, relativa);
            continue;
        }
        // Creates the destination's folder, which may lie deeper than those in carpetas().
        dir.mkpath(QFileInfo(destino).absolutePath());
        // A file copied from the resources is read-only, so the owner gets write permission. A
        // failed copy is skipped, and since the destination is still missing, the next start tries
        // again.
        if (QFile::copy(origen, destino))
            QFile::setPermissions(destino,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // The data root's database file, when it is the program's database.
    const std::optional<DestinoBD> destino = DestinoBDs::actual();
    const QString archivo = Rutas::archivoBaseDatos();
    // Only for a SQLite destination. A failure here stops the setup, with *error set by
    // crearBaseDatos.
    if (destino && destino->motor == Motor::SQLite && !QFileInfo::exists(archivo) &&
        !crearBaseDatos(archivo, error))
        return false;
    // The version-3 reference file read by the schema upgrade. Not needed to
    // work: a read-only data folder without it still starts.
    prepararReferenciaV3(nullptr);
    return true;
}

} // namespace BaseDatos
