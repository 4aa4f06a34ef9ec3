#pragma once
// The technical memory screens of the installation form: "Memoria Técnica
// I" (general characteristics), "II" (load forecast and the foot of the
// memory), "III" (the two fixed rows, power factors and the four circuit
// blocks) and "Esquema" (the diagram picture). The form plugs them in
// through ExtensionFormulario; the values live in the txtMem boxes, the
// loads grid and the circuit grids, and the logic of memory/ computes and
// stores them.

#include "installation/ExtensionFormulario.h"
#include "memory/Memoria.h"
#include "memory/PopupsWidget.h"
#include "memory/PrevisionCargas.h"
#include "memory/RejillasWidget.h"
#include "memory/frmDimensionado.h"
#include "memory/frmProtecciones.h"

#include <QObject>
#include <QPointer>
#include <QTabWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTimer;
class PantallaMateriales;

class ExtensionMemoria : public QObject, public ExtensionFormulario {
    Q_OBJECT
public:
    ExtensionMemoria(const std::array<QWidget*, 4>& paginas, QWidget* formulario);
    ~ExtensionMemoria() override;

    // ExtensionFormulario
    QString txtMem(int n) const override;
    void setTxtMem(int n, const QString& valor) override;
    QVector<std::array<QString, 14>> circuitos(int bloque) const override;
    void alNueva() override;
    void cargar(int id) override;
    void antesDeGuardar() override;
    bool guardar(Conexion& conexion, int id, QString* error) override;
    void guardadoConfirmado(int id) override;
    QString grado(int fila) const override;
    void datosGeneralesCambiados(Calculos::OpcionTension opcion, const QString& otraTension,
                                 const QString& potencia) override;
    bool modificado() const override { return m_modificado; }

    // The controls, by the names the screens give them.
    QLineEdit* caja(int n) const { return m_txt[n]; }
    QComboBox* listaMemoria(Memoria::Lista l) const { return m_listas[static_cast<int>(l)]; }
    QComboBox* listaGrado(int fila) const { return m_grado[fila - 1]; }
    QCheckBox* nocturna() const { return m_nocturna; }
    QToolButton* borrarVivienda(int fila) const { return m_borrarViv[fila - 1]; }
    QRadioButton* opcionCargas(int i) const { return m_optCargas[i]; }
    RejillaCargas* rejillaCargas() const { return m_grdCarga; }
    QLabel* totalCargas() const { return m_total; }
    QDateEdit* fechaMemoria() const { return m_fecha; }
    QRadioButton* realizadaPorTecnico() const { return m_optTecnico; }
    QRadioButton* realizadaPorInstalador() const { return m_optInstalador; }
    QComboBox* listaTecnicos() const { return m_tecnicos; }
    QPlainTextEdit* descriptiva() const { return m_descriptiva; }
    QComboBox* listaFases(int fila) const { return m_fases[fila - 1]; }
    QComboBox* listaSeccion(int fila) const { return m_secciones[fila - 1]; }
    QComboBox* listaMaterial() const { return m_material; }
    QToolButton* borrarFija(int fila) const { return m_borrarFija[fila - 1]; }
    QTabWidget* bloques() const { return m_tabBloques; }
    RejillaCircuitos* rejilla(int bloque) const { return m_grids[bloque - 1]; }
    QToolButton* anadirCircuito(int bloque) const { return m_anadir[bloque - 1]; }
    QToolButton* borrarCircuito(int bloque) const { return m_borrar[bloque - 1]; }
    PopupValores* popup() const { return m_popup; }
    PopupAislamiento* popupAislamiento() const { return m_popupAislamiento; }
    PopupInstalacion* popupInstalacion() const { return m_popupInstalacion; }
    QLabel* esquema() const { return m_imagen; }
    QPushButton* botonCrear() const { return m_crear; }
    // The stored diagram picture read again into the "Esquema" tab.
    void releerEsquema();
    QPushButton* botonEditar() const { return m_editar; }
    QPushButton* botonEliminar() const { return m_eliminar; }
    QPushButton* botonExportarHoja() const { return m_exportarHoja; }

    // The loads forecast, the fixed rows and the loads total as the screens
    // run them.
    void calculocargas();
    void CalculoIII();
    void CalcularPotencia();
    // Commit of the circuit grids' pending edits.
    void comprobarGrid();
    // "Exportar a hoja de cálculo": the memory as the screens show it.
    void exportarHoja();

    // The short-circuit and protection calculations: the memory as shown,
    // the screen "Protecciones" (opened from the circuit blocks' corner), and
    // the marks of the circuit grids (Icc min in each name cell's tool tip,
    // a red name on a circuit that fails a check).
    CalculoCortocircuito::Entrada entradaCortocircuito() const;
    PantallaProtecciones* abrirProtecciones();
    PantallaProtecciones* pantallaProtecciones() const { return m_pantallaProtecciones; }
    QPushButton* botonProtecciones() const { return m_botonProtecciones; }
    const CalculoCortocircuito::Protecciones& protecciones() const { return m_protecciones; }
    void marcarCircuitos();
    // "Dimensionar" of a block: the proposal window over the memory as shown;
    // what it applies goes into the grids, the protections and box 17.
    VentanaDimensionado* abrirDimensionado(int bloque);
    QPushButton* botonDimensionar(int bloque) const { return m_dimensionar[bloque - 1]; }
    void escribirEntrada(const CalculoCortocircuito::Entrada& e);

