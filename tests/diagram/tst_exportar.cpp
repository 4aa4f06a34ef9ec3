// The diagram for CAD and as vector pictures: DXF read back by an independent
// reader (ezdxf) shape by shape, SVG and PDF with their texts as text, the
// designer's "Exportar…", voltrix-cli esquema --dxf/--svg/--pdf, and failures
// that leave no file behind.

#include "Entorno.h"
#include "LectorPython.h"
#include "core/Module1.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/Conectores.h"
#include "diagram/Elementos.h"
#include "diagram/ExportarDibujo.h"
#include "diagram/GenerarEsquema.h"
#include "diagram/PintarDibujo.h"
#include "diagram/frmesquema.h"

#include <QAction>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>
#include <csignal>
#include <limits>
#include <sys/resource.h>

using namespace Esquema;

namespace {

// Every entity of the model space as ezdxf reads it, in file order, and the
// file's layers, units and audit result.
const char* const kLectorDxf = R"PY(
import json, math, sys
import ezdxf

# A TEXT's content as a CAD program shows it: \U+XXXX is the character,
# "%%%" one percent sign, "%%c", "%%d", "%%p" the diameter, degree and
# plus-minus signs.
def texto_dxf(s):
    s = ezdxf.decode_dxf_unicode(s)
    out, i = "", 0
    while i < len(s):
        if s.startswith("%%", i) and i + 2 < len(s):
            c = s[i + 2].lower()
            if c == "%" or c in "cdp":
                out += {"%": "%", "c": "\u00d8", "d": "\u00b0", "p": "\u00b1"}[c]
                i += 3
                continue
        out += s[i]
        i += 1
    return out

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
out = {"errores": len(auditor.errors), "arreglos": [f.message for f in auditor.fixes], "unidades": doc.header.get("$INSUNITS", 0),
       "capas": sorted(l.dxf.name for l in doc.layers), "entidades": []}
for e in doc.modelspace():
    t = e.dxftype()
    d = {"t": t, "capa": e.dxf.layer, "tipoLinea": e.dxf.get("linetype", "BYLAYER"),
         "color": e.dxf.get("color", 256)}
    if t == "LINE":
        d["p"] = [list(e.dxf.start)[:2], list(e.dxf.end)[:2]]
    elif t == "LWPOLYLINE":
        d["p"] = [[v[0], v[1]] for v in e.get_points("xy")]
        d["cerrada"] = bool(e.closed)
    elif t == "ELLIPSE":
        d["p"] = [list(e.dxf.center)[:2]]
        d["eje"] = list(e.dxf.major_axis)[:2]
        d["razon"] = e.dxf.ratio
    elif t == "CIRCLE":
        d["p"] = [list(e.dxf.center)[:2]]
        d["r"] = e.dxf.radius
    elif t == "TEXT":
        al = e.get_align_enum()
        d["p"] = [list(e.dxf.align_point)[:2] if e.dxf.hasattr("align_point") else list(e.dxf.insert)[:2]]
        d["texto"] = texto_dxf(e.dxf.text)
        d["altura"] = e.dxf.height
        d["giro"] = e.dxf.rotation
        d["h"] = e.dxf.halign
        d["v"] = e.dxf.valign
    elif t == "HATCH":
        d["solido"] = bool(e.dxf.solid_fill)
        d["contornos"] = len(e.paths)
    out["entidades"].append(d)
print(json.dumps(out))
)PY";

// Runs the kLectorDxf script on the file through leerConPython and returns the JSON it prints. The
// keys errores, arreglos, unidades, capas and entidades are what the tests index. Each entity
// carries t, capa, tipoLinea and color, plus fields for its kind: p for points, r for circles, eje
// and razon for ellipses, texto, altura, giro, h and v for texts, solido and contornos for
// hatches. Callers treat an empty object as a failed read.
QJsonObject leerConEzdxf(const QString& archivo)
{
    return leerConPython(kLectorDxf, archivo);
}

