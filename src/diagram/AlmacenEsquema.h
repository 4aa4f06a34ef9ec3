#pragma once
// Where an installation's diagram is kept: the drawing and its two pictures
// in the folder "Circuitos" of the data root, named by the installation's
// identifier written with eight digits, and the pictures and the title-block
// state in its Memoria row. Callable without a window.

#include "diagram/Dibujo.h"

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
// Memoria.Recuadro of the installation (0 when none).
int leerRecuadro(Conexion& conexion, int id);

} // namespace Esquema
