// Telematic filing: the pre-filing checks, the document builders, the
// schemas, the validation, the page and the whole command.
#include "Entorno.h"
#include "PruebasTramitacion.h"
#include "data/Rutas.h"
#include "filing/ComprobarXML.h"
#include "filing/DocumentoXML.h"
#include "filing/PaginaWeb.h"
#include "filing/Tramitacion.h"
#include "filing/ValidarXML.h"
#include "update/ConecInet.h"

#include <QtTest>

using namespace Pruebas;

namespace {

// Line separator of the pre-filing report. Most expected reports below begin with it, because each
// message line is preceded by one.
const QString S = QStringLiteral("\r\n");

// Applies a test row's changes to a loaded row. An unknown column aborts the run through qFatal,
// so a misspelt key cannot pass silently as "no change". Keys are matched case-insensitively.
void aplicar(Fila& f, const QVariantMap& cambios)
{
    for (auto it = cambios.cbegin(); it != cambios.cend(); ++it) {
        if (!f.columnas().contains(it.key(), Qt::CaseInsensitive))
            qFatal("columna desconocida %s", qPrintable(it.key()));
        f.poner(it.key(), it.value());
    }
}

// Builds a circuit row from a map. QVariantMap iterates in key order, so the columns come out
// sorted by name, whatever order circuito() used.
Fila filaCircuito(const QVariantMap& m)
{
    QStringList c;
    QVector<QVariant> v;
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        c << it.key();
        v << it.value();
    }
    return Fila::crear(c, v);
}

// Every call writes to the same doc.xml in the given folder and truncates it first, so each
// validation sees only the latest document.
QString guardarTemporal(const QString& carpeta, const QByteArray& xml)
{
    const QString f = carpeta + QStringLiteral("/doc.xml");
    QFile a(f);
    a.open(QIODevice::WriteOnly | QIODevice::Truncate);
    a.write(xml);
    return f;
}

// The holder's NIF/CIF lines name the value, once each.
QString formato(const QString& nif)
{
    // Expected format message for one NIF/CIF. Rows marked "una vez" compare the whole report
    // against a single copy of it, so a repeated line fails the test.
    return QStringLiteral(
               "- El NIF/CIF del Titular de la Instalación (\"%1\") tiene un formato incorrecto: un "
               "NIF son 8 cifras y una letra; un CIF, una letra, 7 cifras y un carácter de control.")
        .arg(nif);
}

} // namespace

class TestTramitacion : public QObject {
    Q_OBJECT
private:
    // Recreated in init and destroyed in cleanup, so each test function and data row gets its own
    // environment and installation.
    std::unique_ptr<Entorno> e;
    int id = 0;

private slots:
    // Each row loads a complete installation, which passes every check. The rows then change only
    // the fields they are about.
    void init()
    {
        e = std::make_unique<Entorno>();
        id = instalacionCompleta();
        Module1::IdInstalacionActual = id;
        Module1::RequiereMemoria = true;
    }
    // The connection probe is cleared before the environment goes, so no lambda from one test
    // outlives it.
    void cleanup()
    {
        PonerSondaConexion({});
        e.reset();
    }

