#pragma once
// A small HTTP server on 127.0.0.1 for the update tests: answers GET with
// the body stored for the path, 404 for any other (or, when set, one body
// with 200 for every path, as a portal does), and remembers the paths asked
// for. It can also answer nothing at all, or trickle a body a byte at a time.
// It runs on the test's event loop.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class ServidorPrueba {
public:
    ServidorPrueba()
    {
        m_servidor.listen(QHostAddress::LocalHost);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { atender(s); });
            }
        });
    }

    quint16 puerto() const { return m_servidor.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/html/dorvan/").arg(puerto()); }

    // Serves "/html/dorvan/" + nombre.
    void poner(const QString& nombre, const QByteArray& cuerpo)
    {
        m_ficheros.insert(QStringLiteral("/html/dorvan/") + nombre, cuerpo);
    }
    void detener() { m_servidor.close(); }

    // A whole answer, status line and headers included, for one path.
    void ponerRespuesta(const QString& nombre, const QByteArray& respuesta)
    {
        m_crudas.insert(QStringLiteral("/html/dorvan/") + nombre, respuesta);
    }

    QStringList pedidos; // paths asked for, in order
    int estadoError = 404;
    QByteArray paginaParaTodo; // when set: 200 with this body for any path not stored
    bool mudo = false;         // reads the request and never answers
    int goteo = 0;             // when set: the body one byte every goteo ms

private:
    void atender(QTcpSocket* s)
    {
        QByteArray& b = m_buffer[s];
        b += s->readAll();
        if (!b.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> partes = b.left(b.indexOf("\r\n")).split(' ');
        m_buffer.remove(s);
        const QString ruta = QString::fromLatin1(partes.value(1));
        pedidos << ruta;
        if (mudo)
            return;
        QByteArray respuesta;
        if (m_crudas.contains(ruta)) {
            respuesta = m_crudas[ruta];
        } else if (m_ficheros.contains(ruta) || (goteo == 0 && !paginaParaTodo.isNull())) {
            const QByteArray& c = m_ficheros.contains(ruta) ? m_ficheros[ruta] : paginaParaTodo;
            respuesta = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                        QByteArray::number(c.size()) + "\r\nConnection: close\r\n\r\n" + c;
        } else if (goteo > 0) {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n");
            auto* t = new QTimer(s);
            QObject::connect(t, &QTimer::timeout, s, [s] { s->write("1"); });
            t->start(goteo);
            return;
        } else {
            respuesta = "HTTP/1.1 " + QByteArray::number(estadoError) +
                        " Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        s->write(respuesta);
        s->disconnectFromHost();
    }

    QTcpServer m_servidor;
    QHash<QString, QByteArray> m_ficheros;
    QHash<QString, QByteArray> m_crudas;
    QHash<QTcpSocket*, QByteArray> m_buffer;
};
