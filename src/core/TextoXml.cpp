#include "core/TextoXml.h"

namespace TextoXml {

bool valido(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

QString soloValidos(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            r += c;
            r += texto.at(++i);
        } else if (!c.isSurrogate() && valido(c.unicode())) {
            r += c;
        }
    }
    return r;
}

QByteArray soloValidosUtf8(const QByteArray& utf8)
{
    QByteArray r;
    r.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8.at(i));
        // An ASCII byte is never part of a longer sequence in UTF-8.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            continue;
        // U+FFFE and U+FFFF: EF BF BE, EF BF BF.
        if (b == 0xEF && i + 2 < utf8.size() && static_cast<unsigned char>(utf8.at(i + 1)) == 0xBF &&
            (static_cast<unsigned char>(utf8.at(i + 2)) & 0xFE) == 0xBE) {
            i += 2;
            continue;
        }
        // An encoded surrogate (ED A0..BF xx) is no character at all.
        if (b == 0xED && i + 2 < utf8.size() && static_cast<unsigned char>(utf8.at(i + 1)) >= 0xA0) {
            i += 2;
            continue;
        }
        r += static_cast<char>(b);
    }
    return r;
}

} // namespace TextoXml
