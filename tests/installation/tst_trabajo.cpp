// Typed work is never lost: the main window's commands ask the open form
// first, Escape closes only what is open, a filled branch-line row saves, a
// refused save changes nothing, a deleted installation closes its form and
// no command acts on an installation that is not stored.

#include "AyudaFormulario.h"
#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "core/mdiBT.h"
#include "data/Conectar.h"
#include "memory/frmMemoriaQt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace CuadroCircuitos;

class TestTrabajo : public QObject {
    Q_OBJECT

    struct Principal {
        mdiBT ventana;
        int terminado = 0;
        Principal()
        {
            ventana.resize(1600, 1000);
            ventana.terminar = [this] { ++terminado; };
            ventana.show();
        }
        frmInstalaciones* formulario() { return ventana.ventana<frmInstalaciones>("frmInstalaciones"); }
    };

    static int instalaciones() { return valorSql("select count(*) from Instalaciones").toInt(); }

    // A stored installation open in the form through "&Nueva" and "&Aceptar".
    static int guardarNueva(Principal& p)
    {
        p.ventana.ejecutarComando("mnuNueva");
        frmInstalaciones* f = p.formulario();
        if (!f)
            return 0;
        rellenarValido(*f);
        return f->Aceptar() ? Module1::IdInstalacionActual : 0;
    }

    static bool preguntoSalir(const AvisosGrabados& a)
    {
        for (const auto& v : a.vistos)
            if (v.texto.startsWith(QStringLiteral("Antes de salir, es conveniente almacenar")))
                return true;
        return false;
    }

private slots:
    // Each main-window command that used to drop the form's unsaved changes
    // now asks: Cancelar stays with the typing, No drops it, Sí saves it.
    void comandosPreguntan_data()
    {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<int>("numeroRespuesta");
        for (const char* orden : {"mnuSalir", "cerrar", "mnuNueva", "mnuModificar"})
            for (const auto& [nombre, r] : {std::pair{"Cancelar", Respuesta::Cancelar},
                                            std::pair{"No", Respuesta::No}, std::pair{"Sí", Respuesta::Si}})
                QTest::newRow(
                    qPrintable(QString::fromUtf8(orden) + QLatin1Char(' ') + QString::fromUtf8(nombre)))
                    << orden << static_cast<int>(r);
    }
    void comandosPreguntan()
    {
        QFETCH(QString, orden);
        QFETCH(int, numeroRespuesta);
        const auto respuesta = static_cast<Respuesta>(numeroRespuesta);
        Entorno e;
        Principal p;
        const int id = guardarNueva(p);
        QVERIFY(id > 0);
        frmInstalaciones* f = p.formulario();
        QPointer<frmInstalaciones> vivo(f);
        escribir(f->txtDatos[2], "Goñi");
        e.avisos.limpiar();
        e.avisos.respuestas = {respuesta};
        if (orden == QLatin1String("cerrar"))
            p.ventana.close();
        else
            p.ventana.ejecutarComando(orden);
        QVERIFY(preguntoSalir(e.avisos));
        QCOMPARE(e.avisos.vistos.first().botones, Botones::SiNoCancelar);
        const QString guardado =
            valorSql("select Apellido1 from Instalaciones where idInstalacion=?", {id}).toString();
        QCOMPARE(instalaciones(), 1);
        const bool termina = orden == QLatin1String("mnuSalir") || orden == QLatin1String("cerrar");
        if (respuesta == Respuesta::Cancelar) {
            // Nothing changes: the same form with what was typed.
            QTest::qWait(0);
            QVERIFY(vivo && p.formulario() == f);
            QCOMPARE(f->txtDatos[2]->text(), QStringLiteral("Goñi"));
            QVERIFY(Module1::DatosModificados);
            QCOMPARE(guardado, QString());
            QCOMPARE(p.terminado, 0);
            QVERIFY(p.ventana.isVisible());
            return;
        }
        QCOMPARE(guardado, respuesta == Respuesta::Si ? QStringLiteral("GOÑI") : QString());
        if (orden == QLatin1String("mnuSalir"))
            QCOMPARE(p.terminado, 1);
        if (orden == QLatin1String("cerrar"))
            QVERIFY(!p.ventana.isVisible());
        if (!termina) {
            // The command went on with a fresh form.
            QTRY_VERIFY(!vivo);
            QVERIFY(p.formulario());
            QCOMPARE(p.formulario()->txtDatos[2]->text(),
                     orden == QLatin1String("mnuModificar") && respuesta == Respuesta::Si
                         ? QStringLiteral("GOÑI")
                         : QString());
        }
    }

