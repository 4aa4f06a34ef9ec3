// voltrix-cli: the installation list, copy, delete and required documents.
#include "cli/Cli.h"

#include "core/Lista.h"
#include "core/ListaModelo.h"
#include "core/Module1.h"
#include "filing/DocumentosRequeridos.h"

namespace {

// The identifier argument: a positive whole number of an existing
// installation. Prints the reason and returns 0 otherwise.
int identificador(const QStringList& args, const QString& uso)
{
    bool ok = false;
    const int id = args.size() == 1 ? args.first().toInt(&ok) : 0;
    if (!ok || id <= 0) {
        error(QStringLiteral("Uso: voltrix-cli ") + uso);
        return 0;
    }
    if (!prepararDatos())
        return 0;
    if (!Listado::Existe(Module1::ConexionBD(), id)) {
        error(QStringLiteral("No existe la instalación %1.").arg(id));
        return 0;
    }
    return id;
}

} // namespace

void registrarCliLista(QVector<ComandoCli>& comandos)
{
    comandos.append({QStringLiteral("listar"), QStringLiteral("listar"), [](const QStringList& args) {
                         if (!args.isEmpty()) {
                             error(QStringLiteral("Uso: voltrix-cli listar"));
                             return 2;
                         }
                         if (!prepararDatos())
                             return 1;
                         bool ok = false;
                         const QVector<FilaLista> filas = Listado::CargarFilas(Module1::ConexionBD(), &ok);
                         if (!ok)
                             return 1;
                         for (const FilaLista& f : filas) {
                             QStringList celdas;
                             for (int c = 0; c < 6; ++c)
                                 celdas << ListaModelo::celda(f, c);
                             salida(celdas.join(QLatin1Char('\t')));
                         }
                         return 0;
                     }});

    comandos.append({QStringLiteral("copiar"), QStringLiteral("copiar ID"), [](const QStringList& args) {
                         const int id = identificador(args, QStringLiteral("copiar ID"));
                         if (!id)
                             return 1;
                         QString motivo;
                         const int nueva = Listado::CopiarInstalacion(Module1::ConexionBD(), id, &motivo);
                         if (!nueva) {
                             error(QStringLiteral("No se ha podido copiar la instalación: ") + motivo);
                             return 1;
                         }
                         salida(QString::number(nueva));
                         return 0;
                     }});

    comandos.append(
        {QStringLiteral("eliminar"), QStringLiteral("eliminar ID"), [](const QStringList& args) {
             const int id = identificador(args, QStringLiteral("eliminar ID"));
             if (!id)
                 return 1;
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
             return 1;
         }});

    comandos.append(
        {QStringLiteral("documentos"), QStringLiteral("documentos ID"), [](const QStringList& args) {
             const int id = identificador(args, QStringLiteral("documentos ID"));
             if (!id)
                 return 1;
             Module1::IdInstalacionActual = id;
             VerDocsV3(id, false, false);
             for (const QString& d : Module1::DocumentosRequeridos)
                 if (!d.isEmpty())
                     salida(d);
             salida(QStringLiteral("RequiereMemoria: ") +
                    (Module1::RequiereMemoria ? QStringLiteral("Sí") : QStringLiteral("No")));
             return 0;
         }});
}
