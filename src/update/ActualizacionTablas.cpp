#include "update/ActualizacionTablas.h"

#include "core/Direcciones.h"
#include "core/Numeros.h"
#include "data/Ajustes.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Disco.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Actualizacion {

// The fields of one line: cut at every comma and padded to 15, with the
// number of fields the line really has.
struct Campos {
    QStringList f;
    int cuantos = 0;
};

namespace {

const QString kModulo = QStringLiteral("frmAviso");

// How a field becomes a value.
enum class Tipo {
    Texto,  // the text as it stands
    Numero, // read by its leading digits ("" is 0)
    Entero, // a whole number that must be there (a street's identifiers)
};

struct Columna {
    const char* nombre;
    int campo;
    Tipo tipo = Tipo::Texto;
    bool obligatoria = false; // a name that may not be empty (keys always are)
};

// One table keyword of the update files and the statements of its actions.
struct Definicion {
    const char* clave;
    const char* tabla;
    Fila fila;
    QVector<Columna> llave;            // the row's key: the WHERE of delete and change
    QVector<Columna> insertar;         // the columns of "A"
    QVector<Columna> cambiar;          // the columns "M" sets
    bool borrarEnAlta = true;          // "A" deletes the key's row first
    bool conBaja = true;               // "B" exists
    const char* numeroNuevo = nullptr; // "A" gives the row the next number of this column
};

const QVector<Definicion>& definiciones()
{
    static const QVector<Definicion> d = {
        {"Provincia",
         "PROVINCIA",
         Provincias,
         {{"CODPROVINC", 3}},
         {{"CODPROVINC", 3}, {"NOMPROVINC", 4, Tipo::Texto, true}, {"CODCOMAUT", 5}},
         {{"NOMPROVINC", 4, Tipo::Texto, true}, {"CODCOMAUT", 5}}},
        {"Municipio",
         "MUNICIPIO",
         Municipios,
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}},
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}, {"NOMMUNICIP", 5, Tipo::Texto, true}, {"CODPOSTNUM", 6}},
         {{"NOMMUNICIP", 5, Tipo::Texto, true}, {"CODPOSTNUM", 6}}},
        {"Localidad",
         "LOCALIDAD",
         Localidades,
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}, {"CODLOCALID", 5}},
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}, {"CODLOCALID", 5}, {"NOMLOCALID", 6, Tipo::Texto, true}},
         {{"NOMLOCALID", 6, Tipo::Texto, true}}},
        {"Suministradora",
         "SUMINISTRADORA",
         Suministradoras,
         {{"C8_CODSUMPROV_CODSUMNUM", 3}},
         {{"C8_CODSUMPROV_CODSUMNUM", 3}, {"C8_SOCNOMBRE", 4, Tipo::Texto, true}},
         {{"C8_SOCNOMBRE", 4, Tipo::Texto, true}},
         false,
         true,
         "idSuministradora"},
        {"Calles",
         "CALLES",
         Calles,
         {{"IdProvincia", 3, Tipo::Entero},
          {"IdMunicipio", 4, Tipo::Entero},
          {"IdLocalidad", 5, Tipo::Entero},
          {"IdCalle", 6, Tipo::Entero}},
         {{"IdProvincia", 3, Tipo::Entero},
          {"IdMunicipio", 4, Tipo::Entero},
          {"IdLocalidad", 5, Tipo::Entero},
          {"IdCalle", 6, Tipo::Entero},
          {"Calle", 7, Tipo::Texto, true},
          {"Tipo", 8}},
         {{"Calle", 7, Tipo::Texto, true}, {"Tipo", 8}}},
        {"Categorias",
         "Categorias",
         TiposInstalacion,
         {{"CodigoTipo", 3}},
         {{"CodigoTipo", 3}, {"Tipo", 4, Tipo::Texto, true}, {"NumeroTipo", 5}},
         {{"Tipo", 4, Tipo::Texto, true}},
         true,
         false},
        {"Tipos",
         "TiposInstalacion",
         TiposInstalacion,
         {{"LETRAGRUPO", 3}, {"CODIGOTIPO", 4}},
         {{"LETRAGRUPO", 3},
          {"CODIGOTIPO", 4},
          {"CODIGOUSO", 5},
          {"DESCRIPCION", 6, Tipo::Texto, true},
          {"VALORD", 7},
          {"VALORH", 8},
          {"COMPARA", 9},
          {"RESTRIC", 10},
          {"MTD", 11},
          {"PROY", 12},
          {"OCA", 13},
          {"NumeroTipo", 14, Tipo::Numero}},
         {{"CODIGOUSO", 5},
          {"DESCRIPCION", 6, Tipo::Texto, true},
          {"VALORD", 7},
          {"VALORH", 8},
          {"COMPARA", 9},
          {"RESTRIC", 10},
          {"MTD", 11},
          {"PROY", 12},
          {"OCA", 13},
          {"NumeroTipo", 14, Tipo::Numero}}},
        {"Usos",
         "Usos",
         TiposInstalacion,
         {{"LETRAGRUPO", 3}, {"CODIGOTIPO", 4, Tipo::Numero}, {"CODIGOUSO", 5}},
         {{"LETRAGRUPO", 3},
          {"CODIGOTIPO", 4, Tipo::Numero},
          {"CODIGOUSO", 5},
          {"DESCRIPCION", 6, Tipo::Texto, true},
          {"NUMEROTIPO", 7, Tipo::Numero}},
         {{"DESCRIPCION", 6, Tipo::Texto, true}}},
    };
    return d;
}

const Definicion* definicion(const QString& clave)
{
    for (const Definicion& d : definiciones())
        if (clave == QLatin1String(d.clave))
            return &d;
    return nullptr;
}

QString condicion(const Definicion& d)
{
    QStringList partes;
    for (const Columna& c : d.llave)
        partes << QLatin1String(c.nombre) + QStringLiteral("=?");
    return partes.join(QStringLiteral(" AND "));
}

