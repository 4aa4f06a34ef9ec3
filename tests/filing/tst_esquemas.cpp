// The filing schemas against what the checks and the builders let through:
// every value the forms can hold either passes the checks and validates, or
// is stopped by a check that says what to type. Documents at the edges of
// what may be filed validate; documents with one fault are refused, in
// Spanish, with the place of the fault.
#include "Entorno.h"
#include "PruebasTramitacion.h"
#include "filing/ComprobarXML.h"
#include "filing/DocumentoXML.h"
#include "filing/ValidarXML.h"

#include <QtTest>

using namespace Pruebas;

namespace {

// Which part of the filing data a box belongs to; poner uses it to pick the row or the firm field
// that gets the value.
enum class Origen { Instalacion, Instalador, Memoria, Cargas, Empresa };

struct Campo {
    Origen origen;
    const char* columna;
    // The values built in coinciden_data use it: one of exactly this length and one three
    // characters longer.
    int largo; // the longest the form takes
};

// The boxes of the forms that reach the document, with their lengths.
const Campo kCampos[] = {
    {Origen::Instalacion, "NombreTitular", 100},
    {Origen::Instalacion, "Apellido1", 40},
    {Origen::Instalacion, "Apellido2", 40},
    {Origen::Instalacion, "Domicilio", 30},
    {Origen::Instalacion, "Telefono", 9},
    {Origen::Instalacion, "Localidad", 50},
    {Origen::Instalacion, "Municipio", 50},
    {Origen::Instalacion, "CPTitular", 5},
    {Origen::Instalacion, "Representante", 50},
    {Origen::Instalacion, "dni", 9},
    {Origen::Instalacion, "Emplazamiento", 30},
    {Origen::Instalacion, "Portal", 4},
    {Origen::Instalacion, "Bis", 2},
    {Origen::Instalacion, "Escalera", 3},
    {Origen::Instalacion, "Piso", 4},
    {Origen::Instalacion, "Puerta", 3},
    {Origen::Instalacion, "LocalidadInstalacion", 50},
    {Origen::Instalacion, "MunicipioInstalacion", 50},
    {Origen::Instalacion, "CPInstalacion", 5},
    {Origen::Instalacion, "Descripcion", 100},
    {Origen::Instalacion, "Superficie", 5},
    {Origen::Instalacion, "Tension", 3},
    {Origen::Instalacion, "DescSum", 50},
    {Origen::Instalacion, "Desc1", 50},
    {Origen::Instalacion, "Desc4", 50},
    {Origen::Instalacion, "PortalTit", 6},
    {Origen::Instalacion, "CUPS", 20},
    {Origen::Instalacion, "CODSUMINISTRADORA", 11},
    {Origen::Instalacion, "Territorio", 50},
    {Origen::Instalacion, "TerritorioInstalacion", 50},
    {Origen::Instalador, "Nombre", 100},
    {Origen::Instalador, "numCarne", 12},
    {Origen::Instalador, "Telefono", 9},
    {Origen::Instalador, "email", 100},
    {Origen::Memoria, "OtraMemoPor", 30},
    {Origen::Memoria, "OtroPuntoConexion", 10},
    {Origen::Memoria, "OtroTipoAcom", 10},
    {Origen::Memoria, "OtroTipoLGA", 10},
    {Origen::Memoria, "OtraPtaTierra", 12},
    {Origen::Memoria, "Seccion", 10},
    {Origen::Memoria, "TipoCC", 20},
    {Origen::Memoria, "InBase", 3},
    {Origen::Memoria, "InCartucho", 3},
    {Origen::Memoria, "SeccionL", 10},
    {Origen::Memoria, "TipoMM", 25},
    {Origen::Memoria, "Situacion", 25},
    {Origen::Memoria, "IGA", 4},
    {Origen::Memoria, "ICC", 2},
    {Origen::Memoria, "id", 8},
    {Origen::Memoria, "Sensibilidad", 8},
    {Origen::Memoria, "Electrodos", 8},
    {Origen::Memoria, "LineaEnlace", 3},
    {Origen::Memoria, "LineaPrincipal", 3},
    {Origen::Memoria, "Presupuesto", 7},
    {Origen::Memoria, "InsIndFin", 4},
    {Origen::Memoria, "NumViv1", 3},
    {Origen::Memoria, "Sup1", 4},
    {Origen::Memoria, "Demanda1", 5},
    {Origen::Memoria, "Ascensores", 5},
    {Origen::Memoria, "Escaleras", 5},
    {Origen::Memoria, "Otros", 6},
    {Origen::Memoria, "SuperfLocales", 6},
    {Origen::Memoria, "PotenLocales", 4},
    {Origen::Memoria, "Aislam1", 8},
    {Origen::Memoria, "Cpia1", 4},
    {Origen::Memoria, "Long1", 4},
    {Origen::Memoria, "ima2", 4},
    {Origen::Memoria, "Abrev1", 100},
    {Origen::Memoria, "MemoriaDescriptiva", 2000},
    {Origen::Cargas, "C1", 30},
    {Origen::Empresa, "NumeroEmpresa", 12},
    {Origen::Empresa, "Empresa", 44},
};

// Gives the table name used only to label data rows; the last return covers a value outside the
// enumeration.
const char* nombreOrigen(Origen o)
{
    switch (o) {
    case Origen::Instalacion:
        return "Instalaciones";
    case Origen::Instalador:
        return "Empleados";
    case Origen::Memoria:
        return "Memoria";
    case Origen::Cargas:
        return "Cargas";
    case Origen::Empresa:
        return "Registro";
    }
    return "";
}

// A verdict expected from the checks: any, passes, or refused with a message.
const QString kCualquiera = QStringLiteral("*");
// A null string, so a row expects the checks to pass; an empty expected string compares equal to
// it.
const QString kPasa = QString();
// The fragment of the checks' message for a NIF with a letter inside the digits.
const QString kFormatoNif = QStringLiteral("(\"1234567Z8\") tiene un formato incorrecto");

// Writes the document to doc.xml in the folder, replacing the last one; a short or failed write
// ends the run instead of validating a partial file.
QString guardar(const QString& carpeta, const QByteArray& xml)
{
    const QString f = carpeta + QStringLiteral("/doc.xml");
    QFile a(f);
    if (!a.open(QIODevice::WriteOnly | QIODevice::Truncate) || a.write(xml) != xml.size())
        qFatal("no se puede escribir %s", qPrintable(f));
    return f;
}

// Builds the loads row, with the identifier and columns C1 to C36, where each pair of columns
// holds a name and a power in W. Only the first two loads, NAVE 1200 and MOTOR 5500, are filled;
// the rest stay null.
Fila filaCargas()
{
    QStringList cols = {QStringLiteral("idinstalacion")};
    for (int i = 1; i <= 36; ++i)
        cols << QStringLiteral("C%1").arg(i);
    QVector<QVariant> v(cols.size());
    v[1] = QStringLiteral("NAVE");
    v[2] = QStringLiteral("1200");
    v[3] = QStringLiteral("MOTOR");
    v[4] = QStringLiteral("5500");
    return Fila::crear(cols, v);
}

} // namespace

