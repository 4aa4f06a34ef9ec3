#pragma once
// Short-circuit currents and the checks of the protections and the earthing,
// by the simplified method for a network whose impedance is unknown:
//
//   Icc = 0,8 · U / R, U = 230 V (phase to neutral),
//   R = Σ ρ · L · (1/S + 1/Sn) over the service connection, the general
//       supply line, the branch line and the circuit that lead to the point.
//
// The maximum (at the start of each board) takes ρ at 20 °C along the path
// of least resistance; the minimum (at the far end of each circuit) takes ρ
// at the insulation's highest temperature along the path of most
// resistance. Plain functions over the memory boxes, the circuit rows and
// the values of table Protecciones; the screens and the annex only show
// what they return.

#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"
#include "memory/PrevisionCargas.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

class Conexion;

namespace CalculoCortocircuito {

inline constexpr double kTension = 230.0;     // V, phase to neutral
inline constexpr double kFactor = 0.8;        // share of the supply voltage left at the fault
inline constexpr double kPoderCorte = 6.0;    // kA, when none is given
inline constexpr double kSensibilidad = 30.0; // mA, when none is given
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

// The breaker of a circuit: curve B, C or D (magnetic trip at 5, 10, 20
// times In) or a gG fuse.
enum class Dispositivo { CurvaB, CurvaC, CurvaD, FusibleGG };
// "B", "C", "D", "gG" as stored; nullopt for any other text.
std::optional<Dispositivo> dispositivoDe(const QString& texto);
QString textoDispositivo(Dispositivo d);  // "B", "C", "D", "gG"
QString nombreDispositivo(Dispositivo d); // "Curva B" ... "Fusible gG"
int multiploDisparo(Dispositivo d);       // 5, 10, 20; 0 for a fuse
// The default device of a row: branch lines (block 2) are fed through gG
// fuses, every other circuit through a curve-C breaker.
Dispositivo dispositivoPorDefecto(int bloque);

// What table Protecciones holds for an installation: only what the memory
// lacks. Every text as typed (decimal comma); empty takes the default.
struct Protecciones {
    QString iccRed;                               // kA at the C.G.P., stated by the distributor
    std::array<QString, 4> poderCorte;            // kA of the board of each block
    std::array<QString, 4> sensibilidad;          // mA of the residual devices of each block's board
    std::array<QVector<QString>, 4> dispositivos; // per circuit row: "B", "C", "D", "gG" or empty
    bool vacia() const;
};

// The devices follow their circuits when the grid of a block changes its
// rows. Deleting data row fila (1-based) as CuadroCircuitos::borrarFila does:
// a row of the first page is emptied in place and loses its device; a later
// row is removed and the devices below it move up one.
void borrarFila(Protecciones& p, int bloque, int fila);
// A row appended as number fila starts without a device of its own.
void anadirFila(Protecciones& p, int bloque, int fila);

// Everything the calculation reads.
struct Entrada {
    Memoria::Cajas cajas;    // the memory boxes (fixed rows, PROTECCIÓN frame, C.G.P.)
    std::optional<int> mate; // Memoria.Mate: 1 copper, 2 aluminium
    CuadroCircuitos::Bloques bloques;
    QString resistencia;     // Instalaciones.Resistencia (Ω)
    bool locales24V = false; // dwellings or damp places: contact voltage 24 V instead of 50 V
    Protecciones protecciones;
};

struct ResultadoCircuito {
    int fila = 0; // row number within its block, from 1
    QString nombre;
    Dispositivo dispositivo = Dispositivo::CurvaC;
    bool dispositivoPorDefecto = true;
    double ib = 0, in = 0, iz = 0; // A (0 when the cell is empty)
    std::optional<double> iccMin;  // A, at the far end
    std::optional<double> kIn;     // A, the magnetic trip (breakers with In)
    std::optional<double> lmax;    // m, the longest length protected
    QStringList hallazgos;         // the lines this circuit adds to the findings
};

struct ResultadoCuadro {
    int bloque = 0;
    QString nombre;
    std::optional<double> iccMax;       // A, at the start of the board
    bool iccRed = false;                // the maximum starts from the distributor's figure
    std::optional<double> rMin20;       // Ω, the path of least resistance at 20 °C
    std::optional<double> rMaxCaliente; // Ω, the path of most resistance, hot
    std::optional<double> poderCorte;   // kA (nullopt for the branch-line fuses)
    bool poderCortePorDefecto = false;
    std::optional<double> sensibilidad; // mA (nullopt without residual devices)
    bool sensibilidadPorDefecto = false;
    bool datosMemoria = false; // the board of the memory's PROTECCIÓN frame
    QVector<ResultadoCircuito> circuitos;
    QStringList hallazgos; // lines of the board itself
};

struct Resultado {
    bool edificio = false;                        // branch lines of block 2 feed the boards
    double tensionLimite = 50;                    // V, 24 or 50
    std::optional<double> resistenciaTierra;      // Ω
    std::optional<double> resistenciaMaxima;      // Ω that the least sensitive device allows
    std::optional<double> sensibilidadMayor;      // mA of that device
    std::optional<double> iccRed;                 // kA stated at the C.G.P.
    std::optional<double> rAcometida20, rLinea20; // Ω
    QVector<ResultadoCuadro> cuadros;             // blocks 1, 4, 3, 2 when they have circuits
    QStringList hallazgos;                        // every finding, in order, each "- ...\n"
    // Those the admissible-current check of the accept already reports (a
    // breaker above its cable's Iz): kept in the table, left out of aviso().
    QStringList yaComprobados;
    bool hayHallazgos() const { return !hallazgos.isEmpty(); }
    // The row's result, or nullptr when it has no circuit in it.
    const ResultadoCircuito* circuito(int bloque, int fila) const;
};

// Whether the contact voltage is 24 V: dwellings (the use's description
// names them, or the installation has typical-dwelling circuits).
bool tension24V(const QString& descripcionUso, const CuadroCircuitos::Bloques& bloques);
// Whether a circuit row holds a circuit (section, length or breaker given).
bool hayCircuito(const CuadroCircuitos::Fila& fila);

// The whole calculation.
Resultado calcular(const Entrada& entrada);

// The findings as one warning of the accept (nullopt when there are none),
// without those the accept's own checks already report: they never stop a
// save or a filing.
inline const char* const kTituloAviso = "Revisar Cortocircuitos y Protecciones";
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
