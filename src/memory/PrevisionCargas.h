#pragma once
// The load forecast of the technical memory: buildings of dwellings (grades,
// simultaneity coefficients, night tariff, general services, shops), office
// buildings and industrial premises, the free list of loads and the check
// of the totals against the expected power. Works on the memory boxes as
// texts (indexes of the txtMem array).

#include "core/Avisos.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace PrevisionCargas {

using Cajas = std::array<QString, 90>;

// Simultaneity coefficient for n dwellings (n >= 1).
double coeficiente(int n);

// calculocargas: recomputes boxes 32, 36, 40, 43, 46 and 52 from the typed
// values. A value that must be a number and is not is logged and ends the
// calculation there (the boxes not yet written keep their values); returns
// false then.
bool calculocargas(Cajas& cajas, bool nocturna);

// A warning to show: text, title and icon.
struct Aviso {
    QString texto;
    QString titulo;
    Icono icono = Icono::Exclamacion;
};

inline const char* const kTituloRevisar = QT_TRANSLATE_NOOP("PrevisionCargas", "Revisar información");

// Shops and offices of a dwelling building (boxes 37 x 38 into box 39, with
// the 3450 W minimum). Returns the warning when the minimum applied; the
// boxes are left alone when either value is empty or not a number.
std::optional<Aviso> minimoLocales(Cajas& cajas);
// Minimum per office (boxes 41, 42, 43), before the forecast runs.
std::optional<Aviso> minimoOficinas(Cajas& cajas);
// Minimum per industrial premises (boxes 44, 45, 46), before the forecast runs.
std::optional<Aviso> minimoEstablecimientos(Cajas& cajas);

// The two grades and their values.
inline const char* const kBasica = "BÁSICA";
inline const char* const kElevada = "ELEVADA";
QStringList valoresGrado(const QString& grado);
// The 160 m2 warning for a unit surface and grade; desdeLista chooses the
// text shown from the grade lists.
std::optional<Aviso> avisoSuperficie(const QString& superficie, const QString& grado, bool desdeLista);
// Both grade lists on the same entry.
Aviso avisoGradosIguales();

// Loads total (CalcularPotencia) of the loads grid: the sum of the power
// cells (columns 1 and 3) of rows 1-9. celdas[4 * (r - 1) + c] is row r,
// column c.
double CalcularPotencia(const std::array<QString, 36>& celdas);

// ComprobarCargas: the building loads (boxes 40 and 52) against the expected
// power. One warning per finding, in order.
QVector<Aviso> ComprobarCargas(const QString& potenciaPrevista, const QString& caja40, const QString& caja52);

// The option of "PREVISIÓN DE CARGAS" a stored memory reopens on: the one
// that holds its data. 0 the loads list (a power in its cells), 1 the
// buildings of dwellings (boxes 26-40), 2 offices or industrial premises
// (boxes 41-52); a box holds data when it is neither empty nor 0. With data
// in more than one, the first in that order; with none, 0.
int opcionConDatos(const Cajas& cajas, const std::array<QString, 36>& celdas);

} // namespace PrevisionCargas
