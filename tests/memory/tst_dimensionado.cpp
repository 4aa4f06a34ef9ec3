// Sizing of the circuit rows: cases worked by hand, the property that what
// the sizer proposes passes the program's own checks with the smallest
// section that does (the demonstration and seeded generated installations),
// and "voltrix-cli dimensionar" with its one save.

#include "Capturas.h"
#include "Entorno.h"
#include "FalloBD.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "installation/IntercambioInstalacion.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/Calculos.h"
#include "memory/Comprobaciones.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Dimensionado.h"
#include "memory/Memoria.h"
#include "memory/TablaIMA.h"
#include "memory/frmDimensionado.h"
#include "memory/frmMemoriaQt.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

using namespace Dimensionado;
using CalculoCortocircuito::Entrada;
using CuadroCircuitos::Fila;

Q_DECLARE_METATYPE(CalculoCortocircuito::Entrada)

namespace {

Fila fila(const QString& nombre, const QString& tipo, bool trifasica, const QString& potencia,
          const QString& longitud, const QString& metodo, const QString& aislamiento,
          const QString& conductores = {})
{
    Fila f;
    f[CuadroCircuitos::ColNombre] = nombre;
    f[CuadroCircuitos::ColTipo] = tipo;
    f[CuadroCircuitos::ColFases] = trifasica ? QStringLiteral("TRIFÁSICA") : QStringLiteral("MONOFÁSICA");
    f[CuadroCircuitos::ColPotencia] = potencia;
    f[CuadroCircuitos::ColTension] = trifasica ? QStringLiteral("400") : QStringLiteral("230");
    f[CuadroCircuitos::ColLongitud] = longitud;
    f[CuadroCircuitos::ColInstalacion] = metodo;
    f[CuadroCircuitos::ColAislamiento] = aislamiento;
    f[CuadroCircuitos::ColConductores] = conductores;
    return f;
}

// A workshop fed on its own: branch line 4x16 copper (0,6/1 kV) of 20 m
// behind 63 A fuses. Hot loop in front of its board (thermoset, 1/44):
//   phase-neutral 20 · (1/16 + 1/16) / 44 = 0,05682 Ω, phase-phase the same.
// cos φ: lighting 1, power 0,85.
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
    e.cajas[79] = QStringLiteral("1");
    e.cajas[80] = QStringLiteral("0,85");
    e.cajas[81] = QStringLiteral("1");
    e.resistencia = QStringLiteral("20");
    return e;
}

// A building: general line 3x95+1x50 (0,6/1 kV) of 10 m, its drop 0,3 %;
// one dwelling's branch line (block 2) feeds the dwellings' board. Loop of
// the line: 10 · (1/95 + 1/50) / 44 = 0,00694 Ω. cos φ 1 everywhere.
Entrada edificio()
{
    Entrada e = taller();
    e.cajas[57] = QStringLiteral("3x95+1x50");
    e.cajas[59] = QStringLiteral("95");
    e.cajas[69] = QStringLiteral("10");
    e.cajas[55] = QStringLiteral("150");
    e.cajas[65] = QStringLiteral("230");
    e.cajas[10] = QStringLiteral("160");
    e.cajas[71] = QStringLiteral("0,3");
    e.cajas[17] = QStringLiteral("25");
    e.cajas[80] = QStringLiteral("1");
    e.locales24V = true;
    e.bloques[1] = {fila("Vivienda 1", "DERIND", false, "9200", "35", "B", "750")};
    return e;
}

// The building with its general line ready to size: 400/230 V, the
// building's power p, three phases, cos φ 0,85, conductors in tube on the
// wall (method B), 0,6/1 kV: the column 3x XLPE of B1 (10 mm² 54 A,
// 70 185 A, 95 224 A, 185 341 A, 240 401 A).
Entrada edificioConLinea(const QString& potencia, const QString& longitud)
{
    Entrada e = edificio();
    e.cajas[1] = QStringLiteral("400/230");
    e.cajas[2] = potencia;
    e.cajas[76] = QStringLiteral("TRIFÁSICO");
    e.cajas[78] = QStringLiteral("0,85");
    e.cajas[63] = QStringLiteral("B");
    e.cajas[69] = longitud;
    e.cajas[71].clear();
    return e;
}

// What the checks say of the general line: the short-circuit calculation's
// lines and the accept's drop and admissible-current messages.
QStringList hallazgosLinea(const Entrada& e)
{
    const CalculoCortocircuito::Resultado cc = CalculoCortocircuito::calcular(e);
    QStringList out = cc.linea.hallazgos + cc.linea.faltan;
    Comprobaciones::Datos d;
    d.caidaLinea = e.cajas[71];
    d.imaLinea = e.cajas[65];
    d.piaLinea = e.cajas[67];
    d.bloques = e.bloques;
    if (const auto a = Comprobaciones::comprobarCaidas(d))
        for (const QString& l : a->texto.split(QLatin1Char('\n')))
            if (l.contains(QLatin1String("Línea General de Alimentación")))
                out << l;
    if (const auto a = Comprobaciones::ComprobarIMA(d))
        if (a->texto.contains(QLatin1String("- Línea General de Alimentación.\n")))
            out << QStringLiteral("IMA");
    return out;
}

// The sizing of one stored Entrada must pass the checks: the lines they
// write about a row.
QStringList hallazgos(const Entrada& e, int bloque, int numero)
{
    QStringList out;
    const CalculoCortocircuito::Resultado cc = CalculoCortocircuito::calcular(e);
    if (const auto* c = cc.circuito(bloque, numero))
        out << c->hallazgos << c->faltan;
    else
        out << QStringLiteral("sin resultado de cortocircuito");
    Comprobaciones::Datos d;
    d.caidaLinea = e.cajas[71];
    d.bloques = e.bloques;
    static const char* nombres[] = {" de las Instalaciones", " de las Derivaciones Individuales",
                                    " de las Viviendas Tipo", " de los Servicios Comunes"};
    const QString nombre =
        QStringLiteral("circuito nº %1%2 ").arg(numero).arg(QLatin1String(nombres[bloque - 1]));
    if (const auto a = Comprobaciones::comprobarCaidas(d))
        for (const QString& l : a->texto.split(QLatin1Char('\n')))
            if (l.contains(nombre))
                out << l;
    static const char* ima[] = {" de las Instalaciones.", " de las Derivaciones.", " de las Viviendas.",
                                " de los Servicios Comunes."};
    if (const auto a = Comprobaciones::ComprobarIMA(d))
        if (a->texto.contains(
                QStringLiteral("- Circuito nº %1%2\n").arg(numero).arg(QLatin1String(ima[bloque - 1]))))
            out << QStringLiteral("IMA");
    return out;
}

