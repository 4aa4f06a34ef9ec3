#pragma once
// The installation list and the commands that act on a whole installation:
// choosing the current one, copying it and deleting it.

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

class Conexion;

// One row of the installation list: the identifier and the five texts shown.
struct FilaLista {
    int id = 0;
    QString titular;       // NombreTitular Apellido1 Apellido2
    QString emplazamiento; // Emplazamiento Portal Bis Escalera Piso Puerta
    QString localidad;     // LocalidadInstalacion
    QString territorio;    // TerritorioInstalacion
    QString fecha;         // Fecha as dd/mm/yyyy
};

namespace Listado {

// The grid's format text: headers between "|", "<" left and ">" right aligned
// (translated whole, keeping the marks).
inline constexpr const char* kFormato = QT_TRANSLATE_NOOP(
    "Listado",
    "id |<Titular de la Instalación |<Emplazamiento de la Instalación |<Localidad |<Territorio |>Fecha");
// Column widths in twips (column 0, the identifier, is hidden).
inline constexpr int kAnchos[6] = {0, 3500, 4500, 1000, 1000, 1000};

// Joins the values with single blanks; a Null or empty value contributes
// nothing but keeps its separating blank.
QString unir(const QVariantList& partes);
// A stored date as the list shows it (dd/mm/yyyy); other text unchanged.
QString textoFecha(const QVariant& fecha);

// CargaGrid: the installations, newest certificate date first (the same
// date keeps the order of entry). Errors are logged under "frmLista" /
// "CargaGrid" without a message; *ok is then false and the list is empty.
QVector<FilaLista> CargarFilas(Conexion& conexion, bool* ok = nullptr);

// The file of an installation's diagram in "Circuitos": the identifier
// written with eight digits plus the extension (".cad", ".bmp").
QString archivoDiagrama(int id, const QString& extension);

// Copies installation origen with its memory, buildings, circuit-table and
// loads rows and its ".cad" diagram file, all or nothing: the rows are
// written in one transaction and the file is copied before it is committed
// (and removed again when the commit fails). The new location reads
// "Copia de " + the source's. Returns the new identifier, or 0 with the
// reason in *error (logged under "mdiBT" / "mnucopiar_Click").
// *ubicacion receives the new row's six location columns, each preceded by
// one blank.
int CopiarInstalacion(Conexion& conexion, int origen, QString* error = nullptr, QString* ubicacion = nullptr);

enum class ResultadoEliminar {
    Hecho,         // rows and diagram files removed
    Fallo,         // nothing changed
    FaltanArchivos // rows removed, a diagram file could not be deleted
};
// Deletes the rows of installation id in Instalaciones, Memoria, Pisos,
// Cargas and CuadroResumen in one transaction, then (only after the commit)
// its ".cad" and ".bmp" files. Errors are logged under "mdiBT" /
// "mnuEliminar_Click" without a message, with the reason in *error.
ResultadoEliminar EliminarInstalacion(Conexion& conexion, int id, QString* error = nullptr);

// Whether installation id exists; nullopt when it cannot be read (logged;
// the reason in *error).
std::optional<bool> Existe(Conexion& conexion, int id, QString* error = nullptr);

// The commands, with their questions and messages, the current
// installation, the main caption and the menus.
// "&Seleccionar" of the list on a row (a row without installation does
// nothing). Returns true when the installation became current.
bool Seleccionar(const FilaLista& fila);
// "&Copiar" and "&Eliminar" of the main window, on IdInstalacionActual.
void Copiar();
void Eliminar();

} // namespace Listado
