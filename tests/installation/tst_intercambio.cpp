// voltrix-cli exportar / importar / nif: the JSON of a whole installation,
// its exact round trip and the refusal of malformed files.

#include "Entorno.h"
#include "FalloBD.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/IntercambioInstalacion.h"
#include "installation/RegistroInstalacion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// Drives the command-line tool as a child process and the IntercambioInstalacion functions
// in-process against the same test database. Each test builds its own Entorno and fixture
// installation, and compares table row counts before and after an import to show that a refused
// import wrote nothing.
class TestIntercambio : public QObject {
    Q_OBJECT

    struct Resultado {
        // Stays -1 when the child does not finish within the timeout, so a hang fails any check
        // that expects a particular exit code.
        int codigo = -1;
        QByteArray salida;
        QString error;
    };

    // Runs the tool named by VOLTRIX_CLI with the environment from entornoCli, waiting at most 60
    // seconds. On timeout it returns the default Resultado (code -1, empty output); otherwise it
    // returns the exit code, the raw standard output and the standard error decoded as UTF-8.
    static Resultado cli(const Entorno& e, const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes"));
        // HOME points into the test's temporary folder, so the child does not use the real user's
        // home.
        env.insert(QStringLiteral("HOME"), e.carpetaTemporal());
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
    }

    // An installation with rows in all five tables, binary and date values,
    // quotes and accents.
    static int crearCompleta()
    {
        DatosInstalacion d;
        // The quotes, apostrophe and accents test JSON escaping; the export below shows this name
        // upper-cased.
        d.cajas[1] = QStringLiteral("Seán O'Brien \"el de Bilbao\"");
        d.cajas[12] = QStringLiteral("Calle Ñ");
        d.cajas[18] = QStringLiteral("BILBAO");
        d.cajas[25] = QStringLiteral("9200");
        d.cajas[41] = QStringLiteral("48");
        d.fecha = QDate(2023, 12, 31);
        // A newline, a tab and a backslash, each of which JSON must escape on export.
        d.observaciones = QStringLiteral("dos\nlíneas\ty tabulador \\ barra");
        d.pisos[1][13] = QStringLiteral("3,5");
        int id = 0;
        ErrorGuardar err;
        // Returns 0 on a failed save, which the callers' id > 0 checks turn into a failure.
        if (!guardarInstalacion(Module1::ConexionBD(), d, &id, {}, &err))
            return 0;
        Conexion& c = Module1::ConexionBD();
        // Its references are to rows of this database's lists: an installer
        // who has left (inactive, still named by old installations), a
        // technician and the supply company with its own code.
        ejecutarSql(c, "insert into Tecnicos (idtecnico, Nombre, Activo) values (3, 'ARANA, MIREN', -1)", {});
        ejecutarSql(c, "insert into Empleados (idempleado, Nombre, Activo) values (7, 'URIBE, JON', 0)", {});
        ejecutarSql(
            c,
            "update Instalaciones set Instalador=7, EmpresaSuministradora=?, CODSUMINISTRADORA='R1-001' "
            "where idInstalacion=?",
            {QStringLiteral("I-DE REDES ELÉCTRICAS INTELIGENTES, S.A.U."), id});
        // Bytes 0..255 followed by 0..43, so every byte value goes through the Base64 encoding at
        // least once.
        QByteArray binario;
        for (int i = 0; i < 300; ++i)
            binario.append(char(i % 256));
        // RealTecnico is -1, the form the export keeps for a true flag; CircuitoGIF is NULL to
        // test a null blob.
        ejecutarSql(
            c,
            "insert into Memoria (idInstalacion, Tension, FechaMemoria, Tecnico, RealTecnico, CircuitoJPG, "
            "CircuitoGIF, Recuadro) values (?, '230', '2024-01-02', 3, -1, ?, NULL, 1)",
            {id, binario});
        ejecutarSql(
            c, "insert into Cargas (idinstalacion, C1, C36, Total) values (?, 'Alumbrado', '1,5', '9200')",
            {id});
        // The two CuadroResumen rows are in blocks 1 and 4, so later tests can name them as
        // CuadroResumen[1] and [2] and make only the second one fail.
        ejecutarSql(c,
                    "insert into CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion, c1) values "
                    "(?, 1, 1, 'Circuito 1', '2300')",
                    {id});
        ejecutarSql(c,
                    "insert into CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion, c1) values "
                    "(?, 4, 2, 'Ascensor', '')",
                    {id});
        return id;
    }

