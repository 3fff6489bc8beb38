#include "reports/definizioni.h"

#include "archive/testo.h"

#include <tuple>

namespace Report {

namespace {

const QColor kSlateGray(0x70, 0x80, 0x90);

Testo oggetto(const QString& nome, const QRectF& area, const Carattere& carattere,
    const QStringList& righe, Allineamento allineamento = Allineamento::Sinistra,
    const QColor& fondo = {})
{
    Testo t;
    t.nome = nome;
    t.area = area;
    t.carattere = carattere;
    t.righe = righe;
    t.allineamento = allineamento;
    t.riempimento = fondo;
    return t;
}

} // namespace

Definizione cambiale(const TCambiale& c, double superiore, double sinistro, bool orizzontale)
{
    const auto t = [](const QString& s) { return ::Testo::taglia(s); };
    struct Oggetto
    {
        const char* nome;
        double sinistra, cima, larghezza;
        QString testo;
    };
    // clang-format off
    const Oggetto oggetti[] = {
        {"txtLuogo",      72.0,  7.2,  64.0, t(c.Luogo) + u' ' + t(c.DataEmi)},
        {"txtImporto",   172.0, 10.2,  38.0, t(c.Importo) + u',' + t(c.Cents)},
        {"txtDataSca",    88.0, 20.2,  54.0, t(c.DataSca)},
        {"txtPago",      147.0, 20.2,  30.0, t(c.Pago)},
        {"txtCreditore",  78.0, 34.0, 132.0, t(c.Creditore)},
        {"txtImpLettere", 95.0, 45.0, 115.0, t(c.ImpLettere) + u'/' + t(c.CentLettere)},
        {"txtDom01",       6.0, 57.0,  65.0, t(c.Dom01)},
        {"txtDom02",       6.0, 64.0,  65.0, t(c.Dom02)},
        {"txtDom03",       6.0, 71.0,  65.0, t(c.Dom03)},
        {"txtDom04",       6.0, 78.0,  35.0, t(c.Dom04)},
        {"txtDom05",      43.0, 78.0,  28.0, t(c.Dom05)},
        {"txtDebitore",   80.0, 57.0,  80.0, t(c.Debitore)},
        {"txtCodFisc",    80.0, 64.0,  80.0, t(c.CodFisc)},
        {"txtIndirizzo",  80.0, 71.0,  80.0, t(c.Indirizzo)},
        {"txtCap",        80.0, 78.0,  15.0, t(c.Cap)},
        {"txtLoc",        96.0, 78.0,  46.0, t(c.Loc)},
        {"txtProv",      143.0, 78.0,  17.0, t(c.Prov)},
    };
    // clang-format on
    Definizione d;
    d.nome = QStringLiteral("Cambiale");
    d.orizzontale = orizzontale;
    d.margini.superiore = superiore;
    d.margini.sinistro = sinistro;
    for (const Oggetto& o : oggetti)
        d.pagina.testi.push_back(oggetto(QLatin1String(o.nome),
            QRectF(o.sinistra, o.cima, o.larghezza, 4.4), Carattere {}, { o.testo }));
    return d;
}

Definizione schedaAnagrafica(const TAnagrafica& a, const QDateTime& adesso)
{
    const auto t = [](const QString& s) { return ::Testo::taglia(s); };
    const std::tuple<const char*, const char*, QString> righe[] = {
        { "Cognome e nome:", "txtNome", t(a.Nome) },
        { "Codice fiscale:", "txtCodFisc", t(a.CodFisc) },
        { "Sesso:", "txtSesso", t(a.Sesso) },
        { "Data di nascita:", "txtDataNasc", t(a.DataNasc) },
        { "Luogo di nascita:", "txtLuogoNasc", t(a.LuogoNasc) },
        { "Partita IVA:", "txtPartitaIva", t(a.PartitaIva) },
        { "Via e numero civico:", "txtIndirizzo", t(a.Indirizzo) + u' ' + t(a.Num) },
        { "CAP:", "txtCap", t(a.Cap01) + t(a.Cap02) + t(a.Cap03) + t(a.Cap04) + t(a.Cap05) },
        { "Località:", "txtLocalita", t(a.Localita) + u' ' + t(a.Prov01) + t(a.Prov02) },
        { "Stato civile:", "txtCivile", t(a.Civile) },
        { "Tel.", "txtTel", t(a.Tel) },
        { "E-mail:", "txtEmail", t(a.Email) },
        { "IBAN:", "txtIban", t(a.Iban) },
        { "PEC:", "txtPec", t(a.Pec) },
        { "Carta di credito n.", "txtCarta", t(a.Carta) },
        { "Scadenza carta di credito:", "txtScadeCarta", t(a.ScadeCarta) },
        { "Tel. cellulare:", "txtCel", t(a.Cel) },
        { "Cittadinanza:", "txtCittadinanza", t(a.Cittadinanza) },
        { "Occupazione:", "txtOccupazione", t(a.Occupazione) },
        { "Documento (tipo e numero):", "txtTipoDoc", t(a.TipoDoc) },
        { "Ente di rilascio:", "txtEnteRil", t(a.EnteRil) },
        { "Data di rilascio:", "txtDataRil", t(a.DataRil) },
        { "Data di scadenza:", "txtDataSca", t(a.DataSca) },
        { "Piano cambiali concordato:", "txtProdotti", t(a.Prodotti) },
        { "Questioni in sospeso:", "txtQuestioni", t(a.Questioni) },
        { "Note:", "txtNote", t(a.Note) },
    };
    Definizione d;
    d.nome = QStringLiteral("Scheda Anagrafica");
    d.margini = { 10, 10, 10, 10 };
    Banda& p = d.pagina;
    const auto testo = [&p](const QString& nome, QRectF area, double punti,
                           const QString& contenuto,
                           Allineamento allineamento = Allineamento::Sinistra) {
        Testo oggetto;
        oggetto.nome = nome;
        oggetto.area = area;
        oggetto.carattere = { QStringLiteral("Arial"), punti, false, Qt::black };
        oggetto.allineamento = allineamento;
        oggetto.righe = { contenuto };
        p.testi.push_back(oggetto);
    };
    p.rettangoli.push_back({ QRectF(1, 1, 188, 5.8), Qt::black, 0.2, QColor(0xB0, 0xC4, 0xDE) });
    testo(QStringLiteral("titArcataSup"), QRectF(2, 2, 185.8, 4.2), 9,
        QStringLiteral("SCHEDA ANAGRAFICA"), Allineamento::Centro);
    for (int k = 1; k <= 26; ++k) {
        const auto& [etichetta, oggetto, valore] = righe[k - 1];
        p.rettangoli.push_back({ QRectF(1, 2 + 5 * k, 188, 4.6), Qt::black, 0.2, QColor() });
        testo(QStringLiteral("lbl%1").arg(k, 2, 10, QLatin1Char('0')),
            QRectF(2, 2.5 + 5 * k, 37.8, 3.5), 7, QString::fromUtf8(etichetta));
        testo(QLatin1String(oggetto), QRectF(44, 2.5 + 5 * k, 144, 3.5), 7, valore);
    }
    p.linee.push_back({ QPointF(42, 7), QPointF(42, 7 + 129.6), Qt::black, 0.2 });
    p.rettangoli.push_back({ QRectF(1, 138, 188, 5.8), Qt::black, 0.2, QColor(0xFF, 0xD7, 0x00) });
    testo(QStringLiteral("txtCalce"), QRectF(2, 139, 185.8, 4.2), 8,
        QStringLiteral("Stampa eseguita in data ")
            + adesso.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" alle ore ")
            + adesso.time().toString(QStringLiteral("HH:mm:ss")),
        Allineamento::Centro);
    return d;
}

