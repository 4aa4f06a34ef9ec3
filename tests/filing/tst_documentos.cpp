// The required-documents evaluation VerDocsV3: the rules, the shipped
// reference data, the dialog, the forced memory and the way of working.
#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "filing/DocumentosRequeridos.h"

#include <QtTest>

using Documentos::Regla;
// Registers Regla with the meta-type system so QTest can use it as a data column.
Q_DECLARE_METATYPE(Documentos::Regla)

namespace {

// Inserts an installation at MAYOR with the given type and expected power (SumNormal) and returns
// its identifier, read from the record's first column. The query that matches no rows opens an
// empty set with the table's columns for AddNew. Returns 0 if the connection or the save fails.
// The power is a QVariant so that a test can store a null.
int instalacion(const QVariant& tipo, const QVariant& potencia, bool forzada = false)
{
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from Instalaciones Where 0=1"), false))
        return 0;
    r.AddNew();
    r.establecer(QStringLiteral("Emplazamiento"), QStringLiteral("MAYOR"));
    r.establecer(QStringLiteral("tipo"), tipo);
    r.establecer(QStringLiteral("SumNormal"), potencia);
    // The forced flag is stored as -1 or 0; forzada treats any non-zero value as set.
    r.establecer(QStringLiteral("ForzarMemoria"), forzada ? -1 : 0);
    if (!r.Update())
        return 0;
    return r.campo(0).toInt();
}

// Reads the forced-memory flag back from the table, so a test sees what was stored and not a value
// held in memory.
bool forzada(int id)
{
    return valorSql(QStringLiteral("Select ForzarMemoria from Instalaciones where idInstalacion=?"), {id})
               .toInt() != 0;
}

// The print pairs of "&Imprimir" follow the way of working.
bool menusDeMemoria()
{
    // The memory way of working enables mnuMT and mnuCIBT and disables mnuCDBT and mnuSoli; the
    // project way is the opposite. Any other mix ends the run, so a test never passes on
    // half-switched menus.
    const EstadoPrincipal& e = EstadoPrincipal::instancia();
    const bool memoria = e.habilitado(QStringLiteral("mnuMT"));
    if (e.habilitado(QStringLiteral("mnuCIBT")) != memoria ||
        e.habilitado(QStringLiteral("mnuCDBT")) == memoria ||
        e.habilitado(QStringLiteral("mnuSoli")) == memoria)
        qFatal("los menús de impresión no forman pareja");
    return memoria;
}

const QString kMem = QStringLiteral("Memoria Técnica de Diseño");
const QString kCert = QStringLiteral("Certificado de Instalación (Dorvan)");
const QString kPreg =
    QStringLiteral("¿Quiere realizar la Memoria Técnica de Diseño, aunque no sea necesario?");

} // namespace

class TestDocumentos : public QObject {
    Q_OBJECT
private slots:
    // Resets the main state and clears the form hook. The hook set in ajusteDelFormulario captures
    // a local list by reference, so it must not survive into a later test.
    void init()
    {
        EstadoPrincipal::instancia().alIniciar();
        AjustarFormularioDocumentos = nullptr;
    }