    // ins and mem hold column changes for the installation and memory rows. especial names a
    // change a map cannot express, ok is the expected result, and informe is the exact expected
    // report.
    void comprobaciones_data()
    {
        QTest::addColumn<QVariantMap>("ins");
        QTest::addColumn<QVariantMap>("mem");
        QTest::addColumn<QString>("especial");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("informe");
        const QVariantMap n;
        // The expected report is empty, not the "sin tocar" sentinel, so ComprobarParaXML must
        // clear the report even when everything passes.
        QTest::newRow("completa") << n << n << QString() << true << QString();
        // The NIF "X" is invalid, yet only the memory line is expected and it has no leading
        // separator, so a missing memory ends the checks before the NIF is looked at.
        QTest::newRow("sin memoria") << QVariantMap{{"Nif", "X"}} << n << "sinMemoria" << false
                                     << "- Para poder Tramitar un Dorvan BT debe tener Memoria Técnica";
        // The upper bound is inclusive: 99999 passes, and 100000 in the next row fails.
        QTest::newRow("oficinas 99999")
            << n << QVariantMap{{"demandaofici", "99999"}} << QString() << true << QString();
        // Both demands are over 99999. "100000,5" uses a decimal comma and still counts as over,
        // and the two messages are joined by one separator.
        QTest::newRow("oficinas 100000 abre el informe")
            << n << QVariantMap{{"demandaofici", "100000"}, {"demandaestab", "100000,5"}} << QString()
            << false
            << "- La Demanda Máxima de Oficinas (Memoria Técnica II) no puede ser superior a 99999 para "
               "poder "
               "tramitar telemáticamente este Dorvan" +
                   S +
                   "- La Demanda Máxima de Establecimientos Industriales (Memoria Técnica II) no puede ser "
                   "superior a 99999 para poder tramitar telemáticamente este Dorvan";
        // "1000,5" is read as 1000 and is under the limit, so the row passes.
        QTest::newRow("demanda 1000,5 lee 1000")
            << n << QVariantMap{{"demandaestab", "1000,5"}} << QString() << true << QString();
        QTest::newRow("sin instalador")
            << QVariantMap{{"Instalador", QVariant()}} << n << QString() << false
            << S + "- Para poder realizar la tramitación telemática es OBLIGATORIO "
                   "que se haya asignado un Instalador AUTORIZADO a esta Instalación "
                   "eléctrica.";
        QTest::newRow("instalador sin NIF") << n << n << "instaladorSinNif" << false
                                            << S + "- Para poder realizar la tramitación telemática es "
                                                   "OBLIGATORIO que el Instalador Autorizado tenga NIF.";
        QTest::newRow("sin provincia") << QVariantMap{{"CODPROVTIT", QVariant()}} << n << QString() << false
                                       << S + "- Debe rellenar la Provincia del Titular de la Instalación.";
        QTest::newRow("NIF nulo") << QVariantMap{{"Nif", QVariant()}} << n << QString() << false
                                  << S + "- Debe incluir el NIF/CIF del Titular de la Instalación.";
        QTest::newRow("NIF 12345678Z")
            << QVariantMap{{"Nif", "12345678Z"}} << n << QString() << true << QString();
        // The letter sits inside the digits, so the format message must appear exactly once.
        QTest::newRow("NIF 1234567Z8 una vez")
            << QVariantMap{{"Nif", "1234567Z8"}} << n << QString() << false << S + formato("1234567Z8");
        QTest::newRow("NIF 1245OBRIE una vez")
            << QVariantMap{{"Nif", "1245OBRIE"}} << n << QString() << false << S + formato("1245OBRIE");
        QTest::newRow("CIF B1234567X")
            << QVariantMap{{"Nif", "B1234567X"}} << n << QString() << true << QString();
        QTest::newRow("CIF BX2345678 una vez")
            << QVariantMap{{"Nif", "BX2345678"}} << n << QString() << false << S + formato("BX2345678");
        // "B123456XY" passes although its last two characters are letters, so only the first seven
        // positions of a CIF are checked.
        QTest::newRow("CIF: posiciones 8 y 9 sin mirar")
            << QVariantMap{{"Nif", "B123456XY"}} << n << QString() << true << QString();
        // A five-character value gets both the length line and the format line, in that order.
        QTest::newRow("NIF de 5")
            << QVariantMap{{"Nif", "12A45"}} << n << QString() << false
            << S + "- El NIF/CIF del Titular de la Instalación (\"12A45\") tiene menos de 9 caracteres." + S +
                   formato("12A45");
        // Only uppercase letters count; "12345678z" fails the format check.
        QTest::newRow("minúscula no es letra")
            << QVariantMap{{"Nif", "12345678z"}} << n << QString() << false << S + formato("12345678z");
        QTest::newRow("motivo AR") << n << QVariantMap{{"MemoPor", "AR (AMPLIACIÓN-REFORMA)"}} << QString()
                                   << false
                                   << S + "- Solo se pueden hacer tramitaciones telemáticas de instalaciones "
                                          "nuevas. (Memoria Técnica I.- Memoria por)";
        // A blank motive is reported as missing and also as not new, giving two lines.
        QTest::newRow("motivo en blanco") << n << QVariantMap{{"MemoPor", " "}} << QString() << false
                                          << S + "- Debe seleccionar un Motivo de la Memoria." + S +
                                                 "- Solo se pueden hacer tramitaciones telemáticas de "
                                                 "instalaciones nuevas. (Memoria Técnica "
                                                 "I.- Memoria por)";
        QTest::newRow("línea sin tipo ni material")
            << n << QVariantMap{{"TipoLinea", " "}, {"MaterialL", QVariant()}} << QString() << false
            << S + "- Debe seleccionar un Tipo de Linea General de Alimentación." + S +
                   "- Debe seleccionar un Material de la Línea General de Alimentación.";
        // With Caida1 empty, the blank Tipo1 and ima1 raise nothing, so an empty drop value
        // switches off every service-connection check.
        QTest::newRow("Caida1 vacía: nada de la acometida")
            << n << QVariantMap{{"Caida1", ""}, {"Tipo1", ""}, {"ima1", ""}} << QString() << true
            << QString();
        QTest::newRow("acometida incompleta")
            << n << QVariantMap{{"Tipo1", ""}, {"ima1", QVariant()}} << QString() << false
            << S + "- Debe seleccionar el Tipo de Circuito de la Acometida General." + S +
                   "- Debe introducir la Intensidad Máxima Admisible de la Acometida General.";
        // Clearing Caida2 and Tipo2 gives the single "no data" line rather than the per-field
        // lines shown in the next row.
        QTest::newRow("sin línea general")
            << n << QVariantMap{{"Caida2", ""}, {"Tipo2", ""}} << QString() << false
            << S + "- Debe introducir los datos correspondientes a la Línea General de Alimentación. "
                   "(Memoria "
                   "Técnica III)";
        QTest::newRow("línea general incompleta")
            << n << QVariantMap{{"Tipo2", ""}, {"ima2", ""}} << QString() << false
            << S +
                   "- Debe seleccionar el Tipo de Circuito de la Línea General de Alimentación.(Memoria "
                   "Técnica "
                   "III)" +
                   S +
                   "- Debe introducir la Intensidad Máxima Admisible de la Línea General de "
                   "Alimentación.(Memoria Técnica III)";
        // Clearing C11 of the first row in bloques[2] leaves no circuit with data, which is one of
        // the cases a map cannot express.
        QTest::newRow("sin circuitos")
            << n << n << "sinCircuitos" << false
            << S + "- Debe cumplimentar al menos los datos de un Circuito. (Memoria "
                   "Técnica III)";
    }
    // Loads the data, applies the row's changes, then the special edits, and compares both the
    // result and the report text.
    void comprobaciones()
    {
        QFETCH(QVariantMap, ins);
        QFETCH(QVariantMap, mem);
        QFETCH(QString, especial);
        QFETCH(bool, ok);
        QFETCH(QString, informe);
        DatosTramitacion d = cargar(id);
        aplicar(d.instalacion, ins);
        aplicar(d.memoria, mem);
        if (especial == QLatin1String("sinMemoria"))
            d.memoria = Fila();
        if (especial == QLatin1String("instaladorSinNif"))
            d.instalador.poner(QStringLiteral("Nif"), QString());
        if (especial == QLatin1String("sinCircuitos"))
            d.bloques[2].first().poner(QStringLiteral("C11"), QString());
        // The sentinel shows whether ComprobarParaXML wrote the report: every row expects either a
        // message or an empty string, never this value.
        QString r = QStringLiteral("sin tocar");
        QCOMPARE(ComprobarParaXML(d, &r), ok);
        QCOMPARE(r, informe);
    }

