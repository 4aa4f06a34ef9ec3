// "&Nueva" and "&Modificar" of the main window: they open the installation
// form empty or loaded with the current installation.

#include "core/Module1.h"
#include "core/mdiBT.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "installation/frmInstalaciones.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

const QString kNombre = QStringLiteral("frmInstalaciones");

// Each opening starts from a fresh form: one left open is closed first (the
// main window has already asked about its unsaved changes).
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
        // Its natural size with every tab shown, so that it is the same
        // whether the memory tabs are shown or not (a new installation or
        // one with a project); made smaller on a small screen down to what
        // the controls need.
        QSize natural;
        QSize minimo;
        if (auto* f = qobject_cast<frmInstalaciones*>(w)) {
            const bool memoria = f->SSTab1->isTabVisible(2);
            f->mostrarPestanasMemoria(true);
            natural = sub->sizeHint();
            minimo = sub->minimumSizeHint();
            f->mostrarPestanasMemoria(memoria);
        } else {
            natural = sub->sizeHint();
            minimo = sub->minimumSizeHint();
        }
        sub->setFixedSize(natural.boundedTo(ventana.area()->size()).expandedTo(minimo));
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
    // Ready for typing the holder's name.
    f->txtDatos[1]->setFocus();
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
    f->txtDatos[1]->setFocus();
}

} // namespace

void registrarComandosInstalacion(mdiBT& ventana)
{
    ventana.abrirFormularioNueva = [&ventana] { abrirNueva(ventana); };
    ventana.abrirFormularioModificar = [&ventana](int id) { abrirModificar(ventana, id); };
    ventana.confirmarCierreFormulario = [&ventana] {
        auto* f = ventana.ventana<frmInstalaciones>(kNombre);
        return !f || f->confirmarCierre();
    };
}
