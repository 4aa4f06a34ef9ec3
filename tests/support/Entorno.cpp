/*
 * Gives each test a self-contained environment. Entorno points the data folder and both QSettings
 * formats at a temporary directory, installs the recording message interface and resets Module1's
 * values. When VOLTRIX_PRUEBA_PG is set, it also creates a uniquely named PostgreSQL database and
 * redirects VOLTRIX_DB to it. The destructor undoes these steps, drops the database and restores
 * VOLTRIX_DB as it was. Every maintenance statement re-reads the server location through
 * servidorPrueba and runs on a named connection of its own, separate from the shared one that
 * valorSql uses.
 */
#include "Entorno.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVariant>
#include <QtTest>

namespace {

// Where the private test server listens: read from the uri file pg_prueba.sh
// writes in its control folder, or, for a bare socket folder, from the socket
// file found in it.
struct ServidorPg {
    QString host; // socket folder
    int puerto = 5432;
    QString usuario = QStringLiteral("voltrix");
};

// Returns false only when VOLTRIX_PRUEBA_PG is unset. Otherwise it returns true, even when no
// socket is found, in which case the default port is kept.
bool servidorPrueba(ServidorPg* s)
{
    const QString dir = qEnvironmentVariable("VOLTRIX_PRUEBA_PG");
    if (dir.isEmpty())
        return false;
    QFile f(dir + QStringLiteral("/uri"));
    if (f.open(QIODevice::ReadOnly)) {
        const QUrl url(QString::fromUtf8(f.readAll()).trimmed());
        const QUrlQuery q(url);
        s->host = q.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        if (q.hasQueryItem(QStringLiteral("port")))
            s->puerto = q.queryItemValue(QStringLiteral("port")).toInt();
        if (q.hasQueryItem(QStringLiteral("user")))
            s->usuario = q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded);
        else if (!url.userName().isEmpty())
            s->usuario = url.userName();
        // The authority's host is only a fallback for a URI without a host query item.
        if (s->host.isEmpty())
            s->host = url.host();
        return true;
    }
    s->host = dir;
    const QStringList sockets =
        QDir(dir).entryList({QStringLiteral(".s.PGSQL.*")}, QDir::System | QDir::Hidden);
    for (const QString& nombre : sockets) {
        bool ok = false;
        // A socket file ".s.PGSQL.5433" yields "5433" after the last dot, so the port is 5433.
        // Names that do not parse are skipped and the first one that parses wins.
        const int puerto = nombre.mid(nombre.lastIndexOf(u'.') + 1).toInt(&ok);
        if (ok) {
            s->puerto = puerto;
            break;
        }
    }
    // PGUSER is consulted only in the socket-folder case; a uri file's user is never overridden.
    const QString usuario = qEnvironmentVariable("PGUSER");
    if (!usuario.isEmpty())
        s->usuario = usuario;
    return true;
}

// Runs one statement on the server's maintenance database ("postgres") over a
// connection of its own; *valor gets the first column of the first row.
bool sqlMantenimiento(const QString& sql, const QVariantList& params, QVariant* valor, QString* error)
{
    ServidorPg s;
    if (!servidorPrueba(&s)) {
        *error = QStringLiteral("VOLTRIX_PRUEBA_PG no está definida");
        return false;
    }
    const QString nombre = QStringLiteral("voltrix_prueba_pg_mantenimiento");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(s.host);
        db.setPort(s.puerto);
        db.setUserName(s.usuario);
        db.setDatabaseName(QStringLiteral("postgres"));
        if (!db.open()) {
            *error =
                QStringLiteral("no se pudo conectar con el servidor PostgreSQL de prueba (%1, puerto %2): %3")
                    .arg(s.host)
                    .arg(s.puerto)
                    .arg(db.lastError().text());
        } else {
            QSqlQuery q(db);
            // DDL cannot be prepared; only queries with values are.
            if (params.isEmpty()) {
                ok = q.exec(sql);
            } else {
                ok = q.prepare(sql);
                for (const QVariant& p : params)
                    q.addBindValue(p);
                // A failed prepare skips exec and leaves prepare's error in lastError.
                ok = ok && q.exec();
            }
            // *valor is written only on success with at least one row; otherwise it is left as the
            // caller passed it.
            if (!ok)
                *error = q.lastError().text();
            else if (valor && q.next())
                *valor = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return ok;
}

// Database names are ours only, made of [a-z0-9_]; quoting keeps them exact.
QString identificador(const QString& base)
{
    // A name outside the pattern aborts the test run instead of being spliced into CREATE or DROP
    // DATABASE.
    static const QRegularExpression valido(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!valido.match(base).hasMatch())
        qFatal("Nombre de base de datos de prueba no válido: %s", qPrintable(base));
    return u'"' + base + u'"';
}

} // namespace

