#pragma once
// The installation form: one window with six tabs. The first two tabs are
// pages of their own (PaginaDatosComunes, PaginaCertificado) whose controls
// the form names below and drives; the list handlers are in
// frmInstalacionesListas.cpp; the memory screens plug into tabs 2-5 through
// ExtensionFormulario. The window only reads its controls into plain values
// and writes results back: the record, the checks and the lists are in
// RegistroInstalacion, ComprobarDatos and ListasReferencia.

#include "installation/ComprobarDatos.h"
#include "installation/ListasReferencia.h"
#include "installation/RegistroInstalacion.h"

#include <QSet>
#include <QWidget>
#include <array>
#include <memory>

class ExtensionFormulario;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class frmInstalaciones : public QWidget {
    Q_OBJECT
public:
    explicit frmInstalaciones(QWidget* parent = nullptr);
    ~frmInstalaciones() override;

    // The open installation form, or nullptr.
    static frmInstalaciones* abierto();

    // Controls, named and indexed as the program names them. txtDatos[n] is
    // box n (nullptr for the numbers that are no box); box 999 is
    // txtPotenciaPiso.
    std::array<QLineEdit*, RegistroInstalacion::kNumCajas> txtDatos{};
    QLineEdit* txtPotenciaPiso = nullptr; // box 999
    QLineEdit* txtpiso = nullptr;
    QComboBox *cmbTerrit = nullptr, *cmbMunicipio = nullptr, *cmbLocal = nullptr, *cmbCalles1 = nullptr;
    QComboBox *cmbTerrit2 = nullptr, *cmbMunicipio2 = nullptr, *cmbLocal2 = nullptr, *cmbCalles2 = nullptr;
    QComboBox *cmbTipos = nullptr, *cmbSubTipos = nullptr, *cmbDescripcion = nullptr, *cmbUsos = nullptr;
    QComboBox *cmbSuministradora = nullptr, *cmbInstalador = nullptr, *cmbModalidad = nullptr;
    QComboBox *cmbLocalidad = nullptr, *cmbTiposUsos = nullptr;
    QLabel *lblLetraNif11 = nullptr, *lblLetraNif6 = nullptr, *lblTipo = nullptr, *lblIdInstal = nullptr;
    std::array<QRadioButton*, 3> optTension{};
    std::array<QRadioButton*, 6> opt400230{}, opt230{};
    std::array<QLineEdit*, 6> txtTipoUso{};
    // Clear icons by row: Image7, Image8, Image9 (rows 0-2), Image12,
    // Image11, Image10 (grid rows 1-3).
    std::array<QToolButton*, 6> imgBorrar{};
    QRadioButton *chk2002 = nullptr, *chk1973 = nullptr, *chkProyecto = nullptr, *chkMemoria = nullptr;
    QCheckBox* chkDocumento = nullptr;
    QDateEdit* dtpfecha = nullptr;
    QPlainTextEdit* txtObservaciones = nullptr;
    QLineEdit* txtCUPS = nullptr;
    QTableWidget* grdpisos = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    std::array<QWidget*, 4> paginasMemoria{};

    // Cascade flags and list switch.
    bool swCargado = false, swCargado2 = false, swCargado5 = false;
    bool swCargado3 = false, swCargado4 = false, swCargado6 = false;
    bool ListasActivas = false;
    bool reentrada = false; // a leave-box check has just failed
    int filaTipoUso = -1;   // the txtTipoUso box the use picker writes into

    // "&Nueva": the six cascade flags true.
    void activarCascadas();
    // Shows or hides tabs 2-5.
    void mostrarPestanasMemoria(bool visibles);

    // Loads installation id (after the form was created).
    void Cargar(int id);
    // Saves the form; true when it stored the installation.
    bool Guardar();
    // "&Aceptar"; true when it stored the installation.
    bool Aceptar();
    // "&Salir": asks about unsaved data, then closes.
    void Salir();
    // The leave question when the form holds unsaved changes: Sí saves
    // (false when the save was refused), No drops the changes, Cancelar
    // stays. True when the form may close.
    bool confirmarCierre();
    // Whether the form holds changes not yet saved.
    bool hayCambios() const;
    // The installation the form holds (0 for a new one not yet saved).
    int idInstalacion() const;
    // Closes the form at once, dropping what it holds.
    void cerrar();
    // Escape: closes an open list or floating editor, else "&Salir".
    void alPulsarEscape();
    // The check of the whole form: shows the failures and returns false.
    bool ComprobarDatos();
    // Selects in a list the entry whose text (tipo 1) or number (tipo 2) is
    // valor; no selection when none matches.
    void Buscacombo(QComboBox* combo, const QVariant& valor, int tipo);
    // Opens the floating editor of the buildings grid on a data cell.
    void abrirCeldaPiso(int fila, int columna);
    int filaPiso() const { return m_filaPiso; }
    int columnaPiso() const { return m_columnaPiso; }

    // The form's general data as plain values.
    DatosInstalacion datos() const;
    DatosComprobacion datosComprobacion() const;
    ExtensionFormulario* extension() const { return m_extension.get(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // After a save: the holder's NIF/CIF that the filing checks would refuse.
    void avisarNifTitular();
    QString m_nifAvisado;
    void construir();
    QLineEdit* crearCaja(int n, QWidget* padre = nullptr);
    void conectarSenales();
    void Cargacombos();

    // Handlers.
    void alElegirTerritorio(bool instalacion);
    void alElegirMunicipio(bool instalacion);
    void alElegirLocalidad(bool instalacion);
    void alElegirCalle(bool instalacion);
    void alElegirFamilia();
    void alElegirDescripcion();
    void alElegirSubtipo();
    void alElegirSuministradora();
    void alElegirLocalidadEntrega();
    void alElegirTension(int opcion);
    void anadirModalidad();
    void borrarLinea(int fila);
    void alCambiarCaja(int n);
    void alSalirDeCaja(int n, QLineEdit* caja);
    void mostrarSelectorUso(int k);
    void moverPiso(int tecla);
    void alCambiarPestana(int indice);
    void rellenarInstaladores();
    void avisarDatosGenerales();
    void marcarModificado();
    bool comprobarRechazadas();

    void ponerTexto(QLineEdit* caja, const QString& texto);
    void desmarcar(QButtonGroup* grupo);
    int cajaDe(QObject* objeto) const;

    std::unique_ptr<ExtensionFormulario> m_extension;
    std::array<QButtonGroup*, 6> m_gruposFila{};
    QButtonGroup* m_grupoTension = nullptr;
    QButtonGroup* m_grupoReglamento = nullptr;
    QButtonGroup* m_grupoDocumentacion = nullptr;
    int m_filaPiso = 0;
    int m_columnaPiso = -1;
    bool m_potenciaAvisada = false;  // the refused power was already reported
    QSet<int> m_rechazadas;          // boxes refused on leaving and not yet corrected
    int m_cajaRechazada = -1;        // the box last refused on leaving
    bool m_emergenteCerrada = false; // a drop-down part closed during this event
    int m_silencio = 0;              // > 0 while the form fills itself: changes are not the user's
    int m_version = 0;               // version stamp of the stored installation when it was read
};
