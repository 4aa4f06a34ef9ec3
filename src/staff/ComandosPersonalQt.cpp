#include "core/mdiBT.h"

void registrarComandosPersonal(mdiBT& ventana)
{
    Q_UNUSED(ventana);
}
