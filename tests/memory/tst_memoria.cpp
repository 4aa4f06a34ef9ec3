// Storage of the memory row, the loads and the circuit table, and the rules
// of the circuit blocks that do not need a window.

#include "Entorno.h"
#include "FalloBD.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"
#include "memory/PrevisionCargas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace CuadroCircuitos;

// Test slots that QTest runs one by one; the database tests each open an Entorno and use the
// connection from Module1::ConexionBD, while the block, key and coefficient tests call pure
// functions only.
class TstMemoria : public QObject {
    Q_OBJECT
private slots:
    void coeficientes_data();
    void coeficientes();
    void memoriaPorOrdinal();
    void fallaDentroDeLaTransaccion();
    void cargas();
    void resumenPaginasYVoltios();
    void cargaDeBloques();
    void bloqueServicios();
    void teclas_data();
    void teclas();
    void esquemaEliminado();
};

// Each row pairs a count n with the coefficient PrevisionCargas::coeficiente must return; QCOMPARE
// on doubles uses Qt's fuzzy compare, so 4.6 matches a computed value within that tolerance.
void TstMemoria::coeficientes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("c");
    QTest::newRow("1") << 1 << 1.0;
    QTest::newRow("5") << 5 << 4.6;
    QTest::newRow("21") << 21 << 15.3;
    QTest::newRow("22") << 22 << 15.8;
    QTest::newRow("30") << 30 << 19.8;
}

// Runs once for every row added in coeficientes_data, fetching that row's n and c.
void TstMemoria::coeficientes()
{
    QFETCH(int, n);
    QFETCH(double, c);
    QCOMPARE(PrevisionCargas::coeficiente(n), c);
}

// Every box goes to the column of its ordinal (85-89 to 95-99) in upper case;
// the named columns by name; a second save updates the same row.
void TstMemoria::memoriaPorOrdinal()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    Memoria::Cajas cajas;
    // Boxes run from 1 to kCajas-1, leaving index 0 unset; each value has an apostrophe so the
    // save must quote it, and the reads show it comes back upper-cased, as "V1 O'BRIEN".
    for (int n = 1; n < Memoria::kCajas; ++n)
        cajas[n] = QStringLiteral("v%1 o'brien").arg(n);
    Memoria::Extras x;
    x.fecha = QDate(2024, 3, 9);
    x.tecnico = 7;
    x.grado1 = QStringLiteral("BÁSICA");
    x.realTecnico = true;
    x.mate = 2;
    x.nocturna = true;
    x.descriptiva = QStringLiteral("Reforma de l'edificio");
    QString err;
    valorSql(QStringLiteral("select 1")); // opens the shared connection
    {
        // The transaction lives only inside this block; confirmar commits it before the row is
        // read back outside.
        Transaccion t(c);
        QVERIFY(t.iniciada());
        QVERIFY2(Memoria::GuardarMemoria(c, 12, cajas, x, &err), qPrintable(err));
        QVERIFY(t.confirmar());
    }
    Registros r;
    QVERIFY(conectar(c, r, QStringLiteral("Select * from Memoria where idInstalacion=12"), false));
    QCOMPARE(r.RecordCount(), 1);
    // Boxes 1-84 are read at the field index equal to their number; boxes 85-89 sit ten places
    // further, so box 85 is read at index 95.
    for (int n = 1; n <= 84; ++n)
        QCOMPARE(r.texto(n), QStringLiteral("V%1 O'BRIEN").arg(n));
    for (int n = 85; n <= 89; ++n)
        QCOMPARE(r.texto(n + 10), QStringLiteral("V%1 O'BRIEN").arg(n));
    // Box 50 is also reachable as Descripcion and box 89 as OtroTipoAcom, so those named columns
    // share the ordinal storage.
    QCOMPARE(r.texto(QStringLiteral("Descripcion")), QStringLiteral("V50 O'BRIEN"));
    QCOMPARE(r.texto(QStringLiteral("OtroTipoAcom")), QStringLiteral("V89 O'BRIEN"));
    // realTecnico set to true is stored as -1; realInstal, never set in x, is stored as 0.
    QCOMPARE(r.campo(QStringLiteral("RealTecnico")).toInt(), -1);
    QCOMPARE(r.campo(QStringLiteral("RealInstal")).toInt(), 0);

    Memoria::Cargada f;
    bool existe = false;
    QVERIFY(Memoria::leer(c, 12, &f, &existe));
    QVERIFY(existe);
    // Boxes, date, technician, material and description come back as optionals and are
    // dereferenced; grado1 is compared directly.
    QCOMPARE(*f.cajas[85], QStringLiteral("V85 O'BRIEN"));
    QCOMPARE(*f.fecha, QDate(2024, 3, 9));
    QCOMPARE(*f.tecnico, 7);
    QCOMPARE(f.grado1, QStringLiteral("BÁSICA"));
    QCOMPARE(*f.mate, 2);
    QVERIFY(f.nocturna && f.realTecnico && !f.realInstal);
    QCOMPARE(*f.descriptiva, QStringLiteral("Reforma de l'edificio"));
    QVERIFY(!f.tieneEsquema);

    // Nothing chosen: the technician and the material keep their values.
    x.tecnico.reset();
    x.mate.reset();
    x.realTecnico = false;
    QVERIFY(Memoria::GuardarMemoria(c, 12, cajas, x, &err));
    QVERIFY(Memoria::leer(c, 12, &f, &existe));
    QCOMPARE(*f.tecnico, 7);
    QCOMPARE(*f.mate, 2);
    // With realTecnico now false, the read gives realInstal true, so here the two flags come back
    // as opposites.
    QVERIFY(f.realInstal && !f.realTecnico);
    // The second save updated the row for installation 12 instead of adding one.
    QCOMPARE(valorSql(QStringLiteral("select count(*) from Memoria")).toInt(), 1);

    // A row without values leaves every box null.
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Memoria (idInstalacion) VALUES (13)"), {}));
    QVERIFY(Memoria::leer(c, 13, &f, &existe));
    QVERIFY(existe && !f.cajas[5] && !f.descriptiva && !f.fecha);
    QVERIFY(Memoria::leer(c, 14, &f, &existe));
    QVERIFY(!existe);
}

