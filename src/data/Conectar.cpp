#include "data/Conectar.h"

#include "data/Dialecto.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>
#include <libpq-fe.h>

namespace {

const char* const kClave = "voltrix_rowid";

// SQLite connections opened for writing whose write-ahead logging is still
// to be switched on (at their first transaction).
QSet<QString>& registroPendiente()
{
    static QSet<QString> s;
    return s;
}

ErrorBT errorDe(Motor motor, const QSqlError& e)
{
    return Dialecto::error(motor, e);
}

// The error of a failed statement on a connection: a server connection lost
// inside a transaction is reported as such, whatever the driver said.
ErrorBT errorEn(Conexion& c, const QSqlError& e)
{
    // The server ending the session (SQLSTATE class 08, 57P01-57P03): the
    // connection is gone even if libpq has not noticed yet.
    const QString estado = e.nativeErrorCode();
    if (c.enTransaccion() && c.motor() == Motor::PostgreSQL &&
        (estado.startsWith(QLatin1String("08")) || estado.startsWith(QLatin1String("57P"))))
        c.db().close();
    const ErrorBT propio = errorDe(c.motor(), e); // the engine's words go to the log
    if (c.comprobarPerdida())
        return {-2147467259, mensajeConexionPerdida()};
    return propio;
}

bool prepararYEjecutar(QSqlQuery& q, Motor motor, const QString& sql, const QVariantList& params)
{
    q.setForwardOnly(true);
    if (!q.prepare(Dialecto::sql(motor, sql)))
        return false;
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    return q.exec();
}

// Runs sql on the connection with the statement it keeps prepared when there
// is one, else with a new one in *propia. Returns the statement that ran, or
// nullptr with its error in *fallo.
QSqlQuery* ejecutarEn(Conexion& c, const QString& sql, const QVariantList& params, QSqlQuery* propia,
                      QSqlError* fallo)
{
    if (QSqlQuery* q = c.sentenciaPreparada(sql)) {
        for (int i = 0; i < params.size(); ++i)
            q->bindValue(i, params.at(i));
        if (q->exec())
            return q;
        *fallo = q->lastError();
        q->finish();
        return nullptr;
    }
    *propia = QSqlQuery(c.db());
    if (prepararYEjecutar(*propia, c.motor(), sql, params))
        return propia;
    *fallo = propia->lastError();
    return nullptr;
}

// A value as the program reads it on either engine: dates as ISO text, as
// SQLite keeps them.
QVariant leido(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QString))
                          : QVariant(v.toDate().toString(Qt::ISODate));
    return v;
}

} // namespace

QString uriBaseDatos(const QString& archivo, bool lectura)
{
    // Every character of the path that a URI gives a meaning to ('#', '?',
    // '%', blanks...) travels escaped.
    const QString uri = QUrl::fromLocalFile(archivo).toString(QUrl::FullyEncoded);
    if (!lectura)
        return uri + QStringLiteral("?mode=rw");
    // A database kept with write-ahead logging needs its side files to be
    // read, and a read-only folder cannot hold new ones. With none beside it
    // the file is complete and nobody is writing it: it is read as it stands.
    const bool lateral = QFileInfo::exists(archivo + QStringLiteral("-wal")) ||
                         QFileInfo::exists(archivo + QStringLiteral("-journal"));
    return uri + (lateral ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=ro&immutable=1"));
}

bool soloLectura(const QString& archivo)
{
    // The owner's write permission counts too: an administrator who can
    // write anything still meets a database marked read-only as such.
    const QFileInfo f(archivo);
    const QFileInfo carpeta(f.absolutePath());
    const auto escribible = [](const QFileInfo& i) {
        return i.isWritable() && (i.permissions() & QFileDevice::WriteOwner);
    };
    return f.exists() && (!escribible(f) || !escribible(carpeta));
}

bool esDanada(int codigoNativo)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB, with their extended codes.
    const int primario = codigoNativo & 0xff;
    return primario == 11 || primario == 26;
}

QString mensajeDanada()
{
    return QStringLiteral("La base de datos está dañada y no se puede leer. Restaure una copia de seguridad "
                          "del archivo Voltrix.mdb.");
}

