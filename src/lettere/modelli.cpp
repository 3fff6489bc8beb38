/*
 * Loads the letter templates, checks them and fills them in. modelloDi reads the user's file from
 * the templates folder, decoding it as UTF-8 or else Windows-1252. When the file is missing it
 * writes the built-in text there, and either way it hands the text to leggiModello. leggiModello
 * splits the text into subject and body lines, and returns a message instead of a template when a
 * placeholder is unknown or unclosed or the body is empty. compila then puts each value from
 * Valori in place of its {name}, drops lines whose placeholders all came out empty and folds blank
 * lines.
 */
#include "lettere/modelli.h"

#include "archive/cp1252.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace Lettere {

namespace {

// Captures the name between the braces, so "{importo}" gives "importo"; blanks inside the braces,
// as "{ importo }", do not match, and such text stays literal. Built once and shared by
// leggiModello and compila.
const QRegularExpression& segnaposto()
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    return re;
}

// Dichiarazione, and any value outside the enum, fall through to the declaration template, so
// every call returns a resource path.
const char* risorsa(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Avviso:
        return ":/modelli/avviso.txt";
    case Tipo::Sollecito:
        return ":/modelli/sollecito.txt";
    case Tipo::Diffida:
        return ":/modelli/diffida.txt";
    case Tipo::Dichiarazione:
        break;
    }
    return ":/modelli/dichiarazione.txt";
}

// A brace opening a name that no brace closes: "{importo," or "{scadenza" at the line's end.
const QRegularExpression& aperto()
{
    // The lookahead rejects a following name character or '}', so the match fails whenever the
    // brace is closed. "{scadenza}" never matches, since every shorter name is followed by a
    // letter or the brace, while "{importo," matches "{importo". A name starting with a digit
    // never matches here.
    static const QRegularExpression re(
        QStringLiteral("\\{[A-Za-z_][A-Za-z0-9_]*(?![A-Za-z0-9_}])"));
    return re;
}

// Exact, case-sensitive comparison with the list below, so "{Importo}" counts as unknown and
// refuses the template.
bool conosciuto(const QString& nome)
{
    for (const Segnaposto& s : segnaposti()) {
        if (nome == QLatin1String(s.nome))
            return true;
    }
    return false;
}

// A fresh decoder per call; any invalid UTF-8 sequence sets its error flag and the whole file is
// decoded again as Windows-1252, so a file is never read half in one encoding and half in the
// other.
QString daByte(const QByteArray& byte)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString testo = utf8(byte);
    if (!utf8.hasError())
        return testo;
    return Cp1252::decodifica(byte);
}

} // namespace

// The only names leggiModello accepts. A name listed here but missing from Valori comes out empty
// in compila, and its line may then be dropped.
const std::vector<Segnaposto>& segnaposti()
{
    // clang-format off
    static const std::vector<Segnaposto> elenco = {
        {"creditore", "il nome del creditore, dalle impostazioni (o il creditore della cambiale)"},
        {"creditore_completo", "il nome del creditore con codice fiscale e partita IVA, se impostati"},
        {"indirizzo_creditore", "l'indirizzo del creditore"},
        {"localita_creditore", "la località del creditore"},
        {"partita_iva_creditore", "la partita IVA del creditore"},
        {"codice_fiscale_creditore", "il codice fiscale del creditore"},
        {"pec_creditore", "l'indirizzo PEC del creditore"},
        {"telefono_creditore", "il telefono del creditore"},
        {"debitore", "il nome del debitore"},
        {"debitore_completo", "il nome del debitore con il suo codice fiscale, se scritto"},
        {"codice_fiscale_debitore", "il codice fiscale del debitore"},
        {"indirizzo_debitore", "l'indirizzo del debitore"},
        {"cap_debitore", "il CAP del debitore"},
        {"localita_debitore", "la località del debitore"},
        {"provincia_debitore", "la sigla della provincia del debitore"},
        {"numero_cambiale", "la posizione della cambiale in archivio"},
        {"luogo_emissione", "il luogo di emissione della cambiale"},
        {"data_emissione", "la data di emissione"},
        {"scadenza", "la data di scadenza"},
        {"importo", "l'importo della cambiale, come 1.500,00"},
        {"domiciliazione", "la domiciliazione (dove pagare), le sue righe separate da virgole"},
        {"causale", "la causale"},
        {"pagato", "quanto è stato pagato finora"},
        {"residuo", "il capitale che resta da pagare"},
        {"interessi", "gli interessi legali maturati a oggi"},
        {"interessi_dal", "il giorno da cui corrono gli interessi (quello dopo la scadenza)"},
        {"spese_protesto", "le spese del protesto (vuoto se il protesto non è registrato)"},
        {"totale_dovuto", "residuo, interessi e spese di protesto"},
        {"data_pagamento", "il giorno dell'ultimo pagamento registrato"},
        {"data_protesto", "la data del protesto"},
        {"ufficiale_protesto", "il pubblico ufficiale che ha levato il protesto"},
        {"repertorio_protesto", "il numero di repertorio del protesto"},
        {"giorni_termine", "i giorni concessi dalla diffida (15)"},
        {"termine", "il giorno in cui scade il termine della diffida"},
        {"prescrizione", "il giorno in cui si prescrive l'azione contro l'emittente"},
        {"data", "la data della lettera (oggi)"},
        {"luogo", "il luogo della lettera (la località del creditore)"},
    };
    // clang-format on
    return elenco;
}

