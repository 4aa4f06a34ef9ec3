/*
 * Computes and checks the load-forecast boxes of the memory: each function reads the boxes it
 * needs as decimal-comma texts, works in doubles and writes results back as text. Boxes are read
 * through the local leer, which logs a non-numeric value under this module with the calling
 * procedure and step. calculocargas fills the totals in a fixed order (32, 36, 40, then 43, 46 and
 * 52). The minimo* and aviso* functions return an Aviso only when the user has to be told
 * something. CalcularPotencia, ComprobarCargas and opcionConDatos judge the totals and choose
 * which option a stored memory reopens on.
 */
#include "memory/PrevisionCargas.h"

#include "core/Numeros.h"
#include "data/ErrorBT.h"

#include <QCoreApplication>
#include <QVector>
#include <cmath>

namespace PrevisionCargas {

namespace {

const QString kModulo = QStringLiteral("frmInstalaciones");

// A box read with the decimal comma; an empty or non-numeric box is logged
// as a type mismatch under procedimiento.
std::optional<double> leer(const QString& texto, const QString& procedimiento, int paso)
{
    // Returns nullopt both for an empty text and for one that is not a number; callers that allow
    // an empty box test isEmpty before calling, so only a bad value is logged.
    const std::optional<double> v = Numeros::leerDecimal(texto);
    if (!v)
        RegistrarError({13, QStringLiteral("No coinciden los tipos")}, QString(), kModulo, procedimiento,
                       paso, false);
    return v;
}

QString numero(double v)
{
    return Numeros::texto(v);
}

bool iguales(double a, double b)
{
    // Absolute tolerance used to tell whether a box already holds the minimum that was computed,
    // so a figure read back from text still compares equal.
    return std::fabs(a - b) < 1e-9;
}

} // namespace

double coeficiente(int n)
{
    // Entry n-1 is the coefficient for n dwellings, so the table covers 1 to 21.
    static const double tabla[] = {1,   2,    3,    3.8,  4.6,  5.4,  6.2,  7,    7.8,  8.5, 9.2,
                                   9.9, 10.6, 11.3, 11.9, 12.5, 13.1, 13.7, 14.3, 14.8, 15.3};
    // Zero or negative counts give 0; calculocargas never divides by this in that case, because it
    // handles n < 1 on its own.
    if (n < 1)
        return 0;
    if (n <= 21)
        return tabla[n - 1];
    // Beyond 21 dwellings each extra one adds 0.5 to the last entry: for 25 dwellings, 15.3 + 4 ×
    // 0.5 = 17.3.
    return 15.3 + (n - 21) * 0.5;
}

bool calculocargas(Cajas& cajas, bool nocturna)
{
    const QString proc = QStringLiteral("calculocargas");
    // Dwellings.
    const int n = static_cast<int>(std::lround(Numeros::Val(cajas[26]) + Numeros::Val(cajas[29])));
    double viviendas = 0;
    if (n < 1) {
        cajas[32] = QStringLiteral("0");
    } else {
        const double suma = Numeros::Val(cajas[26]) * Numeros::Val(cajas[28]) +
                            Numeros::Val(cajas[29]) * Numeros::Val(cajas[31]);
        // With the night tariff the plain sum is used. Otherwise the sum is scaled by
        // coeficiente(n)/n: 10 dwellings at 5750 give 57500 × 8.5 / 10 = 48875.
        viviendas = nocturna ? suma : suma * coeficiente(n) / n;
        cajas[32] = numero(viviendas);
    }
    // General services.
    double servicios = 0;
    // An empty services box counts as nothing. A non-numeric one stops the calculation before box
    // 36 is written, so boxes 36 onward keep their earlier values.
    for (int caja : {33, 34, 35}) {
        if (cajas[caja].isEmpty())
            continue;
        const std::optional<double> v = leer(cajas[caja], proc, 40);
        if (!v)
            return false;
        servicios += *v;
    }
    cajas[36] = numero(servicios);
    // Box 39 is added to the total without being written to box 36.
    double total = viviendas + servicios;
    if (!cajas[39].isEmpty()) {
        const std::optional<double> v = leer(cajas[39], proc, 50);
        if (!v)
            return false;
        total += *v;
    }
    cajas[40] = numero(total);
    // Offices and industrial premises.
    if (!cajas[41].isEmpty() && !cajas[42].isEmpty()) {
        const std::optional<double> oficinas = leer(cajas[41], proc, 60);
        // The surface is read only when the count was read, so a bad count is logged once and the
        // single test on superficie covers both reads.
        const std::optional<double> superficie = oficinas ? leer(cajas[42], proc, 60) : std::nullopt;
        if (!superficie)
            return false;
        const double minimo = *oficinas * 3450;
        // The larger of the count times 3450 and the surface times 100; for 2 offices on 50 this
        // is max(6900, 5000) = 6900.
        cajas[43] = numero(minimo > *superficie * 100 ? minimo : *superficie * 100);
    }
    if (!cajas[44].isEmpty() && !cajas[45].isEmpty()) {
        const std::optional<double> estab = leer(cajas[44], proc, 70);
        const std::optional<double> superficie = estab ? leer(cajas[45], proc, 70) : std::nullopt;
        if (!superficie)
            return false;
        const double minimo = *estab * 10350;
        cajas[46] = numero(minimo > *superficie * 125 ? minimo : *superficie * 125);
    }
    double edificio = 0;
    // Boxes 47, 48, 49 and 51 are added as typed, through Val, so a non-numeric box counts as 0
    // there.
    for (int caja : {43, 46, 47, 48, 49, 51})
        edificio += Numeros::Val(cajas[caja]);
    cajas[52] = numero(edificio);
    return true;
}

std::optional<Aviso> minimoLocales(Cajas& cajas)
{
    if (cajas[37].isEmpty() || cajas[38].isEmpty())
        return std::nullopt;
    const QString proc = QStringLiteral("txtMem_LostFocus");
    const std::optional<double> superficie = leer(cajas[37], proc, 10);
    const std::optional<double> potencia = superficie ? leer(cajas[38], proc, 10) : std::nullopt;
    if (!potencia)
        return std::nullopt;
    const double producto = *superficie * *potencia;
    // A product below 3450 is raised to 3450 in box 39 and the warning is returned. Otherwise box
    // 39 takes the product, and there is no warning.
    if (producto < 3450) {
        cajas[39] = QStringLiteral("3450");
        return Aviso{QCoreApplication::translate("PrevisionCargas",
                                                 "La potencia mínima por cada oficina debe ser de 3450W.\n"
                                                 "Revise los datos introducidos"),
                     QCoreApplication::translate("PrevisionCargas", kTituloRevisar), Icono::Exclamacion};
    }
    cajas[39] = numero(producto);
    return std::nullopt;
}

std::optional<Aviso> minimoOficinas(Cajas& cajas)
{
    // With either box empty the office figure is reset to 0, so a later forecast does not keep a
    // stale minimum.
    if (cajas[41].isEmpty() || cajas[42].isEmpty()) {
        cajas[43] = QStringLiteral("0");
        return std::nullopt;
    }
    const QString proc = QStringLiteral("txtMem_LostFocus");
    const std::optional<double> n = leer(cajas[41], proc, 20);
    const std::optional<double> s = n ? leer(cajas[42], proc, 20) : std::nullopt;
    if (!s)
        return std::nullopt;
    const double minimo = *n * 3450;
    const std::optional<double> actual = Numeros::leerDecimal(cajas[43]);
    // Warns only when the minimum beats the surface figure and box 43 does not already hold that
    // minimum. With 2 offices on 50, the warning names 6900 until box 43 reads 6900.
    if (minimo > *s * 100 && !(actual && iguales(*actual, minimo)))
        return Aviso{QCoreApplication::translate("PrevisionCargas",
                                                 "La potencia mínima por cada oficina debe ser de 3450W.\n"
                                                 "Como tiene %1 oficinas, le corresponden %2W")
                         .arg(cajas[41], numero(minimo)),
                     QCoreApplication::translate("PrevisionCargas", kTituloRevisar), Icono::Exclamacion};
    return std::nullopt;
}

std::optional<Aviso> minimoEstablecimientos(Cajas& cajas)
{
    // Unlike offices, an empty box 46 also resets the figure to 0 and skips the check.
    if (cajas[44].isEmpty() || cajas[45].isEmpty() || cajas[46].isEmpty()) {
        cajas[46] = QStringLiteral("0");
        return std::nullopt;
    }
    const QString proc = QStringLiteral("txtMem_LostFocus");
    const std::optional<double> n = leer(cajas[44], proc, 30);
    const std::optional<double> s = n ? leer(cajas[45], proc, 30) : std::nullopt;
    if (!s)
        return std::nullopt;
    const double minimo = *n * 10350;
    const std::optional<double> actual = Numeros::leerDecimal(cajas[46]);
    if (minimo > *s * 125 && !(actual && iguales(*actual, minimo)))
        return Aviso{QCoreApplication::translate(
                         "PrevisionCargas",
                         "La potencia mínima por cada establecimiento industrial debe ser de 10350W.\n"
                         "Como tiene %1 establecimientos, le corresponden %2W")
                         .arg(cajas[44], numero(minimo)),
                     QCoreApplication::translate("PrevisionCargas", kTituloRevisar), Icono::Exclamacion};
    return std::nullopt;
}

QStringList valoresGrado(const QString& grado)
{
    // Only the exact text of kBasica gives the two basic values; any other grade text, empty
    // included, gives the three others.
    if (grado == QString::fromUtf8(kBasica))
        return {QStringLiteral("5750"), QStringLiteral("7360")};
    return {QStringLiteral("9200"), QStringLiteral("11500"), QStringLiteral("14490")};
}

std::optional<Aviso> avisoSuperficie(const QString& superficie, const QString& grado, bool desdeLista)
{
    // Exactly 160 gives no warning; only a surface above it, under the basic grade, does.
    if (Numeros::Val(superficie) <= 160 || grado != QString::fromUtf8(kBasica))
        return std::nullopt;
    // The two texts differ only in the spelling of "superficie".
    const QString texto =
        desdeLista ? QCoreApplication::translate(
                         "PrevisionCargas",
                         "Ha seleccionado el Grado de electrificación 'BÁSICA', pero al ser la superficie "
                         "superior a 160 m, le debe corresponder el Grado de electrificación 'ELEVADA'.\n\n"
                         "Confirme que los datos introducidos son correctos.")
                   : QCoreApplication::translate(
                         "PrevisionCargas",
                         "Ha seleccionado el Grado de electrificación 'BÁSICA', pero al ser la superificie "
                         "superior a 160 m, le debe corresponder el Grado de electrificación 'ELEVADA'.\n\n"
                         "Confirme que los datos introducidos son correctos.");
    return Aviso{texto, QCoreApplication::translate("PrevisionCargas", "Confirme datos"), Icono::Exclamacion};
}

Aviso avisoGradosIguales()
{
    return {QCoreApplication::translate("PrevisionCargas",
                                        "No puede seleccionar los dos grados de electrificación "
                                        "iguales. Uno debe ser Elevado y otro Básico"),
            QCoreApplication::translate("PrevisionCargas", "Error"), Icono::Exclamacion};
}

double CalcularPotencia(const std::array<QString, 36>& celdas)
{
    double total = 0;
    // Rows 1 to 9 and the power columns 1 and 3; row 2, column 3 is celdas[4 × 1 + 3] = celdas[7].
    // Names in columns 0 and 2 are never added.
    for (int r = 1; r <= 9; ++r)
        for (int c : {1, 3})
            total += Numeros::Val(celdas[4 * (r - 1) + c]);
    return total;
}

QVector<Aviso> ComprobarCargas(const QString& potenciaPrevista, const QString& caja40, const QString& caja52)
{
    QVector<Aviso> avisos;
    const double p = Numeros::Val(potenciaPrevista);
    const double viviendas = Numeros::Val(caja40);
    const double edificio = Numeros::Val(caja52);
    const QString titulo = QCoreApplication::translate("PrevisionCargas", "Compruebe la Potencia Prevista");
    // The first warning needs some load above zero. Both checks are independent, so both warnings
    // can come back together.
    if ((viviendas > 0 || edificio > 0) && p < viviendas + edificio)
        avisos.append({QCoreApplication::translate("PrevisionCargas",
                                                   "La suma de las Cargas previstas en el Edificio no "
                                                   "puede ser superior a la Potencia Prevista."),
                       titulo, Icono::Informacion});
    if (viviendas > 100000)
        avisos.append({QCoreApplication::translate("PrevisionCargas",
                                                   "La suma de las Cargas previstas en el Edificio de "
                                                   "Viviendas no puede ser superior 100.000"),
                       titulo, Icono::Informacion});
    return avisos;
}

int opcionConDatos(const Cajas& cajas, const std::array<QString, 36>& celdas)
{
    const auto conDato = [](const QString& t) {
        const QString v = t.trimmed();
        // A non-numeric text counts as data (value_or gives 1), so only an empty, blank or zero
        // box counts as empty.
        return !v.isEmpty() && Numeros::leerDecimal(v).value_or(1.0) != 0;
    };
    // The loads grid is tested first, so a non-zero power there decides 0 even when boxes 26-52
    // also hold data.
    if (CalcularPotencia(celdas) != 0)
        return 0;
    const auto alguna = [&](int desde, int hasta) {
        for (int n = desde; n <= hasta; ++n)
            if (conDato(cajas[n]))
                return true;
        return false;
    };
    if (alguna(26, 40))
        return 1;
    if (alguna(41, 52))
        return 2;
    return 0;
}

} // namespace PrevisionCargas
