#include "update/ActualizacionTablas.h"

#include "core/Numeros.h"
#include "data/Ajustes.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QUrl>
#include <cmath>
#include <map>
#include <memory>

namespace Actualizacion {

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
};

// One table keyword of the update files and the statements of its actions.
struct Definicion {
    const char* clave;
    const char* tabla;
    Fila fila;
    QVector<Columna> llave;    // the row's key: the WHERE of delete and change
    QVector<Columna> insertar; // the columns of "A"
    QVector<Columna> cambiar;  // the columns "M" sets
    bool borrarEnAlta = true;  // "A" deletes the key's row first
    bool conBaja = true;       // "B" exists
};

const QVector<Definicion>& definiciones()
{
    static const QVector<Definicion> d = {
        {"Provincia",
         "PROVINCIA",
         Provincias,
         {{"CODPROVINC", 3}},
         {{"CODPROVINC", 3}, {"NOMPROVINC", 4}, {"CODCOMAUT", 5}},
         {{"NOMPROVINC", 4}, {"CODCOMAUT", 5}}},
        {"Municipio",
         "MUNICIPIO",
         Municipios,
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}},
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}, {"NOMMUNICIP", 5}, {"CODPOSTNUM", 6}},
         {{"NOMMUNICIP", 5}, {"CODPOSTNUM", 6}}},
        {"Localidad",
         "LOCALIDAD",
         Localidades,
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}, {"CODLOCALID", 5}},
         {{"CODPROVINC", 3}, {"CODMUNICIP", 4}, {"CODLOCALID", 5}, {"NOMLOCALID", 6}},
         {{"NOMLOCALID", 6}}},
        {"Suministradora",
         "SUMINISTRADORA",
         Suministradoras,
         {{"C8_CODSUMPROV_CODSUMNUM", 3}},
         {{"C8_CODSUMPROV_CODSUMNUM", 3}, {"C8_SOCNOMBRE", 4}},
         {{"C8_SOCNOMBRE", 4}},
         false},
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
          {"Calle", 7},
          {"Tipo", 8}},
         {{"Calle", 7}, {"Tipo", 8}}},
        {"Categorias",
         "Categorias",
         TiposInstalacion,
         {{"CodigoTipo", 3}},
         {{"CodigoTipo", 3}, {"Tipo", 4}, {"NumeroTipo", 5}},
         {{"Tipo", 4}},
         true,
         false},
        {"Tipos",
         "TiposInstalacion",
         TiposInstalacion,
         {{"LETRAGRUPO", 3}, {"CODIGOTIPO", 4}},
         {{"LETRAGRUPO", 3},
          {"CODIGOTIPO", 4},
          {"CODIGOUSO", 5},
          {"DESCRIPCION", 6},
          {"VALORD", 7},
          {"VALORH", 8},
          {"COMPARA", 9},
          {"RESTRIC", 10},
          {"MTD", 11},
          {"PROY", 12},
          {"OCA", 13},
          {"NumeroTipo", 14, Tipo::Numero}},
         {{"CODIGOUSO", 5},
          {"DESCRIPCION", 6},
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
          {"DESCRIPCION", 6},
          {"NUMEROTIPO", 7, Tipo::Numero}},
         {{"DESCRIPCION", 6}}},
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
            *error = QStringLiteral("El campo %1 (%2) no es un número: \"%3\"")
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

bool vincular(QSqlQuery& q, const QVector<Columna>& columnas, const QStringList& campos, QString* error)
{
    for (const Columna& c : columnas) {
        QVariant v;
        if (!valor(c, campos, &v, error))
            return false;
        q.addBindValue(v);
    }
    return true;
}

QString textoError(const QSqlQuery& q)
{
    const QString t = q.lastError().text().trimmed();
    return t.isEmpty() ? QStringLiteral("Error de la base de datos") : t;
}