// The property on the general line: no finding on it, and one section
// smaller is below its minimum, carries less than its fuses need (In ≤
// 0,9 · Iz, Iz at least the general breaker of a single installation),
// drops more than its limit (0,5 % in a building, 1 % when even 240 mm²
// cannot keep 0,5 % or in a single installation) or lets the fuses stand
// the minimum current.
void comprobarLinea(const Resultado& r, const QString& donde)
{
    const Entrada& e = r.entrada;
    QVERIFY2(hallazgosLinea(e).isEmpty(),
             qPrintable(donde + QStringLiteral(": ") + hallazgosLinea(e).join(QString())));
    const bool aluminio = e.cajas[13].trimmed().toUpper() == QLatin1String("AL");
    const auto material =
        aluminio ? CalculoCortocircuito::Material::Aluminio : CalculoCortocircuito::Material::Cobre;
    const double s = Numeros::leerDecimal(e.cajas[59]).value_or(0);
    QVERIFY2(s >= (aluminio ? 16 : 10), qPrintable(donde));
    const int pos = TablaIMA::posicionSeccion(s);
    if (s - 1e-9 <= (aluminio ? 16 : 10))
        return;
    const bool edificio = CalculoCortocircuito::calcular(e).edificio;
    const bool tri = Memoria::indiceFase(e.cajas[76]) == 0;
    const double in = Numeros::leerDecimal(e.cajas[10]).value_or(0);
    const double izMenor =
        intensidadAdmisible(pos - 1, columnaTabla(e.cajas[63], e.cajas[61], tri), material);
    const double iga = edificio ? 0 : CalculoCortocircuito::cifraPositiva(e.cajas[16]).value_or(0);
    if (izMenor <= 0 || in > 0.9 * izMenor + 1e-9 || izMenor < iga)
        return; // heating
    Entrada menor = e;
    menor.cajas[59] = TablaIMA::secciones().at(pos - 1);
    menor.cajas[57] = formula(Numeros::leerDecimal(menor.cajas[59]).value_or(0), tri, e.cajas[57], material);
    menor.cajas[65] = Numeros::texto(izMenor);
    Calculos::DatosFijas d;
    d.opcion = e.cajas[1] == QLatin1String("230") ? Calculos::OpcionTension::T230
                                                  : Calculos::OpcionTension::T400_230;
    d.potencia = e.cajas[2];
    d.lineaTrifasica = tri;
    d.materialLinea = e.cajas[13];
    d.seccionLinea = menor.cajas[59];
    d.longitudLinea = e.cajas[69];
    d.factores.linea = e.cajas[78];
    const double caida =
        Numeros::leerDecimal(Calculos::CalculoIII(d).caidaLinea.value_or(QString())).value_or(0);
    // The drop limit the sizer took: 0,5 % in a building unless 240 mm² cannot keep it.
    double limite = edificio ? 0.5 : 1.0;
    if (edificio) {
        d.seccionLinea = QStringLiteral("240");
        if (Numeros::leerDecimal(Calculos::CalculoIII(d).caidaLinea.value_or(QString())).value_or(0) >
            0.5 + 1e-9)
            limite = 1.0;
    }
    if (caida > limite + 1e-9)
        return;
    menor.cajas[71] = Numeros::texto(caida);
    QVERIFY2(!hallazgosLinea(menor).isEmpty(),
             qPrintable(donde + QStringLiteral(": %1 mm² también pasa").arg(menor.cajas[59])));
}

// The property on one installation: every sized row passes the checks and
// one section smaller fails a rule; every other row says why.
void comprobarPropiedad(const Entrada& entrada, const QString& que)
{
    const Resultado r = dimensionar(entrada);
    const Calculos::FactoresPotencia factores{entrada.cajas[77], entrada.cajas[78], entrada.cajas[79],
                                              entrada.cajas[80], entrada.cajas[81]};
    for (const Propuesta& p : r.filas) {
        const QString donde = QStringLiteral("%1, bloque %2 fila %3").arg(que).arg(p.bloque).arg(p.fila);
        if (!p.dimensionada) {
            QVERIFY2(!p.motivo.trimmed().isEmpty(), qPrintable(donde));
            continue;
        }
        if (p.esLinea()) {
            comprobarLinea(r, donde);
            continue;
        }
        const QStringList h = hallazgos(r.entrada, p.bloque, p.fila);
        QVERIFY2(h.isEmpty(), qPrintable(donde + QStringLiteral(": ") + h.join(QString())));

        // One step smaller: below a minimum, or a check faults it.
        const Fila& f = r.entrada.bloques[p.bloque - 1][p.fila - 1];
        const double s = Numeros::leerDecimal(f[CuadroCircuitos::ColSeccion]).value_or(0);
        const int pos = TablaIMA::posicionSeccion(s);
        QVERIFY2(pos >= 1, qPrintable(donde));
        const bool aluminio = CalculoCortocircuito::formulaAluminio(f[CuadroCircuitos::ColConductores]);
        const double minima = p.bloque == 2 ? (aluminio ? 16 : 6)
                              : f[CuadroCircuitos::ColTipo] == QLatin1String("ALUMBRADO") ? 1.5
                                                                                          : 2.5;
        const auto vivienda = p.bloque == 3 ? circuitoVivienda(p.nombre) : std::nullopt;
        if (pos == 1 || s - 1e-9 <= minima || (vivienda && s - 1e-9 <= vivienda->seccion))
            continue;
        Entrada menor = r.entrada;
        Fila& m = menor.bloques[p.bloque - 1][p.fila - 1];
        const bool tri = f[CuadroCircuitos::ColFases].startsWith(QLatin1String("TRI"));
        m[CuadroCircuitos::ColSeccion] = TablaIMA::secciones().at(pos - 1);
        m[CuadroCircuitos::ColConductores] = formula(
            Numeros::leerDecimal(TablaIMA::secciones().at(pos - 1)).value_or(0), tri,
            f[CuadroCircuitos::ColConductores],
            aluminio ? CalculoCortocircuito::Material::Aluminio : CalculoCortocircuito::Material::Cobre);
        const double iz = intensidadAdmisible(
            pos - 1,
            columnaTabla(f[CuadroCircuitos::ColInstalacion], f[CuadroCircuitos::ColAislamiento], tri),
            aluminio ? CalculoCortocircuito::Material::Aluminio : CalculoCortocircuito::Material::Cobre);
        if (iz <= 0)
            continue; // not in the table: no smaller cable of that kind exists
        m[CuadroCircuitos::ColIMA] = Numeros::texto(iz);
        CuadroCircuitos::recalcularFila(p.bloque, m, factores);
        QVERIFY2(
            !hallazgos(menor, p.bloque, p.fila).isEmpty(),
            qPrintable(donde + QStringLiteral(": %1 mm² también pasa").arg(m[CuadroCircuitos::ColSeccion])));
    }
}

QString elegir(QRandomGenerator& g, const QStringList& l)
{
    return l.at(static_cast<int>(g.bounded(static_cast<quint32>(l.size()))));
}

