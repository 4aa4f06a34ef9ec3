// The materials list counted by hand: the shipped demonstration (read from
// the database as the program stores it) and a building of ten dwellings,
// every figure written as the sum it comes from; the rules it rests on
// (protective conductor, conductor formulas, conduit, fuse sizes); and the
// findings that name what is missing instead of counting it.

#include "Entorno.h"
#include "LectorPython.h"

#include "core/Ayuda.h"
#include "core/IdiomaDocumento.h"
#include "core/Module1.h"
#include "data/Ajustes.h"
#include "memory/Materiales.h"
#include "memory/Precios.h"
#include "memory/RelacionMateriales.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>
#include <memory>

using namespace Materiales;
using CalculoCortocircuito::Entrada;
using CuadroCircuitos::Fila;

using Cantidades = QMap<QString, double>;
// The data-driven tests carry these types through QTest::addColumn and QFETCH, which requires them
// to be declared as metatypes.
Q_DECLARE_METATYPE(CalculoCortocircuito::Entrada)
Q_DECLARE_METATYPE(Cantidades)
Q_DECLARE_METATYPE(CuadroCircuitos::Fila)

namespace {

// Builds a circuit row with only these eight columns filled; every other column stays empty.
Fila circuito(const QString& nombre, const QString& fases, const QString& conductores, const QString& seccion,
              const QString& aislamiento, const QString& metodo, const QString& pia, const QString& longitud)
{
    Fila f;
    f[CuadroCircuitos::ColNombre] = nombre;
    f[CuadroCircuitos::ColFases] = fases;
    f[CuadroCircuitos::ColConductores] = conductores;
    f[CuadroCircuitos::ColSeccion] = seccion;
    f[CuadroCircuitos::ColAislamiento] = aislamiento;
    f[CuadroCircuitos::ColInstalacion] = metodo;
    f[CuadroCircuitos::ColPIA] = pia;
    f[CuadroCircuitos::ColLongitud] = longitud;
    return f;
}

const QString M = QStringLiteral("MONOFÁSICA");
const QString T = QStringLiteral("TRIFÁSICA");

// A building of ten dwellings: general line 3x150+1x95+T (0,6/1 kV) of
// 20 m on the surface, C.G.P. of 250 A with 200 A fuses; a branch line to
// the common services, ten to the dwellings (10, 12 ... 28 m) and one to a
// premises in a 0,6/1 kV cable on trunking with a curve-C breaker; six
// typical-dwelling circuits (the lighting on curve B) and four common
// services, one without its length.
Entrada diezViviendas()
{
    // A bare Entrada: only the boxes and blocks set here hold values. Blocks are addressed by
    // index: 1 holds the branch lines, 2 the typical-dwelling circuits and 3 the common services.
    Entrada e;
    e.cajas[9] = QStringLiteral("250");
    e.cajas[10] = QStringLiteral("200");
    e.cajas[57] = QStringLiteral("3x150+1x95+T");
    e.cajas[59] = QStringLiteral("150");
    e.cajas[61] = QStringLiteral("1000");
    e.cajas[63] = QStringLiteral("B");
    e.cajas[69] = QStringLiteral("20");
    e.cajas[76] = QStringLiteral("TRIFÁSICO");
    e.cajas[16] = QStringLiteral("40");
    e.cajas[17] = QStringLiteral("4,5");
    e.cajas[18] = QStringLiteral("40");
    e.cajas[19] = QStringLiteral("30");
    e.cajas[26] = QStringLiteral("10");
    e.bloques[1] = {circuito("A Servicios Generales", T, "4x16+T", "16", "750", "A", "40", "8")};
    // Dwelling i gets a length of 8 + 2·i, i.e. 10, 12 … 28 m, which sum to 190 m.
    for (int i = 1; i <= 10; ++i)
        e.bloques[1].append(circuito(QStringLiteral("Vivienda %1").arg(i), M, "2x10+T", "10", "750", "A",
                                     "40", QString::number(8 + 2 * i)));
    e.bloques[1].append(circuito("Local 1", M, "2x16+T", "16", "1000", "C", "63", "15"));
    // The list is sized to 12 so that index 11, the twelfth row ("Local 1"), can be given curve C.
    // The other entries stay empty.
    e.protecciones.dispositivos[1].resize(12);
    e.protecciones.dispositivos[1][11] = QStringLiteral("C");
    e.bloques[2] = {circuito("C1", M, "2x1,5+T", "1,5", "750", "A", "10", "20"),
                    circuito("C2", M, "2x2,5+T", "2,5", "750", "A", "16", "25"),
                    circuito("C3", M, "2x6+T", "6", "750", "A", "25", "8"),
                    circuito("C4", M, "2x4+T", "4", "750", "A", "20", "12"),
                    circuito("C5", M, "2x2,5+T", "2,5", "750", "A", "16", "15"),
                    circuito("C10", M, "2x2,5+T", "2,5", "750", "A", "16", "6")};
    // Only the first typical-dwelling circuit gets curve B, which the expected totals show as "10
    // A curva B".
    e.protecciones.dispositivos[2] = {QStringLiteral("B")};
    e.bloques[3] = {circuito("Portal", M, "2x1,5+T", "1,5", "750", "A", "10", "12"),
                    circuito("Escaleras", M, "2x1,5+T", "1,5", "750", "A", "10", "30"),
                    circuito("Ascensor", T, "4x6+T", "6", "750", "A", "16", "18"),
                    circuito("Telecomunicaciones", M, "2x1,5+T", "1,5", "750", "A", "10", "")};
    // The common-services board's breaking capacity and sensitivity. They appear in the expected
    // totals as 10 kA breakers and a 300 mA differential.
    e.protecciones.poderCorte[3] = QStringLiteral("10");
    e.protecciones.sensibilidad[3] = QStringLiteral("300");
    return e;
}

// Maps each designation in the totals to its quantity. A repeated designation would keep only its
// last quantity.
Cantidades totales(const Lista& l)
{
    Cantidades c;
    for (const Linea& t : l.totales())
        c[t.designacion] = t.cantidad;
    return c;
}

// Metres of cable and of conduit per section. Zero amounts are left out, so a missing key means
// none, as for the ten-dwelling general line, which has no conduit.
Cantidades porApartado(const Lista& l)
{
    Cantidades c;
    for (const QString& a : l.apartados())
        for (Clase clase : {Clase::Cable, Clase::Tubo})
            if (const double m = l.metrosApartado(a, clase); m > 0)
                c[a + (clase == Clase::Cable ? QStringLiteral(" · cables") : QStringLiteral(" · tubo"))] = m;
    return c;
}

// Renders a quantity map one "key = value" per line, sorted by key, for failure messages.
QString aTexto(const Cantidades& c)
{
    QStringList out;
    for (auto it = c.begin(); it != c.end(); ++it)
        out << it.key() + QStringLiteral(" = ") + QString::number(it.value());
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TstMateriales : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reglas();
    void aMano_data();
    void aMano();
    void trazaYMerma();
    void faltaDato_data();
    void faltaDato();
    void ordenMateriales();
    void documentoAlLimite_data();
    void documentoAlLimite();

private:
    std::unique_ptr<Entorno> m_entorno;
    Entrada m_demo;
    int m_idDemo = 0;
};

// One Entorno serves all tests. The demonstration is installed once and read as an Entrada for
// aMano, and its id is kept for the command-line test.
void TstMateriales::initTestCase()
{
    m_entorno = std::make_unique<Entorno>();
    int id = 0;
    QString error;
    QVERIFY2(Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error), qPrintable(error));
    m_idDemo = id;
    QVERIFY2(CalculoCortocircuito::leerEntrada(Module1::ConexionBD(), id, &m_demo, &error),
             qPrintable(error));
}

