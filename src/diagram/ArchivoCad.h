#pragma once
// The ".cad" drawing file: UTF-8 text, one record per line, fields separated
// by tabs; the first line names the format and its version. Described field by
// field in docs/formato-cad.md.

#include "diagram/Dibujo.h"

namespace Esquema {

inline constexpr int kVersionCad = 1;

QByteArray textoCad(const Dibujo& d);
// Replaces *d with the drawing in texto. False with the reason (and the line
// number) in *error; *d is then left as it was.
bool leerCad(const QByteArray& texto, Dibujo* d, QString* error);

// SaveDrawing / LoadDrawing on a file (written whole or not at all).
bool SaveDrawing(const Dibujo& d, const QString& ruta, QString* error);
bool LoadDrawing(const QString& ruta, Dibujo* d, QString* error);

} // namespace Esquema