// A generated installation: 1-72 circuits over the blocks, lengths 1-300 m,
// powers 100 W-150 kW, copper and aluminium, every method and insulation.
Entrada generada(quint32 semilla)
{
    QRandomGenerator g(semilla);
    const bool enEdificio = g.bounded(2) == 1;
    Entrada e = enEdificio ? edificio() : taller();
    e.cajas[69] = QString::number(1 + g.bounded(50));
    e.cajas[71] = elegir(g, {QStringLiteral("0,3"), QStringLiteral("0,8"), QString()});
    // The general line, mostly ready to size (its own stream: the circuits
    // below are those of the seed whether it is or not).
    QRandomGenerator gl(semilla + 1000);
    if (gl.bounded(8) != 0) {
        e.cajas[1] = elegir(gl, {QStringLiteral("400/230"), QStringLiteral("230")});
        e.cajas[2] = QString::number(
            qRound(std::exp(std::log(100.0) + gl.generateDouble() * (std::log(150000.0) - std::log(100.0)))));
        e.cajas[76] = elegir(gl, {QStringLiteral("TRIFÁSICO"), QStringLiteral("MONOFÁSICO")});
        e.cajas[78] = elegir(gl, {QStringLiteral("0,85"), QStringLiteral("0,9"), QStringLiteral("1")});
        e.cajas[63] = elegir(gl, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                  QStringLiteral("E"), QStringLiteral("F")});
        e.cajas[61] = elegir(gl, {QStringLiteral("750"), QStringLiteral("1000"), QString()});
        e.cajas[13] = elegir(gl, {QStringLiteral("CU"), QStringLiteral("AL"), QString()});
        e.cajas[16] =
            elegir(gl, {QStringLiteral("25"), QStringLiteral("40"), QStringLiteral("63"), QString()});
        e.cajas[67] = elegir(gl, {QString(), QStringLiteral("63")});
        e.cajas[69] = QString::number(1 + gl.bounded(300));
    }
    for (int c : {79, 80, 81})
        e.cajas[c] = elegir(g, {QStringLiteral("1"), QStringLiteral("0,9"), QStringLiteral("0,85")});
    int circuitos = 1 + static_cast<int>(g.bounded(72));
    QVector<int> bloques = enEdificio ? QVector<int>{2, 3, 4, 1} : QVector<int>{1};
    if (enEdificio) {
        e.bloques[1].clear();
        e.bloques[1] << fila("Vivienda 1", "DERIND", false, "9200", QString::number(1 + g.bounded(60)), "B",
                             "750")
                     << fila("Serv. Generales", "DERIND", true, "15000", QString::number(1 + g.bounded(60)),
                             "B", "750")
                     << fila("Local 1", "DERIND", true, "20000", QString::number(1 + g.bounded(60)), "B",
                             "750");
        circuitos = std::max(0, circuitos - 3);
    }
    for (int i = 0; i < circuitos; ++i) {
        const int b = bloques.at(static_cast<int>(g.bounded(static_cast<quint32>(bloques.size()))));
        QVector<Fila>& filas = e.bloques[b - 1];
        if (filas.size() >= CuadroCircuitos::kMaxCircuitos)
            continue;
        const bool tri = b != 3 && g.bounded(2) == 1;
        const QString tipo = b == 2 ? QStringLiteral("DERIND")
                                    : elegir(g, {QStringLiteral("ALUMBRADO"), QStringLiteral("FUERZA")});
        const double p =
            std::exp(std::log(100.0) + g.generateDouble() * (std::log(150000.0) - std::log(100.0)));
        QString nombre = b == 2
                             ? elegir(g, {QStringLiteral("Vivienda %1"), QStringLiteral("Local %1")}).arg(i)
                         : b == 3 ? QStringLiteral("C%1 Circuito").arg(1 + g.bounded(12))
                                  : QStringLiteral("Circuito %1").arg(i);
        const QString conductores =
            elegir(g, {QString(), QStringLiteral("Al"), tri ? QStringLiteral("3x+T") : QString(),
                       tri ? QStringLiteral("3x50+1x25") : QString()});
        Fila f = fila(nombre, tipo, tri, QString::number(qRound(p)), QString::number(1 + g.bounded(300)),
                      elegir(g, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")}),
                      elegir(g, {QStringLiteral("750"), QStringLiteral("1000"), QString()}),
                      conductores == QLatin1String("Al") ? QStringLiteral("2x Al") : conductores);
        filas << f;
        if (g.bounded(4) == 0) {
            auto& m = e.protecciones.materiales[b - 1];
            m.resize(filas.size());
            m[filas.size() - 1] = QStringLiteral("Al");
        }
    }
    return e;
}

} // namespace

class TstDimensionado : public QObject {
    Q_OBJECT
private slots:
    void aMano_data();
    void aMano();
    void lineaGeneral_data();
    void lineaGeneral();
    void propiedad_data();
    void propiedad();
    void igualEnEuskera();
    void cli();
    void cliLineaGeneral();
    void ventana();
};

