#pragma once
// The single-line diagram drawn from the technical memory as the building is
// built. A single dwelling or premises: supply, general protection and
// metering box with its fuses, meter, branch line, and the board (general
// switch, residual-current devices of at most five circuits each, one breaker
// per circuit). A building (rows in "Derivaciones Individuales"): supply,
// general protection box, the general supply line, the meter centralisation
// with one meter per branch line, and each board (typical dwelling, common
// services, premises) drawn apart, fed by its branch line. Every rating is
// the table's or the memory's; a missing one is printed as a gap to fill.
// The result is an ordinary drawing of the designer's symbols, texts, lines.

#include "diagram/Conectores.h"
#include "diagram/Dibujo.h"

#include <QStringList>
#include <array>
#include <utility>

class Conexion;

namespace Esquema {

inline constexpr int kMaxPorDiferencial = 5;
// The smallest world window of a generated diagram; larger ones keep its
// proportions, those of the stored picture.
inline constexpr double kAnchoMinimo = 200;

struct CircuitoEsquema {
    CircuitoEsquema(QString nombre_ = {}, QString pia_ = {}, QString conductores_ = {}, QString seccion_ = {},
                    QString potencia_ = {}, bool trifasico_ = false)
        : nombre(std::move(nombre_)), pia(std::move(pia_)), conductores(std::move(conductores_)),
          seccion(std::move(seccion_)), potencia(std::move(potencia_)), trifasico(trifasico_)
    {
    }
    QString nombre;
    QString pia;         // breaker rating (A); of a branch line, its fuses
    QString conductores; // as typed: "2+T", "3x", "4"
    QString seccion;     // mm²: "2,5"
    QString potencia;    // W, as typed
    bool trifasico = false;
    // Of a branch line: the board it feeds as chosen on the protections
    // screen (1 premises or other, 3 dwellings, 4 common services), 0 when
    // not chosen (its name proposes it).
    int alimenta = 0;
};

// Whether a line is three-phase: its phases say so ("TRIFÁSICA",
// "TRIFÁSICO"; "MONOFÁSICA" is single-phase) or, when they are not given,
// its formula names three phases ("3F+N+T", "4x16+T", "4+T", "3x150+1x95").
bool esTrifasica(const QString& fases, const QString& conductores);

// The board a branch line feeds, proposed from its name as the short-circuit
// calculation proposes it: 4 common services ("SERV", "COMUN"), 1 premises
// ("LOCAL", "OFICINA", "COMERCIAL", "INDUSTR", "NAVE", "TALLER"), 3 a
// dwelling (any other name).
int bloquePropuesto(const QString& nombreDerivacion);
// The board a branch line feeds: the one chosen, else the one its name
// proposes.
int bloqueDerivacion(const CircuitoEsquema& derivacion);

// The rating of the meter centralisation's general switch for the building's
// expected power (W): "160" up to 90 kW, "250" up to 150 kW; empty beyond or
// without a power.
QString interruptorCentralizacion(const QString& potencia);

// The rating of a dwelling's general switch its power stands for (230 V):
// 5 750 W "25", 7 360 W "32", 9 200 W "40", 11 500 W "50", 14 490 W "63";
// empty for any other power.
QString igaDePotencia(const QString& potencia);

// The width a landscape A4 sheet prints the diagram at (points) and the
// smallest size its labels may print at: a generated diagram wider than that
// allows goes on in further sheets.
inline constexpr double kAnchoImpresoPuntos = 762;
inline constexpr double kPuntosMinimos = 6;

// Printed where a value is missing, for the installer to fill in by hand.
inline constexpr const char* kHueco = "___";

struct DatosEsquema {
    QString cgpBase, cgpCartucho; // fuses of the general protection box (A)
    // The general supply line (a building) or the branch line (a single
    // supply): conductors, section and material.
    QString lineaConductores, lineaSeccion, lineaMaterial;
    QString iga;          // general switch (A)
    QString diferencial;  // residual-current devices (A)
    QString sensibilidad; // (mA)
    QString tipoTierra;   // "PI -PICAS"
    QString lineaTierra;  // main earth conductor (mm² Cu)
    QString titular;
    // The service connection (a building): conductors, section, material,
    // length (m), phases; the general line's phases; the expected power (W).
    QString acometidaConductores, acometidaSeccion, acometidaMaterial, acometidaLongitud;
    bool acometidaTrifasica = false, lineaTrifasica = false;
    QString potenciaPrevista;
    // The residual devices' sensitivity (mA) of each block's board as the
    // protections screen gives it; the memory's board takes the memory's.
    std::array<QString, 4> sensibilidadCuadro;
    bool conRecuadro = true;
    DatosRecuadro recuadro;
    // Blocks 1-4 at indexes 0-3; block 2 holds the branch lines ("pia" is the
    // rating of the general switch of the board the line feeds).
    std::array<QVector<CircuitoEsquema>, 4> bloques;
    int numCircuitos() const;
    bool esEdificio() const { return !bloques[1].isEmpty(); }
    // The board the memory's PROTECCIÓN boxes describe: the typical
    // dwelling's when there is one, else the installations' (block 1).
    int bloqueMemoria() const { return bloques[2].isEmpty() ? 1 : 3; }
    // The rating and sensitivity of the residual devices of a block's board:
    // the memory's boxes for its board; the sensitivity of the protections
    // screen for the others, whose rating is kept nowhere (a gap).
    QString diferencialDe(int bloque) const { return bloque == bloqueMemoria() ? diferencial : QString(); }
    QString sensibilidadDe(int bloque) const
    {
        return bloque == bloqueMemoria() ? sensibilidad : sensibilidadCuadro[bloque - 1];
    }
};

// A kind of dwelling of a building: the branch lines of the same power (or,
// without one, the same protection and section).
struct TipoVivienda {
    QVector<int> derivaciones; // rows of block 2
    QString titulo;            // "VIVIENDAS TIPO A (6): 1º B … 3º B"
    QString iga;               // its general switch (A), empty when unknown
};
// The kinds, in the order of their first branch line. The memory's I.G.A.
// box is the typical dwelling's: the only kind's, or, with several, the one
// whose power it stands for; the others take the rating their power stands
// for (igaDePotencia).
QVector<TipoVivienda> tiposVivienda(const DatosEsquema& datos);

// A row of the circuit table is a circuit when it carries power, conductors,
// section or breaker; rows with only a name (the fixed names of a new
// installation) are left out.
bool esCircuito(const QString& potencia, const QString& conductores, const QString& seccion,
                const QString& pia);
// Conductors and section as the installer writes them, each said once:
// "2+T" and "2,5" give "2x2,5+T mm²"; "4x10+T", "4x" and "4" with 10 give
// "4x10+T mm²", "4x10 mm²", "4x10 mm²"; "3F+N+T" gives "3F+N+T 10 mm²".
QString textoConductores(const QString& conductores, const QString& seccion);
// The caption of a circuit block on the diagram.
QString tituloBloqueEsquema(int bloque);

// Reads the memory, the four circuit blocks, the holder and the title-block
// data of installation id. False with the reason when a query failed.
bool leerDatosEsquema(Conexion& conexion, int id, DatosEsquema* datos, QString* error);

// What was drawn, for the designer's messages and for checking.
struct CircuitoDibujado {
    int bloque = 0;                                     // 1, 3 or 4
    int fila = 0;                                       // position among the block's circuits, from 0
    int interruptor = 0;                                // the breaker's group
    int diferencial = 0;                                // the group of the residual-current device above it
    int textoPia = 0, textoNombre = 0, textoCables = 0; // 0 when there was nothing to write
    int marcas = 0;                                     // three-phase marks (0: single-phase)
};
struct DiferencialDibujado {
    int simbolo = 0;
    int textoIntensidad = 0, textoSensibilidad = 0;
};
struct CuadroDibujado {
    QString titulo;             // a building's board: its heading
    QVector<int> bloques;       // the circuit blocks on this board
    int derivacion = -1;        // the branch line (row of block 2) that feeds it, -1 none
    int interruptor = 0;        // its general switch
    int textoInterruptor = 0;   // its rating
    int textoEntrada = 0;       // the line that feeds it: name
    int textoCablesEntrada = 0; // and conductors
    int hoja = 0;               // the sheet it is on, from 0
};
struct DerivacionDibujada {
    int fusibles = 0, textoFusibles = 0;
    int contador = 0;
    int textoNombre = 0, textoCables = 0;
    int marcas = 0; // three-phase marks on its wire (0: single-phase)
};
struct EsquemaGenerado {
    QVector<CircuitoDibujado> circuitos;
    QVector<int> diferenciales;
    QVector<DiferencialDibujado> textosDiferenciales;
    QVector<CuadroDibujado> cuadros;
    QVector<DerivacionDibujada> derivaciones; // a building's meters and branch lines
    int filas = 0;                            // rows of circuits (the widest board)
    int iga = 0, contador = 0, fusibles = 0, tierra = 0, recuadro = 0;
    int textoFusibles = 0;
    int textoLinea = 0, textoCablesLinea = 0; // the general supply line or the branch line
    int marcasLinea = 0;                      // its three-phase marks (0: single-phase)
    int textoAcometida = 0;                   // the service connection's cable
    int marcasAcometida = 0;                  // its three-phase marks (0: single-phase)
    int interruptorCentralizacion = 0, textoInterruptorCentralizacion = 0;
    int hojas = 1; // sheets: the first is the window, the others below it
};

// Clears d and draws the diagram of datos; sets the world window to the
// area drawn (proportions of the stored picture) with the title block at its
// edges when datos.conRecuadro.
EsquemaGenerado GenerarEsquema(Dibujo& d, const DatosEsquema& datos);

// The box a text really takes when painted (DejaVu Sans), rotation included.
QRectF cajaTextoPintado(const Dibujo& d, int n);

} // namespace Esquema
