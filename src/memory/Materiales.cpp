/*
 * Turns an installation's stored memory into a materials list of cable, conduit and protections,
 * with each line knowing the rows it came from. `calcular` builds one `Tramo` for the general line
 * and one for each circuit row. `contarTramo` reads each run's conductor formula with
 * `leerFormula`, picks a cable type and a conduit diameter, and adds lines through a `Recuento`,
 * which merges equal designations within an apartado and collects warnings in the same `Lista`.
 * The protections follow, then a waste allowance and a sort by apartado. The `Lista` helpers group
 * or total the lines for `texto` and `csv`, and the waste percentage is read from and saved to the
 * settings.
 */
#include "memory/Materiales.h"

#include "core/Numeros.h"
#include "data/Ajustes.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Materiales {

using CuadroCircuitos::Fila;

namespace {

// The standard sections (mm²) the protective conductor is taken up to.
constexpr double kSecciones[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400};

// Up to two decimals, so whole sections such as 16 print without a fractional part.
QString num(double v)
{
    return Numeros::formatear(v, QStringLiteral("0.##"));
}

// A positive decimal from free text. Empty, unreadable, zero and negative all give nullopt, so
// callers can treat "0" as missing.
std::optional<double> decimal(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Points become commas before parsing, so "2.5" and "2,5" reach `leerDecimal` in the same
    // form.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const auto v = Numeros::leerDecimal(t);
    if (v && *v > 0)
        return v;
    return std::nullopt;
}

QString mm2(double s)
{
    return num(s) + QStringLiteral(" mm²");
}

// The apartados in the order the list shows them.
QString apartadoBloque(int bloque)
{
    return CuadroCircuitos::tituloBloque(bloque);
}

// Expects a block from 1 to 4: block 1 gives "I", 2 "D", 3 "V" and 4 "S". These letters start the
// row origins such as "V3".
QString letraBloque(int bloque)
{
    static const char* const letras[] = {"I", "D", "V", "S"};
    return QString::fromLatin1(letras[bloque - 1]);
}

// One run of cable the list counts: where it lies and what it is.
struct Tramo {
    QString apartado;
    QString origen; // "L", "V3"...
    QString nombre; // for the findings: "el circuito 3 de Viviendas Tipo"
    QString conductores;
    QString seccion;
    QString aislamiento;
    QString metodo;
    QString longitud;
    bool zonaComun = false; // general line, branch lines, common services
    bool aluminio = false;
    // Multiplies the metres of the run: a 10 m row of the typical dwelling with 12 dwellings
    // counts as 120 m.
    int veces = 1; // the typical dwelling's rows count once per dwelling
};

// The conduit a method puts the conductors in; nullopt when it puts them in none.
std::optional<Canalizacion> canalizacion(const QString& metodo, const Memoria::Cajas& cajas,
                                         bool* desconocida)
{
    *desconocida = false;
    // Methods A and B decide on their own. D, E and F look up the description in box 72, 73 or 74,
    // and any other method puts the conductors in no conduit, so no conduit line is counted for
    // it.
    const QString m = metodo.trimmed().toUpper();
    if (m == QLatin1String("A"))
        return Canalizacion::Empotrada;
    if (m == QLatin1String("B"))
        return Canalizacion::Superficie;
    // D, E, F: the firm's own descriptions; a conduit they name that the
    // tables of flexible and rigid conduit do not give is left to the user.
    const int caja = m == QLatin1String("D")   ? 72
                     : m == QLatin1String("E") ? 73
                     : m == QLatin1String("F") ? 74
                                               : 0;
    // Only a description that names a tube gives a conduit. If it names neither embedded nor
    // surface mounting, `desconocida` is set so the caller can warn instead of sizing a conduit.
    if (caja && cajas[caja].toUpper().contains(QLatin1String("TUBO"))) {
        const QString d = cajas[caja].toUpper();
        if (d.contains(QLatin1String("EMPOTRA")))
            return Canalizacion::Empotrada;
        if (d.contains(QLatin1String("SUPERFICIE")))
            return Canalizacion::Superficie;
        *desconocida = true;
    }
    return std::nullopt;
}

QString nombreTubo(Canalizacion c, int diametro)
{
    return (c == Canalizacion::Empotrada ? QStringLiteral("Tubo corrugado Ø %1 mm")
                                         : QStringLiteral("Tubo rígido Ø %1 mm"))
        .arg(diametro);
}

// Writes straight into the caller's `Lista`, which must outlive it, so lines and warnings
// accumulate in one place across every run counted.
class Recuento {
public:
    explicit Recuento(Lista& l) : m_lista(l) {}

