#include "memory/CalculoCortocircuito.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "memory/CuadroCircuitos.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace CalculoCortocircuito {

using CuadroCircuitos::Fila;

double resistividad20(Material m)
{
    return m == Material::Aluminio ? 1.0 / 35 : 1.0 / 56;
}

double resistividadCaliente(Material m, Aislamiento a)
{
    if (a == Aislamiento::Termoplastico)
        return m == Material::Aluminio ? 1.0 / 30 : 1.0 / 48;
    return m == Material::Aluminio ? 1.0 / 28 : 1.0 / 44;
}

Aislamiento aislamientoDe(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t.isEmpty())
        return Aislamiento::Termoestable;
    if (t.contains(QLatin1String("1000")) || t.contains(QLatin1String("0,6")) ||
        t.contains(QLatin1String("0.6")) || t.contains(QLatin1String("KV")) ||
        t.startsWith(QLatin1String("RZ")) || t.startsWith(QLatin1String("RV")) ||
        t.contains(QLatin1String("XLPE")))
        return Aislamiento::Termoestable;
    return Aislamiento::Termoplastico;
}

namespace {

// "3x150+1x95": groups of count x section joined by "+".
struct Grupo {
    int numero;
    double seccion;
};
QVector<Grupo> grupos(const QString& conductores)
{
    static const QRegularExpression re(QStringLiteral("(\\d+)\\s*[xX×]\\s*(\\d+(?:[.,]\\d+)?)"));
    QVector<Grupo> out;
    for (const QString& parte : conductores.split(QLatin1Char('+'))) {
        const auto m = re.match(parte);
        if (!m.hasMatch())
            continue;
        QString s = m.captured(2);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        const auto v = Numeros::leerDecimal(s);
        if (v && *v > 0)
            out.append({m.captured(1).toInt(), *v});
    }
    return out;
}

} // namespace

std::optional<double> seccionNeutro(const QString& conductores)
{
    const QVector<Grupo> g = grupos(conductores);
    // Three phases and a separate single conductor: the neutral.
    if (g.size() >= 2 && g[0].numero == 3 && g[1].numero == 1)
        return g[1].seccion;
    return std::nullopt;
}

std::optional<double> seccionFormula(const QString& conductores)
{
    const QVector<Grupo> g = grupos(conductores);
    if (g.isEmpty())
        return std::nullopt;
    return g[0].seccion;
}

std::optional<Dispositivo> dispositivoDe(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t == QLatin1String("B"))
        return Dispositivo::CurvaB;
    if (t == QLatin1String("C"))
        return Dispositivo::CurvaC;
    if (t == QLatin1String("D"))
        return Dispositivo::CurvaD;
    if (t == QLatin1String("GG"))
        return Dispositivo::FusibleGG;
    return std::nullopt;
}

QString textoDispositivo(Dispositivo d)
{
    switch (d) {
    case Dispositivo::CurvaB:
        return QStringLiteral("B");
    case Dispositivo::CurvaC:
        return QStringLiteral("C");
    case Dispositivo::CurvaD:
        return QStringLiteral("D");
    case Dispositivo::FusibleGG:
        break;
    }
    return QStringLiteral("gG");
}

QString nombreDispositivo(Dispositivo d)
{
    return d == Dispositivo::FusibleGG ? QStringLiteral("Fusible gG")
                                       : QStringLiteral("Curva ") + textoDispositivo(d);
}

int multiploDisparo(Dispositivo d)
{
    switch (d) {
    case Dispositivo::CurvaB:
        return 5;
    case Dispositivo::CurvaC:
        return 10;
    case Dispositivo::CurvaD:
        return 20;
    case Dispositivo::FusibleGG:
        break;
    }
    return 0;
}

Dispositivo dispositivoPorDefecto(int bloque)
{
    return bloque == 2 ? Dispositivo::FusibleGG : Dispositivo::CurvaC;
}

