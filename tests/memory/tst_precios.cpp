// The firm's price list: CSV lines refused by their number with nothing
// imported, an import that the database refuses half-way leaving the
// stored list as it was, merging and exporting, the table added to a
// database of an earlier release, and the list valued with VAT apart.

#include "Entorno.h"
#include "FalloBD.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "memory/Precios.h"

#include <QFile>
#include <QtTest>

using namespace Precios;

namespace {

QString escribir(const QString& carpeta, const QString& nombre, const QByteArray& bytes)
{
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return ruta;
}

Tabla almacenada()
{
    Tabla t;
    QString error;
    if (!leer(Module1::ConexionBD(), &t, &error))
        qWarning("%s", qPrintable(error));
    return t;
}

const QByteArray kCabecera = "Designación;Unidad;Precio;Mano de obra\n";

} // namespace

class TstPrecios : public QObject {
    Q_OBJECT
private slots:
    void lineaRechazada_data();
    void lineaRechazada();
    void leeLoQueEscribe();
    void importarMezclaYExportar();
    void baseDeDatosRechazaMitad();
    void tablaCreadaAlArrancar();
    void valorar();
};

// The first bad line names the file's line number (the header is line 1)
// and what is wrong; nothing of the file is stored.
void TstPrecios::lineaRechazada_data()
{
    QTest::addColumn<QByteArray>("linea"); // written as line 3, after a good line 2
    QTest::addColumn<QString>("motivo");
    QTest::newRow("precio con punto") << QByteArray("Tubo;m;12.5;")
                                      << "Línea 3: el precio «12.5» no es una "
                                         "cifra (use la coma decimal: 1,25).";
    QTest::newRow("precio vacío") << QByteArray("Tubo;m;;1")
                                  << "Línea 3: el precio «» no es una cifra (use la "
                                     "coma decimal: 1,25).";
    QTest::newRow("negativo") << QByteArray("Tubo;m;-3;1")
                              << "Línea 3: el precio «-3» no es una cifra (use la "
                                 "coma decimal: 1,25).";
    QTest::newRow("mano de obra")
        << QByteArray("Tubo;m;3;mucha")
        << "Línea 3: la mano de obra «mucha» no es una cifra (use la coma decimal: 1,25).";
    QTest::newRow("unidad") << QByteArray("Tubo;kg;3;1") << "Línea 3: la unidad «kg» no es «m» ni «ud».";
    QTest::newRow("sin designación") << QByteArray(" ;m;3;1") << "Línea 3: falta la designación.";
    QTest::newRow("campos") << QByteArray("Tubo;m")
                            << "Línea 3: tiene 2 campos y debe tener 3 o 4 (designación; "
                               "unidad; precio; mano de obra), separados por punto y coma.";
    QTest::newRow("comillas") << QByteArray("\"Tubo;m;3;1") << "Línea 3: unas comillas no se cierran.";
    QTest::newRow("repetida") << QByteArray("h07v-k  1x2,5 mm²;m;1;1")
                              << "Línea 3: repite la designación de la línea 2.";
    QTest::newRow("larga") << QByteArray(121, 'A') + ";m;1;1"
                           << "Línea 3: la designación tiene más de 120 caracteres.";
}

void TstPrecios::lineaRechazada()
{
    QFETCH(QByteArray, linea);
    QFETCH(QString, motivo);
    Entorno e;
    QString error;
    QVERIFY(guardar(Module1::ConexionBD(), {{"Anterior", "ud", 1, 2}}, &error));
    const QString ruta = escribir(e.carpetaTemporal(), QStringLiteral("p.csv"),
                                  kCabecera + "H07V-K 1x2,5 mm²;m;0,45;0,80\n" + linea + "\nOtra;ud;1;1\n");
    int leidas = -1;
    QVERIFY(!importar(Module1::ConexionBD(), ruta, &leidas, &error));
    QCOMPARE(error, QStringLiteral("No se ha importado nada de %1. %2").arg(ruta, motivo));
    QCOMPARE(leidas, -1);
    QCOMPARE(almacenada(), (Tabla{{"Anterior", "ud", 1, 2}}));
}

