/*
 * Computes the short-circuit and protection checks of an installation, and reads and writes its
 * Protecciones table. leerEntrada gathers an Entrada from the memory boxes, the circuit grid
 * blocks and Protecciones. calcular then works through the C.G.P. line, each board in the order 1,
 * 4, 3, 2 with the resistance of its path, every circuit row of that board, and finally the
 * earthing. A datum that is missing goes into the row's faltan list, while a check that fails goes
 * into its hallazgos list; both also go into the result's overall list. aviso and tablaTexto
 * present the result, and borrarFila/anadirFila keep the per-row lists aligned with the grid's
 * rows.
 */
#include "memory/CalculoCortocircuito.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "memory/Calculos.h"
#include "memory/CuadroCircuitos.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace CalculoCortocircuito {

using CuadroCircuitos::Fila;

// The 20 °C resistivity gives the lowest resistance, hence the highest fault current. Example: 10
// m of 16 mm² copper gives 10 / 56 / 16 ≈ 0.0112 Ω.
double resistividad20(Material m)
{
    return m == Material::Aluminio ? 1.0 / 35 : 1.0 / 56;
}

// The hot resistivities are higher and are used for the minimum fault current and the protected
// length.
double resistividadCaliente(Material m, Aislamiento a)
{
    if (a == Aislamiento::Termoplastico)
        return m == Material::Aluminio ? 1.0 / 30 : 1.0 / 48;
    return m == Material::Aluminio ? 1.0 / 28 : 1.0 / 44;
}

Aislamiento aislamientoDe(const QString& texto)
{
    // An empty text, or any sign of a 0.6/1 kV cable (1000, 0,6, KV, an RZ or RV prefix, XLPE),
    // gives thermoset; anything else gives thermoplastic.
    const QString t = texto.trimmed().toUpper();
    if (t.isEmpty())
        return Aislamiento::Termoestable;
    if (t.contains(QLatin1String("1000")) || t.contains(QLatin1String("0,6")) ||
        t.contains(QLatin1String("0.6")) || t.contains(QLatin1String("KV")) ||
        t.startsWith(QLatin1String("RZ")) || t.startsWith(QLatin1String("RV")) ||
        t.contains(QLatin1String("XLPE")))
        return Aislamiento::Termoestable;
    return Aislamiento::Termoplastico;
}

namespace {

// "3x150+1x95": groups of count x section joined by "+".
struct Grupo {
    int numero;
    double seccion;
};
QVector<Grupo> grupos(const QString& conductores)
{
    // Each "+"-separated part is read as count, "x", "X" or "×", then the section. "3x150+1x95"
    // gives {3,150} and {1,95}; a part such as "T" matches nothing and is skipped. A point is
    // turned into a comma before leerDecimal reads the figure.
    static const QRegularExpression re(QStringLiteral("(\\d+)\\s*[xX×]\\s*(\\d+(?:[.,]\\d+)?)"));
    QVector<Grupo> out;
    for (const QString& parte : conductores.split(QLatin1Char('+'))) {
        const auto m = re.match(parte);
        if (!m.hasMatch())
            continue;
        QString s = m.captured(2);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        const auto v = Numeros::leerDecimal(s);
        // Groups whose section does not read as above 0 are dropped, so "3x0" yields no group at
        // all.
        if (v && *v > 0)
            out.append({m.captured(1).toInt(), *v});
    }
    return out;
}

} // namespace

std::optional<double> seccionNeutro(const QString& conductores)
{
    const QVector<Grupo> g = grupos(conductores);
    // Three phases and a separate single conductor: the neutral.
    if (g.size() >= 2 && g[0].numero == 3 && g[1].numero == 1)
        return g[1].seccion;
    return std::nullopt;
}

std::optional<double> seccionFormula(const QString& conductores)
{
    const QVector<Grupo> g = grupos(conductores);
    if (g.isEmpty())
        return std::nullopt;
    return g[0].seccion;
}

bool sinNeutro(const QString& conductores)
{
    const QVector<Grupo> g = grupos(conductores);
    // "3x6+T" counts as without neutral, while "3x6+1x6" and "2x6" do not.
    return !g.isEmpty() && g[0].numero == 3 && !(g.size() >= 2 && g[1].numero == 1);
}

bool formulaAluminio(const QString& conductores)
{
    return Calculos::conductorAluminio(conductores);
}

std::optional<Dispositivo> dispositivoDe(const QString& texto)
{
    // Only the exact letters B, C, D or GG (any case) are recognized; anything else gives nullopt,
    // and callers fall back to dispositivoPorDefecto.
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("B"))
        return Dispositivo::CurvaB;
    if (t == QLatin1String("C"))
        return Dispositivo::CurvaC;
    if (t == QLatin1String("D"))
        return Dispositivo::CurvaD;
    if (t == QLatin1String("GG"))
        return Dispositivo::FusibleGG;
    return std::nullopt;
}

QString textoDispositivo(Dispositivo d)
{
    // FusibleGG leaves the switch and falls to the "gG" return below.
    switch (d) {
    case Dispositivo::CurvaB:
        return QStringLiteral("B");
    case Dispositivo::CurvaC:
        return QStringLiteral("C");
    case Dispositivo::CurvaD:
        return QStringLiteral("D");
    case Dispositivo::FusibleGG:
        break;
    }
    return QStringLiteral("gG");
}

QString nombreDispositivo(Dispositivo d)
{
    return d == Dispositivo::FusibleGG ? QStringLiteral("Fusible gG")
                                       : QStringLiteral("Curva ") + textoDispositivo(d);
}

QString nombreDispositivoTraducido(Dispositivo d)
{
    return d == Dispositivo::FusibleGG
               ? QCoreApplication::translate("CalculoCortocircuito", "Fusible gG")
               : QCoreApplication::translate("CalculoCortocircuito", "Curva %1").arg(textoDispositivo(d));
}

int multiploDisparo(Dispositivo d)
{
    // Fuses return 0 because their tripping current comes from fusion5s, not from a multiple of
    // In.
    switch (d) {
    case Dispositivo::CurvaB:
        return 5;
    case Dispositivo::CurvaC:
        return 10;
    case Dispositivo::CurvaD:
        return 20;
    case Dispositivo::FusibleGG:
        break;
    }
    return 0;
}

Dispositivo dispositivoPorDefecto(int bloque)
{
    // Block 2 (the branch lines) defaults to gG fuses; every other block defaults to curve C.
    return bloque == 2 ? Dispositivo::FusibleGG : Dispositivo::CurvaC;
}

std::optional<double> fusion5s(double in)
{
    static const std::pair<double, double> tabla[] = {
        {16, 65},   {20, 85},   {25, 110},  {32, 150},   {40, 190},   {50, 250},   {63, 320},  {80, 425},
        {100, 580}, {125, 715}, {160, 950}, {200, 1250}, {250, 1650}, {315, 2200}, {400, 2840}};
    // A rating is matched to the first table rating at or above it: 35 A falls on the 40 A row and
    // gives 190 A. Ratings above 400 A give nullopt, and calcular reports that as its own finding.
    if (in <= 0)
        return std::nullopt;
    for (const auto& [calibre, corriente] : tabla)
        if (in <= calibre)
            return corriente;
    return std::nullopt;
}

std::optional<double> corrienteDisparo(Dispositivo d, double in)
{
    if (in <= 0)
        return std::nullopt;
    if (d == Dispositivo::FusibleGG)
        return fusion5s(in);
    // For breakers the tripping current is the curve's multiple: curve C at 16 A gives 160 A.
    return multiploDisparo(d) * in;
}

