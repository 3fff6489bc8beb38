/*
 * Builds each help topic from fixed Italian paragraphs: one function per screen returns that
 * screen's paragraphs as a list, and argomento pairs a list with its title for the Tema asked for.
 * The general topic is built from three introductory paragraphs, the whole lists of the bill
 * register, contact archive and payment summary screens, and four closing paragraphs, so a change
 * to a screen's text also shows in the general topic. The two export topics share one text, filled
 * in with the button label and the archive that screen exports. Nothing is cached: every call
 * builds new lists.
 */
#include "app/guida.h"

namespace Guida {

namespace {

// Ten paragraphs for the bill register screen, in reading order: purpose, entering and editing a
// bill with its keyboard shortcuts, typing the amount and the stamp duty, printing on the forms
// with margins and a test sheet, duplicating and instalment plans, the debtor's details, marking
// as paid and the due lists, the advanced search, attached files and the spreadsheet export.
QStringList paragrafiCambiali()
{
    // The limits the user reads here, such as 2 to 120 instalments or margins from -100 to 200
    // millimetres, are written into the literals; a change to what the screen accepts has to be
    // made in this text by hand as well.
    return {
        QStringLiteral(
            "Il Registro Cambiali è l'archivio delle cambiali emesse: vi si compila ogni "
            "cambiale, la si stampa sui moduli ufficiali dell'amministrazione finanziaria e si "
            "tiene traccia delle cambiali in scadenza e di quelle scadute."),
        QStringLiteral(
            "Per inserire una nuova cambiale premere Nuovo, compilare le caselle e premere "
            "Salva: il luogo di emissione, la data di emissione, l'importo, la data di scadenza, "
            "il nome del debitore e la causale sono indispensabili. Per modificare una cambiale "
            "già salvata, raggiungerla con le frecce di scorrimento o con Trova, apportare le "
            "modifiche e premere di nuovo Salva. Tutto si può fare anche con la tastiera: Tab "
            "passa da una casella o da un pulsante all'altro, Ctrl+S salva, Ctrl+N prepara una "
            "nuova scheda, Ctrl+PagSu e Ctrl+PagGiù mostrano la scheda precedente e la "
            "successiva; l'elenco completo dei tasti si trova nella guida in formato PDF."),
        QStringLiteral(
            "L'importo si digita soltanto in cifre, gli euro e i centesimi ciascuno nella "
            "propria casella: l'importo in lettere viene scritto in automatico. Un importo "
            "copiato da un altro documento e incollato nella casella degli euro, per esempio "
            "1.500,50, viene letto come 1500 euro e 50 centesimi. Una cambiale di zero euro non "
            "viene salvata. Sotto l'importo compare l'imposta di bollo dovuta con la sua "
            "aliquota, quella indicata nel file Impostazioni.ini; se l'aliquota non è indicata, "
            "o non è un numero di millesimi fra 0 e 100, vale quella di legge del 12 per mille."),
        QStringLiteral(
            "Per stampare la cambiale premere Stampa e inserire un modulo originale in bianco "
            "nel cassetto A4 della stampante, accostando al modulo le guide laterali. Se i "
            "valori di partenza dei margini non vanno bene per la propria stampante, si possono "
            "modificare il margine superiore e quello sinistro, da -100 a 200 millimetri; "
            "l'orientamento può essere verticale oppure orizzontale. L'anteprima mostra la "
            "cambiale sul modulo prima di stampare, il programma avverte quando un testo è più "
            "lungo della sua casella sul modulo, e il pulsante Foglio di prova stampa su carta "
            "bianca un foglio che aiuta a trovare i margini giusti senza sprecare moduli. "
            "Margini e orientamento vengono ricordati; se non è possibile salvarli, il "
            "programma lo segnala."),
        QStringLiteral(
            "Il pulsante Duplica serve a preparare più cambiali dello stesso debitore per le "
            "rate successive: visualizzare una cambiale già salvata, premere Duplica, cambiare "
            "la data di scadenza e la causale e premere Salva. Il pulsante Piano rate crea in "
            "una volta tutte le cambiali di un pagamento a rate, copiando la cambiale sulla "
            "schermata: basta indicare il totale da suddividere, il numero di rate (da 2 a 120), "
            "la prima scadenza e l'intervallo tra le rate, e premere Crea le cambiali. Se la "
            "cambiale sulla schermata è già salvata in archivio, il programma chiede conferma e "
            "la sostituisce con la prima rata, così il debito non viene contato due volte."),
        QStringLiteral(
            "Oltre agli elementi della cambiale, ogni scheda può registrare i dati del debitore "
            "(nome, codice fiscale, indirizzo, CAP, località e provincia), l'importo della rata, "
            "la causale del pagamento, la domiciliazione, il creditore e il telefono, il numero "
            "delle rate, il totale dovuto e delle note. I dati del debitore si possono importare "
            "dall'Archivio Anagrafico con il pulsante Importa dati."),
        QStringLiteral(
            "Quando una cambiale è stata pagata, richiamarla, spuntare la casella Pagato e "
            "salvarla. Il pulsante In scadenza mostra l'elenco delle cambiali in scadenza e di "
            "quelle scadute e non pagate, il pulsante Scadute l'elenco delle sole cambiali "
            "scadute e non pagate; un doppio clic su una voce richiama proprio quella cambiale. "
            "Per ogni cambiale si scelgono i giorni di preavviso con cui deve comparire tra "
            "quelle in scadenza. Il menu principale indica quante cambiali sono da incassare: un "
            "clic su quella riga apre il registro con l'elenco delle cambiali in scadenza. Se "
            "una scheda dell'archivio non si può leggere, gli elenchi mostrano tutte le altre e "
            "un avviso indica il numero della scheda illeggibile."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca avanzata, che trova le cambiali con uno o più "
            "criteri insieme: per esempio un debitore, una data di scadenza o alcune parole "
            "contenute nelle note. Vengono elencate soltanto le cambiali che soddisfano tutti i "
            "criteri compilati."),
        QStringLiteral(
            "Con Allega file si possono collegare a ogni cambiale fino a tre file di qualsiasi "
            "tipo, per esempio il contratto o la scansione della cambiale firmata, ciascuno con "
            "una descrizione; il pulsante Apri accanto al file lo apre con il programma "
            "associato."),
        QStringLiteral(
            "Il pulsante Esporta archivio scrive tutte le cambiali in un file di Microsoft "
            "Excel, nel formato .xls oppure in una cartella di lavoro .xlsx."),
    };
}

// Nine paragraphs for the contact archive screen: its purpose, entering and editing a record with
// its two required fields, the fields a record can hold, the list of pending matters, duplicating,
// the search with filters, attached files, the check buttons beside the codes and the e-mail
// field, and printing and export.
QStringList paragrafiAnagrafica()
{
    // In the e-mail paragraph the double quote is escaped with a backslash, so it appears among
    // the characters the text calls invalid.
    return {
        QStringLiteral(
            "L'Archivio Anagrafico raccoglie i dati personali e i recapiti dei debitori, che si "
            "possono poi importare nelle cambiali senza riscriverli. Serve anche da rubrica, con "
            "l'indirizzo e-mail e il controllo dei codici identificativi."),
        QStringLiteral(
            "Per inserire una nuova scheda premere Nuovo, compilare le caselle e premere Salva; "
            "per modificarne una, raggiungerla con le frecce di scorrimento o con Trova, "
            "apportare le modifiche e premere di nuovo Salva, come per le cambiali. Il nome e "
            "il sesso (la lettera M oppure F) sono indispensabili."),
        QStringLiteral(
            "Ogni scheda può contenere cognome e nome, indirizzo e numero civico, CAP, località "
            "e provincia, telefono, cellulare, e-mail e PEC, data e luogo di nascita, sesso, "
            "cittadinanza, codice fiscale, partita IVA, IBAN, numero e scadenza della carta di "
            "credito, occupazione, stato civile, il documento d'identità con l'ente e la data "
            "di rilascio e la data di scadenza, il piano di cambiali concordato, le questioni in "
            "sospeso e delle note."),
        QStringLiteral(
            "Un testo scritto nella casella Questioni in sospeso inserisce il debitore "
            "nell'elenco dei debitori da ricontattare, che si apre con il pulsante Questioni, "
            "quello con il triangolo giallo."),
        QStringLiteral(
            "Il pulsante Duplica serve a inserire schede con dati molto simili, per esempio i "
            "familiari che abitano allo stesso indirizzo: visualizzare una scheda già salvata, "
            "premere Duplica, cambiare i dati diversi e premere Salva."),
        QStringLiteral(
            "Il pulsante Trova cerca le schede con uno o più filtri insieme, per esempio la "
            "località, il piano di cambiali concordato, le questioni in sospeso o una parola "
            "contenuta nelle note. Vengono elencate soltanto le schede che soddisfano tutti i "
            "filtri compilati, e un doppio clic su una voce richiama proprio quella scheda."),
        QStringLiteral(
            "Con Allega file si possono collegare a ogni scheda fino a tre file, per esempio la "
            "scansione di un documento d'identità o un file di videoscrittura, ciascuno con una "
            "descrizione; il pulsante Apri accanto al file lo apre con il programma associato."),
        QStringLiteral(
            "I pulsanti di controllo accanto alle caselle verificano il codice fiscale, il "
            "numero della carta di credito, l'IBAN e la partita IVA; di una partita IVA valida "
            "viene indicato anche l'ufficio provinciale che l'ha rilasciata. Il pulsante accanto "
            "alla casella E-mail prepara con il programma di posta un nuovo messaggio "
            "all'indirizzo indicato; un indirizzo con spazi o con uno dei caratteri ? & % \" < > "
            "non è valido, e il programma lo segnala."),
        QStringLiteral(
            "Il pulsante Stampa stampa la scheda del debitore, e il pulsante Esporta scrive "
            "l'intero archivio anagrafico in un file di Microsoft Excel, nel formato .xls oppure "
            "in una cartella di lavoro .xlsx."),
    };
}

// Four paragraphs for the payment summary: what it reports, asking for it by tax code and a range
// of due dates, what each line and the final total show, and that an empty or partial tax code
// widens the list.
QStringList paragrafiRiepilogo()
{
    // This list is also the last screen text the general topic copies, just before its closing
    // paragraphs.
    return {
        QStringLiteral(
            "Il Riepilogo Pagamenti rende conto delle cambiali incassate o da incassare in "
            "qualsiasi periodo di tempo, per tutti i debitori o per uno solo, scelto con il suo "
            "codice fiscale."),
        QStringLiteral(
            "Per ottenerlo, indicare il codice fiscale del debitore e le date di inizio e di "
            "fine dell'intervallo, che si riferiscono alle date di scadenza delle cambiali, poi "
            "premere Visualizza riepilogo."),
        QStringLiteral(
            "Il riepilogo elenca tutte le cambiali che scadono nel periodo, con il nome del "
            "debitore, la data di emissione, la data di scadenza, l'importo e lo stato del "
            "pagamento, e in fondo riporta il totale di tutti gli importi."),
        QStringLiteral(
            "Lasciando vuota la casella del codice fiscale si ottengono le cambiali di tutti i "
            "debitori nell'intervallo; anche una parte del codice basta, e vengono elencati "
            "tutti i debitori il cui codice fiscale la contiene. Il riepilogo si stampa con il "
            "pulsante Stampa riepilogo."),
    };
}

// `pulsante` is the export button as it reads on the screen that opens the window.
QStringList paragrafiEsporta(const QString& pulsante, const QString& archivio)
{
    // arg with two arguments fills %1 with the button label and %2 with the archive in one pass,
    // so a percent sign inside either is not replaced again. For bills the first paragraph begins
    // "Il pulsante Esporta archivio scrive l'archivio delle cambiali"; the other two paragraphs
    // are the same for both archives.
    return {
        QStringLiteral(
            "Il pulsante %1 scrive %2 in un foglio di lavoro di Microsoft Excel, "
            "che si può aprire con qualsiasi programma in grado di leggere i file XLS. Il "
            "pulsante Excel (.xlsx) scrive invece una cartella di lavoro nel formato più "
            "recente di Excel.")
            .arg(pulsante, archivio),
        QStringLiteral(
            "Nella finestra con la tabella dei dati, l'icona di Excel crea subito il file XLS "
            "nella cartella del programma, dopo aver chiesto conferma; rispondendo Sì alla "
            "domanda che segue, il file viene aperto."),
        QStringLiteral(
            "A questo punto il file può essere salvato con il nome che si preferisce. Ogni "
            "nuova esportazione sostituisce il file precedente della cartella del programma; se "
            "l'archivio non si può leggere o il disco è pieno, il file precedente resta com'era."),
    };
}

// The general topic: three paragraphs on what the program does and on a bill's optional parts,
// then the three screen texts, then four on network use, the access password, running from a
// removable drive and who the program is for, 30 paragraphs in all.
QStringList paragrafiGenerali()
{
    // Kept non-const because the screen texts and the closing paragraphs are appended to it in
    // place.
    QStringList p {
        QStringLiteral(
            "Tirvanto 3.0 serve a compilare e stampare le cambiali, sia cambiali tratte sia "
            "pagherò cambiari, sui moduli ufficiali, ad archiviare i dati dei debitori e a "
            "stampare il riepilogo dei pagamenti di qualsiasi periodo."),
        QStringLiteral(
            "Alcuni elementi della cambiale sono facoltativi. La scadenza può essere a vista, a "
            "giorno fisso o a un certo tempo dalla data di emissione; se manca, la cambiale è "
            "pagabile a vista. Facoltativi sono anche il luogo di emissione e il domicilio in "
            "cui va eseguito il pagamento; se il domicilio manca, il pagamento è dovuto nel "
            "luogo di emissione."),
        QStringLiteral(
            "Qualsiasi foglio che riporti gli elementi essenziali è una cambiale valida, ma i "
            "moduli prestampati venduti in tabaccheria evitano errori di compilazione: Tirvanto "
            "stampa proprio su questi moduli."),
    };
    // The contact archive comes before the bill register here, though Tema lists the register
    // first; the order of these three lines is the order the reader sees.
    p += paragrafiAnagrafica();
    p += paragrafiCambiali();
    p += paragrafiRiepilogo();
    // += with a braced list appends the four closing paragraphs at once, after the 26 already in
    // the list.
    p += {
        QStringLiteral(
            "Tirvanto si può usare in una rete locale: più postazioni che avviano il programma "
            "dalla stessa cartella condivisa lavorano sugli stessi archivi e vedono le schede "
            "salvate dalle altre. Se un'altra postazione sta salvando, il programma aspetta fino "
            "a 5 secondi prima di segnalare che l'archivio non è accessibile."),
        QStringLiteral(
            "L'accesso al programma è protetto da una password, che si può cambiare a piacere "
            "con il pulsante Cambia password della schermata di accesso. Al primo accesso la "
            "password è \"pergolatorbidi\": digitarla senza le virgolette."),
        QStringLiteral(
            "Tirvanto funziona anche da una chiavetta USB: basta copiarvi la cartella del "
            "programma e avviarlo da lì. Copiare la cartella è anche il modo più rapido per "
            "fare una copia di sicurezza di tutti gli archivi. Se un'operazione non va a buon "
            "fine per un errore imprevisto, il programma lo segnala e continua a funzionare."),
        QStringLiteral(
            "Tirvanto è pensato per imprese, società di recupero crediti e privati cittadini che "
            "compilano, stampano e archiviano cambiali e seguono i pagamenti dei debitori; non "
            "richiede quasi nessun apprendimento."),
    };
    return p;
}

} // namespace

// Maps each Tema to a title and its paragraphs; Argomento::testo later joins the paragraphs with a
// blank CR LF line between each two.
Argomento argomento(Tema tema)
{
    // There is a case for each of the six Tema values and no default, so a compiler that checks
    // enum switches warns when a value is added without a topic.
    switch (tema) {
    case Tema::Generale:
        // The general topic is rebuilt in full on every call, copying the three screen lists
        // again.
        return { QStringLiteral("Uno sguardo a Tirvanto 3.0"), paragrafiGenerali() };
    case Tema::Cambiali:
        return { QStringLiteral("App Registro Cambiali"), paragrafiCambiali() };
    case Tema::Anagrafica:
        return { QStringLiteral("App Archivio Anagrafico"), paragrafiAnagrafica() };
    case Tema::Riepilogo:
        return { QStringLiteral("App Riepilogo Pagamenti"), paragrafiRiepilogo() };
    // Both export topics call paragrafiEsporta; only the button label and the archive named in the
    // first paragraph differ, matching how each screen labels its export button.
    case Tema::EsportaCambiali:
        return { QStringLiteral("Esportazione archivio cambiali in Microsoft Excel"),
            paragrafiEsporta(
                QStringLiteral("Esporta archivio"), QStringLiteral("l'archivio delle cambiali")) };
    case Tema::EsportaAnagrafica:
        return { QStringLiteral("Esportazione archivio anagrafico in Microsoft Excel"),
            paragrafiEsporta(QStringLiteral("Esporta"), QStringLiteral("l'archivio anagrafico")) };
    }
    // Reached only by a value outside the six enumerators, such as one cast from an integer: empty
    // title and no paragraphs, so testo() gives an empty string.
    return {};
}

} // namespace Guida
