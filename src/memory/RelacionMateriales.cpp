/*
 * Builds the "Relación de materiales" document as one HTML string from a materials list and a
 * valued budget, then paints it paginated or writes it to a PDF. html assembles three sections:
 * each apartado's lines with a cable-metre subtotal, the totals with their prices and a budget
 * summary, and the warnings, only when there are any. preparar reads the stored installation
 * through HojaCalculo::leer and passes it to html. pintar, pintarAnexos and escribirPdf all take
 * that finished HTML, so building always comes before painting. Every label goes through
 * IdiomaDocumento, so the headings follow the chosen language while the figures stay as computed.
 */
#include "memory/RelacionMateriales.h"

#include "core/Numeros.h"
#include "data/Fichero.h"
#include "memory/AnexoCalculos.h"
#include "memory/HojaCalculo.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace RelacionMateriales {

namespace {

// Used on everything the user typed (title, designations, apartados, source rows, warnings) so
// that a "<" or "&" shows as text rather than markup; units and formatted figures go in unescaped.
QString esc(const QString& t)
{
    return t.toHtmlEscaped();
}

// Does no escaping itself: callers pass esc() of user text, or markup such as <b> or <i> they
// built on purpose. derecha right-aligns the numeric columns.
QString celda(const QString& t, bool derecha = false)
{
    return QStringLiteral("<td%1><span class=\"v\">%2</span></td>")
        .arg(derecha ? QStringLiteral(" align=\"right\"") : QString(), t);
}

// The header row of a table, repeated by the layout on every page it spans.
QString cabecera(const QStringList& columnas, const QVector<int>& anchos)
{
    // Widths are percentages of the table width; anchos.value(i) yields 0 for a column without a
    // width. Both tables pass widths summing to 100, e.g. 18+34+5+9+8+9+17.
    QString t = QStringLiteral("<thead><tr>");
    for (int i = 0; i < columnas.size(); ++i)
        t += QStringLiteral("<td class=\"cab\" width=\"%1%\">%2</td>").arg(anchos.value(i)).arg(columnas[i]);
    return t + QStringLiteral("</tr></thead>");
}

// Both data tables share this opening tag; border-collapse turns the cell borders into single
// black lines.
const QString kTabla =
    QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\" "
                   "style=\"border-collapse: collapse; border-color: #000000;\">");

// The line only supplies its unit, so v can be its quantity, waste or total, all formatted alike.
QString cantidad(const Materiales::Linea& l, double v)
{
    return Materiales::cantidadTexto(v, l.unidad);
}

} // namespace

