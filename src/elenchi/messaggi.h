/*
 * Holds the texts of the list screens. These are the message for a find on an empty list, the
 * print titles of the note lists, the count line, and the instructions for find and for the
 * criteria search. All are inline constants shared by every file that includes this header.
 */
#pragma once

#include "archive/messaggi.h"

#include <QString>

// Messages and titles of the list screens.
inline const QString kMsgRicercaNonApplicabile =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
inline const QString kTitoloInScadenza = QStringLiteral("Riepilogo cambiali in scadenza");
inline const QString kTitoloScadute = QStringLiteral("Riepilogo cambiali scadute");
inline const QString kTitoloInArchivio = QStringLiteral("Riepilogo cambiali in archivio");
// PannelloRicerca::cerca fills %1 with the number of lines through QString::arg.
inline const QString kSchedeTrovate = QStringLiteral("Il presente riepilogo contiene %1 schede");
inline const QString kIstruzioniTrova =
    QStringLiteral("Digitare una o più parole consecutive contenute nella voce da trovare e "
                   "premere Trova. Premere di nuovo Trova per passare alla voce successiva che "
                   "contiene la stessa chiave di ricerca.");
inline const QString kIstruzioniCerca =
    QStringLiteral("Compilare i campi prescelti con una o più parole consecutive contenute nelle "
                   "schede da trovare e premere Cerca. Lasciare vuoti tutti gli altri campi: una "
                   "ricerca può usare uno o più campi insieme.");
