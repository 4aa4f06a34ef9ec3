// Short-circuit currents and the protection and earthing checks, worked by
// hand, and the same calculation on a stored installation: its table of
// protections, the exchange file, copy and delete, "voltrix-cli
// cortocircuito" and "comprobar".

#include "Entorno.h"

#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Rutas.h"
#include "installation/IntercambioInstalacion.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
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

Fila conPotencia(Fila f, const QString& potencia, const QString& ib)
{
    f[CuadroCircuitos::ColFases] = QStringLiteral("MONOFÁSICA");
    f[CuadroCircuitos::ColPotencia] = potencia;
    f[CuadroCircuitos::ColTension] = QStringLiteral("230");
    f[CuadroCircuitos::ColIntensidad] = ib;
    return f;
}

// A single dwelling, all copper: branch line 2x10+T (750 V) of 20 m behind
// C.G.P. fuses of 40 A (Ib 25 A, Iz 50 A); PROTECCIÓN frame IGA 40 A, 6 kA,
// 40 A / 30 mA; earth 20 Ω. The service connection (2x16 of 15 m) is the
// distributor's: never counted.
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
    e.cajas[55] = QStringLiteral("25");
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

// A building of dwellings with common services: general supply line
// 3x150+1x95 copper (0,6/1 kV) of 25 m behind C.G.P. fuses of 160 A (Ib
// 150 A, Iz 260 A); branch lines (750 V, gG fuses): to the common services
// 2x16 of 10 m, to two dwellings 2x10 of 8 m and a long one 2x16 of 60 m.
// Boards of 15 kA.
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
    e.cajas[55] = QStringLiteral("150");
    e.cajas[65] = QStringLiteral("260");
    e.cajas[10] = QStringLiteral("160");
    e.cajas[17] = QStringLiteral("15");
    e.cajas[19] = QStringLiteral("30");
    e.resistencia = QStringLiteral("15");
    e.locales24V = true;
    e.protecciones.poderCorte[3] = QStringLiteral("15");
    e.bloques[1] = {circuito("A Servicios Generales", "2x16+T", "16", "750", "66", "40", "10"),
                    circuito("A Planta 1", "2x10+T", "10", "750", "50", "40", "8"),
                    circuito("A Planta 5", "2x16+T", "16", "750", "66", "50", "60")};
    e.bloques[2] = {circuito("Alumbrado", "2x1,5+T", "1,5", "750", "15", "10", "25"),
                    circuito("Tomas", "2x2,5+T", "2,5", "750", "21", "16", "30")};
    e.bloques[3] = {circuito("Portal", "2x1,5+T", "1,5", "750", "15", "10", "40"),
                    circuito("Ascensor", "4x6+T", "6", "750", "36", "25", "50")};
    return e;
}

// A workshop fed three-phase: branch line 4x16 copper (0,6/1 kV) of 20 m
// behind fuses of 63 A (Ib 40 A, Iz 80 A); its board of 10 kA holds a motor
// 3x6+T (no neutral, 750 V) of 60 m on a 32 A curve-C breaker. Earth 20 Ω.
Entrada taller()
{
    Entrada e;
    e.cajas[57] = QStringLiteral("4x16");
    e.cajas[59] = QStringLiteral("16");
    e.cajas[61] = QStringLiteral("1000");
    e.cajas[69] = QStringLiteral("20");
    e.cajas[55] = QStringLiteral("40");
    e.cajas[65] = QStringLiteral("80");
    e.cajas[10] = QStringLiteral("63");
    e.cajas[17] = QStringLiteral("10");
    e.resistencia = QStringLiteral("20");
    e.bloques[0] = {circuito("Motor", "3x6+T", "6", "750", "36", "32", "60", "20")};
    return e;
}

// An 8-dwelling building as the regulation's tables size it: four basic
// dwellings (5 750 W on 25 A, 2x10) and four high-grade (9 200 W on 40 A,
// 2x16), the common services, and each dwelling's five circuits at their
// ratings. The intensities in the cells are the grid's P / (U · cos φ).
Entrada ochoViviendas()
{
    Entrada e = edificio();
    e.cajas[55] = QStringLiteral("120");
    QVector<Fila> der{conPotencia(circuito("Serv. Generales", "2x16+T", "16", "750", "66", "40", "10"),
                                  QStringLiteral("6000"), QStringLiteral("30,69"))};
    for (int i = 1; i <= 4; ++i)
        der << conPotencia(circuito(qPrintable(QStringLiteral("Vivienda %1A").arg(i)), "2x10+T", "10", "750",
                                    "50", "25", qPrintable(QString::number(6 + 3 * i))),
                           QStringLiteral("5750"), QStringLiteral("29,41"));
    for (int i = 1; i <= 4; ++i)
        der << conPotencia(circuito(qPrintable(QStringLiteral("Vivienda %1B").arg(i)), "2x16+T", "16", "750",
                                    "66", "40", qPrintable(QString::number(8 + 4 * i))),
                           QStringLiteral("9200"), QStringLiteral("47,06"));
    e.bloques[1] = der;
    e.bloques[2] = {conPotencia(circuito("C1 Alumbrado", "2x1,5+T", "1,5", "750", "15", "10", "20"),
                                QStringLiteral("2300"), QStringLiteral("11,11")),
                    conPotencia(circuito("C2 Tomas", "2x2,5+T", "2,5", "750", "21", "16", "25"),
                                QStringLiteral("3450"), QStringLiteral("16,67")),
                    conPotencia(circuito("C3 Cocina", "2x6+T", "6", "750", "36", "25", "15"),
                                QStringLiteral("5400"), QStringLiteral("26,09")),
                    conPotencia(circuito("C4 Lavadora", "2x4+T", "4", "750", "27", "20", "20"),
                                QStringLiteral("3450"), QStringLiteral("16,67")),
                    conPotencia(circuito("C5 Baño", "2x2,5+T", "2,5", "750", "21", "16", "15"),
                                QStringLiteral("3450"), QStringLiteral("16,67"))};
    return e;
}

} // namespace

