#include "diagram/GenerarEsquema.h"

#include "data/Conectar.h"
#include "diagram/Elementos.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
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

constexpr const char* kFuenteTextos = "Arial, 4, N";
constexpr const char* kFuenteRecuadro = "Arial, 5, N";

// The fonts a diagram of the designer has: "Arial, 1, N" ... "Arial, 11, N".
int numeroFuente(Dibujo& d, const char* descripcion)
{
    if (d.fuentes().isEmpty())
        for (int i = 1; i <= 11; ++i)
            d.AddFont(QStringLiteral("Arial, %1, N").arg(i));
    const QString buscada = QString::fromLatin1(descripcion);
    const QVector<Fuente>& f = d.fuentes();
    for (int i = 0; i < f.size(); ++i)
        if (f[i].descripcion == buscada)
            return i + 1;
    return d.AddFont(buscada);
}

// Length of a text painted in a font of the given world height.
double largo(const QString& texto, double altura)
{
    if (texto.isEmpty())
        return 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont letra(QStringLiteral("DejaVu Sans"));
        letra.setPixelSize(100);
        return QFontMetricsF(letra).horizontalAdvance(texto) * altura / 100;
    }
    return 0.7 * altura * texto.size();
}

QString sinBlancos(const QString& t)
{
    return t.trimmed();
}

QString amperios(const QString& valor, const char* unidad = "A")
{
    const QString v = sinBlancos(valor);
    return v.isEmpty() ? QString() : v + QLatin1Char(' ') + QString::fromLatin1(unidad);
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
};

double avance(const Grupo& g, const Medidas& m)
{
    const double columnas = (g.cuantos - 1) * m.paso + kColaColumna + m.hueco + 4;
    return std::max(columnas, 6 + g.rotulo + 1 + 4);
}

// Width a row of groups takes from x = 0 to its last column's end.
double anchoFila(const QVector<Grupo>& grupos, int desde, int hasta, const Medidas& m)
{
    double x = kPrimerGrupo;
    for (int i = desde; i < hasta; ++i) {
        if (i == hasta - 1)
            x += std::max((grupos[i].cuantos - 1) * m.paso + kColaColumna, 6 + grupos[i].rotulo);
        else
            x += avance(grupos[i], m);
    }
    return x + kMargen + 1;
}

// Splits the groups into filas rows (contiguous) with the narrowest widest
// row; returns the start of each row.
QVector<int> repartir(const QVector<Grupo>& grupos, int filas, const Medidas& m)
{
    const int n = static_cast<int>(grupos.size());
    filas = std::min(filas, std::max(1, n));
    // mejor[k][i]: the widest row when the first i groups make k rows.
    const double inf = std::numeric_limits<double>::infinity();
    QVector<QVector<double>> mejor(filas + 1, QVector<double>(n + 1, inf));
    QVector<QVector<int>> corte(filas + 1, QVector<int>(n + 1, 0));
    mejor[0][0] = 0;
    for (int k = 1; k <= filas; ++k)
        for (int i = 1; i <= n; ++i)
            for (int j = k - 1; j < i; ++j) {
                if (mejor[k - 1][j] == inf)
                    continue;
                const double v = std::max(mejor[k - 1][j], anchoFila(grupos, j, i, m));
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
    Dibujante(Dibujo& d) : m_d(d)
    {
        m_fuente = numeroFuente(d, kFuenteTextos);
        m_altura = d.fuente(m_fuente).altura;
    }
    double altura() const { return m_altura; }
    int fuente() const { return m_fuente; }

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
    int m_fuente = 0;
    double m_altura = 2.4;
};

constexpr int kContadorH = 3, kFusiblesH = 5, kDiferencialV = 12, kMagnetoH = 15, kMagnetoV = 16,
              kTierraV = 18;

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
    const QString c = sinBlancos(conductores);
    const QString s = sinBlancos(seccion);
    if (s.isEmpty())
        return c;
    const QString mm = QStringLiteral(" mm²");
    if (c.isEmpty())
        return s + mm;
    int i = 0;
    while (i < c.size() && c[i].isDigit())
        ++i;
    if (i == 0)
        return c + QLatin1Char(' ') + s + mm;
    QString resto = c.mid(i).trimmed();
    if (resto.startsWith(QLatin1Char('x'), Qt::CaseInsensitive))
        resto = resto.mid(1).trimmed();
    if (!resto.isEmpty() && !resto.startsWith(QLatin1Char('+')))
        resto.prepend(QLatin1Char('+'));
    return c.left(i) + QLatin1Char('x') + s + resto + mm;
}