    // The document without the identifiers that an import assigns anew.
    static QJsonObject sinIdentificadores(const QByteArray& json)
    {
        QJsonObject o = QJsonDocument::fromJson(json).object();
        // Removes the keys from a copy of one row and returns it; the object or array in the
        // document is then replaced with the result.
        auto limpiar = [](QJsonObject f) {
            for (const char* k : {"idInstalacion", "idinstalacion", "idNumero"})
                f.remove(QString::fromLatin1(k));
            return f;
        };
        // A top-level value is either one row (an object, such as Instalaciones) or a list of rows
        // (an array). Both shapes are cleaned so that two exports of different installations can
        // be compared whole.
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it->isObject()) {
                *it = limpiar(it->toObject());
            } else if (it->isArray()) {
                QJsonArray a;
                for (const QJsonValue& v : it->toArray())
                    a.append(limpiar(v.toObject()));
                *it = a;
            }
        }
        return o;
    }

    // Row counts of the five tables, always in the same order. Two lists compare equal only if no
    // table gained or lost rows.
    static QList<int> cuentas()
    {
        QList<int> l;
        for (const char* t : {"Instalaciones", "Pisos", "Memoria", "Cargas", "CuadroResumen"})
            l << valorSql(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(t))).toInt();
        return l;
    }