bool Protecciones::vacia() const
{
    if (!iccRed.trimmed().isEmpty())
        return false;
    for (int b = 0; b < 4; ++b) {
        if (!poderCorte[b].trimmed().isEmpty() || !sensibilidad[b].trimmed().isEmpty())
            return false;
        for (const QString& d : dispositivos[b])
            if (!d.trimmed().isEmpty())
                return false;
    }
    return true;
}

const ResultadoCircuito* Resultado::circuito(int bloque, int fila) const
{
    for (const ResultadoCuadro& c : cuadros)
        if (c.bloque == bloque)
            for (const ResultadoCircuito& r : c.circuitos)
                if (r.fila == fila)
                    return &r;
    return nullptr;
}

QString nombreCuadro(int bloque)
{
    return CuadroCircuitos::tituloBloque(bloque);
}

QString amperios(double a)
{
    return Numeros::formatear(a, QStringLiteral("0"));
}

QString kiloamperios(double a)
{
    return Numeros::formatear(a / 1000.0, QStringLiteral("0.00"));
}

namespace {

// " de las Instalaciones", as the circuit checks name the blocks.
QString deBloque(int bloque)
{
    switch (bloque) {
    case 1:
        return QStringLiteral(" de las Instalaciones");
    case 2:
        return QStringLiteral(" de las Derivaciones Individuales");
    case 3:
        return QStringLiteral(" de las Viviendas Tipo");
    default:
        return QStringLiteral(" de los Servicios Comunes");
    }
}

QString num(double v, const char* mascara = "0.##")
{
    return Numeros::formatear(v, QString::fromLatin1(mascara));
}

std::optional<double> decimal(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (auto v = Numeros::leerDecimal(t))
        return v;
    const double v = Numeros::Val(t);
    if (v > 0)
        return v;
    return std::nullopt;
}

// One conductor run: material, insulation, length (m), sections (mm²).
struct Tramo {
    Material material = Material::Cobre;
    Aislamiento aislamiento = Aislamiento::Termoestable;
    double longitud = 0;
    double seccion = 0;
    double neutro = 0;
    bool valido() const { return longitud > 0 && seccion > 0 && neutro > 0; }
    double factor() const { return longitud * (1.0 / seccion + 1.0 / neutro); }
    double r20() const { return valido() ? resistividad20(material) * factor() : 0.0; }
    double rCaliente() const
    {
        return valido() ? resistividadCaliente(material, aislamiento) * factor() : 0.0;
    }
};

Tramo tramo(Material m, const QString& seccion, const QString& conductores, const QString& longitud,
            const QString& aislamiento)
{
    Tramo t;
    t.material = m;
    t.aislamiento = aislamientoDe(aislamiento);
    t.longitud = Numeros::Val(longitud);
    // The formula is read only when it can tell something: a reduced
    // neutral ("+1x95") or the section of an empty cell.
    const std::optional<double> s = decimal(seccion);
    const bool formula = !s || conductores.contains(QLatin1Char('+'));
    const QVector<Grupo> g = formula ? grupos(conductores) : QVector<Grupo>();
    t.seccion = s ? *s : (g.isEmpty() ? 0.0 : g[0].seccion);
    t.neutro = g.size() >= 2 && g[0].numero == 3 && g[1].numero == 1 ? g[1].seccion : t.seccion;
    return t;
}

Tramo tramoFila(const Fila& f)
{
    return tramo(Material::Cobre, f[CuadroCircuitos::ColSeccion], f[CuadroCircuitos::ColConductores],
                 f[CuadroCircuitos::ColLongitud], f[CuadroCircuitos::ColAislamiento]);
}

bool hayCircuitos(const QVector<Fila>& filas)
{
    return std::any_of(filas.begin(), filas.end(), [](const Fila& f) { return hayCircuito(f); });
}

// The branch lines that feed the board of a block, in a building.
QVector<Tramo> derivacionesDe(int bloque, const QVector<Fila>& derivaciones, const QVector<Tramo>& tramos)
{
    QVector<Tramo> servicios, locales, viviendas, todas;
    for (int i = 0; i < derivaciones.size(); ++i) {
        const Tramo& t = tramos[i];
        if (!t.valido())
            continue;
        const QString nombre = derivaciones[i][CuadroCircuitos::ColNombre].toUpper();
        todas.append(t);
        if (nombre.contains(QLatin1String("SERVICIO")))
            servicios.append(t);
        else if (nombre.contains(QLatin1String("LOCAL")) || nombre.contains(QLatin1String("OFICINA")))
            locales.append(t);
        else
            viviendas.append(t);
    }
    QVector<Tramo> noServicios = locales + viviendas;
    if (noServicios.isEmpty())
        noServicios = todas;
    switch (bloque) {
    case 4:
        return servicios.isEmpty() ? todas : servicios;
    case 1:
        return locales.isEmpty() ? noServicios : locales;
    default:
        return viviendas.isEmpty() ? noServicios : viviendas;
    }
}

} // namespace

