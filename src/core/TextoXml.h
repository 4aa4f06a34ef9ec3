#pragma once
// What XML 1.0 can carry. Control characters other than tab, line feed and
// carriage return (U+0001 from an imported text, say), U+FFFE, U+FFFF and
// unpaired surrogates have no place in an XML document, not even written as
// character references: a reader refuses the whole file. The writers drop
// them, since they never show anything on paper.

#include <QByteArray>
#include <QString>

namespace TextoXml {

// Whether XML 1.0 can carry the character.
bool valido(char32_t c);

// The text without the characters XML 1.0 cannot carry.
QString soloValidos(const QString& texto);

// The same for a document already written as UTF-8 (the bytes of what a
// generator wrote): the forbidden characters go, everything else stays
// byte for byte.
QByteArray soloValidosUtf8(const QByteArray& utf8);

} // namespace TextoXml