double iccMaxima(double rFase20, std::optional<double> iccRedKA)
{
    // The distributor's Icc is turned into the resistance that would give it, u / (Icc·1000), and
    // added in front of the conductor's. At zero conductor resistance the result is then exactly
    // the stated Icc: 10 kA gives 10000 A.
    const double u = kFactor * kTension;
    double r = rFase20;
    if (iccRedKA && *iccRedKA > 0)
        r += u / (*iccRedKA * 1000.0);
    // Zero resistance with no stated Icc gives 0 rather than a division by zero.
    return r > 0 ? u / r : 0.0;
}

double iccMinima(double rBucle, bool entreFases)
{
    // Without a neutral the fault is phase to phase, so the line voltage kTensionFases drives the
    // loop instead of kTension.
    return rBucle > 0 ? kFactor * (entreFases ? kTensionFases : kTension) / rBucle : 0.0;
}

double longitudMaxima(double disparo, double rAguasArriba, double rPorMetro, bool entreFases)
{
    if (disparo <= 0 || rPorMetro <= 0)
        return 0.0;
    const double u = kFactor * (entreFases ? kTensionFases : kTension);
    // This solves u / (R upstream + rPorMetro·L) = disparo for L. The result is clamped at 0 when
    // the upstream resistance alone already keeps the current below the tripping current.
    return std::max(0.0, (u / disparo - rAguasArriba) / rPorMetro);
}

Alimenta alimentaPorNombre(const QString& nombre)
{
    // The name is matched in upper case. SERV or COMUN are tested first, so "LOCAL DE SERVICIOS"
    // gives Servicios; a name with no keyword gives Viviendas.
    const QString n = nombre.toUpper();
    if (n.contains(QLatin1String("SERV")) || n.contains(QLatin1String("COMUN")))
        return Alimenta::Servicios;
    for (const char* palabra : {"LOCAL", "OFICINA", "COMERCIAL", "INDUSTR", "NAVE", "TALLER"})
        if (n.contains(QLatin1String(palabra)))
            return Alimenta::Locales;
    return Alimenta::Viviendas;
}

QString textoAlimenta(Alimenta a)
{
    switch (a) {
    case Alimenta::Locales:
        return QCoreApplication::translate("CalculoCortocircuito", "Locales");
    case Alimenta::Servicios:
        return QCoreApplication::translate("CalculoCortocircuito", "Servicios Comunes");
    case Alimenta::Otro:
        return QCoreApplication::translate("CalculoCortocircuito", "Otro");
    case Alimenta::Viviendas:
    case Alimenta::SinElegir:
        break;
    }
    return QCoreApplication::translate("CalculoCortocircuito", "Viviendas");
}

std::optional<Alimenta> alimentaDe(const QString& guardado)
{
    // Only the stored codes 1, 3, 4 and 9 are recognized; anything else returns nullopt, so the
    // caller decides from the row's name.
    switch (guardado.trimmed().toInt()) {
    case 1:
        return Alimenta::Locales;
    case 3:
        return Alimenta::Viviendas;
    case 4:
        return Alimenta::Servicios;
    case 9:
        return Alimenta::Otro;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<QString> valorInutilizable(Valor campo, const QString& texto)
{
    const QString t = texto.trimmed();
    // An empty box is not unusable: the caller then takes the default value.
    if (t.isEmpty())
        return std::nullopt;
    const char* mensaje = nullptr; // %1 the text, %2 the largest value
    double maximo = 0;
    switch (campo) {
    case Valor::IccRed:
        mensaje =
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "«%1» no vale para la Icc en la C.G.P. (kA): escriba un número mayor que 0 "
                              "y no mayor que %2, con coma decimal.");
        maximo = 100;
        break;
    case Valor::PoderCorte:
        mensaje =
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "«%1» no vale para el poder de corte (kA): escriba un número mayor que 0 y "
                              "no mayor que %2, con coma decimal.");
        maximo = 100;
        break;
    case Valor::Sensibilidad:
        mensaje =
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "«%1» no vale para la sensibilidad (mA): escriba un número mayor que 0 y no "
                              "mayor que %2, con coma decimal.");
        maximo = 3000;
        break;
    }
    // Only plain digits with an optional decimal comma pass, so "2.5", "30 mA" or "-1" are refused
    // before their range is checked.
    static const QRegularExpression numero(QStringLiteral("^\\d+(,\\d+)?$"));
    const auto v = numero.match(t).hasMatch() ? Numeros::leerDecimal(t) : std::nullopt;
    // The accepted range is (0, maximo]: 100 kA for Icc and breaking capacity, 3000 mA for
    // sensitivity.
    if (!v || !std::isfinite(*v) || *v <= 0 || *v > maximo)
        return QCoreApplication::translate("CalculoCortocircuito", mensaje)
            .arg(t, Numeros::formatear(maximo, QStringLiteral("0")));
    return std::nullopt;
}

Material materialFila(const Protecciones& p, int bloque, int fila, const QString& conductores)
{
    // An explicit per-row choice of AL or CU wins. Any other value, or a block outside 1–4, leaves
    // the decision to the formula's aluminium marker.
    const QString elegido =
        bloque >= 1 && bloque <= 4 ? p.materiales[bloque - 1].value(fila - 1).trimmed().toUpper() : QString();
    if (elegido == QLatin1String("AL"))
        return Material::Aluminio;
    if (elegido == QLatin1String("CU"))
        return Material::Cobre;
    return formulaAluminio(conductores) ? Material::Aluminio : Material::Cobre;
}

Alimenta alimentaFila(const Protecciones& p, int fila, const QString& nombre, bool* propuesto)
{
    // *propuesto is set when no usable stored code exists and the feed was guessed from the row's
    // name.
    const auto a = alimentaDe(p.alimenta.value(fila - 1));
    if (propuesto)
        *propuesto = !a.has_value();
    return a.value_or(alimentaPorNombre(nombre));
}

bool Protecciones::vacia() const
{
    auto vacias = [](const QVector<QString>& v) {
        return std::all_of(v.begin(), v.end(), [](const QString& t) { return t.trimmed().isEmpty(); });
    };
    // The test covers every field that guardar would write, including the humid-room flags, so
    // true means guardar would write no row.
    if (!iccRed.trimmed().isEmpty() || !vacias(alimenta))
        return false;
    for (int b = 0; b < 4; ++b)
        if (!poderCorte[b].trimmed().isEmpty() || !sensibilidad[b].trimmed().isEmpty() || humedos[b] ||
            !vacias(dispositivos[b]) || !vacias(materiales[b]))
            return false;
    return true;
}

const ResultadoCircuito* Resultado::circuito(int bloque, int fila) const
{
    // The search is linear over boards and rows and returns nullptr when that board or row has no
    // result.
    for (const ResultadoCuadro& c : cuadros)
        if (c.bloque == bloque)
            for (const ResultadoCircuito& r : c.circuitos)
                if (r.fila == fila)
                    return &r;
    return nullptr;
}

QString nombreCuadro(int bloque)
{
    return CuadroCircuitos::tituloBloque(bloque);
}

QString amperios(double a)
{
    return Numeros::formatear(a, QStringLiteral("0"));
}

QString kiloamperios(double a)
{
    // The value is divided by 1000 and given two decimals: 6234 A prints as 6.23 kA.
    return Numeros::formatear(a / 1000.0, QStringLiteral("0.00"));
}

