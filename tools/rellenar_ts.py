#!/usr/bin/env python3
"""Fills a Qt Linguist catalogue from a table of translations.

usage: rellenar_ts.py CATALOGO.ts TABLA.py

TABLA.py defines TRADUCCIONES, a dict source -> translation, and optionally
POR_CONTEXTO, a dict (context, source) -> translation for a context that needs
its own form (an accelerator key unique in its dialog). Every message found
gets its translation and loses type="unfinished"; a message with no entry is
listed and the script exits 1.
"""
import sys
import xml.etree.ElementTree as ET


def main():
    catalogo, tabla = sys.argv[1], sys.argv[2]
    datos = {}
    exec(open(tabla, encoding="utf-8").read(), datos)
    traducciones = datos["TRADUCCIONES"]
    por_contexto = datos.get("POR_CONTEXTO", {})
    arbol = ET.parse(catalogo)
    faltan = []
    for contexto in arbol.getroot().iter("context"):
        nombre = contexto.find("name").text
        for m in contexto.iter("message"):
            fuente = m.find("source").text
            t = por_contexto.get((nombre, fuente), traducciones.get(fuente))
            if t is None:
                faltan.append((nombre, fuente))
                continue
            tr = m.find("translation")
            tr.text = t
            tr.attrib.pop("type", None)
    for nombre, fuente in faltan:
        print(f"sin traducción: {nombre}: {fuente!r}")
    cabecera = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
    texto = ET.tostring(arbol.getroot(), encoding="unicode")
    with open(catalogo, "w", encoding="utf-8") as f:
        f.write(cabecera + texto + "\n")
    return 1 if faltan else 0


if __name__ == "__main__":
    sys.exit(main())
