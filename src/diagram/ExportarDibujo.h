#pragma once
// The diagram for the rest of the trade: DXF for CAD programs, SVG and PDF as
// vector pictures. All three lay the picture's area (areaImagen) on an A4
// landscape sheet, fitted inside a 10 mm margin and centred. SVG and PDF go
// through the one painting routine; DXF is written from the drawing model,
// black on white, one layer per kind of shape. Every file is written under a
// temporary name and renamed when whole: a failure leaves no part of it.

#include "diagram/Dibujo.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

namespace Esquema {

// The sheet, in millimetres.
inline constexpr double kAnchoHoja = 297;
inline constexpr double kAltoHoja = 210;
inline constexpr double kMargenHoja = 10;

// Where a world point lands on the sheet, in millimetres with y growing up
// (the CAD convention), and how many millimetres one world unit takes.
struct Hoja {
    double escala = 1;     // mm per world unit
    double x0 = 0, y0 = 0; // sheet position of the world origin
    QPointF punto(QPointF mundo) const { return {x0 + mundo.x() * escala, y0 - mundo.y() * escala}; }
};
Hoja hojaDe(const Dibujo& d);

// The DXF layers, one per kind of shape.
inline constexpr const char* kCapaSimbolos = "SIMBOLOS";
inline constexpr const char* kCapaCableado = "CABLEADO";
inline constexpr const char* kCapaTextos = "TEXTOS";
inline constexpr const char* kCapaRecuadro = "RECUADRO";
// The layer shape n goes to: the title block (its group and four texts),
// the members of a symbol, the other texts, and everything else (wires,
// connection dots, cable exits, free lines).
QString capaDxf(const Dibujo& d, int n);

// Whether shape n shows in the exported picture (as it does on screen):
// visible layer, not a group, not a connector marker, not a symbol's
// invisible frame, not an empty text.
bool seExporta(const Dibujo& d, int n);

// The drawing as DXF text (AutoCAD 2000, millimetres).
QByteArray textoDxf(const Dibujo& d);
// The drawing as SVG / PDF bytes.
QByteArray bytesSvg(const Dibujo& d, const QString& titulo = QString());
QByteArray bytesPdf(const Dibujo& d, const QString& titulo = QString());

enum class FormatoDibujo { Ninguno, Dxf, Svg, Pdf };
// The format a file name asks for by its extension (any case).
FormatoDibujo formatoDe(const QString& ruta);
// The file-dialog filter of the three formats.
QString filtroFormatos();

// Writes the drawing in the format of the file's extension. False with the
// reason in *error (nothing is left at ruta then, and an existing file there
// stays as it was).
bool exportarDibujo(const Dibujo& d, const QString& ruta, QString* error, const QString& titulo = QString());
// The same in the format given, whatever the extension.
bool exportarDibujo(const Dibujo& d, const QString& ruta, FormatoDibujo formato, QString* error,
                    const QString& titulo = QString());

// Writes bytes to ruta through a temporary file in the same folder and a
// rename; every write checked. False with the reason in *error.
bool escribirEntero(const QString& ruta, const QByteArray& bytes, QString* error);

} // namespace Esquema
