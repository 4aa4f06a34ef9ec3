#include "cli/Cli.h"

void registrarCliCalculo(QVector<ComandoCli>& comandos)
{
    Q_UNUSED(comandos);
}