bool hayCircuito(const Fila& f)
{
    return !f[CuadroCircuitos::ColSeccion].trimmed().isEmpty() ||
           !f[CuadroCircuitos::ColLongitud].trimmed().isEmpty() ||
           !f[CuadroCircuitos::ColPIA].trimmed().isEmpty();
}

bool tension24V(const QString& descripcionUso, const CuadroCircuitos::Bloques& bloques)
{
    return descripcionUso.toUpper().contains(QLatin1String("VIVIENDA")) || hayCircuitos(bloques[2]);
}

Resultado calcular(const Entrada& e)
{
    Resultado r;
    const Memoria::Cajas& c = e.cajas;
    const double u = kFactor * kTension; // 184 V

    // The two fixed rows.
    const bool acometidaAl = e.mate && (*e.mate == 1 || *e.mate == 2)
                                 ? *e.mate == 2
                                 : c[7].trimmed().toUpper() == QLatin1String("AL");
    const Tramo acometida =
        tramo(acometidaAl ? Material::Aluminio : Material::Cobre, c[58], c[56], c[68], c[60]);
    const Tramo linea =
        tramo(c[13].trimmed().toUpper() == QLatin1String("AL") ? Material::Aluminio : Material::Cobre, c[59],
              c[57], c[69], c[61]);
    if (acometida.valido())
        r.rAcometida20 = acometida.r20();
    if (linea.valido())
        r.rLinea20 = linea.r20();
    double rAguas20 = acometida.r20();
    if (const auto red = decimal(e.protecciones.iccRed); red && *red > 0) {
        r.iccRed = *red;
        rAguas20 = u / (*red * 1000.0);
    }
    rAguas20 += linea.r20();
    const double rAguasCaliente = acometida.rCaliente() + linea.rCaliente();

    const QVector<Fila>& derivaciones = e.bloques[1];
    QVector<Tramo> tramosDerivacion;
    tramosDerivacion.reserve(derivaciones.size());
    for (const Fila& f : derivaciones)
        tramosDerivacion.append(tramoFila(f));
    r.edificio = std::any_of(tramosDerivacion.begin(), tramosDerivacion.end(),
                             [](const Tramo& t) { return t.valido(); });

    // The board the memory's PROTECCIÓN frame describes.
    const int cuadroMemoria = hayCircuitos(e.bloques[2]) ? 3 : 1;

    auto anadir = [&r](QStringList& donde, const QString& linea) {
        donde.append(linea);
        r.hallazgos.append(linea);
    };

    // The fuses of the C.G.P. protect the general supply line (or the
    // branch line of a single installation).
    const double fusibleCGP = Numeros::Val(c[10]);
    const double izLinea = Numeros::Val(c[65]);
    const QString nombreLinea = r.edificio ? QStringLiteral("la Línea General de Alimentación")
                                           : QStringLiteral("la Derivación Individual");
    QStringList generales;
    if (fusibleCGP > 0 && izLinea > 0 && fusibleCGP > 0.9 * izLinea)
        anadir(generales,
               QStringLiteral("- Los fusibles de la C.G.P. (In = %1 A) son mayores que 0,9 veces la "
                              "intensidad admisible de %2 (0,9 · Iz = %3 A).\n")
                   .arg(num(fusibleCGP), nombreLinea, num(0.9 * izLinea)));
    const double iga = Numeros::Val(c[16]);
    if (!r.edificio && iga > 0 && izLinea > 0 && iga > izLinea)
        anadir(generales, QStringLiteral("- El Interruptor General Automático (In = %1 A) es mayor que la "
                                         "intensidad admisible de la Derivación Individual (Iz = %2 A).\n")
                              .arg(num(iga), num(izLinea)));

    const int orden[] = {1, 4, 3, 2};
    for (const int bloque : orden) {
        const QVector<Fila>& filas = e.bloques[bloque - 1];
        if (!hayCircuitos(filas))
            continue;
        ResultadoCuadro cuadro;
        cuadro.bloque = bloque;
        cuadro.nombre = nombreCuadro(bloque);

        // The path to the start of the board.
        double r20 = rAguas20;
        double rCal = rAguasCaliente;
        if (r.edificio && bloque != 2) {
            const QVector<Tramo> der = derivacionesDe(bloque, derivaciones, tramosDerivacion);
            double menor = 0, mayor = 0;
            for (int i = 0; i < der.size(); ++i) {
                menor = i == 0 ? der[i].r20() : std::min(menor, der[i].r20());
                mayor = std::max(mayor, der[i].rCaliente());
            }
            r20 += menor;
            rCal += mayor;
        }
        if (r20 > 0) {
            cuadro.rMin20 = r20;
            cuadro.iccMax = u / r20;
            cuadro.iccRed = r.iccRed.has_value();
        }
        cuadro.rMaxCaliente = rCal;

        // Breaking capacity and sensitivity of the board's devices.
        if (bloque != 2) {
            const int i = bloque - 1;
            const QString pdc = bloque == cuadroMemoria ? c[17] : e.protecciones.poderCorte[i];
            const QString sens = bloque == cuadroMemoria ? c[19] : e.protecciones.sensibilidad[i];
            cuadro.datosMemoria = bloque == cuadroMemoria;
            const auto p = decimal(pdc);
            cuadro.poderCorte = p && *p > 0 ? *p : kPoderCorte;
            cuadro.poderCortePorDefecto = !(p && *p > 0);
            const auto s = decimal(sens);
            cuadro.sensibilidad = s && *s > 0 ? *s : kSensibilidad;
            cuadro.sensibilidadPorDefecto = !(s && *s > 0);
            if (*cuadro.poderCorte < kPoderCorteMinimo)
                anadir(cuadro.hallazgos,
                       QStringLiteral(
                           "- El poder de corte de los dispositivos del cuadro de %1 (%2 kA) es menor "
                           "que el mínimo de 4,5 kA.\n")
                           .arg(cuadro.nombre, num(*cuadro.poderCorte)));
            if (cuadro.iccMax && *cuadro.poderCorte * 1000.0 < *cuadro.iccMax)
                anadir(cuadro.hallazgos,
                       QStringLiteral(
                           "- El poder de corte de los dispositivos del cuadro de %1 (%2 kA) es menor "
                           "que su Icc máxima (%3 kA).\n")
                           .arg(cuadro.nombre, num(*cuadro.poderCorte), kiloamperios(*cuadro.iccMax)));
        }

        // Every circuit of the board.
        const QVector<QString>& guardados = e.protecciones.dispositivos[bloque - 1];
        for (int f = 1; f <= filas.size(); ++f) {
            const Fila& fila = filas[f - 1];
            if (!hayCircuito(fila))
                continue;
            ResultadoCircuito rc;
            rc.fila = f;
            rc.nombre = fila[CuadroCircuitos::ColNombre];
            const auto d = dispositivoDe(guardados.value(f - 1));
            rc.dispositivo = d.value_or(dispositivoPorDefecto(bloque));
            rc.dispositivoPorDefecto = !d.has_value();
            rc.ib = decimal(fila[CuadroCircuitos::ColIntensidad]).value_or(0);
            rc.in = Numeros::Val(fila[CuadroCircuitos::ColPIA]);
            rc.iz = Numeros::Val(fila[CuadroCircuitos::ColIMA]);
            const Tramo t = tramoFila(fila);
            const double rho = resistividadCaliente(t.material, t.aislamiento);
            if (t.valido() && rCal + t.rCaliente() > 0)
                rc.iccMin = u / (rCal + t.rCaliente());
            const int k = multiploDisparo(rc.dispositivo);
            auto donde = [f, bloque] {
                return QStringLiteral("circuito nº %1%2").arg(f).arg(deBloque(bloque));
            };
            if (k > 0 && rc.in > 0) {
                rc.kIn = k * rc.in;
                if (rc.iccMin && *rc.iccMin < *rc.kIn) {
                    rc.lmax =
                        std::max(0.0, (u / *rc.kIn - rCal) / (rho * (1.0 / t.seccion + 1.0 / t.neutro)));
                    anadir(rc.hallazgos,
                           QStringLiteral(
                               "- El %1 no queda protegido contra cortocircuitos: su Icc mínima (%2 A) "
                               "es menor que %3 · In (%4 A); con el PIA de curva %5 la longitud "
                               "máxima protegida es %6 m y tiene %7 m.\n")
                               .arg(donde(), amperios(*rc.iccMin))
                               .arg(k)
                               .arg(amperios(*rc.kIn), textoDispositivo(rc.dispositivo), num(*rc.lmax, "0.0"),
                                    num(t.longitud)));
                }
            }
            if (rc.dispositivo == Dispositivo::FusibleGG) {
                if (rc.in > 0 && rc.iz > 0 && rc.in > 0.9 * rc.iz)
                    anadir(rc.hallazgos,
                           QStringLiteral(
                               "- El fusible gG del %1 (In = %2 A) es mayor que 0,9 veces su intensidad "
                               "admisible (0,9 · Iz = %3 A).\n")
                               .arg(donde(), num(rc.in), num(0.9 * rc.iz)));
            } else if (rc.in > 0 && rc.iz > 0 && rc.in > rc.iz) {
                anadir(rc.hallazgos,
                       QStringLiteral("- En el %1 la intensidad del PIA (In = %2 A) es mayor que la "
                                      "admisible (Iz = %3 A).\n")
                           .arg(donde(), num(rc.in), num(rc.iz)));
                r.yaComprobados.append(rc.hallazgos.last());
            }
            if (rc.in > 0 && rc.ib > rc.in)
                anadir(rc.hallazgos,
                       QStringLiteral("- En el %1 la intensidad de cálculo (Ib = %2 A) es mayor que "
                                      "la de su protección (In = %3 A).\n")
                           .arg(donde(), num(rc.ib), num(rc.in)));
            cuadro.circuitos.append(rc);
        }
        r.cuadros.append(cuadro);
    }

    // Earthing: the least sensitive residual device sets the largest earth
    // resistance.
    r.tensionLimite = e.locales24V ? 24 : 50;
    for (const ResultadoCuadro& q : r.cuadros)
        if (q.sensibilidad)
            r.sensibilidadMayor = std::max(r.sensibilidadMayor.value_or(0), *q.sensibilidad);
    if (r.sensibilidadMayor)
        r.resistenciaMaxima = r.tensionLimite / (*r.sensibilidadMayor / 1000.0);
    if (const auto rt = decimal(e.resistencia))
        r.resistenciaTierra = *rt;
    if (r.resistenciaTierra && r.resistenciaMaxima && *r.resistenciaTierra > *r.resistenciaMaxima)
        r.hallazgos.append(
            QStringLiteral("- La resistencia de la tierra (%1 Ω) por la sensibilidad del diferencial "
                           "menos sensible (%2 mA) da %3 V, más de los %4 V admisibles: la "
                           "resistencia no puede pasar de %5 Ω.\n")
                .arg(num(*r.resistenciaTierra), num(*r.sensibilidadMayor),
                     num(*r.resistenciaTierra * *r.sensibilidadMayor / 1000.0))
                .arg(r.tensionLimite)
                .arg(num(*r.resistenciaMaxima)));
    return r;
}

