#pragma once
// The one painting routine of the drawing, used by the designer's view, the
// picture exports and printing, and the pictures themselves.

#include "diagram/Dibujo.h"

#include <QImage>

class QPainter;
class QPagedPaintDevice;

namespace Esquema {

inline constexpr int kAnchoImagen = 787;
inline constexpr int kAltoImagen = 439;

// Paints the visible layers of d, mapping the world rectangle mundo onto the
// device rectangle destino (aspect kept, centred). Connector markers are
// never painted.
void pintar(QPainter& p, const Dibujo& d, const QRectF& mundo, const QRectF& destino);
// The transform pintar() uses.
QTransform transformacion(const QRectF& mundo, const QRectF& destino);

// A generated diagram too large for one sheet goes on in further sheets
// below the world window, each framed by a group of this name.
inline constexpr const char* kNombreHoja = "Hoja";
// The sheets of a drawing: the world window, then each further sheet's
// frame, top to bottom; a drawing without further sheets has one.
QVector<QRectF> hojas(const Dibujo& d);

// The part of the world a picture shows: the drawing's extent with a small
// margin, or the world window when the drawing is empty; with further
// sheets, the first one (the window) with the same margin.
QRectF areaImagen(const Dibujo& d);
// The area a further sheet prints: its frame with that margin.
QRectF areaHoja(const QRectF& hoja);
// The drawing as a white picture of the given size.
QImage imagen(const Dibujo& d, int ancho = kAnchoImagen, int alto = kAltoImagen);

// GIF through giflib: a palette of at most 256 colours (the most frequent
// ones; others take the nearest). Empty on failure.
QByteArray codificarGif(const QImage& imagen);

// ExportBitmap / ExportGif: write the picture; false with the reason.
bool ExportBitmap(const Dibujo& d, const QString& ruta, int ancho, int alto, QString* error);
bool ExportGif(const Dibujo& d, const QString& ruta, int ancho, int alto, QString* error);
bool exportarPng(const Dibujo& d, const QString& ruta, int ancho, int alto, QString* error);
// Writes a picture's bytes whole or not at all; refuses empty bytes.
bool escribir(const QString& ruta, const QByteArray& bytes, QString* error);
// Bytes of the pictures, for storage without files.
QByteArray bytesBmp(const QImage& imagen);

// PrintDrawing: the drawing on one page of the printer, as large as fits.
bool PrintDrawing(const Dibujo& d, QPagedPaintDevice& impresora);

} // namespace Esquema
