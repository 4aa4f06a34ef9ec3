// The single-line diagram drawn from the circuit table: one breaker per
// circuit under its residual-current device, nothing overlapping, everything
// inside the stored picture, a .cad round trip; the designer's command and
// voltrix-cli esquema ID --generar; pictures for the documentation.

#include "Entorno.h"
#include "FalloBD.h"
#include "LimiteTamano.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/ArchivoCad.h"
#include "diagram/Elementos.h"
#include "diagram/GenerarEsquema.h"
#include "diagram/PintarDibujo.h"
#include "diagram/frmesquema.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

using namespace Esquema;

namespace {

const char* const kNombres[] = {"ALUMBRADO",     "TOMAS USO GENERAL", "COCINA Y HORNO", "LAVADORA",
                                "BAÑO Y COCINA", "CALEFACCIÓN",       "SECADORA",       "AIRE ACONDICIONADO"};

// n circuits: the dwelling block, then common services and the
// installations' block, up to 18 each; past 54 the rest are branch lines, so
// the installation is a building.
DatosEsquema datosCon(int n)
{
    DatosEsquema d;
    d.cgpCartucho = "63";
    d.iga = "40";
    d.diferencial = "40";
    d.sensibilidad = "30";
    d.tipoTierra = "PI -PICAS";
    d.lineaTierra = "16";
    d.lineaConductores = "2+T";
    d.lineaSeccion = "16";
    d.lineaMaterial = "CU";
    d.titular = "MIREN ETXEBERRIA";
    d.recuadro = {"C/ MAYOR 3 2 B - BILBAO (BILBAO)", "13-12-2026", "JON AGIRRE", "48-1234"};
    const int orden[] = {2, 3, 0, 1};
    for (int i = 0; i < n; ++i) {
        const int bloque = orden[std::min(3, i / 18)];
        d.bloques[bloque].append(
            {QString::fromUtf8(kNombres[i % 8]) + (i >= 8 ? QString::number(i) : QString()),
             QString::number(i % 2 ? 16 : 10), "2+T", i % 2 ? "2,5" : "1,5"});
    }
    return d;
}

// A building of ten dwellings, its common services and two premises.
DatosEsquema datosEdificio()
{
    DatosEsquema datos = datosCon(0);
    datos.titular = "COMUNIDAD DE PROPIETARIOS C/ MAYOR 3";
    datos.cgpCartucho = "250";
    datos.iga = "";
    datos.lineaConductores = "4x";
    datos.lineaSeccion = "95";
    datos.lineaMaterial = "CU";
    datos.bloques[1].append({"A SERVICIOS GENERALES", "40", "4x16+T", "16"});
    for (int i = 1; i <= 10; ++i)
        datos.bloques[1].append({QStringLiteral("VIVIENDA %1").arg(i), "25", "2x10+T", "10"});
    datos.bloques[1].append({"LOCAL 1", "32", "2+T", "16"});
    datos.bloques[1].append({"LOCAL 2", "", "2+T", "16"});
    for (const char* c : {"C1 ALUMBRADO", "C2 TOMAS USO GRAL", "C3 COCINA Y HORNO", "C4 LAVADORA",
                          "C5 BAÑO Y COCINA", "C10 SECADORA"})
        datos.bloques[2].append({QString::fromUtf8(c), "16", "2+T", "2,5"});
    for (const char* c : {"PORTAL", "ESCALERAS", "GARAJE", "ASCENSOR", "TELECOMUNICACIONES", "GRUPO PRESIÓN"})
        datos.bloques[3].append({QString::fromUtf8(c), "10", "2+T", "1,5"});
    datos.bloques[3][3] = {"ASCENSOR", "16", "4+T", "6"};
    datos.bloques[3][5].pia.clear(); // missing: printed as a gap
    return datos;
}

// A building of 20 branch lines: dwellings of tipos kinds (by power),
// common services and locales premises, each kind with its board.
DatosEsquema edificioGrande(int tipos, int locales)
{
    DatosEsquema datos = datosEdificio();
    datos.bloques[1].clear();
    const char* potencias[] = {"5750", "7360", "9200", "11500"};
    const int viviendas = 20 - 1 - locales;
    for (int i = 0; i < viviendas; ++i)
        datos.bloques[1].append(
            CircuitoEsquema(QStringLiteral("D.I. %1º %2").arg(i / 2 + 1).arg(i % 2 ? "B" : "A"), "40",
                            "2x16+T", "16", potencias[i % tipos]));
    datos.bloques[1].append(CircuitoEsquema("SERVICIOS COMUNES", "50", "4x16+T", "16"));
    for (int i = 1; i <= locales; ++i)
        datos.bloques[1].append(CircuitoEsquema(QStringLiteral("LOCAL %1").arg(i), "63", "4x25+T", "25"));
    for (const char* c : {"C6 ALUMBRADO", "C7 TOMAS USO GRAL", "C8 CALEFACCIÓN", "C9 AIRE ACONDICIONADO"})
        datos.bloques[2].append(CircuitoEsquema(QString::fromUtf8(c), "16", "2+T", "2,5"));
    datos.bloques[0].append(CircuitoEsquema("ALUMBRADO LOCAL", "10", "2+T", "1,5"));
    return datos;
}

// The building of eight dwellings as a clerk types it: six basic dwellings
// and two of high grade (9 200 W, 40 A, 16 mm²), the common services with
// 300 mA on the protections screen, a shop, an aluminium "3x150+1x95"
// general line. Every figure is different from the others, so that each
// drawn value can only come from its own box or cell.
void guardarOchoViviendas(int id)
{
    valorSql(
        QStringLiteral("INSERT INTO Instalaciones (idInstalacion, Emplazamiento, NombreTitular) VALUES (%1, "
                       "'C/ NAGUSIA 8', 'COMUNIDAD NAGUSIA 8')")
            .arg(id));
    Memoria::Cajas cajas;
    cajas[2] = "74500";      // expected power (W)
    cajas[10] = "200";       // C.G.P. fuses
    cajas[16] = "40";        // I.G.A.
    cajas[17] = "6";         // breaking capacity (kA)
    cajas[18] = "63";        // residual device (A)
    cajas[19] = "30";        // its sensitivity (mA)
    cajas[75] = "TRIFÁSICO"; // service connection
    cajas[56] = "3x240+1x150";
    cajas[58] = "240";
    cajas[68] = "12";
    cajas[76] = "TRIFÁSICO"; // general line
    cajas[57] = "3x150+1x95";
    cajas[59] = "150";
    cajas[13] = "AL";
    Memoria::Extras extras;
    extras.mate = 2; // the service connection in aluminium
    QString error;
    QVERIFY2(Memoria::GuardarMemoria(Module1::ConexionBD(), id, cajas, extras, &error), qPrintable(error));
    CuadroCircuitos::Bloques bloques;
    auto fila = [](const char* nombre, const char* fases, const char* potencia, const char* pia,
                   const char* conductores, const char* seccion) {
        CuadroCircuitos::Fila f;
        f[CuadroCircuitos::ColNombre] = QString::fromUtf8(nombre);
        f[CuadroCircuitos::ColFases] = QString::fromUtf8(fases);
        f[CuadroCircuitos::ColPotencia] = potencia;
        f[CuadroCircuitos::ColPIA] = pia;
        f[CuadroCircuitos::ColConductores] = conductores;
        f[CuadroCircuitos::ColSeccion] = seccion;
        return f;
    };
    for (const char* piso : {"1º A", "1º B", "2º A", "2º B", "3º A", "3º B"})
        bloques[1].append(
            fila((std::string("D.I. ") + piso).c_str(), "MONOFÁSICA", "5750", "32", "2x10+T", "10"));
    for (const char* piso : {"4º A", "4º B"})
        bloques[1].append(
            fila((std::string("D.I. ") + piso).c_str(), "MONOFÁSICA", "9200", "40", "2x16+T", "16"));
    bloques[1].append(fila("SERVICIOS COMUNES", "TRIFÁSICA", "12000", "50", "4x16+T", "16"));
    bloques[1].append(fila("LOCAL COMERCIAL", "", "13856", "63", "4x25+T", "25"));
    for (const char* c :
         {"C1 ALUMBRADO", "C2 TOMAS USO GRAL", "C3 COCINA Y HORNO", "C4 LAVADORA", "C5 BAÑO Y COCINA"})
        bloques[2].append(fila(c, "MONOFÁSICA", "2300", "16", "2+T", "2,5"));
    bloques[3].append(fila("ASCENSOR", "TRIFÁSICA", "7500", "20", "4+T", "6"));
    bloques[3].append(fila("ALUMBRADO ESCALERA", "MONOFÁSICA", "1000", "10", "2+T", "1,5"));
    bloques[3].append(fila("PORTERO", "MONOFÁSICA", "300", "", "2+T", "1,5"));
    QVERIFY2(CuadroCircuitos::GuardaResumen(Module1::ConexionBD(), id, bloques, &error), qPrintable(error));
    CalculoCortocircuito::Protecciones prot;
    prot.sensibilidad[3] = "300";
    QVERIFY2(CalculoCortocircuito::guardar(Module1::ConexionBD(), id, prot, &error), qPrintable(error));
}

// The smallest type on page n of a PDF (points), from pdftotext's word
// boxes: a box's side across its line, scaled by the foot's "Página" word,
// set at 7,5 pt; -1 when the page cannot be read.
double menorTamanoPagina(const QString& pdf, int n)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
    if (!p.waitForFinished(30000))
        return -1;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression palabra(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    double pie = 0, menor = 1e9;
    for (auto it = palabra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double ancho = m.captured(3).toDouble() - m.captured(1).toDouble();
        const double alto = m.captured(4).toDouble() - m.captured(2).toDouble();
        if (m.captured(5) == QStringLiteral("Página"))
            pie = alto;
        // A word of one or two letters can be narrower than tall: its height.
        if (m.captured(5) == QStringLiteral("WH"))
            continue; // the meter's symbol, not a label
        // A word of one or two letters can be narrower than tall, either
        // way round; longer words beside it tell its size.
        menor = std::min(menor, m.captured(5).size() <= 2 ? std::max(ancho, alto) : std::min(ancho, alto));
    }
    return pie > 0 ? menor * 7.5 / pie : -1;
}

bool dentro(const QRectF& caja, const QRectF& marco)
{
    return caja.left() >= marco.left() - 1e-9 && caja.top() >= marco.top() - 1e-9 &&
           caja.right() <= marco.right() + 1e-9 && caja.bottom() <= marco.bottom() + 1e-9;
}

bool solapan(const QRectF& a, const QRectF& b)
{
    return a.adjusted(0.05, 0.05, -0.05, -0.05).intersects(b.adjusted(0.05, 0.05, -0.05, -0.05));
}

// Every check a generated drawing must pass.
void comprobar(const Dibujo& d, const DatosEsquema& datos, const EsquemaGenerado& g)
{
    // Every board draws the circuits of its blocks (each kind of dwelling
    // the typical dwelling's).
    int n = 0, esperados = 0;
    for (const CuadroDibujado& c : g.cuadros)
        for (int b : c.bloques) {
            const int filas = static_cast<int>(datos.bloques[b - 1].size());
            n += filas;
            esperados += (filas + kMaxPorDiferencial - 1) / kMaxPorDiferencial;
        }
    QCOMPARE(g.circuitos.size(), n);
    QCOMPARE(g.derivaciones.size(), datos.bloques[1].size());
    // Exactly one breaker per circuit (the general switch is the horizontal one).
    int breakers = 0, contadores = 0;
    QVector<int> simbolos;
    for (int s = 1; s <= d.ShapeCount(); ++s) {
        if (d.ShapeType(s) != TipoGrupo || d.GroupOf(s) > 0)
            continue;
        if (d.ShapeName(s) == "MagnetoV")
            ++breakers;
        if (d.ShapeName(s).startsWith("Contador"))
            ++contadores;
        if (d.ShapeName(s) != "Recuadro" && d.ShapeName(s) != kNombreHoja)
            simbolos << s;
    }
    QCOMPARE(breakers, n);
    // One meter per branch line in a building, one meter otherwise.
    QCOMPARE(contadores, datos.esEdificio() ? static_cast<int>(datos.bloques[1].size()) : 1);
    QCOMPARE(g.diferenciales.size(), esperados);

    QHash<int, int> porDiferencial;
    for (const CircuitoDibujado& c : g.circuitos) {
        const CircuitoEsquema& e = datos.bloques[c.bloque - 1][c.fila];
        QCOMPARE(d.ShapeName(c.interruptor), QStringLiteral("MagnetoV"));
        // Every rating from the table; a missing one is a gap.
        QCOMPARE(d.forma(c.textoPia).texto, (e.pia.isEmpty() ? QString(kHueco) : e.pia) + " A");
        QCOMPARE(d.forma(c.textoNombre).texto, e.nombre);
        QCOMPARE(d.forma(c.textoCables).texto, textoConductores(e.conductores, e.seccion));
        // The rating beside its breaker, the texts below it.
        const QRectF b = d.extension(c.interruptor);
        QVERIFY(cajaTextoPintado(d, c.textoPia).left() >= b.right());
        QVERIFY(cajaTextoPintado(d, c.textoPia).center().y() > b.top());
        QVERIFY(cajaTextoPintado(d, c.textoPia).center().y() < b.bottom());
        QVERIFY(cajaTextoPintado(d, c.textoNombre).top() > b.bottom());
        QVERIFY(std::abs(cajaTextoPintado(d, c.textoNombre).center().x() - b.center().x()) < 3);
        // Under its residual-current device: below it, not left of it, and
        // left of the next device of the row.
        const QRectF r = d.extension(c.diferencial);
        QVERIFY(b.top() > r.bottom());
        QVERIFY(b.top() < r.bottom() + 10);
        QVERIFY(b.left() >= r.left() + 3);
        for (int otro : g.diferenciales) {
            const QRectF o = d.extension(otro);
            if (otro != c.diferencial && std::abs(o.top() - r.top()) < 1e-6 && o.left() > r.left())
                QVERIFY(b.right() < o.left());
        }
        // Its device's ratings are its board's, a gap where none is kept.
        for (const DiferencialDibujado& r : g.textosDiferenciales)
            if (r.simbolo == c.diferencial) {
                QCOMPARE(d.forma(r.textoIntensidad).texto,
                         (datos.diferencialDe(c.bloque).isEmpty() ? QString(kHueco)
                                                                  : datos.diferencialDe(c.bloque)) +
                             " A");
                QCOMPARE(d.forma(r.textoSensibilidad).texto,
                         (datos.sensibilidadDe(c.bloque).isEmpty() ? QString(kHueco)
                                                                   : datos.sensibilidadDe(c.bloque)) +
                             " mA");
            }
        QCOMPARE(c.marcas != 0, e.trifasico);
        ++porDiferencial[c.diferencial];
        for (const CircuitoDibujado& o : g.circuitos)
            if (o.diferencial == c.diferencial)
                QCOMPARE(o.bloque, c.bloque);
    }
    for (int v : std::as_const(porDiferencial))
        QVERIFY(v >= 1 && v <= kMaxPorDiferencial);
    for (int i = 0; i < g.derivaciones.size(); ++i) {
        const CircuitoEsquema& e = datos.bloques[1][i];
        // Each branch line: its fuses with their rating, then its meter.
        QCOMPARE(d.ShapeName(g.derivaciones[i].fusibles), QStringLiteral("FusiblesV"));
        QCOMPARE(d.forma(g.derivaciones[i].textoFusibles).texto,
                 (e.pia.isEmpty() ? QString(kHueco) : e.pia) + " A");
        QVERIFY(d.extension(g.derivaciones[i].fusibles).bottom() <
                d.extension(g.derivaciones[i].contador).top());
        QCOMPARE(g.derivaciones[i].marcas != 0, e.trifasico);
        QCOMPARE(d.ShapeName(g.derivaciones[i].contador), QStringLiteral("ContadorV"));
        QCOMPARE(d.forma(g.derivaciones[i].textoNombre).texto, e.nombre);
        QCOMPARE(d.forma(g.derivaciones[i].textoCables).texto, textoConductores(e.conductores, e.seccion));
    }

    // Nothing overlaps: symbols with symbols, texts with symbols and texts.
    QVector<QRectF> cajas;
    for (int s : simbolos)
        cajas << d.extension(s);
    for (int s = 1; s <= d.ShapeCount(); ++s)
        if (d.ShapeType(s) == TipoTexto && d.GroupOf(s) < 0 && !d.forma(s).texto.isEmpty() &&
            d.ShapeName(s).isEmpty())
            cajas << cajaTextoPintado(d, s);
    for (int i = 0; i < cajas.size(); ++i)
        for (int j = i + 1; j < cajas.size(); ++j)
            QVERIFY2(!solapan(cajas[i], cajas[j]), qPrintable(QStringLiteral("%1 y %2").arg(i).arg(j)));
    // Each inside a sheet, above the title block's band; a sheet that goes
    // on keeps the band too. The sheets the drawing says.
    const QVector<QRectF> hs = hojas(d);
    QCOMPARE(hs.size(), g.hojas);
    for (const QRectF& c : std::as_const(cajas)) {
        const auto hoja = std::find_if(hs.begin(), hs.end(), [&c](const QRectF& h) { return dentro(c, h); });
        QVERIFY(hoja != hs.end());
        if (datos.conRecuadro)
            QVERIFY(c.bottom() < hoja->bottom() - 21);
    }

    // Everything inside the window the title block frames, which has the
    // proportions of the stored picture, and so inside the picture.
    const QRectF v = d.vista();
    QVERIFY(std::abs(v.height() / v.width() - 439.0 / 787.0) < 1e-9);
    QVERIFY(v.width() >= kAnchoMinimo);
    if (datos.conRecuadro)
        QCOMPARE(d.extension(g.recuadro), v);
    else
        QCOMPARE(g.recuadro, 0);
    for (int s = 1; s <= d.ShapeCount(); ++s) {
        const QRectF e = d.ShapeType(s) == TipoTexto ? cajaTextoPintado(d, s) : d.extension(s);
        QVERIFY2(std::any_of(hs.begin(), hs.end(), [&e](const QRectF& h) { return dentro(e, h); }),
                 qPrintable(QString::number(s)));
    }
    for (int k = 1; k < hs.size(); ++k) {
        // Further sheets: the window's size, one under another.
        QCOMPARE(hs[k].size(), v.size());
        QVERIFY(hs[k].top() > hs[k - 1].bottom());
    }
    // The picture shows the window the title block frames (without one, it
    // shows what is drawn, inside the window as checked above).
    const QTransform t = transformacion(areaImagen(d), QRectF(0, 0, kAnchoImagen, kAltoImagen));
    if (datos.conRecuadro)
        QVERIFY(dentro(t.mapRect(v), QRectF(0, 0, kAnchoImagen, kAltoImagen)));

    // The .cad round trip keeps every shape.
    Dibujo leido;
    QString error;
    QVERIFY2(leerCad(textoCad(d), &leido, &error), qPrintable(error));
    QVERIFY(leido == d);
}

} // namespace

