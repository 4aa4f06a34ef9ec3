// The update command end to end against a small HTTP server on 127.0.0.1:
// the window's download, ready and done states, what is asked of the server,
// the messages when nothing is new or the server fails, and voltrix-cli.

#include "Capturas.h"
#include "Entorno.h"
#include "ServidorPrueba.h"
#include "core/Ayuda.h"
#include "core/frmDirecciones.h"
#include "core/mdiBT.h"
#include "data/Rutas.h"
#include "update/ActualizacionTablas.h"
#include "update/ConecInet.h"
#include "update/frmAviso.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

void conConexion(bool si)
{
    PonerSondaConexion([si](FalloConexion*) { return si; });
}

int celda(frmAviso* f, int fila, int columna)
{
    return f->msfEstad->item(fila, columna + 1)->text().toInt();
}

} // namespace

class TestAvisoWeb : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { PonerSondaConexion({}); }

    void descargaYAplicacion()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00008.txt"), "15/03/2006,Provincia,M,48,BIZKAIA B,16\n");
        servidor.poner(QStringLiteral("00009.txt"), "16/03/2006,Calles,A,48,20,1,7,GRAN VIA,CL\r\n"
                                                    "16/03/2006,Calles,A,48,20,1,8,ERCILLA,CL\r\n");
        servidor.poner(QStringLiteral("00010.txt"), "17/03/2006,Suministradora,B,R1-001\n17/03/2006,,,\n");
        servidor.poner(QStringLiteral("00012.txt"), "18/03/2006,Provincia,B,1\n"); // after a gap: never asked
        Actualizacion::ponerDireccionBase(servidor.base());
        valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='00007'"));
        conConexion(true);

        mdiBT principal;
        principal.resize(1000, 700);
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Actualización Web"));
        QVERIFY(!f->OKButton->isEnabled());
        QVERIFY(f->lblInforme->text().startsWith(QStringLiteral("Se está descargando")));
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);

        QCOMPARE(servidor.pedidos,
                 QStringList(
                     {QStringLiteral("/html/dorvan/00008.txt"), QStringLiteral("/html/dorvan/00009.txt"),
                      QStringLiteral("/html/dorvan/00010.txt"), QStringLiteral("/html/dorvan/00011.txt")}));
        QCOMPARE(Actualizacion::ficherosPendientes(Actualizacion::carpetaTemporal()).size(), 3);
        QVERIFY(f->OKButton->isEnabled());
        QCOMPARE(f->OKButton->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(f->lblTituloFichero->text(), QStringLiteral("Actualizando fichero:"));
        QVERIFY(f->lblNumficheros->isHidden());
        QVERIFY(f->lblInforme->text().startsWith(QStringLiteral("A continuación se actualizarán")));
        QVERIFY(!f->Timer1->isActive());
        const int alturaPreparado = f->height();

        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(f->estado(), frmAviso::Estado::Terminado);
        QCOMPARE(f->OKButton->text(), QStringLiteral("&Salir"));
        QVERIFY(f->OKButton->isEnabled());
        QVERIFY(f->height() > alturaPreparado);
        QCOMPARE(f->lblInforme->text(), QStringLiteral("Se ha actualizado la información correctamente"));
        QCOMPARE(f->pgbBarra->value(), 100);
        QCOMPARE(celda(f, Actualizacion::Provincias, Actualizacion::Cambios), 1);
        QCOMPARE(celda(f, Actualizacion::Calles, Actualizacion::Altas), 2);
        QCOMPARE(celda(f, Actualizacion::Suministradoras, Actualizacion::Bajas), 1);
        QCOMPARE(f->msfEstad->item(4, 0)->text(), QStringLiteral("Tipos Instalación"));
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00010"));
        QCOMPARE(valorSql(QStringLiteral("SELECT FechaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("2006-03-17"));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES")).toInt(), 2);
        QVERIFY(Actualizacion::ficherosPendientes(Actualizacion::carpetaTemporal()).isEmpty());
        QVERIFY(e.avisos.vistos.isEmpty());

        QString motivo;
        QVERIFY2(guardarCaptura(f->parentWidget(), QStringLiteral("actualizacion-web.png"), &motivo),
                 qPrintable(motivo));

        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmAviso")));

        // Run again: file 11 is asked for, nothing is new.
        servidor.pedidos.clear();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        QTRY_VERIFY_WITH_TIMEOUT(!principal.ventana(QStringLiteral("frmAviso")), 10000);
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("/html/dorvan/00011.txt")});
        QVERIFY(e.avisos.ultimo());
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Información actualizada"));
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral("Su sistema está actualizado con los ficheros de la "
                                "Web. No hace falta que se descargue nada."));
    }

    // A file that fails part-way stays in Temporal and the window says so;
    // a server that fails is no "up to date".
    void fallos()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00001.txt"),
                       "15/03/2006,Provincia,B,48\n15/03/2006,a,b,c,d,e,f,g,h,i,j,k,l,"
                       "m,n,o\n");
        servidor.poner(QStringLiteral("00002.txt"), "15/03/2006,Provincia,B,20\n");
        Actualizacion::ponerDireccionBase(servidor.base());
        conConexion(true);
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(f->estado(), frmAviso::Estado::Terminado);
        QVERIFY(
            f->lblInforme->text().startsWith(QStringLiteral("No se ha podido aplicar el fichero 00001.txt")));
        // The run stops at the failed file: 00002 waits for it.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM PROVINCIA WHERE CODPROVINC IN ('20','48')"))
                     .toInt(),
                 2);
        QCOMPARE(Actualizacion::ficherosPendientes(Actualizacion::carpetaTemporal()).size(), 2);
        QVERIFY(e.registro().contains(QStringLiteral("00001.txt, línea 2")));
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmAviso")));

        // The server answers 500: the user is told, nothing claims to be up
        // to date. The file left over is still offered to apply.
        servidor.estadoError = 500;
        e.avisos.limpiar();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QVERIFY(e.avisos.ultimo());
        QVERIFY(e.avisos.ultimo()->texto.contains(QStringLiteral("500")));
        f->parentWidget()->close();

        // Nothing left and the server gone.
        QFile::remove(QDir(Actualizacion::carpetaTemporal()).filePath(QStringLiteral("00001.txt")));
        QFile::remove(QDir(Actualizacion::carpetaTemporal()).filePath(QStringLiteral("00002.txt")));
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmAviso")));
        servidor.detener();
        e.avisos.limpiar();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        QTRY_VERIFY_WITH_TIMEOUT(!principal.ventana(QStringLiteral("frmAviso")), 10000);
        QVERIFY(e.avisos.ultimo());
        QVERIFY(e.avisos.ultimo()->titulo != QStringLiteral("Información actualizada"));
        QVERIFY(e.avisos.ultimo()->texto.contains(QStringLiteral("No se ha podido descargar")));
    }

    void sinConexion()
    {
        Entorno e;
        conConexion(false);
        mdiBT principal;
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        QVERIFY(!principal.ventana(QStringLiteral("frmAviso")));
        QVERIFY(e.avisos.ultimo());
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Sin Conexión Internet"));
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral(
                     "Debe establecer la conexión con Internet antes de hacer la Actualización de datos."));
    }

    // A file that fails is never skipped: the run stops there with the
    // marker at the last file applied, the next run downloads the failed
    // number again (the server's copy replaces the one kept) and goes on.
    void ficheroFallidoNoSeSalta()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00003.txt"), "15/03/2026,Provincia,M,48,BIZKAIA3,16\n"
                                                    "15/03/2026,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n");
        servidor.poner(QStringLiteral("00004.txt"), "16/03/2026,Provincia,M,20,GIPUZKOA4,16\n");
        Actualizacion::ponerDireccionBase(servidor.base());
        valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='00002'"));
        conConexion(true);
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(f->estado(), frmAviso::Estado::Terminado);
        QVERIFY(f->lblInforme->text() != QStringLiteral("Se ha actualizado la información correctamente"));
        QVERIFY(f->lblInforme->text().contains(QStringLiteral("00003.txt")));
        QVERIFY(f->lblInforme->text().contains(QStringLiteral("registro de errores")));
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00002"));
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='20'")).toString(),
            QStringLiteral("GIPUZKOA"));
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmAviso")));

        // The server's copy is corrected; the next run asks for 00003 again.
        servidor.poner(QStringLiteral("00003.txt"), "15/03/2026,Provincia,M,48,BIZKAIA3,16\n");
        servidor.pedidos.clear();
        e.avisos.limpiar();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(servidor.pedidos.value(0), QStringLiteral("/html/dorvan/00003.txt"));
        QCOMPARE(f->lblInforme->text(), QStringLiteral("Se ha actualizado la información correctamente"));
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='48'")).toString(),
            QStringLiteral("BIZKAIA3"));
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='20'")).toString(),
            QStringLiteral("GIPUZKOA4"));
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00004"));
        QCOMPARE(valorSql(QStringLiteral("SELECT FechaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("2026-03-16"));
        QCOMPARE(celda(f, Actualizacion::Provincias, Actualizacion::Cambios), 2);
    }

    // Lines that fail are not counted, and the run says how many failed and
    // where they are logged instead of claiming success.
    void lineasFallidasNoSeCuentan()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00001.txt"), "15/03/2026,Categorias,B,A\n"
                                                    "15/03/2026,Localidad,M,48,20,1\n"
                                                    "15/03/2026,Provincia,M,48,BIZKAIA B,16\n");
        Actualizacion::ponerDireccionBase(servidor.base());
        conConexion(true);
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(celda(f, Actualizacion::TiposInstalacion, Actualizacion::Bajas), 0);
        QCOMPARE(celda(f, Actualizacion::Localidades, Actualizacion::Cambios), 0);
        QCOMPARE(celda(f, Actualizacion::Provincias, Actualizacion::Cambios), 1);
        QVERIFY(f->lblInforme->text().contains(QStringLiteral("2 líneas no se han podido aplicar")));
        QVERIFY(f->lblInforme->text().contains(QDir::toNativeSeparators(Rutas::archivoErrores())));
        QCOMPARE(valorSql(QStringLiteral("SELECT NOMLOCALID FROM LOCALIDAD WHERE CODPROVINC='48' AND "
                                         "CODMUNICIP='20' AND CODLOCALID='1'"))
                     .toString(),
                 QStringLiteral("BILBAO"));
        QVERIFY(e.registro().contains(QStringLiteral("00001.txt, línea 2")));
    }

    // The "Direcciones" window refuses anything but https:// and http:// (and
    // an update server not ending in "/"), stores what it accepts, and an
    // update then runs against the address set there.
    void ventanaDirecciones()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00001.txt"), "15/03/2026,Provincia,M,48,BIZKAIA D,16\n");
        conConexion(true);
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuDirecciones"));
        auto* d = principal.ventana<frmDirecciones>(QStringLiteral("frmDirecciones"));
        QVERIFY(d);
        QCOMPARE(d->txtDireccion[0]->text(), Actualizacion::direccionBase());
        QString motivo;
        QVERIFY2(guardarCaptura(d->parentWidget(), QStringLiteral("direcciones.png"), &motivo),
                 qPrintable(motivo));
        const QString tramitacion = d->txtDireccion[1]->text();
        const QStringList malas = {QStringLiteral("javascript:alert(1)"),
                                   QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://a.example/")};
        for (int campo : {0, 1, 2, 5}) {
            for (const QString& mala : malas) {
                const QString antes = d->txtDireccion[campo]->text();
                d->txtDireccion[campo]->setText(mala);
                e.avisos.limpiar();
                QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
                QVERIFY(principal.ventana(QStringLiteral("frmDirecciones")));
                QVERIFY(e.avisos.ultimo());
                QVERIFY2(e.avisos.ultimo()->texto.contains(QStringLiteral("https:// o http://")),
                         qPrintable(e.avisos.ultimo()->texto));
                d->txtDireccion[campo]->setText(antes);
            }
        }
        QCOMPARE(valorSql(QStringLiteral("SELECT DireccionWeb FROM Empresa")).toString(), tramitacion);
        d->txtDireccion[0]->setText(servidor.base().chopped(1));
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        QVERIFY(e.avisos.ultimo()->texto.contains(QStringLiteral("terminar en \"/\"")));

        d->txtDireccion[0]->setText(servidor.base());
        d->txtDireccion[1]->setText(QStringLiteral("http://127.0.0.1:9/o35/servlet"));
        QVERIFY(d->txtDireccion[5]->text().isEmpty()); // none until the firm sets one
        d->txtDireccion[5]->setText(QStringLiteral("https://proveedor.example/voltrix/"));
        e.avisos.limpiar();
        QTest::mouseClick(d->cmdAceptar, Qt::LeftButton);
        QVERIFY(e.avisos.vistos.isEmpty());
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmDirecciones")));
        QCOMPARE(valorSql(QStringLiteral("SELECT DireccionWeb FROM Empresa")).toString(),
                 QStringLiteral("http://127.0.0.1:9/o35/servlet"));
        QCOMPARE(Ayuda::direccion(Ayuda::Direccion::ActualizacionPrograma),
                 QUrl(QStringLiteral("https://proveedor.example/voltrix/")));

        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='48'")).toString(),
            QStringLiteral("BIZKAIA D"));
    }

    // A department page the desktop cannot open: the user is told, with the
    // address.
    void paginaQueNoSeAbre()
    {
        Entorno e;
        conConexion(true);
        const auto anterior = Ayuda::ponerAbridor([](const QUrl&) { return false; });
        mdiBT principal;
        principal.ejecutarComando(QStringLiteral("mnuWeb"));
        Ayuda::ponerAbridor(anterior);
        QVERIFY(e.avisos.ultimo());
        QVERIFY(
            e.avisos.ultimo()->texto.contains(Ayuda::direccion(Ayuda::Direccion::WebIndustria).toString()));
    }

    void lineaDeOrdenes()
    {
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/datos");
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00001.txt"), "15/03/2006,Provincia,M,48,BIZKAIA B,16\n");
        servidor.poner(QStringLiteral("00002.txt"), "16/03/2006,Calles,A,48,20,1,7,GRAN VIA,CL\n");
        auto lanzar = [&](const QStringList& args) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(entornoCli(home, dir.path() + QStringLiteral("/config")));
            p->start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            // The server lives on this event loop: wait without blocking it.
            p->waitForStarted();
            QElapsedTimer reloj;
            reloj.start();
            while (p->state() != QProcess::NotRunning && reloj.elapsed() < 60000)
                QTest::qWait(20);
            return p;
        };
        const QStringList desde{QStringLiteral("actualizar"), QStringLiteral("--desde"), servidor.base()};
        auto p = lanzar(desde);
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        QVERIFY2(p->exitCode() == 0, qPrintable(QString::fromUtf8(p->readAllStandardError())));
        QVERIFY(out.contains(QStringLiteral("Descargado 00001.txt")));
        QVERIFY(out.contains(QStringLiteral("Aplicado 00002.txt")));
        QVERIFY(QRegularExpression(QStringLiteral("Calles\\s+1\\s+0\\s+0")).match(out).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("Provincias\\s+0\\s+0\\s+1")).match(out).hasMatch());

        auto q = lanzar(desde);
        QCOMPARE(q->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(q->readAllStandardOutput()).trimmed(),
                 QStringLiteral("Información actualizada"));

        // Local files, in the order given; the address must end in "/".
        const QString local = dir.path() + QStringLiteral("/00005.txt");
        QFile fl(local);
        QVERIFY(fl.open(QIODevice::WriteOnly));
        fl.write("20/03/2006,Provincia,B,48\n");
        fl.close();
        auto a = lanzar({QStringLiteral("aplicar"), local});
        QCOMPARE(a->exitCode(), 0);
        QVERIFY(QString::fromUtf8(a->readAllStandardOutput())
                    .contains(QStringLiteral("Último fichero aplicado: 00005")));
        QVERIFY(QFile::exists(local));
        QCOMPARE(lanzar({QStringLiteral("aplicar")})->exitCode(), 2);
        QCOMPARE(lanzar({QStringLiteral("actualizar"), QStringLiteral("--desde"),
                         QStringLiteral("https://a.example/x")})
                     ->exitCode(),
                 2);

        // The addresses: printed, set with the window's checks.
        for (const QString& mala : {QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///etc/")}) {
            auto m = lanzar({QStringLiteral("direcciones"), QStringLiteral("--tramitacion"), mala});
            QCOMPARE(m->exitCode(), 2);
            QVERIFY(
                QString::fromUtf8(m->readAllStandardError()).contains(QStringLiteral("https:// o http://")));
            QCOMPARE(
                lanzar({QStringLiteral("direcciones"), QStringLiteral("--actualizacion"), mala})->exitCode(),
                2);
        }
        auto bien = lanzar({QStringLiteral("direcciones"), QStringLiteral("--actualizacion"), servidor.base(),
                            QStringLiteral("--tramitacion"), QStringLiteral("https://tramites.example/o35")});
        const QString listado = QString::fromUtf8(bien->readAllStandardOutput());
        QCOMPARE(bien->exitCode(), 0);
        QVERIFY(listado.contains(QStringLiteral("Actualización: ") + servidor.base()));
        QVERIFY(listado.contains(QStringLiteral("Tramitación: https://tramites.example/o35")));
        QVERIFY(listado.contains(QStringLiteral("Web de Industria: https://")));
        servidor.poner(QStringLiteral("00006.txt"), "21/03/2006,Provincia,M,20,GIPUZKOA C,16\n");
        auto sinDesde = lanzar({QStringLiteral("actualizar")});
        QCOMPARE(sinDesde->exitCode(), 0);
        QVERIFY(QString::fromUtf8(sinDesde->readAllStandardOutput())
                    .contains(QStringLiteral("Aplicado 00006.txt")));
    }
};

QTEST_MAIN(TestAvisoWeb)
#include "tst_avisoweb.moc"
