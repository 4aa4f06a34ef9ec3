/*
 * Holds the admissible-current table as a constant grid of 15 section rows by 12 columns, where 0
 * marks a combination the table leaves blank, and answers lookups on it. Section positions index
 * secciones(), and valor maps positions 1 to 15 onto the grid rows, so position 0 and the last
 * position always read 0. The window's cell grid gets its cable-type captions through kCeldas, and
 * the grid column of a cable cell is the table column passed to valor. The two mode queries build
 * on valor and treat its 0 as no answer.
 */
#include "memory/TablaIMA.h"

#include "core/Numeros.h"

#include <QCoreApplication>
#include <iterator>

namespace TablaIMA {

namespace {

// Rows for the section positions 1 ("1,5") to 15 ("240"), columns 1-12.
constexpr std::array<std::array<double, kColumnas>, 15> kValores = {{
    {11, 11.5, 13, 13.5, 15, 16, 16.5, 19, 20, 21, 24, 0},
    {15, 16, 17.5, 18.5, 21, 22, 23, 26, 26.5, 29, 33, 0},
    {20, 21, 23, 24, 27, 30, 31, 34, 36, 38, 45, 0},
    {25, 27, 30, 32, 36, 37, 40, 44, 46, 49, 57, 0},
    {34, 37, 40, 44, 50, 52, 54, 60, 65, 68, 76, 0},
    {45, 49, 54, 59, 66, 70, 73, 81, 87, 91, 105, 0},
    {59, 64, 70, 77, 84, 88, 95, 103, 110, 116, 123, 140},
    {0, 77, 86, 96, 104, 110, 119, 127, 137, 144, 154, 174},
    {0, 94, 103, 117, 125, 133, 145, 155, 167, 175, 188, 210},
    {0, 0, 0, 149, 160, 171, 185, 199, 214, 224, 244, 269},
    {0, 0, 0, 180, 194, 207, 224, 241, 259, 271, 296, 327},
    {0, 0, 0, 208, 225, 240, 260, 280, 301, 314, 348, 380},
    {0, 0, 0, 236, 260, 278, 299, 322, 343, 363, 404, 438},
    {0, 0, 0, 268, 297, 317, 341, 368, 391, 415, 464, 500},
    {0, 0, 0, 315, 350, 374, 401, 435, 468, 490, 552, 590},
}};

// The grid columns of the four cable-type cells of each method row:
// 3 conductors PVC, 2 conductors PVC, 3 conductors XLPE, 2 conductors XLPE.
constexpr std::array<std::array<int, 4>, kFilasGrid> kCeldas = {{
    {2, 3, 5, 6},
    {1, 2, 4, 5},
    {4, 5, 7, 9},
    {3, 4, 6, 7},
    {5, 7, 8, 10},
    {6, 8, 9, 11},
    {7, 9, 10, 12},
}};

} // namespace

// Built once on the first call. Callers receive a reference to the same list, and its order
// defines the positions used by valor.
const QStringList& secciones()
{
    static const QStringList lista = {"1",  "1,5", "2,5", "4",   "6",   "10",  "16",  "25", "35",
                                      "50", "70",  "95",  "120", "150", "185", "240", "300"};
    return lista;
}

// Reads each entry with the decimal comma and compares the numbers exactly, so 2.5 finds "2,5" at
// position 2. An entry that does not read as a number never matches.
int posicionSeccion(double mm2)
{
    const QStringList& l = secciones();
    for (int i = 0; i < l.size(); ++i)
        if (Numeros::leerDecimal(l.at(i)) == mm2)
            return i;
    return -1;
}

// Positions and columns are 1-based, hence the minus one. For example, valor(1, 1) is row "1,5",
// column 1, giving 11, while valor(8, 1) gives the 0 of a blank cell.
double valor(int p, int c)
{
    if (p < 1 || p > static_cast<int>(kValores.size()) || c < 1 || c > kColumnas)
        return 0.0;
    return kValores[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(c - 1)];
}

QString metodo(int fila)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction. They are translated at each call
    // under the same context.
    static const char* const metodos[] = {
        QT_TRANSLATE_NOOP("TablaIMA", "A1.- Conductores aislados en tubos empotrados en paredes aislantes."),
        QT_TRANSLATE_NOOP("TablaIMA",
                          "A2.- Conductores multiconductores en tubos empotrados en paredes aislantes."),
        QT_TRANSLATE_NOOP("TablaIMA",
                          "B1.- Conductores aislados en tubos en montaje superficial o empotrados en obra."),
        QT_TRANSLATE_NOOP(
            "TablaIMA", "B2.- Cables multiconductores en tubos en montaje superficial o empotrados en obra."),
        QT_TRANSLATE_NOOP("TablaIMA", "C.- Cables multiconductores directamente sobre la pared."),
        QT_TRANSLATE_NOOP(
            "TablaIMA",
            "E.- Cables multiconductores al aire libre. Distancia a la pared no inferior a 0,3D."),
        QT_TRANSLATE_NOOP("TablaIMA",
                          "F.- Cables unipolares en contacto mutuo. Distancia a la pared no inferior a D."),
    };
    // Rows outside the seven methods give an empty string.
    if (fila < 0 || fila >= static_cast<int>(std::size(metodos)))
        return {};
    return QCoreApplication::translate("TablaIMA", metodos[fila]);
}

