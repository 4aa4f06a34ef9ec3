#pragma once
// Data access. Every query of the program goes through conectar() and a record
// set (Registros): end-of-file, move next, fields by ordinal and by name,
// add-new and update. Values always travel as bound parameters ("?" in the SQL
// text), never spliced into it.

#include "data/DestinoBD.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The address SQLite opens for a database file: a file: URI with the path
// escaped, opening an existing file for reading and writing (or only for
// reading when lectura is true).
QString uriBaseDatos(const QString& archivo, bool lectura = false);
// Whether a database file is read-only: the file or its folder cannot be
// written, or their owner's write permission is off (which holds also for
// the administrator). Such a database is opened read-only.
bool soloLectura(const QString& archivo);
// Whether a native SQLite error code says the file is damaged (or not a
// database), and the message the user reads then.
bool esDanada(int codigoNativo);
QString mensajeDanada();
class Conexion;
// What the user reads when installation `id` is not found: on a database
// file a damaged page of the installations' table hides rows without any
// error, so the table is checked first and a damaged one is said so
// (mensajeDanada()); else "No existe la instalación N.".
QString mensajeNoExiste(Conexion& c, int id);
// Whether the SQLite file's table `tabla` fails SQLite's quick check (false
// on a server, whose storage is its own).
bool tablaDanada(Conexion& c, const QString& tabla);
// What the user reads when the server connection drops in the middle of an
// operation: nothing of it was kept.
QString mensajeConexionPerdida();
// Why the connection's last operation failed (a transaction that would not
// start or commit), in Spanish; the driver's own words go to the error log.
QString errorUltimaOperacion(Conexion& c);

struct pg_result;

// The rows one statement gave back, read as from a QSqlQuery: next() moves
// onto the following row, value() reads a column of it. On SQLite it reads
// the statement itself; on a server it holds the whole answer.
class FilasSql {
public:
    FilasSql() = default;
    explicit FilasSql(QSqlQuery* q) : m_q(q) {}
    explicit FilasSql(std::shared_ptr<pg_result> pg);

    bool next();
    QVariant value(int i) const;
    int columnas() const;
    QString nombreColumna(int i) const;
    bool esConsulta() const; // the statement returns rows
    int filasAfectadas() const;
    // The row key of the last row a SQLite insert made (-1 on a server).
    qint64 ultimaClave() const;
    // Why reading a row failed (invalid when it did not).
    QSqlError errorLectura() const;
    void terminar();

private:
    QSqlQuery* m_q = nullptr;
    std::shared_ptr<pg_result> m_pg;
    int m_fila = -1;
};

// One database connection (ConexionBD or one a caller opens for itself).
class Conexion {
public:
    explicit Conexion(QString nombre = QString());
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    // Opens the database file (closing it first when reabrir is true and no
    // transaction is in progress). Returns false with ultimoError() set.
    bool abrir(const QString& archivo, bool reabrir);
    // Opens a database of either engine. A server is reached through the
    // program's own driver over libpq, the session's settings carried by the
    // connection request: opening costs one round trip.
    bool abrirDestino(const DestinoBD& destino, bool reabrir);
    // Opens the database this connection was last opened on, or else the
    // program's current one (VOLTRIX_DB, the settings, the data root's file).
    bool abrirActual(bool reabrir);
    void cerrar();
    bool abierta() const;
    // After a failed statement outside a transaction: when the server
    // connection itself is gone, opens it again and returns true (the caller
    // may repeat a query once). False on SQLite, inside a transaction, or
    // when the connection still answers.
    bool recuperar();
    QSqlDatabase db() const;
    QString nombre() const { return m_nombre; }
    QString archivo() const { return m_destino.archivo; }
    Motor motor() const { return m_destino.motor; }
    const DestinoBD& destino() const { return m_destino; }
    QString ultimoError() const { return m_error; }

