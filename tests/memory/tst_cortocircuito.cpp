// Short-circuit currents and the protection and earthing checks, worked by
// hand, and the same calculation on a stored installation: its table of
// protections, the exchange file, copy and delete, "voltrix-cli
// cortocircuito" and "comprobar".

#include "Entorno.h"

#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "installation/IntercambioInstalacion.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace CalculoCortocircuito;
using CuadroCircuitos::Fila;

using Valores = QMap<QString, double>;
Q_DECLARE_METATYPE(CalculoCortocircuito::Entrada)
Q_DECLARE_METATYPE(Valores)

namespace {

Fila circuito(const QString& nombre, const QString& conductores, const QString& seccion,
              const QString& aislamiento, const QString& ima, const QString& pia, const QString& longitud,
              const QString& ib = {})
{
    Fila f;
    f[CuadroCircuitos::ColNombre] = nombre;
    f[CuadroCircuitos::ColConductores] = conductores;
    f[CuadroCircuitos::ColSeccion] = seccion;
    f[CuadroCircuitos::ColAislamiento] = aislamiento;
    f[CuadroCircuitos::ColIMA] = ima;
    f[CuadroCircuitos::ColPIA] = pia;
    f[CuadroCircuitos::ColLongitud] = longitud;
    f[CuadroCircuitos::ColIntensidad] = ib;
    return f;
}

// A single dwelling, all copper: service connection 2x16 (0,6/1 kV) of 15 m,
// branch line 2x10 (750 V) of 20 m, PROTECCIÓN frame IGA 40 A, 6 kA,
// 40 A / 30 mA, earth 20 Ω.
Entrada vivienda()
{
    Entrada e;
    e.mate = 1;
    e.cajas[56] = QStringLiteral("2x16");
    e.cajas[58] = QStringLiteral("16");
    e.cajas[60] = QStringLiteral("1000");
    e.cajas[68] = QStringLiteral("15");
    e.cajas[57] = QStringLiteral("2x10+T");
    e.cajas[59] = QStringLiteral("10");
    e.cajas[61] = QStringLiteral("750");
    e.cajas[69] = QStringLiteral("20");
    e.cajas[65] = QStringLiteral("50");
    e.cajas[10] = QStringLiteral("40");
    e.cajas[16] = QStringLiteral("40");
    e.cajas[17] = QStringLiteral("6");
    e.cajas[18] = QStringLiteral("40");
    e.cajas[19] = QStringLiteral("30");
    e.resistencia = QStringLiteral("20");
    e.locales24V = true;
    e.bloques[2] = {circuito("Alumbrado", "2x1,5+T", "1,5", "750", "15", "10", "20", "4,3"),
                    circuito("Tomas", "2x2,5+T", "2,5", "750", "21", "16", "25", "13,04"),
                    circuito("Cocina", "2x6+T", "6", "750", "36", "25", "15", "20"),
                    circuito("Lavadora", "2x4+T", "4", "750", "27", "20", "20", "15"),
                    circuito("Baño", "2x2,5+T", "2,5", "750", "21", "16", "15", "10")};
    return e;
}

// A building of dwellings with common services: aluminium service
// connection 3x240+1x150 (0,6/1 kV) of 30 m; general supply line
// 3x150+1x95 copper (0,6/1 kV) of 25 m behind C.G.P. fuses of 160 A (Iz
// 260 A); branch lines (750 V, gG fuses): to the common services 2x16 of
// 10 m, to two dwellings 2x10 of 8 m and a long one 2x16 of 60 m.
Entrada edificio()
{
    Entrada e;
    e.mate = 2;
    e.cajas[56] = QStringLiteral("3x240+1x150");
    e.cajas[58] = QStringLiteral("240");
    e.cajas[60] = QStringLiteral("1000");
    e.cajas[68] = QStringLiteral("30");
    e.cajas[57] = QStringLiteral("3x150+1x95");
    e.cajas[59] = QStringLiteral("150");
    e.cajas[13] = QStringLiteral("CU");
    e.cajas[61] = QStringLiteral("1000");
    e.cajas[69] = QStringLiteral("25");
    e.cajas[65] = QStringLiteral("260");
    e.cajas[10] = QStringLiteral("160");
    e.cajas[17] = QStringLiteral("6");
    e.cajas[19] = QStringLiteral("30");
    e.resistencia = QStringLiteral("15");
    e.locales24V = true;
    e.bloques[1] = {circuito("A Servicios Generales", "2x16+T", "16", "750", "66", "40", "10"),
                    circuito("A Planta 1", "2x10+T", "10", "750", "50", "40", "8"),
                    circuito("A Planta 5", "2x16+T", "16", "750", "66", "50", "60")};
    e.bloques[2] = {circuito("Alumbrado", "2x1,5+T", "1,5", "750", "15", "10", "25"),
                    circuito("Tomas", "2x2,5+T", "2,5", "750", "21", "16", "30")};
    e.bloques[3] = {circuito("Portal", "2x1,5+T", "1,5", "750", "15", "10", "40"),
                    circuito("Ascensor", "4x6+T", "6", "750", "36", "25", "50")};
    return e;
}

} // namespace