QString html(int id, const QString& titulo, const Materiales::Lista& l, const Precios::Presupuesto& p,
             IdiomaDocumento::Idioma idioma)
{
    // et translates a label in running text, and col does the same for column heads by passing
    // true.
    const auto et = [idioma](const char* t) {
        return IdiomaDocumento::etiqueta(idioma, QString::fromUtf8(t));
    };
    // Column heads: in bilingual the Spanish under the Basque.
    const auto col = [idioma](const char* t) {
        return IdiomaDocumento::etiqueta(idioma, QString::fromUtf8(t), true);
    };
    // The language mark and IdiomaDocumento's style come inside the head, so they apply to the
    // whole body.
    QString h = QStringLiteral("<html><head>") + AnexoCalculos::marcaIdioma(idioma) +
                QStringLiteral("<title>") +
                IdiomaDocumento::texto(idioma, QStringLiteral("Relación de materiales")) +
                QStringLiteral("</title><style>"
                               "body { font-family: 'DejaVu Sans'; font-size: 8.5pt; }"
                               "p { margin-top: 0px; margin-bottom: 3px; }"
                               ".titulo { font-size: 13pt; font-weight: bold; }"
                               ".seccion { font-size: 9pt; font-weight: bold; background-color: #d9d9d9; }"
                               ".v { font-size: 8pt; } .texto { font-size: 8pt; }"
                               ".cab { font-size: 7pt; font-weight: bold; background-color: #eeeeee; }"
                               "</style>") +
                IdiomaDocumento::estilo(idioma) + QStringLiteral("</head><body>");
    // The subtitle is the user's title, escaped, or "Instalación nº id" when the title is empty.
    h += QStringLiteral("<p class=\"titulo\" align=\"center\">%1</p>"
                        "<p class=\"texto\" align=\"center\">%2</p><p>&nbsp;</p>")
             .arg(IdiomaDocumento::etiqueta(idioma, QStringLiteral("RELACIÓN DE MATERIALES"), true,
                                            QStringLiteral("bajotitulo")),
                  titulo.isEmpty() ? et("Instalación nº %1").arg(id) : esc(titulo));
    // The two sentences differ only in "vivienda"/"viviendas", chosen whole by l.viviendas == 1 so
    // each translates as a unit; %1 is the number of dwellings and %2 the waste percentage.
    h += QStringLiteral("<p class=\"texto\">") +
         (l.viviendas == 1 ? et("Filas de origen: L línea general o derivación individual, CGP caja "
                                "general de protección, P protección del cuadro de la memoria; I "
                                "Instalaciones, D Derivaciones Individuales, V Viviendas Tipo (%1 "
                                "vivienda), S Servicios Comunes, con el número de fila. Merma: %2 % de "
                                "cables y tubos.")
                           : et("Filas de origen: L línea general o derivación individual, CGP caja "
                                "general de protección, P protección del cuadro de la memoria; I "
                                "Instalaciones, D Derivaciones Individuales, V Viviendas Tipo (%1 "
                                "viviendas), S Servicios Comunes, con el número de fila. Merma: %2 % de "
                                "cables y tubos."))
             .arg(l.viviendas)
             .arg(Numeros::texto(l.mermaPorcentaje)) +
         QStringLiteral("</p><p>&nbsp;</p>");

    // 1. Each apartado.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;1. ") + et("MATERIALES POR APARTADO") +
         QStringLiteral("</p>") + kTabla +
         cabecera({col("Apartado"), col("Designación"), col("Ud"), col("Cantidad"), col("Merma"),
                   col("Total"), col("Filas")},
                  {18, 34, 5, 9, 8, 9, 17});
    // The apartado name is repeated on each of its rows. Protection lines leave the waste cell
    // empty, since the waste applies to cables and tubes.
    for (const QString& a : l.apartados()) {
        for (const Materiales::Linea& x : l.delApartado(a))
            h += QStringLiteral("<tr>") + celda(esc(a)) + celda(esc(x.designacion)) + celda(x.unidad) +
                 celda(cantidad(x, x.cantidad), true) +
                 celda(x.clase == Materiales::Clase::Proteccion ? QString() : cantidad(x, x.merma), true) +
                 celda(cantidad(x, x.total()), true) + celda(esc(x.filas.join(QLatin1Char(' ')))) +
                 QStringLiteral("</tr>");
        // The cable subtotal row appears only when the apartado has cable metres; an apartado
        // holding only protections gets none. It fills all seven cells to keep the grid even.
        if (const double m = l.metrosApartado(a, Materiales::Clase::Cable); m > 0)
            h += QStringLiteral("<tr>") + celda(esc(a)) +
                 celda(QStringLiteral("<b>") + et("Total cables") + QStringLiteral("</b>")) +
                 celda(QStringLiteral("m")) +
                 celda(QStringLiteral("<b>%1</b>").arg(Materiales::cantidadTexto(m, QStringLiteral("m"))),
                       true) +
                 celda({}) + celda({}) + celda({}) + QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table><p>&nbsp;</p>");

    // 2. The totals valued.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;2. ") + et("TOTALES Y PRESUPUESTO") +
         QStringLiteral("</p>") + kTabla +
         cabecera({col("Designación"), col("Ud"), col("Total"), col("Precio (€)"), col("Mano de obra (€)"),
                   col("Importe (€)"), col("Filas")},
                  {36, 5, 9, 10, 11, 11, 18});
    // A line with no price shows "sin precio" in italics plus two empty cells, so each row still
    // has seven cells.
    for (const Precios::Valorada& v : p.lineas) {
        const Materiales::Linea& x = v.linea;
        h += QStringLiteral("<tr>") + celda(esc(x.designacion)) + celda(x.unidad) +
             celda(cantidad(x, x.total()), true);
        if (v.precio)
            h += celda(Precios::euros(v.precio->precio), true) +
                 celda(Precios::euros(v.precio->manoObra), true) + celda(Precios::euros(v.importe()), true);
        else
            h += celda(QStringLiteral("<i>") + et("sin precio") + QStringLiteral("</i>")) + celda({}) +
                 celda({});
        h += celda(esc(x.filas.join(QLatin1Char(' ')))) + QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table><p>&nbsp;</p>");
    // A borderless summary table, aligned right under the totals table.
    h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" align=\"right\">");
    // Base, VAT and total come from Presupuesto itself; only the labels and the VAT percentage are
    // built here.
    const QList<QPair<QString, double>> resumen = {
        {et("Materiales"), p.materiales},
        {et("Mano de obra"), p.manoObra},
        {QStringLiteral("<b>") + et("Presupuesto (sin IVA)") + QStringLiteral("</b>"), p.base()},
        {et("IVA %1 %").arg(Numeros::texto(p.ivaPorcentaje)), p.iva()},
        {QStringLiteral("<b>") + et("Total con IVA") + QStringLiteral("</b>"), p.total()}};
    for (const auto& [concepto, importe] : resumen)
        h += QStringLiteral("<tr>") + celda(concepto) +
             celda(Precios::euros(importe) + QStringLiteral(" €"), true) + QStringLiteral("</tr>");
    h += QStringLiteral("</table><p>&nbsp;</p>");
    // Warns that unpriced lines are left out of the amounts, giving their count.
    if (p.sinPrecio > 0)
        h += QStringLiteral("<p class=\"texto\">") +
             et("%1 líneas sin precio no están en el importe.").arg(p.sinPrecio) + QStringLiteral("</p>");

    // 3. What could not be counted.
    if (!l.avisos.isEmpty()) {
        // Section 3 is written only when the list holds warnings, each trimmed and escaped into
        // its own paragraph.
        h += QStringLiteral("<p>&nbsp;</p><p class=\"seccion\">&nbsp;3. ") + et("NO SE HA PODIDO CONTAR") +
             QStringLiteral("</p>");
        for (const QString& a : l.avisos)
            h += QStringLiteral("<p class=\"texto\">%1</p>").arg(esc(a.trimmed()));
    }
    h += QStringLiteral("</body></html>");
    return h;
}

// The document title becomes the page foot; the second text names the document in error messages.
int pintar(QPainter& p, QPagedPaintDevice* d, const QString& html, QString* error)
{
    return AnexoCalculos::pintarPaginado(p, d, html, QString::fromUtf8(kTitulo),
                                         QStringLiteral("de la relación de materiales"), error);
}

// If the read fails, *texto is left as it was and *error holds the reason given by
// HojaCalculo::leer.
bool preparar(Conexion& c, int id, QString* texto, QString* error, IdiomaDocumento::Idioma idioma)
{
    HojaCalculo::Datos d;
    if (!HojaCalculo::leer(c, id, &d, error))
        return false;
    *texto = html(id, d.titulo, d.materiales, d.presupuesto, idioma);
    return true;
}

int pintarAnexos(QPainter& p, QPagedPaintDevice* d, const QString& htmlAnexo, const QString& htmlMateriales,
                 QString* error)
{
    // n counts the annex pages. An annex that paints nothing aborts everything with 0. With no
    // annex, n stays 0 and the materials start on the current page.
    int n = 0;
    if (!htmlAnexo.isEmpty() && (n = AnexoCalculos::pintar(p, d, htmlAnexo, error)) == 0)
        return 0;
    if (htmlMateriales.isEmpty())
        return n;
    // A new page is needed only when the annex used the device; otherwise the materials would
    // start after an empty page.
    if (n > 0 && !d->newPage()) {
        *error = QCoreApplication::translate("RelacionMateriales",
                                             "No se puede añadir la relación de materiales.");
        return 0;
    }
    const int m = pintar(p, d, htmlMateriales, error);
    // A failed materials list returns 0 even when the annex pages were painted. For example, 3
    // annex pages plus 2 materials pages give 5.
    return m == 0 ? 0 : n + m;
}

bool escribirPdf(const QString& documento, const QString& ruta, QString* error)
{
    // The lambda paints into the temporary path and returns an empty string on success or the
    // reason; Fichero::comprobarPdf is then handed over to check the result.
    const QString motivo = Fichero::escribirPorTemporal(
        ruta,
        [&documento](const QString& temporal) -> QString {
            QPdfWriter w(temporal);
            w.setTitle(QString::fromUtf8(kTitulo));
            w.setCreator(QStringLiteral("Voltrix"));
            // 300 dpi on portrait A4, with 15 mm margins except 12 mm at the bottom.
            w.setResolution(300);
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter));
            QPainter p;
            // A painter that cannot begin on the writer leaves nothing to paint, so the reason is
            // returned at once.
            if (!p.begin(&w))
                return QCoreApplication::translate("RelacionMateriales", "no se puede crear el PDF.");
            QString e;
            const int n = pintar(p, &w, documento, &e);
            // Ending the painter completes the PDF before the lambda returns, and only then can
            // the file be checked.
            p.end();
            return n > 0 ? QString() : e;
        },
        Fichero::comprobarPdf);
    // Any reason from the writing or the check is wrapped with the target path for the user.
    if (!motivo.isEmpty()) {
        *error = QCoreApplication::translate("RelacionMateriales", "No se ha podido escribir %1: %2")
                     .arg(ruta, motivo);
        return false;
    }
    return true;
}

} // namespace RelacionMateriales