class TestEsquemas : public QObject {
    Q_OBJECT
private:
    // Created in init and released in cleanup, so each test starts on a fresh environment and
    // installation.
    std::unique_ptr<Entorno> e;
    int id = 0;

    // The complete installation, with industrial loads, dwellings and a
    // diagram picture, so that every optional element is written.
    DatosTramitacion datos()
    {
        DatosTramitacion d = cargar(id);
        d.cargas = filaCargas();
        d.memoria.poner(QStringLiteral("Ascensores"), QStringLiteral("7500"));
        d.memoria.poner(QStringLiteral("Grado2"), QStringLiteral("ELEVADA"));
        d.memoria.poner(QStringLiteral("NumViv2"), QStringLiteral("4"));
        d.memoria.poner(QStringLiteral("Sup2"), QStringLiteral("120"));
        d.memoria.poner(QStringLiteral("Demanda2"), QStringLiteral("9200"));
        d.instalacion.poner(QStringLiteral("Desc1"), QStringLiteral("VIVIENDAS"));
        d.instalacion.poner(QStringLiteral("Pot1"), QStringLiteral("9,2"));
        d.instalacion.poner(QStringLiteral("TipoUso1"), QStringLiteral("Vivienda"));
        d.instalacion.poner(QStringLiteral("tension1"), QStringLiteral("1"));
        d.instalacion.poner(QStringLiteral("Pot2"), QStringLiteral("5"));
        // The length is given explicitly because the literal holds zero bytes, which would cut a
        // plain C string short.
        d.memoria.poner(QStringLiteral("CircuitoGIF"), QByteArray("GIF89a\x01\x00\x01\x00\x80\xff", 12));
        return d;
    }