    void reglas_data()
    {
        QTest::addColumn<Regla>("regla");
        QTest::addColumn<double>("potencia");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("acompana");
        // A first field of true with 20 decides by power: up to 20 × 1000 W inclusive gives the
        // memory, anything above gives the project with the OCA reminder.
        const Regla porPotencia{true, 20, false, false, false};
        QTest::newRow("límite incluido") << porPotencia << 20000.0 << kMem << kCert;
        QTest::newRow("por encima") << porPotencia << 20001.0 << QStringLiteral("Proyecto")
                                    << QStringLiteral("Compruebe si tiene que presentar OCA");
        // When deciding by power, the flags in the last three fields have no effect: 500 W still
        // gives the memory.
        QTest::newRow("compara manda sobre las marcas")
            << Regla{true, 20, false, true, true} << 500.0 << kMem << kCert;
        QTest::newRow("MTD cualquier potencia")
            << Regla{false, 0, true, false, false} << 900000.0 << kMem << kCert;
        QTest::newRow("PROY y OCA") << Regla{false, 0, false, true, true} << 1.0 << QStringLiteral("Proyecto")
                                    << QStringLiteral("OCA");
        QTest::newRow("PROY sin OCA")
            << Regla{false, 0, false, true, false} << 1.0 << QStringLiteral("Proyecto") << QString();
        // With both the third and fourth flags set, the project wins as the main document but the
        // certificate stays as the accompanying one.
        QTest::newRow("MTD y PROY: queda el certificado")
            << Regla{false, 0, true, true, false} << 1.0 << QStringLiteral("Proyecto") << kCert;
        QTest::newRow("sin marcas") << Regla{false, 0, false, false, false} << 1.0 << QString() << QString();
    }
    void reglas()
    {
        QFETCH(Regla, regla);
        QFETCH(double, potencia);
        QFETCH(QString, principal);
        QFETCH(QString, acompana);
        // Index 0 is the main document and index 1 the accompanying one; an empty string means
        // none.
        const auto d = Documentos::Decidir(regla, potencia);
        QCOMPARE(d[0], principal);
        QCOMPARE(d[1], acompana);
        // Without a rule there is no main document, whatever the power.
        QCOMPARE(Documentos::Decidir(std::nullopt, potencia)[0], QString());
    }

