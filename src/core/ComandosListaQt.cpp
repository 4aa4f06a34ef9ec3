/*
 * Registers the commands for the installation list. mnuLoc opens the list window or refreshes it.
 * The copy and delete commands act through Listado. The documents command works on the current
 * installation.
 */
#include "core/Lista.h"
#include "core/Module1.h"
#include "core/frmLista.h"
#include "core/mdiBT.h"
#include "filing/DocumentosRequeridos.h"

#include <QApplication>

void registrarComandosLista(mdiBT& ventana)
{
    mdiBT* v = &ventana;
    ventana.conectarComando(QStringLiteral("mnuLoc"), [v] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Whether the window existed must be checked before mostrarVentana creates it. A first
        // opening fits and centres the frame; a window that is shown again only reloads its grid.
        const bool nueva = v->ventana(QStringLiteral("frmLista")) == nullptr;
        QWidget* w = v->mostrarVentana(QStringLiteral("frmLista"), [] { return new frmLista; });
        if (nueva && w) {
            frmLista::ajustarMarco(w);
            v->CentrarFormulario(w);
        } else if (auto* lista = qobject_cast<frmLista*>(w)) {
            // Installations added meanwhile (another desk, the command line).
            lista->CargaGrid();
        }
        QApplication::restoreOverrideCursor();
    });
    ventana.conectarComando(QStringLiteral("mnucopiar"), [] { Listado::Copiar(); });
    ventana.conectarComando(QStringLiteral("mnuEliminar"), [] { Listado::Eliminar(); });
    // The installation used is the current one, Module1::IdInstalacionActual.
    ventana.conectarComando(QStringLiteral("mnudoc"),
                            [] { VerDocsV3(Module1::IdInstalacionActual, true, false); });
}
