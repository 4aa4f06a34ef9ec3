// The screen "Protecciones" on the real memory screens, headless: it opens
// from the circuit blocks, shows the defaults, takes a board's breaking
// capacity and a circuit's curve, marks the circuit grid, and its values are
// saved and loaded with the installation. With VOLTRIX_CAPTURAS set, its
// picture is saved there (protecciones.png, cuadro-marcado.png).

#include "Capturas.h"
#include "Entorno.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "memory/frmMemoriaQt.h"
#include "memory/frmProtecciones.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace CuadroCircuitos;

namespace {

Fila circuito(const QString& nombre, const QString& tipo, const QString& conductores, const QString& seccion,
              const QString& ima, const QString& pia, const QString& longitud)
{
    Fila f;
    f[ColNombre] = nombre;
    f[ColTipo] = tipo;
    f[ColFases] = QStringLiteral("MONOFÁSICA");
    f[ColTension] = QStringLiteral("230");
    f[ColConductores] = conductores;
    f[ColSeccion] = seccion;
    f[ColAislamiento] = QStringLiteral("750");
    f[ColInstalacion] = QStringLiteral("A");
    f[ColIMA] = ima;
    f[ColPIA] = pia;
    f[ColLongitud] = longitud;
    return f;
}

} // namespace

class TstProtecciones : public QObject {
    Q_OBJECT
private slots:
    void pantalla();
    void siguenASusCircuitos();
};