    bool enTransaccion() const { return m_transacciones > 0; }
    // Whether the server connection dropped inside the current transaction.
    // The transaction is then lost as a whole: every further statement and
    // its commit fail with mensajeConexionPerdida(), and the connection is
    // opened again only for the next transaction or query.
    bool perdida() const { return m_perdida; }
    // After a failed statement: inside a transaction on a server whose
    // connection is gone, marks the transaction lost and returns true.
    bool comprobarPerdida();
    // The connection's native libpq handle (nullptr on SQLite or when closed).
    void* manejadorPg() const;
    // A statement of this connection prepared once and kept while it stays
    // open (SQLite; reads and writes of rows only): the caller binds, runs
    // and finish()es it. nullptr when it is not kept: the caller prepares a
    // statement of its own.
    QSqlQuery* sentenciaPreparada(const QString& sql);
    // Forgets the kept statements (after the tables change).
    void olvidarSentencias();
    // On a server: runs sql with its values in one round trip, with the
    // statement the connection prepared for it the first time (a statement
    // on rows) or unprepared (any other). Pictures and other binary values
    // travel as bytes both ways. False with the server's error in *fallo.
    bool ejecutarPg(const QString& sql, const QVariantList& params, FilasSql* filas, QSqlError* fallo);
    // Inside a transaction on a server: sends sql without waiting for its
    // answer, which comes back with the next statement that waits for one
    // or with the commit (several statements, one round trip). A failure
    // then fails that statement, or the commit, and the whole transaction;
    // marcaFallida() tells which of the sent statements it was. False when
    // it cannot be sent (not a server, no transaction): the caller runs it.
    bool enviarPg(const QString& sql, const QVariantList& params, int paso, int vale);
    // Waits for the answers of the statements sent and not yet answered.
    // False, with the server's error, when one of them failed.
    bool recogerPg(QSqlError* fallo);
    struct Marca {
        int paso = 0;
        int vale = 0;
    };
    // The step of the sent statement that failed in this transaction.
    std::optional<Marca> marcaFallida() const { return m_marcaFallida; }

private:
    friend class Transaccion;
    QString m_nombre;
    DestinoBD m_destino;
    bool m_elegido = false; // opened on a destination of its own
    QString m_error;
    int m_transacciones = 0;
    bool m_fallida = false;
    bool m_perdida = false;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_sentencias;
    std::vector<std::function<void(bool)>> m_alTerminar; // of the outermost transaction
    QHash<QString, QByteArray> m_preparadasPg;           // SQL text -> name of the server's statement
    int m_numeroPg = 0;
    // Statements sent in pipeline and not yet answered, in order.
    struct Enviada {
        QString sql;
        bool preparacion = false; // the answer of its preparation
        bool guardar = false;     // the answer the caller waits for
        Marca marca;
    };
    QVector<Enviada> m_enviadas;
    std::optional<Marca> m_marcaFallida;
    QSqlError m_errorEnviadas;
    bool enviarEnLote(const QString& sql, const QVariantList& params, const Enviada& e);
    bool recoger(FilasSql* ultima, QSqlError* fallo);
};

// One transaction on a connection. Rolls back on destruction unless
// confirmar() succeeded. Nested transactions join the outer one: only the
// outermost commits, and an inner rollback makes the outermost roll back
// (its confirmar() then returns false).
class Transaccion {
public:
    explicit Transaccion(Conexion& c);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    bool iniciada() const { return m_iniciada; }
    bool confirmar();
    void deshacer();
    // What goes with the data and follows the outcome of the outermost
    // transaction (files put in place, their earlier copies kept aside):
    // `accion` runs once, when the outermost one ends, with true when it
    // committed and false when it rolled back; the last registered runs first.
    void alTerminar(std::function<void(bool confirmada)> accion);
    // Why confirmar() failed: the server's reason, or mensajeConexionPerdida().
    QString error() const { return m_error; }
    // Whether it failed because the server connection was lost (nothing of
    // it reached the server).
    bool perdida() const { return m_perdida; }

private:
    void terminarPerdida();
    void terminarAcciones(bool confirmada);
    Conexion& m_con;
    QString m_error;
    bool m_iniciada = false;
    bool m_externa = false;
    bool m_terminada = false;
    bool m_perdida = false;
};

// A record set: the rows of the last query, held in memory, with a cursor.
// A set opened on "SELECT ... FROM <one table> ..." is writable: setting
// fields and calling Update() writes the current row back; AddNew() starts a
// new row that Update() inserts.
class Registros {
public:
    Registros() = default;

    bool abierto() const { return m_abierto; }
    void cerrar();

    bool eof() const;
    bool bof() const;
    // The reading convention: nothing to read.
    bool vacio() const { return eof() || bof(); }
    void MoveFirst();
    void MoveNext();
    int RecordCount() const { return static_cast<int>(m_filas.size()); }
    // Position of the current row, from 1 (meaningful only on a row).
    int AbsolutePosition() const { return m_actual + 1; }

    int numCampos() const { return static_cast<int>(m_columnas.size()); }
    QString nombreCampo(int ordinal) const;
    int ordinal(const QString& nombre) const; // -1 when absent (case-insensitive)