    // ruta is an XPath expression evaluated on the built document with string(), esperado is its
    // expected value, and valido is whether the schema must accept the document.
    void documento_data()
    {
        QTest::addColumn<QVariantMap>("ins");
        QTest::addColumn<QVariantMap>("mem");
        QTest::addColumn<QString>("especial");
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("valido");
        const QVariantMap n;
        // Path prefixes for the certificate, the memory, and the memory's technical-data and
        // circuit-table sections.
        const QString C = QStringLiteral("/EXPEDIENTES/EXPEDIENTE/CERTIFICADO/");
        const QString M = QStringLiteral("/EXPEDIENTES/EXPEDIENTE/MEMORIA/");
        const QString DT = M + QStringLiteral("DATOS_TECNICOS/");
        const QString CC = M + QStringLiteral("CUADRO_CIRCUITOS/");
        QTest::newRow("número de empresa") << n << n << QString() << C + "EMP_INSTALADORA/CODIGO"
                                           << "48/EIBT/00000457" << true;
        // Without a company number the code becomes "0000" and the document still validates.
        QTest::newRow("sin número de empresa") << n << n << "sinNumero" << C + "EMP_INSTALADORA/CODIGO"
                                               << "0000" << true;
        QTest::newRow("carné del instalador") << n << n << QString() << C + "INSTALADOR/CARNET"
                                              << "48/CCBT/00000123" << true;
        // An empty CUPS is written as a single space, not as an empty element; the same holds for
        // the null supplier below.
        QTest::newRow("CUPS vacío") << QVariantMap{{"CUPS", ""}} << n << QString() << C + "CUPS"
                                    << " " << true;
        QTest::newRow("suministradora vacía")
            << QVariantMap{{"CODSUMINISTRADORA", QVariant()}} << n << QString() << C + "SUMINISTRADORA"
            << " " << true;
        // Without a representative there is no REPRESENTANTE element, and TITULAR is followed
        // directly by SUMINISTRADORA.
        QTest::newRow("sin representante")
            << n << n << QString()
            << "concat(count(" + C + "REPRESENTANTE),name(" + C + "TITULAR/following-sibling::*[1]))"
            << "0SUMINISTRADORA" << true;
        QTest::newRow("representante")
            << QVariantMap{{"Representante", "MIREN"}, {"dni", "7654321X"}} << n << QString()
            << "concat(" + C + "REPRESENTANTE/NOMBRE,'|'," + C + "REPRESENTANTE/NIF)"
            << "MIREN|7654321X" << true;
        // The full name is cut to 30 characters. "JUAN PÉREZ DE LA CONCEPCIÓN Y " is 30 characters
        // long, trailing blank included, with accented letters counted as one each.
        QTest::newRow("nombre del titular: 30")
            << QVariantMap{{"Apellido2", "DE LA CONCEPCIÓN Y MÁS"}} << n << QString() << C + "TITULAR/NOMBRE"
            << "JUAN PÉREZ DE LA CONCEPCIÓN Y " << true;
        // Zero-padded codes concatenated: "48", "002" and "0001" give "480020001".
        QTest::newRow("códigos con ceros")
            << n << n << QString()
            << "concat(" + C + "TITULAR/PROVINCIA/CODIGO," + C + "TITULAR/MUNICIPIO/CODIGO," + C +
                   "TITULAR/LOCALIDAD/CODIGO)"
            << "480020001" << true;
        // A null street id is written as 9999.
        QTest::newRow("IdCalle2 nulo")
            << QVariantMap{{"IdCalle2", QVariant()}} << n << QString() << C + "INSTALACION/CALLE/CODIGO"
            << "9999" << true;
        QTest::newRow("BIS vacío") << n << n << QString() << C + "INSTALACION/BIS"
                                   << " " << true;
        // Any value in Bis is written as "ON"; an empty one gives a single space, as in the row
        // above.
        QTest::newRow("BIS") << QVariantMap{{"Bis", "B"}} << n << QString() << C + "INSTALACION/BIS"
                             << "ON" << true;
        // "C 2 " is split into letter C and number 2, and the trailing blank is dropped. The use
        // comes out as X here; the next row takes it from the table instead.
        QTest::newRow("tipo C 2 con blanco final")
            << QVariantMap{{"tipo", "C 2 "}} << n << QString()
            << "concat(" + C + "TIPO_INST/LETRA," + C + "TIPO_INST/NUMERO," + C + "TIPO_INST/USO)"
            << "C2X" << true;
        QTest::newRow("uso de la tabla") << n << n << "usoTabla"
                                         << "concat(" + C + "TIPO_INST/USO,'|'," + C + "TIPO_INST/DESC_USO)"
                                         << "2|Taller" << true;
        // A use code that is not in the table leaves the description as a single space.
        QTest::newRow("uso que no está")
            << QVariantMap{{"tipo", "A 1"}, {"CodigoUso", 77}, {"Descripcion", ""}} << n << QString()
            << C + "TIPO_INST/DESC_USO"
            << " " << true;
        // Modalidad "3,5" gives modality 0 for a basic installer and 3 for a specialist (next
        // row), with category letters B and E.
        QTest::newRow("categoría básica")
            << QVariantMap{{"Modalidad", "3,5"}} << n << QString()
            << "concat(" + C + "INSTALADOR/CATEGORIA," + C + "INSTALADOR/MODALIDAD)"
            << "B0" << true;
        QTest::newRow("categoría especialista")
            << QVariantMap{{"Modalidad", "3,5"}} << n << "especialista"
            << "concat(" + C + "INSTALADOR/CATEGORIA," + C + "INSTALADOR/MODALIDAD)"
            << "E3" << true;
        // With only 230 V ticked, TENSION has exactly one child, holding 230.
        QTest::newRow("tensión 230") << QVariantMap{{"Tension400", 0}, {"Tension230", -1}} << n << QString()
                                     << "concat(count(" + C + "TENSION/*)," + C + "TENSION/TENSION1)"
                                     << "1230" << true;
        // With another voltage ticked and the text "1000V", TENSION1 is expected to read "100".
        QTest::newRow("otra tensión")
            << QVariantMap{{"Tension400", 0}, {"TensionOtra", -1}, {"Tension", "1000V"}} << n << QString()
            << C + "TENSION/TENSION1"
            << "100" << true;
        QTest::newRow("SUMINISTRO sin complementario") << n << n << QString() << C + "SUMINISTRO/POTENCIA"
                                                       << "0" << true;
        // Without a supply description there is no SUMINISTRO_VIV, and SUMINISTRO is followed by
        // RESISTENCIA.
        QTest::newRow("sin SUMINISTRO_VIV")
            << n << n << QString()
            << "concat(count(" + C + "SUMINISTRO_VIV),name(" + C + "SUMINISTRO/following-sibling::*[1]))"
            << "0RESISTENCIA" << true;
        // Only the fourth description and the second power are set, yet one supply entry with five
        // children results: type M, tension code "2" written as 230, and use "Trasteros" as TR.
        QTest::newRow("solo Desc4 y Pot2")
            << QVariantMap{{"Desc4", "LOCAL"}, {"Pot2", "3450"}, {"tension2", "2"}, {"TipoUso2", "Trasteros"}}
            << n << QString()
            << "concat(count(" + C + "SUMINISTRO_VIV/*),'|'," + C + "SUMINISTRO_VIV/TIPO,'|'," + C +
                   "SUMINISTRO_VIV/TENSION/TENSION1,'|'," + C + "SUMINISTRO_VIV/TIP_USO)"
            << "5|M|230|TR" << true;
        // One entry from Desc1 and two from the pisos row ("1A", "2B") make three descriptions.
        // The power keeps its decimal comma, the third entry is of type C, and the services row
        // gives use SG for the second.
        QTest::newRow("entradas de pisos")
            << QVariantMap{{"Desc1", "VIVIENDAS"},
                           {"Pot1", "9200,5"},
                           {"tension1", "1"},
                           {"TipoUso1", "Vivienda"}}
            << n << "pisos"
            << "concat(count(" + C + "SUMINISTRO_VIV/DESCRIPCION),'|'," + C +
                   "SUMINISTRO_VIV/POTENCIA[1],'|'," + C + "SUMINISTRO_VIV/TIPO[3],'|'," + C +
                   "SUMINISTRO_VIV/DESCRIPCION[3],'|'," + C + "SUMINISTRO_VIV/TIP_USO[2])"
            << "3|9200,5|C|2B|SG" << true;
        // 15,456 is written as 15,46: two decimals, rounded.
        QTest::newRow("resistencia") << QVariantMap{{"Resistencia", "15,456"}} << n << QString()
                                     << C + "RESISTENCIA"
                                     << "15,46" << true;
        QTest::newRow("los dos reglamentos")
            << QVariantMap{{"RBT1973", -1}} << n << QString() << C + "REGLAMENTO"
            << "RBT 1973" << true;
        // Built without memory, the expediente has only its certificate child.
        QTest::newRow("sin memoria") << n << n << "sinMemoria"
                                     << "count(/EXPEDIENTES/EXPEDIENTE/*)"
                                     << "1" << true;
        QTest::newRow("motivo OD") << n
                                   << QVariantMap{{"MemoPor", "OD (OTRA DESCRIPCIÓN)"},
                                                  {"OtraMemoPor", "CAMBIO DE USO"}}
                                   << QString()
                                   << "concat(" + M + "MEMORIA_POR/MOTIVO,'|'," + M + "MEMORIA_POR/OTRA_DESC)"
                                   << "OD|CAMBIO DE USO" << true;
        // With the default motive, OtraMemoPor is ignored and OTRA_DESC is a single space.
        QTest::newRow("motivo NU") << n << QVariantMap{{"OtraMemoPor", "NADA"}} << QString()
                                   << M + "MEMORIA_POR/OTRA_DESC"
                                   << " " << true;
        // The leading code of the connection point is kept: "O   (OTRO)" gives O with its
        // description, while CTR (next row) has no DESCRIPCION at all.
        QTest::newRow("punto de conexión otro")
            << n << QVariantMap{{"Puntocon", "O   (OTRO)"}, {"OtroPuntoConexion", "POSTE"}} << QString()
            << "concat(" + DT + "PUNTO_CONEXION/TIPO,'|'," + DT + "PUNTO_CONEXION/DESCRIPCION)"
            << "O|POSTE" << true;
        QTest::newRow("punto de conexión CTR")
            << n << QVariantMap{{"Puntocon", "CTR (CENTRO DE TRANSFORMACIÓN)"}, {"OtroPuntoConexion", "X"}}
            << QString()
            << "concat(" + DT + "PUNTO_CONEXION/TIPO,count(" + DT + "PUNTO_CONEXION/DESCRIPCION))"
            << "CTR0" << true;
        // "OTRO" becomes O, and "GALERÍA DE SERVICIO" is cut to its first 10 characters.
        QTest::newRow("acometida OTRO")
            << n << QVariantMap{{"Tipocon", "OTRO"}, {"OtroTipoAcom", "GALERÍA DE SERVICIO"}} << QString()
            << "concat(" + DT + "TIPO_ACOMETIDA/TIPO,'|'," + DT + "TIPO_ACOMETIDA/DESCRIPCION)"
            << "O|GALERÍA DE" << true;
        // The installation's base current comes out as 63 without a leading zero; InBase "0" (next
        // row) drops the element.
        QTest::newRow("IN_BASE 063") << n << n << QString() << DT + "IN_BASE"
                                     << "63" << true;
        QTest::newRow("IN_BASE 0") << n << QVariantMap{{"InBase", "0"}} << QString()
                                   << "count(" + DT + "IN_BASE)"
                                   << "0" << true;
        // An empty TipoPT removes all four earthing elements together.
        QTest::newRow("sin puesta a tierra")
            << n << QVariantMap{{"TipoPT", ""}} << QString()
            << "count(" + DT + "PTA_TIERRA|" + DT + "ELECTRODOS|" + DT + "LIN_ENLACE|" + DT + "LINEA_PPAL)"
            << "0" << true;
        // Expects the basic electrification first, with 4 dwellings and 2300, and 5750 for the
        // second group.
        QTest::newRow("elevada y básica")
            << n
            << QVariantMap{{"Grado1", "ELEVADA"},
                           {"Grado2", "BÁSICA"},
                           {"NumViv2", "4"},
                           {"Demanda2", "23000"}}
            << QString()
            << "concat(name(" + M + "CARGAS_VIVIENDAS/ELECTRIFICACION[1]/*),'|'," + M +
                   "CARGAS_VIVIENDAS/ELECTRIFICACION[1]/*/NVIV,'|'," + M +
                   "CARGAS_VIVIENDAS/ELECTRIFICACION[1]/*/MAX_POTENCIA,'|'," + M +
                   "CARGAS_VIVIENDAS/ELECTRIFICACION[2]/*/MAX_POTENCIA)"
            << "ELECTRIFICACION_BASICO|4|2300|5750" << true;
        QTest::newRow("sin grados") << n << QVariantMap{{"Grado1", ""}, {"Grado2", QVariant()}} << QString()
                                    << "count(" + M + "CARGAS_VIVIENDAS)"
                                    << "0" << true;
        QTest::newRow("cargas2 0") << n << n << QString() << "count(" + M + "CARGAS_OFICINAS)"
                                   << "0" << true;
        // Office loads give two children, with power 20000.
        QTest::newRow("oficinas")
            << n << QVariantMap{{"cargas2", "20000"}, {"Oficinas", "4"}, {"demandaofici", "20000"}}
            << QString() << "concat(count(" + M + "CARGAS_OFICINAS/*)," + M + "CARGAS_OFICINAS/POTENCIA_OF)"
            << "220000" << true;
        // The cargas row holds three loads in C1 to C5, two columns each. The second is of type F,
        // described MOTOR, and the third, OFICINA, has no power element because C6 is empty.
        QTest::newRow("cargas industriales")
            << n << n << "cargas"
            << "concat(count(" + M + "CARGAS_INDUSTRIALES),'|'," + M + "CARGAS_INDUSTRIALES[2]/TIPO,'|'," +
                   M + "CARGAS_INDUSTRIALES[2]/DESCRIPCION,'|',count(" + M +
                   "CARGAS_INDUSTRIALES[3]/POTENCIA))"
            << "3|F|MOTOR|0" << true;
        // Four circuits in bloques[1]: the first two take fixed descriptions, and the third and
        // fourth become "Otra" with their own names in OTRA_DESCRIPCION.
        QTest::newRow("bloque 2 de cuatro") << n << n << "bloque2"
                                            << "concat(" + CC + "DERIVACION_INDIVIDUAL[1]/DESCRIPCION,'|'," +
                                                   CC + "DERIVACION_INDIVIDUAL[2]/DESCRIPCION,'|'," + CC +
                                                   "DERIVACION_INDIVIDUAL[3]/DESCRIPCION,'|'," + CC +
                                                   "DERIVACION_INDIVIDUAL[3]/OTRA_DESCRIPCION,'|'," + CC +
                                                   "DERIVACION_INDIVIDUAL[4]/OTRA_DESCRIPCION)"
                                            << "A Servicios Generales|A Planta|Otra|LOCAL 1|LOCAL 2" << true;
        // Eight circuits, with F6 uncalculated and left out: five ALUMBRADO and two FUERZA remain.
        // The last element is an ALUMBRADO described F8, so "A7" and "F8" are written by position
        // rather than by name.
        QTest::newRow("bloque 4 de ocho")
            << n << n << "bloque4"
            << "concat(count(" + CC + "ALUMBRADO),count(" + CC + "FUERZA),'|'," + CC +
                   "FUERZA[1]/DESCRIPCION,'|'," + CC + "FUERZA[2]/OTRA_DESCRIPCION,'|',name(" + CC +
                   "*[last()]),'|'," + CC + "*[last()]/DESCRIPCION)"
            << "52|Ascensor|BOMBA|ALUMBRADO|F8" << true;
        // The first circuit has no drop value and is left out, yet the one left is still labelled
        // by its position as "A Planta", not "A Servicios Generales".
        QTest::newRow("circuito omitido cuenta en la posición")
            << n << n << "bloque2hueco"
            << "concat(count(" + CC + "DERIVACION_INDIVIDUAL)," + CC + "DERIVACION_INDIVIDUAL[1]/DESCRIPCION)"
            << "1A Planta" << true;
        // Intensity 12,345 gives 12,34, cut rather than rounded, unlike the resistance above.
        // "12345" in the next row gives "1234".
        QTest::newRow("intensidad 12,345") << n << QVariantMap{{"Intens1", "12,345"}} << QString()
                                           << CC + "ACOMETIDA/DATOS_CIRCUITOS/DAT_CIRCUITOS/INTENSIDAD"
                                           << "12,34" << true;
        QTest::newRow("intensidad entera") << n << QVariantMap{{"Intens2", "12345"}} << QString()
                                           << CC + "LINEA_GENERAL/DATOS_CIRCUITOS/DAT_CIRCUITOS/INTENSIDAD"
                                           << "1234" << true;
        // The drop format keeps up to three decimals and drops trailing zeros: 1,25 stays 1,25 and
        // a whole 2 is written as "2".
        QTest::newRow("caída ##0.###")
            << n << n << QString()
            << "concat(" + CC + "LINEA_GENERAL/DATOS_CIRCUITOS/DAT_CIRCUITOS/CAIDA,'|'," + CC +
                   "ACOMETIDA/DATOS_CIRCUITOS/DAT_CIRCUITOS/CAIDA)"
            << "1,25|2" << true;
        QTest::newRow("circuito D con descripción")
            << n << n << QString()
            << CC + "ACOMETIDA/DATOS_CIRCUITOS/DAT_CIRCUITOS/TIPO_INS_CIRCTO/DESCRIPCION"
            << "ENTERRADO BAJO TUBO" << true;
        QTest::newRow("orden del circuito")
            << n << n << QString()
            << "concat(name(" + CC + "VIV_TIPO/DATOS_CIRCUITOS/DAT_CIRCUITOS/*[1]),name(" + CC +
                   "VIV_TIPO/DATOS_CIRCUITOS/DAT_CIRCUITOS/*[last()]),count(" + CC +
                   "VIV_TIPO/DATOS_CIRCUITOS/DAT_CIRCUITOS/*))"
            << "POTENCIACAIDA10" << true;
        QTest::newRow("sin esquema") << n << n << QString() << "count(" + M + "ESQUEMA_UNIFILAR)"
                                     << "0" << true;
        // The six bytes "GIF89a" are base64-encoded into the element as "R0lGODlh". An empty image
        // (next row) still gives one empty element.
        QTest::newRow("esquema") << n << QVariantMap{{"CircuitoGIF", QByteArray("GIF89a")}} << QString()
                                 << M + "ESQUEMA_UNIFILAR"
                                 << "R0lGODlh" << true;
        QTest::newRow("esquema vacío")
            << n << QVariantMap{{"CircuitoGIF", QByteArray("")}} << QString()
            << "concat(count(" + M + "ESQUEMA_UNIFILAR),'|'," + M + "ESQUEMA_UNIFILAR)"
            << "1|" << true;
        // The user's quotes, ampersand, angle brackets and '€' read back unchanged through XPath,
        // and the name is still cut to 30 characters.
        QTest::newRow("caracteres del usuario") << QVariantMap{{"NombreTitular", "O'BRIEN \"EL\" & <ÑO> €"}}
                                                << n << QString() << C + "TITULAR/NOMBRE"
                                                << "O'BRIEN \"EL\" & <ÑO> € PÉREZ LÓ" << true;
        // A five-character portal is cut to four, and the document stays valid.
        QTest::newRow("texto demasiado largo")
            << QVariantMap{{"Portal", "12345"}} << n << QString() << C + "INSTALACION/PORTAL"
            << "1234" << true;
    }
    void documento()
    {
        QFETCH(QVariantMap, ins);
        QFETCH(QVariantMap, mem);
        QFETCH(QString, especial);
        QFETCH(QString, ruta);
        QFETCH(QString, esperado);
        QFETCH(bool, valido);
        // The table-use case changes the database before loading, because the use description is
        // read while the data is loaded.
        if (especial == QLatin1String("usoTabla"))
            valorSql(QStringLiteral("Update Instalaciones set tipo='A 1', CodigoUso=2, Descripcion=''"));
        // The second argument loads the data without its memory for the "sinMemoria" row.
        DatosTramitacion d = cargar(id, especial != QLatin1String("sinMemoria"));
        aplicar(d.instalacion, ins);
        aplicar(d.memoria, mem);
        if (especial == QLatin1String("sinNumero"))
            d.numeroEmpresa.clear();
        if (especial == QLatin1String("especialista")) {
            d.instalador.poner(QStringLiteral("CatBasica"), 0);
            d.instalador.poner(QStringLiteral("CatEspec"), -1);
        }
        if (especial == QLatin1String("pisos")) {
            // 18 columns: id, Idfila, Celda0 to Celda13, TipoUso and Tension. Index 2 is Celda0,
            // index 15 is Celda13, and indices 16 and 17 are the use and the tension.
            QStringList cols = {QStringLiteral("idInstalacion"), QStringLiteral("Idfila")};
            for (int i = 0; i < 14; ++i)
                cols << QStringLiteral("Celda%1").arg(i);
            cols << QStringLiteral("TipoUso") << QStringLiteral("Tension");
            QVector<QVariant> v(cols.size());
            v[2] = QStringLiteral("1A");
            v[3] = QStringLiteral("2B");
            v[15] = QStringLiteral("5750");
            v[16] = QStringLiteral("Servicios generales del Edificio");
            v[17] = QStringLiteral("2");
            d.pisos = {Fila::crear(cols, v)};
        }
        if (especial == QLatin1String("cargas")) {
            // 37 columns, so index i is column C{i}: C1 to C5 hold NAVE 1200, MOTOR 5500 and
            // OFICINA.
            QStringList cols = {QStringLiteral("idinstalacion")};
            for (int i = 1; i <= 36; ++i)
                cols << QStringLiteral("C%1").arg(i);
            QVector<QVariant> v(cols.size());
            v[1] = QStringLiteral("NAVE");
            v[2] = QStringLiteral("1200");
            v[3] = QStringLiteral("MOTOR");
            v[4] = QStringLiteral("5500");
            v[5] = QStringLiteral("OFICINA");
            d.cargas = Fila::crear(cols, v);
        }
        // "bloque2hueco" gives the first circuit no drop value and keeps only two circuits, to
        // show the position being kept.
        if (especial.startsWith(QLatin1String("bloque2"))) {
            const bool hueco = especial.endsWith(QLatin1String("hueco"));
            d.bloques[1] = {filaCircuito(circuito(2, "SERVICIOS", hueco ? QString() : QStringLiteral("0,5"))),
                            filaCircuito(circuito(2, "PLANTA"))};
            if (!hueco)
                d.bloques[1] << filaCircuito(circuito(2, "LOCAL 1")) << filaCircuito(circuito(2, "LOCAL 2"));
        }
        if (especial == QLatin1String("bloque4")) {
            const char* nombres[] = {"A1", "A2", "A3", "Ascensor", "BOMBA", "F6", "A7", "F8"};
            d.bloques[3].clear();
            for (const char* nombre : nombres)
                d.bloques[3] << filaCircuito(circuito(4, QString::fromUtf8(nombre)));
            // Index 5 is F6, so clearing its C11 leaves it out of the document.
            d.bloques[3][5].poner(QStringLiteral("C11"), QString()); // F6 not calculated
        }
        const DocumentoTramitacion doc = ConstruirDocumento(d);
        QCOMPARE(doc.resultado, ResultadoDocumento::Correcto);
        // The built document has no XML declaration and no newline; the page adds the declaration
        // when it is sent.
        QVERIFY(!doc.xml.startsWith("<?xml"));
        QVERIFY(!doc.xml.contains('\n'));
        QCOMPARE(xp(doc.xml, QStringLiteral("string(") + ruta + QLatin1Char(')')), esperado);
        QString texto;
        // The document is validated from a file, as the program does, and the report text is shown
        // if validity differs from the expected one.
        const bool ok = ValidarXML(guardarTemporal(e->carpetaTemporal(), doc.xml), &texto);
        QVERIFY2(ok == valido, qPrintable(texto));
    }

