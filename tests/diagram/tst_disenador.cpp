// The real designer window, driven offscreen: symbols inserted by clicks,
// joined by the straight connector, saved into the installation from the
// "Esquema" tab's "&Crear", reopened with "&Editar"; keys, undo and redo; and
// a picture of a realistic diagram for the documentation.

#include "Capturas.h"
#include "Entorno.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/Conectores.h"
#include "diagram/Elementos.h"
#include "diagram/GenerarEsquema.h"
#include "diagram/PintarDibujo.h"
#include "diagram/frmCircuitos.h"
#include "diagram/frmesquema.h"
#include "installation/frmInstalaciones.h"
#include "memory/frmMemoriaQt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace Esquema;

namespace {

// Scans the top-level widgets because the designer is opened modally by a button click, so the
// test never holds a pointer to it. It returns the first visible frmesquema found, or nullptr
// while none is shown yet.
frmesquema* disenadorAbierto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmesquema*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs pasos on the designer once the modal loop has started; the designer
// is closed afterwards whatever happened, so the test never blocks.
void alAbrir(std::function<void(frmesquema*)> pasos, bool* hecho, int intentos = 100)
{
    // Only the first call, with the default of 100, fires at 0 ms. Each retry waits 20 ms and
    // counts down, so a designer that never appears is given up on after about two seconds. *hecho
    // then stays false and the caller's QVERIFY fails instead of hanging.
    QTimer::singleShot(intentos == 100 ? 0 : 20, [pasos, hecho, intentos] {
        frmesquema* d = disenadorAbierto();
        // Not found yet: the modal loop may not have shown the window. Reschedule with one fewer
        // attempt, and stop silently at zero.
        if (!d) {
            if (intentos > 0)
                alAbrir(pasos, hecho, intentos - 1);
            return;
        }
        pasos(d);
        *hecho = true;
        // Steps such as mnuSalir may already have closed the window. Otherwise rejecting it is
        // what lets the blocking click in the test return.
        if (d->isVisible())
            d->done(QDialog::Rejected);
    });
}

// World coordinates are mapped to viewport pixels through the view's scene mapping. The pointer is
// moved there before clicking so the view has seen it over the spot before the press.
void clic(frmesquema* d, QPointF mundo, Qt::KeyboardModifiers m = {})
{
    const QPoint p = d->FlpCAD1->mapFromScene(mundo);
    QTest::mouseMove(d->FlpCAD1->viewport(), p);
    QTest::mouseClick(d->FlpCAD1->viewport(), Qt::LeftButton, m, p);
}

} // namespace

class TestDisenador : public QObject {
    Q_OBJECT

private slots:
    void crearGuardarYEditar()
    {
        Entorno e;
        // An installation with an empty Memoria row has no diagram yet, which is why Crear starts
        // enabled and Editar disabled.
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (12, 'C/ MAYOR')");
        valorSql("INSERT INTO Memoria (idInstalacion) VALUES (12)");
        frmInstalaciones f;
        f.Cargar(12);
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        QVERIFY(m->botonCrear()->isEnabled());
        QVERIFY(!m->botonEditar()->isEnabled());

        int formas = 0;
        bool hecho = false;
        // Scheduled before the click, because clicking Crear blocks in the designer's modal loop
        // until it closes.
        alAbrir(
            [&](frmesquema* d) {
                // mnuAjustarRejilla toggles snapping: the first trigger turns it on.
                // conectorEnAngulo triggers it twice to turn it off again.
                d->accion("mnuAjustarRejilla")->trigger(); // clicks land on the grid
                d->accion("Toolbar1_1")->trigger();        // horizontal coil
                clic(d, {40, 50});
                clic(d, {100, 62});
                d->accion("Toolbar2_1")->trigger(); // straight connector
                clic(d, {50, 47.5});                // the first coil's output
                clic(d, {95, 57.5});                // the second coil's input
                const Dibujo& dib = d->editor().dibujo();
                formas = dib.ShapeCount();
                // The queued answer is consumed by the question shown on leaving, so the diagram
                // is saved.
                e.avisos.respuestas << Respuesta::Si; // save on leaving
                d->accion("mnuSalir")->trigger();
            },
            &hecho);
        m->botonCrear()->click();
        QVERIFY(hecho);
        // Each coil adds six shapes: its group shape then five members, numbered 1–6 and 7–12. The
        // connector is shape 13, so 2 * 6 + 1 = 13.
        QCOMPARE(formas, 2 * 6 + 1);
        const auto* salir = e.avisos.ultimo();
        QVERIFY(salir);
        QCOMPARE(salir->titulo, QStringLiteral("Salir"));
        // Saving writes both picture columns and leaves Recuadro at 0 because no title block was
        // added. The drawing file is named by the id padded to eight digits: 12 gives
        // 00000012.cad.
        QVERIFY(!valorSql("select CircuitoJPG from Memoria where idInstalacion=12").isNull());
        QVERIFY(!valorSql("select CircuitoGIF from Memoria where idInstalacion=12").isNull());
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 0);
        QVERIFY(QFile::exists(e.raiz() + "/Circuitos/00000012.cad"));
        // Once a diagram is stored the buttons swap: only Editar is offered.
        QVERIFY(m->botonEditar()->isEnabled());
        QVERIFY(!m->botonCrear()->isEnabled());

