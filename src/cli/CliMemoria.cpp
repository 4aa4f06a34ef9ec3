#include "cli/Cli.h"

#include "core/Module1.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/Comprobaciones.h"
#include "memory/Dimensionado.h"

namespace {

// The one argument ID of an order on a stored installation, with the data
// ready. Returns 0 with the exit code in *codigo (usage or failure) after
// printing the reason.
int instalacionPedida(const QStringList& args, int* codigo)
{
    bool ok = false;
    const int id = args.value(0).toInt(&ok);
    if (args.size() != 1 || !ok || id <= 0) {
        if (args.size() == 1)
            error(QStringLiteral("El número de la instalación debe ser un entero mayor que 0: %1")
                      .arg(args.first()));
        *codigo = kSalidaUso;
        return 0;
    }
    if (!prepararDatos()) {
        *codigo = kSalidaFallo;
        return 0;
    }
    return id;
}

// comprobar ID: the checks of the accept on a stored installation. Prints
// every message as the user would see it, one empty line between two
// messages; nothing when everything passes.
int comprobar(const QStringList& args)
{
    int codigo = kSalidaCorrecta;
    const int id = instalacionPedida(args, &codigo);
    if (id == 0)
        return codigo;
    QVector<Comprobaciones::Aviso> avisos;
    QString motivo;
    if (!Comprobaciones::comprobarInstalacion(Module1::ConexionBD(), id, &avisos, &motivo)) {
        error(motivo);
        return kSalidaFallo;
    }
    QString texto;
    for (int i = 0; i < avisos.size(); ++i) {
        if (i > 0)
            texto += QLatin1Char('\n');
        texto += avisos[i].texto;
        if (!texto.endsWith(QLatin1Char('\n')))
            texto += QLatin1Char('\n');
    }
    if (texto.isEmpty())
        return kSalidaCorrecta;
    texto.chop(1); // salida() ends the last line
    salida(texto);
    // Findings are a result a script must notice.
    return kSalidaFallo;
}

// cortocircuito ID: the short-circuit table of a stored installation, one
// tab-separated line per board and per circuit, then the findings.
int cortocircuito(const QStringList& args)
{
    int codigo = kSalidaCorrecta;
    const int id = instalacionPedida(args, &codigo);
    if (id == 0)
        return codigo;
    CalculoCortocircuito::Entrada entrada;
    QString motivo;
    if (!CalculoCortocircuito::leerEntrada(Module1::ConexionBD(), id, &entrada, &motivo)) {
        error(motivo);
        return kSalidaFallo;
    }
    const CalculoCortocircuito::Resultado r = CalculoCortocircuito::calcular(entrada);
    salida(CalculoCortocircuito::tablaTexto(r));
    return r.hayHallazgos() ? kSalidaFallo : kSalidaCorrecta;
}

// dimensionar ID [--aplicar] [--curva-b]: the proposed protection and
// section of the general line and every circuit row, before → after;
// --aplicar stores them in one save; --curva-b lets a curve-C breaker become
// curve B where that trips the minimum current on a smaller section.
int dimensionar(const QStringList& args)
{
    QStringList resto = args;
    const bool aplicarlo = resto.removeAll(QStringLiteral("--aplicar")) > 0;
    Dimensionado::Opciones opciones;
    opciones.curvaB = resto.removeAll(QStringLiteral("--curva-b")) > 0;
    for (const QString& a : resto)
        if (a.startsWith(QLatin1String("--"))) {
            error(QStringLiteral("Opción desconocida: %1").arg(a));
            return kSalidaUso;
        }
    int codigo = kSalidaCorrecta;
    const int id = instalacionPedida(resto, &codigo);
    if (id == 0)
        return codigo;
    Dimensionado::Resultado r;
    QString motivo;
    if (!Dimensionado::dimensionarInstalacion(Module1::ConexionBD(), id, aplicarlo, &r, &motivo, opciones)) {
        error(motivo);
        return kSalidaFallo;
    }
    salida(Dimensionado::tablaTexto(r));
    return kSalidaCorrecta;
}

} // namespace

void registrarCliMemoria(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("comprobar"), QStringLiteral("comprobar ID"),
                     QStringLiteral("Comprueba caídas de tensión, intensidades admisibles y cargas de una "
                                    "instalación."),
                     comprobar, false,
                     QStringLiteral("Escribe los avisos tal como los vería el usuario; sale con 1 si hay "
                                    "alguno, con 0 si todo es correcto.")});
    comandos.append(
        {QStringLiteral("cortocircuito"), QStringLiteral("cortocircuito ID"),
         QStringLiteral("Corrientes de cortocircuito y comprobación de protecciones y tierra de una "
                        "instalación."),
         cortocircuito, false,
         QStringLiteral(
             "La línea general tras los fusibles de la C.G.P. y una línea por cuadro y por circuito "
             "(cuadro, circuito, Icc máx., Icc mín., corriente de disparo: k·In o fusión del fusible "
             "gG en 5 s, Lmáx, hallazgos; «-» donde falta un dato) y después los hallazgos; sale con "
             "1 si hay alguno, también si falta un dato.")});
    comandos.append(
        {QStringLiteral("dimensionar"), QStringLiteral("dimensionar ID [--aplicar] [--curva-b]"),
         QStringLiteral("Propone la protección y la sección de la línea general y de cada circuito de una "
                        "instalación (--aplicar la guarda; --curva-b admite curva B)."),
         dimensionar, false,
         QStringLiteral(
             "Primero la línea general de alimentación (o la derivación individual) tras los fusibles de "
             "la C.G.P., después una línea por circuito, dimensionado con la línea ya propuesta; cada "
             "valor antes → después (In y dispositivo, sección, conductores, Iz, caída, Icc mín., Lmáx) "
             "y la regla que lo decide; después lo que no se puede dimensionar, con el motivo, y los "
             "poderes de corte propuestos. Sale con 0. --curva-b permite proponer curva B donde la Icc "
             "mínima no dispara la curva C. --aplicar lo guarda en una sola operación (cuadro de "
             "circuitos, protecciones, casillas de la línea general y de los fusibles, poder de corte "
             "de la memoria y sello de versión), o nada: una ventana que la tenga abierta en otro "
             "puesto lo sabrá al guardar.")});
}
