#include "diagram/ExportarDibujo.h"

#include "core/TextoXml.h"

#include "data/Fichero.h"
#include "diagram/Elementos.h"
#include "diagram/PintarDibujo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <string>

namespace Esquema {

namespace {

// The cap height of DejaVu Sans, the typeface the pictures use, per unit of
// its em: a CAD text's height is its capital letters' height.
constexpr double kAlturaMayusculas = 0.729;

bool esTextoRecuadro(const QString& nombre)
{
    return nombre == QLatin1String("Instalacion") || nombre == QLatin1String("Instalador") ||
           nombre == QLatin1String("Fecha") || nombre == QLatin1String("Carnet");
}

// The outermost group holding shape n (0 when none).
int grupoExterior(const Dibujo& d, int n)
{
    int g = 0;
    for (int k = d.GroupOf(n), pasos = 0; k > 0 && d.existe(k) && pasos < 64; k = d.GroupOf(k), ++pasos)
        g = k;
    return g;
}

bool esSimbolo(const QString& nombre)
{
    for (int i = 1; i <= kNumElementos; ++i)
        if (nombre == nombreElemento(i))
            return true;
    return false;
}

// A DXF writer that keeps the text in memory: the file is then written whole
// and checked like every other file. The library's own writer opens no file
// for an empty name.
class EscritorDxf : public DL_WriterA {
public:
    EscritorDxf() : DL_WriterA("", DL_Codes::AC1015) {}
    void dxfReal(int gc, double value) const override { linea(gc, numero(value)); }
    void dxfInt(int gc, int value) const override { linea(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override
    {
        char t[16];
        std::snprintf(t, sizeof t, "%X", static_cast<unsigned>(value));
        linea(gc, t);
    }
    void dxfString(int gc, const char* value) const override { linea(gc, value ? value : ""); }
    void dxfString(int gc, const std::string& value) const override { linea(gc, value); }

    mutable QByteArray texto;

private:
    void linea(int gc, const std::string& valor) const
    {
        char t[16];
        std::snprintf(t, sizeof t, "%3d\n", gc);
        texto += t;
        texto += QByteArray::fromStdString(valor);
        texto += '\n';
    }
    // Point as decimal separator whatever the locale; no trailing zeros.
    static std::string numero(double v)
    {
        if (!std::isfinite(v))
            v = 0;
        QByteArray t = QByteArray::number(v, 'f', 9);
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.append('0');
        if (t == "-0.0")
            t = "0.0";
        return t.toStdString();
    }
};

// A text for a DXF TEXT, shown as typed: one line in the file's code page
// (ANSI_1252; the Latin-1 letters are the same bytes), any other character as
// \U+XXXX. Two or more percent signs in a row are "%%%" each (one sign), so
// that "%%c" typed stays "%%c" and is not read as a diameter sign; a single
// one needs nothing. Every backslash is \U+005C, so that "\P" or "\U+0041"
// typed stay as typed.
std::string textoDxfSeguro(const QString& t)
{
    std::string r;
    const QList<uint> cs = t.toUcs4();
    for (qsizetype i = 0; i < cs.size(); ++i) {
        const uint c = cs[i];
        if (c == '%') {
            const bool enSerie = (i > 0 && cs[i - 1] == '%') || (i + 1 < cs.size() && cs[i + 1] == '%');
            r += enSerie ? "%%%" : "%";
            continue;
        }
        if (c == '\\') {
            r += "\\U+005C";
            continue;
        }
        if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
            r += static_cast<char>(c);
        } else if (c >= 0x20) {
            char u[16];
            std::snprintf(u, sizeof u, "\\U+%04X", c);
            r += u;
        }
    }
    return r;
}

// Texts count on the sheet with at most this many characters.
constexpr int kCaracteresEnHoja = 40;
// Distance between the lines of a text, in text heights (as painted).
constexpr double kInterlineado = 1.2;

// The line as it fits on the sheet from its anchor (alto: the text's height
// in mm; the width of a character taken as 0.6 of it, as the drawing
// measures texts): whole when it fits, else cut with "..." at the sheet's
// margin.
QString textoQueCabe(const QString& linea, QPointF p, double alto, bool centrado, double giroGrados)
{
    const double caracter = std::max(alto * 0.6, 1e-6);
    const bool vertical = std::fmod(std::abs(giroGrados), 180.0) == 90.0;
    const double desde = vertical ? p.y() : p.x();
    const double fin = vertical ? kAltoHoja - kMargenHoja : kAnchoHoja - kMargenHoja;
    // Room on each side of the anchor along the text's direction.
    const bool haciaAbajo = vertical && giroGrados > 0;
    const double delante = std::max(0.0, haciaAbajo ? desde - kMargenHoja : fin - desde);
    const double detras = std::max(0.0, haciaAbajo ? fin - desde : desde - kMargenHoja);
    const double sitio = centrado ? 2 * std::min(delante, detras) : delante;
    const int caben = static_cast<int>(sitio / caracter);
    if (linea.size() <= caben)
        return linea;
    if (caben <= 3)
        return linea.left(std::max(caben, 1));
    return linea.left(caben - 3) + QStringLiteral("...");
}

// The library writes the OBJECTS section without owners: each object gets
// the dictionary that lists it (the root dictionary, owner 0), as DXF
// readers expect, so that none repairs the file.
QByteArray conPropietarios(const QByteArray& dxf)
{
    const QList<QByteArray> l = dxf.split('\n');
    const auto codigo = [&](qsizetype i) { return l.value(i).trimmed(); };
    qsizetype inicio = -1, fin = -1;
    for (qsizetype i = 0; i + 3 < l.size(); i += 2) {
        if (inicio < 0 && codigo(i) == "0" && l[i + 1] == "SECTION" && codigo(i + 2) == "2" &&
            l[i + 3] == "OBJECTS")
            inicio = i + 4;
        if (inicio >= 0 && i >= inicio && codigo(i) == "0" && l[i + 1] == "ENDSEC") {
            fin = i;
            break;
        }
    }
    if (inicio < 0 || fin < 0)
        return dxf;
    // Who lists whom.
    QHash<QByteArray, QByteArray> duenos;
    QByteArray actual;
    bool diccionario = false;
    for (qsizetype i = inicio; i < fin; i += 2) {
        const QByteArray c = codigo(i), v = l[i + 1];
        if (c == "0") {
            actual.clear();
            diccionario = v == "DICTIONARY" || v == "ACDBDICTIONARYWDFLT";
        } else if (c == "5") {
            actual = v;
        } else if (diccionario && (c == "350" || c == "360") && !actual.isEmpty()) {
            duenos.insert(v, actual);
        }
    }
    QList<QByteArray> r;
    r.reserve(l.size() + 64);
    r.append(l.mid(0, inicio));
    for (qsizetype i = inicio; i < fin; i += 2) {
        const QByteArray c = codigo(i);
        r.append(l[i]);
        r.append(l[i + 1]);
        if (c != "5")
            continue;
        // 330 follows the handle unless the object names its owner there
        // (before its first subclass; a later 330 is data of the object,
        // such as a layout's block record).
        bool nombra = false;
        for (qsizetype j = i + 2; j < fin && codigo(j) != "0" && codigo(j) != "100"; j += 2)
            nombra = nombra || codigo(j) == "330";
        if (!nombra) {
            r.append("330");
            r.append(duenos.value(l[i + 1], "0"));
        }
    }
    r.append(l.mid(fin));
    return r.join('\n');
}

// The drawing's area for the sheet: as the pictures', but a text counts with
// at most kCaracteresEnHoja characters, so that one long name does not shrink
// every text on the sheet (it is cut where the sheet ends instead).
QRectF areaHoja(const Dibujo& d)
{
    QRectF e;
    bool primero = true;
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        if (!d.existe(n))
            continue;
        Forma f = d.forma(n);
        if (f.grupo > 0 || Dibujo::esMarcador(f) || !d.capaVisible(f.capa))
            continue;
        QRectF r;
        if (f.tipo == TipoTexto) {
            f.texto = f.texto.left(kCaracteresEnHoja);
            r = d.cajaTexto(f);
        } else {
            r = d.extension(n);
        }
        e = primero ? r : e.united(r);
        primero = false;
    }
    if (e.isNull() || e.width() + e.height() <= 0)
        return areaImagen(d);
    const double margen = std::max(2.0, 0.03 * std::max(e.width(), e.height()));
    return e.adjusted(-margen, -margen, margen, margen);
}

} // namespace

Hoja hojaDe(const Dibujo& d)
{
    const QRectF a = areaHoja(d);
    Hoja h;
    const double w = std::max(a.width(), 1e-9), alto = std::max(a.height(), 1e-9);
    h.escala = std::min((kAnchoHoja - 2 * kMargenHoja) / w, (kAltoHoja - 2 * kMargenHoja) / alto);
    h.x0 = kAnchoHoja / 2 - a.center().x() * h.escala;
    h.y0 = kAltoHoja / 2 + a.center().y() * h.escala;
    return h;
}

QString capaDxf(const Dibujo& d, int n)
{
    const Forma& f = d.forma(n);
    const int g = grupoExterior(d, n);
    const QString nombreGrupo = g > 0 ? d.ShapeName(g) : QString();
    if (nombreGrupo == QLatin1String("Recuadro") ||
        (f.tipo == TipoGrupo && f.nombre == QLatin1String("Recuadro")) ||
        (f.tipo == TipoTexto && g == 0 && esTextoRecuadro(f.nombre)))
        return QString::fromLatin1(kCapaRecuadro);
    if (esSimbolo(nombreGrupo))
        return QString::fromLatin1(kCapaSimbolos);
    if (f.tipo == TipoTexto)
        return QString::fromLatin1(kCapaTextos);
    return QString::fromLatin1(kCapaCableado);
}

bool seExporta(const Dibujo& d, int n)
{
    if (!d.existe(n))
        return false;
    const Forma& f = d.forma(n);
    if (!d.capaVisible(f.capa) || Dibujo::esMarcador(f) || f.tipo == TipoGrupo)
        return false;
    switch (f.tipo) {
    case TipoRectangulo:
        return f.puntos.size() >= 2 && !(f.colorLinea == Qt::white && !f.relleno);
    case TipoLinea:
        return f.puntos.size() >= 2;
    case TipoPolilinea:
    case TipoPoligono:
        return f.puntos.size() >= 2;
    case TipoElipse:
        return f.puntos.size() >= 2;
    case TipoNodo:
        return !f.puntos.isEmpty() && f.tamano > 0;
    case TipoTexto:
        return !f.puntos.isEmpty() && !f.texto.isEmpty();
    default:
        return false;
    }
}

QByteArray textoDxf(const Dibujo& d)
{
    const Hoja h = hojaDe(d);
    DL_Dxf dxf;
    EscritorDxf dw;

    dxf.writeHeader(dw);
    dw.dxfString(9, "$DWGCODEPAGE");
    dw.dxfString(3, "ANSI_1252");
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4); // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1);
    dw.dxfString(9, "$LIMMIN");
    dw.dxfReal(10, 0);
    dw.dxfReal(20, 0);
    dw.dxfString(9, "$LIMMAX");
    dw.dxfReal(10, kAnchoHoja);
    dw.dxfReal(20, kAltoHoja);
    dw.dxfString(9, "$EXTMIN");
    dw.dxfReal(10, 0);
    dw.dxfReal(20, 0);
    dw.dxfReal(30, 0);
    dw.dxfString(9, "$EXTMAX");
    dw.dxfReal(10, kAnchoHoja);
    dw.dxfReal(20, kAltoHoja);
    dw.dxfReal(30, 0);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // The dash of the painted pictures: four line widths on, two off, with
    // lines a quarter of a world unit wide.
    double guiones[2] = {1.0 * h.escala, -0.5 * h.escala};
    dw.tableLinetypes(4);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 1.5 * h.escala, guiones));
    dw.tableEnd();
    const char* capas[] = {"0", kCapaSimbolos, kCapaCableado, kCapaTextos, kCapaRecuadro};
    dw.tableLayers(5);
    for (const char* c : capas)
        dxf.writeLayer(dw, DL_LayerData(c, 0), DL_Attributes(std::string(), 7, 25, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "DejaVuSans.ttf", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 0.625, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    auto relleno = [&](const DL_Attributes& at, const QVector<QPointF>& contorno, double radio) {
        DL_HatchData datos(1, true, 1.0, 0.0, "SOLID");
        dxf.writeHatch1(dw, datos, at);
        if (radio > 0) {
            DL_HatchLoopData lazo(1);
            dxf.writeHatchLoop1(dw, lazo);
            const QPointF c = contorno.value(0);
            dxf.writeHatchEdge(dw, DL_HatchEdgeData(c.x(), c.y(), radio, 0.0, 2 * M_PI, true));
            dxf.writeHatchLoop2(dw, lazo);
        } else {
            DL_HatchLoopData lazo(static_cast<int>(contorno.size()));
            dxf.writeHatchLoop1(dw, lazo);
            for (qsizetype i = 0; i < contorno.size(); ++i) {
                const QPointF a = contorno[i], b = contorno[(i + 1) % contorno.size()];
                dxf.writeHatchEdge(dw, DL_HatchEdgeData(a.x(), a.y(), b.x(), b.y()));
            }
            dxf.writeHatchLoop2(dw, lazo);
        }
        dxf.writeHatch2(dw, datos, at);
    };
    auto polilinea = [&](const DL_Attributes& at, const QVector<QPointF>& pts, bool cerrada) {
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(pts.size()), 0, 0, cerrada ? 1 : 0), at);
        for (const QPointF& p : pts)
            dxf.writeVertex(dw, DL_VertexData(p.x(), p.y(), 0.0, 0.0));
        dxf.writePolylineEnd(dw);
    };

    for (int n = 1; n <= d.ShapeCount(); ++n) {
        if (!seExporta(d, n))
            continue;
        const Forma& f = d.forma(n);
        DL_Attributes at(capaDxf(d, n).toStdString(), 256, -1, "BYLAYER", 1.0);
        if (f.estiloLinea == kEstiloDiscontinuo && f.tipo != TipoTexto && f.tipo != TipoNodo)
            at.setLinetype("DASHED");
        QVector<QPointF> pts;
        pts.reserve(f.puntos.size());
        for (const QPointF& p : f.puntos)
            pts.append(h.punto(p));
        switch (f.tipo) {
        case TipoLinea:
            dxf.writeLine(dw, DL_LineData(pts[0].x(), pts[0].y(), 0.0, pts[1].x(), pts[1].y(), 0.0), at);
            break;
        case TipoPolilinea:
            polilinea(at, pts, false);
            break;
        case TipoPoligono:
            polilinea(at, pts, true);
            if (f.relleno)
                relleno(at, pts, 0);
            break;
        case TipoRectangulo: {
            const QRectF r = QRectF(pts[0], pts[1]).normalized();
            const QVector<QPointF> esquinas = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            polilinea(at, esquinas, true);
            if (f.relleno)
                relleno(at, esquinas, 0);
            break;
        }
        case TipoElipse: {
            const double rx = std::abs(f.puntos[1].x() - f.puntos[0].x()) * h.escala;
            const double ry = std::abs(f.puntos[1].y() - f.puntos[0].y()) * h.escala;
            const bool horizontal = rx >= ry;
            const double mayor = std::max(rx, ry), menor = std::min(rx, ry);
            dxf.writeEllipse(dw,
                             DL_EllipseData(pts[0].x(), pts[0].y(), 0.0, horizontal ? mayor : 0.0,
                                            horizontal ? 0.0 : mayor, 0.0, mayor > 0 ? menor / mayor : 1.0,
                                            0.0, 2 * M_PI),
                             at);
            if (f.relleno && mayor > 0 && rx == ry)
                relleno(at, {pts[0]}, mayor);
            break;
        }
        case TipoNodo: {
            // A connection dot: a filled disc.
            const double r = f.tamano / 2 * h.escala;
            dxf.writeCircle(dw, DL_CircleData(pts[0].x(), pts[0].y(), 0.0, r), at);
            relleno(at, {pts[0]}, r);
            break;
        }
        case TipoTexto: {
            const Fuente fu = d.fuente(f.fuente);
            const double alto = fu.altura * h.escala * kAlturaMayusculas;
            // One TEXT per line, each below the one before; a line longer
            // than the sheet has room for is cut with "...".
            const QStringList lineas = f.texto.split(QLatin1Char('\n'));
            const double giro = -f.giro * M_PI / 180.0;
            const double paso = fu.altura * h.escala * kInterlineado;
            for (int i = 0; i < lineas.size(); ++i) {
                const double desvio = (i - (lineas.size() - 1) / 2.0) * paso;
                const QPointF p(pts[0].x() + desvio * std::sin(giro), pts[0].y() - desvio * std::cos(giro));
                const QString linea = textoQueCabe(QString(lineas[i]).remove(QLatin1Char('\r')), p,
                                                   fu.altura * h.escala, f.centrado, f.giro);
                // Anchored at the middle of its capitals, as the pictures place it.
                DL_TextData t(p.x(), p.y(), 0.0, p.x(), p.y(), 0.0, alto, 1.0, 0, f.centrado ? 1 : 0, 2,
                              textoDxfSeguro(linea), "Standard", giro);
                dxf.writeText(dw, t, at);
            }
            break;
        }
        default:
            break;
        }
    }
    dw.sectionEnd();
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    return conPropietarios(dw.texto);
}