namespace {

// " de las Instalaciones", as the circuit checks name the blocks.
QString num(double v, const char* mascara = "0.##")
{
    return Numeros::formatear(v, QString::fromLatin1(mascara));
}

std::optional<double> decimal(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The stored form is tried first. A figure with a point is refused outright, and otherwise the
    // leading number is taken, only when it is positive.
    if (auto v = Numeros::leerGuardado(t))
        return v;
    // Never a guess on a point ("2.5" is 2,5 to one reader and 25 to another);
    // a box that holds a unit after its figure ("30 mA") reads by its digits.
    if (Numeros::esNumeroDudoso(t))
        return std::nullopt;
    const double v = Numeros::Val(t);
    if (v > 0)
        return v;
    return std::nullopt;
}

// One conductor run: material, insulation, length (m), sections (mm²).
// Lengths and sections that are empty, zero or negative are missing.
struct Tramo {
    Material material = Material::Cobre;
    Aislamiento aislamiento = Aislamiento::Termoestable;
    std::optional<double> longitud;
    std::optional<double> seccion;
    double neutro = 0;       // the neutral's section (the phase's when not reduced)
    bool entreFases = false; // three phases without neutral
    // A run takes part in resistance sums only when both its length and its section are known.
    bool completo() const { return longitud && seccion; }
    // Ω of the phase conductor at 20 °C.
    double fase20() const { return completo() ? resistividad20(material) * *longitud / *seccion : 0.0; }
    // Ω per metre of the hot loop: phase and neutral, or two phases.
    double porMetro(bool fases) const
    {
        // Only the section is needed, so the protected length can be computed even when the length
        // is missing. Example: 2.5 mm² copper, thermoplastic, with full neutral gives
        // (1/48)·(1/2.5 + 1/2.5) ≈ 0.0167 Ω/m.
        if (!seccion)
            return 0.0;
        return resistividadCaliente(material, aislamiento) *
               (fases ? 2.0 / *seccion : 1.0 / *seccion + 1.0 / neutro);
    }
    double bucle(bool fases) const { return completo() ? *longitud * porMetro(fases) : 0.0; }
};

std::optional<double> positivo(const QString& texto)
{
    const auto v = decimal(texto);
    if (v && *v > 0 && std::isfinite(*v))
        return v;
    return std::nullopt;
}

Tramo tramo(Material m, const QString& seccion, const QString& conductores, const QString& longitud,
            const QString& aislamiento)
{
    Tramo t;
    t.material = m;
    t.aislamiento = aislamientoDe(aislamiento);
    // A length that is empty, zero, negative or unreadable stays unset and counts as missing.
    t.longitud = positivo(longitud);
    // The formula is read only when it can tell something: a reduced
    // neutral ("+1x95"), no neutral, or the section of an empty cell.
    const QVector<Grupo> g = grupos(conductores);
    if (const auto s = positivo(seccion))
        t.seccion = s;
    else if (!seccion.trimmed().isEmpty())
        t.seccion = std::nullopt; // "0" or unreadable: missing, never the formula's
    else if (!g.isEmpty())
        t.seccion = g[0].seccion;
    // A cell that states the section does not stop a reduced neutral being read: section 120 with
    // "3x150+1x95" gives a neutral of 95.
    t.entreFases = sinNeutro(conductores);
    t.neutro = t.seccion ? *t.seccion : 0.0;
    if (g.size() >= 2 && g[0].numero == 3 && g[1].numero == 1)
        t.neutro = g[1].seccion;
    return t;
}

Tramo tramoFila(const Entrada& e, int bloque, int fila)
{
    // There is no range check: callers pass only a block of 1–4 and a row that exists in that
    // block.
    const Fila& f = e.bloques[bloque - 1][fila - 1];
    return tramo(materialFila(e.protecciones, bloque, fila, f[CuadroCircuitos::ColConductores]),
                 f[CuadroCircuitos::ColSeccion], f[CuadroCircuitos::ColConductores],
                 f[CuadroCircuitos::ColLongitud], f[CuadroCircuitos::ColAislamiento]);
}

bool hayCircuitos(const QVector<Fila>& filas)
{
    return std::any_of(filas.begin(), filas.end(), [](const Fila& f) { return hayCircuito(f); });
}

} // namespace

QString circuitoDe(int bloque, int fila)
{
    switch (bloque) {
    case 1:
        return QCoreApplication::translate("CalculoCortocircuito", "circuito nº %1 de las Instalaciones")
            .arg(fila);
    case 2:
        return QCoreApplication::translate("CalculoCortocircuito",
                                           "circuito nº %1 de las Derivaciones Individuales")
            .arg(fila);
    case 3:
        return QCoreApplication::translate("CalculoCortocircuito", "circuito nº %1 de las Viviendas Tipo")
            .arg(fila);
    default:
        return QCoreApplication::translate("CalculoCortocircuito", "circuito nº %1 de los Servicios Comunes")
            .arg(fila);
    }
}

QString deBloque(int bloque)
{
    switch (bloque) {
    case 1:
        return QStringLiteral(" de las Instalaciones");
    case 2:
        return QStringLiteral(" de las Derivaciones Individuales");
    case 3:
        return QStringLiteral(" de las Viviendas Tipo");
    default:
        return QStringLiteral(" de los Servicios Comunes");
    }
}

// This exposes the file-local positivo reading: finite and above 0, otherwise nullopt.
std::optional<double> cifraPositiva(const QString& texto)
{
    return positivo(texto);
}

// The current the overload check compares with In: P / U for the circuits
// of a dwelling (block 3) and for a single-phase branch line at one of the
// grades' powers, as the regulation defines a grade (U · In); elsewhere the
// row's computed intensity.
double intensidadComprobacion(int bloque, const Fila& f)
{
    const double ib = decimal(f[CuadroCircuitos::ColIntensidad]).value_or(0);
    const auto p = positivo(f[CuadroCircuitos::ColPotencia]);
    const auto u = positivo(f[CuadroCircuitos::ColTension]);
    const bool trifasica = f[CuadroCircuitos::ColFases].trimmed().toUpper().startsWith(QLatin1String("TRI"));
    // Rows without a power or voltage, and three-phase rows, keep the grid's intensity.
    if (!p || !u || trifasica)
        return ib;
    static const double grados[] = {5750, 7360, 9200, 11500, 14490};
    // A branch line's power is taken as a grade only when it lies within 0.5 W of one of the
    // listed grade powers.
    const bool grado =
        std::any_of(std::begin(grados), std::end(grados), [&](double g) { return std::abs(g - *p) < 0.5; });
    // Examples: a block 3 circuit of 2300 W at 230 V checks 10 A; a block 2 row of 9200 W at 230 V
    // checks 40 A.
    if (bloque == 3 || (bloque == 2 && grado))
        return *p / *u;
    return ib;
}

bool hayCircuito(const Fila& f)
{
    // A row counts as a circuit as soon as its section, length or PIA cell holds text; a row with
    // a name alone does not.
    return !f[CuadroCircuitos::ColSeccion].trimmed().isEmpty() ||
           !f[CuadroCircuitos::ColLongitud].trimmed().isEmpty() ||
           !f[CuadroCircuitos::ColPIA].trimmed().isEmpty();
}

bool tipoVivienda(const QString& tipo)
{
    // The type matches only when its first word is E or F and its second word is exactly "1".
    const QStringList partes = tipo.trimmed().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (partes.size() < 2 || partes[1] != QLatin1String("1"))
        return false;
    return partes[0] == QLatin1String("E") || partes[0] == QLatin1String("F");
}

