#include "cli/Cli.h"

#include "core/Module1.h"
#include "memory/Comprobaciones.h"

namespace {

// comprobar ID: the checks of the accept on a stored installation. Prints
// every message as the user would see it, one empty line between two
// messages; nothing when everything passes.
int comprobar(const QStringList& args)
{
    bool ok = false;
    const int id = args.value(0).toInt(&ok);
    if (args.size() != 1 || !ok || id <= 0) {
        error(QStringLiteral("Uso: voltrix-cli comprobar ID"));
        return 2;
    }
    if (!prepararDatos())
        return 1;
    QVector<Comprobaciones::Aviso> avisos;
    QString motivo;
    if (!Comprobaciones::comprobarInstalacion(Module1::ConexionBD(), id, &avisos, &motivo)) {
        error(motivo);
        return 1;
    }
    QString texto;
    for (int i = 0; i < avisos.size(); ++i) {
        if (i > 0)
            texto += QLatin1Char('\n');
        texto += avisos[i].texto;
        if (!texto.endsWith(QLatin1Char('\n')))
            texto += QLatin1Char('\n');
    }
    if (!texto.isEmpty()) {
        texto.chop(1); // salida() ends the last line
        salida(texto);
    }
    return 0;
}

} // namespace

void registrarCliMemoria(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("comprobar"), QStringLiteral("comprobar ID"), comprobar});
}