// The protective conductor, the formulas, the conduit and fuse tables.
void TstMateriales::reglas()
{
    // Protective conductor by phase section. It equals the phase up to 16, is 16 up to 35, and
    // above that is half taken up to a standard section. So 50 gives 25, 95 gives 50 (47,5), and
    // 150 gives 95 (75).
    const QList<QPair<double, double>> proteccion = {{1.5, 1.5}, {16, 16}, {25, 16},  {35, 16},  {50, 25},
                                                     {70, 35},   {95, 50}, {120, 70}, {150, 95}, {240, 120}};
    for (const auto& [fase, esperada] : proteccion)
        QCOMPARE(seccionProteccion(fase), esperada);

    struct CasoFormula {
        const char* texto;
        int fases, neutros;
        bool proteccion;
        double seccion, seccionNeutro, seccionProteccion; // 0 when not stated
    };
    // Each case gives the conductor count, neutral count, whether a protective conductor is
    // present, and the sections stated. "5G6" counts as 4 conductors plus a 6 mm² protective one.
    // "TT" still means one protective conductor. Spaces and "×" are accepted.
    const CasoFormula formulas[] = {{"2x+T", 2, 0, true, 0, 0, 0},
                                    {"4x16+T", 4, 0, true, 16, 0, 0},
                                    {"3F+N+T", 3, 1, true, 0, 0, 0},
                                    {"3x150+1x95", 3, 1, false, 150, 95, 0},
                                    {"3x150+1x95+TT", 3, 1, true, 150, 95, 0},
                                    {"2x2,5+T2,5", 2, 0, true, 2.5, 0, 2.5},
                                    {"5G6", 4, 0, true, 6, 0, 6},
                                    {"2+T", 2, 0, true, 0, 0, 0},
                                    {"3 × 95 + N + T50", 3, 1, true, 95, 0, 50},
                                    // the material after the formula, as the short-circuit
                                    // calculation reads it
                                    {"3x150+1x95 Al", 3, 1, false, 150, 95, 0},
                                    {"4x50 Al", 4, 0, false, 50, 0, 0}};
    for (const CasoFormula& c : formulas) {
        const auto f = leerFormula(QString::fromUtf8(c.texto));
        QVERIFY2(f, c.texto);
        QCOMPARE(f->fases, c.fases);
        QCOMPARE(f->neutros, c.neutros);
        QCOMPARE(f->proteccion, c.proteccion);
        QCOMPARE(f->seccion.value_or(0), c.seccion);
        QCOMPARE(f->seccionNeutro.value_or(0), c.seccionNeutro);
        QCOMPARE(f->seccionProteccion.value_or(0), c.seccionProteccion);
    }
    // Rejected: empty text, a protective conductor alone, a repeated T, an unknown suffix, a plain
    // word, and the "5x2,5" and "1x16" forms.
    for (const char* mala : {"", "T", "5x2,5", "2x+T+T", "1x16", "CABLE", "2x+X"})
        QVERIFY2(!leerFormula(QString::fromUtf8(mala)), mala);

    // Conduit: the tables' corners and a section between rows.
    QCOMPARE(diametroTubo(Canalizacion::Empotrada, 3, 1.5), std::optional<int>(16));
    QCOMPARE(diametroTubo(Canalizacion::Empotrada, 5, 95), std::optional<int>(75));
    QCOMPARE(diametroTubo(Canalizacion::Superficie, 3, 2.5), std::optional<int>(16));
    QCOMPARE(diametroTubo(Canalizacion::Superficie, 5, 240), std::nullopt);
    QCOMPARE(diametroTubo(Canalizacion::Superficie, 1, 240), std::optional<int>(50));
    QCOMPARE(diametroTubo(Canalizacion::Empotrada, 2, 3), std::optional<int>(16)); // taken as 4 mm²
    QCOMPARE(diametroTubo(Canalizacion::Empotrada, 6, 1.5), std::nullopt);
    QCOMPARE(diametroTubo(Canalizacion::Empotrada, 1, 300), std::nullopt);

    // Fuse size by rating: up to 32 A 10x38, 40 A 14x51, 125 A 22x58, 160 A NH00. The second
    // argument forces a blade (NH) size: 63 A NH00, 250 A NH1, 400 A NH2.
    QCOMPARE(tamanoFusible(32), QStringLiteral("10x38"));
    QCOMPARE(tamanoFusible(40), QStringLiteral("14x51"));
    QCOMPARE(tamanoFusible(125), QStringLiteral("22x58"));
    QCOMPARE(tamanoFusible(160), QStringLiteral("NH00"));
    QCOMPARE(tamanoFusible(63, true), QStringLiteral("NH00"));
    QCOMPARE(tamanoFusible(250, true), QStringLiteral("NH1"));
    QCOMPARE(tamanoFusible(400, true), QStringLiteral("NH2"));
}

