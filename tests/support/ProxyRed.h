#pragma once
// A small TCP relay on 127.0.0.1 in front of a PostgreSQL server's Unix
// socket, for the tests and the benches: it can hold every client message
// back for a while (the latency of a real network) and counts what passes:
// round trips (each time the client speaks again after the server has
// answered), bytes each way and connections.

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

class ProxyRed {
public:
    struct Cuenta {
        qint64 idasYVueltas = 0;
        qint64 bytesSubida = 0; // client to server
        qint64 bytesBajada = 0; // server to client
        qint64 conexiones = 0;
    };

    // socketUnix: the server's socket file (".../.s.PGSQL.<port>").
    // retardoMs: how long each client message waits before it goes on.
    explicit ProxyRed(QString socketUnix, int retardoMs = 0);
    ~ProxyRed();
    ProxyRed(const ProxyRed&) = delete;
    ProxyRed& operator=(const ProxyRed&) = delete;

    // Starts listening on a free port of 127.0.0.1. False with the reason.
    bool iniciar(QString* error);
    int puerto() const { return m_puerto; }

    Cuenta cuenta() const;
    void reiniciar();
    void establecerRetardo(int ms) { m_retardoMs = ms; }

private:
    void bucle();

    QString m_socketUnix;
    std::atomic<int> m_retardoMs;
    int m_puerto = 0;
    int m_escucha = -1;
    int m_aviso[2] = {-1, -1}; // wakes the loop to end it
    std::atomic<bool> m_fin{false};
    std::atomic<qint64> m_idas{0}, m_subida{0}, m_bajada{0}, m_conexiones{0};
    std::thread m_hilo;
};

// The socket file of the tests' private server (VOLTRIX_PRUEBA_PG), "" without one.
QString socketPruebaPg();
