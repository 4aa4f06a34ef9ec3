#!/usr/bin/env python3
"""The Basque catalogue of the printed documents, i18n/documentos_eu.ts.

Collects every label the documents print: the {{@Texto}} marks of the
templates in resources/BD and the literal Spanish the painting code asks for
(et("...") and IdiomaDocumento::etiqueta/texto(idioma, "...") in src/).

    catalogo_documentos.py            brings the catalogue up to date: new
                                      labels are added unfinished, labels no
                                      longer printed are dropped, every
                                      translation kept
    catalogo_documentos.py --comprobar
                                      writes nothing; exit 1 naming every
                                      label without its Basque, every
                                      translation whose [Campo] fields or
                                      %1 arguments differ from the Spanish,
                                      and every entry no longer printed

Run from anywhere; paths are taken from this file's place in the tree.
"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGO = os.path.join(RAIZ, "i18n", "documentos_eu.ts")
CONTEXTO = "Documentos"

MARCA = re.compile(r"\{\{\s*@(.*?)\}\}", re.S)
LITERAL = r'"(?:[^"\\]|\\.)*"'
LLAMADA = re.compile(
    r"\b(?:et|col|parrafo|IdiomaDocumento::etiqueta|IdiomaDocumento::texto|abreviatura)\(\s*(?:[\w:]+\s*,\s*)?"
    r"(?:QStringLiteral\(\s*)?((?:" + LITERAL + r"\s*)+)")
CAMPOS = re.compile(r"\[[A-Za-z0-9_.]+(?:\|miles)?\]|%\d")


def literal_c(texto):
    partes = re.findall(LITERAL, texto)
    return "".join(p[1:-1].replace('\\"', '"').replace("\\\\", "\\") for p in partes)


def etiquetas():
    vistas = []

    def anadir(t, origen):
        t = t.strip()
        t = re.sub(r"\|bajo(:[\w-]*)?$", "", t).strip()
        if t and t not in [v for v, _ in vistas]:
            vistas.append((t, origen))

    for f in sorted(glob.glob(os.path.join(RAIZ, "resources", "BD", "*.html"))):
        texto = open(f, encoding="utf-8").read()
        for m in MARCA.finditer(texto):
            anadir(m.group(1), os.path.relpath(f, RAIZ))
    for f in sorted(glob.glob(os.path.join(RAIZ, "src", "**", "*.cpp"), recursive=True)):
        texto = open(f, encoding="utf-8").read()
        if "IdiomaDocumento" not in texto:
            continue
        for m in LLAMADA.finditer(texto):
            anadir(literal_c(m.group(1)), os.path.relpath(f, RAIZ))
    return vistas


def leer_catalogo():
    traducciones = {}
    if not os.path.exists(CATALOGO):
        return traducciones
    for mensaje in ET.parse(CATALOGO).getroot().iter("message"):
        fuente = mensaje.findtext("source") or ""
        t = mensaje.find("translation")
        acabada = t is not None and t.get("type") not in ("unfinished", "vanished", "obsolete")
        traducciones[fuente] = (t.text or "") if t is not None else "", acabada
    return traducciones


def escribir_catalogo(vistas, traducciones):
    lineas = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
              '<TS version="2.1" language="eu" sourcelanguage="es">', "<context>",
              "    <name>%s</name>" % CONTEXTO]
    for fuente, origen in vistas:
        texto, acabada = traducciones.get(fuente, ("", False))
        lineas.append("    <message>")
        lineas.append("        <source>%s</source>" % escape(fuente))
        if acabada and texto:
            lineas.append("        <translation>%s</translation>" % escape(texto))
        else:
            lineas.append('        <translation type="unfinished">%s</translation>' % escape(texto))
        lineas.append("    </message>")
    lineas += ["</context>", "</TS>", ""]
    temporal = CATALOGO + ".tmp"
    with open(temporal, "w", encoding="utf-8") as f:
        f.write("\n".join(lineas))
    os.replace(temporal, CATALOGO)


def main():
    comprobar = "--comprobar" in sys.argv[1:]
    vistas = etiquetas()
    traducciones = leer_catalogo()
    if not comprobar:
        escribir_catalogo(vistas, traducciones)
        faltan = sum(1 for f, _ in vistas if not traducciones.get(f, ("", False))[1])
        print("%d etiquetas, %d sin traducir" % (len(vistas), faltan))
        return 0
    fallos = []
    for fuente, origen in vistas:
        texto, acabada = traducciones.get(fuente, ("", False))
        if not acabada or not texto.strip():
            fallos.append("Falta el euskera de «%s» (%s)" % (fuente, origen))
        elif sorted(CAMPOS.findall(fuente)) != sorted(CAMPOS.findall(texto)):
            fallos.append("El euskera de «%s» no lleva los mismos campos: «%s»" % (fuente, texto))
    impresas = {f for f, _ in vistas}
    for fuente in traducciones:
        if fuente not in impresas:
            fallos.append("«%s» está en el catálogo y ningún documento la imprime" % fuente)
    for f in fallos:
        print(f, file=sys.stderr)
    print("%d etiquetas, %d fallos" % (len(vistas), len(fallos)))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
