/*
 * Produces a document's labels, page feet and long dates in Spanish, Basque or both, apart from
 * the windows' language. Basque labels come from a separate embedded catalogue that is loaded on
 * first use. Every label asked for in Basque that the catalogue lacks is remembered for the life
 * of the process, and the Spanish is printed instead. The date helpers build the Basque forms by
 * rule, choosing the year and day endings from how the number ends. The default document language
 * is a setting stored as a code, Spanish when absent.
 */
#include "core/IdiomaDocumento.h"

#include "data/Ajustes.h"

#include <QTranslator>

namespace IdiomaDocumento {

namespace {

const char* const kContexto = "Documentos";

const QTranslator& catalogo()
{
    static QTranslator t;
    // Loaded once, on the first call. If the load fails, the catalogue stays empty, so every label
    // falls back to Spanish and is noted as missing.
    static const bool cargado = t.load(QStringLiteral(":/i18n/documentos_eu.qm"));
    Q_UNUSED(cargado);
    return t;
}

QSet<QString>& faltan()
{
    // Grows for the whole process; nothing here clears it.
    static QSet<QString> s;
    return s;
}

// The Basque or, noted as missing, the Spanish.
QString vasco(const QString& castellano)
{
    const QString eu = euskera(castellano);
    if (!eu.isEmpty())
        return eu;
    // Only Basque or bilingual requests reach this point, so a run that prints only in Spanish
    // records nothing.
    faltan().insert(castellano);
    return castellano;
}

} // namespace

std::optional<Idioma> porCodigo(const QString& c)
{
    const QString t = c.trimmed().toLower();
    if (t == QLatin1String("es"))
        return Idioma::Castellano;
    if (t == QLatin1String("eu"))
        return Idioma::Euskera;
    if (t == QLatin1String("bi"))
        return Idioma::Bilingue;
    return std::nullopt;
}

QString codigo(Idioma idioma)
{
    switch (idioma) {
    case Idioma::Castellano:
        return QStringLiteral("es");
    case Idioma::Euskera:
        return QStringLiteral("eu");
    case Idioma::Bilingue:
        return QStringLiteral("bi");
    }
    // Reached only for a value outside the three enumerators.
    return QStringLiteral("es");
}

QString euskera(const QString& castellano)
{
    const QByteArray fuente = castellano.toUtf8();
    // QTranslator::translate gives an empty string for a source text missing from the context, and
    // callers read that as "no translation".
    return catalogo().translate(kContexto, fuente.constData());
}

QString etiqueta(Idioma idioma, const QString& castellano, bool abajo, const QString& claseAbajo)
{
    if (idioma == Idioma::Castellano)
        return castellano;
    const QString eu = vasco(castellano);
    // A label whose Basque equals its Spanish, such as a code, prints once even in bilingual.
    if (idioma == Idioma::Euskera || eu == castellano)
        return eu;
    // With abajo, "Potencia" in bilingual becomes "<eu><br><span class="bajo">Potencia</span>",
    // with the class given by claseAbajo when one is passed.
    if (abajo)
        return eu +
               QStringLiteral("<br><span class=\"%1\">")
                   .arg(claseAbajo.isEmpty() ? QStringLiteral("bajo") : claseAbajo) +
               castellano + QStringLiteral("</span>");
    return eu + QStringLiteral(" / ") + castellano;
}

QString texto(Idioma idioma, const QString& castellano)
{
    return etiqueta(idioma, castellano, false);
}

QString estilo(Idioma idioma)
{
    if (idioma != Idioma::Bilingue)
        return {};
    // Plain classes only: a descendant selector would be matched against
    // every node of a long document.
    return QStringLiteral("<style>.bajo { font-size: 5.5pt; font-weight: normal; }"
                          ".bajotitulo { font-size: 9pt; font-weight: bold; }</style>");
}

QSet<QString> sinTraduccion()
{
    return faltan();
}

QString pagina(Idioma idioma, int numero, int total)
{
    // Both forms are built and the switch picks one or joins them Basque first: page 2 of 5 in
    // bilingual gives "2/5 orria / Página 2 de 5".
    const QString es = QStringLiteral("Página %1 de %2").arg(numero).arg(total);
    const QString eu = QStringLiteral("%1/%2 orria").arg(numero).arg(total);
    switch (idioma) {
    case Idioma::Castellano:
        return es;
    case Idioma::Euskera:
        return eu;
    case Idioma::Bilingue:
        return eu + QStringLiteral(" / ") + es;
    }
    return es;
}

namespace {

QString fechaCastellano(int anio, int mes, int dia)
{
    static const char* const meses[] = {"enero",      "febrero", "marzo",     "abril",
                                        "mayo",       "junio",   "julio",     "agosto",
                                        "septiembre", "octubre", "noviembre", "diciembre"};
    // mes indexes a twelve-entry table, so callers check 1 to 12 before calling.
    return QStringLiteral("%1 de %2 de %3").arg(dia).arg(QLatin1String(meses[mes - 1])).arg(anio);
}

// The year and the month in the genitive: "2026ko martxoaren".
QString anioYMes(int anio, int mes)
{
    static const char* const meses[] = {"urtarrilaren", "otsailaren", "martxoaren", "apirilaren",
                                        "maiatzaren",   "ekainaren",  "uztailaren", "abuztuaren",
                                        "irailaren",    "urriaren",   "azaroaren",  "abenduaren"};
    // The year's "-ko"/"-eko": after a number read ending in a consonant
    // (…1 "bat", …5 "bost", …10 "hamar"…) "-eko", else "-ko".
    const int u = anio % 10;
    const int d = anio % 100;
    // Traced: 2021 (u 1, d 21) gives "2021eko"; 2011 (d 11) gives "2011ko"; 2026 gives "2026ko";
    // 2030 (u 0, d 30) gives "2030eko"; 2000 gives "2000ko".
    const bool consonante =
        (u == 1 && d != 11) || u == 5 || (u == 0 && (d == 10 || d == 30 || d == 50 || d == 70 || d == 90));
    return QStringLiteral("%1%2 %3")
        .arg(anio)
        .arg(consonante ? QStringLiteral("eko") : QStringLiteral("ko"))
        .arg(QLatin1String(meses[mes - 1]));
}

// The day's ending: "12a"/"12an", "1a"/"1ean", "11"/"11n", "5a"/"5ean".
QString dia(int d, bool enElDia)
{
    const int u = d % 10;
    // 11 and 31 take no "a": "11" alone, or "11n" in the place-and-date form.
    if (d == 11 || d == 31)
        return QString::number(d) + (enElDia ? QStringLiteral("n") : QString());
    // Traced: 12 gives "12a"/"12an"; 5 gives "5a"/"5ean"; 10 gives "10ean"; 21 gives "21ean"
    // because u is 1; 20 gives "20an".
    const bool consonante = u == 1 || u == 5 || d == 10 || d == 30;
    if (!enElDia)
        return QString::number(d) + QStringLiteral("a");
    return QString::number(d) + (consonante ? QStringLiteral("ean") : QStringLiteral("an"));
}

} // namespace

QString fechaLarga(Idioma idioma, int anio, int mes, int d)
{
    // A month outside 1 to 12 gives an empty date rather than indexing past the month tables.
    if (mes < 1 || mes > 12)
        return {};
    const QString es = fechaCastellano(anio, mes, d);
    const QString eu = anioYMes(anio, mes) + QLatin1Char(' ') + dia(d, false);
    switch (idioma) {
    case Idioma::Castellano:
        return es;
    case Idioma::Euskera:
        return eu;
    case Idioma::Bilingue:
        return eu + QStringLiteral(" / ") + es;
    }
    return es;
}

QString lugarYFecha(Idioma idioma, const QString& lugar, int anio, int mes, int d)
{
    const QString l = lugar.trimmed();
    QString fecha;
    if (mes >= 1 && mes <= 12) {
        const QString es = QStringLiteral("a ") + fechaCastellano(anio, mes, d);
        // The place-and-date form uses the day's "-an"/"-ean" ending ("12an"), where fechaLarga
        // writes "12a", and the Spanish gains a leading "a ".
        const QString eu = anioYMes(anio, mes) + QLatin1Char(' ') + dia(d, true);
        fecha = idioma == Idioma::Castellano ? es
                : idioma == Idioma::Euskera  ? eu
                                             : eu + QStringLiteral(" / ") + es;
    }
    // With no place, only the date is returned, and it is itself empty when the month is out of
    // range.
    if (l.isEmpty())
        return fecha;
    return fecha.isEmpty() ? l : l + QStringLiteral(", ") + fecha;
}

Idioma predeterminado()
{
    // An unknown stored code counts as unset, so Castellano is returned.
    return porCodigo(Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Impresion"),
                                   QStringLiteral("IdiomaDocumentos")))
        .value_or(Idioma::Castellano);
}

bool guardarPredeterminado(Idioma idioma, QString* error)
{
    return Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Impresion"),
                            QStringLiteral("IdiomaDocumentos"), codigo(idioma), error);
}

} // namespace IdiomaDocumento
