// Pictures of the staff and company windows. Each window is laid out and
// drawn with sample data and checked to be at least its layout's size; with
// VOLTRIX_CAPTURAS set to a folder the pictures are saved there
// (instaladores.png, instaladores-datos.png, tecnicos.png, empresa.png).

#include "Capturas.h"
#include "Entorno.h"
#include "PruebasPersonal.h"
#include "core/mdiBT.h"
#include "data/Ajustes.h"
#include "staff/frmDatosEmpleados.h"
#include "staff/frmEmpresa.h"
#include "staff/frmInstaladores.h"
#include "staff/frmTecnicos.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace PruebasPersonal;

class TestCapturas : public QObject {
    Q_OBJECT

    void guardar(QWidget* w, const QString& nombre)
    {
        QString motivo;
        // A QVERIFY2 failure inside this helper returns from the helper only. The failed save is
        // reported with its reason, and the calling test goes on to the next picture.
        QVERIFY2(guardarCaptura(w, nombre, &motivo), qPrintable(motivo));
    }

private slots:
    void capturas()
    {
        Entorno e;
        // Four active installers and one technician give both lists some content. Only the third
        // installer gets an e-mail and a NIF.
        nuevoInstalador(QStringLiteral("ARRIETA GOÑI, JOSU"));
        nuevoInstalador(QStringLiteral("BENITO ORTIZ, LUIS"));
        nuevoInstalador(QStringLiteral("ETXEBERRIA LASA, ANE"), true, QStringLiteral("ANE@ELECTRICIDAD.EUS"),
                        QStringLiteral("12345678Z"));
        nuevoInstalador(QStringLiteral("O'BRIEN ZUBIRI, MIKEL"));
        nuevoTecnico(QStringLiteral("URIARTE ARANA, MIREN"));
        // The company name and number go into the settings store, which is where the company
        // screen loads its boxes from.
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("Empresa"),
                         QStringLiteral("Instalaciones Eléctricas Ibaizabal, S.L."));
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                         QStringLiteral("NumeroEmpresa"), QStringLiteral("48/EIBT/0012"));

        mdiBT principal;
        principal.resize(1000, 640);
        principal.show();
        // The window must be exposed before anything is drawn into a picture.
        QVERIFY(QTest::qWaitForWindowExposed(&principal));

        principal.ejecutarComando(QStringLiteral("mnuinst"));
        auto* lista = principal.ventana<frmInstaladores>(QStringLiteral("frmInstaladores"));
        QVERIFY(lista);
        // The third entry is selected so that Modificar below opens that installer's details.
        lista->lstEmpleados->setCurrentRow(2);
        guardar(lista, QStringLiteral("instaladores-lista.png"));
        guardar(&principal, QStringLiteral("instaladores.png"));

        lista->cmdModificar->click();
        auto* datos = qobject_cast<frmDatosEmpleados*>(lista->dialogoAbierto());
        QVERIFY(datos);
        QVERIFY(QTest::qWaitForWindowExposed(datos));
        guardar(datos, QStringLiteral("instaladores-datos.png"));
        datos->close();

        // The technicians command refills the same list window, so lista still points at it and
        // now holds the one technician.
        principal.ejecutarComando(QStringLiteral("mnuTecnicos"));
        lista->lstEmpleados->setCurrentRow(0);
        lista->cmdModificar->click();
        auto* tecnico = qobject_cast<frmTecnicos*>(lista->dialogoAbierto());
        QVERIFY(tecnico);
        QVERIFY(QTest::qWaitForWindowExposed(tecnico));
        guardar(tecnico, QStringLiteral("tecnicos.png"));
        tecnico->close();
        // Closing the list empties the MDI area, so the company window is captured on its own.
        lista->cmdSalir->click();
        QTRY_VERIFY(principal.area()->subWindowList().isEmpty());

        principal.ejecutarComando(QStringLiteral("mnuEmpr"));
        auto* empresa = principal.ventana<frmEmpresa>(QStringLiteral("frmEmpresa"));
        QVERIFY(empresa);
        guardar(empresa, QStringLiteral("empresa-ventana.png"));
        guardar(&principal, QStringLiteral("empresa.png"));
        // No message may have appeared at any step of the run.
        QVERIFY(e.avisos.vistos.isEmpty());
    }
};

QTEST_MAIN(TestCapturas)
#include "tst_capturas.moc"