class TstCortocircuito : public QObject {
    Q_OBJECT
private slots:
    void aislamientoYNeutro();
    void piezas();
    void aMano_data();
    void aMano();
    void avisoNoDetieneNada();
    void tablaCreadaAlArrancar();
    void columnasAnadidasAlArrancar();
    void almacenadas();
    void tipoDeVivienda();
    void demostracion();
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
    // Faults between phases where the formula has no neutral.
    for (const char* f : {"3x6+T", "3x6", "3x25+TTx16"})
        QVERIFY2(sinNeutro(QString::fromLatin1(f)), f);
    for (const char* f : {"3x150+1x95", "4x16", "2x2,5+T", ""})
        QVERIFY2(!sinNeutro(QString::fromLatin1(f)), f);
    // Aluminium only from a trailing "Al".
    for (const char* f : {"4x50 Al", "3x150+1x95 AL", "2x16al"})
        QVERIFY2(formulaAluminio(QString::fromLatin1(f)), f);
    for (const char* f : {"4x50", "2x2,5+T", "ALx4"})
        QVERIFY2(!formulaAluminio(QString::fromLatin1(f)), f);
}

// The gate values of the gG fuses, the board a branch line's name proposes,
// the installation types of dwellings and the values the screen refuses.
void TstCortocircuito::piezas()
{
    const std::pair<double, std::optional<double>> fusion[] = {
        {16, 65},   {20, 85},    {25, 110},           {17, 85},         {63, 320},
        {160, 950}, {400, 2840}, {401, std::nullopt}, {0, std::nullopt}};
    for (const auto& [in, i5] : fusion)
        QVERIFY2(fusion5s(in) == i5, qPrintable(QString::number(in)));

    const std::pair<const char*, Alimenta> nombres[] = {
        {"Serv. Generales", Alimenta::Servicios}, {"A Servicios Comunes", Alimenta::Servicios},
        {"Zonas comunes", Alimenta::Servicios},   {"Local 1", Alimenta::Locales},
        {"Oficina B", Alimenta::Locales},         {"A Planta 3", Alimenta::Viviendas},
        {"1º Izda", Alimenta::Viviendas}};
    for (const auto& [n, a] : nombres)
        QVERIFY2(alimentaPorNombre(QString::fromUtf8(n)) == a, n);
    // A choice wins over the name, and is no longer "proposed".
    Protecciones p;
    p.alimenta = {QString(), QStringLiteral("9")};
    bool propuesto = false;
    QCOMPARE(alimentaFila(p, 1, QStringLiteral("Serv. Generales"), &propuesto), Alimenta::Servicios);
    QVERIFY(propuesto);
    QCOMPARE(alimentaFila(p, 2, QStringLiteral("Serv. Generales"), &propuesto), Alimenta::Otro);
    QVERIFY(!propuesto);

    for (const char* t : {"E 1", "F 1", " f 1 "})
        QVERIFY2(tipoVivienda(QString::fromLatin1(t)), t);
    for (const char* t : {"E 2", "B 1", "A 1", "", "F"})
        QVERIFY2(!tipoVivienda(QString::fromLatin1(t)), t);

    const std::pair<Valor, const char*> malos[] = {{Valor::PoderCorte, "0"},     {Valor::PoderCorte, "-10"},
                                                   {Valor::PoderCorte, "abc"},   {Valor::IccRed, "1e308"},
                                                   {Valor::IccRed, "2.5"},       {Valor::Sensibilidad, "0,0"},
                                                   {Valor::Sensibilidad, "5000"}};
    for (const auto& [campo, t] : malos) {
        const auto m = valorInutilizable(campo, QString::fromLatin1(t));
        QVERIFY2(m && m->startsWith(QStringLiteral("«%1»").arg(QString::fromLatin1(t))), t);
    }
    for (const char* t : {"", "4,5", "6", "25"})
        QVERIFY2(!valorInutilizable(Valor::PoderCorte, QString::fromLatin1(t)), t);
}