    // Puts a value into the row its origin names. The firm's name and number are plain strings,
    // chosen by the column Empresa. The column is matched without case, and an unknown column ends
    // the run so that a misspelt row cannot quietly test nothing.
    static void poner(DatosTramitacion& d, Origen o, const QString& columna, const QVariant& v)
    {
        Fila* f = nullptr;
        switch (o) {
        case Origen::Instalacion:
            f = &d.instalacion;
            break;
        case Origen::Instalador:
            f = &d.instalador;
            break;
        case Origen::Memoria:
            f = &d.memoria;
            break;
        case Origen::Cargas:
            f = &d.cargas;
            break;
        case Origen::Empresa:
            (columna == QLatin1String("Empresa") ? d.nombreEmpresa : d.numeroEmpresa) = v.toString();
            return;
        }
        if (!f->columnas().contains(columna, Qt::CaseInsensitive))
            qFatal("columna desconocida %s", qPrintable(columna));
        f->poner(columna, v);
    }

    // Validates a document; the reason when refused.
    bool valida(const QByteArray& xml, QString* texto)
    {
        // Saves the bytes to a file first, because ValidarXML works on a path.
        return ValidarXML(guardar(e->carpetaTemporal(), xml), texto);
    }

private slots:
    void init()
    {
        // The environment is made before the installation, which is stored in it.
        e = std::make_unique<Entorno>();
        id = instalacionCompleta();
    }
    void cleanup() { e.reset(); }