std::optional<PrevisionCargas::Aviso> aviso(const Resultado& r)
{
    QStringList lineas = r.hallazgos;
    for (const QString& l : r.yaComprobados)
        lineas.removeOne(l);
    if (lineas.isEmpty())
        return std::nullopt;
    return PrevisionCargas::Aviso{
        QStringLiteral("Los cálculos de cortocircuito y protecciones señalan:\n\n") + lineas.join(QString()),
        QString::fromUtf8(kTituloAviso), Icono::Exclamacion};
}

QString tablaTexto(const Resultado& r)
{
    QStringList lineas{
        QStringLiteral("Cuadro\tCircuito\tIcc máx. (kA)\tIcc mín. (A)\tk·In (A)\tLmáx (m)\tHallazgos")};
    for (const ResultadoCuadro& q : r.cuadros) {
        lineas << QStringList{q.nombre,
                              QString(),
                              q.iccMax ? kiloamperios(*q.iccMax) : QStringLiteral("-"),
                              QString(),
                              QString(),
                              QString(),
                              QString::number(q.hallazgos.size())}
                      .join(QLatin1Char('\t'));
        for (const ResultadoCircuito& c : q.circuitos)
            lineas << QStringList{q.nombre,
                                  QStringLiteral("%1 %2").arg(c.fila).arg(c.nombre.trimmed()).trimmed(),
                                  QString(),
                                  c.iccMin ? amperios(*c.iccMin) : QStringLiteral("-"),
                                  c.kIn ? amperios(*c.kIn) : QStringLiteral("-"),
                                  c.lmax ? num(*c.lmax, "0.0") : QString(),
                                  QString::number(c.hallazgos.size())}
                          .join(QLatin1Char('\t'));
    }
    QString t = lineas.join(QLatin1Char('\n'));
    if (r.hayHallazgos()) {
        t += QStringLiteral("\n\n") + r.hallazgos.join(QString());
        t.chop(1);
    }
    return t;
}