class TstCortocircuito : public QObject {
    Q_OBJECT
private slots:
    void aislamientoYNeutro();
    void aMano_data();
    void aMano();
    void avisoNoDetieneNada();
    void tablaCreadaAlArrancar();
    void almacenadas();
    void intercambio();
    void copiarYEliminar();
    void cli();
    void anexo();
};

void TstCortocircuito::aislamientoYNeutro()
{
    QCOMPARE(seccionNeutro(QStringLiteral("3x150+1x95")), std::optional<double>(95));
    QCOMPARE(seccionNeutro(QStringLiteral("3X150 + 1X95 + TT")), std::optional<double>(95));
    QCOMPARE(seccionNeutro(QStringLiteral("2x2,5+T")), std::nullopt);
    QCOMPARE(seccionNeutro(QStringLiteral("4x16")), std::nullopt);
    QCOMPARE(seccionFormula(QStringLiteral("2x2,5+T")), std::optional<double>(2.5));
    QCOMPARE(aislamientoDe(QStringLiteral("750")), Aislamiento::Termoplastico);
    QCOMPARE(aislamientoDe(QStringLiteral("0,6/1 kV")), Aislamiento::Termoestable);
    QCOMPARE(aislamientoDe(QStringLiteral("1000")), Aislamiento::Termoestable);
    QCOMPARE(dispositivoDe(QStringLiteral("gg")), std::optional<Dispositivo>(Dispositivo::FusibleGG));
    QCOMPARE(dispositivoDe(QStringLiteral("K")), std::nullopt);
}

