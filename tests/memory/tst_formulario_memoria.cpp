// The memory screens inside the real installation form: "&Aceptar" warns
// with the checks and stores the memory with the installation; loading the
// installation brings the memory back; changing circuit block with unsaved
// data saves the whole installation.

#include "../installation/AyudaFormulario.h"
#include "Entorno.h"

#include "core/Ayuda.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "memory/Comprobaciones.h"
#include "memory/frmMemoriaQt.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace CuadroCircuitos;

namespace {

// Builds one fully filled circuit row in which only the voltage drop varies, so a test can place
// one row above the limit of 3 and one exactly at it. Decimals use a comma, as the form shows
// them.
Fila filaCompleta(const QString& caida)
{
    Fila f = {QStringLiteral("Circuito 1"), QStringLiteral("ALUMBRADO"),
              QStringLiteral("MONOFÁSICA"), QStringLiteral("2300"),
              QStringLiteral("230"),        QStringLiteral("11,111"),
              QStringLiteral("2x1,5+T"),    QStringLiteral("1,5"),
              QStringLiteral("750"),        QStringLiteral("A"),
              QStringLiteral("16"),         QStringLiteral("10"),
              QStringLiteral("40"),         caida};
    return f;
}

} // namespace

// Each slot builds its own Entorno and form. Tests that load a stored installation reset the
// Module1 flags CargandoInstalacion and DatosModificados themselves, because the form reads those
// globals.
class TstFormularioMemoria : public QObject {
    Q_OBJECT
private slots:
    void aceptarGuardaYCarga();
    void gradoSinViviendasNoSeGuarda();
    void ventanaYComprobarCoinciden();
    void avisosSinCambiosNoSonDialogo();
    void formulaLargaSeRechazaALaVista_data();
    void formulaLargaSeRechazaALaVista();
    void poderDeCorteNoValidoSeRechaza_data();
    void poderDeCorteNoValidoSeRechaza();
};

// Each formula is longer than the 10-character cell: 11 characters written, 12 pasted. The
// expected short form, 8 and 9 characters, fits. The "pegada" row inserts everything at once
// instead of key by key.
void TstFormularioMemoria::formulaLargaSeRechazaALaVista_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("pegada");
    QTest::addColumn<QString>("corta");
    QTest::newRow("escrita") << QStringLiteral("3x240+1x150") << false << QStringLiteral("3x+1x150");
    QTest::newRow("pegada") << QStringLiteral("2x1,5+TTx1,5") << true << QStringLiteral("2x+TTx1,5");
}

// A conductor formula typed past its 10-character cell: the extra
// characters are refused with a word (the limit and the short form), the
// cell never holds a cut formula without one.
void TstFormularioMemoria::formulaLargaSeRechazaALaVista()
{
    QFETCH(QString, formula);
    QFETCH(bool, pegada);
    QFETCH(QString, corta);
    Entorno e;
    frmInstalaciones f;
    // The memory screens are reached through the form's extension. The QVERIFY stops the test if
    // the extension is another kind.
    auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
    QVERIFY(m);
    f.show();
    f.SSTab1->setCurrentIndex(4);
    // Rows are opened by number. Row 1 and the conductor column give the editor that receives the
    // formula.
    RejillaCircuitos* r = m->rejilla(1);
    r->abrirCelda(1, ColConductores);
    // Clears earlier warnings, so the count below includes only those caused by this input.
    e.avisos.limpiar();
    if (pegada)
        r->editorTexto()->insert(formula);
    else
        QTest::keyClicks(r->editorTexto(), formula);
    // The warning may only arrive after queued events are processed. QTRY_VERIFY keeps the event
    // loop running until it appears or the timeout expires.
    QTRY_VERIFY(!e.avisos.vistos.isEmpty());
    // The cell keeps the first 10 characters. For example, "3x240+1x150" becomes "3x240+1x15" and
    // "2x1,5+TTx1,5" becomes "2x1,5+TTx1".
    QCOMPARE(r->editorTexto()->text(), formula.left(10));
    // Exactly one warning is shown, even when the formula is typed one key at a time and several
    // keys are refused.
    QCOMPARE(e.avisos.vistos.size(), 1);
    const QString texto = e.avisos.vistos.first().texto;
    QVERIFY2(texto.startsWith(QStringLiteral("La fórmula de los conductores \"%1\" tiene %2 caracteres y la "
                                             "casilla admite 10")
                                  .arg(formula)
                                  .arg(formula.size())),
             qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("la forma corta \"%1\"").arg(corta)), qPrintable(texto));
    // The short form fits and is taken as typed.
    r->editorTexto()->clear();
    e.avisos.limpiar();
    QTest::keyClicks(r->editorTexto(), corta);
    QCOMPARE(r->editorTexto()->text(), corta);
    QVERIFY(e.avisos.vistos.isEmpty());
}