// What is written reads back the same, quotes and thousands included;
// a file that is not UTF-8 is refused.
void TstPrecios::leeLoQueEscribe()
{
    const Tabla t{{QStringLiteral("Caja \"estanca\"; 100x100"), QStringLiteral("ud"), 1234.5, 0},
                  {QStringLiteral("H07V-K 1x2,5 mm²"), QStringLiteral("m"), 0.4567, 0.8},
                  {QStringLiteral("Sin unidad"), QString(), 3, 1}};
    QString error;
    const auto leida = leerCsv(escribirCsv(t), &error);
    QVERIFY2(leida, qPrintable(error));
    QCOMPARE(*leida, t);
    const auto miles = leerCsv("\xEF\xBB\xBFTubo;m;1.234,50\r\nCaja\tud\t2\t0,5\r\n", &error);
    QVERIFY2(miles, qPrintable(error));
    QCOMPARE(*miles, (Tabla{{"Tubo", "m", 1234.5, 0}, {"Caja", "ud", 2, 0.5}}));
    QVERIFY(!leerCsv("Tubo;m;1\nCaja \xF1;ud;2\n", &error));
    QCOMPARE(error, QStringLiteral("El fichero no está en UTF-8: guárdelo como «CSV UTF-8»."));
}

// An import keeps the designations it does not name, takes the new figures
// for those it names (whatever their case), and the export writes the whole list.
void TstPrecios::importarMezclaYExportar()
{
    Entorno e;
    QString error;
    QVERIFY(guardar(Module1::ConexionBD(), {{"Tubo corrugado Ø 20 mm", "m", 0.3, 1}, {"Queda", "ud", 5, 0}},
                    &error));
    const QString ruta = escribir(e.carpetaTemporal(), QStringLiteral("p.csv"),
                                  kCabecera + "TUBO CORRUGADO Ø 20 MM;m;0,35;1,1\nNuevo;ud;2;0\n");
    int leidas = 0;
    QVERIFY2(importar(Module1::ConexionBD(), ruta, &leidas, &error), qPrintable(error));
    QCOMPARE(leidas, 2);
    QCOMPARE(
        almacenada(),
        (Tabla{{"Nuevo", "ud", 2, 0}, {"Queda", "ud", 5, 0}, {"TUBO CORRUGADO Ø 20 MM", "m", 0.35, 1.1}}));
    const QString salida = e.carpetaTemporal() + QStringLiteral("/salida.csv");
    QVERIFY2(exportar(Module1::ConexionBD(), salida, &error), qPrintable(error));
    QFile f(salida);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral(
                 "Designación;Unidad;Precio;Mano de obra\r\nNuevo;ud;2,00;0,00\r\nQueda;ud;5,00;0,00\r\n"
                 "TUBO CORRUGADO Ø 20 MM;m;0,35;1,10\r\n"));
    // A folder in the way: nothing written, the reason said.
    QVERIFY(!exportar(Module1::ConexionBD(), e.carpetaTemporal(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("No se ha podido escribir ")), qPrintable(error));
}

// The database refuses a row far into a long file: the list stays as it
// was, and the reason reaches the user.
void TstPrecios::baseDeDatosRechazaMitad()
{
    Entorno e;
    QString error;
    QVERIFY(guardar(Module1::ConexionBD(), {{"Anterior", "ud", 1, 2}}, &error));
    QByteArray csv = kCabecera;
    for (int i = 1; i <= 1000; ++i)
        csv += "Material " + QByteArray::number(i) + ";ud;1;0\n";
    const QString ruta = escribir(e.carpetaTemporal(), QStringLiteral("p.csv"), csv);
    FalloBD fallo(Module1::ConexionBD(), QStringLiteral("Precios"), QStringLiteral("INSERT"),
                  QStringLiteral("NEW.Designacion = 'Material 700'"), QStringLiteral("disco lleno"));
    QVERIFY2(fallo.creado(), qPrintable(fallo.error()));
    int leidas = 0;
    QVERIFY(!importar(Module1::ConexionBD(), ruta, &leidas, &error));
    QVERIFY2(error.startsWith(QStringLiteral("No se ha importado nada de ")) && error.contains("disco lleno"),
             qPrintable(error));
    QCOMPARE(almacenada(), (Tabla{{"Anterior", "ud", 1, 2}}));
    QVERIFY(fallo.quitar());
    QVERIFY2(importar(Module1::ConexionBD(), ruta, &leidas, &error), qPrintable(error));
    QCOMPARE(almacenada().size(), 1001);
}