// ------------------------------------------------------- table Protecciones

bool leer(Conexion& c, int id, Protecciones* p, QString* error)
{
    *p = Protecciones();
    Registros r;
    if (!conectar(
            c, r,
            QStringLiteral("Select Bloque, Circuito, Dispositivo, PoderCorte, Sensibilidad, IccRed from "
                           "Protecciones where idInstalacion=? Order by Bloque, Circuito"),
            false, {id})) {
        if (error)
            *error = r.ultimoError();
        return false;
    }
    for (; !r.eof(); r.MoveNext()) {
        const int bloque = r.campo(0).toInt();
        const int circuito = r.campo(1).toInt();
        if (bloque == 0) {
            p->iccRed = r.texto(5);
            continue;
        }
        if (bloque < 1 || bloque > 4)
            continue;
        const int i = bloque - 1;
        if (circuito == 0) {
            p->poderCorte[i] = r.texto(3);
            p->sensibilidad[i] = r.texto(4);
        } else if (circuito >= 1 && circuito <= CuadroCircuitos::kMaxCircuitos) {
            if (p->dispositivos[i].size() < circuito)
                p->dispositivos[i].resize(circuito);
            p->dispositivos[i][circuito - 1] = r.texto(2);
        }
    }
    return true;
}

void borrarFila(Protecciones& p, int bloque, int fila)
{
    if (bloque < 1 || bloque > 4 || fila < 1)
        return;
    QVector<QString>& d = p.dispositivos[bloque - 1];
    if (fila > d.size())
        return;
    if (fila <= CuadroCircuitos::kFilasPorPagina)
        d[fila - 1].clear();
    else
        d.removeAt(fila - 1);
}

