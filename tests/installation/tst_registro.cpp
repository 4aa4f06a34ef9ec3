// The installation record: box-to-column map, one save in one transaction,
// reading back.

#include "ColumnasEsperadas.h"
#include "Entorno.h"
#include "FalloBD.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/RegistroInstalacion.h"

#include <QtTest>
#include <optional>

using namespace RegistroInstalacion;

// Tests for saving and reading one installation record through guardarInstalacion and
// leerInstalacion; each test builds a fresh Entorno, so rows from one test are not seen by the
// next.
class TestRegistro : public QObject {
    Q_OBJECT

    static Conexion& con() { return Module1::ConexionBD(); }

    // The first cell of every stored floor row, in order.
    static QVariantList celdasPisos()
    {
        Registros r;
        // A failed read returns a one-item list holding a marker rather than an empty list, so it
        // cannot quietly equal a snapshot taken when there were no floor rows.
        if (!conectar(con(), r, QStringLiteral("select Celda0 from Pisos order by idInstalacion, Idfila"),
                      false))
            return {QStringLiteral("(no se pudo leer)")};
        QVariantList l;
        // Walks the cursor from the first row to eof, keeping only column 0 of each row.
        for (; !r.eof(); r.MoveNext())
            l << r.campo(0);
        return l;
    }

    // A sample record with accents, apostrophes and a line break in observaciones, so guardarYLeer
    // can check that these reach the database and come back intact.
    static DatosInstalacion ejemplo()
    {
        DatosInstalacion d;
        d.cajas[1] = QStringLiteral("Seán O'Brien");
        d.cajas[2] = QStringLiteral("Ibáñez");
        d.cajas[4] = QStringLiteral("Calle Ñandú");
        d.cajas[6] = QStringLiteral("B4812345");
        d.cajas[11] = QStringLiteral("1234567");
        // Kept apart from box 11; guardarYLeer expects the dni column to hold "1234567L", the
        // number followed by this letter.
        d.letraNif11 = QStringLiteral("L");
        d.cajas[12] = QStringLiteral("Gran Vía de Don Diego López de Haro");
        // Keeps only the first 30 characters of the street name.
        d.cajas[12].truncate(30);
        d.cajas[18] = QStringLiteral("BILBAO");
        d.cajas[21] = QStringLiteral("local de O'Brien");
        d.cajas[25] = QStringLiteral("9200");
        d.cajas[40] = QStringLiteral("12b");
        d.cajas[41] = QStringLiteral("48");
        d.cajas[42] = QStringLiteral("48");
        d.cajas[43] = QStringLiteral("20");
        d.cajas[44] = QStringLiteral("1");
        d.cajas[45] = QStringLiteral("20");
        d.cajas[46] = QStringLiteral("1");
        d.territorio = d.territorioInstalacion = QStringLiteral("BIZKAIA");
        d.numeroTipo = 5;
        d.tipo = QStringLiteral("E 2");
        d.numeroSubTipo = 2;
        d.fecha = QDate(2024, 3, 15);
        d.rbt2002 = true;
        d.memoria = true;
        d.observaciones = QStringLiteral("Línea 1\nLínea 2 'citada'");
        // Read together with box 23: guardarYLeer expects TensionOtra -1, Tension400 0 and Tension
        // "380" for this choice.
        d.opcionTension = 2;
        d.cajas[23] = QStringLiteral("380");
        // guardarYLeer expects this supplier to be stored as CODSUMINISTRADORA "R1-001".
        d.idSuministradora = 1;
        // Floor-row data; guardarYLeer expects three rows in Pisos for this sample and tension1
        // "2" for entry 0.
        d.tipoUso[0] = QStringLiteral("Vivienda");
        d.tension[0] = 2;
        d.pisos[0][0] = QStringLiteral("Portal ñ");
        d.pisos[0][13] = QStringLiteral("12,5");
        d.tipoUso[3] = QStringLiteral("Trasteros");
        d.tension[3] = 1;
        return d;
    }

