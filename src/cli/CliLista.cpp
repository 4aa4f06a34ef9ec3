// voltrix-cli: the installation list, copy, delete and required documents.
#include "cli/Cli.h"

#include "core/Lista.h"
#include "core/ListaModelo.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "filing/DocumentosRequeridos.h"

namespace {

// The identifier argument: a positive whole number of an existing
// installation. Returns 0 with the exit code in *salida (usage or failure)
// after printing the reason.
int identificador(const QStringList& args, int* codigo)
{
    bool ok = false;
    const int id = args.size() == 1 ? args.first().toInt(&ok) : 0;
    if (!ok || id <= 0) {
        if (args.size() == 1)
            error(QStringLiteral("El número de la instalación debe ser un entero mayor que 0: %1")
                      .arg(args.first()));
        *codigo = kSalidaUso;
        return 0;
    }
    *codigo = kSalidaFallo;
    if (!prepararDatos())
        return 0;
    QString motivo;
    const std::optional<bool> existe = Listado::Existe(Module1::ConexionBD(), id, &motivo);
    if (!existe) {
        error(QStringLiteral("No se puede leer la instalación %1: %2").arg(id).arg(motivo));
        return 0;
    }
    if (!*existe) {
        error(QStringLiteral("No existe la instalación %1.").arg(id));
        return 0;
    }
    return id;
}

// The expected power of the installation ("SumNormal"), 0 when it has none;
// nullopt when it cannot be read.
std::optional<double> potenciaPrevista(int id)
{
    Registros r;
    if (!conectar(Module1::ConexionBD(), r,
                  QStringLiteral("Select SumNormal from Instalaciones where idinstalacion=?"), false, {id}) ||
        r.vacio())
        return std::nullopt;
    return Numeros::Val(r.texto(0));
}

// Whether the installation's type has a rule in TiposInstalacion; nullopt
// when either cannot be read.
std::optional<bool> tieneRegla(int id)
{
    Registros r;
    if (!conectar(Module1::ConexionBD(), r,
                  QStringLiteral("Select tipo from Instalaciones where idinstalacion=?"), false, {id}) ||
        r.vacio())
        return std::nullopt;
    const QString tipo = r.texto(0);
    Registros rr;
    if (!conectar(
            Module1::ConexionBD(), rr,
            QStringLiteral("Select LetraGrupo from TiposInstalacion where LetraGrupo=? AND CodigoTIPO=?"),
            false, {tipo.left(1), tipo.right(1)}))
        return std::nullopt;
    return !rr.vacio();
}

// One cell of a line of the list: a tab or a line end inside a value would
// move the columns or split the installation across lines, so they are
// written as \t, \n and \r (any other control character as \uXXXX) and a
// backslash as \\.
QString celdaEscapada(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == QLatin1Char('\\'))
            r += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            r += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            r += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control)
            r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            r += c;
    }
    return r;
}

} // namespace