namespace {

// The sheet in device units of a paint device of the given resolution.
QRectF areaDibujo(double ppp)
{
    const double mm = ppp / 25.4;
    return {kMargenHoja * mm, kMargenHoja * mm, (kAnchoHoja - 2 * kMargenHoja) * mm,
            (kAltoHoja - 2 * kMargenHoja) * mm};
}

} // namespace

QByteArray bytesSvg(const Dibujo& d, const QString& titulo)
{
    // Ten points per millimetre: the sheet is exactly 297 x 210 mm, and text
    // sizes in whole device points are fine enough.
    constexpr int ppp = 254;
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buf);
    svg.setResolution(ppp);
    const QSize tam(qRound(kAnchoHoja / 25.4 * ppp), qRound(kAltoHoja / 25.4 * ppp));
    svg.setSize(tam);
    svg.setViewBox(QRect(QPoint(0, 0), tam));
    svg.setTitle(titulo.isEmpty() ? QStringLiteral("Esquema unifilar") : titulo);
    svg.setDescription(QStringLiteral("Esquema unifilar en una hoja A4 apaisada"));
    QPainter p;
    if (!p.begin(&svg))
        return {};
    p.fillRect(QRect(QPoint(0, 0), tam), Qt::white);
    pintar(p, d, areaImagen(d), areaDibujo(ppp));
    if (!p.end())
        return {};
    // The generator writes texts as they are: a control character typed or
    // imported into a name would make the whole file unreadable.
    return TextoXml::soloValidosUtf8(bytes);
}

