#pragma once
// The electrical symbols of the single-line diagram (mdlElementos): nine
// devices in a horizontal and a vertical form, the connection dot and the
// free text. A symbol is a group whose first member is an invisible frame
// (white rectangle) carrying the connection points; the group's name ends in
// "H" or "V".

#include "diagram/Dibujo.h"

namespace Esquema {

inline constexpr int kNumElementos = 18;

// FuenteActual: index (0-10) of the designer's current font, process-wide.
extern int FuenteActual;

// Name of symbol 1-18 ("BobinaH" ... "TierraV"); empty for other numbers.
QString nombreElemento(int indice);
// Toolbar tool tip of symbol 1-18.
QString tituloElemento(int indice);

// Draws symbol indice (1-18) with its insertion point at (x, y) and returns
// its group's number (0 for an unknown index).
int ElementoEnCoordenadas(Dibujo& d, int indice, double x, double y);

// The four frames: create the group and its frame, keep the frame's
// connection points, return the group's number.
int MarcoHorizontal(Dibujo& d, double x, double y);
int MarcoVertical(Dibujo& d, double x, double y);
int MarcoHorizontalBis(Dibujo& d, double x, double y);
int MarcoVerticalBis(Dibujo& d, double x, double y);

// A connection dot at (x, y) itself, named "PuntoC": returns its number.
int PuntoConexion(Dibujo& d, double x, double y);
// An empty text anchored at (x, y) in font fuente (the fourth of the
// designer's fonts: FuenteActual becomes 3); returns its number.
int Texto(Dibujo& d, double x, double y, int fuente);

} // namespace Esquema
