#pragma once
// The web addresses a firm can set: the update server, the filing address
// (Empresa.DireccionWeb, shared by every desk on a server database) and the
// department's pages. Every address goes through one check, when it is
// stored and again where it is used.

#include "core/Ayuda.h"

#include <QString>

class Conexion;

namespace Direcciones {

// An address the program may hand to the network or a browser: https:// or
// http://, with a host, no blanks or control characters. conBarra also asks
// for a path ending in "/" without query or fragment (the update server, to
// which file names are appended). que names the address in the message
// ("La dirección de actualización"). False with a Spanish reason otherwise.
bool comprobar(const QString& direccion, const QString& que, bool conBarra, QString* motivo);

// The filing address as stored; false with the reason when it cannot be read.
bool leerTramitacion(Conexion& c, QString* direccion, QString* error);
// Checks and stores the filing address; false with the reason otherwise.
bool guardarTramitacion(Conexion& c, const QString& direccion, QString* error);

// Checks and stores the update server's address (settings).
bool guardarActualizacion(const QString& direccion, QString* error);

// Checks and stores one of the department's pages (settings).
bool guardarPagina(Ayuda::Direccion d, const QString& direccion, QString* error);
// The name of a page in messages and in the window ("Requisitos", ...).
QString nombrePagina(Ayuda::Direccion d);

// Every address the "Direcciones" window shows.
struct Valores {
    QString actualizacion;
    QString tramitacion;
    QString requisitos;
    QString tiposLocales;
    QString webIndustria;
    QString actualizacionPrograma; // may be empty: the command then says so
};
// The addresses in use (the settings' or their defaults, Empresa's).
bool leer(Conexion& c, Valores* v, QString* error);
// Checks every address first and stores them only when all pass; false with
// the reason and, in *campo, the index (0-5, in the order of Valores) of the
// address refused (-1 when storing failed).
bool guardar(Conexion& c, const Valores& v, QString* error, int* campo);
} // namespace Direcciones
