#include "core/frmSecciones.h"
#include "core/mdiBT.h"
#include "memory/frmCaida.h"
#include "memory/frmPrecios.h"

#include <QMdiSubWindow>

namespace {

// A child window with a fixed border and no minimise or maximise box (and,
// when asked, no close box).
void bordeFijo(QWidget* w, bool conCierre)
{
    auto* marco = qobject_cast<QMdiSubWindow*>(w ? w->parentWidget() : nullptr);
    if (!marco)
        return;
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conCierre)
        f |= Qt::WindowCloseButtonHint;
    marco->setWindowFlags(f);
    marco->adjustSize();
    marco->setFixedSize(marco->size());
    marco->show();
}

} // namespace

void registrarComandosCalculo(mdiBT& ventana)
{
    // "&Cálculo de la caida de tensión": the voltage drop calculator.
    ventana.conectarComando(QStringLiteral("mnuCalc"), [&ventana] {
        const bool nueva = !ventana.ventana(QStringLiteral("frmCaida"));
        QWidget* w = ventana.mostrarVentana(QStringLiteral("frmCaida"), [] { return new frmCaida; });
        if (nueva) {
            bordeFijo(w, true);
            ventana.CentrarFormulario(w);
        }
    });
    // "&Secciones estándar" (hidden in the menu): the standard sections list.
    ventana.conectarComando(QStringLiteral("mnuSec"), [&ventana] {
        const bool nueva = !ventana.ventana(QStringLiteral("frmSecciones"));
        QWidget* w = ventana.mostrarVentana(QStringLiteral("frmSecciones"), [] { return new frmSecciones; });
        if (nueva) {
            bordeFijo(w, false);
            ventana.CentrarFormulario(w);
        }
    });
    // "&Precios" of "&Configuración": the firm's price list.
    ventana.conectarComando(QStringLiteral("mnuPrecios"), [&ventana] {
        const bool nueva = !ventana.ventana(QStringLiteral("frmPrecios"));
        QWidget* w = ventana.mostrarVentana(QStringLiteral("frmPrecios"), [] { return new frmPrecios; });
        if (nueva)
            ventana.CentrarFormulario(w);
    });
}