void TstProtecciones::pantalla()
{
    Entorno e;
    QWidget ventana;
    auto* tabs = new QTabWidget(&ventana);
    std::array<QWidget*, 4> paginas{};
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        tabs->addTab(paginas[i], QStringLiteral("%1").arg(i + 1));
    }
    // The general data's earth resistance and installation type, as the
    // form names them.
    auto* resistencia = new QLineEdit(QStringLiteral("15"), &ventana);
    resistencia->setObjectName(QStringLiteral("txtDatos_36"));
    auto* tipo = new QLabel(QStringLiteral("E 1"), &ventana);
    tipo->setObjectName(QStringLiteral("lblTipo"));
    resistencia->hide();
    tipo->hide();
    (new QVBoxLayout(&ventana))->addWidget(tabs);
    std::unique_ptr<ExtensionMemoria> m(
        dynamic_cast<ExtensionMemoria*>(crearExtensionMemoria(paginas, &ventana)));
    QVERIFY(m);
    m->alNueva();

    // The building: aluminium 3x240+1x150 of 30 m (not counted), line
    // 3x150+1x95 of 25 m behind fuses of 160 A; the dwellings' board of 15 kA.
    const std::pair<int, const char*> cajas[] = {{56, "3x240+1x150"}, {58, "240"}, {60, "1000"}, {68, "30"},
                                                 {57, "3x150+1x95"},  {59, "150"}, {61, "1000"}, {69, "25"},
                                                 {65, "260"},         {10, "160"}, {17, "15"},   {19, "30"},
                                                 {55, "150"}};
    for (const auto& [n, t] : cajas)
        m->setTxtMem(n, QString::fromUtf8(t));
    m->listaMaterial()->setCurrentIndex(m->listaMaterial()->findData(2));
    m->rejilla(2)->setFilas({circuito("A Servicios Generales", "", "2x16+T", "16", "66", "40", "10"),
                             circuito("A Planta 1", "", "2x10+T", "10", "50", "40", "8"),
                             circuito("A Planta 5", "", "2x16+T", "16", "66", "50", "60")});
    m->rejilla(3)->setFilas({circuito("Alumbrado", "ALUMBRADO", "2x1,5+T", "1,5", "15", "10", "25"),
                             circuito("Tomas", "FUERZA", "2x2,5+T", "2,5", "21", "16", "30")});
    m->rejilla(4)->setFilas({circuito("Portal", "ALUMBRADO", "2x1,5+T", "1,5", "15", "10", "40"),
                             circuito("Escaleras", "ALUMBRADO", "2x1,5+T", "1,5", "15", "10", "45"),
                             circuito("Garaje", "ALUMBRADO", "2x1,5+T", "1,5", "15", "10", "35"),
                             circuito("Ascensor", "FUERZA", "4x6+T", "6", "36", "25", "50")});
    ventana.resize(1280, 760);
    ventana.show();
    tabs->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));

    // Opened from the corner of the circuit blocks.
    QCOMPARE(m->bloques()->cornerWidget(Qt::TopRightCorner), m->botonProtecciones());
    QTest::mouseClick(m->botonProtecciones(), Qt::LeftButton);
    PantallaProtecciones* p = m->pantallaProtecciones();
    QVERIFY(p && p->isVisible());

    // The dwelling board takes the memory's frame; the others show defaults:
    // 6 kA on the common services, below their Icc max of 184 / (25/56/150
    // + 10/56/16) = 13,02 kA.
    QVERIFY(!p->poderCorte(3)->isEnabled());
    QCOMPARE(p->poderCorte(4)->placeholderText(), QStringLiteral("6 (por defecto)"));
    QVERIFY(p->hallazgos()->toPlainText().contains(
        QStringLiteral("cuadro de Servicios Comunes (6 kA) es menor que su Icc máxima (13,02 kA)")));

    // Values the calculation cannot use are refused, naming them; the box
    // goes back to the last good value and nothing is taken.
    for (const char* malo : {"0", "-10", "abc"}) {
        p->poderCorte(4)->setText(QString::fromLatin1(malo));
        emit p->poderCorte(4)->textEdited(p->poderCorte(4)->text());
        emit p->poderCorte(4)->editingFinished();
        QVERIFY2(
            p->rechazo().startsWith(
                QStringLiteral("«%1» no vale para el poder de corte (kA)").arg(QString::fromLatin1(malo))),
            qPrintable(p->rechazo()));
        QCOMPARE(p->poderCorte(4)->text(), QString());
        QCOMPARE(m->protecciones().poderCorte[3], QString());
    }
    p->iccRed()->setText(QStringLiteral("1e308"));
    emit p->iccRed()->editingFinished();
    QVERIFY(p->rechazo().startsWith(QStringLiteral("«1e308» no vale para la Icc en la C.G.P. (kA)")));
    QCOMPARE(m->protecciones().iccRed, QString());

    // 15 kA typed on the common services: every check passes, at once.
    p->poderCorte(4)->setFocus();
    QTest::keyClicks(p->poderCorte(4), QStringLiteral("15"));
    QCOMPARE(m->protecciones().poderCorte[3], QStringLiteral("15"));
    QVERIFY(m->modificado());
    QVERIFY(p->rechazo().isEmpty());
    QCOMPARE(p->hallazgos()->toPlainText().right(39),
             QStringLiteral("Todas las comprobaciones son correctas."));

    // "Escaleras" (45 m of 1,5 mm², 10 A): Icc min 184 / (0,0358 + 1,25) =
    // 143,1 A passes curve C (100 A) and fails curve D (200 A); the grid
    // marks it.
    int fila = -1;
    for (int f = 0; f < p->circuitos()->rowCount(); ++f)
        if (p->circuitos()->item(f, 2)->text() == QLatin1String("Escaleras"))
            fila = f;
    QVERIFY(fila >= 0);
    auto* lista = qobject_cast<QComboBox*>(p->circuitos()->cellWidget(fila, 3));
    QVERIFY(lista);
    QCOMPARE(lista->currentText(), QStringLiteral("Curva C (por defecto)"));
    lista->setCurrentIndex(lista->findData(QStringLiteral("D")));
    emit lista->activated(lista->currentIndex());
    QTRY_COMPARE(m->protecciones().dispositivos[3].value(1), QStringLiteral("D"));
    QTRY_VERIFY(
        p->hallazgos()->toPlainText().contains(QStringLiteral("circuito nº 2 de los Servicios Comunes")));
    QTableWidgetItem* nombre = m->rejilla(4)->item(1, ColNombre);
    QVERIFY(nombre->toolTip().startsWith(QStringLiteral("Icc mín.: ")));
    QVERIFY(nombre->toolTip().contains(QStringLiteral("no queda protegido")));
    QVERIFY(nombre->background().color() != QColor());
    QVERIFY(m->rejilla(4)->item(0, ColNombre)->background() == QBrush());

    // The services' branch line is proposed from its name; chosen as
    // "other", no branch line feeds the common services any more: the
    // board says what is missing instead of a figure.
    int der = -1;
    for (int f = 0; f < p->circuitos()->rowCount(); ++f)
        if (p->circuitos()->item(f, 2)->text() == QLatin1String("A Servicios Generales"))
            der = f;
    QVERIFY(der >= 0);
    auto* alimenta = qobject_cast<QComboBox*>(p->circuitos()->cellWidget(der, 5));
    QVERIFY(alimenta);
    QCOMPARE(alimenta->currentText(), QStringLiteral("Servicios Comunes (propuesto)"));
    alimenta->setCurrentIndex(alimenta->findData(QStringLiteral("9")));
    emit alimenta->activated(alimenta->currentIndex());
    QTRY_COMPARE(m->protecciones().alimenta.value(0), QStringLiteral("9"));
    QTRY_VERIFY(p->hallazgos()->toPlainText().contains(
        QStringLiteral("Ninguna derivación individual alimenta el cuadro de Servicios Comunes")));
    QCOMPARE(p->cuadros()->item(0, 4)->text(), QStringLiteral("Faltan datos"));
    alimenta = qobject_cast<QComboBox*>(p->circuitos()->cellWidget(der, 5));
    alimenta->setCurrentIndex(alimenta->findData(QStringLiteral("4")));
    emit alimenta->activated(alimenta->currentIndex());
    QTRY_COMPARE(m->protecciones().alimenta.value(0), QStringLiteral("4"));
    QTRY_COMPARE(p->cuadros()->item(0, 4)->text(), QStringLiteral("Correcto"));

    // Aluminium chosen for the lift (4x6, 50 m, 25 A): 184 / (0,0358 +
    // 50/30 · 1/3 = 0,5556) = 311,4 A still ≥ 250 A; its material is kept.
    int ascensor = -1;
    for (int f = 0; f < p->circuitos()->rowCount(); ++f)
        if (p->circuitos()->item(f, 2)->text() == QLatin1String("Ascensor"))
            ascensor = f;
    auto* material = qobject_cast<QComboBox*>(p->circuitos()->cellWidget(ascensor, 4));
    QVERIFY(material);
    QCOMPARE(material->currentText(), QStringLiteral("Cobre (fórmula)"));
    material->setCurrentIndex(material->findData(QStringLiteral("Al")));
    emit material->activated(material->currentIndex());
    QTRY_COMPARE(m->protecciones().materiales[3].value(3), QStringLiteral("Al"));
    QTRY_COMPARE(p->circuitos()->item(ascensor, 8)->text(), QStringLiteral("311"));

    QString motivo;
    QVERIFY2(guardarCaptura(p->window(), QStringLiteral("protecciones.png"), &motivo), qPrintable(motivo));
    p->window()->hide();
    m->bloques()->setCurrentIndex(3);
    QVERIFY2(guardarCaptura(&ventana, QStringLiteral("cuadro-marcado.png"), &motivo), qPrintable(motivo));

    // Saved with the installation (one transaction) and loaded back.
    Conexion& c = Module1::ConexionBD();
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('A')"), {}));
    const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
    {
        Transaccion t(c);
        QVERIFY(m->guardar(c, id, &motivo));
        QVERIFY(t.confirmar());
    }
    m->alNueva();
    QVERIFY(m->protecciones().vacia());
    m->cargar(id);
    QCOMPARE(m->protecciones().poderCorte[3], QStringLiteral("15"));
    QCOMPARE(m->protecciones().dispositivos[3].value(1), QStringLiteral("D"));
    QCOMPARE(m->protecciones().materiales[3].value(3), QStringLiteral("Al"));
    QCOMPARE(m->protecciones().alimenta.value(0), QStringLiteral("4"));
    QCOMPARE(p->poderCorte(4)->text(), QStringLiteral("15"));
    QVERIFY(m->rejilla(4)->item(1, ColNombre)->toolTip().contains(QStringLiteral("no queda protegido")));
}