// Zero, a negative number and non-numeric text must be refused. The value 6 must be kept.
void TstFormularioMemoria::poderDeCorteNoValidoSeRechaza_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("admitido");
    QTest::newRow("cero") << QStringLiteral("0") << false;
    QTest::newRow("negativo") << QStringLiteral("-1") << false;
    QTest::newRow("letras") << QStringLiteral("ab") << false;
    QTest::newRow("seis") << QStringLiteral("6") << true;
}

// The memory's breaking capacity (box 17): a value the short-circuit
// calculation cannot use is refused at the box, naming it, never replaced.
void TstFormularioMemoria::poderDeCorteNoValidoSeRechaza()
{
    QFETCH(QString, texto);
    QFETCH(bool, admitido);
    Entorno e;
    frmInstalaciones f;
    auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
    QVERIFY(m);
    f.show();
    // An active window is needed so that setFocus and clearFocus below produce real focus changes.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.SSTab1->setCurrentIndex(2);
    QLineEdit* caja = m->caja(17);
    QVERIFY(caja->isVisible());
    caja->setFocus();
    e.avisos.limpiar();
    QTest::keyClicks(caja, texto);
    // Leaving the box is what triggers the check. A refused value leaves the box empty, and an
    // accepted one stays as typed.
    caja->clearFocus();
    QCOMPARE(caja->text(), admitido ? texto : QString());
    if (admitido) {
        QVERIFY(e.avisos.vistos.isEmpty());
    } else {
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY2(e.avisos.vistos.first().texto.startsWith(
                     QStringLiteral("El poder de corte \"%1\" no es válido: debe ser un número mayor que 0")
                         .arg(texto)),
                 qPrintable(e.avisos.vistos.first().texto));
    }
}

// The window's accept and "comprobar" on the stored demonstration: one set
// of findings for one installation.
void TstFormularioMemoria::ventanaYComprobarCoinciden()
{
    Entorno e;
    int id = 0;
    QString error;
    // Stores the demonstration installation and returns its id. On failure, the message in error
    // becomes the test's failure text.
    QVERIFY2(Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error), qPrintable(error));
    QVector<Comprobaciones::Aviso> guardados;
    // Computes the findings straight from the database, without any window. These are the
    // reference the form must match.
    QVERIFY2(Comprobaciones::comprobarInstalacion(Module1::ConexionBD(), id, &guardados, &error),
             qPrintable(error));

    frmInstalaciones f;
    // The loading flag is raised only while Cargar runs. DatosModificados is then cleared, so the
    // form starts with no unsaved changes.
    Module1::CargandoInstalacion = true;
    f.Cargar(id);
    Module1::CargandoInstalacion = false;
    Module1::DatosModificados = false;
    auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
    QVERIFY(m);
    e.avisos.limpiar();
    // Runs the form's checks before a save. The warnings shown are collected in e.avisos.
    m->antesDeGuardar();
    // Findings are joined as "title|text", so the comparison covers titles, texts and their order.
    QStringList ventana, cli;
    for (const auto& a : e.avisos.vistos)
        ventana << a.titulo + QLatin1Char('|') + a.texto;
    for (const auto& a : guardados)
        cli << a.titulo + QLatin1Char('|') + a.texto;
    QCOMPARE(ventana, cli);
    // Its fixed rows are three-phase ("TRIFÁSICA", the circuit table's word):
    // the window computes them so, and the stored text stays.
    QCOMPARE(m->listaFases(1)->currentIndex(), 0);
    QCOMPARE(m->listaFases(2)->currentIndex(), 0);
    QCOMPARE(m->txtMem(75), QStringLiteral("TRIFÁSICA"));
}