class TestGenerar : public QObject {
    Q_OBJECT

private slots:
    void conductores_data()
    {
        QTest::addColumn<QString>("conductores");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("texto");
        QTest::newRow("con tierra") << "2+T"
                                    << "2,5"
                                    << "2x2,5+T mm²";
        QTest::newRow("ya con x") << "2x+T"
                                  << "1,5"
                                  << "2x1,5+T mm²";
        QTest::newRow("sección escrita") << "4x10+T"
                                         << "10"
                                         << "4x10+T mm²";
        QTest::newRow("x sin sección") << "4x"
                                       << "10"
                                       << "4x10 mm²";
        QTest::newRow("fases neutro tierra") << "3F+N+T"
                                             << "10"
                                             << "3F+N+T 10 mm²";
        QTest::newRow("con unidad") << "2x2,5+T mm²"
                                    << "2,5"
                                    << "2x2,5+T mm²";
        QTest::newRow("solo número") << "4"
                                     << "6"
                                     << "4x6 mm²";
        QTest::newRow("sin número") << "RZ1-K"
                                    << "10"
                                    << "RZ1-K 10 mm²";
        QTest::newRow("sin conductores") << ""
                                         << "2,5"
                                         << "2,5 mm²";
        QTest::newRow("sin sección") << "3+T"
                                     << ""
                                     << "3+T";
    }
    void conductores()
    {
        QFETCH(QString, conductores);
        QFETCH(QString, seccion);
        QFETCH(QString, texto);
        QCOMPARE(textoConductores(conductores, seccion), texto);
    }