// A database of an earlier release gets the price table at start-up.
void TstPrecios::tablaCreadaAlArrancar()
{
    Entorno e;
    if (enPostgresql())
        QSKIP("Solo SQLite: en el servidor la tabla no se puede quitar bajo la conexión abierta del puesto");
    QVERIFY(ejecutarSql(Module1::ConexionBD(), QStringLiteral("DROP TABLE Precios"), {}));
    QCOMPARE(Dialecto::existeTabla(Module1::ConexionBD(), QStringLiteral("Precios")),
             std::optional<bool>(false));
    // Until then (a read-only file is never completed) the list reads empty.
    Tabla t{{"x", "m", 1, 1}};
    QString error;
    QVERIFY2(leer(Module1::ConexionBD(), &t, &error), qPrintable(error));
    QVERIFY(t.isEmpty());
    QVERIFY(Module1::IniciarEstado(nullptr, false));
    QVERIFY2(guardar(Module1::ConexionBD(), {{"Tubo", "m", 1, 0}}, &error), qPrintable(error));
    QCOMPARE(almacenada(), (Tabla{{"Tubo", "m", 1, 0}}));
}

// Amounts where a price exists: material on the total with waste, labour
// on what is laid; lines without a price counted apart; the box's text.
void TstPrecios::valorar()
{
    Materiales::Lista l;
    l.lineas = {{Materiales::Clase::Cable, "Viviendas Tipo", "H07V-K 1x2,5 mm²", "m", 100, 10, {"V2"}},
                {Materiales::Clase::Cable, "Servicios Comunes", "H07V-K 1x2,5 mm²", "m", 50, 5, {"S1"}},
                {Materiales::Clase::Tubo, "Viviendas Tipo", "Tubo corrugado Ø 20 mm", "m", 100, 10, {"V2"}},
                {Materiales::Clase::Proteccion,
                 "Protecciones",
                 "Interruptor diferencial 1P+N 40 A 30 mA",
                 "ud",
                 3,
                 0,
                 {"P"}}};
    const Presupuesto p = Precios::valorar(
        l, {{"h07v-k 1x2,5  mm²", "m", 0.5, 1}, {"Interruptor diferencial 1P+N 40 A 30 mA", "ud", 40, 10}});
    QCOMPARE(p.lineas.size(), 3);
    QCOMPARE(p.lineas[0].material, (100 + 10 + 50 + 5) * 0.5);
    QCOMPARE(p.lineas[0].manoObra, (100 + 50) * 1.0);
    QVERIFY(!p.lineas[1].precio);
    QCOMPARE(p.lineas[2].importe(), 3 * 40.0 + 3 * 10.0);
    QCOMPARE(p.sinPrecio, 1);
    QCOMPARE(p.base(), 82.5 + 150 + 150);
    QCOMPARE(p.iva(), (82.5 + 150 + 150) * 0.21);
    QCOMPARE(textoPresupuesto(382.5), std::optional<QString>("383"));
    QCOMPARE(textoPresupuesto(9999999.4), std::optional<QString>("9999999"));
    QCOMPARE(textoPresupuesto(9999999.5), std::nullopt); // eight digits do not fit the box
    QCOMPARE(euros(1558.956), QStringLiteral("1558,96"));
}

QTEST_MAIN(TstPrecios)
#include "tst_precios.moc"
