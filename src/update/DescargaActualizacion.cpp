#include "update/DescargaActualizacion.h"

#include "data/Disco.h"
#include "update/ActualizacionTablas.h"

#include <QDir>
#include <QFile>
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
    m_relojRespuesta = new QTimer(this);
    m_relojTotal = new QTimer(this);
    m_maximo = Actualizacion::kFicherosPorEjecucion;
    m_relojRespuesta->setSingleShot(true);
    m_relojTotal->setSingleShot(true);
    connect(m_relojRespuesta, &QTimer::timeout, this, [this] {
        agotado(tr("el servidor no ha respondido en %1 segundos").arg(m_esperaRespuesta / 1000.0));
    });
    connect(m_relojTotal, &QTimer::timeout, this, [this] {
        agotado(tr("la descarga ha superado el tiempo máximo de %1 segundos").arg(m_limiteTotal / 1000.0));
    });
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
        acabar(motivo);
        return;
    }
    if (!QDir().mkpath(m_carpeta)) {
        acabar(tr("No se puede crear la carpeta %1").arg(QDir::toNativeSeparators(m_carpeta)));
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

void DescargaActualizacion::agotado(const QString& cual)
{
    m_agotado = cual;
    if (m_respuesta)
        m_respuesta->abort();
}

void DescargaActualizacion::pedir()
{
    if (m_cancelada) {
        acabar(tr("Descarga cancelada"));
        return;
    }
    if (m_numero > Actualizacion::kNumeroMaximo) {
        acabar(QString());
        return;
    }
    if (m_ficheros.size() >= m_maximo) {
        // What is left waits for the next run, once these are applied.
        m_quedanMas = true;
        acabar(QString());
        return;
    }
    const QString nombre = Actualizacion::nombreFichero(m_numero);
    delete m_destino;
    m_destino = new QSaveFile(QDir(m_carpeta).filePath(nombre));
    m_escrituraFallida = false;
    // Unbuffered: every write's failure is seen here, none is left for a
    // final flush inside commit() that would not report it.
    if (!m_destino->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        acabar(tr("No se puede escribir el fichero %1: %2")
                   .arg(QDir::toNativeSeparators(m_destino->fileName()), m_destino->errorString()));
        return;
    }
    QNetworkRequest pet(QUrl(m_base + nombre));
    pet.setTransferTimeout(m_espera);
    // A redirect may only stay on the same scheme, host and port.
    pet.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_agotado.clear();
    m_respuesta = m_red->get(pet);
    connect(m_respuesta, &QNetworkReply::metaDataChanged, m_relojRespuesta, &QTimer::stop);
    connect(m_respuesta, &QNetworkReply::readyRead, this, &DescargaActualizacion::alRecibir);
    connect(m_respuesta, &QNetworkReply::finished, this, &DescargaActualizacion::alTerminar);
    m_relojRespuesta->start(m_esperaRespuesta);
    m_relojTotal->start(m_limiteTotal);
}

void DescargaActualizacion::alRecibir()
{
    if (!m_respuesta || !m_destino)
        return;
    m_relojRespuesta->stop();
    const QByteArray datos = m_respuesta->readAll();
    if (!m_escrituraFallida && m_destino->write(datos) != datos.size())
        m_escrituraFallida = true;
}

void DescargaActualizacion::alTerminar()
{
    QNetworkReply* r = m_respuesta;
    m_respuesta = nullptr;
    m_relojRespuesta->stop();
    m_relojTotal->stop();
    if (!r)
        return;
    r->deleteLater();
    const QString nombre = Actualizacion::nombreFichero(m_numero);
    const QString direccion = m_base + nombre;
    const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_cancelada) {
        delete m_destino;
        m_destino = nullptr;
        acabar(tr("Descarga cancelada"));
        return;
    }
    if (!m_agotado.isEmpty()) {
        delete m_destino;
        m_destino = nullptr;
        acabar(tr("No se ha podido descargar %1: %2").arg(direccion, m_agotado));
        return;
    }
    if (r->error() == QNetworkReply::NoError && estado == 200) {
        alRecibir();
        const QString ruta = m_destino->fileName();
        if (m_escrituraFallida || !m_destino->commit()) {
            acabar(tr("No se puede escribir el fichero %1: %2")
                       .arg(QDir::toNativeSeparators(ruta), Disco::lleno(m_carpeta)
                                                                ? Disco::mensajeLleno(m_carpeta)
                                                                : m_destino->errorString()));
            return;
        }
        delete m_destino;
        m_destino = nullptr;
        // Only an update file counts: whatever else answered 200 (a portal's
        // page, a listing) ends the sequence and is not kept.
        QString motivo;
        if (!Actualizacion::esFicheroActualizacion(ruta, &motivo)) {
            QFile::remove(ruta);
            acabar(tr("%1 (descargado de %2). La descarga se ha detenido.").arg(motivo, direccion));
            return;
        }
        m_ficheros << ruta;
        emit ficheroDescargado(nombre, m_ficheros.size());
        ++m_numero;
        pedir();
        return;
    }
    delete m_destino; // discarded
    m_destino = nullptr;
    // The server has no file of this number: every file has been fetched.
    if (estado == 404 || estado == 410 ||
        (estado == 0 && (r->error() == QNetworkReply::ContentNotFoundError ||
                         r->error() == QNetworkReply::ContentGoneError))) {
        acabar(QString());
        return;
    }
    QString motivo = r->errorString();
    if (r->error() == QNetworkReply::OperationCanceledError || r->error() == QNetworkReply::TimeoutError)
        // The transfer time-out: nothing arrived for m_espera.
        motivo = tr("no ha llegado ningún dato en %1 segundos").arg(m_espera / 1000.0);
    else if (r->error() == QNetworkReply::InsecureRedirectError || (estado >= 300 && estado < 400))
        motivo = tr("el servidor redirige a otra dirección (%1)")
                     .arg(r->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString());
    else if (estado > 0)
        motivo = tr("el servidor respondió %1 %2")
                     .arg(estado)
                     .arg(r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    acabar(tr("No se ha podido descargar %1: %2").arg(direccion, motivo));
}

void DescargaActualizacion::acabar(const QString& fallo)
{
    if (m_acabada)
        return;
    m_acabada = true;
    // Always after the caller's iniciar() has returned and its loop runs.
    QTimer::singleShot(0, this, [this, fallo] { emit terminada(fallo); });
}