bool tension24V(const QString& tipo, const CuadroCircuitos::Bloques& bloques)
{
    // The 24 V contact-voltage limit applies by installation type or as soon as the dwelling block
    // (index 2) has any circuit.
    return tipoVivienda(tipo) || hayCircuitos(bloques[2]);
}

Resultado calcular(const Entrada& e)
{
    Resultado r;
    const Memoria::Cajas& c = e.cajas;
    // With no circuit in any block, the result keeps its defaults with an empty board list, and
    // the annex then says there is nothing to compute.
    if (!std::any_of(e.bloques.begin(), e.bloques.end(),
                     [](const QVector<Fila>& f) { return hayCircuitos(f); }))
        return r; // no board, nothing to compute

    auto anadir = [&r](QStringList& lista, const QString& linea) {
        // Failed checks are never de-duplicated: each one goes both to its row's list and to the
        // overall list.
        lista.append(linea);
        r.hallazgos.append(linea);
    };
    // A missing datum may stop several figures: listed once.
    auto falta = [&r](QStringList& lista, const QString& linea) {
        if (!lista.contains(linea))
            lista.append(linea);
        if (!r.hallazgos.contains(linea))
            r.hallazgos.append(linea);
    };

    const QVector<Fila>& derivaciones = e.bloques[1];
    // The installation is treated as a building when the branch-lines block has circuits; that
    // choice selects the sentences and the path used below.
    r.edificio = hayCircuitos(derivaciones);
    // A stated value that cannot be used is never replaced by a default.
    QStringList inutilizables;
    // An unusable Icc text is listed as missing once, and later added to every board's faltan, so
    // no board's maximum is computed from an ignored figure. iccRed stays unset in that case.
    if (const auto m = valorInutilizable(Valor::IccRed, e.protecciones.iccRed))
        falta(inutilizables, QCoreApplication::translate("CalculoCortocircuito",
                                                         "- %1 Corríjala en la pantalla Protecciones.\n")
                                 .arg(*m));
    else if (const auto red = positivo(e.protecciones.iccRed))
        r.iccRed = *red;

    // The general supply line (the branch line of a single installation),
    // from the C.G.P.
    // The line's sentences, whole for either line: %1 ... the figures.
    auto deLinea = [&r](const char* lga, const char* di) {
        // The two sentences are marked with QT_TRANSLATE_NOOP and translated here, once the line
        // type is known.
        return QCoreApplication::translate("CalculoCortocircuito", r.edificio ? lga : di);
    };
    // The line is aluminium when box 13 says AL or when the formula in box 57 marks aluminium.
    const Material materialLinea = c[13].trimmed().toUpper() == QLatin1String("AL") || formulaAluminio(c[57])
                                       ? Material::Aluminio
                                       : Material::Cobre;
    // By tramo's parameter order, box 59 is the section, 57 the formula, 69 the length and 61 the
    // insulation.
    const Tramo linea = tramo(materialLinea, c[59], c[57], c[69], c[61]);
    ResultadoLinea& rl = r.linea;
    // What the line lacks for its length and section is also what every
    // board's path lacks.
    QStringList faltaTramoLinea;
    // The line's missing length and section are kept apart because they are copied into every
    // board's missing list later on.
    if (!linea.longitud)
        faltaTramoLinea.append(deLinea(
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "- Falta la longitud de la línea general de alimentación (casilla 69).\n"),
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "- Falta la longitud de la derivación individual (casilla 69).\n")));
    if (!linea.seccion)
        faltaTramoLinea.append(deLinea(
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "- Falta la sección de la línea general de alimentación (casilla 59).\n"),
            QT_TRANSLATE_NOOP("CalculoCortocircuito",
                              "- Falta la sección de la derivación individual (casilla 59).\n")));
    for (const QString& l : faltaTramoLinea)
        falta(rl.faltan, l);
    if (linea.completo())
        rl.r20 = linea.fase20();

    // The fuses of the C.G.P. protect the line: Ib ≤ In ≤ 0,9 · Iz, and its
    // minimum current melts them within 5 s.
    rl.in = positivo(c[10]).value_or(0);
    // Zero or unreadable values become 0, and each of them is reported as missing just below.
    rl.iz = positivo(c[65]).value_or(0);
    rl.ib = positivo(c[55]).value_or(0);
    if (rl.in <= 0)
        falta(rl.faltan, QCoreApplication::translate(
                             "CalculoCortocircuito",
                             "- Falta la intensidad de los fusibles de la C.G.P. (casilla 10).\n"));
    if (rl.iz <= 0)
        falta(rl.faltan,
              deLinea(QT_TRANSLATE_NOOP("CalculoCortocircuito", "- Falta la intensidad admisible de la línea "
                                                                "general de alimentación (casilla 65).\n"),
                      QT_TRANSLATE_NOOP("CalculoCortocircuito", "- Falta la intensidad admisible de la "
                                                                "derivación individual (casilla 65).\n")));
    if (rl.ib <= 0)
        falta(
            rl.faltan,
            deLinea(QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                      "- Falta la intensidad de cálculo de la línea general de alimentación "
                                      "(casilla 55): indique la potencia prevista de la instalación.\n"),
                    QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                      "- Falta la intensidad de cálculo de la derivación individual (casilla "
                                      "55): indique la potencia prevista de la instalación.\n")));
    // The design current must not exceed the C.G.P. fuses.
    if (rl.in > 0 && rl.ib > rl.in)
        anadir(
            rl.hallazgos,
            deLinea(QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                      "- La intensidad de cálculo de la línea general de alimentación (Ib = "
                                      "%1 A) es mayor que la de los fusibles de la C.G.P. (In = %2 A).\n"),
                    QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                      "- La intensidad de cálculo de la derivación individual (Ib = %1 A) "
                                      "es mayor que la de los fusibles de la C.G.P. (In = %2 A).\n"))
                .arg(num(rl.ib), num(rl.in)));
    // For fuses the limit is 0.9·Iz: with Iz 100 A, fuses of 100 A fail because they exceed 90 A.
    if (rl.in > 0 && rl.iz > 0 && rl.in > 0.9 * rl.iz)
        anadir(rl.hallazgos,
               deLinea(
                   QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                     "- Los fusibles de la C.G.P. (In = %1 A) son mayores que 0,9 veces la "
                                     "intensidad admisible de la línea general de alimentación (0,9 · Iz = "
                                     "%2 A).\n"),
                   QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                     "- Los fusibles de la C.G.P. (In = %1 A) son mayores que 0,9 veces la "
                                     "intensidad admisible de la derivación individual (0,9 · Iz = %2 A).\n"))
                   .arg(num(rl.in), num(0.9 * rl.iz)));
    // The line's minimum current uses only its own hot loop; nothing lies upstream of the C.G.P.
    if (linea.completo())
        rl.iccMin = iccMinima(linea.bucle(linea.entreFases), linea.entreFases);
    if (rl.in > 0) {
        // Fuses above 400 A have no melting current in the table, which is reported as a finding
        // rather than as missing data.
        rl.fusion = fusion5s(rl.in);
        if (!rl.fusion)
            anadir(rl.hallazgos,
                   QCoreApplication::translate("CalculoCortocircuito",
                                               "- Los fusibles de la C.G.P. (In = %1 A) pasan de "
                                               "400 A: la tabla de fusión en 5 s no los recoge.\n")
                       .arg(num(rl.in)));
    }
    // iccMin is set whenever the line is complete, so it can be dereferenced here. The line's
    // protected length has no upstream resistance.
    if (rl.fusion && linea.completo()) {
        rl.lmax = longitudMaxima(*rl.fusion, 0.0, linea.porMetro(linea.entreFases), linea.entreFases);
        if (*rl.iccMin < *rl.fusion)
            anadir(
                rl.hallazgos,
                deLinea(QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                          "- Los fusibles de la C.G.P. (In = %1 A) no funden en 5 s con la "
                                          "Icc mínima al final de la línea general de alimentación (%2 A < "
                                          "%3 A): la longitud máxima protegida es %4 m y tiene %5 m.\n"),
                        QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                          "- Los fusibles de la C.G.P. (In = %1 A) no funden en 5 s con la "
                                          "Icc mínima al final de la derivación individual (%2 A < %3 A): la "
                                          "longitud máxima protegida es %4 m y tiene %5 m.\n"))
                    .arg(num(rl.in), amperios(*rl.iccMin), amperios(*rl.fusion), num(*rl.lmax, "0.0"),
                         num(*linea.longitud)));
    }
    const double iga = positivo(c[16]).value_or(0);
    // The general breaker is compared with the line's Iz only in a single installation, where that
    // line is the branch line itself.
    if (!r.edificio && iga > 0 && rl.iz > 0 && iga > rl.iz)
        anadir(rl.hallazgos,
               QCoreApplication::translate("CalculoCortocircuito",
                                           "- El Interruptor General Automático (In = %1 A) es mayor que la "
                                           "intensidad admisible de la Derivación Individual (Iz = %2 A).\n")
                   .arg(num(iga), num(rl.iz)));

    // The branch lines, with the board each one feeds.
    QVector<Tramo> tramosDerivacion;
    QVector<Alimenta> alimentan;
    // Every branch-line row is added, empty ones included, so index i here matches derivaciones[i]
    // below.
    for (int f = 1; f <= derivaciones.size(); ++f) {
        tramosDerivacion.append(tramoFila(e, 2, f));
        alimentan.append(alimentaFila(e.protecciones, f, derivaciones[f - 1][CuadroCircuitos::ColNombre]));
    }

    // The board the memory's PROTECCIÓN frame describes.
    const int cuadroMemoria = hayCircuitos(e.bloques[2]) ? 3 : 1;
    // This order fixes the order of the boards in the annex, in the text table and in the overall
    // findings.
    const int orden[] = {1, 4, 3, 2};
    for (const int bloque : orden) {
        const QVector<Fila>& filas = e.bloques[bloque - 1];
        if (!hayCircuitos(filas))
            continue;
        ResultadoCuadro cuadro;
        cuadro.bloque = bloque;
        cuadro.nombre = nombreCuadro(bloque);
        // Each board starts out missing whatever the line's run is missing.
        cuadro.faltan = faltaTramoLinea;
        const QString nombreVisible = CuadroCircuitos::tituloBloqueTraducido(bloque);

        // The path from the C.G.P. to the start of the board: the line, and
        // in a building the branch lines that feed it (the shortest for the
        // maximum, the longest for the minimum).
        double r20 = linea.fase20();
        // rBucle is the phase-neutral loop and rFases the phase-phase loop, both starting with the
        // line's own.
        double rBucle = linea.bucle(false), rFases = linea.bucle(true);
        // In a building, every board except the branch-lines one adds the branch lines that feed
        // it. The branch-lines board sits right after the line.
        if (r.edificio && bloque != 2) {
            bool alguna = false;
            std::optional<double> menor;
            double mayorBucle = 0, mayorFases = 0;
            for (int i = 0; i < derivaciones.size(); ++i) {
                // A branch line feeds this board when its Alimenta value, taken as an integer,
                // equals the block number.
                if (!hayCircuito(derivaciones[i]) || static_cast<int>(alimentan[i]) != bloque)
                    continue;
                alguna = true;
                const Tramo& t = tramosDerivacion[i];
                if (!t.completo()) {
                    // Its own row names what is missing.
                    cuadro.faltan.append(QCoreApplication::translate(
                                             "CalculoCortocircuito",
                                             "- Faltan datos de la derivación individual que lo alimenta "
                                             "(circuito nº %1 de las Derivaciones Individuales).\n")
                                             .arg(i + 1));
                    continue;
                }
                // The maximum current takes the smallest cold resistance: with branch lines of
                // 0.02 and 0.05 Ω, 0.02 is added. The minimum current takes the largest hot loops.
                menor = menor ? std::min(*menor, t.fase20()) : t.fase20();
                mayorBucle = std::max(mayorBucle, t.bucle(false));
                mayorFases = std::max(mayorFases, t.bucle(true));
            }
            // When nothing feeds the board it is missing data, which blocks both of its currents.
            if (!alguna)
                falta(cuadro.faltan,
                      QCoreApplication::translate("CalculoCortocircuito",
                                                  "- Ninguna derivación individual alimenta el cuadro de %1: "
                                                  "elija cuál en la pantalla Protecciones.\n")
                          .arg(nombreVisible));
            // If no feeding branch line was complete, 0 is added, but faltan is then non-empty and
            // the maximum current is not computed.
            r20 += menor.value_or(0);
            rBucle += mayorBucle;
            rFases += mayorFases;
        }
        // What the circuits' minimum needs; the maximum also needs the
        // distributor's figure when one is stated.
        const QStringList faltaCamino = cuadro.faltan;
        // The path's missing items are captured before the unusable Icc is added: circuit minimums
        // depend only on the path, while the board's maximum also needs a usable Icc.
        cuadro.faltan += inutilizables;
        if (faltaCamino.isEmpty()) {
            cuadro.rBucle = rBucle;
            cuadro.rFases = rFases;
        }
        // The maximum current is computed only when nothing at all is missing.
        if (cuadro.faltan.isEmpty()) {
            cuadro.rMin20 = r20;
            cuadro.iccMax = iccMaxima(r20, r.iccRed);
            cuadro.iccRed = r.iccRed.has_value();
        }

        // Breaking capacity, sensitivity and contact voltage of the board.
        if (bloque != 2) {
            const int i = bloque - 1;
            // The board the memory describes (block 3 when dwellings have circuits, else block 1)
            // reads boxes 17 and 19; the other boards read the Protecciones screen.
            const QString pdc = bloque == cuadroMemoria ? c[17] : e.protecciones.poderCorte[i];
            const QString sens = bloque == cuadroMemoria ? c[19] : e.protecciones.sensibilidad[i];
            cuadro.datosMemoria = bloque == cuadroMemoria;
            // %1 the board, %2 what is wrong with the value, %3 the box.
            auto corregir = [&cuadro](const char* enMemoria, const char* enPantalla) {
                return QCoreApplication::translate("CalculoCortocircuito",
                                                   cuadro.datosMemoria ? enMemoria : enPantalla);
            };
            // The 24 V limit applies to installations needing it and to boards marked as humid;
            // otherwise the limit is 50 V.
            cuadro.tensionLimite = e.locales24V || e.protecciones.humedos[i] ? 24 : 50;
            // The memory's boxes are read as they always were ("30 mA" is
            // 30); the screen's values must be plain numbers.
            auto inutilizable = [&](Valor campo, const QString& t) {
                // A memory box that reads as a positive figure is accepted even with a unit ("30
                // mA"); anything else gets the strict screen check.
                return cuadro.datosMemoria && positivo(t) ? std::nullopt : valorInutilizable(campo, t);
            };
            // An unusable value is missing and never replaced. An empty box takes the default and
            // is flagged, which the annex marks with " *".
            if (const auto m = inutilizable(Valor::PoderCorte, pdc)) {
                falta(
                    cuadro.faltan,
                    corregir(QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                               "- Cuadro de %1: %2 Corríjalo en la casilla %3 de la Memoria "
                                               "Técnica I.\n"),
                             QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                               "- Cuadro de %1: %2 Corríjalo en la pantalla Protecciones.\n"))
                        .arg(nombreVisible, *m, QStringLiteral("17")));
            } else {
                const auto p = positivo(pdc);
                cuadro.poderCorte = p.value_or(kPoderCorte);
                cuadro.poderCortePorDefecto = !p;
            }
            if (const auto m = inutilizable(Valor::Sensibilidad, sens)) {
                falta(
                    cuadro.faltan,
                    corregir(QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                               "- Cuadro de %1: %2 Corríjala en la casilla %3 de la Memoria "
                                               "Técnica I.\n"),
                             QT_TRANSLATE_NOOP("CalculoCortocircuito",
                                               "- Cuadro de %1: %2 Corríjala en la pantalla Protecciones.\n"))
                        .arg(nombreVisible, *m, QStringLiteral("19")));
            } else {
                const auto s = positivo(sens);
                cuadro.sensibilidad = s.value_or(kSensibilidad);
                cuadro.sensibilidadPorDefecto = !s;
            }
            if (cuadro.poderCorte && *cuadro.poderCorte < kPoderCorteMinimo)
                anadir(cuadro.hallazgos, QCoreApplication::translate(
                                             "CalculoCortocircuito",
                                             "- El poder de corte de los dispositivos del cuadro de %1 (%2 "
                                             "kA) es menor que el mínimo de 4,5 kA.\n")
                                             .arg(nombreVisible, num(*cuadro.poderCorte)));
            // The breaking capacity is in kA and the Icc in A, hence the factor 1000: 6 kA fails
            // against an Icc of 7200 A.
            if (cuadro.iccMax && cuadro.poderCorte && *cuadro.poderCorte * 1000.0 < *cuadro.iccMax)
                anadir(cuadro.hallazgos,
                       QCoreApplication::translate(
                           "CalculoCortocircuito",
                           "- El poder de corte de los dispositivos del cuadro de %1 (%2 "
                           "kA) es menor que su Icc máxima (%3 kA).\n")
                           .arg(nombreVisible, num(*cuadro.poderCorte), kiloamperios(*cuadro.iccMax)));
        }

        // Every circuit of the board.
        const QVector<QString>& guardados = e.protecciones.dispositivos[bloque - 1];
        // f is the grid's 1-based row number, so the rows with no circuit still count in the
        // numbering.
        for (int f = 1; f <= filas.size(); ++f) {
            const Fila& fila = filas[f - 1];
            if (!hayCircuito(fila))
                continue;
            ResultadoCircuito rc;
            rc.fila = f;
            rc.nombre = fila[CuadroCircuitos::ColNombre];
            // A missing or unrecognized stored device takes the block's default and is flagged as
            // such.
            const auto d = dispositivoDe(guardados.value(f - 1));
            rc.dispositivo = d.value_or(dispositivoPorDefecto(bloque));
            rc.dispositivoPorDefecto = !d.has_value();
            rc.ib = intensidadComprobacion(bloque, fila);
            rc.in = positivo(fila[CuadroCircuitos::ColPIA]).value_or(0);
            rc.iz = positivo(fila[CuadroCircuitos::ColIMA]).value_or(0);
            const Tramo t = tramoFila(e, bloque, f);
            rc.material = t.material;
            rc.entreFases = t.entreFases;
            const QString aqui = circuitoDe(bloque, f);

            // What the figures need: the board's path, and the row's own cells.
            rc.faltan = faltaCamino;
            // These lists use falta, so a row missing both path and cell data names each item
            // once.
            if (!t.longitud)
                falta(rc.faltan,
                      QCoreApplication::translate("CalculoCortocircuito",
                                                  "- Falta la longitud del %1 (columna Longitud).\n")
                          .arg(aqui));
            if (!t.seccion)
                falta(rc.faltan, QCoreApplication::translate("CalculoCortocircuito",
                                                             "- Falta la sección del %1 (columna Sección).\n")
                                     .arg(aqui));
            if (rc.in <= 0)
                falta(rc.faltan, QCoreApplication::translate(
                                     "CalculoCortocircuito",
                                     "- Falta la intensidad de la protección del %1 (columna C/C "
                                     "PIA).\n")
                                     .arg(aqui));
            // The upstream loop follows the fault type of the circuit: phase-phase for runs
            // without a neutral, phase-neutral otherwise.
            const double rAguas = t.entreFases ? rFases : rBucle;
            // The minimum current needs both a complete path and the row's own length and section.
            if (faltaCamino.isEmpty() && t.completo())
                rc.iccMin = iccMinima(rAguas + t.bucle(t.entreFases), t.entreFases);
            // The tripping current needs only In; an In of 0 gives nullopt.
            rc.kIn = corrienteDisparo(rc.dispositivo, rc.in);
            if (rc.dispositivo == Dispositivo::FusibleGG && rc.in > 0 && !rc.kIn)
                anadir(rc.hallazgos, QCoreApplication::translate(
                                         "CalculoCortocircuito",
                                         "- El fusible gG del %1 (In = %2 A) pasa de 400 A: la tabla "
                                         "de fusión en 5 s no lo recoge.\n")
                                         .arg(aqui, num(rc.in)));
            // The protected length needs the section and the path but not the row's length.
            if (rc.kIn && faltaCamino.isEmpty() && t.seccion)
                rc.lmax = longitudMaxima(*rc.kIn, rAguas, t.porMetro(t.entreFases), t.entreFases);
            // The short-circuit finding is reported only when all three figures exist, so it can
            // quote them; the wording differs for fuses and breakers.
            if (rc.iccMin && rc.kIn && rc.lmax && *rc.iccMin < *rc.kIn) {
                if (rc.dispositivo == Dispositivo::FusibleGG)
                    anadir(rc.hallazgos, QCoreApplication::translate(
                                             "CalculoCortocircuito",
                                             "- El fusible gG del %1 (In = %2 A) no funde en 5 s: su "
                                             "Icc mínima (%3 A) es menor que %4 A; la longitud "
                                             "máxima protegida es %5 m y tiene %6 m.\n")
                                             .arg(aqui, num(rc.in), amperios(*rc.iccMin), amperios(*rc.kIn),
                                                  num(*rc.lmax, "0.0"), num(*t.longitud)));
                else
                    anadir(rc.hallazgos,
                           QCoreApplication::translate(
                               "CalculoCortocircuito",
                               "- El %1 no queda protegido contra cortocircuitos: su Icc mínima (%2 A) "
                               "es menor que %3 · In (%4 A); con el PIA de curva %5 la longitud "
                               "máxima protegida es %6 m y tiene %7 m.\n")
                               .arg(aqui, amperios(*rc.iccMin))
                               .arg(multiploDisparo(rc.dispositivo))
                               .arg(amperios(*rc.kIn), textoDispositivo(rc.dispositivo), num(*rc.lmax, "0.0"),
                                    num(*t.longitud)));
            }
            // Fuses must satisfy In ≤ 0.9·Iz and breakers In ≤ Iz. The breaker finding is also
            // recorded in yaComprobados, so aviso leaves it out.
            if (rc.dispositivo == Dispositivo::FusibleGG) {
                if (rc.in > 0 && rc.iz > 0 && rc.in > 0.9 * rc.iz)
                    anadir(rc.hallazgos,
                           QCoreApplication::translate(
                               "CalculoCortocircuito",
                               "- El fusible gG del %1 (In = %2 A) es mayor que 0,9 veces su intensidad "
                               "admisible (0,9 · Iz = %3 A).\n")
                               .arg(aqui, num(rc.in), num(0.9 * rc.iz)));
            } else if (rc.in > 0 && rc.iz > 0 && rc.in > rc.iz) {
                anadir(rc.hallazgos, QCoreApplication::translate(
                                         "CalculoCortocircuito",
                                         "- En el %1 la intensidad del PIA (In = %2 A) es mayor que "
                                         "la admisible (Iz = %3 A).\n")
                                         .arg(aqui, num(rc.in), num(rc.iz)));
                r.yaComprobados.append(rc.hallazgos.last());
            }
            // This check applies to every device, using the Ib chosen by intensidadComprobacion.
            if (rc.in > 0 && rc.ib > rc.in)
                anadir(rc.hallazgos,
                       QCoreApplication::translate("CalculoCortocircuito",
                                                   "- En el %1 la intensidad de cálculo (Ib = %2 A) es mayor "
                                                   "que la de su protección (In = %3 A).\n")
                           .arg(aqui, num(rc.ib), num(rc.in)));
            cuadro.circuitos.append(rc);
        }
        r.cuadros.append(cuadro);
    }

    // Earthing: each board's residual devices and contact voltage allow an
    // earth resistance; the smallest of them holds.
    for (const ResultadoCuadro& q : r.cuadros) {
        // Boards without a sensitivity (the branch-lines board) allow no earth resistance and are
        // skipped.
        if (!q.sensibilidad)
            continue;
        // Allowed resistance = contact voltage / sensitivity in A: 50 V with 300 mA gives about
        // 166.67 Ω, while 24 V with 30 mA gives 800 Ω.
        const double maxima = q.tensionLimite / (*q.sensibilidad / 1000.0);
        // The smallest allowed resistance wins, and its board's sensitivity and voltage are kept
        // for the messages.
        if (!r.resistenciaMaxima || maxima < *r.resistenciaMaxima) {
            r.resistenciaMaxima = maxima;
            r.sensibilidadMayor = *q.sensibilidad;
            r.tensionLimite = q.tensionLimite;
        }
    }
    r.resistenciaTierra = positivo(e.resistencia);
    // A missing earth resistance is reported only when some board allows a maximum to check it
    // against.
    if (r.resistenciaMaxima && !r.resistenciaTierra)
        r.hallazgos.append(QCoreApplication::translate("CalculoCortocircuito",
                                                       "- Falta la resistencia de la tierra de protección "
                                                       "(Certific.Instalación).\n"));
    // The message shows Rt · IΔn in volts against the limit, then the largest resistance that
    // would pass.
    if (r.resistenciaTierra && r.resistenciaMaxima && *r.resistenciaTierra > *r.resistenciaMaxima)
        r.hallazgos.append(
            QCoreApplication::translate("CalculoCortocircuito",
                                        "- La resistencia de la tierra (%1 Ω) por la sensibilidad del "
                                        "diferencial menos sensible (%2 mA) da %3 V, más de los %4 V "
                                        "admisibles: la resistencia no puede pasar de %5 Ω.\n")
                .arg(num(*r.resistenciaTierra), num(*r.sensibilidadMayor),
                     num(*r.resistenciaTierra * *r.sensibilidadMayor / 1000.0))
                .arg(r.tensionLimite)
                .arg(num(*r.resistenciaMaxima)));
    return r;
}

