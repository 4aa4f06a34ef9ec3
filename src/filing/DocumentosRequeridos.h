#pragma once
// Which documents an installation needs, from its type and expected power and
// the rules of the reference table TiposInstalacion.

#include <functional>

// Evaluates the documents of installation id: sets Module1::DocumentosRequeridos
// and Module1::RequiereMemoria and the print commands of the main window;
// mostrar shows the list (and the question of writing the memory anyway);
// ajustar adapts the open installation form through AjustarFormularioDocumentos.
void VerDocsV3(int id, bool mostrar, bool ajustar);

// Set by the installation form while it is open: shows (true) or hides
// (false) the memory tabs and selects "Memoria Técnica" or "Proyecto".
extern std::function<void(bool memoria)> AjustarFormularioDocumentos;
