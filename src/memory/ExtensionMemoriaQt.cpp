#include "installation/ExtensionFormulario.h"

ExtensionFormulario* crearExtensionMemoria(const std::array<QWidget*, 4>& paginas, QWidget* formulario)
{
    Q_UNUSED(paginas);
    Q_UNUSED(formulario);
    return nullptr;
}
