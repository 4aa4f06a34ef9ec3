/*
 * Checks an installation's stored data before it is filed telematically and builds a report of
 * what the user must correct. ComprobarParaXML first reads the memory row and stops if it is
 * missing. Otherwise it runs each check in turn, adds one line per problem, and returns false if
 * any check fired. It writes the report to informe when one is given. problemasNifTitular is its
 * check of the holder's NIF/CIF and can also be called alone, while the small helpers hold the
 * character and number rules the checks share.
 */
#include "filing/ComprobarXML.h"

#include "core/Numeros.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Put before each message that anadir appends, so a report built only by anadir starts with a line
// break.
const QString kSalto = QStringLiteral("\r\n");

// Blank means empty or exactly one space; two spaces do not count as blank here.
bool vacioOBlanco(const QString& t)
{
    return t.isEmpty() || t == QLatin1String(" ");
}

// Only uppercase ASCII A–Z counts, so lowercase or accented letters are not letters: "12345678z"
// fails the NIF's final-letter rule below.
bool esLetra(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Anchored to the whole string: exactly 8 digits and one uppercase letter, so "12345678Z" passes
// while "1234567Z" and "12345678z" fail.
const QRegularExpression kNifInstalador(QStringLiteral("\\A[0-9]{8}[A-Z]\\z"));

bool coincide(const QRegularExpression& re, const QString& t)
{
    return re.match(t).hasMatch();
}

// Empty, or digits with at most one decimal comma: what the schemas take
// for a power written as stored.
bool esNumero(const QString& t)
{
    // The empty string matches, so an unfilled power passes. "5750" and "5,75" pass, while "5.75",
    // "5," and ",5" fail.
    static const QRegularExpression re(QStringLiteral("\\A([0-9]+(,[0-9]+)?)?\\z"));
    return coincide(re, t);
}

} // namespace

QStringList problemasNifTitular(const QString& n)
{
    QStringList r;
    const QString citado = QStringLiteral("\"%1\"").arg(n);
    // Short and empty values get this line, and the format check below can add a second one.
    if (n.size() < 9)
        r << QCoreApplication::translate(
                 "ComprobarXML",
                 "- El NIF/CIF del Titular de la Instalación (%1) tiene menos de 9 caracteres.")
                 .arg(citado);
    // Nothing further can be checked on an empty value, so it gets only the length line.
    if (n.isEmpty())
        return r;
    // A CIF begins with a letter and has no letter in positions 2-7; a NIF
    // has none in positions 2-8 and ends with one. One line however many
    // positions are wrong.
    const bool cif = esLetra(n.at(0));
    const int hasta = cif ? 7 : 8;
    bool mal = !cif && !esLetra(n.back());
    // Position pos is index pos-1, so a CIF has indices 1..6 looked at and a NIF indices 1..7, and
    // pos<=n.size() stops early on short strings. For example, "B1234567X" is a CIF with digits in
    // positions 2–7, so it gets no line. "1234A678Z" has a letter at position 5 and "123" has no
    // final letter, so both are wrong.
    for (int pos = 2; pos <= hasta && pos <= n.size(); ++pos)
        mal = mal || esLetra(n.at(pos - 1));
    if (mal)
        r << QCoreApplication::translate(
                 "ComprobarXML",
                 "- El NIF/CIF del Titular de la Instalación (%1) tiene un formato incorrecto: "
                 "un NIF son 8 cifras y una letra; un CIF, una letra, 7 cifras y un carácter de "
                 "control.")
                 .arg(citado);
    return r;
}

QString textoFaltaDescripcion()
{
    return QCoreApplication::translate(
        "ComprobarXML", "No se ha creado el fichero para su tramitación porque: \r\n\r\n"
                        "   - Ha seleccionado en algún Circuito el tipo D, E ó F y no ha escrito su "
                        "descripción.\r\n\r\nRevise los datos");
}

