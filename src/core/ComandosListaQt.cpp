#include "core/mdiBT.h"

void registrarComandosLista(mdiBT& ventana)
{
    Q_UNUSED(ventana);
}
