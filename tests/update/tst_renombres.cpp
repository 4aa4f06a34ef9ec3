// Stored installations across reference-data updates: a province, a
// municipality and a locality renamed, and a supply company added by an
// update, chosen in the form and written to the filing document.

#include "../installation/AyudaFormulario.h"
#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "filing/DatosTramitacion.h"
#include "filing/DocumentoXML.h"
#include "update/ActualizacionTablas.h"

#include <QDir>
#include <QFile>

namespace {

bool aplicar(const QString& texto)
{
    const QString ruta = QDir(Actualizacion::carpetaTemporal()).filePath(QStringLiteral("00001.txt"));
    QDir().mkpath(Actualizacion::carpetaTemporal());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(texto.toUtf8());
    f.close();
    Actualizacion::Aplicador a;
    if (!a.iniciar(nullptr))
        return false;
    const Actualizacion::ResultadoFichero r = a.aplicarFichero(ruta, true);
    return r.aplicado;
}

QVariant columna(int id, const char* c)
{
    return valorSql(
        QStringLiteral("select %1 from Instalaciones where idInstalacion=?").arg(QLatin1String(c)), {id});
}

int guardarNueva(AvisosGrabados& avisos, const std::function<void(frmInstalaciones&)>& ademas = {})
{
    frmInstalaciones f;
    f.activarCascadas();
    rellenarValido(f);
    if (ademas)
        ademas(f);
    avisos.limpiar();
    if (!f.Aceptar() || !avisos.vistos.isEmpty())
        return 0;
    return Module1::IdInstalacionActual;
}

} // namespace

class TestRenombres : public QObject {
    Q_OBJECT

private slots:
    // After the province, the municipality and the locality are renamed,
    // the stored installation opens with all six lists chosen (found by
    // their codes), shows the new names and saves them.
    void renombreNoDejaInstalacionVarada()
    {
        Entorno e;
        const int id = guardarNueva(e.avisos);
        QVERIFY(id > 0);
        QVERIFY(aplicar(QStringLiteral("15/03/2026,Provincia,M,48,BIZKAIA/VIZCAYA,16\n"
                                       "15/03/2026,Municipio,M,48,20,BILBO,48001\n"
                                       "15/03/2026,Localidad,M,48,20,1,BILBO\n")));

        frmInstalaciones g;
        Module1::CargandoInstalacion = true;
        g.Cargar(id);
        Module1::CargandoInstalacion = false;
        QCOMPARE(g.cmbTerrit->currentText(), QStringLiteral("BIZKAIA/VIZCAYA"));
        QCOMPARE(g.cmbMunicipio->currentText(), QStringLiteral("BILBO"));
        QCOMPARE(g.cmbLocal->currentText(), QStringLiteral("BILBO"));
        QCOMPARE(g.cmbTerrit2->currentText(), QStringLiteral("BIZKAIA/VIZCAYA"));
        QCOMPARE(g.cmbMunicipio2->currentText(), QStringLiteral("BILBO"));
        QCOMPARE(g.cmbLocal2->currentText(), QStringLiteral("BILBO"));
        QVERIFY(g.swCargado && g.swCargado2 && g.swCargado3 && g.swCargado4 && g.swCargado5 && g.swCargado6);
        QCOMPARE(g.txtDatos[8]->text(), QStringLiteral("BILBO"));
        QCOMPARE(g.txtDatos[18]->text(), QStringLiteral("BILBO"));

        e.avisos.limpiar();
        Module1::DatosModificados = true;
        QVERIFY(g.Aceptar());
        QVERIFY2(e.avisos.vistos.isEmpty(), qPrintable(e.avisos.vistos.value(0).texto));
        QCOMPARE(columna(id, "Territorio").toString(), QStringLiteral("BIZKAIA/VIZCAYA"));
        QCOMPARE(columna(id, "TerritorioInstalacion").toString(), QStringLiteral("BIZKAIA/VIZCAYA"));
        QCOMPARE(g.datos().cajas[19], QStringLiteral("BILBO"));
    }

    // A supply company added by an update can be chosen; the installation
    // stores its own code and the filing document carries it. Renamed later,
    // it is found by its code.
    void suministradoraAnadidaYElegida()
    {
        Entorno e;
        QVERIFY(aplicar(QStringLiteral("15/03/2026,Suministradora,A,R1-900,NUEVA RED\n")));
        const int id = guardarNueva(e.avisos, [](frmInstalaciones& f) {
            f.cmbSuministradora->setCurrentIndex(0); // another company first
            QVERIFY(elegir(f.cmbSuministradora, QStringLiteral("NUEVA RED")));
        });
        QVERIFY(id > 0);
        QCOMPARE(columna(id, "CODSUMINISTRADORA").toString(), QStringLiteral("R1-900"));
        DatosTramitacion datos;
        QString motivo;
        QVERIFY2(CargarDatosTramitacion(Module1::ConexionBD(), id, &datos, &motivo), qPrintable(motivo));
        const DocumentoTramitacion doc = ConstruirDocumento(datos);
        QVERIFY(doc.xml.contains("<SUMINISTRADORA>R1-900</SUMINISTRADORA>"));

        QVERIFY(aplicar(QStringLiteral("16/03/2026,Suministradora,M,R1-900,NUEVA RED BERRIA\n")));
        frmInstalaciones g;
        Module1::CargandoInstalacion = true;
        g.Cargar(id);
        Module1::CargandoInstalacion = false;
        QCOMPARE(g.cmbSuministradora->currentText(), QStringLiteral("NUEVA RED BERRIA"));
        QCOMPARE(g.txtDatos[24]->text(), QStringLiteral("NUEVA RED BERRIA"));
        Module1::DatosModificados = true;
        e.avisos.limpiar();
        QVERIFY(g.Aceptar());
        QCOMPARE(columna(id, "CODSUMINISTRADORA").toString(), QStringLiteral("R1-900"));
    }
};

QTEST_MAIN(TestRenombres)
#include "tst_renombres.moc"
