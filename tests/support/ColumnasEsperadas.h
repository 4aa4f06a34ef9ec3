#pragma once
// The column names that the installation's boxes are stored in, by position:
// the expected layout that the schema and save tests check against.

#include <QStringList>

// Ordinals 1-39 of Instalaciones (boxes 1-39).
inline QStringList columnasPosicionalesInstalaciones()
{
    return {"NombreTitular",
            "Apellido1",
            "Apellido2",
            "Domicilio",
            "Telefono",
            "Nif",
            "Localidad",
            "Municipio",
            "CPTitular",
            "Representante",
            "dni",
            "Emplazamiento",
            "Portal",
            "Bis",
            "Escalera",
            "Piso",
            "Puerta",
            "LocalidadInstalacion",
            "MunicipioInstalacion",
            "CPInstalacion",
            "Descripcion",
            "Superficie",
            "Tension",
            "EmpresaSuministradora",
            "SumNormal",
            "SumComp",
            "DescSum",
            "Desc1",
            "Desc2",
            "Desc3",
            "Desc4",
            "Desc5",
            "Pot1",
            "Pot2",
            "Pot3",
            "Resistencia",
            "LugarCertificado",
            "NumGarajes",
            "Modalidad"};
}

// Ordinals 57-67 of Instalaciones, in the order the version-3 upgrade adds
// them; the first seven are boxes 40-46.
inline QStringList columnasVersion3Instalaciones()
{
    return {"PortalTit",   "CODPROVTIT",        "CODPROVINS", "CODMUNITIT", "CODLOCALTIT", "CODMUNIINS",
            "CODLOCALINS", "CODSUMINISTRADORA", "CodigoUso",  "IdCalle1",   "IdCalle2"};
}