QString sqlBorrar(const Definicion& d)
{
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(d.tabla), condicion(d));
}

QString sqlInsertar(const Definicion& d)
{
    QStringList columnas, marcas;
    if (d.numeroNuevo) {
        // A row the form lists by its number: the next one of the table.
        columnas << QLatin1String(d.numeroNuevo);
        marcas << QStringLiteral("(SELECT COALESCE(MAX(%1),0)+1 FROM %2)")
                      .arg(QLatin1String(d.numeroNuevo), QLatin1String(d.tabla));
    }
    for (const Columna& c : d.insertar) {
        columnas << QLatin1String(c.nombre);
        marcas << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(d.tabla), columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
}

QString sqlCambiar(const Definicion& d)
{
    QStringList sets;
    for (const Columna& c : d.cambiar)
        sets << QLatin1String(c.nombre) + QStringLiteral("=?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(QLatin1String(d.tabla), sets.join(QLatin1Char(',')), condicion(d));
}

// The value of a field for its column; false with the reason when a street
// identifier is not a whole number.
bool valor(const Columna& c, const QStringList& campos, QVariant* v, QString* error)
{
    const QString texto = campos.value(c.campo);
    switch (c.tipo) {
    case Tipo::Texto:
        // An empty field is empty text, never Null.
        *v = texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
        return true;
    case Tipo::Numero: {
        const double n = Numeros::Val(texto);
        if (n == std::floor(n) && std::fabs(n) < 9e15)
            *v = static_cast<qlonglong>(n);
        else
            *v = n;
        return true;
    }
    case Tipo::Entero: {
        bool ok = false;
        const qlonglong n = texto.trimmed().toLongLong(&ok);
        if (!ok) {
            *error = QCoreApplication::translate("Actualizacion", "El campo %1 (%2) no es un número: \"%3\"")
                         .arg(c.campo)
                         .arg(QLatin1String(c.nombre), texto);
            return false;
        }
        *v = n;
        return true;
    }
    }
    return false;
}

bool valores(const QVector<Columna>& columnas, const QStringList& campos, QVariantList* v, QString* error)
{
    for (const Columna& c : columnas) {
        QVariant x;
        if (!valor(c, campos, &x, error))
            return false;
        *v << x;
    }
    return true;
}

// The values one statement of a line takes, in order: the key for a delete,
// the row for an insert, the changed columns and then the key for a change.
bool valoresSentencia(const QString& sentencia, const Definicion& d, const QStringList& campos,
                      QVariantList* v, QString* error)
{
    if (sentencia.startsWith(QLatin1String("DELETE")))
        return valores(d.llave, campos, v, error);
    if (sentencia.startsWith(QLatin1String("INSERT")))
        return valores(d.insertar, campos, v, error);
    return valores(d.cambiar, campos, v, error) && valores(d.llave, campos, v, error);
}

// A failed statement's reason, in Spanish (the engine's words go to the
// error log); a full disk is said as such.
QString textoError(const QSqlQuery& q, Motor motor = Motor::SQLite)
{
    QString t = Dialecto::error(motor, q.lastError()).descripcion;
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1); // the callers end the sentence
    return t;
}

// Splits a line at every comma; nullopt when it has more than 15 fields.
std::optional<Campos> campos(const QString& linea)
{
    Campos c;
    c.f = linea.split(QLatin1Char(','));
    c.cuantos = c.f.size();
    if (c.cuantos > kCamposMaximos)
        return std::nullopt;
    while (c.f.size() < kCamposMaximos)
        c.f << QStringLiteral("");
    return c;
}

// One line's text: UTF-8 when it is valid UTF-8, otherwise Latin-1 (the
// single-byte files of older servers).
QString decodificar(const QByteArray& datos)
{
    // An invalid sequence shows as U+FFFD; a line that really holds U+FFFD
    // (EF BF BD) is valid UTF-8 all the same.
    QString texto = QString::fromUtf8(datos);
    if (!texto.contains(QChar::ReplacementCharacter) ||
        texto.count(QChar::ReplacementCharacter) == datos.count("\xEF\xBF\xBD"))
        return texto;
    return QString::fromLatin1(datos);
}

// The columns a table's action reads.
QVector<Columna> columnasDe(const Definicion& d, const QString& accion)
{
    QVector<Columna> r = d.llave;
    if (accion == QLatin1String("A"))
        r += d.insertar;
    else if (accion == QLatin1String("M"))
        r += d.cambiar;
    return r;
}

// A line must have the fields its table and action read, each key and name
// filled in, and nothing after them: a name cut by a comma would otherwise
// shift every later value into the wrong column.
bool comprobarForma(const Definicion& d, const QString& accion, const Campos& c, QString* error)
{
    const QVector<Columna> cols = columnasDe(d, accion);
    int necesarios = 0;
    for (const Columna& col : cols)
        necesarios = std::max(necesarios, col.campo + 1);
    if (c.cuantos < necesarios) {
        *error = QCoreApplication::translate("Actualizacion",
                                             "tiene %1 campos y una línea \"%2\" de %3 necesita %4")
                     .arg(c.cuantos)
                     .arg(accion, QLatin1String(d.clave))
                     .arg(necesarios);
        return false;
    }
    for (int i = necesarios; i < c.cuantos; ++i) {
        if (!c.f[i].trimmed().isEmpty()) {
            *error =
                QCoreApplication::translate(
                    "Actualizacion", "tiene %1 campos y una línea \"%2\" de %3 lleva %4 (¿una coma dentro "
                                     "de un valor?)")
                    .arg(c.cuantos)
                    .arg(accion, QLatin1String(d.clave))
                    .arg(necesarios);
            return false;
        }
    }
    for (const Columna& col : cols) {
        const bool clave = std::any_of(d.llave.begin(), d.llave.end(),
                                       [&](const Columna& k) { return k.campo == col.campo; });
        if ((clave || col.obligatoria) && c.f[col.campo].trimmed().isEmpty()) {
            *error = QCoreApplication::translate("Actualizacion", "el campo %1 (%2) está vacío")
                         .arg(col.campo)
                         .arg(QLatin1String(col.nombre));
            return false;
        }
    }
    return true;
}

// On a server the lines of a file travel in bulk: a run of consecutive lines
// of one table and action is one statement (a delete and an insert for an
// addition that replaces) whose values go as arrays, one a column, so that
// a file costs a round trip or two whatever its length. Each statement
// carries at most this many lines.
constexpr int kLineasPorSentencia = 500;

// A value as an element of a server array in text form.
QString textoElemento(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

// The values of one column for the lines of a run as a server array in
// text form, every element quoted: {"48","20"}. The fields were checked when
// the file was read.
QString arregloDe(const Columna& c, const std::vector<const QStringList*>& filas)
{
    QString a = QStringLiteral("{");
    for (size_t i = 0; i < filas.size(); ++i) {
        QVariant v;
        QString error;
        valor(c, *filas[i], &v, &error);
        if (i > 0)
            a += QLatin1Char(',');
        a += QLatin1Char('"');
        for (const QChar ch : textoElemento(v)) {
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
                a += QLatin1Char('\\');
            a += ch;
        }
        a += QLatin1Char('"');
    }
    return a + QLatin1Char('}');
}

// A row's key as the program compares it (the values as they are written).
QString claveDe(const Definicion& d, const QStringList& campos)
{
    QStringList partes;
    for (const Columna& c : d.llave) {
        QVariant v;
        QString error;
        valor(c, campos, &v, &error);
        partes << textoElemento(v);
    }
    return partes.join(QChar(0x1f));
}

struct SentenciaBloque {
    QString sql;
    QVariantList valores;
};

// The statements of a run of lines of one table and action, in the order
// they run. Line after line, an addition that replaces or a change of a row
// met again later in the run is undone by the later one: only the last line
// of each key goes into the insert or the change.
QVector<SentenciaBloque> sentenciasBloque(const Definicion& d, const QString& accion,
                                          const std::vector<const QStringList*>& filas)
{
    const QString tabla = QLatin1String(d.tabla);
    auto nombres = [](const QVector<Columna>& cols, const QString& prefijo) {
        QStringList r;
        for (const Columna& c : cols)
            r << prefijo + QLatin1String(c.nombre);
        return r.join(QLatin1Char(','));
    };
    auto arreglos = [&](const QVector<Columna>& cols, const std::vector<const QStringList*>& f,
                        QVariantList* valores) {
        QStringList partes;
        for (const Columna& c : cols) {
            partes << QStringLiteral("CAST(? AS %1[])")
                          .arg(Dialecto::tipoServidor(tabla, QLatin1String(c.nombre)));
            *valores << arregloDe(c, f);
        }
        return QStringLiteral("unnest(%1)").arg(partes.join(QLatin1Char(',')));
    };
    auto ultimas = [&] {
        std::vector<const QStringList*> r;
        QSet<QString> vistas;
        for (auto it = filas.rbegin(); it != filas.rend(); ++it)
            if (const QString k = claveDe(d, **it); !vistas.contains(k)) {
                vistas.insert(k);
                r.push_back(*it);
            }
        std::reverse(r.begin(), r.end());
        return r;
    };
    QVector<SentenciaBloque> r;
    const bool alta = accion == QLatin1String("A");
    if (accion == QLatin1String("B") || (alta && d.borrarEnAlta)) {
        SentenciaBloque s;
        s.sql = QStringLiteral("DELETE FROM %1 WHERE (%2) IN (SELECT * FROM %3)")
                    .arg(tabla, nombres(d.llave, QString()), arreglos(d.llave, filas, &s.valores));
        r << s;
    }
    if (alta) {
        SentenciaBloque s;
        if (d.numeroNuevo && !d.borrarEnAlta) {
            // Each row the next number of the table, in the order of the lines.
            QStringList alias;
            for (int i = 0; i < d.insertar.size(); ++i)
                alias << QStringLiteral("u.v%1").arg(i + 1);
            s.sql =
                QStringLiteral("INSERT INTO %1 (%2,%3) SELECT (SELECT COALESCE(MAX(%2),0) FROM %1) + u.n, %4 "
                               "FROM %5 WITH ORDINALITY AS u(%6,n)")
                    .arg(tabla, QLatin1String(d.numeroNuevo), nombres(d.insertar, QString()),
                         alias.join(QLatin1Char(',')), arreglos(d.insertar, filas, &s.valores),
                         alias.join(QLatin1Char(',')).remove(QStringLiteral("u.")));
        } else {
            s.sql =
                QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM %3")
                    .arg(tabla, nombres(d.insertar, QString()), arreglos(d.insertar, ultimas(), &s.valores));
        }
        r << s;
    }
    if (accion == QLatin1String("M")) {
        SentenciaBloque s;
        QStringList sets, alias, donde;
        for (int i = 0; i < d.cambiar.size(); ++i) {
            sets << QStringLiteral("%1=u.v%2").arg(QLatin1String(d.cambiar[i].nombre)).arg(i + 1);
            alias << QStringLiteral("v%1").arg(i + 1);
        }
        for (int i = 0; i < d.llave.size(); ++i) {
            donde << QStringLiteral("%1.%2=u.k%3").arg(tabla, QLatin1String(d.llave[i].nombre)).arg(i + 1);
            alias << QStringLiteral("k%1").arg(i + 1);
        }
        const std::vector<const QStringList*> f = ultimas();
        const QString cambios = arreglos(d.cambiar + d.llave, f, &s.valores);
        s.sql = QStringLiteral("UPDATE %1 SET %2 FROM %3 AS u(%4) WHERE %5")
                    .arg(tabla, sets.join(QLatin1Char(',')), cambios, alias.join(QLatin1Char(',')),
                         donde.join(QStringLiteral(" AND ")));
        r << s;
    }
    return r;
}

} // namespace

QString nombreFichero(int numero)
{
    return marcaFichero(numero) + QStringLiteral(".txt");
}

QString marcaFichero(int numero)
{
    return QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0'));
}

int numeroFichero(const QString& nombreORuta)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{5,8})\\.txt$"));
    const auto m = re.match(QFileInfo(nombreORuta).fileName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int primerFichero(const QVariant& ultimaActualizacion)
{
    if (ultimaActualizacion.isNull() || ultimaActualizacion.toString().isEmpty())
        return 1;
    const double n = Numeros::Val(ultimaActualizacion.toString());
    if (n < 0)
        return 1;
    if (n >= kNumeroMaximo)
        return kNumeroMaximo + 1;
    return static_cast<int>(n) + 1;
}

QString direccionPorDefecto()
{
    return QStringLiteral("https://actualizaciones-industria.example/html/dorvan/");
}

QString direccionBase()
{
    return Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                         QStringLiteral("DireccionActualizacion"), direccionPorDefecto());
}

