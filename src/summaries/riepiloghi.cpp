/*
 * Checks the two dates of a request and builds the payment statement. verifica runs six box checks
 * in order. It then composes each end as day/MM/year text, has Scadenze::leggiData read it, and
 * compares the two dates; the first failure fills the verdict and returns it. prospetto scans the
 * note archive once and marks each record as skipped, unreadable or listed, adding the amount of
 * each listed note to the total. The day and month lists are built once on first use.
 */
#include "summaries/riepiloghi.h"

#include "archive/cambiale.h"
#include "archive/testo.h"
#include "monitoring/scadenze.h"
#include "summaries/messaggi.h"

#include <algorithm>
#include <array>

namespace Riepiloghi {

namespace {

QStringList elencaGiorni()
{
    QStringList elenco;
    // Two digits with a leading zero: 1 gives "01" and 31 gives "31".
    for (int g = 1; g <= 31; ++g)
        elenco << QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
    return elenco;
}

// The position of the month in the list, -1 for any other text.
qsizetype numeroMese(QStringView mese)
{
    // Both sides are trimmed and folded before comparing, so " marzo" matches Marzo and gives 2.
    const QString nome = Testo::minuscoleAZ(Testo::taglia(mese));
    for (qsizetype i = 0; i < mesi().size(); ++i) {
        if (nome == Testo::minuscoleAZ(mesi()[i]))
            return i;
    }
    return -1;
}

QString testoData(const Data& data)
{
    // For "05", "Marzo" and "2025" the text is "05/03/2025". A month outside the list adds nothing
    // between the day and the year.
    return Testo::taglia(data.giorno) + parteMese(data.mese) + Testo::taglia(data.anno);
}

} // namespace

const QStringList& giorni()
{
    // Built on first use and kept for the life of the program, so the returned reference stays
    // valid.
    static const QStringList elenco = elencaGiorni();
    return elenco;
}

const QStringList& mesi()
{
    static const QStringList elenco = { QStringLiteral("Gennaio"), QStringLiteral("Febbraio"),
        QStringLiteral("Marzo"), QStringLiteral("Aprile"), QStringLiteral("Maggio"),
        QStringLiteral("Giugno"), QStringLiteral("Luglio"), QStringLiteral("Agosto"),
        QStringLiteral("Settembre"), QStringLiteral("Ottobre"), QStringLiteral("Novembre"),
        QStringLiteral("Dicembre") };
    return elenco;
}

bool giornoValido(QStringView giorno)
{
    return giorni().contains(Testo::taglia(giorno));
}

bool meseValido(QStringView mese)
{
    return numeroMese(mese) >= 0;
}

QString parteMese(QStringView mese)
{
    const qsizetype n = numeroMese(mese);
    // The index starts at zero, so Gennaio (0) gives "/01/" and Dicembre (11) gives "/12/".
    return n < 0 ? QString() : QStringLiteral("/%1/").arg(n + 1, 2, 10, QLatin1Char('0'));
}

Verdetto verifica(const Data& inizio, const Data& fine)
{
    // Each messaggio refers to one of the message constants, which live for the whole program.
    struct Controllo
    {
        bool fallito;
        const QString& messaggio;
        Casella fuoco;
    };
    // clang-format off
    const std::array<Controllo, 6> caselle = {{
        { Testo::taglia(inizio.giorno).isEmpty(), kMsgGiornoInizio, Casella::GiornoInizio },
        { Testo::taglia(inizio.mese).isEmpty(),   kMsgMeseInizio,   Casella::MeseInizio },
        { inizio.anno.size() != 4,                kMsgAnnoInizio,   Casella::AnnoInizio },
        { Testo::taglia(fine.giorno).isEmpty(),   kMsgGiornoFine,   Casella::GiornoFine },
        { Testo::taglia(fine.mese).isEmpty(),     kMsgMeseFine,     Casella::MeseFine },
        { fine.anno.size() != 4,                  kMsgAnnoFine,     Casella::AnnoFine },
    }};
    // clang-format on
    Verdetto verdetto;
    // The blank-box checks come first and are the only ones that set avviso. The year checks only
    // count characters, untrimmed; whether the text makes a date is left to leggiData below.
    for (const Controllo& c : caselle) {
        if (c.fallito) {
            verdetto.messaggio = c.messaggio;
            verdetto.avviso = true;
            verdetto.fuoco = c.fuoco;
            return verdetto;
        }
    }

    // dataInizio is filled before its own check, and dataFine only once the start has passed, so
    // the verdict carries the texts as far as the checks got.
    verdetto.dataInizio = testoData(inizio);
    const QDate dal = Scadenze::leggiData(verdetto.dataInizio);
    if (!dal.isValid()) {
        verdetto.messaggio = kMsgInizioInesistente.arg(verdetto.dataInizio);
        verdetto.fuoco = Casella::GiornoInizio;
        return verdetto;
    }
    verdetto.dataFine = testoData(fine);
    const QDate al = Scadenze::leggiData(verdetto.dataFine);
    if (!al.isValid()) {
        verdetto.messaggio = kMsgFineInesistente.arg(verdetto.dataFine);
        verdetto.fuoco = Casella::GiornoFine;
        return verdetto;
    }
    // A reversed interval leaves the focus at Nessuna and avviso false. Equal dates pass and give
    // a one-day interval.
    if (dal > al)
        verdetto.messaggio = kMsgIntervalloRovesciato.arg(verdetto.dataFine, verdetto.dataInizio);
    return verdetto;
}

bool delDebitore(QStringView codFisc, const QString& filtro)
{
    if (Testo::tagliata(filtro).isEmpty())
        return true;
    return Testo::contiene(codFisc, filtro);
}

// For example, inizio 01/03 and fine 31/03 take both a note due 01/03 and one due 31/03.
bool nellIntervallo(QDate scadenza, QDate inizio, QDate fine)
{
    return scadenza >= inizio && scadenza <= fine;
}

QString formattaTotale(Decimillesimi totale)
{
    return Importo::scrivi(totale);
}

Prospetto prospetto(const QString& cartella, const QString& filtro, QDate inizio, QDate fine)
{
    // The layout of a listed line is computed once for all calls.
    static const auto riga = Righe::posiziona<TCambiale>(kCampiCambiale, Righe::kRigaArchivio);
    // Fields are used by position: campi[0] is the code, campi[1] the due date and campi[2] the
    // amount, in the order named here.
    const auto campi = Scansione::scegli<TCambiale>(
        kCampiCambiale, { &TCambiale::CodFisc, &TCambiale::DataSca, &TCambiale::Somma });

    // Decided once before the scan. The callback then matches every code against the filter as
    // typed, untrimmed.
    const bool filtrato = !Testo::tagliata(filtro).isEmpty();

    Prospetto p;
    p.esito = Scansione::scansiona(cartella + QLatin1String(kFileCambiali), kLunghezzaCambiale,
        [&](QByteArrayView record, QString& testo) {
            // One scratch buffer serves the three reads of a record in turn.
            std::array<char16_t, 256> spazio;
            // The debtor test runs first, so a note of another debtor is skipped even when its
            // date or amount would not read.
            if (filtrato
                && !Testo::contiene(Scansione::leggiVista(record, campi[0], spazio.data()), filtro))
                return Scansione::Esame::Salta;
            const QDate scadenza =
                Scadenze::leggiData(Scansione::leggiVista(record, campi[1], spazio.data()));
            if (!scadenza.isValid())
                return Scansione::Esame::Illeggibile;
            // The amount is read only for notes due in the interval, so a bad amount outside the
            // interval is never reported.
            if (!nellIntervallo(scadenza, inizio, fine))
                return Scansione::Esame::Salta;
            const auto importo =
                Importo::leggi(Scansione::leggiVista(record, campi[2], spazio.data()));
            if (!importo)
                return Scansione::Esame::Illeggibile;
            // Only notes that return Riga add to the total, so the total and the listed lines
            // always match.
            p.totale += *importo;
            testo = Righe::componi(record, riga);
            return Scansione::Esame::Riga;
        });
    return p;
}

} // namespace Riepiloghi