// Splits a line at every comma; nullopt when it has more than 15 fields.
std::optional<QStringList> campos(const QString& linea)
{
    QStringList f = linea.split(QLatin1Char(','));
    if (f.size() > kCamposMaximos)
        return std::nullopt;
    while (f.size() < kCamposMaximos)
        f << QStringLiteral("");
    return f;
}

// The text of a file: UTF-8 when it is valid UTF-8, otherwise Latin-1 (the
// single-byte files of older servers).
QString decodificar(const QByteArray& datos)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(datos);
    if (!utf8.hasError())
        return texto;
    return QString::fromLatin1(datos);
}

} // namespace

QString nombreFichero(int numero)
{
    return QStringLiteral("%1.txt").arg(numero, 5, 10, QLatin1Char('0'));
}

int numeroFichero(const QString& nombreORuta)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{5})\\.txt$"));
    const auto m = re.match(QFileInfo(nombreORuta).fileName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int primerFichero(const QVariant& ultimaActualizacion)
{
    if (ultimaActualizacion.isNull() || ultimaActualizacion.toString().isEmpty())
        return 1;
    const double n = Numeros::Val(ultimaActualizacion.toString());
    if (n < 0 || n >= kUltimoNumero)
        return n < 0 ? 1 : kUltimoNumero + 1;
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
    const QUrl url(direccion, QUrl::StrictMode);
    QString m;
    if (!url.isValid() || url.host().isEmpty())
        m = QStringLiteral("La dirección de actualización no es válida: %1").arg(direccion);
    else if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        m = QStringLiteral("La dirección de actualización debe empezar por https:// o http://: %1")
                .arg(direccion);
    else if (!url.path().endsWith(QLatin1Char('/')) || url.hasQuery() || url.hasFragment())
        m = QStringLiteral("La dirección de actualización debe terminar en \"/\": %1").arg(direccion);
    if (motivo)
        *motivo = m;
    return m.isEmpty();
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
    return {QStringLiteral("Provincias"),        QStringLiteral("Municipios"),
            QStringLiteral("Localidades"),       QStringLiteral("Suministradoras"),
            QStringLiteral("Tipos Instalación"), QStringLiteral("Calles")};
}

QStringList nombresColumnas()
{
    return {QStringLiteral("Altas"), QStringLiteral("Bajas"), QStringLiteral("Cambios")};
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
struct Aplicador::Sentencias {
    explicit Sentencias(QSqlDatabase db) : m_db(db) {}

    QSqlQuery* consulta(const QString& sql, QString* error)
    {
        auto it = m_consultas.find(sql);
        if (it == m_consultas.end()) {
            auto q = std::make_unique<QSqlQuery>(m_db);
            if (!q->prepare(sql)) {
                *error = textoError(*q);
                return nullptr;
            }
            it = m_consultas.emplace(sql, std::move(q)).first;
        }
        return it->second.get();
    }
    bool ejecutar(const QString& sql, QString* error)
    {
        QSqlQuery* q = consulta(sql, error);
        if (!q)
            return false;
        if (!q->exec()) {
            *error = textoError(*q);
            return false;
        }
        return true;
    }

    // Savepoints are run as they stand: PostgreSQL does not prepare them.
    bool control(const QString& sql, QString* error)
    {
        QSqlQuery q(m_db);
        if (q.exec(sql))
            return true;
        *error = textoError(q);
        return false;
    }

    QSqlDatabase m_db;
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
            *error = QStringLiteral("No se ha podido abrir la conexión con la base de datos: ") + motivo;
        return false;
    };
    if (!(m_archivo.isEmpty() ? m_con.abrirActual(true) : m_con.abrir(m_archivo, true)))
        return fallo(m_con.ultimoError(), 10);
    QSqlQuery q(m_con.db());
    if (!q.exec(QStringLiteral("SELECT FechaActualizacion FROM Empresa")))
        return fallo(textoError(q), 20);
    m_limite = fechaInicial();
    if (q.next() && !q.value(0).isNull()) {
        const QDate d = QDate::fromString(q.value(0).toString().left(10), Qt::ISODate);
        if (d.isValid())
            m_limite = d;
    }
    q.finish();
    for (const QString& s : sentenciasIndices())
        if (!q.exec(s))
            return fallo(textoError(q), 30);
    return true;
}

bool Aplicador::aplicarLinea(Sentencias& s, const QStringList& f, Estadisticas& est, QString* error)
{
    const std::optional<QDate> d = leerFecha(f[0]);
    if (!d) {
        *error = QStringLiteral("El campo 0 no es una fecha: \"%1\"").arg(f[0]);
        return false;
    }
    if (*d < m_limite)
        return true; // older than the last update: already in the tables
    const Definicion* def = definicion(f[1]);
    if (!def) {
        *error = QStringLiteral("Tabla desconocida: \"%1\"").arg(f[1]);
        return false;
    }
    const QString accion = f[2];
    int columna = -1;
    if (accion == QLatin1String("A"))
        columna = Altas;
    else if (accion == QLatin1String("B"))
        columna = Bajas;
    else if (accion == QLatin1String("M"))
        columna = Cambios;
    if (columna < 0) {
        *error = QStringLiteral("Acción desconocida: \"%1\"").arg(accion);
        return false;
    }
    // Counted before the statement runs, as the grid always has.
    ++est(def->fila, columna);
    const QStringList sql = sentenciasDe(f[1], accion);
    if (sql.isEmpty()) {
        *error =
            QStringLiteral("La tabla %1 no admite la acción \"%2\"").arg(QLatin1String(def->tabla), accion);
        return false;
    }
    // Each statement with its own values: the key for a delete, the row for
    // an insert, the changed columns and then the key for a change.
    for (const QString& sentencia : sql) {
        QSqlQuery* q = s.consulta(sentencia, error);
        if (!q)
            return false;
        bool ok = true;
        if (sentencia.startsWith(QLatin1String("DELETE")))
            ok = vincular(*q, def->llave, f, error);
        else if (sentencia.startsWith(QLatin1String("INSERT")))
            ok = vincular(*q, def->insertar, f, error);
        else
            ok = vincular(*q, def->cambiar, f, error) && vincular(*q, def->llave, f, error);
        if (!ok)
            return false;
        if (!q->exec()) {
            *error = textoError(*q);
            return false;
        }
    }
    return true;
}

ResultadoFichero Aplicador::aplicarFichero(const QString& ruta, bool borrar,
                                           const std::function<void(int)>& progreso)
{
    ResultadoFichero r;
    const QString nombre = QFileInfo(ruta).fileName();
    auto falloFichero = [&](qint32 numero, const QString& motivo, int paso) {
        r.error = motivo;
        RegistrarError({numero, motivo}, motivo, kModulo, QStringLiteral("procesar"), paso, true);
        return r;
    };

    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return falloFichero(53,
                            QStringLiteral("No se puede leer el fichero %1: %2. No se ha aplicado.")
                                .arg(nombre, fichero.errorString()),
                            10);
    const QByteArray datos = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        return falloFichero(62,
                            QStringLiteral("No se puede leer el fichero %1: %2. No se ha aplicado.")
                                .arg(nombre, fichero.errorString()),
                            10);
    fichero.close();
    QStringList lineas = decodificar(datos).split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast(); // the end of the last line

    if (!m_con.abierta() && !(m_archivo.isEmpty() ? m_con.abrirActual(false) : m_con.abrir(m_archivo, false)))
        return falloFichero(-2147467259,
                            QStringLiteral("No se ha podido abrir la conexión con la base de datos: ") +
                                m_con.ultimoError(),
                            20);

    Transaccion t(m_con);
    if (!t.iniciada())
        return falloFichero(-2147467259,
                            QStringLiteral("No se puede empezar a aplicar el fichero %1: %2")
                                .arg(nombre, m_con.db().lastError().text()),
                            20);
    Estadisticas est;
    QDate fecha = m_fechaFichero;
    {
        Sentencias s(m_con.db());
        for (int i = 0; i < lineas.size(); ++i) {
            QString linea = lineas[i];
            if (linea.endsWith(QLatin1Char('\r')))
                linea.chop(1);
            ++r.lineas;
            const std::optional<QStringList> f = campos(linea);
            if (!f)
                return falloFichero(9,
                                    QStringLiteral("Fichero %1, línea %2: tiene más de %3 campos. "
                                                   "El fichero no se ha aplicado y se conserva.")
                                        .arg(nombre)
                                        .arg(i + 1)
                                        .arg(kCamposMaximos),
                                    30);
            if (!(*f)[1].isEmpty()) {
                // The line is undone alone when one of its statements fails.
                QString error;
                bool ok = s.control(QStringLiteral("SAVEPOINT linea"), &error);
                if (ok && !aplicarLinea(s, *f, est, &error)) {
                    ok = false;
                    QString e2;
                    s.control(QStringLiteral("ROLLBACK TO linea"), &e2);
                }
                QString e3;
                s.control(QStringLiteral("RELEASE linea"), &e3);
                if (!ok) {
                    ++r.lineasFallidas;
                    const QString motivo =
                        QStringLiteral("Fichero %1, línea %2: %3").arg(nombre).arg(i + 1).arg(error);
                    RegistrarError({13, motivo}, motivo, kModulo, QStringLiteral("Actualizar"), 60, true);
                }
            }
            if (const std::optional<QDate> d = leerFecha((*f)[0]))
                fecha = *d;
            if (progreso && (i + 1) % 500 == 0)
                progreso(i + 1);
        }

        // The company row learns the file date and the file's number.
        const int numero = numeroFichero(nombre);
        QSqlQuery q(m_con.db());
        bool ok = true;
        if (fecha.isValid() && numero > 0) {
            ok = q.prepare(QStringLiteral("UPDATE Empresa SET FechaActualizacion=?, UltimaActualizacion=?"));
            q.addBindValue(fecha.toString(Qt::ISODate));
            q.addBindValue(nombre.left(5));
        } else if (fecha.isValid()) {
            ok = q.prepare(QStringLiteral("UPDATE Empresa SET FechaActualizacion=?"));
            q.addBindValue(fecha.toString(Qt::ISODate));
        } else if (numero > 0) {
            ok = q.prepare(QStringLiteral("UPDATE Empresa SET UltimaActualizacion=?"));
            q.addBindValue(nombre.left(5));
        }
        if ((fecha.isValid() || numero > 0) && !(ok && q.exec()))
            return falloFichero(-2147467259,
                                QStringLiteral("Fichero %1: no se ha podido anotar la actualización en la "
                                               "empresa: %2. El fichero no se ha aplicado.")
                                    .arg(nombre, textoError(q)),
                                40);
    }
    if (!t.confirmar())
        return falloFichero(-2147467259,
                            QStringLiteral("Fichero %1: no se han podido guardar los cambios: %2. "
                                           "El fichero no se ha aplicado.")
                                .arg(nombre, m_con.db().lastError().text()),
                            50);
    r.aplicado = true;
    m_fechaFichero = fecha;
    m_estadisticas.sumar(est);
    if (numeroFichero(nombre) > 0)
        m_ultima = nombre.left(5);
    if (borrar && !QFile::remove(ruta))
        RegistrarError({75, QStringLiteral("No se puede borrar el fichero aplicado ") + ruta},
                       QStringLiteral("No se puede borrar el fichero aplicado ") + ruta, kModulo,
                       QStringLiteral("procesar"), 70, false);
    return r;
}

} // namespace Actualizacion
