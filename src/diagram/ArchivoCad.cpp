/*
 * Writes a Dibujo as .cad text and reads it back. textoCad emits the header with the format
 * version, then VISTA, one CAPA per layer, one FUENTE per font numbered from 1, one FORMA per
 * non-marker shape and a closing FIN. Free text is escaped so that it can never split a field or a
 * line. leerCad builds a local Dibujo record by record, then checks group and link references
 * across all shapes. It copies the result into the caller's drawing only when every check passes.
 * SaveDrawing and LoadDrawing wrap the two around a file path.
 */
#include "diagram/ArchivoCad.h"

#include "data/Fichero.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace Esquema {

namespace {

// The first field of the first line; leerCad rejects a text whose first non-empty line does not
// carry it.
const QByteArray kCabecera = QByteArrayLiteral("VOLTRIX-CAD");

QString num(double v)
{
    return QString::number(v, 'g', 17);
}

// A tab in a field would split it, and a newline or carriage return would split the record, so
// these become a backslash followed by t, n or r; a backslash itself is doubled so desescapar can
// tell an escape from a literal backslash.
QString escapar(const QString& t)
{
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        if (c == QLatin1Char('\\'))
            r += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            r += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            r += QStringLiteral("\\r");
        else
            r += c;
    }
    return r;
}

// Reverses escapar. A backslash followed by t, n or r gives that control character, and followed
// by anything else gives that character, so a doubled backslash yields one. A lone backslash at
// the very end is kept as it is.
QString desescapar(const QString& t)
{
    QString r;
    r.reserve(t.size());
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('\\') && i + 1 < t.size()) {
            const QChar c = t[++i];
            r += c == QLatin1Char('t')   ? QChar(u'\t')
                 : c == QLatin1Char('n') ? QChar(u'\n')
                 : c == QLatin1Char('r') ? QChar(u'\r')
                                         : c;
        } else {
            r += t[i];
        }
    }
    return r;
}

// #AARRGGBB keeps the alpha; leerCad parses it with the QColor string constructor and rejects a
// shape whose colour is invalid.
QString color(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

} // namespace

