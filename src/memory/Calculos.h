#pragma once
// Electrical formulas of the technical memory: design intensity and voltage
// drop of a circuit, the two fixed rows (service connection and general
// supply line), the recalculation of circuit rows, and the suggested
// admissible current of a section. Plain values in, plain values out; the
// memory screens read their boxes into these structures and write back.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace Calculos {

// The power-factor boxes (77-81) as typed, with the decimal comma.
struct FactoresPotencia {
    QString acometida;  // box 77
    QString linea;      // box 78
    QString alumbrado;  // box 79, circuits of type "ALUMBRADO"
    QString fuerza;     // box 80, circuits of type "FUERZA"
    QString derivacion; // box 81, type "DERIND" (individual branch lines)
};

// Design intensity (A) rounded to three decimals. fases "TRIFÁSICA" is
// three-phase, anything else single-phase. tipo is "ALUMBRADO", "FUERZA" or
// "DERIND"; any other type, or a non-numeric power factor, is logged and
// gives 0.
double intensidad(double U, double P, const QString& fases, const QString& tipo,
                  const FactoresPotencia& factores);

// Whether a conductor formula ends in "Al" ("4x50 Al", "3x150+1x95 AL"):
// an aluminium line, which drops with aluminium's conductivity.
bool conductorAluminio(const QString& formula);
// Voltage drop (%) rounded to one decimal; 0 when U or S is 0. Copper's
// conductivity, or aluminium's for an aluminium line.
double CaidaTension(bool trifasica, double P, double L, double S, double U, const QString& tipo,
                    const FactoresPotencia& factores, bool aluminio = false);

// One row of a circuit grid: the 14 cell texts (columns 0-13). Writes
// column 5 (intensity) and, when column 7 (section) is not empty, column 13
// (drop), as numbers with the decimal comma and no trailing zeros. tipo
// overrides the type column (block 2 passes "DERIND"); empty means column 1.
void calcularFila(std::array<QString, 14>& celdas, const FactoresPotencia& factores,
                  const QString& tipo = QString());

// Recalculates every row of the four circuit blocks (index 0 is block 1) in
// the order block 1, block 2 (type "DERIND"), block 4, block 3; run when a
// circuit power factor (box 79, 80 or 81) changes.
using FilaCircuito = std::array<QString, 14>;
void recalcularCircuitos(std::array<QVector<FilaCircuito>, 4>& bloques, const FactoresPotencia& factores);

// The inputs of the two fixed rows.
enum class OpcionTension { Ninguna, T400_230, T230, Otra };
struct DatosFijas {
    OpcionTension opcion = OpcionTension::Ninguna;
    QString otraTension;                      // box 23 of the general data, for OpcionTension::Otra
    QString potencia;                         // expected power P (W), as typed
    bool acometidaTrifasica = false;          // phase list of row 1 shows its first entry
    bool lineaTrifasica = false;              // phase list of row 2 shows its first entry
    QString materialAcometida;                // text of the material list: "Cu", "Al" or " "
    QString materialLinea;                    // box 13: "CU", "AL" or empty
    QString seccionAcometida, seccionLinea;   // boxes 58, 59
    QString longitudAcometida, longitudLinea; // boxes 68, 69
    FactoresPotencia factores;
};
// The results; a member left empty (nullopt) means "keep the box as it is".
struct ResultadoFijas {
    std::optional<QString> intensidadAcometida, intensidadLinea; // boxes 54, 55 ("##0.000")
    std::optional<QString> caidaAcometida, caidaLinea;           // boxes 70, 71 ("#0.0#")
    std::optional<QString> voltiosAcometida, voltiosLinea;       // boxes 83, 84 ("#0.00")
};
ResultadoFijas CalculoIII(const DatosFijas& datos);

// The installation voltage of the fixed rows for three- or single-phase.
double tensionInstalacion(OpcionTension opcion, const QString& otra, bool trifasica);

// Suggested admissible current (A) for a position of the standard section
// list; nullopt beyond the 17 known positions.
std::optional<int> imaSugerida(int posicionSeccion);

} // namespace Calculos
