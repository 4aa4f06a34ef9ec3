#pragma once
// A small HTTP server on 127.0.0.1 for the update tests: answers GET with
// the body stored for the path, 404 for any other, and remembers the paths
// asked for. It runs on the test's event loop.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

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

    QStringList pedidos; // paths asked for, in order
    int estadoError = 404;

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
        QByteArray respuesta;
        if (m_ficheros.contains(ruta)) {
            const QByteArray& c = m_ficheros[ruta];
            respuesta = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                        QByteArray::number(c.size()) + "\r\nConnection: close\r\n\r\n" + c;
        } else {
            respuesta = "HTTP/1.1 " + QByteArray::number(estadoError) +
                        " Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        s->write(respuesta);
        s->disconnectFromHost();
    }

    QTcpServer m_servidor;
    QHash<QString, QByteArray> m_ficheros;
    QHash<QTcpSocket*, QByteArray> m_buffer;
};
