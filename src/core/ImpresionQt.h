#pragma once
// The print commands' window side: the print preview (printer or PDF from
// the same window) and the hooks that tests use in place of modal dialogs.

#include "core/Informes.h"

#include <functional>

class QPrinter;

namespace Impresion {

// Shows the document in the print preview. Tests install their own viewer
// (which may paint the pages into a PDF); the previous one is returned.
using Visor = std::function<void(const Informes::Informe&)>;
Visor ponerVisor(Visor visor);
// idAnexo, for the memory of an installation: the preview's tool bar offers
// the check box "Anexo: Cálculos justificativos", which adds the annex of
// that installation's calculations after the memory.
void mostrar(const Informes::Informe& informe, int idAnexo = 0);

// Prints (or previews) document d of installation id, as the menu commands
// do: the memory-template choice with its "No hay Memoria Técnica" message,
// the busy pointer, and errors logged under "mdiBT" / procedimiento (shown
// when mostrarErrores). Returns true when the document reached the preview.
bool imprimirDocumento(Informes::Documento d, int id, const QString& procedimiento, bool mostrarErrores);

// "Imprimir a PDF" of the preview: the file dialog proposes the data root
// and the document's name (propuestaPdf); the pages go to the chosen file,
// ".pdf" added when it has no extension. False when cancelled or on error
// (the error is shown). Once written, the file's path is shown with the
// offer to open its folder (textoPdfGuardado).
QString propuestaPdf(const Informes::Informe& informe);
bool imprimirAPdf(const Informes::Informe& informe);
QString textoPdfGuardado(const QString& archivo);

// The printer dialog of the help window; tests replace it.
using DialogoImpresora = std::function<bool(QPrinter*)>;
DialogoImpresora ponerDialogoImpresora(DialogoImpresora dialogo);
bool elegirImpresora(QPrinter* impresora);

} // namespace Impresion
