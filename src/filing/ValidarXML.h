#pragma once
// Validation of a filing document against the department's schemas installed
// in the data root's XSD folder (expedientes.xsd, which includes memoria.xsd).

#include <QString>

// True when the file parses and validates. On a failure *texto receives the
// reason of the first problem, a line break and "Línea L - Posición P" (line
// and column, counted from 1). An unexpected failure (a missing or broken
// schema) is logged and gives false with an empty *texto. *esXml (when
// given) tells whether the file could be read as XML at all: false for an
// unreadable file or one that is not well-formed, whatever the schemas say.
bool ValidarXML(const QString& archivo, QString* texto, bool* esXml = nullptr);

// The same against a given schema file (tests, the command line).
bool ValidarXMLContra(const QString& archivo, const QString& esquema, QString* texto, bool* esXml = nullptr);
