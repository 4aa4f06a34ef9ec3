// The data root's file: a save that returned survives the process being
// killed at once, and a data root that cannot be written still opens for
// reading (the write-ahead log's side files cannot be made there).
#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "installation/RegistroInstalacion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray huella(const QString& archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestDurabilidad : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (enPostgresql())
            QSKIP("Solo SQLite: el archivo Voltrix.mdb de la carpeta de datos");
    }

    // A save, then SIGKILL the moment it returns (no close, no clean-up):
    // the installation is there at the next start.
    void guardadoSobreviveAlKill()
    {
        Entorno e;
        Module1::LiberarEstado();
        int tubo[2];
        QVERIFY(pipe(tubo) == 0);
        const pid_t hijo = fork();
        QVERIFY(hijo >= 0);
        if (hijo == 0) {
            close(tubo[0]);
            Conexion c;
            if (!c.abrirActual(false))
                _exit(2);
            DatosInstalacion d;
            d.cajas[1] = QStringLiteral("GUARDADA ANTES DEL KILL");
            d.pisos[0][0] = QStringLiteral("PORTAL 1");
            int id = 0;
            ErrorGuardar err;
            if (!guardarInstalacion(c, d, &id, {}, &err))
                _exit(3);
            if (write(tubo[1], &id, sizeof id) != sizeof id)
                _exit(4);
            raise(SIGKILL);
            _exit(5);
        }
        close(tubo[1]);
        int id = 0;
        const ssize_t leido = read(tubo[0], &id, sizeof id);
        close(tubo[0]);
        int estado = 0;
        QCOMPARE(waitpid(hijo, &estado, 0), hijo);
        QVERIFY2(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL, qPrintable(QString::number(estado)));
        QCOMPARE(leido, ssize_t(sizeof id));
        QVERIFY(id > 0);
        // The save was left in the log beside the file, as a crash leaves it.
        QVERIFY(QFile::exists(Rutas::archivoBaseDatos() + QStringLiteral("-wal")));

        QString error;
        QVERIFY2(Module1::IniciarEstado(&error, false), qPrintable(error));
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NombreTitular FROM Instalaciones WHERE idInstalacion=?"), {id})
                .toString(),
            QStringLiteral("GUARDADA ANTES DEL KILL"));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Pisos WHERE idInstalacion=?"), {id}).toInt(),
                 3);
        QCOMPARE(
            valorSql(QStringLiteral("SELECT Version FROM Versiones WHERE idInstalacion=?"), {id}).toInt(), 0);
    }

    // A data root its user cannot write (the administrator is not stopped by
    // permissions, so voltrix-cli runs as "nobody" then): it opens read-only,
    // lists what it holds, and leaves no file behind.
    void carpetaDeSoloLecturaParaSuUsuario()
    {
        Entorno e;
        DatosInstalacion d;
        d.cajas[1] = QStringLiteral("SOLO LECTURA");
        int id = 0;
        ErrorGuardar err;
        QVERIFY(guardarInstalacion(Module1::ConexionBD(), d, &id, {}, &err));
        Module1::LiberarEstado();
        const QString archivo = Rutas::archivoBaseDatos();
        QVERIFY(!QFile::exists(archivo + QStringLiteral("-wal")));
        const QByteArray antes = huella(archivo);

        // Everything readable by anyone, nothing writable.
        const auto leible = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto entrable = leible | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(e.carpetaTemporal(), entrable | QFile::WriteOwner);
        QDirIterator it(e.raiz(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        QStringList carpetas{e.raiz()};
        while (it.hasNext()) {
            const QString ruta = it.next();
            if (it.fileInfo().isDir())
                carpetas << ruta;
            else
                QFile::setPermissions(ruta, leible);
        }
        for (const QString& c : std::as_const(carpetas))
            QFile::setPermissions(c, entrable);
        const QString ajustes = e.carpetaTemporal() + QStringLiteral("/ajustes-otro");
        QVERIFY(QDir().mkpath(ajustes));
        QFile::setPermissions(ajustes, entrable | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther);

        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), ajustes));
        const QString cli = qEnvironmentVariable("VOLTRIX_CLI");
        if (geteuid() == 0)
            p.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), QStringLiteral("--"), cli, QStringLiteral("listar")});
        else
            p.start(cli, {QStringLiteral("listar")});
        QVERIFY(p.waitForFinished(60000));
        const QString salida = QString::fromUtf8(p.readAllStandardOutput());
        const QString errores = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(errores));
        QVERIFY2(salida.contains(QStringLiteral("SOLO LECTURA")), qPrintable(salida + errores));
        QVERIFY(!QFile::exists(archivo + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(archivo + QStringLiteral("-shm")));
        QCOMPARE(huella(archivo), antes);

        for (const QString& c : std::as_const(carpetas))
            QFile::setPermissions(c, entrable | QFile::WriteOwner);
    }
};

QTEST_GUILESS_MAIN(TestDurabilidad)
#include "tst_durabilidad.moc"