// Findings that stop nothing: a dialog when they are new since the last
// save, the panel always, all of them on "Comprobar".
void TstFormularioMemoria::avisosSinCambiosNoSonDialogo()
{
    Entorno e;
    int id = 0;
    QString error;
    QVERIFY2(Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error), qPrintable(error));
    frmInstalaciones f;
    Module1::CargandoInstalacion = true;
    f.Cargar(id);
    Module1::CargandoInstalacion = false;
    Module1::DatosModificados = false;
    auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
    QVERIFY(m);
    f.show();
    f.SSTab1->setCurrentIndex(4);
    // Collects only the titles of the warnings shown, which tells a dialog apart from silence.
    auto titulos = [&e] {
        QStringList t;
        for (const auto& a : e.avisos.vistos)
            t << a.titulo;
        return t;
    };
    const QString caidas = QStringLiteral("Errores en Caída de Tensión");
    const QString linea = QStringLiteral(
        "- La caída de tensión en el circuito nº 1 de las Viviendas Tipo no puede ser mayor de 3.");

    // A drop beyond its limit: new, so the tab change shows it once.
    QVector<Fila> filas = m->rejilla(3)->filas();
    // A drop of 3,5 in the first row of block 3 is above the limit of 3 for the Viviendas Tipo.
    filas[0][ColCaida] = QStringLiteral("3,5");
    m->rejilla(3)->setFilas(filas);
    // Raised so the block change treats the data as unsaved and saves it.
    Module1::DatosModificados = true;
    e.avisos.limpiar();
    // Changing block saves the installation, which clears the flag. The finding is new since the
    // last save, so one dialog appears.
    m->bloques()->setCurrentIndex(1);
    QVERIFY(!Module1::DatosModificados);
    QCOMPARE(titulos(), QStringList{caidas});
    QVERIFY(m->panelHallazgos()->toPlainText().contains(linea));

    // Another change, the same findings: saved without a dialog.
    m->caja(25)->setText(QStringLiteral("49000"));
    QVERIFY(Module1::DatosModificados);
    e.avisos.limpiar();
    m->bloques()->setCurrentIndex(2);
    QVERIFY(!Module1::DatosModificados);
    // The findings match those of the previous save, so no dialog is shown. The panel still lists
    // the drop.
    QCOMPARE(titulos(), QStringList());
    QVERIFY(m->panelHallazgos()->toPlainText().contains(linea));
    // The saved value 3,5 is read back from C11 of the first row of block 3.
    QCOMPARE(valorSql(QStringLiteral("select C11 from CuadroResumen where idInstalacion=? and Bloque=3 "
                                     "order by idNumero limit 1"),
                      {id})
                 .toString(),
             QStringLiteral("3,5"));
    // The saves kept the stored phase text.
    QCOMPARE(valorSql(QStringLiteral("select fase1 from Memoria where idInstalacion=?"), {id}).toString(),
             QStringLiteral("TRIFÁSICA"));

    // "Comprobar" shows every finding.
    e.avisos.limpiar();
    // Comprobar shows the finding again, even though it has not changed since the save.
    m->botonComprobar()->click();
    QCOMPARE(titulos(), QStringList{caidas});
    QVERIFY(e.avisos.vistos.first().texto.contains(linea));
}

void TstFormularioMemoria::gradoSinViviendasNoSeGuarda()
{
    Entorno e;
    frmInstalaciones f;
    auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
    QVERIFY(m);
    // Same starting steps as aceptarGuardaYCarga, where Aceptar succeeds. Here the memory row
    // differs in that box 27 is left empty.
    f.activarCascadas();
    rellenarValido(f);
    f.optTension[0]->click();
    // A grade chosen with the surface of the row left empty.
    m->listaGrado(1)->setCurrentIndex(0);
    m->setTxtMem(26, QStringLiteral("5"));
    m->setTxtMem(27, QString());
    e.avisos.limpiar();
    // Aceptar returns false, and one of the warnings must carry the grade rule.
    QVERIFY(!f.Aceptar());
    bool visto = false;
    for (const auto& a : e.avisos.vistos)
        visto =
            visto || a.texto.contains(QStringLiteral("- Si selecciona un Grado de Electrificación, debe "
                                                     "completar el Número de Viviendas, la Superficie y la "
                                                     "Potencia Máxima."));
    QVERIFY(visto);
    // Nothing was written: the Instalaciones table stays empty.
    QCOMPARE(valorSql(QStringLiteral("select count(*) from Instalaciones")).toInt(), 0);
}

