/*
 * Checks the installation form's input in two groups. The FiltrosInstalacion functions work box by
 * box, keyed by a box number: which keys a box takes, how a whole text is filtered, its maximum
 * length and what leaving it reports. teclaPisoAceptada and moverCeldaPiso serve a grid of their
 * own. ComprobarDatos checks the whole form before a filing and gathers numbered messages, reusing
 * comprobarPotencia and headers derived from the circuit grids' format texts. faltanDatosMinimos
 * and mensajeDatosMinimos cover the smaller set of data needed just to save.
 */
#include "installation/ComprobarDatos.h"

#include "core/Numeros.h"
#include "installation/LetraNif.h"
#include "memory/CuadroCircuitos.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace FiltrosInstalacion {

namespace {
bool esDigito(QChar c)
{
    // Accepts only ASCII 0-9; QChar::isDigit would also accept digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool teclaAceptada(int caja, QChar c)
{
    // Character 8, backspace, passes in every box, so the user can always delete.
    if (c == QChar(8))
        return true;
    switch (caja) {
    case 5:
    case 9:
    case 11:
    case 20:
    case 22:
    case 23:
    case 25:
    case 26:
    case 38:
        return esDigito(c);
    case 6:
        // Lower-case letters are upper-cased by the box.
        return esDigito(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    case 33:
    case 34:
    case 35:
    case 36:
    case kCajaPotenciaPiso:
        // These boxes take digits and the comma only.
        return esDigito(c) || c == QLatin1Char(',');
    default:
        // Any box not listed takes every character.
        return true;
    }
}

// Applies the key rule of teclaAceptada to a whole text. Box 6 is upper-cased first, and
// characters below 32 are dropped, including the backspace that teclaAceptada accepts as a key.
// For example, box 9 with "48 01a" keeps "4801".
QString filtrarTexto(int caja, const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        if (caja == 6 && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = c.toUpper();
        if (c.unicode() >= 32 && teclaAceptada(caja, c))
            r += c;
    }
    return r;
}

// Drops spaces, control characters, '-', the Unicode hyphen (U+2010) and the en dash (U+2013),
// then upper-cases the rest: "es 0021-abc" becomes "ES0021ABC". The result is cut to
// kLongitudCups, and cortado reports whether anything was cut.
QString filtrarCups(const QString& texto, bool* cortado)
{
    QString r;
    for (const QChar c : texto)
        if (c.unicode() > 32 && c != QLatin1Char('-') && !c.isSpace() && c != QChar(0x2010) &&
            c != QChar(0x2013))
            r += c.toUpper();
    if (cortado)
        *cortado = r.size() > kLongitudCups;
    return r.left(kLongitudCups);
}

QString filtrarTextoPiso(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (teclaPisoAceptada(c) && c.unicode() >= 32)
            r += c;
    return r;
}

// Warns only for a text shaped as a NIF or NIE whose letter differs from the computed one. Any
// other text, or an empty computed letter, gives empty text.
QString avisoLetraNif(const QString& texto)
{
    static const QRegularExpression nif(QStringLiteral("^([XYZ]?)(\\d{7,8})([A-Z])$"));
    const QRegularExpressionMatch m = nif.match(texto);
    if (!m.hasMatch())
        return {};
    const QString prefijo = m.captured(1);
    const QString cifras = m.captured(2);
    // An NIE has 7 digits after its letter, an NIF 8 digits.
    if (prefijo.isEmpty() != (cifras.size() == 8))
        return {};
    // For an NIE the prefix is replaced by its place in "XYZ": Y1234567 is read as 11234567 before
    // the letter is computed.
    const QString numero =
        prefijo.isEmpty() ? cifras : QString::number(QStringLiteral("XYZ").indexOf(prefijo)) + cifras;
    const QString correcta = LetraNifSinAviso(static_cast<qint32>(numero.toLongLong()));
    if (correcta.isEmpty() || correcta == m.captured(3))
        return {};
    return QCoreApplication::translate(
               "FiltrosInstalacion", "La letra del NIF %1 no es correcta: a %2%3 le corresponde la letra %4. "
                                     "Compruebe el NIF.")
        .arg(texto, prefijo, cifras, correcta);
}

bool teclaPisoAceptada(QChar c)
{
    // Refuses the ordinal indicators ª (U+00AA) and º (U+00BA); everything else passes.
    return c != QChar(0x00AA) && c != QChar(0x00BA);
}

int longitudMaxima(int caja)
{
    // Returns 0 for any box not listed.
    switch (caja) {
    case 1:
    case 21:
        return 100;
    case 2:
    case 3:
        return 40;
    case 4:
    case 12:
        return 30;
    case 5:
    case 6:
        return 9;
    case 9:
    case 20:
    case 22:
        return 5;
    case 10:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
        return 50;
    case 11:
        return 8;
    case 13:
    case 16:
    case 40:
        return 4;
    case 14:
        return 2;
    case 15:
    case 17:
    case 23:
        return 3;
    case 25:
    case 26:
        return 7;
    case 33:
    case 34:
    case 35:
    case 39:
    case kCajaPotenciaPiso:
        return 10;
    case 36:
        return 8;
    default:
        return 0;
    }
}

FalloPotencia comprobarPotencia(const QString& texto, QString* reescrito)
{
    // reescrito starts as the text. It changes only when leerDecimal gives a value that differs
    // from Val, and that form, written with the 0.## pattern, is what gets tested. Otherwise only
    // the length counts: more than five characters is Entero, so 123456 fails and 99999 passes.
    if (reescrito)
        *reescrito = texto;
    if (texto.isEmpty())
        return FalloPotencia::Ninguno;
    const std::optional<double> decimal = Numeros::leerDecimal(texto);
    if (decimal && *decimal != Numeros::Val(texto)) {
        const QString forma = Numeros::formatear(*decimal, QStringLiteral("0.##"));
        if (reescrito)
            *reescrito = forma;
        // A value that rounds to 100 000 or more is over the limit however
        // it is written.
        if (Numeros::leerDecimal(forma).value_or(0) >= 100000)
            return FalloPotencia::Entero;
        // The rewritten form may have at most six characters, five digits and the separator; a
        // longer one is Decimales.
        return forma.size() > 6 ? FalloPotencia::Decimales : FalloPotencia::Ninguno;
    }
    return texto.size() > 5 ? FalloPotencia::Entero : FalloPotencia::Ninguno;
}

ComprobacionSalida comprobarSalida(int caja, const QString& texto)
{
    // An empty box is accepted as it is. For the potency boxes, r.texto carries the rewritten
    // value back even when the value is accepted.
    ComprobacionSalida r;
    r.texto = texto;
    if (texto.isEmpty())
        return r;
    const QString valorIncorrecto = QCoreApplication::translate("FiltrosInstalacion", "Valor incorrecto");
    switch (caja) {
    case 33:
    case 34:
    case 35:
    case 36:
    case kCajaPotenciaPiso: {
        const FalloPotencia f = comprobarPotencia(texto, &r.texto);
        if (f == FalloPotencia::Decimales) {
            r.correcto = false;
            r.mensaje = QCoreApplication::translate(
                "FiltrosInstalacion", "La máximo que puede introducir son cinco dígitos y una coma.");
        } else if (f == FalloPotencia::Entero) {
            r.correcto = false;
            r.mensaje = QCoreApplication::translate(
                "FiltrosInstalacion", "El valor introducido no puede ser superior a 99999 . Corrija el valor "
                                      "antes de seguir.");
        }
        // The title and selection are set for every potency check, including one that passes.
        r.titulo = valorIncorrecto;
        r.seleccionar = true;
        break;
    }
    case 9:
    case 20:
        if (texto.size() < 5) {
            r.correcto = false;
            r.mensaje = QCoreApplication::translate(
                "FiltrosInstalacion", "El código postal debe tener cinco dígitos. Corrija el error antes de "
                                      "seguir");
            r.titulo = valorIncorrecto;
            r.seleccionar = true;
        }
        break;
    case 5:
        if (texto.size() < 9) {
            r.correcto = false;
            r.mensaje = QCoreApplication::translate(
                "FiltrosInstalacion",
                "El teléfono debe tener nueve dígitos. Corrija el error antes de seguir");
            r.titulo = valorIncorrecto;
            r.seleccionar = true;
        }
        break;
    case 6:
    case 11:
        // Boxes 6 and 11 need 8 characters. Unlike the other boxes, they get a plain "Error" title
        // and no selection.
        if (texto.size() < 8) {
            r.correcto = false;
            r.mensaje = QCoreApplication::translate(
                "FiltrosInstalacion",
                "Introduzca 8 dígitos para el NIF. La letra se calcula automáticamente.");
            r.titulo = QCoreApplication::translate("FiltrosInstalacion", "Error");
        }
        break;
    default:
        break;
    }
    return r;
}

CeldaPiso moverCeldaPiso(CeldaPiso c, TeclaPiso tecla)
{
    // Columns are kept within 0-13 and rows within 1-3. Intro moves right like Derecha, and a move
    // at an edge leaves the cell unchanged.
    switch (tecla) {
    case TeclaPiso::Izquierda:
        if (c.columna > 0)
            --c.columna;
        break;
    case TeclaPiso::Derecha:
    case TeclaPiso::Intro:
        if (c.columna < 13)
            ++c.columna;
        break;
    case TeclaPiso::Arriba:
        if (c.fila > 1)
            --c.fila;
        break;
    case TeclaPiso::Abajo:
        if (c.fila < 3)
            ++c.fila;
        break;
    }
    return c;
}

} // namespace FiltrosInstalacion

namespace {

// A cell left empty in a circuit block: the column's header, then the row.
const char* const kFaltaCelda[4] = {
    QT_TRANSLATE_NOOP("ComprobarDatos",
                      "- Debe introducir información en %1 del Circuito %2 de Instalaciones "
                      "Industriales."),
    QT_TRANSLATE_NOOP("ComprobarDatos", "- Debe introducir información en %1 del Circuito %2 de Derivaciones "
                                        "Individuales."),
    QT_TRANSLATE_NOOP("ComprobarDatos",
                      "- Debe introducir información en %1 del Circuito %2 de Viviendas Tipo."),
    QT_TRANSLATE_NOOP("ComprobarDatos", "- Debe introducir información en %1 del Circuito %2 de Servicios "
                                        "Comunes.")};

// Header texts of the circuit grids as their format texts give them.
QString cabeceraCircuito(int bloque, int columna)
{
    // One text per block kind, the fourteen headers separated by "|".
    const QString cabeceras =
        bloque == 2 ? QCoreApplication::translate("ComprobarDatos",
                                                  "Circuitos|I |Mon/Tri|Potenc. |Tensión |Intensid.|NºCond. "
                                                  "|Sección | Aislamiento |<Tipo inst. |I.M.A. |C/C PIA "
                                                  "|Longitud |C. Tensión")
                    : QCoreApplication::translate("ComprobarDatos",
                                                  "Circuitos|Alumb./Fuer. |Mon/Tri|Potenc. |Tensión "
                                                  "|Intensid.|NºCond. |Sección | Aislamiento |<Tipo inst. "
                                                  "|I.M.A. |C/C PIA |Longitud |C. Tensión");
    // Index 0 is the row title, so column c reads the c-th header, and an index past the last
    // header gives empty text. Block 2 has "I " in column 1 where the other blocks have
    // "Alumb./Fuer.".
    QString t = cabeceras.split(QLatin1Char('|')).value(columna);
    // A leading '<', '>' or '^' is a mark of the format text, not part of the header: "<Tipo inst.
    // " is shown as "Tipo inst. ".
    if (t.startsWith(QLatin1Char('<')) || t.startsWith(QLatin1Char('>')) || t.startsWith(QLatin1Char('^')))
        t.remove(0, 1);
    return t;
}

} // namespace

QString tituloComprobarDatos()
{
    return QCoreApplication::translate("ComprobarDatos", "Errores en entrada de datos");
}

// Each missing or wrong item appends one "- ..." line to r.fallos, in a fixed order. The tension
// and tipoUso texts are appended once for each row that lacks them, so they can appear more than
// once.
ResultadoComprobacion ComprobarDatos(const DatosComprobacion& d)
{
    using FiltrosInstalacion::comprobarPotencia;
    using FiltrosInstalacion::FalloPotencia;
    ResultadoComprobacion r;
    auto falla = [&r](const QString& texto) { r.fallos << texto; };
    const QString tension = QCoreApplication::translate(
        "ComprobarDatos", "- Si introduce una Descripción en Instalaciones comprendidas para "
                          "edificios completos debe seleccionar una Tensión.");
    const QString tipoUso = QCoreApplication::translate(
        "ComprobarDatos", "- Si introduce una Descripción en Instalaciones comprendidas para "
                          "edificios completos debe seleccionar un Tipo de Uso.");

    if (!d.territorio)
        falla(QCoreApplication::translate(
            "ComprobarDatos", "- Seleccione el Territorio o Provincia del Titular de la Instalación"));
    if (!d.municipio)
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Seleccione el Municipio del Titular de la Instalación"));
    if (!d.localidad)
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Seleccione la Localidad del Titular de la Instalación"));
    if (d.cajas[9].isEmpty())
        falla(QCoreApplication::translate(
            "ComprobarDatos", "- Debe introducir el Código Postal del Titular de la Instalación"));
    if (d.cajas[5].isEmpty())
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Debe introducir el Teléfono del Titular de la Instalación"));
    if (!d.territorioInstalacion)
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Seleccione el Territorio o Provincia de la Instalación"));
    if (!d.municipioInstalacion)
        falla(QCoreApplication::translate("ComprobarDatos", "- Seleccione el Municipio de la Instalación"));
    if (!d.localidadInstalacion)
        falla(QCoreApplication::translate("ComprobarDatos", "- Seleccione la Localidad de la Instalación"));
    if (d.cajas[20].isEmpty())
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Debe introducir el Código Postal de la Instalación"));
    // The tension box may be left empty; once filled, it needs 3 characters.
    if (!d.cajas[23].isEmpty() && d.cajas[23].size() < 3)
        falla(QCoreApplication::translate("ComprobarDatos", "- La tensión debe tener 3 dígitos."));

    // Checks three rows of the description grid. A row counts only when its potency, column 13, is
    // filled. Its tension and use sit at indices 3-5 of d.tension and d.tipoUso, after the three
    // rows of boxes 28-32.
    for (int i = 0; i < 3; ++i) {
        const QString& potencia = d.pisos[i][13];
        if (potencia.isEmpty())
            continue;
        const FalloPotencia f = comprobarPotencia(potencia);
        if (f == FalloPotencia::Decimales)
            falla(QCoreApplication::translate(
                "ComprobarDatos",
                "- Lo máximo que puede introducir son cinco dígitos y una coma en la Potencia "
                "de la Descripción de la Instalación "));
        else if (f == FalloPotencia::Entero)
            falla(QCoreApplication::translate(
                "ComprobarDatos",
                "- La Potencia de la Descripción de la Instalación debe ser inferior a 99999."));
        if (d.tension[i + 3] == 0)
            falla(tension);
        if (d.tipoUso[i + 3].isEmpty())
            falla(tipoUso);
    }

    if (!d.suministradora)
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Debe seleccionar una Empresa Suministradora de la lista."));
    // A representative's name needs a NIF that is neither empty nor zero by Val; vaciarCaja11 then
    // tells the caller to clear box 11.
    if (!d.cajas[10].isEmpty() && (d.cajas[11].isEmpty() || Numeros::Val(d.cajas[11]) == 0)) {
        falla(QCoreApplication::translate("ComprobarDatos",
                                          "- Si introduce Nombre de Representante, es obligatorio su NIF."));
        r.vaciarCaja11 = true;
    }

    const QString grado = QCoreApplication::translate(
        "ComprobarDatos", "- Si selecciona un Grado de Electrificación, debe completar el Número "
                          "de Viviendas, la Superficie y la Potencia Máxima.");
    for (int k = 0; k < 2; ++k) {
        // Grade k 0 needs mem 26-28 filled, and grade k 1 needs mem 29-31.
        const int primera = 26 + 3 * k;
        if (!d.grado[k].isEmpty() &&
            (d.mem[primera].isEmpty() || d.mem[primera + 1].isEmpty() || d.mem[primera + 2].isEmpty()))
            falla(grado);
    }

    // Row 0 counts as filled through box 28, row 1 through box 29 or 31, and row 2 through box 30
    // or 32. Each filled row needs tension[k] and tipoUso[k].
    const bool filaLlena[3] = {!d.cajas[28].isEmpty(), !d.cajas[29].isEmpty() || !d.cajas[31].isEmpty(),
                               !d.cajas[30].isEmpty() || !d.cajas[32].isEmpty()};
    for (int k = 0; k < 3; ++k) {
        if (!filaLlena[k])
            continue;
        if (d.tension[k] == 0)
            falla(tension);
        if (d.tipoUso[k].isEmpty())
            falla(tipoUso);
    }

    // Four circuit blocks, numbered 1-4 for CuadroCircuitos. A row is checked only when its last
    // column, 13, is filled, and row numbers in the messages count from 1.
    for (int b = 0; b < 4; ++b) {
        const auto& filas = d.circuitos[b];
        for (int f = 0; f < filas.size(); ++f) {
            if (filas[f][13].isEmpty())
                continue;
            // Only the columns the user fills: not the computed ones nor a
            // type the block fixes itself (hidden in block 2).
            for (int c = 1; c <= 13; ++c)
                if (CuadroCircuitos::celdaEditable(b + 1, f + 1, c, filas[f][0]) && filas[f][c].isEmpty())
                    falla(QCoreApplication::translate("ComprobarDatos", kFaltaCelda[b])
                              .arg(cabeceraCircuito(b + 1, c))
                              .arg(f + 1));
        }
    }

    // The use comes either from the list (d.uso) or from box 21; it fails only when both are
    // missing.
    if (!d.uso && d.cajas[21].isEmpty())
        falla(QCoreApplication::translate(
            "ComprobarDatos",
            "- Debe introducir el uso de la instalación, en el recuadro a la derecha de la lista "
            "de usos."));

    if (r.fallos.isEmpty())
        return r;
    r.correcto = false;
    r.mensaje = QCoreApplication::translate(
        "ComprobarDatos",
        "Para que la teletramitación con la Web del Departamento de Industria sea correcta, "
        "se han de cumplimentar los siguientes datos incorrectos:");
    // Each line is the number followed by the text, so two failures end the message with "\r\n1-
    // ...\r\n2- ...".
    for (int i = 0; i < r.fallos.size(); ++i)
        r.mensaje += QStringLiteral("\r\n") + QString::number(i + 1) + r.fallos.at(i);
    return r;
}

bool faltanDatosMinimos(const std::array<QString, 49>& cajas)
{
    // Saving is refused when any one of boxes 1, 12, 18 and 25 is empty.
    return cajas[1].isEmpty() || cajas[12].isEmpty() || cajas[18].isEmpty() || cajas[25].isEmpty();
}

QString mensajeDatosMinimos()
{
    return QCoreApplication::translate(
        "ComprobarDatos",
        "Al menos se necesita la siguiente información para Guardar una Instalación:\r\n\r\n"
        " - Titular de la Instalación\r\n - Localidad de la Instalación\r\n"
        " - Emplazamiento\r\n - Potencia prevista");
}
