#pragma once
// Downloading the numbered update files: from the first number asked for,
// one file after another, each base address + "NNNNN.txt" into a folder,
// until the server has no file of the next number (404 or 410). Any other
// answer ends the sequence with a reason: a status other than 200, a
// redirect to another host or scheme, a file that is not an update file
// (an HTML page, a listing, a binary, an empty answer; it is not kept), a
// time limit met. At most kFicherosPorEjecucion files per run. Asynchronous:
// the caller keeps its event loop running and hears of every file and of the
// end, which always comes after iniciar() has returned.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
#include <QNetworkReply>
class QSaveFile;
class QTimer;

class DescargaActualizacion : public QObject {
    Q_OBJECT
public:
    // base ends in "/"; files are saved in carpeta (created when missing).
    DescargaActualizacion(const QString& base, const QString& carpeta, int primero,
                          QObject* parent = nullptr);
    ~DescargaActualizacion() override;

    // Time limits of one file, in milliseconds: until the server answers
    // (connection and headers), without any data while it arrives, and in
    // all.
    void setEsperaRespuesta(int ms) { m_esperaRespuesta = ms; }
    void setEspera(int ms) { m_espera = ms; }
    void setLimiteTotal(int ms) { m_limiteTotal = ms; }
    // Files one run downloads at most.
    void setMaximo(int ficheros) { m_maximo = ficheros; }

    void iniciar();
    // Stops after abandoning the file in progress (terminada follows).
    void cancelar();

    int descargados() const { return m_ficheros.size(); }
    // The run stopped at its limit of files with more perhaps on the server.
    bool quedanMas() const { return m_quedanMas; }
    bool cancelada() const { return m_cancelada; }
    QStringList ficheros() const { return m_ficheros; } // local paths, in order
    bool enCurso() const { return m_respuesta != nullptr; }

signals:
    // A file arrived whole: its name ("00008.txt") and how many so far.
    void ficheroDescargado(const QString& nombre, int descargados);
    // The end. fallo is empty when the next number simply does not exist on
    // the server; otherwise it says why the download stopped.
    void terminada(const QString& fallo);

private:
    void pedir();
    void alRecibir();
    void alTerminar();
    void acabar(const QString& fallo);
    void agotado(const QString& cual);

    QString m_base;
    QString m_carpeta;
    int m_numero;
    int m_esperaRespuesta = 15000;
    int m_espera = 30000;
    int m_limiteTotal = 120000;
    int m_maximo = 0;                   // set from kFicherosPorEjecucion
    QTimer* m_relojRespuesta = nullptr; // until the file in progress is answered
    QTimer* m_relojTotal = nullptr;     // the whole of the file in progress
    QString m_agotado;                  // which limit ended the file in progress
    bool m_quedanMas = false;
    bool m_acabada = false;
    QNetworkAccessManager* m_red;
    QPointer<QNetworkReply> m_respuesta;
    QSaveFile* m_destino = nullptr;
    QStringList m_ficheros;
    bool m_escrituraFallida = false;
    bool m_cancelada = false;
};
