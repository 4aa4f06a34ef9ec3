#pragma once
// "Actualización Web": the progress window of the reference-data update. It
// downloads the numbered files that follow the last one applied, waits for
// "&Aceptar", applies them and shows what each table received.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class DescargaActualizacion;
class mdiBT;

class frmAviso : public QWidget {
    Q_OBJECT
public:
    enum class Estado { Descargando, Preparado, Aplicando, Terminado };

    explicit frmAviso(QWidget* parent = nullptr);
    ~frmAviso() override;

    // Download step: files from base, starting at number primero, into the
    // data root's Temporal folder. Ends in the ready state, or closes the
    // window when there is nothing to apply.
    void descargar(const QString& base, int primero);
    // "&Aceptar" in the ready state: applies every file waiting in Temporal.
    void aplicar();

    Estado estado() const { return m_estado; }

    QLabel* lblInforme;
    QLabel* lblTituloNumficheros;
    QLabel* lblNumficheros;
    QLabel* lblTituloFichero;
    QLabel* lblFichero;
    QProgressBar* pgbBarra;
    QTimer* Timer1;
    QPushButton* OKButton;
    QPushButton*
        CancelButton; // while downloading or applying: stops, nothing of the file in progress applied
    QTableWidget* msfEstad;

signals:
    // The window reached the ready or the done state, or closed itself.
    void estadoCambiado(frmAviso::Estado estado);

private:
    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();
    void alTerminarDescarga(const QString& fallo);
    void prepararAplicacion();
    void ponerAltura(int twips);
    void cerrarVentana();

    Estado m_estado = Estado::Descargando;
    DescargaActualizacion* m_descarga = nullptr;
    bool m_cancelarAplicacion = false;
};

// The download step of the update command ("Actualizar"): makes the Temporal
// folder, shows the window and starts downloading after UltimaActualizacion.
// Returns the window, or nullptr when the update could not start (the user
// has been told why).
frmAviso* ActualizarTablas(mdiBT& ventana);
