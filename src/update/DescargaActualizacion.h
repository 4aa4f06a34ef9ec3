#pragma once
// Downloading the numbered update files: from the first number asked for,
// one file after another, each base address + "NNNNN.txt" into a folder,
// until the server has no file of the next number. Asynchronous: the caller
// keeps its event loop running and hears of every file and of the end.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
#include <QNetworkReply>
class QSaveFile;

class DescargaActualizacion : public QObject {
    Q_OBJECT
public:
    // base ends in "/"; files are saved in carpeta (created when missing).
    DescargaActualizacion(const QString& base, const QString& carpeta, int primero,
                          QObject* parent = nullptr);
    ~DescargaActualizacion() override;

    // Seconds without data after which a file counts as failed.
    void setEspera(int milisegundos) { m_espera = milisegundos; }

    void iniciar();
    // Stops after abandoning the file in progress (terminada follows).
    void cancelar();

    int descargados() const { return m_ficheros.size(); }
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

    QString m_base;
    QString m_carpeta;
    int m_numero;
    int m_espera = 30000;
    QNetworkAccessManager* m_red;
    QPointer<QNetworkReply> m_respuesta;
    QSaveFile* m_destino = nullptr;
    QStringList m_ficheros;
    bool m_escrituraFallida = false;
    bool m_cancelada = false;
};