    void anadir(Clase clase, const QString& apartado, const QString& designacion, const QString& unidad,
                double cantidad, const QString& origen)
    {
        // Matching is by class, apartado and designation. Two rows V1 and V2 that both give the
        // same single-core cable become one line whose quantity is the sum and whose rows are "V1
        // V2". The unit of the first line is kept.
        for (Linea& l : m_lista.lineas)
            if (l.clase == clase && l.apartado == apartado && l.designacion == designacion) {
                l.cantidad += cantidad;
                // A row counted twice, for example phase and neutral of the same section on
                // different calls, is listed once.
                if (!l.filas.contains(origen))
                    l.filas.append(origen);
                return;
            }
        Linea l;
        l.clase = clase;
        l.apartado = apartado;
        l.designacion = designacion;
        l.unidad = unidad;
        l.cantidad = cantidad;
        l.filas = {origen};
        m_lista.lineas.append(l);
    }
    void aviso(const QString& texto)
    {
        // Each warning is one "- " line ending in a newline, so the warnings read as a ready-made
        // list.
        m_lista.avisos.append(QStringLiteral("- ") + texto + QLatin1Char('\n'));
    }

private:
    Lista& m_lista;
};

// The cable type by insulation and place.
std::optional<QString> tipoCable(const QString& aislamiento, bool zonaComun, bool multipolar, bool aluminio)
{
    // The rated voltage is found as a substring, with 1 kV checked first. "0,6/1 kV" gives RV-K,
    // or RZ1-K in common zones. A text containing 750 gives H07V-K or H07Z1-K, and one containing
    // 500 gives H05V-K. Anything else is not recognized.
    const QString a = aislamiento.trimmed().toUpper();
    QString tipo;
    if (a.contains(QLatin1String("1000")) || a.contains(QLatin1String("0,6")) ||
        a.contains(QLatin1String("0.6")) || a.contains(QLatin1String("1 KV")) ||
        a.contains(QLatin1String("1KV")))
        tipo = zonaComun ? QStringLiteral("RZ1-K") : QStringLiteral("RV-K");
    else if (a.contains(QLatin1String("750")))
        tipo = zonaComun ? QStringLiteral("H07Z1-K") : QStringLiteral("H07V-K");
    else if (a.contains(QLatin1String("500")))
        tipo = QStringLiteral("H05V-K");
    else
        return std::nullopt;
    // A multicore cable is only built in the R types. The caller never asks for one otherwise,
    // because its `multipolar` also requires 1 kV insulation.
    if (multipolar && !tipo.startsWith(QLatin1Char('R')))
        return std::nullopt;
    if (aluminio) {
        // Drops the trailing "-K": "RZ1-K" in aluminium becomes "AL RZ1".
        tipo.chop(2); // aluminium conductors are not the flexible class
        tipo = QStringLiteral("AL ") + tipo;
    }
    return tipo;
}

// The same 1 kV test as `tipoCable`. It decides whether a run is a multicore cable before the type
// is chosen.
bool esMilVoltios(const QString& aislamiento)
{
    const QString a = aislamiento.trimmed().toUpper();
    return a.contains(QLatin1String("1000")) || a.contains(QLatin1String("0,6")) ||
           a.contains(QLatin1String("0.6")) || a.contains(QLatin1String("1 KV")) ||
           a.contains(QLatin1String("1KV"));
}

void contarTramo(Recuento& r, const Tramo& t, const Memoria::Cajas& cajas)
{
    // Every missing datum is reported before returning, so a single pass shows the user all that a
    // row lacks.
    bool falta = false;
    const double longitud = Numeros::Val(t.longitud);
    if (longitud <= 0) {
        r.aviso(
            QCoreApplication::translate("Materiales", "%1 (%2): falta la longitud.").arg(t.nombre, t.origen));
        falta = true;
    }
    const auto f = leerFormula(t.conductores);
    if (!f) {
        r.aviso(QCoreApplication::translate(
                    "Materiales",
                    "%1 (%2): falta el nº de conductores o no se entiende (\"%3\"); escríbalo como "
                    "2x+T, 4x16+T o 3x150+1x95.")
                    .arg(t.nombre, t.origen, t.conductores.trimmed()));
        falta = true;
    }
    // The section column wins. An empty column falls back to the formula's section, as in "4x16".
    std::optional<double> s = decimal(t.seccion);
    if (!s && f)
        s = f->seccion;
    if (!s) {
        r.aviso(
            QCoreApplication::translate("Materiales", "%1 (%2): falta la sección.").arg(t.nombre, t.origen));
        falta = true;
    }
    if (t.aislamiento.trimmed().isEmpty()) {
        r.aviso(QCoreApplication::translate("Materiales", "%1 (%2): falta el aislamiento.")
                    .arg(t.nombre, t.origen));
        falta = true;
    }
    if (falta)
        return;
    // Copper runs with 1 kV insulation up to 16 mm² are counted as one multicore cable. All others
    // are counted as single-core conductors.
    const bool multipolar = esMilVoltios(t.aislamiento) && *s <= 16 && !t.aluminio;
    const auto tipo = tipoCable(t.aislamiento, t.zonaComun, multipolar, t.aluminio);
    if (!tipo) {
        r.aviso(QCoreApplication::translate(
                    "Materiales", "%1 (%2): no se reconoce el aislamiento \"%3\"; indique 500, 750 o 1000.")
                    .arg(t.nombre, t.origen, t.aislamiento.trimmed()));
        return;
    }
    // Sections missing from the formula take defaults. The neutral takes the phase's section, and
    // the protective conductor takes `seccionProteccion` of the phase.
    const double metros = longitud * t.veces;
    const double sn = f->seccionNeutro.value_or(*s);
    const double sp = f->seccionProteccion.value_or(seccionProteccion(*s));
    const int activos = f->fases + f->neutros;
    const int todos = activos + (f->proteccion ? 1 : 0);

    if (multipolar) {
        // One cable: the protective conductor inside it (the G) when the
        // formula has one of the phase's section.
        QString d;
        // "2x+T" at 2.5 mm² gives 3 conductors with an equal protective conductor, so the line is
        // "RV-K 3G" plus the section. A protective conductor of a different section is counted as
        // a separate single-core length.
        if (f->proteccion && std::abs(sp - *s) < 1e-9)
            d = QStringLiteral("%1 %2G%3").arg(*tipo).arg(todos).arg(mm2(*s));
        else
            d = QStringLiteral("%1 %2x%3").arg(*tipo).arg(activos).arg(mm2(*s));
        r.anadir(Clase::Cable, t.apartado, d, QStringLiteral("m"), metros, t.origen);
        if (f->proteccion && std::abs(sp - *s) >= 1e-9)
            r.anadir(Clase::Cable, t.apartado, QStringLiteral("%1 1x%2").arg(*tipo, mm2(sp)),
                     QStringLiteral("m"), metros, t.origen);
    } else {
        // Single-core conductors: one length each.
        auto uno = [&](double seccion, int cuantos) {
            if (cuantos > 0)
                r.anadir(Clase::Cable, t.apartado, QStringLiteral("%1 1x%2").arg(*tipo, mm2(seccion)),
                         QStringLiteral("m"), metros * cuantos, t.origen);
        };
        // Equal sections merge, in the order phase, neutral, protective.
        std::vector<std::pair<double, int>> porSeccion;
        // Sections within 1e-9 count as equal. In "3x150+1x95" this gives three lengths of 1x150
        // and one of 1x95, each the run's metres times the count.
        auto sumar = [&](double seccion, int cuantos) {
            for (auto& p : porSeccion)
                if (std::abs(p.first - seccion) < 1e-9) {
                    p.second += cuantos;
                    return;
                }
            porSeccion.emplace_back(seccion, cuantos);
        };
        sumar(*s, f->fases);
        sumar(sn, f->neutros);
        if (f->proteccion)
            sumar(sp, 1);
        for (const auto& p : porSeccion)
            uno(p.first, p.second);
    }

    // The conduit, sized for every conductor by the largest section.
    bool desconocida = false;
    // The conduit warning is given even when a cable was already counted, because the cable is
    // still valid without it.
    const auto c = canalizacion(t.metodo, cajas, &desconocida);
    if (desconocida)
        r.aviso(QCoreApplication::translate(
                    "Materiales",
                    "%1 (%2): el método de instalación \"%3\" va bajo tubo pero las tablas de tubos "
                    "empotrados y en superficie no lo dan; añada el tubo a mano.")
                    .arg(t.nombre, t.origen, t.metodo.trimmed()));
    if (!c)
        return;
    // Conduit tables are per single-core conductor, so a multicore run gets a warning instead of a
    // diameter.
    if (multipolar) {
        r.aviso(QCoreApplication::translate(
                    "Materiales",
                    "%1 (%2): cable multipolar bajo tubo; el diámetro del tubo depende del cable: "
                    "añádalo a mano.")
                    .arg(t.nombre, t.origen));
        return;
    }
    // Every conductor is sized as if it had the largest section. In "3x150+1x95", 4 conductors at
    // 150 mm² give 75 mm on the surface but no embedded diameter, so a warning follows.
    const double mayor = std::max({*s, sn, f->proteccion ? sp : 0.0});
    const auto d = diametroTubo(*c, todos, mayor);
    if (!d) {
        r.aviso(QCoreApplication::translate(
                    "Materiales",
                    "%1 (%2): %3 conductores de %4 no caben en las tablas de tubos; añada el tubo "
                    "a mano.")
                    .arg(t.nombre, t.origen, QString::number(todos), mm2(mayor)));
        return;
    }
    r.anadir(Clase::Tubo, t.apartado, nombreTubo(*c, *d), QStringLiteral("m"), metros, t.origen);
}

// Poles of a device by its phases and conductors.
QString polos(const QString& fases, const std::optional<Formula>& f)
{
    // Anything not starting with TRIF counts as single-phase, 1P+N. A three-phase row whose
    // formula has 3 active conductors, such as "3x16+T", gives 3P. A formula with a neutral, or no
    // readable formula, gives 3P+N.
    const bool tri = fases.trimmed().toUpper().startsWith(QLatin1String("TRIF"));
    if (!tri)
        return QStringLiteral("1P+N");
    if (f && f->fases + f->neutros == 3)
        return QStringLiteral("3P");
    return QStringLiteral("3P+N");
}

// The phases text decides first. Otherwise a formula with 3 or more active conductors means
// three-phase, and no readable formula means single-phase.
int fasesDe(const QString& fases, const std::optional<Formula>& f)
{
    if (fases.trimmed().toUpper().startsWith(QLatin1String("TRIF")))
        return 3;
    if (fases.trimmed().toUpper().startsWith(QLatin1String("MONOF")))
        return 1;
    return f && f->fases + f->neutros >= 3 ? 3 : 1;
}

QString breaker(const QString& polos, double in, CalculoCortocircuito::Dispositivo d, double kA)
{
    return QStringLiteral("Interruptor automático %1 %2 A curva %3 %4 kA")
        .arg(polos, num(in), CalculoCortocircuito::textoDispositivo(d), num(kA));
}

// `soloNH` restricts the fuse to the NH sizes.
QString fusible(double in, bool soloNH)
{
    return QStringLiteral("Fusible gG %1 %2 A").arg(tamanoFusible(in, soloNH), num(in));
}

} // namespace

