#include "monitoring/TfrmScadenzeLegali.h"

#include "app/servizi.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/scadenzelegali.h"

QString TfrmScadenzeLegali::s_ultimaRicerca;

TfrmScadenzeLegali::TfrmScadenzeLegali(QWidget* parent)
    : DialogoMonitoraggio(parent,
        { QStringLiteral("frmScadenzeLegali"), QStringLiteral(" Scadenze legali"),
            QStringLiteral(":/img/banner_legali.svg"),
            QStringLiteral("Scadenze legali delle cambiali non pagate") },
        s_ultimaRicerca)
{
    lstRecords->setAccessibleDescription(
        QStringLiteral("» PROTESTO: il termine del protesto scade entro %1 giorni lavorativi. "
                       "» PRESCRIVE: la cambiale si prescrive entro %2 giorni. ")
            .arg(ScadenzeLegali::kGiorniProtesto)
            .arg(ScadenzeLegali::kGiorniPrescrizione)
        + ScadenzeLegali::kNotaProtesto);
}

Scansione::Raccolta TfrmScadenzeLegali::costruisci(const QString& cartella, QDate oggi) const
{
    return ScadenzeLegali::elenco(
        cartella, oggi, CalendarioLegale::giorniChiusuraImpostati(cartella).giorni);
}

void TfrmScadenzeLegali::lstRecordsDblClick(const Righe::Riga& riga)
{
    const QDate oggi = servizi().oggi();
    const CalendarioLegale::GiorniChiusura propri =
        CalendarioLegale::giorniChiusuraImpostati(servizi().cartellaProgramma()).giorni;
    AperturaCambiale::apriNelRegistro(this, riga,
        [&](const TCambiale& cambiale) { return ScadenzeLegali::rigaDi(cambiale, oggi, propri); });
}