QByteArray textoCad(const Dibujo& d)
{
    QStringList l;
    l << QString::fromLatin1(kCabecera) + QLatin1Char('\t') + QString::number(kVersionCad);
    const QRectF v = d.vista();
    l << QStringList{QStringLiteral("VISTA"), num(v.left()), num(v.top()), num(v.right()), num(v.bottom())}
             .join(QLatin1Char('\t'));
    for (const Capa& c : d.capas())
        l << QStringList{QStringLiteral("CAPA"), QString::number(c.numero), QString::number(c.estado),
                         escapar(c.nombre)}
                 .join(QLatin1Char('\t'));
    for (int i = 0; i < d.fuentes().size(); ++i)
        l << QStringList{QStringLiteral("FUENTE"), QString::number(i + 1),
                         escapar(d.fuentes()[i].descripcion)}
                 .join(QLatin1Char('\t'));
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        const Forma& f = d.forma(n);
        if (Dibujo::esMarcador(f))
            continue;
        QStringList puntos;
        for (const QPointF& p : f.puntos)
            puntos << num(p.x()) + QLatin1Char(' ') + num(p.y());
        // The 19 fields are in the order leerCad reads them by index. Each end is written as
        // "forma punto", and the points as "x y" pairs joined by ';'. Name and text come last and
        // are the only escaped fields.
        l << QStringList{QStringLiteral("FORMA"),
                         QString::number(n),
                         QString::number(f.tipo),
                         QString::number(f.capa),
                         QString::number(f.grupo),
                         color(f.colorLinea),
                         color(f.colorRelleno),
                         QString::number(f.estiloLinea),
                         QString::number(f.relleno ? 1 : 0),
                         QString::number(f.fuente),
                         num(f.giro),
                         num(f.tamano),
                         QString::number(f.conexiones),
                         QString::number(f.centrado ? 1 : 0),
                         QString::number(f.extremos[0].forma) + QLatin1Char(' ') +
                             QString::number(f.extremos[0].punto),
                         QString::number(f.extremos[1].forma) + QLatin1Char(' ') +
                             QString::number(f.extremos[1].punto),
                         puntos.join(QLatin1Char(';')),
                         escapar(f.nombre),
                         escapar(f.texto)}
                 .join(QLatin1Char('\t'));
    }
    l << QStringLiteral("FIN");
    return (l.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool leerCad(const QByteArray& texto, Dibujo* destino, QString* error)
{
    const QStringList lineas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    int numLinea = 0;
    // Reports numLinea as it stands when called, which is why the checks after the loop first set
    // it to the line of the shape at fault.
    auto fallo = [&](const QString& motivo) {
        if (error)
            *error =
                QCoreApplication::translate("Esquema", "El fichero de esquema no es válido (línea %1): %2")
                    .arg(QString::number(numLinea), motivo);
        return false;
    };
    // Everything is built in locals and *destino is assigned only at the end, so any failure
    // leaves the caller's drawing untouched.
    Dibujo d;
    QVector<int> lineaDe; // the line of each shape, for the checks at the end
    QVector<Capa> capas;
    QVector<Fuente> fuentes;
    bool cabecera = false, fin = false;
    // Shapes referring to later numbers (groups, attached ends) are checked
    // once every shape has been read.
    for (QString linea : lineas) {
        ++numLinea;
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
        if (linea.isEmpty())
            continue;
        const QStringList c = linea.split(QLatin1Char('\t'));
        // The first non-empty line must be the header, with a version from 1 to kVersionCad;
        // anything else is refused.
        if (!cabecera) {
            if (c.value(0) != QLatin1String(kCabecera))
                return fallo(QCoreApplication::translate("Esquema", "no es un esquema de Voltrix"));
            bool ok = false;
            const int version = c.value(1).toInt(&ok);
            if (!ok || version < 1 || version > kVersionCad)
                return fallo(
                    QCoreApplication::translate("Esquema", "versión %1 no admitida").arg(c.value(1)));
            cabecera = true;
            continue;
        }
        // The first non-empty line after FIN stops the loop, so nothing after FIN is parsed.
        if (fin)
            break;
        const QString tipo = c.value(0);
        bool ok = true;
        // real and entero read field i and fold its parse result into ok, so a record can read all
        // its fields and test ok once; a missing field reads as empty and fails.
        auto real = [&](int i) {
            bool b = false;
            const double v = c.value(i).toDouble(&b);
            ok = ok && b;
            return v;
        };
        auto entero = [&](int i) {
            bool b = false;
            const int v = c.value(i).toInt(&b);
            ok = ok && b;
            return v;
        };
        if (tipo == QLatin1String("VISTA")) {
            const double x1 = real(1), y1 = real(2), x2 = real(3), y2 = real(4);
            if (!ok)
                return fallo(QCoreApplication::translate("Esquema", "vista"));
            d.SetWorldWindow(x1, y1, x2, y2);
        } else if (tipo == QLatin1String("CAPA")) {
            Capa capa{entero(1), desescapar(c.value(3)), entero(2)};
            if (!ok)
                return fallo(QCoreApplication::translate("Esquema", "capa"));
            capas.append(capa);
        } else if (tipo == QLatin1String("FUENTE")) {
            // Fonts must arrive numbered 1, 2, 3 in order, matching the i + 1 that textoCad
            // writes; a shape's fuente refers to that position.
            if (entero(1) != fuentes.size() + 1 || !ok)
                return fallo(QCoreApplication::translate("Esquema", "fuente"));
            fuentes.append(Dibujo::leerFuente(desescapar(c.value(2))));
        } else if (tipo == QLatin1String("FORMA")) {
            // Exactly 19 fields are required, so the direct indexes c[5] to c[18] below are always
            // in range.
            if (c.size() != 19)
                return fallo(QCoreApplication::translate("Esquema", "forma con %1 campos").arg(c.size()));
            Forma f;
            const int numero = entero(1);
            f.tipo = entero(2);
            f.capa = entero(3);
            f.grupo = entero(4);
            f.colorLinea = QColor(c[5]);
            f.colorRelleno = QColor(c[6]);
            f.estiloLinea = entero(7);
            f.relleno = entero(8) != 0;
            f.fuente = entero(9);
            f.giro = real(10);
            f.tamano = real(11);
            // Connection-point bits outside kTodosLosPuntos are dropped rather than rejected.
            f.conexiones = static_cast<quint16>(entero(12) & kTodosLosPuntos);
            f.centrado = entero(13) != 0;
            for (int e = 0; e < 2; ++e) {
                const QStringList p = c[14 + e].split(QLatin1Char(' '));
                f.extremos[e].forma = p.value(0).toInt(&ok);
                f.extremos[e].punto = ok ? p.value(1).toInt(&ok) : -1;
            }
            // An empty points field gives a shape with no points; otherwise each ';' piece must be
            // exactly two numbers.
            if (!c[16].isEmpty()) {
                for (const QString& p : c[16].split(QLatin1Char(';'))) {
                    const QStringList xy = p.split(QLatin1Char(' '));
                    bool bx = false, by = false;
                    const double x = xy.value(0).toDouble(&bx), y = xy.value(1).toDouble(&by);
                    if (xy.size() != 2 || !bx || !by)
                        return fallo(QCoreApplication::translate("Esquema", "punto \"%1\"").arg(p));
                    f.puntos.append(QPointF(x, y));
                }
            }
            f.nombre = desescapar(c[17]);
            f.texto = desescapar(c[18]);
            // Each number must equal the count so far plus one, so shapes must run 1, 2, 3 without
            // gaps.
            if (!ok || numero != d.ShapeCount() + 1 || !f.colorLinea.isValid() || !f.colorRelleno.isValid())
                return fallo(QCoreApplication::translate("Esquema", "forma %1").arg(c.value(1)));
            // AddShape only opens the slot; the whole parsed Forma then overwrites it, group and
            // ends included, which is why those references are checked after the loop.
            const int n = d.AddShape(f.tipo, f.capa);
            d.forma(n) = f;
            lineaDe.append(numLinea);
        } else if (tipo == QLatin1String("FIN")) {
            fin = true;
        } else {
            return fallo(QCoreApplication::translate("Esquema", "registro desconocido \"%1\"").arg(tipo));
        }
    }
    if (!cabecera)
        return fallo(QCoreApplication::translate("Esquema", "fichero vacío"));
    if (!fin)
        return fallo(QCoreApplication::translate("Esquema", "el fichero está incompleto"));
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        const Forma& f = d.forma(n);
        numLinea = lineaDe[n - 1];
        // A group must be -1 (meaning none) or the number of an existing shape; 0 is rejected.
        if (f.grupo == 0 || f.grupo < -1 || f.grupo > d.ShapeCount())
            return fallo(
                QCoreApplication::translate("Esquema", "la forma %1 está en el grupo %2, que no existe")
                    .arg(n)
                    .arg(f.grupo));
        if (f.grupo == n)
            return fallo(
                QCoreApplication::translate("Esquema", "la forma %1 está dentro de sí misma").arg(n));
        if (f.grupo > 0 && d.forma(f.grupo).tipo != TipoGrupo)
            return fallo(
                QCoreApplication::translate("Esquema", "la forma %1 está en la forma %2, que no es un grupo")
                    .arg(n)
                    .arg(f.grupo));
        // An end may point at 0 (meaning unattached) up to the shape count; the point index within
        // the end is not checked here.
        for (const Enlace& e : f.extremos)
            if (e.forma < 0 || e.forma > d.ShapeCount())
                return fallo(QCoreApplication::translate("Esquema", "enlace de la forma %1").arg(n));
    }
    // Groups inside each other in a ring (3 in 10, 10 in 3): followed up from
    // each shape, a chain longer than the drawing has shapes goes round.
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        int g = d.forma(n).grupo;
        for (int paso = 0; g > 0; ++paso) {
            // Without a ring a chain reaches the top within ShapeCount steps, so more steps than
            // that means a ring, even one that does not pass through n.
            if (g == n || paso > d.ShapeCount()) {
                numLinea = lineaDe[n - 1];
                return fallo(QCoreApplication::translate(
                                 "Esquema", "los grupos de la forma %1 se contienen unos a otros")
                                 .arg(n));
            }
            g = d.forma(g).grupo;
        }
    }
    // With no CAPA records the drawing keeps the layers of a freshly built Dibujo; fonts are
    // always replaced, possibly by an empty list.
    if (!capas.isEmpty())
        d.setCapas(capas);
    d.setFuentes(fuentes);
    *destino = d;
    return true;
}

// Fichero::escribirEntero returns an empty string on success and the reason otherwise; *error is
// written only on failure.
bool SaveDrawing(const Dibujo& d, const QString& ruta, QString* error)
{
    const QString e = Fichero::escribirEntero(ruta, textoCad(d));
    if (!e.isEmpty() && error)
        *error = e;
    return e.isEmpty();
}

// A file that cannot be opened fails with its native path and the system's reason; its contents
// are judged by leerCad.
bool LoadDrawing(const QString& ruta, Dibujo* d, QString* error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("Esquema", "No se puede leer el fichero %1: %2")
                         .arg(QDir::toNativeSeparators(ruta), f.errorString());
        return false;
    }
    return leerCad(f.readAll(), d, error);
}

} // namespace Esquema