// ------------------------------------------------------------------ rules

double seccionProteccion(double fase)
{
    // Up to 16 mm² the protective conductor equals the phase, and up to 35 mm² it is 16. Above
    // that it is half the phase rounded up to a standard section: 95 gives 47.5 and so 50, and 400
    // gives 200 and so 240.
    if (fase <= 16)
        return fase;
    if (fase <= 35)
        return 16;
    const double mitad = fase / 2;
    for (double s : kSecciones)
        if (s >= mitad - 1e-9)
            return s;
    // Reached only when half the phase exceeds 400, the largest section in the table.
    return mitad;
}

std::optional<Formula> leerFormula(const QString& texto)
{
    // Case, spaces and the multiplication sign are normalized first, so "4 × 16 + t" and "4x16+T"
    // read alike.
    QString t = texto.toUpper();
    t.remove(QLatin1Char(' '));
    t.replace(QChar(0x00D7), QLatin1Char('X')); // ×
    // "4x50 Al", "3x150+1x95 Al": the material written after the formula.
    if (t.endsWith(QLatin1String("AL")))
        t.chop(2);
    if (t.isEmpty())
        return std::nullopt;
    // "4X16", or "2X" with no section.
    static const QRegularExpression reGrupo(QStringLiteral("^(\\d+)X(\\d+(?:[.,]\\d+)?)?$"));
    // "5G6".
    static const QRegularExpression reG(QStringLiteral("^(\\d+)G(\\d+(?:[.,]\\d+)?)$"));
    // "2F".
    static const QRegularExpression reFases(QStringLiteral("^(\\d)F$"));
    // "T", "TT", "TX16", "T16" and "1XT16".
    static const QRegularExpression reProt(QStringLiteral("^(?:1X)?T{1,2}(?:X?(\\d+(?:[.,]\\d+)?))?$"));
    // "N", "NX16" and "1XN16".
    static const QRegularExpression reNeutro(QStringLiteral("^(?:1X)?N(?:X?(\\d+(?:[.,]\\d+)?))?$"));
    static const QRegularExpression reSoloNumero(QStringLiteral("^(\\d)$"));
    auto seccion = [](const QString& s) -> std::optional<double> {
        if (s.isEmpty())
            return std::nullopt;
        return decimal(s);
    };
    Formula f;
    bool primero = true;
    // The first part gives the phase count and can give the section. The later parts can only add
    // a protective conductor or a neutral.
    for (const QString& parte : t.split(QLatin1Char('+'))) {
        QRegularExpressionMatch m;
        if (primero) {
            primero = false;
            // The whole count goes to `fases`, so "4x16" means 4 active conductors, and no neutral
            // is told apart from them.
            if ((m = reGrupo.match(parte)).hasMatch()) {
                f.fases = m.captured(1).toInt();
                f.seccion = seccion(m.captured(2));
            } else if ((m = reG.match(parte)).hasMatch()) {
                // "5G6": five conductors, one of them the protective one.
                f.fases = m.captured(1).toInt() - 1;
                f.seccion = seccion(m.captured(2));
                f.proteccion = true;
                f.seccionProteccion = f.seccion;
            } else if ((m = reFases.match(parte)).hasMatch()) {
                f.fases = m.captured(1).toInt();
            } else if ((m = reSoloNumero.match(parte)).hasMatch()) {
                f.fases = m.captured(1).toInt();
            } else {
                return std::nullopt;
            }
            // The first part must give 1 to 4 active conductors; "5x16" is rejected here.
            if (f.fases < 1 || f.fases > 4)
                return std::nullopt;
            continue;
        }
        if ((m = reProt.match(parte)).hasMatch()) {
            // A second protective part makes the whole formula unreadable.
            if (f.proteccion)
                return std::nullopt;
            f.proteccion = true;
            f.seccionProteccion = seccion(m.captured(1));
        } else if ((m = reNeutro.match(parte)).hasMatch() && f.neutros == 0) {
            f.neutros = 1;
            f.seccionNeutro = seccion(m.captured(1));
        } else if ((m = reGrupo.match(parte)).hasMatch() && m.captured(1) == QLatin1String("1") &&
                   !m.captured(2).isEmpty() && f.neutros == 0) {
            // "3x150+1x95": the reduced neutral.
            f.neutros = 1;
            f.seccionNeutro = seccion(m.captured(2));
        } else {
            return std::nullopt;
        }
    }
    // Between 2 and 4 active conductors are accepted: "1x16" alone and "4x16+N" both give nullopt.
    if (f.fases + f.neutros > 4 || f.fases + f.neutros < 2)
        return std::nullopt;
    return f;
}

