#pragma once
// The table of maximum admissible currents (A) of copper cables by
// installation method, insulation and number of loaded conductors (ITC-BT-19,
// table 1), and the two questions the admissible-current window answers: the
// current of a section for a cable type, and the smallest section whose
// current covers a required one.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace TablaIMA {

inline constexpr int kColumnas = 12; // table columns 1-12
inline constexpr int kFilasGrid = 7; // installation methods
inline constexpr int kColumnasGrid = 13;

// The window's section list (17 entries, mm2 with the decimal comma):
// "1", "1,5", "2,5", "4", ... "300". Positions 0 and 16 have no values.
const QStringList& secciones();
// The position of a section in that list by its value; -1 when absent.
int posicionSeccion(double mm2);

// The admissible current at section position p (0-16) and table column c
// (1-12); 0 when the combination is not in the standard or out of range.
double valor(int p, int c);

// The grid: column 0 holds the installation method of each row; the
// cable-type cells hold "3x"/"2x", a line break and "PVC"/"XLPE". A grid
// column is the table column of its cell.
QString metodo(int fila);
QString textoCelda(int fila, int columna); // empty for a blank cell
bool esCeldaCable(int fila, int columna);

// The program's messages.
QString mensajeCeldaNoValida(); // "Seleccione un tipo de cable válido, no una celda en blanco."
QString mensajeSinSeccion();    // "Seleccione una sección de cable."
QString mensajeNoIncluido();    // "El tipo de cable seleccionado y la Sección elegida no ..."
QString mensajeFueraDeRango();  // the three-paragraph advice
QString tituloAviso();          // "Aviso"

// Mode "caida": the admissible current of section position p for column c;
// nullopt when the combination is not in the standard.
std::optional<double> intensidadDeSeccion(int p, int c);
// Mode "seccion": the first position 1-15 whose current in column c is at
// least requerida; nullopt when none is.
std::optional<int> seccionParaIntensidad(double requerida, int c);

} // namespace TablaIMA