// The devices are kept by row number; deleting a circuit row of the grid
// (and appending one) must not leave them on other circuits.
void TstProtecciones::siguenASusCircuitos()
{
    Entorno e;
    QWidget ventana;
    auto* tabs = new QTabWidget(&ventana);
    std::array<QWidget*, 4> paginas{};
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        tabs->addTab(paginas[i], QStringLiteral("%1").arg(i + 1));
    }
    (new QVBoxLayout(&ventana))->addWidget(tabs);
    std::unique_ptr<ExtensionMemoria> m(
        dynamic_cast<ExtensionMemoria*>(crearExtensionMemoria(paginas, &ventana)));
    QVERIFY(m);
    m->alNueva();
    QVector<Fila> filas;
    for (int i = 1; i <= 9; ++i)
        filas << circuito(QStringLiteral("Circuito %1").arg(i),
                          i % 2 ? QStringLiteral("ALUMBRADO") : QStringLiteral("FUERZA"),
                          QStringLiteral("2x2,5+T"), QStringLiteral("2,5"), QStringLiteral("21"),
                          QStringLiteral("16"), QStringLiteral("20"));
    RejillaCircuitos* rejilla = m->rejilla(4);
    rejilla->setFilas(filas);
    ventana.resize(1280, 760);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    PantallaProtecciones* p = m->abrirProtecciones();
    QVERIFY(p);

    // Picks a device on the screen, as the user does, for the circuit named.
    auto elegir = [&](const QString& nombre, const QString& dispositivo) {
        for (int f = 0; f < p->circuitos()->rowCount(); ++f) {
            if (p->circuitos()->item(f, 2)->text() != nombre)
                continue;
            auto* lista = qobject_cast<QComboBox*>(p->circuitos()->cellWidget(f, 3));
            QVERIFY(lista);
            lista->setCurrentIndex(lista->findData(dispositivo));
            emit lista->activated(lista->currentIndex());
            return;
        }
        QFAIL(qPrintable(nombre));
    };
    for (const auto& [fila, dispositivo] :
         {std::pair{2, QStringLiteral("D")}, {7, QStringLiteral("gG")}, {8, QStringLiteral("B")}}) {
        elegir(QStringLiteral("Circuito %1").arg(fila), dispositivo);
        QTRY_COMPARE(m->protecciones().dispositivos[3].value(fila - 1), dispositivo);
    }

    // Row 7 deleted (a later page: the rows below move up), then row 2 (the
    // first page: emptied in place), then a row appended at the end.
    auto borrar = [&](int fila) {
        rejilla->setCurrentCell(fila - 1, ColNombre);
        e.avisos.respuestas << Respuesta::Si;
        rejilla->borrar();
    };
    borrar(7);
    QCOMPARE(rejilla->rowCount(), 8);
    QCOMPARE(rejilla->item(6, ColNombre)->text(), QStringLiteral("Circuito 8"));
    borrar(2);
    QCOMPARE(rejilla->item(1, ColNombre)->text(), QString());
    rejilla->anadir();
    QCOMPARE(rejilla->rowCount(), 9);
    QCOMPARE(m->protecciones().dispositivos[3].value(1), QString());
    QCOMPARE(m->protecciones().dispositivos[3].value(6), QStringLiteral("B"));
    // The open screen shows the same.
    QCOMPARE(p->protecciones().dispositivos[3].value(6), QStringLiteral("B"));

    // Saved and loaded back: "Circuito 8", now row 7, keeps curve B and no
    // other row holds a device.
    Conexion& c = Module1::ConexionBD();
    QVERIFY(ejecutarSql(c, QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('A')"), {}));
    const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
    QString motivo;
    {
        Transaccion t(c);
        QVERIFY2(m->guardar(c, id, &motivo), qPrintable(motivo));
        QVERIFY(t.confirmar());
    }
    QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Protecciones WHERE idInstalacion=? AND "
                                     "Circuito>0"),
                      {id})
                 .toInt(),
             1);
    m->alNueva();
    m->cargar(id);
    QCOMPARE(m->rejilla(4)->item(6, ColNombre)->text(), QStringLiteral("Circuito 8"));
    const QVector<QString> d = m->protecciones().dispositivos[3];
    for (int f = 1; f <= d.size(); ++f)
        QCOMPARE(d[f - 1], f == 7 ? QStringLiteral("B") : QString());
    QVERIFY(d.size() >= 7);
}

QTEST_MAIN(TstProtecciones)
#include "tst_protecciones.moc"
