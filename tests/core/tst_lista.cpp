// The installation list, "&Copiar" and "&Eliminar" (logic and commands) and
// the list commands of voltrix-cli.
#include "Entorno.h"
#include "FalloBD.h"
#include "core/Lista.h"
#include "core/ListaModelo.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <optional>

namespace {

// Every helper and test reaches the database through the connection that Module1::ConexionBD()
// returns, so the rows written here are the ones Listado reads back.
Conexion& bd()
{
    return Module1::ConexionBD();
}

// Inserts one row into tabla with the given columns; returns its rowid.
qint64 insertar(const QString& tabla, const QVariantMap& campos)
{
    // Writes one row through a Registros recordset and returns its key. It returns 0 if the query
    // cannot open, if establecer rejects a column or if Update fails.
    Registros r;
    // The condition 0=1 matches no row, so the recordset opens empty but still knows the table's
    // columns, which AddNew needs to build the new row.
    if (!conectar(bd(), r, QStringLiteral("Select * from %1 Where 0=1").arg(tabla), false))
        return 0;
    r.AddNew();
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        if (!r.establecer(it.key(), it.value()))
            return 0;
    if (!r.Update())
        return 0;
    // The tests use the key of the row just stored as the installation's idInstalacion when they
    // query the child tables.
    return r.claveActual();
}

// otros is taken by value, so the caller's map is left untouched. QVariantMap::insert replaces
// existing keys, so the titular, street and date given here win over the same keys in otros. Fecha
// is stored as given, for example "2024-05-02", or an empty QString for no date.
int instalacion(const QString& titular, const QString& calle, const QString& fecha, QVariantMap otros = {})
{
    otros.insert(QStringLiteral("NombreTitular"), titular);
    otros.insert(QStringLiteral("Emplazamiento"), calle);
    otros.insert(QStringLiteral("Fecha"), fecha);
    return int(insertar(QStringLiteral("Instalaciones"), otros));
}

// A complete installation: the five tables, a picture in the memory row.
int completa(const QString& calle)
{
    // The values are chosen so later checks can be traced. The titular is MIREN O'NEILL and the
    // location is street, 7, no Bis or Escalera, 2, IZ, which gives the caption "ERREKALDE 7 2 IZ"
    // and the listing text "ERREKALDE 7   2 IZ". Tipo "F 1" with SumNormal 9200 is the dwelling
    // the selection test expects to need a memory.
    const int id = instalacion(QStringLiteral("MIREN"), calle, QStringLiteral("2024-05-02"),
                               {{QStringLiteral("Apellido1"), QStringLiteral("O'NEILL")},
                                {QStringLiteral("Portal"), QStringLiteral("7")},
                                {QStringLiteral("Piso"), QStringLiteral("2")},
                                {QStringLiteral("Puerta"), QStringLiteral("IZ")},
                                {QStringLiteral("tipo"), QStringLiteral("F 1")},
                                {QStringLiteral("SumNormal"), QStringLiteral("9200")},
                                {QStringLiteral("ForzarMemoria"), -1}});
    // The picture is a 4-byte QByteArray built with an explicit length, so its embedded zero byte
    // is kept. The copy test then compares it byte for byte as part of the Memoria row.
    insertar(QStringLiteral("Memoria"), {{QStringLiteral("idInstalacion"), id},
                                         {QStringLiteral("Tension"), QStringLiteral("230")},
                                         {QStringLiteral("CircuitoJPG"), QByteArray("BM\x00\x01", 4)},
                                         {QStringLiteral("Recuadro"), 1}});
    // Two building rows, Idfila 1 and 2, so a copy must keep more than one row and keep their
    // order by rowid.
    for (int f = 1; f <= 2; ++f)
        insertar(QStringLiteral("Pisos"), {{QStringLiteral("idInstalacion"), id},
                                           {QStringLiteral("Idfila"), f},
                                           {QStringLiteral("Celda0"), QStringLiteral("PLANTA %1").arg(f)},
                                           {QStringLiteral("Celda13"), QStringLiteral("5,75")}});
    // Three circuit rows, C1 to C3, on block 1, page 1. The copy test counts 3 of them, and
    // copiaFallidaNoGuardaNada creates its trigger while the table holds exactly these three.
    for (int f = 1; f <= 3; ++f)
        insertar(QStringLiteral("CuadroResumen"),
                 {{QStringLiteral("idInstalacion"), id},
                  {QStringLiteral("Bloque"), 1},
                  {QStringLiteral("Pagina"), 1},
                  {QStringLiteral("Descripcion"), QStringLiteral("C%1").arg(f)},
                  {QStringLiteral("c1"), QStringLiteral("2300")}});
    // The key column is spelled idinstalacion here. filas lower-cases names before dropping
    // identifier columns, so this spelling is left out of comparisons like the others.
    insertar(QStringLiteral("Cargas"), {{QStringLiteral("idinstalacion"), id},
                                        {QStringLiteral("C1"), QStringLiteral("ALUMBRADO")},
                                        {QStringLiteral("Total"), QStringLiteral("12,5")}});
    return id;
}

// The rows of an installation in tabla, without the identifier columns, in
// the order they were stored.
QVector<QVariantList> filas(const QString& tabla, int id)
{
    // Returns one list per row with the identifier columns removed, so a copy and its source,
    // which differ only in those keys, compare equal. Ordering by rowid keeps insertion order, so
    // row i of a copy lines up with row i of its source. If the query cannot open, the result is
    // empty.
    Registros r;
    QVector<QVariantList> salida;
    if (!conectar(bd(), r, QStringLiteral("Select * from %1 where idInstalacion=? Order by rowid").arg(tabla),
                  false, {id}))
        return salida;
    for (; !r.eof(); r.MoveNext()) {
        QVariantList v;
        for (int i = 0; i < r.numCampos(); ++i) {
            // Names are compared lower-cased, so idInstalacion, idinstalacion and IdNumero are all
            // dropped whatever their spelling in the table.
            const QString n = r.nombreCampo(i).toLower();
            if (n != QLatin1String("idinstalacion") && n != QLatin1String("idnumero"))
                v << r.campo(i);
        }
        salida << v;
    }
    return salida;
}

int cuenta(const QString& tabla, int id)
{
    // Used with each name in kTablas, so every one of those tables needs an idInstalacion column
    // for this query.
    return valorSql(QStringLiteral("Select count(*) from %1 where idInstalacion=?").arg(tabla), {id}).toInt();
}

// Instalaciones comes first, so kTablas.mid(1) yields the four child tables.
const QStringList kTablas = {QStringLiteral("Instalaciones"), QStringLiteral("Memoria"),
                             QStringLiteral("Pisos"), QStringLiteral("Cargas"),
                             QStringLiteral("CuadroResumen")};

void escribir(const QString& ruta, const QByteArray& datos)
{
    // The parent folder is created first, because the diagram folder may not exist yet in a new
    // environment. On failure QVERIFY returns from this helper only, but the running test is still
    // marked as failed.
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    // A missing or unreadable file yields an empty array, so comparisons against the expected
    // content fail instead of reading stale data.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test opens an Entorno first. The tests then share the single EstadoPrincipal instance and
// the Module1 globals IdInstalacionActual and RequiereMemoria, which is why several tests set
// IdInstalacionActual themselves before running a command.
class TestLista : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so alIniciar returns the shared
    // EstadoPrincipal to its starting state before each case.
    void init() { EstadoPrincipal::instancia().alIniciar(); }

    // Listado::unir puts one blank between parts and keeps a blank for every null or empty part.
    // In "solo calle y portal", MAYOR and 3 plus four empty parts give "MAYOR 3" followed by four
    // blanks. In "titular sin apellidos", the two nulls give two trailing blanks.
    void unirConservaLosBlancos_data()
    {
        QTest::addColumn<QVariantList>("partes");
        QTest::addColumn<QString>("texto");
        const QVariant nulo;
        QTest::newRow("completo") << QVariantList{QStringLiteral("MAYOR"), QStringLiteral("3"),
                                                  QStringLiteral("B"),     QStringLiteral("1"),
                                                  QStringLiteral("2"),     QStringLiteral("IZ")}
                                  << QStringLiteral("MAYOR 3 B 1 2 IZ");
        QTest::newRow("sin bis")
            << QVariantList{QStringLiteral("MAYOR"), QStringLiteral("3"), nulo,
                            QStringLiteral("1"),     QStringLiteral("2"), QStringLiteral("IZ")}
            << QStringLiteral("MAYOR 3  1 2 IZ");
        QTest::newRow("solo calle y portal")
            << QVariantList{QStringLiteral("MAYOR"), QStringLiteral("3"), nulo, QString(), nulo, nulo}
            << QStringLiteral("MAYOR 3    ");
        QTest::newRow("titular sin apellidos")
            << QVariantList{QStringLiteral("ARRIAGA S.L."), nulo, nulo} << QStringLiteral("ARRIAGA S.L.  ");
    }
    void unirConservaLosBlancos()
    {
        QFETCH(QVariantList, partes);
        QFETCH(QString, texto);
        QCOMPARE(Listado::unir(partes), texto);
    }

    // Five installations are entered in an order different from the expected list order, so the
    // test shows that CargarFilas sorts its rows instead of returning them in insertion order.
    void listaOrdenadaConTextosUnidos()
    {
        Entorno e;
        const int antigua =
            instalacion(QStringLiteral("ANE"), QStringLiteral("KALE NAGUSIA"), QStringLiteral("2021-03-09"),
                        {{QStringLiteral("Apellido1"), QStringLiteral("URIBE")},
                         {QStringLiteral("Apellido2"), QStringLiteral("ETXEBERRIA")},
                         {QStringLiteral("Portal"), QStringLiteral("12")},
                         {QStringLiteral("Escalera"), QStringLiteral("A")},
                         {QStringLiteral("Piso"), QStringLiteral("3")},
                         {QStringLiteral("Puerta"), QStringLiteral("DCHA")},
                         {QStringLiteral("LocalidadInstalacion"), QStringLiteral("GETXO")},
                         {QStringLiteral("TerritorioInstalacion"), QStringLiteral("BIZKAIA")}});
        const int nueva1 =
            instalacion(QStringLiteral("JON"), QStringLiteral("AVDA. GASTEIZ"), QStringLiteral("2024-11-20"),
                        {{QStringLiteral("Apellido1"), QStringLiteral("O'CONNOR")},
                         {QStringLiteral("Portal"), QStringLiteral("5")}});
        const int sinFecha = instalacion(QStringLiteral("LUR"), QStringLiteral("PLAZA"), QString());
        const int nueva2 = instalacion(QStringLiteral("IKER"), QStringLiteral("C/ SAN PRUDENCIO"),
                                       QStringLiteral("2024-11-20"));
        const int media =
            instalacion(QStringLiteral("MAITE"), QStringLiteral("PASEO"), QStringLiteral("2023-01-31"));

        bool ok = false;
        // ok reports whether the read succeeded, which is a separate fact from whether any rows
        // came back; listaVacia checks an empty but successful read.
        const QVector<FilaLista> l = Listado::CargarFilas(bd(), &ok);
        QVERIFY(ok);
        QCOMPARE(l.size(), 5);
        // Newest first; the same date keeps the order of entry; no date last.
        QCOMPARE(l[0].id, nueva1);
        QCOMPARE(l[1].id, nueva2);
        QCOMPARE(l[2].id, media);
        QCOMPARE(l[3].id, antigua);
        QCOMPARE(l[4].id, sinFecha);

        QCOMPARE(l[3].titular, QStringLiteral("ANE URIBE ETXEBERRIA"));
        QCOMPARE(l[3].emplazamiento, QStringLiteral("KALE NAGUSIA 12  A 3 DCHA")); // no Bis: two blanks
        QCOMPARE(l[3].localidad, QStringLiteral("GETXO"));
        QCOMPARE(l[3].territorio, QStringLiteral("BIZKAIA"));
        // The stored date 2021-03-09 is shown as day/month/year, 09/03/2021. An installation
        // without a date gets an empty text.
        QCOMPARE(l[3].fecha, QStringLiteral("09/03/2021"));
        // With Apellido2 absent, "JON", "O'CONNOR" and one empty part join with a single trailing
        // blank. The location has a street and portal plus four empty parts, hence four trailing
        // blanks.
        QCOMPARE(l[0].titular, QStringLiteral("JON O'CONNOR "));
        QCOMPARE(l[0].emplazamiento, QStringLiteral("AVDA. GASTEIZ 5    "));
        QCOMPARE(l[4].fecha, QString());

        // The grid's model shows the same texts with the format's headers.
        ListaModelo m;
        // The model has six columns: column 0 shows the id as text, 1 the titular, 2 the location
        // and 5 the date. The header of column 1 ends in a blank and must match exactly.
        m.establecer(l);
        QCOMPARE(m.rowCount(), 5);
        QCOMPARE(m.columnCount(), 6);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Titular de la Instalación "));
        QCOMPARE(m.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Fecha"));
        QCOMPARE(m.data(m.index(3, 2)).toString(), QStringLiteral("KALE NAGUSIA 12  A 3 DCHA"));
        QCOMPARE(m.data(m.index(3, 0)).toString(), QString::number(antigua));
        // Each cell's alignment is read back through TextAlignmentRole: dates are right-aligned
        // and names left-aligned.
        QVERIFY(Qt::Alignment(m.data(m.index(0, 5), Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
        QVERIFY(Qt::Alignment(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt()) & Qt::AlignLeft);
    }

    void listaVacia()
    {
        Entorno e;
        bool ok = false;
        // An empty database still counts as a successful read.
        QVERIFY(Listado::CargarFilas(bd(), &ok).isEmpty());
        QVERIFY(ok);
        ListaModelo m;
        m.establecer({});
        // The model keeps one empty row even with no data. That row's id is 0, which Seleccionar
        // refuses.
        QCOMPARE(m.rowCount(), 1); // the header and one empty row
        QCOMPARE(m.data(m.index(0, 2)).toString(), QString());
        QCOMPARE(m.fila(0).id, 0);
        // The id is set to 0 beforehand, so the check after Seleccionar shows that the empty row
        // made no installation current.
        Module1::IdInstalacionActual = 0;
        QVERIFY(!Listado::Seleccionar(m.fila(0)));
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QVERIFY(!EstadoPrincipal::instancia().habilitado(QStringLiteral("mnuacciones")));
        QCOMPARE(EstadoPrincipal::instancia().titulo(), Module1::tituloInicio());
    }

    // Selecting makes the installation current and builds the caption from its location with the
    // empty parts dropped. Street ERREKALDE, portal 7, piso 2 and puerta IZ give "ERREKALDE 7 2
    // IZ", while the list text keeps a blank for each empty part.
    void seleccionarHaceActual()
    {
        Entorno e;
        const int id = completa(QStringLiteral("ERREKALDE"));
        bool ok = false;
        const QVector<FilaLista> l = Listado::CargarFilas(bd(), &ok);
        QVERIFY(Listado::Seleccionar(l.at(0)));
        QCOMPARE(Module1::IdInstalacionActual, id);
        QCOMPARE(EstadoPrincipal::instancia().titulo(),
                 Module1::tituloVersion() + QStringLiteral(" - ERREKALDE 7 2 IZ"));
        for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
            QVERIFY2(EstadoPrincipal::instancia().habilitado(QLatin1String(m)), m);
        // The documents were evaluated quietly: a dwelling of 9,200 W.
        QVERIFY(Module1::RequiereMemoria);
        // With a memory required, mnuMT is enabled and mnuCDBT is not. The selection must show no
        // message at all.
        QVERIFY(EstadoPrincipal::instancia().habilitado(QStringLiteral("mnuMT")));
        QVERIFY(!EstadoPrincipal::instancia().habilitado(QStringLiteral("mnuCDBT")));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    void copiaCompleta_data()
    {
        // The copy runs once with a .cad and a .bmp present and once with no drawing, so the file
        // step is exercised both with and without files.
        QTest::addColumn<bool>("conDiagrama");
        QTest::newRow("con diagrama") << true;
        QTest::newRow("sin diagrama") << false;
    }
    void copiaCompleta()
    {
        QFETCH(bool, conDiagrama);
        Entorno e;
        const int origen = completa(QStringLiteral("ERREKALDE"));
        const QString cad = Listado::archivoDiagrama(origen, QStringLiteral(".cad"));
        // The diagram file is named after the id padded with zeros to 8 digits; id 42 gives
        // "00000042.cad".
        QCOMPARE(QFileInfo(cad).fileName(), QStringLiteral("%1.cad").arg(origen, 8, 10, QLatin1Char('0')));
        if (conDiagrama) {
            escribir(cad, "dibujo");
            escribir(Listado::archivoDiagrama(origen, QStringLiteral(".bmp")), "BMimagen");
        }
        Module1::IdInstalacionActual = origen;
        // Queues the answer Yes for the question Copiar asks. The recorded messages are then
        // checked in the order they were shown.
        e.avisos.respuestas << Respuesta::Si;
        Listado::Copiar();

        // Copiar makes the new installation current, so the copy's id is read from
        // IdInstalacionActual.
        const int copia = Module1::IdInstalacionActual;
        QVERIFY(copia != origen && copia > 0);
        QCOMPARE(e.avisos.vistos.size(), 2);
        QCOMPARE(
            e.avisos.vistos[0].texto,
            QStringLiteral("Al realizar una copia se crea una nueva instalación, con los mismos datos que la "
                           "instalación seleccionada. ¿Desea realizar la copia?"));
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Confirmar acción"));
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Pregunta);
        QCOMPARE(e.avisos.vistos[0].botones, Botones::SiNo);
        QCOMPARE(e.avisos.vistos[1].texto,
                 QStringLiteral("Se ha efectuado la copia de los datos correctamente."));
        QCOMPARE(e.avisos.vistos[1].titulo, QStringLiteral("Acción realizada"));
        QCOMPARE(e.avisos.vistos[1].icono, Icono::Informacion);
        // The caption of a selection or a save: Bis and Escalera empty
        // leave no gap.
        QCOMPARE(EstadoPrincipal::instancia().titulo(),
                 Module1::tituloVersion() + QStringLiteral(" - Copia de ERREKALDE 7 2 IZ"));

        // Every table copied value for value, except the location.
        QVector<QVariantList> a = filas(QStringLiteral("Instalaciones"), origen);
        QVector<QVariantList> b = filas(QStringLiteral("Instalaciones"), copia);
        QCOMPARE(b.size(), 1);
        // Index 11 counts within the row returned by filas, where idInstalacion is already
        // removed, so it depends on the column order of the Instalaciones table.
        const int emp = 11; // Emplazamiento without the identifier column
        QCOMPARE(b[0][emp].toString(), QStringLiteral("Copia de ERREKALDE"));
        // The expected prefix is checked first, then the original value is put back, so the full
        // comparison covers every other column.
        b[0][emp] = a[0][emp];
        QCOMPARE(b, a);
        // Child tables are compared row by row without their identifier columns, so the picture
        // bytes in Memoria and the row order of Pisos and CuadroResumen must match too.
        for (const QString& t : kTablas.mid(1))
            QCOMPARE(filas(t, copia), filas(t, origen));
        QCOMPARE(cuenta(QStringLiteral("CuadroResumen"), copia), 3);
        QCOMPARE(cuenta(QStringLiteral("Pisos"), copia), 2);

        // The drawing is copied; its picture is not.
        const QString cadCopia = Listado::archivoDiagrama(copia, QStringLiteral(".cad"));
        // The copy's drawing exists exactly when the source had one, so a copy of a source without
        // a drawing must not create an empty file.
        QCOMPARE(QFile::exists(cadCopia), conDiagrama);
        if (conDiagrama)
            QCOMPARE(leer(cadCopia), QByteArray("dibujo"));
        QVERIFY(!QFile::exists(Listado::archivoDiagrama(copia, QStringLiteral(".bmp"))));
        // registro() holds the error log written during the test, and it must stay empty when the
        // copy succeeds.
        QVERIFY(e.registro().isEmpty());
    }

    void copiaDeCopia()
    {
        Entorno e;
        const int origen =
            instalacion(QStringLiteral("ANE"), QStringLiteral("L'HORTA"), QStringLiteral("2024-01-01"));
        // CopiarInstalacion is called directly with a source id and returns the new id, or a value
        // not above 0.
        const int copia = Listado::CopiarInstalacion(bd(), origen);
        QVERIFY(copia > 0);
        const int segunda = Listado::CopiarInstalacion(bd(), copia);
        QVERIFY(segunda > copia);
        // Each copy puts "Copia de " before the source's Emplazamiento, so copying a copy stacks
        // the prefix. The apostrophe in L'HORTA must also survive both copies.
        QCOMPARE(valorSql(QStringLiteral("Select Emplazamiento from Instalaciones where idInstalacion=?"),
                          {segunda})
                     .toString(),
                 QStringLiteral("Copia de Copia de L'HORTA"));
        // A source without memory, buildings, circuits or loads copies what exists.
        for (const QString& t : kTablas.mid(1))
            QCOMPARE(cuenta(t, segunda), 0);
        // The source, the copy and the second copy make three installations in all, with nothing
        // else added.
        QCOMPARE(valorSql(QStringLiteral("Select count(*) from Instalaciones")).toInt(), 3);
    }

    void copiaSinMemoriaCopiaLoDemas()
    {
        Entorno e;
        const int origen = completa(QStringLiteral("MAYOR"));
        // The Memoria row is deleted first, so the copy must cope with a missing row there and
        // still copy the other three tables.
        QVERIFY(ejecutarSql(bd(), QStringLiteral("Delete from Memoria where idInstalacion=?"), {origen}));
        const int copia = Listado::CopiarInstalacion(bd(), origen);
        QVERIFY(copia > 0);
        QCOMPARE(cuenta(QStringLiteral("Memoria"), copia), 0);
        QCOMPARE(filas(QStringLiteral("Pisos"), copia), filas(QStringLiteral("Pisos"), origen));
        QCOMPARE(filas(QStringLiteral("CuadroResumen"), copia),
                 filas(QStringLiteral("CuadroResumen"), origen));
        QCOMPARE(filas(QStringLiteral("Cargas"), copia), filas(QStringLiteral("Cargas"), origen));
    }

    // A copy that fails anywhere stores nothing and leaves no file.
    void copiaFallidaNoGuardaNada_data()
    {
        // The copy is made to fail in three ways: a trigger rejects circuit inserts, a folder
        // blocks the drawing's target path, or the source id is not stored.
        QTest::addColumn<QString>("fallo");
        QTest::newRow("al escribir los circuitos") << QStringLiteral("trigger");
        QTest::newRow("al copiar el diagrama") << QStringLiteral("archivo");
        QTest::newRow("instalación inexistente") << QStringLiteral("origen");
    }
    void copiaFallidaNoGuardaNada()
    {
        QFETCH(QString, fallo);
        Entorno e;
        int origen = completa(QStringLiteral("MAYOR"));
        escribir(Listado::archivoDiagrama(origen, QStringLiteral(".cad")), "dibujo");
        // The copy is expected to get the next id, origen + 1. That is why the drawing path of
        // that id is the one blocked and the one checked afterwards.
        const int siguiente = origen + 1;
        std::optional<FalloBD> falla;
        if (fallo == QLatin1String("trigger")) {
            // The trigger is created after the source's three circuit rows exist, so its condition
            // on the table's row count can only be met by inserts the copy makes. Those inserts
            // then fail with "disco lleno".
            falla.emplace(bd(), QStringLiteral("CuadroResumen"), QStringLiteral("INSERT"),
                          QStringLiteral("(SELECT count(*) FROM CuadroResumen) >= 4"),
                          QStringLiteral("disco lleno"));
            // creado reports whether the trigger was installed, and error carries the database's
            // text for the failure message.
            QVERIFY2(falla->creado(), qPrintable(falla->error()));
        } else if (fallo == QLatin1String("archivo")) {
            // The new drawing's name is taken by a folder: the file cannot be copied.
            QVERIFY(QDir().mkpath(Listado::archivoDiagrama(siguiente, QStringLiteral(".cad"))));
        } else {
            // 999 was never stored in this test, so Copiar meets an installation that does not
            // exist.
            origen = 999;
        }
        // Counts cover whole tables, not one installation, so a row left behind by a partial copy
        // is caught whatever id it got.
        QMap<QString, int> antes;
        for (const QString& t : kTablas)
            antes[t] = valorSql(QStringLiteral("Select count(*) from %1").arg(t)).toInt();
        Module1::IdInstalacionActual = origen;
        const QString titulo = EstadoPrincipal::instancia().titulo();
        e.avisos.respuestas << Respuesta::Si;
        Listado::Copiar();

        // The failed copy leaves the source current and the caption unchanged.
        QCOMPARE(Module1::IdInstalacionActual, origen);
        QCOMPARE(EstadoPrincipal::instancia().titulo(), titulo);
        for (const QString& t : kTablas)
            QCOMPARE(valorSql(QStringLiteral("Select count(*) from %1").arg(t)).toInt(), antes[t]);
        // isFile is used instead of exists because in the "archivo" case the path holds a folder.
        QVERIFY(!QFileInfo(Listado::archivoDiagrama(siguiente, QStringLiteral(".cad"))).isFile());
        // No success; the failure went to the log (an installation that is
        // not stored is not even tried: the user is told).
        for (const AvisosGrabados::Aviso& a : e.avisos.vistos)
            QVERIFY(!a.texto.startsWith(QStringLiteral("Se ha efectuado")));
        // The log entry names the failing command's procedure. For the missing id the user instead
        // sees a message titled "Sin instalación", and the log is not checked.
        if (origen != 999)
            QVERIFY(e.registro().contains(QStringLiteral("Procedimiento: mnucopiar_Click")));
        else
            QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Sin instalación"));
        // The connection is usable again afterwards.
        if (falla)
            QVERIFY2(falla->quitar(), qPrintable(falla->error()));
        // Removes the blocking folder, which does nothing in the other cases, before a last copy
        // that must now succeed.
        QDir(Listado::archivoDiagrama(siguiente, QStringLiteral(".cad"))).removeRecursively();
        if (origen != 999)
            QVERIFY(Listado::CopiarInstalacion(bd(), origen) > 0);
    }

    void copiaRechazada()
    {
        // Answering No stops the copy before any write. One installation remains, the current one
        // is unchanged, and only the question was shown.
        Entorno e;
        const int origen = completa(QStringLiteral("MAYOR"));
        Module1::IdInstalacionActual = origen;
        e.avisos.respuestas << Respuesta::No;
        Listado::Copiar();
        QCOMPARE(valorSql(QStringLiteral("Select count(*) from Instalaciones")).toInt(), 1);
        QCOMPARE(Module1::IdInstalacionActual, origen);
        QCOMPARE(e.avisos.vistos.size(), 1);
    }

    void eliminar_data()
    {
        QTest::addColumn<bool>("conDiagrama");
        QTest::newRow("con diagrama") << true;
        QTest::newRow("sin diagrama") << false;
    }
    void eliminar()
    {
        QFETCH(bool, conDiagrama);
        Entorno e;
        // Two complete installations exist, so the delete must remove only the chosen one's rows
        // and files while the other's .cad stays.
        const int otra = completa(QStringLiteral("OTRA"));
        const int id = completa(QStringLiteral("MAYOR"));
        const QString cad = Listado::archivoDiagrama(id, QStringLiteral(".cad"));
        const QString bmp = Listado::archivoDiagrama(id, QStringLiteral(".bmp"));
        escribir(Listado::archivoDiagrama(otra, QStringLiteral(".cad")), "otro");
        if (conDiagrama) {
            escribir(cad, "dibujo");
            escribir(bmp, "BM");
        }
        Module1::IdInstalacionActual = id;
        // alHacerseActual updates the shared state for the current installation, so the menus
        // start enabled and turning them off can be seen afterwards.
        EstadoPrincipal::instancia().alHacerseActual();
        e.avisos.respuestas << Respuesta::Si;
        Listado::Eliminar();

        QCOMPARE(e.avisos.vistos.size(), 2);
        QCOMPARE(e.avisos.vistos[0].texto,
                 QStringLiteral("¿Está seguro de eliminar permantemente la información "
                                "de la Instalación seleccionada?"));
        // Unlike the copy question, the delete question is recorded with a critical icon, and No
        // is its default button.
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Critico);
        QCOMPARE(e.avisos.vistos[0].botones, Botones::SiNo);
        QCOMPARE(e.avisos.vistos[0].porDefecto, std::optional<Respuesta>(Respuesta::No));
        QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Confirmar acción"));
        QCOMPARE(e.avisos.vistos[1].texto,
                 QStringLiteral("Se ha borrado toda la información de la Instalación seleccionada."));
        QCOMPARE(e.avisos.vistos[1].titulo, QStringLiteral("Acción realizada"));
        // Each table must be empty for the deleted id and still hold rows for the other id.
        for (const QString& t : kTablas) {
            QCOMPARE(cuenta(t, id), 0);
            QVERIFY(cuenta(t, otra) > 0);
        }
        QVERIFY(!QFile::exists(cad));
        QVERIFY(!QFile::exists(bmp));
        QVERIFY(QFile::exists(Listado::archivoDiagrama(otra, QStringLiteral(".cad"))));
        // After the delete no installation is current, the three menus are disabled and the
        // caption goes back to "Instalaciones BT".
        QCOMPARE(Module1::IdInstalacionActual, 0);
        const EstadoPrincipal& estado = EstadoPrincipal::instancia();
        QVERIFY(!estado.habilitado(QStringLiteral("mnuacciones")));
        QVERIFY(!estado.habilitado(QStringLiteral("mnuImprimir")));
        QVERIFY(!estado.habilitado(QStringLiteral("mnudoc")));
        QCOMPARE(estado.titulo(), QStringLiteral("Instalaciones BT"));
    }

    // A delete that fails halfway leaves every row, every file and the
    // current installation as they were.
    void eliminacionFallidaNoCambiaNada()
    {
        Entorno e;
        const int id = completa(QStringLiteral("MAYOR"));
        const QString cad = Listado::archivoDiagrama(id, QStringLiteral(".cad"));
        const QString bmp = Listado::archivoDiagrama(id, QStringLiteral(".bmp"));
        escribir(cad, "dibujo");
        escribir(bmp, "BM");
        // Whole rows of each table are saved, not just counts, so any change to a surviving row
        // also shows.
        QMap<QString, QVector<QVariantList>> antes;
        for (const QString& t : kTablas)
            antes[t] = filas(t, id);
        // FalloBD makes deletes on CuadroResumen fail with "tabla bloqueada", a text the log must
        // contain afterwards.
        FalloBD falla(bd(), QStringLiteral("CuadroResumen"), QStringLiteral("DELETE"), {},
                      QStringLiteral("tabla bloqueada"));
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        Module1::IdInstalacionActual = id;
        EstadoPrincipal::instancia().alHacerseActual();
        // The caption is taken after the installation became current, so the later comparison
        // checks the caption of a selected installation.
        const QString titulo = EstadoPrincipal::instancia().titulo();
        e.avisos.respuestas << Respuesta::Si;
        Listado::Eliminar();

        for (const QString& t : kTablas)
            QCOMPARE(filas(t, id), antes[t]);
        // Both files keep their content: a delete that fails in the database removes neither of
        // them.
        QCOMPARE(leer(cad), QByteArray("dibujo"));
        QCOMPARE(leer(bmp), QByteArray("BM"));
        QCOMPARE(Module1::IdInstalacionActual, id);
        QVERIFY(EstadoPrincipal::instancia().habilitado(QStringLiteral("mnuacciones")));
        QCOMPARE(EstadoPrincipal::instancia().titulo(), titulo);
        QCOMPARE(e.avisos.vistos.size(), 2); // the question, then the failure
        // The failure message is the second and last one, and it is shown with the critical icon.
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Critico);
        const QString log = e.registro();
        QVERIFY(log.contains(QStringLiteral("Procedimiento: mnuEliminar_Click")));
        QVERIFY(log.contains(QStringLiteral("tabla bloqueada")));
        QVERIFY(log.contains(QStringLiteral("Linea: 60"))); // CuadroResumen is the fifth delete
    }

    void eliminacionRechazada()
    {
        Entorno e;
        // With No as the answer, the installation's row and the current id both stay.
        const int id = completa(QStringLiteral("MAYOR"));
        Module1::IdInstalacionActual = id;
        e.avisos.respuestas << Respuesta::No;
        Listado::Eliminar();
        QCOMPARE(cuenta(QStringLiteral("Instalaciones"), id), 1);
        QCOMPARE(Module1::IdInstalacionActual, id);
    }

    void ordenesDeLaLineaDeMandatos()
    {
        Entorno e;
        // Runs voltrix-cli as a separate process against the test's database. The test is skipped
        // when VOLTRIX_CLI names no program.
        const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
        if (cli.isEmpty())
            QSKIP("VOLTRIX_CLI no está definido");
        const int vieja =
            instalacion(QStringLiteral("ANE"), QStringLiteral("KALE NAGUSIA"), QStringLiteral("2021-03-09"),
                        {{QStringLiteral("Apellido1"), QStringLiteral("URIBE")},
                         {QStringLiteral("LocalidadInstalacion"), QStringLiteral("GETXO")},
                         {QStringLiteral("TerritorioInstalacion"), QStringLiteral("BIZKAIA")}});
        const int id = completa(QStringLiteral("ERREKALDE"));
        // A third installation with tipo "I 1" and SumNormal 15000. It is dated earliest, so it is
        // listed last, and its documents differ from the dwelling's.
        const int proyecto =
            instalacion(QStringLiteral("GARAJE"), QStringLiteral("PLAZA"), QStringLiteral("2020-01-01"),
                        {{QStringLiteral("tipo"), QStringLiteral("I 1")},
                         {QStringLiteral("SumNormal"), QStringLiteral("15000")}});
        escribir(Listado::archivoDiagrama(id, QStringLiteral(".cad")), "dibujo");
        Module1::LiberarEstado(); // the other process uses the file

        QString error;
        // Starts the program with the test's root and a settings folder under the temporary
        // folder, and waits up to 30 s. It stores the exit code if asked, keeps standard error in
        // error, and returns standard output.
        auto correr = [&](const QStringList& args, int* rc = nullptr) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
            p.start(cli, args);
            p.waitForFinished(30000);
            if (rc)
                *rc = p.exitCode();
            error = QString::fromUtf8(p.readAllStandardError());
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        int rc = -1;
        // listar prints one tab-separated line per installation, newest first: id, titular,
        // location, town, territory and date.
        QString out = correr({QStringLiteral("listar")}, &rc);
        QCOMPARE(rc, 0);
        QStringList lineas = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 3);
        // Unlike the caption, the listing keeps a blank for each empty part: ERREKALDE, 7, empty
        // Bis, empty Escalera, 2 and IZ give "ERREKALDE 7   2 IZ". The empty town and territory
        // leave three tabs in a row before the date.
        QCOMPARE(lineas[0], QStringLiteral("%1\tMIREN O'NEILL \tERREKALDE 7   2 IZ\t\t\t02/05/2024").arg(id));
        QCOMPARE(lineas[1],
                 QStringLiteral("%1\tANE URIBE \tKALE NAGUSIA     \tGETXO\tBIZKAIA\t09/03/2021").arg(vieja));
        // Only the id of the third line is checked.
        QVERIFY(lineas[2].startsWith(QString::number(proyecto) + QLatin1Char('\t')));

        // copiar prints the new id alone on standard output. That id must be above every existing
        // id, and the copy must bring the drawing along.
        out = correr({QStringLiteral("copiar"), QString::number(id)}, &rc);
        QCOMPARE(rc, 0);
        const int copia = out.trimmed().toInt();
        QVERIFY(copia > proyecto);
        QVERIFY(QFile::exists(Listado::archivoDiagrama(copia, QStringLiteral(".cad"))));

        // documentos prints the required documents, then whether a memory is required. The 9200 W
        // dwelling and the 15000 W installation of tipo "I 1" give different lists.
        out = correr({QStringLiteral("documentos"), QString::number(id)}, &rc);
        QCOMPARE(rc, 0);
        QCOMPARE(out, QStringLiteral("Memoria Técnica de Diseño\nCertificado de Instalación (Dorvan)\n"
                                     "RequiereMemoria: Sí\n"));
        out = correr({QStringLiteral("documentos"), QString::number(proyecto)}, &rc);
        QCOMPARE(out, QStringLiteral("Proyecto\nOCA\nRequiereMemoria: No\n"));
        // Without an expected power there is no verdict: it says so and fails.
        out = correr({QStringLiteral("documentos"), QString::number(vieja)}, &rc);
        QCOMPARE(rc, 1);
        QCOMPARE(out, QString());
        QCOMPARE(error.trimmed(),
                 QStringLiteral("La instalación %1 no tiene potencia prevista: sin ella no se "
                                "pueden decidir sus documentos.")
                     .arg(vieja));

        // Deleting the copy removes its drawing and brings the listing back to three lines.
        correr({QStringLiteral("eliminar"), QString::number(copia)}, &rc);
        QCOMPARE(rc, 0);
        QVERIFY(!QFile::exists(Listado::archivoDiagrama(copia, QStringLiteral(".cad"))));
        out = correr({QStringLiteral("listar")});
        QCOMPARE(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);

        // An unknown installation is a failure (1); a malformed or missing
        // identifier is wrong usage (2).
        for (const auto& [a, esperado] :
             {std::pair{QStringList{QStringLiteral("copiar"), QString::number(copia)}, 1},
              std::pair{QStringList{QStringLiteral("eliminar"), QStringLiteral("x")}, 2},
              std::pair{QStringList{QStringLiteral("documentos")}, 2}}) {
            // The copy's id was deleted above, so copiar on it must end with exit code 1.
            correr(a, &rc);
            QVERIFY2(rc == esperado, qPrintable(a.join(QLatin1Char(' '))));
        }
        // Neither the failing calls nor the delete left extra rows: there are three installations,
        // as before the copy.
        QCOMPARE(valorSql(QStringLiteral("Select count(*) from Instalaciones")).toInt(), 3);
    }

    // A damaged page of the installations' table can hide a row without any
    // read error: the orders on that installation say the database is
    // damaged, never that the installation does not exist.
    void paginaDanadaNoEsInstalacionInexistente()
    {
        // The test rewrites bytes of the SQLite file directly, so it cannot run on PostgreSQL.
        if (enPostgresql())
            QSKIP("Solo SQLite: páginas del archivo");
        const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
        if (cli.isEmpty())
            QSKIP("VOLTRIX_CLI no está definido");
        Entorno e;
        // Four rows a page: ten leaves under one interior page.
        for (int i = 0; i < 40; ++i)
            valorSql(
                QStringLiteral("INSERT INTO Instalaciones (NombreTitular, Emplazamiento) VALUES (?, 'X')"),
                {QString(1000, QLatin1Char('A' + i % 26))});
        // rootpage gives the page number of the table's b-tree root, which here is the interior
        // page above the leaves.
        const int raiz =
            valorSql(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Instalaciones'"))
                .toInt();
        // Releases the database so the file can be rewritten while nothing in this process holds
        // it.
        Module1::LiberarEstado();
        QFile f(Rutas::archivoBaseDatos());
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QByteArray cabecera = f.read(100);
        // The page size is the big-endian 16-bit value at offset 16 of the 100-byte SQLite file
        // header.
        const int pagina = (uchar(cabecera[16]) << 8) | uchar(cabecera[17]);
        // Pages are numbered from 1, so page n starts at (n - 1) times the page size.
        QVERIFY(f.seek(qint64(raiz - 1) * pagina));
        const QByteArray interior = f.read(pagina);
        QCOMPARE(int(uchar(interior[0])), 5); // an interior page of a table
        // The divider of the second leaf moved down: the rows between the old
        // and the new divider are looked for in the wrong leaf.
        auto celda = [&](int n) { return (uchar(interior[12 + 2 * n]) << 8) | uchar(interior[13 + 2 * n]); };
        // The cell pointer array of an interior page starts at byte 12 and holds 2-byte big-endian
        // offsets. Each cell starts with a 4-byte left child page number followed by the rowid key
        // as a varint, so offset 4 is the key's first byte, which is the whole key when below 128.
        const int primera = uchar(interior[celda(0) + 4]);
        const int segunda = uchar(interior[celda(1) + 4]);
        // The second key must be a one-byte varint and at least three above the first, so lowering
        // it to primera + 1 still leaves rows between the new and the old divider.
        QVERIFY(segunda < 128 && segunda >= primera + 3);
        QVERIFY(f.seek(qint64(raiz - 1) * pagina + celda(1) + 4));
        // For example, with dividers 4 and 8 the second becomes 5, and rows 6 to 8 are then looked
        // for in the third leaf. Rowid 8, the old divider, is the id the orders ask for.
        QVERIFY(f.putChar(char(primera + 1)));
        f.close();
        const QString oculta = QString::number(segunda);

        // Each order must finish within 60 s with exit code 1 and report the damage message, never
        // a "No existe" answer.
        for (const char* orden : {"exportar", "copiar", "cortocircuito", "eliminar"}) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
            p.start(cli, {QString::fromLatin1(orden), oculta});
            QVERIFY(p.waitForFinished(60000));
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QCOMPARE(p.exitCode(), 1);
            QVERIFY2(err.contains(mensajeDanada()) && !err.contains(QStringLiteral("No existe")),
                     qPrintable(QString::fromLatin1(orden) + QStringLiteral(": ") + err));
        }
    }
};

// QTEST_GUILESS_MAIN builds main with a QCoreApplication, so the model and the commands run
// without a window system.
QTEST_GUILESS_MAIN(TestLista)
#include "tst_lista.moc"