void anadirFila(Protecciones& p, int bloque, int fila)
{
    if (bloque < 1 || bloque > 4 || fila < 1)
        return;
    QVector<QString>& d = p.dispositivos[bloque - 1];
    if (fila <= d.size())
        d[fila - 1].clear();
}

bool guardar(Conexion& c, int id, const Protecciones& p, QString* error)
{
    // Every row of the table in one step, named by its columns.
    const QStringList columnas = {QStringLiteral("idInstalacion"), QStringLiteral("Bloque"),
                                  QStringLiteral("Circuito"),      QStringLiteral("Dispositivo"),
                                  QStringLiteral("PoderCorte"),    QStringLiteral("Sensibilidad"),
                                  QStringLiteral("IccRed")};
    QVector<QVariantList> filas;
    auto fila = [&](int bloque, int circuito, const QString& d, const QString& pdc, const QString& s,
                    const QString& red) {
        auto valor = [](const QString& t) {
            return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
        };
        filas.append({id, bloque, circuito, valor(d), valor(pdc), valor(s), valor(red)});
    };
    if (!p.iccRed.trimmed().isEmpty())
        fila(0, 0, {}, {}, {}, p.iccRed);
    for (int b = 1; b <= 4; ++b) {
        const int i = b - 1;
        if (!p.poderCorte[i].trimmed().isEmpty() || !p.sensibilidad[i].trimmed().isEmpty())
            fila(b, 0, {}, p.poderCorte[i], p.sensibilidad[i], {});
        for (int f = 1; f <= std::min<int>(p.dispositivos[i].size(), CuadroCircuitos::kMaxCircuitos); ++f)
            if (!p.dispositivos[i][f - 1].trimmed().isEmpty())
                fila(b, f, p.dispositivos[i][f - 1], {}, {}, {});
    }
    return reemplazarFilas(c, QStringLiteral("Protecciones"), QStringLiteral("idInstalacion"), id, columnas,
                           filas, 110, error);
}