QByteArray bytesPdf(const Dibujo& d, const QString& titulo)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buf);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    pdf.setResolution(1200);
    pdf.setTitle(titulo.isEmpty() ? QStringLiteral("Esquema unifilar") : titulo);
    pdf.setCreator(QStringLiteral("Voltrix"));
    QPainter p;
    if (!p.begin(&pdf))
        return {};
    pintar(p, d, areaImagen(d), areaDibujo(pdf.resolution()));
    if (!p.end())
        return {};
    return bytes;
}

FormatoDibujo formatoDe(const QString& ruta)
{
    const QString ext = QFileInfo(ruta).suffix().toLower();
    if (ext == QLatin1String("dxf"))
        return FormatoDibujo::Dxf;
    if (ext == QLatin1String("svg"))
        return FormatoDibujo::Svg;
    if (ext == QLatin1String("pdf"))
        return FormatoDibujo::Pdf;
    return FormatoDibujo::Ninguno;
}

QString filtroFormatos()
{
    return QCoreApplication::translate(
        "Esquema", "Dibujo para CAD (*.dxf);;Imagen vectorial SVG (*.svg);;Documento PDF (*.pdf)");
}

bool escribirEntero(const QString& ruta, const QByteArray& bytes, QString* error)
{
    auto fallo = [&](const QString& porQue) {
        if (error)
            *error = QCoreApplication::translate("Esquema", "No se ha podido escribir el fichero %1: %2")
                         .arg(QDir::toNativeSeparators(ruta), porQue);
        return false;
    };
    // What the user can put right is said plainly before anything is written.
    if (bytes.isEmpty())
        return fallo(QCoreApplication::translate("Esquema", "no hay nada que escribir."));
    if (const QString estorbo = Fichero::comprobarDestino(ruta); !estorbo.isEmpty())
        return fallo(estorbo);
    const QString e = Fichero::escribirEntero(ruta, bytes);
    if (!e.isEmpty()) {
        if (error)
            *error = e;
        return false;
    }
    return true;
}

bool exportarDibujo(const Dibujo& d, const QString& ruta, QString* error, const QString& titulo)
{
    return exportarDibujo(d, ruta, formatoDe(ruta), error, titulo);
}

bool exportarDibujo(const Dibujo& d, const QString& ruta, FormatoDibujo formato, QString* error,
                    const QString& titulo)
{
    QByteArray bytes;
    switch (formato) {
    case FormatoDibujo::Dxf:
        bytes = textoDxf(d);
        break;
    case FormatoDibujo::Svg:
        bytes = bytesSvg(d, titulo);
        break;
    case FormatoDibujo::Pdf:
        bytes = bytesPdf(d, titulo);
        break;
    case FormatoDibujo::Ninguno:
        if (error)
            *error = QCoreApplication::translate(
                         "Esquema", "No se puede exportar a %1: el nombre del fichero debe terminar en .dxf, "
                                    ".svg o .pdf.")
                         .arg(QDir::toNativeSeparators(ruta));
        return false;
    }
    if (bytes.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Esquema", "No se ha podido dibujar el esquema para %1.")
                         .arg(QDir::toNativeSeparators(ruta));
        return false;
    }
    return escribirEntero(ruta, bytes, error);
}

} // namespace Esquema
