#include "cli/Cli.h"

void registrarCliMemoria(QVector<ComandoCli>& comandos)
{
    Q_UNUSED(comandos);
}
