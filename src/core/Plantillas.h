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
//   {{>archivo.html}}     includes another template file of the same folder.
// Inside a section, names are looked up in the entry first, then outwards.
// Unknown names read as empty text, so a firm can edit a template without
// breaking it; the blank form is the same template with no values.

#include <QHash>
#include <QString>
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
bool rellenar(const QString& texto, const Contexto& datos, const LectorParcial& parcial, QString* resultado,
              QString* error);

// HTML text of a plain value: escaped, line breaks as <br>.
QString escapar(const QString& valor);

} // namespace Plantillas
