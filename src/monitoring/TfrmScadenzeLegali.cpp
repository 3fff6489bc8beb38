/*
 * Lists unpaid notes with their legal terms, which depend on the closing days in the settings and
 * on the formal demands received. The demands come from a source the program installs once. Each
 * showing reads them into m_diffide before the base builds the list, so costruisci and rigaDi use
 * the same set. To reopen a note from a line, that line is rebuilt from the archive's note with
 * the same set and the note's own position.
 */
#include "monitoring/TfrmScadenzeLegali.h"

#include "app/servizi.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/scadenzelegali.h"

QString TfrmScadenzeLegali::s_ultimaRicerca;

namespace {
TfrmScadenzeLegali::FonteDiffide& fonteInstallata()
{
    // A function-local static, so it exists before any install and stays empty until
    // impostaDiffide is called.
    static TfrmScadenzeLegali::FonteDiffide fonte;
    return fonte;
}
} // namespace

void TfrmScadenzeLegali::impostaDiffide(FonteDiffide fonte)
{
    fonteInstallata() = std::move(fonte);
}

TfrmScadenzeLegali::TfrmScadenzeLegali(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmScadenzeLegali"), QStringLiteral(" Scadenze legali"),
            QStringLiteral(":/img/banner_legali.svg"),
            QStringLiteral("Scadenze legali delle cambiali non pagate") },
        s_ultimaRicerca)
{
    // Screen readers hear what the row marks mean, with the day counts filled in from
    // ScadenzeLegali's constants.
    lstRecords->setAccessibleDescription(
        QStringLiteral("» PROTESTO: il termine del protesto scade entro %1 giorni lavorativi. "
                       "» PRESCRIVE: la cambiale si prescrive entro %2 giorni. ")
            .arg(ScadenzeLegali::kGiorniProtesto)
            .arg(ScadenzeLegali::kGiorniPrescrizione)
        + ScadenzeLegali::kNotaProtesto);
    aggiungiComando(AperturaCambiale::kComandoLettere, AperturaCambiale::kSuggerimentoLettere,
        [this](const Righe::Riga* riga) {
            if (!riga) {
                servizi().messaggio(this, AperturaCambiale::kSceltaLettere);
                return;
            }
            // The line is rebuilt with the note's position so that its demand matches the one
            // shown; the captured riga stays valid because apriLettere runs to its end inside this
            // lambda.
            AperturaCambiale::apriLettere(this, *riga,
                [&](const TCambiale& cambiale) { return rigaDi(cambiale, riga->posizione); });
        });
}

void TfrmScadenzeLegali::formShow()
{
    // Read before the base's formShow, which builds the list through costruisci and so from
    // m_diffide.
    m_diffide = fonteInstallata() ? fonteInstallata()(this) : ScadenzeLegali::Diffide();
    DialogoMonitoraggio::formShow();
}

QString TfrmScadenzeLegali::rigaDi(const TCambiale& cambiale, qint64 posizione) const
{
    // Closing days are reread on each call; they match what costruisci used unless the settings
    // changed in between.
    const CalendarioLegale::GiorniChiusura propri =
        CalendarioLegale::giorniChiusuraImpostati(servizi().cartellaProgramma()).giorni;
    return ScadenzeLegali::rigaDi(cambiale, servizi().oggi(), propri,
        ScadenzeLegali::ricevutaDi(m_diffide, posizione, cambiale.DataSca));
}

Scansione::Raccolta TfrmScadenzeLegali::costruisci(const QString& cartella, QDate oggi) const
{
    return ScadenzeLegali::elenco(
        cartella, oggi, CalendarioLegale::giorniChiusuraImpostati(cartella).giorni, m_diffide);
}

void TfrmScadenzeLegali::lstRecordsDblClick(const Righe::Riga& riga)
{
    AperturaCambiale::apriNelRegistro(
        this, riga, [&](const TCambiale& cambiale) { return rigaDi(cambiale, riga.posizione); });
}