// Returns true only if no check produced a message. informe, when not null, receives the report
// whatever the outcome.
bool ComprobarParaXML(const DatosTramitacion& d, QString* informe)
{
    QString r;
    bool ok = true;
    // Most checks append a line break and their message; two replace the
    // report with their message.
    auto poner = [&](const QString& m) {
        r = m;
        ok = false;
    };
    auto anadir = [&](const QString& m) {
        r += kSalto + m;
        ok = false;
    };
    const Fila& ins = d.instalacion;
    const Fila& mem = d.memoria;

    // 1. Without a technical memory nothing else is looked at.
    if (!mem.existe()) {
        poner(QCoreApplication::translate("ComprobarXML",
                                          "- Para poder Tramitar un Dorvan BT debe tener Memoria Técnica"));
        if (informe)
            *informe = r;
        return false;
    }
    // 2-3. Demands the department's form can hold.
    if (Numeros::Val(mem.texto(QStringLiteral("demandaofici"))) > 99999)
        poner(QCoreApplication::translate(
            "ComprobarXML", "- La Demanda Máxima de Oficinas (Memoria Técnica II) no puede ser superior a "
                            "99999 para poder tramitar telemáticamente este Dorvan"));
    // The office-demand check above uses poner, but it can only be the first message, so r is
    // still empty and the report just starts without a line break. With Numeros::Val, 100000 fails
    // and 99999 passes.
    if (Numeros::Val(mem.texto(QStringLiteral("demandaestab"))) > 99999)
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- La Demanda Máxima de Establecimientos Industriales (Memoria Técnica II) no "
                            "puede ser superior a 99999 para poder tramitar telemáticamente este Dorvan"));
    // 4. An authorised installer with a NIF.
    if (ins.valor(QStringLiteral("Instalador")).toInt() == 0)
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- Para poder realizar la tramitación telemática es OBLIGATORIO que se haya "
                            "asignado un Instalador AUTORIZADO a esta Instalación eléctrica."));
    else if (d.instalador.texto(QStringLiteral("Nif")).isEmpty())
        anadir(QCoreApplication::translate(
            "ComprobarXML",
            "- Para poder realizar la tramitación telemática es OBLIGATORIO que el Instalador "
            "Autorizado tenga NIF."));
    // 5. The holder's province.
    if (ins.texto(QStringLiteral("Territorio")).isEmpty() || ins.nulo(QStringLiteral("CODPROVTIT")))
        anadir(QCoreApplication::translate("ComprobarXML",
                                           "- Debe rellenar la Provincia del Titular de la Instalación."));
    // 6. The reason of the memory.
    const QString memoPor = mem.texto(QStringLiteral("MemoPor"));
    // memoPor also feeds check 10, so a blank reason gives two lines: this one and "only new
    // installations", because "" or " " does not begin with "NU".
    if (vacioOBlanco(memoPor))
        anadir(QCoreApplication::translate("ComprobarXML", "- Debe seleccionar un Motivo de la Memoria."));
    // 7. The holder's NIF/CIF, position by position.
    if (ins.nulo(QStringLiteral("Nif"))) {
        anadir(QCoreApplication::translate("ComprobarXML",
                                           "- Debe incluir el NIF/CIF del Titular de la Instalación."));
    } else {
        // A null Nif gets only the "must include" line. A present but empty one goes through
        // problemasNifTitular and gets only its length line.
        for (const QString& m : problemasNifTitular(ins.texto(QStringLiteral("Nif"))))
            anadir(m);
    }
    // 8-9. The general supply line.
    if (vacioOBlanco(mem.texto(QStringLiteral("TipoLinea"))))
        anadir(QCoreApplication::translate("ComprobarXML",
                                           "- Debe seleccionar un Tipo de Linea General de Alimentación."));
    if (vacioOBlanco(mem.texto(QStringLiteral("MaterialL"))))
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- Debe seleccionar un Material de la Línea General de Alimentación."));
    // 10. Only new installations are filed telematically.
    if (memoPor.left(2) != QLatin1String("NU"))
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- Solo se pueden hacer tramitaciones telemáticas de instalaciones nuevas. "
                            "(Memoria Técnica I.- Memoria por)"));
    // 11. The service connection, when it has been calculated.
    if (!mem.texto(QStringLiteral("Caida1")).isEmpty()) {
        // Checked only when Caida1 is filled: an uncalculated service connection is not an error,
        // unlike the supply line below.
        if (mem.texto(QStringLiteral("Tipo1")).isEmpty())
            anadir(QCoreApplication::translate(
                "ComprobarXML", "- Debe seleccionar el Tipo de Circuito de la Acometida General."));
        if (mem.texto(QStringLiteral("ima1")).isEmpty())
            anadir(QCoreApplication::translate(
                "ComprobarXML", "- Debe introducir la Intensidad Máxima Admisible de la Acometida General."));
    }
    // 12. The general supply line must be calculated.
    if (mem.texto(QStringLiteral("Caida2")).isEmpty()) {
        anadir(QCoreApplication::translate(
            "ComprobarXML",
            "- Debe introducir los datos correspondientes a la Línea General de Alimentación. "
            "(Memoria Técnica III)"));
    } else {
        if (mem.texto(QStringLiteral("Tipo2")).isEmpty())
            anadir(QCoreApplication::translate(
                "ComprobarXML", "- Debe seleccionar el Tipo de Circuito de la Línea General de "
                                "Alimentación.(Memoria Técnica III)"));
        if (mem.texto(QStringLiteral("ima2")).isEmpty())
            anadir(QCoreApplication::translate(
                "ComprobarXML", "- Debe introducir la Intensidad Máxima Admisible de la Línea General de "
                                "Alimentación.(Memoria Técnica III)"));
    }
    // 13. At least one calculated circuit.
    bool circuito = false;
    // Any row of any block with C11 filled counts. With no blocks at all, the message is added.
    for (const auto& bloque : d.bloques)
        for (const Fila& f : bloque)
            circuito = circuito || !f.texto(QStringLiteral("C11")).isEmpty();
    if (!circuito)
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- Debe cumplimentar al menos los datos de un Circuito. (Memoria Técnica III)"));

    // Values the department's schemas would refuse, caught here so that the
    // user reads which box to correct and what to type in it.
    const QString nifInstalador = d.instalador.texto(QStringLiteral("Nif"));
    // Runs only when an installer is assigned and has a NIF, so check 4 and this check never both
    // report the same missing NIF.
    if (ins.valor(QStringLiteral("Instalador")).toInt() != 0 && !nifInstalador.isEmpty() &&
        !coincide(kNifInstalador, nifInstalador))
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- El NIF del Instalador Autorizado debe tener 8 dígitos y la letra; corríjalo "
                            "en Instaladores (NIF sin letra)."));
    const QString letra = ins.texto(QStringLiteral("tipo")).left(1);
    // An empty tipo passes; a first character such as "a" or "1" fails.
    if (!letra.isEmpty() && !esLetra(letra.at(0)))
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- Seleccione la Letra del tipo de instalación de la lista (una letra "
                            "mayúscula)."));
    // Both powers go through esNumero, so leaving them unfilled is not reported here.
    if (!esNumero(ins.texto(QStringLiteral("SumNormal"))))
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- La Potencia Prevista (W) debe ser un número: solo dígitos y, si tiene "
                            "decimales, una coma (por ejemplo 5750)."));
    if (!esNumero(ins.texto(QStringLiteral("SumComp"))))
        anadir(QCoreApplication::translate(
            "ComprobarXML", "- El Suministro Complementario (W) debe ser un número: solo dígitos y, si tiene "
                            "decimales, una coma (por ejemplo 2300)."));
    // The codes the memory's lists write.
    auto codigoLista = [&](const char* columna, int largo, const QStringList& admitidos, bool blancoVacio,
                           const QString& mensaje) {
        // Only the first largo characters count, and trailing spaces are dropped when largo > 1.
        // For example, Puntocon "O  " becomes "O" and is accepted, "RBTX" is read as "RBT", and an
        // all-space value shrinks to empty and is skipped.
        QString c = mem.texto(QLatin1String(columna)).left(largo);
        while (c.endsWith(QLatin1Char(' ')) && largo > 1)
            c.chop(1);
        // With largo 1 no space is dropped, so a single " " is skipped only when blancoVacio is
        // set, as it is for Tipocon.
        if (c.isEmpty() || (blancoVacio && c == QLatin1String(" ")))
            return;
        if (!admitidos.contains(c))
            anadir(mensaje);
    };
    const QStringList tiposLinea = {QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("I"),
                                    QStringLiteral("O")};
    codigoLista("Puntocon", 3, {QStringLiteral("CTR"), QStringLiteral("RBT"), QStringLiteral("O")}, false,
                QCoreApplication::translate(
                    "ComprobarXML",
                    "- Seleccione el Punto de conexión de la Acometida de la lista: CTR, RBT u O "
                    "(OTRO). (Memoria Técnica I)"));
    codigoLista("Tipocon", 1, tiposLinea, true,
                QCoreApplication::translate(
                    "ComprobarXML",
                    "- Seleccione el Tipo de la Acometida de la lista: AÉREA, SUBTERRÁNEA, INTERIOR "
                    "u OTRO. (Memoria Técnica I)"));
    // Guarded so that a blank TipoLinea, already reported by check 8, is not reported a second
    // time as a bad code.
    if (!vacioOBlanco(mem.texto(QStringLiteral("TipoLinea"))))
        codigoLista("TipoLinea", 1, tiposLinea, false,
                    QCoreApplication::translate(
                        "ComprobarXML",
                        "- Seleccione el Tipo de la Línea General de Alimentación de la lista: AÉREA, "
                        "SUBTERRÁNEA, INTERIOR u OTRO. (Memoria Técnica I)"));
    codigoLista(
        "TipoPT", 2, {QStringLiteral("PI"), QStringLiteral("PL"), QStringLiteral("MA"), QStringLiteral("O")},
        false,
        QCoreApplication::translate(
            "ComprobarXML", "- Seleccione el Tipo de la Puesta a Tierra de la lista: PI, PL, MA u O (OTRO). "
                            "(Memoria Técnica I)"));
    // The powers of the industrial loads (denomination and power, nine rows).
    if (d.cargas.existe()) {
        // Each of the nine rows holds two denomination/power pairs in four columns, starting at
        // column 1. For example, i=0 reads columns 1–2 and 3–4, and i=8 reads 33–34 and 35–36.
        for (int i = 0; i <= 8; ++i)
            for (int par = 0; par < 2; ++par) {
                const QString denominacion = d.cargas.texto(1 + 4 * i + 2 * par);
                // A power is checked only where its denomination is filled, and the message quotes
                // at most the first 30 characters of that denomination.
                if (!denominacion.isEmpty() && !esNumero(d.cargas.texto(2 + 4 * i + 2 * par)))
                    anadir(QCoreApplication::translate(
                               "ComprobarXML",
                               "- La Potencia (W) de la carga «%1» debe ser un número: solo "
                               "dígitos y, si tiene decimales, una coma. (Memoria Técnica II)")
                               .arg(denominacion.left(30)));
            }
    }
    // The report is written even when every check passed, in which case it is empty.
    if (informe)
        *informe = r;
    return ok;
}
