#pragma once
// Sizing of the circuit rows: for every line the program proposes the
// protection (In and device), the section, the conductor formula and the
// admissible current, from the same table, drop rules and short-circuit
// functions the checks use, so that what it proposes passes them. Each rule
// (protection, heating, the regulation's minimums, the dwelling's fixed
// circuits, voltage drop, short-circuit) raises the section in turn; the one
// that raised it last is the one that decided. A row that no standard
// section up to 240 mm² satisfies is never sized by a best effort: it says
// why. Plain functions over the same Entrada the short-circuit calculation
// reads; the window and the CLI only show and store what they return.

#include "memory/CalculoCortocircuito.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

class Conexion;

namespace Dimensionado {

// Standard ratings of breakers and fuses (A) and breaking capacities (kA).
inline constexpr std::array<double, 17> kCalibres = {6,  10,  16,  20,  25,  32,  40,  50, 63,
                                                     80, 100, 125, 160, 200, 250, 315, 400};
inline constexpr std::array<double, 5> kPoderesCorte = {4.5, 6, 10, 15, 25};
// The admissible-current table is copper's (the program holds no table of
// its own for aluminium conductors); aluminium carries this share of it at
// the same section.
inline constexpr double kFactorAluminio = 0.78;
// The general supply line in the proposal: block 0, row 0.
inline constexpr int kLineaGeneral = 0;
// The memory boxes a proposal for the general line writes: the C.G.P.
// fuses (10), the line's section on "Memoria Técnica I" (12) and its
// material (13), and its row of the circuit table (Ib 55, formula 57,
// section 59, Iz 65, protection 67, drop 71 in % and 84 in V).
inline constexpr std::array<int, 10> kCajasLinea = {10, 12, 13, 55, 57, 59, 65, 67, 71, 84};

// Which rule decided the proposal of a row.
enum class Regla { Ninguna, Vivienda, Minima, Calentamiento, Caida, Cortocircuito, Fija };
QString textoRegla(Regla r); // "Circuito de vivienda", "Sección mínima", "Calentamiento"...

// The column of the admissible-current table (1-12) for a row: its
// installation method (the letter of the method pop-up: A built-in tube,
// B surface tube, C trunking, E and F on the air; anything else takes A1,
// the lowest currents), its insulation (1000 V, 0,6/1 kV, XLPE thermoset;
// anything else, empty too, thermoplastic) and the loaded conductors (three
// for a three-phase line, two otherwise).
int columnaTabla(const QString& metodo, const QString& aislamiento, bool trifasica);
// The admissible current (A) of section position p (1-15) in that column,
// for the material; 0 when the combination is not in the table.
double intensidadAdmisible(int p, int columna, CalculoCortocircuito::Material m);

// The smallest standard rating at least ib; nullopt above 400 A.
std::optional<double> calibre(double ib);
// The next breaking capacity that covers iccMax (A); nullopt above 25 kA.
std::optional<double> poderCorteNecesario(double iccMaxA);

// The fixed circuits of a dwelling (C1 10 A / 1,5 mm², C2 16 A / 2,5,
// C3 25 A / 6, C4 20 A / 4, C5 16 A / 2,5 and the rest of the table), by the
// name the circuit starts with ("C3 Cocina"); nullopt for another name.
struct Minimos {
    double in;
    double seccion;
};
std::optional<Minimos> circuitoVivienda(const QString& nombre);

// The conductor formula for a section: "2x2,5+T" for one phase, "4x16+T"
// with neutral or "3x16+T" without one for three phases (as the row's
// formula had it), "3x150+1x95" keeps a reduced neutral where the
// regulation allows it (25 mm² and above); " Al" at the end for aluminium.
QString formula(double seccion, bool trifasica, const QString& anterior, CalculoCortocircuito::Material m);

// One line's figures as the table shows them.
struct Figuras {
    QString dispositivo; // "C", "gG"...
    QString in, seccion, formula, iz, caida;
    std::optional<double> iccMin, lmax; // A, m: the short-circuit calculation's own
};

struct Propuesta {
    int bloque = 0, fila = 0; // kLineaGeneral, 0 for the general supply line
    QString nombre;
    bool fija = false;         // kept as it is, only checked
    bool dimensionada = false; // the sizer has values for it
    Figuras antes, despues;
    Regla decide = Regla::Ninguna;
    QString motivo;      // why it cannot be sized, or what a fixed row fails
    bool cambia() const; // the proposal differs from what the row holds
    bool esLinea() const { return bloque == kLineaGeneral; }
};

struct PropuestaCuadro {
    int bloque = 0;
    double iccMax = 0;             // A
    double antes = 0;              // kA, the breaking capacity the board has
    std::optional<double> despues; // kA, the proposed one (nullopt: none covers it)
};

struct Opciones {
    bool curvaB = false;             // a curve-C breaker may become curve B when that is smaller
    QSet<QPair<int, int>> fijas;     // (block, row) kept as they are; (kLineaGeneral, 0) the line
    QSet<QPair<int, int>> seleccion; // only these rows (all when empty)
    bool lineaGeneral = false;       // with a selection, the general supply line too
};

struct Resultado {
    QVector<Propuesta> filas;              // the general line, then blocks 2, 1, 4, 3, rows in order
    QVector<PropuestaCuadro> cuadros;      // boards whose breaking capacity falls short
    CalculoCortocircuito::Entrada entrada; // the installation with every proposal applied
    QString avisoBase; // the C.G.P. base cannot take the proposed fuses (a sentence), or empty
    const Propuesta* propuesta(int bloque, int fila) const;
};

Resultado dimensionar(const CalculoCortocircuito::Entrada& e, const Opciones& o = {});

// Writes into e the proposals of the rows in marcadas (every sized row when
// null; (kLineaGeneral, 0) the general line's boxes), and the boards'
// breaking capacities.
void aplicar(CalculoCortocircuito::Entrada& e, const Resultado& r,
             const QSet<QPair<int, int>>* marcadas = nullptr);

// The table as text: a header, one tab-separated line per row, each figure
// "before → after" (one value when it stays), then the rows that cannot be
// sized with their reason and the boards' breaking capacities.
QString tablaTexto(const Resultado& r);

// Reads the installation, sizes it and, when aplicarlo, stores the proposals
// (circuit table, protections, the general line's boxes and the memory's
// breaking capacity) in one
// save that moves its version stamp on (a form holding the installation
// open elsewhere is refused at its next save). False with the reason in
// *error, storing nothing.
bool dimensionarInstalacion(Conexion& c, int id, bool aplicarlo, Resultado* r, QString* error,
                            const Opciones& o = {});

} // namespace Dimensionado
