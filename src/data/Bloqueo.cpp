/*
 * Keeps at most one lock file per process on the current data root. tomar takes it without waiting
 * and stores the QLockFile with the path it was taken on; soltar releases and forgets both.
 * Calling tomar again on the same root does nothing, while a changed root first releases the old
 * lock. A lock held elsewhere is reported through mensajeEnUso, and any other lock error counts as
 * no permission.
 */
#include "data/Bloqueo.h"

#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <memory>

namespace Bloqueo {

namespace {
std::unique_ptr<QLockFile> actual;
// Compared with archivo() in tomar, so a changed data root leads to taking a new lock.
QString rutaActual;
} // namespace

QString archivo()
{
    return Rutas::carpetaAplicacion() + QStringLiteral("/Voltrix.lock");
}

Estado tomar(QString* mensaje)
{
    const QString ruta = archivo();
    if (actual && rutaActual == ruta)
        return Estado::Tomado;
    soltar();
    QDir().mkpath(Rutas::carpetaAplicacion());
    auto lock = std::make_unique<QLockFile>(ruta);
    // Never stale by age: a copy left open for days still holds its data.
    // A lock whose process no longer runs on this machine is recovered.
    lock->setStaleLockTime(0);
    // A wait of zero returns at once instead of blocking while another copy runs.
    if (lock->tryLock(0)) {
        actual = std::move(lock);
        rutaActual = ruta;
        return Estado::Tomado;
    }
    // Only LockFailedError means another holder; permission or unknown errors fall through to
    // SinPermiso.
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString equipo, aplicacion;
        lock->getLockInfo(&pid, &equipo, &aplicacion);
        if (mensaje)
            *mensaje = mensajeEnUso(Rutas::carpetaAplicacion(), pid, equipo);
        return Estado::EnUso;
    }
    return Estado::SinPermiso;
}

void soltar()
{
    if (actual)
        actual->unlock();
    actual.reset();
    rutaActual.clear();
}

bool tomado()
{
    return actual != nullptr;
}

QString mensajeEnUso(const QString& raiz, qint64 pid, const QString& equipo)
{
    QString quien;
    // A pid of zero means the holder's details could not be read, so no process is named.
    if (pid > 0)
        quien = equipo.isEmpty() ? QCoreApplication::translate("Bloqueo", " (proceso %1)").arg(pid)
                                 : QCoreApplication::translate("Bloqueo", " (proceso %1 en el equipo %2)")
                                       .arg(pid)
                                       .arg(equipo);
    return QCoreApplication::translate(
               "Bloqueo", "Otra copia de Instalaciones BT%1 está trabajando con la carpeta de datos %2.\n"
                          "Solo una copia puede usar los mismos datos a la vez: ciérrela antes de "
                          "continuar.")
        .arg(quien, QDir::toNativeSeparators(raiz));
}

} // namespace Bloqueo
