// The update command end to end against a small HTTP server on 127.0.0.1:
// the window's download, ready and done states, what is asked of the server,
// the messages when nothing is new or the server fails, and voltrix-cli.

#include "Capturas.h"
#include "Entorno.h"
#include "ServidorPrueba.h"
#include "core/Ayuda.h"
#include "core/Module1.h"
#include "core/frmDirecciones.h"
#include "core/mdiBT.h"
#include "data/Bloqueo.h"
#include "data/Rutas.h"
#include "update/ActualizacionTablas.h"
#include "update/ConecInet.h"
#include "update/DescargaActualizacion.h"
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

QString marca()
{
    return valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString();
}

// voltrix-cli on a data root, waiting without blocking the event loop the
// test server lives on.
std::unique_ptr<QProcess> lanzarCli(const QString& home, const QString& ajustes, const QStringList& args,
                                    int esperaMs = 60000)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(entornoCli(home, ajustes));
    p->start(qEnvironmentVariable("VOLTRIX_CLI"), args);
    p->waitForStarted();
    QElapsedTimer reloj;
    reloj.start();
    while (p->state() != QProcess::NotRunning && reloj.elapsed() < esperaMs)
        QTest::qWait(20);
    return p;
}

const QByteArray kPaginaHtml = "<!DOCTYPE html>\n<html><head><title>No encontrado</title></head>\n"
                               "<body><p>La página no existe.</p></body></html>\n";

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

    // A file is one unit: a locality line without its name in 00003 stops
    // the run there; 00001 and 00002 stay applied (a "B" on a table that
    // never deletes is skipped, not refused), nothing of 00003 or 00004 is,
    // the mark stays at 00002. Once the server corrects 00003, the next run
    // applies it and 00004.
    void ficheroRechazadoEntero()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00001.txt"), "12/01/2026,Categorias,B,A\n"
                                                    "12/01/2026,Provincia,M,48,BIZKAIA B,16\n");
        servidor.poner(QStringLiteral("00002.txt"), "12/01/2026,Localidad,A,20,69,90,UNO\n");
        servidor.poner(QStringLiteral("00003.txt"), "12/01/2026,Localidad,A,20,69,92,DOS\n"
                                                    "12/01/2026,Localidad,A,20,69,91\n");
        servidor.poner(QStringLiteral("00004.txt"), "13/01/2026,Localidad,A,20,69,93,CUATRO\n");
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
        const auto localidades = [] {
            return valorSql(
                       QStringLiteral("SELECT group_concat(CODLOCALID, ',') FROM (SELECT CODLOCALID FROM "
                                      "LOCALIDAD WHERE CODPROVINC='20' AND CODMUNICIP='69' AND CODLOCALID "
                                      "IN ('90','91','92','93') ORDER BY CODLOCALID)"))
                .toString();
        };
        QCOMPARE(localidades(), QStringLiteral("90"));
        QCOMPARE(marca(), QStringLiteral("00002"));
        QCOMPARE(celda(f, Actualizacion::TiposInstalacion, Actualizacion::Bajas), 0);
        QCOMPARE(celda(f, Actualizacion::Localidades, Actualizacion::Altas), 1);
        QVERIFY(
            f->lblInforme->text().startsWith(QStringLiteral("No se ha podido aplicar el fichero 00003.txt")));
        QVERIFY(f->lblInforme->text().contains(QDir::toNativeSeparators(Rutas::archivoErrores())));
        QCOMPARE(e.avisos.vistos.size(), 2); // the logged refusal, then the summary
        QVERIFY2(e.avisos.vistos.first().texto.contains(
                     QStringLiteral("Fichero 00003.txt, línea 2: la línea tiene 6 campos")),
                 qPrintable(e.avisos.vistos.first().texto));
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QTRY_VERIFY(!principal.ventana(QStringLiteral("frmAviso")));

        servidor.poner(QStringLiteral("00003.txt"), "12/01/2026,Localidad,A,20,69,92,DOS\n"
                                                    "12/01/2026,Localidad,A,20,69,91,TRES\n");
        e.avisos.limpiar();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        QCOMPARE(f->lblInforme->text(), QStringLiteral("Se ha actualizado la información correctamente"));
        QCOMPARE(localidades(), QStringLiteral("90,91,92,93"));
        QCOMPARE(marca(), QStringLiteral("00004"));
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // A server that answers every address with a "not found" page and 200:
    // one request, one message, nothing applied, no window left open.
    void paginaParaTodoNoEsActualizacion()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.paginaParaTodo = kPaginaHtml;
        Actualizacion::ponerDireccionBase(servidor.base());
        conConexion(true);
        const QString antes = marca();
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        QTRY_VERIFY_WITH_TIMEOUT(!principal.ventana(QStringLiteral("frmAviso")), 10000);
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("/html/dorvan/00001.txt")});
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY2(e.avisos.vistos.first().texto.contains(
                     QStringLiteral("El fichero 00001.txt no es un fichero de actualización")),
                 qPrintable(e.avisos.vistos.first().texto));
        QCOMPARE(marca(), antes);
        QVERIFY(Actualizacion::ficherosPendientes(Actualizacion::carpetaTemporal()).isEmpty());
    }

    // How a download ends when the server does not send an update file; the
    // end always comes, nothing is kept of the file it stopped at.
    void finDeLaDescarga_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("no responde") << "mudo"
                                     << "el servidor no ha respondido en 1 segundos";
        QTest::newRow("gotea") << "goteo"
                               << "la descarga ha superado el tiempo máximo de 2 segundos";
        QTest::newRow("redirige a otro servidor") << "redireccion"
                                                  << "el servidor redirige a otra dirección";
        QTest::newRow("500") << "500"
                             << "el servidor respondió 500";
        QTest::newRow("204 sin fichero") << "204"
                                         << "el servidor respondió 204";
        QTest::newRow("página HTML") << "html"
                                     << "no es un fichero de actualización";
        QTest::newRow("fichero vacío") << "vacio"
                                       << "no tiene ninguna línea fechada";
    }
    void finDeLaDescarga()
    {
        QFETCH(QString, caso);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        ServidorPrueba servidor;
        if (caso == QLatin1String("mudo"))
            servidor.mudo = true;
        else if (caso == QLatin1String("goteo"))
            servidor.goteo = 100;
        else if (caso == QLatin1String("redireccion"))
            servidor.ponerRespuesta(QStringLiteral("00001.txt"),
                                    QStringLiteral("HTTP/1.1 302 Found\r\nLocation: http://localhost:%1/html/"
                                                   "dorvan/00002.txt\r\nContent-Length: 0\r\n\r\n")
                                        .arg(servidor.puerto())
                                        .toLatin1());
        else if (caso == QLatin1String("html"))
            servidor.paginaParaTodo = kPaginaHtml;
        else if (caso == QLatin1String("vacio"))
            servidor.poner(QStringLiteral("00001.txt"), QByteArray(""));
        else
            servidor.ponerRespuesta(QStringLiteral("00001.txt"),
                                    "HTTP/1.1 " + caso.toLatin1() + " X\r\nContent-Length: 0\r\n\r\n");
        servidor.poner(QStringLiteral("00002.txt"), "12/01/2026,Provincia,B,1\n");
        DescargaActualizacion d(servidor.base(), dir.path(), 1);
        d.setEsperaRespuesta(1000);
        d.setEspera(1500);
        d.setLimiteTotal(2000);
        QSignalSpy fin(&d, &DescargaActualizacion::terminada);
        QElapsedTimer reloj;
        reloj.start();
        d.iniciar();
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 10000);
        QVERIFY(reloj.elapsed() < 5000);
        const QString fallo = fin.first().first().toString();
        QVERIFY2(fallo.contains(motivo), qPrintable(fallo));
        QCOMPARE(d.descargados(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(!servidor.pedidos.contains(QStringLiteral("/html/dorvan/00002.txt")));
    }

    // At most the stated number of files per run; past 99999 the names grow
    // a digit; the end is always heard after iniciar() returns, even when
    // nothing is asked for.
    void limitesDeLaSecuencia()
    {
        QTemporaryDir dir;
        ServidorPrueba servidor;
        for (int n = 99997; n <= 100001; ++n)
            servidor.poner(Actualizacion::nombreFichero(n), "12/01/2026,Provincia,B,1\n");
        DescargaActualizacion d(servidor.base(), dir.path(), 99998);
        d.setMaximo(3);
        QSignalSpy fin(&d, &DescargaActualizacion::terminada);
        d.iniciar();
        QTRY_COMPARE_WITH_TIMEOUT(fin.size(), 1, 10000);
        QCOMPARE(fin.first().first().toString(), QString());
        QVERIFY(d.quedanMas());
        QCOMPARE(servidor.pedidos, QStringList({QStringLiteral("/html/dorvan/99998.txt"),
                                                QStringLiteral("/html/dorvan/99999.txt"),
                                                QStringLiteral("/html/dorvan/100000.txt")}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList({QStringLiteral("100000.txt"), QStringLiteral("99998.txt"),
                              QStringLiteral("99999.txt")}));

        DescargaActualizacion ultima(servidor.base(), dir.path(), Actualizacion::kNumeroMaximo + 1);
        QSignalSpy finUltima(&ultima, &DescargaActualizacion::terminada);
        ultima.iniciar();
        QCOMPARE(finUltima.size(), 0);
        QTRY_COMPARE(finUltima.size(), 1);
    }

    // "&Cancelar" during a download that trickles: the window closes, the
    // user is told, nothing of the file in progress is kept or applied.
    void cancelarLaDescarga()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.goteo = 200;
        Actualizacion::ponerDireccionBase(servidor.base());
        conConexion(true);
        const QString antes = marca();
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_VERIFY(!servidor.pedidos.isEmpty());
        QVERIFY(f->CancelButton->isVisible());
        QTest::mouseClick(f->CancelButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!principal.ventana(QStringLiteral("frmAviso")), 5000);
        QVERIFY(e.avisos.ultimo());
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral("Actualización cancelada: no se ha aplicado nada."));
        QCOMPARE(marca(), antes);
        QVERIFY(QDir(Actualizacion::carpetaTemporal()).entryList(QDir::Files).isEmpty());
    }

    // "&Cancelar" while the files apply: the file under way is rolled back
    // and kept with those after it; the ones before stay applied.
    void cancelarLaAplicacion()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("00001.txt"), "12/01/2026,Provincia,M,48,BIZKAIA C,16\n");
        QByteArray grande;
        for (int i = 1; i <= 5000; ++i)
            grande += QStringLiteral("12/01/2026,Calles,A,48,20,1,%1,CALLE %1,CL\n").arg(i).toUtf8();
        servidor.poner(QStringLiteral("00002.txt"), grande);
        Actualizacion::ponerDireccionBase(servidor.base());
        conConexion(true);
        mdiBT principal;
        principal.show();
        principal.ejecutarComando(QStringLiteral("mnuActualizacion"));
        auto* f = principal.ventana<frmAviso>(QStringLiteral("frmAviso"));
        QVERIFY(f);
        QTRY_COMPARE_WITH_TIMEOUT(f->estado(), frmAviso::Estado::Preparado, 10000);
        QVERIFY(f->CancelButton->isHidden());
        // Clicked as soon as the second file is under way.
        QTimer vigia;
        bool pulsado = false;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (!pulsado && f->estado() == frmAviso::Estado::Aplicando &&
                f->lblFichero->text() == QLatin1String("00002.txt")) {
                pulsado = true;
                QTest::mouseClick(f->CancelButton, Qt::LeftButton);
            }
        });
        vigia.start(0);
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        vigia.stop();
        QVERIFY(pulsado);
        QCOMPARE(f->estado(), frmAviso::Estado::Terminado);
        QVERIFY2(f->lblInforme->text().startsWith(
                     QStringLiteral("Actualización cancelada: no se ha aplicado nada del fichero 00002.txt")),
                 qPrintable(f->lblInforme->text()));
        QCOMPARE(marca(), QStringLiteral("00001"));
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='48'")).toString(),
            QStringLiteral("BIZKAIA C"));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES")).toInt(), 0);
        QCOMPARE(Actualizacion::ficherosPendientes(Actualizacion::carpetaTemporal()),
                 QStringList{QDir(Actualizacion::carpetaTemporal()).filePath(QStringLiteral("00002.txt"))});
        QVERIFY(f->CancelButton->isHidden());
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // voltrix-cli: the sequence across 99999 (the mark takes six digits and
    // the next run goes on from it); a server that never answers ends the
    // order with the reason and leaves the data root free; an HTML page for
    // every address stops after the last update file.
    void lineaDeOrdenesLimites()
    {
        Entorno e;
        ServidorPrueba servidor;
        servidor.poner(QStringLiteral("99999.txt"), "12/01/2026,Provincia,M,48,BIZKAIA 99999,16\n");
        servidor.poner(QStringLiteral("100000.txt"), "13/01/2026,Provincia,M,48,BIZKAIA 100000,16\n");
        valorSql(QStringLiteral("UPDATE Empresa SET UltimaActualizacion='99998'"));
        Module1::ConexionBD().cerrar();
        const QString ajustes = e.carpetaTemporal() + QStringLiteral("/ajustes");
        const QStringList desde{QStringLiteral("actualizar"), QStringLiteral("--desde"), servidor.base()};
        auto p = lanzarCli(e.raiz(), ajustes, desde);
        QCOMPARE(p->state(), QProcess::NotRunning);
        QVERIFY2(p->exitCode() == 0, qPrintable(QString::fromUtf8(p->readAllStandardError())));
        QCOMPARE(marca(), QStringLiteral("100000"));
        QCOMPARE(
            valorSql(QStringLiteral("SELECT NOMPROVINC FROM PROVINCIA WHERE CODPROVINC='48'")).toString(),
            QStringLiteral("BIZKAIA 100000"));
        Module1::ConexionBD().cerrar();
        servidor.pedidos.clear();
        servidor.poner(QStringLiteral("100001.txt"), "14/01/2026,Provincia,M,48,BIZKAIA 100001,16\n");
        QCOMPARE(lanzarCli(e.raiz(), ajustes, desde)->exitCode(), 0);
        QCOMPARE(servidor.pedidos.value(0), QStringLiteral("/html/dorvan/100001.txt"));
        QCOMPARE(marca(), QStringLiteral("100001"));
        Module1::ConexionBD().cerrar();

        // Nothing answers: the order ends on the answer's time limit, says
        // so, and the data root is free again.
        servidor.mudo = true;
        QElapsedTimer reloj;
        reloj.start();
        auto mudo = lanzarCli(e.raiz(), ajustes, desde, 90000);
        QCOMPARE(mudo->state(), QProcess::NotRunning);
        QCOMPARE(mudo->exitCode(), 1);
        QVERIFY(reloj.elapsed() < 60000);
        QVERIFY(QString::fromUtf8(mudo->readAllStandardError()).contains(QStringLiteral("no ha respondido")));
        QVERIFY(!QFile::exists(Bloqueo::archivo()));
        QCOMPARE(lanzarCli(e.raiz(), ajustes, {QStringLiteral("listar")})->exitCode(), 0);

        // A page for every address after the last update file: one request
        // more, nothing of it applied.
        servidor.mudo = false;
        servidor.paginaParaTodo = kPaginaHtml;
        servidor.pedidos.clear();
        auto html = lanzarCli(e.raiz(), ajustes, desde);
        QCOMPARE(html->exitCode(), 1);
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("/html/dorvan/100002.txt")});
        QVERIFY(QString::fromUtf8(html->readAllStandardError())
                    .contains(QStringLiteral("no es un fichero de actualización")));
        QCOMPARE(marca(), QStringLiteral("100001"));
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

    // Addresses the settings must never keep: a user and password (never
    // quoted back) and port 0. Refused as wrong usage; what was set stays.
    void direccionesRechazadas_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("usuario y contraseña") << "--tramitacion"
                                              << "https://ana:Xq7Zw9k@tramites.example/o35"
                                              << "La dirección de tramitación no puede llevar usuario ni "
                                                 "contraseña: https://***@tramites.example/o35";
        QTest::newRow("solo usuario")
            << "--actualizacion"
            << "https://ana@datos.example/v3/"
            << "no puede llevar usuario ni contraseña: https://***@datos.example/v3/";
        QTest::newRow("contraseña con arroba")
            << "--actualizacion"
            << "http://ana:Xq7@Zw9k@datos.example/v3/"
            << "no puede llevar usuario ni contraseña: http://***@datos.example/v3/";
        QTest::newRow("puerto 0")
            << "--tramitacion"
            << "https://tramites.example:0/o35"
            << "La dirección de tramitación no es válida: https://tramites.example:0/o35";
        QTest::newRow("puerto 0 del servidor") << "--actualizacion"
                                               << "http://datos.example:0/v3/"
                                               << "no es válida: http://datos.example:0/v3/";
    }
    void direccionesRechazadas()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, direccion);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const auto lanzar = [&](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(
                entornoCli(dir.path() + QStringLiteral("/datos"), dir.path() + QStringLiteral("/config")));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            p.waitForFinished(60000);
            return std::pair{p.exitCode(),
                             QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
        };
        const auto [antesCodigo, antes] = lanzar({QStringLiteral("direcciones")});
        QCOMPARE(antesCodigo, 0);
        const auto [codigo, salida] = lanzar({QStringLiteral("direcciones"), opcion, direccion});
        QCOMPARE(codigo, 2);
        QVERIFY2(salida.contains(mensaje), qPrintable(salida));
        QVERIFY2(!salida.contains(QStringLiteral("Xq7")) && !salida.contains(QStringLiteral("Zw9k")),
                 qPrintable(salida));
        QCOMPARE(lanzar({QStringLiteral("direcciones")}).second, antes);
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
