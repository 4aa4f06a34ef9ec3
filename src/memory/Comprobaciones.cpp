/*
 * Checks an installation's circuit table against the drop and current limits and gathers every
 * warning shown when the installation is accepted. comprobarCaidas and ComprobarIMA read a Datos,
 * which holds the fixed rows' boxes and four blocks of Fila grids, and each folds its findings
 * into a single Aviso. comprobar runs them, then the load and short-circuit checks, always in the
 * same order. comprobarInstalacion fills an Instalacion from the stored Instalaciones, Memoria and
 * cuadroresumen records and passes it to comprobar, so a stored installation and the form go
 * through the same rules. lineas and nuevos flatten findings into "title|line" keys, which pick
 * out the warnings that carry a line not seen before.
 */
#include "memory/Comprobaciones.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/ErrorBT.h"
#include "memory/CalculoCortocircuito.h"

#include <QCoreApplication>

#include <algorithm>

namespace Comprobaciones {

namespace {

using CuadroCircuitos::Fila;

// Strictly above the limit, ignoring the noise of decimal sums.
bool excede(double valor, double limite)
{
    // The 1e-9 margin stops sums such as 0.1 + 0.2 (0.30000000000000004) from counting as above a
    // limit of 0.3. A value must beat the limit by more than that margin, so a drop exactly equal
    // to its limit passes.
    return valor - limite > 1e-9;
}

// A drop cell as read. vacia stays true for an empty or unreadable text, and callers skip such a
// drop instead of comparing its zero valor.
struct Caida {
    bool vacia = true;
    double valor = 0;
};

// A drop read with the decimal comma; throws nothing: ok is false when the
// text is not a number.
Caida leerCaida(const QString& texto, bool* ok)
{
    // An empty cell is not an error: it is a row with nothing computed, and *ok is left untouched.
    if (texto.isEmpty())
        return {};
    const std::optional<double> v = Numeros::leerDecimal(texto);
    // Only a failure writes *ok, so the caller must set it to true beforehand.
    if (!v) {
        *ok = false;
        return {};
    }
    return {false, *v};
}

// The texts of one block of circuits: the drop that cannot be read and the
// drop above its limit, each a whole sentence so that it translates whole.
struct TextosBloque {
    int bloque;
    const char* ilegible; // %1 the row, %2 the text typed
    const char* excede;   // %1 the row, %2 the limit
};

// The block texts are only marked with QT_TRANSLATE_NOOP so they can be extracted. The actual
// lookup, in the same context, happens here when the message is built.
QString traducir(const char* texto)
{
    return QCoreApplication::translate("Comprobaciones", texto);
}

} // namespace

std::optional<Aviso> comprobarCaidas(const Datos& datos)
{
    QString mensaje;
    // paso is the step number written to the error log: 10 for the general line, then 20, 30 and
    // 40 for blocks 1, 4 and 3, and 50 for the individual branch lines. The logged step therefore
    // tells which part held the first unreadable drop.
    int paso = 10;
    int pasoIlegible = 0; // the step of the first drop that could not be read
    // A drop that cannot be read is a finding of its own; the other
    // circuits are still checked.
    auto leer = [&](const QString& texto, const QString& hallazgo) {
        bool ok = true;
        const Caida c = leerCaida(texto, &ok);
        if (!ok) {
            mensaje += hallazgo;
            if (!pasoIlegible)
                pasoIlegible = paso;
        }
        return c;
    };
    // An empty box 71 gives an empty drop, which is not checked here and counts as 0 in the
    // branch-line sums below.
    const Caida caidaLinea =
        leer(datos.caidaLinea,
             QCoreApplication::translate(
                 "Comprobaciones",
                 "- La caída de tensión de la Línea General de Alimentación no se puede leer: \"%1\".\n")
                 .arg(datos.caidaLinea));
    if (!caidaLinea.vacia && excede(caidaLinea.valor, 1))
        mensaje += QCoreApplication::translate(
            "Comprobaciones",
            "- La caída de tensión de la Línea General de Alimentación no puede ser mayor de 1.\n");
    // The blocks in the order the message lists them: 1, 4, 3. Block 2 is checked separately below
    // because its limits depend on the general line.
    static const TextosBloque orden[] = {
        {1,
         QT_TRANSLATE_NOOP("Comprobaciones",
                           "- La caída de tensión en el circuito nº %1 de las Instalaciones "
                           "no se puede leer: \"%2\".\n"),
         QT_TRANSLATE_NOOP("Comprobaciones",
                           "- La caída de tensión en el circuito nº %1 de las Instalaciones no puede ser "
                           "mayor de %2.\n")},
        {4,
         QT_TRANSLATE_NOOP("Comprobaciones", "- La caída de tensión en el circuito nº %1 de los Servicios "
                                             "Comunes no se puede leer: \"%2\".\n"),
         QT_TRANSLATE_NOOP("Comprobaciones",
                           "- La caída de tensión en el circuito nº %1 de los Servicios Comunes no puede ser "
                           "mayor de %2.\n")},
        {3,
         QT_TRANSLATE_NOOP("Comprobaciones", "- La caída de tensión en el circuito nº %1 de las Viviendas "
                                             "Tipo no se puede leer: \"%2\".\n"),
         QT_TRANSLATE_NOOP("Comprobaciones",
                           "- La caída de tensión en el circuito nº %1 de las Viviendas Tipo no puede ser "
                           "mayor de %2.\n")}};
    for (const TextosBloque& o : orden) {
        paso += 10;
        const QVector<Fila>& filas = datos.bloques[o.bloque - 1];
        for (int r = 1; r <= filas.size(); ++r) {
            // Row numbers in the message are 1-based positions within the whole block, not within
            // a page.
            const QString& texto = filas[r - 1][CuadroCircuitos::ColCaida];
            const Caida c = leer(texto, traducir(o.ilegible).arg(QString::number(r), texto));
            if (c.vacia)
                continue;
            const bool alumbrado = filas[r - 1][CuadroCircuitos::ColTipo] == QLatin1String("ALUMBRADO");
            // Block 3 allows 3 % for every circuit. Blocks 1 and 4 allow 3 % for ALUMBRADO and 5 %
            // for any other type, so a FUERZA row at 4.2 passes while an ALUMBRADO row at 3.1 is
            // reported.
            const int limite = (o.bloque == 3 || alumbrado) ? 3 : 5;
            if (excede(c.valor, limite))
                mensaje += traducir(o.excede).arg(QString::number(r), QString::number(limite));
        }
    }
    paso += 10;
    const double valorLinea = caidaLinea.vacia ? 0 : caidaLinea.valor;
    // The branch-line limit tightens when the general line uses more than half a percent: a line
    // at 0.7 leaves 0.5 per branch, a line at 0.4 leaves 1.
    const bool lineaAlta = excede(valorLinea, 0.5);
    const QVector<Fila>& derivaciones = datos.bloques[1];
    for (int r = 1; r <= derivaciones.size(); ++r) {
        const QString& texto = derivaciones[r - 1][CuadroCircuitos::ColCaida];
        const Caida c =
            leer(texto,
                 QCoreApplication::translate("Comprobaciones",
                                             "- La caída de tensión en el circuito nº %1 de las Derivaciones "
                                             "Individuales no se puede leer: \"%2\".\n")
                     .arg(QString::number(r), texto));
        if (c.vacia)
            continue;
        if (excede(c.valor, lineaAlta ? 0.5 : 1))
            mensaje += QCoreApplication::translate(
                           "Comprobaciones",
                           "- La caída de tensión en el circuito nº %1 de las Derivaciones Individuales no "
                           "puede ser mayor de %2.\n")
                           .arg(QString::number(r), lineaAlta ? QStringLiteral("0,5") : QStringLiteral("1"));
        // The sum is checked on its own, so one row can produce two lines: a line at 0.4 and a
        // branch at 1.2 break both the limit of 1 and the total of 1.5 (1.6).
        if (excede(c.valor + valorLinea, 1.5))
            mensaje += QCoreApplication::translate(
                           "Comprobaciones",
                           "- La suma de las caídas de tensión del circuito nº %1 de las Derivaciones "
                           "Individuales más la LGD no puede ser mayor de 1,5.\n")
                           .arg(r);
    }
    // One log entry covers the whole check, at the step of the first unreadable drop, however many
    // cells could not be read.
    if (pasoIlegible)
        RegistrarError({13, QStringLiteral("No coinciden los tipos")}, QString(),
                       QStringLiteral("frmInstalaciones"), QStringLiteral("comprobarCaidas"), pasoIlegible,
                       false);
    if (mensaje.isEmpty())
        return std::nullopt;
    return Aviso{mensaje, QCoreApplication::translate("Comprobaciones", "Errores en Caída de Tensión"),
                 Icono::Critico};
}

std::optional<Aviso> ComprobarIMA(const Datos& datos)
{
    QString lineas;
    // A line is listed only when its IMA is strictly below its PIA, so equal values are not
    // listed. Both texts are read through Numeros::Val.
    auto menor = [](const QString& ima, const QString& pia) { return Numeros::Val(ima) < Numeros::Val(pia); };
    if (menor(datos.imaAcometida, datos.piaAcometida))
        lineas += QCoreApplication::translate("Comprobaciones", "- Línea General de Acometida.\n");
    if (menor(datos.imaLinea, datos.piaLinea))
        lineas += QCoreApplication::translate("Comprobaciones", "- Línea General de Alimentación.\n");
    struct Orden {
        int bloque;
        const char* texto; // %1 the row
    };
    // The fixed rows come first, then blocks 1, 4, 3 and 2.
    static const Orden orden[] = {
        {1, QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de las Instalaciones.\n")},
        {4, QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de los Servicios Comunes.\n")},
        {3, QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de las Viviendas.\n")},
        {2, QT_TRANSLATE_NOOP("Comprobaciones", "- Circuito nº %1 de las Derivaciones.\n")}};
    for (const Orden& o : orden) {
        const QVector<Fila>& filas = datos.bloques[o.bloque - 1];
        for (int r = 1; r <= filas.size(); ++r)
            if (menor(filas[r - 1][CuadroCircuitos::ColIMA], filas[r - 1][CuadroCircuitos::ColPIA]))
                lineas += traducir(o.texto).arg(r);
    }
    if (lineas.isEmpty())
        return std::nullopt;
    return Aviso{
        QCoreApplication::translate(
            "Comprobaciones",
            "El valor de la Intensidad Máxima Admisible no es mayor que el PIA en los siguientes "
            "circuitos:\n\n") +
            lineas,
        QCoreApplication::translate("Comprobaciones", "Errores en valores de Intensidad Máxima Admisible"),
        Icono::Critico};
}

QVector<Aviso> comprobar(const Instalacion& instalacion)
{
    QVector<Aviso> avisos;
    // The order of the appends is the order in which the user reads the warnings. ComprobarCargas
    // may add several at once.
    if (const auto a = comprobarCaidas(instalacion.datos))
        avisos.append(*a);
    if (const auto a = ComprobarIMA(instalacion.datos))
        avisos.append(*a);
    avisos.append(
        PrevisionCargas::ComprobarCargas(instalacion.potencia, instalacion.caja40, instalacion.caja52));
    if (const auto a = CalculoCortocircuito::aviso(CalculoCortocircuito::calcular(instalacion.cortocircuito)))
        avisos.append(*a);
    return avisos;
}

bool comprobarInstalacion(Conexion& conexion, int id, QVector<Aviso>* avisos, QString* error)
{
    // Cleared first so that any failure below leaves no stale findings behind.
    avisos->clear();
    Registros inst;
    if (!conectar(conexion, inst, QStringLiteral("Select * from Instalaciones Where IdInstalacion=?"), false,
                  {id})) {
        *error = inst.ultimoError();
        return false;
    }
    // A missing installation row is reported with mensajeNoExiste rather than checked as empty.
    if (inst.vacio()) {
        *error = mensajeNoExiste(conexion, id);
        return false;
    }
    Instalacion i;
    i.potencia = inst.texto(25);
    Registros mem;
    // Image columns are left out of the select, and the boxes below are read by their ordinal in
    // this result.
    if (!conectar(conexion, mem,
                  QStringLiteral("Select ") + Dialecto::columnasSinImagenes(QStringLiteral("Memoria")) +
                      QStringLiteral(" from Memoria where idinstalacion=?"),
                  false, {id})) {
        *error = mem.ultimoError();
        return false;
    }
    // Without a Memoria row the fixed-row boxes stay empty: the empty drop is skipped, and the IMA
    // check compares empty texts.
    if (!mem.vacio()) {
        i.datos.caidaLinea = mem.texto(71);
        i.datos.imaAcometida = mem.texto(64);
        i.datos.imaLinea = mem.texto(65);
        i.datos.piaAcometida = mem.texto(66);
        i.datos.piaLinea = mem.texto(67);
        i.caja40 = mem.texto(40);
        i.caja52 = mem.texto(52);
    }
    // Blocks are read one at a time, so a failure stops before the short-circuit input is read.
    // leerBloque logs the database error itself.
    for (int bloque = 1; bloque <= 4; ++bloque) {
        if (!CuadroCircuitos::leerBloque(conexion, id, bloque, &i.datos.bloques[bloque - 1],
                                         QStringLiteral("comprobar"))) {
            *error = QCoreApplication::translate("Comprobaciones", "No se pudo leer el cuadro de circuitos.");
            return false;
        }
    }
    // leerEntrada writes its own reason into *error.
    if (!CalculoCortocircuito::leerEntrada(conexion, id, &i.cortocircuito, error))
        return false;
    *avisos = comprobar(i);
    return true;
}

// Each finding becomes one key per non-empty line. A title T with the text "- A.\n- B.\n" gives
// "T|- A." and "T|- B.". Trimming keeps the keys free of surrounding spaces.
QStringList lineas(const QVector<Aviso>& avisos)
{
    QStringList out;
    for (const Aviso& a : avisos)
        for (const QString& l : a.texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << a.titulo + QLatin1Char('|') + l.trimmed();
    return out;
}

// A finding is kept whole when at least one of its lines is new. A finding whose lines all appear
// in antes is dropped.
QVector<Aviso> nuevos(const QVector<Aviso>& avisos, const QStringList& antes)
{
    QVector<Aviso> out;
    for (const Aviso& a : avisos) {
        const QStringList propias = lineas({a});
        if (std::any_of(propias.begin(), propias.end(), [&](const QString& l) { return !antes.contains(l); }))
            out.append(a);
    }
    return out;
}

} // namespace Comprobaciones