void TstMateriales::aMano_data()
{
    QTest::addColumn<Entrada>("entrada");
    QTest::addColumn<int>("viviendas");
    QTest::addColumn<Cantidades>("total");
    QTest::addColumn<Cantidades>("apartados");
    QTest::addColumn<QStringList>("avisos");

    // In the expected totals, H07Z1-K designations come from the lines and common services, and
    // H07V-K designations from the typical-dwelling circuits. The latter are multiplied by the
    // dwelling count: 8 in the demonstration, 10 in the building.
    const QString z = QStringLiteral("H07Z1-K 1x"), v = QStringLiteral("H07V-K 1x");
    const QString ia = QStringLiteral("Interruptor automático ");
    // The demonstration: general line 3F+N+T of 95 mm² (750 V, method A,
    // 8 m); branch lines 4x+T of 10 mm² (12 and 10 m), six dwellings 2x+T of
    // 16 mm² (14 ... 24 m) and two of 25 mm² (18 and 22 m, protective 16);
    // five typical-dwelling circuits counted for the 6 + 2 dwellings of the
    // load forecast; six common services.
    QTest::newRow("demostración")
        << m_demo << 8
        << Cantidades{{z + "95 mm²", 4 * 8},
                      {z + "50 mm²", 1 * 8}, // 95 / 2 = 47,5 taken up to 50
                      {z + "10 mm²", 5 * 12 + 5 * 10},
                      {z + "16 mm²", 3 * (14 + 16 + 18 + 20 + 22 + 24) + 1 * (18 + 22)},
                      {z + "25 mm²", 2 * (18 + 22)},
                      {z + "2,5 mm²", 3 * (15 + 25 + 30 + 20) + 5 * 10},
                      {z + "4 mm²", 5 * 25},
                      {v + "1,5 mm²", 3 * 15 * 8},
                      {v + "2,5 mm²", 3 * (18 + 12) * 8},
                      {v + "6 mm²", 3 * 10 * 8},
                      {v + "4 mm²", 3 * 12 * 8},
                      // Conduit (flexible, embedded): 5 x 95 → 75; 5 x 10 → 32; 3 x 16 → 32;
                      // 3 x 25 → 40; 3 x 1,5 → 16; 3 x 2,5 and 3 x 4 → 20; 3 x 6 and 5 x 4 → 25;
                      // 5 x 2,5 → 20.
                      {"Tubo corrugado Ø 75 mm", 8},
                      {"Tubo corrugado Ø 32 mm", 12 + 10 + (14 + 16 + 18 + 20 + 22 + 24)},
                      {"Tubo corrugado Ø 40 mm", 18 + 22},
                      {"Tubo corrugado Ø 16 mm", 15 * 8},
                      {"Tubo corrugado Ø 20 mm", (18 + 12 + 12) * 8 + (15 + 25 + 30 + 20 + 10)},
                      {"Tubo corrugado Ø 25 mm", 10 * 8 + 25},
                      // C.G.P.: three fuses of 160 A in a 250 A base.
                      {"Fusible gG NH00 160 A", 3},
                      // Branch lines on gG fuses, one per phase.
                      {"Fusible gG 10x38 25 A", 3 + 3},
                      {"Fusible gG 10x38 32 A", 6},
                      {"Fusible gG 14x51 50 A", 2},
                      // Per dwelling (x 8, 15 kA: the memory's box) and the common
                      // services (10 kA: their board on the protections screen).
                      {ia + "1P+N 10 A curva C 15 kA", 8},
                      {ia + "1P+N 10 A curva C 10 kA", 3},
                      {ia + "1P+N 16 A curva C 15 kA", 2 * 8},
                      {ia + "1P+N 16 A curva C 10 kA", 1},
                      {ia + "1P+N 20 A curva C 15 kA", 8},
                      {ia + "1P+N 25 A curva C 15 kA", 8},
                      {ia + "1P+N 40 A curva C 15 kA", 8}, // the general switch
                      {ia + "3P+N 16 A curva C 10 kA", 1},
                      {ia + "3P+N 10 A curva C 10 kA", 1},
                      {"Interruptor diferencial 1P+N 40 A 30 mA", 1 * 8}, // five circuits: one device
                      {"Interruptor diferencial 3P+N 40 A 30 mA", 2}}     // six circuits: two
        << Cantidades{{"Línea General de Alimentación · cables", 4 * 8 + 8},
                      {"Línea General de Alimentación · tubo", 8},
                      {"Derivaciones Individuales · cables", 110 + 382 + 80},
                      {"Derivaciones Individuales · tubo", 136 + 40},
                      {"Viviendas Tipo · cables", 3 * (15 + 18 + 10 + 12 + 12) * 8},
                      {"Viviendas Tipo · tubo", (15 + 18 + 10 + 12 + 12) * 8},
                      {"Servicios Comunes · cables", 320 + 125},
                      {"Servicios Comunes · tubo", 125}}
        << QStringList();

    // Ten dwellings: the general line in single-core 0,6/1 kV cable on the
    // surface; 150 / 2 = 75 takes 95 for the protective conductor, and five
    // conductors of 150 mm² are beyond the rigid-conduit table.
    const QString r = QStringLiteral("RZ1-K 1x");
    // Worked sums. The reduced 95 mm² neutral and the 95 mm² protective conductor give 20 + 20 =
    // 40 m. The dwelling lines give 3 × 190 = 570 m, and their conduit is 190 + 8 × 10 (C3) + 18
    // (lift). The general line has no conduit line because five 150 mm² conductors are beyond the
    // table, hence the first finding. The premises is one 3G16 cable of 15 m without conduit. The
    // common service with no length gives the second finding.
    QTest::newRow("diez viviendas")
        << diezViviendas() << 10
        << Cantidades{{r + "150 mm²", 3 * 20},
                      {r + "95 mm²", 1 * 20 + 1 * 20}, // the reduced neutral and the protective conductor
                      {z + "16 mm²", 5 * 8},
                      {z + "10 mm²", 3 * (10 + 12 + 14 + 16 + 18 + 20 + 22 + 24 + 26 + 28)},
                      {"RZ1-K 3G16 mm²", 15}, // one cable: its length
                      {v + "1,5 mm²", 3 * 20 * 10},
                      {v + "2,5 mm²", 3 * (25 + 15 + 6) * 10},
                      {v + "6 mm²", 3 * 8 * 10},
                      {v + "4 mm²", 3 * 12 * 10},
                      {z + "1,5 mm²", 3 * (12 + 30)},
                      {z + "6 mm²", 5 * 18},
                      {"Tubo corrugado Ø 40 mm", 8},                 // 5 x 16
                      {"Tubo corrugado Ø 25 mm", 190 + 8 * 10 + 18}, // 3 x 10; 3 x 6; 5 x 6
                      {"Tubo corrugado Ø 16 mm", 20 * 10 + 12 + 30},
                      {"Tubo corrugado Ø 20 mm", (25 + 15 + 6 + 12) * 10},
                      {"Fusible gG NH1 200 A", 3},
                      {"Fusible gG 14x51 40 A", 3 + 10},
                      {ia + "1P+N 63 A curva C 6 kA", 1},
                      {ia + "1P+N 10 A curva B 4,5 kA", 10},
                      {ia + "1P+N 16 A curva C 4,5 kA", 3 * 10},
                      {ia + "1P+N 25 A curva C 4,5 kA", 10},
                      {ia + "1P+N 20 A curva C 4,5 kA", 10},
                      {ia + "1P+N 40 A curva C 4,5 kA", 10},
                      {"Interruptor diferencial 1P+N 40 A 30 mA", 2 * 10}, // six circuits, two devices
                      {ia + "1P+N 10 A curva C 10 kA", 3},
                      {ia + "3P+N 16 A curva C 10 kA", 1},
                      {"Interruptor diferencial 3P+N 40 A 300 mA", 1}}
        << Cantidades{{"Línea General de Alimentación · cables", 60 + 40},
                      {"Derivaciones Individuales · cables", 40 + 570 + 15},
                      {"Derivaciones Individuales · tubo", 8 + 190},
                      {"Viviendas Tipo · cables", 600 + 1380 + 240 + 360},
                      {"Viviendas Tipo · tubo", (20 + 25 + 8 + 12 + 15 + 6) * 10},
                      {"Servicios Comunes · cables", 126 + 90},
                      {"Servicios Comunes · tubo", 12 + 30 + 18}}
        << QStringList{
               QStringLiteral("- La Línea General de Alimentación (L): 5 conductores de 150 mm² no caben "
                              "en las tablas de tubos; añada el tubo a mano.\n"),
               QStringLiteral("- El circuito 4 de Servicios Comunes (S4): falta la longitud.\n")};
}

