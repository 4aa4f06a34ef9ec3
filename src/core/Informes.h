#pragma once
// The official documents of an installation: which template prints which
// document, the values a template is filled with, and the report engine that
// lays a filled template out on A4 pages. The engine paints through one
// routine on any paged device: a QPdfWriter here (the command line, the
// tests) or the printer of the print preview (the windows).

#include "core/IdiomaDocumento.h"
#include "core/Plantillas.h"

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Conexion;
class QPagedPaintDevice;
class QPainter;

namespace Informes {

enum class Documento { CIBT, MT, CDBT, SPSBT };

// "CIBT", "MT", "CDBT", "SPSBT" (as the command line names them).
std::optional<Documento> documentoPorNombre(const QString& nombre);
QString nombreDocumento(Documento d);
// The document's title as printed ("Certificado de Instalación ...").
QString tituloDocumento(Documento d);

// The template file of a template name ("MT2C" -> RutaBD + "/MT2C.html").
QString archivoPlantilla(const QString& plantilla);

// The memory-template choice of an installation.
struct EleccionMemoria {
    enum Resultado { Elegida, SinMemoriaTecnica, Fallo } resultado = Fallo;
    QString plantilla; // "MT", "MT2", "MT3", "MTC", "MT2C", "MT3C"
    QString error;     // for Fallo
};
// 1. the installation's Memoria row gives whether the diagram picture exists
//    (no row is a failure); 2. the highest page of its circuit rows (none:
//    SinMemoriaTecnica); 3. page 1-3 picks MT/MT2/MT3, with "C" when there is
//    a picture.
EleccionMemoria ElegirPlantillaMemoria(Conexion& c, int idInstalacion);
// The template name for a document: MT chooses as above (the blank memory
// is "MT"); the others have one template each.
EleccionMemoria plantillaDe(Conexion& c, Documento d, int idInstalacion);

// The message of an installation without circuit rows.
QString textoSinMemoria();  // "Esta instalación no tiene creada Memoria Técnica, ..."
QString tituloSinMemoria(); // "No hay Memoria Técnica"

// The values of installation id for the templates; id 0 gives the blank
// form (every field empty, every box and table row there to fill by hand).
// imagen receives the stored diagram picture (empty when none). The texts
// the program composes (dates, the category, the address's abbreviations)
// follow idioma; stored values print as they are.
bool datosInstalacion(Conexion& c, int idInstalacion, Contexto* datos, QByteArray* imagen, QString* error,
                      IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

// The installation's diagram as the templates print it: painted as vectors
// by the drawing's own routine wherever the template shows the picture.
struct EsquemaVectorial {
    QSizeF tamano;                // the area painted, in the drawing's units (its proportions)
    double alturaTextoMinima = 0; // the smallest text's height, in the same units (0: no texts)
    std::function<void(QPainter&, const QRectF& destino)> pintar; // aspect kept, centred
    // Further sheets of the same size, each printed on a landscape page of
    // its own right after the diagram's page.
    std::vector<std::function<void(QPainter&, const QRectF& destino)>> siguientes;
};
// Reads the diagram of an installation; nullopt when it has none that can
// be painted (the stored picture is printed then, as it is).
using LectorEsquema = std::function<std::optional<EsquemaVectorial>(int idInstalacion)>;
// The diagram's subsystem installs its reader at start; none: pictures only.
void establecerLectorEsquema(LectorEsquema lector);

// The smallest size of the diagram's texts on a printed page (points).
inline constexpr double kPuntosMinimosEsquema = 6.0;

// One document ready to print.
class Informe {
public:
    // Reads the template (RutaBD) and fills it for the installation, its
    // labels and page feet in idioma.
    bool preparar(Conexion& c, const QString& plantilla, int idInstalacion, QString* error,
                  IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);
    // Fills the template text directly (tests, benchmarks).
    bool prepararTexto(const QString& textoPlantilla, const Contexto& datos, const QByteArray& imagen,
                       QString* error, IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano);

    IdiomaDocumento::Idioma idioma() const { return m_idioma; }

    QString plantilla() const { return m_plantilla; }
    QString html() const { return m_html; }
    QString titulo() const { return m_titulo; }
    int idInstalacion() const { return m_id; }
    // The name a PDF of this document is proposed under:
    // "Instalación 12 - Certificado de Instalación ..." (blank forms: the title).
    QString nombreArchivo() const;

    // Lays the document out on A4 pages of the device and paints every page
    // with its "Página N de M". The device must not be painting yet.
    // Returns the number of pages (0 with *error on failure).
    int pintar(QPagedPaintDevice* dispositivo, QString* error) const;
    // The same pages into a PDF file.
    bool escribirPdf(const QString& archivo, QString* error) const;

    // The diagram painted in place of the stored picture (preparar asks the
    // installed reader; tests give it here). Where it does not fit the width
    // of a portrait page with its texts at kPuntosMinimosEsquema, its section
    // takes a landscape page of its own.
    void ponerEsquema(std::optional<EsquemaVectorial> esquema) { m_esquema = std::move(esquema); }
    bool conEsquemaVectorial() const { return m_esquema.has_value(); }

    // Pages painted after the document's own, on a new page of the same
    // device (the memory's annex): the painter is active; returns the pages
    // it painted, 0 with *error on failure. Empty for none.
    using Anexo = std::function<int(QPainter&, QPagedPaintDevice*, QString*)>;
    void anexar(Anexo anexo) { m_anexo = std::move(anexo); }

private:
    struct Composicion;
    // The pages laid out once, the same for every device.
    std::unique_ptr<Composicion> componer() const;

    QString m_plantilla;
    int m_id = 0;
    QString m_html;
    QString m_titulo;
    IdiomaDocumento::Idioma m_idioma = IdiomaDocumento::Idioma::Castellano;
    QByteArray m_imagen;
    std::optional<EsquemaVectorial> m_esquema;
    Anexo m_anexo;
};

} // namespace Informes
