/*
 * Converts a database destination between a libpq URI, the settings store and the plain-text boxes
 * of the settings window. leerUri first masks the password with sinClave, so that every error
 * message quotes the address without it. It then cuts the rest into credentials, host, port,
 * database and query, decodes each piece and refuses control characters, multiple hosts, unknown
 * parameters and values that could end a libpq parameter. uri rebuilds the text from a DestinoBD
 * without its password, moving a socket folder into the query. guardado and guardar share one
 * settings section and never store the password; actual prefers VOLTRIX_DB over that stored
 * choice, and desdeCampos checks typed boxes through leerPuerto and comprobar.
 */
#include "data/DestinoBD.h"

#include "data/Ajustes.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cstring>
#include <libpq-fe.h>

namespace DestinoBDs {

namespace {

// Application and section that guardado and guardar both use; the keys written by one must be the
// ones read by the other.
const QString kAplicacion = QStringLiteral("VoltrixV3");
const QString kSeccion = QStringLiteral("BaseDatos");

// libpq parameters that may travel in the URI besides host, port, dbname and
// user. Anything else (options that change the server's behaviour, files the
// server would run...) is refused.
const QStringList& admitidos()
{
    // Matched case-sensitively against the decoded parameter name in leerUri, so "SSLMODE" or
    // "sslMode" is refused as unknown.
    static const QStringList l = {QStringLiteral("sslmode"),          QStringLiteral("connect_timeout"),
                                  QStringLiteral("application_name"), QStringLiteral("service"),
                                  QStringLiteral("passfile"),         QStringLiteral("sslcert"),
                                  QStringLiteral("sslkey"),           QStringLiteral("sslrootcert")};
    return l;
}

// The libpq parameters that hold a secret: those libpq itself hides (its
// "*" display mark), and the ones known to be so when it is older.
const QStringList& secretos()
{
    // Built once, on first use. PQconndefaults returns an array that ends at the entry whose
    // keyword is null, and it must be released with PQconninfoFree. When that call yields null,
    // only the three fixed names are used.
    static const QStringList l = [] {
        QStringList s = {QStringLiteral("password"), QStringLiteral("sslpassword"),
                         QStringLiteral("oauth_client_secret")};
        if (PQconninfoOption* opciones = PQconndefaults()) {
            for (const PQconninfoOption* o = opciones; o->keyword; ++o) {
                const QString k = QString::fromLatin1(o->keyword);
                // A '*' in dispchar is libpq's mark for a value to hide. The names are compared in
                // lower case, and a name that is already listed is skipped.
                if (o->dispchar && std::strchr(o->dispchar, '*') && !s.contains(k))
                    s << k;
            }
            PQconninfoFree(opciones);
        }
        return s;
    }();
    return l;
}

// A control character (tab, line feed, carriage return, NUL...) anywhere:
// libpq takes any of them for the end of a value.
bool conControl(const QString& s)
{
    // Other_Control covers NUL, tab, line feed, carriage return and the other C0 and C1 codes;
    // printable Unicode passes.
    for (const QChar ch : s)
        if (ch.category() == QChar::Other_Control)
            return true;
    return false;
}

QString decodificar(const QString& s)
{
    // Each %XX is turned back into a byte and the bytes are read as UTF-8, so "%2F" gives "/" and
    // "%C3%B1" gives "ñ".
    return QUrl::fromPercentEncoding(s.toUtf8());
}

QString codificar(const QString& s, const QByteArray& libres = {})
{
    // Characters in libres are left as they stand; "a b" becomes "a%20b".
    return QString::fromLatin1(QUrl::toPercentEncoding(s, libres));
}

bool leerPuerto(const QString& texto, int* puerto)
{
    bool ok = false;
    // Only whole numbers from 1 to 65535 are accepted: "0" and "70000" fail. On failure *puerto
    // keeps its previous value.
    const int p = texto.toInt(&ok);
    if (!ok || p < 1 || p > 65535)
        return false;
    *puerto = p;
    return true;
}

} // namespace

QString sinClave(const QString& uriTexto)
{
    const QString texto = uriTexto.trimmed();
    const int esquema = texto.indexOf(QStringLiteral("://"));
    QString s = texto;
    if (esquema >= 0) {
        // The password runs from the first ':' of the user part to the last
        // '@': a '/', '?' or '#' written unencoded in it does not end it here.
        const int inicio = esquema + 3;
        const int arroba = texto.lastIndexOf(QLatin1Char('@'));
        if (arroba > inicio) {
            const int dosPuntos = texto.indexOf(QLatin1Char(':'), inicio);
            if (dosPuntos >= 0 && dosPuntos < arroba)
                s = texto.left(dosPuntos + 1) + QStringLiteral("***") + texto.mid(arroba);
        }
    }
    // A secret given as a parameter, its name read as libpq reads it
    // (decoded; in any case, so that a refused spelling is hidden too):
    // everything after it goes too, since an unencoded '&' inside it would
    // otherwise show the rest.
    const int consulta = s.indexOf(QLatin1Char('?'), esquema >= 0 ? esquema + 3 : 0);
    if (consulta < 0)
        return s;
    // Walks the '&'-separated pairs after the first '?'. At the first secret name, the text is cut
    // after its '='. For example, "?sslmode=require&password=a&b" ends as
    // "?sslmode=require&password=***", and any later parameters are dropped too.
    for (int inicio = consulta + 1; inicio < s.size();) {
        int fin = s.indexOf(QLatin1Char('&'), inicio);
        if (fin < 0)
            fin = s.size();
        const int igual = s.indexOf(QLatin1Char('='), inicio);
        if (igual >= 0 && igual < fin &&
            secretos().contains(decodificar(s.mid(inicio, igual - inicio)).trimmed().toLower()))
            return s.left(igual + 1) + QStringLiteral("***");
        inicio = fin + 1;
    }
    return s;
}

std::optional<DestinoBD> leerUri(const QString& uriTexto, QString* error)
{
    const QString texto = uriTexto.trimmed();
    // With a password in the text no piece of it is quoted back: a special
    // character left unencoded in the password moves where the pieces are
    // cut, and a "port" or "parameter" would then be part of the password.
    const QString oculta = sinClave(texto);
    // True whenever sinClave changed the text, which happens only when the text holds a password.
    const bool conClave = oculta != texto;
    // Appends ": piece" to a message only when no password could have leaked into that piece.
    auto pieza = [&](const QString& p) { return conClave ? QString() : QStringLiteral(": ") + p; };
    auto fallar = [&](QString m) -> std::optional<DestinoBD> {
        if (error) {
            // Trailing dots are dropped so the message does not show ".." before ". Dirección
            // leída".
            while (m.endsWith(QLatin1Char('.')))
                m.chop(1);
            m += QCoreApplication::translate("DestinoBDs", ". Dirección leída: %1.").arg(oculta);
            if (conClave)
                m += QCoreApplication::translate(
                    "DestinoBDs", " Los caracteres especiales de la contraseña (/ ? # @ : % & y los "
                                  "espacios) deben ir codificados con %, por ejemplo %2F en lugar de /.");
            *error = m;
        }
        return std::nullopt;
    };
    QString resto;
    // The scheme is matched in any case. When neither prefix matches, resto stays null, which is
    // what the next test detects.
    for (const QString& prefijo : {QStringLiteral("postgresql://"), QStringLiteral("postgres://")}) {
        if (texto.startsWith(prefijo, Qt::CaseInsensitive)) {
            resto = texto.mid(prefijo.size());
            break;
        }
    }
    if (resto.isNull())
        return fallar(QCoreApplication::translate(
            "DestinoBDs", "La dirección de la base de datos debe empezar por postgresql:// "
                          "(por ejemplo, postgresql://usuario@servidor:5432/voltrix)."));
    // "usuario:cla/ve@servidor/base": a '/', '?' or '#' left unencoded in
    // the password would cut the address in the wrong place and take part
    // of the password for a server, a port or a database.
    {
        const int arroba = resto.lastIndexOf(QLatin1Char('@'));
        const int dosPuntos = resto.indexOf(QLatin1Char(':'));
        if (arroba >= 0 && dosPuntos >= 0 && dosPuntos < arroba) {
            const QString clave = resto.mid(dosPuntos + 1, arroba - dosPuntos - 1);
            const QString tras = resto.mid(arroba + 1);
            static const QRegularExpression cortes(QStringLiteral("[/?#]"));
            // Example: "u:a/b@h/db" gives the password "a/b" and "h/db" after the '@', so it is
            // refused. Without this check the address would be cut at the first '/'.
            if (clave.contains(cortes) && tras.contains(QLatin1Char('/')))
                return fallar(QCoreApplication::translate(
                    "DestinoBDs", "La contraseña de la dirección de la base de datos lleva caracteres "
                                  "especiales sin codificar"));
        }
    }
    DestinoBD d;
    d.motor = Motor::PostgreSQL;
    QString consulta;
    // The query is cut at the first '?', before the path and credentials are split.
    const int interrogacion = resto.indexOf(QLatin1Char('?'));
    if (interrogacion >= 0) {
        consulta = resto.mid(interrogacion + 1);
        resto.truncate(interrogacion);
    }
    QString autoridad = resto;
    const int barra = resto.indexOf(QLatin1Char('/'));
    if (barra >= 0) {
        autoridad = resto.left(barra);
        // Everything after the first '/' is the database name, decoded, so "v%2Fx" gives "v/x".
        d.base = decodificar(resto.mid(barra + 1));
    }
    const int arroba = autoridad.lastIndexOf(QLatin1Char('@'));
    if (arroba >= 0) {
        const QString credenciales = autoridad.left(arroba);
        autoridad = autoridad.mid(arroba + 1);
        // The user runs up to the first ':', so a ':' inside the password is kept. The password is
        // set only when a ':' is present.
        const int dosPuntos = credenciales.indexOf(QLatin1Char(':'));
        d.usuario = decodificar(dosPuntos >= 0 ? credenciales.left(dosPuntos) : credenciales);
        if (dosPuntos >= 0)
            d.clave = decodificar(credenciales.mid(dosPuntos + 1));
    }
    // libpq's comma-separated host lists are refused.
    if (autoridad.contains(QLatin1Char(',')))
        return fallar(QCoreApplication::translate(
            "DestinoBDs", "La dirección de la base de datos solo puede nombrar un servidor."));
    QString servidor = autoridad;
    QString puerto;
    // A bracketed IPv6 host: "[::1]:5433" gives the server "::1" and the port "5433". Anything
    // after ']' other than ":port" is refused.
    if (autoridad.startsWith(QLatin1Char('['))) {
        const int cierre = autoridad.indexOf(QLatin1Char(']'));
        if (cierre < 0)
            return fallar(
                QCoreApplication::translate("DestinoBDs", "La dirección del servidor no es válida") +
                pieza(autoridad));
        servidor = autoridad.mid(1, cierre - 1);
        const QString tras = autoridad.mid(cierre + 1);
        if (tras.startsWith(QLatin1Char(':')))
            puerto = tras.mid(1);
        else if (!tras.isEmpty())
            return fallar(
                QCoreApplication::translate("DestinoBDs", "La dirección del servidor no es válida") +
                pieza(autoridad));
    } else {
        // The last ':' divides host and port: "h:5432" gives "h" and "5432".
        const int dosPuntos = autoridad.lastIndexOf(QLatin1Char(':'));
        if (dosPuntos >= 0) {
            servidor = autoridad.left(dosPuntos);
            puerto = autoridad.mid(dosPuntos + 1);
        }
    }
    // The host is decoded, so "%2Ftmp" becomes the socket folder "/tmp".
    d.servidor = decodificar(servidor);
    if (conControl(d.usuario) || conControl(d.clave) || conControl(d.servidor) || conControl(d.base))
        return fallar(QCoreApplication::translate(
            "DestinoBDs", "La dirección de la base de datos lleva caracteres de control (tabulador, "
                          "salto de línea...)"));
    // An empty port, as in "h:/db", leaves puerto at 0, libpq's default.
    if (!puerto.isEmpty() && !leerPuerto(puerto, &d.puerto))
        return fallar(
            QCoreApplication::translate("DestinoBDs", "El puerto de la base de datos no es válido") +
            pieza(puerto));
    QStringList opciones;
    if (!consulta.isEmpty()) {
        // Empty pairs from "&&" are skipped, and a pair without '=' gets a null value. Because
        // pairs are read after the authority, a host, port, dbname, user or password given here
        // overrides the one given there.
        for (const QString& par : consulta.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const int igual = par.indexOf(QLatin1Char('='));
            const QString clave = decodificar(igual >= 0 ? par.left(igual) : par);
            const QString valor = igual >= 0 ? decodificar(par.mid(igual + 1)) : QString();
            // Whatever the parameter, a control character would end it inside
            // libpq and start another one the program never saw.
            if (conControl(clave) || conControl(valor))
                return fallar(QCoreApplication::translate(
                                  "DestinoBDs",
                                  "La dirección de la base de datos lleva caracteres de control "
                                  "(tabulador, salto de línea...) en un parámetro") +
                              (conControl(clave) ? QString() : pieza(clave)));
            if (clave == QLatin1String("host")) {
                d.servidor = valor;
            } else if (clave == QLatin1String("port")) {
                if (!leerPuerto(valor, &d.puerto))
                    return fallar(QCoreApplication::translate("DestinoBDs",
                                                              "El puerto de la base de datos no es válido") +
                                  pieza(valor));
            } else if (clave == QLatin1String("dbname")) {
                d.base = valor;
            } else if (clave == QLatin1String("user")) {
                d.usuario = valor;
            } else if (clave == QLatin1String("password")) {
                d.clave = valor;
            } else if (admitidos().contains(clave)) {
                // The driver passes these on to libpq as they stand: a value
                // that could end the parameter is refused.
                bool corta = valor.isEmpty();
                for (const QChar ch : valor)
                    corta = corta || ch == QLatin1Char(';') || ch == QLatin1Char('\'') ||
                            ch == QLatin1Char('\\') || ch.isSpace();
                if (corta)
                    return fallar(QCoreApplication::translate(
                                      "DestinoBDs", "El valor del parámetro %1 de la dirección de la base de "
                                                    "datos no es válido.")
                                      .arg(clave));
                // Stored decoded, as "name=value".
                opciones << clave + QLatin1Char('=') + valor;
            } else {
                return fallar(QCoreApplication::translate(
                                  "DestinoBDs",
                                  "La dirección de la base de datos lleva un parámetro que no se admite") +
                              pieza(clave));
            }
        }
    }
    d.opciones = opciones.join(QLatin1Char(';'));
    // The database name is required; it may come from the path or from dbname.
    if (d.base.isEmpty())
        return fallar(QCoreApplication::translate(
            "DestinoBDs", "La dirección de la base de datos no dice el nombre de la base de datos "
                          "(por ejemplo, postgresql://servidor/voltrix)."));
    return d;
}

QString uri(const DestinoBD& d)
{
    // Only PostgreSQL has a URI; SQLite gives an empty text.
    if (d.motor != Motor::PostgreSQL)
        return QString();
    QString s = QStringLiteral("postgresql://");
    const bool socket = d.servidor.startsWith(QLatin1Char('/'));
    if (!d.usuario.isEmpty() && !socket)
        s += codificar(d.usuario) + QLatin1Char('@');
    if (!socket) {
        // A host containing ':' is taken as an IPv6 address and written in brackets without
        // encoding.
        s += d.servidor.contains(QLatin1Char(':')) ? QLatin1Char('[') + d.servidor + QLatin1Char(']')
                                                   : codificar(d.servidor, ".-");
        if (d.puerto > 0)
            s += QLatin1Char(':') + QString::number(d.puerto);
    }
    // The database part is always written, even when the name is empty.
    s += QLatin1Char('/') + codificar(d.base, "-_.");
    QStringList consulta;
    if (socket) {
        consulta << QStringLiteral("host=") + codificar(d.servidor, "/-_.");
        if (d.puerto > 0)
            consulta << QStringLiteral("port=") + QString::number(d.puerto);
        if (!d.usuario.isEmpty())
            consulta << QStringLiteral("user=") + codificar(d.usuario);
    }
    // The extra parameters are appended as they were stored; the password is never written.
    for (const QString& o : d.opciones.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        consulta << o;
    if (!consulta.isEmpty())
        s += QLatin1Char('?') + consulta.join(QLatin1Char('&'));
    return s;
}

QString describir(const DestinoBD& d)
{
    if (d.motor == Motor::SQLite)
        return QCoreApplication::translate("DestinoBDs", "el archivo %1")
            .arg(QDir::toNativeSeparators(d.archivo));
    // Example: an empty server, port 0 and base "v" give "la base de datos v del servidor local".
    QString servidor = d.servidor.isEmpty() ? QCoreApplication::translate("DestinoBDs", "local") : d.servidor;
    if (d.puerto > 0)
        servidor += QCoreApplication::translate("DestinoBDs", ", puerto %1").arg(d.puerto);
    QString s = QCoreApplication::translate("DestinoBDs", "la base de datos %1 del servidor %2")
                    .arg(d.base, servidor);
    if (!d.usuario.isEmpty())
        s += QCoreApplication::translate("DestinoBDs", " (usuario %1)").arg(d.usuario);
    return s;
}

DestinoBD guardado()
{
    DestinoBD d;
    d.archivo = Rutas::archivoBaseDatos();
    // Any stored engine other than exactly "PostgreSQL", including nothing stored, gives SQLite on
    // the data root's file.
    if (Ajustes::leer(kAplicacion, kSeccion, QStringLiteral("Motor")) != QLatin1String("PostgreSQL"))
        return d;
    d.motor = Motor::PostgreSQL;
    d.archivo.clear();
    d.servidor = Ajustes::leer(kAplicacion, kSeccion, QStringLiteral("Servidor"));
    // A port that is not a number gives 0 from toInt, so libpq's default is used.
    d.puerto = Ajustes::leer(kAplicacion, kSeccion, QStringLiteral("Puerto")).toInt();
    d.base = Ajustes::leer(kAplicacion, kSeccion, QStringLiteral("Base"));
    d.usuario = Ajustes::leer(kAplicacion, kSeccion, QStringLiteral("Usuario"));
    return d;
}

void guardar(const DestinoBD& d)
{
    // For SQLite the PostgreSQL keys are written empty, so an old server is not read back later.
    // Port 0 is stored as empty. The password and the extra parameters are never written.
    const bool pg = d.motor == Motor::PostgreSQL;
    Ajustes::guardar(kAplicacion, kSeccion, QStringLiteral("Motor"),
                     pg ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
    Ajustes::guardar(kAplicacion, kSeccion, QStringLiteral("Servidor"), pg ? d.servidor : QString());
    Ajustes::guardar(kAplicacion, kSeccion, QStringLiteral("Puerto"),
                     pg && d.puerto > 0 ? QString::number(d.puerto) : QString());
    Ajustes::guardar(kAplicacion, kSeccion, QStringLiteral("Base"), pg ? d.base : QString());
    Ajustes::guardar(kAplicacion, kSeccion, QStringLiteral("Usuario"), pg ? d.usuario : QString());
}

std::optional<DestinoBD> actual(QString* error)
{
    // A value of only spaces counts as unset and falls back to the stored choice.
    const QString entorno = qEnvironmentVariable("VOLTRIX_DB").trimmed();
    if (entorno.isEmpty())
        return guardado();
    QString motivo;
    // An invalid VOLTRIX_DB gives nothing; it does not fall back to the stored choice.
    auto d = leerUri(entorno, &motivo);
    if (!d && error)
        *error = QCoreApplication::translate("DestinoBDs", "La variable VOLTRIX_DB no es válida: %1")
                     .arg(motivo.left(1).toLower() + motivo.mid(1));
    return d;
}

QString comprobar(const DestinoBD& d)
{
    // SQLite always passes.
    if (d.motor != Motor::PostgreSQL)
        return QString();
    if (d.base.trimmed().isEmpty())
        return QCoreApplication::translate("DestinoBDs", "Escriba el nombre de la base de datos.");
    // 0 is accepted here; it means libpq's default port.
    if (d.puerto < 0 || d.puerto > 65535)
        return QCoreApplication::translate("DestinoBDs", "El puerto debe ser un número entre 1 y 65535.");
    // Only NUL and line feed are looked for, in server, base and user.
    for (const QString& v : {d.servidor, d.base, d.usuario})
        if (v.contains(QChar(0)) || v.contains(QLatin1Char('\n')))
            return QCoreApplication::translate("DestinoBDs",
                                               "Los datos de la conexión no pueden llevar saltos de línea.");
    return QString();
}

Campos campos(const DestinoBD& d)
{
    Campos c;
    c.postgresql = d.motor == Motor::PostgreSQL;
    if (!c.postgresql)
        return c;
    c.servidor = d.servidor;
    // Port 0 is shown as an empty box. The password and the extra parameters are not carried into
    // the boxes.
    c.puerto = d.puerto > 0 ? QString::number(d.puerto) : QString();
    c.base = d.base;
    c.usuario = d.usuario;
    return c;
}

std::optional<DestinoBD> desdeCampos(const Campos& c, QString* error)
{
    DestinoBD d;
    if (!c.postgresql) {
        // For SQLite the other boxes are ignored.
        d.archivo = Rutas::archivoBaseDatos();
        return d;
    }
    d.motor = Motor::PostgreSQL;
    d.servidor = c.servidor.trimmed();
    d.base = c.base.trimmed();
    d.usuario = c.usuario.trimmed();
    const QString puerto = c.puerto.trimmed();
    if (!puerto.isEmpty()) {
        // Only up to five plain digits pass before leerPuerto checks the range. "+80" fails here,
        // and so does "0" in leerPuerto.
        bool cifras = puerto.size() <= 5;
        for (const QChar ch : puerto)
            cifras = cifras && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!cifras || !leerPuerto(puerto, &d.puerto)) {
            if (error)
                *error = QCoreApplication::translate("DestinoBDs",
                                                     "El puerto debe ser un número entre 1 y 65535.");
            return std::nullopt;
        }
    }
    // The result has no password and no extra parameters, since the boxes have none.
    const QString fallo = comprobar(d);
    if (!fallo.isEmpty()) {
        if (error)
            *error = fallo;
        return std::nullopt;
    }
    return d;
}

} // namespace DestinoBDs