void TstCortocircuito::aMano_data()
{
    // iccMax: "bloque" -> A at the start of the board; iccMin: "bloque.fila"
    // -> A at the far end; lmax likewise, m. Each case's arithmetic is
    // written beside it.
    QTest::addColumn<Entrada>("entrada");
    QTest::addColumn<Valores>("iccMax");
    QTest::addColumn<Valores>("iccMin");
    QTest::addColumn<Valores>("lmax");
    QTest::addColumn<QStringList>("hallazgos");

    // 0,8 · 230 = 184 V in every case but the fault between phases.
    // Single dwelling (block 3, the board of the PROTECCIÓN frame).
    //  max: the branch line's phase at 20 °C, 20/56 · 1/10 = 0,0357143 Ω
    //   → 184 / 0,0357143 = 5152,0 A (5,15 kA < 6 kA: passes)
    //  min, the hot loop of the branch line (750 V, 1/48): 20/48 · 0,2 = 0,0833333 Ω
    //   at its end 184 / 0,0833333 = 2208 A ≥ 190 A (C.G.P. gG 40 A melts
    //   in 5 s); Lmax (184/190) / (0,2/48) = 232,4 m
    //   1 Alumbrado 1,5 mm² 20 m: 20/48 · 4/3 = 0,555556 → 184/0,638889 = 288,0 A ≥ 10·10
    //     Lmax (184/100 − 0,0833333) / (4/3/48) = 63,2 m
    //   2 Tomas     2,5 mm² 25 m: 25/48 · 0,8 = 0,416667 → 184/0,5      = 368,0 A ≥ 10·16
    //     Lmax (184/160 − 0,0833333) / (0,8/48) = 64,0 m
    //   3 Cocina    6 mm²   15 m: 15/48 · 1/3 = 0,104167 → 184/0,1875   = 981,3 A ≥ 10·25
    //     Lmax (184/250 − 0,0833333) / (1/3/48) = 94,0 m
    //   4 Lavadora  4 mm²   20 m: 20/48 · 0,5 = 0,208333 → 184/0,291667 = 630,9 A ≥ 10·20
    //     Lmax (184/200 − 0,0833333) / (0,5/48) = 80,3 m
    //   5 Baño      2,5 mm² 15 m: 15/48 · 0,8 = 0,25     → 184/0,333333 = 552,0 A ≥ 10·16
    //  earth: 20 Ω · 0,030 A = 0,6 V ≤ 24 V.
    QTest::newRow("vivienda unifamiliar")
        << vivienda() << Valores{{"3", 5152.0}}
        << Valores{{"3.1", 288.0}, {"3.2", 368.0}, {"3.3", 981.3}, {"3.4", 630.9}, {"3.5", 552.0}}
        << Valores{{"3.1", 63.2}, {"3.2", 64.0}, {"3.3", 94.0}, {"3.4", 80.3}} << QStringList();

    // Building with common services.
    //  max, the phase at 20 °C from the C.G.P. (Cu 1/56):
    //   general line 25/56 · 1/150 = 0,0029762 Ω → centralisation 184/0,0029762 = 61824 A
    //   common services through 2x16 10 m: + 10/56/16 = 0,0111607 → 184/0,0141369 = 13015,6 A
    //   dwellings through the shortest, 2x10 8 m: + 8/56/10 = 0,0142857 → 184/0,0172619 = 10659,3 A
    //   (both below the boards' 15 kA)
    //  min, hot loop (Cu 0,6/1 kV 1/44, 750 V 1/48):
    //   general line 25/44 · (1/150 + 1/95) = 0,0097687 → 184/0,0097687 = 18835,6 A ≥ 950 A
    //   end of each branch line: services 10/48 · 0,125 = 0,0260417 → 184/0,0358104 = 5138,2 A ≥ 190
    //                            2x10 8 m:  8/48 · 0,2   = 0,0333333 → 184/0,0431020 = 4268,9 A ≥ 190
    //                            2x16 60 m: 60/48 · 0,125 = 0,15625  → 184/0,1660187 = 1108,3 A ≥ 250
    //     Lmax of the last: (184/250 − 0,0097687) / (0,125/48) = 278,9 m
    //   dwelling circuits behind the longest dwelling branch line (0,1660187 Ω):
    //     1 Alumbrado 1,5 mm² 25 m: 25/48 · 4/3 = 0,694444 → 184/0,860463 = 213,8 A ≥ 100
    //     2 Tomas     2,5 mm² 30 m: 30/48 · 0,8 = 0,5      → 184/0,666019 = 276,3 A ≥ 160
    //   common-services circuits behind 0,0358104 Ω:
    //     1 Portal    1,5 mm² 40 m: 40/48 · 4/3 = 1,111111 → 184/1,146922 = 160,4 A ≥ 100
    //     2 Ascensor  4x6     50 m: 50/48 · 1/3 = 0,347222 → 184/0,383032 = 480,4 A ≥ 250
    //  C.G.P. fuses 150 ≤ 160 ≤ 0,9 · 260 = 234; branch-line fuses 40 ≤ 59,4, 40 ≤ 45, 50 ≤ 59,4.
    QTest::newRow("edificio con servicios comunes")
        << edificio() << Valores{{"2", 61824.0}, {"4", 13015.6}, {"3", 10659.3}}
        << Valores{{"2.1", 5138.2}, {"2.2", 4268.9}, {"2.3", 1108.3}, {"3.1", 213.8},
                   {"3.2", 276.3},  {"4.1", 160.4},  {"4.2", 480.4}}
        << Valores{{"2.3", 278.9}} << QStringList();

    // The same building with the common-services board's devices of 6 kA:
    // below its 13,02 kA.
    {
        Entrada e = edificio();
        e.protecciones.poderCorte[3] = QStringLiteral("6");
        QTest::newRow("cuadro de 6 kA bajo su Icc máxima")
            << e << Valores{{"4", 13015.6}} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- El poder de corte de los dispositivos del cuadro de Servicios Comunes "
                                  "(6 kA) es menor que su Icc máxima (13,02 kA).\n")};
    }

    // The distributor states 12 kA at the C.G.P.: 184/12000 = 0,0153333 Ω in
    // front; the dwelling: 184 / (0,0153333 + 0,0357143) = 3604,5 A.
    {
        Entrada e = vivienda();
        e.protecciones.iccRed = QStringLiteral("12");
        QTest::newRow("Icc en la C.G.P. indicada")
            << e << Valores{{"3", 3604.5}} << Valores{{"3.1", 288.0}} << Valores{} << QStringList();
    }

    // A curve-B lighting circuit of 10 A, 1,5 mm², 150 m in the single
    // dwelling: 150/48 · 4/3 = 4,166667 → 184 / (0,0833333 + 4,166667) =
    // 43,3 A < 5 · 10 = 50 A. Lmax = (184/50 − 0,0833333) / (4/3/48) = 129,5 m.
    {
        Entrada e = vivienda();
        e.bloques[2][0] = circuito("Jardín", "2x1,5+T", "1,5", "750", "15", "10", "150");
        e.protecciones.dispositivos[2] = {QStringLiteral("B")};
        QTest::newRow("alumbrado curva B demasiado largo")
            << e << Valores{} << Valores{{"3.1", 43.3}} << Valores{{"3.1", 129.5}}
            << QStringList{QStringLiteral(
                   "- El circuito nº 1 de las Viviendas Tipo no queda protegido contra cortocircuitos: su "
                   "Icc mínima (43 A) es menor que 5 · In (50 A); con el PIA de curva B la longitud máxima "
                   "protegida es 129,5 m y tiene 150 m.\n")};
    }

    // 2x6 on 25 A curve C (k·In 250 A), 80 m, behind 0,0833333 Ω:
    //  copper 1/48: 80/48 · 1/3 = 0,555556 → 184/0,638889 = 288,0 A ≥ 250; Lmax 94,0 m
    //  aluminium 1/30: 80/30 · 1/3 = 0,888889 → 184/0,972222 = 189,3 A < 250;
    //   Lmax (0,736 − 0,0833333) / (1/3/30) = 58,7 m
    // The same as "Al" at the end of the formula or chosen on the screen.
    {
        Entrada cobre = vivienda();
        cobre.bloques[2][2] = circuito("Taller", "2x6+T", "6", "750", "36", "25", "80");
        QTest::newRow("cobre pasa") << cobre << Valores{} << Valores{{"3.3", 288.0}} << Valores{{"3.3", 94.0}}
                                    << QStringList();
        const QString falla = QStringLiteral(
            "- El circuito nº 3 de las Viviendas Tipo no queda protegido contra cortocircuitos: su Icc "
            "mínima (189 A) es menor que 10 · In (250 A); con el PIA de curva C la longitud máxima protegida "
            "es 58,7 m y tiene 80 m.\n");
        Entrada formula = cobre;
        formula.bloques[2][2][CuadroCircuitos::ColConductores] = QStringLiteral("2x6+T Al");
        QTest::newRow("aluminio por la fórmula") << formula << Valores{} << Valores{{"3.3", 189.3}}
                                                 << Valores{{"3.3", 58.7}} << QStringList{falla};
        Entrada elegido = cobre;
        elegido.protecciones.materiales[2] = {QString(), QString(), QStringLiteral("Al")};
        QTest::newRow("aluminio elegido") << elegido << Valores{} << Valores{{"3.3", 189.3}}
                                          << Valores{{"3.3", 58.7}} << QStringList{falla};
    }

    // Three-phase without neutral, fault between phases, 0,8 · 400 = 320 V:
    //  max 184 / (20/56/16 = 0,0223214) = 8243,2 A (board of 10 kA)
    //  upstream 2 phases hot 20/44 · 2/16 = 0,0568182; motor 60/48 · 2/6 = 0,416667
    //  → 320 / 0,473485 = 675,8 A ≥ 10 · 32; Lmax (320/320 − 0,0568182) / (2/6/48) = 135,8 m
    //  the branch line's fuses of 63 A: 184 / 0,0568182 = 3238,4 A ≥ 320 A.
    QTest::newRow("trifásico sin neutro") << taller() << Valores{{"1", 8243.2}} << Valores{{"1.1", 675.8}}
                                          << Valores{{"1.1", 135.8}} << QStringList();

    // The long dwelling branch line at 300 m behind its 50 A gG fuse:
    //  300/48 · 0,125 = 0,78125 → 184 / 0,7910187 = 232,6 A < 250 A (5 s);
    //  Lmax 278,9 m. Its dwelling's sockets fall behind it too:
    //  0,7910187 + 0,5 → 142,5 A < 160 A, Lmax (1,15 − 0,7910187) / (0,8/48) = 21,5 m.
    {
        Entrada e = edificio();
        e.bloques[1][2][CuadroCircuitos::ColLongitud] = QStringLiteral("300");
        QTest::newRow("fusible de derivación demasiado larga")
            << e << Valores{} << Valores{{"2.3", 232.6}, {"3.1", 123.9}, {"3.2", 142.5}}
            << Valores{{"2.3", 278.9}, {"3.2", 21.5}}
            << QStringList{
                   QStringLiteral("- El circuito nº 2 de las Viviendas Tipo no queda protegido contra "
                                  "cortocircuitos: su Icc mínima (143 A) es menor que 10 · In (160 A); con "
                                  "el PIA de curva C la longitud máxima protegida es 21,5 m y tiene 30 m.\n"),
                   QStringLiteral("- El fusible gG del circuito nº 3 de las Derivaciones Individuales (In = "
                                  "50 A) no funde en 5 s: su Icc mínima (233 A) es menor que 250 A; la "
                                  "longitud máxima protegida es 278,9 m y tiene 300 m.\n")};
    }

    // A general line of 16 980 A behind 160 A fuses, and fuses too large
    // for the line: C.G.P. fuses of 250 A on Iz 260 A (0,9 · 260 = 234) and
    // a branch-line fuse of 63 A on a 2x16 of Iz 66 A (0,9 · 66 = 59,4).
    {
        Entrada e = edificio();
        e.cajas[55] = QStringLiteral("16980");
        QTest::newRow("línea general sobre sus fusibles")
            << e << Valores{} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- La intensidad de cálculo de la línea general de alimentación (Ib = "
                                  "16980 A) es mayor que la de los fusibles de la C.G.P. (In = 160 "
                                  "A).\n")};
        Entrada f = edificio();
        f.cajas[10] = QStringLiteral("250");
        f.bloques[1][2][CuadroCircuitos::ColPIA] = QStringLiteral("63");
        QTest::newRow("fusible por encima de 0,9 Iz")
            << f << Valores{} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- Los fusibles de la C.G.P. (In = 250 A) son mayores que 0,9 veces la "
                                  "intensidad admisible de la línea general de alimentación (0,9 · Iz = "
                                  "234 A).\n"),
                   QStringLiteral("- El fusible gG del circuito nº 3 de las Derivaciones Individuales "
                                  "(In = 63 A) es mayor que 0,9 veces su intensidad admisible (0,9 · Iz = "
                                  "59,4 A).\n")};
    }

    // Nothing passes without its figure: each missing datum is named once,
    // with its box or cell; the figures behind it are not computed.
    {
        Entrada e = vivienda();
        e.cajas[69].clear();
        QTest::newRow("sin longitud de la derivación individual")
            << e << Valores{} << Valores{} << Valores{}
            << QStringList{QStringLiteral("- Falta la longitud de la derivación individual (casilla 69).\n")};
        Entrada cero = vivienda();
        cero.cajas[69] = QStringLiteral("0");
        cero.cajas[59] = QStringLiteral("0");
        QTest::newRow("longitud y sección 0")
            << cero << Valores{} << Valores{} << Valores{}
            << QStringList{QStringLiteral("- Falta la longitud de la derivación individual (casilla 69).\n"),
                           QStringLiteral("- Falta la sección de la derivación individual (casilla 59).\n")};
        Entrada filas = vivienda();
        filas.bloques[2][1][CuadroCircuitos::ColLongitud] = QStringLiteral("-5");
        filas.bloques[2][2][CuadroCircuitos::ColSeccion] = QStringLiteral("0");
        filas.bloques[2][3][CuadroCircuitos::ColPIA].clear();
        QTest::newRow("celdas vacías")
            << filas << Valores{{"3", 5152.0}} << Valores{{"3.1", 288.0}} << Valores{}
            << QStringList{
                   QStringLiteral("- Falta la longitud del circuito nº 2 de las Viviendas Tipo (columna "
                                  "Longitud).\n"),
                   QStringLiteral("- Falta la sección del circuito nº 3 de las Viviendas Tipo (columna "
                                  "Sección).\n"),
                   QStringLiteral("- Falta la intensidad de la protección del circuito nº 4 de las "
                                  "Viviendas Tipo (columna C/C PIA).\n")};
        Entrada sinLinea = edificio();
        sinLinea.bloques[1][0][CuadroCircuitos::ColLongitud].clear();
        QTest::newRow("sin longitud de la derivación de los servicios")
            << sinLinea << Valores{{"3", 10659.3}} << Valores{{"3.1", 213.8}} << Valores{}
            << QStringList{QStringLiteral("- Falta la longitud del circuito nº 1 de las Derivaciones "
                                          "Individuales (columna Longitud).\n")};
        Entrada datos = vivienda();
        datos.cajas[10].clear();
        datos.cajas[55].clear();
        datos.resistencia.clear();
        QTest::newRow("sin fusibles, Ib ni tierra")
            << datos << Valores{{"3", 5152.0}} << Valores{} << Valores{}
            << QStringList{
                   QStringLiteral("- Falta la intensidad de los fusibles de la C.G.P. (casilla 10).\n"),
                   QStringLiteral("- Falta la intensidad de cálculo de la derivación individual (casilla "
                                  "55): indique la potencia prevista de la instalación.\n"),
                   QStringLiteral("- Falta la resistencia de la tierra de protección (Certific."
                                  "Instalación).\n")};
    }

    // Stored values the calculation cannot use are named, never replaced
    // by the defaults.
    {
        Entrada e = edificio();
        e.protecciones.poderCorte[3] = QStringLiteral("-10");
        e.protecciones.iccRed = QStringLiteral("1e308");
        QTest::newRow("valores inutilizables")
            << e << Valores{} << Valores{{"4.1", 160.4}} << Valores{}
            << QStringList{
                   QStringLiteral("- «1e308» no vale para la Icc en la C.G.P. (kA): escriba un número "
                                  "mayor que 0 y no mayor que 100, con coma decimal. Corríjala en la "
                                  "pantalla Protecciones.\n"),
                   QStringLiteral("- Cuadro de Servicios Comunes: «-10» no vale para el poder de corte "
                                  "(kA): escriba un número mayor que 0 y no mayor que 100, con coma "
                                  "decimal. Corríjalo en la pantalla Protecciones.\n")};
    }

    // Which board a branch line feeds is chosen: with the services' line
    // marked "other", no branch line feeds the common services.
    {
        Entrada e = edificio();
        e.protecciones.alimenta = {QStringLiteral("9")};
        QTest::newRow("ninguna derivación alimenta los servicios")
            << e << Valores{{"3", 10659.3}} << Valores{} << Valores{}
            << QStringList{QStringLiteral("- Ninguna derivación individual alimenta el cuadro de Servicios "
                                          "Comunes: elija cuál en la pantalla Protecciones.\n")};
    }

    // No false alarms on a design that follows the regulation's tables:
    // Ib = P / U for the dwellings' branch lines at their grades (5750/230
    // = 25 ≤ 25, 9200/230 = 40 ≤ 40) and their circuits (2300/230 = 10,
    // 3450/230 = 15, 5400/230 = 23,5), while the cells say 29,41, 47,06,
    // 11,11, 16,67 and 26,09.
    QTest::newRow("8 viviendas básicas y elevadas")
        << ochoViviendas() << Valores{} << Valores{} << Valores{} << QStringList();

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

    // A workshop's board marked "locales húmedos": 24 V there; 1000 Ω ·
    // 0,03 A = 30 V > 24 V (it passed at 50 V).
    {
        Entrada e = taller();
        e.resistencia = QStringLiteral("1000");
        QTest::newRow("taller a 50 V") << e << Valores{} << Valores{} << Valores{} << QStringList();
        e.protecciones.humedos[0] = true;
        QTest::newRow("taller con locales húmedos")
            << e << Valores{} << Valores{} << Valores{}
            << QStringList{QStringLiteral("- La resistencia de la tierra (1000 Ω) por la sensibilidad del "
                                          "diferencial menos sensible (30 mA) da 30 V, más de los 24 V "
                                          "admisibles: la resistencia no puede pasar de 800 Ω.\n")};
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
    // 150 m of 1,5 mm²: 43,3 A < 20 · 10 = 200 A.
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

// A database whose table of protections predates the material, the board
// a branch line feeds and the damp places gets the three columns at start;
// its rows are kept as they were.
void TstCortocircuito::columnasAnadidasAlArrancar()
{
    Entorno e;
    Conexion& c = Module1::ConexionBD();
    const int id = guardarVivienda(vivienda(), curvaB());
    QVERIFY(id > 0);
    // A plain order: the server prepares no change of a table.
    for (const char* col : {"Material", "Alimenta", "Humedos"}) {
        QSqlQuery q(c.db());
        QVERIFY2(q.exec(QStringLiteral("ALTER TABLE Protecciones DROP COLUMN %1").arg(QLatin1String(col))),
                 qPrintable(q.lastError().text()));
    }
    auto columnas = [&] {
        QStringList out;
        for (const auto& col : Dialecto::columnas(Module1::ConexionBD(), QStringLiteral("Protecciones"))
                                   .value_or(QVector<Dialecto::Columna>()))
            out << col.nombre.toLower();
        return out;
    };
    QVERIFY(!columnas().contains(QStringLiteral("material")));
    auto filas = [&] {
        return valorSql(QStringLiteral("SELECT count(*) FROM Protecciones WHERE idInstalacion=? AND "
                                       "Dispositivo IS NOT NULL"),
                        {id})
            .toInt();
    };
    const int antes = filas();
    Module1::LiberarEstado();
    QVERIFY(Module1::IniciarEstado(nullptr, false));
    Conexion& d = Module1::ConexionBD();
    for (const char* col : {"material", "alimenta", "humedos"})
        QVERIFY2(columnas().contains(QLatin1String(col)), col);
    QCOMPARE(filas(), antes);
    Protecciones p;
    QString err;
    QVERIFY2(leer(d, id, &p, &err), qPrintable(err));
    QCOMPARE(p.dispositivos[2], curvaB().dispositivos[2]);
    QVERIFY(p.materiales[2].isEmpty());
    // A second start finds nothing to add.
    Module1::LiberarEstado();
    QVERIFY(Module1::IniciarEstado(nullptr, false));
    QVERIFY(leer(Module1::ConexionBD(), id, &p, &err));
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
    // 184 / (184/12000 + 0,0357143) = 184 / 0,0510476 = 3604,5 A: the distributor's 12 kA in front
    // of the branch line.
    QVERIFY(qAbs(*b.cuadros.first().iccMax - 3604.5) < 0.1);
    // The material, the board a branch line feeds and the damp places are
    // stored with the rest.
    Protecciones mas = curvaB();
    mas.materiales[2] = {QString(), QStringLiteral("Al")};
    mas.alimenta = {QStringLiteral("4"), QString(), QStringLiteral("9")};
    mas.humedos[0] = true;
    QString err2;
    {
        Transaccion t(Module1::ConexionBD());
        QVERIFY2(guardar(Module1::ConexionBD(), id, mas, &err2), qPrintable(err2));
        QVERIFY(t.confirmar());
    }
    QVERIFY2(leer(Module1::ConexionBD(), id, &leidas, &err2), qPrintable(err2));
    QCOMPARE(leidas.materiales[2], (QVector<QString>{QString(), QStringLiteral("Al")}));
    QCOMPARE(leidas.alimenta, (QVector<QString>{QStringLiteral("4"), QString(), QStringLiteral("9")}));
    QCOMPARE(leidas.humedos, (std::array<bool, 4>{true, false, false, false}));
    QCOMPARE(leidas.dispositivos[2], mas.dispositivos[2]);
}

// 24 V from the installation's type, never from its description: a
// single-family dwelling described only as "CASA UNIFAMILIAR", with its
// circuits on the general block, at 1000 Ω and 30 mA gives 30 V > 24 V;
// the same installation typed as a workshop passes at 50 V.
void TstCortocircuito::tipoDeVivienda()
{
    Entorno e;
    Entrada casa = vivienda();
    casa.bloques[0] = casa.bloques[2];
    casa.bloques[2] = {};
    casa.resistencia = QStringLiteral("1000");
    const int id = guardarVivienda(casa, {});
    QVERIFY(id > 0);
    const QString hallazgo = QStringLiteral("- La resistencia de la tierra (1000 Ω) por la sensibilidad del "
                                            "diferencial menos sensible (30 mA) da 30 V, más de los 24 V "
                                            "admisibles: la resistencia no puede pasar de 800 Ω.\n");
    const std::pair<const char*, bool> tipos[] = {{"F 1", true}, {"E 1", true}, {"A 1", false}, {"", false}};
    for (const auto& [tipo, vivienda] : tipos) {
        QVERIFY(ejecutarSql(
            Module1::ConexionBD(),
            QStringLiteral("UPDATE Instalaciones SET tipo=?, Descripcion=? WHERE idInstalacion=?"),
            {QString::fromLatin1(tipo), QStringLiteral("CASA UNIFAMILIAR"), id}));
        Entrada leida;
        QString err;
        QVERIFY2(leerEntrada(Module1::ConexionBD(), id, &leida, &err), qPrintable(err));
        QCOMPARE(leida.locales24V, vivienda);
        QCOMPARE(calcular(leida).hallazgos.contains(hallazgo), vivienda);
    }
}

// The demonstration building: its "Serv. Generales" feeds the common
// services' board (12 m of 10 mm² after the general line), "Local
// comercial" no board of its own, the dwellings' board the dwelling line
// of least resistance (Vivienda 7, 18 m of 25 mm²).
void TstCortocircuito::demostracion()
{
    Entorno e;
    QFile f(Rutas::carpetaBD() + QStringLiteral("/DemoDorvan.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    Conexion& c = Module1::ConexionBD();
    int id = 0;
    QString err;
    QVERIFY2(IntercambioInstalacion::importar(c, f.readAll(), &id, &err), qPrintable(err));
    Entrada entrada;
    QVERIFY2(leerEntrada(c, id, &entrada, &err), qPrintable(err));
    const Resultado r = calcular(entrada);
    QVERIFY(r.edificio && r.linea.r20);
    auto cuadro = [&](int bloque) {
        return std::find_if(r.cuadros.begin(), r.cuadros.end(),
                            [&](const ResultadoCuadro& q) { return q.bloque == bloque; });
    };
    QVERIFY(cuadro(4) != r.cuadros.end() && cuadro(3) != r.cuadros.end());
    QVERIFY2(cuadro(4)->faltan.isEmpty(), qPrintable(cuadro(4)->faltan.join(QString())));
    QVERIFY(cuadro(4)->rMin20);
    QVERIFY(qAbs(*cuadro(4)->rMin20 - (*r.linea.r20 + 12.0 / 56 / 10)) < 1e-9);
    QVERIFY(qAbs(*cuadro(3)->rMin20 - (*r.linea.r20 + 18.0 / 56 / 25)) < 1e-9);
    for (const QString& h : r.hallazgos)
        QVERIFY2(!h.contains(QStringLiteral("Ninguna derivación")), qPrintable(h));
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

    // Rows written before the material, the board fed and the damp places.
    QJsonObject sinNuevas = raiz;
    QJsonArray filasViejas;
    for (const QJsonValue& v : sinNuevas.value(QStringLiteral("Protecciones")).toArray()) {
        QJsonObject o = v.toObject();
        for (const QString& k : o.keys())
            if (QStringList{QStringLiteral("material"), QStringLiteral("alimenta"), QStringLiteral("humedos")}
                    .contains(k.toLower()))
                o.remove(k);
        filasViejas.append(o);
    }
    sinNuevas.insert(QStringLiteral("Protecciones"), filasViejas);
    int viejo = 0;
    QVERIFY2(IntercambioInstalacion::importar(c, QJsonDocument(sinNuevas).toJson(), &viejo, &err),
             qPrintable(err));
    QVERIFY(leer(c, viejo, &p, &err));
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
    // So are values of the later columns the screen cannot choose.
    const std::pair<const char*, QJsonValue> malos[] = {
        {"Material", QStringLiteral("Oro")}, {"Alimenta", 7}, {"Humedos", 5}};
    for (const auto& [columna, valor] : malos) {
        QJsonObject otro = QJsonDocument::fromJson(json).object();
        QJsonArray filas2 = otro.value(QStringLiteral("Protecciones")).toArray();
        // Row 2: block 2's board for Humedos, else a circuit row of block 2.
        QJsonObject fila = filas2.at(1).toObject();
        fila.insert(QStringLiteral("Bloque"), 2);
        fila.insert(QStringLiteral("Circuito"), QLatin1String(columna) == QLatin1String("Humedos") ? 0 : 5);
        for (const QString& k : fila.keys())
            if (k.compare(QLatin1String(columna), Qt::CaseInsensitive) == 0)
                fila.remove(k);
        fila.insert(QLatin1String(columna), valor);
        filas2.replace(1, fila);
        otro.insert(QStringLiteral("Protecciones"), filas2);
        QVERIFY(!IntercambioInstalacion::importar(c, QJsonDocument(otro).toJson(), &nuevo, &err));
        QVERIFY2(err.startsWith(QStringLiteral("Protecciones[2], columna %1").arg(QLatin1String(columna))),
                 qPrintable(err));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), antes);
    }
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
    Entrada sinLongitud = vivienda();
    sinLongitud.cajas[69].clear();
    const int incompleta = guardarVivienda(sinLongitud, {});
    QVERIFY(conFallos > 0 && limpia > 0 && incompleta > 0);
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
                                            "máxima protegida es 129,5 m y tiene 150 m.\n");
    QCOMPARE(ejecutar({QStringLiteral("cortocircuito"), QString::number(conFallos)}, &codigo),
             QStringLiteral("Cuadro\tCircuito\tIcc máx. (kA)\tIcc mín. (A)\tk·In (A)\tLmáx (m)\tHallazgos\n"
                            "C.G.P.\tDerivación Individual\t\t2208\t190\t232,4\t0\n"
                            "Viviendas Tipo\t\t5,15\t\t\t\t0\n"
                            "Viviendas Tipo\t1 Jardín\t\t43\t50\t129,5\t1\n"
                            "Viviendas Tipo\t2 Tomas\t\t368\t160\t64,0\t0\n"
                            "Viviendas Tipo\t3 Cocina\t\t981\t250\t94,0\t0\n"
                            "Viviendas Tipo\t4 Lavadora\t\t631\t200\t80,3\t0\n"
                            "Viviendas Tipo\t5 Baño\t\t552\t160\t64,0\t0\n"
                            "\n") +
                 hallazgo);
    QCOMPARE(codigo, 1);
    ejecutar({QStringLiteral("cortocircuito"), QString::number(limpia)}, &codigo);
    QCOMPARE(codigo, 0);
    ejecutar({QStringLiteral("cortocircuito"), QStringLiteral("999")}, &codigo);
    QCOMPARE(codigo, 1);
    // An empty length: exit 1, the box named, the figures behind it "-".
    const QString tabla = ejecutar({QStringLiteral("cortocircuito"), QString::number(incompleta)}, &codigo);
    QCOMPARE(codigo, 1);
    QVERIFY2(tabla.contains(QStringLiteral("Viviendas Tipo\t\t-\t\t\t\t1\n")), qPrintable(tabla));
    QVERIFY2(tabla.contains(QStringLiteral("Viviendas Tipo\t1 Alumbrado\t\t-\t100\t-\t1\n")),
             qPrintable(tabla));
    QVERIFY2(
        tabla.endsWith(QStringLiteral("\n\n- Falta la longitud de la derivación individual (casilla 69).\n")),
        qPrintable(tabla));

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
    QVERIFY(paginasPdf(con) > memoria);
    // The memory's pages are the same; the annex follows.
    QCOMPARE(textoPdf(con, 1, memoria), textoPdf(sin, 1, memoria));
    const QString anexo = textoPdf(con, memoria + 1, paginasPdf(con));
    for (const char* t :
         {"ANEXO: CÁLCULOS JUSTIFICATIVOS", "Icc = 0,8 · U / R", "1. MÉTODO",
          "la acometida es de la empresa distribuidora y no se cuenta",
          "R = Σ ρ20 · L / S, la resistencia del conductor de fase desde la C.G.P. hasta el cuadro",
          "cobre 1/56 y aluminio 1/35", "R suma delante 0,8 · 230 / Icc",
          "0,8 · 230 / Σ ρ · L · (1/S + 1/Sn)", "0,8 · 400 / Σ ρ · L · (2/S)", "16 A: 65;",
          "Derivación Individual 0,0357 25 40 50 2208 190 232,4 Correcto",
          "Viviendas Tipo (memoria) 5,15 6 30 Correcto", "1 Jardín Curva B 10 15 43 50 129,5 Revisar",
          "2 Tomas Curva C * 13,04 16 21 368 160 64,0 Correcto",
          "resistencia de tierra máxima: 24 / 0,03 = 800 Ω",
          "longitud máxima protegida es 129,5 m y tiene 150 m.", "Cálculos justificativos Página 1 de"})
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
