// The database layout: column ordinals that the program reads and writes by
// position, and the shipped reference data.
#include "ColumnasEsperadas.h"
#include "Entorno.h"
#include "LimiteTamano.h"
#include "core/Module1.h"
#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Rutas.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Column names of a table in ordinal order.
QStringList columnas(const QString& tabla)
{
    // Selects nothing because of WHERE 0=1, so only the result's field list is read and the names
    // come back in the table's stored column order. The table name is joined straight into the
    // SQL, so callers pass fixed table names.
    Registros r;
    conectar(Module1::ConexionBD(), r,
             QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 0=1"), false);
    QStringList out;
    for (int i = 0; i < r.numCampos(); ++i)
        out << r.nombreCampo(i);
    return out;
}

} // namespace

// Each slot checks one part of the layout: positional ordinals, named columns, stored booleans,
// reference data, the data folder, start-up on an existing, damaged or read-only database, and the
// same schema on SQLite and PostgreSQL. Every slot builds an Entorno before it touches the
// database.
class TestEsquema : public QObject {
    Q_OBJECT
private slots:
    void ordinalesPorPosicion()
    {
        // table, ordinal, column: every column the program reads or writes by position.
        struct Caso {
            QString tabla;
            int ordinal;
            QString columna;
        };
        // Collects every (table, ordinal, name) triple first; the check runs afterwards in one
        // loop, so a table is queried once however many cases name it.
        QVector<Caso> casos;
        // Ordinal 0 of Instalaciones is idInstalacion, so the positional list from
        // columnasPosicionalesInstalaciones lands on ordinals 1 onward.
        const QStringList inst = QStringList{"idInstalacion"} + columnasPosicionalesInstalaciones();
        for (int i = 0; i < inst.size(); ++i)
            casos.append({QStringLiteral("Instalaciones"), i, QString(inst[i])});
        const QStringList v3 = columnasVersion3Instalaciones();
        for (int i = 0; i < v3.size(); ++i)
            casos.append({QStringLiteral("Instalaciones"), 57 + i, QString(v3[i])});

        casos.append({QStringLiteral("Pisos"), 0, QString("idInstalacion")});
        casos.append({QStringLiteral("Pisos"), 1, QString("Idfila")});
        // Fourteen cells follow the two key columns: i=0 gives Celda0 at ordinal 2, and i=13 gives
        // Celda13 at ordinal 15.
        for (int i = 0; i < 14; ++i)
            casos.append({QStringLiteral("Pisos"), 2 + i, QString(QStringLiteral("Celda%1").arg(i))});

        // Only the Memoria ordinals listed here are checked; the gaps hold columns reached by
        // name. 101 is the last ordinal, which matches the 102 columns that columnasConNombre
        // counts.
        const QHash<int, QString> mem = {{0, "idInstalacion"},
                                         {1, "Tension"},
                                         {2, "potencia"},
                                         {3, "MemoPor"},
                                         {6, "Seccion"},
                                         {18, "id"},
                                         {23, "LineaPrincipal"},
                                         {25, "Presupuesto"},
                                         {26, "NumViv1"},
                                         {31, "Demanda2"},
                                         {33, "Ascensores"},
                                         {41, "Oficinas"},
                                         {50, "Descripcion"},
                                         {52, "cargas2"},
                                         {53, "InsIndFin"},
                                         {54, "Intens1"},
                                         {64, "ima1"},
                                         {72, "Abrev1"},
                                         {75, "fase1"},
                                         {76, "fase2"},
                                         {83, "Caida1v"},
                                         {84, "Caida2V"},
                                         {95, "OtraMemoPor"},
                                         {96, "OtraPtaTierra"},
                                         {97, "OtroPuntoConexion"},
                                         {98, "OtroTipoLGA"},
                                         {99, "OtroTipoAcom"},
                                         {100, "Recuadro"},
                                         {101, "CircuitoGIF"}};
        // QHash walks its entries in no fixed order; that is harmless, because each case is
        // checked on its own.
        for (auto it = mem.cbegin(); it != mem.cend(); ++it)
            casos.append({QStringLiteral("Memoria"), it.key(), QString(it.value())});

        // The lowercase spelling still matches, because the names are compared case-insensitively.
        casos.append({QStringLiteral("Cargas"), 0, QString("idinstalacion")});
        // C1 to C36 sit at ordinals 1 to 36, so Total is ordinal 37.
        for (int i = 1; i <= 36; ++i)
            casos.append({QStringLiteral("Cargas"), i, QString(QStringLiteral("C%1").arg(i))});
        casos.append({QStringLiteral("Cargas"), 37, QString("Total")});

        // Nineteen columns at ordinals 0-18; the mixed-case c1…C12 match whatever case the schema
        // uses.
        const QStringList cr = {"idNumero",    "idInstalacion",
                                "Bloque",      "Pagina",
                                "Descripcion", "AlumFuer",
                                "MonTri",      "c1",
                                "c2",          "c3",
                                "c4",          "c5",
                                "c6",          "c7",
                                "c8",          "c9",
                                "c10",         "C11",
                                "C12"};
        for (int i = 0; i < cr.size(); ++i)
            casos.append({QStringLiteral("CuadroResumen"), i, QString(cr[i])});

        // Only the leading columns of Empresa, Empleados and Tecnicos are pinned; later columns in
        // these tables are free to move.
        const QStringList emp = {"Nombre", "Apellido1", "Apellido2", "NumeroEmpresa"};
        for (int i = 0; i < emp.size(); ++i)
            casos.append({QStringLiteral("Empresa"), i, QString(emp[i])});
        const QStringList empl = {"idempleado", "Nombre", "numCarne", "Telefono", "email", "Delegacion"};
        for (int i = 0; i < empl.size(); ++i)
            casos.append({QStringLiteral("Empleados"), i, QString(empl[i])});
        const QStringList tec = {"idtecnico", "Nombre", "Titulacion", "NumColegiado", "Colegio"};
        for (int i = 0; i < tec.size(); ++i)
            casos.append({QStringLiteral("Tecnicos"), i, QString(tec[i])});

        Entorno e;
        QHash<QString, QStringList> tablas;
        // tablas caches each table's column list, so the first case for a table runs the query and
        // the later ones reuse the result.
        for (const Caso& c : std::as_const(casos)) {
            if (!tablas.contains(c.tabla))
                tablas.insert(c.tabla, columnas(c.tabla));
            // The reference is used only within this iteration; nothing is inserted into tablas
            // before it is read.
            const QStringList& cols = tablas[c.tabla];
            const QString donde = QStringLiteral("%1 ordinal %2").arg(c.tabla).arg(c.ordinal);
            // Checked before at(): QVERIFY2 leaves the test on failure, so at() is never called
            // past the end of a short list.
            QVERIFY2(c.ordinal < cols.size(), qPrintable(donde));
            QVERIFY2(cols.at(c.ordinal).compare(c.columna, Qt::CaseInsensitive) == 0,
                     qPrintable(donde + QStringLiteral(": ") + cols.at(c.ordinal) + QStringLiteral(" != ") +
                                c.columna));
        }
    }

