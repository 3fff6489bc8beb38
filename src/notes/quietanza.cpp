/*
 * Builds a payment receipt for a note. testo writes its paragraphs. pagine lays them out on one
 * page below a heading with the creditor, title and amount, then adds the place and date and a
 * signature line, and passes the layout to Report::prepara. residuoDopo computes what is still
 * owed after a given payment. Dati carries the remaining amount in residuoDopo, and that value
 * chooses between the partial and the full-payment wording in the title and the last paragraph.
 */
#include "notes/quietanza.h"

#include "notes/importi.h"

namespace Quietanza {

namespace {

using namespace Report;

// The width of every text box and rule, in the same units as the page margins and rectangles.
constexpr double kLarghezza = 170;

QString data(QDate giorno)
{
    return giorno.toString(QStringLiteral("dd/MM/yyyy"));
}

QString creditoreDi(const Dati& d)
{
    // When the creditor record is empty, the payee named on the note is used instead.
    return d.creditore.vuoto() ? d.cambiale.Creditore.simplified() : d.creditore.nome;
}

QString modo(const Pagamenti::Pagamento& p)
{
    switch (p.modo) {
    case Pagamenti::Modo::Contanti:
        return QStringLiteral("in contanti");
    case Pagamenti::Modo::Bonifico:
        return QStringLiteral("mediante bonifico bancario");
    case Pagamenti::Modo::Assegno:
        return QStringLiteral("mediante assegno");
    case Pagamenti::Modo::Altro:
        break;
    }
    // Altro, and any value not named above, gives the generic wording.
    return QStringLiteral("con altro mezzo");
}

} // namespace

// When no payment has the given id, every payment in the list is subtracted.
qint64 residuoDopo(
    qint64 importo, const std::vector<Pagamenti::Pagamento>& pagamenti, qint64 idPagamento)
{
    // The list comes by date and then as entered: the payments up to this one are before it.
    qint64 resta = importo;
    for (const Pagamenti::Pagamento& p : pagamenti) {
        // The payment is subtracted before the id test, so the payment itself counts toward what
        // is left.
        resta -= p.centesimi;
        if (p.id == idPagamento)
            break;
    }
    return resta;
}

QString inLettere(qint64 centesimi)
{
    // Example: 150050 cents gives the words for 1500 followed by "/50".
    return Importi::inLettere(quint64(centesimi / 100))
        + QStringLiteral("/%1").arg(centesimi % 100, 2, 10, QLatin1Char('0'));
}

QStringList testo(const Dati& d)
{
    const TCambiale& c = d.cambiale;
    const Pagamenti::Pagamento& p = d.pagamento;
    // simplified collapses runs of blanks inside the name to single spaces.
    QString debitore = c.Debitore.simplified();
    if (!c.CodFisc.trimmed().isEmpty())
        debitore += QStringLiteral(" (codice fiscale %1)").arg(c.CodFisc.trimmed().toUpper());
    QStringList paragrafi;
    paragrafi.append(
        QStringLiteral("Il sottoscritto %1, portatore della cambiale sotto indicata, "
                       "dichiara di aver ricevuto da %2 la somma di € %3 (euro %4), "
                       "%5, il giorno %6%7.")
            .arg(creditoreDi(d), debitore, Pagamenti::testoEuro(p.centesimi),
                inLettere(p.centesimi), modo(p), data(p.data),
                p.nota.trimmed().isEmpty() ? QString()
                                           : QStringLiteral(" (%1)").arg(p.nota.simplified())));
    QString cambiale = QStringLiteral("Cambiale n. %1 dell'archivio").arg(d.posizione);
    // Either the place or the date of issue is enough to add the clause, even when the other is
    // empty.
    if (!c.Luogo.trimmed().isEmpty() || !c.DataEmi.trimmed().isEmpty())
        cambiale +=
            QStringLiteral(", emessa a %1 il %2").arg(c.Luogo.simplified(), c.DataEmi.trimmed());
    cambiale +=
        QStringLiteral(", con scadenza il %1, dell'importo di € %2")
            .arg(c.DataSca.trimmed(), Pagamenti::testoEuro(Pagamenti::centesimiDi(c).value_or(0)));
    if (!c.Causale.trimmed().isEmpty())
        cambiale += QStringLiteral(", causale: %1").arg(c.Causale.simplified());
    paragrafi.append(cambiale + u'.');
    // A positive remainder gives the partial wording; zero or less gives the full-payment wording.
    if (d.residuoDopo > 0)
        paragrafi.append(QStringLiteral("Il pagamento è parziale: restano da pagare € %1 di "
                                        "capitale, oltre agli interessi legali dalla scadenza.")
                             .arg(Pagamenti::testoEuro(d.residuoDopo)));
    else
        paragrafi.append(QStringLiteral("Con questo pagamento la cambiale è interamente pagata "
                                        "e il sottoscritto non ha altro a pretendere per il suo "
                                        "capitale."));
    return paragrafi;
}

Pagine pagine(const Dati& d, QDate oggi)
{
    Definizione def;
    def.nome = QStringLiteral("Quietanza");
    def.margini = { 20, 20, 20, 20 };
    Banda& foglio = def.pagina;
    // y is the running top of the next element, moving down the page.
    double y = 0;
    QStringList intestazione =
        d.creditore.vuoto() ? QStringList { creditoreDi(d) } : d.creditore.righe();
    // Empty lines are dropped, so a heading with no text adds no boxes and no rule.
    intestazione.removeAll(QString());
    if (!intestazione.isEmpty()) {
        // The first heading line is the creditor's name in large bold; the other lines follow at
        // 4.5 units each.
        foglio.testi.push_back(nuovaScritta(QStringLiteral("creditore"),
            QRectF(0, y, kLarghezza, 6), 12, true, { intestazione.takeFirst() }));
        y += 6;
        if (!intestazione.isEmpty()) {
            foglio.testi.push_back(
                nuovaScritta(QStringLiteral("recapiti"), QRectF(0, y, kLarghezza, 4.5), 9, false,
                    intestazione, Allineamento::Sinistra, 4.5));
            y += intestazione.size() * 4.5;
        }
        // A rule 2 units below the heading closes it off.
        foglio.linee.push_back({ QPointF(0, y + 2), QPointF(kLarghezza, y + 2) });
    }
    // The title is placed 18 units below the heading, whether or not there is a heading.
    y += 18;
    foglio.testi.push_back(
        nuovaScritta(QStringLiteral("titolo"), QRectF(0, y, kLarghezza, 10), 16, true,
            { d.residuoDopo > 0 ? QStringLiteral("Quietanza di pagamento parziale")
                                : QStringLiteral("Quietanza di pagamento a saldo") },
            Allineamento::Centro));
    y += 22;
    foglio.testi.push_back(nuovaScritta(QStringLiteral("importo"), QRectF(0, y, kLarghezza, 8), 13,
        true, { QStringLiteral("€ %1").arg(Pagamenti::testoEuro(d.pagamento.centesimi)) },
        Allineamento::Centro));
    y += 16;
    int n = 0;
    for (const QString& paragrafo : testo(d)) {
        // Each paragraph is wrapped to the text width at size 11.
        const QStringList righe = aCapo(paragrafo, 11, kLarghezza);
        foglio.testi.push_back(nuovaScritta(QStringLiteral("paragrafo%1").arg(++n),
            QRectF(0, y, kLarghezza, 6), 11, false, righe, Allineamento::Sinistra, 6));
        // Example: a paragraph of 3 lines moves y by 3 × 6 + 5 = 23.
        y += righe.size() * 6 + 5;
    }
    y += 12;
    // The place is the creditor's locality when it is set, otherwise the note's place of issue.
    const QString luogo =
        !d.creditore.localita.isEmpty() ? d.creditore.localita : d.cambiale.Luogo.simplified();
    foglio.testi.push_back(nuovaScritta(QStringLiteral("luogoData"), QRectF(0, y, kLarghezza, 6),
        11, false, { (luogo.isEmpty() ? QString() : luogo + QStringLiteral(", ")) + data(oggi) }));
    y += 20;
    foglio.testi.push_back(nuovaScritta(QStringLiteral("firma"), QRectF(90, y, 80, 6), 11, false,
        { QStringLiteral("Firma") }, Allineamento::Centro));
    // The signature rule is drawn 20 units below the label, under the same 80-unit span.
    foglio.linee.push_back({ QPointF(90, y + 20), QPointF(170, y + 20) });
    return prepara(def, oggi);
}

} // namespace Quietanza
