#pragma once
// The rows a filing reads, loaded once and kept as plain data: the checks
// and the document builders work on this and never touch the database.

#include "data/Conectar.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

// One stored row: fields by name (case-insensitive) and by ordinal. A Null
// or missing field reads as empty text.
class Fila {
public:
    Fila() = default;
    // Copies the current row of an open record set.
    static Fila deRegistro(const Registros& r);
    // The columns desde..hasta-1 of the current row (a joined query).
    static Fila deRegistro(const Registros& r, int desde, int hasta);
    // A row built by hand (tests, benchmarks): names and values in order.
    static Fila crear(const QStringList& columnas, const QVector<QVariant>& valores = {});

    bool existe() const { return !m_columnas.isEmpty(); }
    QVariant valor(const QString& nombre) const;
    QVariant valor(int ordinal) const;
    QString texto(const QString& nombre) const { return valor(nombre).toString(); }
    QString texto(int ordinal) const { return valor(ordinal).toString(); }
    bool nulo(const QString& nombre) const { return valor(nombre).isNull(); }
    // Booleans are stored -1/0: anything but 0 (and Null) is true.
    bool verdadero(const QString& nombre) const;
    void poner(const QString& nombre, const QVariant& v);
    const QStringList& columnas() const { return m_columnas; }

private:
    QStringList m_columnas;
    QVector<QVariant> m_valores;
    QHash<QString, int> m_indice; // lower-case name -> ordinal
};

struct DatosTramitacion {
    int id = 0;
    Fila instalacion;                     // Instalaciones
    Fila instalador;                      // Empleados of Instalaciones.Instalador (may not exist)
    Fila memoria;                         // Memoria (may not exist)
    Fila cargas;                          // Cargas (may not exist)
    QVector<Fila> pisos;                  // Pisos, stored order
    std::array<QVector<Fila>, 4> bloques; // CuadroResumen of blocks 1-4, stored order
    // Usos.Descripcion of the installation's type and use; nullopt when the
    // reference table has no such row.
    std::optional<QString> descripcionUso;
    QString numeroEmpresa; // settings "VoltrixV3"/"Registro"/"NumeroEmpresa"
    QString nombreEmpresa; // settings "VoltrixV3"/"Registro"/"Empresa"
    QString direccionWeb;  // Empresa.DireccionWeb
    bool requiereMemoria = false;
};

// Reads everything a filing of installation id needs from the database and
// the settings store (requiereMemoria is left for the caller). Returns false
// with a Spanish reason when the installation does not exist or a query fails.
bool CargarDatosTramitacion(Conexion& c, int id, DatosTramitacion* datos, QString* motivo);
