#include "core/mdiBT.h"

void registrarComandosInstalacion(mdiBT& ventana)
{
    Q_UNUSED(ventana);
}
