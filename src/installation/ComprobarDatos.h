#pragma once
// Checks of the installation's general data: the key filters of the boxes,
// the checks made when the user leaves a box, the four boxes a save needs,
// and ComprobarDatos, the check of the whole form before a save. All work on
// plain values read from the form.

#include "core/Avisos.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// The floating power editor of the buildings grid.
inline constexpr int kCajaPotenciaPiso = 999;

namespace FiltrosInstalacion {

// Whether box caja accepts the typed character (Backspace always passes).
bool teclaAceptada(int caja, QChar c);
// The floating description editor of the buildings grid refuses "ª" and "º".
bool teclaPisoAceptada(QChar c);
// Maximum length of a box; 0 for no limit.
int longitudMaxima(int caja);
// A text as typing would have left it in box caja (pasted text): the
// characters the box's keys refuse are dropped, the holder's NIF (box 6)
// upper-cased.
QString filtrarTexto(int caja, const QString& texto);
// The supply point code (CUPS) as typing lets it in: 20 characters without
// blanks or hyphens, letters in capitals; *cortado tells that characters
// beyond the 20th were dropped.
inline constexpr int kLongitudCups = 20;
QString filtrarCups(const QString& texto, bool* cortado = nullptr);
// The same for the floating description editor of the buildings grid.
QString filtrarTextoPiso(const QString& texto);
// The holder's NIF (box 6): for 8 digits and a letter, or an NIE (X, Y or Z,
// 7 digits and a letter), whose letter is not the right one, a warning that
// names the right letter; empty otherwise (other forms, such as a CIF, are
// not checked).
QString avisoLetraNif(const QString& texto);

// A power in kW as typed (boxes 33-36, grid column 13): with decimals its
// "0.##" form must fit in 6 characters, without them in 5.
enum class FalloPotencia { Ninguno, Decimales, Entero };
// reescrito receives the text to show: the "0.##" form when the text has
// decimals, else the text unchanged.
FalloPotencia comprobarPotencia(const QString& texto, QString* reescrito = nullptr);

// The check made when the user leaves a box.
struct ComprobacionSalida {
    bool correcto = true;
    QString texto; // the box's text afterwards (a power may be rewritten)
    QString mensaje;
    QString titulo;
    Icono icono = Icono::Exclamacion;
    bool seleccionar = false; // select the whole text when the focus goes back
};
ComprobacionSalida comprobarSalida(int caja, const QString& texto);

// Keys of the floating description editor of the buildings grid (data rows
// 1-3, columns 0-13): the cell the editing moves to; the same cell when the
// key does not move.
enum class TeclaPiso { Izquierda, Derecha, Intro, Arriba, Abajo };
struct CeldaPiso {
    int fila = 1;
    int columna = 0;
    bool operator==(const CeldaPiso&) const = default;
};
CeldaPiso moverCeldaPiso(CeldaPiso desde, TeclaPiso tecla);

} // namespace FiltrosInstalacion

// The values ComprobarDatos looks at. Boxes are the txtDatos boxes (index =
// box number); the memory boxes and circuit grids are empty until the memory
// screens provide them.
struct DatosComprobacion {
    std::array<QString, 49> cajas;
    bool territorio = false, municipio = false, localidad = false;
    bool territorioInstalacion = false, municipioInstalacion = false, localidadInstalacion = false;
    bool suministradora = false;
    bool uso = false;
    // Buildings grid rows 1-3 (cells 0-13).
    std::array<std::array<QString, 14>, 3> pisos;
    // Rows 0-2 of the complete buildings and grid rows 1-3 (3-5): the chosen
    // voltage (0 none, 1 "400/230", 2 "230") and the type of use.
    std::array<int, 6> tension = {};
    std::array<QString, 6> tipoUso;
    // Electrification grades of the two dwelling rows (empty when none).
    std::array<QString, 2> grado;
    // Memory boxes 0-89.
    std::array<QString, 90> mem;
    // Circuit blocks 1-4 (index 0-3), their rows as shown.
    std::array<QVector<std::array<QString, 14>>, 4> circuitos;
};

struct ResultadoComprobacion {
    bool correcto = true;
    QString mensaje;    // the whole message, empty when correct
    QStringList fallos; // the failed checks' texts, in order
    bool vaciarCaja11 = false;
};

// The check of the whole form. Shows nothing: the form shows mensaje with the
// title tituloComprobarDatos() and the critical icon when it is not correct.
ResultadoComprobacion ComprobarDatos(const DatosComprobacion& d);
QString tituloComprobarDatos();

// The four boxes a save needs (1, 12, 18 and 25): true when one is empty.
bool faltanDatosMinimos(const std::array<QString, 49>& cajas);
QString mensajeDatosMinimos();
