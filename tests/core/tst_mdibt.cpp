// The main window: menu tree, captions, enabling rules, one window of a kind.
#include "Entorno.h"
#include "core/Menus.h"
#include "core/Module1.h"
#include "core/Ventanas.h"
#include "core/mdiBT.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class TestMdiBT : public QObject {
    Q_OBJECT
private slots:
    void arbolDeMenusYEstadosIniciales()
    {
        Entorno e;
        mdiBT w;
        // Top level, in order, with their access keys.
        QStringList arriba;
        // The menu bar's actions come back in insertion order. The "&" in each text marks its
        // access key.
        for (QAction* a : w.menuBar()->actions())
            arriba << a->text();
        QCOMPARE(arriba, QStringList({"&Instalaciones", "&Acciones", "&Imprimir", "&Configuración",
                                      "&Utilidades", "&Ayuda", "S&oporte Técnico", "&Salir"}));
        // Every entry of the tree exists with its caption, under its parent.
        for (const EntradaMenu& m : arbolMenus()) {
            // Entries without a name cannot be looked up through w.menu, so they are skipped.
            if (m.nombre.isEmpty())
                continue;
            QAction* a = w.menu(m.nombre);
            QVERIFY2(a, qPrintable(m.nombre));
            QCOMPARE(a->text(), m.titulo);
        }
        // In the actions submenu, the entry at index 3 is a separator and the last entry is
        // "&Tramitación a Industria", five entries in all.
        const QList<QAction*> acciones = w.menu(QStringLiteral("mnuacciones"))->menu()->actions();
        QCOMPARE(acciones.size(), 5);
        QVERIFY(acciones.at(3)->isSeparator());
        QCOMPARE(acciones.at(4)->text(), QStringLiteral("&Tramitación a Industria"));
        QCOMPARE(w.menu(QStringLiteral("mnudocb"))->menu()->actions().size(), 4);
        QCOMPARE(w.menu(QStringLiteral("mnuCalc"))->text(),
                 QStringLiteral("&Cálculo de la caida de tensión"));

        // Right after start-up the whole-installation and print commands are unreachable.
        QVERIFY(!w.menu(QStringLiteral("mnuacciones"))->isEnabled());
        QVERIFY(!w.menu(QStringLiteral("mnuImprimir"))->isEnabled());
        QVERIFY(!w.menu(QStringLiteral("mnudoc"))->isEnabled());
        // mnuSec is checked for being hidden, not merely disabled.
        QVERIFY(!w.menu(QStringLiteral("mnuSec"))->isVisible());
        for (const char* n :
             {"mnuInsta", "mnuConf", "mnuUtili", "mnuAyuda", "mnuSoporte", "mnuSalir", "mnuNueva"})
            QVERIFY2(w.menu(QString::fromLatin1(n))->isEnabled(), n);
    }

    void titulos()
    {
        // Both titles join the three numbers with dots. Given 3, 0, 4, tituloInicio writes
        // "v.3.0.4" and tituloVersion writes "v3.0.4".
        QCOMPARE(Module1::tituloInicio(3, 0, 4), QStringLiteral("Instalaciones BT v.3.0.4"));
        QCOMPARE(Module1::tituloVersion(3, 0, 4), QStringLiteral("Instalaciones BT v3.0.4"));
        Entorno e;
        mdiBT w;
        // Without arguments, only the prefix is checked, so the version numbers themselves are not
        // fixed by this test.
        QCOMPARE(w.windowTitle(), Module1::tituloInicio());
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("Instalaciones BT v.")));
    }

    void reglasDeHabilitado()
    {
        Entorno e;
        mdiBT w;
        // The window's menus follow calls on this shared instance, so the test drives it directly
        // instead of going through the forms.
        EstadoPrincipal& estado = EstadoPrincipal::instancia();
        Module1::IdInstalacionActual = 7;
        estado.alHacerseActual();
        QVERIFY(w.menu(QStringLiteral("mnuacciones"))->isEnabled());
        QVERIFY(w.menu(QStringLiteral("mnuImprimir"))->isEnabled());
        QVERIFY(w.menu(QStringLiteral("mnudoc"))->isEnabled());

        // "&Nueva" clears the current installation and withdraws the commands
        // that act on it: nothing stored is current until the first save.
        bool abierto = false;
        // Replacing the callback prevents a real form from opening and records that it was
        // requested.
        w.abrirFormularioNueva = [&] { abierto = true; };
        // The flag is set beforehand to prove that "&Nueva" clears it.
        Module1::DatosModificados = true;
        w.menu(QStringLiteral("mnuNueva"))->trigger();
        QVERIFY(abierto);
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QVERIFY(!Module1::DatosModificados);
        QCOMPARE(w.windowTitle(), QStringLiteral("Instalaciones BT"));
        for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
            QVERIFY2(!w.menu(QString::fromLatin1(m))->isEnabled(), m);
        // This call enables the menus again for the "&Modificar" step.
        estado.alHacerseActual();

        // "&Modificar" loads with the loading flag set, and clears it after.
        bool cargando = false;
        int cargado = -1;
        // The flag is sampled inside the callback: it must be true while loading and false once
        // the trigger returns.
        w.abrirFormularioModificar = [&](int id) {
            cargado = id;
            cargando = Module1::CargandoInstalacion;
        };
        Module1::IdInstalacionActual = 9;
        w.menu(QStringLiteral("mnuModificar"))->trigger();
        QCOMPARE(cargado, 9);
        QVERIFY(cargando);
        QVERIFY(!Module1::CargandoInstalacion);

        // Deleting withdraws the actions, the prints and the documents.
        estado.alEliminar();
        QVERIFY(!w.menu(QStringLiteral("mnuacciones"))->isEnabled());
        QVERIFY(!w.menu(QStringLiteral("mnuImprimir"))->isEnabled());
        QVERIFY(!w.menu(QStringLiteral("mnudoc"))->isEnabled());

        // The print pairs follow the documents the installation needs.
        estado.aplicarDocumentos(true);
        QVERIFY(w.menu(QStringLiteral("mnuMT"))->isEnabled() &&
                w.menu(QStringLiteral("mnuCIBT"))->isEnabled());
        QVERIFY(!w.menu(QStringLiteral("mnuCDBT"))->isEnabled() &&
                !w.menu(QStringLiteral("mnuSoli"))->isEnabled());
        estado.aplicarDocumentos(false);
        QVERIFY(!w.menu(QStringLiteral("mnuMT"))->isEnabled() &&
                !w.menu(QStringLiteral("mnuCIBT"))->isEnabled());
        QVERIFY(w.menu(QStringLiteral("mnuCDBT"))->isEnabled() &&
                w.menu(QStringLiteral("mnuSoli"))->isEnabled());
    }

    // "&Salir", closing the window, "&Nueva" and "&Modificar" ask the open
    // form first; when it says stay, nothing happens.
    void salirPreguntaAlFormulario()
    {
        Entorno e;
        mdiBT w;
        int terminado = 0;
        w.terminar = [&] { ++terminado; };
        // A null callback means no form is open, so "&Salir" calls terminar directly without any
        // prompt.
        w.confirmarCierreFormulario = nullptr; // no form open
        w.menu(QStringLiteral("mnuSalir"))->trigger();
        QCOMPARE(terminado, 1);
        QVERIFY(e.avisos.vistos.isEmpty());

        int preguntas = 0;
        // A callback that returns false stands for a form that wants to stay open.
        w.confirmarCierreFormulario = [&] {
            ++preguntas;
            return false;
        };
        int abiertos = 0;
        w.abrirFormularioNueva = [&] { ++abiertos; };
        w.abrirFormularioModificar = [&](int) { ++abiertos; };
        Module1::IdInstalacionActual = 4;
        w.menu(QStringLiteral("mnuSalir"))->trigger();
        w.ejecutarComando(QStringLiteral("mnuNueva"));
        w.ejecutarComando(QStringLiteral("mnuModificar"));
        w.show();
        QVERIFY(!w.close());
        // There are four questions: "&Salir", "&Nueva", "&Modificar" and close(). None of them
        // goes ahead, so terminar still counts 1, no form opens and the id stays 4.
        QCOMPARE(preguntas, 4);
        QCOMPARE(terminado, 1);
        QCOMPARE(abiertos, 0);
        QCOMPARE(Module1::IdInstalacionActual, 4);
        QVERIFY(w.isVisible());
        // Once the form agrees to close, closing the main window succeeds.
        w.confirmarCierreFormulario = [] { return true; };
        QVERIFY(w.close());
    }

    void cadaVentanaUnaSolaVez()
    {
        Entorno e;
        mdiBT w;
        w.resize(1200, 800);
        w.show();
        int creadas = 0;
        // The factory counts its calls. mostrarVentana calls it only when no window with that name
        // is open.
        auto crear = [&]() -> QWidget* {
            ++creadas;
            auto* l = new QLabel(QStringLiteral("x"));
            l->resize(300, 200);
            return l;
        };
        QWidget* a = w.mostrarVentana(QStringLiteral("frmPrueba"), crear);
        QWidget* b = w.mostrarVentana(QStringLiteral("frmPrueba"), crear);
        QCOMPARE(a, b);
        QCOMPARE(creadas, 1);
        QCOMPARE(w.area()->subWindowList().size(), 1);
        // Closing releases it; the next opening creates it again.
        QPointer<QWidget> guardado(a);
        // Closing the sub-window destroys the widget, which the QPointer detects. QTRY_VERIFY
        // waits in case the deletion is deferred.
        w.area()->subWindowList().first()->close();
        QTRY_VERIFY(guardado.isNull());
        w.mostrarVentana(QStringLiteral("frmPrueba"), crear);
        QCOMPARE(creadas, 2);
    }

    void centrarFormulario()
    {
        // left = W/2 - w/2; top = H/2 - h/2 - 300 twips (20 px).
        QCOMPARE(posicionCentrada(QSize(1000, 800), QSize(400, 200)), QPoint(300, 280));
        // Here the raw values are 150 - 200 = -50 and 100 - 150 - 20 = -70. Both are clamped,
        // giving (0, 0).
        QCOMPARE(posicionCentrada(QSize(300, 200), QSize(400, 300)), QPoint(0, 0));
    }
};

QTEST_MAIN(TestMdiBT)
#include "tst_mdibt.moc"