QString textoCelda(int fila, int columna)
{
    if (fila < 0 || fila >= kFilasGrid)
        return {};
    // The caption index matches the position inside the kCeldas row. In row 0, grid column 2 is
    // the first cell and reads "3x\nPVC", while column 4 is in none of the four cells and stays
    // blank.
    static const std::array<const char*, 4> textos = {"3x\nPVC", "2x\nPVC", "3x\nXLPE", "2x\nXLPE"};
    const auto& celdas = kCeldas[static_cast<std::size_t>(fila)];
    for (std::size_t i = 0; i < celdas.size(); ++i)
        if (celdas[i] == columna)
            return QString::fromLatin1(textos[i]);
    return {};
}

bool esCeldaCable(int fila, int columna)
{
    // Blank cells are exactly those for which textoCelda returns an empty string.
    return !textoCelda(fila, columna).isEmpty();
}

QString mensajeCeldaNoValida()
{
    return QCoreApplication::translate("TablaIMA",
                                       "Seleccione un tipo de cable válido, no una celda en blanco.");
}

QString mensajeSinSeccion()
{
    return QCoreApplication::translate("TablaIMA", "Seleccione una sección de cable.");
}

QString mensajeNoIncluido()
{
    return QCoreApplication::translate(
        "TablaIMA", "El tipo de cable seleccionado y la Sección elegida no están incluidos en la Normativa.");
}

QString mensajeFueraDeRango()
{
    return QCoreApplication::translate(
        "TablaIMA", "Para la I.M.A. y tipo de cable seleccionado, la sección obtenida está fuera de rango.\n"
                    "Una posible solución es emplear más de un cable con una sección cuya suma de la I.M.A. "
                    "de todos ellos cubra las necesidades requeridas (ver tabla correspondiente en el menú "
                    "'Ayuda --> Tabla de Intensidades Máximas Admisibles')\n\n"
                    "Por ejemplo: si se tiene una necesidad de I.M.A. de 97A y la I.M.A. máxima disponible "
                    "del cable es de 59A, se tendrían que incluir dos cables de este tipo (59A * 2 = 108A)");
}

QString tituloAviso()
{
    return QCoreApplication::translate("TablaIMA", "Aviso");
}

std::optional<double> intensidadDeSeccion(int p, int c)
{
    // A 0 from valor covers both a blank grid cell and an out-of-range position or column.
    const double v = valor(p, c);
    if (v == 0)
        return std::nullopt;
    return v;
}

std::optional<int> seccionParaIntensidad(double requerida, int c)
{
    // Scans positions upward, skips blank cells and returns the first value that covers the need.
    // For 30 A in column 1, the values 11, 15, 20 and 25 fall short, and 34 gives position 5
    // ("10"). For 60 A the column ends at 59, so the result is nullopt.
    for (int p = 1; p <= static_cast<int>(kValores.size()); ++p)
        if (valor(p, c) != 0 && valor(p, c) >= requerida)
            return p;
    return std::nullopt;
}

} // namespace TablaIMA
