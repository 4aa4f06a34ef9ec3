#include <QtGlobal>
#include "filing/DocumentosRequeridos.h"

std::function<void(bool memoria)> AjustarFormularioDocumentos;

void VerDocsV3(int id, bool mostrar, bool ajustar)
{
    Q_UNUSED(id);
    Q_UNUSED(mostrar);
    Q_UNUSED(ajustar);
}
