/*
 * Exports an installation's technical memory to an .xlsx workbook through libxlsxwriter. leer
 * gathers everything into Datos: the holder and site title, the memory boxes, the load forecast,
 * the four circuit blocks and the materials list valued with the price table. escribirLibro then
 * adds one worksheet per requested name and picks its writer by the name's position in
 * nombresHojas. Every sheet writer goes through Hoja, which records the widest text of each column
 * so that ajustar can size the columns once all cells are in. The workbook is written to a
 * temporary file beside the target and renamed over it only after the library closes it without
 * error.
 */
#include "memory/HojaCalculo.h"

#include "core/Numeros.h"
#include "core/TextoXml.h"
#include "data/Conectar.h"
#include "data/Fichero.h"
#include "memory/PrevisionCargas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <xlsxwriter.h>

namespace HojaCalculo {

namespace {

// QString::toStdString converts to UTF-8, the encoding libxlsxwriter takes for sheet names and
// cell strings.
std::string u8(const QString& t)
{
    return t.toStdString();
}

// One worksheet: cells written row by row, each column as wide as its
// widest text.
class Hoja {
public:
    // workbook_add_worksheet gives null when the library refuses the name; nothing else here tests
    // m_hoja, so valida must be checked before any cell is written.
    Hoja(lxw_workbook* libro, const QString& nombre, lxw_format* cabecera)
        : m_hoja(workbook_add_worksheet(libro, u8(nombre).c_str())), m_cabecera(cabecera)
    {
    }
    bool valida() const { return m_hoja != nullptr; }

