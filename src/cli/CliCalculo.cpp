// voltrix-cli orders of the electrical calculations: caida, seccion, ima and
// circuito. Each prints only its result on standard output, with the decimal
// comma; inputs take a decimal comma or point.

#include "cli/Cli.h"

#include "core/Numeros.h"
#include "core/Secciones.h"
#include "memory/CalculadoraCaida.h"
#include "memory/Calculos.h"
#include "memory/TablaIMA.h"

#include <QHash>
#include <cmath>
#include <optional>

namespace {

// The options of one order: "--nombre valor" or "--nombre=valor"; flags
// take no value.
struct Opciones {
    // Option values keyed by the name without its leading dashes; a repeated option keeps its last
    // value.
    QHash<QString, QString> valores;
    // Names of the flags seen, in order, repeats included.
    QStringList banderas;
    // Reason for the first bad argument, empty when all were read; leerOpciones stops at the first
    // one.
    QString error;

    bool tiene(const QString& n) const { return valores.contains(n); }
    QString valor(const QString& n) const { return valores.value(n); }
};

// Walks the arguments once. "--cos=0,9" is split at its first '=' into name "cos" and value "0,9".
// "--cos 0,9" takes the next argument as the value whatever it looks like, so "--cos --tension"
// stores "--tension". A flag written with '=' counts as an option with a value and is refused
// unless also in conValor. An argument without "--" gets an empty name and is reported as unknown.
Opciones leerOpciones(const QStringList& args, const QStringList& conValor, const QStringList& sinValor)
{
    Opciones o;
    for (int i = 0; i < args.size(); ++i) {
        QString a = args.at(i);
        QString v;
        bool conIgual = false;
        // The split happens only for a "--" argument, so a positional "a=b" stays whole and is
        // refused below.
        if (const int igual = a.indexOf(QLatin1Char('=')); a.startsWith(QLatin1String("--")) && igual > 0) {
            v = a.mid(igual + 1);
            a = a.left(igual);
            conIgual = true;
        }
        const QString nombre = a.startsWith(QLatin1String("--")) ? a.mid(2) : QString();
        if (sinValor.contains(nombre) && !conIgual) {
            o.banderas << nombre;
        } else if (conValor.contains(nombre)) {
            if (!conIgual) {
                if (i + 1 >= args.size()) {
                    // a is the name part with its dashes here, e.g. "--tension".
                    o.error = QStringLiteral("Falta el valor de la opción %1.").arg(a);
                    return o;
                }
                v = args.at(++i);
            }
            o.valores.insert(nombre, v);
        } else {
            o.error = QStringLiteral("Opción desconocida: %1").arg(args.at(i));
            return o;
        }
    }
    return o;
}

// A number typed with a decimal comma or a point.
std::optional<double> numero(const QString& texto)
{
    QString t = texto.trimmed();
    // A text with both separators is refused rather than guessing which one is decimal: "1.000,5"
    // is not a number here.
    if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.')))
        return std::nullopt; // ambiguous: no thousands separators here
    // The point becomes a comma because leerDecimal is given the comma form: "2.5" is read as
    // "2,5".
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return Numeros::leerDecimal(t);
}

// Reads an option that must be a number; empty text stays empty (missing).
// Returns false, after printing the reason, when the text is not a number
// (negative, or too large to be a sensible value, included).
bool comoNumero(const Opciones& o, const QString& nombre, QString& caja)
{
    // caja is both input and output. On success it holds the number rewritten by Numeros::texto,
    // so later code reads one normalized form.
    caja = o.valor(nombre).trimmed();
    if (caja.isEmpty())
        return true;
    const std::optional<double> v = numero(caja);
    // Negative values, NaN, infinity and anything above CalculadoraCaida::kMaximo are refused like
    // non-numbers, with one message showing the text as typed.
    if (!v || *v < 0 || !std::isfinite(*v) || *v > CalculadoraCaida::kMaximo) {
        error(QStringLiteral("El valor de --%1 no es un número válido: %2").arg(nombre, caja));
        return false;
    }
    caja = Numeros::texto(*v);
    return true;
}

// Every option of the list must be given; names the first one missing.
bool requeridas(const Opciones& o, const QStringList& nombres)
{
    // Only presence is checked: "--tension=" with an empty value passes here and is left for later
    // checks.
    for (const QString& n : nombres) {
        if (!o.tiene(n)) {
            error(QStringLiteral("Falta la opción --%1.").arg(n));
            return false;
        }
    }
    return true;
}

// A power factor given must lie in (0, 1]. Prints the reason otherwise.
bool cosenoAdmitido(const QString& caja)
{
    // An empty text passes, so an omitted power factor is accepted; what empty means is left to
    // the caller.
    if (caja.isEmpty())
        return true;
    // caja has gone through comoNumero, so it is already in the form leerDecimal reads.
    const std::optional<double> c = Numeros::leerDecimal(caja);
    if (c && CalculadoraCaida::cosenoValido(*c))
        return true;
    error(CalculadoraCaida::mensajeCoseno());
    return false;
}

int faltanDatos()
{
    error(CalculadoraCaida::mensajeFaltanDatos());
    return kSalidaFallo;
}

int resultado(const CalculadoraCaida::Resultado& r)
{
    // Correcto prints the calculator's text; range and invalid-data states print its message and
    // fail with 1.
    switch (r.estado) {
    case CalculadoraCaida::Resultado::Estado::Correcto:
        salida(r.texto);
        return kSalidaCorrecta;
    case CalculadoraCaida::Resultado::Estado::FueraDeRango:
    case CalculadoraCaida::Resultado::Estado::DatoNoValido:
        error(r.mensaje);
        return kSalidaFallo;
    case CalculadoraCaida::Resultado::Estado::FaltanDatos:
        // FaltanDatos leaves the switch to print the shared missing-data message that faltanDatos
        // also gives circuito.
        break;
    }
    return faltanDatos();
}

// The inputs shared by caida and seccion: wrong usage (kSalidaUso) or a
// refused value (kSalidaFallo), after printing the reason; 0 when read.
int datosCalculadora(const Opciones& o, const QString& quinta, CalculadoraCaida::Datos& d)
{
    // Lines are three-phase unless the monofasica flag is present.
    d.trifasica = !o.banderas.contains(QStringLiteral("monofasica"));
    // The two presence tests are equal when both options or neither are given, so exactly one of
    // power and current is allowed.
    if (o.tiene(QStringLiteral("potencia")) == o.tiene(QStringLiteral("intensidad"))) {
        error(o.tiene(QStringLiteral("potencia"))
                  ? QStringLiteral("Indique la potencia o la intensidad, no las dos.")
                  : QStringLiteral("Falta la opción --potencia (o --intensidad)."));
        return kSalidaUso;
    }
    // quinta is the option proper to each order: seccion for caida, caida for seccion.
    if (!requeridas(o,
                    {QStringLiteral("tension"), QStringLiteral("longitud"), QStringLiteral("cos"), quinta}))
        return kSalidaUso;
    QString intensidad;
    // A text that is not a number is wrong usage (kSalidaUso), as Cli.h lists; a readable but
    // refused power factor is a failure just below.
    if (!comoNumero(o, QStringLiteral("potencia"), d.potencia) ||
        !comoNumero(o, QStringLiteral("intensidad"), intensidad) ||
        !comoNumero(o, QStringLiteral("tension"), d.tension) ||
        !comoNumero(o, QStringLiteral("longitud"), d.longitud) ||
        !comoNumero(o, QStringLiteral("cos"), d.coseno))
        return kSalidaUso;
    if (!cosenoAdmitido(d.coseno))
        return kSalidaFallo;
    // When --intensidad was given, potencia is empty, so the converted current fills it. By the
    // help formula, 10 A at 230 V with cos φ 1 on a single-phase line is 2300 W. A conversion that
    // yields nothing leaves potencia empty.
    if (o.tiene(QStringLiteral("intensidad")) && !intensidad.isEmpty()) {
        // The current's active power, as the calculator's current input.
        d.potencia = CalculadoraCaida::potenciaDesdeIntensidad(intensidad, d.tension, d.coseno, d.trifasica)
                         .value_or(QString());
    }
    // Zero means the inputs were read, which lets callers write if (const int r = ...) return r.
    return kSalidaCorrecta;
}

// The value options shared by caida and seccion; each order appends its own fifth one.
const QStringList kOpcionesCalculadora = {"potencia", "intensidad", "tension", "longitud", "cos"};

// The standard sections of this installation's database; nullopt (and the
// reason on standard error) when they cannot be read.
std::optional<QStringList> seccionesNormalizadas()
{
    // The standard sections come from the database, so only the calls that need them open the data
    // root.
    if (!prepararDatos())
        return std::nullopt;
    std::optional<QStringList> lista = Secciones::leer();
    if (!lista)
        error(QStringLiteral("No se puede leer la lista de secciones normalizadas."));
    return lista;
}

int ordenCaida(const QStringList& args)
{
    // caida reads the standard sections only when a section is given.
    const Opciones o = leerOpciones(args, kOpcionesCalculadora + QStringList{"seccion"}, {"monofasica"});
    if (!o.error.isEmpty()) {
        error(o.error);
        return kSalidaUso;
    }
    CalculadoraCaida::Datos d;
    d.modo = CalculadoraCaida::Modo::Caida;
    if (const int r = datosCalculadora(o, QStringLiteral("seccion"), d))
        return r;
    if (!comoNumero(o, QStringLiteral("seccion"), d.seccion))
        return kSalidaUso;
    // Only the standard sections of this installation's database.
    if (!d.seccion.isEmpty()) {
        const std::optional<QStringList> lista = seccionesNormalizadas();
        if (!lista)
            return kSalidaFallo;
        // d.seccion was rewritten by comoNumero, so numero reads it back. noNormalizada returns a
        // warning, and empty text when the section is in the list.
        const QString aviso = Secciones::noNormalizada(*lista, numero(d.seccion).value_or(0));
        if (!aviso.isEmpty()) {
            error(aviso);
            return kSalidaFallo;
        }
    }
    return resultado(CalculadoraCaida::calcular(d));
}

int ordenSeccion(const QStringList& args)
{
    const Opciones o = leerOpciones(args, kOpcionesCalculadora + QStringList{"caida"}, {"monofasica"});
    if (!o.error.isEmpty()) {
        error(o.error);
        return kSalidaUso;
    }
    CalculadoraCaida::Datos d;
    d.modo = CalculadoraCaida::Modo::Seccion;
    if (const int r = datosCalculadora(o, QStringLiteral("caida"), d))
        return r;
    if (!comoNumero(o, QStringLiteral("caida"), d.caida))
        return kSalidaUso;
    // The standard sections of this installation's database.
    const std::optional<QStringList> lista = seccionesNormalizadas();
    // seccion always needs the list, because the calculator chooses from it; a failed read is a
    // failure, not wrong usage.
    if (!lista)
        return kSalidaFallo;
    d.secciones = *lista;
    // value(0) gives empty text when the list is empty instead of reading past its end.
    d.seccion = lista->value(0); // the calculator's list always keeps a choice
    return resultado(CalculadoraCaida::calcular(d));
}

int ordenIma(const QStringList& args)
{
    // ima works from its table alone and never calls prepararDatos.
    const Opciones o = leerOpciones(args, {"seccion", "intensidad", "columna"}, {});
    if (!o.error.isEmpty()) {
        error(o.error);
        return kSalidaUso;
    }
    // As in caida and seccion, exactly one of the two inputs is allowed, and it decides which way
    // the table is read.
    if (o.tiene(QStringLiteral("seccion")) == o.tiene(QStringLiteral("intensidad"))) {
        error(o.tiene(QStringLiteral("seccion"))
                  ? QStringLiteral("Indique --seccion (para obtener la I.M.A.) o --intensidad (para obtener "
                                   "la sección), no las dos.")
                  : QStringLiteral("Falta la opción --seccion (o --intensidad)."));
        return kSalidaUso;
    }
    if (!requeridas(o, {QStringLiteral("columna")}))
        return kSalidaUso;
    bool ok = false;
    // The column must be a whole number from 1 to TablaIMA::kColumnas; "2,5" or "0" print the
    // table's cell message and fail with 1.
    const int c = o.valor(QStringLiteral("columna")).trimmed().toInt(&ok);
    if (!ok || c < 1 || c > TablaIMA::kColumnas) {
        error(TablaIMA::mensajeCeldaNoValida());
        return kSalidaFallo;
    }
    if (o.tiene(QStringLiteral("seccion"))) {
        // Mode "caida": the admissible current of the section.
        const std::optional<double> s = numero(o.valor(QStringLiteral("seccion")));
        // -1 covers both a section that is not a number and one not in the table, so both share
        // one message.
        const int p = s ? TablaIMA::posicionSeccion(*s) : -1;
        if (p < 0) {
            error(TablaIMA::mensajeSinSeccion());
            return kSalidaFallo;
        }
        // nullopt means the table has no value for that section in that column, reported as a case
        // not included.
        const std::optional<double> v = TablaIMA::intensidadDeSeccion(p, c);
        if (!v) {
            error(TablaIMA::mensajeNoIncluido());
            return kSalidaFallo;
        }
        salida(Numeros::texto(*v));
        return kSalidaCorrecta;
    }
    // Mode "seccion": the smallest section that carries the current.
    const std::optional<double> I = numero(o.valor(QStringLiteral("intensidad")));
    // A current that is not a number is wrong usage; a negative one is readable but refused, so it
    // fails with 1.
    if (!I || !std::isfinite(*I)) {
        error(QStringLiteral("El valor de --intensidad no es un número válido: %1")
                  .arg(o.valor(QStringLiteral("intensidad"))));
        return kSalidaUso;
    }
    if (*I < 0) {
        error(QStringLiteral("La intensidad no puede ser negativa."));
        return kSalidaFallo;
    }
    // The position returned indexes TablaIMA::secciones, whose text is printed as is.
    const std::optional<int> p = TablaIMA::seccionParaIntensidad(*I, c);
    if (!p) {
        error(TablaIMA::mensajeFueraDeRango());
        return kSalidaFallo;
    }
    salida(TablaIMA::secciones().at(*p));
    return kSalidaCorrecta;
}

int ordenCircuito(const QStringList& args)
{
    // circuito takes --trifasica as its flag and is single-phase by default, the opposite of caida
    // and seccion; --cos is optional here.
    const Opciones o =
        leerOpciones(args, {"potencia", "tension", "longitud", "seccion", "tipo", "cos"}, {"trifasica"});
    if (!o.error.isEmpty()) {
        error(o.error);
        return kSalidaUso;
    }
    if (!requeridas(o, {QStringLiteral("potencia"), QStringLiteral("tension"), QStringLiteral("longitud"),
                        QStringLiteral("seccion"), QStringLiteral("tipo")}))
        return kSalidaUso;
    // The type is compared in upper case, so "fuerza" is accepted.
    const QString tipo = o.valor(QStringLiteral("tipo")).trimmed().toUpper();
    if (tipo != QLatin1String("ALUMBRADO") && tipo != QLatin1String("FUERZA") &&
        tipo != QLatin1String("DERIND")) {
        error(QStringLiteral("El tipo de circuito debe ser ALUMBRADO, FUERZA o DERIND."));
        return kSalidaUso;
    }
    QString potencia, tension, longitud, seccion, coseno;
    if (!comoNumero(o, QStringLiteral("potencia"), potencia) ||
        !comoNumero(o, QStringLiteral("tension"), tension) ||
        !comoNumero(o, QStringLiteral("longitud"), longitud) ||
        !comoNumero(o, QStringLiteral("seccion"), seccion) || !comoNumero(o, QStringLiteral("cos"), coseno))
        return kSalidaUso;
    // The four required options were present but may hold empty text; that is missing data (1),
    // not wrong usage.
    if (potencia.isEmpty() || tension.isEmpty() || longitud.isEmpty() || seccion.isEmpty())
        return faltanDatos();
    // The grid would show 0 for a zero voltage or section, and divide by a
    // zero power factor: here they are refused.
    if (!cosenoAdmitido(coseno))
        return kSalidaFallo;
    // Text that cannot be read counts as 0 and is refused the same way.
    if (Numeros::leerDecimal(tension).value_or(0) <= 0) {
        error(QStringLiteral("La tensión debe ser mayor que 0."));
        return kSalidaFallo;
    }
    if (Numeros::leerDecimal(seccion).value_or(0) <= 0) {
        error(QStringLiteral("La sección debe ser mayor que 0."));
        return kSalidaFallo;
    }

    // The grid's cells: power, voltage and length are read by their leading
    // digits (written here with a point so that decimals survive), the
    // section with the decimal comma.
    auto conPunto = [](const QString& t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')); };
    // conPunto turns comoNumero's comma back into a point for the cells read by leading digits.
    // "2,5" becomes "2.5", so the fraction survives where reading up to the comma would give 2.
    Calculos::FilaCircuito celdas;
    // For DERIND the type cell stays empty and the type goes to calcularFila as its third argument
    // instead.
    celdas[1] = tipo == QLatin1String("DERIND") ? QString() : tipo;
    celdas[2] = o.banderas.contains(QStringLiteral("trifasica")) ? QStringLiteral("TRIFÁSICA")
                                                                 : QStringLiteral("MONOFÁSICA");
    celdas[3] = conPunto(potencia);
    celdas[4] = conPunto(tension);
    celdas[7] = seccion;
    celdas[12] = conPunto(longitud);
    // One circuit is calculated, so the same power factor is given for lighting, power and branch
    // circuits.
    Calculos::FactoresPotencia f;
    f.alumbrado = f.fuerza = f.derivacion = coseno; // empty: power factor 1
    // calcularFila writes its results into the same cells: column 5 takes the current and column
    // 13 the voltage drop, read below.
    Calculos::calcularFila(celdas, f, tipo == QLatin1String("DERIND") ? tipo : QString());
    // The grid writes only what it can show: anything else is no result.
    for (const int col : {5, 13}) {
        const std::optional<double> v = Numeros::leerDecimal(celdas[col]);
        // A cell that is empty, not finite or beyond kMaximo in either sign means the grid gave no
        // result, so nothing is printed and the order fails.
        if (!v || !std::isfinite(*v) || std::abs(*v) > CalculadoraCaida::kMaximo) {
            error(CalculadoraCaida::mensajeNoValido());
            return kSalidaFallo;
        }
    }
    // Both results are printed as written in the grid cells, with their units added.
    salida(QStringLiteral("Intensidad: ") + celdas[5] + QStringLiteral(" A"));
    salida(QStringLiteral("Caída de tensión: ") + celdas[13] + QStringLiteral(" %"));
    return kSalidaCorrecta;
}

} // namespace

void registrarCliCalculo(QVector<ComandoCli>& comandos)
{
    // Help lines shared by caida and seccion; each order adds its fifth option and the note on
    // decimal separators.
    const QString comunes = QStringLiteral(
        "  --potencia W      potencia (W), o bien\n"
        "  --intensidad A    intensidad (A): la potencia es U·I·cos φ, o √3·U·I·cos φ en trifásica\n"
        "  --tension V       tensión (V)\n"
        "  --longitud M      longitud de la línea (m)\n"
        "  --cos X           coseno de φ, mayor que 0 y no mayor que 1\n"
        "  --monofasica      línea monofásica (por omisión, trifásica)\n");
    const QString numeros = QStringLiteral("\nLos números admiten la coma o el punto decimal.");
    // All four orders pass escribe false: they only read, so they run beside an open program.
    comandos.append({QStringLiteral("caida"),
                     QStringLiteral("caida (--potencia W | --intensidad A) --tension V --longitud M --cos X "
                                    "--seccion MM2 [--monofasica]"),
                     QStringLiteral("Calcula la caída de tensión (%) de una línea de sección dada."),
                     ordenCaida, false,
                     comunes + QStringLiteral("  --seccion MM2     sección del conductor (mm²)") + numeros});
    comandos.append(
        {QStringLiteral("seccion"),
         QStringLiteral("seccion (--potencia W | --intensidad A) --tension V --longitud M --cos X "
                        "--caida PCT [--monofasica]"),
         QStringLiteral("Calcula la sección normalizada necesaria para una caída de tensión máxima."),
         ordenSeccion, false,
         comunes + QStringLiteral("  --caida PCT       caída de tensión máxima (%)") + numeros});
    comandos.append(
        {QStringLiteral("ima"), QStringLiteral("ima (--seccion MM2 | --intensidad A) --columna C"),
         QStringLiteral("Consulta la tabla de intensidades máximas admisibles (ITC-BT-19)."), ordenIma, false,
         QStringLiteral("  --seccion MM2     da la I.M.A. de la sección, o bien\n"
                        "  --intensidad A    da la menor sección que la admite\n"
                        "  --columna C       columna de la tabla (tipo de cable), de 1 a 12")});
    comandos.append(
        {QStringLiteral("circuito"),
         QStringLiteral("circuito --potencia W --tension V --longitud M --seccion MM2 "
                        "--tipo ALUMBRADO|FUERZA|DERIND [--cos X] [--trifasica]"),
         QStringLiteral("Calcula la intensidad y la caída de tensión de un circuito del cuadro."),
         ordenCircuito, false,
         QStringLiteral("Sin --cos el coseno de φ es 1; --trifasica para un circuito trifásico.")});
}
