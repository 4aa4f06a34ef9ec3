#include "data/Conectar.h"

#include "data/Dialecto.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QUrl>
#include <QUuid>
#include <cmath>
#include <cstring>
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

// Runs sql on the connection: on a server in one round trip, on SQLite with
// the statement it keeps prepared when there is one, else with a new one in
// *propia. The rows it gave back in *filas; false with the error in *fallo.
bool ejecutarEn(Conexion& c, const QString& sql, const QVariantList& params, QSqlQuery* propia,
                FilasSql* filas, QSqlError* fallo)
{
    // (A server connection busy with a statement of the driver's own goes
    // on through the driver.)
    if (auto* pg = static_cast<PGconn*>(c.manejadorPg());
        pg && (PQpipelineStatus(pg) != PQ_PIPELINE_OFF || PQtransactionStatus(pg) != PQTRANS_ACTIVE))
        return c.ejecutarPg(sql, params, filas, fallo);
    if (QSqlQuery* q = c.sentenciaPreparada(sql)) {
        for (int i = 0; i < params.size(); ++i)
            q->bindValue(i, params.at(i));
        if (q->exec()) {
            *filas = FilasSql(q);
            return true;
        }
        *fallo = q->lastError();
        q->finish();
        return false;
    }
    *propia = QSqlQuery(c.db());
    if (prepararYEjecutar(*propia, c.motor(), sql, params)) {
        *filas = FilasSql(propia);
        return true;
    }
    *fallo = propia->lastError();
    return false;
}

// The "?" marks of a statement as the server numbers them ($1, $2...),
// leaving literals, quoted names and comments alone.
QByteArray marcasPg(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 16);
    int n = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = texto.indexOf(c, i + 1);
            if (j < 0)
                j = static_cast<int>(texto.size()) - 1;
            r += texto.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && texto.mid(i, 2) == QLatin1String("--")) {
            int j = texto.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = static_cast<int>(texto.size()) - 1;
            r += texto.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('?')) {
            r += QLatin1Char('$') + QString::number(++n);
        } else {
            r += c;
        }
    }
    return r.toUtf8();
}

// A value as the server reads it in text form (binary values apart).
QByteArray textoPg(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isnan(d))
            return "NaN";
        if (std::isinf(d))
            return d > 0 ? "Infinity" : "-Infinity";
        return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toUtf8();
    case QMetaType::QDateTime:
        return v.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
    case QMetaType::QTime:
        return v.toTime().toString(Qt::ISODateWithMs).toUtf8();
    default:
        return v.toString().toUtf8();
    }
}

quint16 u16(const char* p)
{
    return static_cast<quint16>((static_cast<uchar>(p[0]) << 8) | static_cast<uchar>(p[1]));
}
quint32 u32(const char* p)
{
    return (quint32(u16(p)) << 16) | u16(p + 2);
}
quint64 u64(const char* p)
{
    return (quint64(u32(p)) << 32) | u32(p + 4);
}

// The Qt type a server type is read as.
QMetaType::Type tipoQt(Oid tipo)
{
    switch (tipo) {
    case 16:
        return QMetaType::Bool;
    case 17:
        return QMetaType::QByteArray;
    case 20:
        return QMetaType::LongLong;
    case 21:
    case 23:
        return QMetaType::Int;
    case 26:
        return QMetaType::UInt;
    case 700:
    case 701:
    case 1700:
        return QMetaType::Double;
    case 1082:
        return QMetaType::QDate;
    case 1083:
        return QMetaType::QTime;
    case 1114:
    case 1184:
        return QMetaType::QDateTime;
    default:
        return QMetaType::QString;
    }
}

