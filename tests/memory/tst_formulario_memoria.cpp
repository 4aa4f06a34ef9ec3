// The memory screens inside the real installation form: "&Aceptar" warns
// with the checks and stores the memory with the installation; loading the
// installation brings the memory back; changing circuit block with unsaved
// data saves the whole installation.

#include "../installation/AyudaFormulario.h"
#include "Entorno.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "memory/frmMemoriaQt.h"

#include <QRadioButton>
#include <QTabWidget>

using namespace CuadroCircuitos;

namespace {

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

class TstFormularioMemoria : public QObject {
    Q_OBJECT
private slots:
    void aceptarGuardaYCarga();
    void gradoSinViviendasNoSeGuarda();
};

void TstFormularioMemoria::gradoSinViviendasNoSeGuarda()
{
    Entorno e;
    frmInstalaciones f;
    auto* m = dynamic_cast<ExtensionMemoria*>(f.extension());
    QVERIFY(m);
    f.activarCascadas();
    rellenarValido(f);
    f.optTension[0]->click();
    // A grade chosen with the surface of the row left empty.
    m->listaGrado(1)->setCurrentIndex(0);
    m->setTxtMem(26, QStringLiteral("5"));
    m->setTxtMem(27, QString());
    e.avisos.limpiar();
    QVERIFY(!f.Aceptar());
    bool visto = false;
    for (const auto& a : e.avisos.vistos)
        visto =
            visto || a.texto.contains(QStringLiteral("- Si selecciona un Grado de Electrificación, debe "
                                                     "completar el Número de Viviendas, la Superficie y la "
                                                     "Potencia Máxima."));
    QVERIFY(visto);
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
        f.optTension[0]->click();
        QCOMPARE(m->txtMem(1), QStringLiteral("400/230"));
        QCOMPARE(m->txtMem(2), QStringLiteral("5750"));
        m->listaGrado(1)->setCurrentIndex(0);
        m->setTxtMem(26, QStringLiteral("5"));
        m->setTxtMem(27, QStringLiteral("90"));
        m->setTxtMem(28, QStringLiteral("5750"));
        QCOMPARE(m->txtMem(40), QStringLiteral("26450"));
        QVector<Fila> filas = m->rejilla(1)->filas();
        filas[0] = filaCompleta(QStringLiteral("3,1"));
        filas[1] = filaCompleta(QStringLiteral("3"));
        filas[1][ColNombre] = QStringLiteral("Circuito 2");
        m->rejilla(1)->setFilas(filas);
        e.avisos.limpiar();
        QVERIFY(f.Aceptar());
        id = Module1::IdInstalacionActual;
        QVERIFY(id > 0);
        QStringList vistos;
        for (const auto& a : e.avisos.vistos)
            vistos << a.titulo;
        const int caidas = vistos.indexOf(QStringLiteral("Errores en Caída de Tensión"));
        const int cargas = vistos.indexOf(QStringLiteral("Compruebe la Potencia Prevista"));
        QVERIFY(caidas >= 0 && cargas > caidas);
        QCOMPARE(e.avisos.vistos[caidas].texto,
                 QStringLiteral(
                     "- La caída de tensión en el circuito nº 1 de las Instalaciones no puede ser mayor "
                     "de 3.\n"));
        QVERIFY(!m->modificado());
    }
    QCOMPARE(valorSql(QStringLiteral("select NumViv1 from Memoria where idInstalacion=?"), {id}).toString(),
             QStringLiteral("5"));
    QCOMPARE(
        valorSql(QStringLiteral("select count(*) from CuadroResumen where idInstalacion=?"), {id}).toInt(),
        24);

    frmInstalaciones g;
    auto* m = dynamic_cast<ExtensionMemoria*>(g.extension());
    Module1::CargandoInstalacion = true;
    g.Cargar(id);
    Module1::CargandoInstalacion = false;
    Module1::DatosModificados = false;
    QVERIFY(!m->modificado());
    QCOMPARE(m->txtMem(32), QStringLiteral("26450"));
    QCOMPARE(m->listaGrado(1)->currentText(), QStringLiteral("BÁSICA"));
    QCOMPARE(m->rejilla(1)->filas()[0], filaCompleta(QStringLiteral("3,1")));

    // A change in a circuit grid, then another block: the installation is saved.
    g.show();
    g.SSTab1->setCurrentIndex(4);
    RejillaCircuitos* r = m->rejilla(1);
    r->abrirCelda(3, ColPotencia);
    QTest::keyClicks(r->editorTexto(), QStringLiteral("999"));
    QVERIFY(Module1::DatosModificados);
    m->bloques()->setCurrentIndex(2);
    QVERIFY(!Module1::DatosModificados);
    QCOMPARE(valorSql(QStringLiteral("select c1 from CuadroResumen where idInstalacion=? and Bloque=1 "
                                     "order by idNumero limit 1 offset 2"),
                      {id})
                 .toString(),
             QStringLiteral("999"));
}

QTEST_MAIN(TstFormularioMemoria)
#include "tst_formulario_memoria.moc"
