#pragma once
// Tools that work on symbols already placed: the straight connector (which
// pulls the destination into line with the origin), the angled connector and
// its straightening, alignment, equal spacing, cable-exit arrows and the
// title block with the installation's data.

#include "diagram/Dibujo.h"

class Conexion;

namespace Esquema {

// Makes every segment of a polyline axis-parallel, from the first point on:
// |dy| >= |dx| gives a vertical segment, otherwise horizontal.
void ponRecto(Dibujo& d, int n);

// Moves each shape so its point 0 shares the smallest y (horizontal) or the
// smallest x (vertical) of the selection.
void AlinearHorizontal(Dibujo& d, const QVector<int>& seleccion);
void AlinearVertical(Dibujo& d, const QVector<int>& seleccion);
// Equal spacing by point 0: the first and last shapes stay. Fewer than two
// shapes: nothing moves and false is returned.
bool SeparacionHorizontal(Dibujo& d, const QVector<int>& seleccion);
bool SeparacionVertical(Dibujo& d, const QVector<int>& seleccion);
// Arrows out of every selected symbol (name ending "V" down, "H" right);
// returns the group that holds them (0 for an empty selection).
int EscaparCable(Dibujo& d, const QVector<int>& seleccion);

// The straight connector from connection point kOrigen of origen to kDestino
// of destino (frames or dots).
struct ResultadoConector {
    int linea = 0;  // the line drawn, 0 when none
    QString titulo; // a warning to show, when not empty
    QString aviso;
};
ResultadoConector conectorRecto(Dibujo& d, int origen, int kOrigen, int destino, int kDestino);
// The angled connector: a polyline named "ConectorAngulos" from the origin's
// connection point (when origen > 0) through the clicked vertices to the wire
// of the destination symbol, straightened. Returns the polyline, 0 when the
// destination is a connection dot or there is nothing to draw.
int conectorAngulo(Dibujo& d, int origen, int kOrigen, const QVector<QPointF>& vertices, int destino,
                   int kDestino);
// A polyline drawn with the free polyline tool: straightened and grouped
// with end nodes at its first and last points; returns the group.
int agruparPolilinea(Dibujo& d, int n);

// Offset of a symbol's wire from its group's extent corner.
double desplazamientoCable(const QString& nombreGrupo);
QChar ultimaLetra(const QString& nombre);

// Width of a text painted in a font of the given world height (the face the
// drawing is painted with), and the text cut at its end with "…" so that it
// takes at most ancho.
double anchoTexto(const QString& texto, double altura);
QString recortarTexto(const QString& texto, double altura, double ancho);

// ---- title block
struct DatosRecuadro {
    QString direccion;
    QString fecha;
    QString instalador;
    QString carnet;
};
// Reads the installation's address and date and its installer's name and card.
bool leerDatosRecuadro(Conexion& conexion, int id, DatosRecuadro* datos, QString* error);
// Draws the title block at the edges of the current world window; returns the
// group named "Recuadro". fuente is the font of its four texts, each placed by
// its measured width inside its own cell and cut at its end when too long.
int ActivarRecuadro(Dibujo& d, const DatosRecuadro& datos, int fuente);
// Removes the group "Recuadro" and the texts "Instalacion", "Instalador",
// "Fecha" and "Carnet", nothing else.
void quitarRecuadro(Dibujo& d);
bool tieneRecuadro(const Dibujo& d);

} // namespace Esquema
