#pragma once
// The submission page: a form that posts the filing document to the
// department's filing service in the field XMLPET.

#include <QByteArray>
#include <QString>
#include <functional>

namespace PaginaWeb {

// The declaration that precedes the document in XMLPET.
inline const QString kDeclaracion = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-3\" ?>");

// Text made safe for an HTML attribute delimited by apostrophes: & < > " '
// become character references, so the browser gives back the text exactly.
QString escaparAtributo(const QString& texto);
// The page as text: the form, its action and the document in XMLPET.
QString componer(const QString& xml, const QString& direccion);
// Single-byte Western European (Windows-1252) bytes of a page; a character
// the code page lacks is written as a numeric character reference.
QByteArray codificar1252(const QString& texto);

} // namespace PaginaWeb

// Opens a page in the user's browser. The default asks the desktop; tests
// replace it.
extern std::function<void(const QString& archivo)> AbrirPaginaWeb;

// Writes data root + "/HTML/PaginaWeb" + id + ".html" (creating the folder,
// replacing an earlier page) and opens it. Returns the path written, or an
// empty text when the page could not be written (the failure is logged and,
// with motivo, told). abrir false only writes it (the command line).
QString CreaPaginaWeb(int id, const QString& xml, const QString& direccion, bool abrir = true,
                      QString* motivo = nullptr);