    void columnasConNombre()
    {
        Entorno e;
        // Named columns that the program reaches by name must all exist.
        const QStringList inst = columnas(QStringLiteral("Instalaciones"));
        // Instalaciones must have exactly 75 columns. Together with the runs checked above, that
        // leaves no room for an extra column.
        QCOMPARE(inst.size(), 75);
        // Named columns only have to exist, at any ordinal, in any case.
        for (const char* c : {"Territorio", "TerritorioInstalacion",
                              "Instalador", "tipo",
                              "numerotipo", "NumeroSubTipo",
                              "Fecha",      "RBT2002",
                              "RBT1973",    "Proyecto",
                              "Memoria",    "Observaciones",
                              "Adjunto",    "Tension400",
                              "Tension230", "TensionOtra",
                              "CUPS",       "TipoUso1",
                              "TipoUso2",   "TipoUso3",
                              "tension1",   "tension2",
                              "tension3",   "ForzarMemoria"})
            QVERIFY2(inst.contains(QString::fromLatin1(c), Qt::CaseInsensitive), c);
        // The 17 named columns fill ordinals 40-56, between the two positional runs.
        for (int i = 40; i <= 56; ++i)
            QVERIFY(!inst.at(i).startsWith(QLatin1String("COD")));
        // Memoria must have exactly 102 columns, ordinals 0-101.
        const QStringList mem = columnas(QStringLiteral("Memoria"));
        QCOMPARE(mem.size(), 102);
        // Ordinals 85-94 lie between Caida2V (84) and OtraMemoriaPor (95) in the ordinal table
        // above. Here the names must match exactly, case included.
        const QStringList nombradas = mem.mid(85, 10);
        for (const char* c : {"FechaMemoria", "Tecnico", "Grado1", "Grado2", "RealTecnico", "RealInstal",
                              "Mate", "Nocturna1", "MemoriaDescriptiva", "CircuitoJPG"})
            QVERIFY2(nombradas.contains(QString::fromLatin1(c)), c);
    }

