#pragma once
// Short-circuit currents and the checks of the protections and the earthing,
// by the simplified method for a network whose impedance is unknown:
//
//   Icc = 0,8 · U / R
//
// The maximum (at the start of each board, for the breaking capacity):
// U = 230 V, R the resistance at 20 °C of the phase conductor from the
// C.G.P. to the board (the general supply line and the shortest branch line
// that feeds the board); the 0,8 stands for everything upstream, so the
// service connection is not counted. When the distributor states the Icc at
// the C.G.P., R gains 0,8 · 230 / Icc in front.
//
// The minimum (at the far end of each circuit, for the trip): the loop at
// the insulation's highest temperature over the general supply line, the
// longest branch line that feeds the board and the circuit; U = 230 V and
// ρ · L · (1/S + 1/Sn) for a circuit with neutral, U = 400 V and
// ρ · L · 2/S (a fault between two phases) for a three-phase circuit
// without one.
//
// A figure that cannot be computed is a finding naming the box or cell to
// fill, never a pass. Plain functions over the memory boxes, the circuit
// rows and the values of table Protecciones; the screens and the annex only
// show what they return.

#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"
#include "memory/PrevisionCargas.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

class Conexion;

namespace CalculoCortocircuito {

inline constexpr double kTension = 230.0;      // V, phase to neutral
inline constexpr double kTensionFases = 400.0; // V, phase to phase
inline constexpr double kFactor = 0.8;         // share of the supply voltage left at the fault
inline constexpr double kPoderCorte = 6.0;     // kA, when none is given
inline constexpr double kSensibilidad = 30.0;  // mA, when none is given
inline constexpr double kPoderCorteMinimo = 4.5;

enum class Material { Cobre, Aluminio };
enum class Aislamiento { Termoplastico, Termoestable };

// Resistivity (Ω·mm²/m): at 20 °C, or at the insulation's highest
// temperature (thermoplastic 70 °C, thermoset 90 °C).
double resistividad20(Material m);
double resistividadCaliente(Material m, Aislamiento a);
// The insulation a text names: "1000", "0,6/1 KV", "RZ1"... thermoset;
// "750", "500"... thermoplastic; empty counts as thermoset (the lower
// minimum current, so the safe side).
Aislamiento aislamientoDe(const QString& texto);
// The neutral's section from the conductor formula: "3x150+1x95" gives 95;
// every other formula ("2x2,5+T", "4x16", "3x50+TT") a neutral equal to the
// phase. nullopt when the formula names no reduced neutral.
std::optional<double> seccionNeutro(const QString& conductores);
// The phase section a formula names ("3x150+1x95" gives 150), for a row
// whose section is empty.
std::optional<double> seccionFormula(const QString& conductores);
// Whether a formula is three phases without a neutral ("3x6+T", "3x6",
// "3x25+TTx16"): its faults are between phases.
bool sinNeutro(const QString& conductores);
// Whether a formula ends in "Al" ("4x50 Al", "3x150+1x95 AL"): aluminium.
bool formulaAluminio(const QString& conductores);

// The breaker of a circuit: curve B, C or D (magnetic trip at 5, 10, 20
// times In) or a gG fuse.
enum class Dispositivo { CurvaB, CurvaC, CurvaD, FusibleGG };
// "B", "C", "D", "gG" as stored; nullopt for any other text.
std::optional<Dispositivo> dispositivoDe(const QString& texto);
QString textoDispositivo(Dispositivo d);  // "B", "C", "D", "gG"
QString nombreDispositivo(Dispositivo d); // "Curva B" ... "Fusible gG"
// The same in the language of the windows (nombreDispositivo is the printed
// one).
QString nombreDispositivoTraducido(Dispositivo d);
int multiploDisparo(Dispositivo d); // 5, 10, 20; 0 for a fuse
// The default device of a row: branch lines (block 2) are fed through gG
// fuses, every other circuit through a curve-C breaker.
Dispositivo dispositivoPorDefecto(int bloque);
// The current (A) that melts a gG fuse of rating in within 5 s, from the
// gate values of the fuse standard (16 A: 65 ... 400 A: 2840); a rating
// between two of the table takes the larger one's. nullopt above 400 A or
// for no rating.
std::optional<double> fusion5s(double in);

// The current that must flow for the device to clear the fault in time:
// k · In for a breaker, the 5 s melting current for a fuse.
std::optional<double> corrienteDisparo(Dispositivo d, double in);

// The pieces of the method, for the checks and for sizing.
//  Icc max at a point whose phase conductor from the C.G.P. has rFase20 Ω
//  (at 20 °C), with the distributor's Icc at the C.G.P. in kA when stated.
double iccMaxima(double rFase20, std::optional<double> iccRedKA = std::nullopt);
//  Icc min at the end of a loop of rBucle Ω (hot): phase to neutral, or
//  phase to phase for entreFases.
double iccMinima(double rBucle, bool entreFases);
//  The longest run of a conductor of rPorMetro Ω/m of loop that still lets
//  the current disparo flow behind rAguasArriba Ω (never negative).
double longitudMaxima(double disparo, double rAguasArriba, double rPorMetro, bool entreFases);

// The board of a block as the findings name it (" de las Viviendas Tipo").
QString deBloque(int bloque);
// A circuit as the findings on screen name it ("circuito nº 3 de las
// Instalaciones"), in the language of the windows.
QString circuitoDe(int bloque, int fila);
// A stored figure above 0 read by the one reader of stored numbers (a unit
// after the figure, "30 mA", reads by its digits; "2.5" is never guessed);
// nullopt when empty, zero, negative or unreadable.
std::optional<double> cifraPositiva(const QString& texto);

// Which board a branch line (a row of block 2) feeds.
enum class Alimenta { SinElegir = 0, Locales = 1, Viviendas = 3, Servicios = 4, Otro = 9 };
// The board a branch line's name proposes: "Serv. Generales", "A Servicios
// Comunes" the common services; "Local", "Oficina", "Comercial" the
// premises; anything else a dwelling.
Alimenta alimentaPorNombre(const QString& nombre);
QString textoAlimenta(Alimenta a); // "Viviendas", "Servicios Comunes", "Locales", "Otro"
std::optional<Alimenta> alimentaDe(const QString& guardado);

// What table Protecciones holds for an installation: only what the memory
// lacks. Every text as typed (decimal comma); empty takes the default.
struct Protecciones {
    QString iccRed;                               // kA at the C.G.P., stated by the distributor
    std::array<QString, 4> poderCorte;            // kA of the board of each block
    std::array<QString, 4> sensibilidad;          // mA of the residual devices of each block's board
    std::array<bool, 4> humedos{};                // the board serves damp places: 24 V
    std::array<QVector<QString>, 4> dispositivos; // per circuit row: "B", "C", "D", "gG" or empty
    std::array<QVector<QString>, 4> materiales;   // per circuit row: "Cu", "Al" or empty (the formula's)
    QVector<QString> alimenta;                    // per branch line: "1", "3", "4", "9" or empty
    bool vacia() const;
};

// A value typed on the screen Protecciones that the calculation cannot use:
// the message that names it (nullopt when it is usable or empty). Each is
// a number with the decimal comma, above 0 and at most the field's limit.
enum class Valor { IccRed, PoderCorte, Sensibilidad };
std::optional<QString> valorInutilizable(Valor campo, const QString& texto);

// The devices follow their circuits when the grid of a block changes its
// rows. Deleting data row fila (1-based) as CuadroCircuitos::borrarFila does:
// a row of the first page is emptied in place and loses its device; a later
// row is removed and the devices below it move up one.
void borrarFila(Protecciones& p, int bloque, int fila);
// A row appended as number fila starts without a device of its own.
void anadirFila(Protecciones& p, int bloque, int fila);

// The material of a circuit row: the one chosen on the screen, else "Al" at
// the end of its formula, else copper.
Material materialFila(const Protecciones& p, int bloque, int fila, const QString& conductores);
// The board a branch line feeds: the one chosen, else the one its name
// proposes (*propuesto tells which).
Alimenta alimentaFila(const Protecciones& p, int fila, const QString& nombre, bool* propuesto = nullptr);

// Everything the calculation reads.
struct Entrada {
    Memoria::Cajas cajas;    // the memory boxes (fixed rows, PROTECCIÓN frame, C.G.P.)
    std::optional<int> mate; // Memoria.Mate: 1 copper, 2 aluminium
    CuadroCircuitos::Bloques bloques;
    QString resistencia;     // Instalaciones.Resistencia (Ω)
    bool locales24V = false; // a dwelling installation: contact voltage 24 V on every board
    Protecciones protecciones;
};

struct ResultadoCircuito {
    int fila = 0; // row number within its block, from 1
    QString nombre;
    Dispositivo dispositivo = Dispositivo::CurvaC;
    bool dispositivoPorDefecto = true;
    Material material = Material::Cobre;
    bool entreFases = false;       // three phases without neutral
    double ib = 0, in = 0, iz = 0; // A (0 when the cell is empty)
    std::optional<double> iccMin;  // A, at the far end
    std::optional<double> kIn;     // A, what clears the fault: k·In, or the fuse's 5 s current
    std::optional<double> lmax;    // m, the longest length protected
    QStringList hallazgos;         // the lines this circuit adds to the findings
    QStringList faltan;            // the missing data that leave a figure uncomputed
    bool correcto() const { return hallazgos.isEmpty() && faltan.isEmpty(); }
};

struct ResultadoCuadro {
    int bloque = 0;
    QString nombre;
    std::optional<double> iccMax; // A, at the start of the board
    bool iccRed = false;          // the maximum starts from the distributor's figure
    std::optional<double> rMin20; // Ω, the phase conductor from the C.G.P. at 20 °C
    // Ω of the hot loop from the C.G.P. to the start of the board, phase to
    // neutral and phase to phase (what its circuits' minimum adds to).
    std::optional<double> rBucle, rFases;
    std::optional<double> poderCorte; // kA (nullopt for the branch-line fuses)
    bool poderCortePorDefecto = false;
    std::optional<double> sensibilidad; // mA (nullopt without residual devices)
    bool sensibilidadPorDefecto = false;
    double tensionLimite = 50; // V, 24 or 50
    bool datosMemoria = false; // the board of the memory's PROTECCIÓN frame
    QVector<ResultadoCircuito> circuitos;
    QStringList hallazgos; // lines of the board itself
    QStringList faltan;    // the missing data that leave its Icc max uncomputed
    bool correcto() const { return hallazgos.isEmpty() && faltan.isEmpty(); }
};

// The general supply line (or the branch line of a single installation)
// behind the C.G.P. fuses.
struct ResultadoLinea {
    std::optional<double> r20;     // Ω, its phase conductor at 20 °C
    double ib = 0, in = 0, iz = 0; // A: box 55, the C.G.P. fuses (box 10), box 65
    std::optional<double> iccMin;  // A, at its far end
    std::optional<double> fusion;  // A, the fuses' 5 s current
    std::optional<double> lmax;    // m
    QStringList hallazgos;
    QStringList faltan;
    bool correcto() const { return hallazgos.isEmpty() && faltan.isEmpty(); }
};

struct Resultado {
    bool edificio = false;                   // branch lines of block 2 feed the boards
    double tensionLimite = 50;               // V, of the board that sets the earth's limit
    std::optional<double> resistenciaTierra; // Ω
    std::optional<double> resistenciaMaxima; // Ω that the boards' devices allow
    std::optional<double> sensibilidadMayor; // mA of the device that sets it
    std::optional<double> iccRed;            // kA stated at the C.G.P.
    ResultadoLinea linea;
    QVector<ResultadoCuadro> cuadros; // blocks 1, 4, 3, 2 when they have circuits
    QStringList hallazgos;            // every finding, in order, each "- ...\n"
    // Those the admissible-current check of the accept already reports (a
    // breaker above its cable's Iz): kept in the table, left out of aviso().
    QStringList yaComprobados;
    bool hayHallazgos() const { return !hallazgos.isEmpty(); }
    // The row's result, or nullptr when it has no circuit in it.
    const ResultadoCircuito* circuito(int bloque, int fila) const;
};

// Whether the installation's type (Instalaciones.tipo, "E 1", "F 1") is one
// of dwellings: buildings of dwellings and single-family dwellings.
bool tipoVivienda(const QString& tipo);
// Whether the contact voltage of the installation is 24 V: a dwelling type,
// or typical-dwelling circuits in block 3.
bool tension24V(const QString& tipo, const CuadroCircuitos::Bloques& bloques);
// Whether a circuit row holds a circuit (section, length or breaker given).
bool hayCircuito(const CuadroCircuitos::Fila& fila);
// The current the overload check compares with In: P / U for the circuits
// of a dwelling (block 3) and for a single-phase branch line at one of the
// grades' powers; elsewhere the row's computed intensity.
double intensidadComprobacion(int bloque, const CuadroCircuitos::Fila& fila);

// The whole calculation.
Resultado calcular(const Entrada& entrada);

// The findings as one warning of the accept (nullopt when there are none),
// without those the accept's own checks already report: they never stop a
// save or a filing.
inline const char* const kTituloAviso =
    QT_TRANSLATE_NOOP("CalculoCortocircuito", "Revisar Cortocircuitos y Protecciones");
std::optional<PrevisionCargas::Aviso> aviso(const Resultado& r);

// The name of a block's board as the annex and the screen write it.
QString nombreCuadro(int bloque);

// Spanish numbers of the tables: currents in A with no decimals, kA with two,
// lengths in m with one, resistances in Ω with four.
QString amperios(double a);
QString kiloamperios(double a);

// The table as text: a header, one tab-separated line per board (its Icc
// max) and per circuit (Icc min, k·In, Lmax when not protected, number of
// findings), then an empty line and the findings when there are any. No
// final line end.
QString tablaTexto(const Resultado& r);

// ------------------------------------------------------- table Protecciones

// Reads the installation's rows (an empty set when it has none). False with
// the reason in *error.
bool leer(Conexion& c, int id, Protecciones* p, QString* error);
// Replaces the installation's rows, inside the caller's transaction.
bool guardar(Conexion& c, int id, const Protecciones& p, QString* error);

// Reads a stored installation (memory, circuits, earth resistance, use,
// protections) into an Entrada. False with the reason in *error.
bool leerEntrada(Conexion& c, int id, Entrada* e, QString* error);

} // namespace CalculoCortocircuito
