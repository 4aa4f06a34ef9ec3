#pragma once
// Filing an installation with the Industry department: check, build, save and
// validate the document, then write the page that posts it.

#include "filing/DatosTramitacion.h"

#include <QString>

enum class FinTramitacion {
    Valida,           // document saved and valid
    SinDatos,         // the installation could not be read
    DatosIncompletos, // the pre-filing checks failed: nothing written
    FaltaDescripcion, // a circuit D/E/F without description: nothing written
    CaracterNoValido, // a text XML cannot carry: nothing written
    NoGuardado,       // the document file could not be written
    NoValida,         // saved but refused by the schemas
};

struct ResultadoTramitacion {
    FinTramitacion fin = FinTramitacion::SinDatos;
    QString informe;   // checks report, validator text or reason
    QString archivo;   // the saved document
    QString xml;       // its text (no declaration)
    QString direccion; // Empresa.DireccionWeb
};

// Path of the saved document of installation id.
QString archivoTramitacion(int id);

// Steps of the filing up to the validation, without dialogs: reads the
// installation, runs ComprobarParaXML, builds the document (with the memory
// part when requiereMemoria), saves it and validates it.
ResultadoTramitacion PrepararTramitacion(int id, bool requiereMemoria);

// The menu command "&Tramitación a Industria" on the current installation:
// the whole flow with its messages, ending with the page opened in the
// browser. Without a connection the page is written but not opened, and one
// message (textoSinConexionTramitacion) names both files. Returns the path
// of the page, or empty text when none was made.
QString mnuTramitac();
QString textoSinConexionTramitacion(const QString& archivo, const QString& pagina);