    // The column name is wrapped in double quotes so it is matched literally, whatever its case;
    // the id is bound as a parameter.
    static QVariant columna(int id, const QString& col)
    {
        return valorSql(QStringLiteral("select \"%1\" from Instalaciones where idInstalacion=?").arg(col),
                        {id});
    }

private slots:
    // Box n is given the value 100 + n (box 12 gets 112), so a box stored in the wrong column
    // shows up as a mismatched number.
    void mapaDeCajas()
    {
        Entorno e;
        // Every box stored by position lands in the column the form means.
        const QStringList nombres =
            columnasPosicionalesInstalaciones() + columnasVersion3Instalaciones().mid(0, 7);
        DatosInstalacion d;
        for (int caja = 1; caja <= 46; ++caja)
            d.cajas[caja] = QString::number(100 + caja);
        int id = 0;
        ErrorGuardar err;
        QVERIFY(guardarInstalacion(con(), d, &id, {}, &err));
        for (int caja = 1; caja <= 46; ++caja) {
            // Column to box must undo box to column for every box in range.
            QCOMPARE(cajaDeColumna(columnaDeCaja(caja)), caja);
            const QVariant v = columna(id, nombres[caja - 1]);
            QVERIFY2(v.toLongLong() == 100 + caja, qPrintable(nombres[caja - 1]));
        }
        // Box numbers outside 1..46 have no column and map to -1.
        QCOMPARE(columnaDeCaja(0), -1);
        QCOMPARE(columnaDeCaja(47), -1);
        QCOMPARE(columnaDeCaja(999), -1);
    }