void TstDimensionado::aMano_data()
{
    QTest::addColumn<bool>("edificioBase");
    QTest::addColumn<int>("bloque");
    QTest::addColumn<Fila>("entrada");
    QTest::addColumn<bool>("curvaB");
    // Expected: "In device | section | formula | Iz | rule", or the reason.
    QTest::addColumn<QString>("esperado");

    // A dwelling's circuits (block 3, P / U, column 2x PVC of method A1:
    // 1,5 13 A, 2,5 17,5 A, 4 23 A, 6 30 A), their fixed values the floor;
    // 20 m each, far from any drop or short-circuit limit:
    //   C1 2 300 W: Ib 10 A -> 10 A, 1,5 mm² (13 A); drop 2·2300·20/(56·1,5·230) = 4,76 V = 2,1 %.
    QTest::newRow("C1") << true << 3 << fila("C1 Iluminación", "ALUMBRADO", false, "2300", "20", "A", "750")
                        << false << "10 C | 1,5 | 2x1,5+T | 13 | Circuito de vivienda";
    //   C2 3 450 W: Ib 15 A -> 16 A, 2,5 mm² (17,5 A).
    QTest::newRow("C2") << true << 3 << fila("C2 Tomas", "FUERZA", false, "3450", "20", "A", "750") << false
                        << "16 C | 2,5 | 2x2,5+T | 17,5 | Circuito de vivienda";
    //   C3 5 400 W: Ib 23,5 A -> 25 A (its floor too); 6 mm² (30 A) by its floor, 4 mm² (23 A) would not
    //   carry it.
    QTest::newRow("C3") << true << 3 << fila("C3 Cocina", "FUERZA", false, "5400", "20", "A", "750") << false
                        << "25 C | 6 | 2x6+T | 30 | Circuito de vivienda";
    //   C4 3 450 W: Ib 15 A, floor 20 A and 4 mm² (23 A).
    QTest::newRow("C4") << true << 3 << fila("C4 Lavadora", "FUERZA", false, "3450", "20", "A", "750")
                        << false << "20 C | 4 | 2x4+T | 23 | Circuito de vivienda";
    //   C5 3 450 W: 16 A, 2,5 mm².
    QTest::newRow("C5") << true << 3 << fila("C5 Baño", "FUERZA", false, "3450", "20", "A", "750") << false
                        << "16 C | 2,5 | 2x2,5+T | 17,5 | Circuito de vivienda";

    // A 9,2 kW dwelling branch line of 35 m (gG fuse; method B1, 2x PVC:
    // 10 mm² 50 A, 16 66 A, 25 84 A). Ib = 9200/230 = 40 A -> fuse 40 A;
    // heating: 40 ≤ 0,9·Iz -> 10 mm² (45 A). Drop, line at 0,3 % so 1 %:
    //   10 mm²: 2·9200·35/(56·10·230) = 5,0 V = 2,2 %; 16: 1,4 %; 25: 2,0 V = 0,9 % -> 25 mm².
    // Short-circuit: 184/(0,00694 + 35·2/25/48) = 2 819 A ≥ 190 A (40 A gG in 5 s).
    QTest::newRow("derivación 9,2 kW 35 m")
        << true << 2 << fila("Vivienda 1", "DERIND", false, "9200", "35", "B", "750") << false
        << "40 gG | 25 | 2x25+T | 84 | Caída de tensión";

    // A 15 kW motor 40 m away, three phases without neutral, 0,85 (column
    // 3x XLPE of B1: 4 mm² 31 A, 6 40 A). Ib = 15000/(400·√3·0,85) = 25,5 A -> 32 A;
    // heating -> 6 mm². Drop 15000·40/(56·6·400·0,85) = 5,25 V = 1,3 % ≤ 5 %.
    // Short-circuit between phases: 320/(0,05682 + 40·2/6/44) = 889 A ≥ 10·32.
    QTest::newRow("motor 15 kW 40 m")
        << false << 1 << fila("Motor", "FUERZA", true, "15000", "40", "B", "1000", "3x+T") << false
        << "32 C | 6 | 3x6+T | 40 | Calentamiento";

    // Lighting of 2 kW at 60 m (3 %): Ib 8,7 A -> 10 A, 1,5 mm² carries it.
    //   1,5: 2·2000·60/(56·1,5·230) = 12,4 V = 5,4 %; 2,5: 3,2 %; 4: 4,66 V = 2,0 % -> 4 mm² (23 A).
    QTest::newRow("alumbrado decide la caída")
        << false << 1 << fila("Nave", "ALUMBRADO", false, "2000", "60", "A", "750") << false
        << "10 C | 4 | 2x4+T | 23 | Caída de tensión";

    // 500 W of power at 200 m (0,85): Ib = 500/(230·0,85) = 2,6 A -> 6 A, whose
    // curve C trips at 60 A; 2,5 mm² is the minimum and carries it.
    //   drop at 2,5: 2·500·200/(56·2,5·230·0,85) = 7,3 V = 3,2 % ≤ 5 %;
    //   Icc min at 2,5: 184/(0,05682 + 200·2/2,5/48) = 54 A < 60 A; at 4: 86 A -> 4 mm².
    QTest::newRow("cortocircuito decide")
        << false << 1 << fila("Bomba pozo", "FUERZA", false, "500", "200", "A", "750") << false
        << "6 C | 4 | 2x4+T | 23 | Cortocircuito";
    // Allowed curve B (5·6 = 30 A), 2,5 mm² does: 54 A ≥ 30 A.
    QTest::newRow("cortocircuito, curva B")
        << false << 1 << fila("Bomba pozo", "FUERZA", false, "500", "200", "A", "750") << true
        << "6 B | 2,5 | 2x2,5+T | 17,5 | Sección mínima";

    // What nothing can satisfy. 20 kW single-phase (0,85) at 1 km: even at 240 mm²
    // 2·20000/(56·240·230·0,85) = 0,01522 V/m = 0,006619 %/m, so 5 % reach 755 m.
    QTest::newRow("caída imposible") << false << 1
                                     << fila("Bomba lejana", "FUERZA", false, "20000", "1000", "F", "1000")
                                     << false << "con 5 % de caída admisible la longitud máxima es 755 m";
    // 300 kW: Ib = 300000/(400·√3·0,85) = 509 A, beyond the largest rating.
    QTest::newRow("más de 400 A")
        << false << 1 << fila("Horno", "FUERZA", true, "300000", "10", "F", "1000") << false
        << "la intensidad de cálculo (Ib = 509,43 A) pasa de 400 A, el mayor calibre "
           "normalizado";
    QTest::newRow("sin longitud") << false << 1 << fila("Tomas", "FUERZA", false, "2000", "", "A", "750")
                                  << false << "falta la longitud (columna Longitud)";
}

void TstDimensionado::aMano()
{
    QFETCH(bool, edificioBase);
    QFETCH(int, bloque);
    QFETCH(Fila, entrada);
    QFETCH(bool, curvaB);
    QFETCH(QString, esperado);
    Entrada e = edificioBase ? edificio() : taller();
    if (bloque == 2)
        e.bloques[1] = {entrada};
    else
        e.bloques[bloque - 1] = {entrada};
    Opciones o;
    o.curvaB = curvaB;
    const Resultado r = dimensionar(e, o);
    const Propuesta* p = r.propuesta(bloque, 1);
    QVERIFY(p);
    if (!p->dimensionada) {
        QCOMPARE(p->motivo, esperado);
        QCOMPARE(r.entrada.bloques[bloque - 1][0], entrada); // left as it was
        return;
    }
    const Figuras& d = p->despues;
    QCOMPARE(QStringList(
                 {d.in + QLatin1Char(' ') + d.dispositivo, d.seccion, d.formula, d.iz, textoRegla(p->decide)})
                 .join(QStringLiteral(" | ")),
             esperado);
    QVERIFY2(hallazgos(r.entrada, bloque, 1).isEmpty(),
             qPrintable(hallazgos(r.entrada, bloque, 1).join(QString())));
}

void TstDimensionado::lineaGeneral_data()
{
    QTest::addColumn<Entrada>("entrada");
    // Expected: "In device | section | formula | Iz | drop | rule", or the reason.
    QTest::addColumn<QString>("esperado");
    // What the branch line "Vivienda 1" of the building (9,2 kW, 35 m, B 750 V)
    // is sized to behind it: "section | rule"; empty to skip.
    QTest::addColumn<QString>("derivacion");

    // A building of 83 kW at 400 V, cos φ 0,85: Ib = 83000/(400·√3·0,85) = 140,94 A
    // -> fuses 160 A; heating 160 ≤ 0,9·Iz, Iz ≥ 177,8 A -> 70 mm² (185 A).
    //   8 m: drop 83000·8/(56·70·400·0,85) = 0,498 V = 0,12 % ≤ 0,5 %.
    //   Icc min 184/(8·(1/70 + 1/35)/44) = 23 613 A ≥ 950 A (160 A gG in 5 s).
    //   The formula keeps its reduced neutral (3x95+1x50 before): 3x70+1x35.
    // Behind it the branch line keeps 1 % (line ≤ 0,5 %): 25 mm² as worked in aMano.
    QTest::newRow("calentamiento") << edificioConLinea("83000", "8")
                                   << "160 gG | 70 | 3x70+1x35 | 185 | 0,12 | Calentamiento"
                                   << "25 | Caída de tensión";
    //   40 m: at 70 mm² 83000·40/(56·70·400·0,85) = 2,49 V = 0,62 % > 0,5 %;
    //   95 mm²: 1,836 V = 0,46 % -> 95 mm² (224 A).
    QTest::newRow("caída 0,5 %") << edificioConLinea("83000", "40")
                                 << "160 gG | 95 | 3x95+1x50 | 224 | 0,46 | Caída de tensión"
                                 << "25 | Caída de tensión";
    //   150 m: even 240 mm² drops 83000·150/(56·240·400·0,85) = 2,72 V = 0,68 % > 0,5 %,
    //   so the line takes 1 % (partial centralisations): 185 mm² 3,53 V = 0,88 %
    //   (150 mm²: 1,09 %). The branch line then has 0,5 % (and 1,5 − 0,88 = 0,62 %
    //   with the line): 2·9200·35/(56·S·230)·100/230 = 21,74/S % ≤ 0,5 -> S ≥ 43,5 -> 50 mm².
    QTest::newRow("caída 1 %, derivaciones al 0,5 %")
        << edificioConLinea("83000", "150") << "160 gG | 185 | 3x185+1x95 | 341 | 0,88 | Caída de tensión"
        << "50 | Caída de tensión";
    //   400 m: 240 mm² drops 0,68 · 400/150 = 1,82 % > 1 %: the line reaches
    //   1 / (0,681/150) = 220 m. The line stays as it was.
    QTest::newRow("imposible") << edificioConLinea("83000", "400")
                               << "con 1 % de caída admisible la longitud máxima es 220 m" << QString();

    // A single dwelling of 9,2 kW at 230 V, cos φ 1: its branch line is the
    // line of the C.G.P. (limit 1 %). Ib = 40 A -> fuses 40 A; heating
    // Iz ≥ 44,4 A in 2x PVC of B1 (10 mm² 50 A), and its general breaker of
    // 40 A ≤ Iz. 30 m: 10 mm²: 2·9200·30/(56·10·230) = 4,29 V = 1,86 %; 16: 1,16 %;
    // 25: 2,74 V = 0,75 % -> 25 mm² (84 A). Its old formula "4x16" had no earth: "2x25".
    {
        Entrada e = taller();
        e.cajas[1] = QStringLiteral("230");
        e.cajas[2] = QStringLiteral("9200");
        e.cajas[76] = QStringLiteral("MONOFÁSICO");
        e.cajas[78] = QStringLiteral("1");
        e.cajas[63] = QStringLiteral("B");
        e.cajas[61] = QStringLiteral("750");
        e.cajas[69] = QStringLiteral("30");
        e.cajas[16] = QStringLiteral("40");
        e.bloques[2] = {fila("C1 Iluminación", "ALUMBRADO", false, "2300", "20", "A", "750")};
        QTest::newRow("derivación individual")
            << e << "40 gG | 25 | 2x25 | 84 | 0,75 | Caída de tensión" << QString();
        // An aluminium line (box 13): 16 mm² at least, Iz 0,78 of copper's,
        // γ 32: 25 mm² 2·9200·30/(32·25·230) = 3,0 V = 1,3 %; 35: 2,14 V = 0,93 % ->
        // 35 mm² (0,78·104 = 81,1 A).
        e.cajas[13] = QStringLiteral("AL");
        QTest::newRow("derivación de aluminio")
            << e << "40 gG | 35 | 2x35 Al | 81,1 | 0,93 | Caída de tensión" << QString();
        e.cajas[2].clear();
        e.cajas[69].clear();
        QTest::newRow("faltan datos")
            << e << "falta la potencia prevista de la instalación, falta la longitud (casilla 69)"
            << QString();
    }
}