std::optional<PrevisionCargas::Aviso> aviso(const Resultado& r)
{
    QStringList lineas = r.hallazgos;
    // removeOne drops one copy for each line already checked, so a line that appears twice in
    // hallazgos keeps the other copy.
    for (const QString& l : r.yaComprobados)
        lineas.removeOne(l);
    if (lineas.isEmpty())
        return std::nullopt;
    return PrevisionCargas::Aviso{
        QCoreApplication::translate("CalculoCortocircuito",
                                    "Los cálculos de cortocircuito y protecciones señalan:\n\n") +
            lineas.join(QString()),
        QCoreApplication::translate("CalculoCortocircuito", kTituloAviso), Icono::Exclamacion};
}

QString tablaTexto(const Resultado& r)
{
    // Rows are separated by tabs: first the line, then each board, then each board's circuits. The
    // last column counts findings plus missing items.
    QStringList lineas{
        QStringLiteral("Cuadro\tCircuito\tIcc máx. (kA)\tIcc mín. (A)\tk·In (A)\tLmáx (m)\tHallazgos")};
    auto o = [](const std::optional<double>& v, QString (*f)(double)) {
        return v ? f(*v) : QStringLiteral("-");
    };
    auto metros = [](double v) { return Numeros::formatear(v, QStringLiteral("0.0")); };
    if (!r.cuadros.isEmpty())
        lineas << QStringList{QStringLiteral("C.G.P."),
                              r.edificio ? QStringLiteral("Línea General de Alimentación")
                                         : QStringLiteral("Derivación Individual"),
                              QString(),
                              o(r.linea.iccMin, amperios),
                              o(r.linea.fusion, amperios),
                              o(r.linea.lmax, metros),
                              QString::number(r.linea.hallazgos.size() + r.linea.faltan.size())}
                      .join(QLatin1Char('\t'));
    for (const ResultadoCuadro& q : r.cuadros) {
        lineas << QStringList{q.nombre,
                              QString(),
                              o(q.iccMax, kiloamperios),
                              QString(),
                              QString(),
                              QString(),
                              QString::number(q.hallazgos.size() + q.faltan.size())}
                      .join(QLatin1Char('\t'));
        for (const ResultadoCircuito& c : q.circuitos)
            lineas << QStringList{q.nombre,
                                  QStringLiteral("%1 %2").arg(c.fila).arg(c.nombre.trimmed()).trimmed(),
                                  QString(),
                                  o(c.iccMin, amperios),
                                  o(c.kIn, amperios),
                                  o(c.lmax, metros),
                                  QString::number(c.hallazgos.size() + c.faltan.size())}
                          .join(QLatin1Char('\t'));
    }
    QString t = lineas.join(QLatin1Char('\n'));
    if (r.hayHallazgos()) {
        t += QStringLiteral("\n\n") + r.hallazgos.join(QString());
        // chop(1) removes the newline that ends the last finding.
        t.chop(1);
    }
    return t;
}

