/*
 * The program's shared state lives here: a lazily created database connection and record set, the
 * current installation with its flags, and the start-up sequence. IniciarEstado must run first; it
 * releases any previous state, creates the connection, locates the data folder, and checks the
 * SQLite file or prepares the server. It then upgrades and completes the schema and loads the
 * admissible currents. EstadoPrincipal is a single shared object that holds the main caption and
 * per-menu enabled and visible flags, and it emits a signal on each change; its al… methods set
 * the menu states for each stage.
 */
#include "core/Module1.h"

#include "data/ActualizarV3.h"
#include "data/BaseDatos.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

namespace Module1 {

namespace {
// Created on first request by ConexionBD and RegistrosBD; LiberarEstado drops the connection but
// only closes the record set.
std::unique_ptr<Conexion> conexion;
std::unique_ptr<Registros> registros;
} // namespace

QString RutaBD;
// 0 means no installation is current.
int IdInstalacionActual = 0;
bool DatosModificados = false;
bool CargandoInstalacion = false;
bool RequiereMemoria = false;
std::array<QString, 2> DocumentosRequeridos;
std::array<int, 17> IMASecciones = {};

Conexion& ConexionBD()
{
    // The connection is created under the name "ConexionBD" but not opened here; every later call
    // returns the same object until LiberarEstado resets it.
    if (!conexion)
        conexion = std::make_unique<Conexion>(QStringLiteral("ConexionBD"));
    return *conexion;
}

Registros& RegistrosBD()
{
    if (!registros)
        registros = std::make_unique<Registros>();
    return *registros;
}

void ReiniciarValores()
{
    // Only the per-installation values are reset; RutaBD, IMASecciones and the connection keep
    // their values.
    IdInstalacionActual = 0;
    DatosModificados = false;
    CargandoInstalacion = false;
    RequiereMemoria = false;
    DocumentosRequeridos = {};
}

bool IniciarEstado(QString* error, bool mostrar)
{
    // paso records the stage reached and is passed to RegistrarError, so a logged failure tells
    // where start-up stopped.
    int paso = 0;
    QString motivo;
    // 10: the shared record set and connection (not opened here).
    paso = 10;
    // Releasing first makes a repeated call start from a fresh connection instead of one left from
    // a previous database.
    LiberarEstado();
    RegistrosBD();
    ConexionBD();
    // 20: the data folder.
    paso = 20;
    RutaBD = Rutas::carpetaBD();
    // 30: the data root and its database.
    paso = 30;
    // The database: the data root's file, or a PostgreSQL server's.
    const std::optional<DestinoBD> destino = DestinoBDs::actual(&motivo);
    // On a server the tables are read once, for every check that follows.
    BaseDatos::Catalogo catalogo;
    // The checks run in order and stop at the first failure with its reason in motivo: the
    // database target, then the application folder, then either the SQLite file or the server,
    // which also fills catalogo for the later checks.
    if (!destino || !BaseDatos::prepararCarpetaAplicacion(&motivo) ||
        !(destino->motor == Motor::SQLite ? BaseDatos::comprobarBaseDatos(Rutas::archivoBaseDatos(), &motivo)
                                          : BaseDatos::prepararServidor(ConexionBD(), &motivo, &catalogo))) {
        RegistrarError({-2147467259, motivo}, QStringLiteral("..."), QStringLiteral("Module1"),
                       QStringLiteral("Main"), paso, mostrar);
        if (error)
            *error = motivo;
        return false;
    }
    // 35: a database still at version 2 is upgraded; start-up goes on
    // whatever the upgrade does.
    paso = 35;
    // The result is ignored, so a failed upgrade does not stop start-up.
    ComprobarVersionV3(ConexionBD(), mostrar);
    // 37: tables a database of an earlier release lacks; start-up goes on
    // (a save then says why it cannot be done).
    paso = 37;
    // These failures are logged under step 37 but do not stop start-up.
    if (!BaseDatos::completarEsquema(ConexionBD(), &motivo, &catalogo))
        RegistrarError({-2147467259, motivo}, QStringLiteral("..."), QStringLiteral("Module1"),
                       QStringLiteral("Main"), paso, mostrar);
    if (!BaseDatos::numerarSuministradoras(ConexionBD(), &motivo, &catalogo))
        RegistrarError({-2147467259, motivo}, QStringLiteral("..."), QStringLiteral("Module1"),
                       QStringLiteral("Main"), paso, mostrar);
    // 40: admissible currents by section position.
    paso = 40;
    IMASecciones = kIMASecciones;
    return true;
}

bool DatosSoloLectura()
{
    const std::optional<DestinoBD> d = DestinoBDs::actual();
    // A server database is never reported as read-only.
    if (d && d->motor == Motor::PostgreSQL)
        return false; // the server's rights speak at the first write
    return soloLectura(Rutas::archivoBaseDatos());
}

void LiberarEstado()
{
    if (registros)
        registros->cerrar();
    if (conexion)
        conexion->cerrar();
    // Only the connection object is destroyed; the record set object stays and is reused by
    // RegistrosBD.
    conexion.reset();
}

QString versionTexto()
{
    return QStringLiteral("%1.%2.%3")
        .arg(VOLTRIX_VERSION_MAJOR)
        .arg(VOLTRIX_VERSION_MINOR)
        .arg(VOLTRIX_VERSION_REVISION);
}

QString tituloInicio(int mayor, int menor, int revision)
{
    return QCoreApplication::translate("Module1", "Instalaciones BT v.%1.%2.%3")
        .arg(mayor)
        .arg(menor)
        .arg(revision);
}

QString tituloVersion(int mayor, int menor, int revision)
{
    return QCoreApplication::translate("Module1", "Instalaciones BT v%1.%2.%3")
        .arg(mayor)
        .arg(menor)
        .arg(revision);
}

QString tituloInicio()
{
    return tituloInicio(VOLTRIX_VERSION_MAJOR, VOLTRIX_VERSION_MINOR, VOLTRIX_VERSION_REVISION);
}

QString tituloInstalacion(const QString& ubicacion)
{
    // simplified() trims the location and collapses runs of blanks. For example, the location "
    // Calle  Mayor 1" with version 1.2.3 gives "Instalaciones BT v1.2.3 - Calle Mayor 1"; the
    // start caption instead reads "v.1.2.3".
    return tituloVersion() + QStringLiteral(" - ") + ubicacion.simplified();
}

QString tituloVersion()
{
    return tituloVersion(VOLTRIX_VERSION_MAJOR, VOLTRIX_VERSION_MINOR, VOLTRIX_VERSION_REVISION);
}

} // namespace Module1