// A failed write inside the save fails the save (at once, or at the commit
// when the rows were sent ahead) and the rollback keeps the stored rows as
// they were.
void TstMemoria::fallaDentroDeLaTransaccion()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    Bloques b;
    b[0] = {Fila{QStringLiteral("Circuito 1")}};
    QString err;
    // First save, outside any transaction, sets the baseline description "Circuito 1" for
    // installation 5.
    QVERIFY(GuardaResumen(c, 5, b, &err));
    // FalloBD makes INSERT on Cargas fail with the reason "disco lleno"; creado checks the failure
    // is in place before the save runs.
    FalloBD falla(c, QStringLiteral("Cargas"), QStringLiteral("INSERT"), {}, QStringLiteral("disco lleno"));
    QVERIFY2(falla.creado(), qPrintable(falla.error()));
    {
        Transaccion t(c);
        b[0][0][0] = QStringLiteral("Otro");
        QVERIFY(GuardaResumen(c, 5, b, &err));
        // On a server the rows travel ahead of the commit, which then fails
        // with the reason; on a file the write fails at once.
        const bool enviada = Memoria::guardarCargas(c, 5, {}, QStringLiteral("0"), &err);
        // Passes when the loads write fails straight away or, if it was reported as sent, when the
        // commit fails.
        QVERIFY(!(enviada && t.confirmar()));
        // The reason comes from the transaction's error when the write reported success, otherwise
        // from err.
        const QString motivo = enviada ? t.error() : err;
        QVERIFY2(motivo.contains(QStringLiteral("disco lleno")), qPrintable(motivo));
    }
    // After the block ends with no successful commit, the description is still "Circuito 1" and
    // Cargas is empty.
    QCOMPARE(
        valorSql(QStringLiteral("select Descripcion from CuadroResumen where idInstalacion=5")).toString(),
        QStringLiteral("Circuito 1"));
    QCOMPARE(valorSql(QStringLiteral("select count(*) from Cargas")).toInt(), 0);
}