std::optional<int> diametroTubo(Canalizacion c, int conductores, double seccion)
{
    // Outer diameters (mm) by section and number of conductors (1-5), 0
    // where the table gives none.
    struct FilaTabla {
        double seccion;
        int d[5];
    };
    static const FilaTabla superficie[] = {
        {1.5, {12, 12, 16, 16, 16}}, {2.5, {12, 16, 16, 16, 20}}, {4, {12, 16, 20, 20, 20}},
        {6, {12, 16, 20, 20, 25}},   {10, {16, 20, 25, 32, 32}},  {16, {16, 25, 32, 32, 32}},
        {25, {20, 32, 32, 40, 40}},  {35, {25, 32, 40, 40, 50}},  {50, {25, 40, 50, 50, 50}},
        {70, {32, 40, 50, 63, 63}},  {95, {32, 50, 63, 63, 75}},  {120, {40, 50, 63, 75, 75}},
        {150, {40, 63, 75, 75, 0}},  {185, {50, 63, 75, 0, 0}},   {240, {50, 75, 0, 0, 0}}};
    static const FilaTabla empotrada[] = {
        {1.5, {12, 12, 16, 16, 20}}, {2.5, {12, 16, 20, 20, 20}}, {4, {12, 16, 20, 20, 25}},
        {6, {12, 16, 25, 25, 25}},   {10, {16, 25, 25, 32, 32}},  {16, {20, 25, 32, 32, 40}},
        {25, {25, 32, 40, 40, 50}},  {35, {25, 40, 40, 50, 50}},  {50, {32, 40, 50, 50, 63}},
        {70, {32, 50, 63, 63, 63}},  {95, {32, 50, 63, 75, 75}},  {120, {40, 63, 75, 75, 0}},
        {150, {40, 63, 75, 0, 0}},   {185, {40, 75, 0, 0, 0}},    {240, {40, 75, 0, 0, 0}}};
    // Buried conduit, a count outside 1 to 5 and a non-positive section have no table entry.
    if (c == Canalizacion::Enterrada || conductores < 1 || conductores > 5 || seccion <= 0)
        return std::nullopt;
    const auto& tabla = c == Canalizacion::Superficie ? superficie : empotrada;
    // Uses the first row whose section is at or above the one asked for. On the surface, 3
    // conductors of 2.5 mm² give 16 mm, and 5 of 3 mm² use the 4 mm² row and give 20 mm. A 0 in
    // the table, or a section over 240, gives nullopt.
    for (const FilaTabla& f : tabla)
        if (f.seccion >= seccion - 1e-9) {
            const int d = f.d[conductores - 1];
            return d > 0 ? std::optional<int>(d) : std::nullopt;
        }
    return std::nullopt;
}