// A drawing with every kind of shape the designer makes: the eighteen
// symbols (dashed lines and a dot among them), both connectors, connection
// dots, texts straight, turned and centred, an ellipse that is no circle, the
// filled arrows of a cable exit, the title block, and what never shows: a
// connector marker and a shape on a hidden layer.
Dibujo muestra()
{
    // The data for GenerarEsquema: protection ratings, earthing, holder and title-block fields.
    // The holder and the address carry accented capitals and Ñ, so the exports must keep non-ASCII
    // text.
    DatosEsquema datos;
    datos.cgpBase = "63";
    datos.cgpCartucho = "40";
    datos.iga = "40";
    datos.diferencial = "40";
    datos.sensibilidad = "30";
    datos.tipoTierra = "PI -PICAS";
    datos.lineaTierra = "16";
    datos.titular = QStringLiteral("MIREN ÁLVAREZ IBÁÑEZ");
    datos.recuadro.direccion = QStringLiteral("C/ LARRAÑAGA 14 2 IZDA - VITORIA (VITORIA-GASTEIZ)");
    datos.recuadro.fecha = "02-03-2026";
    datos.recuadro.instalador = "JON ETXEBERRIA";
    datos.recuadro.carnet = "48-1234";
    // Seven circuits: i 0 to 4 go to block 0 (C1 to C5) and i 5 and 6 to block 2 (C6, C7). Odd i
    // gets "16" and "2,5", even i gets "10" and "1,5", so C1 is 10/1,5 and C2 is 16/2,5.
    for (int i = 0; i < 7; ++i)
        datos.bloques[i < 5 ? 0 : 2].append(
            {QStringLiteral("C%1 ALUMBRADO").arg(i + 1), i % 2 ? "16" : "10", "2+T", i % 2 ? "2,5" : "1,5"});
    Dibujo d;
    GenerarEsquema(d, datos);
    // The extra shapes start 10 units past the bottom of the generated view, so they lie beyond
    // the generated diagram.
    const double y = d.vista().bottom() + 10;
    QVector<int> simbolos;
    // Symbols 1 to kNumElementos sit 20 apart, starting at x 10. Odd-numbered ones are at y and
    // even ones 25 further down, e.g. symbol 1 at (10, y) and symbol 2 at (30, y+25). The returned
    // values are kept for the connectors and the cable exit.
    for (int i = 1; i <= kNumElementos; ++i)
        simbolos << ElementoEnCoordenadas(d, i, 10 + (i - 1) * 20, y + (i % 2 ? 0 : 25));
    // A straight connector joins the first and third symbols. The angled one joins the second and
    // fourth through two bend points at y+60.
    conectorRecto(d, simbolos[0] + 1, 7, simbolos[2] + 1, 1);
    conectorAngulo(d, simbolos[1] + 1, 5, {{12.5, y + 60}, {72.5, y + 60}}, simbolos[3] + 1, 5);
    PuntoConexion(d, 200, y + 60);
    const int f = d.AddFont(QStringLiteral("Arial, 4, N"));
    // The percent sign and Ø are characters that DXF text encoding treats specially. The reader
    // must get them back unchanged.
    d.forma(Texto(d, 20, y + 70, f)).texto = QStringLiteral("Línea 100% cobre Ø");
    const int girado = Texto(d, 250, y + 70, f);
    d.forma(girado).texto = QStringLiteral("Texto girado");
    // Turned 90 about its own insertion point. dxfLeidoPorOtroLector then expects a DXF rotation
    // of (360 − 90) mod 360 = 270.
    d.RotateShape(girado, 90, 250, y + 70);
    const int centrado = Texto(d, 150, y + 80, f);
    d.forma(centrado).texto = QStringLiteral("Centrado");
    // A centred text must come out with horizontal alignment 1 instead of 0.
    d.forma(centrado).centrado = true;
    // Radii 8 and 4, so the DXF ellipse must have a major axis of 8 times the sheet scale and a
    // ratio of 0.5.
    d.AddEllipse(300, y + 70, 8, 4);
    EscaparCable(d, {simbolos[1], simbolos[0]});
    // The blue line colour is what visible() uses to recognise a connector marker, so this ellipse
    // must not reach any export.
    const int marcador = d.AddEllipse(5, 5, 1, 1);
    d.forma(marcador).colorLinea = QColor(0, 0, 255);
    // The line is added to the layer first and the layer is hidden afterwards, so the shape exists
    // but sits on a hidden layer.
    const int oculta = d.AddLayer(QStringLiteral("oculta"));
    d.AddLine(0, 0, 50, 50, oculta);
    d.SetLayerState(oculta, kEstadoOculto);
    return d;
}

// The kinds of entity a shape becomes.
QString entidadDe(int tipo)
{
    // Maps a shape kind to the DXF entity type it must become. Groups and any other kind give an
    // empty string, which matches no entity; visible() already drops groups before this is asked.
    switch (tipo) {
    case TipoLinea:
        return "LINE";
    case TipoPolilinea:
    case TipoPoligono:
    case TipoRectangulo:
        return "LWPOLYLINE";
    case TipoElipse:
        return "ELLIPSE";
    case TipoNodo:
        return "CIRCLE";
    case TipoTexto:
        return "TEXT";
    }
    return {};
}

// What shows on screen: not a group, no marker, no hidden layer, no
// symbol's white frame, no empty text.
bool visible(const Dibujo& d, int n)
{
    // The test's own rule for what an export must contain. Both the entity-by-entity check and the
    // count in lineaDeOrdenes rely on it matching the exporter.
    const Forma& f = d.forma(n);
    if (f.tipo == TipoGrupo || !d.capaVisible(f.capa))
        return false;
    // A connector marker is recognised only by the exact blue line colour set in muestra().
    if (f.tipo == TipoElipse && f.colorLinea == QColor(0, 0, 255))
        return false;
    // A symbol's frame is a white, unfilled rectangle. A filled white rectangle still counts as
    // visible.
    if (f.tipo == TipoRectangulo && f.colorLinea == Qt::white && !f.relleno)
        return false;
    return f.tipo != TipoTexto || !f.texto.isEmpty();
}

QStringList archivosEn(const QString& carpeta)
{
    // Lists only files, including hidden ones, sorted by name. A leftover temporary file, even a
    // dot-file, therefore shows up when falloSinMedioArchivo compares the list.
    QStringList r;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden);
    while (it.hasNext())
        r << QFileInfo(it.next()).fileName();
    r.sort();
    return r;
}