    void guardarYLeer()
    {
        Entorno e;
        const DatosInstalacion d = ejemplo();
        int id = 0;
        ErrorGuardar err;
        QVERIFY(guardarInstalacion(con(), d, &id, {}, &err));
        QVERIFY(id > 0);
        // Stored in upper case, apostrophes and accents intact, the named rules.
        QCOMPARE(columna(id, "NombreTitular").toString(), QStringLiteral("SEÁN O'BRIEN"));
        QCOMPARE(columna(id, "Domicilio").toString(), QStringLiteral("CALLE ÑANDÚ"));
        QCOMPARE(columna(id, "dni").toString(), QStringLiteral("1234567L"));
        QCOMPARE(columna(id, "Nif").toString(), QStringLiteral("B4812345"));
        QCOMPARE(columna(id, "CUPS").toString(), QStringLiteral(" "));
        QCOMPARE(columna(id, "CodigoUso").toInt(), 99);
        QCOMPARE(columna(id, "IdCalle1").toInt(), 9999);
        QCOMPARE(columna(id, "CODSUMINISTRADORA").toString(), QStringLiteral("R1-001"));
        QCOMPARE(columna(id, "Fecha").toString(), QStringLiteral("2024-03-15"));
        QCOMPARE(columna(id, "TensionOtra").toInt(), -1);
        QCOMPARE(columna(id, "Tension400").toInt(), 0);
        QCOMPARE(columna(id, "Tension").toString(), QStringLiteral("380"));
        QCOMPARE(columna(id, "Memoria").toInt(), -1);
        QCOMPARE(columna(id, "tension1").toString(), QStringLiteral("2"));
        QVERIFY(columna(id, "tension2").isNull());
        QCOMPARE(columna(id, "tipo").toString(), QStringLiteral("E 2"));
        // Three floor rows for this sample, although only entries 0 and 3 of the floor data were
        // filled.
        QCOMPARE(valorSql("select count(*) from Pisos where idInstalacion=?", {id}).toInt(), 3);

        InstalacionLeida l;
        ErrorBT eb;
        QVERIFY(leerInstalacion(con(), id, &l, &eb));
        QCOMPARE(*l.cajas[1], QStringLiteral("SEÁN O'BRIEN"));
        QCOMPARE(*l.cajas[11], QStringLiteral("1234567"));
        QCOMPARE(*l.cajas[40], QStringLiteral("12B"));
        QCOMPARE(*l.cajas[46], QStringLiteral("1"));
        QCOMPARE(*l.fecha, QDate(2024, 3, 15));
        QCOMPARE(*l.observaciones, d.observaciones);
        QCOMPARE(*l.idCalle1, 9999);
        // The flags come back as a mix of set and cleared, so a read that sets every flag or
        // clears every flag would fail this check.
        QVERIFY(l.tensionOtra && !l.tension230 && l.memoria && !l.proyecto);
        QCOMPARE(l.pisos.size(), 3);
        QCOMPARE(*l.pisos[0].celdas[0], QStringLiteral("Portal ñ"));
        QCOMPARE(*l.pisos[0].tension, QStringLiteral("1"));
        QVERIFY(!l.pisos[1].tension);
        QVERIFY(!l.tipoUso[1]);

        // A second save updates the same row and replaces the buildings rows.
        DatosInstalacion d2 = d;
        d2.cajas[1] = QStringLiteral("Otro");
        d2.tipoUso[0].clear();
        d2.tension[0] = 0;
        d2.pisos[0][0] = QStringLiteral("Cambiado");
        // Passing the existing id makes the save an update: the id must come back unchanged and
        // Instalaciones must still have one row.
        int mismo = id;
        QVERIFY(guardarInstalacion(con(), d2, &mismo, {}, &err));
        QCOMPARE(mismo, id);
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 1);
        QCOMPARE(valorSql("select count(*) from Pisos where idInstalacion=?", {id}).toInt(), 3);
        QCOMPARE(valorSql("select Celda0 from Pisos where idInstalacion=? and Idfila=1", {id}).toString(),
                 QStringLiteral("Cambiado"));
        // A form whose installation was deleted meanwhile does not store it
        // anew: the save is refused and nothing is written.
        ejecutarSql(con(), "delete from Instalaciones where idInstalacion=?", {id});
        ejecutarSql(con(), "delete from Pisos where idInstalacion=?", {id});
        int borrada = id;
        QVERIFY(!guardarInstalacion(con(), d2, &borrada, {}, &err));
        QCOMPARE(err.rechazo, Rechazo::Eliminada);
        // The refused save leaves the caller's id as it was, and no row is written under that id
        // or any other.
        QCOMPARE(borrada, id);
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
        QCOMPARE(valorSql("select count(*) from Pisos").toInt(), 0);
        // An id of 0 asks for a new installation, so the same data is now inserted.
        id = 0;
        QVERIFY(guardarInstalacion(con(), d2, &id, {}, &err));
        // A cleared row is cleared in the record too.
        QVERIFY(columna(id, "TipoUso1").isNull());
        QVERIFY(columna(id, "tension1").isNull());
    }

    void leerReglas()
    {
        Entorno e;
        // Rows are written with raw SQL, not through guardarInstalacion, so the reading rules are
        // checked on data the save path did not shape.
        ejecutarSql(
            con(),
            "insert into Instalaciones (idInstalacion, dni, NombreTitular) values (7, '01234567L', NULL)",
            {});
        ejecutarSql(con(), "insert into Pisos (idInstalacion, Idfila, Celda13) values (7, 2, '5')", {});
        InstalacionLeida l;
        ErrorBT eb;
        QVERIFY(leerInstalacion(con(), 7, &l, &eb));
        // The stored dni "01234567L" comes back as box 11 with its leading zero and its trailing
        // letter removed.
        QCOMPARE(*l.cajas[11], QStringLiteral("1234567")); // the leading zero and the letter go
        QVERIFY(!l.cajas[1]);                              // Null stays apart
        // Only floor row 2 exists, so one entry is returned, not one per possible row.
        QCOMPARE(l.pisos.size(), 1);                       // only the rows found
        QCOMPARE(*l.pisos[0].celdas[13], QStringLiteral("5"));
        // A dni made only of zeros and a letter gives an empty box.
        QCOMPARE(textoCaja11("00000000T"), QString());
        // Reading an id that has no row fails.
        QVERIFY(!leerInstalacion(con(), 8, &l, &eb));
        // A street typed by hand gets the code 9999; a known code is kept only when the typed name
        // equals the stored name exactly.
        QCOMPARE(idCalle("", std::nullopt, "Calle a mano"), 9999);
        QCOMPARE(idCalle("GRAN VIA", 17, "GRAN VIA"), 17);
        QCOMPARE(idCalle("GRAN VIA", 17, "GRAN VIA 2"), 9999);
    }

    // A write that fails leaves the stored installation exactly as before.
    void fallaUnaEscrituraYNadaCambia_data()
    {
        // nueva: the save is an insert rather than an update; enMemoria: the extra step fails
        // instead of the Pisos insert.
        QTest::addColumn<bool>("nueva");
        QTest::addColumn<bool>("enMemoria");
        QTest::newRow("nueva, falla Pisos") << true << false;
        QTest::newRow("existente, falla Pisos") << false << false;
        QTest::newRow("existente, falla la memoria") << false << true;
        QTest::newRow("nueva, falla la memoria") << true << true;
    }
    void fallaUnaEscrituraYNadaCambia()
    {
        QFETCH(bool, nueva);
        QFETCH(bool, enMemoria);
        Entorno e;
        int id = 0;
        ErrorGuardar err;
        if (!nueva)
            QVERIFY(guardarInstalacion(con(), ejemplo(), &id, {}, &err));
        // Snapshots of the row count and the floor cells, taken before the failing save, are
        // compared with the state after it.
        const int antes = id;
        const QVariant filas = valorSql("select count(*) from Instalaciones");
        const QVariantList pisos = celdasPisos();
        std::optional<FalloBD> falla;
        if (!enMemoria) {
            // Makes INSERT into Pisos fail with the message "disco lleno"; only created when the
            // Pisos step is the one meant to fail.
            falla.emplace(con(), "Pisos", "INSERT", QString(), "disco lleno");
            QVERIFY2(falla->creado(), qPrintable(falla->error()));
        }
        // Always fills in the reason, but reports failure only when enMemoria is set, so in the
        // Pisos cases the save must fail earlier, at Pisos.
        GuardarExtra extra = [&](Conexion&, int, QString* motivo) {
            *motivo = QStringLiteral("fallo de la memoria");
            return !enMemoria;
        };
        DatosInstalacion d = ejemplo();
        d.cajas[1] = QStringLiteral("Cambio que no debe quedar");
        d.pisos[0][0] = QStringLiteral("Tampoco");
        QVERIFY(!guardarInstalacion(con(), d, &id, extra, &err));
        QCOMPARE(id, antes);
        QCOMPARE(valorSql("select count(*) from Instalaciones"), filas);
        QCOMPARE(celdasPisos(), pisos);
        QCOMPARE(valorSql("select count(*) from Instalaciones where NombreTitular like 'CAMBIO%'").toInt(),
                 0);
        // Whatever step failed, the transaction must be closed when the save returns.
        QVERIFY(!con().enTransaccion());
        // The failing step is recorded: 110 for the extra step, 100 for Pisos.
        QCOMPARE(err.paso, enMemoria ? 110 : 100);
        QVERIFY(err.error.descripcion.contains(enMemoria ? "fallo de la memoria" : "disco lleno"));
        if (!enMemoria)
            QCOMPARE(err.vale, 1);

        // Turning the error into a notice must add exactly one notice, naming the form and the
        // procedure together with err.vale.
        registrarErrorGuardar(err);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Aviso"));
        QVERIFY(e.avisos.ultimo()->texto.contains(QStringLiteral("Formulario: frmInstalaciones")));
        QVERIFY(e.avisos.ultimo()->texto.contains(
            QStringLiteral("Procedimiento: Guardar - A VALE:%1").arg(err.vale)));
        // The connection is usable afterwards and the next save works.
        if (falla)
            QVERIFY2(falla->quitar(), qPrintable(falla->error()));
        QVERIFY(guardarInstalacion(con(), d, &id, {}, &err));
        QVERIFY(id > 0);
    }
};

QTEST_GUILESS_MAIN(TestRegistro)
#include "tst_registro.moc"
