/*
 * Sizes the protection rating, cable section and conductor formula of each circuit row and of the
 * general supply line, then proves the result with the memory's own checks. dimensionar works on a
 * copy of the input: it gives unrated rows a provisional rating, sizes the line into the boxes
 * (kept only when the checks find nothing on it), and sizes rows in block order 2, 1, 4, 3 against
 * the short-circuit path of their board. Rows the checks still fault are redone from one section
 * up, at most 15 rounds, before board breaking capacities are raised. aplicar copies chosen
 * proposals into an Entrada, dimensionarInstalacion reads, sizes and saves them in one
 * transaction, and tablaTexto renders the before/after table.
 */
#include "memory/Dimensionado.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "installation/RegistroInstalacion.h"
#include "memory/Calculos.h"
#include "memory/Comprobaciones.h"
#include "memory/CuadroCircuitos.h"
#include "memory/TablaIMA.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Dimensionado {

using namespace CalculoCortocircuito;
using CuadroCircuitos::Fila;

namespace {

// Every section search runs over positions 1 to 15 of TablaIMA::secciones(); a rule that cannot be
// met by position 15 makes the row unsizable rather than going beyond it.
constexpr int kPrimeraSeccion = 1; // "1,5"
constexpr int kUltimaSeccion = 15; // "240"

// Reads the section text at position p as a number, so the formulas get mm² values; unreadable
// text gives 0, and p must be a valid index because at() is used.
double seccionEn(int p)
{
    return Numeros::leerDecimal(TablaIMA::secciones().at(p)).value_or(0);
}

std::optional<double> positivo(const QString& texto)
{
    return CalculoCortocircuito::cifraPositiva(texto);
}

// Any phases text whose trimmed, upper-cased form does not start with "TRI", including an empty
// cell, is treated as single-phase.
bool trifasica(const Fila& f)
{
    return f[CuadroCircuitos::ColFases].trimmed().toUpper().startsWith(QLatin1String("TRI"));
}

// The reduced neutral the regulation allows for a phase section.
std::optional<double> neutroReducido(double s)
{
    // Only exact matches count: 95 gives 50, while 16, 300 or any unlisted section gives nullopt,
    // and formula() then falls back to a full-size "4x" neutral.
    static const std::pair<double, double> tabla[] = {{25, 16},  {35, 16},  {50, 25},  {70, 35},  {95, 50},
                                                      {120, 70}, {150, 70}, {185, 95}, {240, 120}};
    for (const auto& [fase, neutro] : tabla)
        if (std::abs(fase - s) < 1e-9)
            return neutro;
    return std::nullopt;
}

// All proposal figures go through this, so they share the "0.##" mask unless a caller passes
// another, such as "0" for lengths.
QString num(double v, const char* mascara = "0.##")
{
    return Numeros::formatear(v, QString::fromLatin1(mascara));
}

// A finding line ("- ...\n") as a clause of a reason.
QString clausula(QString linea)
{
    // Turns a finding such as "- Text.\n" into "Text", so several findings can be joined with "; "
    // into one reason; repeated trailing newlines and periods are all removed.
    if (linea.startsWith(QLatin1String("- ")))
        linea.remove(0, 2);
    while (linea.endsWith(QLatin1Char('\n')) || linea.endsWith(QLatin1Char('.')))
        linea.chop(1);
    return linea;
}

// The device comes from the stored protections of that block and row, or the block's default when
// none is readable; Icc min and Lmax are filled only when r holds a result for that circuit,
// otherwise they stay empty.
Figuras figuras(const Fila& f, const Protecciones& p, int bloque, int fila,
                const CalculoCortocircuito::Resultado* r)
{
    Figuras g;
    const auto d = dispositivoDe(p.dispositivos[bloque - 1].value(fila - 1));
    g.dispositivo = textoDispositivo(d.value_or(dispositivoPorDefecto(bloque)));
    g.in = f[CuadroCircuitos::ColPIA];
    g.seccion = f[CuadroCircuitos::ColSeccion];
    g.formula = f[CuadroCircuitos::ColConductores];
    g.iz = f[CuadroCircuitos::ColIMA];
    g.caida = f[CuadroCircuitos::ColCaida];
    if (r)
        if (const ResultadoCircuito* c = r->circuito(bloque, fila)) {
            g.iccMin = c->iccMin;
            g.lmax = c->lmax;
        }
    return g;
}

// The drop limits the checks apply to a row: its own limit, and for a
// branch line the sum with the general line's drop.
struct LimiteCaida {
    // Percentage limit for the row alone; limiteCaida overrides it per block.
    double propio = 5;
    std::optional<double> suma; // the limit of row + general line
    double lineaGeneral = 0;
    double efectivo() const { return suma ? std::min(propio, *suma - lineaGeneral) : propio; }
};

LimiteCaida limiteCaida(int bloque, const Fila& f, const Memoria::Cajas& cajas)
{
    LimiteCaida l;
    if (bloque == 2) {
        // An unreadable line drop counts as 0, which gives the branch line its full 1 %.
        const double linea = Numeros::leerDecimal(cajas[71]).value_or(0);
        l.lineaGeneral = linea;
        l.propio = linea - 0.5 > 1e-9 ? 0.5 : 1;
        l.suma = 1.5;
    } else {
        // Block 3 and lighting rows get 3 %, every other row 5 %.
        l.propio = (bloque == 3 || f[CuadroCircuitos::ColTipo] == QLatin1String("ALUMBRADO")) ? 3 : 5;
    }
    return l;
}

bool excede(double valor, double limite)
{
    // The 1e-9 tolerance lets a value equal to the limit, up to rounding, pass.
    return valor - limite > 1e-9;
}

// Sizes one row against the path in front of its board (hot loop, phase to
// neutral and phase to phase; nullopt with the reason when it cannot be
// computed). Writes the proposal into *fila and *disp.
struct Dimension {
    // ok is true only when the proposal was written into the row; otherwise motivo holds the
    // reason and the row copy is not to be used.
    bool ok = false;
    QString motivo;
    // The rule whose section requirement was the largest, reported as the one that decided the
    // size.
    Regla decide = Regla::Ninguna;
};

// Precondition: when faltaCamino is empty, the caller passes the board's path resistances used by
// the short-circuit step. desdePosicion is a section position the result may not go below; *disp
// can change from curve C to curve B.
Dimension dimensionarFila(int bloque, Fila* fila, Dispositivo* disp, Material material, const Entrada& e,
                          const Calculos::FactoresPotencia& factores, std::optional<double> rBucle,
                          std::optional<double> rFases, const QString& faltaCamino, bool curvaB,
                          int desdePosicion)
{
    Dimension d;
    Fila& f = *fila;
    const auto p = positivo(f[CuadroCircuitos::ColPotencia]);
    const auto u = positivo(f[CuadroCircuitos::ColTension]);
    const auto l = positivo(f[CuadroCircuitos::ColLongitud]);
    QStringList faltan;
    // All missing inputs are gathered before returning, so one message lists every gap, joined by
    // ", ".
    if (!p)
        faltan << QCoreApplication::translate("Dimensionado", "falta la potencia (columna Potencia)");
    if (!u)
        faltan << QCoreApplication::translate("Dimensionado", "falta la tensión (columna Tensión)");
    if (!l)
        faltan << QCoreApplication::translate("Dimensionado", "falta la longitud (columna Longitud)");
    if (!faltan.isEmpty()) {
        d.motivo = faltan.join(QStringLiteral(", "));
        return d;
    }
    const bool tri = trifasica(f);

    // 1. Ib as the memory computes it (and as the overload check reads it).
    CuadroCircuitos::recalcularFila(bloque, f, factores);
    // Taking the larger of the recomputed cell and intensidadComprobacion keeps the chosen rating
    // from falling below the current the overload check later reads.
    const double ib = std::max(Numeros::leerDecimal(f[CuadroCircuitos::ColIntensidad]).value_or(0),
                               intensidadComprobacion(bloque, f));
    // A zero current means the type or the power factors produce nothing, and no rating can be
    // chosen.
    if (ib <= 0) {
        d.motivo = QCoreApplication::translate("Dimensionado",
                                               "la intensidad de cálculo es 0: revise el tipo y los cos φ");
        return d;
    }
    // 2. The protection: the smallest rating, the dwelling's fixed ones as a floor.
    const auto minimos = bloque == 3 ? circuitoVivienda(f[CuadroCircuitos::ColNombre]) : std::nullopt;
    // A dwelling circuit's fixed rating is a floor: a C3 row with Ib = 12 A is rated from 25 A,
    // not 12 A. No rating comes back when the current passes the largest entry of kCalibres.
    const auto in = calibre(std::max(ib, minimos ? minimos->in : 0.0));
    if (!in) {
        d.motivo = QCoreApplication::translate(
                       "Dimensionado",
                       "la intensidad de cálculo (Ib = %1 A) pasa de 400 A, el mayor calibre normalizado")
                       .arg(num(ib));
        return d;
    }
    // Fuses need In ≤ 0.9·Iz; breakers only In ≤ Iz, as the heating test below applies.
    const bool fusible = *disp == Dispositivo::FusibleGG;

    // 3. Heating, with the regulation's minimum sections.
    const int columna =
        columnaTabla(f[CuadroCircuitos::ColInstalacion], f[CuadroCircuitos::ColAislamiento], tri);
    const double minima = bloque == 2 ? (material == Material::Aluminio ? 16 : 6)
                          : f[CuadroCircuitos::ColTipo] == QLatin1String("ALUMBRADO") ? 1.5
                                                                                      : 2.5;
    // Each rule's requirement grows with the section: the search of one
    // starts where the ones before it left off.
    auto primera = [&](auto cumple, int desde = kPrimeraSeccion) -> std::optional<int> {
        // Positions are tried in rising order, so the first that passes is the smallest section
        // meeting the rule; nullopt when none up to position 15 does.
        for (int pos = std::max(desde, kPrimeraSeccion); pos <= kUltimaSeccion; ++pos)
            if (cumple(pos))
                return pos;
        return std::nullopt;
    };
    // Position 0 for a non-dwelling row, so it never raises the start of a later search.
    const int pVivienda = minimos ? TablaIMA::posicionSeccion(minimos->seccion) : 0;
    const int pMinima = TablaIMA::posicionSeccion(minima);
    const auto pCalor = primera([&](int pos) {
        const double iz = intensidadAdmisible(pos, columna, material);
        // With a fuse of 63 A, Iz = 70 A passes exactly: 0.9 × 70 = 63, and the 1e-9 tolerance
        // absorbs rounding.
        return iz > 0 && (fusible ? *in <= 0.9 * iz + 1e-9 : *in <= iz);
    });
    if (!pCalor) {
        d.motivo =
            QCoreApplication::translate(
                "Dimensionado", "ninguna sección hasta 240 mm² admite %1 A en su método de instalación y "
                                "aislamiento")
                .arg(num(fusible ? *in / 0.9 : *in));
        return d;
    }

    // 4. Voltage drop: the cell the memory computes, against the checks' limits.
    const LimiteCaida limite = limiteCaida(bloque, f, e.cajas);
    // Evaluates a copy of the row with the trial section and its formula through recalcularFila,
    // so the drop tested is the very cell the memory and its checks will show.
    auto caidaCon = [&](int pos) {
        Fila prueba = f;
        prueba[CuadroCircuitos::ColSeccion] = TablaIMA::secciones().at(pos);
        prueba[CuadroCircuitos::ColConductores] =
            formula(seccionEn(pos), tri, f[CuadroCircuitos::ColConductores], material);
        CuadroCircuitos::recalcularFila(bloque, prueba, factores);
        return Numeros::leerDecimal(prueba[CuadroCircuitos::ColCaida]).value_or(0);
    };
    auto caidaCumple = [&](int pos) {
        const double c = caidaCon(pos);
        // A section passes when its drop is within the row's own limit and, for a branch line, the
        // drop plus the general line's stays within the sum limit.
        return !excede(c, limite.propio) && !(limite.suma && excede(c + limite.lineaGeneral, *limite.suma));
    };
    // The drop falls as the section grows, so this search starts at the largest of the dwelling,
    // minimum and heating positions.
    const auto pCaida = primera(caidaCumple, std::max({pVivienda, pMinima, *pCalor}));
    if (!pCaida) {
        // The drop grows with the length: the longest that passes at 240 mm².
        const double porMetro = [&] {
            Fila prueba = f;
            prueba[CuadroCircuitos::ColLongitud] = QStringLiteral("100000");
            prueba[CuadroCircuitos::ColSeccion] = TablaIMA::secciones().at(kUltimaSeccion);
            prueba[CuadroCircuitos::ColConductores] =
                formula(seccionEn(kUltimaSeccion), tri, f[CuadroCircuitos::ColConductores], material);
            CuadroCircuitos::recalcularFila(bloque, prueba, factores);
            return Numeros::leerDecimal(prueba[CuadroCircuitos::ColCaida]).value_or(0) / 100000.0;
        }();
        d.motivo = QCoreApplication::translate("Dimensionado",
                                               "con %1 % de caída admisible la longitud máxima es %2 m")
                       .arg(num(limite.efectivo()),
                            num(porMetro > 0 ? std::floor(limite.efectivo() / porMetro) : 0, "0"));
        return d;
    }

    // 5. Short-circuit: the minimum current at the far end trips the device.
    if (!faltaCamino.isEmpty()) {
        d.motivo = faltaCamino;
        return d;
    }
    const Aislamiento ais = aislamientoDe(f[CuadroCircuitos::ColAislamiento]);
    auto iccCon = [&](int pos, bool* entreFases) {
        const double s = seccionEn(pos);
        const QString fo = formula(s, tri, f[CuadroCircuitos::ColConductores], material);
        const bool fases = sinNeutro(fo);
        const double n = seccionNeutro(fo).value_or(s);
        // Ohms per metre of the fault loop: two phase conductors (2/s) when the formula has no
        // neutral, else phase plus neutral (1/s + 1/n), the neutral defaulting to s. For 3x95+1x50
        // that is 1/95 + 1/50 times the hot resistivity.
        const double porMetro = resistividadCaliente(material, ais) * (fases ? 2.0 / s : 1.0 / s + 1.0 / n);
        if (entreFases)
            *entreFases = fases;
        // The path in front of the board plus the row's length times the per-metre resistance
        // gives the minimum current; the per-metre value is also returned for the length message.
        return std::pair{iccMinima((fases ? *rFases : *rBucle) + *l * porMetro, fases), porMetro};
    };
    auto cortocircuitoCumple = [&](Dispositivo dv) {
        return [&, dv](int pos) {
            // A device with no trip current for this rating never passes, so the search runs to
            // its end and reports no section.
            const auto disparo = corrienteDisparo(dv, *in);
            return disparo && iccCon(pos, nullptr).first >= *disparo;
        };
    };
    const int desdeCorto = std::max({pVivienda, pMinima, *pCalor, *pCaida});
    auto pCorto = primera(cortocircuitoCumple(*disp), desdeCorto);
    // Curve B trips at a lower current; it replaces curve C only when the final section with B is
    // strictly smaller. When C finds none, sinB uses 99, so any B result wins.
    if (curvaB && *disp == Dispositivo::CurvaC) {
        const auto pB = primera(cortocircuitoCumple(Dispositivo::CurvaB), desdeCorto);
        const int sinB = std::max({pVivienda, pMinima, *pCalor, *pCaida, pCorto.value_or(99)});
        // Example: C needs position 9 while B passes at 7 and every other rule asks at most 7, so
        // the row becomes curve B at position 7.
        if (pB && std::max({pVivienda, pMinima, *pCalor, *pCaida, *pB}) < sinB) {
            *disp = Dispositivo::CurvaB;
            pCorto = pB;
        }
    }
    // No section up to 240 mm² protects the row: the message gives the longest length that would
    // be protected at 240 mm² with this device.
    if (!pCorto) {
        bool fases = false;
        // Called at position 15 only to learn whether the loop runs between phases and its
        // per-metre resistance.
        const auto [icc, porMetro] = iccCon(kUltimaSeccion, &fases);
        (void)icc;
        const auto disparo = corrienteDisparo(*disp, *in);
        if (!disparo) {
            d.motivo = QCoreApplication::translate(
                           "Dimensionado", "el fusible gG de %1 A no tiene corriente de fusión en 5 s")
                           .arg(num(*in));
            return d;
        }
        const double lmax = longitudMaxima(*disparo, fases ? *rFases : *rBucle, porMetro, fases);
        d.motivo = QCoreApplication::translate(
                       "Dimensionado",
                       "con %1 de %2 A la longitud máxima protegida con 240 mm² es %3 m y tiene %4 m")
                       .arg(nombreDispositivoTraducido(*disp).toLower(), num(*in), num(lmax, "0.0"), num(*l));
        return d;
    }

    // The section every rule allows; the rule that asked for it decides.
    const std::pair<int, Regla> pedidas[] = {{pVivienda, Regla::Vivienda},
                                             {pMinima, Regla::Minima},
                                             {*pCalor, Regla::Calentamiento},
                                             {*pCaida, Regla::Caida},
                                             {*pCorto, Regla::Cortocircuito}};
    // Starting at desdePosicion keeps a floor set by the final check even when every rule allows a
    // smaller section; a tie with that floor goes to the first rule in the list.
    int pos = desdePosicion;
    for (const auto& [p2, regla] : pedidas)
        if (p2 > pos || (p2 == pos && d.decide == Regla::Ninguna)) {
            pos = p2;
            d.decide = regla;
        }
    if (pos > desdePosicion && d.decide == Regla::Ninguna)
        d.decide = Regla::Cortocircuito;
    // A zero Iz means the chosen column has no value at this section, so the proposal cannot state
    // one.
    const double iz = intensidadAdmisible(pos, columna, material);
    if (iz <= 0) {
        d.motivo =
            QCoreApplication::translate(
                "Dimensionado", "su método de instalación y aislamiento no llegan a %1 mm² en la tabla de "
                                "intensidades admisibles")
                .arg(TablaIMA::secciones().at(pos));
        return d;
    }
    // Only now, with every rule met, is the row itself written; earlier failures leave it as it
    // came in.
    f[CuadroCircuitos::ColPIA] = num(*in);
    f[CuadroCircuitos::ColSeccion] = TablaIMA::secciones().at(pos);
    f[CuadroCircuitos::ColConductores] =
        formula(seccionEn(pos), tri, f[CuadroCircuitos::ColConductores], material);
    f[CuadroCircuitos::ColIMA] = Numeros::texto(iz);
    // Recomputes intensity and drop so those cells match the new section and formula.
    CuadroCircuitos::recalcularFila(bloque, f, factores);
    d.ok = true;
    return d;
}

Calculos::FactoresPotencia factoresDe(const Memoria::Cajas& c)
{
    // Boxes 77 to 81 in the order FactoresPotencia takes them.
    return {c[77], c[78], c[79], c[80], c[81]};
}

// Whether a row is one to size: it holds a circuit or a power.
bool aDimensionar(const Fila& f)
{
    // A row is sized when it holds a circuit or a positive power; empty rows are never touched.
    return hayCircuito(f) || positivo(f[CuadroCircuitos::ColPotencia]).has_value();
}

// A default device over an empty stored cell leaves the cell empty, so the row keeps following the
// block default; otherwise the list grows to the row and takes the device text.
void ponerDispositivo(Protecciones& p, int bloque, int fila, Dispositivo d, bool porDefecto)
{
    QVector<QString>& v = p.dispositivos[bloque - 1];
    if (porDefecto && v.value(fila - 1).trimmed().isEmpty())
        return;
    if (v.size() < fila)
        v.resize(fila);
    v[fila - 1] = textoDispositivo(d);
}

// What the checks say of an installation: the short-circuit calculation and
// the accept's drop and admissible-current messages, run once.
struct Comprobado {
    // Both texts stay empty when their check finds nothing.
    CalculoCortocircuito::Resultado cc;
    QString caidas, ima;
};

// Runs the short-circuit calculation and the drop and admissible-current checks once, from the
// same boxes the accept reads, so callers can test several rows against one result.
Comprobado comprobar(const Entrada& e)
{
    Comprobado c;
    c.cc = calcular(e);
    Comprobaciones::Datos d;
    d.caidaLinea = e.cajas[71];
    d.imaAcometida = e.cajas[64];
    d.piaAcometida = e.cajas[66];
    d.imaLinea = e.cajas[65];
    d.piaLinea = e.cajas[67];
    d.bloques = e.bloques;
    if (const auto a = Comprobaciones::comprobarCaidas(d))
        c.caidas = a->texto;
    if (const auto a = Comprobaciones::ComprobarIMA(d))
        c.ima = a->texto;
    return c;
}

// The lines of those checks that name one row.
QStringList hallazgosFila(const Comprobado& c, int bloque, int fila)
{
    // Both the circuit's short-circuit findings and its missing inputs count as findings for the
    // row.
    QStringList out;
    if (const ResultadoCircuito* r = c.cc.circuito(bloque, fila))
        out << r->hallazgos << r->faltan;
    const QString nombre = circuitoDe(bloque, fila);
    // The space after the name keeps a name from matching a longer one that starts with it; each
    // matching line keeps its newline so clausula can trim it.
    if (c.caidas.contains(nombre + QLatin1Char(' ')))
        for (const QString& l : c.caidas.split(QLatin1Char('\n')))
            if (l.contains(nombre + QLatin1Char(' ')))
                out << l + QLatin1Char('\n');
    // The admissible-current check's own line for this circuit, in the
    // language it was written in.
    static const char* ima[] = {
        QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de las Instalaciones.\n"),
        QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de las Derivaciones.\n"),
        QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de las Viviendas.\n"),
        QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de los Servicios Comunes.\n")};
    // The check writes its sentence translated, so the same sentence for this block (indexes 0 to
    // 3 for blocks 1 to 4) is translated and filled with the row number before searching.
    if (c.ima.contains(QCoreApplication::translate("Comprobaciones", ima[bloque - 1]).arg(fila)))
        out << QCoreApplication::translate("Dimensionado",
                                           "- El PIA del %1 pasa de su intensidad admisible.\n")
                   .arg(nombre);
    return out;
}

// ------------------------------------------------ the general supply line

// The inputs of the fixed rows' calculation as the memory boxes hold them.
Calculos::DatosFijas datosFijas(const Memoria::Cajas& c)
{
    Calculos::DatosFijas d;
    // Box 1 selects the voltage option: "400/230", "230", empty for none, and any other text is
    // kept as the other voltage.
    const QString tension = c[1].trimmed();
    d.opcion = tension == QLatin1String("400/230") ? Calculos::OpcionTension::T400_230
               : tension == QLatin1String("230")   ? Calculos::OpcionTension::T230
               : tension.isEmpty()                 ? Calculos::OpcionTension::Ninguna
                                                   : Calculos::OpcionTension::Otra;
    d.otraTension = tension;
    d.potencia = c[2];
    // A phase index of 0 is taken as three-phase, for the supply and for the line.
    d.acometidaTrifasica = Memoria::indiceFase(c[75]) == 0;
    d.lineaTrifasica = Memoria::indiceFase(c[76]) == 0;
    d.materialLinea = c[13];
    d.seccionLinea = c[59];
    d.longitudLinea = c[69];
    d.factores = factoresDe(c);
    // Clearing the supply's factor leaves only the line's row to compute.
    d.factores.acometida.clear(); // only the line's row
    return d;
}

// The line's row as the memory computes it (boxes 55, 71, 84) for what
// the boxes hold.
void recalcularLinea(Memoria::Cajas& c)
{
    // Only the results that come back are written; a missing one leaves the box's old text.
    const Calculos::ResultadoFijas r = Calculos::CalculoIII(datosFijas(c));
    if (r.intensidadLinea)
        c[55] = *r.intensidadLinea;
    if (r.caidaLinea)
        c[71] = *r.caidaLinea;
    if (r.voltiosLinea)
        c[84] = *r.voltiosLinea;
}

bool lineaAluminio(const Memoria::Cajas& c)
{
    // Aluminium when box 13 says "AL" or when the line's formula in box 57 reads as aluminium.
    return c[13].trimmed().toUpper() == QLatin1String("AL") || formulaAluminio(c[57]);
}

// Sizes the general supply line (edificio: branch lines hang from it; else
// it is the branch line of a single installation) into the boxes:
//  1. Ib as the memory computes it from the installation's power (box 55);
//  2. the C.G.P. fuses: the smallest gG rating In ≥ Ib (box 10);
//  3. heating: In ≤ 0,9 · Iz in the column of its method and insulation,
//     at least 10 mm² copper or 16 mm² aluminium, and for a single
//     installation Iz not below its general breaker (box 16);
//  4. drop: 0,5 % in a building (one centralisation: the branch lines keep
//     their 1 %), else 1 %; a building whose line cannot keep 0,5 % takes
//     1 % (partial centralisations: its branch lines then 0,5 %);
//  5. short-circuit: the minimum current at its end melts the fuses in 5 s.
Dimension dimensionarLinea(Memoria::Cajas* cajas, bool edificio, const QString& alimentacion)
{
    // Fails with a reason and leaves *cajas untouched unless every step succeeds.
    Dimension d;
    Memoria::Cajas& c = *cajas;
    const Calculos::DatosFijas datos = datosFijas(c);
    const bool tri = datos.lineaTrifasica;
    const Material material = lineaAluminio(c) ? Material::Aluminio : Material::Cobre;
    const auto l = positivo(c[69]);
    // Box 78 is the line's cos φ, needed for the current.
    const auto cos = Numeros::leerDecimal(c[78]);
    QStringList faltan;
    if (!positivo(c[2]))
        faltan << QCoreApplication::translate("Dimensionado", "falta la potencia prevista de la instalación");
    if (Calculos::tensionInstalacion(datos.opcion, datos.otraTension, tri) <= 0)
        faltan << QCoreApplication::translate("Dimensionado", "falta la tensión de la instalación");
    if (!cos || *cos <= 0)
        faltan << QCoreApplication::translate("Dimensionado", "falta el cos φ de %1 (casilla 78)")
                      .arg(alimentacion);
    if (!l)
        faltan << QCoreApplication::translate("Dimensionado", "falta la longitud (casilla 69)");
    if (!faltan.isEmpty()) {
        d.motivo = faltan.join(QStringLiteral(", "));
        return d;
    }

    // 1-2. Ib and the fuses.
    Memoria::Cajas prueba = c;
    recalcularLinea(prueba);
    const double ib = Numeros::leerDecimal(prueba[55]).value_or(0);
    if (ib <= 0) {
        d.motivo = QCoreApplication::translate(
            "Dimensionado", "la intensidad de cálculo es 0: revise la potencia prevista y el cos φ");
        return d;
    }
    // The C.G.P. fuses take the smallest standard rating not below Ib.
    const auto in = calibre(ib);
    if (!in) {
        d.motivo = QCoreApplication::translate(
                       "Dimensionado",
                       "la intensidad de cálculo (Ib = %1 A) pasa de 400 A, el mayor calibre normalizado")
                       .arg(num(ib));
        return d;
    }

    // 3. Heating, the minimum section and the general breaker.
    auto primera = [&](auto cumple, int desde = kPrimeraSeccion) -> std::optional<int> {
        for (int pos = std::max(desde, kPrimeraSeccion); pos <= kUltimaSeccion; ++pos)
            if (cumple(pos))
                return pos;
        return std::nullopt;
    };
    const int columna = columnaTabla(c[63], c[61], tri);
    // A building's line has no general breaker, so its Iz floor is 0 and that condition always
    // holds.
    const double iga = edificio ? 0.0 : positivo(c[16]).value_or(0);
    // The line's minimum section: 16 mm² in aluminium, 10 mm² in copper.
    const int pMinima = TablaIMA::posicionSeccion(material == Material::Aluminio ? 16 : 10);
    const auto pCalor = primera([&](int pos) {
        const double iz = intensidadAdmisible(pos, columna, material);
        // Iz must hold the fuses (In ≤ 0.9·Iz) and, for a single installation, reach the general
        // breaker's rating.
        return iz > 0 && *in <= 0.9 * iz + 1e-9 && iz + 1e-9 >= iga;
    });
    if (!pCalor) {
        d.motivo =
            QCoreApplication::translate(
                "Dimensionado", "ninguna sección hasta 240 mm² admite %1 A en su método de instalación y "
                                "aislamiento")
                .arg(num(std::max(*in / 0.9, iga)));
        return d;
    }

    // 4. Voltage drop, as the memory computes box 71.
    auto conSeccion = [&](int pos) {
        // Returns a full copy of the boxes recomputed for the trial section, so the drop and the
        // final write use the same values.
        Memoria::Cajas x = c;
        x[59] = TablaIMA::secciones().at(pos);
        // The memory keeps its boxes in upper case: the same formula stays as it is.
        const QString fo = formula(seccionEn(pos), tri, c[57], material);
        // An unchanged formula keeps its stored text, so a mere case difference is not written
        // back as a change.
        x[57] = fo.compare(c[57].trimmed(), Qt::CaseInsensitive) == 0 ? c[57] : fo;
        // A formula that marks aluminium also sets box 13 to "AL", so the recalculation uses
        // aluminium.
        if (material == Material::Aluminio && c[13].trimmed().toUpper() != QLatin1String("AL"))
            x[13] = QStringLiteral("AL");
        recalcularLinea(x);
        return x;
    };
    auto caidaCon = [&](int pos) { return Numeros::leerDecimal(conSeccion(pos)[71]).value_or(0); };
    // A building tries 0.5 % first, then 1 % from the same start; limite keeps the last one for
    // the message.
    double limite = edificio ? 0.5 : 1.0;
    const int desdeCaida = std::max(pMinima, *pCalor);
    auto pCaida = primera([&](int pos) { return !excede(caidaCon(pos), limite); }, desdeCaida);
    if (!pCaida && edificio) {
        limite = 1.0;
        pCaida = primera([&](int pos) { return !excede(caidaCon(pos), limite); }, desdeCaida);
    }
    if (!pCaida) {
        const double porMetro = [&] {
            Memoria::Cajas x = conSeccion(kUltimaSeccion);
            x[69] = QStringLiteral("100000");
            recalcularLinea(x);
            return Numeros::leerDecimal(x[71]).value_or(0) / 100000.0;
        }();
        d.motivo = QCoreApplication::translate("Dimensionado",
                                               "con %1 % de caída admisible la longitud máxima es %2 m")
                       .arg(num(limite), num(porMetro > 0 ? std::floor(limite / porMetro) : 0, "0"));
        return d;
    }

    // 5. Short-circuit: the fuses melt within 5 s at the line's far end.
    const auto fusion = fusion5s(*in);
    if (!fusion) {
        d.motivo = QCoreApplication::translate("Dimensionado",
                                               "el fusible gG de %1 A no tiene corriente de fusión en 5 s")
                       .arg(num(*in));
        return d;
    }
    const Aislamiento ais = aislamientoDe(c[61]);
    auto porMetroCon = [&](int pos, bool* fases) {
        const double s = seccionEn(pos);
        const QString fo = formula(s, tri, c[57], material);
        *fases = sinNeutro(fo);
        const double n = seccionNeutro(fo).value_or(s);
        // Same loop resistance per metre as for rows: two phases without a neutral, phase plus
        // neutral otherwise.
        return resistividadCaliente(material, ais) * (*fases ? 2.0 / s : 1.0 / s + 1.0 / n);
    };
    const int desdeCorto = std::max(desdeCaida, *pCaida);
    const auto pCorto = primera(
        [&](int pos) {
            bool fases = false;
            const double porMetro = porMetroCon(pos, &fases);
            // The line has no path in front of it here, so only its own length times the per-metre
            // resistance limits the current.
            return iccMinima(*l * porMetro, fases) >= *fusion;
        },
        desdeCorto);
    if (!pCorto) {
        bool fases = false;
        const double porMetro = porMetroCon(kUltimaSeccion, &fases);
        d.motivo =
            QCoreApplication::translate(
                "Dimensionado", "con fusibles gG de %1 A la longitud máxima protegida con 240 mm² es %2 m y "
                                "tiene %3 m")
                .arg(num(*in), num(longitudMaxima(*fusion, 0.0, porMetro, fases), "0.0"), num(*l));
        return d;
    }

    const std::pair<int, Regla> pedidas[] = {{pMinima, Regla::Minima},
                                             {*pCalor, Regla::Calentamiento},
                                             {*pCaida, Regla::Caida},
                                             {*pCorto, Regla::Cortocircuito}};
    // Starting at 0 with a strict comparison, a tie goes to the rule listed first, so Minima beats
    // Calentamiento at the same section.
    int pos = 0;
    for (const auto& [p2, regla] : pedidas)
        if (p2 > pos) {
            pos = p2;
            d.decide = regla;
        }
    const double iz = intensidadAdmisible(pos, columna, material);
    if (iz <= 0) {
        d.motivo =
            QCoreApplication::translate(
                "Dimensionado", "su método de instalación y aislamiento no llegan a %1 mm² en la tabla de "
                                "intensidades admisibles")
                .arg(TablaIMA::secciones().at(pos));
        return d;
    }
    // The recomputed copy becomes the boxes: section, formula, material, current and drop at once.
    c = conSeccion(pos);
    c[10] = num(*in);
    // Box 12 repeats the section from box 59.
    c[12] = c[59];
    // Box 65 takes the admissible current at the chosen section.
    c[65] = Numeros::texto(iz);
    // The row's protection column names the same fuses.
    if (!c[67].trimmed().isEmpty())
        c[67] = c[10];
    d.ok = true;
    return d;
}

// What the checks say of the general line.
QStringList hallazgosLinea(const Comprobado& c)
{
    // The line's own short-circuit findings and missing inputs come first.
    QStringList out = c.cc.linea.hallazgos + c.cc.linea.faltan;
    // The drop check's lines of the general line, matched on the check's own
    // (translated) sentences so that they are found in either language.
    const QString ilegible = QCoreApplication::translate(
        "Comprobaciones",
        "- La caída de tensión de la Línea General de Alimentación no se puede leer: \"%1\".\n");
    const QString excede = QCoreApplication::translate(
        "Comprobaciones",
        "- La caída de tensión de la Línea General de Alimentación no puede ser mayor de 1.\n");
    // Lines reporting an unreadable drop are found by the sentence's text before the value
    // placeholder, since the value differs each time; the over-limit sentence must match whole.
    const QString inicioIlegible = ilegible.left(ilegible.indexOf(QLatin1String("%1")));
    for (const QString& l : c.caidas.split(QLatin1Char('\n')))
        if (!l.isEmpty() && (l.startsWith(inicioIlegible) || l + QLatin1Char('\n') == excede))
            out << l + QLatin1Char('\n');
    // The admissible-current check names the line with this sentence; the finding is reworded for
    // the proposal.
    if (c.ima.contains(QCoreApplication::translate("Comprobaciones", "- Línea General de Alimentación.\n")))
        out << QCoreApplication::translate(
            "Dimensionado", "- Los fusibles de la línea general pasan de su intensidad admisible.\n");
    return out;
}

Figuras figurasLinea(const Memoria::Cajas& c, const CalculoCortocircuito::Resultado* r)
{
    Figuras g;
    // The line is always protected by gG fuses, so its device never comes from the protections.
    g.dispositivo = textoDispositivo(Dispositivo::FusibleGG);
    g.in = c[10];
    g.seccion = c[59];
    g.formula = c[57];
    g.iz = c[65];
    g.caida = c[71];
    if (r) {
        g.iccMin = r->linea.iccMin;
        g.lmax = r->linea.lmax;
    }
    return g;
}

QString nombreLinea(bool edificio)
{
    return edificio ? QCoreApplication::translate("Dimensionado", "Línea general de alimentación")
                    : QCoreApplication::translate("Dimensionado", "Derivación individual");
}

} // namespace

QString textoRegla(Regla r)
{
    // Regla::Ninguna and any unlisted value show "-".
    switch (r) {
    case Regla::Vivienda:
        return QCoreApplication::translate("Dimensionado", "Circuito de vivienda");
    case Regla::Minima:
        return QCoreApplication::translate("Dimensionado", "Sección mínima");
    case Regla::Calentamiento:
        return QCoreApplication::translate("Dimensionado", "Calentamiento");
    case Regla::Caida:
        return QCoreApplication::translate("Dimensionado", "Caída de tensión");
    case Regla::Cortocircuito:
        return QCoreApplication::translate("Dimensionado", "Cortocircuito");
    case Regla::Fija:
        return QCoreApplication::translate("Dimensionado", "Fija");
    case Regla::Ninguna:
        break;
    }
    return QStringLiteral("-");
}

int columnaTabla(const QString& metodo, const QString& aislamiento, bool trifasica)
{
    // Only the first letter of the method counts: B, C, E and F pick grid rows 2, 4, 5 and 6, any
    // other row 0.
    const QString m = metodo.trimmed().toUpper().left(1);
    const int filaGrid = m == QLatin1String("B")   ? 2
                         : m == QLatin1String("C") ? 4
                         : m == QLatin1String("E") ? 5
                         : m == QLatin1String("F") ? 6
                                                   : 0;
    // An empty insulation is PVC; otherwise thermoset insulation reads as XLPE.
    const bool xlpe =
        !aislamiento.trimmed().isEmpty() && aislamientoDe(aislamiento) == Aislamiento::Termoestable;
    // Example: three-phase XLPE looks for a cell "3x\nXLPE" in the chosen row; the first column
    // with that text wins, column 1 when none matches.
    const QString celda = QStringLiteral("%1x\n%2").arg(trifasica ? 3 : 2).arg(xlpe ? "XLPE" : "PVC");
    for (int c = 1; c <= TablaIMA::kColumnas; ++c)
        if (TablaIMA::textoCelda(filaGrid, c) == celda)
            return c;
    return 1;
}

double intensidadAdmisible(int p, int columna, Material m)
{
    const double v = TablaIMA::valor(p, columna);
    // Aluminium scales the copper value by kFactorAluminio and rounds down to 0.1 A, so a product
    // of 77.46 gives 77.4.
    return m == Material::Aluminio ? std::floor(v * kFactorAluminio * 10 + 1e-9) / 10 : v;
}

std::optional<double> calibre(double ib)
{
    // The first entry of kCalibres not below ib, with a 1e-9 tolerance; nullopt when ib passes
    // them all.
    for (double c : kCalibres)
        if (c >= ib - 1e-9)
            return c;
    return std::nullopt;
}

std::optional<double> poderCorteNecesario(double iccMaxA)
{
    // kPoderesCorte is in kA and iccMaxA in A, hence the factor 1000; nullopt when no entry is
    // large enough.
    for (double k : kPoderesCorte)
        if (k * 1000.0 >= iccMaxA)
            return k;
    return std::nullopt;
}

std::optional<Minimos> circuitoVivienda(const QString& nombre)
{
    // Matches "C" with one or two digits at the start of the name, in either case, not followed by
    // a third digit: "C5 baño" matches, "C123" does not.
    static const QRegularExpression re(QStringLiteral("^\\s*C(\\d{1,2})(?!\\d)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(nombre);
    if (!m.hasMatch())
        return std::nullopt;
    // Each numbered dwelling circuit gets a fixed rating and section, such as C3 with 25 A and 6
    // mm²; C13 and up, or C0, give nullopt.
    switch (m.captured(1).toInt()) {
    case 1:
    case 6:
    case 11:
        return Minimos{10, 1.5};
    case 2:
    case 5:
    case 7:
    case 10:
    case 12:
        return Minimos{16, 2.5};
    case 3:
    case 8:
    case 9:
        return Minimos{25, 6};
    case 4:
        return Minimos{20, 4};
    default:
        break;
    }
    return std::nullopt;
}

QString formula(double seccion, bool trifasica, const QString& anterior, Material m)
{
    // "3x+T", as a formula is typed before its section is known: three phases, no neutral.
    static const QRegularExpression kSinNeutro(
        QStringLiteral("^\\s*3\\s*[xX×](?![\\d\\s]*\\+\\s*1\\s*[xX×])"));
    // Example: single-phase 4 mm² after "2x1,5+TTx1,5" gives "2x4+T", since the old formula holds
    // a T.
    const QString s = Numeros::texto(seccion);
    // An empty previous formula, or one with a T in either case, means the new one gets "+T".
    const bool tierra =
        anterior.trimmed().isEmpty() || anterior.contains(QLatin1Char('T'), Qt::CaseInsensitive);
    QString f;
    if (!trifasica)
        f = QStringLiteral("2x%1").arg(s);
    else if (sinNeutro(anterior) || (kSinNeutro.match(anterior).hasMatch() && !seccionNeutro(anterior)))
        f = QStringLiteral("3x%1").arg(s);
    else if (seccionNeutro(anterior) && neutroReducido(seccion))
        f = QStringLiteral("3x%1+1x%2").arg(s, Numeros::texto(*neutroReducido(seccion)));
    else
        f = QStringLiteral("4x%1").arg(s);
    // A formula with a separate neutral never gets "+T" added.
    if (tierra && !f.contains(QLatin1String("+1x")))
        f += QStringLiteral("+T");
    if (m == Material::Aluminio)
        f += QStringLiteral(" Al");
    return f;
}

bool Propuesta::cambia() const
{
    // Only a sized proposal counts as a change, and the drop alone never does.
    return dimensionada &&
           (antes.in != despues.in || antes.seccion != despues.seccion || antes.formula != despues.formula ||
            antes.iz != despues.iz || antes.dispositivo != despues.dispositivo);
}

const Propuesta* Resultado::propuesta(int bloque, int fila) const
{
    // Linear search; the first proposal for that block and row is returned, nullptr when none.
    for (const Propuesta& p : filas)
        if (p.bloque == bloque && p.fila == fila)
            return &p;
    return nullptr;
}

Resultado dimensionar(const Entrada& original, const Opciones& o)
{
    Resultado r;
    // The power factors come from the original boxes and stay the same for every row in every
    // pass.
    const Calculos::FactoresPotencia factores = factoresDe(original.cajas);
    // The short-circuit result before any change, used for the "before" figures.
    const CalculoCortocircuito::Resultado antes = calcular(original);
    Entrada e = original;

    // An empty selection means every row is chosen.
    auto elegida = [&](int b, int f) { return o.seleccion.isEmpty() || o.seleccion.contains({b, f}); };
    // Every row to size gets a protection first, so that its board exists
    // for the path in front of it.
    for (int b = 1; b <= 4; ++b)
        for (int f = 1; f <= e.bloques[b - 1].size(); ++f) {
            Fila& fila = e.bloques[b - 1][f - 1];
            if (!aDimensionar(fila) || !elegida(b, f) || o.fijas.contains({b, f}))
                continue;
            CuadroCircuitos::recalcularFila(b, fila, factores);
            if (fila[CuadroCircuitos::ColPIA].trimmed().isEmpty())
                if (const auto in = calibre(std::max(
                        0.0, Numeros::leerDecimal(fila[CuadroCircuitos::ColIntensidad]).value_or(0))))
                    fila[CuadroCircuitos::ColPIA] = num(*in);
        }

    // The general supply line first: every row is sized behind it.
    const bool edificio =
        std::any_of(e.bloques[1].begin(), e.bloques[1].end(), [](const Fila& f) { return hayCircuito(f); });
    // The line is sized when nothing is selected or the selection includes it.
    const bool conLinea = o.seleccion.isEmpty() || o.lineaGeneral;
    Dimension linea;
    // A fixed line is not sized; its reason is filled later from the final checks.
    if (conLinea && o.fijas.contains({kLineaGeneral, 0})) {
        linea.decide = Regla::Fija;
    } else if (conLinea) {
        Memoria::Cajas cajas = e.cajas;
        linea = dimensionarLinea(
            &cajas, edificio,
            edificio ? QCoreApplication::translate("Dimensionado", "la línea general de alimentación")
                     : QCoreApplication::translate("Dimensionado", "la derivación individual"));
        // A sized line is kept only when the checks find nothing on it; otherwise it fails with
        // those findings as its reason and e keeps the old boxes.
        if (linea.ok) {
            Entrada prueba = e;
            prueba.cajas = cajas;
            if (const QStringList h = hallazgosLinea(comprobar(prueba)); !h.isEmpty()) {
                QStringList c;
                for (const QString& l : h)
                    c << clausula(l);
                linea.ok = false;
                linea.motivo = c.join(QStringLiteral("; "));
            } else {
                e.cajas = cajas;
            }
        }
    }

    struct Estado {
        int bloque, fila;
        // Raised by the final check to one position above a faulted section, and passed to
        // dimensionarFila as a floor.
        int desde = 0; // a section position the final check asked to pass
        Dimension d;
        Dispositivo disp;
        bool porDefecto;
    };
    QVector<Estado> estados;
    // The branch lines first: the boards behind them start where they end.
    const int orden[] = {2, 1, 4, 3};
    for (int b : orden)
        for (int f = 1; f <= e.bloques[b - 1].size(); ++f)
            if (aDimensionar(original.bloques[b - 1][f - 1]) && elegida(b, f))
                estados.append({b, f, 0, {}, Dispositivo::CurvaC, true});

    // One sizing pass over every state; repeated when the final check raises a floor.
    auto pasada = [&]() {
        CalculoCortocircuito::Resultado cc;
        // The calculation is redone before block 2 and again before block 1, so blocks 1, 4 and 3
        // see the branch lines just sized; blocks 4 and 3 reuse the result taken before block 1.
        for (int b : orden) {
            // The branch lines start at the line; the other boards behind
            // the branch lines just sized, and none behind another.
            if (b == 2 || b == 1)
                cc = calcular(e);
            const ResultadoCuadro* cuadro = nullptr;
            // When several boards have the block, the last one listed is used.
            for (const ResultadoCuadro& q : cc.cuadros)
                if (q.bloque == b)
                    cuadro = &q;
            QString faltaCamino;
            // Without a board or a loop resistance, the reason is built from the board's missing
            // inputs and from the line's missing boxes 69 and 59, each clause once.
            if (!cuadro || !cuadro->rBucle) {
                QStringList partes;
                if (cuadro)
                    for (const QString& l : cuadro->faltan)
                        if ((!l.contains(QLatin1String("pantalla Protecciones")) ||
                             l.contains(QLatin1String("Ninguna"))) &&
                            !partes.contains(clausula(l)))
                            partes << clausula(l);
                for (const QString& l : cc.linea.faltan)
                    if (l.contains(QLatin1String("casilla 69")) || l.contains(QLatin1String("casilla 59")))
                        if (!partes.contains(clausula(l)))
                            partes << clausula(l);
                faltaCamino = partes.isEmpty()
                                  ? QCoreApplication::translate(
                                        "Dimensionado", "no se puede calcular la Icc mínima del cuadro")
                                  : partes.join(QStringLiteral("; "));
            }
            for (Estado& s : estados) {
                if (s.bloque != b)
                    continue;
                Fila& fila = e.bloques[b - 1][s.fila - 1];
                // The device is read from the original protections on every pass, so a curve B
                // chosen before is chosen again, not inherited.
                const auto guardado =
                    dispositivoDe(original.protecciones.dispositivos[b - 1].value(s.fila - 1));
                s.disp = guardado.value_or(dispositivoPorDefecto(b));
                s.porDefecto = !guardado.has_value();
                // A fixed row keeps its current content and is reported with the rule Fija.
                if (o.fijas.contains({b, s.fila})) {
                    s.d = {};
                    s.d.decide = Regla::Fija;
                    continue;
                }
                // Every pass starts from the original row, so only s.desde carries over from the
                // pass before.
                fila = original.bloques[b - 1][s.fila - 1];
                const Material m =
                    materialFila(original.protecciones, b, s.fila, fila[CuadroCircuitos::ColConductores]);
                Fila prueba = fila;
                Dispositivo disp = s.disp;
                s.d =
                    dimensionarFila(b, &prueba, &disp, m, e, factores, cuadro ? cuadro->rBucle : std::nullopt,
                                    cuadro ? cuadro->rFases : std::nullopt, faltaCamino, o.curvaB, s.desde);
                // On success the row and device are written to e; on failure the original row is
                // restored.
                if (s.d.ok) {
                    fila = prueba;
                    if (disp != s.disp) {
                        s.disp = disp;
                        s.porDefecto = false;
                    }
                    ponerDispositivo(e.protecciones, b, s.fila, s.disp, s.porDefecto);
                } else {
                    fila = original.bloques[b - 1][s.fila - 1];
                }
            }
        }
    };
    pasada();
    // The checks themselves have the last word: a sized row they still
    // fault goes one section up (the path in front of it may have grown).
    Comprobado comprobado;
    // The loop ends when a round raises no row or after 15 rounds, as many as there are sections
    // to climb.
    bool vigente = false; // comprobado is the check of what e holds
    for (int vuelta = 0; vuelta < kUltimaSeccion && !vigente; ++vuelta) {
        comprobado = comprobar(e);
        bool otra = false;
        for (Estado& s : estados) {
            // Rows that were not sized, or that the checks do not fault, are left alone.
            if (!s.d.ok || hallazgosFila(comprobado, s.bloque, s.fila).isEmpty())
                continue;
            const int pos = TablaIMA::posicionSeccion(
                Numeros::leerDecimal(e.bloques[s.bloque - 1][s.fila - 1][CuadroCircuitos::ColSeccion])
                    .value_or(0));
            // A row already at 240 mm² cannot go further and keeps its findings.
            if (pos >= kUltimaSeccion)
                continue;
            s.desde = pos + 1;
            otra = true;
        }
        // vigente true means comprobado is the check of e as it stands.
        vigente = !otra;
        if (otra)
            pasada();
    }

    // The boards' breaking capacity against their maximum current.
    if (!vigente)
        comprobado = comprobar(e);
    bool cuadrosCambian = false;
    for (const ResultadoCuadro& q : comprobado.cc.cuadros) {
        // Block 2 boards are skipped, as are boards without a known maximum current or breaking
        // capacity.
        if (q.bloque == 2 || !q.iccMax || !q.poderCorte)
            continue;
        // A board passes when its capacity in kA covers Icc max and is not below
        // kPoderCorteMinimo; e.g. 6 kA against 7200 A fails and takes the smallest standard
        // capacity of at least 7.2 kA.
        if (*q.poderCorte * 1000.0 >= *q.iccMax && *q.poderCorte >= kPoderCorteMinimo)
            continue;
        PropuestaCuadro pc;
        pc.bloque = q.bloque;
        pc.iccMax = *q.iccMax;
        pc.antes = *q.poderCorte;
        pc.despues = poderCorteNecesario(*q.iccMax);
        if (pc.despues) {
            cuadrosCambian = true;
            const QString t = Numeros::texto(*pc.despues);
            // Boards whose data come from the memory keep their capacity in box 17; the others in
            // the protections of their block.
            if (q.datosMemoria)
                e.cajas[17] = t;
            else
                e.protecciones.poderCorte[q.bloque - 1] = t;
        }
        // Boards with no standard capacity large enough are listed too, with no proposed value.
        r.cuadros.append(pc);
    }
    // Only a capacity change can alter the checks, so the last check is reused otherwise.
    const Comprobado final = cuadrosCambian ? comprobar(e) : comprobado;
    const CalculoCortocircuito::Resultado& despues = final.cc;

    if (conLinea) {
        Propuesta p;
        p.bloque = kLineaGeneral;
        p.nombre = nombreLinea(edificio);
        p.fija = linea.decide == Regla::Fija;
        p.dimensionada = linea.ok;
        p.decide = linea.decide;
        p.antes = figurasLinea(original.cajas, &antes);
        p.despues = figurasLinea(e.cajas, &despues);
        // A fixed line's reason is what the checks find on it; a failed line keeps the sizing's
        // reason.
        if (p.fija || !linea.ok) {
            QStringList h;
            for (const QString& l : hallazgosLinea(final))
                h << clausula(l);
            p.motivo = p.fija ? h.join(QStringLiteral("; ")) : linea.motivo;
        }
        if (p.dimensionada) {
            const auto in = positivo(e.cajas[10]);
            const auto base = positivo(e.cajas[9]);
            // The proposed cartridge (box 10) must fit the C.G.P. base (box 9); a smaller base
            // only adds a warning.
            if (in && base && *base + 1e-9 < *in)
                r.avisoBase = QCoreApplication::translate(
                                  "Dimensionado",
                                  "La base de los fusibles de la C.G.P. (casilla 9) es de %1 A y no "
                                  "admite el cartucho de %2 A propuesto: ponga una base de %2 A como mínimo.")
                                  .arg(num(*base), num(*in));
        }
        r.filas.append(p);
    }

    for (const Estado& s : estados) {
        Propuesta p;
        p.bloque = s.bloque;
        p.fila = s.fila;
        p.nombre = original.bloques[s.bloque - 1][s.fila - 1][CuadroCircuitos::ColNombre];
        p.fija = s.d.decide == Regla::Fija;
        p.dimensionada = s.d.ok;
        p.decide = s.d.decide;
        p.antes = figuras(original.bloques[s.bloque - 1][s.fila - 1], original.protecciones, s.bloque, s.fila,
                          &antes);
        p.despues = figuras(e.bloques[s.bloque - 1][s.fila - 1], e.protecciones, s.bloque, s.fila, &despues);
        // Fixed rows report the checks' findings; failed rows the sizing's reason.
        if (p.fija || !s.d.ok) {
            // Only checked: what the checks find is its reason.
            QStringList h;
            for (const QString& l : hallazgosFila(final, s.bloque, s.fila))
                h << clausula(l);
            p.motivo = p.fija ? h.join(QStringLiteral("; ")) : s.d.motivo;
        } else if (const QStringList h = hallazgosFila(final, s.bloque, s.fila); !h.isEmpty()) {
            // No section up to 240 mm² satisfies the checks: never a best effort.
            QStringList c;
            for (const QString& l : h)
                c << clausula(l);
            // A sized row the checks still fault after every round is undone in e and reported as
            // not sized, with the findings as its reason.
            p.dimensionada = false;
            p.motivo = c.join(QStringLiteral("; "));
            e.bloques[s.bloque - 1][s.fila - 1] = original.bloques[s.bloque - 1][s.fila - 1];
        }
        r.filas.append(p);
    }
    // The result's input carries every accepted change, for aplicar to copy from.
    r.entrada = e;
    return r;
}

void aplicar(Entrada& e, const Resultado& r, const QSet<QPair<int, int>>* marcadas)
{
    for (const Propuesta& p : r.filas) {
        // When marcadas is given, only proposals whose block and row are in it are applied; the
        // line is marked by its block number and row 0.
        if (!p.dimensionada || p.fija || (marcadas && !marcadas->contains({p.bloque, p.fila})))
            continue;
        if (p.esLinea()) {
            // The line copies all the boxes listed in kCajasLinea, so its section, formula,
            // current and drop stay consistent.
            for (int n : kCajasLinea)
                e.cajas[n] = r.entrada.cajas[n];
            continue;
        }
        const int i = p.bloque - 1;
        // Rows beyond the target's size are skipped rather than added.
        if (p.fila > e.bloques[i].size())
            continue;
        e.bloques[i][p.fila - 1] = r.entrada.bloques[i][p.fila - 1];
        QVector<QString>& d = e.protecciones.dispositivos[i];
        const QString nuevo = r.entrada.protecciones.dispositivos[i].value(p.fila - 1);
        // An empty new device clears an existing cell but does not grow the list, which keeps a
        // default device implicit.
        if (!nuevo.isEmpty() || p.fila <= d.size()) {
            if (d.size() < p.fila)
                d.resize(p.fila);
            d[p.fila - 1] = nuevo;
        }
    }
    // Board capacities are copied for every proposal with a value, whatever marcadas holds.
    for (const PropuestaCuadro& q : r.cuadros) {
        if (!q.despues)
            continue;
        e.cajas[17] = r.entrada.cajas[17];
        e.protecciones.poderCorte[q.bloque - 1] = r.entrada.protecciones.poderCorte[q.bloque - 1];
    }
}

QString tablaTexto(const Resultado& r)
{
    QStringList lineas{
        QStringLiteral("Cuadro\tCircuito\tIn (A)\tSección (mm²)\tConductores\tIz (A)\tCaída (%)\t"
                       "Icc mín. (A)\tLmáx (m)\tDecide")};
    // Shows one value when both sides agree, else "before → after", with "-" for empty cells.
    auto par = [](const QString& a, const QString& b) {
        const QString x = a.trimmed().isEmpty() ? QStringLiteral("-") : a.trimmed();
        const QString y = b.trimmed().isEmpty() ? QStringLiteral("-") : b.trimmed();
        return x == y ? x : x + QStringLiteral(" → ") + y;
    };
    auto opc = [](const std::optional<double>& v, const char* m) {
        return v ? Numeros::formatear(*v, QString::fromLatin1(m)) : QString();
    };
    for (const Propuesta& p : r.filas) {
        const Figuras& a = p.antes;
        // A row that was not sized shows its before values on both sides, so no change appears for
        // it.
        const Figuras& d = p.dimensionada ? p.despues : p.antes;
        const QString in =
            par(a.in.trimmed().isEmpty() ? QString() : a.in + QLatin1Char(' ') + a.dispositivo,
                d.in.trimmed().isEmpty() ? QString() : d.in + QLatin1Char(' ') + d.dispositivo);
        lineas << QStringList{p.esLinea() ? QStringLiteral("C.G.P.") : nombreCuadro(p.bloque),
                              p.esLinea()
                                  ? p.nombre
                                  : QStringLiteral("%1 %2").arg(p.fila).arg(p.nombre.trimmed()).trimmed(),
                              in,
                              par(a.seccion, d.seccion),
                              par(a.formula, d.formula),
                              par(a.iz, d.iz),
                              par(a.caida, d.caida),
                              par(opc(a.iccMin, "0"), opc(p.despues.iccMin, "0")),
                              par(opc(a.lmax, "0.0"), opc(p.despues.lmax, "0.0")),
                              p.fija           ? textoRegla(Regla::Fija)
                              : p.dimensionada ? textoRegla(p.decide)
                                               : QStringLiteral("No dimensionable")}
                      .join(QLatin1Char('\t'));
    }
    QStringList notas;
    // Each reason becomes a note; the line and fixed rows use their own wording.
    for (const Propuesta& p : r.filas)
        if (!p.motivo.isEmpty() && p.esLinea())
            notas << QStringLiteral("- %1 la %2: %3.")
                         .arg(p.fija ? QStringLiteral("Fija,") : QStringLiteral("No se puede dimensionar"),
                              p.nombre.toLower(), p.motivo);
        else if (!p.motivo.isEmpty())
            notas << QStringLiteral("- %1 circuito nº %2%3: %4.")
                         .arg(p.fija ? QStringLiteral("Fijo, el")
                                     : QStringLiteral("No se puede dimensionar el"))
                         .arg(p.fila)
                         .arg(deBloque(p.bloque), p.motivo);
    if (!r.avisoBase.isEmpty())
        notas << QStringLiteral("- ") + r.avisoBase;
    // A board with a proposed capacity shows the change; one without reports that its maximum
    // current passes 25 kA.
    for (const PropuestaCuadro& q : r.cuadros)
        notas << (q.despues
                      ? QStringLiteral("- Cuadro de %1: poder de corte %2 → %3 kA (Icc máxima %4 kA).")
                            .arg(nombreCuadro(q.bloque), num(q.antes), num(*q.despues),
                                 kiloamperios(q.iccMax))
                      : QStringLiteral("- Cuadro de %1: su Icc máxima (%2 kA) pasa de 25 kA, el mayor poder "
                                       "de corte normalizado.")
                            .arg(nombreCuadro(q.bloque), kiloamperios(q.iccMax)));
    QString t = lineas.join(QLatin1Char('\n'));
    if (!notas.isEmpty())
        t += QStringLiteral("\n\n") + notas.join(QLatin1Char('\n'));
    return t;
}

bool dimensionarInstalacion(Conexion& c, int id, bool aplicarlo, Resultado* r, QString* error,
                            const Opciones& o)
{
    Entrada e;
    if (!leerEntrada(c, id, &e, error))
        return false;
    *r = dimensionar(e, o);
    // Without aplicarlo the result is returned and nothing is saved.
    if (!aplicarlo)
        return true;
    Entrada nueva = e;
    aplicar(nueva, *r);
    // The memory's boxes that change: the breaking capacity and the general
    // line's, by their columns (in upper case, as the memory's save writes
    // them).
    static const std::pair<int, const char*> columnas[] = {
        {10, "InCartucho"}, {12, "SeccionL"}, {13, "MaterialL"}, {17, "ICC"},
        {55, "Intens2"},    {57, "Conduc2"},  {59, "Seccion2"},  {65, "ima2"},
        {67, "Cpia2"},      {71, "Caida2"},   {84, "Caida2V"}};
    QStringList asignaciones;
    QVariantList valores;
    // Only boxes that changed are written, upper-cased as the memory's save writes them; the id
    // goes last for the WHERE clause.
    for (const auto& [caja, columna] : columnas)
        if (nueva.cajas[caja] != e.cajas[caja]) {
            asignaciones << QStringLiteral("%1=?").arg(QLatin1String(columna));
            valores << nueva.cajas[caja].toUpper();
        }
    valores << id;
    // One save: the circuit table, the protections, the memory's boxes and
    // the version stamp, or nothing.
    Transaccion t(c);
    Rechazo rechazo = Rechazo::Ninguno;
    QString motivo;
    // Each step runs only when the one before succeeded: circuit table, protections, changed
    // boxes, version stamp, then commit.
    const bool ok =
        t.iniciada() && CuadroCircuitos::GuardaResumen(c, id, nueva.bloques, &motivo) &&
        guardar(c, id, nueva.protecciones, &motivo) &&
        (asignaciones.isEmpty() || ejecutarSql(c,
                                               QStringLiteral("Update Memoria set %1 where idInstalacion=?")
                                                   .arg(asignaciones.join(QStringLiteral(", "))),
                                               valores, &motivo)) &&
        avanzarVersion(c, id, nullptr, &rechazo, &motivo) && t.confirmar();
    if (!ok) {
        *error = rechazo != Rechazo::Ninguno ? mensajeRechazo(rechazo)
                 : motivo.isEmpty()
                     ? QCoreApplication::translate("Dimensionado", "No se ha podido guardar el dimensionado.")
                     : motivo;
        return false;
    }
    return true;
}

} // namespace Dimensionado