    void generar_data()
    {
        QTest::addColumn<int>("circuitos");
        for (int n : {1, 4, 5, 6, 12, 18, 24, 36, 40, 54, 55, 60, 72})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void generar()
    {
        QFETCH(int, circuitos);
        const DatosEsquema datos = datosCon(circuitos);
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QVERIFY(g.fusibles > 0 && g.contador > 0 && g.iga > 0 && g.tierra > 0);
        QVERIFY(g.filas >= 1);
    }

    // A single dwelling: supply, C.G.P./C.P.M. with its fuses, meter, branch
    // line with its conductors, then the board with its own general switch.
    void vivienda()
    {
        DatosEsquema datos = datosCon(6);
        datos.iga = ""; // missing: a gap, never a figure
        datos.lineaMaterial = "";
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QCOMPARE(d.ShapeName(g.fusibles), QStringLiteral("FusiblesH"));
        QCOMPARE(d.forma(g.textoFusibles).texto, QStringLiteral("63 A"));
        QCOMPARE(d.ShapeName(g.contador), QStringLiteral("ContadorH"));
        QCOMPARE(d.forma(g.textoLinea).texto, QStringLiteral("D.I."));
        QCOMPARE(d.forma(g.textoCablesLinea).texto, QStringLiteral("2x16+T mm²"));
        QCOMPARE(g.marcasLinea, 0); // single-phase: no marks
        QCOMPARE(g.marcasAcometida, 0);
        QCOMPARE(g.cuadros.size(), 1);
        QCOMPARE(g.cuadros[0].interruptor, g.iga);
        QCOMPARE(d.forma(g.cuadros[0].textoInterruptor).texto, QStringLiteral("___ A"));
        // Left to right along the supply: fuses, meter, the line, the switch.
        QVERIFY(d.extension(g.fusibles).right() < d.extension(g.contador).left());
        QVERIFY(d.extension(g.contador).right() < cajaTextoPintado(d, g.textoLinea).left());
        QVERIFY(cajaTextoPintado(d, g.textoLinea).right() < d.extension(g.iga).left());
        bool rotulo = false;
        for (int n = 1; n <= d.ShapeCount(); ++n)
            rotulo = rotulo || d.forma(n).texto == "C.G.P./C.P.M.";
        QVERIFY(rotulo);
    }

    // A building of ten dwellings with common services and two premises:
    // the meter room, then a board per kind of dwelling, the common
    // services' and one per premises.
    void edificio()
    {
        const DatosEsquema datos = datosEdificio();
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QCOMPARE(g.derivaciones.size(), 13);
        QCOMPARE(d.forma(g.textoFusibles).texto, QStringLiteral("250 A"));
        QCOMPARE(d.forma(g.textoLinea).texto, QStringLiteral("L.G.A."));
        QCOMPARE(d.forma(g.textoCablesLinea).texto, QStringLiteral("4x95 mm² Cu"));
        QCOMPARE(g.cuadros.size(), 4);
        QCOMPARE(d.forma(g.cuadros[0].textoEntrada).texto, QStringLiteral("D.I."));
        QCOMPARE(d.forma(g.cuadros[0].textoCablesEntrada).texto, QStringLiteral("2x10+T mm², 25 A"));
        QCOMPARE(g.cuadros[0].titulo, QStringLiteral("VIVIENDAS TIPO A (10): VIVIENDA 1 … VIVIENDA 10"));
        QCOMPARE(d.ShapeName(g.cuadros[0].interruptor), QStringLiteral("MagnetoH"));
        // The memory's I.G.A. box is empty: a gap, not the branch line's fuses.
        QCOMPARE(d.forma(g.cuadros[0].textoInterruptor).texto, QStringLiteral("___ A"));
        QCOMPARE(g.cuadros[1].titulo, QStringLiteral("CUADRO SERVICIOS COMUNES"));
        QCOMPARE(d.forma(g.cuadros[1].textoInterruptor).texto, QStringLiteral("___ A"));
        QCOMPARE(g.cuadros[2].titulo, QStringLiteral("CUADRO LOCAL 1"));
        QCOMPARE(g.cuadros[3].titulo, QStringLiteral("CUADRO LOCAL 2"));
        QCOMPARE(d.forma(g.cuadros[3].textoCablesEntrada).texto, QStringLiteral("2x16+T mm², ___ A"));
        // The meters stand apart from the boards, below or beside them: no
        // branch line hangs behind a residual-current device.
        QRectF centralizacion;
        for (const DerivacionDibujada& m : g.derivaciones)
            centralizacion = centralizacion.united(d.extension(m.contador));
        for (int r : g.diferenciales)
            QVERIFY(d.extension(r).top() > centralizacion.bottom() ||
                    d.extension(r).left() > centralizacion.right());
        for (const CircuitoDibujado& c : g.circuitos)
            QVERIFY(!d.extension(c.interruptor).intersects(centralizacion));
    }

    // Up to 20 branch lines and four boards share one sheet whose labels
    // print at 6 pt or more; more boards go on in a second sheet, the
    // supply and meter room on the first, never smaller type.
    void hojas_data()
    {
        QTest::addColumn<int>("tiposVivienda");
        QTest::addColumn<int>("locales");
        QTest::addColumn<int>("esperadas");
        QTest::newRow("20 derivaciones, 4 cuadros") << 2 << 1 << 1;
        QTest::newRow("20 derivaciones, 9 cuadros") << 4 << 4 << 2;
    }
    void hojas()
    {
        QFETCH(int, tiposVivienda);
        QFETCH(int, locales);
        QFETCH(int, esperadas);
        const DatosEsquema datos = edificioGrande(tiposVivienda, locales);
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g); // nothing overlaps, each inside its sheet
        QCOMPARE(g.hojas, esperadas);
        QCOMPARE(g.cuadros.size(), tiposVivienda + 1 + locales);
        QCOMPARE(g.derivaciones.size(), 20);
        // The labels across a landscape sheet: the picture's area, the
        // window with its margin, at the printed width.
        const double puntos = d.fuente(d.forma(g.derivaciones[0].textoNombre).fuente).altura *
                              kAnchoImpresoPuntos / areaImagen(d).width();
        QVERIFY2(puntos >= 6, qPrintable(QString::number(puntos)));
        // The meter room on the first sheet; the boards in their order, the
        // last sheet holding those that did not fit before.
        QVERIFY(d.vista().contains(d.extension(g.derivaciones[19].contador)));
        for (int i = 1; i < g.cuadros.size(); ++i)
            QVERIFY(g.cuadros[i].hoja >= g.cuadros[i - 1].hoja);
        QCOMPARE(g.cuadros.last().hoja, esperadas - 1);
        const QVector<QRectF> hs = Esquema::hojas(d);
        for (const CuadroDibujado& c : g.cuadros)
            QVERIFY(hs[c.hoja].contains(d.extension(c.interruptor)));
        // The filing picture is the first sheet.
        QVERIFY(std::abs(areaImagen(d).center().y() - d.vista().center().y()) < 1e-6);
    }

