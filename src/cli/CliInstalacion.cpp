// Installation commands of voltrix-cli: export and import of a whole
// installation as JSON, and the NIF check letter.

#include "cli/Cli.h"

#include "core/Module1.h"
#include "installation/IntercambioInstalacion.h"
#include "installation/LetraNif.h"

#include <QFile>
#include <cstdio>

namespace {

int exportar(const QStringList& args)
{
    bool ok = false;
    const int id = args.size() == 1 ? args.first().toInt(&ok) : 0;
    if (!ok || id <= 0) {
        error(QStringLiteral("Uso: voltrix-cli exportar ID (el número de la instalación, mayor que 0)"));
        return 2;
    }
    if (!prepararDatos())
        return 1;
    QByteArray json;
    QString motivo;
    if (!IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &motivo)) {
        error(motivo);
        return 1;
    }
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    std::fflush(stdout);
    return 0;
}

int importar(const QStringList& args)
{
    if (args.size() != 1) {
        error(QStringLiteral("Uso: voltrix-cli importar ARCHIVO (un JSON escrito por exportar)"));
        return 2;
    }
    QFile f(args.first());
    if (!f.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("No se puede leer el archivo %1: %2").arg(args.first(), f.errorString()));
        return 1;
    }
    const QByteArray json = f.readAll();
    if (!prepararDatos())
        return 1;
    int id = 0;
    QString motivo;
    if (!IntercambioInstalacion::importar(Module1::ConexionBD(), json, &id, &motivo)) {
        error(QStringLiteral("No se ha importado nada. ") + motivo);
        return 1;
    }
    salida(QString::number(id));
    return 0;
}

int nif(const QStringList& args)
{
    const QString t = args.size() == 1 ? args.first().trimmed() : QString();
    bool digitos = !t.isEmpty() && t.size() <= 8;
    for (const QChar c : t)
        digitos = digitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digitos) {
        error(QStringLiteral("Uso: voltrix-cli nif NÚMERO (los dígitos del NIF, como máximo 8)"));
        return 2;
    }
    const QString letra = LetraNif(t.toInt());
    if (letra.isEmpty())
        return 1; // the message was written to standard error
    salida(letra);
    return 0;
}

} // namespace

void registrarCliInstalacion(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("exportar"), QStringLiteral("exportar ID"), exportar});
    comandos.append({QStringLiteral("importar"), QStringLiteral("importar ARCHIVO"), importar});
    comandos.append({QStringLiteral("nif"), QStringLiteral("nif NÚMERO"), nif});
}
