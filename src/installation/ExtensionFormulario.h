#pragma once
// The technical memory's part of the installation form. The form owns the
// general data (first two tabs), the tab control and the save transaction;
// the memory screens (tabs 2-5: "Memoria Técnica I", "II", "III" and
// "Esquema") plug in through this interface.

#include "memory/Calculos.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>

class Conexion;

class ExtensionFormulario {
public:
    virtual ~ExtensionFormulario() = default;

    // Memory box n (0-89) of the txtMem array.
    virtual QString txtMem(int n) const = 0;
    virtual void setTxtMem(int n, const QString& valor) = 0;
    // The rows of circuit block 1-4, 14 cells each, as shown.
    virtual QVector<std::array<QString, 14>> circuitos(int bloque) const = 0;
    // The electrification grade chosen for dwelling row 1 or 2 ("BÁSICA",
    // "ELEVADA"), empty when none is chosen.
    virtual QString grado(int fila) const = 0;

    // The form was prepared empty ("&Nueva").
    virtual void alNueva() = 0;
    // After the general data of installation id was loaded: memory row,
    // loads and the four circuit blocks.
    virtual void cargar(int id) = 0;
    // First steps of "&Aceptar", before the general data is saved: commit
    // of pending grid edits, then the voltage-drop, admissible-current and
    // load checks (they only warn).
    virtual void antesDeGuardar() = 0;
    // Inside the save transaction, after Instalaciones and Pisos were
    // written: the memory row, the loads and the circuit table of id.
    // Returns false with a description in *error; the form then rolls back.
    virtual bool guardar(Conexion& conexion, int id, QString* error) = 0;
    // The save transaction committed: what guardar() wrote is stored.
    virtual void guardadoConfirmado(int id) = 0;
    // The general data that the fixed rows depend on changed (voltage
    // option, other voltage, expected power): copy into boxes 1 and 2 and
    // recompute the fixed rows.
    virtual void datosGeneralesCambiados(Calculos::OpcionTension opcion, const QString& otraTension,
                                         const QString& potencia) = 0;
    // Whether the memory screens hold changes not yet saved.
    virtual bool modificado() const = 0;

    // Set by the form: runs the whole "&Aceptar" (used when the user changes
    // circuit block with unsaved data). Returns true when it saved.
    std::function<bool()> aceptar;
};

class QWidget;
// Builds the memory screens into the four tab pages (each page has no
// layout yet) and returns the extension, owned by the caller. Returns
// nullptr until the memory screens exist.
ExtensionFormulario* crearExtensionMemoria(const std::array<QWidget*, 4>& paginas, QWidget* formulario);