    // The eight-dwelling building read from what was stored: every value
    // from its own box or cell.
    void ochoViviendas()
    {
        Entorno e;
        guardarOchoViviendas(21);
        DatosEsquema datos;
        QString error;
        QVERIFY2(leerDatosEsquema(Module1::ConexionBD(), 21, &datos, &error), qPrintable(error));
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        auto texto = [&d](int n) { return d.forma(n).texto; };

        // The meter room: service connection, C.G.P., general line, the
        // centralisation's general switch for 74,5 kW, per line fuses and meter.
        QCOMPARE(texto(g.textoAcometida), QStringLiteral("3x240+1x150 mm² Al, 12 m"));
        QCOMPARE(texto(g.textoFusibles), QStringLiteral("200 A"));
        QCOMPARE(texto(g.textoCablesLinea), QStringLiteral("3x150+1x95 mm² Al"));
        QVERIFY(g.marcasLinea != 0);
        QVERIFY(g.marcasAcometida != 0);
        QCOMPARE(d.ShapeName(g.interruptorCentralizacion), QStringLiteral("InterruptorH"));
        QCOMPARE(texto(g.textoInterruptorCentralizacion), QStringLiteral("160 A"));
        QVERIFY(d.extension(g.fusibles).right() < d.extension(g.interruptorCentralizacion).left());
        QCOMPARE(g.derivaciones.size(), 10);
        QCOMPARE(texto(g.derivaciones[0].textoFusibles), QStringLiteral("32 A"));
        QCOMPARE(texto(g.derivaciones[6].textoFusibles), QStringLiteral("40 A"));
        QCOMPARE(g.derivaciones[0].marcas, 0);
        QVERIFY(g.derivaciones[8].marcas != 0); // "TRIFÁSICA"
        QVERIFY(g.derivaciones[9].marcas != 0); // "4x25+T"

        // Two boards of dwellings, their own switches: the basic kind's from
        // its power (not its 32 A fuses), the high grade's the memory's box.
        QCOMPARE(g.cuadros.size(), 4);
        QCOMPARE(g.cuadros[0].titulo, QStringLiteral("VIVIENDAS TIPO A (6): 1º A … 3º B"));
        QCOMPARE(texto(g.cuadros[0].textoInterruptor), QStringLiteral("25 A"));
        QCOMPARE(texto(g.cuadros[0].textoCablesEntrada), QStringLiteral("2x10+T mm², 32 A"));
        QCOMPARE(g.cuadros[1].titulo, QStringLiteral("VIVIENDAS TIPO B (2): 4º A, 4º B"));
        QCOMPARE(texto(g.cuadros[1].textoInterruptor), QStringLiteral("40 A"));
        QCOMPARE(texto(g.cuadros[1].textoCablesEntrada), QStringLiteral("2x16+T mm², 40 A"));
        QCOMPARE(g.cuadros[0].bloques, QVector<int>{3});
        QCOMPARE(g.cuadros[1].bloques, QVector<int>{3});
        // Common services: 300 mA from the protections screen, the device's
        // rating kept nowhere: a gap, never the dwelling's 63 A.
        QCOMPARE(g.cuadros[2].titulo, QStringLiteral("CUADRO SERVICIOS COMUNES"));
        QCOMPARE(g.cuadros[2].derivacion, 8);
        QCOMPARE(texto(g.cuadros[2].textoInterruptor), QStringLiteral("___ A"));
        // The shop: its own board fed by its line.
        QCOMPARE(g.cuadros[3].titulo, QStringLiteral("CUADRO LOCAL COMERCIAL"));
        QCOMPARE(g.cuadros[3].derivacion, 9);
        QCOMPARE(texto(g.cuadros[3].textoEntrada), QStringLiteral("D.I. LOCAL COMERCIAL"));
        QCOMPARE(texto(g.cuadros[3].textoCablesEntrada), QStringLiteral("4x25+T mm², 63 A"));
        QCOMPARE(d.ShapeName(g.cuadros[3].interruptor), QStringLiteral("MagnetoH"));
        QSet<QString> dispositivos;
        for (const DiferencialDibujado& r : g.textosDiferenciales)
            dispositivos << texto(r.textoIntensidad) + " " + texto(r.textoSensibilidad);
        QCOMPARE(dispositivos, (QSet<QString>{"63 A 30 mA", "___ A 300 mA"}));
        // The lift is three-phase, the stair lighting single-phase.
        for (const CircuitoDibujado& c : g.circuitos)
            QCOMPARE(c.marcas != 0, c.bloque == 4 && c.fila == 0);
    }

