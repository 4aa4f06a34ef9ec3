// The menu command "&Base de datos" of "&Configuración".

#include "core/frmBaseDatos.h"
#include "core/frmDirecciones.h"
#include "core/mdiBT.h"

#include <QMdiSubWindow>

// Both commands open their window through mostrarVentana under the window's object name, which
// lets an existing window be reused.
void registrarComandosBaseDatos(mdiBT& ventana)
{
    ventana.conectarComando(QStringLiteral("mnuBaseDatos"), [&ventana] {
        ventana.mostrarVentana(QStringLiteral("frmBaseDatos"), [&ventana] {
            auto* f = new frmBaseDatos;
            // Leaving the database is allowed when the main window has no confirmer set; otherwise
            // the confirmer decides.
            f->pasos.confirmarCierre = [&ventana] {
                return !ventana.confirmarCierreFormulario || ventana.confirmarCierreFormulario();
            };
            // Every window shows data of the database being left.
            f->pasos.cerrarVentanas = [&ventana] {
                // Every subwindow is closed except the database window itself. A subwindow without
                // a widget is closed too.
                for (QMdiSubWindow* s : ventana.area()->subWindowList())
                    if (!s->widget() || s->widget()->objectName() != QLatin1String("frmBaseDatos"))
                        s->close();
            };
            return f;
        });
    });
    ventana.conectarComando(QStringLiteral("mnuDirecciones"), [&ventana] {
        ventana.mostrarVentana(QStringLiteral("frmDirecciones"), [] { return new frmDirecciones; });
    });
}