// One value of a result in binary form.
QVariant valorPg(const PGresult* r, int fila, int col)
{
    const Oid tipo = PQftype(r, col);
    const QMetaType::Type qt = tipoQt(tipo);
    if (PQgetisnull(r, fila, col))
        return QVariant(QMetaType(qt));
    const char* p = PQgetvalue(r, fila, col);
    const int n = PQgetlength(r, fila, col);
    const QDate origen(2000, 1, 1);
    switch (tipo) {
    case 16:
        return n >= 1 && p[0] != 0;
    case 17:
        return QByteArray(p, n);
    case 20:
        return static_cast<qlonglong>(u64(p));
    case 21:
        return static_cast<int>(static_cast<qint16>(u16(p)));
    case 23:
        return static_cast<int>(static_cast<qint32>(u32(p)));
    case 26:
        return static_cast<uint>(u32(p));
    case 700: {
        const quint32 b = u32(p);
        float f;
        std::memcpy(&f, &b, sizeof f);
        return static_cast<double>(f);
    }
    case 701: {
        const quint64 b = u64(p);
        double d;
        std::memcpy(&d, &b, sizeof d);
        return d;
    }
    case 1700: {
        // Digits in base 10000, the first one weighted 10000^weight.
        const int digitos = u16(p);
        const int peso = static_cast<qint16>(u16(p + 2));
        const quint16 signo = u16(p + 4);
        if (signo == 0xC000)
            return std::nan("");
        double d = 0;
        for (int i = 0; i < digitos; ++i)
            d += u16(p + 8 + 2 * i) * std::pow(10000.0, peso - i);
        return signo == 0x4000 ? -d : d;
    }
    case 1082:
        return origen.addDays(static_cast<qint32>(u32(p)));
    case 1083:
        return QTime(0, 0).addMSecs(static_cast<int>(static_cast<qint64>(u64(p)) / 1000));
    case 1114:
    case 1184:
        return QDateTime(origen, QTime(0, 0), Qt::UTC).addMSecs(static_cast<qint64>(u64(p)) / 1000);
    case 3802: // jsonb: a version byte, then the text
        return QString::fromUtf8(p + 1, n - 1);
    default:
        return QString::fromUtf8(p, n);
    }
}

QSqlError errorPg(const PGresult* r, const PGconn* pg)
{
    const char* estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const QString texto = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg));
    return QSqlError(QStringLiteral("QPSQL: no se pudo ejecutar la sentencia"), texto.trimmed(),
                     estado ? QSqlError::StatementError : QSqlError::ConnectionError,
                     QString::fromLatin1(estado ? estado : ""));
}

// Whether a value goes to the database as NULL: as the Qt drivers bind it,
// a null text, byte array or date is NULL too.
bool nuloSql(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDate:
        return v.toDate().isNull();
    case QMetaType::QTime:
        return v.toTime().isNull();
    case QMetaType::QDateTime:
        return v.toDateTime().isNull();
    default:
        return false;
    }
}

// The values of a statement as libpq takes them.
struct ValoresPg {
    std::vector<QByteArray> datos;
    std::vector<const char*> valores;
    std::vector<int> largos, formatos;
    explicit ValoresPg(const QVariantList& params)
    {
        const size_t n = static_cast<size_t>(params.size());
        datos.resize(n);
        valores.assign(n, nullptr);
        largos.assign(n, 0);
        formatos.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const QVariant& v = params.at(static_cast<int>(i));
            if (nuloSql(v))
                continue;
            // Bytes travel as they are, never as escaped text.
            const bool binario = v.typeId() == QMetaType::QByteArray;
            datos[i] = binario ? v.toByteArray() : textoPg(v);
            valores[i] = datos[i].constData();
            largos[i] = static_cast<int>(datos[i].size());
            formatos[i] = binario ? 1 : 0;
        }
    }
};

