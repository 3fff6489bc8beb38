#!/usr/bin/env python3
"""Reads an exported sheet with readers that share nothing with the program and prints its
cells as JSON: the .xls through Python's own HTML parser, the .xlsx through openpyxl."""
import datetime
import html.parser
import json
import sys

import openpyxl


class Tabella(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.righe = []
        self.cella = None

    def handle_starttag(self, tag, attributi):
        if tag == "tr":
            self.righe.append([])
        elif tag == "td":
            self.cella = ""

    def handle_endtag(self, tag):
        if tag == "td":
            self.righe[-1].append(self.cella)
            self.cella = None

    def handle_data(self, testo):
        if self.cella is not None:
            self.cella += testo


def leggi_xls(percorso):
    with open(percorso, "rb") as file:
        testo = file.read().decode("cp1252")
    tabella = Tabella()
    tabella.feed(testo)
    tabella.close()
    return {"righe": tabella.righe, "linee": testo.count("\n") + 1}


def cella_xlsx(cella):
    valore = cella.value
    if valore is None:
        return None
    if isinstance(valore, datetime.datetime):
        return {"data": valore.strftime("%d/%m/%Y"), "formato": cella.number_format}
    if isinstance(valore, (int, float)):
        return {"numero": valore, "formato": cella.number_format}
    return valore


def leggi_xlsx(percorso):
    foglio = openpyxl.load_workbook(percorso).active
    return {
        "foglio": foglio.title,
        "righe": [[cella_xlsx(c) for c in riga] for riga in foglio.iter_rows()],
        "bloccata": foglio.freeze_panes,
        "filtro": foglio.auto_filter.ref,
        "grassetto": [bool(c.font.b) for c in foglio[1]],
        "larghezze": [foglio.column_dimensions[c.column_letter].width for c in foglio[1]],
    }


if __name__ == "__main__":
    percorso = sys.argv[1]
    dati = leggi_xlsx(percorso) if percorso.endswith(".xlsx") else leggi_xls(percorso)
    json.dump(dati, sys.stdout, ensure_ascii=False)