EstadoPrincipal& EstadoPrincipal::instancia()
{
    static EstadoPrincipal e;
    return e;
}

void EstadoPrincipal::setTitulo(const QString& t)
{
    m_titulo = t;
    emit tituloCambiado(t);
}

void EstadoPrincipal::setHabilitado(const QString& menu, bool si)
{
    // menuCambiado is emitted on every call, even when the value does not change.
    m_habilitado[menu] = si;
    emit menuCambiado(menu);
}

void EstadoPrincipal::setVisible(const QString& menu, bool si)
{
    m_visible[menu] = si;
    emit menuCambiado(menu);
}

void EstadoPrincipal::alIniciar()
{
    // The maps are cleared without signals. The calls that follow disable the same three menus and
    // hide mnuSec, as the initial states in arbolMenus do.
    m_habilitado.clear();
    m_visible.clear();
    for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
        setHabilitado(QString::fromLatin1(m), false);
    setVisible(QStringLiteral("mnuSec"), false);
    setTitulo(Module1::tituloInicio());
}

void EstadoPrincipal::alHacerseActual()
{
    for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
        setHabilitado(QString::fromLatin1(m), true);
}

void EstadoPrincipal::alEliminar()
{
    // After a deletion no installation is current, which is the same menu state as a new one.
    alNueva();
}

void EstadoPrincipal::alNueva()
{
    // Nothing stored is current: no command may act on identifier 0.
    for (const char* m : {"mnuacciones", "mnuImprimir", "mnudoc"})
        setHabilitado(QString::fromLatin1(m), false);
}

void EstadoPrincipal::aplicarDocumentos(bool memoria)
{
    // With a memory, the memory and installation certificate are enabled and the direction
    // certificate and service request are disabled; without one, the reverse.
    setHabilitado(QStringLiteral("mnuMT"), memoria);
    setHabilitado(QStringLiteral("mnuCIBT"), memoria);
    setHabilitado(QStringLiteral("mnuCDBT"), !memoria);
    setHabilitado(QStringLiteral("mnuSoli"), !memoria);
}