// ------------------------------------------------------- table Protecciones

bool leer(Conexion& c, int id, Protecciones* p, QString* error)
{
    *p = Protecciones();
    Registros r;
    // The query is parameterized by id, and rows come sorted by block and circuit.
    if (!conectar(c, r,
                  QStringLiteral("Select Bloque, Circuito, Dispositivo, PoderCorte, Sensibilidad, IccRed, "
                                 "Material, Alimenta, Humedos from Protecciones where idInstalacion=? Order "
                                 "by Bloque, Circuito"),
                  false, {id})) {
        if (error)
            *error = r.ultimoError();
        return false;
    }
    // Block 0 holds the Icc and circuit 0 holds a board's values. Rows 1 to kMaxCircuitos hold
    // per-row choices; anything else is ignored.
    for (; !r.eof(); r.MoveNext()) {
        const int bloque = r.campo(0).toInt();
        const int circuito = r.campo(1).toInt();
        if (bloque == 0) {
            p->iccRed = r.texto(5);
            continue;
        }
        if (bloque < 1 || bloque > 4)
            continue;
        const int i = bloque - 1;
        if (circuito == 0) {
            p->poderCorte[i] = r.texto(3);
            p->sensibilidad[i] = r.texto(4);
            p->humedos[i] = r.campo(8).toInt() != 0;
        } else if (circuito >= 1 && circuito <= CuadroCircuitos::kMaxCircuitos) {
            // Blank values are not stored. The list grows so that index circuito−1 exists, and any
            // gaps hold empty strings.
            auto poner = [circuito](QVector<QString>& v, const QString& t) {
                if (t.trimmed().isEmpty())
                    return;
                if (v.size() < circuito)
                    v.resize(circuito);
                v[circuito - 1] = t;
            };
            poner(p->dispositivos[i], r.texto(2));
            poner(p->materiales[i], r.texto(6));
            // Only the branch lines store which board they feed; a null column gives an empty
            // entry.
            if (bloque == 2)
                poner(p->alimenta, r.campo(7).isNull() ? QString() : QString::number(r.campo(7).toInt()));
        }
    }
    return true;
}

