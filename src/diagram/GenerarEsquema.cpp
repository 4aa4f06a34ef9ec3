#include "diagram/GenerarEsquema.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "diagram/Elementos.h"
#include "diagram/PintarDibujo.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Esquema {

namespace {

// ---- the grid of the diagram, in world units (y grows downwards)
constexpr double kProporcion = 439.0 / 787.0;                 // height / width of the stored picture
constexpr double kMargen = 3;                                 // inside the title block's inner frame
constexpr double kBandaRecuadro = 21;                         // the title block's band at the foot
constexpr double kLineaGeneral = 10;                          // the supply wire
constexpr double kBarra = 20;                                 // the busbar of the first row
constexpr double kMontante = 10;                              // x of the riser that feeds further rows
constexpr double kPrimerGrupo = 17;                           // x of the first residual-current device
constexpr double kSimbolo = 15;                               // length of a symbol along its wire
constexpr double kTramo = 3;                                  // wire between a bar and a symbol
constexpr double kSubbarra = kTramo + kSimbolo + 3;           // busbar to the bar under the device
constexpr double kTextos = kSubbarra + kTramo + kSimbolo + 4; // busbar to the circuit texts
constexpr double kPasoMaximo = 12, kPasoMinimo = 9;           // between breakers of a group
constexpr double kHuecoMaximo = 6, kHuecoMinimo = 2;          // between groups
constexpr double kColaColumna = 8;                            // a breaker column: frame, texts and rating

// The sizes of the labels tried, largest first: the one that prints largest
// on the page wins. Headings and the title block take one size more.
constexpr int kTamanosTextos[] = {7, 6, 5, 4};
constexpr double kEntreHojas = 10; // between a sheet and the next, below it

// The fonts a diagram of the designer has: "Arial, 1, N" ... "Arial, 11, N".
int numeroFuente(Dibujo& d, const QString& buscada)
{
    if (d.fuentes().isEmpty())
        for (int i = 1; i <= 11; ++i)
            d.AddFont(QStringLiteral("Arial, %1, N").arg(i));
    const QVector<Fuente>& f = d.fuentes();
    for (int i = 0; i < f.size(); ++i)
        if (f[i].descripcion == buscada)
            return i + 1;
    return d.AddFont(buscada);
}

double largo(const QString& texto, double altura)
{
    return anchoTexto(texto, altura);
}

QString sinBlancos(const QString& t)
{
    return t.trimmed();
}

// A value with its unit; a missing value is a gap to fill in by hand.
QString valor(const QString& v, const char* unidad = "A")
{
    const QString t = sinBlancos(v);
    return (t.isEmpty() ? QString::fromLatin1(kHueco) : t) + QLatin1Char(' ') + QString::fromUtf8(unidad);
}

QString cables(const QString& conductores, const QString& seccion, const QString& material = {})
{
    QString t = textoConductores(conductores, seccion);
    if (sinBlancos(seccion).isEmpty())
        t = (t.isEmpty() ? QString() : t + QLatin1Char(' ')) + QString::fromLatin1(kHueco) +
            QStringLiteral(" mm²");
    const QString m = sinBlancos(material).toUpper();
    if (m == QLatin1String("CU"))
        t += QStringLiteral(" Cu");
    else if (m == QLatin1String("AL"))
        t += QStringLiteral(" Al");
    else if (!m.isEmpty())
        t += QLatin1Char(' ') + m;
    return t;
}

// A number as typed with the decimal comma or by its leading digits; 0
// when there is none.
double numero(const QString& t)
{
    if (const auto v = Numeros::leerDecimal(sinBlancos(t)))
        return *v;
    return Numeros::Val(sinBlancos(t));
}

// A dwelling's name on a heading: its branch line's, without "D.I.".
QString nombreVivienda(const QString& linea)
{
    QString n = sinBlancos(linea);
    static const QRegularExpression di(QStringLiteral(R"(^D\.?\s*I\.?\s+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return n.remove(di).trimmed();
}

// A group of circuits under one residual-current device.
struct Grupo {
    int bloque = 0;
    int desde = 0; // first circuit of the block in the group
    int cuantos = 0;
    bool primeroDelBloque = false;
    double rotulo = 0; // length of the texts beside the device
};

struct Medidas {
    double paso = kPasoMaximo;
    double hueco = kHuecoMaximo;
    double cola = kColaColumna; // the last column: frame, texts and its rating beside
    int tamano = 4;             // of the labels' font
};

double avance(const Grupo& g, const Medidas& m)
{
    const double columnas = (g.cuantos - 1) * m.paso + m.cola + m.hueco + 4;
    return std::max(columnas, 6 + g.rotulo + 1 + 4);
}

// Width a row of groups takes from the board's left to its last column's end.
double anchoFila(const QVector<Grupo>& grupos, int desde, int hasta, const Medidas& m, double primero)
{
    double x = primero;
    for (int i = desde; i < hasta; ++i) {
        if (i == hasta - 1)
            x += std::max((grupos[i].cuantos - 1) * m.paso + m.cola, 6 + grupos[i].rotulo);
        else
            x += avance(grupos[i], m);
    }
    return x + 1;
}

// Splits the groups into filas rows (contiguous) with the narrowest widest
// row; returns the start of each row.
QVector<int> repartir(const QVector<Grupo>& grupos, int filas, const Medidas& m, double primero)
{
    const int n = static_cast<int>(grupos.size());
    filas = std::min(filas, std::max(1, n));
    const double inf = std::numeric_limits<double>::infinity();
    QVector<QVector<double>> mejor(filas + 1, QVector<double>(n + 1, inf));
    QVector<QVector<int>> corte(filas + 1, QVector<int>(n + 1, 0));
    mejor[0][0] = 0;
    for (int k = 1; k <= filas; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = k - 1; j < i; ++j) {
                if (mejor[k - 1][j] == inf)
                    continue;
                const double v = std::max(mejor[k - 1][j], anchoFila(grupos, j, i, m, primero));
                if (v < mejor[k][i]) {
                    mejor[k][i] = v;
                    corte[k][i] = j;
                }
            }
    QVector<int> inicios(filas);
    int i = n;
    for (int k = filas; k >= 1; --k) {
        inicios[k - 1] = corte[k][i];
        i = corte[k][i];
    }
    return inicios;
}

class Dibujante {
public:
    Dibujante(Dibujo& d, int tamano) : m_d(d)
    {
        m_fuente = numeroFuente(d, QStringLiteral("Arial, %1, N").arg(tamano));
        m_altura = d.fuente(m_fuente).altura;
        m_fuenteTitulo = numeroFuente(d, QStringLiteral("Arial, %1, N").arg(tamano + 1));
        m_alturaTitulo = d.fuente(m_fuenteTitulo).altura;
    }
    Dibujo& dibujo() { return m_d; }
    double altura() const { return m_altura; }
    double alturaTitulo() const { return m_alturaTitulo; }
    int fuenteTitulo() const { return m_fuenteTitulo; }

    int linea(double x1, double y1, double x2, double y2)
    {
        const int n = m_d.AddLine(x1, y1, x2, y2);
        m_d.forma(n).conexiones = 0;
        return n;
    }
    int texto(double x, double y, const QString& t, bool centrado, double giro = 0, int fuente = 0)
    {
        if (t.isEmpty())
            return 0;
        const int n = Texto(m_d, x, y, fuente ? fuente : m_fuente);
        m_d.forma(n).texto = t;
        m_d.forma(n).centrado = centrado;
        if (giro != 0)
            m_d.RotateShape(n, giro, x, y);
        return n;
    }
    // A text read from the bottom up, its top end at y.
    int textoVertical(double x, double y, const QString& t)
    {
        return texto(x, y + largo(t, m_altura), t, false, 270);
    }
    int simbolo(int indice, double x, double y) { return ElementoEnCoordenadas(m_d, indice, x, y); }
    void punto(double x, double y) { PuntoConexion(m_d, x, y); }

private:
    Dibujo& m_d;
    int m_fuente = 0, m_fuenteTitulo = 0;
    double m_altura = 2.4, m_alturaTitulo = 3;
};

constexpr int kContadorH = 3, kContadorV = 4, kFusiblesH = 5, kFusiblesV = 6, kDiferencialV = 12,
              kInterruptorH = 13, kMagnetoH = 15, kMagnetoV = 16, kTierraV = 18;

// ---- the chain of devices on a horizontal wire, labels above each
struct Eslabon {
    enum Tipo { Inicio, Simbolo, Cable } tipo = Inicio;
    int indice = 0;
    QString uno, dos; // labels: dos nearest the wire
};
struct EslabonDibujado {
    int simbolo = 0, uno = 0, dos = 0;
};

// Draws the chain on the wire at yw from x; returns where it ends.
double cadena(Dibujante& dib, double x, double yw, const QVector<Eslabon>& eslabones,
              QVector<EslabonDibujado>* dibujados)
{
    const double h = dib.altura();
    for (const Eslabon& e : eslabones) {
        EslabonDibujado r;
        const double rotulo = std::max(largo(e.uno, h), largo(e.dos, h));
        // The labels' centre lines: clear of a symbol 5 high on the wire.
        const double yDos = yw - 2.8 - h / 2, yUno = yDos - (e.dos.isEmpty() ? 0 : h + 0.4);
        auto rotulos = [&](double centro) {
            r.uno = dib.texto(centro, yUno, e.uno, true);
            r.dos = dib.texto(centro, yDos, e.dos, true);
        };
        switch (e.tipo) {
        case Eslabon::Inicio: {
            r.uno = dib.texto(x, yUno, e.uno, false);
            r.dos = dib.texto(x, yDos, e.dos, false);
            const double w = std::max(16.0, rotulo + 3);
            dib.linea(x, yw, x + w, yw);
            x += w;
            break;
        }
        case Eslabon::Simbolo: {
            const double w = std::max(kSimbolo, rotulo + 1);
            const double sx = x + (w - kSimbolo) / 2;
            if (sx > x)
                dib.linea(x, yw, sx, yw);
            r.simbolo = dib.simbolo(e.indice, sx, yw - 2.5);
            rotulos(sx + kSimbolo / 2);
            dib.linea(sx + kSimbolo, yw, x + w + 4, yw);
            x += w + 4;
            break;
        }
        case Eslabon::Cable: {
            const double w = std::max(10.0, rotulo + 2);
            dib.linea(x, yw, x + w, yw);
            rotulos(x + w / 2);
            x += w;
            break;
        }
        }
        if (dibujados)
            dibujados->append(r);
    }
    return x;
}

// Three slashes across a three-phase wire at (x, y): the first one's number.
int marcasTrifasicas(Dibujante& dib, double x, double y, bool horizontal)
{
    int primera = 0;
    for (int i = -1; i <= 1; ++i) {
        const double c = i * 0.7;
        const int n = horizontal ? dib.linea(x + c - 0.45, y + 0.9, x + c + 0.45, y - 0.9)
                                 : dib.linea(x - 0.9, y + c + 0.45, x + 0.9, y + c - 0.45);
        if (!primera)
            primera = n;
    }
    return primera;
}

// The service connection's cable: formula, section, material and length.
QString textoAcometida(const DatosEsquema& datos)
{
    return cables(datos.acometidaConductores, datos.acometidaSeccion, datos.acometidaMaterial) +
           QStringLiteral(", ") + valor(datos.acometidaLongitud, "m");
}

// ---- what goes on the drawing: the supply (with the single board or the
// meter centralisation) and, in a building, each board on its own
struct Pieza {
    bool suministro = false; // the supply chain
    bool conCuadro = true;   // a board of circuits (every piece but a building's supply)
    QVector<Grupo> grupos;   // the board's groups
    QVector<int> bloques;    // its circuit blocks
    int derivacion = -1;     // a building board: the branch line that feeds it
    QString titulo;          // a building board's heading
    QString iga;             // a building board's general switch (A)
    bool vivienda = false;   // a kind of dwelling: fed by "D.I."
};

struct Disposicion {
    int filas = 1;
    Medidas m;
};

// The largest text of the circuits of a board, for the height of a row.
double textoMasLargo(const DatosEsquema& datos, const Pieza& p, double h)
{
    double t = 0;
    for (const Grupo& g : p.grupos)
        for (int c = 0; c < g.cuantos; ++c) {
            const CircuitoEsquema& e = datos.bloques[g.bloque - 1][g.desde + c];
            t = std::max({t, largo(e.nombre, h), largo(cables(e.conductores, e.seccion), h)});
        }
    return t;
}

// Draws a piece with its top left corner near (ox, oy).
void dibujarPieza(Dibujante& dib, const DatosEsquema& datos, const Pieza& p, const Disposicion& disp,
                  double ox, double oy, EsquemaGenerado& res)
{
    const double h = dib.altura();
    const Medidas& m = disp.m;
    const bool edificio = datos.esEdificio();
    double yw = oy + kLineaGeneral;
    double primero = kPrimerGrupo, montante = kMontante;
    QVector<Eslabon> es;
    CuadroDibujado cuadro;
    cuadro.bloques = p.bloques;
    cuadro.derivacion = p.derivacion;
    const QString fusibles = valor(!datos.cgpCartucho.isEmpty() ? datos.cgpCartucho : datos.cgpBase);
    if (p.suministro) {
        es.append({Eslabon::Inicio, 0, QStringLiteral("Acometida"), textoAcometida(datos)});
        if (edificio) {
            es.append({Eslabon::Simbolo, kFusiblesH, QStringLiteral("C.G.P."), fusibles});
            es.append({Eslabon::Cable, 0, QStringLiteral("L.G.A."),
                       cables(datos.lineaConductores, datos.lineaSeccion, datos.lineaMaterial)});
            // The centralisation's general switch.
            es.append({Eslabon::Simbolo, kInterruptorH, QStringLiteral("Int. Gral. Maniobra"),
                       valor(interruptorCentralizacion(datos.potenciaPrevista))});
        } else {
            es.append({Eslabon::Simbolo, kFusiblesH, QStringLiteral("C.G.P./C.P.M."), fusibles});
            es.append({Eslabon::Simbolo, kContadorH, QStringLiteral("Contador"), {}});
            es.append({Eslabon::Cable, 0, QStringLiteral("D.I."),
                       cables(datos.lineaConductores, datos.lineaSeccion, datos.lineaMaterial)});
            es.append({Eslabon::Simbolo, kMagnetoH, QStringLiteral("I.G.A."), valor(datos.iga)});
        }
    } else {
        // A building's board: its heading, the branch line that feeds it
        // (section and protection) and its own general switch.
        cuadro.titulo = p.titulo;
        dib.texto(ox, oy + dib.alturaTitulo() / 2, p.titulo, false, 0, dib.fuenteTitulo());
        // Its labels clear of the heading, however large.
        yw += dib.alturaTitulo() + 1 + std::max(0.0, 2 * h - 7.4);
        const CircuitoEsquema* d = p.derivacion >= 0 ? &datos.bloques[1][p.derivacion] : nullptr;
        es.append({Eslabon::Cable, 0,
                   QStringLiteral("D.I.") + (d && !p.vivienda ? QLatin1Char(' ') + d->nombre : QString()),
                   (d ? cables(d->conductores, d->seccion) : cables({}, {})) + QStringLiteral(", ") +
                       valor(d ? d->pia : QString())});
        es.append({Eslabon::Simbolo, kMagnetoH, QStringLiteral("I.G.A."), valor(p.iga)});
        dib.punto(ox, yw);
        primero = 8;
        montante = 2;
    }
    QVector<EslabonDibujado> hechos;
    const double bajada = cadena(dib, ox, yw, es, &hechos);
    if (!p.suministro && p.grupos.isEmpty()) {
        // A board whose circuits the memory does not give: the line and its
        // general switch.
        cuadro.textoEntrada = hechos[0].uno;
        cuadro.textoCablesEntrada = hechos[0].dos;
        cuadro.interruptor = hechos[1].simbolo;
        cuadro.textoInterruptor = hechos[1].dos;
        res.cuadros.append(cuadro);
        return;
    }
    const double yb = yw + (kBarra - kLineaGeneral);
    dib.linea(bajada, yw, bajada, yb);
    if (p.suministro) {
        res.fusibles = hechos[1].simbolo;
        res.textoFusibles = hechos[1].dos;
        res.textoAcometida = hechos[0].dos;
        const int enLinea = edificio ? 2 : 3;
        const EslabonDibujado& linea = hechos[enLinea];
        res.textoLinea = linea.uno;
        res.textoCablesLinea = linea.dos;
        if (datos.acometidaTrifasica)
            res.marcasAcometida =
                marcasTrifasicas(dib, cajaTextoPintado(dib.dibujo(), hechos[0].uno).center().x(), yw, true);
        if (datos.lineaTrifasica) {
            // On the line's wire, under its texts.
            const QRectF t = cajaTextoPintado(dib.dibujo(), linea.uno);
            res.marcasLinea = marcasTrifasicas(dib, t.center().x(), yw, true);
        }
        if (edificio) {
            res.interruptorCentralizacion = hechos[3].simbolo;
            res.textoInterruptorCentralizacion = hechos[3].dos;
        }
        if (!edificio) {
            res.contador = hechos[2].simbolo;
            res.iga = hechos[4].simbolo;
            cuadro.interruptor = hechos[4].simbolo;
            cuadro.textoInterruptor = hechos[4].dos;
        }
        // The earth, left, under the supply.
        res.tierra = dib.simbolo(kTierraV, ox + 2, yb + 4);
        const double y = yb + 4 + 14 + 1;
        dib.textoVertical(ox + 3.4, y, QStringLiteral("Puesta a tierra"));
        QStringList detalle;
        if (!datos.tipoTierra.isEmpty())
            detalle << datos.tipoTierra;
        detalle << valor(datos.lineaTierra, "mm² Cu");
        dib.textoVertical(ox + 3.4 + h + 0.4, y, detalle.join(QStringLiteral(", ")));
    } else {
        cuadro.textoEntrada = hechos[0].uno;
        cuadro.textoCablesEntrada = hechos[0].dos;
        cuadro.interruptor = hechos[1].simbolo;
        cuadro.textoInterruptor = hechos[1].dos;
        if (!res.iga)
            res.iga = cuadro.interruptor;
    }

    if (!p.conCuadro) {
        // The meter centralisation: per branch line its fuses and its meter.
        double ultimo = ox + primero + 2.5;
        const auto& lineas = datos.bloques[1];
        for (int i = 0; i < lineas.size(); ++i) {
            const double cx = ox + primero + i * m.paso;
            const double cable = cx + 2.5;
            ultimo = cable;
            DerivacionDibujada dd;
            dib.linea(cable, yb, cable, yb + kTramo);
            dd.fusibles = dib.simbolo(kFusiblesV, cx, yb + kTramo);
            dd.textoFusibles =
                dib.texto(cx + 5.2 + h / 2, yb + kTramo + kSimbolo / 2, valor(lineas[i].pia), true, 270);
            const double yc = yb + 2 * kTramo + kSimbolo;
            dib.linea(cable, yb + kTramo + kSimbolo, cable, yc);
            dd.contador = dib.simbolo(kContadorV, cx, yc);
            dib.linea(cable, yc + kSimbolo, cable, yc + kSimbolo + 2.5);
            if (lineas[i].trifasico)
                dd.marcas = marcasTrifasicas(dib, cable, yc + kSimbolo + 1.25, false);
            const double yt = yc + kSimbolo + 4;
            dd.textoNombre = dib.textoVertical(cable - h / 2 - 0.2, yt, lineas[i].nombre);
            dd.textoCables =
                dib.textoVertical(cable + h / 2 + 0.2, yt, cables(lineas[i].conductores, lineas[i].seccion));
            if (i + 1 < lineas.size())
                dib.punto(cable, yb);
            res.derivaciones.append(dd);
            if (!res.contador)
                res.contador = dd.contador;
        }
        const double inicio = std::min(ox + primero + 2.5, bajada), fin = std::max(ultimo, bajada);
        dib.linea(inicio, yb, fin, yb);
        if (bajada > inicio && bajada < fin)
            dib.punto(bajada, yb);
        dib.texto(fin + 3, yb, QStringLiteral("Centralización de contadores"), false);
        return;
    }

    // The board: rows of groups, each under its residual-current device.
    const QVector<int> inicios = repartir(p.grupos, disp.filas, m, primero);
    const double altoFila = kTextos + textoMasLargo(datos, p, h) + 4;
    const bool variosBloques = p.bloques.size() > 1;
    res.filas = std::max(res.filas, static_cast<int>(inicios.size()));
    for (int k = 0; k < inicios.size(); ++k) {
        const int desde = inicios[k];
        const int hasta = k + 1 < inicios.size() ? inicios[k + 1] : static_cast<int>(p.grupos.size());
        const double ybk = yb + k * altoFila;
        double gx = ox + primero;
        double ultimo = gx + 2.5;
        for (int i = desde; i < hasta; ++i) {
            const Grupo& g = p.grupos[i];
            const double cable = gx + 2.5;
            ultimo = cable;
            dib.punto(cable, ybk);
            dib.linea(cable, ybk, cable, ybk + kTramo);
            DiferencialDibujado dd;
            dd.simbolo = dib.simbolo(kDiferencialV, gx, ybk + kTramo);
            const int dif = dd.simbolo;
            res.diferenciales.append(dif);
            dd.textoIntensidad =
                dib.texto(gx + 6, ybk + kTramo + 5, valor(datos.diferencialDe(g.bloque)), false);
            dd.textoSensibilidad = dib.texto(gx + 6, ybk + kTramo + 5 + h + 0.4,
                                             valor(datos.sensibilidadDe(g.bloque), "mA"), false);
            res.textosDiferenciales.append(dd);
            if (g.primeroDelBloque && variosBloques)
                dib.texto(gx + 6, ybk + kSubbarra - 1 - h / 2, tituloBloqueEsquema(g.bloque), false);
            const double ysub = ybk + kSubbarra;
            dib.linea(cable, ybk + kTramo + kSimbolo, cable, ysub);
            if (g.cuantos > 1) {
                dib.linea(cable, ysub, cable + (g.cuantos - 1) * m.paso, ysub);
                for (int c = 0; c < g.cuantos - 1; ++c)
                    dib.punto(cable + c * m.paso, ysub);
            }
            for (int c = 0; c < g.cuantos; ++c) {
                const CircuitoEsquema& circ = datos.bloques[g.bloque - 1][g.desde + c];
                const double cx = gx + c * m.paso;
                const double ya = ysub + kTramo;
                dib.linea(cx + 2.5, ysub, cx + 2.5, ya);
                CircuitoDibujado cd;
                cd.bloque = g.bloque;
                cd.fila = g.desde + c;
                cd.diferencial = dif;
                cd.interruptor = dib.simbolo(kMagnetoV, cx, ya);
                cd.textoPia = dib.texto(cx + 5.2 + h / 2, ya + kSimbolo / 2, valor(circ.pia), true, 270);
                dib.linea(cx + 2.5, ya + kSimbolo, cx + 2.5, ya + kSimbolo + 2.5);
                if (circ.trifasico)
                    cd.marcas = marcasTrifasicas(dib, cx + 2.5, ya + kSimbolo + 1.25, false);
                const double yt = ybk + kTextos;
                cd.textoNombre = dib.textoVertical(cx + 2.5 - h / 2 - 0.2, yt, circ.nombre);
                cd.textoCables =
                    dib.textoVertical(cx + 2.5 + h / 2 + 0.2, yt, cables(circ.conductores, circ.seccion));
                res.circuitos.append(cd);
            }
            if (i + 1 < hasta)
                gx += avance(g, m);
        }
        // The busbar of the row; the first one also takes the general switch's
        // wire, the others hang from the riser.
        const double inicio = inicios.size() > 1 ? ox + montante : std::min(ox + primero + 2.5, bajada);
        const double fin = k == 0 ? std::max(ultimo, bajada) : ultimo;
        dib.linea(inicio, ybk, fin, ybk);
        if (k == 0 && bajada > inicio && bajada < fin)
            dib.punto(bajada, ybk);
    }
    if (inicios.size() > 1) {
        dib.linea(ox + montante, yb, ox + montante, yb + (inicios.size() - 1) * altoFila);
        if (ox + montante < bajada)
            dib.punto(ox + montante, yb);
    }
    res.cuadros.append(cuadro);
}

// The box everything drawn takes, texts as painted.
QRectF extensionPintada(const Dibujo& d)
{
    QRectF r;
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        if (d.GroupOf(n) > 0)
            continue;
        const QRectF e = d.ShapeType(n) == TipoTexto ? cajaTextoPintado(d, n) : d.extension(n);
        r = r.isNull() ? e : r.united(e);
    }
    return r;
}

QRectF medir(const DatosEsquema& datos, const Pieza& p, const Disposicion& disp)
{
    Dibujo d;
    Dibujante dib(d, disp.m.tamano);
    EsquemaGenerado res;
    dibujarPieza(dib, datos, p, disp, 0, 0, res);
    return extensionPintada(d);
}

} // namespace

int DatosEsquema::numCircuitos() const
{
    int n = 0;
    for (const auto& b : bloques)
        n += static_cast<int>(b.size());
    return n;
}

bool esCircuito(const QString& potencia, const QString& conductores, const QString& seccion,
                const QString& pia)
{
    return !sinBlancos(potencia).isEmpty() || !sinBlancos(conductores).isEmpty() ||
           !sinBlancos(seccion).isEmpty() || !sinBlancos(pia).isEmpty();
}

QString textoConductores(const QString& conductores, const QString& seccion)
{
    QString c = sinBlancos(conductores);
    for (const char* unidad : {"mm²", "mm2"})
        if (c.endsWith(QString::fromUtf8(unidad), Qt::CaseInsensitive))
            c = c.chopped(static_cast<int>(QString::fromUtf8(unidad).size())).trimmed();
    // The memory keeps its boxes in capitals: "3X150+1X95" reads "3x150+1x95".
    static const QRegularExpression por(QStringLiteral(R"((\d)\s*[X×]\s*)"));
    c.replace(por, QStringLiteral("\\1x"));
    const QString s = sinBlancos(seccion);
    if (s.isEmpty())
        return c;
    const QString mm = QStringLiteral(" mm²");
    if (c.isEmpty())
        return s + mm;
    // "4x10+T", "4 x +T", "4x": the count, a section typed or not, the rest.
    static const QRegularExpression conX(QStringLiteral(R"(^(\d+)\s*[xX×]\s*(?:\d+(?:[.,]\d+)?)?\s*(.*)$)"));
    // "4", "2+T": the count and the rest.
    static const QRegularExpression sinX(QStringLiteral(R"(^(\d+)\s*(\+.*)?$)"));
    QRegularExpressionMatch m = conX.match(c);
    if (!m.hasMatch())
        m = sinX.match(c);
    if (!m.hasMatch())
        return c + QLatin1Char(' ') + s + mm; // "3F+N+T", "RZ1-K": as typed
    QString resto = m.captured(2).trimmed();
    if (!resto.isEmpty() && !resto.startsWith(QLatin1Char('+')))
        resto.prepend(QLatin1Char('+'));
    return m.captured(1) + QLatin1Char('x') + s + resto + mm;
}

QString tituloBloqueEsquema(int bloque)
{
    // The tab says "Viviendas Tipo"; on a dwelling's diagram it is one dwelling.
    if (bloque < 1 || bloque > 4)
        return {};
    return bloque == 3 ? QStringLiteral("Vivienda") : CuadroCircuitos::tituloBloque(bloque);
}

bool esTrifasica(const QString& fases, const QString& conductores)
{
    const QString f = sinBlancos(fases).toUpper();
    if (f.startsWith(QLatin1String("TRIF")))
        return true;
    if (f.startsWith(QLatin1String("MONOF")))
        return false;
    const QString c = sinBlancos(conductores).toUpper();
    static const QRegularExpression tres(
        QStringLiteral(R"(^(3F|4\s*[X×+]|4$|3\s*[X×]\s*\d+(?:[.,]\d+)?\s*\+\s*1\s*[X×]))"));
    return tres.match(c).hasMatch();
}

int bloquePropuesto(const QString& nombreDerivacion)
{
    return static_cast<int>(CalculoCortocircuito::alimentaPorNombre(nombreDerivacion));
}

int bloqueDerivacion(const CircuitoEsquema& derivacion)
{
    return derivacion.alimenta ? derivacion.alimenta : bloquePropuesto(derivacion.nombre);
}

QString interruptorCentralizacion(const QString& potencia)
{
    const double w = numero(potencia);
    if (w <= 0)
        return {};
    if (w <= 90000)
        return QStringLiteral("160");
    if (w <= 150000)
        return QStringLiteral("250");
    return {};
}

QString igaDePotencia(const QString& potencia)
{
    const double w = numero(potencia);
    for (int a : {25, 32, 40, 50, 63})
        if (std::abs(w - 230.0 * a) < 1)
            return QString::number(a);
    return {};
}

QVector<TipoVivienda> tiposVivienda(const DatosEsquema& datos)
{
    QVector<TipoVivienda> tipos;
    QStringList claves;
    const auto& lineas = datos.bloques[1];
    for (int i = 0; i < lineas.size(); ++i) {
        // The one place that says which board a branch line feeds.
        if (bloqueDerivacion(lineas[i]) != 3)
            continue;
        const CircuitoEsquema& l = lineas[i];
        const QString clave = numero(l.potencia) > 0 ? QString::number(numero(l.potencia))
                                                     : l.pia + QLatin1Char('|') + l.seccion;
        int k = static_cast<int>(claves.indexOf(clave));
        if (k < 0) {
            claves << clave;
            tipos.append(TipoVivienda());
            k = static_cast<int>(tipos.size()) - 1;
        }
        tipos[k].derivaciones << i;
    }
    const double igaMemoria = numero(datos.iga);
    for (int k = 0; k < tipos.size(); ++k) {
        TipoVivienda& t = tipos[k];
        const CircuitoEsquema& l = lineas[t.derivaciones[0]];
        if (tipos.size() == 1 || (igaMemoria > 0 && std::abs(numero(l.potencia) - 230.0 * igaMemoria) < 1))
            t.iga = datos.iga;
        else
            t.iga = igaDePotencia(l.potencia);
        QStringList nombres;
        for (int i : std::as_const(t.derivaciones))
            nombres << nombreVivienda(lineas[i].nombre);
        const int n = static_cast<int>(nombres.size());
        const QString lista = n <= 2 ? nombres.join(QStringLiteral(", "))
                                     : nombres.first() + QStringLiteral(" … ") + nombres.last();
        const QString letra = QString(QChar(u'A' + k % 26));
        t.titulo =
            (n == 1 ? QStringLiteral("VIVIENDA TIPO %1: %3") : QStringLiteral("VIVIENDAS TIPO %1 (%2): %3"))
                .arg(letra)
                .arg(n)
                .arg(lista);
    }
    return tipos;
}

bool leerDatosEsquema(Conexion& conexion, int id, DatosEsquema* datos, QString* error)
{
    *datos = {};
    // The reader of the short-circuit annex: the memory, the circuit table
    // and the protections screen, so that both documents say the same.
    // An installation not stored yet has nothing to draw: no circuits.
    Registros existe;
    if (!conectar(conexion, existe,
                  QStringLiteral("Select idInstalacion from Instalaciones Where idInstalacion=?"), false,
                  {id})) {
        if (error)
            *error = QCoreApplication::translate("Esquema", "No se pueden leer los datos de la instalación.");
        return false;
    }
    CalculoCortocircuito::Entrada e;
    QString motivo;
    if (!existe.vacio() && !CalculoCortocircuito::leerEntrada(conexion, id, &e, &motivo)) {
        if (error)
            *error = motivo.isEmpty()
                         ? QCoreApplication::translate(
                               "Esquema", "No se puede leer la memoria técnica de la instalación.")
                         : motivo;
        return false;
    }
    auto caja = [&e](int n) { return sinBlancos(e.cajas[n]); };
    datos->cgpBase = caja(9);
    datos->cgpCartucho = caja(10);
    datos->iga = caja(16);
    datos->diferencial = caja(18);
    datos->sensibilidad = caja(19);
    datos->tipoTierra = caja(20);
    datos->lineaTierra = caja(23);
    // The two fixed rows of the circuit table: the service connection and
    // the general line (or the branch line of a single supply), with the
    // sections and materials of the memory's first screen when given.
    datos->acometidaConductores = caja(56);
    datos->acometidaSeccion = !caja(6).isEmpty() ? caja(6) : caja(58);
    datos->acometidaMaterial = e.mate == 1   ? QStringLiteral("CU")
                               : e.mate == 2 ? QStringLiteral("AL")
                                             : caja(7);
    datos->acometidaLongitud = caja(68);
    datos->acometidaTrifasica = esTrifasica(caja(75), caja(56));
    datos->lineaConductores = caja(57);
    datos->lineaSeccion = !caja(12).isEmpty() ? caja(12) : caja(59);
    datos->lineaMaterial = caja(13);
    datos->lineaTrifasica = esTrifasica(caja(76), caja(57));
    datos->potenciaPrevista = caja(2);
    datos->sensibilidadCuadro = e.protecciones.sensibilidad;
    for (int b = 1; b <= 4; ++b)
        for (int n = 0; n < e.bloques[b - 1].size(); ++n) {
            using namespace CuadroCircuitos;
            const Fila& f = e.bloques[b - 1][n];
            if (!esCircuito(f[ColPotencia], f[ColConductores], f[ColSeccion], f[ColPIA]))
                continue;
            CircuitoEsquema c(sinBlancos(f[ColNombre]), sinBlancos(f[ColPIA]), sinBlancos(f[ColConductores]),
                              sinBlancos(f[ColSeccion]), sinBlancos(f[ColPotencia]),
                              esTrifasica(f[ColFases], f[ColConductores]));
            if (b == 2) {
                // The board chosen on the protections screen, the same one
                // the short-circuit annex follows.
                bool propuesto = true;
                const auto a = CalculoCortocircuito::alimentaFila(e.protecciones, n + 1, f[ColNombre], &propuesto);
                if (!propuesto)
                    c.alimenta = a == CalculoCortocircuito::Alimenta::Viviendas   ? 3
                                 : a == CalculoCortocircuito::Alimenta::Servicios ? 4
                                                                                  : 1;
            }
            datos->bloques[b - 1].append(c);
        }
    Registros r;
    if (!conectar(conexion, r,
                  QStringLiteral("Select NombreTitular, Apellido1, Apellido2 from Instalaciones Where "
                                 "idInstalacion=?"),
                  false, {id})) {
        if (error)
            *error = QCoreApplication::translate("Esquema", "No se pueden leer los datos de la instalación.");
        return false;
    }
    if (!r.vacio())
        datos->titular =
            QStringList{r.texto(QStringLiteral("NombreTitular")), r.texto(QStringLiteral("Apellido1")),
                        r.texto(QStringLiteral("Apellido2"))}
                .join(QLatin1Char(' '))
                .simplified();
    return leerDatosRecuadro(conexion, id, &datos->recuadro, error);
}

namespace {

// Draws the diagram with labels of the given font size; returns the labels'
// height over the width of the window, the size they print at.
double generarCon(Dibujo& d, const DatosEsquema& datos, int tamano, double anchoMaximo,
                  EsquemaGenerado* salida)
{
    d.ClearDrawing();
    d.DeselectAllShapes();
    Dibujante dib(d, tamano);
    const double h = dib.altura();

    // ---- the pieces: groups of at most five circuits, never across blocks
    auto grupos = [&](Pieza& p, int b, bool titulos) {
        const auto& circuitos = datos.bloques[b - 1];
        if (circuitos.isEmpty())
            return;
        p.bloques.append(b);
        const double rotuloDif =
            std::max(largo(valor(datos.diferencialDe(b)), h), largo(valor(datos.sensibilidadDe(b), "mA"), h));
        for (int i = 0; i < circuitos.size(); i += kMaxPorDiferencial) {
            Grupo g;
            g.bloque = b;
            g.desde = i;
            g.cuantos = std::min<int>(kMaxPorDiferencial, static_cast<int>(circuitos.size()) - i);
            g.primeroDelBloque = i == 0;
            g.rotulo =
                std::max(rotuloDif, g.primeroDelBloque && titulos ? largo(tituloBloqueEsquema(b), h) : 0.0);
            p.grupos.append(g);
        }
    };
    QVector<Pieza> piezas;
    Pieza suministro;
    suministro.suministro = true;
    if (datos.esEdificio()) {
        suministro.conCuadro = false;
        piezas.append(suministro);
        // One board per kind of dwelling, the common services' and one per
        // premises, each fed by its branch line.
        const auto& lineas = datos.bloques[1];
        QVector<int> servicios, locales;
        for (int i = 0; i < lineas.size(); ++i) {
            const int b = bloqueDerivacion(lineas[i]);
            if (b == 4)
                servicios << i;
            else if (b == 1)
                locales << i;
        }
        const bool memoriaEnLocales = datos.bloqueMemoria() == 1;
        QVector<TipoVivienda> tipos = tiposVivienda(datos);
        if (tipos.isEmpty() && !datos.bloques[2].isEmpty()) {
            // The typical dwelling's circuits with no branch line named for
            // it: its board all the same, fed by none.
            TipoVivienda t;
            t.titulo = QStringLiteral("CUADRO VIVIENDA TIPO");
            t.iga = datos.iga;
            tipos.append(t);
        }
        for (const TipoVivienda& t : std::as_const(tipos)) {
            Pieza p;
            p.titulo = t.titulo;
            p.derivacion = t.derivaciones.value(0, -1);
            p.iga = t.iga;
            p.vivienda = true;
            grupos(p, 3, false);
            piezas.append(p);
        }
        if (!datos.bloques[3].isEmpty() || !servicios.isEmpty()) {
            Pieza p;
            p.titulo = QStringLiteral("CUADRO SERVICIOS COMUNES");
            p.derivacion = servicios.value(0, -1);
            grupos(p, 4, false);
            piezas.append(p);
        }
        if (locales.isEmpty() && !datos.bloques[0].isEmpty()) {
            Pieza p;
            p.titulo = QStringLiteral("CUADRO LOCALES E INSTALACIONES");
            p.iga = memoriaEnLocales ? datos.iga : QString();
            grupos(p, 1, false);
            piezas.append(p);
        }
        for (int k = 0; k < locales.size(); ++k) {
            // The installations' block is the first premises'.
            Pieza p;
            p.titulo = QStringLiteral("CUADRO ") + lineas[locales[k]].nombre.toUpper();
            p.derivacion = locales[k];
            if (k == 0) {
                p.iga = memoriaEnLocales ? datos.iga : QString();
                grupos(p, 1, false);
            }
            piezas.append(p);
        }
    } else {
        for (int b : {1, 3, 4})
            grupos(suministro, b, true);
        piezas.append(suministro);
    }

    // ---- the page: the title band, the supply, then the boards in shelves
    const QString titulo = QStringLiteral("ESQUEMA UNIFILAR");
    const double altoTitulo = dib.alturaTitulo();
    const double banda = altoTitulo + 1.5 + (datos.titular.isEmpty() ? 0 : h + 1);
    const double pie = datos.conRecuadro ? kBandaRecuadro + 1 : 1;
    struct Pagina {
        QVector<QPointF> origen; // per piece
        double ancho = 0, alto = 0;
        double usado = 0; // right end of the pieces
    };
    // Lays the measured pieces out: the supply at the top left, then the
    // boards left to right in shelves, a new shelf when the next one passes
    // the right edge limite. Beside the supply (alLado) the shelves start at
    // its right while they are level with it; else they start below it.
    auto componer = [&](const QVector<QRectF>& cajas, double limite, bool alLado) {
        Pagina pg;
        const double arriba = kMargen + banda;
        pg.origen.append(QPointF(kMargen - cajas[0].left(), arriba - cajas[0].top()));
        const double finSuministro = arriba + cajas[0].height() + 5;
        const double junto = kMargen + cajas[0].width() + 8;
        double derecha = kMargen + cajas[0].width();
        auto izquierda = [&](double y) { return alLado && y < finSuministro ? junto : kMargen; };
        double y = alLado ? arriba : finSuministro;
        double x = izquierda(y), estante = 0;
        for (int i = 1; i < cajas.size(); ++i) {
            if (x > izquierda(y) && x + cajas[i].width() > limite) {
                y += estante + 5;
                x = izquierda(y);
                estante = 0;
            }
            pg.origen.append(QPointF(x - cajas[i].left(), y - cajas[i].top()));
            x += cajas[i].width() + 8;
            derecha = std::max(derecha, x - 8);
            estante = std::max(estante, cajas[i].height());
        }
        const double abajo = std::max(finSuministro - 5, cajas.size() > 1 ? y + estante : 0.0);
        pg.ancho = std::max({kAnchoMinimo, derecha + kMargen + 1, (abajo + kMargen + pie) / kProporcion,
                             largo(titulo, altoTitulo) + 2 * kMargen + 2});
        pg.alto = pg.ancho * kProporcion;
        pg.usado = derecha + kMargen;
        return pg;
    };
    // The pieces of a sheet: indices into piezas; a sheet that goes on has
    // no supply, an empty place stands for it.
    struct Maqueta {
        QVector<int> indices;
        Pagina pagina;
        int filas = 1;
        Medidas m;
    };
    auto disposiciones = [&](const QVector<int>& indices, int filas, const Medidas& m) {
        QVector<Disposicion> v;
        for (int i : indices)
            v.append({std::max(1, std::min(filas, static_cast<int>(piezas[i].grupos.size()))), m});
        return v;
    };
    auto cajasDe = [&](const QVector<int>& indices, const QVector<Disposicion>& v) {
        QVector<QRectF> c;
        if (indices.value(0, -1) != 0)
            c.append(QRectF());
        for (int i = 0; i < indices.size(); ++i)
            c.append(medir(datos, piezas[indices[i]], v[i]));
        return c;
    };
    // The right edges worth trying for the shelves: where the first k boards
    // end, in one shelf below or beside the supply, and the supply's own.
    auto mejorPagina = [&](const QVector<QRectF>& cajas) {
        Pagina mejor;
        bool primero = true;
        for (bool alLado : {false, true}) {
            double x = alLado ? kMargen + cajas[0].width() + 8 : kMargen;
            QVector<double> limites{kMargen + cajas[0].width()};
            for (int i = 1; i < cajas.size(); ++i) {
                x += cajas[i].width();
                limites << x;
                x += 8;
            }
            for (double l : std::as_const(limites)) {
                const Pagina pg = componer(cajas, l + 1e-6, alLado);
                if (primero || pg.ancho < mejor.ancho - 1e-9) {
                    mejor = pg;
                    primero = false;
                }
            }
        }
        return mejor;
    };
    // A breaker's rating beside it must clear the next breaker.
    const Medidas justas{std::max(kPasoMinimo, 5.6 + h), kHuecoMinimo, std::max(kColaColumna, 5.4 + h),
                         tamano};
    auto maquetar = [&](const QVector<int>& indices) {
        Maqueta mq;
        mq.indices = indices;
        int maxGrupos = 1;
        for (int i : indices)
            maxGrupos = std::max(maxGrupos, static_cast<int>(piezas[i].grupos.size()));
        for (int f = 1; f <= maxGrupos; ++f) {
            const Pagina pg = mejorPagina(cajasDe(indices, disposiciones(indices, f, justas)));
            if (f == 1 || pg.ancho < mq.pagina.ancho - 1e-9) {
                mq.pagina = pg;
                mq.filas = f;
            }
        }
        // The spacing: as generous as the page allows without growing it.
        mq.m = justas;
        for (int paso = 0; paso <= 25; paso += 5) {
            const double t = 2.5 - paso / 10.0;
            const Medidas prueba{justas.paso + t * (std::max(kPasoMaximo, justas.paso) - justas.paso),
                                 kHuecoMinimo + t * (kHuecoMaximo - kHuecoMinimo), justas.cola, tamano};
            const Pagina pg = mejorPagina(cajasDe(indices, disposiciones(indices, mq.filas, prueba)));
            if ((pg.ancho <= mq.pagina.ancho + 1e-9 && (t <= 1 || pg.usado <= 0.85 * pg.ancho)) || t == 0) {
                mq.m = prueba;
                mq.pagina = pg;
                break;
            }
        }
        return mq;
    };

    // ---- the sheets: all on one while it prints readable; else the boards
    // that do not fit go on further sheets, in their order.
    QVector<int> todas;
    for (int i = 0; i < piezas.size(); ++i)
        todas << i;
    QVector<Maqueta> hojas{maquetar(todas)};
    if (anchoMaximo > 0 && hojas[0].pagina.ancho > anchoMaximo && piezas.size() > 2) {
        hojas.clear();
        QVector<int> actual{0};
        Maqueta hecha = maquetar(actual);
        for (int i = 1; i < piezas.size(); ++i) {
            const QVector<int> prueba = actual + QVector<int>{i};
            const Maqueta mq = maquetar(prueba);
            if (mq.pagina.ancho <= anchoMaximo || actual.isEmpty()) {
                actual = prueba;
                hecha = mq;
                continue;
            }
            hojas.append(hecha);
            actual = {i};
            hecha = maquetar(actual);
        }
        hojas.append(hecha);
    }

    // ---- drawing: every sheet as large as the largest, one under another
    EsquemaGenerado res;
    double ancho = 0;
    for (const Maqueta& mq : std::as_const(hojas))
        ancho = std::max(ancho, mq.pagina.ancho);
    const double alto = ancho * kProporcion;
    res.hojas = static_cast<int>(hojas.size());
    for (int k = 0; k < hojas.size(); ++k) {
        const Maqueta& mq = hojas[k];
        const double dy = k * (alto + kEntreHojas);
        const QVector<Disposicion> disp = disposiciones(mq.indices, mq.filas, mq.m);
        const int desplazado = mq.indices.value(0, -1) == 0 ? 0 : 1; // the empty place of the supply
        for (int i = 0; i < mq.indices.size(); ++i) {
            const int antes = static_cast<int>(res.cuadros.size());
            const QPointF o = mq.pagina.origen[i + desplazado];
            dibujarPieza(dib, datos, piezas[mq.indices[i]], disp[i], o.x(), o.y() + dy, res);
            for (int c = antes; c < res.cuadros.size(); ++c)
                res.cuadros[c].hoja = k;
        }
        if (k > 0) {
            // The sheet's frame and its heading, top right.
            const int g = d.AddShape(TipoGrupo, kCapaDibujo);
            d.forma(g).nombre = QString::fromLatin1(kNombreHoja);
            for (double f : {0.0, 1.0}) {
                const int n = d.AddShape(TipoRectangulo, kCapaDibujo);
                d.SetPoint(n, 0, f, dy + f);
                d.SetPoint(n, 1, ancho - f, dy + alto - f);
                d.forma(n).conexiones = 0;
                d.AddToGroup(g, n);
            }
            const QString t = QStringLiteral("ESQUEMA UNIFILAR (hoja %1 de %2)").arg(k + 1).arg(hojas.size());
            dib.texto(ancho - kMargen - 1.15 * largo(t, altoTitulo), dy + kMargen + altoTitulo / 2, t, false,
                      0, dib.fuenteTitulo());
        }
    }

    // ---- title and holder, top right
    const double derecha = ancho - kMargen;
    // Right-aligned with room for small type painted wider than measured.
    dib.texto(derecha - 1.15 * largo(titulo, altoTitulo), kMargen + altoTitulo / 2, titulo, false, 0,
              dib.fuenteTitulo());
    if (!datos.titular.isEmpty()) {
        const QString t =
            recortarTexto(QStringLiteral("Titular: ") + datos.titular, h, (ancho - 2 * kMargen) * 0.75);
        dib.texto(derecha - 1.15 * largo(t, h), kMargen + altoTitulo + 1 + h / 2, t, false);
    }

    // ---- the picture's window and the title block at its edges
    d.SetWorldWindow(0, 0, ancho, alto);
    if (datos.conRecuadro)
        res.recuadro = ActivarRecuadro(d, datos.recuadro, dib.fuenteTitulo());
    d.DeselectAllShapes();
    *salida = res;
    return h / ancho;
}

} // namespace

EsquemaGenerado GenerarEsquema(Dibujo& d, const DatosEsquema& datos)
{
    const int fuenteActual = FuenteActual; // the text tool's font stays the user's
    // The labels' size that prints largest: larger type widens the drawing,
    // which then prints smaller.
    // The widest window whose labels of height h still print at
    // kPuntosMinimos across a landscape sheet (the picture's area is the
    // window and 3 % around it), with a little room.
    auto anchoMaximo = [](int tamano) {
        return tamano * kAlturaPorTamano * kAnchoImpresoPuntos / (kPuntosMinimos * 1.06 * 1.01);
    };
    EsquemaGenerado res;
    double mejor = -1;
    int hojas = 0;
    int elegido = kTamanosTextos[0];
    for (int tamano : kTamanosTextos) {
        Dibujo prueba;
        EsquemaGenerado r;
        const double escala = generarCon(prueba, datos, tamano, anchoMaximo(tamano), &r);
        if (hojas == 0 || r.hojas < hojas || (r.hojas == hojas && escala > mejor + 1e-9)) {
            mejor = escala;
            hojas = r.hojas;
            elegido = tamano;
        }
    }
    generarCon(d, datos, elegido, anchoMaximo(elegido), &res);
    FuenteActual = fuenteActual;
    return res;
}

QRectF cajaTextoPintado(const Dibujo& d, int n)
{
    const Forma& f = d.forma(n);
    const double h = d.fuente(f.fuente).altura;
    const double w = largo(f.texto, h);
    const QPointF a = f.puntos.value(0);
    QRectF r = f.centrado ? QRectF(a.x() - w / 2, a.y() - h / 2, w, h) : QRectF(a.x(), a.y() - h / 2, w, h);
    if (f.giro != 0) {
        QTransform t;
        t.translate(a.x(), a.y()).rotate(f.giro).translate(-a.x(), -a.y());
        r = t.mapRect(r);
    }
    return r;
}

} // namespace Esquema
