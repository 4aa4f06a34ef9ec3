#pragma once
// Reference-data update: the numbered update files, the address they come
// from, and applying their lines to the reference tables.
//
// An update file holds lines of comma-separated fields (no quoting): field 0
// a date (day/month/four-digit year), field 1 the table keyword, field 2 the
// action ("A" add, "B" delete, "M" change), fields 3 onwards the row. Every
// value travels to the database as a bound parameter. Each file is applied
// in one transaction together with the company row's bookkeeping: a file
// that cannot be read to its end changes nothing and stays where it is.

#include "data/Conectar.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace Actualizacion {

inline constexpr int kUltimoNumero = 99999;
inline constexpr int kCamposMaximos = 15;
// The date that stands for a company row without FechaActualizacion.
inline QDate fechaInicial()
{
    return QDate(2005, 1, 1);
}

// "00008.txt" for 8.
QString nombreFichero(int numero);
// 8 for "00008.txt" (or a path ending in it); 0 when the name is not five
// digits followed by ".txt".
int numeroFichero(const QString& nombreORuta);
// The first file to ask for after UltimaActualizacion: its number (leading
// digits) + 1, or 1 when it is null or empty.
int primerFichero(const QVariant& ultimaActualizacion);

// The update server's base address (settings "VoltrixV3"/"Registro"/
// "DireccionActualizacion"); HTTPS and a path ending in "/html/dorvan/" by
// default.
QString direccionPorDefecto();
QString direccionBase();
void ponerDireccionBase(const QString& direccion);
// An address files can be fetched from: http or https, with a host, ending
// in "/". Returns false with a Spanish reason otherwise.
bool direccionValida(const QString& direccion, QString* motivo);

// The folder the files are downloaded into: data root + "/Temporal".
QString carpetaTemporal();
// The *.txt files waiting in a folder, sorted by name.
QStringList ficherosPendientes(const QString& carpeta);

// Field 0: "15/03/2006" (day and month of one or two digits, four-digit year).
std::optional<QDate> leerFecha(const QString& texto);

// The statistics grid: rows and columns as the update window shows them.
enum Fila { Provincias, Municipios, Localidades, Suministradoras, TiposInstalacion, Calles, kNumFilas };
enum Columna { Altas, Bajas, Cambios, kNumColumnas };
QStringList nombresFilas();    // "Provincias", ..., "Calles"
QStringList nombresColumnas(); // "Altas", "Bajas", "Cambios"

struct Estadisticas {
    std::array<std::array<int, kNumColumnas>, kNumFilas> celdas{};
    int& operator()(int fila, int columna) { return celdas[fila][columna]; }
    int operator()(int fila, int columna) const { return celdas[fila][columna]; }
    void sumar(const Estadisticas& otra);
    int total() const;
};
// The grid as text, one row per line (voltrix-cli).
QString textoEstadisticas(const Estadisticas& e);

// What one file did.
struct ResultadoFichero {
    bool aplicado = false;  // committed (and deleted when asked)
    int lineas = 0;         // lines read
    int lineasFallidas = 0; // lines whose own statement failed (logged, skipped)
    QString error;          // why the file was not applied
};

struct Campos;

// Applies update files on a connection of its own. One Aplicador is one run:
// it reads the date limit once and keeps the file date, the statistics and
// the last numbered file across the files it is given.
class Aplicador {
public:
    // The database file; empty for the program's.
    explicit Aplicador(const QString& archivoBD = QString());
    ~Aplicador();
    Aplicador(const Aplicador&) = delete;
    Aplicador& operator=(const Aplicador&) = delete;

    // Opens the connection, reads FechaActualizacion and makes sure the
    // reference tables have their key indexes. On failure returns false with
    // the reason (already logged).
    bool iniciar(QString* error);

    // The numbered files of a folder that follow the last one applied, in
    // strict number order and stopping at the first missing number; files
    // already applied (left behind by an earlier run) go to yaAplicados.
    QStringList porAplicar(const QString& carpeta, QStringList* yaAplicados = nullptr) const;

    // Applies one file: all its lines and the company row's bookkeeping in
    // one transaction. A line that is malformed or whose statement fails is
    // logged (shown), changes nothing and is not counted; a file that cannot
    // be read, holds a line of more than 15 fields or meets a fault that ends
    // the transaction (full disk, I/O, lost connection) is rolled back,
    // logged (shown) once and left in place. The date and the number in the
    // company row never go back. borrar deletes the file once
    // applied. progreso is called every few hundred lines with the line number.
    ResultadoFichero aplicarFichero(const QString& ruta, bool borrar,
                                    const std::function<void(int)>& progreso = {});

    const Estadisticas& estadisticas() const { return m_estadisticas; }
    QDate limite() const { return m_limite; }
    QDate fechaFichero() const { return m_fechaFichero; }
    QString ultima() const { return m_ultima; } // five digits of the last numbered file applied
    int lineasFallidas() const { return m_lineasFallidas; } // in the files applied

private:
    struct Sentencias;
    enum class Linea { Hecha, Fallida, Fin };
    Linea aplicarLinea(Sentencias& s, const Campos& campos, Estadisticas& est, QString* error);

    Conexion m_con;
    QString m_archivo;
    QDate m_limite;
    QDate m_fechaFichero;
    Estadisticas m_estadisticas;
    QString m_ultima;
    int m_numeroGuardado = 0; // the number of the last file applied, as stored
    int m_lineasFallidas = 0;
};

// What a run ended with, for the window and voltrix-cli: empty when every
// file applied without a failed line.
QString resumenErrores(int lineasFallidas, const QString& ficheroNoAplicado);

// The statements of one table keyword, as they are prepared (tests, bench).
// accion "A" gives the delete (when the table has one) and the insert.
QStringList sentenciasDe(const QString& clave, const QString& accion);

// The index statements that make the line statements fast.
QStringList sentenciasIndices();

} // namespace Actualizacion
