#pragma once
// Where an installation's diagram is kept: the drawing and its two pictures
// in the folder "Circuitos" of the data root, named by the installation's
// identifier written with eight digits, and the pictures and the title-block
// state in its Memoria row. Callable without a window.

#include "core/Informes.h"
#include "diagram/Dibujo.h"

#include <optional>

class Conexion;

namespace Esquema {

// "00000012" for 12.
QString nombreBase(int id);
QString carpetaCircuitos();
QString carpetaPlantillas();
// carpetaCircuitos() + "/" + nombreBase(id) + extension (".cad", ".bmp", ".gif").
QString archivoEsquema(int id, const QString& extension);

// "&Guardar", one step: the three files and, in one transaction, CircuitoJPG
// (the bitmap), CircuitoGif (the GIF) and Recuadro (creating the Memoria row
// when the installation has none). The files are written under temporary
// names, put in place just before the commit and put back if it fails.
// Markers are left out. False with the reason; then neither the files nor
// the row have changed.
struct Guardado {
    QByteArray bmp;
    QByteArray gif;
};
bool GuardarEnInstalacion(Conexion& conexion, int id, const Dibujo& d, bool recuadro, QString* error,
                          Guardado* guardado = nullptr);

// The installation's stored drawing.
bool leerEsquema(int id, Dibujo* d, QString* error);
// The drawing as the printed documents paint it: the area of its picture,
// its smallest text, the one painting routine.
Informes::EsquemaVectorial esquemaImpreso(const Dibujo& d);
// The installation's stored drawing for the printed documents; nullopt when
// its file cannot be read.
std::optional<Informes::EsquemaVectorial> esquemaImpreso(int id);
// Installs esquemaImpreso as the documents' diagram reader (at start).
void instalarEsquemaEnInformes();

// Memoria.Recuadro of the installation (0 when none).
int leerRecuadro(Conexion& conexion, int id);

} // namespace Esquema