// Compares the dwelling count, the findings verbatim and in order, the totals and the metres per
// section. On a mismatch the obtained map is printed.
void TstMateriales::aMano()
{
    QFETCH(Entrada, entrada);
    QFETCH(int, viviendas);
    QFETCH(Cantidades, total);
    QFETCH(Cantidades, apartados);
    QFETCH(QStringList, avisos);
    const Lista l = Materiales::calcular(entrada);
    QCOMPARE(l.viviendas, viviendas);
    QCOMPARE(l.avisos, avisos);
    const Cantidades t = totales(l);
    QVERIFY2(t == total, qPrintable(QStringLiteral("obtenido:\n") + aTexto(t)));
    const Cantidades a = porApartado(l);
    QVERIFY2(a == apartados, qPrintable(QStringLiteral("obtenido:\n") + aTexto(a)));
}

// Each line names its rows; the waste is its own column, on cables and
// conduit only.
void TstMateriales::trazaYMerma()
{
    // Computed with 5 % waste. The general line's 40 m of 95 mm² cable gets 40 × 0,05 = 2 m of
    // waste, total 42.
    const Lista l = Materiales::calcular(diezViviendas(), 5);
    auto buscar = [&l](const QString& apartado, const QString& designacion) -> Linea {
        for (const Linea& x : l.lineas)
            if (x.apartado == apartado && x.designacion == designacion)
                return x;
        return {};
    };
    const Linea neutro =
        buscar(QStringLiteral("Línea General de Alimentación"), QStringLiteral("RZ1-K 1x95 mm²"));
    QCOMPARE(neutro.filas, QStringList{QStringLiteral("L")});
    QCOMPARE(neutro.merma, 40 * 0.05);
    QCOMPARE(neutro.total(), 42.0);
    const Linea dos = buscar(QStringLiteral("Viviendas Tipo"), QStringLiteral("H07V-K 1x2,5 mm²"));
    // The three 2,5 mm² dwelling circuits are rows 2, 5 and 6 of the block (C2, C5, C10), named
    // V2, V5 and V6.
    QCOMPARE(dos.filas, (QStringList{"V2", "V5", "V6"}));
    const Linea fusibles = buscar(QStringLiteral("Protecciones"), QStringLiteral("Fusible gG 14x51 40 A"));
    // The 40 A fuses are traced from the common-services line (D1) to the last dwelling line
    // (D11); the premises, on a breaker, is not among them. Devices carry no waste.
    QCOMPARE(fusibles.filas.first(), QStringLiteral("D1"));
    QCOMPARE(fusibles.filas.last(), QStringLiteral("D11"));
    QCOMPARE(fusibles.merma, 0.0);
    const Linea dif =
        buscar(QStringLiteral("Protecciones"), QStringLiteral("Interruptor diferencial 1P+N 40 A 30 mA"));
    QCOMPARE(dif.filas, QStringList{QStringLiteral("P")});

    // The setting: unset is 10 %, a typed figure is kept, nonsense is 10 %.
    QCOMPARE(mermaAjustes(), kMermaPorDefecto);
    guardarMermaAjustes(7.5);
    QCOMPARE(mermaAjustes(), 7.5);
    guardarMermaAjustes(0);
    QCOMPARE(mermaAjustes(), 0.0);
    Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                     QStringLiteral("MermaMateriales"), QStringLiteral("mucho"));
    QCOMPARE(mermaAjustes(), kMermaPorDefecto);
}

