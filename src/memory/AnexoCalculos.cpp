/*
 * Builds the "Cálculos justificativos" annex as one HTML string from a
 * CalculoCortocircuito::Resultado, and paints HTML of that kind onto the pages of a paged device
 * with a foot line. html() writes a head with the language mark from marcaIdioma and a stylesheet.
 * It then writes six sections in turn: the method, the general line, the boards, the circuits of
 * each board, the earthing and the findings. pintarPaginado reads the language back from that head
 * with idiomaDe, lays the HTML out in a QTextDocument sized to the page less the foot, and paints
 * it slice by slice. preparar chains leerEntrada, calcular and html.
 */
#include "memory/AnexoCalculos.h"

#include "core/Numeros.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

namespace AnexoCalculos {

using namespace CalculoCortocircuito;

namespace {

// Installation, board and circuit names and the findings are user text, so they pass through here;
// otherwise a "<" or "&" in them would be read as markup.
QString esc(const QString& t)
{
    return t.toHtmlEscaped();
}

// The default mask "0.##" prints at most two decimals, so 2.5 and 2 both print without trailing
// zeros.
QString num(double v, const char* mascara = "0.##")
{
    return Numeros::formatear(v, QString::fromLatin1(mascara));
}

// The span's class picks the font from the stylesheet in html(): "v" for ordinary values and "mal"
// (bold) for a failing result. derecha right-aligns figures.
QString celda(const QString& t, bool derecha = false, const char* clase = "v")
{
    return QStringLiteral("<td%1><span class=\"%2\">%3</span></td>")
        .arg(derecha ? QStringLiteral(" align=\"right\"") : QString(), QString::fromLatin1(clase), t);
}

// anchos holds percent widths, matched to columnas by index; anchos.value(i) gives 0 for a column
// with no width listed.
QString cabecera(const QStringList& columnas, const QVector<int>& anchos)
{
    QString t = QStringLiteral("<tr>");
    for (int i = 0; i < columnas.size(); ++i)
        t += QStringLiteral("<td class=\"cab\" width=\"%1%\">%2</td>").arg(anchos.value(i)).arg(columnas[i]);
    return t + QStringLiteral("</tr>");
}

// Every table of sections 2 to 4 opens with this tag, and each section writes its own closing
// "</table>".
const QString kTabla =
    QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\" "
                   "style=\"border-collapse: collapse; border-color: #000000;\">");

// "Correcto" only when every check of the row ran and passed.
QString resultado(IdiomaDocumento::Idioma idioma, bool correcto, bool faltanDatos)
{
    // Each label is looked up by its Spanish text through IdiomaDocumento::etiqueta in the
    // document's language.
    const auto et = [idioma](const char* t) {
        return IdiomaDocumento::etiqueta(idioma, QString::fromUtf8(t));
    };
    // A failing row says "Faltan datos" when anything is listed as missing and "Revisar"
    // otherwise; both are bold.
    if (correcto)
        return celda(et("Correcto"));
    return celda(faltanDatos ? et("Faltan datos") : et("Revisar"), false, "mal");
}

// The " *" marks a value taken by default, as the last paragraph of section 1 explains to the
// reader.
QString porDefecto(double v, bool defecto)
{
    return num(v) + (defecto ? QStringLiteral(" *") : QString());
}

} // namespace

// Only the text before "</head>" is searched, so a body that quotes a meta tag cannot change the
// language. A missing mark or an unknown code gives Castellano.
IdiomaDocumento::Idioma idiomaDe(const QString& html)
{
    static const QRegularExpression re(QStringLiteral("<meta name=\"idioma\" content=\"(\\w+)\">"));
    const int cabeza = html.indexOf(QLatin1String("</head>"));
    const QRegularExpressionMatch m = re.match(cabeza < 0 ? html : html.left(cabeza));
    return m.hasMatch()
               ? IdiomaDocumento::porCodigo(m.captured(1)).value_or(IdiomaDocumento::Idioma::Castellano)
               : IdiomaDocumento::Idioma::Castellano;
}

