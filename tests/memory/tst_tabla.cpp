/*
 * Tests the table of admissible currents by section and column, first through TablaIMA's static
 * lookups and then through the frmTabla window that shows it as a grid. The window tests build an
 * Entorno before the window, drive the grid with real mouse clicks through pulsarCelda, and read
 * back the grid, labels, combo box and the respuesta signal. Warnings are read from
 * e.avisos.vistos. In Caida mode a click fills lblIntensidad from the chosen section's current. In
 * Seccion mode a click picks in cmbSeccion the section that carries the required current.
 */
#include "Entorno.h"
#include "memory/TablaIMA.h"
#include "memory/frmTabla.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// Sends a left click to the viewport at the centre of the cell's visual rectangle, so the grid
// handles a real mouse event. Every caller shows the window first, so the rectangle has been laid
// out.
void pulsarCelda(frmTabla& w, int fila, int columna)
{
    QTableWidget* g = w.grdTabla;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(fila, columna)).center());
}

// Rows of the grid (installation methods).
constexpr int A1 = 0, A2 = 1, B1 = 2, F = 6;

} // namespace

class TestTabla : public QObject {
    Q_OBJECT

private slots:
    // ---- the table itself

    void valores_data()
    {
        // p is a position in secciones(), whose 17 entries run 0 to 16, and c is a column from 1
        // to 12. Zero marks "no value": positions 0 and 16, columns 0 and 13, and gaps such as
        // position 9 in column 1 all return 0. In "2,5 c4", position 2 is section "2,5" (see
        // posicionSeccion(2.5) below), and column 4 gives 18.5.
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("c");
        QTest::addColumn<double>("valor");
        QTest::newRow("1,5 c1") << 1 << 1 << 11.0;
        QTest::newRow("2,5 c4") << 2 << 4 << 18.5;
        QTest::newRow("25 c12") << 7 << 12 << 140.0;
        QTest::newRow("240 c12") << 15 << 12 << 590.0;
        QTest::newRow("50 c1 fuera de la norma") << 9 << 1 << 0.0;
        QTest::newRow("sección 1 sin valores") << 0 << 5 << 0.0;
        QTest::newRow("sección 300 sin valores") << 16 << 5 << 0.0;
        QTest::newRow("columna 0") << 5 << 0 << 0.0;
        QTest::newRow("columna 13") << 5 << 13 << 0.0;
    }
    void valores()
    {
        QFETCH(int, p);
        QFETCH(int, c);
        QFETCH(double, valor);
        QCOMPARE(TablaIMA::valor(p, c), valor);
    }

    // Both passes skip any pair where either side is 0. Without that, a gap in the table would
    // read as a falling current.
    void cadaFilaDeSeccionesEsCreciente()
    {
        // A typing slip in the table would show as a current that falls
        // when the section grows or the column gets better.
        for (int c = 1; c <= 12; ++c)
            for (int p = 2; p <= 15; ++p)
                if (TablaIMA::valor(p - 1, c) != 0 && TablaIMA::valor(p, c) != 0)
                    QVERIFY2(TablaIMA::valor(p, c) > TablaIMA::valor(p - 1, c),
                             qPrintable(QStringLiteral("%1,%2").arg(p).arg(c)));
        // The second pass goes along each section and requires the value to rise with the column.
        for (int p = 1; p <= 15; ++p)
            for (int c = 2; c <= 12; ++c)
                if (TablaIMA::valor(p, c - 1) != 0 && TablaIMA::valor(p, c) != 0)
                    QVERIFY(TablaIMA::valor(p, c) > TablaIMA::valor(p, c - 1));
    }

    void seccionParaIntensidad_data()
    {
        // The result is the smallest section whose value in column c reaches the requirement, and
        // an equal value counts. So 18.5 in c4 gives "2,5", while 18.51 moves up to "4". Column 12
        // has no values below position 7, so even 1 A gives "25". 600 A exceeds 590, the largest
        // c12 value, so nothing is found.
        QTest::addColumn<double>("requerida");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("seccion");
        QTest::newRow("40 A en c5 da 10") << 40.0 << 5 << "10";
        QTest::newRow("igual a un valor de la tabla") << 18.5 << 4 << "2,5";
        QTest::newRow("justo por encima") << 18.51 << 4 << "4";
        QTest::newRow("c12 empieza en 25") << 1.0 << 12 << "25";
        QTest::newRow("600 A fuera de rango") << 600.0 << 12 << "";
    }
    void seccionParaIntensidad()
    {
        QFETCH(double, requerida);
        QFETCH(int, c);
        QFETCH(QString, seccion);
        const auto p = TablaIMA::seccionParaIntensidad(requerida, c);
        // The returned optional position is turned into its section text, or an empty string when
        // there is none.
        QCOMPARE(p ? TablaIMA::secciones().at(*p) : QString(), seccion);
    }

