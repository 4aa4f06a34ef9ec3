#pragma once
// The single-line diagram drawn from the technical memory: supply, general
// protection box, meter, general switch, one residual-current device per
// group of at most five circuits and one breaker per circuit of the circuit
// table, with the earth and the title block. The result is an ordinary
// drawing of the designer's symbols, texts and lines.

#include "diagram/Conectores.h"
#include "diagram/Dibujo.h"

#include <QStringList>
#include <array>

class Conexion;

namespace Esquema {

inline constexpr int kMaxPorDiferencial = 5;
// The smallest world window of a generated diagram; larger ones keep its
// proportions, those of the stored picture.
inline constexpr double kAnchoMinimo = 200;

struct CircuitoEsquema {
    QString nombre;
    QString pia;         // breaker rating (A)
    QString conductores; // as typed: "2+T", "3x", "4"
    QString seccion;     // mm²: "2,5"
};

struct DatosEsquema {
    QString cgpBase, cgpCartucho; // fuses of the general protection box (A)
    QString iga;                  // general switch (A)
    QString diferencial;          // residual-current devices (A)
    QString sensibilidad;         // (mA)
    QString tipoTierra;           // "PI -PICAS"
    QString lineaTierra;          // main earth conductor (mm² Cu)
    QString titular;
    bool conRecuadro = true;
    DatosRecuadro recuadro;
    std::array<QVector<CircuitoEsquema>, 4> bloques; // blocks 1-4 at indexes 0-3
    int numCircuitos() const;
};

// A row of the circuit table is a circuit when it carries power, conductors,
// section or breaker; rows with only a name (the fixed names of a new
// installation) are left out.
bool esCircuito(const QString& potencia, const QString& conductores, const QString& seccion,
                const QString& pia);
// Conductors and section as the installer writes them: "2+T" and "2,5" give
// "2x2,5+T mm²"; "3" gives "3x2,5 mm²".
QString textoConductores(const QString& conductores, const QString& seccion);
// The caption of a circuit block on the diagram.
QString tituloBloqueEsquema(int bloque);

// Reads the memory, the four circuit blocks, the holder and the title-block
// data of installation id. False with the reason when a query failed.
bool leerDatosEsquema(Conexion& conexion, int id, DatosEsquema* datos, QString* error);

// What was drawn, for the designer's messages and for checking.
struct CircuitoDibujado {
    int bloque = 0;                                     // 1-4
    int fila = 0;                                       // position among the block's circuits, from 0
    int interruptor = 0;                                // the breaker's group
    int diferencial = 0;                                // the group of the residual-current device above it
    int textoPia = 0, textoNombre = 0, textoCables = 0; // 0 when there was nothing to write
};
struct EsquemaGenerado {
    QVector<CircuitoDibujado> circuitos;
    QVector<int> diferenciales;
    int filas = 0; // rows of circuits
    int iga = 0, contador = 0, fusibles = 0, tierra = 0, recuadro = 0;
};

// Clears d and draws the diagram of datos; sets the world window to the
// area drawn (proportions of the stored picture) with the title block at its
// edges when datos.conRecuadro.
EsquemaGenerado GenerarEsquema(Dibujo& d, const DatosEsquema& datos);

// The box a text really takes when painted (DejaVu Sans), rotation included.
QRectF cajaTextoPintado(const Dibujo& d, int n);

} // namespace Esquema