// The general line sized first, behind the C.G.P. fuses, and the branch
// lines after it against the line as proposed; what is applied passes the
// checks on the line.
void TstDimensionado::lineaGeneral()
{
    QFETCH(Entrada, entrada);
    QFETCH(QString, esperado);
    QFETCH(QString, derivacion);
    const Resultado r = dimensionar(entrada);
    QVERIFY(!r.filas.isEmpty());
    const Propuesta& p = r.filas.first();
    QVERIFY(p.esLinea());
    if (!p.dimensionada) {
        QCOMPARE(p.motivo, esperado);
        for (int n : kCajasLinea)
            QCOMPARE(r.entrada.cajas[n], entrada.cajas[n]);
        return;
    }
    const Figuras& d = p.despues;
    QCOMPARE(QStringList({d.in + QLatin1Char(' ') + d.dispositivo, d.seccion, d.formula, d.iz, d.caida,
                          textoRegla(p.decide)})
                 .join(QStringLiteral(" | ")),
             esperado);
    QCOMPARE(r.entrada.cajas[10], d.in);
    QCOMPARE(r.entrada.cajas[12], d.seccion);
    QVERIFY2(hallazgosLinea(r.entrada).isEmpty(), qPrintable(hallazgosLinea(r.entrada).join(QString())));
    if (!derivacion.isEmpty()) {
        const Propuesta* v = r.propuesta(2, 1);
        QVERIFY(v && v->dimensionada);
        QCOMPARE(v->despues.seccion + QStringLiteral(" | ") + textoRegla(v->decide), derivacion);
        QVERIFY2(hallazgos(r.entrada, 2, 1).isEmpty(),
                 qPrintable(hallazgos(r.entrada, 2, 1).join(QString())));
    }
    // A C.G.P. base smaller than the proposed fuses is said, with the base to fit.
    Entrada conBase = entrada;
    conBase.cajas[9] = QStringLiteral("100");
    const QString base = dimensionar(conBase).avisoBase;
    if (d.in == QLatin1String("160"))
        QCOMPARE(base,
                 QStringLiteral("La base de los fusibles de la C.G.P. (casilla 9) es de 100 A y no admite "
                                "el cartucho de 160 A propuesto: ponga una base de 160 A como mínimo."));
    else
        QVERIFY2(base.isEmpty(), qPrintable(base));
    // Applying writes the line's boxes; a line marked fixed keeps them.
    Entrada aplicada = entrada;
    aplicar(aplicada, r);
    QCOMPARE(aplicada.cajas, r.entrada.cajas);
    Opciones o;
    o.fijas.insert({kLineaGeneral, 0});
    const Resultado fija = dimensionar(entrada, o);
    QVERIFY(fija.filas.first().fija);
    for (int n : kCajasLinea)
        QCOMPARE(fija.entrada.cajas[n], entrada.cajas[n]);
}

void TstDimensionado::propiedad_data()
{
    QTest::addColumn<quint32>("semilla");
    QTest::newRow("demostración") << 0u;
    for (quint32 s = 1; s <= 40; ++s)
        QTest::newRow(qPrintable(QStringLiteral("generada %1").arg(s))) << s;
}

