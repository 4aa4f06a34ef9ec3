/*
 * Stores the price table in table Precios, moves it through CSV files and values a materials list
 * with it. Designations are matched through clave, which folds case and spaces, both when
 * importing into the stored table and when pricing. importar validates the whole CSV with leerCsv,
 * reads the stored table with leer, merges the new rows in and rewrites the table with guardar. A
 * bad file therefore stores nothing. valorar prices each designation of the list's totals and
 * counts those that have no price.
 */
#include "memory/Precios.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Fichero.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace Precios {

namespace {

// Rows per INSERT: a few statements for a long list, well under the
// engines' limits on parameters.
constexpr int kFilasPorSentencia = 200;

// Its first field, upper-cased, is what leerCsv recognises as the header line.
const QString kCabecera = QStringLiteral("Designación;Unidad;Precio;Mano de obra");

// A figure of the CSV: digits with the decimal comma, thousands grouped by
// points or not at all ("1.234,5", "1234,5", "12"). A point that is not a
// thousands separator ("12.5") is refused rather than misread.
std::optional<double> cifra(const QString& texto)
{
    // Accepts either groups of exactly three digits after points or plain digits, then an optional
    // comma part. "1.234,5" and "12" pass; "12.5" and "1.23" fail.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    const QString t = texto.trimmed();
    if (!re.match(t).hasMatch())
        return std::nullopt;
    return Numeros::leerDecimal(t);
}

// The fields of one CSV line; nullopt for an unclosed quote.
std::optional<QStringList> campos(const QString& linea, QChar sep)
{
    QStringList out;
    QString actual;
    bool comillas = false, citado = false;
    for (int i = 0; i < linea.size(); ++i) {
        const QChar ch = linea[i];
        if (comillas) {
            if (ch == QLatin1Char('"')) {
                if (i + 1 < linea.size() && linea[i + 1] == QLatin1Char('"')) {
                    actual += ch;
                    ++i;
                } else {
                    comillas = false;
                }
            } else {
                actual += ch;
            }
        } else if (ch == QLatin1Char('"') && actual.trimmed().isEmpty() && !citado) {
            comillas = citado = true;
            actual.clear();
        } else if (ch == sep) {
            out << actual;
            actual.clear();
            // Each separator ends a field and allows the next field to open with a quote.
            citado = false;
        } else {
            actual += ch;
        }
    }
    if (comillas)
        return std::nullopt;
    out << actual;
    return out;
}

QString campoCsv(QString t)
{
    // A field is quoted when it holds a semicolon, a quote, a tab or surrounding spaces, which the
    // reader's splitting or trimming would otherwise alter.
    if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\t')) ||
        t != t.trimmed()) {
        t.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

QString cifraCsv(double v)
{
    return Numeros::formatear(v, QStringLiteral("0.00##"));
}

} // namespace

QString clave(const QString& designacion)
{
    // Runs of white space become one space and letters go upper case, so " cable  h07v-k " and
    // "CABLE H07V-K" share a key.
    return designacion.simplified().toUpper();
}

bool leer(Conexion& c, Tabla* tabla, QString* error)
{
    tabla->clear();
    // A database opened read-only is not completed at start: without the
    // table there are no prices, and the list shows every line unpriced.
    if (Dialecto::existeTabla(c, QStringLiteral("Precios")) == std::optional<bool>(false))
        return true;
    Registros r;
    if (!conectar(
            c, r,
            QStringLiteral("SELECT Designacion, Unidad, Precio, ManoObra FROM Precios ORDER BY Designacion"),
            false)) {
        *error = r.ultimoError();
        return false;
    }
    for (; !r.eof(); r.MoveNext())
        tabla->append({r.texto(0), r.texto(1), r.campo(2).toDouble(), r.campo(3).toDouble()});
    return true;
}

bool guardar(Conexion& c, const Tabla& tabla, QString* error)
{
    Transaccion t(c);
    if (!t.iniciada()) {
        *error = QCoreApplication::translate("Precios", "No se puede empezar a guardar los precios: %1")
                     .arg(c.ultimoError());
        return false;
    }
    // The whole table is replaced: every row is deleted and the given rows are inserted. It all
    // happens inside one transaction that is confirmed only at the end, and any failing step
    // returns without confirming.
    if (!ejecutarSql(c, QStringLiteral("DELETE FROM Precios"), {}, error))
        return false;
    // Rows go in batches of kFilasPorSentencia, with four parameters each. 450 rows make
    // statements of 200, 200 and 50, and an empty table only deletes.
    for (int desde = 0; desde < tabla.size(); desde += kFilasPorSentencia) {
        const int hasta = std::min<int>(tabla.size(), desde + kFilasPorSentencia);
        QStringList valores;
        QVariantList params;
        params.reserve(4 * (hasta - desde));
        for (int i = desde; i < hasta; ++i) {
            const Precio& p = tabla[i];
            valores << QStringLiteral("(?, ?, ?, ?)");
            // Designations are stored simplified; units and figures are stored as given.
            params << p.designacion.simplified() << p.unidad << p.precio << p.manoObra;
        }
        if (!ejecutarSql(
                c,
                QStringLiteral("INSERT INTO Precios (Designacion, Unidad, Precio, ManoObra) VALUES ") +
                    valores.join(QStringLiteral(", ")),
                params, error))
            return false;
    }
    if (!t.confirmar()) {
        *error =
            QCoreApplication::translate("Precios", "No se han podido guardar los precios: %1").arg(t.error());
        return false;
    }
    return true;
}

std::optional<Tabla> leerCsv(const QByteArray& bytes, QString* error)
{
    QStringDecoder dec(QStringDecoder::Utf8);
    QString todo = dec.decode(bytes);
    // Bytes that are not valid UTF-8 fail the whole read.
    if (dec.hasError()) {
        *error =
            QCoreApplication::translate("Precios", "El fichero no está en UTF-8: guárdelo como «CSV UTF-8».");
        return std::nullopt;
    }
    if (todo.startsWith(QChar(0xFEFF)))
        todo.remove(0, 1);
    // Line ends are normalised first, so a CRLF file and a CR-only file number their lines the
    // same way in the messages.
    todo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    todo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lineas = todo.split(QLatin1Char('\n'));
    Tabla tabla;
    QHash<QString, int> vistas; // key → line number
    auto fallar = [error](int n, const QString& motivo) {
        *error = QCoreApplication::translate("Precios", "Línea %1: %2").arg(QString::number(n), motivo);
        return std::nullopt;
    };
    for (int i = 0; i < lineas.size(); ++i) {
        const int n = i + 1;
        const QString& linea = lineas[i];
        if (linea.trimmed().isEmpty())
            continue;
        // Each line picks its own separator: ';' if it has one, otherwise tab.
        const QChar sep = linea.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char('\t');
        const auto f = campos(linea, sep);
        if (!f)
            return fallar(n, QCoreApplication::translate("Precios", "unas comillas no se cierran."));
        // A header is skipped only before the first data row. Later, the same line would be read
        // as a price line and rejected.
        if (tabla.isEmpty() && vistas.isEmpty() &&
            f->first().trimmed().toUpper() == QStringLiteral("DESIGNACIÓN"))
            continue; // the header
        if (f->size() < 3 || f->size() > 4)
            return fallar(n,
                          QCoreApplication::translate(
                              "Precios", "tiene %1 campos y debe tener 3 o 4 (designación; unidad; precio; "
                                         "mano de obra), separados por punto y coma.")
                              .arg(f->size()));
        Precio p;
        p.designacion = f->at(0).simplified();
        if (p.designacion.isEmpty())
            return fallar(n, QCoreApplication::translate("Precios", "falta la designación."));
        if (p.designacion.size() > kLongitudDesignacion)
            return fallar(n,
                          QCoreApplication::translate("Precios", "la designación tiene más de %1 caracteres.")
                              .arg(kLongitudDesignacion));
        // The unit is lower-cased and may be empty; any other value than m or ud fails.
        p.unidad = f->at(1).trimmed().toLower();
        if (!p.unidad.isEmpty() && p.unidad != QLatin1String("m") && p.unidad != QLatin1String("ud"))
            return fallar(n, QCoreApplication::translate("Precios", "la unidad «%1» no es «m» ni «ud».")
                                 .arg(f->at(1).trimmed()));
        const auto precio = cifra(f->at(2));
        if (!precio)
            return fallar(n, QCoreApplication::translate(
                                 "Precios", "el precio «%1» no es una cifra (use la coma decimal: 1,25).")
                                 .arg(f->at(2).trimmed()));
        p.precio = *precio;
        // Labour is optional: a missing or blank fourth field leaves it at Precio's default.
        if (f->size() == 4 && !f->at(3).trimmed().isEmpty()) {
            const auto mano = cifra(f->at(3));
            if (!mano)
                return fallar(
                    n, QCoreApplication::translate(
                           "Precios", "la mano de obra «%1» no es una cifra (use la coma decimal: 1,25).")
                           .arg(f->at(3).trimmed()));
            p.manoObra = *mano;
        }
        const QString k = clave(p.designacion);
        // A repeated key fails, naming the line where the designation first appeared. Any error
        // returns nullopt, so nothing partial is imported.
        if (const auto it = vistas.constFind(k); it != vistas.constEnd())
            return fallar(
                n, QCoreApplication::translate("Precios", "repite la designación de la línea %1.").arg(*it));
        vistas.insert(k, n);
        tabla.append(p);
    }
    return tabla;
}

QByteArray escribirCsv(const Tabla& tabla)
{
    // Writes the header, then one CRLF-ended line per price. Only the designation is quoted when
    // needed.
    QString out = kCabecera + QStringLiteral("\r\n");
    for (const Precio& p : tabla)
        out += campoCsv(p.designacion) + QLatin1Char(';') + p.unidad + QLatin1Char(';') + cifraCsv(p.precio) +
               QLatin1Char(';') + cifraCsv(p.manoObra) + QStringLiteral("\r\n");
    return out.toUtf8();
}

bool importar(Conexion& c, const QString& ruta, int* leidas, QString* error)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("Precios", "No se puede leer %1: %2").arg(ruta, f.errorString());
        return false;
    }
    QString motivo;
    const auto nuevas = leerCsv(f.readAll(), &motivo);
    if (!nuevas) {
        *error =
            QCoreApplication::translate("Precios", "No se ha importado nada de %1. %2").arg(ruta, motivo);
        return false;
    }
    Tabla tabla;
    if (!leer(c, &tabla, error))
        return false;
    QHash<QString, int> indice;
    for (int i = 0; i < tabla.size(); ++i)
        indice.insert(clave(tabla[i].designacion), i);
    // Existing rows keep their place and are replaced whole by the CSV row with the same key. New
    // keys are appended in file order.
    for (const Precio& p : *nuevas) {
        const auto it = indice.constFind(clave(p.designacion));
        if (it != indice.constEnd()) {
            tabla[*it] = p;
        } else {
            indice.insert(clave(p.designacion), tabla.size());
            tabla.append(p);
        }
    }
    // guardar's reason is wrapped with the file name. *leidas is set only on success and counts
    // every CSV row, whether replaced or new.
    if (!guardar(c, tabla, &motivo)) {
        *error =
            QCoreApplication::translate("Precios", "No se ha importado nada de %1. %2").arg(ruta, motivo);
        return false;
    }
    *leidas = nuevas->size();
    return true;
}

