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
    for (int g = 1; g <= 31; ++g)
        elenco << QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
    return elenco;
}

// The position of the month in the list, -1 for any other text.
qsizetype numeroMese(QStringView mese)
{
    const QString nome = Testo::minuscoleAZ(Testo::taglia(mese));
    for (qsizetype i = 0; i < mesi().size(); ++i) {
        if (nome == Testo::minuscoleAZ(mesi()[i]))
            return i;
    }
    return -1;
}

QString testoData(const Data& data)
{
    return Testo::taglia(data.giorno) + parteMese(data.mese) + Testo::taglia(data.anno);
}

} // namespace

const QStringList& giorni()
{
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
    return n < 0 ? QString() : QStringLiteral("/%1/").arg(n + 1, 2, 10, QLatin1Char('0'));
}

Verdetto verifica(const Data& inizio, const Data& fine)
{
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
    for (const Controllo& c : caselle) {
        if (c.fallito) {
            verdetto.messaggio = c.messaggio;
            verdetto.avviso = true;
            verdetto.fuoco = c.fuoco;
            return verdetto;
        }
    }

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
    if (dal > al)
        verdetto.messaggio = kMsgIntervalloRovesciato.arg(verdetto.dataFine, verdetto.dataInizio);
    return verdetto;
}

namespace {

constexpr char16_t minuscola(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
}

// `cercato` (already folded) anywhere in `testo`, with A to Z folded; no copy of `testo`, as
// the statement tests every note of the archive.
bool contiene(QStringView testo, QStringView cercato)
{
    for (qsizetype i = 0; i + cercato.size() <= testo.size(); ++i) {
        qsizetype j = 0;
        while (j < cercato.size() && minuscola(testo[i + j].unicode()) == cercato[j].unicode())
            ++j;
        if (j == cercato.size())
            return true;
    }
    return false;
}

} // namespace

bool delDebitore(QStringView codFisc, const QString& filtro)
{
    if (Testo::tagliata(filtro).isEmpty())
        return true;
    return contiene(codFisc, Testo::minuscoleAZ(filtro));
}

bool nellIntervallo(QDate scadenza, QDate inizio, QDate fine)
{
    return scadenza >= inizio && scadenza <= fine;
}

std::optional<Decimillesimi> leggiImporto(QStringView somma)
{
    QStringView resto = Testo::tagliata(somma);
    bool negativo = false;
    if (!resto.isEmpty() && (resto.front() == u'-' || resto.front() == u'+')) {
        negativo = resto.front() == u'-';
        resto = resto.sliced(1);
    }
    const qsizetype virgola = resto.indexOf(u',');
    const QStringView interi = virgola < 0 ? resto : resto.first(virgola);
    const QStringView decimali = virgola < 0 ? QStringView() : resto.sliced(virgola + 1);
    const auto soloCifre = [](QStringView parte) {
        return std::all_of(
            parte.begin(), parte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (interi.size() + decimali.size() == 0 || !soloCifre(interi) || !soloCifre(decimali))
        return std::nullopt;

    Decimillesimi valore = 0;
    for (const QChar c : interi)
        valore = valore * 10 + (c.unicode() - u'0');
    for (qsizetype i = 0; i < 4; ++i)
        valore = valore * 10 + (i < decimali.size() ? decimali[i].unicode() - u'0' : 0);
    if (decimali.size() > 4 && decimali[4] >= u'5')
        ++valore;
    return negativo ? -valore : valore;
}

QString formattaTotale(Decimillesimi totale)
{
    const bool negativo = totale < 0;
    // Digits from the right, the four decimals first; a 128-bit number has at most 39.
    Decimillesimi resto = negativo ? -totale : totale;
    QString cifre;
    do {
        cifre.prepend(QChar(u'0' + int(resto % 10)));
        resto /= 10;
    } while (resto != 0 || cifre.size() < 5);
    QString decimali = cifre.right(4);
    while (decimali.size() > 2 && decimali.endsWith(u'0'))
        decimali.chop(1);
    return (negativo ? QStringLiteral("-") : QString()) + cifre.left(cifre.size() - 4) + u','
        + decimali;
}

Prospetto prospetto(const QString& cartella, const QString& filtro, QDate inizio, QDate fine)
{
    static const auto riga = Righe::posiziona<TCambiale>(kCampiCambiale, Righe::kRigaArchivio);
    const auto campi = Scansione::scegli<TCambiale>(
        kCampiCambiale, { &TCambiale::CodFisc, &TCambiale::DataSca, &TCambiale::Somma });

    const bool filtrato = !Testo::tagliata(filtro).isEmpty();
    const QString cercato = Testo::minuscoleAZ(filtro);

    Prospetto p;
    p.esito = Scansione::scansiona(cartella + QLatin1String(kFileCambiali), kLunghezzaCambiale,
        [&](QByteArrayView record, QString& testo) {
            std::array<char16_t, 256> spazio;
            if (filtrato
                && !contiene(Scansione::leggiVista(record, campi[0], spazio.data()), cercato))
                return Scansione::Esame::Salta;
            const QDate scadenza =
                Scadenze::leggiData(Scansione::leggiVista(record, campi[1], spazio.data()));
            if (!scadenza.isValid())
                return Scansione::Esame::Illeggibile;
            if (!nellIntervallo(scadenza, inizio, fine))
                return Scansione::Esame::Salta;
            const auto importo =
                leggiImporto(Scansione::leggiVista(record, campi[2], spazio.data()));
            if (!importo)
                return Scansione::Esame::Illeggibile;
            p.totale += *importo;
            testo = Righe::componi(record, riga);
            return Scansione::Esame::Riga;
        });
    return p;
}

} // namespace Riepiloghi
