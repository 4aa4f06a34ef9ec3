#pragma once
// The checks made before an installation is filed with the Industry
// department: one report line per problem found.

#include "filing/DatosTramitacion.h"

#include <QString>
#include <QStringList>

// True when the installation may be filed. *informe receives the report: each
// message begins with "- "; the first message of a run usually follows a
// line break, as the report is built by appending (see the source).
bool ComprobarParaXML(const DatosTramitacion& datos, QString* informe);

// What the filing checks find in a holder's NIF/CIF as stored (not empty):
// one report line per kind of fault, each naming the value; empty when it
// passes. The form warns with the same lines when it saves.
QStringList problemasNifTitular(const QString& nif);

// The "Falta información" message shown when a circuit of type D, E or F has
// no description.
QString textoFaltaDescripcion();