void registrarCliLista(QVector<ComandoCli>& comandos)
{
    comandos.append(
        {QStringLiteral("listar"), QStringLiteral("listar"),
         QStringLiteral("Escribe la lista de instalaciones, una por línea (columnas separadas por "
                        "tabuladores; dentro de un dato, los tabuladores y saltos de línea se escriben "
                        "\\t, \\n y \\r, y la barra inversa \\\\)."),
         [](const QStringList& args) {
             if (!args.isEmpty())
                 return kSalidaUso;
             if (!prepararDatos())
                 return kSalidaFallo;
             bool ok = false;
             const QVector<FilaLista> filas = Listado::CargarFilas(Module1::ConexionBD(), &ok);
             if (!ok) {
                 error(QStringLiteral("No se puede leer la lista de instalaciones."));
                 return kSalidaFallo;
             }
             for (const FilaLista& f : filas) {
                 QStringList celdas;
                 for (int c = 0; c < 6; ++c)
                     celdas << celdaEscapada(ListaModelo::celda(f, c));
                 salida(celdas.join(QLatin1Char('\t')));
             }
             return kSalidaCorrecta;
         }});

    comandos.append({QStringLiteral("copiar"), QStringLiteral("copiar ID"),
                     QStringLiteral("Copia una instalación y escribe el número de la copia."),
                     [](const QStringList& args) {
                         int codigo = 0;
                         const int id = identificador(args, &codigo);
                         if (!id)
                             return codigo;
                         QString motivo;
                         const int nueva = Listado::CopiarInstalacion(Module1::ConexionBD(), id, &motivo);
                         if (!nueva) {
                             error(QStringLiteral("No se ha podido copiar la instalación: ") + motivo);
                             return kSalidaFallo;
                         }
                         salida(QString::number(nueva));
                         return kSalidaCorrecta;
                     }});

    comandos.append(
        {QStringLiteral("eliminar"), QStringLiteral("eliminar ID"),
         QStringLiteral("Elimina una instalación con todos sus datos y archivos de esquema."),
         [](const QStringList& args) {
             int codigo = 0;
             const int id = identificador(args, &codigo);
             if (!id)
                 return codigo;
             QString motivo;
             switch (Listado::EliminarInstalacion(Module1::ConexionBD(), id, &motivo)) {
             case Listado::ResultadoEliminar::Hecho:
                 salida(QStringLiteral("Se ha borrado toda la información de la Instalación %1.").arg(id));
                 return 0;
             case Listado::ResultadoEliminar::FaltanArchivos:
                 error(QStringLiteral("Se han borrado los datos de la instalación, pero no sus "
                                      "archivos de esquema: ") +
                       motivo);
                 return 1;
             case Listado::ResultadoEliminar::Fallo:
                 break;
             }
             error(QStringLiteral("No se ha podido eliminar la instalación: ") + motivo);
             return kSalidaFallo;
         }});

    comandos.append(
        {QStringLiteral("documentos"), QStringLiteral("documentos ID"),
         QStringLiteral("Escribe los documentos que debe presentar una instalación (ninguno si su tipo no "
                        "tiene regla)."),
         [](const QStringList& args) {
             int codigo = 0;
             const int id = identificador(args, &codigo);
             if (!id)
                 return codigo;
             // The decision needs the expected power: without it there is no
             // verdict to print.
             const std::optional<double> potencia = potenciaPrevista(id);
             if (!potencia) {
                 error(QStringLiteral("No se puede leer la instalación %1 de la base de datos.").arg(id));
                 return kSalidaFallo;
             }
             if (*potencia <= 0) {
                 error(QStringLiteral("La instalación %1 no tiene potencia prevista: sin ella no se pueden "
                                      "decidir sus documentos.")
                           .arg(id));
                 return kSalidaFallo;
             }
             Module1::IdInstalacionActual = id;
             // A type without a rule is not an error: the list is empty and
             // the installation works with a project, as in the window. An
             // empty list from a type that has a rule means the decision
             // failed (the reason is in the error log).
             const std::optional<bool> regla = tieneRegla(id);
             if (!regla) {
                 error(QStringLiteral("No se puede leer el tipo de la instalación %1 ni su regla de la base "
                                      "de datos.")
                           .arg(id));
                 return kSalidaFallo;
             }
             VerDocsV3(id, false, false);
             if (*regla && Module1::DocumentosRequeridos[0].isEmpty()) {
                 error(QStringLiteral("No se han podido decidir los documentos de la instalación %1 "
                                      "(detalle en el registro de errores).")
                           .arg(id));
                 return kSalidaFallo;
             }
             for (const QString& d : Module1::DocumentosRequeridos)
                 if (!d.isEmpty())
                     salida(d);
             salida(QStringLiteral("RequiereMemoria: ") +
                    (Module1::RequiereMemoria ? QStringLiteral("Sí") : QStringLiteral("No")));
             return kSalidaCorrecta;
         }});
}
