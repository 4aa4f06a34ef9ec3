// The menu commands of the staff and company windows.

#include "core/mdiBT.h"
#include "staff/frmEmpresa.h"
#include "staff/frmInstaladores.h"

namespace {
// One list window serves both menus: mode 1 loads installers and mode 2 technicians. The checked
// cast leaves any other result unloaded.
void abrirLista(mdiBT& ventana, int modo)
{
    auto* lista = qobject_cast<frmInstaladores*>(
        ventana.mostrarVentana(QStringLiteral("frmInstaladores"), [] { return new frmInstaladores; }));
    if (lista)
        lista->cargarlista(modo);
}
} // namespace

// The lambdas capture ventana by reference, so it must outlive its commands.
void registrarComandosPersonal(mdiBT& ventana)
{
    ventana.conectarComando(QStringLiteral("mnuEmpr"), [&ventana] {
        ventana.mostrarVentana(QStringLiteral("frmEmpresa"), [] { return new frmEmpresa; });
    });
    ventana.conectarComando(QStringLiteral("mnuinst"), [&ventana] { abrirLista(ventana, 1); });
    ventana.conectarComando(QStringLiteral("mnuTecnicos"), [&ventana] { abrirLista(ventana, 2); });
}