    void faltaDescripcion_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("abrev");
        QTest::addColumn<bool>("para");
        QTest::newRow("E sin Abrev2") << "E"
                                      << "Abrev2" << true;
        QTest::newRow("F sin Abrev3") << "F"
                                      << "Abrev3" << true;
        QTest::newRow("D con Abrev1") << "D"
                                      << "" << false;
        QTest::newRow("B no la necesita") << "B"
                                          << "Abrev2" << false;
    }
    // Sets the service connection to type D and the first circuit's type in c7. E and F need the
    // description in Abrev2 and Abrev3. Rows with an empty abrev blank nothing, and B passes even
    // with Abrev2 blank.
    void faltaDescripcion()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, abrev);
        QFETCH(bool, para);
        DatosTramitacion d = cargar(id);
        d.memoria.poner(QStringLiteral("Tipo1"), QStringLiteral("D"));
        if (!abrev.isEmpty())
            d.memoria.poner(abrev, QString());
        d.bloques[2].first().poner(QStringLiteral("c7"), tipo);
        QCOMPARE(ConstruirDocumento(d).resultado,
                 para ? ResultadoDocumento::FaltaDescripcion : ResultadoDocumento::Correcto);
    }

    void caracterQueXmlNoAdmite()
    {
        DatosTramitacion d = cargar(id);
        // U+0001 is not allowed in XML 1.0, so building stops with a reason naming the element and
        // the code point.
        d.instalacion.poner(QStringLiteral("Domicilio"), QStringLiteral("CALLE\x01MAYOR"));
        const DocumentoTramitacion doc = ConstruirDocumento(d);
        QCOMPARE(doc.resultado, ResultadoDocumento::CaracterNoValido);
        QVERIFY2(doc.motivo.contains(QLatin1String("NOMBRE")) && doc.motivo.contains(QLatin1String("U+0001")),
                 qPrintable(doc.motivo));
    }

    void base64_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("largo");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 4;
        QTest::newRow("2") << 2 << 4;
        QTest::newRow("3") << 3 << 4;
        // Base64 length is 4 × ceil(n / 3): 100 bytes give 34 groups, which is 136 characters.
        QTest::newRow("100") << 100 << 136;
    }
    void base64()
    {
        QFETCH(int, n);
        QFETCH(int, largo);
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += static_cast<char>((i * 37 + 250) & 0xFF);
        const QString t = Base64().EncodeByteArray(b);
        QCOMPARE(t.size(), largo);
        QCOMPARE(t, QString::fromLatin1(b.toBase64()));
        // 100 = 3 × 33 + 1, so the last group has one byte and two '=' of padding.
        if (n == 100)
            QVERIFY(t.endsWith(QLatin1String("==")));
    }

    // Documents the schemas refuse, with the place of the fault.
    void rechazos_data()
    {
        // de is replaced by a in a valid document. motivo must appear in the report, and lugar
        // marks where on the line the reported position must fall.
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("lugar");
        QTest::newRow("fuera de orden")
            << "<SUMINISTRADORA>0021</SUMINISTRADORA><CUPS>ES0021000000000001AB</CUPS>"
            << "<CUPS>ES0021000000000001AB</CUPS><SUMINISTRADORA>0021</SUMINISTRADORA>"
            << "CUPS"
            << "<CUPS>";
        QTest::newRow("demasiado largo") << "<PORTAL>1</PORTAL>"
                                         << "<PORTAL>12345</PORTAL>"
                                         << "PORTAL"
                                         << "<PORTAL>12345";
        QTest::newRow("código mal formado") << "<CODIGO>48/EIBT/00000457</CODIGO>"
                                            << "<CODIGO>48/EIBT/457</CODIGO>"
                                            << "CODIGO"
                                            << "<CODIGO>48/EIBT/457";
        QTest::newRow("mal formado") << "</CUPS>"
                                     << "</CUPX>"
                                     << "CUPS"
                                     << "</CUPX>";
    }
    void rechazos()
    {
        QFETCH(QString, de);
        QFETCH(QString, a);
        QFETCH(QString, motivo);
        QFETCH(QString, lugar);
        // Starts from the valid document of the complete installation, so the single replacement
        // is the only fault.
        QByteArray xml = ConstruirDocumento(cargar(id)).xml;
        QVERIFY(xml.contains(de.toUtf8()));
        xml.replace(de.toUtf8(), a.toUtf8());
        // A second line, so the line number counts.
        xml.prepend("<!-- prueba -->\n");
        QString texto;
        QVERIFY(!ValidarXML(guardarTemporal(e->carpetaTemporal(), xml), &texto));
        QVERIFY2(texto.contains(motivo), qPrintable(texto));
        const int linea2 = xml.indexOf('\n') + 1;
        const QByteArray sinAcentos = xml.mid(linea2);
        const int col = QString::fromUtf8(sinAcentos.left(sinAcentos.indexOf(lugar.toUtf8()))).size() + 1;
        // Parse errors point after the offending name; validity errors at the
        // start tag.
        const QRegularExpression re(QStringLiteral("\r\nLínea 2 - Posición (\\d+)$"));
        const auto m = re.match(texto);
        QVERIFY2(m.hasMatch(), qPrintable(texto));
        const int pos = m.captured(1).toInt();
        // Accepts any position from the start of lugar to just past its end, which covers both
        // ways errors are pointed to.
        QVERIFY2(pos >= col && pos <= col + lugar.size() + 1,
                 qPrintable(texto + QStringLiteral(" / %1").arg(col)));
    }

    void sinEsquema()
    {
        // Without the installed schema, validation fails with an empty report and an entry in the
        // log naming ValidarXML.
        QFile::remove(Rutas::subcarpeta(QStringLiteral("XSD")) + QStringLiteral("/expedientes.xsd"));
        QString texto = QStringLiteral("x");
        QVERIFY(
            !ValidarXML(guardarTemporal(e->carpetaTemporal(), ConstruirDocumento(cargar(id)).xml), &texto));
        QVERIFY(texto.isEmpty());
        QVERIFY(e->registro().contains(QLatin1String("ValidarXML")));
    }

    void pagina()
    {
        const QString xml = QStringLiteral("<A>O'Brien \"x\" &amp; &lt; ñ € ő</A>");
        // The action URL is escaped as an attribute: '&' becomes &amp; and quotes become &#39;.
        // The XML gets a declaration and is escaped a second time inside value.
        const QString p = PaginaWeb::componer(xml, QStringLiteral("http://h/o35?a=1&b='2'"));
        QVERIFY(p.contains(QLatin1String("charset=windows-1252")));
        QVERIFY(p.contains(QLatin1String("<form action='http://h/o35?a=1&amp;b=&#39;2&#39;' method='POST'")));
        QVERIFY2(p.contains(QStringLiteral(
                     "value='&lt;?xml version=&quot;1.0&quot; encoding=&quot;ISO-8859-3&quot; "
                     "?&gt; &lt;A&gt;O&#39;Brien &quot;x&quot; &amp;amp; &amp;lt; ñ € ő&lt;/A&gt;' "
                     "name='XMLPET'>")),
                 qPrintable(p));
        const QByteArray b = PaginaWeb::codificar1252(QStringLiteral("ñ€ő"));
        // 'ñ' and '€' have Windows-1252 bytes, and 'ő' has none, so it becomes the numeric
        // reference &#337;.
        QCOMPARE(b, QByteArray("\xF1\x80&#337;"));
        // What XML 1.0 cannot carry never reaches the page.
        const QString control =
            PaginaWeb::componer(QStringLiteral("<A>a") + QChar(0x01) + QStringLiteral("b") + QChar(0xFFFF) +
                                    QStringLiteral("c</A>"),
                                QStringLiteral("http://h/o35"));
        // U+0001 and U+FFFF are dropped, leaving "abc".
        QVERIFY2(control.contains(QStringLiteral("&lt;A&gt;abc&lt;/A&gt;")), qPrintable(control));
    }

    void orden_data()
    {
        QTest::addColumn<bool>("conectado");
        QTest::addColumn<QString>("direccion");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<bool>("pagina");
        const QString app = QCoreApplication::applicationName();
        // titulos lists the titles of the messages seen in order, and pagina says whether the HTML
        // page must exist.
        QTest::newRow("correcta") << true << "http://127.0.0.1:1/o35/o35RespTramitadoraServlet"
                                  << QStringList{app} << true;
        // Without a connection the page is written, not opened, and one
        // message says both: nothing promised that does not happen.
        QTest::newRow("sin conexión") << false << "http://x" << QStringList{"Sin Conexión Internet"} << true;
        QTest::newRow("sin dirección") << true << "" << QStringList{"Error grave"} << false;
        QTest::newRow("sin conexión ni dirección") << false << "" << QStringList{"Error grave"} << false;
        // Only web addresses become the form's action: no script runs on "Enviar".
        QTest::newRow("javascript:") << true << "javascript:alert(document.cookie)"
                                     << QStringList{"Error grave"} << false;
        // A file: address is refused like an empty one: a critical message and no page.
        QTest::newRow("file:") << true << "file:///etc/passwd" << QStringList{"Error grave"} << false;
    }
    void orden()
    {
        QFETCH(bool, conectado);
        QFETCH(QString, direccion);
        QFETCH(QStringList, titulos);
        QFETCH(bool, pagina);
        // Each row puts its own address in the company row and the connection answer in the probe;
        // opened pages are recorded instead of shown.
        valorSql(QStringLiteral("Update Empresa set DireccionWeb=?"), {direccion});
        PonerSondaConexion([conectado](FalloConexion*) { return conectado; });
        QStringList abiertas;
        AbrirPaginaWeb = [&](const QString& a) { abiertas << a; };
        const QString html =
            Rutas::subcarpeta(QStringLiteral("HTML")) + QStringLiteral("/PaginaWeb%1.html").arg(id);
        // Removing the HTML folder ensures a page found later was written by this run.
        QDir(Rutas::subcarpeta(QStringLiteral("HTML"))).removeRecursively();
        for (int vez = 0; vez < 2; ++vez) { // the second run overwrites
            e->avisos.limpiar();
            const QString r = mnuTramitac();
            QStringList vistos;
            for (const auto& a : std::as_const(e->avisos.vistos))
                vistos << a.titulo;
            QCOMPARE(vistos, titulos);
            // The filing document is saved in every row, including the refused ones.
            QVERIFY(QFile::exists(archivoTramitacion(id)));
            QCOMPARE(QFile::exists(html), pagina);
            // The command returns the page path only when a page is written, and an empty string
            // otherwise.
            QCOMPARE(r, pagina ? html : QString());
            if (pagina && !conectado)
                QCOMPARE(e->avisos.vistos[0].texto,
                         textoSinConexionTramitacion(archivoTramitacion(id), html));
        }
        // The page is opened once per run, so twice, and only with both a web address and a
        // connection.
        QCOMPARE(abiertas.size(), pagina && conectado ? 2 : 0);
        AbrirPaginaWeb = nullptr;
    }

    // The page is written only for a web address, whoever calls it.
    void paginaSoloConDireccionWeb()
    {
        const QString html =
            Rutas::subcarpeta(QStringLiteral("HTML")) + QStringLiteral("/PaginaWeb%1.html").arg(id);
        QFile::remove(html);
        // CreaPaginaWeb refuses a javascript: address by itself, returning empty and writing
        // nothing.
        QVERIFY(CreaPaginaWeb(id, QStringLiteral("<a/>"), QStringLiteral("javascript:alert(1)"), false)
                    .isEmpty());
        QVERIFY(!QFile::exists(html));
        QCOMPARE(CreaPaginaWeb(id, QStringLiteral("<a/>"), QStringLiteral("https://a.example/o35"), false),
                 html);
    }

    void ordenRechazada_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("guardado");
        // Each row breaks the data at one stage: the checks, the description or the schema. It
        // names the single critical message expected, and whether the document was saved before
        // it.
        QTest::newRow("datos") << "Update Memoria set MemoPor='AR'"
                               << "Error en datos" << false;
        QTest::newRow("descripción") << "Update Memoria set Abrev1=''"
                                     << "Falta información" << false;
        QTest::newRow("validación") << "esquema"
                                    << "Error en datos de la Instalación" << true;
    }
    void ordenRechazada()
    {
        QFETCH(QString, sql);
        QFETCH(QString, titulo);
        QFETCH(bool, guardado);
        if (sql == QLatin1String("esquema")) {
            // An installed schema stricter than the data.
            QFile f(Rutas::subcarpeta(QStringLiteral("XSD")) + QStringLiteral("/expedientes.xsd"));
            // Narrows CUPS from Relleno22 to Relleno11 in the installed schema, so only validation
            // fails and the document is already saved.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray t = f.readAll();
            t.replace("<xs:element name=\"CUPS\" type=\"Relleno22\"/>",
                      "<xs:element name=\"CUPS\" type=\"Relleno11\"/>");
            f.resize(0);
            QCOMPARE(f.write(t), t.size());
        } else {
            valorSql(sql);
        }
        // Every case sets type D in c7, which needs Abrev1; the "descripción" row blanks Abrev1 to
        // stop the build there.
        valorSql(QStringLiteral("Update CuadroResumen set c7='D'"));
        QStringList abiertas;
        AbrirPaginaWeb = [&](const QString& a) { abiertas << a; };
        PonerSondaConexion([](FalloConexion*) { return true; });
        // A refused filing returns no path, shows exactly one critical message and opens no page.
        QVERIFY(mnuTramitac().isEmpty());
        QCOMPARE(e->avisos.vistos.size(), 1);
        QCOMPARE(e->avisos.vistos.first().titulo, titulo);
        QCOMPARE(e->avisos.vistos.first().icono, Icono::Critico);
        QCOMPARE(QFile::exists(archivoTramitacion(id)), guardado);
        QVERIFY(abiertas.isEmpty());
        AbrirPaginaWeb = nullptr;
    }
};

QTEST_MAIN(TestTramitacion)
#include "tst_tramitacion.moc"