QString tamanoFusible(double in, bool soloNH)
{
    // Without `soloNH`, 63 A gives 22x58. With it, the cylindrical sizes are skipped and 63 A
    // gives NH00. In both cases 200 A gives NH1 and anything over 400 A gives NH3.
    if (!soloNH) {
        if (in <= 32)
            return QStringLiteral("10x38");
        if (in <= 50)
            return QStringLiteral("14x51");
        if (in <= 125)
            return QStringLiteral("22x58");
    }
    if (in <= 160)
        return QStringLiteral("NH00");
    if (in <= 250)
        return QStringLiteral("NH1");
    if (in <= 400)
        return QStringLiteral("NH2");
    return QStringLiteral("NH3");
}

// ------------------------------------------------------------------ list

Lista calcular(const CalculoCortocircuito::Entrada& e, double mermaPorcentaje)
{
    using CalculoCortocircuito::hayCircuito;
    Lista l;
    l.mermaPorcentaje = mermaPorcentaje;
    Recuento r(l);
    const Memoria::Cajas& c = e.cajas;

    // `bloques` is indexed from 0, so `bloques[1]` is block 2. Any circuit there makes the
    // installation a building, and the line is then named accordingly.
    const bool edificio =
        std::any_of(e.bloques[1].begin(), e.bloques[1].end(), [](const Fila& f) { return hayCircuito(f); });
    // The typical dwelling counts once per dwelling: the load forecast's
    // figures, else the branch lines that feed dwellings.
    int viviendas = static_cast<int>(Numeros::Val(c[26]) + Numeros::Val(c[29]));
    // When boxes 26 and 29 sum to zero or less, each block 2 circuit whose name contains VIVIENDA
    // counts as one dwelling. At least one dwelling is always used, so block 3 rows are never
    // multiplied by zero.
    if (viviendas <= 0) {
        viviendas = 0;
        for (const Fila& f : e.bloques[1])
            if (hayCircuito(f) && f[CuadroCircuitos::ColNombre].toUpper().contains(QLatin1String("VIVIENDA")))
                ++viviendas;
    }
    l.viviendas = std::max(1, viviendas);

    // The general line (the branch line of a single installation).
    const QString apartadoLinea =
        edificio ? QStringLiteral("Línea General de Alimentación") : QStringLiteral("Derivación Individual");
    // The line is counted when box 57, 59 or 69 has any text. An empty box 59 takes its section
    // from box 12.
    const bool hayLinea =
        !c[57].trimmed().isEmpty() || !c[59].trimmed().isEmpty() || !c[69].trimmed().isEmpty();
    if (hayLinea) {
        Tramo t;
        t.apartado = apartadoLinea;
        t.origen = QStringLiteral("L");
        t.nombre = edificio ? QCoreApplication::translate("Materiales", "La Línea General de Alimentación")
                            : QCoreApplication::translate("Materiales", "La Derivación Individual");
        t.conductores = c[57];
        t.seccion = c[59].trimmed().isEmpty() ? c[12] : c[59];
        t.aislamiento = c[61];
        t.metodo = c[63];
        t.longitud = c[69];
        t.zonaComun = true;
        t.aluminio = c[13].trimmed().toUpper() == QLatin1String("AL") ||
                     CalculoCortocircuito::formulaAluminio(c[57]);
        contarTramo(r, t, c);
    }

    // The circuit rows: branch lines first, then the boards.
    for (int bloque : {2, 1, 3, 4}) {
        const QVector<Fila>& filas = e.bloques[bloque - 1];
        for (int i = 0; i < filas.size(); ++i) {
            const Fila& f = filas[i];
            if (!hayCircuito(f))
                continue;
            Tramo t;
            t.apartado = apartadoBloque(bloque);
            t.origen = letraBloque(bloque) + QString::number(i + 1);
            t.nombre = QCoreApplication::translate("Materiales", "El circuito %1 de %2")
                           .arg(QString::number(i + 1), CuadroCircuitos::tituloBloqueTraducido(bloque));
            t.conductores = f[CuadroCircuitos::ColConductores];
            t.seccion = f[CuadroCircuitos::ColSeccion];
            t.aislamiento = f[CuadroCircuitos::ColAislamiento];
            t.metodo = f[CuadroCircuitos::ColInstalacion];
            t.longitud = f[CuadroCircuitos::ColLongitud];
            t.zonaComun = bloque == 2 || bloque == 4;
            // Only block 3 rows are multiplied by the number of dwellings. Blocks 2 and 4 are the
            // common zones, so they take the common-zone cable types.
            t.veces = bloque == 3 ? l.viviendas : 1;
            t.aluminio = CalculoCortocircuito::materialFila(e.protecciones, bloque, i + 1, t.conductores) ==
                         CalculoCortocircuito::Material::Aluminio;
            contarTramo(r, t, c);
        }
    }

    // Protections. The general protection box: one fuse per phase of the line.
    const QString prot = QString::fromUtf8(kProtecciones);
    const double cartucho = Numeros::Val(c[10]);
    // One fuse per phase of the line. The phases come from box 76, or from the line's formula when
    // that box does not decide. A missing fuse intensity is only reported when there is a line.
    if (cartucho > 0) {
        const auto fl = leerFormula(c[57]);
        const int n = fasesDe(c[76], fl);
        r.anadir(Clase::Proteccion, prot, fusible(cartucho, true), QStringLiteral("ud"), n,
                 QStringLiteral("CGP"));
    } else if (hayLinea) {
        r.aviso(QCoreApplication::translate(
            "Materiales", "La C.G.P. (CGP): falta la intensidad de los cartuchos fusibles."));
    }

    // The board the memory's PROTECCIÓN frame describes.
    const int cuadroMemoria =
        std::any_of(e.bloques[2].begin(), e.bloques[2].end(), [](const Fila& f) { return hayCircuito(f); })
            ? 3
            : 1;
    // The frame's board reads box 17, and the other boards read their own stored value. Unreadable
    // text falls back to `kPoderCorte`.
    auto poderCorte = [&](int bloque) {
        const QString t = bloque == cuadroMemoria ? c[17] : e.protecciones.poderCorte[bloque - 1];
        return decimal(t).value_or(CalculoCortocircuito::kPoderCorte);
    };
    auto sensibilidad = [&](int bloque) {
        // A board without its own sensitivity also takes box 19 before falling back to
        // `kSensibilidad`.
        QString t = bloque == cuadroMemoria ? c[19] : e.protecciones.sensibilidad[bloque - 1];
        if (t.trimmed().isEmpty())
            t = c[19];
        return decimal(t).value_or(CalculoCortocircuito::kSensibilidad);
    };

    for (int bloque : {2, 1, 3, 4}) {
        const QVector<Fila>& filas = e.bloques[bloque - 1];
        const int veces = bloque == 3 ? l.viviendas : 1;
        int circuitos = 0;
        bool trifasico = false;
        for (int i = 0; i < filas.size(); ++i) {
            const Fila& f = filas[i];
            if (!hayCircuito(f))
                continue;
            ++circuitos;
            const QString origen = letraBloque(bloque) + QString::number(i + 1);
            const auto fl = leerFormula(f[CuadroCircuitos::ColConductores]);
            // A single three-phase row makes the board's general switch and residual-current
            // devices 3P+N.
            trifasico = trifasico || fasesDe(f[CuadroCircuitos::ColFases], fl) == 3;
            const double in = Numeros::Val(f[CuadroCircuitos::ColPIA]);
            if (in <= 0) {
                r.aviso(
                    QCoreApplication::translate("Materiales",
                                                "El circuito %1 de %2 (%3): falta la intensidad de su "
                                                "protección (C/C PIA).")
                        .arg(QString::number(i + 1), CuadroCircuitos::tituloBloqueTraducido(bloque), origen));
                // A row without a protection current is still counted in `circuitos`, so it still
                // counts toward the residual-current groups.
                continue;
            }
            const auto d =
                CalculoCortocircuito::dispositivoDe(e.protecciones.dispositivos[bloque - 1].value(i))
                    .value_or(CalculoCortocircuito::dispositivoPorDefecto(bloque));
            // A fuse is counted once per phase, and a breaker once for all its poles. Both are
            // multiplied by the dwellings for block 3.
            if (d == CalculoCortocircuito::Dispositivo::FusibleGG)
                r.anadir(Clase::Proteccion, prot, fusible(in, false), QStringLiteral("ud"),
                         fasesDe(f[CuadroCircuitos::ColFases], fl) * veces, origen);
            else
                r.anadir(Clase::Proteccion, prot,
                         breaker(polos(f[CuadroCircuitos::ColFases], fl), in, d, poderCorte(bloque)),
                         QStringLiteral("ud"), veces, origen);
        }
        // Branch lines have no board of their own, so block 2 and boards without circuits get no
        // switch or residual-current device.
        if (bloque == 2 || circuitos == 0)
            continue;
        // The board's general switch (given for the memory's board) and one
        // residual-current device for every five circuits, as the diagram
        // draws them.
        const QString polosCuadro = trifasico ? QStringLiteral("3P+N") : QStringLiteral("1P+N");
        if (bloque == cuadroMemoria) {
            const double iga = Numeros::Val(c[16]);
            if (iga > 0)
                r.anadir(
                    Clase::Proteccion, prot,
                    breaker(polosCuadro, iga, CalculoCortocircuito::Dispositivo::CurvaC, poderCorte(bloque)),
                    QStringLiteral("ud"), veces, QStringLiteral("P"));
            else
                r.aviso(QCoreApplication::translate("Materiales",
                                                    "El cuadro de %1 (P): falta la intensidad del "
                                                    "Interruptor General Automático.")
                            .arg(CuadroCircuitos::tituloBloqueTraducido(bloque)));
        }
        // Every board takes its residual-current intensity from box 18.
        const double id = Numeros::Val(c[18]);
        if (id <= 0) {
            r.aviso(QCoreApplication::translate(
                        "Materiales", "El cuadro de %1 (P): falta la intensidad del interruptor diferencial.")
                        .arg(CuadroCircuitos::tituloBloqueTraducido(bloque)));
            continue;
        }
        // One device per five circuits, rounded up: 7 circuits give 2, times the dwellings for
        // block 3.
        const int grupos = (circuitos + 4) / 5;
        r.anadir(Clase::Proteccion, prot,
                 QStringLiteral("Interruptor diferencial %1 %2 A %3 mA")
                     .arg(polosCuadro, num(id), num(sensibilidad(bloque))),
                 QStringLiteral("ud"), grupos * veces, QStringLiteral("P"));
    }

    // The waste allowance of cables and conduit.
    for (Linea& linea : l.lineas)
        if (linea.clase != Clase::Proteccion)
            linea.merma = linea.cantidad * mermaPorcentaje / 100.0;
    // Apartados in their order, protections last.
    QStringList orden = {apartadoLinea};
    for (int bloque : {2, 1, 3, 4})
        orden << apartadoBloque(bloque);
    orden << prot;
    // Stable, so lines keep their counting order within one apartado and class.
    std::stable_sort(l.lineas.begin(), l.lineas.end(), [&orden](const Linea& a, const Linea& b) {
        const auto ia = orden.indexOf(a.apartado), ib = orden.indexOf(b.apartado);
        if (ia != ib)
            return ia < ib;
        return static_cast<int>(a.clase) < static_cast<int>(b.clase);
    });
    return l;
}