    void rejillaYPosiciones()
    {
        // posicionSeccion returns -1 for a size that is not in the list, such as 3. Cell texts put
        // a newline between the conductor count and the insulation. Column 0 and blank cells are
        // not cable cells.
        QCOMPARE(TablaIMA::secciones().size(), 17);
        QCOMPARE(TablaIMA::posicionSeccion(2.5), 2);
        QCOMPARE(TablaIMA::posicionSeccion(300), 16);
        QCOMPARE(TablaIMA::posicionSeccion(3), -1);
        QCOMPARE(TablaIMA::textoCelda(B1, 4), QStringLiteral("3x\nPVC"));
        QCOMPARE(TablaIMA::textoCelda(B1, 9), QStringLiteral("2x\nXLPE"));
        QCOMPARE(TablaIMA::textoCelda(F, 12), QStringLiteral("2x\nXLPE"));
        QVERIFY(!TablaIMA::esCeldaCable(A1, 1));
        QVERIFY(!TablaIMA::esCeldaCable(A1, 0));
    }

    // ---- the window

    void ventanaMuestraLaTabla()
    {
        Entorno e(false);
        frmTabla w;
        // Column 0 holds the method description, and columns 1 to 12 match TablaIMA's columns.
        // Cell (A2, 3) exists but is blank. The combo box has one entry per section.
        QCOMPARE(w.grdTabla->rowCount(), 7);
        QCOMPARE(w.grdTabla->columnCount(), 13);
        QCOMPARE(
            w.grdTabla->item(A2, 0)->text(),
            QStringLiteral("A2.- Conductores multiconductores en tubos empotrados en paredes aislantes."));
        QCOMPARE(w.grdTabla->item(A2, 1)->text(), QStringLiteral("3x\nPVC"));
        QCOMPARE(w.grdTabla->item(A2, 3)->text(), QString());
        QCOMPARE(w.cmbSeccion->count(), 17);
        QCOMPARE(w.cmbSeccion->currentIndex(), 0);
        QVERIFY(w.cmdAceptar->isDefault());
    }

    void resaltaSoloLasCeldasDeCable()
    {
        Entorno e(false);
        frmTabla w;
        w.show();
        // Clicking a cable cell makes it bold on a ToolTipBase background. A later click on a
        // blank cell restores the Window background and normal weight, and leaves filaElegida at
        // -1.
        pulsarCelda(w, B1, 4);
        QTableWidgetItem* item = w.grdTabla->item(B1, 4);
        QVERIFY(item->font().bold());
        QCOMPARE(item->background().color(), w.palette().color(QPalette::ToolTipBase));
        e.avisos.limpiar();
        pulsarCelda(w, B1, 1); // blank cell
        QVERIFY(!item->font().bold());
        QCOMPARE(item->background().color(), w.palette().color(QPalette::Window));
        QCOMPARE(w.filaElegida(), -1);
    }

    void modoCaida_data()
    {
        QTest::addColumn<int>("posicion");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("mensaje");
        // caja is the expected label text, with a comma decimal: 18.5 shows as "18,5". An empty
        // mensaje means no warning is expected. Sections outside the cell's range clear the label,
        // while a missing section or a non-cable cell leaves it untouched.
        QTest::newRow("2,5 B1 3x PVC") << 2 << B1 << 4 << "18,5"
                                       << "";
        QTest::newRow("50 A2 3x PVC no incluido") << 9 << A2 << 1 << "" << TablaIMA::mensajeNoIncluido();
        QTest::newRow("sección 1 no incluida") << 0 << F << 12 << "" << TablaIMA::mensajeNoIncluido();
        QTest::newRow("sección 300 no incluida") << 16 << F << 7 << "" << TablaIMA::mensajeNoIncluido();
        QTest::newRow("sin sección") << -1 << B1 << 4 << "previo" << TablaIMA::mensajeSinSeccion();
        QTest::newRow("celda en blanco") << 2 << B1 << 1 << "previo" << TablaIMA::mensajeCeldaNoValida();
        QTest::newRow("columna de métodos") << 2 << B1 << 0 << "previo" << TablaIMA::mensajeCeldaNoValida();
    }
    void modoCaida()
    {
        QFETCH(int, posicion);
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(QString, caja);
        QFETCH(QString, mensaje);
        Entorno e(false);
        frmTabla w;
        w.setModo(frmTabla::Modo::Caida);
        w.setEtiquetas(QStringLiteral("Sección utilizada:"), QStringLiteral("I. M. A. según la tabla:"));
        w.setPosicionSeccion(posicion);
        // The label is preset so that cases which leave it untouched can be told apart from those
        // that clear it.
        w.lblIntensidad->setText(QStringLiteral("previo"));
        w.show();
        pulsarCelda(w, fila, columna);
        QCOMPARE(w.lblIntensidad->text(), caja);
        if (mensaje.isEmpty()) {
            QVERIFY(e.avisos.vistos.isEmpty());
        } else {
            // Exactly one warning is expected, titled "Aviso" and shown with the exclamation icon.
            QCOMPARE(e.avisos.vistos.size(), 1);
            QCOMPARE(e.avisos.vistos[0].texto, mensaje);
            QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Aviso"));
            QCOMPARE(e.avisos.vistos[0].icono, Icono::Exclamacion);
        }
    }

