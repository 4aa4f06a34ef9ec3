/*
 * Registers two commands. materiales reads a stored installation's materials and budget through
 * HojaCalculo::leer and prints them as tab-separated text or writes them as CSV, spreadsheet or
 * PDF. precios prints, exports or imports the firm's price table. Both handlers check the shape of
 * their arguments before calling prepararDatos, returning kSalidaUso for bad usage and
 * kSalidaFallo when reading or writing fails. Every materials output, textoValorado included,
 * starts from the single Datos read, so text, CSV, spreadsheet and PDF show the same figures.
 */
#include "cli/Cli.h"

#include "core/IdiomaDocumento.h"

#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Fichero.h"
#include "memory/HojaCalculo.h"
#include "memory/Materiales.h"
#include "memory/Precios.h"
#include "memory/RelacionMateriales.h"

namespace {

// The list as text: its lines by apartado, the totals by designation
// valued with the firm's prices, the budget, then what could not be counted.
QString textoValorado(const HojaCalculo::Datos& d)
{
    const Precios::Presupuesto& p = d.presupuesto;
    QStringList out{Materiales::texto(d.materiales), QString(),
                    QStringLiteral("Designación\tUd\tCantidad\tMerma\tTotal\tPrecio\tMano de obra\tImporte")};
    for (const Precios::Valorada& v : p.lineas) {
        const Materiales::Linea& l = v.linea;
        // Protection lines get an empty waste cell; every other class shows its waste in its own
        // unit. A priced line ends with price, labour and amount for eight cells, an unpriced one
        // with "sin precio" for six.
        QStringList c{l.designacion, l.unidad, Materiales::cantidadTexto(l.cantidad, l.unidad),
                      l.clase == Materiales::Clase::Proteccion ? QString()
                                                               : Materiales::cantidadTexto(l.merma, l.unidad),
                      Materiales::cantidadTexto(l.total(), l.unidad)};
        if (v.precio)
            c << Precios::euros(v.precio->precio) << Precios::euros(v.precio->manoObra)
              << Precios::euros(v.importe());
        else
            c << QStringLiteral("sin precio");
        out << c.join(QLatin1Char('\t'));
    }
    // After a blank line come the totals: materials, labour, base without VAT, VAT with its rate,
    // and the total with VAT.
    out << QString() << QStringLiteral("Materiales\t%1").arg(Precios::euros(p.materiales))
        << QStringLiteral("Mano de obra\t%1").arg(Precios::euros(p.manoObra))
        << QStringLiteral("Presupuesto (sin IVA)\t%1").arg(Precios::euros(p.base()))
        << QStringLiteral("IVA %1 %\t%2").arg(Numeros::texto(p.ivaPorcentaje), Precios::euros(p.iva()))
        << QStringLiteral("Total con IVA\t%1").arg(Precios::euros(p.total()));
    // The count of unpriced lines appears only when there is at least one.
    if (p.sinPrecio > 0)
        out << QStringLiteral("Líneas sin precio\t%1").arg(p.sinPrecio);
    if (!d.materiales.avisos.isEmpty()) {
        out << QString() << QStringLiteral("No se ha podido contar:");
        for (const QString& a : d.materiales.avisos)
            out << QString(a).remove(QLatin1Char('\n'));
    }
    return out.join(QLatin1Char('\n'));
}

// materiales ID [--csv FICHERO | --xlsx FICHERO | --pdf FICHERO [--idioma es|eu|bi]]
int materiales(const QStringList& argumentos)
{
    // --idioma: the PDF's language (Spanish unless asked).
    QStringList args = argumentos;
    IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano;
    // --idioma is taken out before the positional checks, so the ID stays at index 0 and the file
    // option at 1 and 2.
    if (const int i = args.indexOf(QStringLiteral("--idioma")); i >= 0) {
        const auto elegido = IdiomaDocumento::porCodigo(args.value(i + 1));
        // A valid code without --pdf anywhere in the arguments is still usage: "materiales 3
        // --idioma eu --csv a.csv" is refused, since only the PDF has a language.
        if (!elegido || !args.contains(QStringLiteral("--pdf"))) {
            error(QStringLiteral("Idioma del documento no válido: «%1». Use es (castellano), eu (euskera) "
                                 "o bi (bilingüe), con --pdf.")
                      .arg(args.value(i + 1)));
            return kSalidaUso;
        }
        idioma = *elegido;
        args.remove(i, 2);
    }
    bool ok = false;
    const int id = args.value(0).toInt(&ok);
    // A file is requested only with exactly ID, one of the three options, and a non-empty path.
    const bool conFichero = args.size() == 3 &&
                            (args[1] == QLatin1String("--csv") || args[1] == QLatin1String("--xlsx") ||
                             args[1] == QLatin1String("--pdf")) &&
                            !args[2].isEmpty();
    // The shape is checked before the ID, so the message below can use args.first(): with no
    // arguments this branch returns first.
    if (!(args.size() == 1 || conFichero)) {
        error(QStringLiteral(
            "Uso: voltrix-cli materiales ID [--csv FICHERO | --xlsx FICHERO | --pdf FICHERO]"));
        return kSalidaUso;
    }
    if (!ok || id <= 0) {
        error(QStringLiteral("El número de la instalación debe ser un entero mayor que 0: %1")
                  .arg(args.first()));
        return kSalidaUso;
    }
    if (!prepararDatos())
        return kSalidaFallo;
    HojaCalculo::Datos d;
    QString motivo;
    if (!HojaCalculo::leer(Module1::ConexionBD(), id, &d, &motivo)) {
        error(motivo);
        return kSalidaFallo;
    }
    // With no file the valued list goes to standard output.
    if (!conFichero) {
        salida(textoValorado(d));
        // An incomplete list is a result a script must notice.
        return d.materiales.avisos.isEmpty() ? kSalidaCorrecta : kSalidaFallo;
    }
    // The PDF is built from the same data as the text, in the language chosen above.
    if (args[1] == QLatin1String("--pdf")) {
        const QString documento = RelacionMateriales::html(id, d.titulo, d.materiales, d.presupuesto, idioma);
        if (!RelacionMateriales::escribirPdf(documento, args[2], &motivo)) {
            error(motivo);
            return kSalidaFallo;
        }
        return kSalidaCorrecta;
    }
    if (args[1] == QLatin1String("--xlsx")) {
        if (!HojaCalculo::exportarMateriales(d, args[2], &motivo)) {
            error(motivo);
            return kSalidaFallo;
        }
        return kSalidaCorrecta;
    }
    // CSV is the only option left here; the whole list is written as UTF-8, and escribirEntero
    // returns an empty string on success.
    const QString porQue = Fichero::escribirEntero(args[2], Materiales::csv(d.materiales).toUtf8());
    if (!porQue.isEmpty()) {
        error(QStringLiteral("No se ha podido escribir %1: %2").arg(args[2], porQue));
        return kSalidaFallo;
    }
    return kSalidaCorrecta;
}

// precios [--importar FICHERO | --exportar FICHERO]
int precios(const QStringList& args)
{
    // An option needs exactly two arguments with a non-empty path; no arguments means printing the
    // table.
    const bool opcion = args.size() == 2 &&
                        (args[0] == QLatin1String("--importar") || args[0] == QLatin1String("--exportar")) &&
                        !args[1].isEmpty();
    if (!(args.isEmpty() || opcion)) {
        error(QStringLiteral("Uso: voltrix-cli precios [--importar FICHERO | --exportar FICHERO]"));
        return kSalidaUso;
    }
    if (!prepararDatos())
        return kSalidaFallo;
    QString motivo;
    if (args.isEmpty()) {
        Precios::Tabla t;
        if (!Precios::leer(Module1::ConexionBD(), &t, &motivo)) {
            error(motivo);
            return kSalidaFallo;
        }
        QString texto = QString::fromUtf8(Precios::escribirCsv(t));
        // CR LF line ends become LF, and chop drops the final line end because salida ends the
        // last line itself.
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        texto.chop(1);
        salida(texto);
        return kSalidaCorrecta;
    }
    if (args[0] == QLatin1String("--exportar")) {
        if (!Precios::exportar(Module1::ConexionBD(), args[1], &motivo)) {
            error(motivo);
            return kSalidaFallo;
        }
        return kSalidaCorrecta;
    }
    int leidas = 0;
    // leidas receives the number of rows read. Per the help text, a rejected line makes the import
    // fail with nothing imported.
    if (!Precios::importar(Module1::ConexionBD(), args[1], &leidas, &motivo)) {
        error(motivo);
        return kSalidaFallo;
    }
    salida(QStringLiteral("Precios importados: %1").arg(leidas));
    return kSalidaCorrecta;
}

} // namespace

void registrarCliMateriales(QVector<ComandoCli>& comandos)
{
    comandos.append(
        {QStringLiteral("materiales"),
         QStringLiteral("materiales ID [--csv FICHERO | --xlsx FICHERO | --pdf FICHERO]"),
         QStringLiteral("Relación de materiales de una instalación: cables, tubos y protecciones, con su "
                        "importe donde hay precio."),
         materiales, false,
         QStringLiteral("Cada línea dice de qué filas sale (L línea general, CGP, P cuadro de la memoria, "
                        "I/D/V/S y el nº de fila de cada bloque). --csv: la lista separada por punto y coma; "
                        "--xlsx: la hoja «Materiales»; --pdf: el documento «Relación de materiales» (con "
                        "--idioma es|eu|bi, en castellano, el predeterminado, en euskera o bilingüe).")});
    comandos.append(
        {QStringLiteral("precios"), QStringLiteral("precios [--importar FICHERO | --exportar FICHERO]"),
         QStringLiteral("Lista de precios de la empresa: la escribe, la exporta o importa un CSV."), precios,
         false,
         QStringLiteral("CSV «Designación;Unidad;Precio;Mano de obra» con coma decimal; una línea "
                        "rechazada se nombra por su número y no se importa nada.")});
}