QVector<Linea> Lista::delApartado(const QString& apartado) const
{
    QVector<Linea> out;
    for (const Linea& l : lineas)
        if (l.apartado == apartado)
            out.append(l);
    return out;
}

// Adds quantities without the waste, as `texto` shows them under "Total cables".
double Lista::metrosApartado(const QString& apartado, Clase clase) const
{
    double m = 0;
    for (const Linea& l : lineas)
        if (l.apartado == apartado && l.clase == clase)
            m += l.cantidad;
    return m;
}

// Apartados in the order their first line appears, which after `calcular` is the sorted order.
QStringList Lista::apartados() const
{
    QStringList out;
    for (const Linea& l : lineas)
        if (!out.contains(l.apartado))
            out.append(l.apartado);
    return out;
}

QVector<Linea> Lista::totales() const
{
    QVector<Linea> out;
    for (const Linea& l : lineas) {
        // Merges across apartados by class and designation alone, so equal cables from different
        // blocks add up, with their rows joined. The result is grouped by class in a stable order.
        auto it = std::find_if(out.begin(), out.end(), [&l](const Linea& o) {
            return o.clase == l.clase && o.designacion == l.designacion;
        });
        if (it == out.end()) {
            Linea t = l;
            t.apartado = QStringLiteral("Total");
            out.append(t);
            continue;
        }
        it->cantidad += l.cantidad;
        it->merma += l.merma;
        for (const QString& f : l.filas)
            if (!it->filas.contains(f))
                it->filas.append(f);
    }
    std::stable_sort(out.begin(), out.end(), [](const Linea& a, const Linea& b) {
        return static_cast<int>(a.clase) < static_cast<int>(b.clase);
    });
    return out;
}

