/*
 * Chooses, tests and puts into use the database the program works on, and runs start-up so the
 * user can correct a server that cannot be used. probar opens a short-lived Conexion on a
 * destination and reports the outcome. aplicar calls it before touching anything, then resets the
 * program's state, saves the choice and reruns Module1::IniciarEstado, saving and reopening the
 * previous destination when that fails. iniciar retries start-up until it succeeds, the user
 * declines, or nothing can be corrected. The VOLTRIX_DB variable is read afresh each time and
 * rules throughout: while it is set, aplicar only saves and iniciar offers no correction.
 */
#include "core/EleccionBD.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"

#include <QCoreApplication>

namespace EleccionBD {

namespace {

// The title of its messages, in the language of the windows.
QString programa()
{
    return QCoreApplication::translate("EleccionBD", "Instalaciones BT");
}

QString variableEntorno()
{
    // A value made only of blanks counts as unset, because the trimmed text is what
    // hayVariableEntorno tests.
    return qEnvironmentVariable("VOLTRIX_DB").trimmed();
}

QString mayuscula(const QString& s)
{
    // Only the first character is upper-cased, so a reason starting in lower case can open a
    // message; an empty string stays empty.
    return s.left(1).toUpper() + s.mid(1);
}

} // namespace

QString titulo()
{
    return QCoreApplication::translate("EleccionBD", "Base de datos");
}

QString notaClave()
{
    return QCoreApplication::translate(
        "EleccionBD", "La contraseña no se escribe aquí ni se guarda: se toma del archivo ~/.pgpass, "
                      "del archivo de servicios de PostgreSQL o de la variable PGPASSWORD.");
}

bool hayVariableEntorno()
{
    return !variableEntorno().isEmpty();
}

QString notaEntorno()
{
    // Empty when the variable is unset, so the window can show the result without checking first.
    if (!hayVariableEntorno())
        return QString();
    QString error;
    // The note reports what DestinoBDs::actual resolves, not the raw variable: it names the
    // resolved destination, or says the value is not valid when none resolves.
    const std::optional<DestinoBD> d = DestinoBDs::actual(&error);
    if (!d)
        return QCoreApplication::translate("EleccionBD",
                                           "La variable de entorno VOLTRIX_DB está definida y no es válida: "
                                           "manda sobre lo que muestra esta ventana mientras esté definida.");
    return QCoreApplication::translate(
               "EleccionBD", "La variable de entorno VOLTRIX_DB está definida y el programa trabaja "
                             "con %1: manda sobre lo que muestra esta ventana mientras esté definida.")
        .arg(DestinoBDs::describir(*d));
}

bool probar(const DestinoBD& d, QString* mensaje)
{
    bool ok = false;
    QString texto;
    {
        // The test connection lives only inside this block and is closed before its message is
        // reworked.
        Conexion prueba;
        ok = prueba.abrirDestino(d, true);
        texto =
            ok ? QCoreApplication::translate("EleccionBD", "La conexión es correcta.") : prueba.ultimoError();
        prueba.cerrar();
    }
    // A SQLite failure whose text does not already name the file gets the described destination
    // put in front ("No se puede abrir <destination>: <driver text>"), so the user sees which file
    // failed.
    if (!ok && d.motor == Motor::SQLite && !texto.contains(d.archivo))
        texto = QCoreApplication::translate("EleccionBD", "No se puede abrir %1: %2")
                    .arg(DestinoBDs::describir(d), texto);
    // mensaje may be null when only the outcome is wanted.
    if (mensaje)
        *mensaje = texto;
    return ok;
}

Resultado aplicar(const DestinoBD& nuevo, const Pasos& pasos, QString* mensaje)
{
    // Every exit writes *mensaje through this, even with empty text for no change or cancel, so
    // the caller never keeps an earlier message.
    auto decir = [&](const QString& m) {
        if (mensaje)
            *mensaje = m;
    };
    // Read before anything is saved: it is both the point of comparison and the destination
    // restored if start-up on the new one fails.
    const DestinoBD anterior = DestinoBDs::guardado();
    if (hayVariableEntorno()) {
        // This process keeps working where the variable says; the choice
        // counts once it is no longer set.
        DestinoBDs::guardar(nuevo);
        decir(QCoreApplication::translate(
            "EleccionBD", "Se ha guardado la configuración. Mientras la variable de entorno VOLTRIX_DB "
                          "esté definida, el programa seguirá trabajando con la base de datos que ella "
                          "indica."));
        return Resultado::SoloGuardada;
    }
    // The password is removed before comparing, testing and saving here, so two destinations that
    // differ only in it count as unchanged.
    DestinoBD sinClave = nuevo;
    sinClave.clave.clear();
    if (sinClave == anterior) {
        decir(QString());
        return Resultado::SinCambios;
    }
    QString motivo;
    // The test runs before any window is closed or state reset, so a destination that cannot be
    // opened leaves the program as it was.
    if (!probar(sinClave, &motivo)) {
        decir(motivo + QCoreApplication::translate("EleccionBD", "\n\nNo se ha cambiado la base de datos."));
        return Resultado::Rechazada;
    }
    // A missing callback counts as consent; a false answer stops here with nothing closed.
    if (pasos.confirmarCierre && !pasos.confirmarCierre()) {
        decir(QString());
        return Resultado::Cancelada;
    }
    if (pasos.cerrarVentanas)
        pasos.cerrarVentanas();
    // Nothing of the previous database stays current.
    Module1::ReiniciarValores();
    // Values and main state are reset, then the choice is saved, so that IniciarEstado, run next,
    // finds the new destination saved.
    EstadoPrincipal::instancia().alIniciar();
    DestinoBDs::guardar(sinClave);
    QString error;
    if (Module1::IniciarEstado(&error, false)) {
        decir(QCoreApplication::translate("EleccionBD", "Ahora el programa trabaja con %1.")
                  .arg(DestinoBDs::describir(sinClave)));
        return Resultado::Aplicada;
    }
    // The previous destination is saved again and start-up is rerun on it. The message then says
    // whether the program still works on it or could not reopen it either.
    DestinoBDs::guardar(anterior);
    QString deNuevo;
    const bool vuelta = Module1::IniciarEstado(&deNuevo, false);
    const QString m =
        error +
        (vuelta ? QCoreApplication::translate("EleccionBD", "\n\nNo se ha cambiado la base de datos: se "
                                                            "sigue trabajando con %1.")
                      .arg(DestinoBDs::describir(anterior))
                : QCoreApplication::translate("EleccionBD", "\n\nNo se ha cambiado la base de datos, pero "
                                                            "tampoco se puede abrir la anterior: %1")
                      .arg(deNuevo));
    decir(m);
    return Resultado::Rechazada;
}

bool iniciar(const std::function<void()>& corregir)
{
    // Each pass reads the destination again, so whatever corregir changed is what the next attempt
    // uses.
    for (;;) {
        QString motivo;
        const std::optional<DestinoBD> destino = DestinoBDs::actual(&motivo);
        // The message sends the user to VOLTRIX_DB, so no correction through the window is offered
        // and start-up ends here.
        if (!destino) {
            RegistrarError({-2147467259, motivo}, QStringLiteral("..."), QStringLiteral("Module1"),
                           QStringLiteral("Main"), 30, false);
            avisos().mensaje(motivo + QCoreApplication::translate(
                                          "EleccionBD",
                                          "\n\nCorrija o quite la variable de entorno VOLTRIX_DB y "
                                          "vuelva a abrir el programa."),
                             programa(), Icono::Critico);
            return false;
        }
        // The data root's file keeps the start-up it always had: the log
        // entry of a failure is shown.
        if (destino->motor == Motor::SQLite)
            return Module1::IniciarEstado(&motivo, true);
        if (Module1::IniciarEstado(&motivo, false))
            return true;
        // The failure is in the log; the user reads it plainly here.
        if (hayVariableEntorno() || !corregir) {
            avisos().mensaje(
                mayuscula(motivo) +
                    (hayVariableEntorno()
                         ? QCoreApplication::translate(
                               "EleccionBD", "\n\nLa base de datos la indica la variable de entorno "
                                             "VOLTRIX_DB: corríjala o quítela y vuelva a abrir el "
                                             "programa.")
                         : QString()),
                programa(), Icono::Critico);
            return false;
        }
        const Respuesta r = avisos().mensaje(
            mayuscula(motivo) + QCoreApplication::translate("EleccionBD",
                                                            "\n\n¿Desea corregir la conexión en la ventana "
                                                            "«Base de datos»? Si responde No, el programa "
                                                            "se cerrará."),
            programa(), Icono::Exclamacion, Botones::SiNo);
        // Any answer other than Sí ends the program.
        if (r != Respuesta::Si)
            return false;
        // After the window closes, the loop starts over. The number of attempts has no limit while
        // the user keeps answering Sí.
        corregir();
    }
}

} // namespace EleccionBD