namespace {

// Deleting row fila of a list that follows the rows of a grid.
void borrarDe(QVector<QString>& d, int fila)
{
    // A row past the end of the list changes nothing. Rows within the first kFilasPorPagina are
    // cleared in place so later rows keep their index; beyond that they are removed, and later
    // rows shift up by one.
    if (fila > d.size())
        return;
    if (fila <= CuadroCircuitos::kFilasPorPagina)
        d[fila - 1].clear();
    else
        d.removeAt(fila - 1);
}

void anadirA(QVector<QString>& d, int fila)
{
    // The slot at fila is only cleared; nothing is inserted and no other row moves.
    if (fila <= d.size())
        d[fila - 1].clear();
}

} // namespace

void borrarFila(Protecciones& p, int bloque, int fila)
{
    // An invalid block or row is ignored.
    if (bloque < 1 || bloque > 4 || fila < 1)
        return;
    borrarDe(p.dispositivos[bloque - 1], fila);
    borrarDe(p.materiales[bloque - 1], fila);
    if (bloque == 2)
        borrarDe(p.alimenta, fila);
}

void anadirFila(Protecciones& p, int bloque, int fila)
{
    if (bloque < 1 || bloque > 4 || fila < 1)
        return;
    anadirA(p.dispositivos[bloque - 1], fila);
    anadirA(p.materiales[bloque - 1], fila);
    if (bloque == 2)
        anadirA(p.alimenta, fila);
}

