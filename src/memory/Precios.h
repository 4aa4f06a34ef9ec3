#pragma once
// The firm's price list (table Precios): a designation of the materials
// list, its unit, the unit price and the labour per metre or per unit, in
// euros. Kept in the database, exchanged as CSV so that a firm can load its
// supplier's list, and used to value a materials list and to fill the
// memory's "Presupuesto" box.

#include "memory/Materiales.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

class Conexion;

namespace Precios {

inline constexpr double kIva = 21.0;             // % of VAT stated apart
inline constexpr int kLongitudDesignacion = 120; // longest designation stored

struct Precio {
    QString designacion;
    QString unidad; // "m", "ud" or empty
    double precio = 0;
    double manoObra = 0;
    bool operator==(const Precio&) const = default;
};
using Tabla = QVector<Precio>;

// The key a designation is found by: blanks simplified, upper case.
QString clave(const QString& designacion);

// Reads the list ordered by designation. False with the reason in *error.
bool leer(Conexion& c, Tabla* tabla, QString* error);
// Replaces the stored list in one transaction; on failure the earlier list
// stays. False with the reason in *error.
bool guardar(Conexion& c, const Tabla& tabla, QString* error);

// A price list as CSV: a header line "Designación;Unidad;Precio;Mano de
// obra", then one line per price, ";" separated (a tab also), fields quoted
// with '"' when needed, numbers with the decimal comma. Refuses the whole
// file at its first bad line: *error = "Línea N: ..." naming what is wrong.
std::optional<Tabla> leerCsv(const QByteArray& bytes, QString* error);
QByteArray escribirCsv(const Tabla& tabla);

// Reads the CSV file at ruta and merges it into the stored list (a
// designation already there takes the new figures), in one transaction:
// nothing is stored when any line is refused. *leidas: the lines taken.
bool importar(Conexion& c, const QString& ruta, int* leidas, QString* error);
// Writes the stored list to ruta whole (or leaves it as it was).
bool exportar(Conexion& c, const QString& ruta, QString* error);

// A list line valued.
struct Valorada {
    Materiales::Linea linea;
    std::optional<Precio> precio; // nullopt: no price for it
    double material = 0;          // total (with waste) × unit price
    double manoObra = 0;          // quantity laid × labour
    double importe() const { return material + manoObra; }
};
struct Presupuesto {
    QVector<Valorada> lineas; // the totals of the list, by designation
    double materiales = 0, manoObra = 0;
    double ivaPorcentaje = kIva;
    int sinPrecio = 0; // lines without a price
    double base() const { return materiales + manoObra; }
    double iva() const { return base() * ivaPorcentaje / 100.0; }
    double total() const { return base() + iva(); }
};
Presupuesto valorar(const Materiales::Lista& lista, const Tabla& tabla, double ivaPorcentaje = kIva);

// Euros with two decimals and the decimal comma: "1234,50".
QString euros(double v);
// What "Llevar al presupuesto" writes into the memory's box (whole euros,
// seven characters at most); nullopt when the figure does not fit.
std::optional<QString> textoPresupuesto(double base);

} // namespace Precios