        hecho = false;
        alAbrir(
            [&](frmesquema* d) {
                const Dibujo& dib = d->editor().dibujo();
                QCOMPARE(dib.ShapeCount(), formas);
                // Shapes 1 and 7 are the two coil groups, matching the numbering counted before
                // saving.
                QCOMPARE(dib.ShapeName(1), QStringLiteral("BobinaH"));
                QCOMPARE(dib.ShapeName(7), QStringLiteral("BobinaH"));
                // The connector is straight and the second coil sits on it.
                QCOMPARE(dib.ShapeType(13), int(TipoLinea));
                QCOMPARE(dib.PointY(13, 0), 47.5);
                QCOMPARE(dib.PointY(13, 1), 47.5);
                // Shape 8 is the second coil's first member, and its connection point 1 is the
                // connector's far end.
                QCOMPARE(dib.ConnectionPoint(8, 1), QPointF(95, 47.5));
                // Select the second coil, nudge it, undo, redo, delete, undo.
                d->accion("mnuAjustarRejilla")->trigger();
                clic(d, {102, 47.5});
                // Clicking on the coil selects its group, 7, not the member under the pointer.
                QCOMPARE(dib.SelectedShapes(), QVector<int>{7});
                QTest::keyClick(d, Qt::Key_Right);
                QCOMPARE(dib.PointX(8, 0), 100.0);  // a grid step
                // Connector end 1 moves with the coil, so attachments survive a keyboard move.
                QCOMPARE(dib.PointX(13, 1), 100.0); // the attached end followed
                QTest::keyClick(d, Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(dib.PointX(8, 0), 95.0);
                QTest::keyClick(d, Qt::Key_Y, Qt::ControlModifier);
                QCOMPARE(dib.PointX(8, 0), 100.0); // a grid step
                QTest::keyClick(d, Qt::Key_Delete);
                // Delete removes the whole group: 13 − 6 = 7 shapes remain.
                QCOMPARE(dib.ShapeCount(), formas - 6);
                // mnuPatras undoes, as Ctrl+Z does, bringing all six shapes back.
                d->accion("mnuPatras")->trigger();
                QCOMPARE(dib.ShapeCount(), formas);
                // Refused: a horizontal coil to a vertical one.
                d->accion("Toolbar1_2")->trigger();
                // The vertical coil is added first, so the count below includes its six shapes.
                // Escape then drops the insert tool so the next tool starts clean.
                clic(d, {150, 100});
                QTest::keyClick(d, Qt::Key_Escape);
                d->accion("Toolbar2_1")->trigger();
                clic(d, {50, 47.5});
                clic(d, {147.5, 95});
                QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Acción denegada"));
                // formas + 6 = 19: the refused connection added no shape.
                QCOMPARE(dib.ShapeCount(), formas + 6);
                // The title block, then leave without saving.
                d->accion("Toolbar2_13")->trigger();
                QVERIFY(d->recuadroPulsado());
                QVERIFY(tieneRecuadro(dib));
                // Answering No leaves without saving, so the stored Recuadro below stays 0 despite
                // the title block.
                e.avisos.respuestas << Respuesta::No;
                d->accion("mnuSalir")->trigger();
            },
            &hecho);
        m->botonEditar()->click();
        QVERIFY(hecho);
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 0);
    }

    // "&Salir" and Escape ask to save only what is not saved: nothing right
    // after opening or saving; the question once a shape or the title block
    // changed. Steps: 'f' a shape, 'g' save, 'm' title block, 'z' undo.
    void salirPreguntaSoloConCambios_data()
    {
        // Each row is a string of the steps described above and whether leaving should show the
        // "Salir" question.
        QTest::addColumn<QString>("pasos");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("recién abierto") << "" << false;
        QTest::newRow("tras guardar") << "fg" << false;
        QTest::newRow("figura sin guardar") << "f" << true;
        QTest::newRow("marco tras guardar") << "fgm" << true;
        // Add, save, add, undo returns the drawing to the saved state, so nothing is asked.
        QTest::newRow("deshecho hasta lo guardado") << "fgfz" << false;
    }
    void salirPreguntaSoloConCambios()
    {
        QFETCH(QString, pasos);
        QFETCH(bool, pregunta);
        // Each row runs twice, by menu and by Escape, each time with a fresh environment and
        // designer.
        for (const bool conEscape : {false, true}) {
            Entorno e;
            valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (12, 'C/ MAYOR')");
            valorSql("INSERT INTO Memoria (idInstalacion) VALUES (12)");
            frmesquema d(12);
            d.show();
            d.accion("mnuAjustarRejilla")->trigger();
            // Each 'f' places a coil 40 units further right (40, 80, …) so the coils never
            // overlap.
            double x = 40;
            for (const QChar p : pasos) {
                if (p == 'f') {
                    d.accion("Toolbar1_1")->trigger();
                    clic(&d, {x, 50});
                    x += 40;
                } else if (p == 'g') {
                    QVERIFY(d.Guardar());
                } else if (p == 'm') {
                    d.accion("Toolbar2_13")->trigger();
                } else if (p == 'z') {
                    QTest::keyClick(&d, Qt::Key_Z, Qt::ControlModifier);
                }
            }
            // Queued whatever the row: if the question is shown it closes without saving, and if
            // not the answer simply goes unused.
            e.avisos.respuestas << Respuesta::No;
            if (conEscape) {
                // The first Escape drops the tool under way; the window stays.
                if (!d.enReposo()) {
                    QTest::keyClick(&d, Qt::Key_Escape);
                    QVERIFY(d.isVisible());
                    QVERIFY(d.enReposo());
                }
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                d.accion("mnuSalir")->trigger();
            }
            QVERIFY2(!d.isVisible(), conEscape ? "Escape" : "Salir");
            // Looks through every notice shown, not just the last, since undo or saving may show
            // others.
            const bool preguntado =
                std::any_of(e.avisos.vistos.cbegin(), e.avisos.vistos.cend(),
                            [](const auto& a) { return a.titulo == QStringLiteral("Salir"); });
            QVERIFY2(preguntado == pregunta, conEscape ? "Escape" : "Salir");
        }
    }

    void zoomRejillaYPlantillas()
    {
        Entorno e;
        // Id 0 opens the designer with no installation behind it.
        frmesquema d(0);
        d.show();
        // The zoom levels choose the window shown; the world window is the
        // whole surface on screen around it.
        d.accion("mnuZoom200")->trigger();
        // The 200% level shows 200 / 1.8 ≈ 111.1 world units across, not 100.
        QCOMPARE(d.FlpCAD1->vistaBase().width(), 200 / 1.8);
        QVERIFY(d.editor().dibujo().vista().contains(d.FlpCAD1->vistaBase()));
        d.accion("mnuZoom125")->trigger();
        d.accion("mnuZoom125")->trigger();
        // Triggering 125% twice gives the same 160-unit width, so levels are absolute and never
        // compound.
        QCOMPARE(d.FlpCAD1->vistaBase().width(), 200 / 1.25);
        d.accion("mnuZoomVistaNormal")->trigger();
        QCOMPARE(d.FlpCAD1->vistaBase(), QRectF(0, 0, 200, 200));
        d.accion("mnuRejilla5")->trigger();
        QCOMPARE(d.FlpCAD1->pasoRejilla, 5.0);
        d.accion("mnuRejilla10")->trigger();
        QCOMPARE(d.FlpCAD1->pasoRejilla, 10.0);
        // Help button: the frame shows and the next click starts a polyline.
        d.accion("Toolbar1_19")->trigger();
        // The help button both shows the frame and arms the polyline tool.
        QVERIFY(d.fra_Ayuda->isVisible());
        d.fra_Ayuda->hide();
        clic(&d, {20, 20});
        // Mode 5 is the polyline under way after the first click, with no shape added until it is
        // finished.
        QCOMPARE(d.FlpCAD1->mouseMode(), 5);
        QCOMPARE(d.editor().dibujo().ShapeCount(), 0);
        QTest::keyClick(&d, Qt::Key_Escape);
        // A template saved and opened again.
        d.editor().ejecutar("x", [](Dibujo& dib) { ElementoEnCoordenadas(dib, 5, 10, 10); });
        // The queued text answers the template-name prompt; the file lands in the Plantillas
        // folder.
        e.avisos.entradas << QString("Cuadro");
        d.accion("mnuGuardar")->trigger();
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Plantilla Guardada"));
        QVERIFY(QFile::exists(e.raiz() + "/Circuitos/Plantillas/Cuadro.cad"));
        d.accion("mnuLimpiar")->trigger();
        QCOMPARE(d.editor().dibujo().ShapeCount(), 0);
        // The queued path answers the open-file dialog.
        e.avisos.archivos << e.raiz() + "/Circuitos/Plantillas/Cuadro.cad";
        d.accion("mnuAbrirEsquema")->trigger();
        QCOMPARE(d.editor().dibujo().ShapeName(1), QStringLiteral("FusiblesH"));
        // A name with slashes never leaves the templates folder.
        e.avisos.entradas << QString("../fuera");
        d.accion("mnuGuardar")->trigger();
        // The save is checked one folder up, where "../fuera" would resolve if the name were used
        // as a path.
        QVERIFY(!QFile::exists(e.raiz() + "/Circuitos/fuera.cad"));
    }

    // The help frame shows its whole text and closes with its X.
    void ayuda()
    {
        Entorno e;
        frmesquema d(0);
        d.show();
        d.accion("Toolbar1_19")->trigger();
        QVERIFY(d.fra_Ayuda->isVisible());
        for (QLabel* l : d.fra_Ayuda->findChildren<QLabel*>()) {
            // Two pixels of slack. A label shorter than its wrapped text needs would clip lines,
            // and one below the frame would be cut off.
            QVERIFY(l->height() + 2 >= l->heightForWidth(l->width()));
            QVERIFY(l->geometry().bottom() < d.fra_Ayuda->height());
        }
        // The close X is a QLabel found by object name, so it is clicked as a label, not a button.
        auto* cerrar = d.fra_Ayuda->findChild<QLabel*>("lbl_Cerrar");
        QVERIFY(cerrar);
        QTest::mouseClick(cerrar, Qt::LeftButton);
        QVERIFY(!d.fra_Ayuda->isVisible());
        // Clicks reach the drawing again: the next one starts the polyline.
        clic(&d, {20, 20});
        QCOMPARE(d.FlpCAD1->mouseMode(), 5);
        // Escape hides it too.
        d.accion("Toolbar1_19")->trigger();
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.fra_Ayuda->isVisible());
    }

    // Dragging a selected symbol with Ctrl held leaves a copy where it is
    // dropped, as one step: undo leaves the original alone.
    void copiarConCtrl()
    {
        Entorno e;
        frmesquema d(0);
        d.show();
        d.accion("Toolbar1_15")->trigger(); // horizontal breaker
        clic(&d, {50, 50});
        // Escape leaves the insert tool, so the next click selects instead of placing a second
        // breaker.
        QTest::keyClick(&d, Qt::Key_Escape);
        const Dibujo& dib = d.editor().dibujo();
        // formas is the size of one breaker group: its group shape plus members.
        const int formas = dib.ShapeCount();
        clic(&d, {50, 47.5}); // selects the symbol
        QCOMPARE(dib.SelectedShapes(), QVector<int>{1});
        auto* vp = d.FlpCAD1->viewport();
        const QPoint a = d.FlpCAD1->mapFromScene(QPointF(50, 47.5));
        // The drag runs 40 world units straight down, from y 47.5 to 87.5.
        const QPoint b = d.FlpCAD1->mapFromScene(QPointF(50, 87.5));
        // The first point of member 2 before the drag, to show below that the original stays put.
        const QPointF sitio(dib.PointX(2, 0), dib.PointY(2, 0));
        QTest::mousePress(vp, Qt::LeftButton, Qt::ControlModifier, a);
        QTest::mouseMove(vp, b);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::ControlModifier, b);
        QCOMPARE(dib.ShapeCount(), 2 * formas);
        // The copy is appended after the original's shapes, so its group number is formas + 1.
        const int copia = formas + 1;
        QCOMPARE(dib.ShapeName(copia), QStringLiteral("MagnetoH"));
        QCOMPARE(dib.GroupOf(copia + 1), copia); // the frame, in its group
        // The copied frame keeps the same connection list as the original's frame.
        QCOMPARE(dib.forma(copia + 1).conexiones, dib.forma(2).conexiones);
        const QPointF desplazado = dib.ConnectionPoint(copia + 1, 1) - dib.ConnectionPoint(2, 1);
        // The copy's connection point sits 40 below the original's, within half a unit.
        QVERIFY(std::abs(desplazado.x()) < 0.5 && std::abs(desplazado.y() - 40) < 0.5);
        QCOMPARE(dib.miembros(copia).size(), dib.miembros(1).size());
        QCOMPARE(QPointF(dib.PointX(2, 0), dib.PointY(2, 0)), sitio); // the original stays
        // A single undo removes the whole copy, because the copy was one step.
        d.accion("mnuPatras")->trigger();
        QCOMPARE(dib.ShapeCount(), formas);
        // Without Ctrl the same drag moves it.
        clic(&d, {50, 47.5});
        QTest::mousePress(vp, Qt::LeftButton, {}, a);
        QTest::mouseMove(vp, b);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, b);
        QCOMPARE(dib.ShapeCount(), formas);
        // Without Ctrl there is no copy: member 2 itself is now 40 lower.
        QVERIFY(std::abs(dib.PointY(2, 0) - sitio.y() - 40) < 0.5);
    }

    // The title block frames all the room on screen, whatever the zoom and
    // the window's size, and its texts never run into each other.
    void recuadroEnmarca_data()
    {
        QTest::addColumn<QString>("zoom");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("50%") << "mnuZoom50" << QSize();
        QTest::newRow("normal") << "mnuZoomVistaNormal" << QSize();
        QTest::newRow("200%") << "mnuZoom200" << QSize();
        QTest::newRow("200% ventana estrecha") << "mnuZoom200" << QSize(520, 700);
        QTest::newRow("normal ventana ancha") << "mnuZoomVistaNormal" << QSize(1400, 600);
    }
    void recuadroEnmarca()
    {
        QFETCH(QString, zoom);
        QFETCH(QSize, tamano);
        Entorno e;
        valorSql(
            "INSERT INTO Empleados (Nombre, numCarne) VALUES ('JON ETXEBERRIA AGIRREZABALA', '48-1234')");
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento, Portal, Piso, Puerta, "
                 "LocalidadInstalacion, MunicipioInstalacion, Fecha, Instalador) VALUES (12, "
                 "'CALLE ERREKALDEBERRI ETORBIDEA DE LA VILLA', '140', '12', 'IZQUIERDA', 'LLODIO', "
                 "'LAUDIO/LLODIO', '2026-03-12', (SELECT max(idempleado) FROM Empleados))");
        frmesquema d(12);
        // An invalid size keeps the window's default size.
        if (tamano.isValid())
            d.resize(tamano);
        d.show();
        // Waiting for exposure gives the viewport its real size before the zoom reads the visible
        // room.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.accion(zoom)->trigger();
        // v is the world rectangle on screen after the zoom; the title block must span its width.
        const QRectF v = d.editor().dibujo().vista();
        // Symbols near every corner of the room on screen.
        d.accion("Toolbar1_16")->trigger();
        // Vertical breakers are placed inside each corner of v, kept clear of the edges by the
        // offsets.
        for (QPointF p : {v.topLeft() + QPointF(8, 8), v.topRight() + QPointF(-14, 8),
                          v.bottomLeft() + QPointF(8, -40), v.bottomRight() + QPointF(-14, -40)})
            clic(&d, p);
        QTest::keyClick(&d, Qt::Key_Escape);
        d.accion("Toolbar2_13")->trigger();
        const Dibujo& dib = d.editor().dibujo();
        int recuadro = 0;
        QVector<int> textos;
        for (int n = 1; n <= dib.ShapeCount(); ++n) {
            if (dib.ShapeName(n) == "Recuadro")
                recuadro = n;
            // The four ungrouped texts counted here are the title block's own texts.
            if (dib.ShapeType(n) == TipoTexto && dib.GroupOf(n) < 0)
                textos << n;
        }
        QVERIFY(recuadro > 0);
        const QRectF marco = dib.extension(recuadro);
        // The frame's width must match the visible width to within 1e-6.
        QVERIFY(std::abs(marco.width() - v.width()) < 1e-6);
        for (int n = 1; n <= dib.ShapeCount(); ++n)
            if (dib.ShapeName(n) == "MagnetoV")
                QVERIFY2(marco.contains(dib.extension(n)), qPrintable(QString::number(n)));
        QCOMPARE(textos.size(), 4);
        for (int i = 0; i < textos.size(); ++i) {
            // The checks use the painted text box, so overlap is judged on what is actually drawn.
            const QRectF a = cajaTextoPintado(dib, textos[i]);
            QVERIFY(marco.contains(a));
            for (int j = i + 1; j < textos.size(); ++j)
                QVERIFY2(!a.intersects(cajaTextoPintado(dib, textos[j])),
                         qPrintable(dib.forma(textos[i]).texto + " / " + dib.forma(textos[j]).texto));
        }
        // The long address is cut at its end, the date kept whole.
        for (int n : textos) {
            if (dib.ShapeName(n) == "Instalacion")
                QVERIFY(dib.forma(n).texto.startsWith("Instalación: CALLE ERRE"));
            if (dib.ShapeName(n) == "Fecha")
                QCOMPARE(dib.forma(n).texto, QStringLiteral("Fecha: 12-03-2026"));
        }
    }

    // The angled connector keeps the corners clicked and reaches the
    // breaker's top terminal from above, not through the breaker.
    void conectorEnAngulo()
    {
        Entorno e;
        frmesquema d(0);
        d.show();
        d.accion("mnuAjustarRejilla")->trigger(); // the symbols on the grid
        d.accion("Toolbar1_14")->trigger();       // vertical switch
        // Vertical switch placed here.
        clic(&d, {70, 195});                      // frame (65, 190)-(70, 205)
        d.accion("Toolbar1_16")->trigger();       // vertical breaker, right and higher
        clic(&d, {110, 150});                     // frame (105, 145)-(110, 160)
        QTest::keyClick(&d, Qt::Key_Escape);
        // Second trigger of the toggle turns snapping off, so the corner clicks keep their exact
        // positions.
        d.accion("mnuAjustarRejilla")->trigger(); // the corners where clicked
        const Dibujo& dib = d.editor().dibujo();
        int interruptor = 0, magneto = 0;
        for (int n = 1; n <= dib.ShapeCount(); ++n) {
            if (dib.ShapeName(n) == "InterruptorV")
                interruptor = n;
            if (dib.ShapeName(n) == "MagnetoV")
                magneto = n;
        }
        // Connection point 3 of each symbol's frame member.
        const QPointF origen = dib.ConnectionPoint(interruptor + 1, 3);
        const QPointF terminal = dib.ConnectionPoint(magneto + 1, 3);
        // The breaker frame spans (105, 145)–(110, 160), so its top terminal is centred at x 107.5
        // on the top edge, y 145.
        QCOMPARE(terminal, QPointF(107.5, 145));
        d.accion("Toolbar2_2")->trigger();
        clic(&d, origen);
        clic(&d, {75, 183});
        clic(&d, {76, 160});
        const QPoint t = d.FlpCAD1->mapFromScene(terminal);
        QTest::mouseMove(d.FlpCAD1->viewport(), t);
        QTest::mouseClick(d.FlpCAD1->viewport(), Qt::LeftButton, {}, t);
        // The final click lands on the terminal, and the double click there finishes the
        // connector.
        QTest::mouseDClick(d.FlpCAD1->viewport(), Qt::LeftButton, {}, t);
        int p = 0;
        // Takes the last shape named ConectorAngulos, the one just drawn.
        for (int n = 1; n <= dib.ShapeCount(); ++n)
            if (dib.ShapeName(n) == "ConectorAngulos")
                p = n;
        QVERIFY(p > 0);
        const QVector<QPointF> q = dib.forma(p).puntos;
        QVERIFY(QLineF(q.first(), origen).length() < 1e-6);
        QCOMPARE(q.last(), terminal);
        // Each clicked corner must survive as a vertex within 2.5 units.
        for (QPointF clicado : {QPointF(75, 183), QPointF(76, 160)}) {
            bool esta = false;
            for (const QPointF& x : q)
                esta = esta || QLineF(x, clicado).length() <= 2.5;
            QVERIFY2(esta, qPrintable(QString("%1, %2").arg(clicado.x()).arg(clicado.y())));
        }
        // The body is shrunk by 0.01 so a run touching its edge does not count as crossing it.
        const QRectF cuerpo = dib.extension(magneto).adjusted(0.01, 0.01, -0.01, -0.01);
        for (int i = 0; i + 1 < q.size(); ++i) {
            // Every run is horizontal or vertical.
            QVERIFY2(q[i].x() == q[i + 1].x() || q[i].y() == q[i + 1].y(), "segmento inclinado");
            // Each run is padded by 1e-3 so a zero-width segment still has an area to test.
            const QRectF s = QRectF(q[i], q[i + 1]).normalized().adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
            // The last run is skipped because it ends on the terminal, at the body's edge.
            if (i + 2 < q.size())
                QVERIFY2(!s.intersects(cuerpo), "atraviesa el magnetotérmico");
        }
        // The last run comes down onto the terminal from outside.
        const QPointF antes = q[q.size() - 2];
        QCOMPARE(antes.x(), terminal.x());
        // A smaller y means the approach comes from above the terminal, outside the breaker.
        QVERIFY(antes.y() < terminal.y());
    }

    // Grid "5" puts the points 5 apart, draws them, and snaps to them.
    void rejillaCinco()
    {
        Entorno e;
        frmesquema d(0);
        d.show();
        d.accion("mnuRejilla5")->trigger();
        QCOMPARE(d.FlpCAD1->pasoRejilla, 5.0);
        // The viewport is grabbed once and the grid is judged from its pixels.
        QImage img = d.FlpCAD1->viewport()->grab().toImage();
        const QPoint a = d.FlpCAD1->mapFromScene(QPointF(50, 50));
        const QPoint b = d.FlpCAD1->mapFromScene(QPointF(55, 50));
        const QPoint m = d.FlpCAD1->mapFromScene(QPointF(52.5, 50));
        // Finds a grid dot within a 3×3 patch: any pixel whose blue exceeds red by more than 40.
        auto rejilla = [&img](QPoint p) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (img.pixelColor(p + QPoint(dx, dy)).blue() >
                        img.pixelColor(p + QPoint(dx, dy)).red() + 40)
                        return true;
            return false;
        };
        QVERIFY(rejilla(a));
        QVERIFY(rejilla(b));
        // The midpoint at 52.5 lies between dots, so a 5-unit grid shows no dot there.
        QVERIFY(!rejilla(m));
        d.accion("mnuAjustarRejilla")->trigger();
        d.accion("Toolbar1_1")->trigger();
        clic(&d, {41.7, 52.4});
        // The click snaps to the nearest multiples of 5, (40, 50). The coil's frame starts 5 below
        // each snapped coordinate: (35, 45).
        QCOMPARE(d.editor().dibujo().PointX(2, 0), 35.0);
        QCOMPARE(d.editor().dibujo().PointY(2, 0), 45.0);
    }

    // The label added by a double click follows its shape; the element
    // tools show the selection pointer.
    void etiquetaYPuntero()
    {
        Entorno e;
        frmesquema d(0);
        d.show();
        d.accion("Toolbar2_8")->trigger(); // free line
        auto* vp = d.FlpCAD1->viewport();
        // Press and release without snapping draw a free line from (40, 40) to (80, 40) as shape
        // 1.
        QTest::mousePress(vp, Qt::LeftButton, {}, d.FlpCAD1->mapFromScene(QPointF(40, 40)));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, d.FlpCAD1->mapFromScene(QPointF(80, 40)));
        d.accion("Toolbar2_11")->trigger();
        const Dibujo& dib = d.editor().dibujo();
        QCOMPARE(dib.ShapeCount(), 1);
        clic(&d, {60, 40});
        // Toolbar2_11 makes the click select: ShapeSeleccionado is the line.
        QCOMPARE(d.ShapeSeleccionado, 1);
        // The queued text answers the label prompt that the double click opens; the label becomes
        // shape 2.
        e.avisos.entradas << QString("L1");
        QTest::mouseDClick(vp, Qt::LeftButton, {}, d.FlpCAD1->mapFromScene(QPointF(60, 40)));
        QCOMPARE(dib.ShapeCount(), 2);
        QCOMPARE(dib.forma(2).texto, QStringLiteral("L1"));
        const QPointF antes = dib.forma(2).puntos.value(0);
        // Clicked at x 45 so the line, not its label near x 60, is hit.
        clic(&d, {45, 40}); // the line, away from its label
        QCOMPARE(dib.SelectedShapes(), QVector<int>{1});
        QTest::keyClick(&d, Qt::Key_Down);
        // With snapping off, Down moves one unit, and the label's first point moves with the line.
        QCOMPARE(dib.forma(2).puntos.value(0), antes + QPointF(0, 1));
        d.accion("Toolbar1_3")->trigger();
        QCOMPARE(vp->cursor().shape(), Qt::ArrowCursor);
    }

    // The "Esquema" tab of an open form shows a diagram stored meanwhile.
    void pestanaEsquemaAlDia()
    {
        Entorno e;
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (12, 'C/ MAYOR')");
        valorSql("INSERT INTO Memoria (idInstalacion) VALUES (12)");
        frmInstalaciones f;
        f.Cargar(12);
        f.show();
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        QWidget* pagina = nullptr;
        // The Esquema page is found by its dynamic property, not by a name.
        for (QWidget* w : f.findChildren<QWidget*>())
            if (w->property("paginaEsquema").toBool())
                pagina = w;
        QVERIFY(pagina);
        QVERIFY(!m->botonEditar()->isEnabled());
        Dibujo d;
        ElementoEnCoordenadas(d, 1, 10, 10);
        QString error;
        Guardado g;
        // The diagram is stored directly, behind the open form's back.
        QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 12, d, false, &error, &g), qPrintable(error));
        pagina->hide();
        // Hiding and showing the page makes it reread what is stored.
        pagina->show();
        QVERIFY(m->botonEditar()->isEnabled());
        QVERIFY(!m->botonCrear()->isEnabled());
        QVERIFY(!m->esquema()->pixmap().isNull());
    }

    void visor()
    {
        Entorno e;
        // Only a Memoria row for 5, with no installation row.
        valorSql("INSERT INTO Memoria (idInstalacion) VALUES (5)");
        QImage a(20, 10, QImage::Format_RGB32), b(30, 10, QImage::Format_RGB32);
        a.fill(Qt::red);
        b.fill(Qt::green);
        // The viewer lists the files in Circuitos and shows each file's base name, starting with
        // the first.
        QVERIFY(a.save(e.raiz() + "/Circuitos/00000001.bmp"));
        QVERIFY(b.save(e.raiz() + "/Circuitos/00000002.png"));
        frmCircuitos v(5);
        QCOMPARE(v.cuenta(), 2);
        QCOMPARE(v.lblInfo->text(), QStringLiteral("00000001"));
        v.cmdAnterior->click();
        // At index 0 Anterior stays there; there is no wrap.
        QCOMPARE(v.actual(), 0);
        v.cmdSiguiente->click();
        v.cmdSiguiente->click();
        // Two Siguiente from 0 stop at 1, the last of two.
        QCOMPARE(v.actual(), 1);
        QCOMPARE(v.lblInfo->text(), QStringLiteral("00000002"));
        v.cmdSeleccionar->click();
        QFile f(e.raiz() + "/Circuitos/00000002.png");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The selected file's bytes go into CircuitoJPG unchanged, even though this one is a PNG.
        QCOMPARE(valorSql("select CircuitoJPG from Memoria where idInstalacion=5").toByteArray(),
                 f.readAll());
        // The chosen name goes into memory box 82.
        Registros r;
        QVERIFY(
            conectar(Module1::ConexionBD(), r, "Select * from Memoria where idInstalacion=?", false, {5}));
        // Column 82 of the Memoria row gets the chosen base name.
        QCOMPARE(r.texto(82), QStringLiteral("00000002"));
        // An empty folder: the load's error is logged under the load.
        QDir(e.raiz() + "/Circuitos").removeRecursively();
        QDir().mkpath(e.raiz() + "/Circuitos");
        frmCircuitos vacio(5);
        QCOMPARE(vacio.cuenta(), 0);
        QFile log(Rutas::archivoErrores());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(log.readAll());
        QVERIFY(texto.contains("frmCircuitos"));
        // With nothing to list, the count is 0 and the error log names both the form and its load
        // routine.
        QVERIFY(texto.contains("Form_Load"));
    }

    void captura()
    {
        Entorno e;
        valorSql("INSERT INTO Empleados (Nombre, numCarne) VALUES ('JON ETXEBERRIA', '48-1234')");
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento, Portal, Piso, Puerta, "
                 "LocalidadInstalacion, MunicipioInstalacion, Fecha, Instalador) VALUES (12, 'C/ LARRAGANA', "
                 "'14', '2', 'IZDA', 'VITORIA', 'VITORIA-GASTEIZ', '2026-03-02', (SELECT max(idempleado) "
                 "FROM Empleados))");
        frmesquema d(12);
        d.show();
        const int f = 4; // "Arial, 4, N"
        // The whole diagram is built as one editor step.
        d.editor().ejecutar("esquema", [f](Dibujo& dib) {
            auto texto = [&](double x, double y, const QString& t) {
                dib.forma(Texto(dib, x, y, f)).texto = t;
            };
            // Meter, fuses, main switch and residual-current device, 25 units apart on y 40.
            const int contador = ElementoEnCoordenadas(dib, 3, 5, 40);
            const int fusibles = ElementoEnCoordenadas(dib, 5, 30, 40);
            const int general = ElementoEnCoordenadas(dib, 13, 55, 40);
            const int diferencial = ElementoEnCoordenadas(dib, 11, 80, 40);
            // Each frame's connection 7 is joined to connection 1 of the next, chaining output to
            // input.
            conectorRecto(dib, contador + 1, 7, fusibles + 1, 1);
            conectorRecto(dib, fusibles + 1, 7, general + 1, 1);
            conectorRecto(dib, general + 1, 7, diferencial + 1, 1);
            const QStringList circuitos = {"C1 Alumbrado 10 A", "C2 Tomas 16 A", "C3 Cocina 25 A",
                                           "C4 Lavadora 20 A"};
            // The bus from y 22.5 to 112.5; PuntoConexion adds a connection point on it at the
            // feed height.
            dib.AddLine(105, 22.5, 105, 112.5);
            const int entrada = PuntoConexion(dib, 105, 42.5);
            conectorRecto(dib, diferencial + 1, 7, entrada, 0);
            QVector<int> pias;
            for (int i = 0; i < 4; ++i) {
                // y runs 20, 50, 80, 110. Taps sit at y + 2.5, the last at 112.5, the bus's end.
                // Each breaker sits at y + 5 and its name at y − 5.
                const double y = 20 + 30 * i;
                const int p = PuntoConexion(dib, 105, y + 2.5);
                const int pia = ElementoEnCoordenadas(dib, 15, 120, y + 5);
                conectorRecto(dib, p, 0, pia + 1, 1);
                pias << pia;
                texto(120, y - 5, circuitos[i]);
            }
            EscaparCable(dib, pias);
            const int tierra = ElementoEnCoordenadas(dib, 18, 15, 75);
            dib.AddLine(17.5, 60, 17.5, 75);
            dib.AddDot(17.5, 60, 1.0);
            texto(5, 32, QStringLiteral("Contador"));
            texto(30, 32, QStringLiteral("CGP"));
            texto(53, 32, QStringLiteral("IGA 40 A"));
            texto(78, 28, QStringLiteral("ID 40 A 30 mA"));
            texto(22, 85, QStringLiteral("Tierra"));
            Q_UNUSED(tierra);
        });
        // A fixed world view makes the capture frame the same area every run.
        d.FlpCAD1->fijarVista(QRectF(-5, 0, 200, 180));
        // Title block from the installation's data.
        d.accion("Toolbar2_13")->trigger(); // title block from the installation
        QVERIFY(tieneRecuadro(d.editor().dibujo()));
        QString motivo;
        QVERIFY2(guardarCaptura(&d, "disenador-esquemas.png", &motivo), qPrintable(motivo));
        // The stored picture too.
        const QImage img = imagen(d.editor().dibujo());
        if (!qEnvironmentVariableIsEmpty("VOLTRIX_CAPTURAS"))
            img.save(qEnvironmentVariable("VOLTRIX_CAPTURAS") + "/esquema-imagen.png");
        QCOMPARE(img.size(), QSize(787, 439));
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TestDisenador)
#include "tst_disenador.moc"
