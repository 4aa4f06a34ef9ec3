// The menu command of the reference-data update.

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/mdiBT.h"
#include "data/ErrorBT.h"
#include "update/ActualizacionTablas.h"
#include "update/ConecInet.h"
#include "update/frmAviso.h"

#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>

frmAviso* ActualizarTablas(mdiBT& ventana)
{
    // An update already under way is only brought forward.
    if (auto* abierta = ventana.ventana<frmAviso>(QStringLiteral("frmAviso")))
        return abierta;
    // The download folder has to exist before the window starts fetching files into it. If it
    // cannot be created, the failure is logged with code 75 and the native path, and no window
    // opens.
    const QString carpeta = Actualizacion::carpetaTemporal();
    if (!QDir().mkpath(carpeta)) {
        const QString motivo =
            QCoreApplication::translate("ComandosActualizacion", "No se puede crear la carpeta %1")
                .arg(QDir::toNativeSeparators(carpeta));
        RegistrarError({75, motivo}, motivo, QStringLiteral("Module1"), QStringLiteral("Actualizar"), 10,
                       true);
        return nullptr;
    }
    const QString base = Actualizacion::direccionBase();
    QString motivo;
    // A stored address that is not usable stops the command before any window appears, and the
    // reason from direccionValida is shown as it stands.
    if (!Actualizacion::direccionValida(base, &motivo)) {
        avisos().mensaje(motivo, QCoreApplication::translate("ComandosActualizacion", "Actualización Web"),
                         Icono::Exclamacion);
        return nullptr;
    }
    // When the query returns no row, ultima stays null and primerFichero asks for file 1. When the
    // recordset never opened, the command stops quietly.
    Registros r;
    QVariant ultima;
    if (conectar(Module1::ConexionBD(), r, QStringLiteral("Select UltimaActualizacion from empresa"),
                 false) &&
        !r.vacio())
        ultima = r.campo(0);
    else if (!r.abierto())
        return nullptr; // conectar has told the user why

    // The factory runs only when no frmAviso exists yet. The null check covers a window that could
    // not be shown or is not a frmAviso.
    auto* aviso = qobject_cast<frmAviso*>(
        ventana.mostrarVentana(QStringLiteral("frmAviso"), [] { return new frmAviso; }));
    if (!aviso)
        return nullptr;
    // A fixed window without minimise, maximise or close box.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(aviso->parentWidget())) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        sub->setOption(QMdiSubWindow::RubberBandResize, false);
        sub->resize(sub->sizeHint());
        ventana.CentrarFormulario(aviso);
        sub->show();
    }
    // Downloading starts at the file after the one recorded, so an UltimaActualizacion of "00008"
    // asks for file 9 first.
    aviso->descargar(base, Actualizacion::primerFichero(ultima));
    return aviso;
}

void registrarComandosActualizacion(mdiBT& ventana)
{
    // The lambda keeps a reference to ventana, so the main window must outlive the registered
    // command.
    ventana.conectarComando(QStringLiteral("mnuActualizacion"), [&ventana] {
        // Connectivity is checked each time the menu is used, before the folder, the address or
        // the database are touched.
        if (!Conectado()) {
            avisos().mensaje(
                QCoreApplication::translate("ComandosActualizacion",
                                            "Debe establecer la conexión con Internet antes de hacer la "
                                            "Actualización de datos."),
                QCoreApplication::translate("ComandosActualizacion", "Sin Conexión Internet"),
                Icono::Exclamacion);
            return;
        }
        ActualizarTablas(ventana);
    });
}