bool leerEntrada(Conexion& c, int id, Entrada* e, QString* error)
{
    *e = Entrada();
    Registros inst;
    if (!conectar(c, inst,
                  QStringLiteral("Select Resistencia, Descripcion from Instalaciones where idInstalacion=?"),
                  false, {id})) {
        *error = inst.ultimoError();
        return false;
    }
    if (inst.vacio()) {
        *error = QStringLiteral("No existe la instalación %1.").arg(id);
        return false;
    }
    e->resistencia = inst.texto(0);
    const QString descripcion = inst.texto(1);
    Memoria::Cargada fila;
    bool existe = false;
    if (!Memoria::leer(c, id, &fila, &existe)) {
        *error = QStringLiteral("No se pudo leer la memoria de la instalación %1.").arg(id);
        return false;
    }
    if (existe) {
        for (int n = 0; n < Memoria::kCajas; ++n)
            if (fila.cajas[n])
                e->cajas[n] = *fila.cajas[n];
        e->mate = fila.mate;
    }
    if (!CuadroCircuitos::leerBloques(c, id, &e->bloques, QStringLiteral("cortocircuito"))) {
        *error = QStringLiteral("No se pudo leer el cuadro de circuitos.");
        return false;
    }
    e->locales24V = tension24V(descripcion, e->bloques);
    return leer(c, id, &e->protecciones, error);
}

} // namespace CalculoCortocircuito
