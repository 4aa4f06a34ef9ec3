#!/usr/bin/env python3
"""Builds the shipped reference tables (resources/BD/datos/*.csv) from the
public sources in tools/refdata/fuentes. Each output file is named after its
table and its header row holds the table's column names; the program loads
them into a new database. Run again after changing a source:

    python3 tools/refdata/convertir.py
"""
import csv
import os

AQUI = os.path.dirname(os.path.abspath(__file__))
FUENTES = os.path.join(AQUI, "fuentes")
SALIDA = os.path.join(AQUI, "..", "..", "resources", "BD", "datos")


def leer(nombre):
    with open(os.path.join(FUENTES, nombre), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def escribir(tabla, columnas, filas):
    os.makedirs(SALIDA, exist_ok=True)
    with open(os.path.join(SALIDA, tabla + ".csv"), "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(columnas)
        w.writerows(filas)


def sin_ceros(codigo):
    return str(int(codigo))


# Spain's provinces (INE codes, autonomous community code). The Basque three
# come from fuentes/provincias.csv; the others are the INE province register.
OTRAS_PROVINCIAS = [
    ("2", "Albacete", "8"), ("3", "Alicante/Alacant", "10"), ("4", "Almería", "1"),
    ("5", "Ávila", "7"), ("6", "Badajoz", "11"), ("7", "Balears, Illes", "4"),
    ("8", "Barcelona", "9"), ("9", "Burgos", "7"), ("10", "Cáceres", "11"),
    ("11", "Cádiz", "1"), ("12", "Castellón/Castelló", "10"), ("13", "Ciudad Real", "8"),
    ("14", "Córdoba", "1"), ("15", "Coruña, A", "12"), ("16", "Cuenca", "8"),
    ("17", "Girona", "9"), ("18", "Granada", "1"), ("19", "Guadalajara", "8"),
    ("21", "Huelva", "1"), ("22", "Huesca", "2"), ("23", "Jaén", "1"),
    ("24", "León", "7"), ("25", "Lleida", "9"), ("26", "Rioja, La", "17"),
    ("27", "Lugo", "12"), ("28", "Madrid", "13"), ("29", "Málaga", "1"),
    ("30", "Murcia", "14"), ("31", "Navarra", "15"), ("32", "Ourense", "12"),
    ("33", "Asturias", "3"), ("34", "Palencia", "7"), ("35", "Palmas, Las", "5"),
    ("36", "Pontevedra", "12"), ("37", "Salamanca", "7"), ("38", "Santa Cruz de Tenerife", "5"),
    ("39", "Cantabria", "6"), ("40", "Segovia", "7"), ("41", "Sevilla", "1"),
    ("42", "Soria", "7"), ("43", "Tarragona", "9"), ("44", "Teruel", "2"),
    ("45", "Toledo", "8"), ("46", "Valencia/València", "10"), ("47", "Valladolid", "7"),
    ("49", "Zamora", "7"), ("50", "Zaragoza", "2"), ("51", "Ceuta", "18"),
    ("52", "Melilla", "19"),
]


def provincias():
    filas = [(sin_ceros(p["cod_provincia"]), p["nombre_oficial"].upper(), p["cod_ccaa"])
             for p in leer("provincias.csv")]
    filas += [(c, n.upper(), a) for c, n, a in OTRAS_PROVINCIAS]
    escribir("PROVINCIA", ["CODPROVINC", "NOMPROVINC", "CODCOMAUT"], filas)


def municipios():
    filas = []
    for m in leer("municipios.csv"):
        cps = sorted(c for c in m["codigos_postales"].split(";") if c)
        filas.append((sin_ceros(m["cod_provincia"]), sin_ceros(m["cod_municipio"]),
                      m["nombre_oficial"].upper(), cps[0] if cps else ""))
    escribir("MUNICIPIO", ["CODPROVINC", "CODMUNICIP", "NOMMUNICIP", "CODPOSTNUM"], filas)


def localidades():
    # The locality code is the INE collective and singular entity codes read
    # as one number (collective * 100 + singular): unique in its municipality
    # and within the three digits the filing document gives it.
    filas = []
    for e in leer("entidades_singulares.csv"):
        ine = e["cod_ine_municipio"]
        codigo = int(e["cod_entidad_colectiva"]) * 100 + int(e["cod_entidad_singular"])
        filas.append((sin_ceros(ine[:2]), sin_ceros(ine[2:]), str(codigo),
                      e["nombre_entidad_singular"].upper()))
    escribir("LOCALIDAD", ["CODPROVINC", "CODMUNICIP", "CODLOCALID", "NOMLOCALID"], filas)


def suministradoras():
    # Active distributors only; i-DE, the distributor of the whole territory, first.
    activas = [d for d in leer("distribuidoras.csv") if d["estado"] == "activa"]
    activas.sort(key=lambda d: (d["codigo_cnmc"] != "R1-001",))
    filas = [(i, d["codigo_cnmc"], d["razon_social"].upper()) for i, d in enumerate(activas, 1)]
    escribir("SUMINISTRADORA", ["idSuministradora", "C8_CODSUMPROV_CODSUMNUM", "C8_SOCNOMBRE"], filas)


# The installation families and types of ITC-BT-04 (fuentes/itc-bt-04.md).
# Each type: (digit, description, compara, valorh kW, mtd, proy, oca, uses).
FAMILIAS = [
    ("A", "Industrias en general", [
        ("1", "Industrias en general", 1, 20, 0, 0, 0,
         ["Industria en general", "Taller", "Almacén industrial"]),
    ]),
    ("B", "Locales húmedos, polvorientos o con riesgo de corrosión; bombas de agua", [
        ("1", "Locales húmedos, polvorientos o con riesgo de corrosión", 1, 10, 0, 0, 0,
         ["Local húmedo", "Local polvoriento", "Local con riesgo de corrosión"]),
        ("2", "Bombas de extracción o elevación de agua, sean industriales o no", 1, 10, 0, 0, 0,
         ["Bomba de extracción de agua", "Bomba de elevación de agua"]),
    ]),
    ("C", "Locales mojados; generadores y convertidores; conductores aislados para caldeo", [
        ("1", "Locales mojados", 1, 10, 0, 0, 0, ["Local mojado"]),
        ("2", "Generadores y convertidores", 1, 10, 0, 0, 0, ["Grupo generador", "Convertidor"]),
        ("3", "Conductores aislados para caldeo, excluidas las viviendas", 1, 10, 0, 0, 0,
         ["Caldeo por conductores aislados"]),
    ]),
    ("D", "Suministros temporales", [
        ("1", "Suministro temporal de maquinaria de obras de construcción", 1, 50, 0, 0, 0,
         ["Obra de construcción"]),
        ("2", "Suministro temporal de locales o emplazamientos abiertos", 1, 50, 0, 0, 0,
         ["Feria o verbena", "Local o emplazamiento abierto"]),
    ]),
    ("E", "Edificios de viviendas, locales comerciales y oficinas", [
        ("1", "Edificios destinados principalmente a viviendas (por caja general de protección)",
         1, 100, 0, 0, 0, ["Viviendas", "Servicios generales del edificio"]),
        ("2", "Locales comerciales y oficinas que no sean de pública concurrencia", 1, 100, 0, 0, 0,
         ["Local comercial", "Oficina"]),
    ]),
    ("F", "Viviendas unifamiliares", [
        ("1", "Viviendas unifamiliares", 1, 50, 0, 0, 0, ["Vivienda unifamiliar"]),
    ]),
    ("G", "Garajes con ventilación forzada", [
        ("1", "Garajes que requieren ventilación forzada", 0, 0, 0, 1, 0, ["Garaje"]),
    ]),
    ("H", "Garajes con ventilación natural", [
        ("1", "Garajes con ventilación natural de más de 5 plazas", 0, 0, 0, 1, 0, ["Garaje"]),
        ("2", "Garajes con ventilación natural de hasta 5 plazas", 0, 0, 1, 0, 0, ["Garaje"]),
    ]),
    ("I", "Locales de pública concurrencia", [
        ("1", "Locales de pública concurrencia", 0, 0, 0, 1, 1,
         ["Espectáculos y actividades recreativas", "Locales de reunión", "Establecimientos sanitarios",
          "Establecimientos comerciales", "Enseñanza", "Hostelería y restauración"]),
    ]),
    ("J", "Instalaciones que siempre requieren proyecto", [
        ("1", "Líneas de baja tensión con apoyo común con las de alta tensión", 0, 0, 0, 1, 0,
         ["Línea con apoyo común"]),
        ("2", "Máquinas de elevación y transporte", 0, 0, 0, 1, 0, ["Ascensor", "Grúa"]),
        ("3", "Instalaciones que utilicen tensiones especiales", 0, 0, 0, 1, 0, ["Tensión especial"]),
        ("4", "Rótulos luminosos (salvo los de baja tensión según ITC-BT-44)", 0, 0, 0, 1, 0,
         ["Rótulo luminoso"]),
        ("5", "Cercas eléctricas", 0, 0, 0, 1, 0, ["Cerca eléctrica"]),
        ("6", "Redes aéreas o subterráneas de distribución", 0, 0, 0, 1, 0, ["Red de distribución"]),
    ]),
    ("K", "Alumbrado exterior", [
        ("1", "Instalaciones de alumbrado exterior", 1, 5, 0, 0, 0,
         ["Alumbrado público", "Alumbrado exterior privado"]),
    ]),
    ("L", "Locales con riesgo de incendio o explosión, excepto garajes", [
        ("1", "Locales con riesgo de incendio o explosión de clase I", 0, 0, 0, 1, 1,
         ["Almacén de combustibles", "Estación de servicio"]),
        ("2", "Locales con riesgo de incendio o explosión de clase II", 0, 0, 0, 1, 0,
         ["Local con polvo combustible"]),
    ]),
    ("M", "Quirófanos y salas de intervención", [
        ("1", "Quirófanos y salas de intervención", 0, 0, 0, 1, 1, ["Quirófano", "Sala de intervención"]),
    ]),
    ("N", "Piscinas y fuentes", [
        ("1", "Piscinas", 1, 5, 0, 0, 0, ["Piscina"]),
        ("2", "Fuentes", 1, 5, 0, 0, 0, ["Fuente"]),
    ]),
    ("O", "Otras instalaciones", [
        ("1", "Instalaciones no incluidas en los grupos anteriores", 0, 0, 1, 0, 0, ["Otros usos"]),
    ]),
]


def tipos():
    categorias, tipos_inst, usos, descripciones = [], [], [], []
    for numero, (letra, nombre, lista) in enumerate(FAMILIAS, 1):
        categorias.append((letra, letra + " - " + nombre, numero))
        for digito, desc, compara, valorh, mtd, proy, oca, lista_usos in lista:
            tipos_inst.append((letra, digito, "", desc, "0", str(valorh), str(compara), "0",
                               str(mtd), str(proy), str(oca), numero))
            descripciones.append((numero * 10 + int(digito), desc, numero, letra, digito))
            for codigo, uso in enumerate(lista_usos, 1):
                usos.append((letra, int(digito), str(codigo), uso, numero))
    escribir("Categorias", ["CodigoTipo", "Tipo", "NumeroTipo"], categorias)
    escribir("TiposInstalacion", ["LETRAGRUPO", "CODIGOTIPO", "CODIGOUSO", "DESCRIPCION", "VALORD",
                                  "VALORH", "COMPARA", "RESTRIC", "MTD", "PROY", "OCA", "NumeroTipo"],
             tipos_inst)
    escribir("Usos", ["LETRAGRUPO", "CODIGOTIPO", "CODIGOUSO", "DESCRIPCION", "NUMEROTIPO"], usos)
    escribir("DescripcionTipos", ["Codigo", "Descripcion", "NumeroTipo", "CodigoTipo", "CodigoSubTipo"],
             descripciones)


def secciones():
    # The standard sections, in the order of the admissible-current table.
    lista = ["1", "1,5", "2,5", "4", "6", "10", "16", "25", "35", "50", "70", "95", "120", "150",
             "185", "240", "300"]
    escribir("Secciones", ["Seccion"], [(s,) for s in lista])


def empresa():
    # The filing address: the department's host is not known; the firm sets
    # the real one in "Datos de la Empresa" or in the database.
    escribir("Empresa", ["Nombre", "Apellido1", "Apellido2", "NumeroEmpresa", "FechaActualizacion",
                         "UltimaActualizacion", "DireccionWeb"],
             [("", "", "", "", "", "00000",
               "https://servidor-industria.example/o35/o35RespTramitadoraServlet")])


if __name__ == "__main__":
    provincias()
    municipios()
    localidades()
    suministradoras()
    tipos()
    secciones()
    empresa()