    void modoSeccion_data()
    {
        QTest::addColumn<QString>("requerida");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("mensaje");
        // The required current is passed as text with a comma decimal, so "18,50" must equal the
        // table's 18.5 and give "2,5".
        QTest::newRow("40 A B1 2x PVC") << "40" << B1 << 5 << "10"
                                        << "";
        QTest::newRow("igual a un valor") << "18,50" << B1 << 4 << "2,5"
                                          << "";
        QTest::newRow("600 A") << "600,00" << F << 12 << "" << TablaIMA::mensajeFueraDeRango();
    }
    void modoSeccion()
    {
        QFETCH(QString, requerida);
        QFETCH(int, fila);
        QFETCH(int, columna);
        QFETCH(QString, seccion);
        QFETCH(QString, mensaje);
        Entorno e(false);
        frmTabla w;
        w.setModo(frmTabla::Modo::Seccion);
        w.setEtiquetas(QStringLiteral("Sección a utilizar"), QStringLiteral("IMA para el cálculo"));
        w.setIntensidadRequerida(requerida);
        w.setPosicionSeccion(-1);
        w.show();
        // The spy is created before the click so that it catches the single emission that Accept
        // triggers.
        QSignalSpy respuestas(&w, &frmTabla::respuesta);
        pulsarCelda(w, fila, columna);
        QCOMPARE(w.cmbSeccion->currentText(), seccion);
        QCOMPARE(e.avisos.vistos.isEmpty(), mensaje.isEmpty());
        if (!mensaje.isEmpty())
            QCOMPARE(e.avisos.vistos[0].texto, mensaje);
        // Accept emits respuesta once with the combo text, even when that text is empty for 600 A,
        // and then hides the window.
        QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
        QCOMPARE(respuestas.size(), 1);
        QCOMPARE(respuestas[0][0].toString(), seccion);
        QVERIFY(!w.isVisible());
    }

    void mensajeFueraDeRangoTieneTresParrafos()
    {
        // Splitting on newlines gives two paragraphs, the empty line that separates them, and the
        // worked example.
        const QStringList p = TablaIMA::mensajeFueraDeRango().split(QLatin1Char('\n'));
        QCOMPARE(p.size(), 4);
        QVERIFY(p[0].endsWith(QStringLiteral("está fuera de rango.")));
        QVERIFY(p[1].endsWith(QStringLiteral("Tabla de Intensidades Máximas Admisibles')")));
        QCOMPARE(p[2], QString());
        QVERIFY(p[3].endsWith(QStringLiteral("(59A * 2 = 108A)")));
    }

    void aceptarEnModoCaidaDevuelveLaCajaYCerrarNada()
    {
        Entorno e(false);
        frmTabla w;
        // setModo is not called here, yet the click on position 4 at (A1, 2) makes Accept return
        // that cell's current, "27", and accept the dialog.
        w.setPosicionSeccion(4);
        w.show();
        QSignalSpy respuestas(&w, &frmTabla::respuesta);
        pulsarCelda(w, A1, 2);
        QTest::mouseClick(w.cmdAceptar, Qt::LeftButton);
        QCOMPARE(respuestas.size(), 1);
        QCOMPARE(respuestas[0][0].toString(), QStringLiteral("27")); // "6", A1 3x PVC
        QCOMPARE(w.result(), int(QDialog::Accepted));

        frmTabla otra;
        otra.show();
        QSignalSpy ninguna(&otra, &frmTabla::respuesta);
        // Closing hides the window without emitting respuesta.
        QTest::mouseClick(otra.cmdCerrar, Qt::LeftButton);
        QVERIFY(!otra.isVisible());
        QCOMPARE(ninguna.size(), 0);
    }

    void intensidadRequeridaIlegibleSeRegistraYSeMuestra()
    {
        Entorno e(false);
        frmTabla w;
        w.setModo(frmTabla::Modo::Seccion);
        // An unreadable required current raises one warning that names the form, writes the same
        // text to e.registro(), and leaves the combo box with no selection (index -1).
        w.setIntensidadRequerida(QStringLiteral("abc"));
        w.show();
        pulsarCelda(w, B1, 4);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(e.avisos.vistos[0].texto.contains(QStringLiteral("Formulario: frmTabla")));
        QVERIFY(e.registro().contains(QStringLiteral("Formulario: frmTabla")));
        QCOMPARE(w.cmbSeccion->currentIndex(), -1);
    }
};

QTEST_MAIN(TestTabla)
#include "tst_tabla.moc"