    // Typical-dwelling circuits in a building whose branch lines are all
    // for common services and premises: their board is drawn all the same,
    // with the memory's devices.
    void viviendaSinDerivacion()
    {
        DatosEsquema datos = datosCon(6);
        datos.bloques[1].append(CircuitoEsquema("SERVICIOS GENERALES", "40", "4x16+T", "16"));
        datos.bloques[1].append(CircuitoEsquema("LOCAL 1", "32", "2x16+T", "16"));
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QCOMPARE(g.cuadros[0].titulo, QStringLiteral("CUADRO VIVIENDA TIPO"));
        QCOMPARE(g.cuadros[0].bloques, QVector<int>{3});
        QCOMPARE(g.cuadros[0].derivacion, -1);
        QCOMPARE(d.forma(g.cuadros[0].textoInterruptor).texto, QStringLiteral("40 A"));
    }

    // The rules the drawing takes its values by.
    void reglas_data()
    {
        QTest::addColumn<QString>("regla");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("salida");
        QTest::newRow("interruptor 90 kW") << "centralizacion"
                                           << "90000"
                                           << "160";
        QTest::newRow("interruptor 90,1 kW") << "centralizacion"
                                             << "90100"
                                             << "250";
        QTest::newRow("interruptor 150 kW") << "centralizacion"
                                            << "150000"
                                            << "250";
        QTest::newRow("interruptor más de 150 kW") << "centralizacion"
                                                   << "150001"
                                                   << "";
        QTest::newRow("interruptor sin potencia") << "centralizacion"
                                                  << ""
                                                  << "";
        QTest::newRow("iga básica") << "iga"
                                    << "5750"
                                    << "25";
        QTest::newRow("iga elevada") << "iga"
                                     << "9200"
                                     << "40";
        QTest::newRow("iga 14 490") << "iga"
                                    << "14490"
                                    << "63";
        QTest::newRow("iga sin correspondencia") << "iga"
                                                 << "6000"
                                                 << "";
        QTest::newRow("trifásica por fases") << "fases"
                                             << "TRIFÁSICA|2+T"
                                             << "1";
        QTest::newRow("monofásica manda") << "fases"
                                          << "MONOFÁSICA|4x16+T"
                                          << "0";
        QTest::newRow("fórmula 3F") << "fases"
                                    << "|3F+N+T"
                                    << "1";
        QTest::newRow("fórmula neutro reducido") << "fases"
                                                 << "|3x150+1x95"
                                                 << "1";
        QTest::newRow("fórmula 4+T") << "fases"
                                     << "|4+T"
                                     << "1";
        QTest::newRow("fórmula 2x") << "fases"
                                    << "|2x10+T"
                                    << "0";
        QTest::newRow("fórmula 3x sin neutro") << "fases"
                                               << "|3x2,5"
                                               << "0";
        QTest::newRow("servicios") << "bloque"
                                   << "D.I. SERVICIOS GENERALES"
                                   << "4";
        QTest::newRow("zonas comunes") << "bloque"
                                       << "ZONAS COMUNES"
                                       << "4";
        QTest::newRow("oficina") << "bloque"
                                 << "OFICINA 2"
                                 << "1";
        QTest::newRow("vivienda") << "bloque"
                                  << "2º IZDA"
                                  << "3";
        // The annex proposes the same board from the same words.
        QTest::newRow("nave") << "bloque"
                              << "NAVE 3"
                              << "1";
        QTest::newRow("comercial") << "bloque"
                                   << "D.I. COMERCIAL"
                                   << "1";
    }
    void reglas()
    {
        QFETCH(QString, regla);
        QFETCH(QString, entrada);
        QFETCH(QString, salida);
        if (regla == "centralizacion")
            QCOMPARE(interruptorCentralizacion(entrada), salida);
        else if (regla == "iga")
            QCOMPARE(igaDePotencia(entrada), salida);
        else if (regla == "fases")
            QCOMPARE(QString::number(esTrifasica(entrada.section('|', 0, 0), entrada.section('|', 1))),
                     salida);
        else
            QCOMPARE(QString::number(bloquePropuesto(entrada)), salida);
    }