// A statement on rows, which a connection prepares once and keeps.
bool sentenciaDeFilas(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(select|insert|update|delete|with)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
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
    return QCoreApplication::translate(
        "Conectar", "La base de datos está dañada y no se puede leer. Restaure una copia de seguridad "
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
               : QCoreApplication::translate("Conectar", "No existe la instalación %1.").arg(id);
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
    return QCoreApplication::translate(
        "Conectar", "Se ha perdido la conexión con el servidor de la base de datos en mitad de la "
                    "operación. No se ha guardado nada de ella; vuelva a intentarlo cuando el servidor "
                    "responda.");
}

// ---------------------------------------------------------------- ControladorPg

namespace {

// The program's own driver for a PostgreSQL server, straight over libpq:
// the connection request carries the session's settings (encoding, date
// style, the messages wanted), so that opening costs the connection's own
// round trip and nothing more; each statement is one round trip (parsed,
// bound and run together), values bound as parameters and results read in
// binary form, as Conexion::ejecutarPg reads them.
class ResultadoPg;

class ControladorPg : public QSqlDriver {
public:
    ControladorPg() = default;
    ~ControladorPg() override { close(); }

    bool hasFeature(DriverFeature f) const override
    {
        switch (f) {
        case Transactions:
        case QuerySize:
        case BLOB:
        case Unicode:
        case PreparedQueries:
            return true;
        default:
            return false;
        }
    }

    bool open(const QString& base, const QString& usuario, const QString& clave, const QString& servidor,
              int puerto, const QString& opciones) override
    {
        close();
        // As Qt's own driver builds it: each value quoted, the options
        // given as "clave=valor" separated by ";".
        auto citar = [](QString v) {
            v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
            v.replace(QLatin1Char('\''), QStringLiteral("\\'"));
            return QLatin1Char('\'') + v + QLatin1Char('\'');
        };
        QStringList partes;
        if (!servidor.isEmpty())
            partes << QStringLiteral("host=") + citar(servidor);
        if (!base.isEmpty())
            partes << QStringLiteral("dbname=") + citar(base);
        if (!usuario.isEmpty())
            partes << QStringLiteral("user=") + citar(usuario);
        if (!clave.isEmpty())
            partes << QStringLiteral("password=") + citar(clave);
        if (puerto != -1)
            partes << QStringLiteral("port=") + citar(QString::number(puerto));
        if (!opciones.isEmpty())
            partes << QString(opciones).replace(QLatin1Char(';'), QLatin1Char(' '));
        m_pg = PQconnectdb(partes.join(QLatin1Char(' ')).toUtf8().constData());
        if (PQstatus(m_pg) != CONNECTION_OK) {
            setLastError(QSqlError(QCoreApplication::translate("Conectar", "No se puede conectar"),
                                   QString::fromUtf8(PQerrorMessage(m_pg)).trimmed(),
                                   QSqlError::ConnectionError));
            setOpenError(true);
            PQfinish(m_pg);
            m_pg = nullptr;
            return false;
        }
        setOpen(true);
        setOpenError(false);
        return true;
    }

    void close() override
    {
        if (m_pg) {
            PQfinish(m_pg);
            m_pg = nullptr;
        }
        if (isOpen()) {
            setOpen(false);
            setOpenError(false);
        }
    }

    QSqlResult* createResult() const override;

    QVariant handle() const override { return QVariant::fromValue(static_cast<void*>(m_pg)); }

    bool beginTransaction() override { return orden("BEGIN", QSqlError::TransactionError); }
    bool commitTransaction() override
    {
        // The server answers the commit of a failed transaction with its
        // rollback: that is no commit.
        return orden("COMMIT", QSqlError::TransactionError, true);
    }
    bool rollbackTransaction() override { return orden("ROLLBACK", QSqlError::TransactionError); }

    PGconn* pg() const { return m_pg; }

private:
    bool orden(const char* sql, QSqlError::ErrorType tipo, bool comprobarRollback = false)
    {
        if (!m_pg) {
            setLastError(QSqlError(
                QString(),
                QCoreApplication::translate("Conectar", "La conexión con el servidor no está abierta."),
                tipo));
            return false;
        }
        PGresult* r = PQexec(m_pg, sql);
        const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK &&
                        !(comprobarRollback && qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0);
        if (!ok) {
            QSqlError e = errorPg(r, m_pg);
            setLastError(QSqlError(e.driverText(), e.databaseText(), tipo, e.nativeErrorCode()));
        }
        PQclear(r);
        return ok;
    }

    PGconn* m_pg = nullptr;
};

class ResultadoPg : public QSqlResult {
public:
    explicit ResultadoPg(const ControladorPg* c) : QSqlResult(c), m_controlador(c) {}

    QVariant handle() const override { return QVariant::fromValue(static_cast<void*>(m_r.get())); }

protected:
    QVariant data(int i) override
    {
        if (!m_r || at() < 0 || at() >= PQntuples(m_r.get()) || i < 0 || i >= PQnfields(m_r.get()))
            return {};
        return valorPg(m_r.get(), at(), i);
    }
    bool isNull(int i) override
    {
        return !m_r || at() < 0 || i < 0 || i >= PQnfields(m_r.get()) || PQgetisnull(m_r.get(), at(), i);
    }
    bool reset(const QString& sql) override
    {
        m_sql = sql;
        return ejecutar({});
    }
    bool prepare(const QString& sql) override
    {
        m_r.reset();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        m_sql = sql;
        return true;
    }
    bool exec() override
    {
        QVariantList valores;
        for (int i = 0; i < boundValueCount(); ++i)
            valores << boundValue(i);
        return ejecutar(valores);
    }
    bool fetch(int i) override
    {
        if (!m_r || i < 0 || i >= PQntuples(m_r.get()))
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return m_r && fetch(PQntuples(m_r.get()) - 1); }
    int size() override { return m_r && isSelect() ? PQntuples(m_r.get()) : -1; }
    int numRowsAffected() override { return m_r ? QByteArray(PQcmdTuples(m_r.get())).toInt() : -1; }
    QSqlRecord record() const override
    {
        QSqlRecord r;
        if (!m_r || !isSelect())
            return r;
        for (int i = 0; i < PQnfields(m_r.get()); ++i)
            r.append(QSqlField(QString::fromUtf8(PQfname(m_r.get(), i)),
                               QMetaType(tipoQt(PQftype(m_r.get(), i)))));
        return r;
    }

private:
    bool ejecutar(const QVariantList& params)
    {
        m_r.reset();
        setActive(false);
        setSelect(false);
        setAt(QSql::BeforeFirstRow);
        PGconn* pg = m_controlador->pg();
        if (!pg) {
            setLastError(QSqlError(
                QString(),
                QCoreApplication::translate("Conectar", "La conexión con el servidor no está abierta."),
                QSqlError::ConnectionError));
            return false;
        }
        const ValoresPg v(params);
        PGresult* r = PQexecParams(pg, marcasPg(m_sql).constData(), static_cast<int>(params.size()), nullptr,
                                   v.valores.data(), v.largos.data(), v.formatos.data(), 1);
        const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
            setLastError(errorPg(r, pg));
            PQclear(r);
            return false;
        }
        m_r = std::shared_ptr<pg_result>(r, PQclear);
        setSelect(estado == PGRES_TUPLES_OK);
        setActive(true);
        return true;
    }

    const ControladorPg* m_controlador;
    QString m_sql;
    std::shared_ptr<pg_result> m_r;
};

QSqlResult* ControladorPg::createResult() const
{
    return new ResultadoPg(this);
}

} // namespace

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
    // A server is reached through the program's own driver (ControladorPg).
    const bool servidor = destino.motor == Motor::PostgreSQL;
    if (QSqlDatabase::contains(m_nombre) &&
        servidor !=
            (dynamic_cast<ControladorPg*>(QSqlDatabase::database(m_nombre, false).driver()) != nullptr))
        QSqlDatabase::removeDatabase(m_nombre);
    QSqlDatabase db = QSqlDatabase::contains(m_nombre) ? QSqlDatabase::database(m_nombre, false)
                      : servidor ? QSqlDatabase::addDatabase(new ControladorPg, m_nombre)
                                 : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
    m_destino = destino;
    m_elegido = true;
    // A new connection knows none of the statements of the last one.
    m_enviadas.clear();
    olvidarSentencias();
    if (destino.motor == Motor::PostgreSQL) {
        if (!db.isValid()) {
            m_error = QCoreApplication::translate("Conectar", "No se puede conectar con %1: %2")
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
        // The session's settings travel with the connection request: no
        // statement is needed to set them once connected.
        opciones += QStringLiteral(";client_encoding=UTF8;options='-c client_min_messages=warning -c "
                                   "datestyle=ISO'");
        db.setConnectOptions(opciones);
        if (!db.open()) {
            m_error = QCoreApplication::translate("Conectar", "No se puede conectar con %1: %2")
                          .arg(DestinoBDs::describir(destino), Dialecto::errorConexion(db.lastError()));
            return false;
        }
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
            m_error =
                QCoreApplication::translate("Conectar", "No se puede abrir la base de datos %1").arg(archivo);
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
    // A connection the server has dropped is closed, or fails this query.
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
    // The server keeps the statements until the connection ends; after a
    // change of the tables they are prepared again under new names.
    m_preparadasPg.clear();
}

bool Conexion::ejecutarPg(const QString& sql, const QVariantList& params, FilasSql* filas, QSqlError* fallo)
{
    auto* pg = static_cast<PGconn*>(manejadorPg());
    if (!pg) {
        *fallo =
            QSqlError(QString(),
                      QCoreApplication::translate("Conectar", "La conexión con el servidor no está abierta."),
                      QSqlError::ConnectionError);
        return false;
    }
    // A statement on rows met for the first time is prepared and run in
    // the same round trip.
    if (!m_enviadas.isEmpty() || (sentenciaDeFilas(sql) && !m_preparadasPg.contains(sql))) {
        // Statements sent before it are answered in the same round trip.
        Enviada e;
        e.sql = sql;
        e.guardar = true;
        if (!enviarEnLote(sql, params, e)) {
            QSqlError perdido;
            recoger(nullptr, &perdido);
            *fallo = errorPg(nullptr, pg);
            return false;
        }
        return recoger(filas, fallo);
    }
    const ValoresPg v(params);
    const int n = static_cast<int>(params.size());
    PGresult* r = nullptr;
    if (sentenciaDeFilas(sql)) {
        // Prepared once per connection, then only its values travel.
        auto it = m_preparadasPg.constFind(sql);
        if (it == m_preparadasPg.constEnd()) {
            const QByteArray nombreSentencia = "voltrix_" + QByteArray::number(++m_numeroPg);
            PGresult* p = PQprepare(pg, nombreSentencia.constData(),
                                    marcasPg(Dialecto::sql(Motor::PostgreSQL, sql)).constData(), n, nullptr);
            if (!p || PQresultStatus(p) != PGRES_COMMAND_OK) {
                *fallo = errorPg(p, pg);
                PQclear(p);
                return false;
            }
            PQclear(p);
            it = m_preparadasPg.insert(sql, nombreSentencia);
        }
        r = PQexecPrepared(pg, it->constData(), n, v.valores.data(), v.largos.data(), v.formatos.data(), 1);
    } else {
        olvidarSentencias();
        r = PQexecParams(pg, marcasPg(Dialecto::sql(Motor::PostgreSQL, sql)).constData(), n, nullptr,
                         v.valores.data(), v.largos.data(), v.formatos.data(), 1);
    }
    const ExecStatusType estado = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
        *fallo = errorPg(r, pg);
        PQclear(r);
        // A statement the server no longer knows (its tables were changed
        // by another desk) is prepared again the next time.
        m_preparadasPg.remove(sql);
        return false;
    }
    *filas = FilasSql(std::shared_ptr<pg_result>(r, PQclear));
    return true;
}

