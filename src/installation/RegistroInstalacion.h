#pragma once
// The installation record: how the general data of the installation form
// maps to the row of Instalaciones and its buildings rows in Pisos, how a
// stored installation is read, and how one save writes it (one transaction).

#include "data/ErrorBT.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

class Conexion;

namespace RegistroInstalacion {

// txtDatos box n is column n of Instalaciones for n = 1-39; boxes 40-46 are
// columns 57-63. Other boxes are not stored (-1 / 0).
int columnaDeCaja(int caja);
int cajaDeColumna(int ordinal);

inline constexpr int kNumCajas = 49;        // boxes 0-48
inline constexpr qint64 kCalleAMano = 9999; // street typed by hand
inline constexpr qint64 kSinUso = 99;       // no use chosen

// The street identifier stored for a street box: the chosen entry's number
// when the list's text equals the box, else 9999 (typed by hand).
qint64 idCalle(const QString& textoLista, std::optional<qint64> elegido, const QString& caja);
// The text of box 11 for a stored representative's NIF: the number without
// leading zeros and without its letter, or empty when it reads as 0.
QString textoCaja11(const QString& dni);
// The voltage choice of a buildings row: 0 none, 1 "400/230", 2 "230".
QString textoTension(int tension);

// The main window's caption after "&Aceptar": the version caption, " - " and
// the six location boxes (street, portal, bis, staircase, floor, door)
// separated by single blanks, empty ones leaving no gap, in capitals as they
// are stored: the caption a selection from the list gives.
QString tituloTrasAceptar(const QString& tituloVersion, const std::array<QString, 6>& ubicacion);
// "Añadir Modalidad": the modality box with one more modality number.
QString anadirModalidad(const QString& caja, int numero);

} // namespace RegistroInstalacion

// The general data of the installation form, as plain values.
struct DatosInstalacion {
    std::array<QString, RegistroInstalacion::kNumCajas> cajas; // txtDatos by box number
    QString letraNif6;                   // hidden letter label of box 6 (empty: the NIF is stored as typed)
    QString letraNif11;                  // lblLetraNif(11)
    QString territorio;                  // cmbTerrit's text
    QString territorioInstalacion;       // cmbTerrit2's text
    std::optional<qint64> instalador;    // unchanged when none
    std::optional<qint64> numeroTipo;    // family; with it the type code lblTipo
    QString tipo;                        // lblTipo
    std::optional<qint64> numeroSubTipo; // unchanged when none
    std::optional<qint64> codigoUso;     // 99 when none
    qint64 idCalle1 = RegistroInstalacion::kCalleAMano;
    qint64 idCalle2 = RegistroInstalacion::kCalleAMano;
    QDate fecha;
    bool rbt2002 = false, rbt1973 = false, proyecto = false, memoria = false;
    QString observaciones;
    bool adjunto = false;
    int opcionTension = -1; // -1 none, 0 "400/230", 1 "230", 2 "Otra"
    std::optional<qint64> idSuministradora;
    QString cups;
    // Rows 0-2 of the complete buildings and grid rows 1-3 (3-5).
    std::array<QString, 6> tipoUso;
    std::array<int, 6> tension = {}; // 0 none, 1 "400/230", 2 "230"
    // Buildings grid rows 1-3, cells 0-13.
    std::array<std::array<QString, 14>, 3> pisos;
};

// A stored installation as read, Null values kept apart (the form leaves its
// control as it is for a Null column).
struct PisoLeido {
    std::array<std::optional<QString>, 14> celdas;
    std::optional<QString> tipoUso;
    std::optional<QString> tension;
};

struct InstalacionLeida {
    // Boxes 1-46 by box number (box 11 already in its shown form).
    std::array<std::optional<QString>, 47> cajas;
    std::optional<QDate> fecha;
    std::optional<QString> territorio, territorioInstalacion;
    std::optional<qint64> idCalle1, idCalle2, instalador, numeroTipo, numeroSubTipo, codigoUso;
    bool rbt2002 = false, rbt1973 = false, proyecto = false, memoria = false, adjunto = false;
    bool tension400 = false, tension230 = false, tensionOtra = false;
    std::optional<QString> observaciones, cups;
    std::optional<QString> codigoSuministradora; // CODSUMINISTRADORA
    std::array<std::optional<QString>, 3> tipoUso;
    std::array<std::optional<QString>, 3> tension;
    QVector<PisoLeido> pisos; // at most 3, in Idfila order
    int version = 0;          // the installation's version stamp (0 when it has none yet)
};

// Reads installation id. Returns false with the error when the row cannot
// be read or does not exist.
bool leerInstalacion(Conexion& c, int id, InstalacionLeida* leida, ErrorBT* error);

// Where a save failed: the error, the step and the value of the loop
// counter (the ordinal or grid row being written).
// A save refused because another desk changed the installation after this
// one read it: saved it (Modificada) or deleted it (Eliminada).
enum class Rechazo { Ninguno, Modificada, Eliminada };
struct ErrorGuardar {
    ErrorBT error;
    int paso = 0;
    int vale = 0;
    Rechazo rechazo = Rechazo::Ninguno;
};

// The message the user reads for a refused save.
QString mensajeRechazo(Rechazo r);

// The version stamp of installation id (0 when it has none). False with the
// reason when it cannot be read.
bool leerVersion(Conexion& c, int id, int* version, QString* error);

// The first step of a save of an existing installation, inside the caller's
// transaction: moves its stamp on by one, provided it is still *version
// (any stamp when version is null), and leaves the new stamp there. Also
// holds the installation against other desks until the commit. False with
// *rechazo set when another desk saved or deleted it meanwhile, or with the
// reason in *error when the database fails.
bool avanzarVersion(Conexion& c, int id, int* version, Rechazo* rechazo, QString* error);

// Writes Instalaciones and Pisos from datos. *id 0, or an id whose row no
// longer exists, inserts a new row and sets *id. The caller holds the
// transaction.
bool escribirInstalacion(Conexion& c, const DatosInstalacion& datos, int* id, ErrorGuardar* error);

// One save, one transaction: the version stamp, Instalaciones and Pisos,
// then extra (the memory's tables; may be empty), then commit. On any
// failure everything is rolled back, *id and *version keep their values and
// the error says where it failed. An existing installation (*id not 0) is
// saved only while its stamp is still *version, the one its form read (any
// stamp when version is null); afterwards *version is the new stamp. An
// installation deleted meanwhile is not created anew: the save is refused.
using GuardarExtra = std::function<bool(Conexion&, int id, QString* error)>;
bool guardarInstalacion(Conexion& c, const DatosInstalacion& datos, int* id, const GuardarExtra& extra,
                        ErrorGuardar* error, int* version = nullptr);

// Logs a failed save (form "frmInstalaciones", procedure "Guardar - A VALE:"
// and the loop counter) and shows the block.
void registrarErrorGuardar(const ErrorGuardar& e);
