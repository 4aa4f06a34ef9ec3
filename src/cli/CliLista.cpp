#include "cli/Cli.h"

void registrarCliLista(QVector<ComandoCli>& comandos)
{
    Q_UNUSED(comandos);
}