bool Conexion::enviarEnLote(const QString& sql, const QVariantList& params, const Enviada& e)
{
    auto* pg = static_cast<PGconn*>(manejadorPg());
    if (!pg || (PQpipelineStatus(pg) == PQ_PIPELINE_OFF && PQenterPipelineMode(pg) != 1))
        return false;
    const ValoresPg v(params);
    const int n = static_cast<int>(params.size());
    const QByteArray texto = marcasPg(Dialecto::sql(Motor::PostgreSQL, sql));
    if (sentenciaDeFilas(sql)) {
        auto it = m_preparadasPg.constFind(sql);
        if (it == m_preparadasPg.constEnd()) {
            const QByteArray nombreSentencia = "voltrix_" + QByteArray::number(++m_numeroPg);
            if (PQsendPrepare(pg, nombreSentencia.constData(), texto.constData(), n, nullptr) != 1)
                return false;
            Enviada p = e;
            p.preparacion = true;
            p.guardar = false;
            m_enviadas.append(p);
            it = m_preparadasPg.insert(sql, nombreSentencia);
        }
        if (PQsendQueryPrepared(pg, it->constData(), n, v.valores.data(), v.largos.data(), v.formatos.data(),
                                1) != 1)
            return false;
    } else if (PQsendQueryParams(pg, texto.constData(), n, nullptr, v.valores.data(), v.largos.data(),
                                 v.formatos.data(), 1) != 1) {
        return false;
    }
    m_enviadas.append(e);
    return true;
}

