/*
 * Turns a saved note into a letter. rifiuto says why a letter of the chosen type cannot be
 * written, or gives nothing when it can. valori builds the placeholder map, which componi fills
 * into the template together with the addressee, place and signature. pagine lays out each Lettera
 * on millimetre pages through Impaginazione, and testoEmail gives the plain body for mail. Rubrica
 * finds a debtor's mail address by tax code or name, and nomeFile and cartellaTemporanea name the
 * PDF files.
 */
#include "lettere/lettera.h"

#include "archive/anagrafica.h"
#include "archive/cambiale.h"
#include "archive/pagato.h"
#include "elenchi/scansione.h"
#include "monitoring/scadenze.h"
#include "monitoring/scadenzelegali.h"

#include <QStandardPaths>

namespace Lettere {

namespace {

using namespace Report;

// With the 20 mm margins set in nuovaPagina, these give a 210 by 297 mm sheet.
constexpr double kLarghezza = 170; // mm between the margins
constexpr double kAltezza = 257;   // mm between the margins
// The body text size. The creditor heading uses 12 and its contact lines use 9.
constexpr double kPunti = 11;
constexpr double kRiga = 5.6; // mm from a body line to the next

// An invalid date yields an empty string, so a missing date leaves its placeholder blank.
QString giorno(QDate data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The creditor from the settings wins; the note's own Creditore field is used only when the
// settings hold none.
QString creditoreDi(const Dati& d)
{
    return d.creditore.vuoto() ? d.cambiale.Creditore.simplified() : d.creditore.nome;
}

// Paid when the Pagato field reads as ticked, or when a known residue is zero or less. A Pagato
// value that does not read counts as unticked.
bool pagata(const Dati& d, const Pagamenti::Situazione& s)
{
    return Pagato::spunta(d.cambiale.Pagato).value_or(false) || (s.residuo && *s.residuo <= 0);
}

// The pages of one letter, laid out top to bottom; a new page when a block does not fit.
class Impaginazione
{
public:
    // The first page is opened at once, so aggiungi always has a definition to fill.
    explicit Impaginazione(QDate oggi)
        : m_oggi(oggi)
    {
        nuovaPagina();
    }

    // A block is placed at the current height. It moves to a new page only when it would pass
    // kAltezza and the page already holds something, so a block taller than a page still lands at
    // the top of a fresh one. Example: at 250 mm a 5.6 mm block would reach 255.6 and stays; at
    // 252 it would reach 257.6, so it goes to the next page at 0.
    void aggiungi(Scritta s, double altezza)
    {
        if (m_y + altezza > kAltezza && m_y > 0)
            nuovaPagina();
        s.area.moveTop(m_y);
        m_definizione.pagina.testi.push_back(std::move(s));
        m_y += altezza;
    }
    // Space alone never breaks a page, even past kAltezza. The next aggiungi then does.
    void spazio(double mm) { m_y += mm; }
    double y() const { return m_y; }
    // A rule on the current page. It does not move the height.
    void linea(double daX, double aX, double y)
    {
        m_definizione.pagina.linee.push_back({ QPointF(daX, y), QPointF(aX, y) });
    }

    // Closes the page in progress and moves the pages out, so it is meant to be called once, at
    // the end.
    Pagine fine()
    {
        chiudiPagina();
        return std::move(m_pagine);
    }

private:
    // prepara may return several pages for one definition; all of them are appended in order.
    void chiudiPagina()
    {
        Pagine pagina = prepara(m_definizione, m_oggi);
        m_pagine.insert(m_pagine.end(), pagina.begin(), pagina.end());
    }
    // The name is set only here, so the empty definition present at construction is never closed
    // as a page.
    void nuovaPagina()
    {
        if (!m_definizione.nome.isEmpty())
            chiudiPagina();
        m_definizione = Definizione();
        m_definizione.nome = QStringLiteral("Lettera");
        m_definizione.margini = { 20, 20, 20, 20 };
        m_y = 0;
    }

    QDate m_oggi;
    Definizione m_definizione;
    Pagine m_pagine;
    double m_y = 0;
};

} // namespace

// Missing data is gathered first and reported in one message. Only when the data are complete does
// the letter type get checked against the note's state. Example: three gaps read "il debitore,
// l'importo e la data di scadenza"; one gap reads just "il debitore".
std::optional<QString> rifiuto(const Dati& d)
{
    const TCambiale& c = d.cambiale;
    QStringList mancano;
    if (c.Debitore.simplified().isEmpty())
        mancano << QStringLiteral("il debitore");
    const Pagamenti::Situazione s = Pagamenti::situazione(c, d.pagamenti, d.oggi, d.tassi);
    if (!s.importo || *s.importo <= 0)
        mancano << QStringLiteral("l'importo");
    if (!s.scadenza.isValid())
        mancano << QStringLiteral("la data di scadenza");
    if (creditoreDi(d).isEmpty())
        mancano << QStringLiteral("il creditore (nelle impostazioni o sulla cambiale)");
    if (d.tipo == Tipo::Dichiarazione) {
        if (!d.protesto)
            mancano << QStringLiteral("i dati del protesto (sezione Protesto)");
    }
    if (!mancano.isEmpty()) {
        const QString ultimo = mancano.takeLast();
        return QStringLiteral("Per scrivere la lettera «%1» manca %2 della cambiale. "
                              "Completare la scheda e riprovare.")
            .arg(nomeTipo(d.tipo),
                mancano.isEmpty() ? ultimo : mancano.join(QStringLiteral(", ")) + " e " + ultimo);
    }
    // Strictly after the due date. On the due day itself an Avviso is still allowed and a
    // Sollecito or Diffida is refused.
    const bool scaduta = d.oggi > s.scadenza;
    switch (d.tipo) {
    case Tipo::Avviso:
        if (pagata(d, s))
            return QStringLiteral("La cambiale risulta pagata: l'avviso di scadenza non serve.");
        if (scaduta)
            return QStringLiteral("La cambiale è già scaduta il %1: per chiederne il pagamento "
                                  "scrivere un sollecito o una diffida.")
                .arg(giorno(s.scadenza));
        break;
    case Tipo::Sollecito:
    case Tipo::Diffida:
        if (pagata(d, s))
            return QStringLiteral("La cambiale risulta pagata: non c'è nulla da chiedere.");
        if (!scaduta)
            return QStringLiteral("La cambiale scade il %1: fino ad allora si può mandare solo "
                                  "l'avviso di scadenza.")
                .arg(giorno(s.scadenza));
        break;
    case Tipo::Dichiarazione:
        if (!pagata(d, s))
            return QStringLiteral("La cambiale non risulta pagata: la dichiarazione di avvenuto "
                                  "pagamento si rilascia dopo il pagamento. Registrarlo nei "
                                  "Pagamenti della cambiale.");
        // A note can count as paid from its Pagato tick alone, with no payment recorded. The
        // declaration still needs a recorded payment to take its date from.
        if (d.pagamenti.empty())
            return QStringLiteral("Manca la data del pagamento: registrare il pagamento nei "
                                  "Pagamenti della cambiale, con il giorno in cui è avvenuto.");
        break;
    }
    return std::nullopt;
}

// Every placeholder the templates can use, as text. The protest keys and prescrizione are set only
// when their data exist.
Valori valori(const Dati& d)
{
    const TCambiale& c = d.cambiale;
    const Pagamenti::Situazione s = Pagamenti::situazione(c, d.pagamenti, d.oggi, d.tassi);
    const Intestazione::Creditore& cr = d.creditore;
    Valori v;
    // Example: a name with both codes becomes "Nome (codice fiscale X, partita IVA Y)". With no
    // codes the name is left as is.
    auto conCodici = [](QString nome, const QString& codFisc, const QString& partitaIva) {
        QStringList codici;
        if (!codFisc.isEmpty())
            codici << QStringLiteral("codice fiscale ") + codFisc;
        if (!partitaIva.isEmpty())
            codici << QStringLiteral("partita IVA ") + partitaIva;
        if (!codici.isEmpty())
            nome += QStringLiteral(" (") + codici.join(QStringLiteral(", ")) + u')';
        return nome;
    };
    v[QStringLiteral("creditore")] = creditoreDi(d);
    v[QStringLiteral("creditore_completo")] =
        conCodici(creditoreDi(d), cr.codiceFiscale, cr.partitaIva);
    v[QStringLiteral("indirizzo_creditore")] = cr.indirizzo;
    v[QStringLiteral("localita_creditore")] = cr.localita;
    v[QStringLiteral("partita_iva_creditore")] = cr.partitaIva;
    v[QStringLiteral("codice_fiscale_creditore")] = cr.codiceFiscale;
    v[QStringLiteral("pec_creditore")] = cr.pec;
    v[QStringLiteral("telefono_creditore")] = cr.telefono;
    const QString codFisc = c.CodFisc.simplified().toUpper();
    v[QStringLiteral("debitore")] = c.Debitore.simplified();
    v[QStringLiteral("debitore_completo")] = conCodici(c.Debitore.simplified(), codFisc, {});
    v[QStringLiteral("codice_fiscale_debitore")] = codFisc;
    v[QStringLiteral("indirizzo_debitore")] = c.Indirizzo.simplified();
    v[QStringLiteral("cap_debitore")] = c.Cap.simplified();
    v[QStringLiteral("localita_debitore")] = c.Loc.simplified();
    v[QStringLiteral("provincia_debitore")] = c.Prov.simplified().toUpper();
    // The note's number in the letter is its position in the archive.
    v[QStringLiteral("numero_cambiale")] = QString::number(d.posizione);
    v[QStringLiteral("luogo_emissione")] = c.Luogo.simplified();
    v[QStringLiteral("data_emissione")] = c.DataEmi.simplified();
    v[QStringLiteral("scadenza")] = giorno(s.scadenza);
    v[QStringLiteral("importo")] = s.importo ? Pagamenti::testoEuro(*s.importo) : QString();
    QStringList domicilio;
    // Blank domiciliation lines are dropped; the rest are joined with commas.
    for (const QString* riga : { &c.Dom01, &c.Dom02, &c.Dom03, &c.Dom04, &c.Dom05 }) {
        if (!riga->simplified().isEmpty())
            domicilio << riga->simplified();
    }
    v[QStringLiteral("domiciliazione")] = domicilio.join(QStringLiteral(", "));
    v[QStringLiteral("causale")] = c.Causale.simplified();
    v[QStringLiteral("pagato")] = Pagamenti::testoEuro(s.pagato);
    // A negative residue shows as zero, and so does an unknown one.
    const qint64 residuo = s.residuo ? std::max<qint64>(*s.residuo, 0) : 0;
    v[QStringLiteral("residuo")] = Pagamenti::testoEuro(residuo);
    // Interest counts only while something is still owed. totale_dovuto adds residue, interest and
    // protest costs, the costs being zero when there is no protest.
    const qint64 interessi = residuo > 0 ? s.calcolo.interessi / 100 : 0;
    v[QStringLiteral("interessi")] = Pagamenti::testoEuro(interessi);
    v[QStringLiteral("interessi_dal")] = giorno(s.scadenza.addDays(1));
    const qint64 spese = d.protesto ? d.protesto->spese : 0;
    v[QStringLiteral("spese_protesto")] =
        d.protesto ? Pagamenti::testoEuro(d.protesto->spese) : QString();
    v[QStringLiteral("totale_dovuto")] = Pagamenti::testoEuro(residuo + interessi + spese);
    // The date of the last entry in pagamenti, or blank when there are none.
    v[QStringLiteral("data_pagamento")] =
        d.pagamenti.empty() ? QString() : giorno(d.pagamenti.back().data);
    if (d.protesto) {
        v[QStringLiteral("data_protesto")] = giorno(d.protesto->data);
        v[QStringLiteral("ufficiale_protesto")] = d.protesto->ufficiale.simplified();
        v[QStringLiteral("repertorio_protesto")] = d.protesto->repertorio.simplified();
    }
    v[QStringLiteral("giorni_termine")] = QString::number(kGiorniDiffida);
    // The deadline given in the letter counts kGiorniDiffida days from today, not from the due
    // date.
    v[QStringLiteral("termine")] = giorno(d.oggi.addDays(kGiorniDiffida));
    // Set only when legal terms can be worked out from the raw due date. A received diffida is
    // first applied to them through interrompi.
    if (auto t = ScadenzeLegali::termini(c.DataSca, d.propri)) {
        ScadenzeLegali::interrompi(*t, d.diffidaRicevuta);
        v[QStringLiteral("prescrizione")] = giorno(t->prescrizione);
    }
    v[QStringLiteral("data")] = giorno(d.oggi);
    // The letter is dated at the creditor's locality, falling back to the note's place of issue.
    v[QStringLiteral("luogo")] = !cr.localita.isEmpty() ? cr.localita : c.Luogo.simplified();
    return v;
}

// When the settings hold no creditor, the heading carries only the name, taken as creditoreDi
// finds it.
Lettera componi(const Dati& d, const Modello& modello)
{
    const Valori v = valori(d);
    Lettera l;
    l.testo = compila(modello, v);
    l.creditore = d.creditore;
    if (l.creditore.vuoto())
        l.creditore.nome = creditoreDi(d);
    const TCambiale& c = d.cambiale;
    l.destinatario << c.Debitore.simplified() << c.Indirizzo.simplified();
    // Example: Cap "00100", Loc "Roma", Prov "rm" give "00100 Roma (RM)".
    QString localita = (c.Cap.simplified() + u' ' + c.Loc.simplified()).trimmed();
    if (!c.Prov.simplified().isEmpty())
        localita += QStringLiteral(" (%1)").arg(c.Prov.simplified().toUpper());
    l.destinatario << localita;
    // An empty address or locality line leaves no gap in the addressee.
    l.destinatario.removeAll(QString());
    const QString luogo = v.value(QStringLiteral("luogo"));
    // "Luogo, dd/MM/yyyy", or just the date when no place is known.
    l.luogoData = (luogo.isEmpty() ? QString() : luogo + QStringLiteral(", ")) + giorno(d.oggi);
    l.firma = creditoreDi(d);
    return l;
}

// Each letter gets its own Impaginazione, so every letter starts on a fresh page. Their pages are
// joined in order.
Pagine pagine(const std::vector<Lettera>& lettere, QDate oggi)
{
    Pagine tutte;
    for (const Lettera& l : lettere) {
        Impaginazione p(oggi);
        // The heading is the first creditor line at 12, bold, then the remaining lines at 9 spaced
        // 4.5 mm, then a rule 2 mm below.
        QStringList intestazione = l.creditore.righe();
        intestazione.removeAll(QString());
        if (!intestazione.isEmpty()) {
            p.aggiungi(nuovaScritta(QStringLiteral("creditore"), QRectF(0, 0, kLarghezza, 6), 12,
                           true, { intestazione.takeFirst() }),
                6);
            if (!intestazione.isEmpty()) {
                const double alta = intestazione.size() * 4.5;
                p.aggiungi(nuovaScritta(QStringLiteral("recapiti"), QRectF(0, 0, kLarghezza, 4.5),
                               9, false, intestazione, Allineamento::Sinistra, 4.5),
                    alta);
            }
            p.linea(0, kLarghezza, p.y() + 2);
        }
        // The addressee where a window envelope shows it.
        p.spazio(std::max(0.0, 30 - p.y()));
        QStringList destinatario;
        for (const QString& riga : l.destinatario)
            destinatario += aCapo(riga, kPunti, 80);
        p.aggiungi(nuovaScritta(QStringLiteral("destinatario"), QRectF(90, 0, 80, kRiga), kPunti,
                       false, destinatario, Allineamento::Sinistra, kRiga),
            destinatario.size() * kRiga);
        p.spazio(10);
        p.aggiungi(nuovaScritta(QStringLiteral("luogoData"), QRectF(0, 0, kLarghezza, kRiga),
                       kPunti, false, { l.luogoData }),
            kRiga);
        p.spazio(8);
        // The subject appears only when the template has one, in bold and wrapped to full width,
        // followed by 6 mm of space.
        if (!l.testo.oggetto.isEmpty()) {
            const QStringList oggetto =
                aCapo(QStringLiteral("Oggetto: ") + l.testo.oggetto, kPunti, kLarghezza, true);
            p.aggiungi(nuovaScritta(QStringLiteral("oggetto"), QRectF(0, 0, kLarghezza, kRiga),
                           kPunti, true, oggetto, Allineamento::Sinistra, kRiga),
                oggetto.size() * kRiga);
            p.spazio(6);
        }
        // Numbers the body blocks so that each has its own name: testo1, testo2 and so on.
        int n = 0;
        for (const QString& riga : l.testo.righe) {
            // An empty template line becomes a gap of 0.7 lines, 3.92 mm, instead of a printed
            // line.
            if (riga.isEmpty()) {
                p.spazio(kRiga * 0.7);
                continue;
            }
            // A line wholly in capitals (DIFFIDA, DICHIARA) stands in the middle, in bold.
            const bool titolo = riga == riga.toUpper() && riga.size() < 40
                && std::any_of(riga.begin(), riga.end(), [](QChar ch) { return ch.isLetter(); });
            // Each wrapped piece is its own block, so a page can break inside a paragraph.
            for (const QString& pezzo : aCapo(riga, kPunti, kLarghezza, titolo))
                p.aggiungi(nuovaScritta(QStringLiteral("testo%1").arg(++n),
                               QRectF(0, 0, kLarghezza, kRiga), kPunti, titolo, { pezzo },
                               titolo ? Allineamento::Centro : Allineamento::Sinistra),
                    kRiga);
        }
        // The signature sits 14 mm below the body, centred in the right-hand 80 mm. The fixed 21.6
        // mm reserved for it places the signing rule that follows.
        p.spazio(14);
        p.aggiungi(nuovaScritta(QStringLiteral("firma"), QRectF(90, 0, 80, kRiga), kPunti, false,
                       aCapo(l.firma, kPunti, 80), Allineamento::Centro, kRiga),
            kRiga + 16);
        p.linea(90, 170, p.y());
        Pagine queste = p.fine();
        tutte.insert(tutte.end(), queste.begin(), queste.end());
    }
    return tutte;
}

// The mail body is the template lines, a blank line and the signature. It has no subject, heading
// or addressee.
QString testoEmail(const Lettera& l)
{
    QStringList righe = l.testo.righe;
    righe << QString() << l.firma;
    return righe.join(u'\n');
}

// Ordinary mail is preferred and PEC is used when it is blank; a debtor with neither is skipped.
// The keys are normalised as indirizzoDi looks them up: uppercase tax code and case-folded name.
Rubrica::Rubrica(const QString& cartella)
{
    // Four fields of each debtor, straight from the bytes: a batch of notices asks for many.
    const auto campi = Scansione::scegli<TAnagrafica>(kCampiAnagrafica,
        { &TAnagrafica::CodFisc, &TAnagrafica::Nome, &TAnagrafica::Email, &TAnagrafica::Pec });
    FileRecord(cartella + QLatin1String(kFileAnagrafica), kLunghezzaAnagrafica)
        .perOgni([&](qint64, QByteArrayView record) {
            QString indirizzo = Scansione::leggi(record, campi[2]).trimmed();
            if (indirizzo.isEmpty())
                indirizzo = Scansione::leggi(record, campi[3]).trimmed();
            if (indirizzo.isEmpty())
                return true;
            const QString codFisc = Scansione::leggi(record, campi[0]).simplified().toUpper();
            const QString nome = Scansione::leggi(record, campi[1]).simplified().toCaseFolded();
            if (!codFisc.isEmpty())
                m_perCodice.insert(codFisc, indirizzo);
            if (!nome.isEmpty())
                m_perNome.insert(nome, indirizzo);
            return true;
        });
}

// The tax code is tried first. The name is used when the note has no code or the code is not in
// the book. An empty string means no address was found.
QString Rubrica::indirizzoDi(const TCambiale& cambiale) const
{
    const QString codFisc = cambiale.CodFisc.simplified().toUpper();
    if (!codFisc.isEmpty()) {
        if (const auto trovato = m_perCodice.constFind(codFisc); trovato != m_perCodice.cend())
            return *trovato;
    }
    return m_perNome.value(cambiale.Debitore.simplified().toCaseFolded());
}

QString cartellaTemporanea()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/Lettere");
}

// Example: type name, " - ", debtor with every non-alphanumeric turned into a blank and cut to 60
// characters, " - ", today as yyyy-MM-dd, then ".pdf". An empty debtor drops its segment.
QString nomeFile(Tipo tipo, const TCambiale& cambiale, QDate oggi)
{
    QString debitore = cambiale.Debitore.simplified();
    // Only letters, digits and blanks: a name from another workstation never leaves the folder
    // chosen nor makes a name the file system refuses.
    for (QChar& ch : debitore) {
        if (!ch.isLetterOrNumber())
            ch = u' ';
    }
    debitore = debitore.simplified().left(60);
    return nomeTipo(tipo) + (debitore.isEmpty() ? QString() : QStringLiteral(" - ") + debitore)
        + QStringLiteral(" - ") + oggi.toString(QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".pdf");
}

} // namespace Lettere
