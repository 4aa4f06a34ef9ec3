#pragma once
// The language of the windows: Basque or Spanish. The choice is a setting
// ("VoltrixV3" / "Idioma" / "Programa": "eu" or "es"); without it the
// system's locale decides (eu* gives Basque, anything else Spanish). The
// translators are installed once, at start: a new choice applies the next
// time the program is opened.

#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

namespace Idioma {

enum class Lengua { Espanol, Euskera };

// "es" / "eu", as stored.
QString codigo(Lengua l);
// The language of a stored code ("eu", "es", case and blanks ignored);
// nullopt for anything else.
std::optional<Lengua> deCodigo(const QString& texto);
// The language a locale name stands for ("eu_ES", "eu" → Basque).
Lengua deLocale(const QString& nombreLocale);

// The stored choice, else the system locale's language.
Lengua elegida();
// The stored choice only (nullopt when none or unreadable).
std::optional<Lengua> guardada();
// Stores the choice; false with the reason in *error when it cannot be
// written.
bool guardar(Lengua l, QString* error = nullptr);

// The language the windows speak in this run: the one whose translators were
// installed last (Spanish until then). Help pages follow it.
Lengua enUso();

// The translators of a language: Spanish is Qt's own qtbase_es; Basque is
// our catalogue and our catalogue of Qt's own texts, both embedded.
class Traductores {
public:
    Traductores() = default;
    ~Traductores();
    Traductores(const Traductores&) = delete;
    Traductores& operator=(const Traductores&) = delete;

    // Removes what this object installed and installs the translators of l
    // into the running application. False when one of them could not be
    // loaded (the others stay installed; the texts fall back to Spanish).
    bool instalar(Lengua l);
    void quitar();

private:
    std::vector<std::unique_ptr<QTranslator>> m_instalados;
};

} // namespace Idioma
