#pragma once
// The document "Relación de materiales": the materials list of an
// installation on A4 pages — each apartado's lines with the rows they come
// from, the totals by designation valued with the firm's prices, the budget
// with the VAT apart and what could not be counted. The tables keep their
// header on every page; long texts wrap inside their cell, never cut.
// Printed after the technical memory on request, or on its own.

#include "core/IdiomaDocumento.h"
#include "memory/Materiales.h"
#include "memory/Precios.h"

#include <QString>

class Conexion;
class QPagedPaintDevice;
class QPainter;

namespace RelacionMateriales {

inline const char* const kTitulo = "Relación de materiales";

// The document as HTML, its headings in idioma (designations, apartados
// and amounts as computed).
QString html(int idInstalacion, const QString& titulo, const Materiales::Lista& lista,
             const Precios::Presupuesto& presupuesto,
             IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

// Paints the document on the device's current page and the pages after it,
// with the foot "Relación de materiales" / "Página N de M". The painter is
// active on the device. Returns the pages painted (0 with *error).
int pintar(QPainter& p, QPagedPaintDevice* d, const QString& html, QString* error);

// Reads the stored installation and builds its document. False with the
// reason in *error.
bool preparar(Conexion& c, int idInstalacion, QString* html, QString* error,
              IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

// What the technical memory prints after its own pages on request: the
// annex of calculations (htmlAnexo) and the materials list (htmlMateriales),
// each only when not empty, each from a new page. Returns the pages painted
// (0 with *error on failure), for Informes::Informe::anexar.
int pintarAnexos(QPainter& p, QPagedPaintDevice* d, const QString& htmlAnexo, const QString& htmlMateriales,
                 QString* error);

// The document alone as a PDF file (A4), written whole or not at all.
bool escribirPdf(const QString& html, const QString& ruta, QString* error);

} // namespace RelacionMateriales
