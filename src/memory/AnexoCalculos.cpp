#include "memory/AnexoCalculos.h"

#include "core/Numeros.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace AnexoCalculos {

using namespace CalculoCortocircuito;

namespace {

QString esc(const QString& t)
{
    return t.toHtmlEscaped();
}

QString num(double v, const char* mascara = "0.##")
{
    return Numeros::formatear(v, QString::fromLatin1(mascara));
}

QString celda(const QString& t, bool derecha = false, const char* clase = "v")
{
    return QStringLiteral("<td%1><span class=\"%2\">%3</span></td>")
        .arg(derecha ? QStringLiteral(" align=\"right\"") : QString(), QString::fromLatin1(clase), t);
}

QString cabecera(const QStringList& columnas, const QVector<int>& anchos)
{
    QString t = QStringLiteral("<tr>");
    for (int i = 0; i < columnas.size(); ++i)
        t += QStringLiteral("<td class=\"cab\" width=\"%1%\">%2</td>").arg(anchos.value(i)).arg(columnas[i]);
    return t + QStringLiteral("</tr>");
}

const QString kTabla =
    QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\" "
                   "style=\"border-collapse: collapse; border-color: #000000;\">");

QString porDefecto(double v, bool defecto)
{
    return num(v) + (defecto ? QStringLiteral(" *") : QString());
}

} // namespace

