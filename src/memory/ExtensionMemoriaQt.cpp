/*
 * Builds the memory form's extension over its four pages and the form.
 */
#include "installation/ExtensionFormulario.h"
#include "memory/frmMemoriaQt.h"

ExtensionFormulario* crearExtensionMemoria(const std::array<QWidget*, 4>& paginas, QWidget* formulario)
{
    return new ExtensionMemoria(paginas, formulario);
}