    // The memory's I.G.A. box is the typical dwelling's: the only kind's,
    // whatever its power; with two kinds, the one its rating stands for.
    void igaDeCadaTipo_data()
    {
        QTest::addColumn<QString>("iga");
        QTest::addColumn<bool>("elevadas");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("un tipo, la caja") << "32" << false << QStringList{"32 A"};
        QTest::newRow("un tipo, caja vacía") << "" << false << QStringList{"___ A"};
        QTest::newRow("dos tipos") << "40" << true << QStringList{"25 A", "40 A"};
        QTest::newRow("dos tipos, caja de la básica") << "25" << true << QStringList{"25 A", "40 A"};
    }
    void igaDeCadaTipo()
    {
        QFETCH(QString, iga);
        QFETCH(bool, elevadas);
        QFETCH(QStringList, esperados);
        DatosEsquema datos = datosCon(0);
        datos.iga = iga;
        for (int i = 1; i <= 4; ++i)
            datos.bloques[1].append(CircuitoEsquema(QStringLiteral("%1º").arg(i), "32", "2x10+T", "10",
                                                    elevadas && i > 2 ? "9200" : "5750"));
        datos.bloques[2].append(CircuitoEsquema("C1", "10", "2+T", "1,5"));
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QStringList dibujados;
        for (const CuadroDibujado& c : g.cuadros)
            dibujados << d.forma(c.textoInterruptor).texto;
        QCOMPARE(dibujados, esperados);
    }

    // An industrial installation: one board of the installations' block.
    void industrial()
    {
        DatosEsquema datos = datosCon(0);
        datos.cgpBase = "160";
        datos.cgpCartucho = "100";
        datos.iga = "63";
        datos.diferencial = "";
        datos.lineaConductores = "3F+N+T";
        datos.lineaSeccion = "25";
        datos.lineaMaterial = "AL";
        for (int i = 1; i <= 12; ++i)
            datos.bloques[0].append({QStringLiteral("MOTOR %1").arg(i), "20", "4+T", "4"});
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QCOMPARE(d.forma(g.textoFusibles).texto, QStringLiteral("100 A")); // the cartridge, not the base
        QCOMPARE(d.forma(g.textoCablesLinea).texto, QStringLiteral("3F+N+T 25 mm² Al"));
        QCOMPARE(d.forma(g.cuadros[0].textoInterruptor).texto, QStringLiteral("63 A"));
        QCOMPARE(g.diferenciales.size(), 3);
    }

