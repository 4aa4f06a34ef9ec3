/*
 * Computes the current and the voltage drop for the circuit rows and for the two fixed rows, the
 * service connection and the general line. intensidad and CaidaTension take the power factor from
 * the box of the row's circuit type. On failure they log through RegistrarError with the procedure
 * name and a step number, then return 0. calcularFila writes their results into cells 5 and 13 of
 * a row, and recalcularCircuitos runs it over the four blocks. CalculoIII fills the optional texts
 * of ResultadoFijas through calcularFija, and imaSugerida reads Module1::IMASecciones by position.
 */
#include "memory/Calculos.h"

#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/ErrorBT.h"

#include <QRegularExpression>
#include <cmath>

namespace Calculos {

namespace {

// Form name sent with every logged error of this file.
const QString kFormulario = QStringLiteral("frmInstalaciones");
// Only this exact text in a phase cell selects the three-phase formulas; any other text is treated
// as single-phase.
const QString kTrifasica = QStringLiteral("TRIFÁSICA");

// Conductivity (m/(ohm mm2)) of copper and aluminium.
constexpr double kGammaCobre = 56.0;
constexpr double kGammaAluminio = 32.0;

void registrar(int numero, const QString& descripcion, const QString& procedimiento, int paso)
{
    RegistrarError({numero, descripcion}, QStringLiteral("..."), kFormulario, procedimiento, paso, false);
}

void registrarTipos(const QString& procedimiento, int paso)
{
    registrar(13, QStringLiteral("No coinciden los tipos"), procedimiento, paso);
}

void registrarDivision(const QString& procedimiento, int paso)
{
    registrar(11, QStringLiteral("División por cero"), procedimiento, paso);
}

// The power-factor box that a circuit type consults; nullptr for a type
// other than the three known ones.
const QString* cajaDelTipo(const QString& tipo, const FactoresPotencia& f)
{
    // Matching is exact and case-sensitive, so "alumbrado" or " FUERZA" returns nullptr and the
    // caller logs a type mismatch.
    if (tipo == QLatin1String("ALUMBRADO"))
        return &f.alumbrado;
    if (tipo == QLatin1String("FUERZA"))
        return &f.fuerza;
    if (tipo == QLatin1String("DERIND"))
        return &f.derivacion;
    return nullptr;
}

// A power-factor box: empty counts as 1, otherwise a number with the
// decimal comma (nullopt when it is not one).
std::optional<double> leerFactor(const QString& caja)
{
    // A box holding only spaces also gives a factor of 1.
    if (caja.trimmed().isEmpty())
        return 1.0;
    return Numeros::leerDecimal(caja);
}

// Rounds through a number mask, as the program does before handing the
// value back as a number.
double redondear(double valor, const QString& mascara)
{
    // Formats the value with the mask and reads the text back, so the rounding follows the mask;
    // text that cannot be read back gives 0.
    return Numeros::leerDecimal(Numeros::formatear(valor, mascara)).value_or(0.0);
}

} // namespace

double intensidad(double U, double P, const QString& fases, const QString& tipo,
                  const FactoresPotencia& factores)
{
    const QString proc = QStringLiteral("intensidad");
    int paso = 10;
    // A zero voltage returns 0 without logging; an unknown type or unreadable factor logs step 20,
    // and a zero divisor logs step 30.
    if (U == 0)
        return 0.0;
    paso = 20;
    const QString* caja = cajaDelTipo(tipo, factores);
    if (!caja) {
        registrarTipos(proc, paso);
        return 0.0;
    }
    const std::optional<double> phi = leerFactor(*caja);
    if (!phi) {
        registrarTipos(proc, paso);
        return 0.0;
    }
    paso = 30;
    // I = P/(U·√3·φ) for three-phase, else P/(U·φ). For example, 4600 W at 230 V with φ 1 gives
    // 20.000 A, and 6928 W three-phase at 400 V gives 10.000 A.
    const double divisor = fases == kTrifasica ? U * std::sqrt(3.0) * *phi : U * *phi;
    if (divisor == 0) {
        registrarDivision(proc, paso);
        return 0.0;
    }
    paso = 40;
    return redondear(P / divisor, QStringLiteral("##0.000"));
}

bool conductorAluminio(const QString& formula)
{
    // Matches "AL" at the end, either alone or after a character other than a letter. "4x50 Al"
    // and "4x50AL" match; "METAL" does not.
    static const QRegularExpression re(QStringLiteral("(?:^|[^A-Z])AL\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(formula.trimmed()).hasMatch();
}

double CaidaTension(bool trifasica, double P, double L, double S, double U, const QString& tipo,
                    const FactoresPotencia& factores, bool aluminio)
{
    const QString proc = QStringLiteral("CaidaTension");
    int paso = 10;
    if (U == 0 || S == 0)
        return 0.0;
    paso = 20;
    double phi = 1.0;
    // An empty type means φ = 1 without reading any box, whereas intensidad logs an empty type as
    // a mismatch.
    if (!tipo.isEmpty()) {
        const QString* caja = cajaDelTipo(tipo, factores);
        const std::optional<double> leido = caja ? leerFactor(*caja) : std::nullopt;
        if (!leido) {
            registrarTipos(proc, paso);
            return 0.0;
        }
        phi = *leido;
    }
    paso = 30;
    // k = 2 counts the outgoing and return conductors of a single-phase run. For 4600 W, 20 m, 6
    // mm² copper at 230 V and φ 1: e = 2·4600·20/(56·6·230) ≈ 2.38 V, which is 1.035 %, shown as
    // 1.0.
    const double k = trifasica ? 1.0 : 2.0;
    const double divisor = (aluminio ? kGammaAluminio : kGammaCobre) * S * U * phi;
    if (divisor == 0) {
        registrarDivision(proc, paso);
        return 0.0;
    }
    paso = 40;
    return redondear(k * P * L / divisor * 100.0 / U, QStringLiteral("#0.0"));
}

void calcularFila(std::array<QString, 14>& celdas, const FactoresPotencia& factores, const QString& tipo)
{
    // Rows of block index 1 always use the DERIND factor; other rows take their type from cell 1.
    const QString t = tipo.isEmpty() ? celdas[1] : tipo;
    const double U = Numeros::Val(celdas[4]);
    const double P = Numeros::Val(celdas[3]);
    celdas[5] = Numeros::texto(intensidad(U, P, celdas[2], t, factores));
    // With no section the drop is not recomputed, so cell 13 keeps its previous text.
    if (celdas[7].isEmpty())
        return;
    const double L = Numeros::Val(celdas[12]);
    const double S =
        Numeros::leerDecimalRegistrando(celdas[7], kFormulario, QStringLiteral("CaidaTension"), 10);
    celdas[13] = Numeros::texto(
        CaidaTension(celdas[2] == kTrifasica, P, L, S, U, t, factores, conductorAluminio(celdas[6])));
}

void recalcularCircuitos(std::array<QVector<FilaCircuito>, 4>& bloques, const FactoresPotencia& factores)
{
    // Block order of the program: 1, 2, 4, 3.
    static constexpr std::array<int, 4> orden = {0, 1, 3, 2};
    // The order array lists indices, so the loop visits bloques[0], [1], [3], [2].
    for (int b : orden) {
        const QString tipo = b == 1 ? QStringLiteral("DERIND") : QString();
        for (FilaCircuito& fila : bloques[b])
            calcularFila(fila, factores, tipo);
    }
}

double tensionInstalacion(OpcionTension opcion, const QString& otra, bool trifasica)
{
    switch (opcion) {
    case OpcionTension::T400_230:
        return trifasica ? 400.0 : 230.0;
    case OpcionTension::T230:
        return 230.0;
    case OpcionTension::Ninguna:
    case OpcionTension::Otra:
        break;
    }
    // Ninguna and Otra both read the typed voltage; empty or unreadable text yields 0, which skips
    // the results below.
    return Numeros::Val(otra);
}

namespace {

// One fixed row. Returns false when the calculation failed (logged); the
// results written so far stay.
bool calcularFija(const DatosFijas& d, bool trifasica, const QString& cajaFactor, double gamma,
                  const QString& seccion, const QString& longitud, std::optional<QString>& intensidadFila,
                  std::optional<QString>& caidaFila, std::optional<QString>& voltiosFila, int& paso)
{
    const QString proc = QStringLiteral("CalculoIII");
    const double U = tensionInstalacion(d.opcion, d.otraTension, trifasica);
    // Callers only pass a non-empty box here, so an empty factor never reaches this read.
    const std::optional<double> phi = Numeros::leerDecimal(cajaFactor);
    if (!phi) {
        registrarTipos(proc, paso);
        return false;
    }
    // paso advances by 10 per stage, so a logged step tells which stage failed; the line row
    // starts at 40.
    paso += 10;
    const bool hayPotencia = !d.potencia.trimmed().isEmpty();
    const double P = Numeros::Val(d.potencia);
    // A result is written only when all of its inputs are present; otherwise it stays nullopt.
    if (*phi > 0 && hayPotencia && U > 0) {
        const double I = trifasica ? P / (U * std::sqrt(3.0) * *phi) : P / (U * *phi);
        intensidadFila = Numeros::formatear(I, QStringLiteral("##0.000"));
    }
    paso += 10;
    if (!longitud.trimmed().isEmpty() && hayPotencia && !seccion.trimmed().isEmpty() && U > 0) {
        const std::optional<double> S = Numeros::leerDecimal(seccion);
        if (!S) {
            registrarTipos(proc, paso);
            return false;
        }
        const double L = Numeros::Val(longitud);
        const double divisor = gamma * *S * U * *phi;
        if (divisor == 0) {
            registrarDivision(proc, paso);
            return false;
        }
        const double e = (trifasica ? 1.0 : 2.0) * P * L / divisor;
        caidaFila = Numeros::formatear(e * 100.0 / U, QStringLiteral("#0.0#"));
        voltiosFila = Numeros::formatear(e, QStringLiteral("#0.00"));
    }
    return true;
}

} // namespace

ResultadoFijas CalculoIII(const DatosFijas& datos)
{
    ResultadoFijas r;
    int paso = 10;
    // If the service connection row fails, the function returns before the line is computed,
    // keeping whatever results were already written.
    if (!datos.factores.acometida.isEmpty()) {
        const double gamma = datos.materialAcometida == QLatin1String("Al") ? kGammaAluminio : kGammaCobre;
        if (!calcularFija(datos, datos.acometidaTrifasica, datos.factores.acometida, gamma,
                          datos.seccionAcometida, datos.longitudAcometida, r.intensidadAcometida,
                          r.caidaAcometida, r.voltiosAcometida, paso))
            return r;
    }
    paso = 40;
    if (!datos.factores.linea.isEmpty())
        calcularFija(datos, datos.lineaTrifasica, datos.factores.linea,
                     datos.materialLinea.trimmed().compare(QLatin1String("AL"), Qt::CaseInsensitive) == 0
                         ? kGammaAluminio
                         : kGammaCobre,
                     datos.seccionLinea, datos.longitudLinea, r.intensidadLinea, r.caidaLinea, r.voltiosLinea,
                     paso);
    return r;
}

std::optional<int> imaSugerida(int posicionSeccion)
{
    // A negative or out-of-range position gives nullopt instead of indexing.
    if (posicionSeccion < 0 || posicionSeccion >= static_cast<int>(Module1::IMASecciones.size()))
        return std::nullopt;
    return Module1::IMASecciones[static_cast<std::size_t>(posicionSeccion)];
}

} // namespace Calculos