void ponerDireccionBase(const QString& direccion)
{
    Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                     QStringLiteral("DireccionActualizacion"), direccion);
}

bool direccionValida(const QString& direccion, QString* motivo)
{
    return Direcciones::comprobar(
        direccion, QCoreApplication::translate("Actualizacion", "La dirección de actualización"), true,
        motivo);
}

QString carpetaTemporal()
{
    return Rutas::subcarpeta(QStringLiteral("Temporal"));
}

QStringList ficherosPendientes(const QString& carpeta)
{
    QDir dir(carpeta);
    QStringList r;
    const QStringList nombres =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : nombres)
        r << dir.filePath(n);
    return r;
}

std::optional<QDate> leerFecha(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QStringList nombresFilas()
{
    return {QCoreApplication::translate("Actualizacion", "Provincias"),
            QCoreApplication::translate("Actualizacion", "Municipios"),
            QCoreApplication::translate("Actualizacion", "Localidades"),
            QCoreApplication::translate("Actualizacion", "Suministradoras"),
            QCoreApplication::translate("Actualizacion", "Tipos Instalación"),
            QCoreApplication::translate("Actualizacion", "Calles")};
}

QStringList nombresColumnas()
{
    return {QCoreApplication::translate("Actualizacion", "Altas"),
            QCoreApplication::translate("Actualizacion", "Bajas"),
            QCoreApplication::translate("Actualizacion", "Cambios")};
}

void Estadisticas::sumar(const Estadisticas& otra)
{
    for (int f = 0; f < kNumFilas; ++f)
        for (int c = 0; c < kNumColumnas; ++c)
            celdas[f][c] += otra.celdas[f][c];
}

int Estadisticas::total() const
{
    int t = 0;
    for (const auto& fila : celdas)
        for (int v : fila)
            t += v;
    return t;
}

QString textoEstadisticas(const Estadisticas& e)
{
    const QStringList filas = nombresFilas();
    const QStringList columnas = nombresColumnas();
    QString t = QStringLiteral("%1").arg(QString(), -18);
    for (const QString& c : columnas)
        t += QStringLiteral("%1").arg(c, 9);
    for (int f = 0; f < kNumFilas; ++f) {
        t += QLatin1Char('\n') + QStringLiteral("%1").arg(filas[f], -18);
        for (int c = 0; c < kNumColumnas; ++c)
            t += QStringLiteral("%1").arg(e(f, c), 9);
    }
    return t;
}

QStringList sentenciasDe(const QString& clave, const QString& accion)
{
    const Definicion* d = definicion(clave);
    if (!d)
        return {};
    if (accion == QLatin1String("A"))
        return d->borrarEnAlta ? QStringList{sqlBorrar(*d), sqlInsertar(*d)} : QStringList{sqlInsertar(*d)};
    if (accion == QLatin1String("B"))
        return d->conBaja ? QStringList{sqlBorrar(*d)} : QStringList{};
    if (accion == QLatin1String("M"))
        return {sqlCambiar(*d)};
    return {};
}

QStringList sentenciasIndices()
{
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS PROVINCIA_Codigo ON PROVINCIA (CODPROVINC)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS MUNICIPIO_Codigo ON MUNICIPIO (CODPROVINC, CODMUNICIP)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS LOCALIDAD_Codigo ON LOCALIDAD (CODPROVINC, CODMUNICIP, CODLOCALID)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS CALLES_Calle ON CALLES (IdProvincia, IdMunicipio, "
                       "IdLocalidad, IdCalle)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS SUMINISTRADORA_Codigo ON SUMINISTRADORA (C8_CODSUMPROV_CODSUMNUM)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Categorias_Codigo ON Categorias (CodigoTipo)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS TiposInstalacion_Codigo ON TiposInstalacion (LETRAGRUPO, "
                       "CODIGOTIPO)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Usos_Codigo ON Usos (LETRAGRUPO, CODIGOTIPO, CODIGOUSO)"),
    };
}

