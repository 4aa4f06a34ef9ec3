#pragma once
// A write that fails on purpose, on either engine: a trigger that aborts the
// statement with a message of ours before a row of a table is inserted,
// updated or deleted, when a condition holds. The condition is one SQL text
// for both engines ("NEW.Idfila = 2", "(SELECT count(*) FROM CuadroResumen) >= 4");
// on SQLite it is the trigger's WHEN, on PostgreSQL the IF of a plpgsql
// function run FOR EACH ROW.

#include <QString>

class Conexion;

class FalloBD {
public:
    // suceso: "INSERT", "UPDATE" or "DELETE"; condicion empty: every row.
    FalloBD(Conexion& c, const QString& tabla, const QString& suceso, const QString& condicion,
            const QString& mensaje);
    ~FalloBD(); // quitar()
    FalloBD(const FalloBD&) = delete;
    FalloBD& operator=(const FalloBD&) = delete;

    // Whether the trigger was created (the reason in error() when not).
    bool creado() const { return m_creado; }
    QString error() const { return m_error; }
    // Removes the trigger; true when it is gone.
    bool quitar();

private:
    Conexion& m_con;
    QString m_tabla;
    bool m_creado = false;
    QString m_error;
};
