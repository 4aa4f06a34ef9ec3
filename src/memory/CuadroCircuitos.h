#pragma once
// The circuit table of the technical memory: the rules of its four blocks
// (initial rows, fixed names and types, limits, pages, editor keys), the
// recalculation of rows and the table CuadroResumen. Plain rows of 14 cell
// texts; the grids of the memory screen read and write these.

#include "memory/Calculos.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

class Conexion;

namespace CuadroCircuitos {

using Fila = std::array<QString, 14>;
using Bloques = std::array<QVector<Fila>, 4>; // blocks 1-4 at indexes 0-3

inline constexpr int kMaxCircuitos = 18;
inline constexpr int kFilasPorPagina = 6;

// Columns of a circuit row.
enum Columna {
    ColNombre = 0,
    ColTipo = 1,
    ColFases = 2,
    ColPotencia = 3,
    ColTension = 4,
    ColIntensidad = 5,
    ColConductores = 6,
    ColSeccion = 7,
    ColAislamiento = 8,
    ColInstalacion = 9,
    ColIMA = 10,
    ColPIA = 11,
    ColLongitud = 12,
    ColCaida = 13
};

// Header texts of the 14 columns (block 2 shows "I" over its hidden type).
QStringList cabeceras(int bloque);
// The same in the language of the windows (cabeceras are the exported ones).
QStringList cabecerasTraducidas(int bloque);
// Tab caption of a block, as documents and the diagram print it.
QString tituloBloque(int bloque);
// The same in the language of the windows.
QString tituloBloqueTraducido(int bloque);

// Editor of a column: none (computed), a text box or a list.
enum class Editor { Ninguno, Texto, ListaTipo, ListaFases, ListaSeccion };
Editor editorColumna(int columna);
// Maximum length of the text editor of a column; 0 for no limit.
int longitudMaxima(int columna);
// Whether the text editor of a column takes digits only.
bool soloDigitos(int columna);

// The conductor formula without the phase section, which the column
// "Sección" holds: "3x240+1x150" -> "3x+1x150", "2x1,5+TTx1,5" ->
// "2x+TTx1,5". The formula as it is when it has no phase section.
QString formulaCorta(const QString& formula);
// The message for a conductor formula longer than its box (maximo
// characters): it is never cut; the message says the limit and the short
// form the box takes, when there is one that fits.
QString avisoFormulaLarga(const QString& formula, int maximo);
inline const char* const kTituloFormulaLarga =
    QT_TRANSLATE_NOOP("CuadroCircuitos", "Fórmula de conductores demasiado larga");

// Whether a name cell (column 0) of data row fila (1-based) can be edited.
bool nombreEditable(int bloque, int fila, const QString& nombre);
// Whether the cell at data row fila, column col opens an editor.
bool celdaEditable(int bloque, int fila, int columna, const QString& nombre);
// The type a row of block 4 gets by its position: rows 1-3 of every page of
// six are "ALUMBRADO", the others "FUERZA".
QString tipoServicios(int fila);
// The column beyond which Right/Enter goes to the next row.
int columnaSalto(int bloque);

// The rows of a new installation.
QVector<Fila> filasIniciales(int bloque);
// The row appended as row number fila.
Fila filaNueva(int bloque, int fila);
// Adds a row; false (nothing added) when the block already has 18 circuits.
bool anadirFila(int bloque, QVector<Fila>& filas);
inline const char* const kTituloLimite = QT_TRANSLATE_NOOP("CuadroCircuitos", "Límite sobrepasado");
inline const char* const kTextoLimite = QT_TRANSLATE_NOOP(
    "CuadroCircuitos",
    "Solo se pueden añadir hasta tres páginas por instalación. Ya ha seleccionado 18 circuitos.");
// Deletes data row fila (1-based): rows 1-6 are emptied, later rows removed.
void borrarFila(QVector<Fila>& filas, int fila);

// Page of data row fila: 1 + (fila - 1) div 6.
int pagina(int fila);
// Drop in volts (column 13 x column 4 / 100, "#0.00"), empty when either is empty.
QString caidaVoltios(const Fila& fila);

// The type a row's intensity and drop use: block 2 always the branch line.
QString tipoCalculo(int bloque, const Fila& fila);
// Recomputes intensity (and drop, when the section is filled) of one row.
void recalcularFila(int bloque, Fila& fila, const Calculos::FactoresPotencia& factores);
// Leaving a cell of column col: recompute what depends on it.
void alSalirColumna(int bloque, Fila& fila, int columna, const Calculos::FactoresPotencia& factores);
// Every row of every block (blocks 1, 2, 4, 3).
void recalcularTodos(Bloques& bloques, const Calculos::FactoresPotencia& factores);

// Keys of the grid editors.
enum class Tecla { Izquierda, Derecha, Intro, Arriba, Abajo };
struct Posicion {
    int fila = 1;
    int columna = 0;
};
// Where a key moves the editing of a circuit grid; nullopt when it stays.
std::optional<Posicion> mover(int bloque, Posicion desde, Tecla tecla, int ultimaFila);
// The same for the loads grid (rows 1-9, columns 0-3).
std::optional<Posicion> moverCargas(Posicion desde, Tecla tecla);

// Rows of a block as loaded: the stored rows merged into the initial ones.
QVector<Fila> combinarCargados(int bloque, const QVector<Fila>& guardadas);

// Reads the stored rows of all four blocks in one query, each block in
// idNumero order. False when the query failed (logged under procedimiento).
bool leerBloques(Conexion& conexion, int id, Bloques* bloques, const QString& procedimiento);
// Reads the stored rows of one block ("Order by idNumero"). False when the
// query failed (logged under procedimiento).
bool leerBloque(Conexion& conexion, int id, int bloque, QVector<Fila>* filas,
                const QString& procedimiento = QStringLiteral("cargarGrDInstalaciones"));
// GuardaResumen: replaces the stored rows of installation id. Runs inside
// the caller's transaction; false with the reason in *error.
bool GuardaResumen(Conexion& conexion, int id, const Bloques& bloques, QString* error);

} // namespace CuadroCircuitos