void TstCortocircuito::aMano_data()
{
    // iccMax: "bloque" -> A at the start of the board; iccMin: "bloque.fila"
    // -> A at the far end; lmax likewise, m.
    QTest::addColumn<Entrada>("entrada");
    QTest::addColumn<Valores>("iccMax");
    QTest::addColumn<Valores>("iccMin");
    QTest::addColumn<Valores>("lmax");
    QTest::addColumn<QStringList>("hallazgos");

    // U·0,8 = 184 V in every case.
    // Single dwelling (block 3, the board of the PROTECCIÓN frame).
    //  max, ρ20 = 1/56:
    //   service connection 15/56 · (1/16 + 1/16)   = 0,033482 Ω
    //   branch line        20/56 · (1/10 + 1/10)   = 0,071429 Ω
    //   Icc max = 184 / 0,104911 = 1753,9 A (1,75 kA < 6 kA: passes)
    //  min, upstream hot: 15/44 · 0,125 = 0,042614 (0,6/1 kV, 90 °C)
    //                   + 20/48 · 0,2   = 0,083333 (750 V, 70 °C) = 0,125947 Ω
    //   1 Alumbrado 1,5 mm² 20 m: 20/48 · 2/1,5 = 0,555556 → 184/0,681503 = 270,0 A ≥ 10·10
    //   2 Tomas     2,5 mm² 25 m: 25/48 · 0,8   = 0,416667 → 184/0,542614 = 339,1 A ≥ 10·16
    //   3 Cocina    6 mm²   15 m: 15/48 · 1/3   = 0,104167 → 184/0,230114 = 799,6 A ≥ 10·25
    //   4 Lavadora  4 mm²   20 m: 20/48 · 0,5   = 0,208333 → 184/0,334280 = 550,4 A ≥ 10·20
    //   5 Baño      2,5 mm² 15 m: 15/48 · 0,8   = 0,25     → 184/0,375947 = 489,4 A ≥ 10·16
    //  earth: 20 Ω · 0,030 A = 0,6 V ≤ 24 V; the largest is 24/0,030 = 800 Ω.
    QTest::newRow("vivienda unifamiliar")
        << vivienda() << Valores{{"3", 1753.9}}
        << Valores{{"3.1", 270.0}, {"3.2", 339.1}, {"3.3", 799.6}, {"3.4", 550.4}, {"3.5", 489.4}}
        << Valores{} << QStringList();

    // Building with common services.
    //  max, ρ20 (Al 1/35, Cu 1/56):
    //   service connection 30/35 · (1/240 + 1/150) = 0,0092857 Ω
    //   general line       25/56 · (1/150 + 1/95)  = 0,0076754 Ω
    //   centralisation: Icc max = 184 / 0,0169611 = 10848 A (fuses: no board check)
    //   common services through 2x16 10 m: 10/56 · 0,125 = 0,0223214
    //     → 184 / 0,0392825 = 4684,0 A
    //   dwellings through the shortest, 2x10 8 m: 8/56 · 0,2 = 0,0285714
    //     → 184 / 0,0455325 = 4041,1 A
    //  min, hot (Al 1/28, Cu 1/44 at 90 °C, Cu 1/48 at 70 °C):
    //   service connection 30/28 · 0,0108333 = 0,0116071
    //   general line       25/44 · 0,0171930 = 0,0097687
    //   end of each branch line: services 10/48 · 0,125 = 0,0260417 → 184/0,0474175 = 3880,4 A
    //                            2x10 8 m:  8/48 · 0,2   = 0,0333333 → 184/0,0547092 = 3363,2 A
    //                            2x16 60 m: 60/48 · 0,125 = 0,15625  → 184/0,1776259 = 1035,9 A
    //   dwelling circuits behind the longest branch line (0,1776259 Ω):
    //     1 Alumbrado 1,5 mm² 25 m: 25/48 · 4/3 = 0,694444 → 184/0,872070 = 211,0 A ≥ 100
    //     2 Tomas     2,5 mm² 30 m: 30/48 · 0,8 = 0,5      → 184/0,677626 = 271,5 A ≥ 160
    //   common-services circuits behind 0,0474175 Ω:
    //     1 Portal    1,5 mm² 40 m: 40/48 · 4/3 = 1,111111 → 184/1,158529 = 158,8 A ≥ 100
    //     2 Ascensor  6 mm²   50 m: 50/48 · 1/3 = 0,347222 → 184/0,394640 = 466,2 A ≥ 250
    //  C.G.P. fuses 160 ≤ 0,9 · 260 = 234; branch-line fuses 40 ≤ 59,4, 40 ≤ 45, 50 ≤ 59,4.
    QTest::newRow("edificio con servicios comunes")
        << edificio() << Valores{{"2", 10848.3}, {"4", 4684.0}, {"3", 4041.1}}
        << Valores{{"2.1", 3880.4}, {"2.2", 3363.2}, {"2.3", 1035.9}, {"3.1", 211.0},
                   {"3.2", 271.5},  {"4.1", 158.8},  {"4.2", 466.2}}
        << Valores{} << QStringList();

    // A curve-B lighting circuit of 10 A, 1,5 mm², 150 m in the single
    // dwelling: 150/48 · 4/3 = 4,166667 → 184 / (0,125947 + 4,166667) =
    // 42,9 A < 5 · 10 = 50 A. Lmax = (184/50 − 0,125947) / (1/48 · 4/3)
    // = 3,554053 / 0,0277778 = 127,9 m.
    {
        Entrada e = vivienda();
        e.bloques[2][0] = circuito("Jardín", "2x1,5+T", "1,5", "750", "15", "10", "150");
        e.protecciones.dispositivos[2] = {QStringLiteral("B")};
        QTest::newRow("alumbrado curva B demasiado largo")
            << e << Valores{{"3", 1753.9}} << Valores{{"3.1", 42.9}} << Valores{{"3.1", 127.9}}
            << QStringList{QStringLiteral(
                   "- El circuito nº 1 de las Viviendas Tipo no queda protegido contra cortocircuitos: su "
                   "Icc "
                   "mínima (43 A) es menor que 5 · In (50 A); con el PIA de curva B la longitud máxima "
                   "protegida es 127,9 m y tiene 150 m.\n")};
    }

    // The same building with the common-services board's devices of
    // 4,5 kA: its Icc max is 4684,0 A (above) > 4500 A.
    {
        Entrada e = edificio();
        e.protecciones.poderCorte[3] = QStringLiteral("4,5");
        QTest::newRow("cuadro de 4,5 kA bajo su Icc máxima")
            << e << Valores{{"4", 4684.0}} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- El poder de corte de los dispositivos del cuadro de Servicios Comunes "
                                  "(4,5 kA) es menor que su Icc máxima (4,68 kA).\n")};
    }

    // Fuses above 0,9 · Iz: C.G.P. fuses of 250 A on the general line of
    // Iz 260 A (0,9 · 260 = 234 < 250) and a branch-line fuse of 63 A on a
    // 2x16 of Iz 66 A (0,9 · 66 = 59,4 < 63). A curve-C breaker of 63 A on
    // the same Iz would pass (63 ≤ 66).
    {
        Entrada e = edificio();
        e.cajas[10] = QStringLiteral("250");
        e.bloques[1][2][CuadroCircuitos::ColPIA] = QStringLiteral("63");
        QTest::newRow("fusible por encima de 0,9 Iz")
            << e << Valores{} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- Los fusibles de la C.G.P. (In = 250 A) son mayores que 0,9 veces la "
                                  "intensidad admisible de la Línea General de Alimentación (0,9 · Iz = "
                                  "234 A).\n"),
                   QStringLiteral("- El fusible gG del circuito nº 3 de las Derivaciones Individuales "
                                  "(In = 63 A) es mayor que 0,9 veces su intensidad admisible (0,9 · Iz = "
                                  "59,4 A).\n")};
    }

    // Earth: common services on 300 mA with 100 Ω: 100 · 0,3 = 30 V > 24 V;
    // the largest resistance is 24 / 0,3 = 80 Ω.
    {
        Entrada e = edificio();
        e.protecciones.sensibilidad[3] = QStringLiteral("300");
        e.resistencia = QStringLiteral("100");
        QTest::newRow("tierra con diferencial de 300 mA")
            << e << Valores{} << Valores{} << Valores{}
            << QStringList{QStringLiteral("- La resistencia de la tierra (100 Ω) por la sensibilidad del "
                                          "diferencial menos sensible (300 mA) da 30 V, más de los 24 V "
                                          "admisibles: la resistencia no puede pasar de 80 Ω.\n")};
    }

    // A breaker over its cable and below its load.
    {
        Entrada e = vivienda();
        e.bloques[2][1] = circuito("Tomas", "2x2,5+T", "2,5", "750", "21", "25", "25", "26,1");
        QTest::newRow("PIA mayor que Iz y Ib mayor que In")
            << e << Valores{} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- En el circuito nº 2 de las Viviendas Tipo la intensidad del PIA (In "
                                  "= 25 A) es mayor que la admisible (Iz = 21 A).\n"),
                   QStringLiteral("- En el circuito nº 2 de las Viviendas Tipo la intensidad de cálculo "
                                  "(Ib = 26,1 A) es mayor que la de su protección (In = 25 A).\n")};
    }
}