// A file-size limit for this process, lifted again when it goes out of scope.
class LimiteTamano {
public:
    // SIGXFSZ is ignored first, so writing past the limit makes the write call fail instead of
    // ending the test process. Only the soft limit is changed; the hard limit read by getrlimit is
    // kept.
    explicit LimiteTamano(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_antes);
        rlimit r = m_antes;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // Restores the limits saved at construction. The limit therefore ends with the enclosing
    // scope, before the test checks the files.
    ~LimiteTamano() { setrlimit(RLIMIT_FSIZE, &m_antes); }

private:
    // The limits that were in force before this object set its own.
    rlimit m_antes{};
};

// The DXF as a CAD program shows it, drawn by ezdxf's drawing add-on on a
// white sheet.
const char* const kDibujarDxf = R"PY(
import sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
import ezdxf
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.addons.drawing.properties import LayoutProperties
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
fig = plt.figure(figsize=(297 / 25.4, 210 / 25.4))
ax = fig.add_axes([0, 0, 1, 1])
ctx = RenderContext(doc)
ctx.set_current_layout(msp)
hoja = LayoutProperties.from_layout(msp)
hoja.set_colors("#ffffff")
Frontend(ctx, MatplotlibBackend(ax)).draw_layout(msp, finalize=True, layout_properties=hoja)
ax.set_xlim(0, 297)
ax.set_ylim(0, 210)
fig.savefig(sys.argv[2], dpi=int(sys.argv[3]), facecolor="#ffffff")
)PY";

