// Voltrix: the installer's desktop program.

#include "core/AvisosQt.h"
#include "core/EleccionBD.h"
#include "core/Idioma.h"
#include "core/Module1.h"
#include "core/frmBaseDatos.h"
#include "core/mdiBT.h"
#include "data/Bloqueo.h"
#include "data/Rutas.h"
#include "diagram/AlmacenEsquema.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Voltrix"));
    QApplication::setApplicationName(QStringLiteral("Voltrix"));
    QApplication::setApplicationVersion(Module1::versionTexto());
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    // The windows in the chosen language (Spanish, the texts' own, with Qt's
    // buttons from qtbase_es; or Basque from the embedded catalogues).
    Idioma::Traductores traductores;
    traductores.instalar(Idioma::elegida());

    AvisosQt avisosQt;
    establecerAvisos(&avisosQt);
    // The printed documents paint the stored diagram as vectors.
    Esquema::instalarEsquemaEnInformes();

    // One copy at a time on a data root: a second one says so and ends. A
    // data root that cannot hold the lock file is read-only and is opened
    // for reading.
    QString enUso;
    if (Bloqueo::tomar(&enUso) == Bloqueo::Estado::EnUso) {
        avisos().mensaje(enUso, QCoreApplication::translate("main", "Instalaciones BT"), Icono::Exclamacion);
        establecerAvisos(nullptr);
        return 1;
    }

    // Start-up: shared objects, data folder, database, constant tables. A
    // database server that cannot be used is said plainly, and the user may
    // correct the connection in the "Base de datos" window and try again.
    const auto corregir = [&avisosQt] {
        frmBaseDatos f;
        f.enInicio = true;
        f.setWindowModality(Qt::ApplicationModal);
        avisosQt.setPadre(&f);
        QEventLoop bucle;
        QObject::connect(&f, &frmBaseDatos::cerrada, &bucle, &QEventLoop::quit);
        f.show();
        bucle.exec();
        avisosQt.setPadre(nullptr);
    };
    if (!EleccionBD::iniciar(corregir)) {
        establecerAvisos(nullptr);
        Module1::LiberarEstado();
        Bloqueo::soltar();
        return 1;
    }
    if (Module1::DatosSoloLectura())
        avisos().mensaje(
            QCoreApplication::translate("main", "La carpeta de datos %1 es de solo lectura: podrá consultar "
                                                "las instalaciones, pero no se guardará ningún cambio.")
                .arg(QDir::toNativeSeparators(Rutas::carpetaBD())),
            QCoreApplication::translate("main", "Instalaciones BT"), Icono::Exclamacion);

    mdiBT ventana;
    avisosQt.setPadre(&ventana);
    // Maximised; the geometry also covers desktops without a window manager.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        ventana.setGeometry(pantalla->availableGeometry());
    ventana.showMaximized();
    const int r = QApplication::exec();
    establecerAvisos(nullptr);
    Module1::LiberarEstado();
    Bloqueo::soltar();
    return r;
}
