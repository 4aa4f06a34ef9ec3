#pragma once
// The language a document is printed in: Spanish, Basque, or bilingual
// (both on each label, Basque first, as the Basque administration lays out
// its bilingual forms). What the user typed, codes, reference names and
// numbers print as stored in every language; only the documents' own
// labels change.
//
// The labels' Basque is the documents' catalogue (i18n/documentos_eu.ts,
// context "Documentos", embedded as ":/i18n/documentos_eu.qm"), kept apart
// from the windows' catalogue: printing in Basque never depends on the
// language of the windows. A template marks a label as {{@texto}} (see
// Plantillas.h); code that paints a document asks etiqueta()/texto() with
// the literal Spanish, which tools/catalogo_documentos.py collects.

#include <QSet>
#include <QString>
#include <optional>

namespace IdiomaDocumento {

enum class Idioma { Castellano, Euskera, Bilingue };

// "es", "eu", "bi" (the command line's and the settings' codes).
std::optional<Idioma> porCodigo(const QString& codigo);
QString codigo(Idioma idioma);

// The Basque of a Spanish label from the catalogue; empty when it has none
// (the label is then printed in Spanish and noted in sinTraduccion()).
QString euskera(const QString& castellano);

// A label as printed, HTML: the Spanish; its Basque; or both, "eu / es", or
// with abajo the Basque and below it the Spanish in a smaller face (the
// style's class "bajo", or "bajotitulo" under a title; see estilo()). A
// label whose Basque is the same text prints once.
QString etiqueta(Idioma idioma, const QString& castellano, bool abajo = false,
                 const QString& claseAbajo = QString());
// The same as plain text (page feet, titles): "eu / es" in bilingual.
QString texto(Idioma idioma, const QString& castellano);

// The style the bilingual labels need, for a document's head (empty in
// Spanish and Basque): the Spanish under the Basque in a smaller face.
QString estilo(Idioma idioma);

// Labels asked for in Basque that the catalogue lacks, since the start of
// the process (the tests print every document in Basque and read it).
QSet<QString> sinTraduccion();

// "Página N de M" in the document's language.
QString pagina(Idioma idioma, int numero, int total);

// A date as the documents write it in full: "12 de marzo de 2026",
// "2026ko martxoaren 12a"; and the place and date of a signature,
// "BILBAO, a 12 de marzo de 2026" / "BILBAO, 2026ko martxoaren 12an"
// (bilingual: the Basque, then " / " and the Spanish date). Empty date:
// the place alone.
QString fechaLarga(Idioma idioma, int anio, int mes, int dia);
QString lugarYFecha(Idioma idioma, const QString& lugar, int anio, int mes, int dia);

// The firm's default language for printing (settings "VoltrixV3" /
// "Impresion" / "IdiomaDocumentos"; Spanish when unset or unknown).
Idioma predeterminado();
bool guardarPredeterminado(Idioma idioma, QString* error = nullptr);

} // namespace IdiomaDocumento
