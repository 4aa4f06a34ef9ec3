#pragma once
// Reference-data update: the numbered update files, the address they come
// from, and applying their lines to the reference tables.
//
// An update file holds lines of comma-separated fields (no quoting): field 0
// a date (day/month/four-digit year), field 1 the table keyword, field 2 the
// action ("A" add, "B" delete, "M" change), fields 3 onwards the row. Every
// value travels to the database as a bound parameter. A file is one unit:
// every line is checked before anything is written, and the file is applied
// in one transaction together with the company row's bookkeeping; a file
// with one refused line changes nothing and stays where it is.
//
// File numbers run from 1 on. Names are the number with at least five digits
// ("00008.txt", "99999.txt", "100000.txt"): the sequence goes on past 99999
// with six-digit names and the company row's mark holds the number's digits.

#include "data/Conectar.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Actualizacion {

inline constexpr int kCamposMaximos = 15;
// The largest number a file may have (the mark never wraps).
inline constexpr int kNumeroMaximo = 99999999;
// Files downloaded in one run at most; the next run goes on from there.
inline constexpr int kFicherosPorEjecucion = 500;
// The length of a text column of the reference tables unless stated.
inline constexpr int kLargoTexto = 255;
// The date that stands for a company row without FechaActualizacion.
inline QDate fechaInicial()
{
    return QDate(2005, 1, 1);
}

// "00008.txt" for 8, "100000.txt" for 100000.
QString nombreFichero(int numero);
// 8 for "00008.txt" (or a path ending in it); 0 when the name is not five or
// more digits followed by ".txt".
int numeroFichero(const QString& nombreORuta);
// The first file to ask for after UltimaActualizacion: its number (leading
// digits) + 1, or 1 when it is null or empty.
int primerFichero(const QVariant& ultimaActualizacion);
// The text the company row keeps for file number n: "00008", "100000".
QString marcaFichero(int numero);

// Whether a file looks like an update file at all: it has at least one line,
// every line that is not blank starts with a date field, and it holds no NUL
// byte. Otherwise false with the reason, which starts "no es un fichero de
// actualización". Read line by line.
bool esFicheroActualizacion(const QString& ruta, QString* motivo);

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
    bool aplicado = false;   // committed (and deleted when asked)
    int lineas = 0;          // lines read
    int lineasAplicadas = 0; // lines whose statements ran (skipped lines not counted)
    bool cancelado = false;  // stopped by the user: nothing of it applied
    bool registrado = false; // the error was written to the error log
    QString error;           // why the file was not applied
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

    // Applies one file whole or not at all. First every line is checked
    // (date, table, action, field count, keys and names, each value's length);
    // a file that is not an update file, or with one refused line, changes
    // nothing. Then all its lines and the company row's bookkeeping run in
    // one transaction; a failing statement or a fault (full disk, I/O, lost
    // connection) rolls the file back. Either refusal is logged and shown
    // once, naming the file, the line and why, and the file is left in place.
    // Lines older than the recorded date and "B" on a table that never
    // deletes are skipped, not refused. The date and the number in the
    // company row never go back. borrar deletes the file once applied.
    // progreso is called every few hundred lines with the line number.
    ResultadoFichero aplicarFichero(const QString& ruta, bool borrar,
                                    const std::function<void(int)>& progreso = {});

    // Asked every few hundred lines while a file applies: true stops it and
    // rolls it back (the user cancelled).
    void setCancelar(std::function<bool()> cancelar) { m_cancelar = std::move(cancelar); }

    const Estadisticas& estadisticas() const { return m_estadisticas; }
    QDate limite() const { return m_limite; }
    QDate fechaFichero() const { return m_fechaFichero; }
    QString ultima() const { return m_ultima; } // digits of the last numbered file applied

    struct LineaValida;

private:
    struct Sentencias;
    bool aplicarLinea(Sentencias& s, const LineaValida& l, QString* error);
    // On a server: sends lines [desde, hasta) in bulk inside the file's
    // transaction, marked as run number tanda; their answer comes with the
    // next statement that waits.
    bool enviarTanda(const std::vector<LineaValida>& lineas, size_t desde, size_t hasta, int tanda,
                     QString* error);
    // On a server, after a run was refused and its transaction rolled back:
    // the number of the first of lines [0, hasta) that the server refuses
    // (its reason in *motivo), or 0 when none is.
    int buscarLineaRechazada(const std::vector<LineaValida>& lineas, size_t hasta, QString* motivo);

    Conexion m_con;
    QString m_archivo;
    QDate m_limite;
    QDate m_fechaFichero;
    Estadisticas m_estadisticas;
    QString m_ultima;
    int m_numeroGuardado = 0; // the number of the last file applied, as stored
    std::function<bool()> m_cancelar;
};

// What a run ended with, for the window and voltrix-cli: empty when every
// file applied. It points to the error log only when the log was written.
QString resumenErrores(const QString& ficheroNoAplicado, bool registrado);

// The statements of one table keyword, as they are prepared (tests, bench).
// accion "A" gives the delete (when the table has one) and the insert.
QStringList sentenciasDe(const QString& clave, const QString& accion);

// The index statements that make the line statements fast.
QStringList sentenciasIndices();

} // namespace Actualizacion
