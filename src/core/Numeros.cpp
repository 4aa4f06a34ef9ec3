/*
 * Turns typed or stored texts into doubles and writes doubles back with the decimal comma. Val is
 * the lenient leading-digits reader. leerDecimal is the strict comma reader that esNumeroDudoso
 * and leerGuardado build on, and leerGuardado also refuses any text with a point and no comma.
 * formatear and texto write values, and formatearMiles passes texto's result through conMiles for
 * printed output.
 */
#include "core/Numeros.h"

#include "data/ErrorBT.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace Numeros {

namespace {
bool esBlanco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}
} // namespace

double Val(const QString& texto)
{
    int i = 0;
    const int n = texto.size();
    while (i < n && esBlanco(texto.at(i)))
        ++i;
    QString num;
    // A sign is taken only before the first digit, and the loop skips blanks after it, so "- 5"
    // reads -5.
    if (i < n && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+')))
        num += texto.at(i++);
    bool punto = false;
    bool digitos = false;
    for (; i < n; ++i) {
        const QChar c = texto.at(i);
        // Only ASCII digits are kept, because isDigit alone also accepts digits of other scripts.
        if (c.isDigit() && c.unicode() < 128) {
            num += c;
            digitos = true;
        } else if (c == QLatin1Char('.') && !punto) {
            num += c;
            punto = true;
        } else if (esBlanco(c)) {
            continue; // blanks, tabs and line ends between digits are skipped
        } else {
            break;
        }
    }
    if (!digitos)
        return 0.0;
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

std::optional<double> leerDecimal(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // One comma at most; points before it group thousands and are dropped.
    const int coma = t.indexOf(QLatin1Char(','));
    // A second comma anywhere after the first makes the text non-numeric, so "1,2,3" gives
    // nullopt.
    if (t.indexOf(QLatin1Char(','), coma + 1) > 0 && coma >= 0)
        return std::nullopt;
    QString entero = coma >= 0 ? t.left(coma) : t;
    const QString decimales = coma >= 0 ? t.mid(coma + 1) : QString();
    entero.remove(QLatin1Char('.'));
    QString limpio = entero;
    if (coma >= 0)
        limpio += QLatin1Char('.') + decimales;
    if (limpio == QLatin1String("-") || limpio == QLatin1String("+") || limpio == QLatin1String("."))
        return std::nullopt;
    // Inner blanks, letters and exponents are refused here, so "1 000" and "1e3" give nullopt,
    // unlike Val.
    for (int i = 0; i < limpio.size(); ++i) {
        const QChar c = limpio.at(i);
        const bool signo = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!signo && !(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return std::nullopt;
    }
    bool ok = false;
    const double v = limpio.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

bool esNumeroDudoso(const QString& texto)
{
    const QString t = texto.trimmed();
    // The text needs a point, no comma, and must still parse, so "abc.d" is not doubtful but
    // "12.500" is.
    if (!t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(',')))
        return false;
    return leerDecimal(t).has_value();
}

std::optional<double> leerGuardado(const QString& texto)
{
    if (esNumeroDudoso(texto))
        return std::nullopt;
    const std::optional<double> v = leerDecimal(texto);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

double leerDecimalRegistrando(const QString& texto, const QString& formulario, const QString& procedimiento,
                              int linea)
{
    if (const auto v = leerDecimal(texto))
        return *v;
    RegistrarError({13, QStringLiteral("No coinciden los tipos")}, QStringLiteral("..."), formulario,
                   procedimiento, linea, false);
    return 0.0;
}

QString formatear(double valor, const QString& mascara)
{
    const int punto = mascara.indexOf(QLatin1Char('.'));
    const QString antes = punto >= 0 ? mascara.left(punto) : mascara;
    const QString despues = punto >= 0 ? mascara.mid(punto + 1) : QString();
    const int minEnteros = static_cast<int>(antes.count(QLatin1Char('0')));
    const int fijos = static_cast<int>(despues.count(QLatin1Char('0')));
    const int opcionales = static_cast<int>(despues.count(QLatin1Char('#')));
    const int maxDec = fijos + opcionales;

    const double escala = std::pow(10.0, maxDec);
    double r =
        std::round(std::fabs(valor) * escala * (1.0 + 4 * std::numeric_limits<double>::epsilon())) / escala;
    // The sign is decided after rounding, so -0.001 with "0.0" writes "0,0", not "-0,0".
    const bool negativo = valor < 0 && r != 0.0;
    QString s = QString::number(r, 'f', maxDec);
    // Drop the optional decimals that are zero.
    if (opcionales > 0) {
        int quitar = 0;
        // Zeros are chopped only up to the number of '#' places. With "#0.0#", 2.5 gives "2.50",
        // then "2,5". With the same mask, 3 gives "3.00", then "3,0", which keeps the fixed
        // decimal.
        while (quitar < opcionales && s.endsWith(QLatin1Char('0'))) {
            s.chop(1);
            ++quitar;
        }
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    int p = s.indexOf(QLatin1Char('.'));
    QString ent = p >= 0 ? s.left(p) : s;
    const QString dec = p >= 0 ? s.mid(p + 1) : QString();
    // With no '0' before the point, a zero integer part is dropped, so 0.5 with "#.0" writes ",5".
    if (ent == QLatin1String("0") && minEnteros == 0)
        ent.clear();
    while (ent.size() < minEnteros)
        ent.prepend(QLatin1Char('0'));
    QString out = ent;
    if (!dec.isEmpty())
        out += QLatin1Char(',') + dec;
    else if (punto >= 0 && maxDec == 0)
        out += QLatin1Char(',');
    if (negativo)
        out.prepend(QLatin1Char('-'));
    return out;
}

bool esCifraOComa(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
}

QString texto(double valor)
{
    QString s = QString::number(valor, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative that rounds away prints "-0.0000000000", and stripping reduces that to "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString conMiles(const QString& t)
{
    // The match is anchored: only an optional minus, digits, and an optional comma with digits. A
    // point, blank or plus leaves the text unchanged.
    static const QRegularExpression numero(QStringLiteral("\\A(-?)([0-9]+)(,[0-9]+)?\\z"));
    const QRegularExpressionMatch m = numero.match(t);
    if (!m.hasMatch())
        return t;
    QString entero = m.captured(2);
    // A leading zero ("0045") is a code, not a quantity.
    if (entero.size() <= 3 || entero.startsWith(QLatin1Char('0')))
        return t;
    // A point is inserted every three digits from the right: "1234567" gets one at 4 and then at
    // 1, giving "1.234.567".
    for (int i = entero.size() - 3; i > 0; i -= 3)
        entero.insert(i, QLatin1Char('.'));
    return m.captured(1) + entero + m.captured(3);
}

QString formatearMiles(double valor)
{
    return conMiles(texto(valor));
}

} // namespace Numeros
