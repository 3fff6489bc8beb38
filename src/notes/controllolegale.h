#pragma once

#include "archive/cambiale.h"
#include "notes/bollo.h"

#include <QString>
#include <QStringList>

#include <vector>

// The elements a pagherò must show to be a cambiale, and an enforceable title, before it is
// printed (art. 100 and 101 of the law on the cambiale): the due date, the place of payment
// (the domicile, or else the place of issue), the payee, the date and place of issue, the issuer
// with their codice fiscale (L. 273/2002), the amount in words matching the figures, and the
// stamp duty.
namespace ControlloLegale {

/** The missing elements of `cambiale`, in the order of the form, each as the object of
 *  "Mancano: ..." ("la data di scadenza", "il codice fiscale dell'emittente", ...). A stamp duty
 *  rate of 0 counts as a missing stamp duty. Empty when the note is complete. */
QStringList mancanti(const TCambiale& cambiale, Bollo::Aliquota aliquota);

/** The question before printing one note with the elements `mancanti`. */
QString domanda(const QStringList& mancanti);

/** The question before printing a series (the plan's notes, numbered from 1): each set of
 *  missing elements is named once, with the notes it concerns; empty when every note is
 *  complete. */
QString domandaSerie(const std::vector<TCambiale>& serie, Bollo::Aliquota aliquota);

} // namespace ControlloLegale