// ------------------------------------------------------------- settings

double mermaAjustes()
{
    const QString t = Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                                    QStringLiteral("MermaMateriales"));
    // An explicit "0" is accepted apart, because `decimal` rejects zero. Unreadable text or 100
    // and above give `kMermaPorDefecto`: "5" gives 5, "150" gives the default.
    if (t.trimmed() == QLatin1String("0"))
        return 0;
    const auto v = decimal(t);
    return v && *v < 100 ? *v : kMermaPorDefecto;
}

void guardarMermaAjustes(double porcentaje)
{
    Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                     QStringLiteral("MermaMateriales"), Numeros::texto(porcentaje));
}

// ------------------------------------------------------------------ text

QString cantidadTexto(double v, const QString& unidad)
{
    // Units are whole numbers, and metres show one decimal.
    return unidad == QLatin1String("ud") ? Numeros::formatear(v, QStringLiteral("0"))
                                         : Numeros::formatear(v, QStringLiteral("0.0"));
}

namespace {

QStringList columnas(const Linea& l)
{
    const bool ud = l.unidad == QLatin1String("ud");
    return {l.apartado,
            l.designacion,
            l.unidad,
            cantidadTexto(l.cantidad, l.unidad),
            ud ? QString() : cantidadTexto(l.merma, l.unidad),
            cantidadTexto(l.total(), l.unidad),
            l.filas.join(QLatin1Char(' '))};
}

} // namespace