void TstCortocircuito::aMano()
{
    QFETCH(Entrada, entrada);
    QFETCH(Valores, iccMax);
    QFETCH(Valores, iccMin);
    QFETCH(Valores, lmax);
    QFETCH(QStringList, hallazgos);

    const Resultado r = calcular(entrada);
    for (auto it = iccMax.begin(); it != iccMax.end(); ++it) {
        const int bloque = it.key().toInt();
        const auto q = std::find_if(r.cuadros.begin(), r.cuadros.end(),
                                    [&](const ResultadoCuadro& c) { return c.bloque == bloque; });
        QVERIFY2(q != r.cuadros.end(), qPrintable(it.key()));
        QVERIFY(q->iccMax);
        QVERIFY2(qAbs(*q->iccMax - it.value()) < 0.1, qPrintable(QString::number(*q->iccMax)));
    }
    for (auto it = iccMin.begin(); it != iccMin.end(); ++it) {
        const QStringList p = it.key().split(QLatin1Char('.'));
        const ResultadoCircuito* c = r.circuito(p[0].toInt(), p[1].toInt());
        QVERIFY2(c && c->iccMin, qPrintable(it.key()));
        QVERIFY2(qAbs(*c->iccMin - it.value()) < 0.1,
                 qPrintable(it.key() + QLatin1Char(' ') + QString::number(*c->iccMin)));
    }
    for (auto it = lmax.begin(); it != lmax.end(); ++it) {
        const QStringList p = it.key().split(QLatin1Char('.'));
        const ResultadoCircuito* c = r.circuito(p[0].toInt(), p[1].toInt());
        QVERIFY2(c && c->lmax, qPrintable(it.key()));
        QVERIFY2(qAbs(*c->lmax - it.value()) < 0.05, qPrintable(QString::number(*c->lmax)));
    }
    QCOMPARE(r.hallazgos, hallazgos);
}

