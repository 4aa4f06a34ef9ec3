#pragma once
// The materials list of an installation, derived from its memory: the
// cables of the general line, the branch lines and every circuit, the
// conduit that carries single-core conductors, and the protections counted
// per distinct device. A pure function of the memory boxes, the circuit rows
// and the stored protections; the prices come from a table of their own
// (Precios.h) and only value the list.
//
// Every line says which rows it comes from: "L" the general line (or the
// branch line of a single installation), "CGP" the general protection box,
// "P" the memory's PROTECCIÓN frame, and a block letter with the row number
// for the circuit rows: "I" Instalaciones, "D" Derivaciones Individuales,
// "V" Viviendas Tipo, "S" Servicios Comunes ("V3" is row 3 of the typical
// dwelling).

#include "memory/CalculoCortocircuito.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace Materiales {

inline constexpr double kMermaPorDefecto = 10.0; // % of cable and conduit added for waste

enum class Clase { Cable, Tubo, Proteccion };

struct Linea {
    Clase clase = Clase::Cable;
    QString apartado;    // "Línea General de Alimentación", "Viviendas Tipo", "Protecciones"...
    QString designacion; // "H07V-K 1x2,5 mm²", "Tubo corrugado Ø 20 mm", "Fusible gG NH00 160 A"
    QString unidad;      // "m" or "ud"
    double cantidad = 0; // metres laid or devices
    double merma = 0;    // metres added for waste (cables and conduit)
    QStringList filas;   // the rows it comes from, in the order met
    double total() const { return cantidad + merma; }
};

struct Lista {
    double mermaPorcentaje = kMermaPorDefecto;
    int viviendas = 1;     // the typical dwelling's rows count this many times
    QVector<Linea> lineas; // by apartado, then designation in the order met
    QStringList avisos;    // what could not be counted, each "- ...\n", naming what to fill
    // The lines of one apartado / its metres.
    QVector<Linea> delApartado(const QString& apartado) const;
    double metrosApartado(const QString& apartado, Clase clase) const;
    QStringList apartados() const; // in order
    // Every designation summed over the apartados: what is ordered.
    QVector<Linea> totales() const;
};

// The apartado of the protections.
inline constexpr const char* kProtecciones = "Protecciones";

// The protective conductor by the regulation's table: S ≤ 16 → S;
// 16 < S ≤ 35 → 16; S > 35 → S/2 taken up to the next standard section.
double seccionProteccion(double fase);

// What a conductor formula says: "2x+T", "4x16+T", "3F+N+T", "3x150+1x95",
// "2x2,5+T2,5", "5G6". nullopt when it cannot be read.
struct Formula {
    int fases = 0;                       // active conductors of the main group (phases, or phase + neutral)
    std::optional<double> seccion;       // their section when the formula states it
    int neutros = 0;                     // a separate neutral ("+N", "+1x95")
    std::optional<double> seccionNeutro; // its section when stated
    bool proteccion = false;             // "+T", "+TT", "T16", the G of "5G6"
    std::optional<double> seccionProteccion; // when stated
};
std::optional<Formula> leerFormula(const QString& texto);

// Outer diameter (mm) of the conduit for n conductors (1-5) of section s
// (mm²) by the regulation's conduit tables: method "A" (flexible, embedded),
// "B" (rigid, on the surface) or an underground run. nullopt beyond the tables.
enum class Canalizacion { Empotrada, Superficie, Enterrada };
std::optional<int> diametroTubo(Canalizacion c, int conductores, double seccion);

// The fuse size a rating takes: cylindrical 10x38 (≤ 32 A), 14x51 (≤ 50 A),
// 22x58 (≤ 125 A); NH00 (≤ 160 A), NH1 (≤ 250 A), NH2 (≤ 400 A), NH3.
QString tamanoFusible(double intensidad, bool soloNH = false);

// The list. mermaPorcentaje: the waste allowance (%).
Lista calcular(const CalculoCortocircuito::Entrada& e, double mermaPorcentaje = kMermaPorDefecto);

// The waste allowance of the settings ("VoltrixV3" / "Registro" /
// "MermaMateriales"), kMermaPorDefecto when unset or unreadable.
double mermaAjustes();
void guardarMermaAjustes(double porcentaje);

// Spanish figures of the list: metres with one decimal at most, devices whole.
QString cantidadTexto(double v, const QString& unidad);

// The list as text for the command line: one tab-separated line per list
// line (apartado, designation, unit, quantity, waste, total, rows) and the
// cable metres of each apartado. No final line end.
QString texto(const Lista& l);
// The same columns as CSV (";" separated, UTF-8, a header line).
QString csv(const Lista& l);

} // namespace Materiales