// A row that cannot be counted is named with what to fill and left out; the
// rest of the list stands.
void TstMateriales::faltaDato_data()
{
    // Each case places a single row as the first common-services circuit (S1). It gives the
    // finding expected and a designation that must still be counted, showing that only the part
    // depending on the missing data is left out.
    QTest::addColumn<Fila>("fila");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<QString>("designacion"); // what is still counted ("" nothing)
    const QString s4 = QStringLiteral("- El circuito 1 de Servicios Comunes (S1): ");
    // Missing conductors, section or insulation: the cable is not counted, but the breaker still
    // is.
    QTest::newRow("sin conductores") << circuito("Portal", M, "", "2,5", "750", "A", "10", "12")
                                     << s4 + "falta el nº de conductores o no se entiende (\"\"); escríbalo "
                                             "como 2x+T, 4x16+T o 3x150+1x95.\n"
                                     << QStringLiteral("Interruptor automático 1P+N 10 A curva C 6 kA");
    QTest::newRow("sin sección") << circuito("Portal", M, "2x+T", "", "750", "A", "10", "12")
                                 << s4 + "falta la sección.\n"
                                 << QStringLiteral("Interruptor automático 1P+N 10 A curva C 6 kA");
    QTest::newRow("aislamiento desconocido")
        << circuito("Portal", M, "2x+T", "2,5", "PVC", "A", "10", "12")
        << s4 + "no se reconoce el aislamiento \"PVC\"; indique 500, 750 o 1000.\n"
        << QStringLiteral("Interruptor automático 1P+N 10 A curva C 6 kA");
    // A missing breaker rating drops the breaker, while the cable is still counted.
    QTest::newRow("sin PIA") << circuito("Portal", M, "2x+T", "2,5", "750", "A", "", "12")
                             << QStringLiteral(
                                    "- El circuito 1 de Servicios Comunes (S1): falta la intensidad de "
                                    "su protección (C/C PIA).\n")
                             << QStringLiteral("H07Z1-K 1x2,5 mm²");
    // Installation method D goes under conduit that neither conduit table covers. The cable is
    // counted and the finding asks for the conduit by hand.
    QTest::newRow("tubo enterrado") << circuito("Portal", M, "2x+T", "2,5", "750", "D", "10", "12")
                                    << s4 + "el método de instalación \"D\" va bajo tubo pero las tablas de "
                                            "tubos empotrados y en superficie "
                                            "no lo dan; añada el tubo a mano.\n"
                                    << QStringLiteral("H07Z1-K 1x2,5 mm²");
}

void TstMateriales::faltaDato()
{
    QFETCH(Fila, fila);
    QFETCH(QString, aviso);
    QFETCH(QString, designacion);
    // Only two boxes are set. The single row must still yield the 40 A, 30 mA differential checked
    // below alongside the row's own designation.
    Entrada e;
    e.cajas[18] = QStringLiteral("40");
    e.cajas[72] = QStringLiteral("CONDUCTORES ENTERRADOS BAJO TUBO");
    e.bloques[3] = {fila};
    const Lista l = Materiales::calcular(e);
    QCOMPARE(l.avisos, QStringList{aviso});
    QVERIFY(totales(l).contains(designacion));
    QVERIFY(totales(l).contains(QStringLiteral("Interruptor diferencial 1P+N 40 A 30 mA")));
}