void TstCortocircuito::avisoNoDetieneNada()
{
    QVERIFY(!aviso(calcular(vivienda())));
    Entrada e = vivienda();
    e.protecciones.dispositivos[2] = {QStringLiteral("D")};
    // 150 m of 1,5 mm²: 42,9 A < 20 · 10 = 200 A.
    e.bloques[2][0][CuadroCircuitos::ColLongitud] = QStringLiteral("150");
    const auto a = aviso(calcular(e));
    QVERIFY(a);
    QCOMPARE(a->icono, Icono::Exclamacion);
    QCOMPARE(a->titulo, QString::fromUtf8(kTituloAviso));
    QVERIFY(a->texto.contains(QStringLiteral("con el PIA de curva D")));
    // A breaker above its cable's Iz is already the admissible-current
    // check's message: the table keeps it, the warning does not repeat it.
    Entrada sobre = vivienda();
    sobre.bloques[2][1][CuadroCircuitos::ColPIA] = QStringLiteral("25");
    const Resultado rs = calcular(sobre);
    QCOMPARE(rs.hallazgos.size(), 1);
    QVERIFY(rs.circuito(3, 2) && !rs.circuito(3, 2)->hallazgos.isEmpty());
    QVERIFY(!aviso(rs));
    // Defaults are marked as such: 6 kA and 30 mA where nothing is given.
    e.cajas[17].clear();
    e.cajas[19].clear();
    const Resultado r = calcular(e);
    QVERIFY(r.cuadros.first().poderCortePorDefecto);
    QCOMPARE(*r.cuadros.first().poderCorte, kPoderCorte);
    QVERIFY(r.cuadros.first().sensibilidadPorDefecto);
}

namespace {

// Stores the single dwelling as installation id: memory, circuits, earth
// resistance and the given protections.
int guardarVivienda(const Entrada& e, const Protecciones& p)
{
    Conexion& c = Module1::ConexionBD();
    if (!ejecutarSql(c,
                     QStringLiteral("INSERT INTO Instalaciones (NombreTitular, Resistencia) VALUES (?, ?)"),
                     {QStringLiteral("O'HARA"), e.resistencia}))
        return 0;
    const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
    QString err;
    Memoria::Extras x;
    x.mate = 1;
    if (!Memoria::GuardarMemoria(c, id, e.cajas, x, &err) ||
        !CuadroCircuitos::GuardaResumen(c, id, e.bloques, &err) || !guardar(c, id, p, &err)) {
        qWarning() << err;
        return 0;
    }
    return id;
}

Protecciones curvaB()
{
    Protecciones p;
    p.iccRed = QStringLiteral("12");
    p.poderCorte[3] = QStringLiteral("4,5");
    p.sensibilidad[3] = QStringLiteral("300");
    p.dispositivos[2] = {QStringLiteral("B"), QString(), QStringLiteral("D")};
    return p;
}

} // namespace