void TstDimensionado::propiedad()
{
    QFETCH(quint32, semilla);
    Entrada e;
    std::optional<Entorno> entorno;
    if (semilla == 0) {
        entorno.emplace();
        QFile f(Rutas::carpetaBD() + QStringLiteral("/DemoDorvan.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        int id = 0;
        QString err;
        QVERIFY2(IntercambioInstalacion::importar(Module1::ConexionBD(), f.readAll(), &id, &err),
                 qPrintable(err));
        QVERIFY2(CalculoCortocircuito::leerEntrada(Module1::ConexionBD(), id, &e, &err), qPrintable(err));
    } else {
        e = generada(semilla);
    }
    comprobarPropiedad(e, QStringLiteral("semilla %1").arg(semilla));
}

// The sizing reads the checks' messages, which follow the interface
// language: in Basque it must propose exactly what it proposes in Spanish.
void TstDimensionado::igualEnEuskera()
{
    auto cifras = [](const Resultado& r) {
        QStringList out;
        for (const Propuesta& p : r.filas) {
            const Figuras& d = p.despues;
            out << QStringLiteral("%1/%2 %3%4 %5 %6%7 %8 %9 %10")
                       .arg(p.bloque)
                       .arg(p.fila)
                       .arg(p.dimensionada)
                       .arg(p.motivo.isEmpty() ? QStringLiteral(" sin motivo") : QStringLiteral(" con motivo"))
                       .arg(int(p.decide))
                       .arg(d.in, d.dispositivo, d.seccion, d.formula, d.caida);
        }
        return out;
    };
    QTranslator euskara;
    QVERIFY(euskara.load(QStringLiteral(":/i18n/voltrix_eu.qm")));
    for (quint32 semilla = 1; semilla <= 40; ++semilla) {
        const Entrada e = generada(semilla);
        // Sized, and kept as typed (a fixed row is only checked and says
        // what it fails).
        Opciones libre, fijo;
        libre.lineaGeneral = fijo.lineaGeneral = true;
        fijo.fijas.insert({kLineaGeneral, 0});
        for (int b = 1; b <= 4; ++b)
            for (int f = 1; f <= e.bloques[b - 1].size(); ++f)
                fijo.fijas.insert({b, f});
        for (const Opciones& o : {libre, fijo}) {
            const QStringList espanol = cifras(dimensionar(e, o));
            QVERIFY(QCoreApplication::installTranslator(&euskara));
            const Resultado r = dimensionar(e, o);
            QCoreApplication::removeTranslator(&euskara);
            QCOMPARE(cifras(r), espanol);
        }
    }
}

namespace {

// A stored installation: its row, the memory boxes, the circuit table, the
// protections and its version stamp.
int guardar(const Entrada& e)
{
    Conexion& c = Module1::ConexionBD();
    if (!ejecutarSql(c,
                     QStringLiteral("INSERT INTO Instalaciones (NombreTitular, Resistencia) VALUES (?, ?)"),
                     {QStringLiteral("TALLER"), e.resistencia}))
        return 0;
    const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
    QString err;
    Memoria::Extras x;
    x.mate = 1;
    if (!Memoria::GuardarMemoria(c, id, e.cajas, x, &err) ||
        !CuadroCircuitos::GuardaResumen(c, id, e.bloques, &err) ||
        !CalculoCortocircuito::guardar(c, id, e.protecciones, &err) ||
        !ejecutarSql(c, QStringLiteral("INSERT INTO Versiones (idInstalacion, Version) VALUES (?, 7)"),
                     {id})) {
        qWarning() << err;
        return 0;
    }
    return id;
}

QVector<Fila> filasGuardadas(int id, int bloque)
{
    QVector<Fila> filas;
    CuadroCircuitos::leerBloque(Module1::ConexionBD(), id, bloque, &filas);
    return filas;
}

} // namespace

// "dimensionar ID" prints before → after and changes nothing; "--aplicar"
// stores exactly the proposal in one save (the stamp moves on), after which
// the short-circuit order finds nothing; a failed write stores nothing.
void TstDimensionado::cli()
{
    Entorno entorno;
    Entrada e = taller();
    e.bloques[0] = {fila("Motor", "FUERZA", true, "15000", "40", "B", "1000", "3x+T"),
                    fila("Nave", "ALUMBRADO", false, "2000", "60", "A", "750"),
                    fila("Bomba lejana", "FUERZA", false, "20000", "1000", "F", "1000")};
    const int id = guardar(e);
    QVERIFY(id > 0);
    const QVector<Fila> antes = filasGuardadas(id, 1);
    QCOMPARE(antes.size(), 3);
    Module1::LiberarEstado();

    const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
    QVERIFY(!cli.isEmpty());
    auto ejecutar = [&](const QStringList& args, int* codigo, QString* err = nullptr) {
        QProcess pr;
        pr.setProcessEnvironment(
            entornoCli(entorno.raiz(), entorno.carpetaTemporal() + QStringLiteral("/ajustes")));
        pr.start(cli, args);
        pr.waitForFinished(60000);
        *codigo = pr.exitCode();
        if (err)
            *err = QString::fromUtf8(pr.readAllStandardError());
        return QString::fromUtf8(pr.readAllStandardOutput());
    };
    auto version = [&] {
        return valorSql(QStringLiteral("SELECT Version FROM Versiones WHERE idInstalacion=?"), {id}).toInt();
    };
    int codigo = -1;
    const QString tabla = ejecutar({QStringLiteral("dimensionar"), QString::number(id)}, &codigo);
    QCOMPARE(codigo, 0);
    // The line of the C.G.P. first: without the installation's power it
    // stays as it is and says what to fill.
    QVERIFY2(tabla.startsWith(QStringLiteral("Cuadro\tCircuito\tIn (A)\tSección (mm²)\tConductores\tIz (A)\t"
                                             "Caída (%)\tIcc mín. (A)\tLmáx (m)\tDecide\n"
                                             "C.G.P.\tDerivación individual\t63 gG\t16\t4X16\t80\t-\t")),
             qPrintable(tabla));
    QVERIFY2(tabla.contains(QStringLiteral("\nInstalaciones\t1 Motor\t- → 32 C\t- → 6\t3x+T → 3x6+T\t- → 40\t"
                                           "- → 1,3\t- → 889\t")),
             qPrintable(tabla));
    QVERIFY2(tabla.contains(QStringLiteral("\n- No se puede dimensionar la derivación individual: falta la "
                                           "potencia prevista de la instalación, falta la tensión de la "
                                           "instalación, falta el cos φ de la derivación individual (casilla "
                                           "78).")),
             qPrintable(tabla));
    QVERIFY2(tabla.contains(
                 QStringLiteral("\n- No se puede dimensionar el circuito nº 3 de las Instalaciones: con "
                                "5 % de caída admisible la longitud máxima es 755 m.")),
             qPrintable(tabla));
    QCOMPARE(filasGuardadas(id, 1), antes);
    QCOMPARE(version(), 7);

    for (const QStringList& mal :
         {QStringList{QStringLiteral("dimensionar")},
          QStringList{QStringLiteral("dimensionar"), QString::number(id), QStringLiteral("--todo")}}) {
        ejecutar(mal, &codigo);
        QCOMPARE(codigo, 2);
    }

    // A write that fails halfway: nothing of the proposal is stored.
    {
        FalloBD falla(Module1::ConexionBD(), QStringLiteral("CuadroResumen"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.Descripcion = 'NAVE' OR NEW.Descripcion = 'Nave'"),
                      QStringLiteral("disco lleno"));
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        QString err;
        ejecutar({QStringLiteral("dimensionar"), QString::number(id), QStringLiteral("--aplicar")}, &codigo,
                 &err);
        QCOMPARE(codigo, 1);
        QVERIFY2(err.contains(QStringLiteral("disco lleno")), qPrintable(err));
        QCOMPARE(filasGuardadas(id, 1), antes);
        QCOMPARE(version(), 7);
    }

    ejecutar({QStringLiteral("dimensionar"), QString::number(id), QStringLiteral("--aplicar")}, &codigo);
    QCOMPARE(codigo, 0);
    QCOMPARE(version(), 8);
    Entrada leida;
    QString err;
    QVERIFY(CalculoCortocircuito::leerEntrada(Module1::ConexionBD(), id, &leida, &err));
    const Resultado esperado = dimensionar(leida);
    QCOMPARE(filasGuardadas(id, 1)[0], esperado.entrada.bloques[0][0]);
    QCOMPARE(filasGuardadas(id, 1)[0][CuadroCircuitos::ColConductores], QStringLiteral("3x6+T"));
    QCOMPARE(filasGuardadas(id, 1)[1][CuadroCircuitos::ColSeccion], QStringLiteral("4"));
    QCOMPARE(filasGuardadas(id, 1)[2], antes[2]); // what cannot be sized stays as it was
    const QString cc = ejecutar({QStringLiteral("cortocircuito"), QString::number(id)}, &codigo);
    QVERIFY2(cc.contains(QStringLiteral("Instalaciones\t1 Motor\t\t889\t320\t")), qPrintable(cc));
    Entrada despues;
    QVERIFY(CalculoCortocircuito::leerEntrada(Module1::ConexionBD(), id, &despues, &err));
    for (int f : {1, 2})
        QVERIFY2(hallazgos(despues, 1, f).isEmpty(), qPrintable(hallazgos(despues, 1, f).join(QString())));

    // --curva-b: the pump's curve C of 6 A (60 A) is not tripped at 200 m on
    // 2,5 mm² (54 A) but curve B (30 A) is: "6 B" on the minimum section.
    Entrada bomba = taller();
    bomba.bloques[0] = {fila("Bomba pozo", "FUERZA", false, "500", "200", "A", "750")};
    const int idBomba = guardar(bomba);
    QVERIFY(idBomba > 0);
    const QString sinB = ejecutar({QStringLiteral("dimensionar"), QString::number(idBomba)}, &codigo);
    QVERIFY2(sinB.contains(QStringLiteral("\nInstalaciones\t1 Bomba pozo\t- → 6 C\t- → 4\t")),
             qPrintable(sinB));
    const QString conB = ejecutar(
        {QStringLiteral("dimensionar"), QString::number(idBomba), QStringLiteral("--curva-b")}, &codigo);
    QCOMPARE(codigo, 0);
    QVERIFY2(conB.contains(QStringLiteral("\nInstalaciones\t1 Bomba pozo\t- → 6 B\t- → 2,5\t")),
             qPrintable(conB));
}

// "dimensionar --aplicar" on a building whose general line it sizes: the
// line's boxes go in the same one save as the circuit table, or nothing
// does; what is stored passes the checks on the line and on the branch line
// sized behind it.
void TstDimensionado::cliLineaGeneral()
{
    Entorno entorno;
    const Entrada e = edificioConLinea(QStringLiteral("83000"), QStringLiteral("150"));
    const int id = guardar(e);
    QVERIFY(id > 0);
    Module1::LiberarEstado();
    const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
    QVERIFY(!cli.isEmpty());
    auto ejecutar = [&](const QStringList& args, int* codigo, QString* err = nullptr) {
        QProcess pr;
        pr.setProcessEnvironment(
            entornoCli(entorno.raiz(), entorno.carpetaTemporal() + QStringLiteral("/ajustes")));
        pr.start(cli, args);
        pr.waitForFinished(60000);
        *codigo = pr.exitCode();
        if (err)
            *err = QString::fromUtf8(pr.readAllStandardError());
        return QString::fromUtf8(pr.readAllStandardOutput());
    };
    auto leida = [&] {
        Entrada x;
        QString err;
        if (!CalculoCortocircuito::leerEntrada(Module1::ConexionBD(), id, &x, &err))
            qWarning() << err;
        return x;
    };
    const Entrada antes = leida();
    int codigo = -1;
    const QString tabla = ejecutar({QStringLiteral("dimensionar"), QString::number(id)}, &codigo);
    QCOMPARE(codigo, 0);
    QVERIFY2(tabla.contains(QStringLiteral("\nC.G.P.\tLínea general de alimentación\t160 gG\t95 → 185\t"
                                           "3X95+1X50 → 3x185+1x95\t230 → 341\t- → 0,88\t")),
             qPrintable(tabla));
    QVERIFY2(tabla.contains(QStringLiteral("\nDerivaciones Individuales\t1 Vivienda 1\t- → 40 gG\t- → 50\t")),
             qPrintable(tabla));

    // The memory's write fails: neither the line nor the circuit table is stored.
    {
        FalloBD falla(Module1::ConexionBD(), QStringLiteral("Memoria"), QStringLiteral("UPDATE"), QString(),
                      QStringLiteral("disco lleno"));
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        QString err;
        ejecutar({QStringLiteral("dimensionar"), QString::number(id), QStringLiteral("--aplicar")}, &codigo,
                 &err);
        QCOMPARE(codigo, 1);
        QVERIFY2(err.contains(QStringLiteral("disco lleno")), qPrintable(err));
        const Entrada igual = leida();
        QCOMPARE(igual.cajas, antes.cajas);
        QCOMPARE(igual.bloques, antes.bloques);
    }

    ejecutar({QStringLiteral("dimensionar"), QString::number(id), QStringLiteral("--aplicar")}, &codigo);
    QCOMPARE(codigo, 0);
    const Entrada despues = leida();
    const Resultado esperado = dimensionar(antes);
    for (int n : kCajasLinea)
        QCOMPARE(despues.cajas[n], esperado.entrada.cajas[n].toUpper());
    QCOMPARE(despues.cajas[59], QStringLiteral("185"));
    QCOMPARE(despues.cajas[57], QStringLiteral("3X185+1X95"));
    QCOMPARE(despues.cajas[71], QStringLiteral("0,88"));
    QVERIFY2(hallazgosLinea(despues).isEmpty(), qPrintable(hallazgosLinea(despues).join(QString())));
    QCOMPARE(despues.bloques[1][0][CuadroCircuitos::ColSeccion], QStringLiteral("50"));
    QVERIFY2(hallazgos(despues, 2, 1).isEmpty(), qPrintable(hallazgos(despues, 2, 1).join(QString())));
    // Sized again, nothing changes.
    for (const Propuesta& p : dimensionar(despues).filas)
        QVERIFY2(!p.cambia(), qPrintable(QStringLiteral("%1 %2").arg(p.bloque).arg(p.fila)));
}

// "Dimensionar" on a block of the real memory screens: the proposal table
// with the general line first and every changing row ticked; Escape changes
// nothing; "Aplicar" writes the ticked rows and the line's boxes only, in
// one step that "Deshacer" takes back; a row marked "Fija" keeps its values;
// leaving the line out sizes the rows behind it as it is; "Curva B" proposes
// curve B where it saves a section. With VOLTRIX_CAPTURAS set, the picture
// dimensionar.png.
void TstDimensionado::ventana()
{
    Entorno entorno;
    AvisosGrabados grabados;
    establecerAvisos(&grabados);
    QWidget ventana;
    auto* tabs = new QTabWidget(&ventana);
    std::array<QWidget*, 4> paginas{};
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        tabs->addTab(paginas[i], QStringLiteral("%1").arg(i + 1));
    }
    (new QVBoxLayout(&ventana))->addWidget(tabs);
    std::unique_ptr<ExtensionMemoria> m(
        dynamic_cast<ExtensionMemoria*>(crearExtensionMemoria(paginas, &ventana)));
    QVERIFY(m);
    m->alNueva();
    const Entrada base = taller();
    for (int n : {61, 69, 55, 65, 10, 17, 79, 80, 81})
        m->setTxtMem(n, base.cajas[n]);
    // Its line of the C.G.P. as typed: 4x10 of 20 m behind 63 A fuses, for
    // 30 kW at 400 V, cos φ 0,85: Ib = 30000/(400·√3·0,85) = 50,9 A -> 63 A,
    // Iz ≥ 70 A in 3x XLPE of B1 -> 16 mm² (73 A); drop 0,49 % ≤ 1 %. Its
    // C.G.P. base of 40 A cannot take them: said under the table.
    const std::pair<int, const char*> linea[] = {{1, "400/230"}, {2, "30000"}, {76, "TRIFÁSICO"},
                                                 {78, "0,85"},   {63, "B"},    {57, "4x10"},
                                                 {59, "10"},     {9, "40"}};
    for (const auto& [n, v] : linea)
        m->setTxtMem(n, QString::fromUtf8(v));
    const QVector<Fila> filas{fila("Motor", "FUERZA", true, "15000", "40", "B", "1000", "3x+T"),
                              fila("Nave", "ALUMBRADO", false, "2000", "60", "A", "750"),
                              fila("Bomba pozo", "FUERZA", false, "500", "200", "A", "750"),
                              fila("Bomba lejana", "FUERZA", false, "20000", "1000", "F", "1000")};
    m->rejilla(1)->setFilas(filas);
    const QVector<Fila> antes = m->rejilla(1)->filas();
    ventana.resize(1280, 760);
    ventana.show();
    tabs->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));

    QTest::mouseClick(m->botonDimensionar(1), Qt::LeftButton);
    QPointer<VentanaDimensionado> v = m->findChild<VentanaDimensionado*>();
    if (!v)
        v = ventana.findChild<VentanaDimensionado*>();
    QVERIFY(v && v->isVisible());
    QTableWidget* t = v->tabla();
    QCOMPARE(t->rowCount(), 5);
    auto texto = [&](int r, int c) { return t->item(r, c)->text(); };
    QCOMPARE(texto(0, VentanaDimensionado::ColCircuito), QStringLiteral("Derivación individual"));
    QCOMPARE(texto(0, VentanaDimensionado::ColIn), QStringLiteral("63 gG"));
    QCOMPARE(texto(0, VentanaDimensionado::ColSeccion), QStringLiteral("10 → 16"));
    QCOMPARE(texto(0, VentanaDimensionado::ColFormula), QStringLiteral("4x10 → 4x16"));
    QCOMPARE(texto(0, VentanaDimensionado::ColIz), QStringLiteral("80 → 73"));
    QCOMPARE(texto(0, VentanaDimensionado::ColDecide), QStringLiteral("Calentamiento"));
    QCOMPARE(texto(1, VentanaDimensionado::ColSeccion), QStringLiteral("- → 6"));
    QCOMPARE(texto(1, VentanaDimensionado::ColFormula), QStringLiteral("3x+T → 3x6+T"));
    QCOMPARE(texto(3, VentanaDimensionado::ColDecide), QStringLiteral("Cortocircuito"));
    for (int r : {0, 1, 2, 3})
        QCOMPARE(t->item(r, VentanaDimensionado::ColAplicar)->checkState(), Qt::Checked);
    // What cannot be sized is neither ticked nor tickable, and says why.
    QCOMPARE(t->item(4, VentanaDimensionado::ColAplicar)->flags() & Qt::ItemIsUserCheckable, Qt::ItemFlags());
    QCOMPARE(texto(4, VentanaDimensionado::ColDecide),
             QStringLiteral("No dimensionable: con 5 % de caída admisible la longitud máxima es 755 m"));
    QVERIFY(v->etiquetaAviso()->isVisible());
    QCOMPARE(
        v->etiquetaAviso()->text(),
        QStringLiteral("La base de los fusibles de la C.G.P. (casilla 9) es de 40 A y no admite el cartucho "
                       "de 63 A propuesto: ponga una base de 63 A como mínimo."));
    QString motivo;
    QVERIFY2(guardarCaptura(v, QStringLiteral("dimensionar.png"), &motivo), qPrintable(motivo));

    // Escape before applying: the grid and the line as they were.
    QTest::keyClick(v, Qt::Key_Escape);
    QVERIFY(!v || !v->isVisible());
    QCOMPARE(m->rejilla(1)->filas(), antes);
    QCOMPARE(m->txtMem(59), QStringLiteral("10"));

    // "Curva B": the pump keeps 2,5 mm² with a curve-B breaker.
    QTest::mouseClick(m->botonDimensionar(1), Qt::LeftButton);
    v = ventana.findChild<VentanaDimensionado*>();
    QVERIFY(v);
    t = v->tabla();
    v->casillaCurvaB()->setChecked(true);
    QCOMPARE(texto(3, VentanaDimensionado::ColIn), QStringLiteral("- → 6 B"));
    QCOMPARE(texto(3, VentanaDimensionado::ColSeccion), QStringLiteral("- → 2,5"));
    v->casillaCurvaB()->setChecked(false);
    QCOMPARE(texto(3, VentanaDimensionado::ColIn), QStringLiteral("- → 6 C"));

    // The line left out: kept as it is ("Fija"), the rows sized behind it.
    t->item(0, VentanaDimensionado::ColAplicar)->setCheckState(Qt::Unchecked);
    QCOMPARE(t->item(0, VentanaDimensionado::ColFija)->checkState(), Qt::Checked);
    QCOMPARE(texto(0, VentanaDimensionado::ColDecide), QStringLiteral("Fija"));
    QVERIFY(v->resultado().entrada.cajas[59] == QLatin1String("10"));
    t->item(0, VentanaDimensionado::ColFija)->setCheckState(Qt::Unchecked);
    QCOMPARE(t->item(0, VentanaDimensionado::ColAplicar)->checkState(), Qt::Checked);

    // The "Nave" row marked fixed, "Bomba pozo" unticked: the line and the
    // motor change.
    t->item(2, VentanaDimensionado::ColFija)->setCheckState(Qt::Checked);
    QCOMPARE(texto(2, VentanaDimensionado::ColDecide), QStringLiteral("Fija"));
    t->item(3, VentanaDimensionado::ColAplicar)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(v->botonAplicar(), Qt::LeftButton);
    const QVector<Fila> aplicadas = m->rejilla(1)->filas();
    QCOMPARE(aplicadas[0][CuadroCircuitos::ColConductores], QStringLiteral("3x6+T"));
    QCOMPARE(aplicadas[0][CuadroCircuitos::ColPIA], QStringLiteral("32"));
    QCOMPARE(aplicadas[0][CuadroCircuitos::ColIMA], QStringLiteral("40"));
    for (int r : {1, 2, 3})
        QCOMPARE(aplicadas[r], antes[r]);
    QCOMPARE(m->txtMem(59), QStringLiteral("16"));
    QCOMPARE(m->txtMem(57), QStringLiteral("4x16"));
    QCOMPARE(m->txtMem(65), QStringLiteral("73"));
    QCOMPARE(m->txtMem(10), QStringLiteral("63"));
    QVERIFY(hallazgos(m->entradaCortocircuito(), 1, 1).isEmpty());
    QVERIFY2(hallazgosLinea(m->entradaCortocircuito()).isEmpty(),
             qPrintable(hallazgosLinea(m->entradaCortocircuito()).join(QString())));

    // "Deshacer" takes the whole step back.
    QTest::mouseClick(v->botonDeshacer(), Qt::LeftButton);
    QCOMPARE(m->rejilla(1)->filas(), antes);
    QCOMPARE(m->txtMem(59), QStringLiteral("10"));
    QCOMPARE(m->txtMem(57), QStringLiteral("4x10"));
    QCOMPARE(m->txtMem(65), QStringLiteral("80"));
    QVERIFY(grabados.vistos.isEmpty());
    establecerAvisos(nullptr);
}

QTEST_MAIN(TstDimensionado)
#include "tst_dimensionado.moc"