    // Every box with edge values through the checks, the builder and the
    // schemas: whatever the checks pass validates; a value the schemas
    // would refuse is stopped by a check first.
    void coinciden_data()
    {
        QTest::addColumn<int>("origen");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("veredicto"); // kPasa, kCualquiera or a message of the checks

        auto fila = [](Origen o, const QString& c, const QVariant& v, const QString& veredicto,
                       const QString& caso) {
            QTest::addRow("%s.%s %s", nombreOrigen(o), qPrintable(c), qPrintable(caso))
                << int(o) << c << v << veredicto;
        };
        const QString especiales = QStringLiteral("<&'\"€ñÁ·");
        // Each box gets five values: empty, one blank, one digit, its longest length plus three Ñ,
        // and the special characters repeated and cut to exactly its length. For length 9: the 8
        // specials are repeated 9/8+1 = 2 times, 16 characters, then cut to 9.
        for (const Campo& c : kCampos) {
            const QString col = QLatin1String(c.columna);
            // Only the boxes the checks look at may be refused.
            const bool vigilado = col == QLatin1String("Territorio") || col == QLatin1String("ima2") ||
                                  col == QLatin1String("Abrev1");
            const QString v = vigilado ? kCualquiera : kPasa;
            fila(c.origen, col, QString(), v, QStringLiteral("vacío"));
            fila(c.origen, col, QStringLiteral(" "), v, QStringLiteral("blanco"));
            fila(c.origen, col, QStringLiteral("7"), v, QStringLiteral("corto"));
            fila(c.origen, col, QString(c.largo + 3, QChar(0x00D1)), v, QStringLiteral("largo"));
            fila(c.origen, col, (especiales.repeated(c.largo / especiales.size() + 1)).left(c.largo), v,
                 QStringLiteral("especiales"));
        }
        // Every entry of the memory's lists.
        const Origen m = Origen::Memoria;
        // The blank and empty entries are included because an untouched list box may hold them.
        for (const char* v :
             {"CTR (CENTRO DE TRANSFORMACIÓN)", "RBT (RED DE BAJA TENSIÓN)", "O   (OTRO)", " ", ""})
            fila(m, QStringLiteral("Puntocon"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        for (const char* v : {"AÉREA", "SUBTERRÁNEA", "INTERIOR", "OTRO", " ", ""})
            fila(m, QStringLiteral("Tipocon"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        for (const char* v : {"AÉREA", "SUBTERRÁNEA", "INTERIOR ", "OTRO"})
            fila(m, QStringLiteral("TipoLinea"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        for (const char* v : {"PI -PICAS", "PL -PLACAS", "MA -MALLAS", "O -OTRO", " ", ""})
            fila(m, QStringLiteral("TipoPT"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        for (const char* v : {"CU", "AL", " ", ""})
            fila(m, QStringLiteral("Material"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        for (const char* v : {"CU", "AL"})
            fila(m, QStringLiteral("MaterialL"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        for (const char* v : {"BÁSICA", "ELEVADA", ""})
            fila(m, QStringLiteral("Grado1"), QString::fromUtf8(v), kPasa, QString::fromUtf8(v));
        // Each letter A to G is written with the number 1, in the same form as the stored types.
        for (const char* v : {"A", "B", "C", "D", "E", "F", "G"})
            fila(Origen::Instalacion, QStringLiteral("tipo"), QStringLiteral("%1 1").arg(QLatin1String(v)),
                 kPasa, QLatin1String(v));
        for (const char* v :
             {"Vivienda", "Servicios generales del Edificio", "Garaje menor de cinco plazas", "Ascensores",
              "Uso Finca", "Escalera-Ascensor", "Otros Usos", "Antena Telefonia Movil", "Trasteros",
              "Escalera", "Telecomunicaciones", "otro"})
            fila(Origen::Instalacion, QStringLiteral("TipoUso1"), QString::fromUtf8(v), kPasa,
                 QString::fromUtf8(v));
        for (const char* v : {"1", "2", ""})
            fila(Origen::Instalacion, QStringLiteral("tension1"), QString::fromUtf8(v), kPasa,
                 QStringLiteral("tensión %1").arg(QLatin1String(v)));

        // The edges the Parts allow.
        const Origen i = Origen::Instalacion;
        // Values at the edge of what the forms allow, which the checks must pass and the schemas
        // accept.
        fila(i, QStringLiteral("Nif"), QStringLiteral("B123456XY"), kPasa, QStringLiteral("CIF sin control"));
        fila(i, QStringLiteral("Nif"), QStringLiteral("123456789Z"), kPasa,
             QStringLiteral("diez caracteres"));
        fila(i, QStringLiteral("Nif"), QStringLiteral("X1234567L"), kPasa, QStringLiteral("NIE"));
        fila(i, QStringLiteral("CPTitular"), QStringLiteral("480"), kPasa, QStringLiteral("tres dígitos"));
        fila(i, QStringLiteral("CODPROVTIT"), 123, kPasa, QStringLiteral("tres dígitos"));
        fila(i, QStringLiteral("CODMUNITIT"), 12345, kPasa, QStringLiteral("cinco dígitos"));
        fila(i, QStringLiteral("CODLOCALINS"), 1234, kPasa, QStringLiteral("cuatro dígitos"));
        fila(i, QStringLiteral("CODPROVINS"), QVariant(), kPasa, QStringLiteral("nulo"));
        fila(i, QStringLiteral("IdCalle1"), QVariant(), kPasa, QStringLiteral("nulo"));
        fila(i, QStringLiteral("IdCalle2"), QVariant(), kPasa, QStringLiteral("nulo"));
        fila(i, QStringLiteral("IdCalle2"), 2147483647, kPasa, QStringLiteral("el mayor"));
        fila(i, QStringLiteral("tipo"), QString(), kPasa, QStringLiteral("sin tipo"));
        fila(i, QStringLiteral("CodigoUso"), 123, kPasa, QStringLiteral("uso de la lista"));
        fila(i, QStringLiteral("SumNormal"), QStringLiteral("9999999"), kPasa,
             QStringLiteral("siete dígitos"));
        fila(i, QStringLiteral("SumComp"), QStringLiteral("2300,5"), kPasa, QStringLiteral("con coma"));
        fila(i, QStringLiteral("Resistencia"), QStringLiteral("99999,99"), kPasa, QStringLiteral("el mayor"));
        fila(i, QStringLiteral("Resistencia"), QStringLiteral("1,555"), kPasa,
             QStringLiteral("tres decimales"));
        fila(i, QStringLiteral("Pot1"), QStringLiteral("12345,6"), kPasa, QStringLiteral("con coma"));
        fila(i, QStringLiteral("Modalidad"), QStringLiteral("3,5,9"), kPasa, QStringLiteral("lista"));
        fila(Origen::Instalador, QStringLiteral("numCarne"), QStringLiteral("48/ccbt/1"), kPasa,
             QStringLiteral("minúsculas"));
        fila(Origen::Empresa, QStringLiteral("NumeroEmpresa"), QStringLiteral("123"), kPasa,
             QStringLiteral("corto"));
        fila(m, QStringLiteral("InBase"), QStringLiteral("0"), kPasa, QStringLiteral("cero"));
        fila(m, QStringLiteral("InBase"), QStringLiteral("0.5"), kPasa, QStringLiteral("medio"));
        fila(m, QStringLiteral("IGA"), QVariant(), kPasa, QStringLiteral("nulo"));
        fila(m, QStringLiteral("Caida2V"), QStringLiteral("1,2345"), kPasa,
             QStringLiteral("cuatro decimales"));
        fila(m, QStringLiteral("demandaofici"), QStringLiteral("99999"), kPasa, QStringLiteral("el mayor"));
        fila(m, QStringLiteral("cargas2"), QStringLiteral("1"), kPasa, QStringLiteral("con oficinas"));

        // What the schemas would refuse, stopped by the checks.
        fila(i, QStringLiteral("Nif"), QStringLiteral("1234567Z8"), kFormatoNif,
             QStringLiteral("letra dentro"));
        fila(i, QStringLiteral("Nif"), QStringLiteral("12345Z"), QStringLiteral("menos de 9 caracteres"),
             QStringLiteral("corto"));
        fila(Origen::Instalador, QStringLiteral("Nif"), QStringLiteral("1234567Z"),
             QStringLiteral("- El NIF del Instalador Autorizado debe tener 8 dígitos y la letra"),
             QStringLiteral("siete dígitos"));
        fila(i, QStringLiteral("tipo"), QStringLiteral("c 2"),
             QStringLiteral("- Seleccione la Letra del tipo"), QStringLiteral("minúscula"));
        fila(i, QStringLiteral("SumNormal"), QStringLiteral("5.750"),
             QStringLiteral("- La Potencia Prevista (W)"), QStringLiteral("con punto"));
        fila(i, QStringLiteral("SumComp"), QStringLiteral("2 kW"),
             QStringLiteral("- El Suministro Complementario"), QStringLiteral("con letras"));
        fila(m, QStringLiteral("Puntocon"), QStringLiteral("CT (CENTRO)"),
             QStringLiteral("Punto de conexión"), QStringLiteral("fuera de la lista"));
        fila(m, QStringLiteral("Tipocon"), QStringLiteral("ENTERRADA"),
             QStringLiteral("Tipo de la Acometida"), QStringLiteral("fuera de la lista"));
        fila(m, QStringLiteral("TipoLinea"), QStringLiteral("  AÉREA"),
             QStringLiteral("Tipo de la Línea General"), QStringLiteral("blanco delante"));
        fila(m, QStringLiteral("TipoPT"), QStringLiteral("PX"), QStringLiteral("Tipo de la Puesta a Tierra"),
             QStringLiteral("fuera de la lista"));
        fila(Origen::Cargas, QStringLiteral("C2"), QStringLiteral("1.200"),
             QStringLiteral("- La Potencia (W) de la carga «NAVE»"), QStringLiteral("con punto"));
    }
    // For one row: sets the value, runs the checks against the verdict, builds the document and
    // validates it. What the checks pass must validate; what a named check stops must also be
    // refused by the schemas, or the check is needless.
    void coinciden()
    {
        QFETCH(int, origen);
        QFETCH(QString, columna);
        QFETCH(QVariant, valor);
        QFETCH(QString, veredicto);
        DatosTramitacion d = datos();
        // Marking offices without their demand would fail on its own, apart from the value under
        // test.
        if (columna == QLatin1String("cargas2")) // offices need their demand
            d.memoria.poner(QStringLiteral("demandaofici"), QStringLiteral("4000"));
        poner(d, Origen(origen), columna, valor);
        QString informe;
        const bool pasa = ComprobarParaXML(d, &informe);
        if (veredicto == kPasa)
            QVERIFY2(pasa, qPrintable(informe));
        else if (veredicto != kCualquiera)
            QVERIFY2(!pasa && informe.contains(veredicto), qPrintable(informe));

        const DocumentoTramitacion doc = ConstruirDocumento(d);
        // The builder's circuit check may stop the filing, which only a "*" row allows; there is
        // then no document to validate.
        if (doc.resultado == ResultadoDocumento::FaltaDescripcion) {
            // The circuit check of the builder: the filing stops there.
            QCOMPARE(veredicto, kCualquiera);
            return;
        }
        QCOMPARE(doc.resultado, ResultadoDocumento::Correcto);
        QString texto;
        const bool ok = valida(doc.xml, &texto);
        // With "*" and a refusal from the checks, the schema result is left unchecked.
        if (pasa)
            QVERIFY2(ok, qPrintable(texto)); // what the checks pass, the schemas take
        else if (veredicto != kCualquiera)
            QVERIFY2(!ok, "la comprobación sobra: los esquemas lo aceptan");
    }

    // Documents the Parts cannot produce, made from a generated one by a
    // single change; each is refused, with a Spanish reason naming the
    // element, and the line and position of the fault.
    void unaFalta_data()
    {
        // Each row gives a pattern for the first place to change, its replacement (which may use
        // \1 and \2), and a fragment of the expected reason.
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("motivo");

        // For each listed element, any text between its tags is replaced with nothing, which must
        // give the empty-element reason.
        const QString vacio = QStringLiteral("El elemento %1 está vacío y debe llevar un valor");
        for (const char* el : {"SUMINISTRADORA", "CUPS", "ESCALERA", "SUPERFICIE", "SECCION_ACOMETIDA",
                               "ASCENSORES", "AISLAMIENTO", "CCPIA"}) {
            const QString n = QLatin1String(el);
            QTest::addRow("%s vacío", el) << QStringLiteral("<%1>[^<]*</%1>").arg(n)
                                          << QStringLiteral("<%1></%1>").arg(n) << vacio.arg(n);
        }
        QTest::newRow("RESISTENCIA con tres decimales")
            << "<RESISTENCIA>[^<]*</RESISTENCIA>"
            << "<RESISTENCIA>15,555</RESISTENCIA>"
            << "El elemento RESISTENCIA tiene el valor «15,555», que no tiene la forma esperada";
        QTest::newRow("IN_BASE 0")
            << "<IN_BASE>[^<]*</IN_BASE>"
            << "<IN_BASE>0</IN_BASE>"
            << "El elemento IN_BASE tiene el valor «0», que no tiene la forma esperada";
        QTest::newRow("IN_BASE con cero delante")
            << "<IN_BASE>[^<]*</IN_BASE>"
            << "<IN_BASE>063</IN_BASE>"
            << "El elemento IN_BASE tiene el valor «063», que no tiene la forma esperada";
        // The pattern includes NVIV so that it matches the grade TIPO and not another element of
        // that name.
        QTest::newRow("grado fuera de la lista")
            << "<TIPO>B</TIPO><NVIV>"
            << "<TIPO>X</TIPO><NVIV>"
            << "El elemento TIPO tiene el valor «X», que no es ninguno de los admitidos (B)";
        QTest::newRow("grado de la otra electrificación")
            << "<TIPO>E</TIPO><NVIV>"
            << "<TIPO>B</TIPO><NVIV>"
            << "El elemento TIPO tiene el valor «B», que no es ninguno de los admitidos (E)";
        // Keeps the opening tag and the next four characters of the picture, then adds a newline
        // or '*' after them.
        QTest::newRow("ESQUEMA_UNIFILAR con salto de línea")
            << "(<ESQUEMA_UNIFILAR>....)"
            << "\\1\n"
            << "El elemento ESQUEMA_UNIFILAR tiene el valor «";
        QTest::newRow("ESQUEMA_UNIFILAR con otro carácter") << "(<ESQUEMA_UNIFILAR>....)"
                                                            << "\\1*"
                                                            << "que no tiene la forma esperada";
        QTest::newRow("NIF del titular") << "<NIF>12345678Z</NIF>"
                                         << "<NIF>1234567Z8</NIF>"
                                         << "El elemento NIF tiene el valor «1234567Z8», que no tiene la "
                                            "forma esperada";
        QTest::newRow("PORTAL demasiado largo")
            << "<PORTAL>1</PORTAL>"
            << "<PORTAL>12345</PORTAL>"
            << "El elemento PORTAL tiene el valor «12345», que tiene más de 4 caracteres";
        // Swaps the two neighbours, so CUPS comes before SUMINISTRADORA.
        QTest::newRow("fuera de orden")
            << "(<SUMINISTRADORA>[^<]*</SUMINISTRADORA>)(<CUPS>[^<]*</CUPS>)"
            << "\\2\\1"
            << "El elemento CUPS no se esperaba en ese lugar: se esperaba «REPRESENTANTE» o "
               "«SUMINISTRADORA»";
        // Removes REGLAMENTO entirely, so the element that holds it is left incomplete.
        QTest::newRow("falta un elemento") << "<REGLAMENTO>[^<]*</REGLAMENTO>"
                                           << ""
                                           << "Al elemento CERTIFICADO le falta un elemento: se esperaba";
        QTest::newRow("mal formado") << "</CUPS>"
                                     << "</CUPX>"
                                     << "El documento no es un XML bien formado: el elemento CUPS se cierra "
                                        "con la etiqueta CUPX";
    }
    // Builds a valid document, makes the row's single change and checks that validation refuses it
    // with the Spanish reason, ending in its line and position.
    void unaFalta()
    {
        QFETCH(QString, de);
        QFETCH(QString, a);
        QFETCH(QString, motivo);
        const DocumentoTramitacion doc = ConstruirDocumento(datos());
        QCOMPARE(doc.resultado, ResultadoDocumento::Correcto);
        QString texto;
        // The untouched document must validate, so the refusal can only come from the change.
        QVERIFY2(valida(doc.xml, &texto), qPrintable(texto));
        QString xml = QString::fromUtf8(doc.xml);
        const QRegularExpression re(de);
        QVERIFY2(xml.contains(re), qPrintable(de));
        // Replaces the first match only: indexOf and match both find that first match, and its
        // text is rewritten through the pattern so backreferences in the replacement work.
        xml.replace(xml.indexOf(re), re.match(xml).capturedLength(),
                    re.match(xml).captured(0).replace(re, a));
        QVERIFY(!valida(xml.toUtf8(), &texto));
        QVERIFY2(texto.contains(motivo), qPrintable(texto));
        // The reason must end with CR LF and the line and position of the fault.
        QVERIFY2(
            QRegularExpression(QStringLiteral("\r\nLínea \\d+ - Posición \\d+$")).match(texto).hasMatch(),
            qPrintable(texto));
        // No English from the library reaches the user; it is in the log.
        for (const char* ingles : {"Element", "expected", "facet", "value"})
            QVERIFY2(!texto.contains(QLatin1String(ingles)), qPrintable(texto));
        QVERIFY(e->registro().contains(QLatin1String("ValidarXML")));
    }

    // Only EXPEDIENTES is a document root: the memory alone is refused.
    void soloUnaRaiz()
    {
        // Cuts the MEMORIA element with its tags out of a full document and validates it alone.
        const QByteArray xml = ConstruirDocumento(datos()).xml;
        const qsizetype ini = xml.indexOf("<MEMORIA");
        const qsizetype fin = xml.indexOf("</MEMORIA>") + qsizetype(qstrlen("</MEMORIA>"));
        // ini > 0 shows that MEMORIA is inside the document rather than at its start, and fin >
        // ini that the closing tag follows the opening one.
        QVERIFY(ini > 0 && fin > ini);
        QString texto;
        QVERIFY(!valida(xml.mid(ini, fin - ini), &texto));
        QVERIFY2(texto.startsWith(QStringLiteral("El documento empieza por el elemento MEMORIA; se esperaba "
                                                 "EXPEDIENTES\r\nLínea 1 - Posición 1")),
                 qPrintable(texto));
    }
};

QTEST_MAIN(TestEsquemas)
#include "tst_esquemas.moc"