void TstMemoria::cargas()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    Memoria::Celdas celdas;
    // Cells come in groups of four per row, nine rows: offset 0 holds the name, offset 1 the value
    // 999999, and offset 3 holds 120 on row 2 only.
    for (int r = 1; r <= 9; ++r) {
        celdas[4 * (r - 1)] = QStringLiteral("Lámpara %1").arg(r);
        celdas[4 * (r - 1) + 1] = QStringLiteral("999999");
        celdas[4 * (r - 1) + 3] = r == 2 ? QStringLiteral("120") : QString();
    }
    // Nine values of 999999 give 8999991, plus 120 from row 2's fourth cell.
    QCOMPARE(PrevisionCargas::CalcularPotencia(celdas), 8999991.0 + 120);
    QString err;
    QVERIFY(Memoria::guardarCargas(c, 3, celdas, QStringLiteral("9000111"), &err));
    // Saving the same installation twice still leaves one Cargas row for it.
    QVERIFY(Memoria::guardarCargas(c, 3, celdas, QStringLiteral("9000111"), &err));
    QCOMPARE(valorSql(QStringLiteral("select count(*) from Cargas where idinstalacion=3")).toInt(), 1);
    // Cell index 7 (row 2, offset 3) lands in C8 and index 32 (row 9, name) in C33, so the column
    // number is the cell index plus one.
    QCOMPARE(valorSql(QStringLiteral("select C8 from Cargas")).toString(), QStringLiteral("120"));
    QCOMPARE(valorSql(QStringLiteral("select C33 from Cargas")).toString(), QStringLiteral("Lámpara 9"));
    QCOMPARE(valorSql(QStringLiteral("select Total from Cargas")).toString(), QStringLiteral("9000111"));
    Memoria::Celdas leidas;
    QVERIFY(Memoria::leerCargas(c, 3, &leidas));
    // Reading back yields exactly the cells that were saved.
    QVERIFY(leidas == celdas);
}

void TstMemoria::resumenPaginasYVoltios()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    Bloques b;
    // Thirteen rows in b[0], which the query reads back as Bloque=1.
    for (int r = 1; r <= 13; ++r) {
        Fila f;
        f[ColNombre] = QStringLiteral("C%1").arg(r);
        b[0].append(f);
    }
    // Only row 1 has both a voltage and a drop; its C12 reads "3,45", which is 230 × 1,5 / 100
    // written with a decimal comma.
    b[0][0][ColTension] = QStringLiteral("230");
    b[0][0][ColCaida] = QStringLiteral("1,5");
    b[0][1][ColCaida] = QStringLiteral("1,5"); // no voltage: no volts
    // b[3] is read back with leerBloque as block 4.
    b[3] = filasIniciales(4);
    QString err;
    QVERIFY(GuardaResumen(c, 8, b, &err));
    Registros r;
    QVERIFY(
        conectar(c, r,
                 QStringLiteral("select Pagina, C12 from CuadroResumen where idInstalacion=8 and Bloque=1 "
                                "order by idNumero"),
                 false));
    QStringList paginas;
    for (; !r.eof(); r.MoveNext())
        paginas << r.texto(0);
    // Six rows per page: rows 1-6 on page 1, 7-12 on page 2, row 13 on page 3.
    QCOMPARE(paginas.join(QString()), QStringLiteral("1111112222223"));
    r.MoveFirst();
    QCOMPARE(r.texto(1), QStringLiteral("3,45"));
    r.MoveNext();
    QVERIFY(r.esNulo(1));
    QVector<Fila> leidas;
    QVERIFY(leerBloque(c, 8, 4, &leidas));
    QCOMPARE(leidas, filasIniciales(4));
    // Saving again replaces the rows.
    b[0].resize(2);
    QVERIFY(GuardaResumen(c, 8, b, &err));
    QCOMPARE(valorSql(QStringLiteral("select count(*) from CuadroResumen where Bloque=1")).toInt(), 2);
}