QString texto(const Lista& l)
{
    QStringList out;
    // The header carries the percentage in use, and each apartado ends with its cable metres when
    // there are any.
    out << QStringLiteral("Apartado\tDesignación\tUd\tCantidad\tMerma %1 %\tTotal\tFilas")
               .arg(num(l.mermaPorcentaje));
    for (const QString& a : l.apartados()) {
        for (const Linea& linea : l.delApartado(a))
            out << columnas(linea).join(QLatin1Char('\t'));
        const double m = l.metrosApartado(a, Clase::Cable);
        if (m > 0)
            out << QStringLiteral("%1\tTotal cables\tm\t%2").arg(a, cantidadTexto(m, QStringLiteral("m")));
    }
    return out.join(QLatin1Char('\n'));
}

QString csv(const Lista& l)
{
    // A field containing a semicolon, a quote or a newline is quoted, with its quotes doubled. Any
    // other field is written as it is.
    auto campo = [](QString t) {
        if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))) {
            t.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + t + QLatin1Char('"');
        }
        return t;
    };
    QStringList out;
    out << QStringLiteral("Apartado;Designación;Ud;Cantidad;Merma;Total;Filas");
    // Every line comes first, then the totals, all in one table. Every row, the last included,
    // ends in CRLF.
    for (const Linea& linea : l.lineas + l.totales()) {
        QStringList c = columnas(linea);
        for (QString& t : c)
            t = campo(t);
        out << c.join(QLatin1Char(';'));
    }
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace Materiales