bool exportar(Conexion& c, const QString& ruta, QString* error)
{
    Tabla tabla;
    if (!leer(c, &tabla, error))
        return false;
    const QString motivo = Fichero::escribirEntero(ruta, escribirCsv(tabla));
    if (!motivo.isEmpty()) {
        *error = QCoreApplication::translate("Precios", "No se ha podido escribir %1: %2").arg(ruta, motivo);
        return false;
    }
    return true;
}

Presupuesto valorar(const Materiales::Lista& lista, const Tabla& tabla, double ivaPorcentaje)
{
    QHash<QString, Precio> porClave;
    // When two rows share a key, the later one wins.
    for (const Precio& p : tabla)
        porClave.insert(clave(p.designacion), p);
    Presupuesto out;
    out.ivaPorcentaje = ivaPorcentaje;
    for (const Materiales::Linea& l : lista.totales()) {
        Valorada v;
        v.linea = l;
        const auto it = porClave.constFind(clave(l.designacion));
        if (it == porClave.constEnd()) {
            // Unpriced lines are still listed, without amounts, and counted.
            ++out.sinPrecio;
        } else {
            v.precio = *it;
            // Material is priced on the total including waste, labour on the laid quantity only.
            // 100 m plus 10 m waste at 1,50 and 0,50 gives 165 for material and 50 for labour.
            v.material = l.total() * it->precio;
            v.manoObra = l.cantidad * it->manoObra;
            out.materiales += v.material;
            out.manoObra += v.manoObra;
        }
        out.lineas.append(v);
    }
    return out;
}

QString euros(double v)
{
    return Numeros::formatear(v, QStringLiteral("0.00"));
}

std::optional<QString> textoPresupuesto(double base)
{
    const QString t = Numeros::formatear(std::round(base), QStringLiteral("0"));
    // Rounded to whole units. A negative amount, or a text longer than seven characters, gives
    // nullopt.
    if (base < 0 || t.size() > 7)
        return std::nullopt;
    return t;
}

} // namespace Precios
