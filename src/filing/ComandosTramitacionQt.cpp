#include "core/mdiBT.h"
#include "filing/Tramitacion.h"

#include <QApplication>

void registrarComandosTramitacion(mdiBT& ventana)
{
    ventana.conectarComando(QStringLiteral("mnuTramitac"), [] {
        // The busy pointer stays from the start to the end, whichever way the
        // command ends.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mnuTramitac();
        QApplication::restoreOverrideCursor();
    });
}