bool enPostgresql()
{
    return !qEnvironmentVariableIsEmpty("VOLTRIX_PRUEBA_PG");
}

QString uriPruebaPg(const QString& base)
{
    ServidorPg s;
    if (!servidorPrueba(&s))
        return {};
    return QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4")
        .arg(base, QString::fromLatin1(QUrl::toPercentEncoding(s.host, "/")))
        .arg(s.puerto)
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(s.usuario)));
}

bool existeBasePg(const QString& base)
{
    QVariant n;
    QString error;
    // When the query fails, n stays an invalid QVariant whose toInt() is 0, so the answer is false
    // after the warning.
    if (!sqlMantenimiento(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {base}, &n,
                          &error))
        qWarning("No se pudo consultar el servidor PostgreSQL de prueba: %s", qPrintable(error));
    return n.toInt() > 0;
}

Entorno::Entorno(bool iniciar)
{
    // The locale, data folder and settings paths must be set before IniciarEstado below, which
    // reads them.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Rutas::establecerCarpetaAplicacion(m_dir.path() + QStringLiteral("/Voltrix"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // Both the INI and native user-scope paths point into the temporary folder, so no setting
    // reaches the user's own store.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/ajustes"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_dir.path() + QStringLiteral("/ajustes"));
    establecerAvisos(&avisos);
    Module1::ReiniciarValores();
    if (enPostgresql()) {
        // A fresh, empty database of this environment's own; the start-up
        // steps create the schema and reference data in it.
        const QString base =
            QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16).toLower();
        QString error;
        // Id128 gives 32 hex digits; the first 16, lowercased and prefixed with "t_", make an
        // 18-character name that identificador accepts. template0 yields an empty database
        // whatever template1 holds.
        if (!sqlMantenimiento(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'")
                                  .arg(identificador(base)),
                              {}, nullptr, &error))
            qFatal("No se pudo crear la base de datos de prueba %s: %s", qPrintable(base), qPrintable(error));
        m_basePg = base;
        // Whether VOLTRIX_DB was set is recorded separately from its value, so the destructor can
        // tell unset from empty and restore it exactly.
        m_habiaDb = qEnvironmentVariableIsSet("VOLTRIX_DB");
        m_dbAnterior = qgetenv("VOLTRIX_DB");
        qputenv("VOLTRIX_DB", uriPruebaPg(base).toUtf8());
    }
    // With iniciar false the database stays empty and the start-up steps are left to the test.
    if (iniciar) {
        QString error;
        if (!Module1::IniciarEstado(&error, false))
            qFatal("No se pudo preparar el entorno de prueba: %s", qPrintable(error));
    }
}

Entorno::~Entorno()
{
    // Module1's state is released before the drop, and WITH (FORCE) ends any session still
    // attached, so the drop does not wait on open connections.
    Module1::LiberarEstado();
    Module1::ReiniciarValores();
    establecerAvisos(nullptr);
    Rutas::establecerCarpetaAplicacion(QString());
    if (!m_basePg.isEmpty()) {
        QString error;
        if (!sqlMantenimiento(
                QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(identificador(m_basePg)), {},
                nullptr, &error))
            qWarning("No se pudo borrar la base de datos de prueba %s: %s", qPrintable(m_basePg),
                     qPrintable(error));
        // VOLTRIX_DB is restored only here because only the PostgreSQL path changed it.
        if (m_habiaDb)
            qputenv("VOLTRIX_DB", m_dbAnterior);
        else
            qunsetenv("VOLTRIX_DB");
    }
}

QString Entorno::raiz() const
{
    return Rutas::carpetaAplicacion();
}

QString Entorno::registro() const
{
    // A missing or unreadable log yields "" rather than an error.
    QFile f(Rutas::archivoErrores());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QVariant valorSql(const QString& sql, const QVariantList& params)
{
    Registros r;
    // An invalid QVariant comes back both when the query fails and when it returns no rows.
    if (!conectar(Module1::ConexionBD(), r, sql, false, params) || r.vacio())
        return {};
    return r.campo(0);
}

QProcessEnvironment entornoCli(const QString& raiz, const QString& ajustes)
{
    // Starting from the test process's environment passes on the VOLTRIX_DB an Entorno set, so the
    // child uses the same database.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VOLTRIX_HOME"), raiz);
    // QSettings keeps the per-user store under XDG_CONFIG_HOME.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ajustes);
    return env;
}