// ---------------------------------------------------------------- Aplicador

// The statements of one file, each prepared the first time a line needs it.
// The error of the last statement that failed is kept, to tell a fault of
// the line from one that ends the transaction.
struct Aplicador::Sentencias {
    explicit Sentencias(QSqlDatabase db) : m_db(db) {}

    QSqlQuery* consulta(const QString& sql, QString* error)
    {
        auto it = m_consultas.find(sql);
        if (it == m_consultas.end()) {
            auto q = std::make_unique<QSqlQuery>(m_db);
            if (!q->prepare(sql)) {
                m_error = q->lastError();
                *error = textoError(*q);
                return nullptr;
            }
            it = m_consultas.emplace(sql, std::move(q)).first;
        }
        return it->second.get();
    }

    QSqlDatabase m_db;
    QSqlError m_error;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_consultas;
};

Aplicador::Aplicador(const QString& archivoBD) : m_archivo(archivoBD) {}

Aplicador::~Aplicador() = default;

bool Aplicador::iniciar(QString* error)
{
    auto fallo = [&](const QString& motivo, int paso) {
        RegistrarError({-2147467259, motivo},
                       QStringLiteral("No se ha podido abrir la conexión con la base de datos"), kModulo,
                       QStringLiteral("AbreConexion"), paso, false);
        if (error)
            *error = QCoreApplication::translate("Actualizacion",
                                                 "No se ha podido abrir la conexión con la base de datos: %1")
                         .arg(motivo);
        return false;
    };
    if (!(m_archivo.isEmpty() ? m_con.abrirActual(true) : m_con.abrir(m_archivo, true)))
        return fallo(m_con.ultimoError(), 10);
    // On a server the key indexes are counted by the same query: they are
    // only created when one is missing.
    const bool servidor = m_con.motor() == Motor::PostgreSQL;
    QString sql = QStringLiteral("SELECT FechaActualizacion, UltimaActualizacion FROM Empresa");
    QVariantList indices;
    if (servidor) {
        QStringList marcas;
        for (const QString& s : sentenciasIndices()) {
            indices << s.section(QLatin1Char(' '), 5, 5).toLower();
            marcas << QStringLiteral("?");
        }
        sql =
            QStringLiteral("SELECT FechaActualizacion, UltimaActualizacion, (SELECT count(*) FROM pg_indexes "
                           "WHERE schemaname = current_schema() AND indexname IN (%1)) FROM Empresa")
                .arg(marcas.join(QLatin1Char(',')));
    }
    m_limite = fechaInicial();
    m_numeroGuardado = 0;
    bool hay = false;
    bool conIndices = false;
    QString motivo;
    const bool leida = recorrerSql(
        m_con, sql, indices,
        [&](const FilasSql& f) {
            if (hay)
                return;
            hay = true;
            if (!f.value(0).isNull()) {
                const QDate d = QDate::fromString(f.value(0).toString().left(10), Qt::ISODate);
                if (d.isValid())
                    m_limite = d;
            }
            m_numeroGuardado = primerFichero(f.value(1)) - 1;
            conIndices = servidor && f.value(2).toLongLong() == indices.size();
        },
        &motivo);
    if (!leida)
        return fallo(motivo, 20);
    if (conIndices)
        return true;
    QSqlQuery q(m_con.db());
    for (const QString& s : sentenciasIndices())
        if (!q.exec(s))
            return fallo(textoError(q, m_con.motor()), 30);
    return true;
}

