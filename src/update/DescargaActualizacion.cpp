#include "update/DescargaActualizacion.h"

#include "update/ActualizacionTablas.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

DescargaActualizacion::DescargaActualizacion(const QString& base, const QString& carpeta, int primero,
                                             QObject* parent)
    : QObject(parent), m_base(base), m_carpeta(carpeta), m_numero(primero),
      m_red(new QNetworkAccessManager(this))
{
}

DescargaActualizacion::~DescargaActualizacion()
{
    if (m_respuesta) {
        m_respuesta->disconnect(this);
        m_respuesta->abort();
        m_respuesta->deleteLater();
    }
    delete m_destino; // not committed: nothing is left behind
}

void DescargaActualizacion::iniciar()
{
    QString motivo;
    if (!Actualizacion::direccionValida(m_base, &motivo)) {
        QTimer::singleShot(0, this, [this, motivo] { acabar(motivo); });
        return;
    }
    if (!QDir().mkpath(m_carpeta)) {
        QTimer::singleShot(0, this, [this] {
            acabar(QStringLiteral("No se puede crear la carpeta ") + QDir::toNativeSeparators(m_carpeta));
        });
        return;
    }
    pedir();
}

void DescargaActualizacion::cancelar()
{
    m_cancelada = true;
    if (m_respuesta)
        m_respuesta->abort();
}

void DescargaActualizacion::pedir()
{
    if (m_numero > Actualizacion::kUltimoNumero || m_cancelada) {
        acabar(m_cancelada ? QStringLiteral("Descarga cancelada") : QString());
        return;
    }
    const QString nombre = Actualizacion::nombreFichero(m_numero);
    delete m_destino;
    m_destino = new QSaveFile(QDir(m_carpeta).filePath(nombre));
    m_escrituraFallida = false;
    // Unbuffered: every write's failure is seen here, none is left for a
    // final flush inside commit() that would not report it.
    if (!m_destino->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        acabar(QStringLiteral("No se puede escribir el fichero %1: %2")
                   .arg(QDir::toNativeSeparators(m_destino->fileName()), m_destino->errorString()));
        return;
    }
    QNetworkRequest pet(QUrl(m_base + nombre));
    pet.setTransferTimeout(m_espera);
    pet.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_respuesta = m_red->get(pet);
    connect(m_respuesta, &QNetworkReply::readyRead, this, &DescargaActualizacion::alRecibir);
    connect(m_respuesta, &QNetworkReply::finished, this, &DescargaActualizacion::alTerminar);
}

void DescargaActualizacion::alRecibir()
{
    if (!m_respuesta || !m_destino)
        return;
    const QByteArray datos = m_respuesta->readAll();
    if (!m_escrituraFallida && m_destino->write(datos) != datos.size())
        m_escrituraFallida = true;
}

void DescargaActualizacion::alTerminar()
{
    QNetworkReply* r = m_respuesta;
    m_respuesta = nullptr;
    if (!r)
        return;
    r->deleteLater();
    const QString nombre = Actualizacion::nombreFichero(m_numero);
    const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (r->error() == QNetworkReply::NoError && estado >= 200 && estado < 300) {
        alRecibir();
        if (m_escrituraFallida || !m_destino->commit()) {
            acabar(QStringLiteral("No se puede escribir el fichero %1: %2")
                       .arg(QDir::toNativeSeparators(m_destino->fileName()), m_destino->errorString()));
            return;
        }
        delete m_destino;
        m_destino = nullptr;
        m_ficheros << QDir(m_carpeta).filePath(nombre);
        emit ficheroDescargado(nombre, m_ficheros.size());
        ++m_numero;
        pedir();
        return;
    }
    delete m_destino; // discarded
    m_destino = nullptr;
    // The server has no file of this number: every file has been fetched.
    if (r->error() == QNetworkReply::ContentNotFoundError || r->error() == QNetworkReply::ContentGoneError ||
        estado == 404 || estado == 410) {
        acabar(QString());
        return;
    }
    if (m_cancelada) {
        acabar(QStringLiteral("Descarga cancelada"));
        return;
    }
    QString motivo = r->errorString();
    if (estado > 0)
        motivo = QStringLiteral("el servidor respondió %1 %2")
                     .arg(estado)
                     .arg(r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    acabar(QStringLiteral("No se ha podido descargar %1: %2").arg(m_base + nombre, motivo));
}

void DescargaActualizacion::acabar(const QString& fallo)
{
    emit terminada(fallo);
}