bool guardar(Conexion& c, int id, const Protecciones& p, QString* error)
{
    // Every row of the table in one step, named by its columns.
    const QStringList columnas = {QStringLiteral("idInstalacion"), QStringLiteral("Bloque"),
                                  QStringLiteral("Circuito"),      QStringLiteral("Dispositivo"),
                                  QStringLiteral("PoderCorte"),    QStringLiteral("Sensibilidad"),
                                  QStringLiteral("IccRed"),        QStringLiteral("Material"),
                                  QStringLiteral("Alimenta"),      QStringLiteral("Humedos")};
    QVector<QVariantList> filas;
    auto valor = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); };
    auto fila = [&](int bloque, int circuito, const QString& d, const QString& pdc, const QString& s,
                    const QString& red, const QString& material, const QVariant& alimenta,
                    const QVariant& humedos) {
        filas.append({id, bloque, circuito, valor(d), valor(pdc), valor(s), valor(red), valor(material),
                      alimenta, humedos});
    };
    // The Icc row is written only when the box has text; a board row only when it has a value or
    // is humid, with humid stored as −1 and otherwise as null.
    if (!p.iccRed.trimmed().isEmpty())
        fila(0, 0, {}, {}, {}, p.iccRed, {}, QVariant(), QVariant());
    for (int b = 1; b <= 4; ++b) {
        const int i = b - 1;
        if (!p.poderCorte[i].trimmed().isEmpty() || !p.sensibilidad[i].trimmed().isEmpty() || p.humedos[i])
            fila(b, 0, {}, p.poderCorte[i], p.sensibilidad[i], {}, {}, QVariant(),
                 p.humedos[i] ? QVariant(-1) : QVariant());
        // The row count is the longest per-row list, capped at kMaxCircuitos.
        const int n = std::max(
            {p.dispositivos[i].size(), p.materiales[i].size(), b == 2 ? p.alimenta.size() : qsizetype(0)});
        for (int f = 1; f <= std::min<int>(n, CuadroCircuitos::kMaxCircuitos); ++f) {
            const QString d = p.dispositivos[i].value(f - 1);
            const QString m = p.materiales[i].value(f - 1);
            const auto a = b == 2 ? alimentaDe(p.alimenta.value(f - 1)) : std::nullopt;
            // Rows with nothing to store are skipped, and an unrecognized feed code is dropped
            // rather than written.
            if (d.trimmed().isEmpty() && m.trimmed().isEmpty() && !a)
                continue;
            fila(b, f, d, {}, {}, {}, m, a ? QVariant(static_cast<int>(*a)) : QVariant(), QVariant());
        }
    }
    // reemplazarFilas writes the installation's complete set of Protecciones rows as built here in
    // a single call.
    return reemplazarFilas(c, QStringLiteral("Protecciones"), QStringLiteral("idInstalacion"), id, columnas,
                           filas, 110, error);
}

bool leerEntrada(Conexion& c, int id, Entrada* e, QString* error)
{
    *e = Entrada();
    Registros inst;
    // *error is written without a null check, so callers must pass one.
    if (!conectar(c, inst,
                  QStringLiteral("Select Resistencia, tipo from Instalaciones where idInstalacion=?"), false,
                  {id})) {
        *error = inst.ultimoError();
        return false;
    }
    if (inst.vacio()) {
        *error = mensajeNoExiste(c, id);
        return false;
    }
    e->resistencia = inst.texto(0);
    const QString tipo = inst.texto(1);
    Memoria::Cargada fila;
    bool existe = false;
    if (!Memoria::leer(c, id, &fila, &existe)) {
        *error = QCoreApplication::translate("CalculoCortocircuito",
                                             "No se pudo leer la memoria de la instalación %1.")
                     .arg(id);
        return false;
    }
    // When the installation has no stored memory, the boxes keep their default values; null boxes
    // are skipped.
    if (existe) {
        for (int n = 0; n < Memoria::kCajas; ++n)
            if (fila.cajas[n])
                e->cajas[n] = *fila.cajas[n];
        e->mate = fila.mate;
    }
    if (!CuadroCircuitos::leerBloques(c, id, &e->bloques, QStringLiteral("cortocircuito"))) {
        *error =
            QCoreApplication::translate("CalculoCortocircuito", "No se pudo leer el cuadro de circuitos.");
        return false;
    }
    // The 24 V rule depends on the blocks, so it is evaluated only after they are read.
    e->locales24V = tension24V(tipo, e->bloques);
    // Protecciones is read last, so a failure there leaves a partly filled Entrada.
    return leer(c, id, &e->protecciones, error);
}

} // namespace CalculoCortocircuito
