/*
 * Decides which language the windows use and installs the matching Qt translators. The choice is
 * read from and written to Ajustes as a two-letter code; elegida falls back to the system locale
 * when nothing valid is stored. Traductores owns the translators it installs and removes them in
 * quitar or on destruction. The file-level lenguaEnUso records the language of the last install
 * and goes back to Spanish when installed translators are removed.
 */
#include "core/Idioma.h"

#include "data/Ajustes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace Idioma {

namespace {
const QString kAplicacion = QStringLiteral("VoltrixV3");
const QString kSeccion = QStringLiteral("Idioma");
const QString kClave = QStringLiteral("Programa");
// Shared by every Traductores object: the last instalar call on any of them sets it.
Lengua lenguaEnUso = Lengua::Espanol;
} // namespace

Lengua enUso()
{
    return lenguaEnUso;
}

QString codigo(Lengua l)
{
    return l == Lengua::Euskera ? QStringLiteral("eu") : QStringLiteral("es");
}

std::optional<Lengua> deCodigo(const QString& texto)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("eu"))
        return Lengua::Euskera;
    if (t == QLatin1String("es"))
        return Lengua::Espanol;
    return std::nullopt;
}

Lengua deLocale(const QString& nombreLocale)
{
    const QString n = nombreLocale.trimmed().toLower();
    // The separators cover locale names such as eu_ES, eu-ES, eu.UTF-8 and eu@euro; a longer code
    // such as "eus" gives Spanish.
    if (n == QLatin1String("eu") || n.startsWith(QLatin1String("eu_")) ||
        n.startsWith(QLatin1String("eu-")) || n.startsWith(QLatin1String("eu.")) ||
        n.startsWith(QLatin1String("eu@")))
        return Lengua::Euskera;
    return Lengua::Espanol;
}

std::optional<Lengua> guardada()
{
    return deCodigo(Ajustes::leer(kAplicacion, kSeccion, kClave));
}

Lengua elegida()
{
    if (const auto l = guardada())
        return *l;
    return deLocale(QLocale::system().name());
}

bool guardar(Lengua l, QString* error)
{
    return Ajustes::guardar(kAplicacion, kSeccion, kClave, codigo(l), error);
}

Traductores::~Traductores()
{
    quitar();
}

void Traductores::quitar()
{
    for (const auto& t : m_instalados)
        QCoreApplication::removeTranslator(t.get());
    // The language is reset only when translators were actually removed; an object that installed
    // none leaves what another one set.
    if (!m_instalados.empty())
        lenguaEnUso = Lengua::Espanol;
    m_instalados.clear();
}

bool Traductores::instalar(Lengua l)
{
    // Removing first means a second instalar on the same object does not stack its earlier
    // catalogues.
    quitar();
    bool todos = true;
    const auto cargar = [&](const QString& nombre, const QString& carpeta) {
        auto t = std::make_unique<QTranslator>();
        // A file that does not load is neither installed nor kept; the result turns false and the
        // other files still load.
        if (!t->load(nombre, carpeta)) {
            todos = false;
            return;
        }
        QCoreApplication::installTranslator(t.get());
        m_instalados.push_back(std::move(t));
    };
    if (l == Lengua::Euskera) {
        cargar(QStringLiteral("qtbase_eu"), QStringLiteral(":/i18n"));
        cargar(QStringLiteral("voltrix_eu"), QStringLiteral(":/i18n"));
    } else {
        // Spanish needs only Qt's own texts, because the program's strings are written in Spanish.
        cargar(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // Set even when a load failed, since the texts that did load are in this language.
    lenguaEnUso = l;
    return todos;
}

} // namespace Idioma
