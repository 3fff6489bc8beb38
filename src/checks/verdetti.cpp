/*
 * Turns the text of a check box into a verdict. A length error keeps the dialog open for another
 * try, while a completed check closes it with information or a warning. The arithmetic comes from
 * controlli.cpp and the texts from messaggi.h.
 */
#include "checks/verdetti.h"

#include "archive/testo.h"
#include "checks/controlli.h"
#include "checks/messaggi.h"

namespace Controlli {

namespace {

// Every retry is a warning with the dialog left open.
VerdettoControllo riprova(const QString& testo)
{
    return { VerdettoControllo::Avviso, testo, true };
}

VerdettoControllo chiude(VerdettoControllo::Tipo tipo, const QString& testo)
{
    return { tipo, testo, false };
}

} // namespace

VerdettoControllo verdettoCodiceFiscale(const QString& testo)
{
    const QString codice = Testo::maiuscoleAZ(testo);
    // Nothing is trimmed, so a trailing blank after 15 characters makes 16 and reaches the check,
    // where it fails.
    if (codice.size() != 16)
        return riprova(kMsgCodFiscLunghezza);
    if (codiceFiscaleValido(codice))
        return chiude(VerdettoControllo::Informazione, kMsgCodFiscValido);
    return chiude(VerdettoControllo::Avviso, kMsgCodFiscErrato);
}

VerdettoControllo verdettoPartitaIva(const QString& testo)
{
    const QString partitaIva = Testo::maiuscoleAZ(testo);
    if (partitaIva.size() != 11)
        return riprova(kMsgPartitaIvaLunghezza);
    if (partitaIvaValida(partitaIva))
        return chiude(VerdettoControllo::Informazione,
            kMsgPartitaIvaValida.arg(ufficioIva(partitaIva.mid(7, 3))));
    return chiude(VerdettoControllo::Avviso, kMsgPartitaIvaErrata);
}

VerdettoControllo verdettoIban(const QString& testo)
{
    const QString iban = Testo::taglia(testo);
    if (iban.size() != 27)
        return riprova(kMsgIbanLunghezza);
    if (ibanValido(iban))
        return chiude(VerdettoControllo::Informazione, kMsgIbanValido);
    return chiude(VerdettoControllo::Avviso, kMsgIbanErrato);
}

VerdettoControllo verdettoCarta(const QString& testo)
{
    const QString tagliato = Testo::taglia(testo);
    if (tagliato.isEmpty())
        return riprova(kMsgCartaVuota);
    // The untrimmed text goes to codiceCarta, so leading blanks use up part of its 20-character
    // window, while the type prefix is read from the trimmed text.
    const int codice = codiceCarta(testo);
    if (codice == 0)
        return chiude(VerdettoControllo::Avviso, kMsgCartaErrata);
    // Codes 1 to 4 close the dialog even when no type is named (a leading 32 or 39); the
    // others leave it open for another try.
    if (codice < 0 || codice > 4)
        return riprova(kMsgCartaErrata);
    const QString tipo = tipoCarta(codice, tagliato);
    if (tipo.isEmpty())
        return chiude(VerdettoControllo::Nessuno, {});
    return chiude(VerdettoControllo::Informazione, kMsgCartaValida.arg(tagliato, tipo));
}

} // namespace Controlli