    QVariant campo(int ordinal) const;
    QVariant campo(const QString& nombre) const;
    // Text of a field; a Null field reads as empty text.
    QString texto(int ordinal) const { return campo(ordinal).toString(); }
    QString texto(const QString& nombre) const { return campo(nombre).toString(); }
    bool esNulo(int ordinal) const { return campo(ordinal).isNull(); }
    bool esNulo(const QString& nombre) const { return campo(nombre).isNull(); }

    // Writing: set fields of the current (or new) row, then Update().
    void AddNew();
    bool establecer(int ordinal, const QVariant& valor);
    bool establecer(const QString& nombre, const QVariant& valor);
    bool Update();
    // The key (rowid) of the current row; after an insert, of the new row.
    qint64 claveActual() const;
    QString ultimoError() const { return m_error; }

private:
    friend bool conectar(Conexion&, Registros&, const QString&, bool, const QVariantList&);
    bool ejecutar(Conexion& c, const QString& sql, const QVariantList& params);
    // A row just inserted is read back (defaults, the auto-number) only when
    // one of its fields is asked for.
    void releer() const;

    Conexion* m_con = nullptr;
    bool m_abierto = false;
    QString m_tabla; // writable when not empty
    bool m_conClave = false;
    QStringList m_columnas;
    mutable QVector<QVector<QVariant>> m_filas;
    QVector<qint64> m_claves;
    mutable QVector<bool> m_porLeer; // rows inserted and not read back yet
    int m_actual = 0;
    bool m_nuevo = false;
    QVector<QVariant> m_pendiente;
    QVector<bool> m_cambiado;
    QString m_error;
    int m_numeroError = 0;
};

// Runs sql on the connection (opening it on first use, reopening it when
// reabrir is true) and leaves the result in the record set. Statements that
// return no rows leave the record set closed. Any error is logged with the
// comment "No hay conexión de red. No puede acceder  a la base de datos del
// Servidor" and shown; the record set then stays closed and false is returned.
bool conectar(Conexion& conexion, Registros& registros, const QString& sql, bool reabrir,
              const QVariantList& parametros = {});

// Runs one statement that returns no rows inside the caller's error handling:
// no message, no log. For code that must roll back a transaction on failure.
bool ejecutarSql(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                 QString* error = nullptr);

// The same for INSERT/UPDATE/DELETE: the number of rows the statement
// changed, or -1 when it failed (the reason in *error).
int ejecutarSqlFilas(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                     QString* error = nullptr);

// Runs a query and hands each row to porFila straight from the statement,
// keeping none: for long lists read once. Quiet like ejecutarSql; false with
// the reason in *error when the query or the reading of a row fails.
bool recorrerSql(Conexion& conexion, const QString& sql, const QVariantList& parametros,
                 const std::function<void(const FilasSql&)>& porFila, QString* error = nullptr);

// Reads the first column of the first row of a query, quietly: *valor is an
// invalid QVariant when there is no row; false with the reason in *error
// when the query fails.
bool leerValorSql(Conexion& conexion, const QString& sql, const QVariantList& parametros, QVariant* valor,
                  QString* error = nullptr);

// Runs one statement that returns no rows, as ejecutarSql does; inside a
// transaction on a server it is only sent (Conexion::enviarPg), marked with
// the caller's step and loop counter, and its failure fails the next
// statement that waits for an answer, or the commit.
bool enviarSql(Conexion& conexion, const QString& sql, const QVariantList& parametros, int paso, int vale,
               QString* error = nullptr);

// Replaces the rows of tabla whose column clave holds valorClave by filas,
// each the values of columnas in that order. On a server the whole is one
// statement whatever the number of rows (sent as enviarSql does); on SQLite
// a delete and one kept statement per row.
bool reemplazarFilas(Conexion& conexion, const QString& tabla, const QString& clave,
                     const QVariant& valorClave, const QStringList& columnas,
                     const QVector<QVariantList>& filas, int paso, QString* error = nullptr);
// Adds filas to tabla, each the values of columnas in that order, in that
// order: on a server one statement whatever the number of rows (sent as
// enviarSql does); on SQLite one kept statement per row, and *filaFallida
// (when given) is the index of the row refused, -1 otherwise.
bool insertarFilas(Conexion& conexion, const QString& tabla, const QStringList& columnas,
                   const QVector<QVariantList>& filas, int paso, QString* error = nullptr,
                   int* filaFallida = nullptr);
