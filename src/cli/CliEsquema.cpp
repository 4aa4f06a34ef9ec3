/*
 * Implements the esquema order on one installation. After checking that the ID exists, it takes
 * one of two paths. It can draw the diagram from the circuit table and store it in one database
 * transaction, which also moves the installation's version stamp on. Or it can load the stored
 * .cad drawing and write it out as a PNG picture, a DXF, SVG or PDF file, a copy of the .cad file,
 * or a tab-separated list of its shapes. A malformed command line returns 2 before the data root
 * is opened; any later failure prints its reason and returns 1.
 */
#include "cli/Cli.h"

#include "core/Lista.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Conectar.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/ArchivoCad.h"
#include "diagram/ExportarDibujo.h"
#include "diagram/GenerarEsquema.h"
#include "diagram/PintarDibujo.h"
#include "installation/RegistroInstalacion.h"

#include <QFile>

namespace {

// Shape coordinates in the program's number format.
QString numero(double v)
{
    return Numeros::texto(v);
}

// Tabs and line ends in names and texts would split a shape's tab-separated line, so they become
// spaces and carriage returns are dropped.
QString enUnaLinea(QString t)
{
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.remove(QLatin1Char('\r'));
    return t;
}

// esquema ID --generar: the diagram drawn from the circuit table, stored as
// the designer's "&Guardar" stores it (drawing, both pictures, title block).
int generar(int id)
{
    Esquema::DatosEsquema datos;
    QString motivo;
    if (!Esquema::leerDatosEsquema(Module1::ConexionBD(), id, &datos, &motivo)) {
        error(motivo);
        return 1;
    }
    // An installation with no circuits is refused before anything is drawn or stored.
    if (datos.numCircuitos() == 0) {
        error(QStringLiteral("La instalación %1 no tiene circuitos en el cuadro de circuitos.").arg(id));
        return 1;
    }
    Esquema::Dibujo d;
    // GenerarEsquema fills d and returns the circuit, differential and row counts printed at the
    // end.
    const Esquema::EsquemaGenerado g = Esquema::GenerarEsquema(d, datos);
    // Stored with the installation's version stamp moved on, in one
    // transaction: a form holding the installation open is told on saving.
    // The drawing files follow this transaction: a failure after the
    // pictures are stored brings the earlier files back.
    Conexion& c = Module1::ConexionBD();
    Rechazo rechazo = Rechazo::Ninguno;
    // fallo builds the message from the failed step and, when given, its reason, and returns 1, so
    // each step can end with return fallo(...).
    const auto fallo = [&](const QString& paso, const QString& porQue) {
        QString m = QStringLiteral("No se ha guardado el esquema de la instalación %1; se conserva el "
                                   "anterior. ")
                        .arg(id) +
                    paso;
        if (!porQue.isEmpty())
            m += QStringLiteral(": ") + porQue;
        error(m);
        return 1;
    };
    Transaccion t(c);
    if (!t.iniciada())
        return fallo(QStringLiteral("No se ha podido empezar la transacción en la base de datos"),
                     c.ultimoError());
    // A failed save prints its own reason, or a general one when it gives none, rather than a step
    // message from fallo.
    if (!Esquema::GuardarEnInstalacion(c, id, d, datos.conRecuadro, &motivo)) {
        error(motivo.isEmpty() ? QStringLiteral("No se ha podido guardar el esquema.") : motivo);
        return 1;
    }
    if (!avanzarVersion(c, id, nullptr, &rechazo, &motivo)) {
        // A rechazo other than Ninguno is reported with its own message; otherwise a lost
        // connection is named before the plain reason.
        if (rechazo != Rechazo::Ninguno) {
            error(mensajeRechazo(rechazo));
            return 1;
        }
        return fallo(QStringLiteral("No se ha podido anotar el cambio en la instalación"),
                     c.perdida() ? mensajeConexionPerdida() : motivo);
    }
    // The summary is printed only after the commit succeeds.
    if (!t.confirmar())
        return fallo(QStringLiteral("La base de datos no ha confirmado el cambio"), t.error());
    salida(QStringLiteral("Esquema de la instalación %1: %2 circuitos, %3 diferenciales, %4 fila(s).")
               .arg(id)
               .arg(g.circuitos.size())
               .arg(g.diferenciales.size())
               .arg(g.filas));
    return 0;
}

// esquema ID --png FILE | --formas | --cad FILE | --dxf FILE | --svg FILE |
// --pdf FILE: the stored diagram of an installation as a picture, as a list
// of shapes, as its drawing file or for CAD and vector pictures.
int esquema(const QStringList& args)
{
    bool ok = false;
    // The ID must be a positive integer. Options that write a file take exactly three arguments,
    // --formas and --generar exactly two.
    const int id = args.value(0).toInt(&ok);
    const QString opcion = args.value(1);
    // --dxf, --svg and --pdf share exportarDibujo through this format; --png and --cad are handled
    // on their own.
    const Esquema::FormatoDibujo formato = opcion == QLatin1String("--dxf")   ? Esquema::FormatoDibujo::Dxf
                                           : opcion == QLatin1String("--svg") ? Esquema::FormatoDibujo::Svg
                                           : opcion == QLatin1String("--pdf")
                                               ? Esquema::FormatoDibujo::Pdf
                                               : Esquema::FormatoDibujo::Ninguno;
    const bool conFichero = opcion == QLatin1String("--png") || opcion == QLatin1String("--cad") ||
                            formato != Esquema::FormatoDibujo::Ninguno;
    if (!ok || id <= 0 || (args.size() != (conFichero ? 3 : 2)) ||
        (!conFichero && opcion != QLatin1String("--formas") && opcion != QLatin1String("--generar"))) {
        return 2;
    }
    if (!prepararDatos())
        return 1;
    QString porQue;
    // Existe gives nullopt when the database cannot answer and false when the ID is absent; each
    // case has its own message.
    const std::optional<bool> existe = Listado::Existe(Module1::ConexionBD(), id, &porQue);
    if (!existe) {
        error(porQue);
        return 1;
    }
    if (!*existe) {
        error(QStringLiteral("No existe la instalación %1.").arg(id));
        return 1;
    }
    // --generar needs no stored drawing, so it branches off before the .cad file is looked for.
    if (opcion == QLatin1String("--generar"))
        return generar(id);
    // The other options work from the stored .cad drawing file, which must exist.
    const QString ruta = Esquema::archivoEsquema(id, QStringLiteral(".cad"));
    if (!QFile::exists(ruta)) {
        error(QStringLiteral("La instalación %1 no tiene esquema.").arg(id));
        return 1;
    }
    Esquema::Dibujo d;
    QString motivo;
    if (!Esquema::LoadDrawing(ruta, &d, &motivo)) {
        error(motivo);
        return 1;
    }
    if (opcion == QLatin1String("--png")) {
        // The PNG is drawn at the fixed size kAnchoImagen by kAltoImagen.
        if (!Esquema::exportarPng(d, args[2], Esquema::kAnchoImagen, Esquema::kAltoImagen, &motivo)) {
            error(motivo);
            return 1;
        }
        return 0;
    }
    if (formato != Esquema::FormatoDibujo::Ninguno) {
        if (!Esquema::exportarDibujo(d, args[2], formato, &motivo,
                                     QStringLiteral("Esquema unifilar de la instalación %1").arg(id))) {
            error(motivo);
            return 1;
        }
        return 0;
    }
    // --cad writes the loaded drawing through SaveDrawing to the path given.
    if (opcion == QLatin1String("--cad")) {
        if (!Esquema::SaveDrawing(d, args[2], &motivo)) {
            error(motivo);
            return 1;
        }
        return 0;
    }
    QStringList lineas;
    // Shapes are numbered from 1. Each line holds number, type, name, the x and y of points 0 and
    // 1, and the text, separated by tabs.
    for (int n = 1; n <= d.ShapeCount(); ++n)
        lineas << QStringList{QString::number(n),         QString::number(d.ShapeType(n)),
                              enUnaLinea(d.ShapeName(n)), numero(d.PointX(n, 0)),
                              numero(d.PointY(n, 0)),     numero(d.PointX(n, 1)),
                              numero(d.PointY(n, 1)),     enUnaLinea(d.forma(n).texto)}
                      .join(QLatin1Char('\t'));
    // A drawing with no shapes prints nothing, not even an empty line.
    if (!lineas.isEmpty())
        salida(lineas.join(QLatin1Char('\n')));
    return 0;
}

} // namespace

void registrarCliEsquema(QVector<ComandoCli>& comandos)
{
    // escribe is false even though --generar stores a drawing: it changes one installation,
    // guarded by the version stamp moved in its transaction.
    comandos.append(
        {QStringLiteral("esquema"),
         QStringLiteral("esquema ID (--png FICHERO | --formas | --cad FICHERO | --dxf FICHERO | "
                        "--svg FICHERO | --pdf FICHERO | --generar)"),
         QStringLiteral("Da el esquema unifilar guardado (imagen, formas, archivo .cad, DXF, SVG "
                        "o PDF) o lo dibuja desde el cuadro de circuitos."),
         esquema, false,
         QStringLiteral("--dxf: dibujo para programas de CAD, en milímetros sobre una hoja A4 "
                        "apaisada, con una capa por clase de forma.\n--svg, --pdf: la misma imagen "
                        "que el diseñador, vectorial, con los textos como texto.")});
}
