// Choosing the database: the libpq address and the window's boxes as plain
// logic, the "Base de datos" window headless, start-up on a server that
// cannot be reached, and voltrix-cli with such a VOLTRIX_DB. No password ever
// appears in a message, the log or the settings.

#include "Capturas.h"
#include "Entorno.h"
#include "core/EleccionBD.h"
#include "core/Module1.h"
#include "core/frmBaseDatos.h"
#include "core/mdiBT.h"
#include "data/Ajustes.h"
#include "data/Conectar.h"
#include "data/DestinoBD.h"
#include "data/Rutas.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

const QString kClave = QStringLiteral("Secreto-9");

// Restores VOLTRIX_DB as it was when the test began.
struct VariableBD {
    QByteArray antes = qgetenv("VOLTRIX_DB");
    bool habia = qEnvironmentVariableIsSet("VOLTRIX_DB");
    explicit VariableBD(const QString& valor)
    {
        if (valor.isNull())
            qunsetenv("VOLTRIX_DB");
        else
            qputenv("VOLTRIX_DB", valor.toUtf8());
    }
    ~VariableBD()
    {
        if (habia)
            qputenv("VOLTRIX_DB", antes);
        else
            qunsetenv("VOLTRIX_DB");
    }
};

// A socket folder where no server listens: refused at once.
QString sinServidor(const Entorno& e)
{
    return e.carpetaTemporal() + QStringLiteral("/sin-servidor");
}

// Whether any file under dir holds texto.
bool algunArchivoContiene(const QString& dir, const QString& texto)
{
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto.toUtf8()))
            return true;
    }
    return false;
}

void guardarPg(const QString& servidor)
{
    DestinoBD d;
    d.motor = Motor::PostgreSQL;
    d.servidor = servidor;
    d.base = QStringLiteral("voltrix");
    d.usuario = QStringLiteral("ana");
    DestinoBDs::guardar(d);
}

} // namespace

class TestBaseDatos : public QObject {
    Q_OBJECT
private slots:
    void leerUri_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<int>("puerto");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("opciones");
        QTest::addColumn<QString>("error"); // part of the message; empty: accepted

