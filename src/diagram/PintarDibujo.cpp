/*
 * Maps a drawing's world coordinates onto a paint device and paints its shapes, and builds
 * pictures, GIF/BMP/PNG bytes, file exports and printing on that one routine. transformacion
 * scales the world rectangle uniformly to fit the device rectangle and centres it; pintar applies
 * that mapping on top of the painter's own transform and paints the shapes in number order.
 * areaImagen chooses which part of the world a picture shows: the world window when there are
 * further sheets (found by hojas), else the drawing's extent, each with a margin. imagen renders
 * onto a white RGB32 image, which the encoders turn into bytes and escribir writes to a file.
 */
#include "diagram/PintarDibujo.h"

#include "data/Fichero.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <gif_lib.h>

namespace Esquema {

QTransform transformacion(const QRectF& mundo, const QRectF& destino)
{
    // A zero or negative world size would divide by zero, so the identity transform is returned
    // instead.
    if (mundo.width() <= 0 || mundo.height() <= 0)
        return {};
    // The smaller ratio is used so the whole world fits: a 200×100 world into an 800×800 device
    // gives s = min(4, 8) = 4, leaving equal space above and below.
    const double s = std::min(destino.width() / mundo.width(), destino.height() / mundo.height());
    const QPointF c = destino.center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(s, s);
    // Applied right to left, a world point p lands at c + s·(p − centre of mundo), so the two
    // centres coincide.
    t.translate(-mundo.center().x(), -mundo.center().y());
    return t;
}

void pintar(QPainter& p, const Dibujo& d, const QRectF& mundo, const QRectF& destino)
{
    const QTransform base = p.worldTransform();
    // The painter's existing transform is applied after the world mapping. escala is the device
    // length of one world unit, the square root of the area factor, so it also holds for rotated
    // or mirrored transforms; a singular transform gives 0 and nothing is painted.
    const QTransform t = transformacion(mundo, destino) * base;
    const double escala = std::sqrt(std::abs(t.determinant()));
    if (escala <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Lines a quarter of a world unit wide, never thinner than one device pixel.
    const double ancho = std::max(0.25, 1.0 / escala);
    // Shapes are numbered from 1, and later shapes are painted over earlier ones; hidden layers,
    // connector markers and groups are skipped.
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        const Forma& f = d.forma(n);
        if (!d.capaVisible(f.capa) || Dibujo::esMarcador(f) || f.tipo == TipoGrupo)
            continue;
        QPen pen(f.colorLinea, ancho);
        if (f.estiloLinea == kEstiloDiscontinuo)
            pen.setStyle(Qt::DashLine);
        pen.setCapStyle(Qt::FlatCap);
        // The world transform is set again for each shape because the text case below translates,
        // scales and rotates the painter, and that would otherwise carry over to the next shape.
        p.setWorldTransform(t);
        p.setPen(pen);
        p.setBrush(f.relleno ? QBrush(f.colorRelleno) : Qt::NoBrush);
        switch (f.tipo) {
        case TipoRectangulo:
            // A white unfilled rectangle is a symbol's invisible frame.
            if (f.colorLinea == Qt::white && !f.relleno)
                break;
            p.drawRect(QRectF(f.puntos.value(0), f.puntos.value(1)).normalized());
            break;
        case TipoLinea:
            p.drawLine(f.puntos.value(0), f.puntos.value(1));
            break;
        case TipoPolilinea:
            p.drawPolyline(f.puntos.constData(), static_cast<int>(f.puntos.size()));
            break;
        case TipoPoligono:
            p.drawPolygon(f.puntos.constData(), static_cast<int>(f.puntos.size()));
            break;
        case TipoElipse: {
            const QPointF c = f.puntos.value(0);
            const QPointF r = f.puntos.value(1) - c;
            p.drawEllipse(c, std::abs(r.x()), std::abs(r.y()));
            break;
        }
        case TipoNodo: {
            // A node is a filled dot in the line colour with no outline; tamano is its diameter.
            p.setBrush(f.colorLinea);
            p.setPen(Qt::NoPen);
            p.drawEllipse(f.puntos.value(0), f.tamano / 2, f.tamano / 2);
            break;
        }
        case TipoTexto: {
            if (f.texto.isEmpty())
                break;
            const Fuente fu = d.fuente(f.fuente);
            // Text is laid out in device units (an exact pixel size) at its
            // anchor, whatever transform the painter already carries.
            QFont letra(QStringLiteral("DejaVu Sans"));
            // The pixel size is the world height times escala, rounded, and at least 1: altura 2.5
            // at escala 3 gives 7.5, which rounds to 8 px.
            letra.setPixelSize(std::max(1, static_cast<int>(std::lround(fu.altura * escala))));
            letra.setBold(fu.negrita);
            letra.setItalic(fu.cursiva);
            p.translate(f.puntos.value(0));
            // Scaling by 1/escala after moving to the anchor brings the painter back to device
            // units, so the pixel-sized font is drawn at its true size; giro then rotates the text
            // in degrees about the anchor.
            p.scale(1 / escala, 1 / escala);
            p.rotate(f.giro);
            p.setFont(letra);
            p.setPen(f.colorLinea);
            const QFontMetricsF m(letra);
            const double w = m.horizontalAdvance(f.texto);
            const double x = f.centrado ? -w / 2 : 0;
            // A baseline offset of (ascent − descent)/2 centres the glyphs vertically on the
            // anchor; centred texts are also shifted left by half their advance.
            p.drawText(QPointF(x, (m.ascent() - m.descent()) / 2), f.texto);
            break;
        }
        default:
            break;
        }
    }
    p.restore();
}

QVector<QRectF> hojas(const Dibujo& d)
{
    // The window always comes first. Further sheets are groups with no enclosing group (GroupOf ≤
    // 0) named kNombreHoja, sorted by their top edge.
    QVector<QRectF> r{d.vista()};
    QVector<QRectF> siguientes;
    for (int n = 1; n <= d.ShapeCount(); ++n)
        if (d.ShapeType(n) == TipoGrupo && d.GroupOf(n) <= 0 && d.ShapeName(n) == QLatin1String(kNombreHoja))
            siguientes << d.extension(n);
    std::sort(siguientes.begin(), siguientes.end(),
              [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    return r + siguientes;
}

QRectF areaHoja(const QRectF& e)
{
    // The margin is 3% of the larger side and at least 2 world units: a 300×200 sheet gets 9 units
    // on each side, a 40×20 sheet gets 2.
    const double margen = std::max(2.0, 0.03 * std::max(e.width(), e.height()));
    return e.adjusted(-margen, -margen, margen, margen);
}

QRectF areaImagen(const Dibujo& d)
{
    const QVector<QRectF> h = hojas(d);
    if (h.size() > 1)
        return areaHoja(h[0]);
    const QRectF e = d.extensionTotal();
    // A drawing with no shapes has a null or zero-sized extent, so the window is returned without
    // a margin.
    if (e.isNull() || e.width() + e.height() <= 0)
        return d.vista();
    return areaHoja(e);
}

QImage imagen(const Dibujo& d, int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    pintar(p, d, areaImagen(d), QRectF(0, 0, ancho, alto));
    p.end();
    return img;
}

namespace {

int escribirBuffer(GifFileType* gif, const GifByteType* datos, int n)
{
    // This is giflib's write callback. UserData is the QByteArray given to EGifOpen, and returning
    // n reports that all the bytes were taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(datos), n);
    return n;
}

} // namespace

bool escribir(const QString& ruta, const QByteArray& bytes, QString* error)
{
    // Empty bytes mean the picture could not be produced, so no file is touched and a message is
    // returned. Otherwise Fichero::escribirEntero's text is the error, and empty text means
    // success.
    const QString e = bytes.isEmpty()
                          ? QCoreApplication::translate("Esquema", "No se ha podido crear la imagen %1.")
                                .arg(QDir::toNativeSeparators(ruta))
                          : Fichero::escribirEntero(ruta, bytes);
    if (!e.isEmpty() && error)
        *error = e;
    return e.isEmpty();
}

QByteArray codificarGif(const QImage& origen)
{
    const QImage img = origen.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    if (w <= 0 || h <= 0)
        return {};
    // The palette: the most frequent colours.
    QHash<QRgb, int> cuenta;
    for (int y = 0; y < h; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            ++cuenta[fila[x] & 0xFFFFFF];
    }
    QVector<QPair<int, QRgb>> orden;
    orden.reserve(cuenta.size());
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it)
        orden.append({it.value(), it.key()});
    // Equal counts are ordered by colour value, so the same picture always gets the same palette.
    std::sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const int colores = std::min<int>(256, static_cast<int>(orden.size()));
    // bits is the smallest exponent, from 1, whose power of two holds the colours: 2 colours need
    // 1 bit, 3 need 2, 200 need 8. Unused palette slots are filled with white.
    int bits = 1;
    while ((1 << bits) < colores)
        ++bits;
    ColorMapObject* mapa = GifMakeMapObject(1 << bits, nullptr);
    if (!mapa)
        return {};
    QHash<QRgb, GifByteType> indice;
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < colores ? orden[i].second : 0xFFFFFF;
        mapa->Colors[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                           static_cast<GifByteType>(qBlue(c))};
        if (i < colores)
            indice.insert(c, static_cast<GifByteType>(i));
    }
    // The nearest entry is found by squared RGB distance over the used entries only; among equal
    // distances the first, most frequent, one wins.
    auto masCercano = [&](QRgb c) {
        int mejor = 0;
        long distancia = -1;
        for (int i = 0; i < colores; ++i) {
            const QRgb o = orden[i].second;
            const long dr = qRed(c) - qRed(o), dg = qGreen(c) - qGreen(o), db = qBlue(c) - qBlue(o);
            const long dd = dr * dr + dg * dg + db * db;
            if (distancia < 0 || dd < distancia) {
                distancia = dd;
                mejor = i;
            }
        }
        return static_cast<GifByteType>(mejor);
    };
    QByteArray salida;
    int err = 0;
    // The output grows in salida, in memory, through escribirBuffer.
    GifFileType* gif = EGifOpen(&salida, escribirBuffer, &err);
    if (!gif) {
        GifFreeMapObject(mapa);
        return {};
    }
    // The screen colour resolution is bits, the background is index 0 and the palette is global;
    // the image is not interlaced and has no local map.
    bool ok = EGifPutScreenDesc(gif, w, h, bits, 0, mapa) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    QVector<GifByteType> linea(w);
    // A failed line stops the loop, but the file is still closed and the map still freed below.
    for (int y = 0; ok && y < h; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = fila[x] & 0xFFFFFF;
            auto it = indice.constFind(c);
            if (it == indice.cend())
                it = indice.insert(c, masCercano(c));
            linea[x] = it.value();
        }
        ok = EGifPutLine(gif, linea.data(), w) == GIF_OK;
    }
    if (EGifCloseFile(gif, &err) != GIF_OK)
        ok = false;
    GifFreeMapObject(mapa);
    // Any failure gives empty bytes, which escribir then refuses.
    return ok ? salida : QByteArray();
}

