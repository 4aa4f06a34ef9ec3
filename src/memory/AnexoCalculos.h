#pragma once
// The annex "Cálculos justificativos" printed after the technical memory on
// request: the method with its constants, the lines, the boards and every
// circuit of the short-circuit calculation, the earthing and the findings,
// laid out on the memory's A4 pages with the printed documents' style.

#include "memory/CalculoCortocircuito.h"

#include <QString>

class Conexion;
class QPagedPaintDevice;
class QPainter;

namespace AnexoCalculos {

inline const char* const kTitulo = "Cálculos justificativos";

// The annex as HTML for the installation's result.
QString html(int idInstalacion, const CalculoCortocircuito::Resultado& r);

// Paints the annex on the device's current page and the pages after it,
// with the foot "Cálculos justificativos" / "Página N de M". The painter is
// active on the device and its page layout is the memory's. Returns the
// pages painted (0 with *error on failure).
int pintar(QPainter& p, QPagedPaintDevice* d, const QString& html, QString* error);
// The same for any document of this kind: html laid out on pages with the
// foot line (titulo on the left, "Página N de M" on the right); documento
// names it in the error ("del anexo", "de la relación de materiales").
int pintarPaginado(QPainter& p, QPagedPaintDevice* d, const QString& html, const QString& titulo,
                   const QString& documento, QString* error);

// Reads the stored installation and builds its annex HTML. False with the
// reason in *error.
bool preparar(Conexion& c, int idInstalacion, QString* html, QString* error);

} // namespace AnexoCalculos