QStringList Aplicador::porAplicar(const QString& carpeta, QStringList* yaAplicados) const
{
    QStringList r;
    std::map<int, QString> numerados;
    for (const QString& ruta : ficherosPendientes(carpeta))
        if (const int n = numeroFichero(ruta); n > 0)
            numerados.emplace(n, ruta);
    int siguiente = m_numeroGuardado + 1;
    for (const auto& [n, ruta] : numerados) {
        if (n <= m_numeroGuardado) {
            if (yaAplicados)
                *yaAplicados << ruta;
        } else if (n == siguiente) {
            r << ruta;
            ++siguiente;
        } else {
            break; // a gap: what follows waits for the missing number
        }
    }
    return r;
}

// A line that passed every check, with what it does.
struct Aplicador::LineaValida {
    int numero = 0; // in the file, from 1
    const Definicion* def = nullptr;
    int columna = 0; // Altas, Bajas, Cambios
    QStringList sql;
    QStringList f;
};

namespace {

// How one line of a file reads once checked.
enum class Lectura {
    Vacia,       // blank, or only a date: nothing to run
    Saltada,     // skipped by design (older than the last update, "B" where none)
    Aplicable,   // to run
    Rechazada,   // refused: the file is not applied
    NoEsFichero, // not an update line at all
};

QString noEsFichero(const QString& nombre, const QString& porQue)
{
    return QCoreApplication::translate("Actualizacion",
                                       "El fichero %1 no es un fichero de actualización: %2.")
        .arg(nombre, porQue);
}

int largoDe(const Columna& c)
{
    return qstrcmp(c.nombre, "C8_CODSUMPROV_CODSUMNUM") == 0 ? 11 : kLargoTexto;
}

// Every value the line gives its columns: no NUL, no longer than its column,
// street identifiers whole numbers.
bool comprobarValores(const Definicion& d, const QString& accion, const Campos& c, QString* error)
{
    for (const Columna& col : columnasDe(d, accion)) {
        const QString& texto = c.f[col.campo];
        if (texto.contains(QChar(0))) {
            *error =
                QCoreApplication::translate("Actualizacion", "el campo %1 (%2) contiene un carácter nulo")
                    .arg(col.campo)
                    .arg(QLatin1String(col.nombre));
            return false;
        }
        if (col.tipo == Tipo::Texto && texto.size() > largoDe(col)) {
            *error = QCoreApplication::translate(
                         "Actualizacion", "el campo %1 (%2) tiene %3 caracteres y la columna admite %4")
                         .arg(col.campo)
                         .arg(QLatin1String(col.nombre))
                         .arg(texto.size())
                         .arg(largoDe(col));
            return false;
        }
        QVariant v;
        if (!valor(col, c.f, &v, error))
            return false;
    }
    return true;
}

// A line longer than this cannot hold fifteen values of their columns.
constexpr qint64 kLargoLinea = 64 * 1024;

// Reads one line without its end; false at the end of the file. A line
// longer than kLargoLinea comes back cut, with *larga set.
bool leerLinea(QFile& f, QByteArray* linea, bool* larga)
{
    if (f.atEnd())
        return false;
    QByteArray bruto = f.readLine(kLargoLinea + 2);
    *larga = false;
    if (bruto.isEmpty())
        return false;
    if (bruto.endsWith('\n')) {
        bruto.chop(1);
    } else if (!f.atEnd()) {
        *larga = true;
        // The rest of the long line is passed over, a piece at a time.
        while (!f.atEnd()) {
            const QByteArray resto = f.readLine(kLargoLinea);
            if (resto.isEmpty() || resto.endsWith('\n'))
                break;
        }
    }
    if (bruto.endsWith('\r'))
        bruto.chop(1);
    *linea = bruto;
    return true;
}

// The reason of a failed statement, a full disk said as such (SQLITE_FULL,
// an I/O error with the data folder out of room, PostgreSQL's disk_full).
} // namespace