void TstMemoria::cargaDeBloques()
{
    // Blocks 1 and 2 keep their fixed names in rows 1-2.
    Fila a;
    a[ColNombre] = QStringLiteral("Cambiado");
    a[ColPotencia] = QStringLiteral("1000");
    Fila b = a;
    b[ColNombre] = QStringLiteral("Tercero");
    // Stored rows for block 2: rows 1-2 get their fixed names back but keep the stored power; row
    // 3 keeps its stored name.
    QVector<Fila> f = combinarCargados(2, {a, a, b});
    QCOMPARE(f.size(), 3);
    QCOMPARE(f[0][ColNombre], QStringLiteral("A Servicios Generales"));
    QCOMPARE(f[1][ColNombre], QStringLiteral("A Planta"));
    QCOMPARE(f[1][ColPotencia], QStringLiteral("1000"));
    QCOMPARE(f[2][ColNombre], QStringLiteral("Tercero"));
    // Block 3 takes the stored rows as they are; nothing stored gives six.
    QCOMPARE(combinarCargados(3, {b}), QVector<Fila>{b});
    QCOMPARE(combinarCargados(3, {}).size(), 6);
    // With nothing stored, block 1 starts with a row named "Circuito 1".
    QCOMPARE(combinarCargados(1, {})[0][ColNombre], QStringLiteral("Circuito 1"));
    // Block 4 restores names and types of rows 1-4 and the types by position.
    QVector<Fila> vacias(8);
    vacias[6][ColNombre] = QStringLiteral("Trastero");
    vacias[6][ColPotencia] = QStringLiteral("500");
    // Rows 1-4 get their names and types restored; rows 7 and 8 get ALUMBRADO by position while
    // row 7 keeps its stored name and power.
    f = combinarCargados(4, vacias);
    QCOMPARE(f.size(), 8);
    QCOMPARE(f[0][ColNombre], QStringLiteral("Portal"));
    QCOMPARE(f[3][ColNombre], QStringLiteral("Ascensor"));
    QCOMPARE(f[3][ColTipo], QStringLiteral("FUERZA"));
    QCOMPARE(f[4][ColNombre], QString());
    QCOMPARE(f[6][ColNombre], QStringLiteral("Trastero"));
    QCOMPARE(f[6][ColTipo], QStringLiteral("ALUMBRADO"));
    QCOMPARE(f[6][ColPotencia], QStringLiteral("500"));
    QCOMPARE(f[7][ColTipo], QStringLiteral("ALUMBRADO"));
}

void TstMemoria::bloqueServicios()
{
    // The initial block 4 rows: four named services, then two blank rows, the first three
    // ALUMBRADO and the rest FUERZA.
    QVector<Fila> f = filasIniciales(4);
    const QStringList nombres = {"Portal", "Escaleras", "Garaje", "Ascensor", "", ""};
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(f[r][ColNombre], nombres[r]);
        QCOMPARE(f[r][ColTipo], QString(r < 3 ? "ALUMBRADO" : "FUERZA"));
    }
    // anadirFila accepts rows until there are 18 and refuses the 19th, leaving the size at 18.
    while (f.size() < 18)
        QVERIFY(anadirFila(4, f));
    QVERIFY(!anadirFila(4, f));
    QCOMPARE(f.size(), 18);
    QCOMPARE(f[12][ColNombre], QStringLiteral("Portal"));
    QCOMPARE(f[12][ColTipo], QStringLiteral("ALUMBRADO"));
    QCOMPARE(f[15][ColNombre], QString());
    QCOMPARE(f[15][ColTipo], QStringLiteral("FUERZA"));
    // Row numbers here count from 1: the name of row 13, holding Portal, and of row 3 cannot be
    // edited, while blank row 16 can.
    QVERIFY(!nombreEditable(4, 13, QStringLiteral("Portal")));
    QVERIFY(nombreEditable(4, 16, QString()));
    QVERIFY(!nombreEditable(4, 3, QString()));
    // The type of row 16 in block 4 and the intensity of row 3 in block 1 are locked; the name in
    // block 3 is editable.
    QVERIFY(!celdaEditable(4, 16, ColTipo, QString()));
    QVERIFY(!celdaEditable(1, 3, ColIntensidad, QString()));
    QVERIFY(celdaEditable(3, 1, ColNombre, QString()));
    // Deleting: row 3 is emptied, row 8 removed.
    borrarFila(f, 8);
    QCOMPARE(f.size(), 17);
    // Removing row 8 shifts later rows up, so index 7 now holds Garaje.
    QCOMPARE(f[7][ColNombre], QStringLiteral("Garaje"));
    borrarFila(f, 3);
    QCOMPARE(f[2], Fila{});
    // Pages hold six rows: row 6 is on page 1, row 7 on page 2, row 18 on page 3.
    QCOMPARE(pagina(6), 1);
    QCOMPARE(pagina(7), 2);
    QCOMPARE(pagina(18), 3);
}

