/*
 * Installs a trigger named kNombre that aborts writes on one table, and removes it again. The
 * constructor opens the connection if needed, then builds engine-specific DDL: a single CREATE
 * TRIGGER using RAISE(ABORT) on SQLite, or a plpgsql function plus a FOR EACH ROW trigger on
 * PostgreSQL. quitar, also run by the destructor, drops whatever was created.
 */
#include "FalloBD.h"

#include "data/Conectar.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kNombre = QStringLiteral("voltrix_fallo_prueba");

// Runs DDL as it stands: trigger and function definitions cannot be prepared.
bool ddl(Conexion& c, const QString& sql, QString* error)
{
    if (!c.abierta() && !c.abrirActual(false)) {
        *error = c.ultimoError();
        return false;
    }
    QSqlQuery q(c.db());
    if (q.exec(sql))
        return true;
    *error = q.lastError().text();
    return false;
}

// A text as a SQL literal (the texts are the tests' own).
QString literal(QString texto)
{
    // Quotes are doubled, so "can't" becomes 'can''t'.
    texto.replace(QLatin1Char('\''), QStringLiteral("''"));
    return u'\'' + texto + u'\'';
}

} // namespace

FalloBD::FalloBD(Conexion& c, const QString& tabla, const QString& suceso, const QString& condicion,
                 const QString& mensaje)
    : m_con(c), m_tabla(tabla)
{
    if (!c.abierta() && !c.abrirActual(false)) {
        m_error = c.ultimoError();
        return;
    }
    if (c.motor() == Motor::SQLite) {
        m_creado =
            ddl(c,
                QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4BEGIN SELECT RAISE(ABORT, %5); END")
                    .arg(kNombre, suceso, tabla,
                         condicion.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(condicion),
                         literal(mensaje)),
                &m_error);
        return;
    }
    // The message is passed as RAISE's argument to a fixed '%' format, so a % inside it is not
    // read as a placeholder. DELETE returns OLD because NEW is null there, and returning null from
    // a BEFORE trigger would silently skip the row. An empty condition becomes true.
    const QString cuerpo =
        QStringLiteral("BEGIN\n  IF %1 THEN\n    RAISE EXCEPTION '%', %2;\n  END IF;\n"
                       "  IF TG_OP = 'DELETE' THEN\n    RETURN OLD;\n  END IF;\n  RETURN NEW;\nEND")
            .arg(condicion.isEmpty() ? QStringLiteral("true") : QStringLiteral("(%1)").arg(condicion),
                 literal(mensaje));
    m_creado = ddl(c,
                   QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql "
                                  "AS $voltrix$\n%2\n$voltrix$")
                       .arg(kNombre, cuerpo),
                   &m_error) &&
               ddl(c,
                   QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                       .arg(kNombre, suceso, tabla),
                   &m_error);
}

FalloBD::~FalloBD()
{
    quitar();
}

bool FalloBD::quitar()
{
    // Nothing was created, so there is nothing to drop; a destructor after a failed construction
    // does nothing.
    if (!m_creado)
        return true;
    QString error;
    // On PostgreSQL the trigger is dropped before the function it depends on, and && stops at the
    // first failure.
    const bool ok =
        m_con.motor() == Motor::SQLite
            ? ddl(m_con, QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(kNombre), &error)
            : ddl(m_con, QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(kNombre, m_tabla), &error) &&
                  ddl(m_con, QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(kNombre), &error);
    // On failure m_creado stays true, so a later quitar or the destructor tries again.
    if (ok)
        m_creado = false;
    else
        m_error = error;
    return ok;
}
