/*
 * Relays TCP connections accepted on a loopback port to a PostgreSQL Unix socket, all on one
 * thread. `iniciar` opens the listener and a wake-up pipe, then starts `bucle`. `bucle` polls the
 * listener, the pipe and both ends of every relayed connection. It holds each client chunk back
 * until its due time, passes server data back at once, and updates the atomic counters that
 * `cuenta` reads and `reiniciar` zeroes. The destructor sets `m_fin`, writes to the pipe so poll
 * returns, and joins the thread before closing the descriptors.
 */
#include "ProxyRed.h"

#include "Entorno.h"

#include <QUrl>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// A chunk read from the client, waiting for its due time.
struct Trozo {
    // Due time: when the chunk was read plus the delay in force at that moment.
    Reloj::time_point salida;
    std::vector<char> datos;
    // Bytes of `datos` already written to the server, so a partial write resumes where it stopped.
    size_t hecho = 0;
};

// One client connection and its own connection to the server.
struct Tramo {
    // Accepted TCP socket.
    int cliente = -1;
    // Unix socket to the server.
    int servidor = -1;
    std::deque<Trozo> haciaServidor; // held back by the latency
    // Server bytes not yet written to the client; these are not delayed.
    std::vector<char> haciaCliente;
    bool servidorHablo = true; // the next client message starts a round trip
    // Set on end of file or a read error from either side; the loop closes and removes the
    // connection at the end of that pass.
    bool cerrado = false;
};

// Sets the descriptor to -1 after closing it, so a second call on the same field does nothing.
void cerrarFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Reads the flags and adds O_NONBLOCK; a failure of either fcntl call gives false.
bool sinBloqueo(int fd)
{
    const int f = fcntl(fd, F_GETFL, 0);
    return f >= 0 && fcntl(fd, F_SETFL, f | O_NONBLOCK) == 0;
}

} // namespace

ProxyRed::ProxyRed(QString socketUnix, int retardoMs)
    : m_socketUnix(std::move(socketUnix)), m_retardoMs(retardoMs)
{
}

ProxyRed::~ProxyRed()
{
    // Set before the wake-up byte so that the loop, once poll returns, sees it and stops.
    m_fin = true;
    // The pipe exists only after a successful `iniciar`; without it the thread was never started
    // and is not joinable.
    if (m_aviso[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] const auto n = ::write(m_aviso[1], &c, 1);
    }
    if (m_hilo.joinable())
        m_hilo.join();
    cerrarFd(m_escucha);
    cerrarFd(m_aviso[0]);
    cerrarFd(m_aviso[1]);
}

