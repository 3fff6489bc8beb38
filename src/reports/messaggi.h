/*
 * Texts of the export windows: the question asked before a long export, the success note that
 * offers to open the file, and the failure note that points to the file possibly being open
 * already.
 */
#pragma once

#include <QString>

// Messages of the export windows.
inline const QString kMsgDomandaEsporta = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\n\n"
    "Si vuole esportare i dati adesso?");
inline const QString kMsgEsportazioneRiuscita =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\n\n"
                   "Si vuole aprire il file di Excel?");
inline const QString kMsgEsportazioneFallita =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\n"
                   "Accertarsi che il file di Excel non sia già aperto.");