    // A form without changes does not ask; a refused save keeps the form.
    void sinCambiosNoPregunta()
    {
        Entorno e;
        Principal p;
        QVERIFY(guardarNueva(p) > 0);
        e.avisos.limpiar();
        p.ventana.ejecutarComando("mnuNueva");
        QVERIFY(!preguntoSalir(e.avisos));
        // Sí with a save the checks refuse: the form stays.
        frmInstalaciones* f = p.formulario();
        escribir(f->txtDatos[1], "Ana");
        e.avisos.respuestas = {Respuesta::Si};
        p.ventana.ejecutarComando("mnuSalir");
        QCOMPARE(p.terminado, 0);
        QCOMPARE(p.formulario(), f);
        QCOMPARE(e.avisos.ultimo()->texto, mensajeDatosMinimos());
    }

    // Escape on an open drop-down list or grid editor only closes it.
    void escapeCierraSoloLoAbierto()
    {
        Entorno e;
        Principal p;
        p.ventana.ejecutarComando("mnuNueva");
        frmInstalaciones* f = p.formulario();
        QPointer<frmInstalaciones> vivo(f);
        f->mostrarPestanasMemoria(true);
        escribir(f->txtDatos[1], "Ana");
        QApplication::setActiveWindow(&p.ventana);
        QVERIFY(QTest::qWaitForWindowActive(&p.ventana));

        // The list of uses, open.
        f->cmbUsos->setFocus();
        f->cmbUsos->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget()->focusWidget()
                            ? QApplication::activePopupWidget()->focusWidget()
                            : QApplication::activePopupWidget(),
                        Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY2(e.avisos.vistos.isEmpty(), qPrintable(e.avisos.vistos.value(0).texto));

        // The type list and the text editor of "Viviendas Tipo".
        auto* m = dynamic_cast<ExtensionMemoria*>(f->extension());
        QVERIFY(m);
        f->SSTab1->setCurrentIndex(4);
        e.avisos.limpiar();
        m->bloques()->setCurrentIndex(2);
        RejillaCircuitos* g = m->rejilla(3);
        g->abrirCelda(1, ColTipo);
        QVERIFY(g->listaTipo()->isVisible() && g->listaTipo()->hasFocus());
        QTest::keyClick(g->listaTipo(), Qt::Key_Escape);
        QVERIFY(!g->listaTipo()->isVisible());
        g->abrirCelda(1, ColNombre);
        QTest::keyClicks(g->editorTexto(), "Cocina");
        QTest::keyClick(g->editorTexto(), Qt::Key_Escape);
        QVERIFY(!g->editorTexto()->isVisible());
        QCOMPARE(g->celda(1, ColNombre), QStringLiteral("Cocina"));
        QVERIFY(!preguntoSalir(e.avisos));
        QVERIFY(vivo && p.formulario() == f);

        // Escape with nothing open is the form's "&Salir".
        e.avisos.respuestas = {Respuesta::Cancelar};
        QTest::qWait(10);
        QApplication::setActiveWindow(&p.ventana);
        QVERIFY(QTest::qWaitForWindowActive(&p.ventana));
        m->caja(56)->setFocus();
        QTest::keyClick(m->caja(56), Qt::Key_Escape);
        QVERIFY(preguntoSalir(e.avisos));
        QVERIFY(vivo);
    }

    // A filled row of "Derivaciones Individuales" saves (its hidden type
    // column is not asked for) and loads back.
    void derivacionLlenaSeGuarda()
    {
        Entorno e;
        int id = 0;
        Fila fila = {QStringLiteral("A Servicios Generales"),
                     QString(),
                     QStringLiteral("TRIFÁSICA"),
                     QStringLiteral("9200"),
                     QStringLiteral("400"),
                     QString(),
                     QStringLiteral("4x10+T"),
                     QStringLiteral("10"),
                     QStringLiteral("750"),
                     QStringLiteral("A"),
                     QStringLiteral("50"),
                     QStringLiteral("40"),
                     QStringLiteral("20"),
                     QString()};
        {
            frmInstalaciones f;
            auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
            QVERIFY(m);
            f.activarCascadas();
            rellenarValido(f);
            f.optTension[0]->click();
            QVector<Fila> filas = m->rejilla(2)->filas();
            filas[0] = fila;
            m->rejilla(2)->setFilas(filas);
            m->rejilla(2)->recalcular(m->rejilla(2)->factores());
            fila = m->rejilla(2)->filas()[0];
            QVERIFY(!fila[ColCaida].isEmpty() && !fila[ColIntensidad].isEmpty());
            QVERIFY(fila[ColTipo].isEmpty());
            e.avisos.limpiar();
            QVERIFY(f.Aceptar());
            for (const auto& a : e.avisos.vistos)
                QVERIFY2(a.titulo != tituloComprobarDatos(), qPrintable(a.texto));
            id = Module1::IdInstalacionActual;
        }
        frmInstalaciones g;
        Module1::CargandoInstalacion = true;
        g.Cargar(id);
        Module1::CargandoInstalacion = false;
        auto* m = dynamic_cast<ExtensionMemoria*>(g.extension());
        QCOMPARE(m->rejilla(2)->filas()[0], fila);
        QVERIFY(g.Aceptar());
    }