QByteArray bytesBmp(const QImage& img)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    // If saving fails, the bytes stay empty and escribir reports that the picture could not be
    // created.
    img.save(&buf, "BMP");
    return b;
}

bool ExportBitmap(const Dibujo& d, const QString& ruta, int ancho, int alto, QString* error)
{
    return escribir(ruta, bytesBmp(imagen(d, ancho, alto)), error);
}

bool ExportGif(const Dibujo& d, const QString& ruta, int ancho, int alto, QString* error)
{
    return escribir(ruta, codificarGif(imagen(d, ancho, alto)), error);
}

bool exportarPng(const Dibujo& d, const QString& ruta, int ancho, int alto, QString* error)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    imagen(d, ancho, alto).save(&buf, "PNG");
    return escribir(ruta, b, error);
}

bool PrintDrawing(const Dibujo& d, QPagedPaintDevice& impresora)
{
    QPainter p;
    if (!p.begin(&impresora))
        return false;
    // Only the size of the printable area is used, in pixels at the printer's logical resolution;
    // the destination starts at the painter's origin.
    const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.logicalDpiX());
    pintar(p, d, areaImagen(d), QRectF(0, 0, pagina.width(), pagina.height()));
    // The result is end()'s, which reports whether the page was finished.
    return p.end();
}

} // namespace Esquema