// The same name serves for the file on disk and in the error messages.
QString fileModello(Tipo tipo)
{
    return nomeTipo(tipo) + QStringLiteral(".txt");
}

// Read as UTF-8; a resource that cannot be opened gives an empty text, which leggiModello refuses
// as a template without a body.
QString modelloDiSerie(Tipo tipo)
{
    QFile file(QString::fromLatin1(risorsa(tipo)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Plain concatenation: with cartella "/home/u/Tirvanto/" the result is "/home/u/Tirvanto/Modelli
// lettere/Avviso di scadenza.txt".
QString percorsoModello(const QString& cartella, Tipo tipo)
{
    return cartella + QLatin1String(kCartellaModelli) + u'/' + fileModello(tipo);
}

// The checks are ranked: unknown placeholders first, then an unclosed brace, then an empty body,
// so the user sees one kind of fault at a time.
Letto leggiModello(const QString& testo, const QString& nomeFile)
{
    Modello modello;
    bool conOggetto = false;
    QList<std::pair<QString, int>> sconosciuti; // each with its line
    std::optional<std::pair<QString, int>> nonChiuso;
    // Splitting on '\n' and chopping one trailing '\r' per line reads both Unix and Windows line
    // ends.
    QStringList righe = testo.split(u'\n');
    int numero = 0;
    for (QString riga : righe) {
        ++numero;
        if (riga.endsWith(u'\r'))
            riga.chop(1);
        // A byte order mark can only lead the first line; it is removed so that a "#" or
        // "Oggetto:" at the very start is still recognised.
        if (numero == 1 && riga.startsWith(QChar(0xFEFF)))
            riga.remove(0, 1);
        // Comment lines are skipped before any check, so placeholders in notes for the editor are
        // neither checked nor filled.
        if (riga.startsWith(u'#'))
            continue;
        // Also runs on the subject line, since the subject is filled in too.
        for (const QRegularExpressionMatch& m : segnaposto().globalMatch(riga)) {
            if (!conosciuto(m.captured(1)))
                sconosciuti.append({ m.captured(0), numero });
        }
        // Only the first unclosed brace is kept, with its line.
        if (const QRegularExpressionMatch m = aperto().match(riga); m.hasMatch() && !nonChiuso)
            nonChiuso = std::pair { m.captured(0), numero };
        // Only the first "Oggetto:" line, in any case, becomes the subject; later ones stay in the
        // body. mid(8) drops those eight characters, so "OGGETTO: Sollecito" gives "Sollecito".
        if (!conOggetto && riga.startsWith(QLatin1String("Oggetto:"), Qt::CaseInsensitive)) {
            modello.oggetto = riga.mid(8).trimmed();
            conOggetto = true;
            continue;
        }
        // Lines are stored trimmed, and a line of blanks becomes a null string, which compila
        // treats as a blank line.
        modello.righe.append(riga.trimmed().isEmpty() ? QString() : riga.trimmed());
    }
    const QString dove = QStringLiteral("Correggere il file, nella cartella «%1» del programma: i "
                                        "segnaposto ammessi sono elencati nella guida, al "
                                        "capitolo sulle lettere.")
                             .arg(QLatin1String(kCartellaModelli));
    // One unknown placeholder gets a sentence naming its line; two or more are listed as "{x}
    // (riga 3), {y} (riga 7)".
    if (sconosciuti.size() == 1)
        return { std::nullopt,
            QStringLiteral("Il modello «%1» contiene alla riga %2 il segnaposto %3, che il "
                           "programma non conosce. ")
                    .arg(nomeFile)
                    .arg(sconosciuti[0].second)
                    .arg(sconosciuti[0].first)
                + dove };
    if (!sconosciuti.isEmpty()) {
        QStringList elenco;
        for (const auto& [nome, riga] : sconosciuti)
            elenco << QStringLiteral("%1 (riga %2)").arg(nome).arg(riga);
        return { std::nullopt,
            QStringLiteral("Il modello «%1» contiene segnaposto che il programma non conosce: %2. ")
                    .arg(nomeFile, elenco.join(QStringLiteral(", ")))
                + dove };
    }
    if (nonChiuso)
        return { std::nullopt,
            QStringLiteral("Il modello «%1» contiene alla riga %2 «%3», un segnaposto senza la "
                           "graffa di chiusura: si scrive per esempio {importo}. ")
                    .arg(nomeFile)
                    .arg(nonChiuso->second)
                    .arg(nonChiuso->first)
                + dove };
    // A body of blank lines alone is refused; a subject alone does not count as the letter's text.
    if (std::none_of(modello.righe.begin(), modello.righe.end(),
            [](const QString& r) { return !r.isEmpty(); }))
        return { std::nullopt,
            QStringLiteral("Il modello «%1» non contiene il testo della lettera. Scriverlo nel "
                           "file, nella cartella «%2» del programma, oppure cancellare il file: "
                           "il programma lo ricrea con il testo originale.")
                .arg(nomeFile, QLatin1String(kCartellaModelli)) };
    return { std::move(modello), {} };
}

// An existing file that opens is returned as read, even when refused: a faulty user file is never
// replaced. The built-in text is written only when no file exists and the folder can be made, so a
// file that exists but cannot be opened is left untouched; QSaveFile writes the file only on
// commit, and a failed write is ignored.
Letto modelloDi(const QString& cartella, Tipo tipo)
{
    const QString percorso = percorsoModello(cartella, tipo);
    QFile file(percorso);
    if (file.open(QIODevice::ReadOnly))
        return leggiModello(daByte(file.readAll()), fileModello(tipo));
    const QString diSerie = modelloDiSerie(tipo);
    if (!QFile::exists(percorso) && QDir(cartella).mkpath(QLatin1String(kCartellaModelli))) {
        QSaveFile nuovo(percorso);
        if (nuovo.open(QIODevice::WriteOnly)) {
            // Windows line ends, so Notepad shows the lines of the file as lines.
            nuovo.write(QString(diSerie).replace(u'\n', QLatin1String("\r\n")).toUtf8());
            nuovo.commit();
        }
    }
    return leggiModello(diSerie, fileModello(tipo));
}

Scritto compila(const Modello& modello, const Valori& valori)
{
    // One placeholder's value, with its line breaks and blanks folded: a value is one line.
    auto metti = [&](const QString& riga, bool* tuttiVuoti) {
        QString esito;
        qsizetype da = 0;
        bool alcuno = false, pieno = false;
        // Text between matches is copied unchanged; alcuno records that the line had a
        // placeholder, pieno that at least one had a value.
        for (const QRegularExpressionMatch& m : segnaposto().globalMatch(riga)) {
            esito += riga.mid(da, m.capturedStart() - da);
            const QString valore = valori.value(m.captured(1)).simplified();
            alcuno = true;
            pieno = pieno || !valore.isEmpty();
            esito += valore;
            da = m.capturedEnd();
            // "… a {creditore}." with a name ending in a full stop: one stop, not two.
            if (valore.endsWith(u'.') && riga.mid(da, 1) == QLatin1String(".")
                && riga.mid(da, 2) != QLatin1String(".."))
                ++da;
        }
        // The rest of the line after the last match. With "Spett. {creditore}." and the value
        // "Rossi S.r.l." the dot after the brace is skipped, giving "Spett. Rossi S.r.l."; a
        // following ".." is copied whole.
        esito += riga.mid(da);
        // True only for a line with placeholders, all of them empty; a line without placeholders
        // is never dropped this way.
        if (tuttiVuoti)
            *tuttiVuoti = alcuno && !pieno;
        return esito;
    };
    Scritto testo;
    // Simplified again so that blanks around an empty placeholder collapse: "Avviso {x} scadenza"
    // with x empty gives "Avviso scadenza".
    testo.oggetto = metti(modello.oggetto, nullptr).simplified();
    for (const QString& riga : modello.righe) {
        bool vuota = false;
        const QString piena = metti(riga, &vuota);
        if (vuota)
            continue;
        // A blank line is kept only after a line with text, so leading blanks and runs of blanks
        // collapse. Body ["", "A", "", "", "Spese {spese_protesto}", "", "B", ""] with no protest
        // gives "A", "", "B", "" here.
        if (piena.isEmpty() && (testo.righe.isEmpty() || testo.righe.last().isEmpty()))
            continue;
        testo.righe.append(piena);
    }
    // Trailing blank lines go, so the example ends as ["A", "", "B"].
    while (!testo.righe.isEmpty() && testo.righe.last().isEmpty())
        testo.righe.removeLast();
    return testo;
}

} // namespace Lettere