QString textoPdf(const QString& archivo)
{
    // pdftotext writes to standard output when given "-". The output is read after waiting up to
    // 30 s, and simplified() collapses line breaks and runs of spaces, so texts match however the
    // PDF lays them out.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

class TestExportar : public QObject {
    Q_OBJECT

private slots:
    void dxfLeidoPorOtroLector()
    {
        // Exports the full sample, then reads it back with ezdxf. The checks cover audit errors,
        // repairs, units, layers, and each visible shape against its entity in order.
        QTemporaryDir dir;
        const Dibujo d = muestra();
        const QString ruta = dir.filePath("esquema.dxf");
        QString error;
        QVERIFY2(exportarDibujo(d, ruta, &error), qPrintable(error));
        const QJsonObject dxf = leerConEzdxf(ruta);
        QVERIFY(!dxf.isEmpty());
        QCOMPARE(dxf["errores"].toInt(), 0);
        // Nothing a CAD program would have to repair.
        QVERIFY2(dxf["arreglos"].toArray().isEmpty(),
                 qPrintable(QJsonDocument(dxf["arreglos"].toArray()).toJson(QJsonDocument::Compact)));
        QCOMPARE(dxf["unidades"].toInt(), 4); // millimetres
        // The four layers the exporter assigns shapes to must all exist in the file.
        for (const char* c : {"SIMBOLOS", "CABLEADO", "TEXTOS", "RECUADRO"})
            QVERIFY2(dxf["capas"].toArray().contains(QString::fromLatin1(c)), c);

        // The sheet: the picture's area fitted inside A4 landscape less 10 mm.
        const QRectF area = areaImagen(d);
        // One scale for both axes, the smaller of the two fits. For example, an area of 400 × 200
        // gives min(277/400, 190/200) = 0.6925, so the width fills the 277 mm.
        const double s = std::min(277 / area.width(), 190 / area.height());
        auto enHoja = [&](QPointF p) {
            // The area's centre goes to (148.5, 105), the middle of the 297 × 210 sheet. The y
            // offset is negated because drawing y grows downward and DXF y grows upward.
            return QPointF(148.5 + (p.x() - area.center().x()) * s, 105 - (p.y() - area.center().y()) * s);
        };
        // Points must agree within 1e-6 mm after the transform.
        auto cerca = [](const QJsonValue& v, QPointF esperado) {
            const QJsonArray a = v.toArray();
            return std::abs(a[0].toDouble() - esperado.x()) < 1e-6 &&
                   std::abs(a[1].toDouble() - esperado.y()) < 1e-6;
        };

        // Every visible shape, in order, each filled one followed by its hatch.
        const QJsonArray ents = dxf["entidades"].toArray();
        // i walks the entities separately from n, because hidden shapes produce nothing and filled
        // shapes produce an extra HATCH after themselves.
        int i = 0, textos = 0, discontinuas = 0, rellenos = 0;
        for (int n = 1; n <= d.ShapeCount(); ++n) {
            if (!visible(d, n))
                continue;
            const Forma& f = d.forma(n);
            // Guards the index before reading, so a short file fails with the missing shape's
            // number.
            QVERIFY2(i < ents.size(), qPrintable(QString("falta la forma %1").arg(n)));
            const QJsonObject e = ents[i++].toObject();
            const QString donde = QString("forma %1 (tipo %2)").arg(n).arg(f.tipo);
            QVERIFY2(e["t"].toString() == entidadDe(f.tipo), qPrintable(donde + " es " + e["t"].toString()));
            QCOMPARE(e["color"].toInt(), 256); // by layer: black on white
            const QJsonArray p = e["p"].toArray();
            switch (f.tipo) {
            case TipoLinea:
            case TipoPolilinea:
            case TipoPoligono:
                QCOMPARE(p.size(), f.puntos.size());
                for (int k = 0; k < p.size(); ++k)
                    QVERIFY2(cerca(p[k], enHoja(f.puntos[k])), qPrintable(donde));
                break;
            case TipoRectangulo: {
                QCOMPARE(p.size(), 4);
                QVERIFY(e["cerrada"].toBool());
                // A rectangle keeps two opposite corners. The y flip swaps top and bottom, so the
                // expected rectangle is normalized before its corners are compared with the first
                // and third polyline vertices.
                const QRectF r = QRectF(enHoja(f.puntos[0]), enHoja(f.puntos[1])).normalized();
                QVERIFY2(cerca(p[0], r.topLeft()) && cerca(p[2], r.bottomRight()), qPrintable(donde));
                break;
            }
            case TipoElipse: {
                QVERIFY2(cerca(p[0], enHoja(f.puntos[0])), qPrintable(donde));
                // The radii come from the centre and the second point, scaled. DXF keeps the
                // longer semi-axis as a vector and the shorter as a ratio ≤ 1: radii 8 and 4 give
                // axis length 8s and ratio 0.5.
                const double rx = std::abs(f.puntos[1].x() - f.puntos[0].x()) * s;
                const double ry = std::abs(f.puntos[1].y() - f.puntos[0].y()) * s;
                const QJsonArray eje = e["eje"].toArray();
                QVERIFY(std::abs(std::hypot(eje[0].toDouble(), eje[1].toDouble()) - std::max(rx, ry)) < 1e-6);
                QVERIFY(std::abs(e["razon"].toDouble() - std::min(rx, ry) / std::max(rx, ry)) < 1e-6);
                break;
            }
            case TipoNodo:
                QVERIFY2(cerca(p[0], enHoja(f.puntos[0])), qPrintable(donde));
                // tamano is the dot's diameter, so the expected circle radius is half of it times
                // the sheet scale.
                QVERIFY(std::abs(e["r"].toDouble() - f.tamano / 2 * s) < 1e-6);
                break;
            case TipoTexto: {
                ++textos;
                QVERIFY2(cerca(p[0], enHoja(f.puntos[0])), qPrintable(donde));
                QCOMPARE(e["texto"].toString(), f.texto);
                // The height of the capitals of the font the pictures use.
                QVERIFY(std::abs(e["altura"].toDouble() - d.fuente(f.fuente).altura * s * 0.729) < 1e-6);
                // Both rotations are brought into [0, 360) before comparing. The shape turns the
                // other way from DXF, so giro 90 expects 270, and giro 0 expects fmod(360, 360) =
                // 0.
                const double giro = std::fmod(e["giro"].toDouble() + 360, 360);
                QVERIFY2(std::abs(giro - std::fmod(360 - f.giro, 360)) < 1e-6, qPrintable(donde));
                // Horizontal alignment 1 is centre and 0 is left. Every text is vertically
                // middle-aligned (2), whether or not it is centred.
                QCOMPARE(e["h"].toInt(), f.centrado ? 1 : 0);
                QCOMPARE(e["v"].toInt(), 2); // middle
                break;
            }
            }
            if (f.estiloLinea == kEstiloDiscontinuo) {
                ++discontinuas;
                QCOMPARE(e["tipoLinea"].toString(), QStringLiteral("DASHED"));
            }
            // The layer by kind.
            const int g = d.GroupOf(n);
            const QString grupo = g > 0 ? d.ShapeName(g) : QString();
            QString capa = f.tipo == TipoTexto ? "TEXTOS" : "CABLEADO";
            if (grupo == "Recuadro" ||
                (f.tipo == TipoTexto &&
                 QStringList{"Instalacion", "Instalador", "Fecha", "Carnet"}.contains(f.nombre)))
                capa = "RECUADRO";
            else if (grupo.endsWith('H') || grupo.endsWith('V'))
                capa = "SIMBOLOS";
            QVERIFY2(e["capa"].toString() == capa, qPrintable(donde + " en " + e["capa"].toString()));
            // Dots, and filled polygons or rectangles, must each be followed directly by a solid
            // HATCH on the same layer. i is advanced past that hatch.
            if (f.tipo == TipoNodo || ((f.tipo == TipoPoligono || f.tipo == TipoRectangulo) && f.relleno)) {
                ++rellenos;
                const QJsonObject h = ents[i++].toObject();
                QCOMPARE(h["t"].toString(), QStringLiteral("HATCH"));
                QVERIFY(h["solido"].toBool());
                QCOMPARE(h["capa"].toString(), capa);
            }
        }
        QCOMPARE(i, ents.size()); // nothing else: no marker, no hidden layer, no frame
        // Lower bounds that make sure the sample really exercised texts, dashed lines and fills.
        QVERIFY(textos > 10);
        QVERIFY(discontinuas >= 4);
        QVERIFY(rellenos >= 4);
    }

    // Texts come back as typed: a percent sign, "%%c" (not a diameter sign),
    // "\P" (not a paragraph), a backslash, and a line break as two lines.
    void dxfTextosComoSeEscriben_data()
    {
        // Each row pairs the typed text with the TEXT entities it must read back as, one per line.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("por ciento") << "Cobre 100%" << QStringList{"Cobre 100%"};
        QTest::newRow("%%c") << "Tubo %%c 20" << QStringList{"Tubo %%c 20"};
        QTest::newRow("tres %") << "a%%%b" << QStringList{"a%%%b"};
        QTest::newRow("\\P") << "Línea\\Pdos" << QStringList{"Línea\\Pdos"};
        QTest::newRow("\\U+") << "C:\\U+0041" << QStringList{"C:\\U+0041"};
        // A line break must split into two TEXT entities.
        QTest::newRow("dos líneas") << "CGP\nTipo 7" << QStringList{"CGP", "Tipo 7"};
        QTest::newRow("Ø y €") << "Ø 16 € ñ" << QStringList{"Ø 16 € ñ"};
    }
    // The drawing is a single line and one text, so every TEXT entity read back comes from the
    // row's text.
    void dxfTextosComoSeEscriben()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, lineas);
        QTemporaryDir dir;
        Dibujo d;
        const int f = d.AddFont(QStringLiteral("Arial, 4, N"));
        d.AddLine(0, 0, 100, 50);
        d.forma(Texto(d, 20, 20, f)).texto = texto;
        const QString ruta = dir.filePath("t.dxf");
        QString error;
        QVERIFY2(exportarDibujo(d, ruta, &error), qPrintable(error));
        const QJsonObject dxf = leerConEzdxf(ruta);
        // ezdxf's audit must have nothing to repair, whatever characters the text holds.
        QVERIFY(dxf["arreglos"].toArray().isEmpty());
        QStringList leidas;
        // Starting at infinity lets the first line pass. Each later line must have a strictly
        // smaller DXF y, so the lines run downward in order.
        double y = std::numeric_limits<double>::infinity();
        for (const QJsonValue v : dxf["entidades"].toArray()) {
            const QJsonObject e = v.toObject();
            if (e["t"].toString() != QLatin1String("TEXT"))
                continue;
            leidas << e["texto"].toString();
            // Each line below the one before.
            const double yi = e["p"].toArray()[0].toArray()[1].toDouble();
            QVERIFY(yi < y);
            y = yi;
        }
        QCOMPARE(leidas, lineas);
    }

    // One very long name is cut where the sheet ends, with "...": the other
    // texts keep the size they have without it.
    void dxfTextoLargoNoEncogeLaHoja()
    {
        QTemporaryDir dir;
        // Exports the drawing and maps each text read back to its height. For the text starting
        // with NOMBRE it also returns the text through largo and stores under "fuera" whether it
        // leaves the sheet (1) or not (0).
        auto alturas = [&](const Dibujo& d, QString* largo) {
            const QString ruta = dir.filePath("l.dxf");
            QString error;
            if (!exportarDibujo(d, ruta, &error))
                qWarning("%s", qPrintable(error));
            QMap<QString, double> h;
            for (const QJsonValue v : leerConEzdxf(ruta)["entidades"].toArray()) {
                const QJsonObject e = v.toObject();
                if (e["t"].toString() != QLatin1String("TEXT"))
                    continue;
                const QString t = e["texto"].toString();
                if (t.startsWith(QLatin1String("NOMBRE")) && largo) {
                    *largo = t;
                    // Inside the sheet, the width of a character being 0,6 of
                    // the font's height (the capitals are 0,729 of it).
                    const double ancho = t.size() * 0.6 * e["altura"].toDouble() / 0.729;
                    const double x = e["p"].toArray()[0].toArray()[0].toDouble();
                    // Outside means starting at or before the 10 mm margin, or ending past 287 mm
                    // (297 less 10).
                    h.insert(QStringLiteral("fuera"), x <= 10 || x + ancho > 287 + 1e-6);
                }
                h.insert(t, e["altura"].toDouble());
            }
            return h;
        };
        // The heights of the unchanged sample are the baseline for the comparison after adding the
        // long text.
        const Dibujo base = muestra();
        const QMap<QString, double> antes = alturas(base, nullptr);
        Dibujo d = muestra();
        const int f = d.AddFont(QStringLiteral("Arial, 4, N"));
        // Seven characters of prefix plus 300 X's, placed at x 40 at the view's vertical centre.
        d.forma(Texto(d, 40, d.vista().center().y(), f)).texto =
            QStringLiteral("NOMBRE ") + QString(300, 'X');
        QString largo;
        const QMap<QString, double> despues = alturas(d, &largo);
        // The text must have been shortened below 300 characters and end in the ellipsis.
        QVERIFY2(largo.endsWith(QLatin1String("...")) && largo.size() < 300, qPrintable(largo));
        QVERIFY(!despues.value(QStringLiteral("fuera")));
        // The other texts must keep their exact heights, so the long text must not change the
        // sheet scale.
        for (const char* t : {"Centrado", "Texto girado", "Línea 100% cobre Ø"})
            QVERIFY2(std::abs(antes.value(QString::fromUtf8(t)) - despues.value(QString::fromUtf8(t))) < 1e-9,
                     t);
    }

    void svgYPdfConTextos()
    {
        // Writes the sample as SVG with a title, then parses it: the root's size, every text
        // element's content and the number of image elements. No images means the drawing is
        // vector shapes, not a raster.
        QTemporaryDir dir;
        const Dibujo d = muestra();
        QString error;
        const QString svg = dir.filePath("esquema.svg");
        QVERIFY2(exportarDibujo(d, svg, &error, "Esquema de prueba"), qPrintable(error));
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList textos;
        int imagenes = 0;
        QString ancho, alto;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("svg")) {
                ancho = xml.attributes().value("width").toString();
                alto = xml.attributes().value("height").toString();
            } else if (xml.name() == QLatin1String("text")) {
                // IncludeChildElements gathers text held in child elements too, so a text split
                // into pieces is read whole.
                textos << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (xml.name() == QLatin1String("image")) {
                ++imagenes;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(ancho, QStringLiteral("297mm"));
        QCOMPARE(alto, QStringLiteral("210mm"));
        QCOMPARE(imagenes, 0);
        const QString pdf = dir.filePath("esquema.pdf");
        // The same drawing as PDF. Every visible text must be found as text both among the SVG
        // text elements and in pdftotext's output.
        QVERIFY2(exportarDibujo(d, pdf, &error), qPrintable(error));
        const QString enPdf = textoPdf(pdf);
        for (int n = 1; n <= d.ShapeCount(); ++n) {
            if (d.ShapeType(n) != TipoTexto || !visible(d, n))
                continue;
            QVERIFY2(textos.contains(d.forma(n).texto), qPrintable(d.forma(n).texto));
            // The shape's text is simplified the same way textoPdf simplifies the PDF's text, so
            // line breaks and spacing do not matter.
            QVERIFY2(enPdf.contains(d.forma(n).texto.simplified()), qPrintable(d.forma(n).texto));
        }
        QProcess info;
        // A4 landscape is 842 × 595 points. The pattern accepts 841 or 842, with or without
        // decimals.
        info.start("pdfinfo", {pdf});
        info.waitForFinished(30000);
        const QString datos = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(
            datos.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)")),
            qPrintable(datos));
        QProcess imgs;
        // pdfimages -list prints two header lines and one line per image, so two non-empty lines
        // means the PDF has no images.
        imgs.start("pdfimages", {"-list", pdf});
        imgs.waitForFinished(30000);
        QCOMPARE(QString::fromUtf8(imgs.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(),
                 2); // header only
    }

    void formatoPorExtension_data()
    {
        // The extension decides the format regardless of case (b.DXF, c.Svg). An unknown extension
        // or no extension gives Ninguno.
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("formato");
        QTest::newRow("dxf") << "a.dxf" << int(FormatoDibujo::Dxf);
        QTest::newRow("DXF") << "b.DXF" << int(FormatoDibujo::Dxf);
        QTest::newRow("svg") << "c.Svg" << int(FormatoDibujo::Svg);
        QTest::newRow("pdf") << "d.pdf" << int(FormatoDibujo::Pdf);
        QTest::newRow("png") << "e.png" << int(FormatoDibujo::Ninguno);
        QTest::newRow("sin extension") << "esquema" << int(FormatoDibujo::Ninguno);
    }
    void formatoPorExtension()
    {
        QFETCH(QString, nombre);
        QFETCH(int, formato);
        // Export must succeed exactly for known formats. A file must exist only after success, and
        // a refusal must name the accepted extensions.
        QCOMPARE(int(formatoDe(nombre)), formato);
        QTemporaryDir dir;
        QString error;
        const bool ok = exportarDibujo(muestra(), dir.filePath(nombre), &error);
        QCOMPARE(ok, formato != int(FormatoDibujo::Ninguno));
        QCOMPARE(QFile::exists(dir.filePath(nombre)), ok);
        if (!ok)
            QVERIFY(error.contains(".dxf, .svg o .pdf"));
    }

    // A write that fails half way (file-size limit) leaves neither a piece of
    // the new file nor a temporary one, and an older file keeps its bytes.
    void falloSinMedioArchivo_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::newRow("dxf") << "e.dxf";
        QTest::newRow("svg") << "e.svg";
        QTest::newRow("pdf") << "e.pdf";
    }
    void falloSinMedioArchivo()
    {
        // Checks a missing folder first, then a failure in mid-write over an existing file.
        QFETCH(QString, nombre);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(nombre);
        QString error;
        // A path in a folder that does not exist must fail with a message saying so.
        QVERIFY(!exportarDibujo(muestra(), dir.filePath("no/existe/") + nombre, &error));
        QVERIFY(error.contains("no existe la carpeta"));
        {
            // An older file with known bytes, which the failed export must leave as it was.
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write("anterior");
        }
        {
            // The 1000-byte limit must be smaller than the export for the write to fail. The limit
            // lasts only for this block.
            LimiteTamano limite(1000);
            QVERIFY(!exportarDibujo(muestra(), ruta, &error));
        }
        // The message must begin with the target path in the platform's separators.
        QVERIFY2(error.startsWith("No se ha podido escribir el fichero " + QDir::toNativeSeparators(ruta)),
                 qPrintable(error));
        // Only the older file may remain: no partial new file and no temporary file, hidden ones
        // included.
        QCOMPARE(archivosEn(dir.path()), QStringList{nombre});
        QFile viejo(ruta);
        QVERIFY(viejo.open(QIODevice::ReadOnly));
        QCOMPARE(viejo.readAll(), QByteArray("anterior"));
    }

    void desdeElDisenador()
    {
        // Entorno records each notice in e.avisos.vistos and feeds the names queued in
        // e.avisos.archivos to the file dialog. With no name queued, the dialog returns none.
        Entorno e;
        frmesquema d(12);
        d.show();
        const Dibujo m = muestra();
        // The editor's drawing is replaced by the sample through a named editor command.
        d.editor().ejecutar("muestra", [&m](Dibujo& dib) { dib = m; });
        QAction* exportar = d.accion("mnuExportar");
        QVERIFY(exportar);
        QCOMPARE(exportar->text(), QStringLiteral("&Exportar…"));
        // Only the file dialog shows, titled as the command.
        auto soloDialogo = [&] {
            const bool ok = e.avisos.vistos.size() == 1 && e.avisos.vistos[0].texto.isEmpty() &&
                            e.avisos.vistos[0].titulo == QStringLiteral("Exportar esquema");
            e.avisos.limpiar();
            return ok;
        };
        // Cancelled: nothing happens.
        e.avisos.limpiar();
        exportar->trigger();
        QVERIFY(soloDialogo());
        // Each name is queued just before its trigger, so each trigger exports to one format with
        // no further notice.
        for (const QString nombre : {"e.dxf", "e.svg", "e.pdf"}) {
            e.avisos.archivos << e.carpetaTemporal() + "/" + nombre;
            exportar->trigger();
            QVERIFY2(soloDialogo(), qPrintable(nombre));
        }
        // The three files must be complete exports: the DXF reads back with more than 50 entities,
        // the SVG has more than 1000 bytes, and the PDF holds one of the sample's texts.
        QCOMPARE(leerConEzdxf(e.carpetaTemporal() + "/e.dxf")["entidades"].toArray().size() > 50, true);
        QVERIFY(QFile(e.carpetaTemporal() + "/e.svg").size() > 1000);
        QVERIFY(textoPdf(e.carpetaTemporal() + "/e.pdf").contains("Centrado"));
        // A type it cannot write, and a folder that is not there: said, and nothing written.
        e.avisos.archivos << e.carpetaTemporal() + "/e.png";
        exportar->trigger();
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Exportar esquema"));
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Critico);
        QVERIFY(!QFile::exists(e.carpetaTemporal() + "/e.png"));
        // A folder that does not exist must be reported in the notice's text.
        e.avisos.archivos << e.carpetaTemporal() + "/falta/e.dxf";
        exportar->trigger();
        QVERIFY(e.avisos.ultimo()->texto.contains("no existe la carpeta"));
    }

    // Pictures for the documentation (with VOLTRIX_CAPTURAS set): the SVG
    // drawn by Qt's SVG renderer and the DXF drawn by ezdxf.
    void capturas()
    {
        // Writes pictures for the documentation only when VOLTRIX_CAPTURAS names a folder;
        // otherwise the test is skipped.
        const QString carpeta = qEnvironmentVariable("VOLTRIX_CAPTURAS");
        if (carpeta.isEmpty())
            QSKIP("VOLTRIX_CAPTURAS no está definido");
        QTemporaryDir dir;
        const Dibujo d = muestra();
        QString error;
        QVERIFY(exportarDibujo(d, dir.filePath("e.svg"), &error));
        QVERIFY(exportarDibujo(d, dir.filePath("e.dxf"), &error));
        QSvgRenderer svg(dir.filePath("e.svg"));
        QVERIFY(svg.isValid());
        QImage img(1754, 1240, QImage::Format_RGB32); // A4 at 150 points per inch
        img.fill(Qt::white);
        QPainter p(&img);
        // The renderer fits the SVG's view box to the whole image, so the sheet fills the PNG.
        svg.render(&p);
        p.end();
        QVERIFY(img.save(carpeta + "/exportar-esquema-svg.png"));
        QProcess py;
        // The script receives the DXF path, the output PNG and the resolution 150. It draws on a
        // 297 × 210 mm figure with axes limited to the sheet, and a non-zero exit fails with its
        // error output.
        py.start("/usr/bin/python3", {"-c", QString::fromUtf8(kDibujarDxf), dir.filePath("e.dxf"),
                                      carpeta + "/exportar-esquema-dxf.png", "150"});
        QVERIFY(py.waitForFinished(120000));
        QVERIFY2(py.exitCode() == 0, py.readAllStandardError().constData());
    }

    void lineaDeOrdenes()
    {
        // Runs only when VOLTRIX_CLI gives the path of the command-line program.
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        Entorno e;
        // Installation 12 is created and the sample stored in it. The test's own database
        // connection is closed before the program runs.
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (12, 'X')");
        QString error;
        const Dibujo d = muestra();
        QVERIFY(GuardarEnInstalacion(Module1::ConexionBD(), 12, d, false, &error));
        Module1::ConexionBD().cerrar();
        // Runs "esquema" with the given arguments in an environment built for the test's root and
        // settings folder. It waits up to 60 s and returns the exit code, copying the error output
        // when asked.
        auto cli = [&](const QStringList& args, QString* err = nullptr) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), QStringList{"esquema"} + args);
            p.waitForFinished(60000);
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        const QString t = e.carpetaTemporal();
        // The option decides the format, whatever the name says.
        QCOMPARE(cli({"12", "--dxf", t + "/plano.txt"}), 0);
        const QJsonObject dxf = leerConEzdxf(t + "/plano.txt");
        QCOMPARE(dxf["errores"].toInt(), 0);
        // Each visible shape must become exactly one entity besides hatches, so the count of
        // non-HATCH entities equals the count of visible shapes.
        int esperadas = 0;
        for (int n = 1; n <= d.ShapeCount(); ++n)
            esperadas += visible(d, n) ? 1 : 0;
        int leidas = 0;
        for (const QJsonValue v : dxf["entidades"].toArray())
            leidas += v.toObject()["t"].toString() != "HATCH";
        QCOMPARE(leidas, esperadas);
        QCOMPARE(cli({"12", "--svg", t + "/e.svg"}), 0);
        QVERIFY(QFile(t + "/e.svg").size() > 1000);
        QCOMPARE(cli({"12", "--pdf", t + "/e.pdf"}), 0);
        QVERIFY(textoPdf(t + "/e.pdf").contains("Texto girado"));
        QString err;
        // A missing folder exits with 1 and says so on standard error. An option with no path
        // after it exits with 2.
        QCOMPARE(cli({"12", "--pdf", t + "/falta/e.pdf"}, &err), 1);
        QVERIFY2(err.contains("no existe la carpeta"), qPrintable(err));
        QCOMPARE(cli({"12", "--dxf"}), 2);
    }

    // A control character imported in a circuit's name and the holder's
    // name (escaped, as JSON allows) reaches no SVG nor spreadsheet: the
    // files are well-formed XML for independent readers.
    void xmlConCaracterDeControl()
    {
        // Needs both the command-line program and xmllint; either one missing skips the test.
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        if (!QFile::exists(QStringLiteral("/usr/bin/xmllint")))
            QSKIP("Falta xmllint (libxml2-utils)");
        Entorno e;
        // The shared state is released, then the embedded resources are loaded so the demo JSON
        // can be read from them.
        Module1::LiberarEstado();
        Q_INIT_RESOURCE(recursos);
        QFile demo(QStringLiteral(":/recursos/BD/DemoDorvan.json"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QJsonObject o = QJsonDocument::fromJson(demo.readAll()).object();
        QJsonObject inst = o[QStringLiteral("Instalaciones")].toObject();
        // The holder's name gets U+0001 and U+0008 and each description gets U+001F and U+FFFF.
        // XML 1.0 allows none of these characters, so they must be dropped before writing.
        inst[QStringLiteral("NombreTitular")] = QStringLiteral("COMUNIDAD\u0001 ERREKALDE\u0008");
        o[QStringLiteral("Instalaciones")] = inst;
        QJsonArray cuadro = o[QStringLiteral("CuadroResumen")].toArray();
        for (int i = 0; i < cuadro.size(); ++i) {
            QJsonObject f = cuadro[i].toObject();
            f[QStringLiteral("Descripcion")] =
                f[QStringLiteral("Descripcion")].toString() + QChar(0x1F) + QChar(0xFFFF);
            cuadro[i] = f;
        }
        o[QStringLiteral("CuadroResumen")] = cuadro;
        const QString json = e.carpetaTemporal() + QStringLiteral("/control.json");
        QFile f(json);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray bytes = QJsonDocument(o).toJson();
        // The JSON writer must have escaped the control character, so the import reads it as an
        // escape, as JSON allows.
        QVERIFY(bytes.contains("\\u0001"));
        f.write(bytes);
        f.close();
        auto cli = [&](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            p.waitForFinished(60000);
            // Standard output and standard error are returned together with the exit code. After
            // "importar", that text trimmed is taken as the new installation's id.
            return std::pair{p.exitCode(),
                             QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
        };
        const auto [codigo, salida] = cli({QStringLiteral("importar"), json});
        QVERIFY2(codigo == 0, qPrintable(salida));
        const QString id = salida.trimmed();
        // The diagram is generated for the imported installation, then exported as SVG.
        QCOMPARE(cli({QStringLiteral("esquema"), id, QStringLiteral("--generar")}).first, 0);
        const QString svg = e.carpetaTemporal() + QStringLiteral("/esquema.svg");
        QCOMPARE(cli({QStringLiteral("esquema"), id, QStringLiteral("--svg"), svg}).first, 0);
        QProcess xmllint;
        // xmllint --noout only checks that the file is well-formed XML. A non-zero exit fails with
        // its messages.
        xmllint.start(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), svg});
        QVERIFY(xmllint.waitForFinished(60000));
        QVERIFY2(xmllint.exitCode() == 0, xmllint.readAllStandardError().constData());
        QFile leido(svg);
        QVERIFY(leido.open(QIODevice::ReadOnly));
        const QByteArray texto = leido.readAll();
        // The SVG must still carry the text "Serv. Generales", so removing the characters did not
        // remove the texts around them.
        QVERIFY(texto.contains("Serv. Generales"));

        // The spreadsheet's parts are XML too: each one reads.
        const QString xlsx = e.carpetaTemporal() + QStringLiteral("/memoria.xlsx");
        // The spreadsheet is a ZIP archive. The Python script parses each .xml and .rels part and
        // exits naming the first part that fails.
        QCOMPARE(cli({QStringLiteral("exportar"), id, QStringLiteral("--xlsx"), xlsx}).first, 0);
        QProcess partes;
        partes.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zipfile, xml.dom.minidom as m\n"
                                     "z = zipfile.ZipFile(sys.argv[1])\n"
                                     "for n in z.namelist():\n"
                                     "    if n.endswith(('.xml', '.rels')):\n"
                                     "        try: m.parseString(z.read(n))\n"
                                     "        except Exception as x: sys.exit(n + ': ' + str(x))\n"),
                      xlsx});
        QVERIFY(partes.waitForFinished(60000));
        QVERIFY2(partes.exitCode() == 0, partes.readAllStandardError().constData());
    }
};

// Builds the test program's main(), which runs every private slot of TestExportar.
QTEST_MAIN(TestExportar)
#include "tst_exportar.moc"
