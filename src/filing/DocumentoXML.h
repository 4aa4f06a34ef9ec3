#pragma once
// The filing document: the certificate part (EXPEDIENTES / EXPEDIENTE /
// CERTIFICADO) and, when the installation works with a technical memory,
// the memory part (MEMORIA). Built on libxml2, so every text a user types is
// escaped by the library and the result is always well-formed.

#include "filing/DatosTramitacion.h"

#include <QByteArray>
#include <QString>
#include <array>

enum class ResultadoDocumento {
    Correcto,
    FaltaDescripcion, // a circuit of type D, E or F without its description
    CaracterNoValido, // a text holds a character XML cannot carry
    NoSerializado,    // the serialiser failed; the reason in motivo
};

struct DocumentoTramitacion {
    ResultadoDocumento resultado = ResultadoDocumento::Correcto;
    // The document serialised without an XML declaration, UTF-8, on one line.
    QByteArray xml;
    // For CaracterNoValido: which element and which character; for
    // NoSerializado: why, in Spanish.
    QString motivo;
};

DocumentoTramitacion ConstruirDocumento(const DatosTramitacion& datos);

// Pieces of the builders, for their tests.
namespace DocumentoXML {

// "99/XXXX/9999" -> first 8 + "0000" + last 4 ("48/EIBT/0123" -> "48/EIBT/00000123").
QString numeroRegistro(const QString& n);
// A number read from a stored text (decimal comma) and formatted with a
// mask; a result that starts with the separator gains a leading "0".
QString formatoNumero(const QString& texto, const QString& mascara);
// The intensity of a circuit: formatted, then cut to 5 characters when it has
// decimals, to 4 otherwise; empty for an empty source.
QString intensidad(const QString& texto, const QString& mascara);
// The use code of a supply description of a complete building.
QString codigoTipoUso(const QString& descripcion);

// DatosCircuito: slots 0-13 of the circuit being written.
using DatosCircuito = std::array<QString, 14>;

} // namespace DocumentoXML

// The encoder of the diagram picture: standard alphabet, padding, no line
// breaks.
class Base64 {
public:
    Base64();
    QString EncodeByteArray(const QByteArray& bytes) const;

private:
    std::array<char, 64> m_alfabeto{};
};
