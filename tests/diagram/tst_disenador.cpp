// The real designer window, driven offscreen: symbols inserted by clicks,
// joined by the straight connector, saved into the installation from the
// "Esquema" tab's "&Crear", reopened with "&Editar"; keys, undo and redo; and
// a picture of a realistic diagram for the documentation.

#include "Capturas.h"
#include "Entorno.h"

#include "core/Module1.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/Conectores.h"
#include "diagram/Elementos.h"
#include "diagram/PintarDibujo.h"
#include "diagram/frmCircuitos.h"
#include "diagram/frmesquema.h"
#include "installation/frmInstalaciones.h"
#include "memory/frmMemoriaQt.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace Esquema;

namespace {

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
    QTimer::singleShot(intentos == 100 ? 0 : 20, [pasos, hecho, intentos] {
        frmesquema* d = disenadorAbierto();
        if (!d) {
            if (intentos > 0)
                alAbrir(pasos, hecho, intentos - 1);
            return;
        }
        pasos(d);
        *hecho = true;
        if (d->isVisible())
            d->done(QDialog::Rejected);
    });
}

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
        alAbrir(
            [&](frmesquema* d) {
                d->accion("mnuAjustarRejilla")->trigger(); // clicks land on the grid
                d->accion("Toolbar1_1")->trigger();        // horizontal coil
                clic(d, {40, 50});
                clic(d, {100, 62});
                d->accion("Toolbar2_1")->trigger(); // straight connector
                clic(d, {50, 47.5});                // the first coil's output
                clic(d, {95, 57.5});                // the second coil's input
                const Dibujo& dib = d->editor().dibujo();
                formas = dib.ShapeCount();
                e.avisos.respuestas << Respuesta::Si; // save on leaving
                d->accion("mnuSalir")->trigger();
            },
            &hecho);
        m->botonCrear()->click();
        QVERIFY(hecho);
        QCOMPARE(formas, 2 * 6 + 1);
        const auto* salir = e.avisos.ultimo();
        QVERIFY(salir);
        QCOMPARE(salir->titulo, QStringLiteral("Salir"));
        QVERIFY(!valorSql("select CircuitoJPG from Memoria where idInstalacion=12").isNull());
        QVERIFY(!valorSql("select CircuitoGIF from Memoria where idInstalacion=12").isNull());
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 0);
        QVERIFY(QFile::exists(e.raiz() + "/Circuitos/00000012.cad"));
        QVERIFY(m->botonEditar()->isEnabled());
        QVERIFY(!m->botonCrear()->isEnabled());

        hecho = false;
        alAbrir(
            [&](frmesquema* d) {
                const Dibujo& dib = d->editor().dibujo();
                QCOMPARE(dib.ShapeCount(), formas);
                QCOMPARE(dib.ShapeName(1), QStringLiteral("BobinaH"));
                QCOMPARE(dib.ShapeName(7), QStringLiteral("BobinaH"));
                // The connector is straight and the second coil sits on it.
                QCOMPARE(dib.ShapeType(13), int(TipoLinea));
                QCOMPARE(dib.PointY(13, 0), 47.5);
                QCOMPARE(dib.PointY(13, 1), 47.5);
                QCOMPARE(dib.ConnectionPoint(8, 1), QPointF(95, 47.5));
                // Select the second coil, nudge it, undo, redo, delete, undo.
                d->accion("mnuAjustarRejilla")->trigger();
                clic(d, {102, 47.5});
                QCOMPARE(dib.SelectedShapes(), QVector<int>{7});
                QTest::keyClick(d, Qt::Key_Right);
                QCOMPARE(dib.PointX(8, 0), 100.0);  // a grid step
                QCOMPARE(dib.PointX(13, 1), 100.0); // the attached end followed
                QTest::keyClick(d, Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(dib.PointX(8, 0), 95.0);
                QTest::keyClick(d, Qt::Key_Y, Qt::ControlModifier);
                QCOMPARE(dib.PointX(8, 0), 100.0); // a grid step
                QTest::keyClick(d, Qt::Key_Delete);
                QCOMPARE(dib.ShapeCount(), formas - 6);
                d->accion("mnuPatras")->trigger();
                QCOMPARE(dib.ShapeCount(), formas);
                // Refused: a horizontal coil to a vertical one.
                d->accion("Toolbar1_2")->trigger();
                clic(d, {150, 100});
                QTest::keyClick(d, Qt::Key_Escape);
                d->accion("Toolbar2_1")->trigger();
                clic(d, {50, 47.5});
                clic(d, {147.5, 95});
                QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Acción denegada"));
                QCOMPARE(dib.ShapeCount(), formas + 6);
                // The title block, then leave without saving.
                d->accion("Toolbar2_13")->trigger();
                QVERIFY(d->recuadroPulsado());
                QVERIFY(tieneRecuadro(dib));
                e.avisos.respuestas << Respuesta::No;
                d->accion("mnuSalir")->trigger();
            },
            &hecho);
        m->botonEditar()->click();
        QVERIFY(hecho);
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 0);
    }

    void zoomRejillaYPlantillas()
    {
        Entorno e;
        frmesquema d(0);
        d.show();
        d.accion("mnuZoom200")->trigger();
        QCOMPARE(d.editor().dibujo().vista().width(), 200 / 1.8);
        d.accion("mnuZoom125")->trigger();
        d.accion("mnuZoom125")->trigger();
        QCOMPARE(d.editor().dibujo().vista().width(), 200 / 1.25);
        d.accion("mnuZoomVistaNormal")->trigger();
        QCOMPARE(d.editor().dibujo().vista(), QRectF(0, 0, 200, 200));
        d.accion("mnuRejilla5")->trigger();
        QCOMPARE(d.FlpCAD1->pasoRejilla, 1.0);
        d.accion("mnuRejilla10")->trigger();
        QCOMPARE(d.FlpCAD1->pasoRejilla, 10.0);
        // Help button: the frame shows and the next click starts a polyline.
        d.accion("Toolbar1_19")->trigger();
        QVERIFY(d.fra_Ayuda->isVisible());
        clic(&d, {20, 20});
        QCOMPARE(d.FlpCAD1->mouseMode(), 5);
        QCOMPARE(d.editor().dibujo().ShapeCount(), 0);
        QTest::keyClick(&d, Qt::Key_Escape);
        // A template saved and opened again.
        d.editor().ejecutar("x", [](Dibujo& dib) { ElementoEnCoordenadas(dib, 5, 10, 10); });
        e.avisos.entradas << QString("Cuadro");
        d.accion("mnuGuardar")->trigger();
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Plantilla Guardada"));
        QVERIFY(QFile::exists(e.raiz() + "/Circuitos/Plantillas/Cuadro.cad"));
        d.accion("mnuLimpiar")->trigger();
        QCOMPARE(d.editor().dibujo().ShapeCount(), 0);
        e.avisos.archivos << e.raiz() + "/Circuitos/Plantillas/Cuadro.cad";
        d.accion("mnuAbrirEsquema")->trigger();
        QCOMPARE(d.editor().dibujo().ShapeName(1), QStringLiteral("FusiblesH"));
        // A name with slashes never leaves the templates folder.
        e.avisos.entradas << QString("../fuera");
        d.accion("mnuGuardar")->trigger();
        QVERIFY(!QFile::exists(e.raiz() + "/Circuitos/fuera.cad"));
    }

    void visor()
    {
        Entorno e;
        valorSql("INSERT INTO Memoria (idInstalacion) VALUES (5)");
        QImage a(20, 10, QImage::Format_RGB32), b(30, 10, QImage::Format_RGB32);
        a.fill(Qt::red);
        b.fill(Qt::green);
        QVERIFY(a.save(e.raiz() + "/Circuitos/00000001.bmp"));
        QVERIFY(b.save(e.raiz() + "/Circuitos/00000002.png"));
        frmCircuitos v(5);
        QCOMPARE(v.cuenta(), 2);
        QCOMPARE(v.lblInfo->text(), QStringLiteral("00000001"));
        v.cmdAnterior->click();
        QCOMPARE(v.actual(), 0);
        v.cmdSiguiente->click();
        v.cmdSiguiente->click();
        QCOMPARE(v.actual(), 1);
        QCOMPARE(v.lblInfo->text(), QStringLiteral("00000002"));
        v.cmdSeleccionar->click();
        QFile f(e.raiz() + "/Circuitos/00000002.png");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(valorSql("select CircuitoJPG from Memoria where idInstalacion=5").toByteArray(),
                 f.readAll());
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
        d.editor().ejecutar("esquema", [f](Dibujo& dib) {
            auto texto = [&](double x, double y, const QString& t) {
                dib.forma(Texto(dib, x, y, f)).texto = t;
            };
            const int contador = ElementoEnCoordenadas(dib, 3, 5, 40);
            const int fusibles = ElementoEnCoordenadas(dib, 5, 30, 40);
            const int general = ElementoEnCoordenadas(dib, 13, 55, 40);
            const int diferencial = ElementoEnCoordenadas(dib, 11, 80, 40);
            conectorRecto(dib, contador + 1, 7, fusibles + 1, 1);
            conectorRecto(dib, fusibles + 1, 7, general + 1, 1);
            conectorRecto(dib, general + 1, 7, diferencial + 1, 1);
            const QStringList circuitos = {"C1 Alumbrado 10 A", "C2 Tomas 16 A", "C3 Cocina 25 A",
                                           "C4 Lavadora 20 A"};
            dib.AddLine(105, 22.5, 105, 112.5);
            const int entrada = PuntoConexion(dib, 105, 42.5);
            conectorRecto(dib, diferencial + 1, 7, entrada, 0);
            QVector<int> pias;
            for (int i = 0; i < 4; ++i) {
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
            dib.SetWorldWindow(-5, 0, 195, 180);
        });
        d.accion("Toolbar2_13")->trigger(); // title block from the installation
        QVERIFY(tieneRecuadro(d.editor().dibujo()));
        d.FlpCAD1->ajustarVista();
        QString motivo;
        QVERIFY2(guardarCaptura(&d, "disenador-esquemas.png", &motivo), qPrintable(motivo));
        // The stored picture too.
        const QImage img = imagen(d.editor().dibujo());
        if (!qEnvironmentVariableIsEmpty("VOLTRIX_CAPTURAS"))
            img.save(qEnvironmentVariable("VOLTRIX_CAPTURAS") + "/esquema-imagen.png");
        QCOMPARE(img.size(), QSize(787, 439));
    }
};

QTEST_MAIN(TestDisenador)
#include "tst_disenador.moc"