Definizione elenco(const QString& titolo, const QStringList& righe)
{
    Definizione d;
    d.nome = QStringLiteral("Riepilogo dati");
    d.orizzontale = true;
    d.margini = { 10, 10, 10, 10 };

    Banda intestazione;
    intestazione.nome = QStringLiteral("ReportTitle");
    intestazione.altezza = 8;
    intestazione.testi.push_back(oggetto(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5),
        { QStringLiteral("Verdana"), 9, true, Qt::white }, { titolo }, Allineamento::Centro,
        kSlateGray));
    d.titolo = intestazione;

    // Each line is 12.822 report units; the band adds 10 units below the last one.
    const double riga = daUnita(12.822);
    Banda dati;
    dati.nome = QStringLiteral("MasterData");
    dati.divisibile = true;
    Testo txtRiepilogo =
        oggetto(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, righe.size() * riga),
            { QStringLiteral("Courier New"), 8, false, Qt::black }, righe);
    txtRiepilogo.interlinea = riga;
    dati.testi.push_back(txtRiepilogo);
    dati.altezza = txtRiepilogo.area.height() + daUnita(10);
    d.dati = dati;

    Banda piede;
    piede.nome = QStringLiteral("Footer");
    piede.altezza = 8;
    Testo txtPagina = oggetto(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
        { QStringLiteral("Verdana"), 8, true, Qt::white },
        { QStringLiteral("Stampa eseguita in data [DATE]") }, Allineamento::Centro, kSlateGray);
    txtPagina.espressioni = true;
    piede.testi.push_back(txtPagina);
    d.piede = piede;
    return d;
}

QStringList chiusuraRiepilogo(const QString& intervallo, const QString& totale)
{
    return { QStringLiteral("- - - - - - - - - - - - - - - -"),
        QStringLiteral("INTERVALLO SELEZIONATO:    ") + ::Testo::taglia(intervallo),
        QStringLiteral("TOTALE IMPORTI:            € ") + ::Testo::taglia(totale) };
}

} // namespace Report
