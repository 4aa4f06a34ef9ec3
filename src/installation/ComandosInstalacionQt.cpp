// "&Nueva" and "&Modificar" of the main window: they open the installation
// form empty or loaded with the current installation.

#include "core/Module1.h"
#include "core/mdiBT.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "installation/frmInstalaciones.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kNombre = QStringLiteral("frmInstalaciones");

// Each opening starts from a fresh form: one left open is closed first (the
// main window has already dropped its unsaved changes).
void cerrarAbierto(mdiBT& ventana)
{
    QWidget* f = ventana.ventana(kNombre);
    if (!f)
        return;
    QWidget* marco = f->parentWidget();
    f->close();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco)) {
        ventana.area()->removeSubWindow(sub);
        delete sub;
    } else {
        delete f;
    }
}

// The form is a fixed-size window at the main window's top-left corner, without
// minimise, maximise or close boxes: it ends through "&Salir".
frmInstalaciones* mostrar(mdiBT& ventana, const std::function<frmInstalaciones*()>& crear)
{
    frmInstalaciones* creado = nullptr;
    QWidget* w = ventana.mostrarVentana(
        kNombre,
        [&] {
            creado = crear();
            return creado;
        },
        false);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w ? w->parentWidget() : nullptr)) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Its natural size, made smaller on a small screen down to what
        // the controls need.
        sub->setFixedSize(
            sub->sizeHint().boundedTo(ventana.area()->size()).expandedTo(sub->minimumSizeHint()));
        sub->move(0, 0);
        sub->show();
        ventana.area()->setActiveSubWindow(sub);
    }
    return creado;
}

void abrirNueva(mdiBT& ventana)
{
    cerrarAbierto(ventana);
    frmInstalaciones* f = mostrar(ventana, [] {
        auto* f = new frmInstalaciones;
        f->mostrarPestanasMemoria(false);
        return f;
    });
    if (!f)
        return;
    if (f->extension())
        f->extension()->alNueva();
    f->activarCascadas();
    Module1::DatosModificados = false;
}

void abrirModificar(mdiBT& ventana, int id)
{
    cerrarAbierto(ventana);
    frmInstalaciones* f = mostrar(ventana, [id] {
        auto* f = new frmInstalaciones;
        f->Cargar(id);
        QApplication::processEvents();
        return f;
    });
    if (!f)
        return;
    VerDocsV3(Module1::IdInstalacionActual, true, true);
    Module1::DatosModificados = false;
}

} // namespace

void registrarComandosInstalacion(mdiBT& ventana)
{
    ventana.abrirFormularioNueva = [&ventana] { abrirNueva(ventana); };
    ventana.abrirFormularioModificar = [&ventana](int id) { abrirModificar(ventana, id); };
}
