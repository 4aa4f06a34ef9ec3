#pragma once
// The technical memory as a spreadsheet (XLSX): one sheet per part of the
// memory screens — general data, load forecast, service connection and
// general line, and the four circuit blocks with every column of the table.
// Values that are numbers go in as numbers; headers stay in view when
// scrolling; columns fit their content; the installation's name is the
// file's title. The file is written under a temporary name in the target's
// folder and renamed when whole.

#include "memory/CuadroCircuitos.h"
#include "memory/Memoria.h"
#include "memory/Precios.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class Conexion;

namespace HojaCalculo {

// What the spreadsheet shows: the memory as the screens hold it.
struct Datos {
    int id = 0;
    QString titulo; // the installation's name: holder and site
    Memoria::Cajas cajas;
    QString grado1, grado2;
    bool nocturna = false;
    QDate fecha;
    int mate = 0; // service-connection material: 1 Cu, 2 Al, 0 none
    Memoria::Celdas cargas;
    CuadroCircuitos::Bloques bloques;
    Precios::Presupuesto presupuesto; // the materials list valued (sheet "Materiales")
    Materiales::Lista materiales;
};

// The installation's name as the spreadsheet's title: "Instalación 12: " +
// holder + " - " + site (the parts that are not empty).
QString tituloInstalacion(int id, const QString& titular, const QString& emplazamiento);

// The title of installation id from its stored holder and site; just
// "Instalación N" when it cannot be read ("Instalación sin guardar" for 0).
QString leerTitulo(Conexion& conexion, int id);

// Reads the stored memory of installation id (the circuit blocks as the
// screen shows them after loading). False with the reason in *error.
bool leer(Conexion& conexion, int id, Datos* datos, QString* error);

// The names of the sheets, in order.
QStringList nombresHojas();

// Writes the spreadsheet. False with the reason in *error; nothing is left
// at ruta then and a file already there stays as it was.
bool exportar(const Datos& datos, const QString& ruta, QString* error);
// The same with the sheet "Materiales" alone.
bool exportarMateriales(const Datos& datos, const QString& ruta, QString* error);

} // namespace HojaCalculo