    // A refused save changes nothing visible, and changing block after it
    // does not run the whole accept again.
    void rechazoNoCambiaNada()
    {
        Entorno e;
        Principal p;
        p.ventana.ejecutarComando("mnuNueva");
        frmInstalaciones* f = p.formulario();
        f->mostrarPestanasMemoria(true);
        rellenarValido(*f);
        f->txtDatos[9]->clear(); // the holder's postal code: the checks refuse
        const QString titulo = p.ventana.windowTitle();
        e.avisos.limpiar();
        QVERIFY(!f->Aceptar());
        QCOMPARE(e.avisos.ultimo()->titulo, tituloComprobarDatos());
        QCOMPARE(p.ventana.windowTitle(), titulo);
        QVERIFY(!p.ventana.menu("mnuacciones")->isEnabled());
        QVERIFY(!p.ventana.menu("mnudoc")->isEnabled());
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QVERIFY(Module1::DatosModificados);

        auto* m = dynamic_cast<ExtensionMemoria*>(f->extension());
        e.avisos.limpiar();
        f->SSTab1->setCurrentIndex(4);
        m->bloques()->setCurrentIndex(1);
        m->bloques()->setCurrentIndex(3);
        f->SSTab1->setCurrentIndex(0);
        // Every change of tab tries the save again and says why it refuses.
        QVERIFY(!e.avisos.vistos.isEmpty());
        QCOMPARE(e.avisos.ultimo()->titulo, tituloComprobarDatos());
        QCOMPARE(instalaciones(), 0);
        // "&Aceptar" checks again, and saves once the data is right.
        escribir(f->txtDatos[9], "48001");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(instalaciones(), 1);
        QVERIFY(p.ventana.menu("mnuacciones")->isEnabled());
    }

    // "&Eliminar" of the installation open in the form closes the form: it
    // cannot come back under a new number.
    void eliminarCierraElFormulario()
    {
        Entorno e;
        Principal p;
        const int id = guardarNueva(p);
        QVERIFY(id > 0);
        QPointer<frmInstalaciones> f(p.formulario());
        escribir(f->txtDatos[2], "Goñi");
        e.avisos.limpiar();
        e.avisos.respuestas = {Respuesta::Si};
        p.ventana.ejecutarComando("mnuEliminar");
        QCOMPARE(e.avisos.ultimo()->texto,
                 QStringLiteral("Se ha borrado toda la información de la Instalación seleccionada."));
        QTRY_VERIFY(!f);
        QCOMPARE(instalaciones(), 0);
        QCOMPARE(Module1::IdInstalacionActual, 0);
        for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
            QVERIFY2(!p.ventana.menu(QString::fromLatin1(m))->isEnabled(), m);

        // A form left holding a deleted installation refuses to save it.
        frmInstalaciones g;
        g.activarCascadas();
        rellenarValido(g);
        g.lblIdInstal->setText(QString::number(id));
        e.avisos.limpiar();
        QVERIFY(!g.Aceptar());
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Instalación eliminada"));
        QCOMPARE(instalaciones(), 0);
    }

    // With no stored installation current the commands on it are disabled,
    // and run anyway they report no success.
    void sinInstalacionActual_data()
    {
        QTest::addColumn<bool>("nueva"); // after "&Nueva" (else: after a delete)
        QTest::newRow("nueva sin guardar") << true;
        QTest::newRow("tras eliminar") << false;
    }
    void sinInstalacionActual()
    {
        QFETCH(bool, nueva);
        Entorno e;
        Principal p;
        const int id = guardarNueva(p);
        QVERIFY(id > 0);
        QVERIFY(p.ventana.menu("mnuacciones")->isEnabled());
        if (nueva) {
            p.ventana.ejecutarComando("mnuNueva");
        } else {
            e.avisos.respuestas = {Respuesta::Si};
            p.ventana.ejecutarComando("mnuEliminar");
        }
        QCOMPARE(Module1::IdInstalacionActual, 0);
        for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
            QVERIFY2(!p.ventana.menu(QString::fromLatin1(m))->isEnabled(), m);
        const int antes = instalaciones();
        for (const char* orden : {"mnucopiar", "mnuEliminar", "mnudoc"}) {
            e.avisos.limpiar();
            e.avisos.respuestas = {Respuesta::Si, Respuesta::Si};
            p.ventana.ejecutarComando(QString::fromLatin1(orden));
            for (const auto& a : e.avisos.vistos) {
                QVERIFY2(a.titulo != QStringLiteral("Acción realizada"), qPrintable(a.texto));
                QVERIFY2(!a.texto.contains(QStringLiteral("Error ")), qPrintable(a.texto));
            }
        }
        QCOMPARE(instalaciones(), antes);
        QVERIFY(e.registro().isEmpty());
    }
};

QTEST_MAIN(TestTrabajo)
#include "tst_trabajo.moc"