bool tablaDanada(Conexion& c, const QString& tabla)
{
    if (c.motor() != Motor::SQLite || !c.abierta())
        return false;
    // The name is one of the program's own tables, never user input; a
    // pragma takes no bound value.
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA quick_check(%1)").arg(tabla)))
        return esDanada(q.lastError().nativeErrorCode().toInt());
    while (q.next())
        if (q.value(0).toString() != QLatin1String("ok"))
            return true;
    return false;
}

QString mensajeNoExiste(Conexion& c, int id)
{
    return tablaDanada(c, QStringLiteral("Instalaciones"))
               ? mensajeDanada()
               : QStringLiteral("No existe la instalación %1.").arg(id);
}

QString errorUltimaOperacion(Conexion& c)
{
    if (c.comprobarPerdida())
        return mensajeConexionPerdida();
    if (!c.abierta() && !c.ultimoError().isEmpty())
        return c.ultimoError();
    return errorDe(c.motor(), c.db().lastError()).descripcion;
}

QString mensajeConexionPerdida()
{
    return QStringLiteral("Se ha perdido la conexión con el servidor de la base de datos en mitad de la "
                          "operación. No se ha guardado nada de ella; vuelva a intentarlo cuando el servidor "
                          "responda.");
}

// ---------------------------------------------------------------- Conexion

Conexion::Conexion(QString nombre)
    : m_nombre(nombre.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : nombre)
{
}

Conexion::~Conexion()
{
    cerrar();
    if (QSqlDatabase::contains(m_nombre))
        QSqlDatabase::removeDatabase(m_nombre);
}

bool Conexion::abrir(const QString& archivo, bool reabrir)
{
    DestinoBD d;
    d.archivo = archivo;
    return abrirDestino(d, reabrir);
}

bool Conexion::abrirActual(bool reabrir)
{
    if (m_elegido)
        return abrirDestino(m_destino, reabrir);
    QString error;
    const std::optional<DestinoBD> d = DestinoBDs::actual(&error);
    if (!d) {
        m_error = error;
        return false;
    }
    if (!abrirDestino(*d, reabrir))
        return false;
    m_elegido = false; // follows the program's choice the next time too
    return true;
}