// A database of an earlier release gets the protections' table at start-up.
void TstCortocircuito::tablaCreadaAlArrancar()
{
    Entorno e;
    if (enPostgresql())
        QSKIP("Solo SQLite: en el servidor la tabla no se puede quitar bajo la conexión abierta del puesto");
    QVERIFY(ejecutarSql(Module1::ConexionBD(), QStringLiteral("DROP TABLE Protecciones"), {}));
    QCOMPARE(Dialecto::existeTabla(Module1::ConexionBD(), QStringLiteral("Protecciones")),
             std::optional<bool>(false));
    QVERIFY(Module1::IniciarEstado(nullptr, false));
    QCOMPARE(Dialecto::existeTabla(Module1::ConexionBD(), QStringLiteral("Protecciones")),
             std::optional<bool>(true));
    // One row per installation, block and circuit.
    const QString sql =
        QStringLiteral("INSERT INTO Protecciones (idInstalacion, Bloque, Circuito) VALUES (5, 3, 1)");
    QVERIFY(ejecutarSql(Module1::ConexionBD(), sql, {}));
    QVERIFY(!ejecutarSql(Module1::ConexionBD(), sql, {}));
}

// Saved and read back; a stored installation computes as the plain one.
void TstCortocircuito::almacenadas()
{
    Entorno e;
    Entrada plana = vivienda();
    plana.bloques[2][0] = circuito("Jardín", "2x1,5+T", "1,5", "750", "15", "10", "150");
    const int id = guardarVivienda(plana, curvaB());
    QVERIFY(id > 0);
    Protecciones leidas;
    QString err;
    QVERIFY2(leer(Module1::ConexionBD(), id, &leidas, &err), qPrintable(err));
    QCOMPARE(leidas.iccRed, QStringLiteral("12"));
    QCOMPARE(leidas.poderCorte[3], QStringLiteral("4,5"));
    QCOMPARE(leidas.sensibilidad[3], QStringLiteral("300"));
    QCOMPARE(leidas.dispositivos[2], (QVector<QString>{QStringLiteral("B"), QString(), QStringLiteral("D")}));
    QCOMPARE(
        valorSql(QStringLiteral("SELECT count(*) FROM Protecciones WHERE idInstalacion=?"), {id}).toInt(), 4);

    Entrada leida;
    QVERIFY2(leerEntrada(Module1::ConexionBD(), id, &leida, &err), qPrintable(err));
    QVERIFY(leida.locales24V);
    plana.protecciones = curvaB();
    const Resultado a = calcular(plana);
    const Resultado b = calcular(leida);
    QCOMPARE(b.hallazgos, a.hallazgos);
    QVERIFY(b.iccRed);
    // 184 / (184/12000 + 0,071429) = 184 / 0,086762 = 2120,7 A: the distributor's 12 kA stands
    // for the service connection.
    QVERIFY(qAbs(*b.cuadros.first().iccMax - 2120.7) < 0.1);
}

// The exchange file carries the protections; a file without them (written
// before they existed) still imports.
void TstCortocircuito::intercambio()
{
    Entorno e;
    const int id = guardarVivienda(vivienda(), curvaB());
    QVERIFY(id > 0);
    Conexion& c = Module1::ConexionBD();
    QByteArray json;
    QString err;
    QVERIFY2(IntercambioInstalacion::exportar(c, id, &json, &err), qPrintable(err));
    QJsonObject raiz = QJsonDocument::fromJson(json).object();
    QCOMPARE(raiz.value(QStringLiteral("Protecciones")).toArray().size(), 4);

    int nuevo = 0;
    QVERIFY2(IntercambioInstalacion::importar(c, json, &nuevo, &err), qPrintable(err));
    Protecciones p;
    QVERIFY(leer(c, nuevo, &p, &err));
    QCOMPARE(p.iccRed, QStringLiteral("12"));
    QCOMPARE(p.dispositivos[2].value(2), QStringLiteral("D"));

    raiz.remove(QStringLiteral("Protecciones"));
    int antiguo = 0;
    QVERIFY2(IntercambioInstalacion::importar(c, QJsonDocument(raiz).toJson(), &antiguo, &err),
             qPrintable(err));
    QVERIFY(leer(c, antiguo, &p, &err));
    QVERIFY(p.vacia());

    // Rows the screen could not hold are refused, naming the row.
    QJsonObject malo = QJsonDocument::fromJson(json).object();
    QJsonArray filas = malo.value(QStringLiteral("Protecciones")).toArray();
    QJsonObject f = filas.at(1).toObject();
    f.insert(QStringLiteral("Circuito"), 19);
    filas.replace(1, f);
    malo.insert(QStringLiteral("Protecciones"), filas);
    const int antes = valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt();
    QVERIFY(!IntercambioInstalacion::importar(c, QJsonDocument(malo).toJson(), &nuevo, &err));
    QVERIFY2(err.startsWith(QStringLiteral("Protecciones[2]:")), qPrintable(err));
    QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), antes);
}