QString html(int id, const Resultado& r)
{
    QString h = QStringLiteral("<html><head><title>Cálculos justificativos</title><style>"
                               "body { font-family: 'DejaVu Sans'; font-size: 8.5pt; }"
                               "p { margin-top: 0px; margin-bottom: 3px; }"
                               ".titulo { font-size: 13pt; font-weight: bold; }"
                               ".seccion { font-size: 9pt; font-weight: bold; background-color: #d9d9d9; }"
                               ".v { font-size: 8pt; } .peq { font-size: 6.5pt; } .texto { font-size: 8pt; }"
                               ".cab { font-size: 6.5pt; font-weight: bold; background-color: #eeeeee; }"
                               ".mal { font-size: 8pt; font-weight: bold; }"
                               "</style></head><body>");
    h +=
        QStringLiteral("<p class=\"titulo\" align=\"center\">ANEXO: CÁLCULOS JUSTIFICATIVOS</p>"
                       "<p class=\"texto\" align=\"center\">Cortocircuitos, protecciones y puesta a tierra · "
                       "Instalación nº %1</p><p>&nbsp;</p>")
            .arg(id);

    // 1. The method.
    h += QStringLiteral(
        "<p class=\"seccion\">&nbsp;1. MÉTODO</p>"
        "<p class=\"texto\">Método simplificado para una red de impedancia desconocida. Corriente de "
        "cortocircuito en un punto: <b>Icc = 0,8 · U / R</b>, con U = 230 V (tensión entre fase y neutro) y "
        "R "
        "la resistencia del bucle fase + neutro desde el origen de la acometida hasta ese punto: "
        "<b>R = Σ ρ · L · (1/S + 1/Sn)</b> sobre la acometida, la línea general de alimentación, la "
        "derivación "
        "individual y el circuito (Sn, sección del neutro: la de fase salvo que la fórmula de los "
        "conductores "
        "indique otra, como «3x150+1x95»).</p>"
        "<p class=\"texto\"><b>Icc máxima</b> (al principio de cada cuadro, para el poder de corte): ρ a 20 "
        "°C, "
        "cobre 1/56 y aluminio 1/35 Ω·mm²/m, por el camino de menor resistencia. Cuando la empresa "
        "distribuidora indica la Icc en la C.G.P., sustituye a la de la acometida.</p>"
        "<p class=\"texto\"><b>Icc mínima</b> (al final de cada circuito, para el disparo magnético): ρ a la "
        "temperatura máxima del aislamiento (termoplástico, 750 V: cobre 1/48, aluminio 1/30; termoestable, "
        "0,6/1 kV: cobre 1/44, aluminio 1/28), por el camino de mayor resistencia (en un edificio, la "
        "derivación individual más larga de su clase).</p>"
        "<p class=\"texto\"><b>Comprobaciones:</b> 1) poder de corte de los dispositivos de cada cuadro ≥ su "
        "Icc máxima; 2) Icc mínima ≥ k · In, con k = 5 (curva B), 10 (curva C) y 20 (curva D); si no se "
        "cumple, longitud máxima protegida Lmáx = (0,8 · U / (k · In) − R aguas arriba) / (ρ · (1/S + "
        "1/Sn)); 3) sobrecarga: Ib ≤ In ≤ Iz para interruptores automáticos, In ≤ 0,9 · Iz para fusibles gG; "
        "4) puesta a tierra: Rt · IΔn ≤ 24 V (viviendas y locales húmedos) o 50 V.</p>"
        "<p class=\"texto\">Los valores marcados con * son los tomados por defecto: poder de corte 6 kA (el "
        "mínimo admitido es 4,5 kA), sensibilidad 30 mA, interruptor de curva C (fusible gG en las "
        "derivaciones individuales).</p><p>&nbsp;</p>");

    // 2. General lines.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;2. LÍNEAS GENERALES</p>") + kTabla +
         cabecera({QStringLiteral("Línea"), QStringLiteral("R a 20 °C (Ω)")}, {70, 30});
    h += QStringLiteral("<tr>") + celda(QStringLiteral("Acometida")) +
         celda(r.rAcometida20 ? num(*r.rAcometida20, "0.0000") : QStringLiteral("sin datos"), true) +
         QStringLiteral("</tr><tr>") +
         celda(r.edificio ? QStringLiteral("Línea General de Alimentación")
                          : QStringLiteral("Derivación Individual")) +
         celda(r.rLinea20 ? num(*r.rLinea20, "0.0000") : QStringLiteral("sin datos"), true) +
         QStringLiteral("</tr></table>");
    if (r.iccRed)
        h += QStringLiteral(
                 "<p class=\"texto\">Icc en la C.G.P. indicada por la empresa distribuidora: %1 kA.</p>")
                 .arg(num(*r.iccRed));
    h += QStringLiteral("<p>&nbsp;</p>");

    // 3. Boards.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;3. CUADROS</p>") + kTabla +
         cabecera({QStringLiteral("Cuadro"), QStringLiteral("Icc máx. (kA)"),
                   QStringLiteral("Poder de corte (kA)"), QStringLiteral("Sensibilidad (mA)"),
                   QStringLiteral("Resultado")},
                  {34, 16, 18, 16, 16});
    for (const ResultadoCuadro& q : r.cuadros) {
        h += QStringLiteral("<tr>") +
             celda(esc(q.nombre) + (q.datosMemoria ? QStringLiteral(" (memoria)") : QString())) +
             celda(q.iccMax ? kiloamperios(*q.iccMax) : QStringLiteral("-"), true) +
             celda(q.poderCorte ? porDefecto(*q.poderCorte, q.poderCortePorDefecto)
                                : QStringLiteral("fusibles"),
                   true) +
             celda(q.sensibilidad ? porDefecto(*q.sensibilidad, q.sensibilidadPorDefecto)
                                  : QStringLiteral("-"),
                   true) +
             celda(q.hallazgos.isEmpty() ? QStringLiteral("Correcto") : QStringLiteral("Revisar"), false,
                   q.hallazgos.isEmpty() ? "v" : "mal") +
             QStringLiteral("</tr>");
    }
    h += QStringLiteral("</table><p>&nbsp;</p>");

    // 4. Circuits, per board.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;4. CIRCUITOS</p>");
    for (const ResultadoCuadro& q : r.cuadros) {
        h += QStringLiteral("<p class=\"texto\"><b>%1</b></p>").arg(esc(q.nombre)) + kTabla +
             cabecera({QStringLiteral("Nº"), QStringLiteral("Circuito"), QStringLiteral("Protección"),
                       QStringLiteral("Ib (A)"), QStringLiteral("In (A)"), QStringLiteral("Iz (A)"),
                       QStringLiteral("Icc mín. (A)"), QStringLiteral("k·In (A)"), QStringLiteral("Lmáx (m)"),
                       QStringLiteral("Resultado")},
                      {5, 21, 13, 8, 8, 8, 10, 9, 9, 9});
        for (const ResultadoCircuito& c : q.circuitos) {
            h += QStringLiteral("<tr>") + celda(QString::number(c.fila), true) + celda(esc(c.nombre)) +
                 celda(nombreDispositivo(c.dispositivo) +
                       (c.dispositivoPorDefecto ? QStringLiteral(" *") : QString())) +
                 celda(c.ib > 0 ? num(c.ib) : QString(), true) +
                 celda(c.in > 0 ? num(c.in) : QString(), true) +
                 celda(c.iz > 0 ? num(c.iz) : QString(), true) +
                 celda(c.iccMin ? amperios(*c.iccMin) : QStringLiteral("-"), true) +
                 celda(c.kIn ? amperios(*c.kIn) : QStringLiteral("-"), true) +
                 celda(c.lmax ? num(*c.lmax, "0.0") : QString(), true) +
                 celda(c.hallazgos.isEmpty() ? QStringLiteral("Correcto") : QStringLiteral("Revisar"), false,
                       c.hallazgos.isEmpty() ? "v" : "mal") +
                 QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table><p>&nbsp;</p>");
    }

    // 5. Earthing.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;5. PUESTA A TIERRA</p><p class=\"texto\">");
    h += QStringLiteral("Tensión de contacto admisible: %1 V. ").arg(num(r.tensionLimite));
    if (r.sensibilidadMayor && r.resistenciaMaxima)
        h += QStringLiteral(
                 "Diferencial menos sensible: %1 mA; resistencia de tierra máxima: %2 / %3 = %4 Ω. ")
                 .arg(num(*r.sensibilidadMayor), num(r.tensionLimite),
                      num(*r.sensibilidadMayor / 1000.0, "0.###"), num(*r.resistenciaMaxima));
    h += r.resistenciaTierra
             ? QStringLiteral("Resistencia de tierra de la instalación: %1 Ω.").arg(num(*r.resistenciaTierra))
             : QStringLiteral("La resistencia de tierra de la instalación no está indicada.");
    h += QStringLiteral("</p><p>&nbsp;</p>");

    // 6. Findings.
    h += QStringLiteral("<p class=\"seccion\">&nbsp;6. RESULTADO</p>");
    if (r.hallazgos.isEmpty()) {
        h += QStringLiteral("<p class=\"texto\">Todas las comprobaciones son correctas.</p>");
    } else {
        for (const QString& l : r.hallazgos)
            h += QStringLiteral("<p class=\"texto\">%1</p>").arg(esc(l.trimmed()));
    }
    h += QStringLiteral("</body></html>");
    return h;
}

int pintar(QPainter& p, QPagedPaintDevice* d, const QString& html, QString* error)
{
    const QRectF area = d->pageLayout().paintRectPixels(d->logicalDpiX());
    const qreal ancho = area.width();
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPointSizeF(9);
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    QFont fuentePie = fuente;
    fuentePie.setPointSizeF(7.5);
    const QFontMetricsF mPie(fuentePie, d);
    const qreal alturaPie = mPie.lineSpacing() * 2.2;
    const qreal alto = area.height() - alturaPie;

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(d);
    doc.setDefaultFont(fuente);
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    doc.setPageSize(QSizeF(ancho, alto));
    const int paginas = doc.pageCount();
    const QString titulo = QString::fromUtf8(kTitulo);
    for (int i = 0; i < paginas; ++i) {
        if (i > 0 && !d->newPage()) {
            *error = QStringLiteral("No se puede añadir la página %1 del anexo.").arg(i + 1);
            return 0;
        }
        p.save();
        p.translate(0, -i * alto);
        doc.drawContents(&p, QRectF(0, i * alto, ancho, alto));
        p.restore();
        p.save();
        p.setFont(fuentePie);
        p.setPen(QPen(Qt::black, std::max(1.0, d->logicalDpiX() / 200.0)));
        const qreal y = area.height() - alturaPie + mPie.lineSpacing() * 0.6;
        p.drawLine(QPointF(0, y), QPointF(ancho, y));
        const QRectF linea(0, y + mPie.lineSpacing() * 0.3, ancho, mPie.lineSpacing() * 1.2);
        p.drawText(linea, Qt::AlignLeft | Qt::AlignVCenter, titulo);
        p.drawText(linea, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas));
        p.restore();
    }
    return paginas;
}

bool preparar(Conexion& c, int id, QString* texto, QString* error)
{
    Entrada e;
    if (!leerEntrada(c, id, &e, error))
        return false;
    *texto = html(id, calcular(e));
    return true;
}

} // namespace AnexoCalculos
