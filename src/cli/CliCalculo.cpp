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
#include <optional>

namespace {

// The options of one order: "--nombre valor" or "--nombre=valor"; flags
// take no value.
struct Opciones {
    QHash<QString, QString> valores;
    QStringList banderas;
    QString error;

    bool tiene(const QString& n) const { return valores.contains(n); }
    QString valor(const QString& n) const { return valores.value(n); }
};

Opciones leerOpciones(const QStringList& args, const QStringList& conValor, const QStringList& sinValor)
{
    Opciones o;
    for (int i = 0; i < args.size(); ++i) {
        QString a = args.at(i);
        QString v;
        bool conIgual = false;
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
    if (t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.')))
        return std::nullopt; // ambiguous: no thousands separators here
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return Numeros::leerDecimal(t);
}

// Reads an option that must be a number; empty text stays empty (missing).
// Returns false, after printing the reason, when the text is not a number.
bool comoNumero(const Opciones& o, const QString& nombre, QString& caja)
{
    caja = o.valor(nombre).trimmed();
    if (caja.isEmpty())
        return true;
    const std::optional<double> v = numero(caja);
    if (!v || *v < 0) {
        error(QStringLiteral("El valor de --%1 no es un número válido: %2").arg(nombre, caja));
        return false;
    }
    caja = Numeros::texto(*v);
    return true;
}

int faltanDatos()
{
    error(CalculadoraCaida::mensajeFaltanDatos());
    return 1;
}

// The inputs shared by caida and seccion.
bool datosCalculadora(const Opciones& o, CalculadoraCaida::Datos& d)
{
    d.trifasica = !o.banderas.contains(QStringLiteral("monofasica"));
    QString intensidad;
    if (!comoNumero(o, QStringLiteral("potencia"), d.potencia) ||
        !comoNumero(o, QStringLiteral("intensidad"), intensidad) ||
        !comoNumero(o, QStringLiteral("tension"), d.tension) ||
        !comoNumero(o, QStringLiteral("longitud"), d.longitud) ||
        !comoNumero(o, QStringLiteral("cos"), d.coseno))
        return false;
    if (!intensidad.isEmpty()) {
        if (!d.potencia.isEmpty()) {
            error(QStringLiteral("Indique la potencia o la intensidad, no las dos."));
            return false;
        }
        d.potencia = CalculadoraCaida::potenciaDesdeIntensidad(intensidad, d.tension).value_or(QString());
    }
    return true;
}

const QStringList kOpcionesCalculadora = {"potencia", "intensidad", "tension", "longitud", "cos"};

int ordenCaida(const QStringList& args)
{
    const Opciones o = leerOpciones(args, kOpcionesCalculadora + QStringList{"seccion"}, {"monofasica"});
    if (!o.error.isEmpty()) {
        error(o.error);
        return 2;
    }
    CalculadoraCaida::Datos d;
    d.modo = CalculadoraCaida::Modo::Caida;
    if (!datosCalculadora(o, d) || !comoNumero(o, QStringLiteral("seccion"), d.seccion))
        return 1;
    const CalculadoraCaida::Resultado r = CalculadoraCaida::calcular(d);
    if (r.estado != CalculadoraCaida::Resultado::Estado::Correcto)
        return faltanDatos();
    salida(r.texto);
    return 0;
}

int ordenSeccion(const QStringList& args)
{
    const Opciones o = leerOpciones(args, kOpcionesCalculadora + QStringList{"caida"}, {"monofasica"});
    if (!o.error.isEmpty()) {
        error(o.error);
        return 2;
    }
    CalculadoraCaida::Datos d;
    d.modo = CalculadoraCaida::Modo::Seccion;
    if (!datosCalculadora(o, d) || !comoNumero(o, QStringLiteral("caida"), d.caida))
        return 1;
    // The standard sections of this installation's database.
    if (!prepararDatos())
        return 1;
    const std::optional<QStringList> lista = Secciones::leer();
    if (!lista)
        return 1;
    d.secciones = *lista;
    d.seccion = lista->value(0); // the calculator's list always keeps a choice
    const CalculadoraCaida::Resultado r = CalculadoraCaida::calcular(d);
    switch (r.estado) {
    case CalculadoraCaida::Resultado::Estado::Correcto:
        salida(r.texto);
        return 0;
    case CalculadoraCaida::Resultado::Estado::FueraDeRango:
        error(r.mensaje);
        return 1;
    case CalculadoraCaida::Resultado::Estado::FaltanDatos:
        break;
    }
    return faltanDatos();
}

int ordenIma(const QStringList& args)
{
    const Opciones o = leerOpciones(args, {"seccion", "intensidad", "columna"}, {});
    if (!o.error.isEmpty()) {
        error(o.error);
        return 2;
    }
    bool ok = false;
    const int c = o.valor(QStringLiteral("columna")).trimmed().toInt(&ok);
    if (!ok || c < 1 || c > TablaIMA::kColumnas) {
        error(TablaIMA::mensajeCeldaNoValida());
        return 1;
    }
    if (o.tiene(QStringLiteral("seccion")) == o.tiene(QStringLiteral("intensidad"))) {
        error(QStringLiteral("Indique --seccion (para obtener la I.M.A.) o --intensidad (para obtener la "
                             "sección), no las dos."));
        return 2;
    }
    if (o.tiene(QStringLiteral("seccion"))) {
        // Mode "caida": the admissible current of the section.
        const std::optional<double> s = numero(o.valor(QStringLiteral("seccion")));
        const int p = s ? TablaIMA::posicionSeccion(*s) : -1;
        if (p < 0) {
            error(TablaIMA::mensajeSinSeccion());
            return 1;
        }
        const std::optional<double> v = TablaIMA::intensidadDeSeccion(p, c);
        if (!v) {
            error(TablaIMA::mensajeNoIncluido());
            return 1;
        }
        salida(Numeros::texto(*v));
        return 0;
    }
    // Mode "seccion": the smallest section that carries the current.
    const std::optional<double> I = numero(o.valor(QStringLiteral("intensidad")));
    if (!I) {
        error(QStringLiteral("El valor de --intensidad no es un número válido: %1")
                  .arg(o.valor(QStringLiteral("intensidad"))));
        return 1;
    }
    const std::optional<int> p = TablaIMA::seccionParaIntensidad(*I, c);
    if (!p) {
        error(TablaIMA::mensajeFueraDeRango());
        return 1;
    }
    salida(TablaIMA::secciones().at(*p));
    return 0;
}

int ordenCircuito(const QStringList& args)
{
    const Opciones o =
        leerOpciones(args, {"potencia", "tension", "longitud", "seccion", "tipo", "cos"}, {"trifasica"});
    if (!o.error.isEmpty()) {
        error(o.error);
        return 2;
    }
    const QString tipo = o.valor(QStringLiteral("tipo")).trimmed().toUpper();
    if (tipo != QLatin1String("ALUMBRADO") && tipo != QLatin1String("FUERZA") &&
        tipo != QLatin1String("DERIND")) {
        error(QStringLiteral("El tipo de circuito debe ser ALUMBRADO, FUERZA o DERIND."));
        return 1;
    }
    QString potencia, tension, longitud, seccion, coseno;
    if (!comoNumero(o, QStringLiteral("potencia"), potencia) ||
        !comoNumero(o, QStringLiteral("tension"), tension) ||
        !comoNumero(o, QStringLiteral("longitud"), longitud) ||
        !comoNumero(o, QStringLiteral("seccion"), seccion) || !comoNumero(o, QStringLiteral("cos"), coseno))
        return 1;
    if (potencia.isEmpty() || tension.isEmpty() || longitud.isEmpty() || seccion.isEmpty())
        return faltanDatos();

    // The grid's cells: power, voltage and length are read by their leading
    // digits (written here with a point so that decimals survive), the
    // section with the decimal comma.
    auto conPunto = [](const QString& t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')); };
    Calculos::FilaCircuito celdas;
    celdas[1] = tipo == QLatin1String("DERIND") ? QString() : tipo;
    celdas[2] = o.banderas.contains(QStringLiteral("trifasica")) ? QStringLiteral("TRIFÁSICA")
                                                                 : QStringLiteral("MONOFÁSICA");
    celdas[3] = conPunto(potencia);
    celdas[4] = conPunto(tension);
    celdas[7] = seccion;
    celdas[12] = conPunto(longitud);
    Calculos::FactoresPotencia f;
    f.alumbrado = f.fuerza = f.derivacion = coseno; // empty: power factor 1
    Calculos::calcularFila(celdas, f, tipo == QLatin1String("DERIND") ? tipo : QString());
    salida(celdas[5]);
    salida(celdas[13]);
    return 0;
}

} // namespace

void registrarCliCalculo(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("caida"),
                     QStringLiteral("caida (--potencia W | --intensidad A) --tension V --longitud M --cos X "
                                    "--seccion MM2 [--monofasica]"),
                     ordenCaida});
    comandos.append(
        {QStringLiteral("seccion"),
         QStringLiteral("seccion (--potencia W | --intensidad A) --tension V --longitud M --cos X "
                        "--caida PCT [--monofasica]"),
         ordenSeccion});
    comandos.append({QStringLiteral("ima"),
                     QStringLiteral("ima (--seccion MM2 | --intensidad A) --columna C"), ordenIma});
    comandos.append({QStringLiteral("circuito"),
                     QStringLiteral("circuito --potencia W --tension V --longitud M --seccion MM2 "
                                    "--tipo ALUMBRADO|FUERZA|DERIND [--cos X] [--trifasica]"),
                     ordenCircuito});
}