void TstCortocircuito::copiarYEliminar()
{
    Entorno e;
    const int id = guardarVivienda(vivienda(), curvaB());
    QVERIFY(id > 0);
    Conexion& c = Module1::ConexionBD();
    QString err;
    const int copia = Listado::CopiarInstalacion(c, id, &err);
    QVERIFY2(copia > 0, qPrintable(err));
    Protecciones p;
    QVERIFY(leer(c, copia, &p, &err));
    QCOMPARE(p.poderCorte[3], QStringLiteral("4,5"));
    QCOMPARE(p.dispositivos[2].value(0), QStringLiteral("B"));
    QCOMPARE(Listado::EliminarInstalacion(c, id, &err), Listado::ResultadoEliminar::Hecho);
    QCOMPARE(
        valorSql(QStringLiteral("SELECT count(*) FROM Protecciones WHERE idInstalacion=?"), {id}).toInt(), 0);
    QCOMPARE(
        valorSql(QStringLiteral("SELECT count(*) FROM Protecciones WHERE idInstalacion=?"), {copia}).toInt(),
        4);
}

// "cortocircuito ID" prints the table and exits 1 on findings; "comprobar"
// lists the findings after the circuit checks.
void TstCortocircuito::cli()
{
    Entorno e;
    Entrada plana = vivienda();
    plana.bloques[2][0] = circuito("Jardín", "2x1,5+T", "1,5", "750", "15", "10", "150");
    Protecciones p;
    p.dispositivos[2] = {QStringLiteral("B")};
    const int conFallos = guardarVivienda(plana, p);
    const int limpia = guardarVivienda(vivienda(), {});
    QVERIFY(conFallos > 0 && limpia > 0);
    Module1::LiberarEstado();

    const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
    QVERIFY(!cli.isEmpty());
    auto ejecutar = [&](const QStringList& args, int* codigo) {
        QProcess pr;
        pr.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        pr.start(cli, args);
        pr.waitForFinished(60000);
        *codigo = pr.exitCode();
        return QString::fromUtf8(pr.readAllStandardOutput());
    };
    int codigo = -1;
    const QString hallazgo = QStringLiteral("- El circuito nº 1 de las Viviendas Tipo no queda protegido "
                                            "contra cortocircuitos: su Icc mínima (43 A) "
                                            "es menor que 5 · In (50 A); con el PIA de curva B la longitud "
                                            "máxima protegida es 127,9 m y tiene 150 m.\n");
    QCOMPARE(ejecutar({QStringLiteral("cortocircuito"), QString::number(conFallos)}, &codigo),
             QStringLiteral("Cuadro\tCircuito\tIcc máx. (kA)\tIcc mín. (A)\tk·In (A)\tLmáx (m)\tHallazgos\n"
                            "Viviendas Tipo\t\t1,75\t\t\t\t0\n"
                            "Viviendas Tipo\t1 Jardín\t\t43\t50\t127,9\t1\n"
                            "Viviendas Tipo\t2 Tomas\t\t339\t160\t\t0\n"
                            "Viviendas Tipo\t3 Cocina\t\t800\t250\t\t0\n"
                            "Viviendas Tipo\t4 Lavadora\t\t550\t200\t\t0\n"
                            "Viviendas Tipo\t5 Baño\t\t489\t160\t\t0\n"
                            "\n") +
                 hallazgo);
    QCOMPARE(codigo, 1);
    ejecutar({QStringLiteral("cortocircuito"), QString::number(limpia)}, &codigo);
    QCOMPARE(codigo, 0);
    ejecutar({QStringLiteral("cortocircuito"), QStringLiteral("999")}, &codigo);
    QCOMPARE(codigo, 1);

    // comprobar: the load check (no expected power) comes first, the
    // short-circuit findings last.
    const QString todo = ejecutar({QStringLiteral("comprobar"), QString::number(conFallos)}, &codigo);
    QCOMPARE(codigo, 1);
    QVERIFY2(
        todo.endsWith(QStringLiteral("Los cálculos de cortocircuito y protecciones señalan:\n\n") + hallazgo),
        qPrintable(todo));
}