    // The shipped TiposInstalacion gives the answers of the regulation
    // (ITC-BT-04 3.1/3.2 and ITC-BT-05 4.2).
    void datosDeReferencia_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("potencia");
        QTest::addColumn<QString>("principal");
        QTest::addColumn<QString>("acompana");
        const QString proy = QStringLiteral("Proyecto");
        const QString recuerda = QStringLiteral("Compruebe si tiene que presentar OCA");
        // Type F 1 has a 50 kW limit, limit included: 50000 W gives the memory and 50001 W the
        // project.
        QTest::newRow("vivienda 9.200 W") << "F 1"
                                          << "9200" << kMem << kCert;
        QTest::newRow("vivienda 50 kW") << "F 1"
                                        << "50000" << kMem << kCert;
        QTest::newRow("vivienda 50.001 W") << "F 1"
                                           << "50001" << proy << recuerda;
        // Type A 1 has a 20 kW limit: 20000 W is the memory and 25000 W the project.
        QTest::newRow("industria 25 kW") << "A 1"
                                         << "25000" << proy << recuerda;
        QTest::newRow("industria 20 kW") << "A 1"
                                         << "20000" << kMem << kCert;
        QTest::newRow("edificio de viviendas 100 kW") << "E 1"
                                                      << "100000" << kMem << kCert;
        QTest::newRow("local mojado 11 kW") << "C 1"
                                            << "11000" << proy << recuerda;
        QTest::newRow("alumbrado exterior 5 kW") << "K 1"
                                                 << "5000" << kMem << kCert;
        QTest::newRow("piscina 6 kW") << "N 1"
                                      << "6000" << proy << recuerda;
        // These types need a project whatever the power; the accompanying document is OCA,
        // nothing, or by power, as the row says.
        QTest::newRow("pública concurrencia") << "I 1"
                                              << "3000" << proy << QStringLiteral("OCA");
        QTest::newRow("quirófano") << "M 1"
                                   << "3000" << proy << QStringLiteral("OCA");
        QTest::newRow("riesgo de incendio clase I") << "L 1"
                                                    << "3000" << proy << QStringLiteral("OCA");
        QTest::newRow("riesgo de incendio clase II") << "L 2"
                                                     << "3000" << proy << QString();
        QTest::newRow("garaje ventilación forzada") << "G 1"
                                                    << "3000" << proy << QString();
        QTest::newRow("garaje natural hasta 5 plazas") << "H 2"
                                                       << "3000" << kMem << kCert;
        QTest::newRow("cercas eléctricas") << "J 5"
                                           << "100" << proy << QString();
        QTest::newRow("no incluida") << "O 1"
                                     << "3000" << kMem << kCert;
        // A type missing from the table leaves both documents empty.
        QTest::newRow("tipo desconocido") << "Z 9"
                                          << "3000" << QString() << QString();
    }
    // Evaluates an installation against the shipped table without a dialog and checks the shared
    // results in Module1, the menus, that no dialog appeared and that nothing was logged.
    void datosDeReferencia()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, potencia);
        QFETCH(QString, principal);
        QFETCH(QString, acompana);
        Entorno e;
        const int id = instalacion(tipo, potencia);
        Module1::IdInstalacionActual = id;
        VerDocsV3(id, false, false);
        QCOMPARE(Module1::DocumentosRequeridos[0], principal);
        QCOMPARE(Module1::DocumentosRequeridos[1], acompana);
        // The memory way of working is on exactly when the main document is the memory.
        QCOMPARE(Module1::RequiereMemoria, principal == kMem);
        QCOMPARE(menusDeMemoria(), principal == kMem);
        QVERIFY(e.avisos.vistos.isEmpty());
        QVERIFY(e.registro().isEmpty());
    }

    // From the menu (second argument true) the list is shown once as an information dialog with
    // one OK button. The place in brackets is MAYOR, the installation's Emplazamiento. An
    // installation that already needs the memory is not asked about forcing it, so the flag stays
    // unset.
    void listaMostradaDesdeElMenu()
    {
        Entorno e;
        const int id = instalacion(QStringLiteral("F 1"), QStringLiteral("9200"));
        EstadoPrincipal::instancia().setTitulo(QStringLiteral("Instalaciones BT - ") +
                                               QStringLiteral(" MAYOR 3"));
        VerDocsV3(id, true, false);
        QCOMPARE(e.avisos.vistos.size(), 1);
        const AvisosGrabados::Aviso& a = e.avisos.vistos.first();
        QCOMPARE(a.texto,
                 QStringLiteral("Los documentos que tiene que presentar para la instalación seleccionada "
                                "[MAYOR] son los siguientes:\r\n\r\n\t- Memoria Técnica de Diseño\r\n"
                                "\t- Certificado de Instalación (Dorvan)\r\n"));
        QCOMPARE(a.titulo, QStringLiteral("Documentación preceptiva"));
        QCOMPARE(a.icono, Icono::Informacion);
        QCOMPARE(a.botones, Botones::Aceptar);
        QVERIFY(!forzada(id));
    }

    // Asked to write the memory anyway: the answer is stored at once and
    // changes the way of working from the next evaluation on.
    void memoriaForzadaEnLaSiguienteEvaluacion()
    {
        // Type I 1 needs the project and OCA, so the dialog opened from the menu asks whether to
        // write the memory anyway.
        Entorno e;
        const int id = instalacion(QStringLiteral("I 1"), QStringLiteral("4000"));
        Module1::IdInstalacionActual = id;
        EstadoPrincipal::instancia().setTitulo(QStringLiteral("Instalaciones BT - TEATRO"));
        // The queued answer is taken by the one question asked in this evaluation.
        e.avisos.respuestas << Respuesta::Si;
        VerDocsV3(id, true, false);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto,
                 kPreg + QStringLiteral(
                             "\r\n\r\nLos documentos que tiene que presentar para la instalación "
                             "seleccionada [MAYOR] son los siguientes:\r\n\r\n\t- Proyecto\r\n\t- OCA\r\n"));
        QCOMPARE(e.avisos.vistos[0].botones, Botones::SiNo);
        QCOMPARE(e.avisos.vistos[0].icono, Icono::Informacion);
        // The Yes is stored at once, yet this evaluation keeps the project way of working.
        QVERIFY(forzada(id));
        QVERIFY(!Module1::RequiereMemoria); // still the project way
        QVERIFY(!menusDeMemoria());

        // The next evaluation: the choice first, the memory way of working,
        // and the question again; answering No clears the choice, which
        // takes effect the time after.
        e.avisos.limpiar();
        e.avisos.respuestas << Respuesta::No;
        VerDocsV3(id, true, false);
        QVERIFY(e.avisos.vistos[0].texto.startsWith(
            kPreg +
            QStringLiteral("\r\n\r\nUsted ha indicado que quiere realizar la Memoria Técnica de Diseño."
                           "\r\n\r\nLos documentos")));
        QVERIFY(Module1::RequiereMemoria);
        QVERIFY(menusDeMemoria());
        QVERIFY(!forzada(id));
        // Without the dialog there is no question; the cleared flag now gives the project way
        // again.
        VerDocsV3(id, false, false);
        QVERIFY(!Module1::RequiereMemoria);
        QVERIFY(!menusDeMemoria());
    }

    // The hook gets the memory flag only when the third argument is true: G 1 gives false, F 1
    // gives true, and the third call records nothing.
    void ajusteDelFormulario()
    {
        Entorno e;
        QList<bool> llamadas;
        AjustarFormularioDocumentos = [&](bool memoria) { llamadas << memoria; };
        const int proyecto = instalacion(QStringLiteral("G 1"), QStringLiteral("4000"));
        const int memoria = instalacion(QStringLiteral("F 1"), QStringLiteral("4000"));
        // The G 1 call from the menu asks whether to force the memory; No keeps that installation
        // on the project way.
        e.avisos.respuestas << Respuesta::No;
        VerDocsV3(proyecto, true, true);
        VerDocsV3(memoria, false, true);
        VerDocsV3(memoria, false, false); // the list's choice leaves the form alone
        QCOMPARE(llamadas, (QList<bool>{false, true}));
    }

    // Without an expected power (or identifier) nothing happens, no dialog
    // even from the menu; a missing installation is reported; a Null power is
    // logged and leaves the way of working as it was.
    void casosSinDecision_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("potencia 0") << "0";
        QTest::newRow("potencia vacía") << "vacia";
        QTest::newRow("potencia Null") << "null";
        QTest::newRow("identificador 0") << "cero";
        QTest::newRow("no existe") << "falta";
    }
    // Sets the memory way of working with an earlier installation, then evaluates a case that must
    // change nothing. A Yes is queued, yet no forcing question may be asked.
    void casosSinDecision()
    {
        QFETCH(QString, caso);
        Entorno e;
        // A previous evaluation left the memory way of working.
        const int previa = instalacion(QStringLiteral("F 1"), QStringLiteral("4000"));
        VerDocsV3(previa, false, false);
        QVERIFY(Module1::RequiereMemoria);

        // "cero" keeps id 0; "falta" uses 4321, which the fresh environment is expected not to
        // hold.
        int id = 0;
        if (caso == QLatin1String("0"))
            id = instalacion(QStringLiteral("G 1"), QStringLiteral("0"));
        else if (caso == QLatin1String("vacia"))
            id = instalacion(QStringLiteral("G 1"), QString(""));
        else if (caso == QLatin1String("null"))
            id = instalacion(QStringLiteral("G 1"), QVariant());
        else if (caso == QLatin1String("falta"))
            id = 4321;
        e.avisos.respuestas << Respuesta::Si;
        VerDocsV3(id, true, true);

        QVERIFY(Module1::RequiereMemoria);
        QVERIFY(menusDeMemoria());
        // Only a missing installation shows a dialog: a critical error with the title Error.
        if (caso == QLatin1String("falta")) {
            QCOMPARE(e.avisos.vistos.size(), 1);
            QCOMPARE(e.avisos.vistos[0].texto,
                     QStringLiteral("No se ha encontrado un edificio con este número"));
            QCOMPARE(e.avisos.vistos[0].titulo, QStringLiteral("Error"));
            QCOMPARE(e.avisos.vistos[0].icono, Icono::Critico);
        } else {
            QVERIFY(e.avisos.vistos.isEmpty());
        }
        // Skipped for id 0 and for the missing installation, which have no row to read.
        if (id && caso != QLatin1String("falta"))
            QVERIFY(!forzada(id));
        const QString log = e.registro();
        // Only a null power is logged, with the module, the procedure and a comment; every other
        // case leaves the log empty.
        if (caso == QLatin1String("null")) {
            QVERIFY(log.contains(QStringLiteral("Formulario: Module1")));
            QVERIFY(log.contains(QStringLiteral("Procedimiento: VerDocsV3")));
            QVERIFY(log.contains(QStringLiteral("Comentario: ...")));
        } else {
            QVERIFY(log.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestDocumentos)
#include "tst_documentos.moc"