    // Without fuses, title block or holder; long names; every block full.
    void casosLimite()
    {
        DatosEsquema datos = datosCon(0);
        datos.cgpBase.clear();
        datos.cgpCartucho.clear();
        datos.titular.clear();
        datos.conRecuadro = false;
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 18; ++i)
                datos.bloques[b].append({QStringLiteral("CIRCUITO LARGO%1").arg(i), "16", "2+T", "2,5"});
        Dibujo d;
        const EsquemaGenerado g = GenerarEsquema(d, datos);
        comprobar(d, datos, g);
        QCOMPARE(d.forma(g.textoFusibles).texto, QStringLiteral("___ A"));
        QVERIFY(!tieneRecuadro(d));
        QCOMPARE(g.circuitos.size(), 54);
        QCOMPARE(g.derivaciones.size(), 18);
        QCOMPARE(g.cuadros.size(), 3);
    }

    // The designer: an empty drawing is drawn at once; one with shapes asks
    // first; the result is undone in one step and saved as usual.
    void disenador()
    {
        Entorno e;
        valorSql(
            "INSERT INTO Instalaciones (idInstalacion, Emplazamiento, NombreTitular) VALUES (12, 'C/ MAYOR', "
            "'MIREN')");
        valorSql("INSERT INTO Memoria (idInstalacion, IGA, id, Sensibilidad) VALUES (12, '25', '40', '30')");
        CuadroCircuitos::Bloques bloques;
        for (int i = 0; i < 6; ++i) {
            CuadroCircuitos::Fila f;
            f[CuadroCircuitos::ColNombre] = QStringLiteral("C%1").arg(i + 1);
            f[CuadroCircuitos::ColConductores] = "2+T";
            f[CuadroCircuitos::ColSeccion] = "2,5";
            f[CuadroCircuitos::ColPIA] = "16";
            bloques[2].append(f);
        }
        bloques[3] = CuadroCircuitos::filasIniciales(4); // names only: no circuits
        QString error;
        QVERIFY2(CuadroCircuitos::GuardaResumen(Module1::ConexionBD(), 12, bloques, &error),
                 qPrintable(error));

        frmesquema f(12);
        QVERIFY(f.accion("mnuGenerar"));
        QVERIFY(f.accion("Toolbar1_Generar"));
        f.accion("Toolbar1_Generar")->trigger();
        QVERIFY(e.avisos.vistos.isEmpty());
        const Dibujo generado = f.editor().dibujo();
        QVERIFY(generado.vista().width() >= kAnchoMinimo);
        int breakers = 0;
        for (int s = 1; s <= generado.ShapeCount(); ++s)
            breakers += generado.ShapeName(s) == "MagnetoV";
        QCOMPARE(breakers, 6);
        QVERIFY(f.recuadroPulsado());
        QVERIFY(f.accion("mnuPatras")->isEnabled());

        // On a drawing with shapes: "No" keeps it, "Sí" replaces it.
        e.avisos.respuestas = {Respuesta::No};
        f.accion("mnuGenerar")->trigger();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Generar desde el cuadro de circuitos"));
        QVERIFY(e.avisos.ultimo()->porDefecto == Respuesta::No);
        QVERIFY(f.editor().dibujo() == generado);
        f.deshacer();
        QCOMPARE(f.editor().dibujo().ShapeCount(), 0);
        f.rehacer();
        QVERIFY(f.editor().dibujo() == generado);

        QVERIFY(f.Guardar());
        Dibujo leido;
        QVERIFY2(leerEsquema(12, &leido, &error), qPrintable(error));
        QCOMPARE(leido.ShapeCount(), generado.ShapeCount());
        QCOMPARE(leerRecuadro(Module1::ConexionBD(), 12), 1);

        // "&Guardar" refused by the database: told, the stored diagram stays.
        {
            FalloBD fallo(Module1::ConexionBD(), "Memoria", "UPDATE", "", "NO SE GUARDA");
            QVERIFY2(fallo.creado(), qPrintable(fallo.error()));
            e.avisos.limpiar();
            f.deshacer();
            QVERIFY(!f.Guardar());
            QCOMPARE(e.avisos.vistos.size(), 1);
            QVERIFY2(e.avisos.ultimo()->texto.contains("NO SE GUARDA"), qPrintable(e.avisos.ultimo()->texto));
            QVERIFY(leerEsquema(12, &leido, &error));
            QCOMPARE(leido.ShapeCount(), generado.ShapeCount());
            f.rehacer();
        }

        // An installation without circuits: told, nothing drawn.
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (13, 'X')");
        frmesquema vacio(13);
        e.avisos.limpiar();
        vacio.generarDesdeCuadro();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(e.avisos.ultimo()->texto.contains("no tiene ningún circuito"));
        QCOMPARE(vacio.editor().dibujo().ShapeCount(), 0);
    }

    // voltrix-cli esquema ID --generar stores what the designer stores.
    void lineaDeOrdenes()
    {
        Entorno e;
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (7, 'C/ MAYOR')");
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (8, 'C/ MENOR')");
        valorSql("INSERT INTO Memoria (idInstalacion, IGA, InCartucho) VALUES (7, '25', '63')");
        CuadroCircuitos::Bloques bloques;
        for (int i = 0; i < 4; ++i) {
            CuadroCircuitos::Fila f;
            f[CuadroCircuitos::ColNombre] = QStringLiteral("C%1").arg(i + 1);
            f[CuadroCircuitos::ColPotencia] = "2300";
            f[CuadroCircuitos::ColPIA] = "10";
            bloques[0].append(f);
        }
        QString error;
        QVERIFY(CuadroCircuitos::GuardaResumen(Module1::ConexionBD(), 7, bloques, &error));
        Module1::ConexionBD().cerrar();
        auto cli = [&](const QStringList& args, QString* salida = nullptr, QString* err = nullptr) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), QStringList{"esquema"} + args);
            p.waitForFinished(30000);
            if (salida)
                *salida = QString::fromUtf8(p.readAllStandardOutput());
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        QString salida, err;
        QCOMPARE(cli({"7", "--generar"}, &salida, &err), 0);
        QVERIFY2(salida.contains("4 circuitos, 1 diferenciales"), qPrintable(salida + err));
        for (const char* ext : {".cad", ".bmp", ".gif"})
            QVERIFY(QFile::exists(archivoEsquema(7, ext)));
        QCOMPARE(valorSql("SELECT Recuadro FROM Memoria WHERE idInstalacion = 7").toInt(), 1);
        QVERIFY(!valorSql("SELECT CircuitoGIF FROM Memoria WHERE idInstalacion = 7").toByteArray().isEmpty());
        QVERIFY(!valorSql("SELECT CircuitoJPG FROM Memoria WHERE idInstalacion = 7").toByteArray().isEmpty());
        Dibujo leido;
        QVERIFY(leerEsquema(7, &leido, &error));
        int breakers = 0;
        for (int s = 1; s <= leido.ShapeCount(); ++s)
            breakers += leido.ShapeName(s) == "MagnetoV";
        QCOMPARE(breakers, 4);
        QVERIFY(tieneRecuadro(leido));
        Module1::ConexionBD().cerrar();
        QCOMPARE(cli({"8", "--generar"}, nullptr, &err), 1);
        QVERIFY(err.contains("no tiene circuitos"));
        QVERIFY(!QFile::exists(archivoEsquema(8, ".cad")));
        QCOMPARE(cli({"99", "--generar"}, nullptr, &err), 1);
        QCOMPARE(cli({"7", "--generar", "x"}), 2);
    }

    // The printed memory paints the stored drawing as vectors: pdftotext
    // finds the diagram's texts, which a picture would not give. The
    // generated building takes a landscape page of its own; a small drawing
    // made by hand prints in its place on the portrait page, and one whose
    // drawing file is gone prints its stored picture as before.
    void memoriaImpresa_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("orientacion");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("generado") << "generado"
                                  << "landscape"
                                  << QStringList{"C3 COCINA Y HORNO",
                                                 "VIVIENDAS TIPO B (2): 4º A, 4º B",
                                                 "3x150+1x95 mm² Al",
                                                 "Int. Gral. Maniobra",
                                                 "300 mA",
                                                 "5. ESQUEMA UNIFILAR"};
        QTest::newRow("dos hojas") << "dosHojas"
                                   << "landscape"
                                   << QStringList{"Centralización de contadores", "5. ESQUEMA UNIFILAR"};
        QTest::newRow("a mano") << "mano"
                                << "portrait" << QStringList{"CUADRO DEL TALLER", "5. ESQUEMA UNIFILAR"};
        QTest::newRow("sin dibujo") << "sinDibujo"
                                    << "portrait" << QStringList{"5. ESQUEMA UNIFILAR"};
    }
    void memoriaImpresa()
    {
        QFETCH(QString, caso);
        QFETCH(QString, orientacion);
        QFETCH(QStringList, textos);
        Entorno e;
        guardarOchoViviendas(21);
        QString error;
        if (caso == "generado" || caso == "dosHojas") {
            DatosEsquema datos;
            QVERIFY2(leerDatosEsquema(Module1::ConexionBD(), 21, &datos, &error), qPrintable(error));
            if (caso == "dosHojas")
                datos = edificioGrande(4, 4);
            Dibujo d;
            QCOMPARE(GenerarEsquema(d, datos).hojas, caso == "dosHojas" ? 2 : 1);
            QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 21, d, true, &error), qPrintable(error));
        } else {
            Dibujo d;
            d.SetWorldWindow(0, 0, 200, 111.6);
            const int t = Texto(d, 20, 20, d.AddFont("Arial, 8, N"));
            d.forma(t).texto = "CUADRO DEL TALLER";
            d.AddLine(20, 30, 150, 30);
            QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 21, d, false, &error), qPrintable(error));
            if (caso == "sinDibujo")
                QVERIFY(QFile::remove(archivoEsquema(21, ".cad")));
        }
        Module1::ConexionBD().cerrar();
        const QString pdf = e.carpetaTemporal() + "/memoria.pdf";
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), {"imprimir", "MT", "21", "--pdf", pdf});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        // The diagram's page: the one with its section, in its orientation.
        QProcess info;
        info.start("pdfinfo", {"-f", "1", "-l", "99", pdf});
        QVERIFY(info.waitForFinished(30000));
        const QStringList lineas = QString::fromUtf8(info.readAllStandardOutput()).split('\n');
        auto leerPagina = [&pdf](int n) {
            QProcess texto;
            texto.start("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
            texto.waitForFinished(30000);
            return QString::fromUtf8(texto.readAllStandardOutput()).simplified();
        };
        int n = 1;
        QString pagina;
        for (; n < 20 && !(pagina = leerPagina(n)).isEmpty(); ++n)
            if (pagina.contains("ESQUEMA UNIFILAR"))
                break;
        QVERIFY(pagina.contains("ESQUEMA UNIFILAR"));
        QString tamano;
        for (const QString& l : lineas)
            if (l.startsWith(QStringLiteral("Page %1 size:").arg(n, 4)))
                tamano = l;
        QVERIFY2(tamano.contains(orientacion == "landscape" ? "842 x 595" : "595 x 842"), qPrintable(tamano));
        for (const QString& t : textos)
            QVERIFY2(pagina.contains(t), qPrintable(t + " en: " + pagina.left(400)));
        if (caso == "sinDibujo")
            QVERIFY(!pagina.contains("TALLER")); // the picture, as before
        if (caso != "dosHojas")
            QVERIFY(!pagina.contains("(hoja"));
        if (caso == "generado" || caso == "dosHojas") {
            // Every word of the page at 6 pt or more: its box across its
            // line, rotated words included, against the foot's 7,5 pt.
            const double menor = menorTamanoPagina(pdf, n);
            QVERIFY2(menor >= 6 - 0.05, qPrintable(QString::number(menor)));
        }
        if (caso == "dosHojas") {
            // The second sheet on the next page, landscape, as readable, and
            // only there; the document goes on in portrait after it.
            QVERIFY2(!pagina.contains("hoja 2 de 2"), qPrintable(pagina));
            const QString segunda = leerPagina(n + 1);
            for (const char* t : {"ESQUEMA UNIFILAR (hoja 2 de 2)", "CUADRO LOCAL 4"})
                QVERIFY2(segunda.contains(QString::fromUtf8(t)), qPrintable(segunda.left(400)));
            QVERIFY(!segunda.contains("Centralización de contadores"));
            QVERIFY(segunda.contains(QStringLiteral("Página %1 de").arg(n + 1)));
            QVERIFY2(menorTamanoPagina(pdf, n + 1) >= 6 - 0.05, qPrintable(segunda.left(200)));
            for (const QString& l : lineas) {
                if (l.startsWith(QStringLiteral("Page %1 size:").arg(n + 1, 4)))
                    QVERIFY2(l.contains("842 x 595"), qPrintable(l));
                if (l.startsWith(QStringLiteral("Page %1 size:").arg(n + 2, 4)))
                    QVERIFY2(l.contains("595 x 842"), qPrintable(l));
            }
        }
        const QString carpeta = qEnvironmentVariable("VOLTRIX_CAPTURAS");
        if (!carpeta.isEmpty() && caso == "generado") {
            QProcess png;
            png.start("pdftoppm", {"-png", "-r", "110", "-f", QString::number(n), "-l", QString::number(n),
                                   "-singlefile", pdf, carpeta + "/memoria-esquema-impreso"});
            QVERIFY(png.waitForFinished(60000));
        }
    }

    // voltrix-cli esquema ID --generar with a full disk or a database that
    // refuses the pictures: exit 1 with the reason, the earlier diagram and
    // pictures as they were, no file left behind.
    void generarConFallo_data()
    {
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("disco lleno") << "limite"
                                     << "No se ha podido escribir el fichero";
        QTest::newRow("la base rechaza") << "disparador"
                                         << "NO SE GUARDA";
        // After the pictures are stored and the files put in place: the
        // outer transaction rolls back, and the files with it.
        QTest::newRow("la instalación rechaza")
            << "instalacion"
            << "No se ha guardado el esquema de la instalación 7; se conserva el anterior. No se ha podido "
               "anotar el cambio en la instalación: La base de datos ha rechazado la operación: «NO SE "
               "ANOTA».";
    }
    void generarConFallo()
    {
        QFETCH(QString, fallo);
        QFETCH(QString, mensaje);
        Entorno e;
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (7, 'C/ MAYOR')");
        valorSql("INSERT INTO Memoria (idInstalacion, IGA, InCartucho) VALUES (7, '25', '63')");
        auto guardarCircuitos = [](int n) {
            CuadroCircuitos::Bloques bloques;
            for (int i = 0; i < n; ++i) {
                CuadroCircuitos::Fila f;
                f[CuadroCircuitos::ColNombre] = QStringLiteral("C%1").arg(i + 1);
                f[CuadroCircuitos::ColPotencia] = "2300";
                f[CuadroCircuitos::ColPIA] = "10";
                bloques[0].append(f);
            }
            QString error;
            return CuadroCircuitos::GuardaResumen(Module1::ConexionBD(), 7, bloques, &error);
        };
        QVERIFY(guardarCircuitos(2));
        auto cli = [&](qint64 limite, QString* err) {
            Module1::ConexionBD().cerrar();
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
            if (limite > 0)
                LimiteTamano::enHijo(p, limite);
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), {"esquema", "7", "--generar"});
            p.waitForFinished(30000);
            *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        QString err;
        QCOMPARE(cli(0, &err), 0);
        QHash<QString, QByteArray> antes;
        for (const char* ext : {".cad", ".bmp", ".gif"}) {
            QFile f(archivoEsquema(7, ext));
            QVERIFY(f.open(QIODevice::ReadOnly));
            antes[ext] = f.readAll();
        }
        const QStringList archivos = QDir(carpetaCircuitos()).entryList(QDir::Files | QDir::Hidden);
        const QByteArray jpg =
            valorSql("SELECT CircuitoJPG FROM Memoria WHERE idInstalacion = 7").toByteArray();
        QCOMPARE(jpg, antes[".bmp"]);

        QVERIFY(guardarCircuitos(6));
        if (fallo == "limite") {
            QCOMPARE(cli(64 * 1024, &err), 1);
        } else {
            const bool instalacion = fallo == "instalacion";
            FalloBD t(Module1::ConexionBD(), instalacion ? "Instalaciones" : "Memoria", "UPDATE", "",
                      instalacion ? "NO SE ANOTA" : "NO SE GUARDA");
            QVERIFY2(t.creado(), qPrintable(t.error()));
            QCOMPARE(cli(0, &err), 1);
        }
        QVERIFY2(err.contains(mensaje), qPrintable(err));
        for (const char* ext : {".cad", ".bmp", ".gif"}) {
            QFile f(archivoEsquema(7, ext));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == antes[ext], ext);
        }
        QCOMPARE(QDir(carpetaCircuitos()).entryList(QDir::Files | QDir::Hidden), archivos);
        QCOMPARE(valorSql("SELECT CircuitoJPG FROM Memoria WHERE idInstalacion = 7").toByteArray(), jpg);
        Dibujo leido;
        QString error;
        QVERIFY2(leerEsquema(7, &leido, &error), qPrintable(error));
    }

    // The pictures of the documentation: a dwelling of six circuits and a
    // building of ten dwellings with its common services and premises, saved
    // in $VOLTRIX_CAPTURAS when set.
    void imagenes()
    {
        DatosEsquema vivienda = datosCon(0);
        const QList<QStringList> circuitos = {
            {"C1 ALUMBRADO", "10", "2+T", "1,5"},     {"C2 TOMAS USO GRAL", "16", "2+T", "2,5"},
            {"C3 COCINA Y HORNO", "25", "2+T", "6"},  {"C4 LAVADORA", "20", "2+T", "4"},
            {"C5 BAÑO Y COCINA", "16", "2+T", "2,5"}, {"C10 SECADORA", "16", "2+T", "2,5"}};
        for (const QStringList& c : circuitos)
            vivienda.bloques[2].append(CircuitoEsquema(c[0], c[1], c[2], c[3]));
        const DatosEsquema comunes = datosEdificio();
        const QString carpeta = qEnvironmentVariable("VOLTRIX_CAPTURAS");
        const QList<std::pair<QString, DatosEsquema>> casos = {
            {QStringLiteral("esquema-vivienda"), vivienda}, {QStringLiteral("esquema-servicios"), comunes}};
        for (const auto& [nombre, datos] : casos) {
            Dibujo d;
            const EsquemaGenerado g = GenerarEsquema(d, datos);
            comprobar(d, datos, g);
            if (carpeta.isEmpty())
                continue;
            QString error;
            QVERIFY(exportarPng(d, carpeta + "/" + nombre + ".png", kAnchoImagen, kAltoImagen, &error));
            QVERIFY(exportarPng(d, carpeta + "/" + nombre + "-grande.png", 3 * kAnchoImagen, 3 * kAltoImagen,
                                &error));
        }
    }
};

QTEST_MAIN(TestGenerar)
#include "tst_generar.moc"
