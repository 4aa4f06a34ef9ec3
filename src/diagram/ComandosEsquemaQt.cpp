/*
 * Runs the diagram designer or the circuit viewer as a modal dialog for one installation, and
 * returns what the user stored there, or nullopt when nothing was stored.
 */
#include "diagram/ComandosEsquemaQt.h"

#include "core/Module1.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/frmCircuitos.h"
#include "diagram/frmesquema.h"

#include <QDir>
#include <QLabel>

namespace Esquema {

std::optional<QByteArray> abrirDisenador(QWidget* padre, int id, bool editar)
{
    frmesquema f(id, padre);
    if (editar) {
        // Editing creates the Circuitos folder if needed and opens the stored drawing first; if
        // that fails, the dialog is never shown.
        QDir().mkpath(carpetaCircuitos());
        if (!f.abrirEsquema(archivoEsquema(id, QStringLiteral(".cad")),
                            leerRecuadro(Module1::ConexionBD(), id)))
            return std::nullopt;
    }
    f.exec();
    if (f.imagenGuardada().isEmpty())
        return std::nullopt;
    return f.imagenGuardada();
}

std::optional<QByteArray> abrirVisor(QWidget* padre, int id, QString* nombre)
{
    frmCircuitos f(id, padre);
    f.exec();
    if (f.asignado().isEmpty())
        return std::nullopt;
    if (nombre)
        *nombre = f.lblInfo->text();
    return f.asignado();
}

} // namespace Esquema