    // The materials list of the memory as shown (opened from the circuit
    // blocks' corner); its "Llevar al presupuesto" fills box 25.
    PantallaMateriales* abrirMateriales();
    QPushButton* botonMateriales() const { return m_botonMateriales; }
    // The findings of the accept's checks on the memory as shown (the same
    // function "comprobar" asks on the stored installation). They are listed
    // in the findings panel; the accept shows as a dialog only those that are
    // new since the installation was loaded or last saved, and "Comprobar"
    // shows them all.
    QVector<PrevisionCargas::Aviso> hallazgos() const;
    void Comprobar();
    QPlainTextEdit* panelHallazgos() const { return m_panelHallazgos; }
    QPushButton* botonComprobar() const { return m_comprobar; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The service connection's material: Mate of the list on "Memoria Técnica
    // III" (-1 none chosen), and the two lists kept equal.
    int materialElegido() const;
    void igualarMaterial(bool desdeIII);
    void construirPagina1(QWidget* pagina);
    void construirPagina2(QWidget* pagina);
    void construirPagina3(QWidget* pagina);
    void construirEsquema(QWidget* pagina);
    QLineEdit* nuevaCaja(int n, QWidget* padre);
    QComboBox* nuevaLista(Memoria::Lista l, QWidget* padre);
    void cargarListas();
    void cargarTecnicos();
    void limpiar();
    void marcarModificado();
    void alCambiarCaja(int n);
    void alEntrarCaja(int n);
    void alSalirCaja(int n);
    void alElegirLista(Memoria::Lista l, int indice);
    void alElegirSeccionFija(int fila, int indice);
    void imaAcometida();
    void comprobarGrado(int fila);
    void recalcularCircuitos();
    void mostrarAviso(const PrevisionCargas::Aviso& a);
    void mostrarEsquema(const QByteArray& imagen);
    void eliminarEsquema();
    void editarEsquema();
    Calculos::FactoresPotencia factores() const;
    Memoria::Cajas cajas() const;
    void aplicarCajas(const Memoria::Cajas& c, std::initializer_list<int> cuales);

    QWidget* m_formulario;
    std::array<QLineEdit*, Memoria::kCajas> m_txt{};
    std::array<QComboBox*, Memoria::kNumListas> m_listas{};
    std::array<QComboBox*, 2> m_grado{};
    std::array<QToolButton*, 2> m_borrarViv{};
    QCheckBox* m_nocturna = nullptr;
    std::array<QRadioButton*, 3> m_optCargas{};
    bool m_igualandoMaterial = false;
    QStackedWidget* m_marcosCargas = nullptr;
    QPointer<RejillaCargas> m_grdCarga;
    QLabel* m_total = nullptr;
    QDateEdit* m_fecha = nullptr;
    QRadioButton* m_optTecnico = nullptr;
    QRadioButton* m_optInstalador = nullptr;
    QComboBox* m_tecnicos = nullptr;
    QPlainTextEdit* m_descriptiva = nullptr;
    std::array<QComboBox*, 2> m_fases{};
    std::array<QComboBox*, 2> m_secciones{};
    QComboBox* m_material = nullptr;
    std::array<QToolButton*, 2> m_borrarFija{};
    QPointer<QTabWidget> m_tabBloques;
    std::array<QPointer<RejillaCircuitos>, 4> m_grids;
    std::array<QToolButton*, 4> m_anadir{};
    std::array<QToolButton*, 4> m_borrar{};
    QPointer<PopupValores> m_popup;       // pop-ups of tabs I and II
    QPointer<PopupValores> m_popupFactor; // power factors of tab III
    QPointer<PopupAislamiento> m_popupAislamiento;
    QPointer<PopupInstalacion> m_popupInstalacion;
    int m_filaGrado = 0; // which dwelling row opened the grade pop-up
    QLabel* m_imagen = nullptr;
    QPushButton* m_crear = nullptr;
    QPushButton* m_editar = nullptr;
    QPushButton* m_eliminar = nullptr;
    QPushButton* m_exportarHoja = nullptr;

    CalculoCortocircuito::Protecciones m_protecciones;
    QPointer<PantallaProtecciones> m_pantallaProtecciones;
    QPushButton* m_botonProtecciones = nullptr;
    QTimer* m_temporizadorMarcas = nullptr;
    std::array<QPushButton*, 4> m_dimensionar{};
    QPointer<VentanaDimensionado> m_ventanaDimensionado;
    void construirProtecciones();
    QPointer<PantallaMateriales> m_pantallaMateriales;
    QPushButton* m_botonMateriales = nullptr;
    void construirMateriales();
    void mostrarHallazgos(const QVector<PrevisionCargas::Aviso>& avisos);
    QPlainTextEdit* m_panelHallazgos = nullptr;
    QPushButton* m_comprobar = nullptr;
    QStringList m_lineasGuardadas;  // the findings at the last load or save
    QStringList m_lineasPendientes; // the findings of the accept under way

    int m_id = 0;
    bool m_cargando = false;
    bool m_modificado = false;
    bool m_calculando = false;
    int m_bloqueActual = 0;
};
