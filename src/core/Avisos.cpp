/*
 * Keeps the process-wide pointer to the dialog implementation and two implementations without
 * windows. avisos() returns the installed one or a static console default. Installing one also
 * routes the error log's display through avisos(), so the log follows whatever is installed at
 * each call. The console version writes to standard error and answers by default, while the
 * recorded version appends each call to vistos and takes answers from its queues.
 */
#include "core/Avisos.h"

#include "data/ErrorBT.h"

#include <cstdio>

namespace {
// The fallback avisos() returns while actual is null.
AvisosConsola consolaPorDefecto;
Avisos* actual = nullptr;
} // namespace

Avisos& avisos()
{
    return actual ? *actual : consolaPorDefecto;
}

void establecerAvisos(Avisos* a)
{
    actual = a;
    // The error log shows what it is asked to through the same interface.
    establecerMostrarError([](const QString& texto, const QString& titulo) {
        avisos().mensaje(texto, titulo, Icono::Ninguno, Botones::Aceptar);
    });
}

Respuesta AvisosConsola::mensaje(const QString& texto, const QString& titulo, Icono, Botones botones,
                                 std::optional<Respuesta> porDefecto)
{
    // With a preset answer the console returns it without printing the message.
    if (porDefecto)
        return *porDefecto;
    QString t = titulo.isEmpty() ? texto : titulo + QStringLiteral(": ") + texto;
    std::fprintf(stderr, "%s\n", t.toUtf8().constData());
    switch (botones) {
    case Botones::SiNo:
    case Botones::SiNoCancelar:
        return Respuesta::Si;
    default:
        return Respuesta::Aceptar;
    }
}

std::optional<QString> AvisosConsola::entrada(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

QString AvisosConsola::abrirArchivo(const QString&, const QString&, const QString&)
{
    return {};
}
QString AvisosConsola::guardarArchivo(const QString&, const QString&, const QString&)
{
    return {};
}

Respuesta AvisosGrabados::mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                                  std::optional<Respuesta> porDefecto)
{
    vistos.append({texto, titulo, icono, botones, porDefecto});
    if (!respuestas.isEmpty())
        return respuestas.takeFirst();
    // With the answer queue empty it falls back like the console does: Si for yes/no questions,
    // Aceptar otherwise.
    return (botones == Botones::SiNo || botones == Botones::SiNoCancelar) ? Respuesta::Si
                                                                          : Respuesta::Aceptar;
}

std::optional<QString> AvisosGrabados::entrada(const QString& texto, const QString& titulo, const QString&)
{
    // Input boxes are recorded with AceptarCancelar and no icon; the default text is not kept.
    vistos.append({texto, titulo, Icono::Ninguno, Botones::AceptarCancelar, std::nullopt});
    return entradas.isEmpty() ? std::nullopt : entradas.takeFirst();
}

QString AvisosGrabados::abrirArchivo(const QString& titulo, const QString&, const QString&)
{
    // File dialogs record only the title, with an empty text; open and save draw from the same
    // archivos queue.
    vistos.append({QString(), titulo, Icono::Ninguno, Botones::AceptarCancelar, std::nullopt});
    return archivos.isEmpty() ? QString() : archivos.takeFirst();
}

QString AvisosGrabados::guardarArchivo(const QString& titulo, const QString&, const QString&)
{
    vistos.append({QString(), titulo, Icono::Ninguno, Botones::AceptarCancelar, std::nullopt});
    return archivos.isEmpty() ? QString() : archivos.takeFirst();
}
