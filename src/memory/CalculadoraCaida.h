#pragma once
// The voltage drop calculator: the drop of a line from its power (or
// current), voltage, length, power factor and section, or the standard
// section needed for a maximum drop; the required current handed to the
// admissible-current table; the recommended value.

#include <QString>
#include <QStringList>
#include <optional>

namespace CalculadoraCaida {

enum class Modo { Caida, Seccion };

// The boxes as typed (decimal comma).
struct Datos {
    Modo modo = Modo::Seccion;
    bool trifasica = true;
    QString potencia;      // W
    QString tension;       // V
    QString longitud;      // m
    QString coseno;        // power factor
    QString seccion;       // drop mode: the chosen standard section ("" when none)
    QString caida;         // section mode: the allowed drop (%)
    QStringList secciones; // section mode: the standard sections (any order)
};

struct Resultado {
    enum class Estado { Correcto, FaltanDatos, FueraDeRango, DatoNoValido };
    Estado estado = Estado::Correcto;
    QString texto;               // drop (%) formatted "#0.00", or the chosen standard section
    QString mensaje;             // for FaltanDatos, FueraDeRango and DatoNoValido
    double seccionNecesaria = 0; // section mode: the required section (mm2)
};

// The largest value a box may hold and a result may reach: anything beyond
// it is refused rather than printed as a number of dozens of digits.
inline constexpr double kMaximo = 1e9;

// "&Calcular". A power factor outside (0, 1], a voltage outside
// (0, kTensionMaxima], or inputs that give no finite
// result within kMaximo, are DatoNoValido with the reason.
Resultado calcular(const Datos& d);

// A power factor must be above 0 and at most 1.
bool cosenoValido(double coseno);
// The calculator works on low-voltage lines: a voltage above 0 and at most
// kTensionMaxima volts. "400230" (230 typed after 400) is refused with
// mensajeTension() rather than computed into a drop that rounds to 0.
inline constexpr double kTensionMaxima = 1000;
bool tensionValida(double tension);
// "La tensión debe ser mayor que 0 V y no mayor que 1000 V..."
QString mensajeTension();
// "El coseno de φ debe ser mayor que 0 y no mayor que 1 (por ejemplo, 0,85)."
QString mensajeCoseno();
// "Los datos introducidos no dan un resultado válido..."
QString mensajeNoValido();
QString tituloNoValido(); // "Datos no válidos"

// The drop in percent, unrounded: 100 x k x P x L / (56 x S x U x cos) / U,
// k = 1 three-phase, 2 single-phase.
double caidaPorcentaje(bool trifasica, double P, double L, double S, double U, double coseno);
// The section needed for a drop in percent: k x P x L / (56 x e x U x cos)
// with e = drop x U / 100 volts.
double seccionNecesaria(bool trifasica, double P, double L, double caida, double U, double coseno);

// Current input: the power box = the current's active power, U x I x cos
// single-phase and sqrt(3) x U x I x cos three-phase, when current and
// voltage are above 0 and the power factor is valid; nullopt otherwise.
std::optional<QString> potenciaDesdeIntensidad(const QString& intensidad, const QString& tension,
                                               const QString& coseno, bool trifasica);

// The required current handed to the table in section mode: the current box
// as typed in current input, else P / (U x cos) single-phase or
// P / (U x sqrt(3) x cos) three-phase formatted "#0.00" in texto.
// FaltanDatos (with the "Complete la Potencia..." message) when power,
// voltage or power factor are missing; DatoNoValido for a power factor
// outside (0, 1] or a current that is not a sensible number.
Resultado intensidadParaTabla(const Datos& d, bool entradaIntensidad, const QString& intensidad);

// The recommended value: the larger of the table value and the result, each
// compared by the number its text begins with; the table value on a tie or
// when the result is smaller.
QString recomendado(const QString& valorTabla, const QString& resultado);
// The number a text begins with: digits with a decimal comma or point ("2,5
// mm" is 2.5, "" is 0).
double numeroInicial(const QString& texto);

// A number with all its decimals (15 significant digits), decimal comma.
QString textoCompleto(double valor);

// Messages and titles.
QString mensajeFaltanDatos();      // "Complete todos los datos solicitados antes de realizar el cálculo..."
QString mensajeFaltanDatosTabla(); // "Complete la Potencia, la Tensión y el Coseno de Fi antes de continuar."
QString tituloFaltanDatos();       // "Faltan datos"
QString mensajeSeccionMaxima(const QString& mayor, double necesaria);

} // namespace CalculadoraCaida