bool Conexion::recoger(FilasSql* ultima, QSqlError* fallo)
{
    auto* pg = static_cast<PGconn*>(manejadorPg());
    if (m_enviadas.isEmpty() && (!pg || PQpipelineStatus(pg) == PQ_PIPELINE_OFF))
        return true;
    bool ok = true;
    QSqlError primero;
    auto fallar = [&](const QSqlError& e, const Enviada* en) {
        if (ok) {
            primero = e;
            // Only a statement sent ahead carries a step of its own.
            if (en && en->marca.paso != 0)
                m_marcaFallida = en->marca;
        }
        ok = false;
    };
    if (!pg || PQpipelineSync(pg) != 1) {
        fallar(errorPg(nullptr, pg), nullptr);
    } else {
        for (const Enviada& e : std::as_const(m_enviadas)) {
            PGresult* r = PQgetResult(pg);
            if (!r) {
                fallar(errorPg(nullptr, pg), &e);
                break;
            }
            const ExecStatusType estado = PQresultStatus(r);
            if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) {
                if (e.guardar && ultima) {
                    *ultima = FilasSql(std::shared_ptr<pg_result>(r, PQclear));
                    r = nullptr;
                }
            } else {
                if (estado != PGRES_PIPELINE_ABORTED)
                    fallar(errorPg(r, pg), &e);
                // Prepared again the next time (also one the server lost).
                if (e.preparacion || estado != PGRES_PIPELINE_ABORTED)
                    m_preparadasPg.remove(e.sql);
            }
            PQclear(r);
            // The end of this statement's answer.
            while (PGresult* resto = PQgetResult(pg))
                PQclear(resto);
        }
        // The end of the pipeline.
        for (int i = 0; i < 4 && PQstatus(pg) == CONNECTION_OK; ++i) {
            PGresult* r = PQgetResult(pg);
            const bool fin = r && PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (fin)
                break;
        }
    }
    m_enviadas.clear();
    if (pg)
        PQexitPipelineMode(pg);
    if (!ok) {
        if (!primero.isValid() || primero.databaseText().isEmpty())
            primero = errorPg(nullptr, pg);
        m_errorEnviadas = primero;
        if (m_transacciones > 0)
            m_fallida = true;
        if (fallo)
            *fallo = primero;
    }
    return ok;
}

