/*
 * Checks, reads and stores the configurable addresses. The filing address lives in the Empresa
 * table; the update server address goes through Actualizacion; the department pages and the update
 * page are settings under the keys of Ayuda::claveDireccion. comprobar is the one check each
 * address passes through. guardar validates all of them before writing any, and records which
 * field it was checking.
 */
#include "core/Direcciones.h"

#include "data/Ajustes.h"
#include "data/Conectar.h"
#include "update/ActualizacionTablas.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace Direcciones {

bool comprobar(const QString& direccion, const QString& que, bool conBarra, QString* motivo)
{
    QString m;
    // Any blank counts, including a trailing one, so callers that accept typed text trim it first.
    const bool raros = std::any_of(direccion.begin(), direccion.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
    const QUrl url(direccion, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // A user and password in the address would be kept in the settings and
    // shown: they are refused, and never quoted back.
    static const QRegularExpression credenciales(QStringLiteral("^([^:/?#]*://)[^/?#]*@"));
    // The pattern matches the scheme and an authority part that has an "@" before the first "/",
    // "?" or "#".
    const bool conCredenciales = direccion.contains(credenciales);
    QString mostrada = direccion;
    mostrada.replace(credenciales, QStringLiteral("\\1***@"));
    // An empty address is caught first, so it never reaches the scheme test.
    if (direccion.isEmpty())
        m = QCoreApplication::translate("Direcciones", "%1 está vacía.").arg(que);
    else if (esquema != QLatin1String("https") && esquema != QLatin1String("http"))
        m = QCoreApplication::translate("Direcciones", "%1 debe empezar por https:// o http://: %2")
                .arg(que, mostrada);
    else if (conCredenciales)
        m = QCoreApplication::translate("Direcciones", "%1 no puede llevar usuario ni contraseña: %2")
                .arg(que, mostrada);
    else if (raros || !url.isValid() || url.host().isEmpty() || url.port() == 0)
        m = QCoreApplication::translate("Direcciones", "%1 no es válida: %2").arg(que, mostrada);
    else if (conBarra && (!url.path().endsWith(QLatin1Char('/')) || url.hasQuery() || url.hasFragment()))
        m = QCoreApplication::translate("Direcciones", "%1 debe terminar en \"/\": %2").arg(que, mostrada);
    // motivo may be null; the result depends only on whether a message was set.
    if (motivo)
        *motivo = m;
    return m.isEmpty();
}

bool leerTramitacion(Conexion& c, QString* direccion, QString* error)
{
    QVariant v;
    // A NULL or empty column is read as an empty address and still counts as success.
    if (!leerValorSql(c, QStringLiteral("SELECT DireccionWeb FROM Empresa"), {}, &v, error))
        return false;
    *direccion = v.toString();
    return true;
}

bool guardarTramitacion(Conexion& c, const QString& direccion, QString* error)
{
    if (!comprobar(direccion, QCoreApplication::translate("Direcciones", "La dirección de tramitación"),
                   false, error))
        return false;
    // Any non-negative result counts as success, including 0 when Empresa has no row to update.
    return ejecutarSqlFilas(c, QStringLiteral("UPDATE Empresa SET DireccionWeb=?"), {direccion}, error) >= 0;
}

bool guardarActualizacion(const QString& direccion, QString* error)
{
    // The update server's own check decides here, not comprobar.
    if (!Actualizacion::direccionValida(direccion, error))
        return false;
    Actualizacion::ponerDireccionBase(direccion);
    return true;
}

QString nombrePagina(Ayuda::Direccion d)
{
    switch (d) {
    case Ayuda::Direccion::Requisitos:
        return QCoreApplication::translate("Direcciones", "Requisitos");
    case Ayuda::Direccion::TiposLocales:
        return QCoreApplication::translate("Direcciones", "Tipos de locales");
    case Ayuda::Direccion::WebIndustria:
        return QCoreApplication::translate("Direcciones", "Web de Industria");
    case Ayuda::Direccion::ActualizacionPrograma:
        return QCoreApplication::translate("Direcciones", "Actualización de Programa");
    }
    return {};
}

bool guardarPagina(Ayuda::Direccion d, const QString& direccion, QString* error)
{
    if (!comprobar(direccion,
                   QCoreApplication::translate("Direcciones", "La dirección de la página \"%1\"")
                       .arg(nombrePagina(d)),
                   false, error))
        return false;
    // The address is stored exactly as given; guardar trims it before calling.
    Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Direcciones"), Ayuda::claveDireccion(d),
                     direccion);
    return true;
}

bool leer(Conexion& c, Valores* v, QString* error)
{
    // The pages are read through Ayuda::direccion, so the window shows the defaults of pages that
    // are not set.
    v->actualizacion = Actualizacion::direccionBase();
    v->requisitos = Ayuda::direccion(Ayuda::Direccion::Requisitos).toString();
    v->tiposLocales = Ayuda::direccion(Ayuda::Direccion::TiposLocales).toString();
    v->webIndustria = Ayuda::direccion(Ayuda::Direccion::WebIndustria).toString();
    v->actualizacionPrograma = Ayuda::direccion(Ayuda::Direccion::ActualizacionPrograma).toString();
    // Only reading the filing address can fail; the other values come from settings.
    return leerTramitacion(c, &v->tramitacion, error);
}

bool guardar(Conexion& c, const Valores& v, QString* error, int* campo)
{
    const QString actualizacion = v.actualizacion.trimmed();
    const QString tramitacion = v.tramitacion.trimmed();
    const QString paginas[3] = {v.requisitos.trimmed(), v.tiposLocales.trimmed(), v.webIndustria.trimmed()};
    const Ayuda::Direccion cuales[3] = {Ayuda::Direccion::Requisitos, Ayuda::Direccion::TiposLocales,
                                        Ayuda::Direccion::WebIndustria};
    *campo = 0;
    if (!Actualizacion::direccionValida(actualizacion, error))
        return false;
    *campo = 1;
    if (!comprobar(tramitacion, QCoreApplication::translate("Direcciones", "La dirección de tramitación"),
                   false, error))
        return false;
    for (int i = 0; i < 3; ++i) {
        *campo = 2 + i;
        if (!comprobar(paginas[i],
                       QCoreApplication::translate("Direcciones", "La dirección de la página \"%1\"")
                           .arg(nombrePagina(cuales[i])),
                       false, error))
            return false;
    }
    const QString programa = v.actualizacionPrograma.trimmed();
    *campo = 5;
    // The update page may be left empty. Empty skips the check, and below it clears the setting.
    if (!programa.isEmpty() &&
        !comprobar(programa,
                   QCoreApplication::translate("Direcciones", "La dirección de la página \"%1\"")
                       .arg(nombrePagina(Ayuda::Direccion::ActualizacionPrograma)),
                   false, error))
        return false;
    *campo = -1;
    // The shared one first: when the database refuses, nothing has changed.
    if (!guardarTramitacion(c, tramitacion, error))
        return false;
    // These results are ignored because the same checks already passed above.
    guardarActualizacion(actualizacion, error);
    for (int i = 0; i < 3; ++i)
        guardarPagina(cuales[i], paginas[i], error);
    // An empty value is stored, so direccion() falls back to this page's default, which is also
    // empty.
    if (programa.isEmpty())
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Direcciones"),
                         Ayuda::claveDireccion(Ayuda::Direccion::ActualizacionPrograma), QString());
    else
        guardarPagina(Ayuda::Direccion::ActualizacionPrograma, programa, error);
    // The error is cleared so that a true result carries no text from the saves made just above.
    error->clear();
    return true;
}

} // namespace Direcciones
