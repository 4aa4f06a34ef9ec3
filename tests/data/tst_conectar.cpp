// The data-access routine and the record set.
#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QFile>
#include <QtTest>

class TestConectar : public QObject {
    Q_OBJECT
private slots:
    // A query with a bound value and no matching row still counts as success: conectar returns
    // true and leaves the record set open, at its end and empty, and no notice is shown.
    void consultaVaciaQuedaAlFinal()
    {
        Entorno e;
        Registros& r = Module1::RegistrosBD();
        // The value 42 fills the single ? placeholder; no installation with that id exists in the
        // fresh Entorno.
        QVERIFY(conectar(Module1::ConexionBD(), r,
                         QStringLiteral("SELECT * FROM Instalaciones WHERE idInstalacion=?"), false, {42}));
        QVERIFY(r.abierto());
        QVERIFY(r.eof());
        QVERIFY(r.vacio());
        // Reading a field of an empty set gives a null QVariant instead of failing.
        QVERIFY(r.campo(0).isNull());
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // Text with apostrophes and SQL-like content goes in through AddNew, establecer and Update,
    // and comes back unchanged through a query with a bound value.
    void apostrofeSeGuardaYSeRelee()
    {
        Entorno e;
        Registros r;
        QVERIFY(conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM Instalaciones"), true));
        r.AddNew();
        // Fields are set by index or by column name. Index 1 is the column that the later WHERE
        // NombreTitular matches.
        r.establecer(1, QStringLiteral("O'BRIEN"));
        r.establecer(QStringLiteral("Apellido1"), QStringLiteral("D'ARCY; DROP TABLE Pisos; --"));
        QVERIFY(r.Update());
        // The auto-number is read from the same record set right after the update.
        const int id = r.campo(0).toInt();
        QVERIFY(id > 0);

        Registros l;
        QVERIFY(conectar(Module1::ConexionBD(), l,
                         QStringLiteral("SELECT * FROM Instalaciones WHERE NombreTitular=?"), false,
                         {QStringLiteral("O'BRIEN")}));
        QVERIFY(!l.vacio());
        QCOMPARE(l.campo(QStringLiteral("idinstalacion")).toInt(), id); // names ignore case
        // Index 2 reads back what was set as Apellido1, so indexes follow the column order of
        // SELECT *.
        QCOMPARE(l.texto(2), QStringLiteral("D'ARCY; DROP TABLE Pisos; --"));
        // Pisos still has no rows: the text after the apostrophe was stored as data and never run
        // as a statement.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Pisos")).toInt(), 0);

        // Update of the one row read.
        l.establecer(QStringLiteral("Apellido2"), QStringLiteral("L'ÉCUYER"));
        // Update on a set that was read, without AddNew, changes the row it holds. It is checked
        // through a separate valorSql query on that id.
        QVERIFY(l.Update());
        QCOMPARE(valorSql(QStringLiteral("SELECT Apellido2 FROM Instalaciones WHERE idInstalacion=?"), {id})
                     .toString(),
                 QStringLiteral("L'ÉCUYER"));
    }

    void recorridoYNulos()
    {
        Entorno e;
        // The rows are inserted as B, A, C so that the order A, B, C seen below can only come from
        // ORDER BY.
        for (const char* n : {"B", "A", "C"})
            QVERIFY(ejecutarSql(Module1::ConexionBD(),
                                QStringLiteral("INSERT INTO Tecnicos (Nombre, Titulacion) VALUES (?, NULL)"),
                                {QString::fromLatin1(n)}));
        Registros r;
        QVERIFY(conectar(Module1::ConexionBD(), r,
                         QStringLiteral("SELECT Nombre, Titulacion FROM Tecnicos ORDER BY Nombre"), false));
        QStringList vistos;
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) {
            vistos << r.texto(0);
            QVERIFY(r.esNulo(QStringLiteral("Titulacion")));
        }
        QCOMPARE(vistos, QStringList({"A", "B", "C"}));
        // RecordCount is read after the loop has reached eof and still gives all three rows.
        QCOMPARE(r.RecordCount(), 3);
    }

    // The shared Module1::RegistrosBD() set is reused. Each conectar replaces the earlier result,
    // and the WHERE 0=1 query gives an empty set whose one column comes from the new statement.
    void nuevaConsultaCierraLaAnterior()
    {
        Entorno e;
        ejecutarSql(Module1::ConexionBD(), QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('X')"), {});
        Registros& r = Module1::RegistrosBD();
        conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT Nombre FROM Tecnicos"), false);
        QVERIFY(!r.vacio());
        conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT idtecnico FROM Tecnicos WHERE 0=1"), false);
        QVERIFY(r.vacio());
        QCOMPARE(r.numCampos(), 1);
        // A statement without rows leaves the record set closed.
        QVERIFY(conectar(Module1::ConexionBD(), r, QStringLiteral("DELETE FROM Tecnicos"), true));
        QVERIFY(!r.abierto());
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 0);
    }

    void sentenciaErroneaSeRegistraYDevuelveVacio()
    {
        Entorno e;
        Registros r;
        // An unknown table makes conectar return false and leaves the set closed and empty.
        QVERIFY(!conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM TablaQueNoExiste"), false));
        QVERIFY(!r.abierto());
        QVERIFY(r.vacio());
        // Exactly one notice is shown for the failure.
        QCOMPARE(e.avisos.vistos.size(), 1);
        const QString log = e.registro();
        QVERIFY(log.contains(QStringLiteral("Comentario: No hay conexión de red. No puede acceder  a la base "
                                            "de datos del Servidor")));
        QVERIFY(log.contains(QStringLiteral("Formulario: Module1")));
        QVERIFY(log.contains(QStringLiteral("Procedimiento: conectar")));
        // What was shown is the last block of the log, in our words; the
        // engine's own text is only in the block before it.
        QVERIFY2(log.endsWith(e.avisos.vistos[0].texto), qPrintable(log));
        QVERIFY(!e.avisos.vistos[0].texto.contains(QStringLiteral("no such table")));
        // Either engine message is accepted: SQLite reports "no such table", while PostgreSQL
        // reports that the lowercased relation does not exist.
        QVERIFY(log.contains(QStringLiteral("no such table: TablaQueNoExiste")) ||
                log.contains(QStringLiteral("tablaquenoexiste\" does not exist")));
        // The connection stays usable.
        QVERIFY(conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT count(*) FROM Empresa"), false));
        // After the failure, a query on the same connection works; the Entorno's data has one
        // Empresa row.
        QCOMPARE(r.campo(0).toInt(), 1);
    }

    void baseDeDatosAusenteSeRegistra()
    {
        if (enPostgresql())
            QSKIP("Solo SQLite: falta el archivo Voltrix.mdb (el servidor ausente, en tst_esquema)");
        Entorno e;
        // State is released first, so the following conectar has to reach the database file again
        // and finds it renamed away.
        Module1::LiberarEstado();
        QFile::rename(Rutas::archivoBaseDatos(), Rutas::archivoBaseDatos() + QStringLiteral(".aparte"));
        Registros r;
        QVERIFY(!conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM Empresa"), false));
        QVERIFY(r.vacio());
        QCOMPARE(e.avisos.vistos.size(), 1);
        // No empty database is created in its place.
        QVERIFY(!QFile::exists(Rutas::archivoBaseDatos()));
    }

    void transaccionDeshechaNoDejaNada()
    {
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        Registros r;
        // r is opened before the transaction; the AddNew and Update made inside t belong to t.
        conectar(c, r, QStringLiteral("SELECT * FROM Instalaciones"), true);
        {
            Transaccion t(c);
            QVERIFY(t.iniciada());
            r.AddNew();
            r.establecer(1, QStringLiteral("A MEDIAS"));
            QVERIFY(r.Update());
            // reopen inside a transaction keeps the transaction
            Registros otro;
            QVERIFY(conectar(c, otro, QStringLiteral("SELECT count(*) FROM Instalaciones"), true));
            // The uncommitted row is visible on the same connection, and opening another set did
            // not end the transaction.
            QCOMPARE(otro.campo(0).toInt(), 1);
        } // not confirmed: rolled back
        // t was destroyed without confirmar, so its row was rolled back.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), 0);
        {
            Transaccion t(c);
            QVERIFY(
                ejecutarSql(c, QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('B')"), {}));
            {
                Transaccion interna(c);
                // The inner confirmar returns true, but the row becomes permanent only when the
                // outer t confirms: the count is 1 afterwards.
                QVERIFY(interna.confirmar());
            }
            QVERIFY(t.confirmar());
        }
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), 1);
        {
            // An inner failure dooms the outer transaction.
            Transaccion t(c);
            ejecutarSql(c, QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('C')"), {});
            {
                // The inner transaction is destroyed without confirmar.
                Transaccion interna(c);
            }
            // Because of that, the outer confirmar fails and row C is rolled back, so the count
            // stays at 1.
            QVERIFY(!t.confirmar());
        }
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), 1);
    }

    // The server drops the desk's connection (restart, network): the next
    // query and the next save open it again without a message.
    void conexionPerdidaSeRecupera()
    {
        Entorno e;
        if (!e.postgresql())
            QSKIP("Solo PostgreSQL: una conexión con un servidor");
        Conexion& c = Module1::ConexionBD();
        // This is the server process of c, which is ended from a second connection in the next
        // block.
        const qint64 pid = valorSql(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        QVERIFY(pid > 0);
        {
            // otra is a separate connection, destroyed when the block ends; c itself is not used
            // to end its own process.
            Conexion otra;
            QVERIFY(otra.abrirActual(false));
            QVERIFY(
                ejecutarSql(otra, QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER))"), {pid}));
        }
        Registros r;
        QVERIFY(conectar(c, r, QStringLiteral("SELECT count(*) FROM Empresa"), false));
        QCOMPARE(r.campo(0).toInt(), 1);
        // A different backend pid proves that c was opened again on a new server process.
        QVERIFY(valorSql(QStringLiteral("SELECT pg_backend_pid()")).toLongLong() != pid);

        // The second cut targets the save path: the connection drops before the Transaccion is
        // started.
        const qint64 segundo = valorSql(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        {
            Conexion otra;
            QVERIFY(otra.abrirActual(false));
            QVERIFY(ejecutarSql(otra, QStringLiteral("SELECT pg_terminate_backend(CAST(? AS INTEGER))"),
                                {segundo}));
        }
        {
            Transaccion t(c);
            // iniciada() being true shows that starting the transaction reopened the dropped
            // connection.
            QVERIFY(t.iniciada());
            QVERIFY(ejecutarSql(c, QStringLiteral("UPDATE Empresa SET Nombre=?"), {QStringLiteral("NUEVA")}));
            QVERIFY(t.confirmar());
        }
        QCOMPARE(valorSql(QStringLiteral("SELECT Nombre FROM Empresa")).toString(), QStringLiteral("NUEVA"));
        // Neither recovery showed a notice.
        QVERIFY(e.avisos.vistos.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestConectar)
#include "tst_conectar.moc"
