#pragma once
// The annex "Cálculos justificativos" printed after the technical memory on
// request: the method with its constants, the lines, the boards and every
// circuit of the short-circuit calculation, the earthing and the findings,
// laid out on the memory's A4 pages with the printed documents' style.

#include "core/IdiomaDocumento.h"
#include "memory/CalculoCortocircuito.h"

#include <QString>

class Conexion;
class QPagedPaintDevice;
class QPainter;

namespace AnexoCalculos {

inline const char* const kTitulo = "Cálculos justificativos";

// The annex as HTML for the installation's result, its headings in idioma
// (names, figures and the findings as computed).
QString html(int idInstalacion, const CalculoCortocircuito::Resultado& r,
             IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

// The language a document of this kind was written in (its head says so
// when it is not Spanish: <meta name="idioma" content="eu">), and that head
// line for a language (empty for Spanish).
IdiomaDocumento::Idioma idiomaDe(const QString& html);
QString marcaIdioma(IdiomaDocumento::Idioma idioma);

// Paints the annex on the device's current page and the pages after it,
// with the foot "Cálculos justificativos" / "Página N de M". The painter is
// active on the device and its page layout is the memory's. Returns the
// pages painted (0 with *error on failure).
int pintar(QPainter& p, QPagedPaintDevice* d, const QString& html, QString* error);
// The same for any document of this kind: html laid out on pages with the
// foot line (titulo on the left, "Página N de M" on the right, both in the
// html's language); documento names it in the error ("del anexo", "de la
// relación de materiales").
int pintarPaginado(QPainter& p, QPagedPaintDevice* d, const QString& html, const QString& titulo,
                   const QString& documento, QString* error);

// Reads the stored installation and builds its annex HTML. False with the
// reason in *error.
bool preparar(Conexion& c, int idInstalacion, QString* html, QString* error,
              IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

} // namespace AnexoCalculos
