#pragma once
// The two ways the program reads a number from a text, and how it writes
// numbers back (always with the decimal comma).

#include <QString>
#include <optional>

namespace Numeros {

// Reading by leading digits: optional blanks and sign, then digits with an
// optional point and decimals (blanks, tabs and line ends between them are
// skipped); reading stops at the first other character. An empty or
// non-numeric text is 0 ("12,5" reads 12, "7 kW" reads 7, "1 000" 1000).
double Val(const QString& texto);

// Reading with the decimal comma ("1.234,5" is 1234.5; "12.5" is 125, as
// the point groups thousands). nullopt for an empty or non-numeric text.
std::optional<double> leerDecimal(const QString& texto);

// The reader of every stored number (the boxes and cells take digits and
// the decimal comma): "2,5" is 2.5, "1.234,5" 1234.5, blanks around are
// ignored. A text with a point and no comma ("2.5", "12.500") reads as a
// decimal point to one reader and as a thousands point to another, so it is
// never guessed: nullopt, as for an empty, non-numeric or non-finite text.
// The calculations, the exports, the diagram generator and the filing read
// stored numbers through this one function.
std::optional<double> leerGuardado(const QString& texto);

// Whether a text is a number written with a point and no comma ("2.5",
// "12.5", "1.000"): a number that cannot be stored without doubt.
bool esNumeroDudoso(const QString& texto);

// The same, for callers that log a failed reading: an empty or non-numeric
// text is logged (error 13, "No coinciden los tipos") under the caller's
// window, procedure and step, without a message, and reads as 0.
double leerDecimalRegistrando(const QString& texto, const QString& formulario, const QString& procedimiento,
                              int linea);

// Formats like the program's number masks: "##0.000", "#0.0", "#0.0#",
// "#0.00", "0", "00", "0000"... Zeros after the point are decimals always
// written, '#' after them decimals written only when not zero; zeros before
// the point are the minimum integer digits. Rounds half away from zero and
// writes the decimal comma, without thousands separators.
QString formatear(double valor, const QString& mascara);

// The typing rule of the boxes that take a number with the decimal comma:
// only the digits 0-9 and the comma are accepted.
bool esCifraOComa(QChar c);

// A plain number with the decimal comma and the fewest decimals needed
// (up to 10): 2.5 -> "2,5", 3.0 -> "3".
QString texto(double valor);

// Printed documents write thousands separated by a point: a text that is a
// number with the decimal comma ("46287,5", "-185000") comes back grouped
// ("46.287,5", "-185.000"); any other text (a code, a date, "2x2,5+T",
// a number already grouped) comes back unchanged. Stored and filed values
// keep their plain form: only what is printed goes through here.
QString conMiles(const QString& texto);
// texto(valor) with thousands grouped: 185000 -> "185.000".
QString formatearMiles(double valor);

} // namespace Numeros