bool Conexion::enviarPg(const QString& sql, const QVariantList& params, int paso, int vale)
{
    if (m_destino.motor != Motor::PostgreSQL || m_transacciones == 0 || m_perdida || !manejadorPg())
        return false;
    Enviada e;
    e.sql = sql;
    e.marca = {paso, vale};
    if (enviarEnLote(sql, params, e))
        return true;
    QSqlError perdido;
    recoger(nullptr, &perdido);
    return false;
}

bool Conexion::recogerPg(QSqlError* fallo)
{
    return recoger(nullptr, fallo);
}

// ---------------------------------------------------------------- FilasSql

FilasSql::FilasSql(std::shared_ptr<pg_result> pg) : m_pg(std::move(pg)) {}

bool FilasSql::next()
{
    if (m_q)
        return m_q->next();
    if (!m_pg || m_fila + 1 >= PQntuples(m_pg.get()))
        return false;
    ++m_fila;
    return true;
}

QVariant FilasSql::value(int i) const
{
    if (m_q)
        return m_q->value(i);
    if (!m_pg || m_fila < 0 || m_fila >= PQntuples(m_pg.get()) || i < 0 || i >= PQnfields(m_pg.get()))
        return {};
    return valorPg(m_pg.get(), m_fila, i);
}

int FilasSql::columnas() const
{
    if (m_q)
        return m_q->record().count();
    return m_pg ? PQnfields(m_pg.get()) : 0;
}

QString FilasSql::nombreColumna(int i) const
{
    if (m_q)
        return m_q->record().fieldName(i);
    return m_pg ? QString::fromUtf8(PQfname(m_pg.get(), i)) : QString();
}

bool FilasSql::esConsulta() const
{
    if (m_q)
        return m_q->isSelect();
    return m_pg && PQresultStatus(m_pg.get()) == PGRES_TUPLES_OK;
}

int FilasSql::filasAfectadas() const
{
    if (m_q)
        return m_q->numRowsAffected();
    return m_pg ? QByteArray(PQcmdTuples(m_pg.get())).toInt() : -1;
}

qint64 FilasSql::ultimaClave() const
{
    return m_q ? m_q->lastInsertId().toLongLong() : -1;
}

QSqlError FilasSql::errorLectura() const
{
    return m_q ? m_q->lastError() : QSqlError();
}

void FilasSql::terminar()
{
    if (m_q)
        m_q->finish();
    m_pg.reset();
    m_fila = -1;
}