namespace {

// The text of pages primera..ultima of a PDF (pdftotext), blanks simplified.
QString textoPdf(const QString& archivo, int primera, int ultima)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(primera), QStringLiteral("-l"),
             QString::number(ultima), archivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

int paginasPdf(const QString& archivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {archivo});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

// "imprimir MT ID --anexo" appends the annex after the memory's own pages,
// with its own foot; without the option the memory is as before.
void TstCortocircuito::anexo()
{
    Entorno e;
    Entrada plana = vivienda();
    plana.bloques[2][0] = circuito("Jardín", "2x1,5+T", "1,5", "750", "15", "10", "150");
    Protecciones p;
    p.dispositivos[2] = {QStringLiteral("B")};
    const int id = guardarVivienda(plana, p);
    QVERIFY(id > 0);
    Module1::LiberarEstado();
    const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
    auto imprimir = [&](const QStringList& extra, const QString& pdf) {
        QProcess pr;
        pr.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        pr.start(cli, QStringList{QStringLiteral("imprimir"), QStringLiteral("MT"), QString::number(id)} +
                          extra + QStringList{QStringLiteral("--pdf"), pdf});
        pr.waitForFinished(120000);
        return pr.exitCode();
    };
    const QString sin = e.carpetaTemporal() + QStringLiteral("/memoria.pdf");
    const QString con = e.carpetaTemporal() + QStringLiteral("/memoria-anexo.pdf");
    QCOMPARE(imprimir({}, sin), 0);
    QCOMPARE(imprimir({QStringLiteral("--anexo")}, con), 0);
    if (!qEnvironmentVariableIsEmpty("VOLTRIX_CAPTURAS"))
        QFile::copy(con, qEnvironmentVariable("VOLTRIX_CAPTURAS") + QStringLiteral("/memoria-anexo.pdf"));
    const int memoria = paginasPdf(sin);
    QVERIFY(memoria > 0);
    QCOMPARE(paginasPdf(con), memoria + 1);
    // The memory's pages are the same; the annex follows.
    QCOMPARE(textoPdf(con, 1, memoria), textoPdf(sin, 1, memoria));
    const QString anexo = textoPdf(con, memoria + 1, memoria + 1);
    for (const char* t :
         {"ANEXO: CÁLCULOS JUSTIFICATIVOS", "Icc = 0,8 · U / R", "1. MÉTODO", "cobre 1/56 y aluminio 1/35",
          "Viviendas Tipo (memoria) 1,75 6 30 Correcto", "1 Jardín Curva B 10 15 43 50 127,9 Revisar",
          "2 Tomas Curva C * 13,04 16 21 339 160 Correcto", "resistencia de tierra máxima: 24 / 0,03 = 800 Ω",
          "longitud máxima protegida es 127,9 m y tiene 150 m.", "Cálculos justificativos Página 1 de 1"})
        QVERIFY2(anexo.contains(QString::fromUtf8(t)),
                 qPrintable(QString::fromUtf8(t) + QStringLiteral("\n") + anexo));
    // The annex only goes with the memory of an installation.
    QCOMPARE(imprimir({QStringLiteral("--anexo")}, e.carpetaTemporal() + QStringLiteral("/x.pdf")), 0);
    QProcess pr;
    pr.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
    pr.start(cli, {QStringLiteral("imprimir"), QStringLiteral("CIBT"), QString::number(id),
                   QStringLiteral("--anexo"), QStringLiteral("--pdf"),
                   e.carpetaTemporal() + QStringLiteral("/c.pdf")});
    pr.waitForFinished(60000);
    QCOMPARE(pr.exitCode(), 2);
}

QTEST_MAIN(TstCortocircuito)
#include "tst_cortocircuito.moc"
