#!/usr/bin/env python3
"""The Basque catalogues are complete.

lupdate runs over src/ into a temporary copy of i18n/voltrix_eu.ts: every text
of the code that is new, or whose Basque is unfinished or empty, is named with
its context. i18n/qtbase_eu.ts (Qt's own texts, kept apart) must have nothing
unfinished either. In both, a translation keeps the source's %1 placeholders
and its "&" access key.

Usage: comprobar_catalogo.py LUPDATE RAIZ_DEL_PROYECTO CARPETA_TEMPORAL
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

MARCADOR = re.compile(r"%L?\d+")


def acceso(texto):
    # "&&" is a literal ampersand, not an access key.
    return "&" in texto.replace("&&", "")


def revisar(ruta, nombre):
    fallos = []
    raiz = ET.parse(ruta).getroot()
    for contexto in raiz.iter("context"):
        ctx = contexto.findtext("name")
        for m in contexto.iter("message"):
            fuente = m.findtext("source") or ""
            tr = m.find("translation")
            tipo = tr.get("type") if tr is not None else "unfinished"
            if tipo in ("vanished", "obsolete"):
                continue
            formas = [f.text or "" for f in tr.iter("numerusform")] if m.get("numerus") == "yes" else [tr.text or ""]
            donde = f'{nombre}: [{ctx}] "{fuente}"'
            if tipo == "unfinished":
                fallos.append(f"{donde}: sin traducir")
                continue
            if any(not f.strip() for f in formas):
                fallos.append(f"{donde}: traducción vacía")
                continue
            for f in formas:
                if sorted(set(MARCADOR.findall(fuente))) != sorted(set(MARCADOR.findall(f))):
                    fallos.append(f'{donde}: "{f}" no tiene los mismos marcadores %n')
                elif acceso(fuente) and not acceso(f):
                    fallos.append(f'{donde}: "{f}" ha perdido la tecla de acceso "&"')
    return fallos


def main():
    lupdate, proyecto, temporal = sys.argv[1:4]
    os.makedirs(temporal, exist_ok=True)
    copia = os.path.join(temporal, "voltrix_eu.ts")
    shutil.copyfile(os.path.join(proyecto, "i18n", "voltrix_eu.ts"), copia)
    orden = [lupdate, "-I", os.path.join(proyecto, "src"), os.path.join(proyecto, "src"), "-ts", copia, "-source-language", "es",
             "-target-language", "eu", "-locations", "none", "-no-obsolete", "-silent"]
    r = subprocess.run(orden, capture_output=True, text=True)
    if r.returncode != 0:
        print("lupdate ha fallado:", r.stdout, r.stderr, file=sys.stderr)
        return 1
    fallos = revisar(copia, "voltrix_eu.ts")
    fallos += revisar(os.path.join(proyecto, "i18n", "qtbase_eu.ts"), "qtbase_eu.ts")
    for f in fallos:
        print(f)
    print(f"{len(fallos)} entradas por terminar")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