void TstMemoria::teclas_data()
{
    QTest::addColumn<int>("bloque");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("ultima");
    // With ultima 6 as the last row: Right from column 11 goes to 12, and Intro at column 12 jumps
    // to column 0 of the next row.
    QTest::addColumn<int>("aFila"); // -1: stays
    QTest::addColumn<int>("aCol");
    const int der = int(Tecla::Derecha), izq = int(Tecla::Izquierda), arr = int(Tecla::Arriba),
              aba = int(Tecla::Abajo), intro = int(Tecla::Intro);
    QTest::newRow("b1 derecha col 11") << 1 << 2 << 11 << der << 6 << 2 << 12;
    QTest::newRow("b1 derecha col 12 salta") << 1 << 2 << 12 << intro << 6 << 3 << 0;
    // On the last row Right from column 12 goes on to 13, as it does in blocks 2 and 3.
    QTest::newRow("b1 col 12 última fila") << 1 << 6 << 12 << der << 6 << 6 << 13;
    QTest::newRow("b4 derecha col 11 a longitud") << 4 << 1 << 11 << der << 6 << 1 << 12;
    QTest::newRow("b4 intro col 12 salta") << 4 << 1 << 12 << intro << 6 << 2 << 0;
    QTest::newRow("b2 derecha col 12 a 13") << 2 << 1 << 12 << der << 6 << 1 << 13;
    QTest::newRow("b3 derecha col 12 a 13") << 3 << 1 << 12 << der << 6 << 1 << 13;
    // Left at column 0, Up on row 1 and Down on the last row give no position.
    QTest::newRow("izquierda col 0") << 1 << 2 << 0 << izq << 6 << -1 << 0;
    QTest::newRow("izquierda") << 1 << 2 << 4 << izq << 6 << 2 << 3;
    QTest::newRow("arriba fila 1") << 1 << 1 << 4 << arr << 6 << -1 << 0;
    QTest::newRow("abajo última") << 3 << 6 << 4 << aba << 6 << -1 << 0;
    QTest::newRow("abajo") << 3 << 5 << 4 << aba << 6 << 6 << 4;
}

void TstMemoria::teclas()
{
    QFETCH(int, bloque);
    QFETCH(int, fila);
    QFETCH(int, col);
    QFETCH(int, tecla);
    QFETCH(int, ultima);
    QFETCH(int, aFila);
    QFETCH(int, aCol);
    // mover returns an optional position; an empty one means the cursor stays.
    const auto p = mover(bloque, {fila, col}, Tecla(tecla), ultima);
    QCOMPARE(bool(p), aFila != -1);
    if (p) {
        QCOMPARE(p->fila, aFila);
        QCOMPARE(p->columna, aCol);
    }
    // The loads grid: Right in column 3 of row 9 stays.
    QVERIFY(!moverCargas({9, 3}, Tecla::Derecha));
    // Intro at row 8, column 3 of the loads grid moves to row 9.
    QCOMPARE(moverCargas({8, 3}, Tecla::Intro)->fila, 9);
}

void TstMemoria::esquemaEliminado()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    // A Memoria row for installation 42 with a small blob in CircuitoJPG, so the delete has a
    // stored schema to clear.
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Memoria (idInstalacion, CircuitoJPG) VALUES (42, ?)"),
                        {QByteArray("BM")}));
    // The file name pads the id to eight digits in a Circuitos folder, as 00000042.cad.
    const QString archivo = Memoria::archivoEsquema(42);
    QVERIFY(archivo.endsWith(QStringLiteral("/Circuitos/00000042.cad")));
    // Creates the folder and an empty file so eliminarEsquema has one to remove.
    QDir().mkpath(QFileInfo(archivo).path());
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString err;
    // One call both removes the file and sets CircuitoJPG to null.
    QVERIFY(Memoria::eliminarEsquema(c, 42, &err));
    QVERIFY(!QFile::exists(archivo));
    QVERIFY(valorSql(QStringLiteral("select CircuitoJPG from Memoria where idInstalacion=42")).isNull());
}

// Builds a main on QCoreApplication with no GUI; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstMemoria)
#include "tst_memoria.moc"
