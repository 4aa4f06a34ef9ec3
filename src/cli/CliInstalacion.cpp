#include "cli/Cli.h"

void registrarCliInstalacion(QVector<ComandoCli>& comandos)
{
    Q_UNUSED(comandos);
}