bool esFicheroActualizacion(const QString& ruta, QString* motivo)
{
    const QString nombre = QFileInfo(ruta).fileName();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        *motivo = QCoreApplication::translate("Actualizacion", "No se puede leer el fichero %1: %2.")
                      .arg(nombre, f.errorString());
        return false;
    }
    int fechadas = 0;
    QByteArray bruto;
    bool larga = false;
    for (int i = 1; leerLinea(f, &bruto, &larga); ++i) {
        if (bruto.contains('\0')) {
            *motivo = noEsFichero(
                nombre,
                QCoreApplication::translate("Actualizacion", "la línea %1 contiene un carácter nulo").arg(i));
            return false;
        }
        const QString linea = decodificar(bruto);
        if (linea.trimmed().isEmpty())
            continue;
        if (!leerFecha(linea.section(QLatin1Char(','), 0, 0))) {
            *motivo = noEsFichero(
                nombre,
                QCoreApplication::translate("Actualizacion", "la línea %1 no empieza por una fecha").arg(i));
            return false;
        }
        ++fechadas;
    }
    if (f.error() != QFileDevice::NoError) {
        *motivo = QCoreApplication::translate("Actualizacion", "No se puede leer el fichero %1: %2.")
                      .arg(nombre, f.errorString());
        return false;
    }
    if (fechadas == 0) {
        *motivo = noEsFichero(nombre,
                              QCoreApplication::translate("Actualizacion", "no tiene ninguna línea fechada"));
        return false;
    }
    return true;
}

bool Aplicador::aplicarLinea(Sentencias& s, const LineaValida& l, QString* error)
{
    // Each statement with its own values: the key for a delete, the row for
    // an insert, the changed columns and then the key for a change.
    for (const QString& sentencia : l.sql) {
        QSqlQuery* q = s.consulta(sentencia, error);
        if (!q)
            return false;
        QVariantList v;
        if (!valoresSentencia(sentencia, *l.def, l.f, &v, error))
            return false;
        for (const QVariant& x : std::as_const(v))
            q->addBindValue(x);
        if (!q->exec()) {
            *error = textoError(*q);
            s.m_error = q->lastError();
            return false;
        }
    }
    return true;
}

bool Aplicador::enviarTanda(const std::vector<LineaValida>& lineas, size_t desde, size_t hasta, int tanda,
                            QString* error)
{
    std::vector<const QStringList*> filas;
    filas.reserve(hasta - desde);
    for (size_t k = desde; k < hasta; ++k)
        filas.push_back(&lineas[k].f);
    const LineaValida& l = lineas[desde];
    for (const SentenciaBloque& s : sentenciasBloque(*l.def, l.f[2], filas))
        if (!enviarSql(m_con, s.sql, s.valores, 35, tanda, error))
            return false;
    return true;
}

int Aplicador::buscarLineaRechazada(const std::vector<LineaValida>& lineas, size_t hasta, QString* motivo)
{
    // The lines up to the refused run, each with its own statements, in a
    // transaction that never commits; the first that fails is the one.
    Transaccion t(m_con);
    if (!t.iniciada())
        return 0;
    for (size_t k = 0; k < hasta; ++k) {
        const LineaValida& l = lineas[k];
        for (const QString& sentencia : l.sql) {
            QVariantList v;
            QString error;
            if (!valoresSentencia(sentencia, *l.def, l.f, &v, &error) ||
                !enviarSql(m_con, sentencia, v, 35, static_cast<int>(k), &error))
                return 0;
        }
    }
    QSqlError fallo;
    if (m_con.recogerPg(&fallo) || m_con.perdida())
        return 0;
    const std::optional<Conexion::Marca> m = m_con.marcaFallida();
    if (!m || m->paso != 35 || m->vale < 0 || static_cast<size_t>(m->vale) >= hasta)
        return 0;
    *motivo = Dialecto::error(Motor::PostgreSQL, fallo).descripcion;
    return lineas[static_cast<size_t>(m->vale)].numero;
}