QString tituloBloqueEsquema(int bloque)
{
    // The tab says "Viviendas Tipo"; on a dwelling's diagram it is one dwelling.
    if (bloque < 1 || bloque > 4)
        return {};
    return bloque == 3 ? QStringLiteral("Vivienda") : CuadroCircuitos::tituloBloque(bloque);
}

bool leerDatosEsquema(Conexion& conexion, int id, DatosEsquema* datos, QString* error)
{
    *datos = {};
    Memoria::Cargada m;
    bool existe = false;
    if (!Memoria::leer(conexion, id, &m, &existe)) {
        if (error)
            *error = QStringLiteral("No se puede leer la memoria técnica de la instalación.");
        return false;
    }
    auto caja = [&m](int n) { return sinBlancos(m.cajas[n].value_or(QString())); };
    datos->cgpBase = caja(9);
    datos->cgpCartucho = caja(10);
    datos->iga = caja(16);
    datos->diferencial = caja(18);
    datos->sensibilidad = caja(19);
    datos->tipoTierra = caja(20);
    datos->lineaTierra = caja(23);
    for (int b = 1; b <= 4; ++b) {
        QVector<CuadroCircuitos::Fila> filas;
        if (!CuadroCircuitos::leerBloque(conexion, id, b, &filas)) {
            if (error)
                *error = QStringLiteral("No se puede leer el cuadro de circuitos de la instalación.");
            return false;
        }
        for (const CuadroCircuitos::Fila& f : filas) {
            using namespace CuadroCircuitos;
            if (!esCircuito(f[ColPotencia], f[ColConductores], f[ColSeccion], f[ColPIA]))
                continue;
            datos->bloques[b - 1].append({sinBlancos(f[ColNombre]), sinBlancos(f[ColPIA]),
                                          sinBlancos(f[ColConductores]), sinBlancos(f[ColSeccion])});
        }
    }
    Registros r;
    if (!conectar(conexion, r,
                  QStringLiteral("Select NombreTitular, Apellido1, Apellido2 from Instalaciones Where "
                                 "idInstalacion=?"),
                  false, {id})) {
        if (error)
            *error = QStringLiteral("No se pueden leer los datos de la instalación.");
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

EsquemaGenerado GenerarEsquema(Dibujo& d, const DatosEsquema& datos)
{
    EsquemaGenerado res;
    const int fuenteActual = FuenteActual; // the text tool's font stays the user's
    d.ClearDrawing();
    d.DeselectAllShapes();
    Dibujante dib(d);
    const double h = dib.altura();

    // ---- groups of at most five circuits, never across blocks
    const QString textoDif = amperios(datos.diferencial);
    const QString textoSens = amperios(datos.sensibilidad, "mA");
    const double rotuloDif = std::max(largo(textoDif, h), largo(textoSens, h));
    QVector<Grupo> grupos;
    double textoMasLargo = 0;
    for (int b = 1; b <= 4; ++b) {
        const auto& circuitos = datos.bloques[b - 1];
        for (int i = 0; i < circuitos.size(); i += kMaxPorDiferencial) {
            Grupo g;
            g.bloque = b;
            g.desde = i;
            g.cuantos = std::min<int>(kMaxPorDiferencial, static_cast<int>(circuitos.size()) - i);
            g.primeroDelBloque = i == 0;
            g.rotulo = std::max(rotuloDif, g.primeroDelBloque ? largo(tituloBloqueEsquema(b), h) : 0.0);
            grupos.append(g);
        }
        for (const CircuitoEsquema& c : circuitos)
            textoMasLargo = std::max(
                {textoMasLargo, largo(c.nombre, h), largo(textoConductores(c.conductores, c.seccion), h)});
    }
    const double altoFila = kTextos + textoMasLargo + 4;
    auto altoNecesario = [&](int filas) {
        return kBarra + (filas - 1) * altoFila + kTextos + textoMasLargo + kMargen +
               (datos.conRecuadro ? kBandaRecuadro + 1 : 1);
    };

    // ---- rows: as few as fit, each as wide as the picture's proportions allow
    const Medidas justas{kPasoMinimo, kHuecoMinimo};
    int filas = 1;
    QVector<int> inicios{0};
    double ancho = kAnchoMinimo;
    for (;; ++filas) {
        ancho = std::max(kAnchoMinimo, altoNecesario(filas) / kProporcion);
        inicios = repartir(grupos, filas, justas);
        double maximo = 0;
        for (int k = 0; k < inicios.size(); ++k)
            maximo =
                std::max(maximo, anchoFila(grupos, inicios[k],
                                           k + 1 < inicios.size() ? inicios[k + 1] : grupos.size(), justas));
        if (maximo <= ancho || filas >= std::max<int>(1, grupos.size())) {
            ancho = std::max(ancho, maximo);
            break;
        }
    }
    res.filas = static_cast<int>(inicios.size());
    // The spacing: as generous as the widest row allows, up to a third more
    // than the usual one when the picture has room to spare.
    Medidas m = justas;
    for (int paso = 0; paso <= 25; ++paso) {
        const double t = 2.5 - paso / 10.0;
        const Medidas prueba{kPasoMinimo + t * (kPasoMaximo - kPasoMinimo),
                             kHuecoMinimo + t * (kHuecoMaximo - kHuecoMinimo)};
        bool cabe = true;
        for (int k = 0; k < inicios.size(); ++k)
            cabe =
                cabe && anchoFila(grupos, inicios[k], k + 1 < inicios.size() ? inicios[k + 1] : grupos.size(),
                                  prueba) <= (t > 1 ? 0.85 : 1) * ancho;
        if (cabe) {
            m = prueba;
            break;
        }
    }
    const double alto = std::max(ancho * kProporcion, altoNecesario(res.filas));
    ancho = alto / kProporcion;

    // ---- supply, general protection box, meter and general switch
    const double yc = kLineaGeneral;
    const double ys = yc - 2.5; // insertion y of a horizontal symbol on the wire
    double x = kMargen;
    dib.texto(x, ys - 1.5, QStringLiteral("Acometida"), false);
    x += 16;
    auto rotulos = [&](double centro, const QString& uno, const QString& dos) {
        dib.texto(centro, ys - 1.5 - (dos.isEmpty() ? 0 : h + 0.4), uno, true);
        dib.texto(centro, ys - 1.5, dos, true);
    };
    dib.linea(kMargen, yc, x, yc);
    const QString fusibles = amperios(!datos.cgpCartucho.isEmpty() ? datos.cgpCartucho : datos.cgpBase);
    if (!fusibles.isEmpty()) {
        res.fusibles = dib.simbolo(kFusiblesH, x, ys);
        rotulos(x + 7.5, QStringLiteral("C.G.P."), fusibles);
        dib.linea(x + kSimbolo, yc, x + kSimbolo + 4, yc);
        x += kSimbolo + 4;
    }
    res.contador = dib.simbolo(kContadorH, x, ys);
    rotulos(x + 7.5, QStringLiteral("Contador"), QString());
    dib.linea(x + kSimbolo, yc, x + kSimbolo + 4, yc);
    x += kSimbolo + 4;
    res.iga = dib.simbolo(kMagnetoH, x, ys);
    rotulos(x + 7.5, QStringLiteral("I.G.A."), amperios(datos.iga));
    const double bajada = x + kSimbolo + 4;
    dib.linea(x + kSimbolo, yc, bajada, yc);
    dib.linea(bajada, yc, bajada, kBarra);

    // ---- holder, top right
    const int fuenteTitulo = numeroFuente(d, kFuenteRecuadro);
    const double altoTitulo = d.fuente(fuenteTitulo).altura;
    const QString titulo = QStringLiteral("ESQUEMA UNIFILAR");
    const double derecha = ancho - kMargen;
    dib.texto(derecha - largo(titulo, altoTitulo), kMargen + altoTitulo / 2, titulo, false, 0, fuenteTitulo);
    if (!datos.titular.isEmpty()) {
        QString t = QStringLiteral("Titular: ") + datos.titular;
        const double sitio = derecha - bajada - 6;
        while (t.size() > 12 && largo(t, h) > sitio)
            t = t.left(t.size() - 2) + QStringLiteral("…");
        dib.texto(derecha - largo(t, h), kMargen + altoTitulo + 1 + h / 2, t, false);
    }

    // ---- the earth, left, under the supply
    res.tierra = dib.simbolo(kTierraV, 2, kBarra + 4);
    {
        const double y = kBarra + 4 + 14 + 1;
        dib.textoVertical(3.4, y, QStringLiteral("Puesta a tierra"));
        QStringList detalle;
        if (!datos.tipoTierra.isEmpty())
            detalle << datos.tipoTierra;
        if (!datos.lineaTierra.isEmpty())
            detalle << datos.lineaTierra + QStringLiteral(" mm² Cu");
        dib.textoVertical(3.4 + h + 0.4, y, detalle.join(QStringLiteral(", ")));
    }

    // ---- the rows of devices and breakers
    for (int k = 0; k < inicios.size(); ++k) {
        const int desde = inicios[k];
        const int hasta = k + 1 < inicios.size() ? inicios[k + 1] : static_cast<int>(grupos.size());
        const double yb = kBarra + k * altoFila;
        double gx = kPrimerGrupo;
        double ultimo = gx + 2.5;
        for (int i = desde; i < hasta; ++i) {
            const Grupo& g = grupos[i];
            const double cable = gx + 2.5;
            ultimo = cable;
            dib.punto(cable, yb);
            dib.linea(cable, yb, cable, yb + kTramo);
            const int dif = dib.simbolo(kDiferencialV, gx, yb + kTramo);
            res.diferenciales.append(dif);
            dib.texto(gx + 6, yb + kTramo + 5, textoDif, false);
            dib.texto(gx + 6, yb + kTramo + 5 + h + 0.4, textoSens, false);
            if (g.primeroDelBloque)
                dib.texto(gx + 6, yb + kSubbarra - 1 - h / 2, tituloBloqueEsquema(g.bloque), false);
            const double ysub = yb + kSubbarra;
            dib.linea(cable, yb + kTramo + kSimbolo, cable, ysub);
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
                cd.textoPia = dib.texto(cx + 6.4, ya + kSimbolo / 2, amperios(circ.pia), true, 270);
                dib.linea(cx + 2.5, ya + kSimbolo, cx + 2.5, ya + kSimbolo + 2.5);
                const double yt = yb + kTextos;
                cd.textoNombre = dib.textoVertical(cx + 2.5 - h / 2 - 0.2, yt, circ.nombre);
                cd.textoCables = dib.textoVertical(cx + 2.5 + h / 2 + 0.2, yt,
                                                   textoConductores(circ.conductores, circ.seccion));
                res.circuitos.append(cd);
            }
            if (i + 1 < hasta)
                gx += avance(g, m);
        }
        // The busbar of the row; the first one also takes the general switch's
        // wire, the others hang from the riser.
        const double inicio = inicios.size() > 1 ? kMontante : std::min(kPrimerGrupo + 2.5, bajada);
        const double fin = k == 0 ? std::max(ultimo, bajada) : ultimo;
        if (desde < hasta || k == 0)
            dib.linea(inicio, yb, fin, yb);
        if (k == 0 && bajada > inicio && bajada < fin)
            dib.punto(bajada, yb);
    }
    if (inicios.size() > 1) {
        const double ultimaBarra = kBarra + (inicios.size() - 1) * altoFila;
        dib.linea(kMontante, kBarra, kMontante, ultimaBarra);
        if (kMontante < bajada)
            dib.punto(kMontante, kBarra);
    }

    // ---- the picture's window and the title block at its edges
    d.SetWorldWindow(0, 0, ancho, alto);
    if (datos.conRecuadro)
        res.recuadro = ActivarRecuadro(d, datos.recuadro, fuenteTitulo);
    d.DeselectAllShapes();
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
