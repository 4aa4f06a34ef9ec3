#include "cli/Cli.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "data/Rutas.h"

#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <memory>

void salida(const QString& texto)
{
    std::fputs((texto + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void error(const QString& texto)
{
    std::fputs((texto + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

bool prepararDatos()
{
    QString motivo;
    if (!Module1::IniciarEstado(&motivo, false)) {
        error(motivo);
        return false;
    }
    return true;
}

void registrarCliBase(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("init"), QStringLiteral("init"), [](const QStringList&) {
                         if (!prepararDatos())
                             return 1;
                         salida(Rutas::carpetaAplicacion());
                         return 0;
                     }});
    comandos.append({QStringLiteral("version"), QStringLiteral("version"), [](const QStringList&) {
                         salida(Module1::versionTexto());
                         return 0;
                     }});
}

int main(int argc, char* argv[])
{
    // Diagram pictures need the GUI library's fonts (never a display).
    const bool conImagenes = argc > 1 && qstrcmp(argv[1], "esquema") == 0;
    if (conImagenes && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(conImagenes ? new QGuiApplication(argc, argv)
                                                            : new QCoreApplication(argc, argv));
    QCoreApplication::setOrganizationName(QStringLiteral("Voltrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Voltrix"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    QVector<ComandoCli> comandos;
    registrarCliBase(comandos);
    registrarCliInstalacion(comandos);
    registrarCliLista(comandos);
    registrarCliCalculo(comandos);
    registrarCliMemoria(comandos);
    registrarCliEsquema(comandos);

    QStringList args = QCoreApplication::arguments().mid(1);
    auto ayuda = [&] {
        QString t = QStringLiteral("Uso: voltrix-cli ORDEN [ARGUMENTOS]\nÓrdenes:");
        for (const ComandoCli& c : std::as_const(comandos))
            t += QStringLiteral("\n  ") + c.uso;
        return t;
    };
    if (args.isEmpty()) {
        error(ayuda());
        return 2;
    }
    const QString orden = args.takeFirst();
    if (orden == QLatin1String("--help") || orden == QLatin1String("ayuda")) {
        salida(ayuda());
        return 0;
    }
    for (const ComandoCli& c : std::as_const(comandos)) {
        if (c.nombre == orden) {
            const int r = c.ejecutar(args);
            Module1::LiberarEstado();
            return r;
        }
    }
    error(QStringLiteral("Orden desconocida: %1\n").arg(orden) + ayuda());
    return 2;
}