ResultadoFichero Aplicador::aplicarFichero(const QString& ruta, bool borrar,
                                           const std::function<void(int)>& progreso)
{
    ResultadoFichero r;
    const QString nombre = QFileInfo(ruta).fileName();
    const QString conservado =
        QCoreApplication::translate("Actualizacion", " No se ha aplicado nada del fichero y se conserva.");
    auto falloFichero = [&](qint32 numero, const QString& motivo, int paso) {
        r.error = motivo;
        r.lineasAplicadas = 0;
        RegistrarError({numero, motivo}, motivo, kModulo, QStringLiteral("procesar"), paso, true,
                       &r.registrado);
        return r;
    };
    auto cancelado = [&] {
        r.cancelado = true;
        r.lineasAplicadas = 0;
        r.error = QCoreApplication::translate(
                      "Actualizacion", "Actualización cancelada: no se ha aplicado nada del fichero %1.")
                      .arg(nombre);
        return r;
    };

    // Read line by line: the memory taken grows with the lines to apply only.
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return falloFichero(53,
                            QCoreApplication::translate(
                                "Actualizacion", "No se puede leer el fichero %1: %2. No se ha aplicado.")
                                .arg(nombre, fichero.errorString()),
                            10);

    // First every line is checked; nothing is written until all have passed.
    std::vector<LineaValida> lineas;
    QDate fecha = m_fechaFichero;
    int fechadas = 0;
    {
        QByteArray bruto;
        bool larga = false;
        for (int i = 1; leerLinea(fichero, &bruto, &larga); ++i) {
            ++r.lineas;
            auto rechazo = [&](const QString& porQue) {
                return falloFichero(13,
                                    QCoreApplication::translate("Actualizacion", "Fichero %1, línea %2: %3.")
                                            .arg(nombre)
                                            .arg(i)
                                            .arg(porQue) +
                                        conservado,
                                    30);
            };
            if (larga)
                return rechazo(
                    QCoreApplication::translate("Actualizacion", "la línea tiene más de %1 caracteres")
                        .arg(kLargoLinea));
            const bool conNulo = bruto.contains('\0');
            const QString linea = decodificar(bruto);
            if (linea.trimmed().isEmpty())
                continue;
            const std::optional<QDate> d = leerFecha(linea.section(QLatin1Char(','), 0, 0));
            if (!d)
                return falloFichero(
                    13,
                    noEsFichero(nombre, QCoreApplication::translate("Actualizacion",
                                                                    "la línea %1 no empieza por una fecha")
                                            .arg(i)) +
                        conservado,
                    30);
            ++fechadas;
            const std::optional<Campos> c = campos(linea);
            if (!c)
                return rechazo(QCoreApplication::translate("Actualizacion", "tiene más de %1 campos")
                                   .arg(kCamposMaximos));
            if (!c->f[1].isEmpty() && *d >= m_limite) {
                const QStringList& f = c->f;
                const Definicion* def = definicion(f[1]);
                if (!def)
                    return rechazo(
                        QCoreApplication::translate("Actualizacion", "tabla desconocida \"%1\"").arg(f[1]));
                const QString accion = f[2];
                int columna = -1;
                if (accion == QLatin1String("A"))
                    columna = Altas;
                else if (accion == QLatin1String("B"))
                    columna = Bajas;
                else if (accion == QLatin1String("M"))
                    columna = Cambios;
                if (columna < 0)
                    return rechazo(QCoreApplication::translate("Actualizacion", "acción desconocida \"%1\"")
                                       .arg(accion));
                const QStringList sql = sentenciasDe(f[1], accion);
                // A table that never deletes ("B" on Categorias): skipped.
                if (!sql.isEmpty()) {
                    QString porQue;
                    if (!comprobarForma(*def, accion, *c, &porQue) ||
                        !comprobarValores(*def, accion, *c, &porQue))
                        return rechazo(
                            QCoreApplication::translate("Actualizacion", "la línea %1").arg(porQue));
                    lineas.push_back({i, def, columna, sql, f});
                }
            } else if (conNulo) {
                return rechazo(QCoreApplication::translate("Actualizacion", "contiene un carácter nulo"));
            }
            fecha = *d;
            if (progreso && i % 500 == 0)
                progreso(i);
            if (m_cancelar && i % 500 == 0 && m_cancelar())
                return cancelado();
        }
        if (fichero.error() != QFileDevice::NoError)
            return falloFichero(
                62,
                QCoreApplication::translate("Actualizacion", "No se puede leer el fichero %1: %2.")
                        .arg(nombre, fichero.errorString()) +
                    conservado,
                30);
        if (fechadas == 0)
            return falloFichero(13,
                                noEsFichero(nombre, QCoreApplication::translate(
                                                        "Actualizacion", "no tiene ninguna línea fechada")) +
                                    conservado,
                                30);
    }

    if (!m_con.abierta() && !(m_archivo.isEmpty() ? m_con.abrirActual(false) : m_con.abrir(m_archivo, false)))
        return falloFichero(-2147467259,
                            QCoreApplication::translate(
                                "Actualizacion", "No se ha podido abrir la conexión con la base de datos: %1")
                                .arg(m_con.ultimoError()),
                            20);

    Transaccion t(m_con);
    if (!t.iniciada())
        return falloFichero(
            -2147467259,
            QCoreApplication::translate("Actualizacion", "No se puede empezar a aplicar el fichero %1: %2")
                .arg(nombre, errorUltimaOperacion(m_con)),
            20);
    Estadisticas est;
    // On a server the lines go in bulk (enviarTanda), each run of them
    // marked with its place here: [first, end) in lineas.
    const bool servidor = m_con.motor() == Motor::PostgreSQL;
    std::vector<std::pair<size_t, size_t>> tandas;
    {
        std::unique_ptr<Sentencias> s;
        if (!servidor)
            s = std::make_unique<Sentencias>(m_con.db());
        size_t inicio = 0;
        for (size_t k = 0; k < lineas.size(); ++k) {
            const LineaValida& l = lineas[k];
            QString error;
            if (servidor) {
                const bool corta = k + 1 == lineas.size() || lineas[k + 1].def != l.def ||
                                   lineas[k + 1].columna != l.columna ||
                                   k + 1 - inicio >= static_cast<size_t>(kLineasPorSentencia);
                if (corta) {
                    if (!enviarTanda(lineas, inicio, k + 1, static_cast<int>(tandas.size()), &error)) {
                        if (error.endsWith(QLatin1Char('.')))
                            error.chop(1);
                        return falloFichero(-2147467259,
                                            QStringLiteral("Fichero %1: %2.").arg(nombre, error) + conservado,
                                            35);
                    }
                    tandas.emplace_back(inicio, k + 1);
                    inicio = k + 1;
                }
            } else if (!aplicarLinea(*s, l, &error)) {
                if (error.endsWith(QLatin1Char('.')))
                    error.chop(1); // the message ends with its own full stop
                return falloFichero(-2147467259,
                                    QCoreApplication::translate("Actualizacion", "Fichero %1, línea %2: %3.")
                                            .arg(nombre)
                                            .arg(l.numero)
                                            .arg(error) +
                                        conservado,
                                    35);
            }
            ++est(l.def->fila, l.columna);
            if ((k + 1) % 500 == 0) {
                if (progreso)
                    progreso(l.numero);
                if (m_cancelar && m_cancelar())
                    return cancelado();
            }
        }

        // The company row learns the file date and the file's number; neither
        // goes back (a file applied again, or out of order, leaves them). On a
        // server this query also brings the answer to the lines sent.
        QString error;
        QString textoFecha;
        QVariant marcaGuardada;
        bool hay = false;
        bool ok = recorrerSql(
            m_con, QStringLiteral("SELECT FechaActualizacion, UltimaActualizacion FROM Empresa"), {},
            [&](const FilasSql& f) {
                if (hay)
                    return;
                hay = true;
                textoFecha = f.value(0).toString().left(10);
                marcaGuardada = f.value(1);
            },
            &error);
        if (!ok && servidor && !m_con.perdida()) {
            const std::optional<Conexion::Marca> m = m_con.marcaFallida();
            if (m && m->paso == 35 && m->vale >= 0 && static_cast<size_t>(m->vale) < tandas.size()) {
                // A run of lines was refused: the line that did it is found
                // by sending them again one by one, and nothing stays.
                const auto [desde, hasta] = tandas[static_cast<size_t>(m->vale)];
                t.deshacer();
                const int numero = buscarLineaRechazada(lineas, hasta, &error);
                if (error.endsWith(QLatin1Char('.')))
                    error.chop(1);
                if (numero > 0)
                    return falloFichero(
                        -2147467259,
                        QCoreApplication::translate("Actualizacion", "Fichero %1, línea %2: %3.")
                                .arg(nombre)
                                .arg(numero)
                                .arg(error) +
                            conservado,
                        35);
                return falloFichero(
                    -2147467259,
                    QCoreApplication::translate("Actualizacion", "Fichero %1, líneas %2 a %3: %4.")
                            .arg(nombre)
                            .arg(lineas[desde].numero)
                            .arg(lineas[hasta - 1].numero)
                            .arg(error) +
                        conservado,
                    35);
            }
        }
        if (!ok && m_con.perdida()) {
            // The connection dropped while the lines were on their way.
            if (error.endsWith(QLatin1Char('.')))
                error.chop(1);
            return falloFichero(-2147467259,
                                QStringLiteral("Fichero %1: %2.").arg(nombre, error) + conservado, 35);
        }
        const int guardado = hay ? primerFichero(marcaGuardada) - 1 : 0;
        const QDate fechaGuardada = QDate::fromString(textoFecha, Qt::ISODate);
        const int numero = numeroFichero(nombre);
        const bool nuevaFecha = fecha.isValid() && (!fechaGuardada.isValid() || fecha > fechaGuardada);
        const bool nuevoNumero = numero > guardado;
        if (ok && (nuevaFecha || nuevoNumero))
            ok = enviarSql(m_con,
                           QStringLiteral("UPDATE Empresa SET FechaActualizacion=?, UltimaActualizacion=?"),
                           {nuevaFecha ? QVariant(fecha.toString(Qt::ISODate))
                                       : (textoFecha.isEmpty() ? QVariant() : QVariant(textoFecha)),
                            nuevoNumero ? QVariant(marcaFichero(numero)) : marcaGuardada},
                           40, 0, &error);
        if (!ok) {
            if (error.endsWith(QLatin1Char('.')))
                error.chop(1);
            return falloFichero(
                -2147467259,
                QCoreApplication::translate("Actualizacion",
                                            "Fichero %1: no se ha podido anotar la actualización en la "
                                            "empresa: %2.")
                        .arg(nombre, error) +
                    conservado,
                40);
        }
    }
    if (!t.confirmar()) {
        QString error = t.error().isEmpty() ? errorUltimaOperacion(m_con) : t.error();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return falloFichero(-2147467259,
                            QCoreApplication::translate(
                                "Actualizacion", "Fichero %1: no se han podido guardar los cambios: %2.")
                                    .arg(nombre, error) +
                                conservado,
                            50);
    }
    fichero.close();
    r.aplicado = true;
    r.lineasAplicadas = static_cast<int>(lineas.size());
    if (fecha.isValid())
        m_fechaFichero = fecha;
    m_estadisticas.sumar(est);
    if (numeroFichero(nombre) > m_numeroGuardado) {
        m_numeroGuardado = numeroFichero(nombre);
        m_ultima = marcaFichero(m_numeroGuardado);
    }
    if (borrar && !QFile::remove(ruta))
        RegistrarError({75, QStringLiteral("No se puede borrar el fichero aplicado ") + ruta},
                       QStringLiteral("No se puede borrar el fichero aplicado ") + ruta, kModulo,
                       QStringLiteral("procesar"), 70, false);
    return r;
}

} // namespace Actualizacion

namespace Actualizacion {

QString resumenErrores(const QString& ficheroNoAplicado, bool registrado)
{
    if (ficheroNoAplicado.isEmpty())
        return {};
    QString t =
        QCoreApplication::translate(
            "Actualizacion", "No se ha podido aplicar el fichero %1: la actualización se ha detenido en él "
                             "y ni él ni los siguientes se han aplicado. Se volverá a intentar en la "
                             "próxima actualización.")
            .arg(ficheroNoAplicado);
    if (registrado)
        t += QCoreApplication::translate("Actualizacion",
                                         " El motivo se ha anotado en el registro de errores: %1")
                 .arg(QDir::toNativeSeparators(Rutas::archivoErrores()));
    return t;
}

} // namespace Actualizacion