QString marcaIdioma(IdiomaDocumento::Idioma idioma)
{
    // Spanish writes no mark at all; idiomaDe then finds nothing and falls back to Castellano, so
    // the round trip holds.
    if (idioma == IdiomaDocumento::Idioma::Castellano)
        return {};
    return QStringLiteral("<meta name=\"idioma\" content=\"%1\">").arg(IdiomaDocumento::codigo(idioma));
}

QString html(int id, const Resultado& r, IdiomaDocumento::Idioma idioma)
{
    const auto et = [idioma](const char* t) {
        return IdiomaDocumento::etiqueta(idioma, QString::fromUtf8(t));
    };
    // The Basque paragraph is found by passing the Spanish text to etiqueta, so the Spanish
    // literal of each paragraph below is also its lookup key.
    const auto parrafo = [idioma](const char* t) {
        const QString es = QString::fromUtf8(t);
        const auto p = [](const QString& x) {
            return QStringLiteral("<p class=\"texto\">") + x + QStringLiteral("</p>");
        };
        if (idioma == IdiomaDocumento::Idioma::Castellano)
            return p(es);
        const QString eu = IdiomaDocumento::etiqueta(IdiomaDocumento::Idioma::Euskera, es);
        return idioma == IdiomaDocumento::Idioma::Euskera ? p(eu) : p(eu) + p(es);
    };
    // Column heads: in bilingual the Spanish under the Basque.
    const auto col = [idioma](const char* t) {
        return IdiomaDocumento::etiqueta(idioma, QString::fromUtf8(t), true);
    };
    // The language mark must stay inside the head, because idiomaDe reads only up to "</head>".
    // 'DejaVu Sans' matches the default font that pintarPaginado gives the document.
    QString h = QStringLiteral("<html><head>") + marcaIdioma(idioma) + QStringLiteral("<title>") +
                IdiomaDocumento::texto(idioma, QStringLiteral("Cálculos justificativos")) +
                QStringLiteral("</title><style>"
                               "body { font-family: 'DejaVu Sans'; font-size: 8.5pt; }"
                               "p { margin-top: 0px; margin-bottom: 3px; }"
                               ".titulo { font-size: 13pt; font-weight: bold; }"
                               ".seccion { font-size: 9pt; font-weight: bold; background-color: #d9d9d9; }"
                               ".v { font-size: 8pt; } .peq { font-size: 6.5pt; } .texto { font-size: 8pt; }"
                               ".cab { font-size: 6.5pt; font-weight: bold; background-color: #eeeeee; }"
                               ".mal { font-size: 8pt; font-weight: bold; }"
                               "</style>") +
                IdiomaDocumento::estilo(idioma) + QStringLiteral("</head><body>");
    // Title, then a subtitle with the topics and the installation number, then an empty paragraph
    // as spacing.
    h += QStringLiteral("<p class=\"titulo\" align=\"center\">%1</p>"
                        "<p class=\"texto\" align=\"center\">%2 · %3</p><p>&nbsp;</p>")
             .arg(IdiomaDocumento::etiqueta(idioma, QStringLiteral("ANEXO: CÁLCULOS JUSTIFICATIVOS"), true,
                                            QStringLiteral("bajotitulo")),
                  et("Cortocircuitos, protecciones y puesta a tierra"), et("Instalación nº %1").arg(id));

    // 1. The method: each paragraph in the document's language (in
    // bilingual the Basque paragraph, then the Spanish).
    h += QStringLiteral("<p class=\"seccion\">&nbsp;1. ") + et("MÉTODO") + QStringLiteral("</p>");
    h += parrafo("Método simplificado para una red de impedancia desconocida: <b>Icc = 0,8 · U / R</b>. "
                 "El factor 0,8 representa todo lo que queda aguas arriba de la C.G.P.; la acometida es "
                 "de la empresa distribuidora y no se cuenta.");
    // The 20 °C resistivities in this text (copper 1/56, aluminium 1/35) are the ones
    // resistividad20 returns.
    h += parrafo("<b>Icc máxima</b> (al principio de cada cuadro, para el poder de corte): U = 230 V y "
                 "<b>R = Σ ρ20 · L / S</b>, la resistencia del conductor de fase desde la C.G.P. hasta "
                 "el cuadro (la línea general de alimentación y la derivación individual más corta de "
                 "las que lo alimentan), con ρ a 20 °C: cobre 1/56 y aluminio 1/35 Ω·mm²/m. Cuando la "
                 "empresa distribuidora indica la Icc en la C.G.P., R suma delante 0,8 · 230 / Icc, de "
                 "modo que en la C.G.P. resulta la indicada.");
    // The hot resistivities quoted here (1/48, 1/30, 1/44, 1/28) are the ones resistividadCaliente
    // returns for each insulation and material.
    h += parrafo("<b>Icc mínima</b> (al final de cada circuito, para el disparo): el bucle sobre la "
                 "línea general de alimentación, la derivación individual más larga de las que "
                 "alimentan el cuadro y el circuito, con ρ a la temperatura máxima del aislamiento "
                 "(termoplástico, 750 V: cobre 1/48, aluminio 1/30; termoestable, 0,6/1 kV: cobre 1/44, "
                 "aluminio 1/28). Con neutro: <b>0,8 · 230 / Σ ρ · L · (1/S + 1/Sn)</b> (Sn, sección "
                 "del neutro: la de fase salvo que la fórmula indique otra, como «3x150+1x95»); "
                 "trifásico sin neutro («3x6+T»): falta entre fases, <b>0,8 · 400 / Σ ρ · L · "
                 "(2/S)</b>. El material es el de cada conductor: cobre salvo que se elija aluminio o "
                 "la fórmula termine en «Al».");
    // The gG melting currents listed in this paragraph are the same table fusion5s searches.
    h += parrafo("<b>Comprobaciones:</b> 1) poder de corte de los dispositivos de cada cuadro ≥ su Icc "
                 "máxima (y ≥ 4,5 kA); 2) Icc mínima ≥ k · In, con k = 5 (curva B), 10 (curva C) y 20 "
                 "(curva D), o ≥ la corriente que funde el fusible gG en 5 s (16 A: 65; 20: 85; 25: "
                 "110; 32: 150; 40: 190; 50: 250; 63: 320; 80: 425; 100: 580; 125: 715; 160: 950; 200: "
                 "1250; 250: 1650; 315: 2200; 400: 2840 A), también para los fusibles de la C.G.P. "
                 "sobre la línea general; longitud máxima protegida de cada circuito Lmáx = (0,8 · U / "
                 "Idisparo − R aguas arriba) / (ρ · (1/S + 1/Sn)), o (ρ · 2/S) sin neutro; 3) "
                 "sobrecarga: Ib ≤ In ≤ Iz para interruptores automáticos, Ib ≤ In ≤ 0,9 · Iz para "
                 "fusibles gG (Ib = P / U en los circuitos de vivienda y en las derivaciones "
                 "individuales a la potencia de su grado); 4) puesta a tierra: Rt · IΔn ≤ 24 V "
                 "(instalaciones de viviendas y cuadros de locales húmedos) o 50 V.");
    h += parrafo("Un dato que falta se señala con la casilla o columna que hay que llenar; ninguna "
                 "comprobación se da por correcta sin su cifra. Los valores marcados con * son los "
                 "tomados por defecto: poder de corte 6 kA, sensibilidad 30 mA, interruptor de curva C "
                 "(fusible gG en las derivaciones individuales).");
    h += QStringLiteral("<p>&nbsp;</p>");

    // 2. The general line behind the C.G.P. fuses.
    const QString nombreLinea =
        r.edificio ? et("Línea General de Alimentación") : et("Derivación Individual");
    // The line is named "Línea General de Alimentación" when calcular found branch-line rows (a
    // building) and "Derivación Individual" otherwise.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;2. ") + et("LÍNEA GENERAL") + QStringLiteral("</p>") +
         kTabla +
         cabecera({col("Línea"), col("R fase 20 °C (Ω)"), col("Ib (A)"), col("Fusibles C.G.P. In (A)"),
                   col("Iz (A)"), col("Icc mín. (A)"), col("Fusión 5 s (A)"), col("Lmáx (m)"),
                   col("Resultado")},
                  {22, 11, 8, 11, 8, 10, 10, 9, 11});
    // With no board, calcular returns a default result whose line figures were never filled, so
    // the table keeps only its header row.
    if (!r.cuadros.isEmpty()) {
        const ResultadoLinea& l = r.linea;
        // Absent optionals and zero figures print "-". R is printed with four decimals because
        // line resistances are small: 10 m of 16 mm² copper is 10 / 56 / 16 ≈ 0.0112 Ω.
        h += QStringLiteral("<tr>") + celda(nombreLinea) +
             celda(l.r20 ? num(*l.r20, "0.0000") : QStringLiteral("-"), true) +
             celda(l.ib > 0 ? num(l.ib) : QStringLiteral("-"), true) +
             celda(l.in > 0 ? num(l.in) : QStringLiteral("-"), true) +
             celda(l.iz > 0 ? num(l.iz) : QStringLiteral("-"), true) +
             celda(l.iccMin ? amperios(*l.iccMin) : QStringLiteral("-"), true) +
             celda(l.fusion ? amperios(*l.fusion) : QStringLiteral("-"), true) +
             celda(l.lmax ? num(*l.lmax, "0.0") : QStringLiteral("-"), true) +
             resultado(idioma, l.correcto(), !l.faltan.isEmpty()) + QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table>");
    // The distributor's Icc is printed in kA, and only when calcular found a usable figure.
    if (r.iccRed)
        h += QStringLiteral(
                 "<p class=\"texto\">Icc en la C.G.P. indicada por la empresa distribuidora: %1 kA.</p>")
                 .arg(num(*r.iccRed));
    h += QStringLiteral("<p>&nbsp;</p>");

    // 3. Boards.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;3. ") + et("CUADROS") + QStringLiteral("</p>") + kTabla +
         cabecera({col("Cuadro"), col("Icc máx. (kA)"), col("Poder de corte (kA)"), col("Sensibilidad (mA)"),
                   col("Resultado")},
                  {34, 16, 18, 16, 16});
    // Boards come in the order calcular built them (blocks 1, 4, 3, 2). "(memoria)" marks the
    // board whose breaking capacity and sensitivity were read from the memory's boxes. The
    // branch-line board has no breaking capacity set, so it shows "fusibles".
    for (const ResultadoCuadro& q : r.cuadros) {
        h += QStringLiteral("<tr>") +
             celda(esc(q.nombre) +
                   (q.datosMemoria ? QStringLiteral(" (") + et("memoria") + QLatin1Char(')') : QString())) +
             celda(q.iccMax ? kiloamperios(*q.iccMax) : QStringLiteral("-"), true) +
             celda(q.poderCorte ? porDefecto(*q.poderCorte, q.poderCortePorDefecto) : et("fusibles"), true) +
             celda(q.sensibilidad ? porDefecto(*q.sensibilidad, q.sensibilidadPorDefecto)
                                  : QStringLiteral("-"),
                   true) +
             resultado(idioma, q.correcto(), !q.faltan.isEmpty()) + QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table><p>&nbsp;</p>");

    // 4. Circuits, per board.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;4. ") + et("CIRCUITOS") + QStringLiteral("</p>");
    // Each board gets its own table, headed by its name in bold.
    for (const ResultadoCuadro& q : r.cuadros) {
        h += QStringLiteral("<p class=\"texto\"><b>%1</b></p>").arg(esc(q.nombre)) + kTabla +
             cabecera({col("Nº"), col("Circuito"), col("Protección"), col("Ib (A)"), col("In (A)"),
                       col("Iz (A)"), col("Icc mín. (A)"), col("Idisparo (A)"), col("Lmáx (m)"),
                       col("Resultado")},
                      {5, 21, 13, 8, 8, 8, 10, 9, 9, 9});
        for (const ResultadoCircuito& c : q.circuitos) {
            // A zero Ib, In or Iz leaves the cell blank rather than "-", and so does a length
            // limit that could not be computed.
            h += QStringLiteral("<tr>") + celda(QString::number(c.fila), true) + celda(esc(c.nombre)) +
                 celda(nombreDispositivo(c.dispositivo) +
                       (c.dispositivoPorDefecto ? QStringLiteral(" *") : QString())) +
                 celda(c.ib > 0 ? num(c.ib) : QString(), true) +
                 celda(c.in > 0 ? num(c.in) : QString(), true) +
                 celda(c.iz > 0 ? num(c.iz) : QString(), true) +
                 celda(c.iccMin ? amperios(*c.iccMin) : QStringLiteral("-"), true) +
                 celda(c.kIn ? amperios(*c.kIn) : QStringLiteral("-"), true) +
                 celda(c.lmax ? num(*c.lmax, "0.0") : QString(), true) +
                 resultado(idioma, c.correcto(), !c.faltan.isEmpty()) + QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table><p>&nbsp;</p>");
    }

    // 5. Earthing.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;5. ") + et("PUESTA A TIERRA") +
         QStringLiteral("</p><p class=\"texto\">");
    // tensionLimite and sensibilidadMayor come from the board that allows the smallest earth
    // resistance. With 24 V and 30 mA the line reads 24 / 0,03 = 800 Ω.
    h += et("Tensión de contacto admisible: %1 V.").arg(num(r.tensionLimite)) + QLatin1Char(' ');
    if (r.sensibilidadMayor && r.resistenciaMaxima)
        h += et("Diferencial menos sensible: %1 mA; resistencia de tierra máxima: %2 / %3 = %4 Ω.")
                 .arg(num(*r.sensibilidadMayor), num(r.tensionLimite),
                      num(*r.sensibilidadMayor / 1000.0, "0.###"), num(*r.resistenciaMaxima)) +
             QLatin1Char(' ');
    // The measured resistance is printed when calcular found a positive figure; otherwise the
    // sentence says it is not stated.
    h += r.resistenciaTierra
             ? et("Resistencia de tierra de la instalación: %1 Ω.").arg(num(*r.resistenciaTierra))
             : et("La resistencia de tierra de la instalación no está indicada.");
    h += QStringLiteral("</p><p>&nbsp;</p>");

    // 6. Findings.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;6. ") + et("RESULTADO") + QStringLiteral("</p>");
    // There are three outcomes: no board to compute, no finding, or one paragraph per finding.
    // Each finding is trimmed to drop the newline that calcular ends every line with.
    if (r.cuadros.isEmpty()) {
        h += QStringLiteral("<p class=\"texto\">") + et("No hay circuitos que calcular.") +
             QStringLiteral("</p>");
    } else if (r.hallazgos.isEmpty()) {
        h += QStringLiteral("<p class=\"texto\">") + et("Todas las comprobaciones son correctas.") +
             QStringLiteral("</p>");
    } else {
        for (const QString& l : r.hallazgos)
            h += QStringLiteral("<p class=\"texto\">%1</p>").arg(esc(l.trimmed()));
    }
    h += QStringLiteral("</body></html>");
    return h;
}

// The annex is the annex-titled use of pintarPaginado; "del anexo" completes the sentence of the
// page error.
int pintar(QPainter& p, QPagedPaintDevice* d, const QString& html, QString* error)
{
    return pintarPaginado(p, d, html, QString::fromUtf8(kTitulo), QStringLiteral("del anexo"), error);
}

int pintarPaginado(QPainter& p, QPagedPaintDevice* d, const QString& html, const QString& titulo,
                   const QString& documento, QString* error)
{
    // The foot title and "Página N de M" follow the language written in the HTML's head, not a
    // parameter.
    const IdiomaDocumento::Idioma idioma = idiomaDe(html);
    const QString tituloPie = IdiomaDocumento::texto(idioma, titulo);
    // The printable rectangle is in device pixels at the device's logical DPI, with its origin at
    // the top-left of the printable area.
    const QRectF area = d->pageLayout().paintRectPixels(d->logicalDpiX());
    const qreal ancho = area.width();
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPointSizeF(9);
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    QFont fuentePie = fuente;
    fuentePie.setPointSizeF(7.5);
    const QFontMetricsF mPie(fuentePie, d);
    // The foot reserves 2.2 line spacings: 0.6 down to the rule, a 0.3 gap, and a 1.2 text band,
    // which together need 2.1.
    const qreal alturaPie = mPie.lineSpacing() * 2.2;
    // The body gets whatever height the foot leaves; each page shows exactly this much of the
    // document.
    const qreal alto = area.height() - alturaPie;

    QTextDocument doc;
    // The layout measures text on the printing device itself, so line breaks match the printed
    // resolution. A zero margin lets the body use the whole printable width.
    doc.documentLayout()->setPaintDevice(d);
    doc.setDefaultFont(fuente);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    // The page size splits the layout into slices of alto, which pageCount then counts.
    doc.setPageSize(QSizeF(ancho, alto));
    const int paginas = doc.pageCount();
    for (int i = 0; i < paginas; ++i) {
        // The first slice goes on the device's current page, and each later slice asks for a new
        // page. On failure *error is set (it must not be null) and 0 is returned, even though
        // earlier pages were already painted.
        if (i > 0 && !d->newPage()) {
            *error = QStringLiteral("No se puede añadir la página %1 %2.").arg(i + 1).arg(documento);
            return 0;
        }
        p.save();
        // Shifting up by i·alto and drawing only the i-th slice puts that slice at the top of the
        // page. With alto 1000, page 2 (i = 1) shows document y 1000–2000 at y 0–1000.
        p.translate(0, -i * alto);
        doc.drawContents(&p, QRectF(0, i * alto, ancho, alto));
        p.restore();
        p.save();
        p.setFont(fuentePie);
        // The pen width scales with resolution but never goes below 1 px: at 600 dpi it is 3 px.
        p.setPen(QPen(Qt::black, std::max(1.0, d->logicalDpiX() / 200.0)));
        // The rule sits 0.6 line spacings below the top of the foot band; the text band follows
        // 0.3 below the rule.
        const qreal y = area.height() - alturaPie + mPie.lineSpacing() * 0.6;
        p.drawLine(QPointF(0, y), QPointF(ancho, y));
        const QRectF linea(0, y + mPie.lineSpacing() * 0.3, ancho, mPie.lineSpacing() * 1.2);
        p.drawText(linea, Qt::AlignLeft | Qt::AlignVCenter, tituloPie);
        // The title and "Página N de M" share one band, one aligned left and the other right.
        p.drawText(linea, Qt::AlignRight | Qt::AlignVCenter, IdiomaDocumento::pagina(idioma, i + 1, paginas));
        p.restore();
    }
    return paginas;
}

// If the installation cannot be read, *texto is left untouched and *error holds the reason
// leerEntrada gave.
bool preparar(Conexion& c, int id, QString* texto, QString* error, IdiomaDocumento::Idioma idioma)
{
    Entrada e;
    if (!leerEntrada(c, id, &e, error))
        return false;
    *texto = html(id, calcular(e), idioma);
    return true;
}

} // namespace AnexoCalculos