private slots:
    void initTestCase()
    {
        // Every test runs the tool, so the suite stops here if the tool path is not set.
        QVERIFY2(!qEnvironmentVariable("VOLTRIX_CLI").isEmpty(), "VOLTRIX_CLI sin definir");
    }

    void idaYVueltaExacta()
    {
        Entorno e;
        const int id = crearCompleta();
        QVERIFY(id > 0);
        // The tool runs as a separate process on the same database, so the module's state is
        // released before each call.
        Module1::LiberarEstado();

        const Resultado ex = cli(e, {"exportar", QString::number(id)});
        QCOMPARE(ex.codigo, 0);
        const QJsonDocument doc = QJsonDocument::fromJson(ex.salida);
        QVERIFY(doc.isObject());
        const QJsonObject o = doc.object();
        // QJsonObject keeps its keys sorted, so this checks the exact set of six tables, not their
        // order in the file.
        QCOMPARE(o.keys(), (QStringList{"Cargas", "CuadroResumen", "Instalaciones", "Memoria", "Pisos",
                                        "Protecciones"}));
        QCOMPARE(o["Instalaciones"]["NombreTitular"].toString(),
                 QStringLiteral("SEÁN O'BRIEN \"EL DE BILBAO\""));
        QCOMPARE(o["Instalaciones"]["Fecha"].toString(), QStringLiteral("2023-12-31"));
        QCOMPARE(o["Instalaciones"]["RBT2002"].toInt(), 0);
        QCOMPARE(o["Instalaciones"]["CODPROVTIT"].toInt(), 48);
        QCOMPARE(o["Instalaciones"]["Instalador"].toInt(), 7);
        QCOMPARE(o["Instalaciones"]["CODSUMINISTRADORA"].toString(), QStringLiteral("R1-001"));
        // Three rows, even though the fixture fills only row 1.
        QCOMPARE(o["Pisos"].toArray().size(), 3);
        QCOMPARE(o["Pisos"][1]["Celda13"].toString(), QStringLiteral("3,5"));
        QCOMPARE(o["Memoria"]["RealTecnico"].toInt(), -1);
        QCOMPARE(o["Memoria"]["Tecnico"].toInt(), 3);
        // 300 is the size of the blob written by crearCompleta.
        QCOMPARE(QByteArray::fromBase64(o["Memoria"]["CircuitoJPG"].toString().toLatin1()).size(), 300);
        QCOMPARE(o["CuadroResumen"][1]["Descripcion"].toString(), QStringLiteral("Ascensor"));
        // Keys follow the table's column order.
        QVERIFY(ex.salida.indexOf("\"NombreTitular\"") < ex.salida.indexOf("\"Apellido1\""));

        QTemporaryFile archivo;
        QVERIFY(archivo.open());
        archivo.write(ex.salida);
        archivo.close();
        const Resultado im = cli(e, {"importar", archivo.fileName()});
        QCOMPARE(im.codigo, 0);
        const int nuevo = im.salida.trimmed().toInt();
        // The import creates a new installation rather than overwriting one, so its id comes after
        // the fixture's.
        QVERIFY(nuevo > id);

        const Resultado ex2 = cli(e, {"exportar", QString::number(nuevo)});
        QCOMPARE(ex2.codigo, 0);
        // Apart from the identifiers, a second export must equal the first value for value; this
        // proves the round trip loses nothing.
        QCOMPARE(sinIdentificadores(ex2.salida), sinIdentificadores(ex.salida));
        // The identifiers that sinIdentificadores removed do reflect the new row.
        QCOMPARE(QJsonDocument::fromJson(ex2.salida)["Instalaciones"]["idInstalacion"].toInt(), nuevo);

        // An id that no installation in this freshly built database has.
        const Resultado nada = cli(e, {"exportar", "9999"});
        QVERIFY(nada.codigo != 0);
        QVERIFY(nada.error.contains(QStringLiteral("No existe la instalación 9999.")));
    }

    // Standard output on a full disk: exit 1 and a message, never a silent
    // half export.
    void exportarSalidaLlena()
    {
        // On Linux, every write to /dev/full fails as if the disk were full.
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("No hay /dev/full");
        Entorno e;
        const int id = crearCompleta();
        QVERIFY(id > 0);
        Module1::LiberarEstado();
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        // Standard output goes straight to the full device, so the tool's first write fails.
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), {"exportar", QString::number(id)});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        const QString error = QString::fromUtf8(p.readAllStandardError());
        // The message must say both that writing failed and that the export is incomplete.
        QVERIFY2(error.startsWith(QStringLiteral("No se ha podido escribir la salida estándar")) &&
                     error.contains(QStringLiteral("no se ha exportado entera")),
                 qPrintable(error));
    }

    // Each cambio is a small instruction for the test below. "quitar:T" removes table T.
    // "raiz:K=V" sets top-level key K. "inst:K=V" and "mem:K=V" set a column of Instalaciones or
    // Memoria. "pisos:V", "prot:V" and "cuadro:V" append row V. "muchos:V" appends V nineteen
    // times. Text with no colon, or starting with '{', is used as the whole file.
    void archivoMalFormadoNoGuardaNada_data()
    {
        QTest::addColumn<QByteArray>("cambio");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("json roto") << QByteArray("{\"Instalaciones\": {") << "no es un JSON válido";
        // Has no colon, so it goes to the importer unchanged, as a root that is not an object.
        QTest::newRow("lista en la raiz") << QByteArray("[]") << "debe contener un objeto";
        QTest::newRow("falta tabla") << QByteArray("quitar:Cargas") << "Falta la tabla \"Cargas\"";
        QTest::newRow("clave desconocida") << QByteArray("raiz:Otra=1") << "Clave desconocida \"Otra\"";
        QTest::newRow("instalacion nula")
            << QByteArray("raiz:Instalaciones=null") << "Instalaciones debe ser un objeto";
        QTest::newRow("pisos no lista") << QByteArray("raiz:Pisos={}") << "Pisos debe ser una lista";
        QTest::newRow("columna desconocida")
            << QByteArray("inst:Colour=\"x\"") << "no tiene la columna \"Colour\"";
        QTest::newRow("texto con numero")
            << QByteArray("inst:NombreTitular=5") << "columna NombreTitular: se esperaba un texto";
        // Only -1 counts as true in a flag column; neither the JSON true nor 1 is accepted.
        QTest::newRow("booleano true")
            << QByteArray("inst:RBT2002=true") << "columna RBT2002: se esperaba -1";
        QTest::newRow("booleano 1") << QByteArray("inst:Memoria=1") << "columna Memoria: se esperaba -1";
        QTest::newRow("entero con texto")
            << QByteArray("inst:Instalador=\"siete\"") << "se esperaba un número entero";
        QTest::newRow("entero con decimales")
            << QByteArray("inst:CodigoUso=9.5") << "se esperaba un número entero";
        QTest::newRow("fecha mala") << QByteArray("inst:Fecha=\"31/12/2023\"")
                                    << "no tiene la forma aaaa-mm-dd";
        QTest::newRow("base64 malo") << QByteArray("mem:CircuitoJPG=\"***\"") << "no es Base64";
        // The exported Pisos list has three rows, so the appended one is the fourth and the
        // message counts from 1.
        QTest::newRow("fila de pisos no objeto") << QByteArray("pisos:5") << "Pisos[4] debe ser un objeto";
        // Rows the form cannot hold: its next save would lose them.
        QTest::newRow("fila de edificios 4") << QByteArray("pisos:{\"Idfila\":4}")
                                             << "Pisos[4]: la fila de edificios 4 no existe en el formulario";
        // With three rows exported, Idfila 4 and 0 are outside the form and 2 is already used.
        QTest::newRow("fila de edificios 0")
            << QByteArray("pisos:{\"Idfila\":0}") << "Pisos[4]: la fila de edificios 0 no existe";
        QTest::newRow("fila de edificios repetida")
            << QByteArray("pisos:{\"Idfila\":2}") << "Pisos[4]: la fila de edificios 2 está repetida";
        // CuadroResumen has two rows from the fixture, so an appended row would be
        // CuadroResumen[3]. These rows test the range of Bloque and a missing Bloque.
        QTest::newRow("bloque 5") << QByteArray("cuadro:{\"Bloque\":5}") << "el bloque 5 no existe";
        QTest::newRow("bloque 0") << QByteArray("cuadro:{\"Bloque\":0}") << "el bloque 0 no existe";
        QTest::newRow("sin bloque") << QByteArray("cuadro:{\"Bloque\":null}") << "la fila no dice su bloque";
        // Nineteen copies exceed the limit of 18; the row index is not fixed, so only the end of
        // the message is matched.
        QTest::newRow("19 circuitos en un bloque")
            << QByteArray("muchos:{\"Bloque\":3}") << "]: el bloque 3 tiene más de 18 circuitos";
        // A number two readers would take differently (2,5 or 25), and values
        // the short-circuit calculation cannot use.
        QTest::newRow("sección con punto")
            << QByteArray("cuadro:{\"Bloque\":2,\"c5\":\"2.5\"}")
            << "CuadroResumen[3], columna c5: el número \"2.5\" no se puede leer sin duda (¿2,5 o 25?)";
        QTest::newRow("longitud con punto")
            << QByteArray("cuadro:{\"Bloque\":2,\"c10\":\"12.5\"}")
            << "CuadroResumen[3], columna c10: el número \"12.5\" no se puede leer sin duda (¿12,5 o 125?)";
        QTest::newRow("longitud con unidad")
            << QByteArray("cuadro:{\"Bloque\":2,\"c10\":\"10 m\"}")
            << "CuadroResumen[3], columna c10: el número \"10 m\" no se puede leer";
        QTest::newRow("sección de la línea con punto")
            << QByteArray("mem:SeccionL=\"2.5\"") << "Memoria, columna SeccionL: el número \"2.5\"";
        // "3x240+1x150" is 11 characters, one more than the 10 the cell admits.
        QTest::newRow("fórmula más larga que su casilla")
            << QByteArray("cuadro:{\"Bloque\":2,\"c4\":\"3x240+1x150\"}")
            << "CuadroResumen[3], columna c4: La fórmula de los conductores \"3x240+1x150\" tiene 11 "
               "caracteres "
               "y la casilla admite 10";
        // The fixture writes no Protecciones rows, so the appended one is Protecciones[1].
        QTest::newRow("poder de corte 0")
            << QByteArray("prot:{\"Bloque\":1,\"Circuito\":0,\"PoderCorte\":\"0\"}")
            << "Protecciones[1], columna PoderCorte: el poder de corte \"0\" no es válido";
        QTest::newRow("poder de corte -10")
            << QByteArray("prot:{\"Bloque\":3,\"Circuito\":0,\"PoderCorte\":\"-10\"}")
            << "columna PoderCorte: el poder de corte \"-10\" no es válido";
        QTest::newRow("poder de corte abc")
            << QByteArray("prot:{\"Bloque\":4,\"Circuito\":0,\"PoderCorte\":\"abc\"}")
            << "columna PoderCorte: el poder de corte \"abc\" no es válido";
        QTest::newRow("poder de corte de la memoria 0")
            << QByteArray("mem:ICC=\"0\"") << "Memoria, columna ICC: el poder de corte \"0\" no es válido";
        // A value that parses as a number but is refused as a short-circuit current.
        QTest::newRow("Icc en la C.G.P. 1e308")
            << QByteArray("prot:{\"Bloque\":0,\"Circuito\":0,\"IccRed\":\"1e308\"}")
            << "Protecciones[1], columna IccRed: la intensidad de cortocircuito en la C.G.P. \"1e308\" no es "
               "válida";
        // References this database's lists do not hold, named by their column.
        QTest::newRow("instalador que no existe")
            << QByteArray("inst:Instalador=999")
            << "Instalaciones, columna Instalador: el instalador número 999 no existe en esta base de datos";
        QTest::newRow("técnico que no existe")
            << QByteArray("mem:Tecnico=998")
            << "Memoria, columna Tecnico: el técnico titulado número 998 no existe en esta base de datos";
        // A negative number is refused as a person's number before any lookup in the lists.
        QTest::newRow("instalador no entero")
            << QByteArray("inst:Instalador=-4") << "columna Instalador: «-4» no es el número de una persona";
        QTest::newRow("suministradora que no está en la lista")
            << QByteArray("inst:EmpresaSuministradora=\"ELÉCTRICA INVENTADA, S.A.\"")
            << "columna EmpresaSuministradora: «ELÉCTRICA INVENTADA, S.A.» no está en la lista de empresas "
               "suministradoras";
        // The code must match the supply company set in crearCompleta, which is itself on the
        // list.
        QTest::newRow("código de otra suministradora")
            << QByteArray("inst:CODSUMINISTRADORA=\"R1-999\"")
            << "columna CODSUMINISTRADORA: el código «R1-999» no es el de la empresa suministradora «I-DE "
               "REDES ELÉCTRICAS INTELIGENTES, S.A.U.»";
    }
    void archivoMalFormadoNoGuardaNada()
    {
        QFETCH(QByteArray, cambio);
        QFETCH(QString, mensaje);
        Entorno e;
        const int id = crearCompleta();
        QByteArray json;
        QString motivo;
        QVERIFY(IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &motivo));
        QJsonObject o = QJsonDocument::fromJson(json).object();
        // Wraps the text in brackets so that a bare scalar such as 5, "x" or null parses as the
        // first element of an array.
        auto valor = [](const QByteArray& t) { return QJsonDocument::fromJson("[" + t + "]").array().at(0); };
        const int dosPuntos = cambio.indexOf(':');
        const QByteArray tipo = cambio.left(dosPuntos);
        const QByteArray resto = cambio.mid(dosPuntos + 1);
        // For pisos, prot, cuadro and muchos the text after the colon is the whole value, so clave
        // and nuevo are not used.
        const QString clave = QString::fromUtf8(resto.left(resto.indexOf('=')));
        const QJsonValue nuevo = valor(resto.mid(resto.indexOf('=') + 1));
        if (tipo == "quitar") {
            o.remove(QString::fromUtf8(resto));
        } else if (tipo == "raiz") {
            o[clave] = nuevo;
        } else if (tipo == "inst" || tipo == "mem") {
            const QString tabla = tipo == "inst" ? "Instalaciones" : "Memoria";
            QJsonObject f = o[tabla].toObject();
            f[clave] = nuevo;
            o[tabla] = f;
        } else if (tipo == "pisos") {
            QJsonArray a = o["Pisos"].toArray();
            a.append(valor(resto));
            o["Pisos"] = a;
        } else if (tipo == "prot") {
            QJsonArray a = o["Protecciones"].toArray();
            a.append(valor(resto));
            o["Protecciones"] = a;
        } else if (tipo == "cuadro" || tipo == "muchos") {
            QJsonArray a = o["CuadroResumen"].toArray();
            // "muchos" appends 19 identical rows; every other form appends one.
            for (int k = 0; k < (tipo == "muchos" ? 19 : 1); ++k)
                a.append(valor(resto));
            o["CuadroResumen"] = a;
        }
        // "json roto" starts with '{' and "[]" has no colon, so both go to the importer as
        // written; every other change goes in as a re-serialised export.
        if (dosPuntos >= 0 && !cambio.startsWith('{'))
            json = QJsonDocument(o).toJson();
        else
            json = cambio;

        // Counted after crearCompleta, so only the import's effect is measured.
        const QList<int> antes = cuentas();
        QTemporaryFile archivo;
        QVERIFY(archivo.open());
        archivo.write(json);
        archivo.close();
        // The import below runs in another process, so the module's state is released first.
        Module1::LiberarEstado();
        const Resultado im = cli(e, {"importar", archivo.fileName()});
        QVERIFY(im.codigo != 0);
        // An import that fails prints no new id.
        QVERIFY(im.salida.isEmpty());
        QVERIFY2(im.error.contains(mensaje), qPrintable(im.error));
        // Every refusal starts with this fixed sentence before the specific reason.
        QVERIFY(im.error.startsWith(QStringLiteral("No se ha importado nada.")));
        QCOMPARE(cuentas(), antes);
    }

    // Numbers in the stored form, and a file of an older version (no
    // Protecciones, no drawing columns in Memoria), import as they are.
    void numerosSinDudaYArchivoAntiguoSeImportan()
    {
        Entorno e;
        const int id = crearCompleta();
        QByteArray json;
        QString motivo;
        QVERIFY(IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &motivo));
        QJsonObject o = QJsonDocument::fromJson(json).object();
        QJsonArray cuadro = o["CuadroResumen"].toArray();
        QJsonObject fila = cuadro.at(0).toObject();
        // "2,5" with a decimal comma and "1.234,5" with a thousands point can be read only one
        // way, unlike the "2.5" refused above; an empty value is also accepted.
        fila["c5"] = "2,5";
        fila["c10"] = "";
        fila["C11"] = "1.234,5";
        cuadro[0] = fila;
        o["CuadroResumen"] = cuadro;
        QJsonObject mem = o["Memoria"].toObject();
        // A positive breaking capacity, in contrast to the "0" refused above.
        mem["ICC"] = "6";
        // Removing these Memoria columns and the whole Protecciones table mimics an older file,
        // which must still import.
        for (const char* k : {"Recuadro", "CircuitoGIF", "OtraMemoPor"})
            mem.remove(QString::fromLatin1(k));
        o["Memoria"] = mem;
        o.remove("Protecciones");
        int nuevo = 0;
        QVERIFY2(IntercambioInstalacion::importar(Module1::ConexionBD(), QJsonDocument(o).toJson(), &nuevo,
                                                  &motivo),
                 qPrintable(motivo));
        // Joined with '|' to compare the three cells at once; the empty c10 appears as "||".
        QCOMPARE(valorSql("select c5 || '|' || c10 || '|' || C11 from CuadroResumen where idInstalacion=? "
                          "order by idNumero limit 1",
                          {nuevo})
                     .toString(),
                 QStringLiteral("2,5||1.234,5"));
        QCOMPARE(valorSql("select ICC from Memoria where idInstalacion=?", {nuevo}).toString(),
                 QStringLiteral("6"));
    }

    void archivoDemasiadoGrandeSeRechazaSinLeerlo()
    {
        Entorno e;
        QTemporaryFile archivo;
        QVERIFY(archivo.open());
        // One byte over the limit. The content does not matter, since the file must be refused on
        // its size before it is read.
        QVERIFY(archivo.resize(IntercambioInstalacion::kTamanoMaximo + 1));
        archivo.close();
        const QList<int> antes = cuentas();
        Module1::LiberarEstado();
        const Resultado im = cli(e, {"importar", archivo.fileName()});
        QCOMPARE(im.codigo, 1);
        QVERIFY2(im.error.contains(QStringLiteral("es demasiado grande")), qPrintable(im.error));
        QVERIFY(im.error.contains(QStringLiteral("No se ha importado nada.")));
        QCOMPARE(cuentas(), antes);
        // The logic refuses it too, whoever hands it over.
        int id = 0;
        QString motivo;
        QVERIFY(!IntercambioInstalacion::importar(
            Module1::ConexionBD(), QByteArray(IntercambioInstalacion::kTamanoMaximo + 1, ' '), &id, &motivo));
        QVERIFY(motivo.contains(QStringLiteral("demasiado grande")));
        // A file that does not exist is said in Spanish.
        const Resultado nada = cli(e, {"importar", e.carpetaTemporal() + QStringLiteral("/no-esta.json")});
        QCOMPARE(nada.codigo, 1);
        QVERIFY2(nada.error.startsWith(QStringLiteral("No existe el archivo")), qPrintable(nada.error));
    }

    // A control character written raw inside a text is refused with its
    // place named; the same character escaped as JSON wants travels intact.
    void caracterDeControlSinCodificar_data()
    {
        // The quoted text in the export where the control character is inserted.
        QTest::addColumn<QByteArray>("buscado"); // the exported text the character goes into
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("emplazamiento, U+0001")
            << QByteArray("\"CALLE \u00d1\"") << QByteArray("\x01")
            << "Instalaciones, columna Emplazamiento: el texto lleva el carácter de "
               "control U+0001 sin codificar";
        QTest::newRow("circuito, U+001F")
            << QByteArray("\"Ascensor\"") << QByteArray("\x1f")
            << "CuadroResumen[2], columna Descripcion: el texto lleva el carácter "
               "de control U+001F";
        // Built with an explicit length, since a plain "\x00" literal would be an empty array.
        QTest::newRow("nulo")
            << QByteArray("\"Circuito 1\"") << QByteArray("\x00", 1)
            << "CuadroResumen[1], columna Descripcion: el texto lleva el carácter de control "
               "U+0000";
        // JSON wants these escaped too; raw, they would split a name across
        // two lines of the list.
        QTest::newRow("emplazamiento, tabulador")
            << QByteArray("\"CALLE \u00d1\"") << QByteArray("\t")
            << "Instalaciones, columna Emplazamiento: el texto lleva el carácter de control U+0009 sin "
               "codificar";
        QTest::newRow("emplazamiento, salto de línea")
            << QByteArray("\"CALLE \u00d1\"") << QByteArray("\n")
            << "Instalaciones, columna Emplazamiento: el texto lleva el carácter de control U+000A";
        QTest::newRow("circuito, retorno")
            << QByteArray("\"Ascensor\"") << QByteArray("\r")
            << "CuadroResumen[2], columna Descripcion: el texto lleva el carácter de control U+000D";
    }

    void caracterDeControlSinCodificar()
    {
        QFETCH(QByteArray, buscado);
        QFETCH(QByteArray, control);
        QFETCH(QString, mensaje);
        Entorno e;
        const int id = crearCompleta();
        QByteArray json;
        QString motivo;
        QVERIFY(IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &motivo));
        const qsizetype donde = json.indexOf(buscado);
        QVERIFY2(donde >= 0, json.constData());
        QByteArray crudo = json;
        // Offset 2 skips the opening quote and the first letter. For example, "CALLE Ñ" with a tab
        // becomes "C\tALLE Ñ", and "Ascensor" becomes "A\x1fscensor".
        crudo.insert(donde + 2, control);
        const QList<int> antes = cuentas();
        int nuevo = 0;
        QVERIFY(!IntercambioInstalacion::importar(Module1::ConexionBD(), crudo, &nuevo, &motivo));
        QVERIFY2(motivo.contains(mensaje), qPrintable(motivo));
        // The failed import left every table as it was.
        QCOMPARE(cuentas(), antes);

        // Escaped, it is an ordinary character of the text (U+0000 aside: a
        // server keeps no such character in a text).
        QByteArray escapado = json;
        // For U+0000 the escaped copy stays the original export, so this step imports the
        // unchanged file.
        if (control.at(0) == '\0')
            escapado = json;
        else
            escapado.insert(
                donde + 2,
                QStringLiteral("\\u%1").arg(int(uchar(control.at(0))), 4, 16, QLatin1Char('0')).toLatin1());
        QVERIFY2(IntercambioInstalacion::importar(Module1::ConexionBD(), escapado, &nuevo, &motivo),
                 qPrintable(motivo));
        QVERIFY(nuevo > 0);

        QTemporaryFile archivo;
        QVERIFY(archivo.open());
        archivo.write(crudo);
        archivo.close();
        Module1::LiberarEstado();
        const Resultado im = cli(e, {"importar", archivo.fileName()});
        QCOMPARE(im.codigo, 1);
        QVERIFY2(im.error.contains(mensaje), qPrintable(im.error));

        // The list: one line per installation, six cells each, the escaped
        // character written as an escape.
        const Resultado lista = cli(e, {"listar"});
        QCOMPARE(lista.codigo, 0);
        const QStringList lineas =
            QString::fromUtf8(lista.salida).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // There is one line per Instalaciones row. If a tab or newline in a text were written raw,
        // it would add a line or a cell and fail these checks.
        QCOMPARE(lineas.size(), cuentas().first());
        for (const QString& l : lineas)
            QVERIFY2(l.split(QLatin1Char('\t')).size() == 6, qPrintable(l));
        if (buscado.startsWith("\"CALLE")) {
            const QString escrito = control == "\t"   ? QStringLiteral("C\\tALLE Ñ")
                                    : control == "\n" ? QStringLiteral("C\\nALLE Ñ")
                                                      : QStringLiteral("C\\u0001ALLE Ñ");
            QVERIFY2(lineas.join(QLatin1Char('\n')).contains(escrito),
                     qPrintable(lineas.join(QLatin1Char('\n'))));
        }
    }

    // A write that fails half way through the import leaves nothing.
    void falloAlEscribirDeshaceTodo()
    {
        Entorno e;
        const int id = crearCompleta();
        QByteArray json;
        QString motivo;
        QVERIFY(IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &motivo));
        // Set up so that inserting a CuadroResumen row with Bloque 4 fails with "sin espacio". In
        // the fixture that is the second row, so the failure comes only after earlier rows of the
        // import are written.
        FalloBD falla(Module1::ConexionBD(), "CuadroResumen", "INSERT", "NEW.Bloque = 4", "sin espacio");
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        const QList<int> antes = cuentas();
        int nuevo = 0;
        QVERIFY(!IntercambioInstalacion::importar(Module1::ConexionBD(), json, &nuevo, &motivo));
        // The reason names both the failing row ("fila 2 de CuadroResumen") and the database's own
        // message.
        QVERIFY2(motivo.contains("fila 2 de CuadroResumen") && motivo.contains("sin espacio"),
                 qPrintable(motivo));
        // On failure no id is handed back.
        QCOMPARE(nuevo, 0);
        // The rows written before the failure are undone as well.
        QCOMPARE(cuentas(), antes);
    }

    void nif_data()
    {
        QTest::addColumn<QString>("numero");
        // Exit codes in these rows: 0 when the letter is printed, 1 for a number that is refused,
        // 2 for arguments that do not fit the usage.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("error");
        QTest::newRow("12345678") << "12345678" << 0 << "Z\n"
                                  << "";
        // A leading zero is accepted and still gives eight digits.
        QTest::newRow("con cero") << "01234567" << 0 << "L\n"
                                  << "";
        QTest::newRow("cero") << "0" << 1 << ""
                              << "No se puede calcular la letra con un DNI incorrecto";
        // Non-digits and a ninth digit are treated as wrong usage, not as a wrong DNI.
        QTest::newRow("letras") << "12A" << 2 << ""
                                << "Uso: voltrix-cli nif";
        QTest::newRow("nueve cifras") << "123456789" << 2 << ""
                                      << "Uso: voltrix-cli nif";
    }
    void nif()
    {
        QFETCH(QString, numero);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, error);
        Entorno e(false);
        const Resultado r = cli(e, {"nif", numero});
        QCOMPARE(r.codigo, codigo);
        // Standard output must be exactly the letter and a newline, or empty on an error.
        QCOMPARE(QString::fromUtf8(r.salida), salida);
        // An empty expected error is contained in any text, so the success rows check only the
        // code and the output.
        QVERIFY2(r.error.contains(error), qPrintable(r.error));
    }
};

// Runs the tests with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestIntercambio)
#include "tst_intercambio.moc"