void* Conexion::manejadorPg() const
{
    if (m_destino.motor != Motor::PostgreSQL || !abierta())
        return nullptr;
    const QVariant h = QSqlDatabase::database(m_nombre, false).driver()->handle();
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
    m_enviadas.clear();
    olvidarSentencias();
    m_numeroPg = 0;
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
    // Whoever talks to the server through the driver finds the statements
    // sent before answered first (a failure among them fails the
    // transaction).
    if (!m_enviadas.isEmpty()) {
        QSqlError fallo;
        const_cast<Conexion*>(this)->recoger(nullptr, &fallo);
    }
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
    m_con.m_marcaFallida.reset();
    m_con.m_errorEnviadas = QSqlError();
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
    bool ok = !m_con.m_fallida && !m_con.m_perdida;
    if (ok && !m_con.m_enviadas.isEmpty()) {
        // The commit travels with the statements sent before it.
        Conexion::Enviada e;
        e.sql = QStringLiteral("COMMIT");
        QSqlError fallo;
        ok = m_con.enviarEnLote(e.sql, {}, e) && m_con.recoger(nullptr, &fallo);
        if (!ok) {
            if (!m_con.m_enviadas.isEmpty())
                m_con.recoger(nullptr, &fallo);
            m_error = m_con.comprobarPerdida()
                          ? mensajeConexionPerdida()
                          : Dialecto::error(Motor::PostgreSQL, m_con.m_errorEnviadas).descripcion;
            terminarPerdida();
            m_con.m_transacciones = 0;
            m_con.m_fallida = false;
            terminarAcciones(false);
            return false;
        }
    } else if (ok) {
        ok = m_con.db().commit();
    }
    if (!ok && m_con.m_fallida && m_con.m_errorEnviadas.isValid()) {
        m_error = m_con.comprobarPerdida()
                      ? mensajeConexionPerdida()
                      : Dialecto::error(Motor::PostgreSQL, m_con.m_errorEnviadas).descripcion;
        terminarPerdida();
    } else if (!ok) {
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
        m_perdida = true;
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
        m_error = QCoreApplication::translate("Conectar", "Elemento no encontrado en la colección: %1")
                      .arg(ordinal);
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
        m_error =
            QCoreApplication::translate("Conectar", "Elemento no encontrado en la colección: %1").arg(nombre);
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
        m_error = QCoreApplication::translate("Conectar", "El conjunto de registros no se puede actualizar.");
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
        FilasSql q;
        if (!ejecutarEn(*m_con, sql, vals, &propia, &q, &fallo)) {
            m_error = errorEn(*m_con, fallo).descripcion;
            return false;
        }
        qint64 clave = -1;
        if (motor == Motor::PostgreSQL)
            clave = q.next() ? q.value(0).toLongLong() : -1;
        else
            clave = q.ultimaClave();
        q.terminar();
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
            m_error = QCoreApplication::translate("Conectar", "No hay un registro actual.");
            return false;
        }
        if (!cols.isEmpty()) {
            QStringList asign;
            for (const QString& c : std::as_const(cols))
                asign << c + QStringLiteral("=?");
            vals << m_claves.at(m_actual);
            FilasSql q;
            if (!ejecutarEn(*m_con,
                            QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid=?")
                                .arg(m_tabla, asign.join(QLatin1Char(','))),
                            vals, &propia, &q, &fallo)) {
                m_error = errorEn(*m_con, fallo).descripcion;
                return false;
            }
            q.terminar();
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
    FilasSql r;
    if (!ejecutarEn(
            *m_con,
            QStringLiteral("SELECT %1 FROM \"%2\" WHERE rowid=?").arg(sel.join(QLatin1Char(',')), m_tabla),
            {m_claves.at(m_actual)}, &propia, &r, &fallo))
        return;
    if (r.next()) {
        QVector<QVariant>& fila = m_filas[m_actual];
        for (int i = 0; i < m_columnas.size(); ++i)
            fila[i] = leido(r.value(i));
    }
    r.terminar();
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
    FilasSql q;
    if (!ejecutarEn(c, texto, params, &propia, &q, &fallo)) {
        const ErrorBT e = errorEn(c, fallo);
        m_error = e.descripcion;
        m_numeroError = e.numero;
        m_columnas.clear();
        return false;
    }
    if (!q.esConsulta()) {
        q.terminar();
        return true; // statement without rows: the set stays closed
    }
    const int desde = tabla.isEmpty() ? 0 : 1;
    // The server's own row key (PostgreSQL's "rowid" column, which a "*"
    // brings along) is not one of the table's columns.
    QVector<int> origen;
    const bool pg = c.motor() == Motor::PostgreSQL;
    for (int i = desde; i < q.columnas(); ++i) {
        const QString nombre = q.nombreColumna(i);
        if (pg && nombre == Dialecto::kFila)
            continue;
        m_columnas << (pg ? Dialecto::nombreColumna(tabla, nombre) : nombre);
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
    const QSqlError lectura = q.errorLectura();
    q.terminar();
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
    FilasSql q;
    if (!ejecutarEn(conexion, sql, parametros, &propia, &q, &fallo)) {
        if (error)
            *error = conexion.abierta() || conexion.comprobarPerdida() ? errorEn(conexion, fallo).descripcion
                                                                       : conexion.ultimoError();
        return false;
    }
    q.terminar();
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
    FilasSql q;
    if (!ejecutarEn(conexion, sql, parametros, &propia, &q, &fallo)) {
        if (error)
            *error = conexion.abierta() || conexion.comprobarPerdida() ? errorEn(conexion, fallo).descripcion
                                                                       : conexion.ultimoError();
        return -1;
    }
    const int filas = q.filasAfectadas();
    q.terminar();
    return filas;
}

// Runs a query for reading on the connection (opened when needed, recovered
// between transactions as every statement is); nullptr with the reason in
// *error when it cannot run.
static bool consultaAbierta(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                            QSqlQuery* propia, FilasSql* q, QString* error)
{
    if (!conexion.abierta() && !conexion.abrirActual(false)) {
        if (error)
            *error = conexion.ultimoError();
        return false;
    }
    QSqlError fallo;
    bool ok = ejecutarEn(conexion, sql, parametros, propia, q, &fallo);
    if (!ok && conexion.recuperar())
        ok = ejecutarEn(conexion, sql, parametros, propia, q, &fallo);
    if (!ok && error)
        *error = conexion.abierta() || conexion.comprobarPerdida() ? errorEn(conexion, fallo).descripcion
                                                                   : conexion.ultimoError();
    return ok;
}

bool leerValorSql(Conexion& conexion, const QString& sql, const QVariantList& parametros, QVariant* valor,
                  QString* error)
{
    *valor = QVariant();
    QSqlQuery propia;
    FilasSql q;
    if (!consultaAbierta(conexion, sql, parametros, &propia, &q, error))
        return false;
    if (q.next())
        *valor = leido(q.value(0));
    q.terminar();
    return true;
}

bool recorrerSql(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                 const std::function<void(const FilasSql&)>& porFila, QString* error)
{
    QSqlQuery propia;
    FilasSql q;
    if (!consultaAbierta(conexion, sql, parametros, &propia, &q, error))
        return false;
    while (q.next())
        porFila(q);
    // A row that cannot be read (a damaged page) must not pass for the end.
    const QSqlError lectura = q.errorLectura();
    q.terminar();
    if (lectura.isValid()) {
        if (error)
            *error = errorEn(conexion, lectura).descripcion;
        return false;
    }
    return true;
}

bool enviarSql(Conexion& conexion, const QString& sql, const QVariantList& parametros, int paso, int vale,
               QString* error)
{
    if (conexion.motor() == Motor::PostgreSQL && conexion.enTransaccion() && !conexion.perdida() &&
        conexion.abierta()) {
        if (conexion.enviarPg(sql, parametros, paso, vale))
            return true;
        if (error)
            *error =
                conexion.comprobarPerdida()
                    ? mensajeConexionPerdida()
                    : QCoreApplication::translate("Conectar", "No se pudo enviar la sentencia al servidor.");
        return false;
    }
    return ejecutarSql(conexion, sql, parametros, error);
}

namespace {

// The elements of one column of filas as a server array in text form, each
// element quoted: {"a","b",NULL}.
QByteArray arregloPg(const QVector<QVariantList>& filas, int columna)
{
    QByteArray a = "{";
    for (int i = 0; i < filas.size(); ++i) {
        if (i > 0)
            a += ',';
        const QVariant v = filas.at(i).value(columna);
        if (nuloSql(v)) {
            a += "NULL";
            continue;
        }
        const QByteArray t =
            v.typeId() == QMetaType::QByteArray ? "\\x" + v.toByteArray().toHex() : textoPg(v);
        a += '"';
        for (const char c : t) {
            if (c == '"' || c == '\\')
                a += '\\';
            a += c;
        }
        a += '"';
    }
    return a + '}';
}

} // namespace

bool insertarFilas(Conexion& conexion, const QString& tabla, const QStringList& columnas,
                   const QVector<QVariantList>& filas, int paso, QString* error, int* filaFallida)
{
    if (filaFallida)
        *filaFallida = -1;
    if (filas.isEmpty())
        return true;
    QStringList nombres;
    for (const QString& c : columnas)
        nombres << QLatin1Char('"') + c + QLatin1Char('"');
    if (conexion.motor() == Motor::PostgreSQL) {
        // One array a column: every row in one statement.
        QStringList arreglos;
        QVariantList valores;
        for (int i = 0; i < columnas.size(); ++i) {
            arreglos << QStringLiteral("CAST(? AS %1[])").arg(Dialecto::tipoServidor(tabla, columnas.at(i)));
            valores << QString::fromUtf8(arregloPg(filas, i));
        }
        const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) SELECT * FROM unnest(%3)")
                                .arg(tabla, nombres.join(QLatin1Char(',')), arreglos.join(QLatin1Char(',')));
        return enviarSql(conexion, sql, valores, paso, 1, error);
    }
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    const QString insertar = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                 .arg(tabla, nombres.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    for (int k = 0; k < filas.size(); ++k)
        if (!ejecutarSql(conexion, insertar, filas.at(k), error)) {
            if (filaFallida)
                *filaFallida = k;
            return false;
        }
    return true;
}

bool reemplazarFilas(Conexion& conexion, const QString& tabla, const QString& clave,
                     const QVariant& valorClave, const QStringList& columnas,
                     const QVector<QVariantList>& filas, int paso, QString* error)
{
    const QString borrar = QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\"=?").arg(tabla, clave);
    // On a server the delete is sent and the rows right after it.
    if (conexion.motor() == Motor::PostgreSQL)
        return enviarSql(conexion, borrar, {valorClave}, paso, 1, error) &&
               insertarFilas(conexion, tabla, columnas, filas, paso, error);
    return ejecutarSql(conexion, borrar, {valorClave}, error) &&
           insertarFilas(conexion, tabla, columnas, filas, paso, error);
}
