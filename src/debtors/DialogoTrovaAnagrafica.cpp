/*
 * Search dialog over debtor records. The ten criterion boxes feed Anagrafiche::trova, and
 * PannelloRicerca::cerca runs it and fills the result list that DialogoElenco manages together
 * with find and print.
 */
#include "debtors/DialogoTrovaAnagrafica.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "elenchi/messaggi.h"
#include "elenchi/pannelloricerca.h"
#include "elenchi/ricerca.h"

#include <algorithm>

DialogoTrovaAnagrafica::DialogoTrovaAnagrafica(
    QWidget* parent, const Aspetto& aspetto, QString& ultimaRicerca)
    : DialogoElenco(parent)
{
    setupUi(this);
    setObjectName(aspetto.nome);
    setWindowTitle(aspetto.titolo);
    Grafica::immagine(imgSpiega, QStringLiteral(":/img/spiega_anagrafica.svg"));
    imgSpiega->setAccessibleName(kIstruzioniCerca);
    Grafica::immagine(icoTrova01, QStringLiteral(":/img/decoro_ricerca.svg"));

    // Each criterion's frame is named after its box (effNome, effLocalita, ...).
    PannelloRicerca::preparaCriteri(criteri(),
        { lblCampo01, lblCampo02, lblCampo03, lblCampo04, lblCampo05, lblCampo06, lblCampo07,
            lblCampo08, lblCampo09, lblCampo10 });

    btnCerca->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    // pressed comes on mouse down, before clicked on release, so the waiting label is painted at
    // once with repaint while the search in btnCercaClick is still to run.
    connect(btnCerca, &QPushButton::pressed, this, &DialogoTrovaAnagrafica::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &DialogoTrovaAnagrafica::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // ultimaRicerca is taken by reference and handed on to prepara together with the print title.
    prepara({ imgLogo, icoIstruzioni, lstRecords, txtTrova, btnTrova, btnStampa, btnChiudi },
        { QStringLiteral(":/img/banner_risultati_anagrafica.svg"),
            QStringLiteral("Risultati di ricerca") },
        aspetto.titoloStampa, ultimaRicerca);
}

std::array<QLineEdit*, Anagrafiche::kNumeroCriteri> DialogoTrovaAnagrafica::criteri() const
{
    return { txtNome, txtLocalita, txtTel, txtDataNasc, txtCodFisc, txtPartitaIva, txtOccupazione,
        txtProdotti, txtQuestioni, txtNote };
}

void DialogoTrovaAnagrafica::formShow()
{
    txtNome->setFocus(Qt::OtherFocusReason);
}

void DialogoTrovaAnagrafica::btnCercaMouseDown()
{
    lblAttendere->show();
    lblAttendere->repaint();
}

void DialogoTrovaAnagrafica::btnCercaClick()
{
    const auto testi = PannelloRicerca::testi(criteri());
    // lblConta shows how many of the ten texts count as active under Ricerca::attivo.
    lblConta->setText(QString::number(std::count_if(testi.begin(), testi.end(), Ricerca::attivo)));
    // The lambda captures testi by reference, so it has to run within this call.
    PannelloRicerca::cerca(
        { this, elenco(), panAvvio, panContainer, lblAttendere, lblTrovate, txtTrova },
        [&] { return Anagrafiche::trova(servizi().cartellaProgramma(), testi); });
}

void DialogoTrovaAnagrafica::done(int risultato)
{
    // The waiting label is hidden however the dialog ends.
    lblAttendere->hide();
    DialogoElenco::done(risultato);
}
