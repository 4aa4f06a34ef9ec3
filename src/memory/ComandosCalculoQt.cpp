#include "core/mdiBT.h"

void registrarComandosCalculo(mdiBT& ventana)
{
    Q_UNUSED(ventana);
}
