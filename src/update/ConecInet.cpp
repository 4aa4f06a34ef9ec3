/*
 * Decides whether the machine is online. Refresh uses an injected probe when one is set. Otherwise
 * it asks the system's QNetworkInformation backend and falls back to scanning interfaces when
 * there is no backend or it answers Unknown. A failure code above zero makes the check fail with a
 * described error. Conectado builds a ConecInet around the global probe set by PonerSondaConexion
 * and logs such failures.
 */
#include "update/ConecInet.h"

#include "data/ErrorBT.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInformation>
#include <QNetworkInterface>

namespace {

SondaConexion& sondaGlobal()
{
    // The probe stays empty until PonerSondaConexion sets one, so by default Conectado uses the
    // system check.
    static SondaConexion s;
    return s;
}

// Loads a QNetworkInformation backend once; null when none works here
// (Debian without NetworkManager often has none).
QNetworkInformation* informacionRed()
{
    // The flag is set before trying, so loading runs once per process even when every backend
    // fails. Later calls just return whatever instance exists, possibly null.
    static bool intentado = false;
    if (!intentado) {
        intentado = true;
        if (!QNetworkInformation::loadDefaultBackend()) {
            const QStringList disponibles = QNetworkInformation::availableBackends();
            for (const QString& nombre : disponibles) {
                if (QNetworkInformation::loadBackendByName(nombre))
                    break;
            }
        }
    }
    return QNetworkInformation::instance();
}

// An interface up and running, not loopback, with an address.
bool interfazActiva(QString* nombre)
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto f = i.flags();
        if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) ||
            (f & QNetworkInterface::IsLoopBack))
            continue;
        const auto entradas = i.addressEntries();
        for (const QNetworkAddressEntry& e : entradas) {
            const QHostAddress a = e.ip();
            // Link-local addresses do not count, because they exist without any routed network.
            if (!a.isNull() && !a.isLoopback() && !a.isLinkLocal()) {
                if (nombre)
                    *nombre = i.humanReadableName();
                return true;
            }
        }
    }
    return false;
}

} // namespace

ConecInet::ConecInet() = default;

ConecInet::ConecInet(SondaConexion sonda) : m_sonda(std::move(sonda)) {}

bool ConecInet::sondaSistema(FalloConexion* fallo, QString* nombre)
{
    if (fallo)
        *fallo = {};
    if (QNetworkInformation* info = informacionRed()) {
        const auto r = info->reachability();
        // Only Unknown falls through to the interface scan. Disconnected or Local return false
        // without scanning.
        if (r != QNetworkInformation::Reachability::Unknown) {
            if (nombre)
                *nombre = info->backendName();
            return r == QNetworkInformation::Reachability::Online ||
                   r == QNetworkInformation::Reachability::Site;
        }
    }
    return interfazActiva(nombre);
}

bool ConecInet::VerConexion(FalloConexion* error)
{
    return Refresh(nullptr, error);
}

bool ConecInet::Refresh(QString* nombre, FalloConexion* error)
{
    FalloConexion fallo;
    bool si = false;
    if (m_sonda)
        si = m_sonda(&fallo);
    else
        si = sondaSistema(&fallo, nombre);
    m_conectado = si && fallo.codigo <= 0;
    // A positive code overrides the probe's answer and fills error. With no code, Refresh returns
    // true even when offline, since the answer is kept in m_conectado.
    if (fallo.codigo > 0) {
        m_conectado = false;
        if (error) {
            error->codigo = fallo.codigo;
            error->descripcion = descripcionFallo(fallo.codigo, fallo.descripcion);
        }
        return false;
    }
    return true;
}

QString ConecInet::descripcionFallo(qint32 codigo, const QString& texto)
{
    const QString numero = QStringLiteral(" ") + QString::number(codigo);
    // Codes below 12001 are labelled Win32API and the rest WinInet. Because numero already starts
    // with a space, code 12007 gives "WinInet API Error:  12007 " followed by the text.
    if (codigo < 12001)
        return QStringLiteral("Win32API Error: ") + numero + QStringLiteral(" ") + texto;
    return QStringLiteral("WinInet API Error: ") + numero + QStringLiteral(" ") + texto;
}

void PonerSondaConexion(SondaConexion sonda)
{
    sondaGlobal() = std::move(sonda);
}

bool Conectado()
{
    ConecInet c(sondaGlobal());
    FalloConexion fallo;
    if (!c.VerConexion(&fallo)) {
        // Errors raised by the check get the base of program-defined errors.
        ErrorBT e{fallo.codigo + 1000 - 2147221504, fallo.descripcion};
        RegistrarError(e, QString(), QStringLiteral("mdiBT"), QStringLiteral("Conectado"), 0, false);
        return false;
    }
    // A check that ran without a failure code returns the probe's answer, which may be false with
    // nothing logged.
    return c.IsConnected();
}
