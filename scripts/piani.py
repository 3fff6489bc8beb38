#!/usr/bin/env python3
"""Checks the floors of src/: a folder includes only itself and the folders below it, and no
two files include each other (a file's pair, header and source, counts as one unit).
Prints the include graph between folders; exits with 1 on a wrong arrow."""

import collections
import pathlib
import re
import sys

# From the ground up; folders on one floor do not include one another.
PIANI = [
    ["archive", "pagine"],
    ["app"],
    ["checks", "reports", "allegati"],
    ["elenchi"],
    ["monitoring", "debtors", "pagamenti"],
    ["lettere"],
    ["notes", "summaries"],
    ["main"],
]

radice = pathlib.Path(__file__).resolve().parent.parent / "src"
piano = {cartella: i for i, cartelle in enumerate(PIANI) for cartella in cartelle}
inclusione = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

frecce = collections.Counter()
unita = collections.defaultdict(set)
errori = []
for file in sorted(radice.rglob("*")):
    if file.suffix not in (".h", ".cpp"):
        continue
    cartella = file.parent.relative_to(radice).parts[0]
    if cartella not in piano:
        errori.append(f"{file.relative_to(radice)}: the folder {cartella} has no floor")
        continue
    da = f"{cartella}/{file.stem}"
    for incluso in inclusione.findall(file.read_text(encoding="utf-8")):
        if "/" not in incluso:
            continue
        verso = incluso.split("/")[0]
        if verso not in piano:
            continue
        unita[da].add(incluso.rsplit(".", 1)[0])
        if verso == cartella:
            continue
        frecce[(cartella, verso)] += 1
        if piano[verso] >= piano[cartella]:
            errori.append(f"{file.relative_to(radice)} includes {incluso}: {verso} is not below {cartella}")

for da, verso in sorted(unita.items()):
    for altro in verso:
        if altro != da and da in unita.get(altro, ()) and da < altro:
            errori.append(f"{da} and {altro} include each other")

for (da, verso), quante in sorted(frecce.items(), key=lambda f: (-piano[f[0][0]], f[0])):
    print(f"{da} -> {verso} ({quante})")
for errore in errori:
    print("ERRORE:", errore, file=sys.stderr)
sys.exit(1 if errori else 0)