void TstFormularioMemoria::aceptarGuardaYCarga()
{
    Entorno e;
    int id = 0;
    {
        frmInstalaciones f;
        auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
        QVERIFY(m);
        f.activarCascadas();
        rellenarValido(f);
        // Choosing the first voltage option fills memory boxes 1 and 2 with "400/230" and "5750".
        f.optTension[0]->click();
        QCOMPARE(m->txtMem(1), QStringLiteral("400/230"));
        QCOMPARE(m->txtMem(2), QStringLiteral("5750"));
        m->listaGrado(1)->setCurrentIndex(0);
        m->setTxtMem(26, QStringLiteral("5"));
        m->setTxtMem(27, QStringLiteral("90"));
        m->setTxtMem(28, QStringLiteral("5750"));
        // Box 40 is derived from the dwellings, surface and power just entered, giving 26450.
        // After reloading, the same figure appears in box 32.
        QCOMPARE(m->txtMem(40), QStringLiteral("26450"));
        QVector<Fila> filas = m->rejilla(1)->filas();
        // Row 1 has a drop of 3,1, above the limit of 3. Row 2 has exactly 3 and is accepted, so
        // only circuit nº 1 is reported below.
        filas[0] = filaCompleta(QStringLiteral("3,1"));
        filas[1] = filaCompleta(QStringLiteral("3"));
        filas[1][ColNombre] = QStringLiteral("Circuito 2");
        m->rejilla(1)->setFilas(filas);
        e.avisos.limpiar();
        // Aceptar still saves and returns true: these findings are shown but do not stop the save.
        QVERIFY(f.Aceptar());
        id = Module1::IdInstalacionActual;
        QVERIFY(id > 0);
        QStringList vistos;
        for (const auto& a : e.avisos.vistos)
            vistos << a.titulo;
        const int caidas = vistos.indexOf(QStringLiteral("Errores en Caída de Tensión"));
        const int cargas = vistos.indexOf(QStringLiteral("Compruebe la Potencia Prevista"));
        // The drop errors must come before the power warning in the order shown.
        QVERIFY(caidas >= 0 && cargas > caidas);
        QCOMPARE(e.avisos.vistos[caidas].texto,
                 QStringLiteral(
                     "- La caída de tensión en el circuito nº 1 de las Instalaciones no puede ser mayor "
                     "de 3.\n"));
        QVERIFY(!m->modificado());
    }
    QCOMPARE(valorSql(QStringLiteral("select NumViv1 from Memoria where idInstalacion=?"), {id}).toString(),
             QStringLiteral("5"));
    // The saved circuit rows are stored as 24 rows in CuadroResumen for this installation.
    QCOMPARE(
        valorSql(QStringLiteral("select count(*) from CuadroResumen where idInstalacion=?"), {id}).toInt(),
        24);

    // A fresh form loads the stored id, following the same flag steps as the other load tests.
    frmInstalaciones g;
    auto* m = dynamic_cast<ExtensionMemoria*>(g.extension());
    Module1::CargandoInstalacion = true;
    g.Cargar(id);
    Module1::CargandoInstalacion = false;
    Module1::DatosModificados = false;
    QVERIFY(!m->modificado());
    QCOMPARE(m->txtMem(32), QStringLiteral("26450"));
    QCOMPARE(m->listaGrado(1)->currentText(), QStringLiteral("BÁSICA"));
    // The first row returns cell for cell as it was written.
    QCOMPARE(m->rejilla(1)->filas()[0], filaCompleta(QStringLiteral("3,1")));

    // A change in a circuit grid, then another block: the installation is saved.
    g.show();
    g.SSTab1->setCurrentIndex(4);
    RejillaCircuitos* r = m->rejilla(1);
    // Row 3 of block 1 is read back below as the third stored row (offset 2), whose c1 must hold
    // the typed 999.
    r->abrirCelda(3, ColPotencia);
    QTest::keyClicks(r->editorTexto(), QStringLiteral("999"));
    QVERIFY(Module1::DatosModificados);
    // With unsaved data, switching block saves the whole installation and clears the flag.
    m->bloques()->setCurrentIndex(2);
    QVERIFY(!Module1::DatosModificados);
    QCOMPARE(valorSql(QStringLiteral("select c1 from CuadroResumen where idInstalacion=? and Bloque=1 "
                                     "order by idNumero limit 1 offset 2"),
                      {id})
                 .toString(),
             QStringLiteral("999"));
}

// Since the Q_OBJECT class is declared in this .cpp, the generated .moc file has to be included at
// the end.
QTEST_MAIN(TstFormularioMemoria)
#include "tst_formulario_memoria.moc"