namespace {

// Reads the sheet names, the freeze cell of "Materiales" and its raw rows. Numbers and empty cells
// stay as they are, and anything else becomes text.
const char* const kLectorXlsx = R"PY(
import json, sys
import openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"hojas": [ws.title for ws in wb.worksheets], "filas": []}
ws = wb["Materiales"]
out["fijas"] = ws.freeze_panes
for row in ws.iter_rows(values_only=True):
    out["filas"].append([v if isinstance(v, (int, float)) or v is None else str(v) for v in row])
print(json.dumps(out))
)PY";

// The text of a PDF (pdftotext), page by page.
QStringList paginasPdf(const QString& archivo)
{
    // Text of each page via pdftotext to standard output. Pages are split on form feeds, and the
    // empty piece after the last one is dropped. A run that does not finish within 30 s gives an
    // empty list.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

QString sinBlancos(QString t)
{
    // All whitespace is removed so text wrapped across lines in the PDF still matches.
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t;
}

} // namespace

// "voltrix-cli materiales": the list valued with the prices imported by
// "precios --importar", the sheet read back by an independent reader, the
// CSV, and the usage and failure exits.
void TstMateriales::ordenMateriales()
{
    // Unlike the spreadsheet test, this one requires VOLTRIX_CLI to be set and fails when it is
    // not.
    const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
    QVERIFY(!cli.isEmpty());
    const QString carpeta = m_entorno->carpetaTemporal();
    // Runs the executable in the test's environment and settings folder, waiting up to 60 s. The
    // exit code goes to *codigo, standard error optionally to *err, and standard output is
    // returned.
    auto ejecutar = [&](const QStringList& args, int* codigo, QString* err = nullptr) {
        QProcess pr;
        pr.setProcessEnvironment(entornoCli(m_entorno->raiz(), carpeta + QStringLiteral("/ajustes")));
        pr.start(cli, args);
        pr.waitForFinished(60000);
        *codigo = pr.exitCode();
        if (err)
            *err = QString::fromUtf8(pr.readAllStandardError());
        return QString::fromUtf8(pr.readAllStandardOutput());
    };
    // The program state is released before the child processes run and taken again by
    // IniciarEstado at the end of the test.
    Module1::LiberarEstado();
    QFile csv(carpeta + QStringLiteral("/proveedor.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // Semicolon-separated, decimal comma, CRLF line ends; two designations priced.
    csv.write("Designación;Unidad;Precio;Mano de obra\r\nH07V-K 1x2,5 mm²;m;0,45;0,80\r\n"
              "Interruptor diferencial 1P+N 40 A 30 mA;ud;38,50;6\r\n");
    csv.close();
    int codigo = -1;
    QCOMPARE(ejecutar({"precios", "--importar", csv.fileName()}, &codigo),
             QStringLiteral("Precios importados: 2\n"));
    QCOMPARE(codigo, 0);

    const QString id = QString::number(m_idDemo);
    const QString texto = ejecutar({"materiales", id}, &codigo);
    // Material 792 × 0,45 + 8 × 38,50 = 356,40 + 308 = 664,40. Labour 720 × 0,80 + 8 × 6 = 576 +
    // 48 = 624. Base 1288,40, VAT 21 % 270,56, total 1558,96. The 720 m of 2,5 mm² cable are 3 ×
    // (18 + 12) × 8, plus 10 % waste.
    QCOMPARE(codigo, 0);
    // 792 m × 0,45 + 720 m × 0,80 = 932,40; 8 × 38,50 + 8 × 6 = 356,00.
    for (const char* linea : {"Viviendas Tipo\tH07V-K 1x2,5 mm²\tm\t720,0\t72,0\t792,0\tV2 V5\n",
                              "H07V-K 1x2,5 mm²\tm\t720,0\t72,0\t792,0\t0,45\t0,80\t932,40\n",
                              "Interruptor diferencial 1P+N 40 A 30 mA\tud\t8\t\t8\t38,50\t6,00\t356,00\n",
                              "Fusible gG NH00 160 A\tud\t3\t\t3\tsin precio\n", "Materiales\t664,40\n",
                              "Mano de obra\t624,00\n", "Presupuesto (sin IVA)\t1288,40\n",
                              "IVA 21 %\t270,56\n", "Total con IVA\t1558,96\n", "Líneas sin precio\t30\n"})
        QVERIFY2(texto.contains(QString::fromUtf8(linea)), linea);

    // The sheet alone, numbers as numbers, the header frozen.
    const QString xlsx = carpeta + QStringLiteral("/materiales.xlsx");
    ejecutar({"materiales", id, "--xlsx", xlsx}, &codigo);
    QCOMPARE(codigo, 0);
    const QJsonObject x = leerConPython(kLectorXlsx, xlsx);
    QCOMPARE(x["hojas"].toArray(), QJsonArray{"Materiales"});
    // Header row and the first two columns frozen. Column E's header shows the default 10 % waste.
    QCOMPARE(x["fijas"].toString(), QStringLiteral("C2"));
    const QJsonArray filas = x["filas"].toArray();
    QCOMPARE(filas[0].toArray()[4].toString(), QStringLiteral("Merma 10 %"));
    bool cable = false, sinPrecio = false, base = false;
    for (const QJsonValue f : filas) {
        const QJsonArray a = f.toArray();
        if (a[0].toString() == "Total" && a[1].toString() == QStringLiteral("H07V-K 1x2,5 mm²")) {
            cable = true;
            QCOMPARE(a[3].toDouble(), 720.0);
            QCOMPARE(a[5].toDouble(), 792.0);
            QCOMPARE(a[6].toDouble(), 0.45);
            QVERIFY(std::abs(a[8].toDouble() - 932.4) < 1e-9);
            QCOMPARE(a[9].toString(), QStringLiteral("V2 V5"));
        }
        if (a[0].toString() == "Total" && a[1].toString() == QStringLiteral("Fusible gG NH00 160 A")) {
            sinPrecio = true;
            QCOMPARE(a[6].toString(), QStringLiteral("sin precio"));
            QVERIFY(a[4].isNull()); // no waste on devices
        }
        if (a[1].toString() == QStringLiteral("Presupuesto (sin IVA)")) {
            base = true;
            QVERIFY(std::abs(a[8].toDouble() - 1288.4) < 1e-9);
        }
    }
    QVERIFY(cable && sinPrecio && base);

    // The CSV, and the memory's spreadsheet with the sheet last.
    const QString salida = carpeta + QStringLiteral("/materiales.csv");
    ejecutar({"materiales", id, "--csv", salida}, &codigo);
    QCOMPARE(codigo, 0);
    QFile c(salida);
    QVERIFY(c.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(c.readAll());
    // The 20 mm conduit: (18 + 12 + 12) × 8 + (15 + 25 + 30 + 20 + 10) = 336 + 100 = 436 m, with
    // 10 % waste 43,6 and a total of 479,6.
    QVERIFY(contenido.startsWith(QStringLiteral("Apartado;Designación;Ud;Cantidad;Merma;Total;Filas\r\n")));
    QVERIFY(contenido.contains(
        QStringLiteral("\r\nTotal;Tubo corrugado Ø 20 mm;m;436,0;43,6;479,6;V2 V4 V5 S1 S2 S3 S5 S6\r\n")));
    const QString memoria = carpeta + QStringLiteral("/memoria.xlsx");
    ejecutar({"exportar", id, "--xlsx", memoria}, &codigo);
    QCOMPARE(codigo, 0);
    // The memory's own spreadsheet export also ends with the materials sheet.
    QCOMPARE(leerConPython(kLectorXlsx, memoria)["hojas"].toArray().last().toString(),
             QStringLiteral("Materiales"));

    // After the memory on request: the annex first, then the list, each
    // from a page of its own; the list alone after the memory.
    const QString mt = carpeta + QStringLiteral("/mt.pdf");
    // With --anexo, the annex comes after the memory's first page and the list after the annex.
    // The list starts its own page count ("Página 1 de") and the budget total sits on the last
    // page.
    ejecutar({"imprimir", "MT", id, "--materiales", "--anexo", "--pdf", mt}, &codigo);
    QCOMPARE(codigo, 0);
    QStringList paginas = paginasPdf(mt);
    int anexo = -1, lista = -1;
    for (int i = 0; i < paginas.size(); ++i) {
        if (anexo < 0 && paginas[i].contains(QStringLiteral("ANEXO: CÁLCULOS JUSTIFICATIVOS")))
            anexo = i;
        if (lista < 0 && paginas[i].contains(QStringLiteral("RELACIÓN DE MATERIALES")))
            lista = i;
    }
    QVERIFY(anexo > 0 && lista > anexo);
    QVERIFY(paginas[lista].contains(QStringLiteral("Página 1 de ")));
    QVERIFY(paginas.last().contains(QStringLiteral("Total con IVA")));
    // Without --anexo the same command prints no annex but still the list.
    ejecutar({"imprimir", "MT", id, "--materiales", "--pdf", mt}, &codigo);
    QCOMPARE(codigo, 0);
    paginas = paginasPdf(mt);
    QVERIFY(!paginas.join(QString()).contains(QStringLiteral("ANEXO: CÁLCULOS JUSTIFICATIVOS")));
    QVERIFY(paginas.join(QString()).contains(QStringLiteral("RELACIÓN DE MATERIALES")));
    // The list alone, in Basque; a language without --pdf is wrong usage.
    const QString eu = carpeta + QStringLiteral("/materialak.pdf");
    ejecutar({"materiales", id, "--pdf", eu, "--idioma", "eu"}, &codigo);
    QCOMPARE(codigo, 0);
    paginas = paginasPdf(eu);
    QVERIFY(paginas.join(QString()).contains(QStringLiteral("MATERIALEN ZERRENDA")));
    QVERIFY(!paginas.join(QString()).contains(QStringLiteral("RELACIÓN DE MATERIALES")));
    // The Basque page mark "1/N orria" uses the document's page count.
    QVERIFY(paginas.first().contains(QStringLiteral("1/%1 orria").arg(paginas.size())));
    // --idioma without --pdf is wrong usage (exit 2).
    ejecutar({"materiales", id, "--idioma", "eu"}, &codigo);
    QCOMPARE(codigo, 2);

    // Usage, a missing installation, a folder in the way of the file.
    QString err;
    // An unknown format is usage (2). A missing installation is a failure (1) with this exact
    // message, and so is a folder given as the PDF path.
    ejecutar({"materiales", id, "--ods", salida}, &codigo, &err);
    QCOMPARE(codigo, 2);
    ejecutar({"materiales", "999"}, &codigo, &err);
    QCOMPARE(codigo, 1);
    QCOMPARE(err, QStringLiteral("No existe la instalación 999.\n"));
    ejecutar({"materiales", id, "--pdf", carpeta}, &codigo, &err);
    QCOMPARE(codigo, 1);
    QVERIFY2(err.startsWith(QStringLiteral("No se ha podido escribir ")), qPrintable(err));
    // A refused price list leaves the stored one.
    csv.open(QIODevice::WriteOnly);
    csv.write("Nuevo;ud;1;0\nOtro;ud;1.5;0\n");
    csv.close();
    ejecutar({"precios", "--importar", csv.fileName()}, &codigo, &err);
    QCOMPARE(codigo, 1);
    QVERIFY2(err.endsWith(
                 QStringLiteral("Línea 2: el precio «1.5» no es una cifra (use la coma decimal: 1,25).\n")),
             qPrintable(err));
    QCOMPARE(ejecutar({"precios"}, &codigo),
             QStringLiteral("Designación;Unidad;Precio;Mano de obra\nH07V-K 1x2,5 mm²;m;0,45;0,80\n"
                            "Interruptor diferencial 1P+N 40 A 30 mA;ud;38,50;6,00\n"));
    QVERIFY(Module1::IniciarEstado(nullptr, false));
}

// A long list at the limits of its fields: every block full (18 rows), the
// longest texts; the tables keep their header on every page and no value is
// cut (every designation and every row list is in the text of the PDF).
// In Spanish, Basque and bilingual.
void TstMateriales::documentoAlLimite_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::newRow("es") << "es";
    QTest::newRow("eu") << "eu";
    QTest::newRow("bi") << "bi";
}

void TstMateriales::documentoAlLimite()
{
    QFETCH(QString, idioma);
    // The code is dereferenced unchecked, so each data row must name a known language.
    const IdiomaDocumento::Idioma lengua = *IdiomaDocumento::porCodigo(idioma);
    // The header word each table page must show: Spanish for "es", its Basque form for "eu" and
    // "bi".
    const QString designacion = lengua == IdiomaDocumento::Idioma::Castellano
                                    ? QStringLiteral("Designación")
                                    : IdiomaDocumento::euskera(QStringLiteral("Designación"));
    Entrada e = diezViviendas();
    // Each block is filled to kMaxCircuitos rows. Sections cycle through nine values, offset by
    // the block, and phases and formulas alternate by row. Insulation alternates by block, the
    // method is B on every third row, and the breaker and length grow with the row: 10 + f A and
    // 100 + f m.
    const char* const secciones[] = {"1,5", "2,5", "4", "6", "10", "16", "25", "35", "50"};
    for (int b = 0; b < 4; ++b) {
        e.bloques[b].clear();
        for (int f = 0; f < CuadroCircuitos::kMaxCircuitos; ++f)
            e.bloques[b].append(circuito(QStringLiteral("CIRCUITO %1-%2").arg(b + 1).arg(f + 1),
                                         f % 2 ? T : M, f % 2 ? "4x+T" : "2x+T", secciones[(f + b) % 9],
                                         b % 2 ? "1000" : "750", f % 3 ? "A" : "B", QString::number(10 + f),
                                         QString::number(100 + f)));
    }
    Precios::Tabla precios;
    // 12,5 % waste. Every total line is priced at 9999,99 plus 999,99 so that amounts reach their
    // widest.
    const Lista l = Materiales::calcular(e, 12.5);
    for (const Linea& x : l.totales())
        precios.append({x.designacion, x.unidad, 9999.99, 999.99});
    const Precios::Presupuesto p = Precios::valorar(l, precios);
    // The largest id used here (65535) and a 120-character title of Ñ, to test wrapping of
    // non-ASCII text.
    const QString titulo = QStringLiteral("Instalación 65535: ") + QString(120, QChar(0x00D1));
    const QString pdf = m_entorno->carpetaTemporal() + QStringLiteral("/limite.pdf");
    QString error;
    QVERIFY2(
        RelacionMateriales::escribirPdf(RelacionMateriales::html(65535, titulo, l, p, lengua), pdf, &error),
        qPrintable(error));
    const QStringList paginas = paginasPdf(pdf);
    QVERIFY(paginas.size() >= 3);
    for (int i = 0; i < paginas.size(); ++i) {
        // Every page with rows of a table (the budget's lines may end alone).
        const bool filas =
            paginas[i].contains(QStringLiteral(" mm²")) || paginas[i].contains(QStringLiteral("Fusible"));
        QVERIFY2(!filas || paginas[i].contains(designacion), qPrintable(QString::number(i + 1)));
        QVERIFY(paginas[i].contains(IdiomaDocumento::pagina(lengua, i + 1, paginas.size())));
    }
    // Designations are checked with whitespace removed, because wrapping may split them. Traced
    // rows are checked as whole words, so a tag split by a wrap fails.
    const QString todo = sinBlancos(paginas.join(QString()));
    const QStringList palabras =
        paginas.join(QLatin1Char(' ')).split(QRegularExpression(QStringLiteral("\\s+")));
    QVERIFY(todo.contains(sinBlancos(titulo)));
    for (const Linea& x : l.lineas + l.totales()) {
        QVERIFY2(todo.contains(sinBlancos(x.designacion)), qPrintable(x.designacion));
        // A wrapped row list reads interleaved with its neighbours: each row whole.
        for (const QString& f : x.filas)
            QVERIFY2(palabras.contains(f), qPrintable(f));
    }
    // The budget total with the euro sign must appear uncut.
    QVERIFY(todo.contains(sinBlancos(Precios::euros(p.total()) + QStringLiteral(" €"))));
}

QTEST_MAIN(TstMateriales)
#include "tst_materiales.moc"