bool ProxyRed::iniciar(QString* error)
{
    // Builds the message from errno at the point of failure. Descriptors already opened stay in
    // the members, and the destructor closes them.
    auto fallo = [&](const char* que) {
        if (error)
            *error =
                QStringLiteral("%1: %2").arg(QLatin1String(que), QString::fromLocal8Bit(strerror(errno)));
        return false;
    };
    m_escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_escucha < 0)
        return fallo("socket");
    const int si = 1;
    // Lets the listener bind even if an earlier listener left connections in TIME_WAIT.
    setsockopt(m_escucha, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // never reachable from another machine
    // Port 0 lets the kernel choose a free port, which getsockname reads back below.
    dir.sin_port = 0;
    if (::bind(m_escucha, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0)
        return fallo("bind");
    if (::listen(m_escucha, 16) != 0)
        return fallo("listen");
    socklen_t largo = sizeof dir;
    if (getsockname(m_escucha, reinterpret_cast<sockaddr*>(&dir), &largo) != 0)
        return fallo("getsockname");
    m_puerto = ntohs(dir.sin_port);
    // A failure to make the listener non-blocking is also reported under "pipe".
    if (!sinBloqueo(m_escucha) || ::pipe(m_aviso) != 0)
        return fallo("pipe");
    // The thread starts only after the port, listener and pipe are all ready, so `bucle` never
    // sees a half-built state.
    m_hilo = std::thread([this] { bucle(); });
    return true;
}

ProxyRed::Cuenta ProxyRed::cuenta() const
{
    // Each counter is loaded on its own, so while traffic is flowing the four values can come from
    // slightly different moments.
    return {m_idas.load(), m_subida.load(), m_bajada.load(), m_conexiones.load()};
}

void ProxyRed::reiniciar()
{
    // The counters can be zeroed while the loop runs, since each one is atomic; connections
    // already open are unaffected.
    m_idas = 0;
    m_subida = 0;
    m_bajada = 0;
    m_conexiones = 0;
}

void ProxyRed::bucle()
{
    std::vector<std::unique_ptr<Tramo>> tramos;
    const QByteArray ruta = m_socketUnix.toLocal8Bit();
    // One 64 KiB buffer is shared by all reads; each read's bytes are copied out before the next
    // read.
    std::vector<char> bufer(1 << 16);
    while (!m_fin) {
        // The list is rebuilt on every pass: entry 0 is the wake-up pipe, entry 1 the listener,
        // then a client entry and a server entry for each connection in order.
        std::vector<pollfd> fds;
        fds.push_back({m_aviso[0], POLLIN, 0});
        fds.push_back({m_escucha, POLLIN, 0});
        auto ahora = Reloj::now();
        // -1 means poll waits with no timeout while no chunk is held; otherwise the wait is the
        // smallest time left before a held chunk is due.
        int espera = -1;
        for (const auto& t : tramos) {
            short alServidor = 0;
            if (!t->haciaServidor.empty()) {
                const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       t->haciaServidor.front().salida - ahora)
                                       .count();
                // POLLOUT is asked for only when a chunk is due, or, for the client, when bytes
                // are waiting. Otherwise the always-writable sockets would wake poll without
                // pause.
                if (falta <= 0)
                    alServidor = POLLOUT;
                else
                    espera =
                        espera < 0 ? static_cast<int>(falta) : std::min(espera, static_cast<int>(falta) + 1);
            }
            fds.push_back(
                {t->cliente, static_cast<short>(POLLIN | (t->haciaCliente.empty() ? 0 : POLLOUT)), 0});
            fds.push_back({t->servidor, static_cast<short>(POLLIN | alServidor), 0});
        }
        // An interrupted poll just starts another pass; any other poll error ends the loop.
        if (::poll(fds.data(), fds.size(), espera) < 0 && errno != EINTR)
            break;
        if (m_fin)
            break;
        if (fds[1].revents & POLLIN) {
            // A new connection is accepted only after poll has reported the listener, and each
            // accept takes one connection.
            const int c = ::accept(m_escucha, nullptr, nullptr);
            if (c >= 0) {
                auto t = std::make_unique<Tramo>();
                t->cliente = c;
                t->servidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un un{};
                un.sun_family = AF_UNIX;
                // `un` is zero-filled and at most sun_path - 1 bytes are copied, so the path
                // always ends in a NUL, even when it has to be cut.
                std::strncpy(un.sun_path, ruta.constData(), sizeof un.sun_path - 1);
                const int no = 1;
                // Turns off Nagle on the client side so small protocol messages are not held back
                // on top of the chosen delay.
                setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &no, sizeof no);
                // The server connect runs while the socket is still blocking; both sockets are
                // made non-blocking only after it succeeds. If any step fails, both descriptors
                // are closed and the connection is not counted.
                if (t->servidor >= 0 &&
                    ::connect(t->servidor, reinterpret_cast<sockaddr*>(&un), sizeof un) == 0 &&
                    sinBloqueo(c) && sinBloqueo(t->servidor)) {
                    ++m_conexiones;
                    tramos.push_back(std::move(t));
                } else {
                    cerrarFd(t->cliente);
                    cerrarFd(t->servidor);
                }
            }
        }
        ahora = Reloj::now();
        for (size_t i = 0; i < tramos.size(); ++i) {
            Tramo& t = *tramos[i];
            const pollfd& pc = fds[2 + 2 * i];
            const pollfd& ps = fds[3 + 2 * i];
            if (pc.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(t.cliente, bufer.data(), bufer.size());
                if (n > 0) {
                    // Only the first client read after the server has spoken counts as a round
                    // trip. For example, a query that arrives in two reads counts once; the answer
                    // sets the flag again, and the next query counts a second trip. The initial
                    // true value makes the first message count.
                    if (t.servidorHablo) {
                        ++m_idas;
                        t.servidorHablo = false;
                    }
                    m_subida += n;
                    // The delay is read per chunk, so `establecerRetardo` affects only chunks read
                    // after the call.
                    t.haciaServidor.push_back({ahora + std::chrono::milliseconds(m_retardoMs.load()),
                                               {bufer.data(), bufer.data() + n}});
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    t.cerrado = true;
                }
            }
            if (ps.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(t.servidor, bufer.data(), bufer.size());
                if (n > 0) {
                    // Server data is queued for the client immediately; the relay adds latency in
                    // one direction only.
                    t.servidorHablo = true;
                    m_bajada += n;
                    t.haciaCliente.insert(t.haciaCliente.end(), bufer.data(), bufer.data() + n);
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    t.cerrado = true;
                }
            }
            // Sends due chunks in order. A partial write, or a write that fails or would block,
            // stops here, and the rest goes on a later pass.
            while (!t.haciaServidor.empty() && t.haciaServidor.front().salida <= Reloj::now()) {
                Trozo& tr = t.haciaServidor.front();
                const ssize_t n = ::write(t.servidor, tr.datos.data() + tr.hecho, tr.datos.size() - tr.hecho);
                if (n <= 0)
                    break;
                tr.hecho += static_cast<size_t>(n);
                if (tr.hecho < tr.datos.size())
                    break;
                t.haciaServidor.pop_front();
            }
            if (!t.haciaCliente.empty()) {
                // Whatever the client accepts is removed from the front; the rest waits for
                // POLLOUT.
                const ssize_t n = ::write(t.cliente, t.haciaCliente.data(), t.haciaCliente.size());
                if (n > 0)
                    t.haciaCliente.erase(t.haciaCliente.begin(), t.haciaCliente.begin() + n);
            }
        }
        // Walks backwards so that erasing an entry does not shift the ones still to be visited.
        // Bytes still queued for a closed connection are dropped.
        for (size_t i = tramos.size(); i-- > 0;) {
            if (tramos[i]->cerrado) {
                cerrarFd(tramos[i]->cliente);
                cerrarFd(tramos[i]->servidor);
                tramos.erase(tramos.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // On exit every remaining relayed connection is closed; the listener and the pipe are left for
    // the destructor.
    for (auto& t : tramos) {
        cerrarFd(t->cliente);
        cerrarFd(t->servidor);
    }
}

QString socketPruebaPg()
{
    // Only the URI's query is used, so the database name passed in does not matter; an empty URI
    // means there is no private server.
    const QString uri = uriPruebaPg(QStringLiteral("x"));
    if (uri.isEmpty())
        return {};
    const QUrlQuery q(QUrl(uri).query());
    // The host item is decoded because it holds a directory path; the result follows PostgreSQL's
    // socket file naming, for example "/tmp/pg/.s.PGSQL.5432".
    return q.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded) + QStringLiteral("/.s.PGSQL.") +
           q.queryItemValue(QStringLiteral("port"));
}
