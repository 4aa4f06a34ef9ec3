#pragma once
// The checks of the circuit table against the limits of the low-voltage
// regulation, run when the installation form is accepted: voltage drops
// (comprobarCaidas) and admissible currents against breakers (ComprobarIMA).
// Each gathers every finding into one message; they only warn.

#include "memory/CalculoCortocircuito.h"
#include "memory/CuadroCircuitos.h"
#include "memory/PrevisionCargas.h"

#include <QString>
#include <QVector>

class Conexion;

namespace Comprobaciones {

// What the checks read: the fixed rows' boxes and the four blocks.
struct Datos {
    QString caidaLinea;   // box 71
    QString imaAcometida; // box 64
    QString piaAcometida; // box 66
    QString imaLinea;     // box 65
    QString piaLinea;     // box 67
    CuadroCircuitos::Bloques bloques;
};

using PrevisionCargas::Aviso;

// The voltage-drop message, or nullopt when nothing exceeds its limit. A
// drop that is not a number is a line of the message of its own (and is
// logged under "comprobarCaidas"); the other circuits are still checked.
std::optional<Aviso> comprobarCaidas(const Datos& datos);
// The admissible-current message, or nullopt when every line passes.
std::optional<Aviso> ComprobarIMA(const Datos& datos);

// Everything the checks of the accept read, wherever it comes from (the
// form as shown or the stored installation).
struct Instalacion {
    Datos datos;
    QString potencia;       // box 25 of the general data
    QString caja40, caja52; // the forecast totals
    CalculoCortocircuito::Entrada cortocircuito;
};

// The checks of the accept, in the order the user sees them: drops,
// admissible currents, building loads, then the findings of the
// short-circuit and protection calculations. The window and "comprobar"
// both ask this one function.
QVector<Aviso> comprobar(const Instalacion& instalacion);

// The same on a stored installation. False when the installation cannot be
// read (reason in *error).
bool comprobarInstalacion(Conexion& conexion, int id, QVector<Aviso>* avisos, QString* error);

// The lines of the findings, each with its title ("title|line"), to tell
// which are new since the last save.
QStringList lineas(const QVector<Aviso>& avisos);
// The findings that have a line not in antes (as lineas gives them).
QVector<Aviso> nuevos(const QVector<Aviso>& avisos, const QStringList& antes);

} // namespace Comprobaciones
