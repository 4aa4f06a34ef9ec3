#pragma once
// The memory row of an installation (table Memoria): the box array txtMem,
// whose box n is column n, and the values stored by name; the loads grid
// (table Cargas); the drawing file of the diagram. Plain values: the memory
// screens read their controls into these and write them back.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Conexion;

namespace Memoria {

inline constexpr int kCajas = 90;
using Cajas = std::array<QString, kCajas>;

// Maximum length of box n (0 for no limit).
int longitudMaxima(int caja);
// The key filter of box n: whether character c may be typed into it.
bool caracterPermitido(int caja, QChar c);

// The lists whose text is copied into a hidden box.
struct ListaMemoria {
    int caja; // the hidden box
    QStringList entradas;
    int entradaOtro; // index of the entry that shows the "other" box, -1 none
    int cajaOtro;    // the "other" box, 0 none
};
enum class Lista {
    MemoriaPor,
    PuntoConexion,
    TipoAcometida,
    MaterialAcometida,
    TipoLinea,
    MaterialLinea,
    TipoTierra
};
inline constexpr int kNumListas = 7;
const ListaMemoria& lista(Lista l);

// The entry of the phase list of a fixed row (0 "TRIFÁSICO", 1
// "MONOFÁSICO", 2 " ") that a stored box 75 or 76 names, also in the
// circuit table's form ("TRIFÁSICA", "MONOFÁSICA"); -1 for none.
int indiceFase(const QString& texto);

// What the save writes besides the boxes.
struct Extras {
    QDate fecha;                // FechaMemoria
    std::optional<int> tecnico; // Tecnico; nullopt keeps the stored value
    QString grado1, grado2;     // Grado1, Grado2
    bool realTecnico = false;   // RealTecnico (RealInstal is the reverse)
    std::optional<int> mate;    // Mate; nullopt keeps the stored value
    bool nocturna = false;      // Nocturna1
    QString descriptiva;        // MemoriaDescriptiva
};

// GuardarMemoria: writes the row of installation id (creating it when
// missing): columns 1-84 and 95-99 from the boxes in upper case, then the
// named columns. Runs inside the caller's transaction; false with the
// reason in *error.
bool GuardarMemoria(Conexion& conexion, int id, const Cajas& cajas, const Extras& extras, QString* error);

// The stored row as loaded: a box whose column is null is nullopt.
struct Cargada {
    std::array<std::optional<QString>, kCajas> cajas;
    std::optional<QDate> fecha;
    std::optional<int> tecnico;
    QString grado1, grado2;
    bool realTecnico = false;
    bool realInstal = false;
    std::optional<int> mate;
    bool nocturna = false;
    std::optional<QString> descriptiva;
    bool tieneEsquema = false; // CircuitoJPG is not null
};
// Table Cargas: celdas[4 * (r - 1) + c] is row r (1-9), column c (0-3).
using Celdas = std::array<QString, 36>;
// Reads the row of id without its pictures (tieneEsquema says whether the
// diagram is stored). *existe is false when there is none. False when the
// query failed (logged and shown by conectar). With cargas, the loads of an
// installation that has a memory come in the same query, as leerCargas
// reads them.
bool leer(Conexion& conexion, int id, Cargada* fila, bool* existe, Celdas* cargas = nullptr);
// The stored diagram picture of id (CircuitoJPG), empty when there is none.
// False when the query failed (logged and shown by conectar).
bool leerEsquema(Conexion& conexion, int id, QByteArray* imagen);

bool guardarCargas(Conexion& conexion, int id, const Celdas& celdas, const QString& total, QString* error);
// Copies every stored non-null cell into celdas; false when the query failed.
bool leerCargas(Conexion& conexion, int id, Celdas* celdas);

// The drawing file of the diagram: data root "/Circuitos/" + the identifier
// in eight digits + ".cad".
QString archivoEsquema(int id);
// "E&liminar" of the diagram: deletes the drawing file and empties
// CircuitoJPG. False with the reason in *error.
bool eliminarEsquema(Conexion& conexion, int id, QString* error);

} // namespace Memoria
