#pragma once
// An installation of a given size and the save and open the installation
// form does with it, for the tests and the benches that count or time the
// round trips of a server connection (ProxyRed).

#include "Entorno.h"
#include "ProxyRed.h"
#include "installation/RegistroInstalacion.h"
#include "memory/CalculoCortocircuito.h"
#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"

class Conexion;

struct InstalacionPrueba {
    DatosInstalacion datos;
    Memoria::Cajas cajas;
    Memoria::Extras extras;
    Memoria::Celdas cargas;
    CuadroCircuitos::Bloques bloques;
    CalculoCortocircuito::Protecciones protecciones;
};

// The program's address of the environment's database, through the relay.
QString uriPorProxy(const Entorno& e, const ProxyRed& p);
// An installation with its memory, loads and circuitos circuit rows spread
// over the four blocks, each row filled and with its device.
InstalacionPrueba instalacionCompleta(int circuitos);
// The form's save (general data, memory, loads, circuits, devices).
bool guardarPrueba(Conexion& c, const InstalacionPrueba& i, int* id, int* version, QString* motivo);
// What the installation form reads to show a stored installation.
bool abrirPrueba(Conexion& c, int id, InstalacionLeida* leida, CuadroCircuitos::Bloques* bloques);

// An update file of 1,000 lines on a province of its own (99), written into
// carpeta as 00001.txt: 600 streets added, 200 of them changed, 100
// localities, 50 streets deleted, 50 supply companies. Line 700 changes
// street 100. Returns its path.
QString ficheroDeMilLineas(const QString& carpeta);
