#pragma once
// The report templates' language: HTML with named fields. A template is
// ordinary HTML (laid out later by QTextDocument) in which
//   {{Nombre}}            is replaced by the value of the field, escaped for
//                         HTML (so "&", "<", quotes print as typed) with its
//                         line breaks kept;
//   {{Nombre|miles}}      the same for a printed quantity: a plain number
//                         has its thousands grouped ("46287,5" prints
//                         "46.287,5"); any other text prints as it is;
//   {{#Lista}}...{{/Lista}} repeats its text once per entry of a list (a field
//                         used as a section shows its text once when the field
//                         is not empty);
//   {{^Lista}}...{{/Lista}} shows its text only when the list is empty or the
//                         field is empty;
//   {{>archivo.html}}     includes another template file of the same folder;
//   {{@Texto}}            a label of the document, printed in the document's
//                         language (IdiomaDocumento): the Spanish text as it
//                         is written, its Basque, or both ("eu / es");
//   {{@Texto|bajo}}       the same where space is short: in bilingual the
//                         Spanish goes below the Basque in a smaller face
//                         (class "bajo"; {{@Texto|bajo:clase}} another);
//                         Inside a label [Nombre] (or [Nombre|miles]) is the
//                         field's value, so that each language places it.
// Inside a section, names are looked up in the entry first, then outwards.
// Unknown names read as empty text, so a firm can edit a template without
// breaking it; the blank form is the same template with no values.

#include "core/IdiomaDocumento.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

struct Contexto {
    QHash<QString, QString> campos;
    QHash<QString, QVector<Contexto>> listas;
};

namespace Plantillas {

// Reads a partial by its file name; returns false when it cannot be read.
using LectorParcial = std::function<bool(const QString& nombre, QString* texto)>;

// Fills texto with the values of datos. Returns false with a Spanish message
// in *error when the template is malformed (an unclosed or mismatched
// section, an unreadable or unsafe partial name, partials nested too deep).
// Labels print in idioma (Spanish: the template's text as it is).
bool rellenar(const QString& texto, const Contexto& datos, const LectorParcial& parcial, QString* resultado,
              QString* error, IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

// The labels a template text marks, in order, each once (without "|bajo").
QStringList etiquetas(const QString& texto);

// HTML text of a plain value: escaped, line breaks as <br>.
QString escapar(const QString& valor);

} // namespace Plantillas
