/*
 * Registers the imprimir command, which turns one stored installation's document into a PDF file
 * from the command line. The handler strips --anexo, --materiales and --idioma from a copy of the
 * arguments, so what remains must be exactly document, ID, --pdf and file. It then readies the
 * data, picks the template with Informes::plantillaDe, prepares the report and, for MT only,
 * attaches the annex and materials pages before writing the PDF. Exit 2 means bad usage, 1 a
 * failure after the arguments were accepted, 0 success.
 */
#include "cli/Cli.h"

#include "core/IdiomaDocumento.h"
#include "core/Informes.h"
#include "core/Module1.h"
#include "memory/AnexoCalculos.h"
#include "memory/RelacionMateriales.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <cstring>

namespace {

// imprimir DOCUMENTO ID --pdf FILE: the pages the print preview shows, into
// a PDF file. ID 0 is the blank form.
int imprimir(const QStringList& argumentos)
{
    // --anexo: the memory with its annex of calculations after it.
    QStringList args = argumentos;
    // removeAll returns how many copies it dropped, so a repeated --anexo still counts as one
    // request and leaves nothing behind to upset the four-argument check.
    const bool anexo = args.removeAll(QStringLiteral("--anexo")) > 0;
    // --materiales: the materials list after the memory (and its annex).
    const bool materiales = args.removeAll(QStringLiteral("--materiales")) > 0;
    // --idioma es|eu|bi: the document's language (Spanish unless asked, so
    // that scripts get what they always got).
    IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano;
    // Only the first --idioma is handled; value(i + 1) gives an empty string when the option is
    // last, so the code is never read past the end of the list.
    if (const int i = args.indexOf(QStringLiteral("--idioma")); i >= 0) {
        const auto elegido = IdiomaDocumento::porCodigo(args.value(i + 1));
        if (!elegido) {
            error(QStringLiteral("Idioma del documento no válido: «%1». Use es (castellano), eu (euskera) "
                                 "o bi (bilingüe).")
                      .arg(args.value(i + 1)));
            return 2;
        }
        idioma = *elegido;
        // Both the option and its code go, so "MT 5 --idioma eu --pdf a.pdf" leaves MT, 5, --pdf,
        // a.pdf at indexes 0 to 3. A second --idioma stays behind and is refused as usage.
        args.remove(i, 2);
    }
    bool ok = false;
    const int id = args.value(1).toInt(&ok);
    const auto documento = Informes::documentoPorNombre(args.value(0));
    // Every mismatch returns usage (2) without a message. That covers a wrong count, an unknown
    // name, a non-integer or negative ID, a missing --pdf or file, and an annex or materials list
    // asked for a document other than MT or for the blank form.
    if (args.size() != 4 || !documento || !ok || id < 0 || args.value(2) != QLatin1String("--pdf") ||
        args.value(3).isEmpty() ||
        ((anexo || materiales) && (*documento != Informes::Documento::MT || id == 0))) {
        return 2;
    }
    // The data are prepared only after the arguments pass, so usage errors never touch them.
    if (!prepararDatos())
        return 1;
    const Informes::EleccionMemoria e = Informes::plantillaDe(Module1::ConexionBD(), *documento, id);
    if (e.resultado == Informes::EleccionMemoria::SinMemoriaTecnica) {
        error(Informes::tituloSinMemoria() + QStringLiteral(": ") + Informes::textoSinMemoria());
        return 1;
    }
    // Any result other than Elegida carries its own message in e.error.
    if (e.resultado != Informes::EleccionMemoria::Elegida) {
        error(e.error);
        return 1;
    }
    Informes::Informe informe;
    QString motivo;
    // The path is made absolute, so the Archivo line printed at the end does not depend on the
    // current directory.
    const QString archivo = QFileInfo(args.value(3)).absoluteFilePath();
    if (!informe.preparar(Module1::ConexionBD(), e.plantilla, id, &motivo, idioma)) {
        error(motivo);
        return 1;
    }
    QString htmlAnexo, htmlMateriales;
    // Both extra parts are built before escribirPdf runs, so a failure in either returns 1 without
    // writing the file.
    if (anexo && !AnexoCalculos::preparar(Module1::ConexionBD(), id, &htmlAnexo, &motivo, idioma)) {
        error(motivo);
        return 1;
    }
    if (materiales &&
        !RelacionMateriales::preparar(Module1::ConexionBD(), id, &htmlMateriales, &motivo, idioma)) {
        error(motivo);
        return 1;
    }
    if (anexo || materiales)
        informe.anexar([htmlAnexo, htmlMateriales](QPainter& p, QPagedPaintDevice* d, QString* err) {
            return RelacionMateriales::pintarAnexos(p, d, htmlAnexo, htmlMateriales, err);
        });
    if (!informe.escribirPdf(archivo, &motivo)) {
        error(motivo);
        return 1;
    }
    salida(QStringLiteral("Plantilla: %1").arg(e.plantilla));
    salida(QStringLiteral("Archivo: %1").arg(archivo));
    return 0;
}

} // namespace

void registrarCliImprimir(QVector<ComandoCli>& comandos)
{
    comandos.append(
        {QStringLiteral("imprimir"),
         QStringLiteral("imprimir CIBT|MT|CDBT|SPSBT ID [--anexo] [--materiales] [--idioma es|eu|bi] --pdf "
                        "ARCHIVO"),
         QStringLiteral("Escribe en PDF un documento de la instalación (ID 0: el impreso en blanco), en "
                        "castellano, euskera o bilingüe (--idioma es|eu|bi)."),
         imprimir, false,
         QStringLiteral("--anexo (solo MT): añade tras la memoria el anexo «Cálculos justificativos»; "
                        "--materiales (solo MT): añade después la «Relación de materiales»; "
                        "--idioma: el idioma del documento, es (castellano, el predeterminado), eu (euskera) "
                        "o bi (bilingüe: cada rótulo en euskera y en castellano); los datos, los códigos y "
                        "las cifras se imprimen como están guardados.")});
}