bool Conexion::abrirDestino(const DestinoBD& destino, bool reabrir)
{
    m_error.clear();
    // A connection that drops inside a transaction takes the transaction
    // with it: a new one would carry on outside it, committing each
    // statement on its own.
    if (m_transacciones > 0 && (m_perdida || !abierta())) {
        m_perdida = true;
        m_error = mensajeConexionPerdida();
        return false;
    }
    if (abierta()) {
        if (m_transacciones > 0 || (!reabrir && destino == m_destino))
            return true;
        cerrar();
    }
    const QString driver =
        destino.motor == Motor::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (QSqlDatabase::contains(m_nombre) && QSqlDatabase::database(m_nombre, false).driverName() != driver)
        QSqlDatabase::removeDatabase(m_nombre);
    QSqlDatabase db = QSqlDatabase::contains(m_nombre) ? QSqlDatabase::database(m_nombre, false)
                                                       : QSqlDatabase::addDatabase(driver, m_nombre);
    m_destino = destino;
    m_elegido = true;
    if (destino.motor == Motor::PostgreSQL) {
        if (!db.isValid()) {
            m_error = QStringLiteral("No se puede conectar con %1: %2")
                          .arg(DestinoBDs::describir(destino), Dialecto::errorConexion(db.lastError()));
            return false;
        }
        db.setHostName(destino.servidor);
        db.setPort(destino.puerto > 0 ? destino.puerto : -1);
        db.setDatabaseName(destino.base);
        db.setUserName(destino.usuario);
        db.setPassword(destino.clave);
        // A server that does not answer is reported within seconds, not
        // after the operating system's own time-out.
        QString opciones = destino.opciones;
        if (!opciones.contains(QLatin1String("connect_timeout=")))
            opciones +=
                (opciones.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("connect_timeout=10");
        db.setConnectOptions(opciones);
        if (!db.open()) {
            m_error = QStringLiteral("No se puede conectar con %1: %2")
                          .arg(DestinoBDs::describir(destino), Dialecto::errorConexion(db.lastError()));
            return false;
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        return true;
    }
    const QString& archivo = destino.archivo;
    // The file must exist: SQLite would otherwise create an empty database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    const bool lectura = soloLectura(archivo);
    db.setDatabaseName(uriBaseDatos(archivo, lectura));
    if (!db.open()) {
        m_error = errorDe(Motor::SQLite, db.lastError()).descripcion;
        if (m_error.trimmed().isEmpty() || m_error == QLatin1String("Error de la base de datos"))
            m_error = QStringLiteral("No se puede abrir la base de datos ") + archivo;
        return false;
    }
    QSqlQuery q(db);
    // A corrupt or foreign file only fails at its first read: check it now.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        m_error = errorDe(Motor::SQLite, q.lastError()).descripcion;
        q.finish();
        db.close();
        return false;
    }
    q.finish();
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    if (lectura)
        registroPendiente().remove(m_nombre);
    else
        registroPendiente().insert(m_nombre);
    return true;
}

bool Conexion::recuperar()
{
    if (m_destino.motor != Motor::PostgreSQL || m_transacciones > 0)
        return false;
    // The driver marks a connection the server has dropped as closed.
    if (abierta()) {
        QSqlQuery q(db());
        if (q.exec(QStringLiteral("SELECT 1")))
            return false; // the connection is alive: the failure was the statement's own
    }
    return abrirActual(true);
}

QSqlQuery* Conexion::sentenciaPreparada(const QString& sql)
{
    if (m_destino.motor != Motor::SQLite || !abierta())
        return nullptr;
    // Only statements on rows: a change of the tables forgets them all.
    static const QRegularExpression filas(QStringLiteral("^\\s*(select|insert|update|delete)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!filas.match(sql).hasMatch()) {
        olvidarSentencias();
        return nullptr;
    }
    auto it = m_sentencias.find(sql);
    if (it == m_sentencias.end()) {
        if (m_sentencias.size() >= 256)
            olvidarSentencias();
        auto q = std::make_shared<QSqlQuery>(db());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            return nullptr; // the caller prepares it again and reads the error
        it = m_sentencias.insert(sql, q);
    }
    return it.value().get();
}

void Conexion::olvidarSentencias()
{
    m_sentencias.clear();
}

void* Conexion::manejadorPg() const
{
    if (m_destino.motor != Motor::PostgreSQL || !abierta())
        return nullptr;
    const QVariant h = db().driver()->handle();
    if (!h.isValid() || !(h.metaType().flags() & QMetaType::IsPointer))
        return nullptr;
    return *static_cast<void* const*>(h.constData());
}

bool Conexion::comprobarPerdida()
{
    if (m_perdida)
        return true;
    if (m_transacciones == 0 || m_destino.motor != Motor::PostgreSQL)
        return false;
    if (abierta()) {
        // The driver's handle tells whether the server is still there.
        const auto* pg = static_cast<PGconn*>(manejadorPg());
        if (!pg || PQstatus(pg) == CONNECTION_OK)
            return false;
    }
    m_perdida = true;
    m_error = mensajeConexionPerdida();
    return true;
}

void Conexion::cerrar()
{
    olvidarSentencias();
    if (QSqlDatabase::contains(m_nombre)) {
        QSqlDatabase db = QSqlDatabase::database(m_nombre, false);
        if (db.isOpen())
            db.close();
    }
    m_transacciones = 0;
    m_fallida = false;
    m_perdida = false;
}

bool Conexion::abierta() const
{
    return QSqlDatabase::contains(m_nombre) && QSqlDatabase::database(m_nombre, false).isOpen();
}

QSqlDatabase Conexion::db() const
{
    return QSqlDatabase::database(m_nombre, false);
}

// ---------------------------------------------------------------- Transaccion

Transaccion::Transaccion(Conexion& c) : m_con(c)
{
    if (m_con.m_transacciones > 0) {
        m_externa = true;
        m_iniciada = true;
        ++m_con.m_transacciones;
        return;
    }
    // Between transactions a dropped server connection is opened again.
    if (!m_con.abierta() && m_con.motor() == Motor::PostgreSQL)
        m_con.abrirActual(false);
    if (m_con.abierta() && registroPendiente().remove(m_con.nombre())) {
        // Write-ahead logging with a full sync at each commit: one flush per
        // save, and a save that returned is on disk. The log is kept in
        // Voltrix.mdb-wal (and Voltrix.mdb-shm) while the database is open
        // and folded back into the file when the last connection closes.
        // Set at the first write, so that a file only read stays as it was.
        QSqlQuery q(m_con.db());
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.finish();
        q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    if (m_con.abierta() && (m_con.db().transaction() || (m_con.recuperar() && m_con.db().transaction()))) {
        m_iniciada = true;
        m_con.m_transacciones = 1;
    }
}

Transaccion::~Transaccion()
{
    if (!m_terminada)
        deshacer();
}

bool Transaccion::confirmar()
{
    if (!m_iniciada || m_terminada)
        return false;
    m_terminada = true;
    if (m_externa) {
        --m_con.m_transacciones;
        return !m_con.m_fallida && !m_con.m_perdida;
    }
    bool ok = !m_con.m_fallida && !m_con.m_perdida && m_con.db().commit();
    if (!ok) {
        m_error = errorUltimaOperacion(m_con);
        terminarPerdida();
    }
    m_con.m_transacciones = 0;
    m_con.m_fallida = false;
    terminarAcciones(ok);
    return ok;
}

void Transaccion::alTerminar(std::function<void(bool)> accion)
{
    if (!m_iniciada || m_terminada) {
        accion(false);
        return;
    }
    m_con.m_alTerminar.push_back(std::move(accion));
}

void Transaccion::terminarAcciones(bool confirmada)
{
    std::vector<std::function<void(bool)>> acciones;
    acciones.swap(m_con.m_alTerminar);
    for (auto it = acciones.rbegin(); it != acciones.rend(); ++it)
        (*it)(confirmada);
}

void Transaccion::terminarPerdida()
{
    if (m_con.m_perdida) {
        // Nothing of the transaction reached the server; the next
        // operation opens the connection again.
        m_con.cerrar();
        m_con.m_error = mensajeConexionPerdida();
    } else {
        m_con.db().rollback();
    }
}

void Transaccion::deshacer()
{
    if (!m_iniciada || m_terminada)
        return;
    m_terminada = true;
    if (m_externa) {
        // An inner failure dooms the whole: the outermost transaction rolls
        // back instead of committing.
        --m_con.m_transacciones;
        m_con.m_fallida = true;
        return;
    }
    terminarPerdida();
    m_con.m_transacciones = 0;
    m_con.m_fallida = false;
    terminarAcciones(false);
}

// ---------------------------------------------------------------- Registros

void Registros::cerrar()
{
    m_abierto = false;
    m_con = nullptr;
    m_tabla.clear();
    m_conClave = false;
    m_columnas.clear();
    m_filas.clear();
    m_claves.clear();
    m_porLeer.clear();
    m_actual = 0;
    m_nuevo = false;
    m_pendiente.clear();
    m_cambiado.clear();
}

bool Registros::eof() const
{
    return !m_abierto || m_actual >= m_filas.size();
}
bool Registros::bof() const
{
    return !m_abierto || m_actual < 0 || m_filas.isEmpty();
}

void Registros::MoveFirst()
{
    m_actual = 0;
    m_nuevo = false;
}

void Registros::MoveNext()
{
    if (m_actual < m_filas.size())
        ++m_actual;
    m_nuevo = false;
}

QString Registros::nombreCampo(int ordinal) const
{
    return ordinal >= 0 && ordinal < m_columnas.size() ? m_columnas.at(ordinal) : QString();
}

int Registros::ordinal(const QString& nombre) const
{
    for (int i = 0; i < m_columnas.size(); ++i)
        if (m_columnas.at(i).compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Registros::campo(int ordinal) const
{
    if (ordinal < 0 || ordinal >= m_columnas.size())
        return {};
    if (m_nuevo)
        return m_pendiente.value(ordinal);
    if (eof() || m_actual < 0)
        return {};
    if (!m_cambiado.isEmpty() && m_cambiado.value(ordinal))
        return m_pendiente.value(ordinal);
    releer();
    return m_filas.at(m_actual).value(ordinal);
}

QVariant Registros::campo(const QString& nombre) const
{
    return campo(ordinal(nombre));
}

void Registros::AddNew()
{
    m_nuevo = true;
    m_pendiente = QVector<QVariant>(m_columnas.size());
    m_cambiado = QVector<bool>(m_columnas.size(), false);
}

bool Registros::establecer(int ordinal, const QVariant& valor)
{
    if (ordinal < 0 || ordinal >= m_columnas.size()) {
        m_error = QStringLiteral("Elemento no encontrado en la colección: ") + QString::number(ordinal);
        return false;
    }
    if (m_cambiado.size() != m_columnas.size()) {
        m_pendiente = QVector<QVariant>(m_columnas.size());
        m_cambiado = QVector<bool>(m_columnas.size(), false);
    }
    m_pendiente[ordinal] = valor;
    m_cambiado[ordinal] = true;
    return true;
}

bool Registros::establecer(const QString& nombre, const QVariant& valor)
{
    const int o = ordinal(nombre);
    if (o < 0) {
        m_error = QStringLiteral("Elemento no encontrado en la colección: ") + nombre;
        return false;
    }
    return establecer(o, valor);
}

qint64 Registros::claveActual() const
{
    if (eof() || m_actual < 0 || !m_conClave)
        return -1;
    return m_claves.value(m_actual, -1);
}

bool Registros::Update()
{
    m_error.clear();
    if (!m_abierto || m_tabla.isEmpty() || !m_con || !m_con->abierta()) {
        m_error = QStringLiteral("El conjunto de registros no se puede actualizar.");
        return false;
    }
    if (m_con->perdida()) {
        m_error = mensajeConexionPerdida();
        return false;
    }
    QStringList cols;
    QVariantList vals;
    for (int i = 0; i < m_cambiado.size(); ++i) {
        if (m_cambiado.at(i)) {
            cols << QLatin1Char('"') + m_columnas.at(i) + QLatin1Char('"');
            vals << m_pendiente.at(i);
        }
    }
    QSqlQuery propia;
    QSqlError fallo;
    if (m_nuevo) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(m_tabla);
        } else {
            QStringList marcas;
            for (int i = 0; i < cols.size(); ++i)
                marcas << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                      .arg(m_tabla, cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        }
        const Motor motor = m_con->motor();
        if (motor == Motor::PostgreSQL)
            sql += QStringLiteral(" RETURNING ") + Dialecto::kFila;
        QSqlQuery* q = ejecutarEn(*m_con, sql, vals, &propia, &fallo);
        if (!q) {
            m_error = errorEn(*m_con, fallo).descripcion;
            return false;
        }
        qint64 clave = -1;
        if (motor == Motor::PostgreSQL)
            clave = q->next() ? q->value(0).toLongLong() : -1;
        else
            clave = q->lastInsertId().toLongLong();
        q->finish();
        // The stored row (defaults, the auto-number) is read back only when
        // a field of it is asked for; until then it holds what was set.
        QVector<QVariant> fila(m_columnas.size());
        for (int i = 0; i < m_columnas.size(); ++i)
            if (m_cambiado.value(i))
                fila[i] = m_pendiente.at(i);
        m_filas.append(fila);
        m_claves.append(clave);
        m_porLeer.append(true);
        m_actual = static_cast<int>(m_filas.size()) - 1;
        m_nuevo = false;
    } else {
        if (eof() || m_actual < 0 || !m_conClave) {
            m_error = QStringLiteral("No hay un registro actual.");
            return false;
        }
        if (!cols.isEmpty()) {
            QStringList asign;
            for (const QString& c : std::as_const(cols))
                asign << c + QStringLiteral("=?");
            vals << m_claves.at(m_actual);
            QSqlQuery* q = ejecutarEn(*m_con,
                                      QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid=?")
                                          .arg(m_tabla, asign.join(QLatin1Char(','))),
                                      vals, &propia, &fallo);
            if (!q) {
                m_error = errorEn(*m_con, fallo).descripcion;
                return false;
            }
            q->finish();
            if (!m_porLeer.value(m_actual))
                for (int i = 0; i < m_cambiado.size(); ++i)
                    if (m_cambiado.at(i))
                        m_filas[m_actual][i] = m_pendiente.at(i);
        }
    }
    m_pendiente = QVector<QVariant>(m_columnas.size());
    m_cambiado = QVector<bool>(m_columnas.size(), false);
    return true;
}

void Registros::releer() const
{
    if (m_actual < 0 || m_actual >= m_porLeer.size() || !m_porLeer.at(m_actual))
        return;
    m_porLeer[m_actual] = false;
    if (!m_con || !m_con->abierta() || m_con->perdida())
        return; // what was set stays
    QStringList sel;
    for (const QString& c : std::as_const(m_columnas))
        sel << QLatin1Char('"') + c + QLatin1Char('"');
    QSqlQuery propia;
    QSqlError fallo;
    QSqlQuery* r = ejecutarEn(
        *m_con,
        QStringLiteral("SELECT %1 FROM \"%2\" WHERE rowid=?").arg(sel.join(QLatin1Char(',')), m_tabla),
        {m_claves.at(m_actual)}, &propia, &fallo);
    if (!r)
        return;
    if (r->next()) {
        QVector<QVariant>& fila = m_filas[m_actual];
        for (int i = 0; i < m_columnas.size(); ++i)
            fila[i] = leido(r->value(i));
    }
    r->finish();
}

bool Registros::ejecutar(Conexion& c, const QString& sql, const QVariantList& params)
{
    cerrar();
    m_error.clear();
    // A query on one table without joins or grouping gives a writable set:
    // the row key travels in a hidden first column.
    static const QRegularExpression simple(
        QStringLiteral("^\\s*select\\s+(.+?)\\s+from\\s+([A-Za-z_][A-Za-z0-9_]*)(\\s.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression complejo(QStringLiteral("\\b(join|group\\s+by|union|distinct)\\b|^\\s*,"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString texto = sql;
    QString tabla;
    const auto m = simple.match(sql);
    if (m.hasMatch() && !m.captured(1).contains(complejo) && !m.captured(3).contains(complejo) &&
        !m.captured(1).contains(QStringLiteral("(")) &&
        !m.captured(3).trimmed().startsWith(QLatin1Char(','))) {
        tabla = m.captured(2);
        texto = QStringLiteral("SELECT rowid AS %1, %2 FROM %3%4")
                    .arg(QLatin1String(kClave), m.captured(1), tabla, m.captured(3));
    }
    if (c.perdida()) {
        m_error = mensajeConexionPerdida();
        m_numeroError = -2147467259;
        return false;
    }
    QSqlQuery propia;
    QSqlError fallo;
    QSqlQuery* sq = ejecutarEn(c, texto, params, &propia, &fallo);
    if (!sq) {
        const ErrorBT e = errorEn(c, fallo);
        m_error = e.descripcion;
        m_numeroError = e.numero;
        m_columnas.clear();
        return false;
    }
    QSqlQuery& q = *sq;
    if (!q.isSelect()) {
        q.finish();
        return true; // statement without rows: the set stays closed
    }
    const QSqlRecord rec = q.record();
    const int desde = tabla.isEmpty() ? 0 : 1;
    // The server's own row key (PostgreSQL's "rowid" column, which a "*"
    // brings along) is not one of the table's columns.
    QVector<int> origen;
    const bool pg = c.motor() == Motor::PostgreSQL;
    for (int i = desde; i < rec.count(); ++i) {
        if (pg && rec.fieldName(i) == Dialecto::kFila)
            continue;
        m_columnas << (pg ? Dialecto::nombreColumna(tabla, rec.fieldName(i)) : rec.fieldName(i));
        origen << i;
    }
    while (q.next()) {
        QVector<QVariant> fila(m_columnas.size());
        for (int i = 0; i < m_columnas.size(); ++i)
            fila[i] = leido(q.value(origen.at(i)));
        if (desde)
            m_claves.append(q.value(0).toLongLong());
        m_filas.append(fila);
    }
    // A row that cannot be read (a damaged page) ends the loop like the last
    // row: it must not pass for the end of the data.
    const QSqlError lectura = q.lastError();
    q.finish();
    m_porLeer = QVector<bool>(m_filas.size(), false);
    if (lectura.isValid()) {
        const ErrorBT e = errorEn(c, lectura);
        m_error = e.descripcion;
        m_numeroError = e.numero;
        m_columnas.clear();
        m_filas.clear();
        m_claves.clear();
        return false;
    }
    m_con = &c;
    m_tabla = tabla;
    m_conClave = !tabla.isEmpty();
    m_abierto = true;
    m_actual = 0;
    return true;
}

// ---------------------------------------------------------------- conectar

bool conectar(Conexion& conexion, Registros& registros, const QString& sql, bool reabrir,
              const QVariantList& parametros)
{
    const QString comentario =
        QStringLiteral("No hay conexión de red. No puede acceder  a la base de datos del Servidor");
    registros.cerrar();
    if (!conexion.abierta() || reabrir) {
        if (!conexion.abrirActual(reabrir)) {
            RegistrarError({-2147467259, conexion.ultimoError()}, comentario, QStringLiteral("Module1"),
                           QStringLiteral("conectar"), 20, true);
            registros.m_error = conexion.ultimoError(); // the caller reads the reason from the set
            return false;
        }
    }
    // A server connection lost since the last statement (the server was
    // restarted, the network dropped) is opened again once for a query.
    static const QRegularExpression consulta(QStringLiteral("^\\s*select\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!registros.ejecutar(conexion, sql, parametros) &&
        !(sql.contains(consulta) && conexion.recuperar() && registros.ejecutar(conexion, sql, parametros))) {
        RegistrarError({registros.m_numeroError, registros.ultimoError()}, comentario,
                       QStringLiteral("Module1"), QStringLiteral("conectar"), 40, true);
        registros.cerrar();
        return false;
    }
    return true;
}

bool ejecutarSql(Conexion& conexion, const QString& sql, const QVariantList& parametros, QString* error)
{
    if (!conexion.abierta()) {
        if (!conexion.abrirActual(false)) {
            if (error)
                *error = conexion.ultimoError();
            return false;
        }
    }
    QSqlQuery propia;
    QSqlError fallo;
    QSqlQuery* q = ejecutarEn(conexion, sql, parametros, &propia, &fallo);
    if (!q) {
        if (error)
            *error = conexion.abierta() || conexion.comprobarPerdida() ? errorEn(conexion, fallo).descripcion
                                                                       : conexion.ultimoError();
        return false;
    }
    q->finish();
    return true;
}

int ejecutarSqlFilas(Conexion& conexion, const QString& sql, const QVariantList& parametros, QString* error)
{
    if (!conexion.abierta() && !conexion.abrirActual(false)) {
        if (error)
            *error = conexion.ultimoError();
        return -1;
    }
    QSqlQuery propia;
    QSqlError fallo;
    QSqlQuery* q = ejecutarEn(conexion, sql, parametros, &propia, &fallo);
    if (!q) {
        if (error)
            *error = conexion.abierta() || conexion.comprobarPerdida() ? errorEn(conexion, fallo).descripcion
                                                                       : conexion.ultimoError();
        return -1;
    }
    const int filas = q->numRowsAffected();
    q->finish();
    return filas;
}

// Runs a query for reading on the connection (opened when needed, recovered
// between transactions as every statement is); nullptr with the reason in
// *error when it cannot run.
static QSqlQuery* consultaAbierta(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                                  QSqlQuery* propia, QString* error)
{
    if (!conexion.abierta() && !conexion.abrirActual(false)) {
        if (error)
            *error = conexion.ultimoError();
        return nullptr;
    }
    QSqlError fallo;
    QSqlQuery* q = ejecutarEn(conexion, sql, parametros, propia, &fallo);
    if (!q && conexion.recuperar())
        q = ejecutarEn(conexion, sql, parametros, propia, &fallo);
    if (!q && error)
        *error = conexion.abierta() || conexion.comprobarPerdida() ? errorEn(conexion, fallo).descripcion
                                                                   : conexion.ultimoError();
    return q;
}

bool leerValorSql(Conexion& conexion, const QString& sql, const QVariantList& parametros, QVariant* valor,
                  QString* error)
{
    *valor = QVariant();
    QSqlQuery propia;
    QSqlQuery* q = consultaAbierta(conexion, sql, parametros, &propia, error);
    if (!q)
        return false;
    if (q->next())
        *valor = leido(q->value(0));
    q->finish();
    return true;
}

bool recorrerSql(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                 const std::function<void(const QSqlQuery&)>& porFila, QString* error)
{
    QSqlQuery propia;
    QSqlQuery* q = consultaAbierta(conexion, sql, parametros, &propia, error);
    if (!q)
        return false;
    while (q->next())
        porFila(*q);
    // A row that cannot be read (a damaged page) must not pass for the end.
    const QSqlError lectura = q->lastError();
    q->finish();
    if (lectura.isValid()) {
        if (error)
            *error = errorEn(conexion, lectura).descripcion;
        return false;
    }
    return true;
}