    // Headers go in row fila from column 0 onwards with the bold header format, and they count
    // towards the column widths like any cell.
    void cabeceras(int fila, const QStringList& textos)
    {
        for (int c = 0; c < textos.size(); ++c) {
            worksheet_write_string(m_hoja, fila, c, u8(textos[c]).c_str(), m_cabecera);
            medir(c, textos[c]);
        }
    }
    void texto(int fila, int col, const QString& t, lxw_format* f = nullptr)
    {
        // An empty text leaves the cell blank and does not widen the column.
        if (t.isEmpty())
            return;
        worksheet_write_string(m_hoja, fila, col, u8(t).c_str(), f);
        medir(col, t);
    }
    // A number when the text reads as one with the decimal comma; the text
    // as it is otherwise, so that nothing typed is lost.
    void valor(int fila, int col, const QString& t)
    {
        const QString limpio = t.trimmed();
        if (limpio.isEmpty())
            return;
        // The width is measured from the number as Numeros::texto writes it, not from the typed
        // text, because that is what the cell shows.
        if (const std::optional<double> v = Numeros::leerGuardado(limpio)) {
            worksheet_write_number(m_hoja, fila, col, *v, nullptr);
            medir(col, Numeros::texto(*v));
        } else {
            // Falls back to texto with the untrimmed original, so the typed spacing is kept in the
            // cell.
            texto(fila, col, t);
        }
    }
    void numero(int fila, int col, double v)
    {
        worksheet_write_number(m_hoja, fila, col, v, nullptr);
        medir(col, Numeros::texto(v));
    }
    // Call once, after every cell is written, since widths only accumulate. Width is the widest
    // text times 1.1 plus 2, capped at 60: a widest text of 20 characters gives 24. Only columns
    // that received something get a width; those in ocultas are hidden too.
    void ajustar(const QSet<int>& ocultas = {})
    {
        for (const auto& [col, ancho] : m_anchos) {
            lxw_row_col_options opciones{};
            opciones.hidden = ocultas.contains(col) ? 1 : 0;
            worksheet_set_column_opt(m_hoja, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                     std::min(60.0, ancho * 1.1 + 2), nullptr, &opciones);
        }
    }
    // The first filas rows and columnas columns stay on screen while scrolling.
    void fijar(int filas, int columnas) { worksheet_freeze_panes(m_hoja, filas, columnas); }

private:
    void medir(int col, const QString& t)
    {
        // operator[] creates a 0 width for a column not seen yet, so the first text always sets
        // it; size counts UTF-16 units, not display width.
        double& a = m_anchos[col];
        a = std::max(a, static_cast<double>(t.size()));
    }
    lxw_worksheet* m_hoja;
    lxw_format* m_cabecera;
    std::map<int, double> m_anchos;
};

// One labelled row of a sheet; caja indexes Datos::cajas for the value shown.
struct Concepto {
    QString apartado;
    QString concepto;
    int caja; // 0: the value is given instead
    QString unidad;
};

const QStringList kCabeceraConceptos = {QStringLiteral("Apartado"), QStringLiteral("Concepto"),
                                        QStringLiteral("Valor"), QStringLiteral("Unidad")};

// Writes the concepts on consecutive rows from fila and moves fila on by reference, so the caller
// keeps writing just below.
void escribirConceptos(Hoja& h, int& fila, const Datos& datos, const QVector<Concepto>& conceptos)
{
    for (const Concepto& c : conceptos) {
        h.texto(fila, 0, c.apartado);
        h.texto(fila, 1, c.concepto);
        h.valor(fila, 2, datos.cajas[c.caja]);
        h.texto(fila, 3, c.unidad);
        ++fila;
    }
}

void hojaGenerales(Hoja& h, const Datos& d)
{
    const QString gen = QStringLiteral("CARACTERÍSTICAS GENERALES DE LA INSTALACIÓN");
    const QString aco = QStringLiteral("ACOMETIDA");
    const QString cgp = QStringLiteral("C.G.P. o C.C. DE SEGURIDAD");
    const QString lga = QStringLiteral("LÍNEA GENERAL DE ALIMENTACIÓN O DERIVACIÓN INDIVIDUAL");
    const QString mm = QStringLiteral("MÓDULO DE MEDIDA");
    const QString pro = QStringLiteral("PROTECCIÓN MAGNETOTÉRMICA / DIFERENCIAL");
    const QString pat = QStringLiteral("PUESTA A TIERRA");
    const QString mm2 = QStringLiteral("mm²");
    // The rows appear in this order, not by box number: each "Otro…" box (85–89) follows the box
    // it complements.
    const QVector<Concepto> c = {
        {gen, QStringLiteral("Tensión"), 1, QStringLiteral("V")},
        {gen, QStringLiteral("Potencia prevista"), 2, QStringLiteral("W")},
        {gen, QStringLiteral("Memoria por"), 3, {}},
        {gen, QStringLiteral("Otra descripción"), 85, {}},
        {aco, QStringLiteral("Punto de conexión"), 4, {}},
        {aco, QStringLiteral("Otro punto de conexión"), 87, {}},
        {aco, QStringLiteral("Tipo"), 5, {}},
        {aco, QStringLiteral("Otro tipo"), 89, {}},
        {aco, QStringLiteral("Sección"), 6, mm2},
        {aco, QStringLiteral("Material"), 7, {}},
        {cgp, QStringLiteral("Tipo"), 8, {}},
        {cgp, QStringLiteral("Intensidad Base Fusibles"), 9, QStringLiteral("A")},
        {cgp, QStringLiteral("Intensidad Cartucho Fusibles"), 10, QStringLiteral("A")},
        {lga, QStringLiteral("Tipo"), 11, {}},
        {lga, QStringLiteral("Otro tipo"), 88, {}},
        {lga, QStringLiteral("Sección"), 12, mm2},
        {lga, QStringLiteral("Material"), 13, {}},
        {mm, QStringLiteral("Tipo"), 14, {}},
        {mm, QStringLiteral("Situación"), 15, {}},
        {pro, QStringLiteral("Int. Gral. Automático"), 16, QStringLiteral("A")},
        {pro, QStringLiteral("Icc"), 17, QStringLiteral("kA")},
        {pro, QStringLiteral("Int Diferencial"), 18, QStringLiteral("A")},
        {pro, QStringLiteral("Sensibilidad"), 19, QStringLiteral("mA")},
        {pat, QStringLiteral("Tipo"), 20, {}},
        {pat, QStringLiteral("Otro tipo"), 86, {}},
        {pat, QStringLiteral("Electrodos"), 21, {}},
        {pat, QStringLiteral("Línea Enlace"), 22, QStringLiteral("mm² Cu")},
        {pat, QStringLiteral("Línea Principal"), 23, QStringLiteral("mm² Cu")},
    };
    h.cabeceras(0, kCabeceraConceptos);
    int fila = 1;
    escribirConceptos(h, fila, d, c);
    h.fijar(1, 0);
    h.ajustar();
}

// Mixes values that are no memory box (electrification grades, night tariff, the free loads, their
// computed total, the date), written through fijo, with box rows, all on one running row counter.
void hojaCargas(Hoja& h, const Datos& d)
{
    const QString viv = QStringLiteral("Edificios de Viviendas");
    const QString ofi = QStringLiteral("Edificios de Oficinas o Establecimientos Industriales");
    const QString W = QStringLiteral("W"), m2 = QStringLiteral("m²");
    h.cabeceras(0, kCabeceraConceptos);
    int fila = 1;
    // Writes one row whose value is given directly; valor still turns numeric texts into numbers.
    auto fijo = [&](const QString& apartado, const QString& concepto, const QString& valor,
                    const QString& unidad) {
        h.texto(fila, 0, apartado);
        h.texto(fila, 1, concepto);
        h.valor(fila, 2, valor);
        h.texto(fila, 3, unidad);
        ++fila;
    };
    fijo(viv, QStringLiteral("Gr. Electrif. (fila 1)"), d.grado1, {});
    escribirConceptos(h, fila, d,
                      {{viv, QStringLiteral("Nº Viviendas (fila 1)"), 26, {}},
                       {viv, QStringLiteral("Sup. unitaria (fila 1)"), 27, m2},
                       {viv, QStringLiteral("Demanda Máx./Vivienda (fila 1)"), 28, W}});
    fijo(viv, QStringLiteral("Gr. Electrif. (fila 2)"), d.grado2, {});
    escribirConceptos(h, fila, d,
                      {{viv, QStringLiteral("Nº Viviendas (fila 2)"), 29, {}},
                       {viv, QStringLiteral("Sup. unitaria (fila 2)"), 30, m2},
                       {viv, QStringLiteral("Demanda Máx./Vivienda (fila 2)"), 31, W}});
    fijo(viv, QStringLiteral("Nocturna"), d.nocturna ? QStringLiteral("Sí") : QStringLiteral("No"), {});
    escribirConceptos(h, fila, d,
                      {{viv, QStringLiteral("Total viviendas"), 32, W},
                       {viv, QStringLiteral("Ascensores"), 33, W},
                       {viv, QStringLiteral("Alumbrado escaleras"), 34, W},
                       {viv, QStringLiteral("Otros servicios"), 35, W},
                       {viv, QStringLiteral("Total Servicios Generales"), 36, W},
                       {viv, QStringLiteral("Superficie útil total"), 37, m2},
                       {viv, QStringLiteral("Potencia específica prevista"), 38, QStringLiteral("W/m²")},
                       {viv, QStringLiteral("Total Locales y Oficinas"), 39, W},
                       {viv, QStringLiteral("CARGAS TOTALES PREVISTAS EN EL EDIFICIO"), 40, W},
                       {ofi, QStringLiteral("Nº total oficinas"), 41, {}},
                       {ofi, QStringLiteral("Superficie total oficinas"), 42, m2},
                       {ofi, QStringLiteral("Demanda máxima/oficinas"), 43, W},
                       {ofi, QStringLiteral("Nº Estab.Indust."), 44, {}},
                       {ofi, QStringLiteral("Superficie total est.indust."), 45, m2},
                       {ofi, QStringLiteral("Demanda máx./estab.ind."), 46, W},
                       {ofi, QStringLiteral("Ascensores"), 47, W},
                       {ofi, QStringLiteral("Alumbrado escaleras"), 48, W},
                       {ofi, QStringLiteral("Otros servicios"), 49, W},
                       {ofi, QStringLiteral("Otras cargas: descripción"), 50, {}},
                       {ofi, QStringLiteral("Otras cargas: potencia prevista"), 51, W},
                       {ofi, QStringLiteral("CARGAS TOTALES PREVISTAS EN EL EDIFICIO"), 52, W}});
    // The free list of loads, lighting then power, as the grid's rows hold them.
    const QString ind = QStringLiteral("Instalaciones Industriales, Agrarias y de Servicios");
    // d.cargas holds four texts per grid row: lighting name and power, then power name and power,
    // so row r, side lado starts at 4*(r-1)+2*lado; row 3 of the power side reads 10 and 11. Rows
    // blank on both are skipped, and all lighting rows come before all power rows.
    for (int lado = 0; lado < 2; ++lado) {
        const QString apartado =
            ind + (lado == 0 ? QStringLiteral(": ALUMBRADO") : QStringLiteral(": FUERZA"));
        for (int r = 1; r <= 9; ++r) {
            const QString nombre = d.cargas[4 * (r - 1) + 2 * lado];
            const QString potencia = d.cargas[4 * (r - 1) + 2 * lado + 1];
            if (nombre.trimmed().isEmpty() && potencia.trimmed().isEmpty())
                continue;
            fijo(apartado, nombre, potencia, W);
        }
    }
    // The total is recomputed from the same list by PrevisionCargas rather than read from a box.
    fijo(ind, QStringLiteral("Potencia Total"), Numeros::texto(PrevisionCargas::CalcularPotencia(d.cargas)),
         W);
    escribirConceptos(h, fila, d,
                      {{QString(), QStringLiteral("Nº DE INSTALACIONES INDIVIDUALES FINALES"), 53, {}},
                       {QString(), QStringLiteral("Presupuesto Total"), 25, QStringLiteral("€")}});
    // leer leaves an invalid QDate when the memory had no date, and then the row is left out.
    if (d.fecha.isValid())
        fijo(QString(), QStringLiteral("Fecha de la memoria"), d.fecha.toString(QStringLiteral("dd/MM/yyyy")),
             {});
    h.fijar(1, 0);
    h.ajustar();
}

void hojaFijas(Hoja& h, const Datos& d, lxw_format* cabecera)
{
    h.cabeceras(0,
                {QStringLiteral("Línea"), QStringLiteral("Fases"), QStringLiteral("Intensidad cálculo (A)"),
                 QStringLiteral("Nº Conduct."), QStringLiteral("Sección (mm²)"), QStringLiteral("Material"),
                 QStringLiteral("A T N (V)"), QStringLiteral("T.Instal."), QStringLiteral("IMA (A)"),
                 QStringLiteral("C/C PIA (A)"), QStringLiteral("Longitud (m)"),
                 QStringLiteral("Caída de tensión (%)"), QStringLiteral("Caída de tensión (V)")});
    // Material code 1 is copper, 2 aluminium; any other value writes nothing.
    const QString material = d.mate == 1   ? QStringLiteral("Cu")
                             : d.mate == 2 ? QStringLiteral("Al")
                                           : QString();
    // cajas[f][c] is the memory box shown in column c+1 of line f: -1 writes the material text and
    // 0 leaves the cell empty. Each line has 12 entries, one per header after "Línea".
    const int cajas[2][12] = {{75, 54, 56, 58, -1, 60, 62, 64, 66, 68, 70, 83},
                              {76, 55, 57, 59, 0, 61, 63, 65, 67, 69, 71, 84}};
    const QString nombres[2] = {QStringLiteral("Acometida General"),
                                QStringLiteral("Lín.Gral. Alimentación o Deriv. Individual")};
    for (int f = 0; f < 2; ++f) {
        h.texto(f + 1, 0, nombres[f]);
        for (int c = 0; c < 12; ++c) {
            const int caja = cajas[f][c];
            if (caja < 0)
                h.texto(f + 1, c + 1, material);
            else if (caja > 0)
                h.valor(f + 1, c + 1, d.cajas[caja]);
        }
    }
    // Row 3 stays blank as a gap before the power-factor table.
    h.texto(4, 0, QStringLiteral("Valores de coseno de φ"), cabecera);
    const QString factores[5] = {QStringLiteral("Acometida"), QStringLiteral("Línea Gral.Alimentación"),
                                 QStringLiteral("Alumbrado"), QStringLiteral("Fuerza"),
                                 QStringLiteral("Derivación Individual")};
    // Boxes 77 to 81 hold the five cos φ values in the order of factores.
    for (int i = 0; i < 5; ++i) {
        h.texto(5 + i, 0, factores[i]);
        h.valor(5 + i, 1, d.cajas[77 + i]);
    }
    // The header row and the name column stay fixed.
    h.fijar(1, 1);
    h.ajustar();
}

// bloque is 1-based (1–4) while d.bloques is 0-based. Sheet column 0 is the row's number in the
// block, columns 1–14 the row's fields shifted by one, and column 15 the drop in volts from
// caidaVoltios.
void hojaBloque(Hoja& h, const Datos& d, int bloque)
{
    QStringList cab{QStringLiteral("Nº")};
    for (const QString& c : CuadroCircuitos::cabeceras(bloque))
        cab << c.trimmed();
    cab << QStringLiteral("C. Tensión (V)");
    h.cabeceras(0, cab);
    using namespace CuadroCircuitos;
    // Only these columns are turned into numbers when they read as one; the rest stay text even if
    // they look numeric.
    static const QSet<int> numericas = {ColPotencia, ColTension, ColIntensidad, ColSeccion, ColAislamiento,
                                        ColIMA,      ColPIA,     ColLongitud,   ColCaida};
    const QVector<Fila>& filas = d.bloques[bloque - 1];
    int fila = 1;
    for (int r = 0; r < filas.size(); ++r) {
        const Fila& f = filas[r];
        // A wholly blank row is skipped but still counts in r, so the numbers keep each row's
        // place: filled rows 1 and 3 show as 1 and 3.
        if (std::all_of(f.begin(), f.end(), [](const QString& t) { return t.trimmed().isEmpty(); }))
            continue;
        h.valor(fila, 0, QString::number(r + 1));
        for (int c = 0; c < 14; ++c) {
            if (numericas.contains(c))
                h.valor(fila, c + 1, f[c]);
            else
                h.texto(fila, c + 1, f[c]);
        }
        h.valor(fila, 15, caidaVoltios(f));
        ++fila;
    }
    // The header and the first two columns (the number and the first field) stay fixed.
    h.fijar(1, 2);
    // The branch lines' type column is hidden on the screen too.
    h.ajustar(bloque == 2 ? QSet<int>{2} : QSet<int>{});
}

// The materials list: every line of each apartado with the rows it comes
// from, then the totals by designation valued with the firm's prices, then
// the budget with the VAT apart.
void hojaMateriales(Hoja& h, const Datos& d)
{
    const Materiales::Lista& l = d.materiales;
    const Precios::Presupuesto& p = d.presupuesto;
    // The waste header carries the list's percentage, such as "Merma 5 %".
    h.cabeceras(0, {QStringLiteral("Apartado"), QStringLiteral("Designación"), QStringLiteral("Ud"),
                    QStringLiteral("Cantidad"),
                    QStringLiteral("Merma %1 %").arg(Numeros::texto(l.mermaPorcentaje)),
                    QStringLiteral("Total"), QStringLiteral("Precio (€)"), QStringLiteral("Mano de obra (€)"),
                    QStringLiteral("Importe (€)"), QStringLiteral("Filas")});
    int fila = 1;
    // Writes columns 0–5 and 9 without moving fila; callers may add price columns on the same row
    // and then advance. Protections get no waste cell.
    auto linea = [&](const Materiales::Linea& x) {
        h.texto(fila, 0, x.apartado);
        h.texto(fila, 1, x.designacion);
        h.texto(fila, 2, x.unidad);
        h.numero(fila, 3, x.cantidad);
        if (x.clase != Materiales::Clase::Proteccion)
            h.numero(fila, 4, x.merma);
        h.numero(fila, 5, x.total());
        h.texto(fila, 9, x.filas.join(QLatin1Char(' ')));
    };
    for (const QString& a : l.apartados()) {
        for (const Materiales::Linea& x : l.delApartado(a)) {
            linea(x);
            ++fila;
        }
        // Each apartado with cable ends in a row with its metres of cable; none when the total is
        // 0.
        if (const double m = l.metrosApartado(a, Materiales::Clase::Cable); m > 0) {
            h.texto(fila, 0, a);
            h.texto(fila, 1, QStringLiteral("Total cables"));
            h.texto(fila, 2, QStringLiteral("m"));
            h.numero(fila, 3, m);
            ++fila;
        }
    }
    // A blank row separates the listing from the valued lines, and the valued lines from the
    // summary.
    ++fila;
    // A line with no price shows "sin precio" in the price column and leaves the amount empty.
    for (const Precios::Valorada& v : p.lineas) {
        linea(v.linea);
        if (v.precio) {
            h.numero(fila, 6, v.precio->precio);
            h.numero(fila, 7, v.precio->manoObra);
            h.numero(fila, 8, v.importe());
        } else {
            h.texto(fila, 6, QStringLiteral("sin precio"));
        }
        ++fila;
    }
    ++fila;
    // The summary amounts line up under the "Importe (€)" column.
    const QList<QPair<QString, double>> resumen = {
        {QStringLiteral("Materiales"), p.materiales},
        {QStringLiteral("Mano de obra"), p.manoObra},
        {QStringLiteral("Presupuesto (sin IVA)"), p.base()},
        {QStringLiteral("IVA %1 %").arg(Numeros::texto(p.ivaPorcentaje)), p.iva()},
        {QStringLiteral("Total con IVA"), p.total()}};
    for (const auto& [concepto, importe] : resumen) {
        h.texto(fila, 1, concepto);
        h.numero(fila, 8, importe);
        ++fila;
    }
    if (p.sinPrecio > 0)
        h.texto(fila++, 1, QStringLiteral("%1 líneas sin precio no están en el importe.").arg(p.sinPrecio));
    // Newlines are removed so each warning stays on one line of its cell.
    for (const QString& a : l.avisos)
        h.texto(fila++, 1, QString(a).remove(QLatin1Char('\n')));
    h.fijar(1, 2);
    h.ajustar();
}

} // namespace

// simplified trims and collapses inner whitespace, so blank parts are dropped. With id 12 and both
// parts blank the result is "Instalación 12"; an id of 0 or below gives "Instalación sin guardar",
// and any present parts follow after ": " joined by " - ".
QString tituloInstalacion(int id, const QString& titular, const QString& emplazamiento)
{
    QStringList partes;
    if (!titular.simplified().isEmpty())
        partes << titular.simplified();
    if (!emplazamiento.simplified().isEmpty())
        partes << emplazamiento.simplified();
    QString t = id > 0 ? QStringLiteral("Instalación %1").arg(id) : QStringLiteral("Instalación sin guardar");
    if (!partes.isEmpty())
        t += QStringLiteral(": ") + partes.join(QStringLiteral(" - "));
    return t;
}

namespace {

// The holder and site of an installation; false when the query failed,
// *existe false when there is no such installation.
bool leerNombre(Conexion& conexion, int id, QString* titulo, bool* existe)
{
    *existe = false;
    Registros r;
    if (!conectar(conexion, r,
                  QStringLiteral("Select NombreTitular, Apellido1, Apellido2, Emplazamiento, Portal, Bis, "
                                 "Escalera, Piso, Puerta from Instalaciones where idInstalacion=?"),
                  false, {id}))
        return false;
    // No row means no such installation: the query still succeeded, so true with *existe false and
    // *titulo untouched.
    if (r.vacio())
        return true;
    *existe = true;
    // Joins the fields with spaces and simplifies, so empty fields leave no double spaces.
    auto unir = [&](std::initializer_list<const char*> campos) {
        QStringList p;
        for (const char* c : campos)
            p << r.texto(QString::fromLatin1(c));
        return p.join(QLatin1Char(' ')).simplified();
    };
    *titulo = tituloInstalacion(id, unir({"NombreTitular", "Apellido1", "Apellido2"}),
                                unir({"Emplazamiento", "Portal", "Bis", "Escalera", "Piso", "Puerta"}));
    return true;
}

} // namespace

// Starts from the plain title and keeps it when id is 0 or below, when the query fails or when no
// row exists, because leerNombre writes *titulo only for an existing row.
QString leerTitulo(Conexion& conexion, int id)
{
    QString t = tituloInstalacion(id, QString(), QString());
    bool existe = false;
    if (id > 0)
        leerNombre(conexion, id, &t, &existe);
    return t;
}

// Datos is reset first; the reads then run in order and the first failure returns false naming the
// part that failed, leaving datos partly filled. A missing installation gets mensajeNoExiste's
// text instead.
bool leer(Conexion& conexion, int id, Datos* datos, QString* error)
{
    *datos = Datos{};
    datos->id = id;
    auto fallo = [&](const QString& que) {
        if (error)
            *error = QStringLiteral("No se puede leer %1 de la instalación %2.").arg(que).arg(id);
        return false;
    };
    bool existe = false;
    if (!leerNombre(conexion, id, &datos->titulo, &existe))
        return fallo(QStringLiteral("los datos"));
    if (!existe) {
        if (error)
            *error = mensajeNoExiste(conexion, id);
        return false;
    }
    Memoria::Cargada m;
    if (!Memoria::leer(conexion, id, &m, &existe))
        return fallo(QStringLiteral("la memoria técnica"));
    // Box 0 is not copied; boxes with no stored value become empty texts.
    for (int n = 1; n < Memoria::kCajas; ++n)
        datos->cajas[n] = m.cajas[n].value_or(QString());
    datos->grado1 = m.grado1;
    datos->grado2 = m.grado2;
    datos->nocturna = m.nocturna;
    datos->fecha = m.fecha.value_or(QDate());
    datos->mate = m.mate.value_or(0);
    if (!Memoria::leerCargas(conexion, id, &datos->cargas))
        return fallo(QStringLiteral("la previsión de cargas"));
    // Blocks 1 to 4 go into bloques[0] to bloques[3].
    for (int b = 1; b <= 4; ++b) {
        QVector<CuadroCircuitos::Fila> guardadas;
        if (!CuadroCircuitos::leerBloque(conexion, id, b, &guardadas))
            return fallo(QStringLiteral("el cuadro de circuitos"));
        datos->bloques[b - 1] = CuadroCircuitos::combinarCargados(b, guardadas);
    }
    // The materials are computed from the short-circuit input and the price table, read here apart
    // from the circuit rows above; either read failing gives the same message.
    CalculoCortocircuito::Entrada entrada;
    Precios::Tabla precios;
    QString motivo;
    if (!CalculoCortocircuito::leerEntrada(conexion, id, &entrada, &motivo) ||
        !Precios::leer(conexion, &precios, &motivo))
        return fallo(QStringLiteral("la relación de materiales"));
    datos->materiales = Materiales::calcular(entrada, Materiales::mermaAjustes());
    datos->presupuesto = Precios::valorar(datos->materiales, precios);
    return true;
}

// The order fixes escribirLibro's dispatch: 0 to 2 the fixed sheets, 3 to 6 blocks 1 to 4, 7 the
// materials.
QStringList nombresHojas()
{
    QStringList n{QStringLiteral("Datos generales"), QStringLiteral("Previsión de cargas"),
                  QStringLiteral("Acometida y línea general")};
    for (int b = 1; b <= 4; ++b)
        n << CuadroCircuitos::tituloBloque(b);
    n << QStringLiteral("Materiales");
    return n;
}

namespace {

bool escribirLibro(const Datos& datos, const QString& ruta, const QStringList& hojas, QString* error)
{
    const QString nombre = QDir::toNativeSeparators(ruta);
    auto fallo = [&](const QString& porQue) {
        if (error)
            *error = QCoreApplication::translate("HojaCalculo", "No se ha podido escribir %1: %2")
                         .arg(nombre, porQue);
        return false;
    };
    // Both checks run before anything is created, so a refused target leaves the disk untouched.
    if (const QString estorbo = Fichero::comprobarDestino(ruta); !estorbo.isEmpty())
        return fallo(estorbo);
    // A link is followed to the file it names; a special file is refused.
    QString destino;
    if (const QString estorbo = Fichero::destinoReal(ruta, &destino); !estorbo.isEmpty())
        return fallo(estorbo);
    const QFileInfo info(destino);
    // The library writes the file by its name: a temporary one beside the
    // target, renamed over it only when the library says it is complete.
    QTemporaryFile temporal(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral(".XXXXXX"));
    if (!temporal.open())
        return fallo(temporal.errorString());
    const QString rutaTemporal = temporal.fileName();
    // Closed so the library can open it by name; QTemporaryFile still owns the file and removes it
    // on destruction unless auto-removal is turned off.
    temporal.close();
    const QByteArray rutaLibro = QFile::encodeName(rutaTemporal);

    lxw_workbook* libro = workbook_new(rutaLibro.constData());
    if (!libro)
        return fallo(QStringLiteral("no se puede crear el libro."));
    // The cells' texts are escaped by the library; the document properties
    // are written as they come, so what XML 1.0 forbids goes here.
    const std::string titulo = u8(TextoXml::soloValidos(datos.titulo));
    const std::string asunto =
        u8(QStringLiteral("Memoria técnica de diseño: previsión de cargas y cuadro de circuitos"));
    const std::string clave = u8(QStringLiteral("instalación %1").arg(datos.id));
    lxw_doc_properties propiedades{};
    // The library's fields are char*, hence the casts; the strings live until the function
    // returns, past workbook_close.
    propiedades.title = const_cast<char*>(titulo.c_str());
    propiedades.subject = const_cast<char*>(asunto.c_str());
    propiedades.keywords = const_cast<char*>(clave.c_str());
    propiedades.author = const_cast<char*>("Voltrix");
    workbook_set_properties(libro, &propiedades);

    lxw_format* cabecera = workbook_add_format(libro);
    format_set_bold(cabecera);
    format_set_bottom(cabecera, LXW_BORDER_THIN);
    format_set_bg_color(cabecera, 0xE8E8E8);

    const QStringList todas = nombresHojas();
    bool ok = true;
    // Stops at the first sheet the library refuses. Indexes 3 to 6 reach hojaBloque as blocks 1 to
    // 4 through i - 2.
    for (int j = 0; j < hojas.size() && ok; ++j) {
        const int i = static_cast<int>(todas.indexOf(hojas[j]));
        Hoja h(libro, hojas[j], cabecera);
        if (!(ok = h.valida()))
            break;
        if (i == 0)
            hojaGenerales(h, datos);
        else if (i == 1)
            hojaCargas(h, datos);
        else if (i == 2)
            hojaFijas(h, datos, cabecera);
        else if (i == 7)
            hojaMateriales(h, datos);
        else
            hojaBloque(h, datos, i - 2);
    }
    // The workbook is always closed, which writes the file; on any failure the temporary file is
    // removed and the target is left as it was.
    const lxw_error e = workbook_close(libro);
    if (!ok || e != LXW_NO_ERROR) {
        QFile::remove(rutaTemporal);
        return fallo(e != LXW_NO_ERROR
                         ? QString::fromUtf8(lxw_strerror(e))
                         : QCoreApplication::translate("HojaCalculo", "no se puede crear una hoja."));
    }
    // The permissions of any new file of the user's (the temporary name is private).
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::chmod(rutaLibro.constData(), 0666 & ~mascara);
    // On failure the temporary file is removed and reemplazar's text is passed on as it is,
    // without the "No se ha podido escribir" prefix.
    if (const QString e = Fichero::reemplazar(rutaTemporal, destino); !e.isEmpty()) {
        QFile::remove(rutaTemporal);
        if (error)
            *error = e;
        return false;
    }
    // The file now lives at destino under another name, so auto-removal must be off or the
    // destructor would try to delete the temporary name.
    temporal.setAutoRemove(false);
    return true;
}

} // namespace

bool exportar(const Datos& datos, const QString& ruta, QString* error)
{
    // Every sheet, in nombresHojas order.
    return escribirLibro(datos, ruta, nombresHojas(), error);
}

bool exportarMateriales(const Datos& datos, const QString& ruta, QString* error)
{
    // A workbook with only the materials sheet.
    return escribirLibro(datos, ruta, {QStringLiteral("Materiales")}, error);
}

} // namespace HojaCalculo