        QTest::newRow("socket") << "postgresql:///voltrix?host=/var/run/postgresql&user=ana"
                                << "/var/run/postgresql" << 0 << "voltrix"
                                << "ana"
                                << ""
                                << ""
                                << "";
        QTest::newRow("servidor y puerto") << "postgresql://ana@bd.ibaizabal.eus:5433/voltrix"
                                           << "bd.ibaizabal.eus" << 5433 << "voltrix"
                                           << "ana"
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("postgres://") << "POSTGRES://servidor/v"
                                     << "servidor" << 0 << "v"
                                     << ""
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("IPv6") << "postgresql://[::1]:5432/voltrix"
                              << "::1" << 5432 << "voltrix"
                              << ""
                              << ""
                              << ""
                              << "";
        QTest::newRow("IPv6 sin puerto") << "postgresql://ana@[fe80::1]/voltrix"
                                         << "fe80::1" << 0 << "voltrix"
                                         << "ana"
                                         << ""
                                         << ""
                                         << "";
        QTest::newRow("codificado") << "postgresql://ana%40firma:Secreto%2D9@servidor/base%20uno"
                                    << "servidor" << 0 << "base uno"
                                    << "ana@firma" << kClave << ""
                                    << "";
        QTest::newRow("clave en la consulta") << "postgresql://s/v?password=Secreto-9&sslmode=require"
                                              << "s" << 0 << "v"
                                              << "" << kClave << "sslmode=require"
                                              << "";
        QTest::newRow("puerto en la consulta") << "postgresql://s/v?port=6000&connect_timeout=3"
                                               << "s" << 6000 << "v"
                                               << ""
                                               << ""
                                               << "connect_timeout=3"
                                               << "";
        QTest::newRow("sin base") << "postgresql://servidor:5432"
                                  << "" << 0 << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "no dice el nombre de la base de datos";
        QTest::newRow("sin base, con barra") << "postgresql://servidor/"
                                             << "" << 0 << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "no dice el nombre de la base de datos";
        QTest::newRow("puerto no numérico") << "postgresql://servidor:cinco/v"
                                            << "" << 0 << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "puerto de la base de datos no es válido";
        QTest::newRow("puerto fuera de rango") << "postgresql://servidor:70000/v"
                                               << "" << 0 << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "puerto de la base de datos no es válido";
        QTest::newRow("puerto cero") << "postgresql://s/v?port=0"
                                     << "" << 0 << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "puerto de la base de datos no es válido";
        QTest::newRow("parámetro rechazado") << "postgresql://s/v?options=-c%20search_path%3Dx"
                                             << "" << 0 << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "parámetro que no se admite: options";
        QTest::newRow("valor que cierra el parámetro") << "postgresql://s/v?sslmode=require%27%20host%3Dotro"
                                                       << "" << 0 << ""
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "parámetro sslmode";
        // A control character ends a value inside libpq and starts another
        // parameter the program never saw.
        QTest::newRow("tabulador en un valor")
            << "postgresql://s/v?application_name=x%09dbname=otra"
            << "" << 0 << ""
            << ""
            << ""
            << ""
            << "caracteres de control (tabulador, salto de línea...) en un "
               "parámetro: application_name";
        QTest::newRow("salto de línea en un valor")
            << "postgresql://s/v?application_name=x%0Aoptions=-cstatement_timeout=1"
            << "" << 0 << ""
            << ""
            << ""
            << ""
            << "caracteres de control";
        QTest::newRow("retorno en un valor") << "postgresql://s/v?sslmode=require%0D"
                                             << "" << 0 << ""
                                             << ""
                                             << ""
                                             << ""
                                             << "caracteres de control";
        QTest::newRow("control en la base") << "postgresql://s/v%01"
                                            << "" << 0 << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "caracteres de control";
        QTest::newRow("tabulador en el usuario") << "postgresql:///v?host=/tmp&user=ana%09x"
                                                 << "" << 0 << ""
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "caracteres de control";
        QTest::newRow("dos servidores") << "postgresql://a,b/v"
                                        << "" << 0 << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "solo puede nombrar un servidor";
        QTest::newRow("otro esquema") << "mysql://s/v"
                                      << "" << 0 << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "debe empezar por postgresql://";
        QTest::newRow("IPv6 sin cerrar") << "postgresql://[::1/v"
                                         << "" << 0 << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "dirección del servidor no es válida";
    }

    void leerUri()
    {
        QFETCH(QString, uri);
        QFETCH(QString, error);
        QString motivo;
        const std::optional<DestinoBD> d = DestinoBDs::leerUri(uri, &motivo);
        if (!error.isEmpty()) {
            QVERIFY(!d);
            QVERIFY2(motivo.contains(error), qPrintable(motivo));
            return;
        }
        QVERIFY2(d, qPrintable(motivo));
        QTEST(d->servidor, "servidor");
        QTEST(d->puerto, "puerto");
        QTEST(d->base, "base");
        QTEST(d->usuario, "usuario");
        QTEST(d->clave, "clave");
        QTEST(d->opciones, "opciones");
        QCOMPARE(d->motor, Motor::PostgreSQL);

        // What the program writes and shows never carries the password, and
        // reads back as the same destination without it.
        const QString escrita = DestinoBDs::uri(*d);
        QVERIFY2(!escrita.contains(QStringLiteral("Secreto")), qPrintable(escrita));
        QVERIFY(!DestinoBDs::describir(*d).contains(QStringLiteral("Secreto")));
        DestinoBD sinClave = *d;
        sinClave.clave.clear();
        const std::optional<DestinoBD> otra = DestinoBDs::leerUri(escrita, &motivo);
        QVERIFY2(otra, qPrintable(escrita + QStringLiteral(": ") + motivo));
        QCOMPARE(DestinoBDs::uri(*otra), escrita);
        QCOMPARE(*otra, sinClave);
    }

    // A password is never quoted back, whole or in part, even when a special
    // character left unencoded in it cuts the address in the wrong place:
    // the message shows the address with "***" and says how to write it.
    void claveNuncaEnMensajes_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::newRow("barra") << "postgresql://ana:Xq7/Zw9k@servidor/voltrix";
        QTest::newRow("barra y puerto") << "postgresql://ana:Xq7/Zw9k@servidor:5432/voltrix";
        QTest::newRow("barra que parece puerto") << "postgresql://ana:4312/9876@servidor/voltrix";
        QTest::newRow("interrogación") << "postgresql://ana:Xq7?Zw9k@servidor/voltrix";
        QTest::newRow("almohadilla") << "postgresql://ana:Xq7#Zw9k@servidor/voltrix";
        QTest::newRow("parámetro con &") << "postgresql://servidor/voltrix?user=ana&password=Xq7&Zw9k=1";
        // The parameter's name as libpq reads it, decoded; every secret libpq
        // hides; and a spelling refused as unknown.
        QTest::newRow("nombre codificado")
            << "postgresql:///voltrix?host=/tmp&user=u&pass%77ord=Xq7Zw9k&bogus=1";
        QTest::newRow("nombre todo codificado")
            << "postgresql:///voltrix?%70%61%73%73%77%6F%72%64=Xq7Zw9k&bogus=1";
        QTest::newRow("clave del certificado") << "postgresql://servidor/voltrix?sslpassword=Xq7Zw9k";
        QTest::newRow("mayúsculas") << "postgresql://servidor/voltrix?PASSWORD=Xq7Zw9k";
        QTest::newRow("clave con control") << "postgresql://servidor/voltrix?password=Xq7%09Zw9k";
    }

    void claveNuncaEnMensajes()
    {
        QFETCH(QString, uri);
        QString motivo;
        QVERIFY(!DestinoBDs::leerUri(uri, &motivo));
        for (const char* parte : {"Xq7", "Zw9k", "4312", "9876"})
            QVERIFY2(!motivo.contains(QLatin1String(parte)), qPrintable(motivo));
        QVERIFY2(motivo.contains(QLatin1String("***")), qPrintable(motivo));
        QVERIFY2(motivo.contains(QLatin1String("deben ir codificados con %")), qPrintable(motivo));
        QVERIFY(!DestinoBDs::sinClave(uri).contains(QLatin1String("Zw9k")));

        // Written as asked, the same password is read whole.
        const std::optional<DestinoBD> d = DestinoBDs::leerUri(
            QStringLiteral("postgresql://ana:Xq7%2FZw9k%3F%23@servidor/voltrix"), &motivo);
        QVERIFY2(d, qPrintable(motivo));
        QCOMPARE(d->clave, QStringLiteral("Xq7/Zw9k?#"));
        QCOMPARE(d->servidor, QStringLiteral("servidor"));
    }

    void desdeCampos_data()
    {
        QTest::addColumn<bool>("postgresql");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("puerto");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("puertoLeido");
        QTest::addColumn<QString>("error");

        QTest::newRow("sqlite") << false << "ignorado"
                                << "x"
                                << "" << 0 << "";
        QTest::newRow("puerto vacío") << true << ""
                                      << ""
                                      << "voltrix" << 0 << "";
        QTest::newRow("puerto con espacios") << true << " bd "
                                             << " 5433 "
                                             << " voltrix " << 5433 << "";
        QTest::newRow("socket") << true << "/run/postgresql"
                                << ""
                                << "voltrix" << 0 << "";
        QTest::newRow("puerto cero") << true << "bd"
                                     << "0"
                                     << "voltrix" << 0 << "El puerto debe ser";
        QTest::newRow("puerto grande") << true << "bd"
                                       << "65536"
                                       << "voltrix" << 0 << "El puerto debe ser";
        QTest::newRow("puerto con letras") << true << "bd"
                                           << "54a"
                                           << "voltrix" << 0 << "El puerto debe ser";
        QTest::newRow("puerto con signo") << true << "bd"
                                          << "+5432"
                                          << "voltrix" << 0 << "El puerto debe ser";
        QTest::newRow("puerto negativo") << true << "bd"
                                         << "-1"
                                         << "voltrix" << 0 << "El puerto debe ser";
        QTest::newRow("sin base") << true << "bd"
                                  << ""
                                  << "  " << 0 << "Escriba el nombre de la base de datos";
        QTest::newRow("salto de línea") << true << "bd\nhost=otro"
                                        << ""
                                        << "voltrix" << 0 << "saltos de línea";
    }

    void desdeCampos()
    {
        QFETCH(bool, postgresql);
        QFETCH(QString, servidor);
        QFETCH(QString, puerto);
        QFETCH(QString, base);
        QFETCH(QString, error);
        Entorno e(false);
        DestinoBDs::Campos c{postgresql, servidor, puerto, base, QStringLiteral("ana")};
        QString motivo;
        const std::optional<DestinoBD> d = DestinoBDs::desdeCampos(c, &motivo);
        if (!error.isEmpty()) {
            QVERIFY(!d);
            QVERIFY2(motivo.contains(error), qPrintable(motivo));
            return;
        }
        QVERIFY2(d, qPrintable(motivo));
        if (!postgresql) {
            QCOMPARE(d->motor, Motor::SQLite);
            QCOMPARE(d->archivo, Rutas::archivoBaseDatos());
            QCOMPARE(*d, DestinoBDs::guardado());
            return;
        }
        QCOMPARE(d->servidor, servidor.trimmed());
        QCOMPARE(d->base, base.trimmed());
        QTEST(d->puerto, "puertoLeido");
        // Saved and read back, it shows the same boxes.
        DestinoBDs::guardar(*d);
        QCOMPARE(DestinoBDs::guardado(), *d);
        const DestinoBDs::Campos vuelta = DestinoBDs::campos(*d);
        QCOMPARE(DestinoBDs::desdeCampos(vuelta, &motivo), d);
    }

    // The window as the user meets it: the file shown read-only, the server
    // boxes only for PostgreSQL, no password box, and a test of a server that
    // does not listen answered with the reason.
    void ventanaProbar()
    {
        Entorno e;
        VariableBD sin{QString()};
        frmBaseDatos f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.optMotor[0]->isChecked());
        QVERIFY(f.txtArchivo->isReadOnly());
        QCOMPARE(f.txtArchivo->text(), QDir::toNativeSeparators(Rutas::archivoBaseDatos()));
        QVERIFY(!f.txtServidor->isEnabled() && !f.txtBase->isEnabled());
        QVERIFY(f.lblEntorno->isHidden());
        QVERIFY(f.lblClave->text().contains(QStringLiteral("~/.pgpass")));
        for (QLineEdit* c : f.findChildren<QLineEdit*>())
            QVERIFY2(c->echoMode() == QLineEdit::Normal, qPrintable(c->objectName()));

        // The data root's own file opens.
        f.cmdProbar->click();
        QCOMPARE(e.avisos.ultimo()->texto, QStringLiteral("La conexión es correcta."));
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Informacion);

        f.optMotor[1]->click();
        QVERIFY(f.txtServidor->isEnabled() && !f.txtArchivo->isEnabled());
        f.txtServidor->setText(sinServidor(e));
        f.txtBase->setText(QStringLiteral("voltrix"));
        f.txtUsuario->setText(QStringLiteral("ana"));
        e.avisos.limpiar();
        f.cmdProbar->click();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(
            e.avisos.ultimo()->texto,
            QStringLiteral("No se puede conectar con la base de datos voltrix del servidor %1 (usuario ana): "
                           "el servidor no está en marcha o no admite conexiones.")
                .arg(sinServidor(e)));
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Base de datos"));

        // A wrong box is said before anything is tried.
        f.txtPuerto->setText(QStringLiteral("99999"));
        f.cmdProbar->click();
        QCOMPARE(e.avisos.ultimo()->texto, QStringLiteral("El puerto debe ser un número entre 1 y 65535."));
    }

    // "&Aceptar" from the menu: a server that cannot be reached changes
    // nothing; the same choice closes quietly.
    void ventanaAceptarDesdeMenu()
    {
        Entorno e;
        VariableBD sin{QString()};
        mdiBT principal;
        QAction* menu = principal.menu(QStringLiteral("mnuBaseDatos"));
        QVERIFY(menu);
        QCOMPARE(menu->text(), QStringLiteral("&Base de datos"));
        QVERIFY(principal.menu(QStringLiteral("mnuConf"))->menu()->actions().contains(menu));
        menu->trigger();
        auto* f = principal.ventana<frmBaseDatos>(QStringLiteral("frmBaseDatos"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Base de datos"));

        Module1::IdInstalacionActual = 5;
        f->optMotor[1]->click();
        f->txtServidor->setText(sinServidor(e));
        f->txtBase->setText(QStringLiteral("voltrix"));
        f->cmdAceptar->click();
        QVERIFY(e.avisos.ultimo()->texto.contains(QStringLiteral("el servidor no está en marcha")));
        QVERIFY(e.avisos.ultimo()->texto.endsWith(QStringLiteral("No se ha cambiado la base de datos.")));
        QCOMPARE(DestinoBDs::guardado().motor, Motor::SQLite);
        QCOMPARE(Module1::IdInstalacionActual, 5); // nothing was reset
        QVERIFY(Module1::ConexionBD().abierta() || Module1::ConexionBD().abrirActual(false));
        QCOMPARE(Module1::ConexionBD().motor(), Motor::SQLite);
        QVERIFY(principal.ventana(QStringLiteral("frmBaseDatos")));

        e.avisos.limpiar();
        f->optMotor[0]->click();
        f->cmdAceptar->click();
        QVERIFY(e.avisos.vistos.isEmpty());
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmBaseDatos")));
        Module1::IdInstalacionActual = 0;
    }

    // With VOLTRIX_DB set the window says it rules, never shows its password,
    // and "&Aceptar" only keeps the choice for later: without the password.
    void ventanaConVariableDeEntorno()
    {
        Entorno e;
        VariableBD var{QStringLiteral("postgresql://ana:%1@/voltrix?host=%2").arg(kClave, sinServidor(e))};
        frmBaseDatos f;
        QVERIFY(!f.lblEntorno->isHidden());
        QVERIFY(f.lblEntorno->text().contains(QStringLiteral("VOLTRIX_DB")));
        QVERIFY(f.lblEntorno->text().contains(QStringLiteral("la base de datos voltrix del servidor")));
        QVERIFY(!f.lblEntorno->text().contains(kClave));
        QVERIFY(f.optMotor[0]->isChecked()); // what is stored, not the variable

        f.optMotor[1]->click();
        f.txtServidor->setText(QStringLiteral("bd.ibaizabal.eus"));
        f.txtPuerto->setText(QStringLiteral("5433"));
        f.txtBase->setText(QStringLiteral("voltrix"));
        f.txtUsuario->setText(QStringLiteral("ana"));
        f.cmdAceptar->click();
        QVERIFY(e.avisos.ultimo()->texto.contains(QStringLiteral("Se ha guardado la configuración")));
        const DestinoBD g = DestinoBDs::guardado();
        QCOMPARE(g.motor, Motor::PostgreSQL);
        QCOMPARE(g.servidor, QStringLiteral("bd.ibaizabal.eus"));
        QCOMPARE(g.puerto, 5433);
        QVERIFY(g.clave.isEmpty());

        // A password that came in the variable is not written anywhere.
        DestinoBDs::guardar(*DestinoBDs::actual());
        QVERIFY(!algunArchivoContiene(e.carpetaTemporal(), kClave));

        // An unreadable variable is said in the window too.
        qputenv("VOLTRIX_DB", "postgresql://servidor/v?options=x");
        QVERIFY(EleccionBD::notaEntorno().contains(QStringLiteral("no es válida")));
    }

    // Start-up on a stored server that does not listen: the reason, then the
    // choice of correcting it (and trying again) or ending.
    void inicioServidorInalcanzable()
    {
        Entorno e;
        VariableBD sin{QString()};
        guardarPg(sinServidor(e));
        int correcciones = 0;
        e.avisos.respuestas = {Respuesta::Si, Respuesta::No};
        QVERIFY(!EleccionBD::iniciar([&] { ++correcciones; }));
        QCOMPARE(correcciones, 1);
        QCOMPARE(e.avisos.vistos.size(), 2);
        const auto& pregunta = e.avisos.vistos.first();
        QCOMPARE(pregunta.botones, Botones::SiNo);
        QCOMPARE(pregunta.titulo, QStringLiteral("Instalaciones BT"));
        QVERIFY2(pregunta.texto.startsWith(
                     QStringLiteral("No se puede conectar con la base de datos voltrix del "
                                    "servidor %1 (usuario ana): el servidor no está en marcha")
                         .arg(sinServidor(e))),
                 qPrintable(pregunta.texto));
        QVERIFY(pregunta.texto.contains(QStringLiteral("«Base de datos»")));
        QVERIFY(e.registro().contains(QStringLiteral("el servidor no está en marcha")));

        // Corrected in the window (here: back to the data root's file), start-up goes on.
        e.avisos.limpiar();
        e.avisos.respuestas = {Respuesta::Si};
        QVERIFY(EleccionBD::iniciar([&] {
            frmBaseDatos f;
            f.enInicio = true;
            QSignalSpy cerrada(&f, &frmBaseDatos::cerrada);
            f.show();
            f.optMotor[0]->click();
            f.cmdAceptar->click();
            QCOMPARE(cerrada.size(), 1);
            QCOMPARE(cerrada.first().first().toBool(), true);
        }));
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(Module1::ConexionBD().abrirActual(false));
        QCOMPARE(Module1::ConexionBD().motor(), Motor::SQLite);
    }

    // A server named by VOLTRIX_DB cannot be corrected in the window: the
    // message says what to do; the password in it is never shown nor logged.
    void inicioConVariableDeEntorno_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("inalcanzable") << "postgresql://ana:%1@/voltrix?host=%2"
                                      << "el servidor no está en marcha o no admite conexiones.";
        QTest::newRow("ilegible") << "postgresql://ana:%1@servidor:puerto/voltrix?x=%2"
                                  << "La variable VOLTRIX_DB no es válida: el puerto";
        QTest::newRow("contraseña con barra") << "postgresql://ana:%1/Zw9k@servidor/voltrix?x=%2"
                                              << "deben ir codificados con %";
    }

    void inicioConVariableDeEntorno()
    {
        QFETCH(QString, uri);
        QFETCH(QString, esperado);
        Entorno e;
        VariableBD var{uri.arg(kClave, sinServidor(e))};
        int correcciones = 0;
        QVERIFY(!EleccionBD::iniciar([&] { ++correcciones; }));
        QCOMPARE(correcciones, 0);
        QCOMPARE(e.avisos.vistos.size(), 1);
        const auto& aviso = e.avisos.vistos.first();
        QCOMPARE(aviso.icono, Icono::Critico);
        QCOMPARE(aviso.botones, Botones::Aceptar);
        QVERIFY2(aviso.texto.contains(esperado), qPrintable(aviso.texto));
        QVERIFY(aviso.texto.contains(QStringLiteral("variable de entorno VOLTRIX_DB")));
        QVERIFY(!aviso.texto.contains(kClave));
        QVERIFY(!e.registro().isEmpty());
        QVERIFY(!e.registro().contains(kClave));
    }

    // voltrix-cli: the help names VOLTRIX_DB; a server that does not listen
    // ends the command with the reason and code 1, never the password.
    void cli()
    {
        Entorno e;
        QProcessEnvironment env = entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes-cli"));
        QProcess ayuda;
        ayuda.setProcessEnvironment(env);
        ayuda.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("--help")});
        QVERIFY(ayuda.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(ayuda.readAllStandardOutput()).contains(QStringLiteral("VOLTRIX_DB")));

        env.insert(QStringLiteral("VOLTRIX_DB"),
                   QStringLiteral("postgresql://ana:%1@/voltrix?host=%2").arg(kClave, sinServidor(e)));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("listar")});
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("No se puede conectar con la base de datos voltrix")),
                 qPrintable(err));
        QVERIFY(err.contains(QStringLiteral("el servidor no está en marcha")));
        QVERIFY(!err.contains(kClave));
        QVERIFY(p.readAllStandardOutput().isEmpty());

        // A password under an encoded name, in an address refused for
        // another parameter: neither the message nor the error log has it.
        env.insert(QStringLiteral("VOLTRIX_DB"), QStringLiteral("postgresql:///voltrix?host=") +
                                                     sinServidor(e) + QStringLiteral("&user=u&pass%77ord=") +
                                                     kClave + QStringLiteral("&bogus=1"));
        QProcess q;
        q.setProcessEnvironment(env);
        q.start(qEnvironmentVariable("VOLTRIX_CLI"), {QStringLiteral("listar")});
        QVERIFY(q.waitForFinished(30000));
        const QString errq = QString::fromUtf8(q.readAllStandardError());
        QCOMPARE(q.exitCode(), 1);
        QVERIFY2(errq.contains(QStringLiteral("parámetro que no se admite")) &&
                     errq.contains(QStringLiteral("pass%77ord=***")),
                 qPrintable(errq));
        QVERIFY2(!errq.contains(kClave), qPrintable(errq));
        QVERIFY(!e.registro().contains(kClave));
    }

    // On the test server (by hand: VOLTRIX_PRUEBA_PG set): "&Aceptar" from
    // the menu moves the program to PostgreSQL, closing the windows and
    // leaving no installation current; the settings hold no password.
    void aceptarCambiaAlServidor()
    {
        if (!enPostgresql())
            QSKIP("Solo con el servidor de pruebas (VOLTRIX_PRUEBA_PG)");
        Entorno e(false);
        const QString uri = qEnvironmentVariable("VOLTRIX_DB");
        VariableBD sin{QString()};
        DestinoBDs::guardar(DestinoBD{});
        QString error;
        QVERIFY2(Module1::IniciarEstado(&error, false), qPrintable(error));
        QCOMPARE(Module1::ConexionBD().motor(), Motor::SQLite);

        mdiBT principal;
        principal.ejecutarComando(QStringLiteral("mnuEmpr"));
        principal.ejecutarComando(QStringLiteral("mnuBaseDatos"));
        auto* f = principal.ventana<frmBaseDatos>(QStringLiteral("frmBaseDatos"));
        QVERIFY(f);
        Module1::IdInstalacionActual = 3;
        f->mostrar(DestinoBDs::campos(*DestinoBDs::leerUri(uri, &error)));
        f->cmdProbar->click();
        QCOMPARE(e.avisos.ultimo()->texto, QStringLiteral("La conexión es correcta."));
        f->cmdAceptar->click();
        QVERIFY2(
            e.avisos.ultimo()->texto.startsWith(QStringLiteral("Ahora el programa trabaja con la base de "
                                                               "datos %1")
                                                    .arg(e.basePg())),
            qPrintable(e.avisos.ultimo()->texto));
        QCOMPARE(Module1::ConexionBD().motor(), Motor::PostgreSQL);
        QCOMPARE(valorSql(QStringLiteral("SELECT current_database()")).toString(), e.basePg());
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QTRY_VERIFY(principal.area()->subWindowList().isEmpty());
        QCOMPARE(DestinoBDs::guardado().motor, Motor::PostgreSQL);
        Module1::LiberarEstado();
    }

    void captura()
    {
        Entorno e;
        VariableBD sin{QString()};
        guardarPg(QStringLiteral("bd.ibaizabal.eus"));
        mdiBT principal;
        principal.resize(900, 600);
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        principal.ejecutarComando(QStringLiteral("mnuBaseDatos"));
        auto* f = principal.ventana<frmBaseDatos>(QStringLiteral("frmBaseDatos"));
        QVERIFY(f);
        QCOMPARE(f->txtServidor->text(), QStringLiteral("bd.ibaizabal.eus"));
        QVERIFY(f->optMotor[1]->isChecked());
        QString motivo;
        QVERIFY2(guardarCaptura(f, QStringLiteral("base-datos.png"), &motivo), qPrintable(motivo));
        QVERIFY2(guardarCaptura(&principal, QStringLiteral("base-datos-principal.png"), &motivo),
                 qPrintable(motivo));
    }
};

QTEST_MAIN(TestBaseDatos)
#include "tst_basedatos.moc"