    void booleanosComoMenosUno()
    {
        Entorno e;
        Registros r;
        // Opened on Empleados so that a row can be added and saved through Registros.
        QVERIFY(conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM Empleados"), true));
        // Only Nombre is set, so Activo gets whatever the column's default stores.
        r.AddNew();
        r.establecer(QStringLiteral("Nombre"), QStringLiteral("ANE"));
        QVERIFY(r.Update());
        // An installer is active by default: -1, the stored true.
        QCOMPARE(r.campo(QStringLiteral("Activo")).toInt(), -1);
        // A count of 1 means the new row is the only one with Activo=-1 in the test's fresh data.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Empleados WHERE Activo=-1")).toInt(), 1);
    }

    void datosDeReferencia()
    {
        Entorno e;
        // 51 + 88 + 113 = 252, so provinces 1, 20 and 48 hold every municipality in the table.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM MUNICIPIO")).toInt(), 252);
        // Province codes are text without a leading zero: '1', not '01'.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM MUNICIPIO WHERE CODPROVINC=?"),
                          {QStringLiteral("1")})
                     .toInt(),
                 51);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM MUNICIPIO WHERE CODPROVINC=?"),
                          {QStringLiteral("20")})
                     .toInt(),
                 88);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM MUNICIPIO WHERE CODPROVINC=?"),
                          {QStringLiteral("48")})
                     .toInt(),
                 113);
        // Every postal code is present and exactly five characters long.
        QCOMPARE(
            valorSql(QStringLiteral(
                         "SELECT count(*) FROM MUNICIPIO WHERE CODPOSTNUM IS NULL OR length(CODPOSTNUM)<>5"))
                .toInt(),
            0);
        QCOMPARE(valorSql(QStringLiteral(
                              "SELECT NOMMUNICIP FROM MUNICIPIO WHERE CODPROVINC='48' AND CODMUNICIP='20'"))
                     .toString(),
                 QStringLiteral("BILBAO"));
        QCOMPARE(valorSql(QStringLiteral(
                              "SELECT CODPOSTNUM FROM MUNICIPIO WHERE CODPROVINC='48' AND CODMUNICIP='20'"))
                     .toString(),
                 QStringLiteral("48001"));
        // The installation's territory list offers exactly the three Basque provinces.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM PROVINCIA WHERE (CODPROVINC='1' OR "
                                         "CODPROVINC='20' OR CODPROVINC='48')"))
                     .toInt(),
                 3);
        // PROVINCIA lists 52 provinces, although municipalities exist only for the three checked
        // above.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM PROVINCIA")).toInt(), 52);
        // Every municipality has at least one locality, and locality codes fit three digits.
        QCOMPARE(valorSql(QStringLiteral(
                              "SELECT count(*) FROM MUNICIPIO m WHERE NOT EXISTS (SELECT 1 FROM LOCALIDAD l "
                              "WHERE l.CODPROVINC=m.CODPROVINC AND l.CODMUNICIP=m.CODMUNICIP)"))
                     .toInt(),
                 0);
        // The comparison is read back as 1 when true. An empty LOCALIDAD gives a NULL maximum,
        // which reads as 0, so this check also requires rows.
        QCOMPARE(
            valorSql(QStringLiteral("SELECT max(CAST(CODLOCALID AS INTEGER)) < 1000 FROM LOCALIDAD")).toInt(),
            1);
        // i-DE first.
        QCOMPARE(valorSql(QStringLiteral(
                              "SELECT C8_CODSUMPROV_CODSUMNUM FROM SUMINISTRADORA ORDER BY idSuministradora"))
                     .toString(),
                 QStringLiteral("R1-001"));
        // The 17 standard sections, in order, with the decimal comma.
        Registros r;
        // rowid order is the order the rows were stored in. The list must keep that shipped
        // sequence; text order would put "10" before "2,5".
        conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT Seccion FROM Secciones ORDER BY rowid"),
                 false);
        QStringList secciones;
        // Reads column 0 as text for each row until eof, keeping the decimal comma as stored.
        for (; !r.eof(); r.MoveNext())
            secciones << r.texto(0);
        QCOMPARE(secciones, QStringList({"1", "1,5", "2,5", "4", "6", "10", "16", "25", "35", "50", "70",
                                         "95", "120", "150", "185", "240", "300"}));
        // One IMASecciones entry per section, 17 in all; index 16 pairs with section "300".
        QCOMPARE(int(secciones.size()), int(Module1::IMASecciones.size()));
        // One company row whose filing address is on the department's path.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Empresa")).toInt(), 1);
        QVERIFY(valorSql(QStringLiteral("SELECT DireccionWeb FROM Empresa"))
                    .toString()
                    .endsWith(QStringLiteral("/o35/o35RespTramitadoraServlet")));
        // Every type's family exists and every type has its description row.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM TiposInstalacion t WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Categorias c WHERE c.NumeroTipo=t.NumeroTipo)"))
                     .toInt(),
                 0);
        // Each type needs a DescripcionTipos row whose CodigoTipo is its LETRAGRUPO and whose
        // CodigoSubTipo is its CODIGOTIPO.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM TiposInstalacion t WHERE NOT EXISTS "
                                         "(SELECT 1 FROM DescripcionTipos d WHERE d.CodigoTipo=t.LETRAGRUPO "
                                         "AND d.CodigoSubTipo=t.CODIGOTIPO)"))
                     .toInt(),
                 0);
    }

    void carpetaDeDatosCompleta()
    {
        Entorno e;
        // Each folder named by BaseDatos::carpetas must exist under the data root.
        for (const QString& c : BaseDatos::carpetas())
            QVERIFY2(QDir(e.raiz() + QLatin1Char('/') + c).exists(), qPrintable(c));
        // On a server no database file is made beside it.
        QCOMPARE(QFile::exists(e.raiz() + QStringLiteral("/BD/Voltrix.mdb")), !enPostgresql());
        QCOMPARE(Module1::RutaBD, e.raiz() + QStringLiteral("/BD"));
        // The first and last of the 17 entries: index 0 goes with section "1" and index 16 with
        // "300".
        QCOMPARE(Module1::IMASecciones[0], 5);
        QCOMPARE(Module1::IMASecciones[16], 360);
    }

    void baseDeDatosExistenteNoSeToca()
    {
        Entorno e;
        // Adds one technician through the open connection before start-up runs again.
        QVERIFY(ejecutarSql(Module1::ConexionBD(),
                            QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('X')"), {}));
        // Releases the state so IniciarEstado runs as if at a fresh start against the same, now
        // non-empty, database.
        Module1::LiberarEstado();
        QString error;
        QVERIFY(Module1::IniciarEstado(&error, false));
        // A count of 1 shows the restart neither recreated nor emptied Tecnicos; it also relies on
        // Tecnicos starting empty.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 1);
    }

    // The filing schemas of a data root made by an earlier version are
    // brought up to the shipped ones at the next start; anything else the
    // user keeps in XSD/ is left alone, and a root that cannot be written
    // still starts.
    void esquemasDePresentacionActualizados()
    {
        Entorno e;
        // An unreadable or absent file reads as an empty array, so a missing file compares unequal
        // to any shipped schema.
        auto leer = [](const QString& ruta) {
            QFile f(ruta);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QString xsd = e.raiz() + QStringLiteral("/XSD/memoria.xsd");
        const QByteArray enviado = leer(QStringLiteral(":/recursos/XSD/memoria.xsd"));
        // The shipped resource must be non-empty; otherwise the comparisons below could pass
        // between two empty arrays.
        QVERIFY(!enviado.isEmpty());
        // A fresh data root already holds the shipped schema byte for byte.
        QCOMPARE(leer(xsd), enviado);
        const QByteArray viejo = "<xs:schema><!-- versión anterior --></xs:schema>";
        auto escribir = [](const QString& ruta, const QByteArray& b) {
            QFile f(ruta);
            // QVERIFY inside the lambda returns only from the lambda; the failure is still
            // recorded for the test.
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(b), qint64(b.size()));
        };
        // memoria.xsd is set back to an older content. The two files below are user files that the
        // update must leave alone.
        escribir(xsd, viejo);
        const QString documento = e.raiz() + QStringLiteral("/XSD/Tramitacion12.xml");
        escribir(documento, "<documento/>");
        const QString propio = e.raiz() + QStringLiteral("/XSD/propio.xsd");
        escribir(propio, "<xs:schema/>");

        // A data root that cannot be written: the old schema stays whole and
        // start-up goes on.
        {
            LimiteTamano limite(16);
            QString error;
            // While limite lives, the folder preparation must still report success; the block
            // closes so that the limit is lifted before the real start-up below.
            QVERIFY2(BaseDatos::prepararCarpetaAplicacion(&error), qPrintable(error));
        }
        // The old schema is still whole: not truncated, not half-replaced.
        QCOMPARE(leer(xsd), viejo);

        Module1::LiberarEstado();
        QString error;
        QVERIFY2(Module1::IniciarEstado(&error, false), qPrintable(error));
        // After a normal start the old schema is replaced by the shipped one, and expedientes.xsd
        // matches its resource as well.
        QCOMPARE(leer(xsd), enviado);
        QCOMPARE(leer(e.raiz() + QStringLiteral("/XSD/expedientes.xsd")),
                 leer(QStringLiteral(":/recursos/XSD/expedientes.xsd")));
        QCOMPARE(leer(documento), QByteArray("<documento/>"));
        QCOMPARE(leer(propio), QByteArray("<xs:schema/>"));
        // No *.tmp file is left behind in XSD/ once the update is done.
        QVERIFY(QDir(e.raiz() + QStringLiteral("/XSD"))
                    .entryList({QStringLiteral("*.tmp")}, QDir::Files)
                    .isEmpty());
    }

    // Supply companies that an earlier update added without a number get
    // the next free ones at start-up, once.
    void suministradorasSinNumeroSeNumeran()
    {
        Entorno e;
        // COALESCE gives 0 on an empty table, so the new numbers would then start at 1.
        const qint64 mayor =
            valorSql(QStringLiteral("SELECT COALESCE(MAX(idSuministradora),0) FROM SUMINISTRADORA"))
                .toLongLong();
        // The three rows are stored with a NULL number, as the earlier update left them.
        for (const char* codigo : {"48Z01", "48Z02", "48Z03"})
            QVERIFY(
                ejecutarSql(Module1::ConexionBD(),
                            QStringLiteral("INSERT INTO SUMINISTRADORA (idSuministradora, "
                                           "C8_CODSUMPROV_CODSUMNUM, C8_SOCNOMBRE) VALUES (NULL, ?, ?)"),
                            {QString::fromLatin1(codigo), QStringLiteral("Nueva ") + QLatin1String(codigo)}));
        auto numero = [](const char* codigo) {
            return valorSql(QStringLiteral("SELECT idSuministradora FROM SUMINISTRADORA WHERE "
                                           "C8_CODSUMPROV_CODSUMNUM=?"),
                            {QString::fromLatin1(codigo)});
        };
        // Before start-up the row really has no number.
        QVERIFY(numero("48Z01").isNull());
        // Start-up runs twice. The second run must keep the same numbers: with mayor 40, for
        // example, the rows get 41, 42 and 43 both times.
        for (int vez = 0; vez < 2; ++vez) {
            Module1::LiberarEstado();
            QString error;
            QVERIFY2(Module1::IniciarEstado(&error, false), qPrintable(error));
            QCOMPARE(
                valorSql(QStringLiteral("SELECT count(*) FROM SUMINISTRADORA WHERE idSuministradora IS NULL"))
                    .toInt(),
                0);
            QCOMPARE(numero("48Z01").toLongLong(), mayor + 1);
            QCOMPARE(numero("48Z02").toLongLong(), mayor + 2);
            QCOMPARE(numero("48Z03").toLongLong(), mayor + 3);
            // count(DISTINCT) skips NULLs while count(*) does not, so a result of 0 means no
            // duplicate numbers and no NULL numbers.
            QCOMPARE(valorSql(QStringLiteral("SELECT count(DISTINCT idSuministradora) - count(*) FROM "
                                             "SUMINISTRADORA"))
                         .toInt(),
                     0);
        }
        // Numbering the rows writes nothing to the log.
        QVERIFY(e.registro().isEmpty());
    }

    void baseDeDatosDanadaSeRechazaConMensaje()
    {
        // The test writes a damaged file, which only applies to the SQLite engine.
        if (enPostgresql())
            QSKIP("Solo SQLite: un archivo Voltrix.mdb dañado");
        Entorno e(false);
        // The BD folder must exist before the file can be written into it.
        QDir().mkpath(Rutas::carpetaBD());
        {
            QFile f(Rutas::archivoBaseDatos());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is given bytes that are not a database.
            f.write("esto no es una base de datos");
        }
        QString error;
        // The second argument of IniciarEstado is true in this call.
        QVERIFY(!Module1::IniciarEstado(&error, true));
        QVERIFY(error.contains(QStringLiteral("dañada")));
        // Logged and shown as the error block, with the clear message as its description.
        QCOMPARE(e.avisos.vistos.size(), 1);
        // The single notice shown carries the block of the start-up procedure Main.
        QVERIFY(e.avisos.vistos[0].texto.contains(QStringLiteral("Procedimiento: Main")));
        QVERIFY(e.registro().contains(error));
        // The file is left as it was.
        QFile f(Rutas::archivoBaseDatos());
        f.open(QIODevice::ReadOnly);
        // The damaged file keeps its exact bytes: start-up neither overwrote nor recreated it.
        QCOMPARE(f.readAll(), QByteArray("esto no es una base de datos"));
    }

    void carpetaDeSoloLectura()
    {
        // Also as root: the database is opened read-only, so nothing is
        // written even by a user the permissions do not stop.
        if (enPostgresql())
            QSKIP("Solo SQLite: los permisos del archivo Voltrix.mdb");
        Entorno e;
        Module1::LiberarEstado();
        // The folder keeps read and execute but loses write, and the file becomes read-only for
        // its owner.
        QFile::setPermissions(Rutas::carpetaBD(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(Rutas::archivoBaseDatos(), QFile::ReadOwner);
        QVERIFY(Module1::DatosSoloLectura());
        QString error;
        QVERIFY2(Module1::IniciarEstado(&error, false), qPrintable(error));
        // The database still opens and reads while read-only; Tecnicos holds no rows.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 0);
        QString motivo;
        // The insert must fail, even for a user whose permissions would allow the write.
        QVERIFY(!ejecutarSql(Module1::ConexionBD(),
                             QStringLiteral("INSERT INTO Tecnicos (Nombre) VALUES ('X')"), {}, &motivo));
        Module1::LiberarEstado();
        // Permissions are restored before the next start so that the database opens writable
        // again.
        QFile::setPermissions(Rutas::carpetaBD(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(Rutas::archivoBaseDatos(), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!Module1::DatosSoloLectura());
        QVERIFY(Module1::IniciarEstado(&error, false));
        // Still 0: the refused insert left nothing behind.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 0);
    }

    // Both engines build the same tables from the same schema: names,
    // order and declared types of every column. A SQLite file made beside
    // the test's own database is the reference.
    void mismasColumnasEnAmbosMotores()
    {
        Entorno e;
        const QString archivo = e.carpetaTemporal() + QStringLiteral("/referencia.mdb");
        QString error;
        // Builds a separate SQLite file from the same schema to serve as the reference.
        QVERIFY2(BaseDatos::crearBaseDatos(archivo, &error), qPrintable(error));
        Conexion sqlite;
        QVERIFY2(sqlite.abrir(archivo, false), qPrintable(sqlite.ultimoError()));
        const QStringList tablas = Dialecto::tablasEsquema();
        // Guards against an empty table list, which would make the loop below pass without
        // checking anything.
        QVERIFY(tablas.contains(QStringLiteral("Instalaciones")));
        for (const QString& t : tablas) {
            const auto a = Dialecto::columnas(sqlite, t, &error);
            // Each result is checked before it is dereferenced; a failure carries the table name
            // and the error text.
            QVERIFY2(a, qPrintable(t + QStringLiteral(": ") + error));
            const auto b = Dialecto::columnas(Module1::ConexionBD(), t, &error);
            QVERIFY2(b, qPrintable(t + QStringLiteral(": ") + error));
            // Same column count first, so the loop below never indexes past the end of b.
            QCOMPARE(b->size(), a->size());
            for (int i = 0; i < a->size(); ++i) {
                const QString donde = QStringLiteral("%1 ordinal %2").arg(t).arg(i);
                QVERIFY2(b->at(i).nombre == a->at(i).nombre,
                         qPrintable(donde + QStringLiteral(": ") + b->at(i).nombre));
                // Declared types are compared case-insensitively; names must match exactly.
                QVERIFY2(b->at(i).tipo.compare(a->at(i).tipo, Qt::CaseInsensitive) == 0, qPrintable(donde));
            }
            // The same rows of reference data too.
            const QString cuenta = QStringLiteral("SELECT count(*) FROM ") + t;
            Registros r;
            QVERIFY(conectar(sqlite, r, cuenta, false));
            // The row count of every table matches between the reference file and the test's
            // database.
            QVERIFY2(valorSql(cuenta).toInt() == r.campo(0).toInt(), qPrintable(t));
        }
    }

    // ---- PostgreSQL: the server the program is pointed at

    // A server that cannot be reached stops the start-up with a Spanish
    // message that says which, and nothing crashes afterwards.
    void servidorInalcanzable()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: el servidor de la base de datos");
        Entorno e(false);
        // An empty folder is used as the socket directory, so nothing listens on port 5999 there.
        const QString nadie = e.carpetaTemporal() + QStringLiteral("/sin-servidor");
        QVERIFY(QDir().mkpath(nadie));
        // VOLTRIX_DB points start-up at that address.
        qputenv("VOLTRIX_DB", QStringLiteral("postgresql:///voltrix?host=%1&port=5999").arg(nadie).toUtf8());
        QString error;
        QVERIFY(!Module1::IniciarEstado(&error, true));
        QVERIFY2(error.startsWith(QStringLiteral("No se puede conectar con ")), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("el servidor no está en marcha o no admite conexiones")),
                 qPrintable(error));
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(e.avisos.vistos[0].texto.contains(QStringLiteral("Procedimiento: Main")));
        QVERIFY(e.registro().contains(error));
        // A later query fails the same clean way.
        Registros r;
        // A query after the failed start fails as well and leaves r empty.
        QVERIFY(!conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT count(*) FROM Empresa"), false));
        QVERIFY(r.vacio());
    }

    // A database that already holds tables of something else is refused and
    // left as it was; an empty one got the schema and data (every other test).
    void baseAjenaSeRechaza()
    {
        if (!enPostgresql())
            QSKIP("Solo PostgreSQL: una base de datos del servidor que no es nuestra");
        Entorno e(false);
        {
            // A second connection creates a foreign table with one row; it closes at the end of
            // the block, before start-up runs.
            Conexion otra;
            QVERIFY2(otra.abrirActual(false), qPrintable(otra.ultimoError()));
            QSqlQuery q(otra.db());
            QVERIFY2(q.exec(QStringLiteral("CREATE TABLE contabilidad (asiento INTEGER, importe NUMERIC)")) &&
                         q.exec(QStringLiteral("INSERT INTO contabilidad VALUES (1, 10.5)")),
                     qPrintable(q.lastError().text()));
        }
        QString error;
        QVERIFY(!Module1::IniciarEstado(&error, true));
        QVERIFY2(
            error.contains(QStringLiteral("no está vacía y no es una base de datos de Instalaciones BT")),
            qPrintable(error));
        QCOMPARE(e.avisos.vistos.size(), 1);
        Conexion otra;
        QVERIFY(otra.abrirActual(false));
        const auto vacia = Dialecto::existeTabla(otra, QStringLiteral("Instalaciones"));
        // existeTabla must answer, and the answer must be no: start-up created no Instalaciones
        // table.
        QVERIFY(vacia && !*vacia);
        Registros r;
        QVERIFY(conectar(otra, r, QStringLiteral("SELECT count(*) FROM contabilidad"), false));
        // The foreign table still has its single row.
        QCOMPARE(r.campo(0).toInt(), 1);
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestEsquema)
#include "tst_esquema.moc"
