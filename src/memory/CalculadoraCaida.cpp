/*
 * Turns the voltage-drop calculator's text boxes into results. It gives either the drop in percent
 * of a line with a chosen section, or the smallest standard section that keeps a given drop, plus
 * the current handed to the admissible-current table and the power derived from a typed current.
 * calcular checks in a fixed order: power factor and voltage ranges first, then the presence of
 * the data, then magnitudes against kMaximo, and only then the mode's formula. Each refusal comes
 * back as a Resultado state with a translated message from the functions at the end.
 */
#include "memory/CalculadoraCaida.h"

#include "core/Numeros.h"
#include "core/Secciones.h"

#include <cmath>

#include <QCoreApplication>

namespace CalculadoraCaida {

namespace {

// Both formulas always use copper's conductivity (m/(Ω·mm²)); no aluminium figure enters this
// calculator.
constexpr double kGamma = 56.0; // copper

// A box that must hold a number other than 0.
std::optional<double> noCero(const QString& caja)
{
    // A 0 counts as missing rather than invalid, because each of these values is a divisor in the
    // formulas.
    const std::optional<double> v = Numeros::leerDecimal(caja);
    if (!v || *v == 0)
        return std::nullopt;
    return v;
}

bool razonable(double v)
{
    // NaN, infinities and magnitudes above kMaximo (1e9) are all refused, so no result runs into
    // dozens of digits.
    return std::isfinite(v) && std::abs(v) <= kMaximo;
}

Resultado faltan()
{
    Resultado r;
    r.estado = Resultado::Estado::FaltanDatos;
    r.mensaje = mensajeFaltanDatos();
    return r;
}

Resultado noValido(const QString& mensaje)
{
    Resultado r;
    r.estado = Resultado::Estado::DatoNoValido;
    r.mensaje = mensaje;
    return r;
}

// A typed power factor outside (0, 1] (an empty or unreadable box is left
// to the missing-data rule).
bool cosenoFuera(const QString& caja)
{
    // An empty or unreadable box returns false here on purpose; calcular reports it later as
    // missing data.
    const std::optional<double> c = Numeros::leerDecimal(caja);
    return c && !cosenoValido(*c);
}

// A typed voltage outside the low-voltage range (an empty box or one of 0 is
// left to the missing-data rule).
bool tensionFuera(const QString& caja)
{
    const std::optional<double> u = Numeros::leerDecimal(caja);
    return u && *u != 0 && !tensionValida(*u);
}

} // namespace

bool tensionValida(double tension)
{
    return std::isfinite(tension) && tension > 0 && tension <= kTensionMaxima;
}

bool cosenoValido(double coseno)
{
    return std::isfinite(coseno) && coseno > 0 && coseno <= 1;
}

double caidaPorcentaje(bool trifasica, double P, double L, double S, double U, double coseno)
{
    // Worked single-phase case: P = 3000 W, L = 20 m, S = 2.5 mm², U = 230 V, cos = 1. Then e =
    // 2·3000·20 / (56·2.5·230) ≈ 3.727 V, and the drop is 100·3.727 / 230 ≈ 1.62 %.
    const double k = trifasica ? 1.0 : 2.0;
    const double e = k * P * L / (kGamma * S * U * coseno);
    return 100.0 * e / U;
}

double seccionNecesaria(bool trifasica, double P, double L, double caida, double U, double coseno)
{
    const double k = trifasica ? 1.0 : 2.0;
    // This is the inverse of caidaPorcentaje: with the numbers of that example and a drop of 1.62
    // %, e ≈ 3.726 V and the section comes back as about 2.5 mm².
    const double e = caida * U / 100.0;
    return k * P * L / (kGamma * e * U * coseno);
}

Resultado calcular(const Datos& d)
{
    // The range checks run before the presence checks, so a typed power factor of 1,2 gets the
    // power-factor message rather than "Faltan datos".
    if (cosenoFuera(d.coseno))
        return noValido(mensajeCoseno());
    if (tensionFuera(d.tension))
        return noValido(mensajeTension());
    // Every input must be there; a power factor, voltage, section or drop of
    // 0 would divide by zero and counts as missing too.
    const std::optional<double> P = noCero(d.potencia);
    const std::optional<double> U = noCero(d.tension);
    const std::optional<double> L = Numeros::leerDecimal(d.longitud);
    const std::optional<double> cos = noCero(d.coseno);
    if (!P || !U || !L || !cos || d.seccion.trimmed().isEmpty())
        return faltan();
    // A length of 0 passes (it is read with leerDecimal, not noCero) and gives a drop or section
    // of 0. Negative figures are refused.
    if (!razonable(*P) || !razonable(*U) || !razonable(*L) || *P < 0 || *U < 0 || *L < 0)
        return noValido(mensajeNoValido());

    Resultado r;
    // Only drop mode reads the section as a number; a section of 0 counts as missing.
    if (d.modo == Modo::Caida) {
        const std::optional<double> S = noCero(d.seccion);
        if (!S)
            return faltan();
        const double caida = caidaPorcentaje(d.trifasica, *P, *L, *S, *U, *cos);
        // The drop is checked after it is computed, because a huge P·L over a tiny section can
        // overflow even when every input is in range.
        if (!razonable(*S) || *S < 0 || !razonable(caida))
            return noValido(mensajeNoValido());
        r.texto = Numeros::formatear(caida, QStringLiteral("#0.00"));
        return r;
    }
    const std::optional<double> caida = noCero(d.caida);
    if (!caida)
        return faltan();
    r.seccionNecesaria = seccionNecesaria(d.trifasica, *P, *L, *caida, *U, *cos);
    if (!razonable(*caida) || *caida < 0 || !razonable(r.seccionNecesaria))
        return noValido(mensajeNoValido());
    // When Secciones::primeraMayor finds a standard section for the required one, that section's
    // text is the result.
    if (const auto s = Secciones::primeraMayor(d.secciones, r.seccionNecesaria)) {
        r.texto = s->texto;
        return r;
    }
    // When none is found, the result is FueraDeRango, naming the last section of the ordered list
    // and the required section with all its digits. An empty list names an empty section.
    const QVector<Secciones::SeccionNumerica> todas = Secciones::ordenadas(d.secciones);
    r.estado = Resultado::Estado::FueraDeRango;
    r.mensaje = mensajeSeccionMaxima(todas.isEmpty() ? QString() : todas.last().texto, r.seccionNecesaria);
    return r;
}

std::optional<QString> potenciaDesdeIntensidad(const QString& intensidad, const QString& tension,
                                               const QString& coseno, bool trifasica)
{
    // An empty or unreadable box reads as 0, so the checks below refuse it.
    const double I = Numeros::leerDecimal(intensidad).value_or(0.0);
    const double U = Numeros::leerDecimal(tension).value_or(0.0);
    const double cos = Numeros::leerDecimal(coseno).value_or(0.0);
    if (I <= 0 || !tensionValida(U) || !cosenoValido(cos) || !razonable(I) || !razonable(U))
        return std::nullopt;
    // Worked values: 10 A, 230 V, cos 0.9 single-phase gives 2070 W; three-phase at 400 V gives
    // √3·400·10·0.9 ≈ 6235.38 W.
    const double P = (trifasica ? std::sqrt(3.0) : 1.0) * U * I * cos;
    if (!razonable(P))
        return std::nullopt;
    // Whole watts with up to two decimals, as a person would type them.
    return Numeros::formatear(P, QStringLiteral("0.##"));
}

Resultado intensidadParaTabla(const Datos& d, bool entradaIntensidad, const QString& intensidad)
{
    if (cosenoFuera(d.coseno))
        return noValido(mensajeCoseno());
    if (tensionFuera(d.tension))
        return noValido(mensajeTension());
    // Power is read without noCero here, so a power of 0 passes and gives a current of 0.
    const std::optional<double> P = Numeros::leerDecimal(d.potencia);
    const std::optional<double> U = noCero(d.tension);
    const std::optional<double> cos = noCero(d.coseno);
    if (!P || !U || !cos) {
        Resultado r;
        r.estado = Resultado::Estado::FaltanDatos;
        r.mensaje = mensajeFaltanDatosTabla();
        return r;
    }
    Resultado r;
    // A typed current goes to the table exactly as typed, only trimmed, once it reads as a
    // positive, sensible number.
    if (entradaIntensidad) {
        const std::optional<double> I = Numeros::leerDecimal(intensidad);
        if (!I || *I <= 0 || !razonable(*I))
            return noValido(mensajeNoValido());
        r.texto = intensidad.trimmed();
        return r;
    }
    // Worked value: 9200 W, 230 V, cos 1, single-phase gives 9200 / 230 = 40.00 A.
    const double I = d.trifasica ? *P / (*U * std::sqrt(3.0) * *cos) : *P / (*U * *cos);
    if (*P < 0 || *U < 0 || !razonable(*P) || !razonable(I))
        return noValido(mensajeNoValido());
    r.texto = Numeros::formatear(I, QStringLiteral("#0.00"));
    return r;
}

double numeroInicial(const QString& texto)
{
    QString t = texto;
    // The comma becomes a point before Val reads the leading figure, so "2,5 mm²" gives 2.5.
    return Numeros::Val(t.replace(QLatin1Char(','), QLatin1Char('.')));
}

QString recomendado(const QString& valorTabla, const QString& resultado)
{
    // The comparison is strict, so equal numbers keep the table's text.
    return numeroInicial(resultado) > numeroInicial(valorTabla) ? resultado : valorTabla;
}

QString textoCompleto(double valor)
{
    // 'g' with 15 significant digits drops trailing zeros; 312.5 prints as "312,5".
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString mensajeFaltanDatos()
{
    return QCoreApplication::translate(
        "CalculadoraCaida",
        "Complete todos los datos solicitados antes de realizar el cálculo de la caída de tensión.");
}

QString mensajeFaltanDatosTabla()
{
    return QCoreApplication::translate(
        "CalculadoraCaida", "Complete la Potencia, la Tensión y el Coseno de Fi antes de continuar.");
}

QString mensajeCoseno()
{
    return QCoreApplication::translate(
        "CalculadoraCaida", "El coseno de φ debe ser mayor que 0 y no mayor que 1 (por ejemplo, 0,85).");
}

QString mensajeTension()
{
    return QCoreApplication::translate(
        "CalculadoraCaida", "La tensión debe ser mayor que 0 V y no mayor que 1000 V, la baja tensión "
                            "(por ejemplo, 230 o 400).");
}

QString mensajeNoValido()
{
    return QCoreApplication::translate(
        "CalculadoraCaida", "Los datos introducidos no dan un resultado válido. Revise que los valores sean "
                            "los de una instalación real.");
}

QString tituloNoValido()
{
    return QCoreApplication::translate("CalculadoraCaida", "Datos no válidos");
}

QString tituloFaltanDatos()
{
    return QCoreApplication::translate("CalculadoraCaida", "Faltan datos");
}

QString mensajeSeccionMaxima(const QString& mayor, double necesaria)
{
    return QCoreApplication::translate("CalculadoraCaida", "La sección máxima estándar es de %1 mm².\n"
                                                           "Con lo datos introducidos la sección necesaria "
                                                           "sería de %2 mm²")
        .arg(mayor, textoCompleto(necesaria));
}

} // namespace CalculadoraCaida
