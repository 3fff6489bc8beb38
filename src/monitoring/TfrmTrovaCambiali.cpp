/*
 * Searches the notes using ten text criteria, which PannelloRicerca turns into an archive search
 * and a filled results list. Pressing the search button shows the wait label before the click
 * starts the search, so the label is painted while the search runs. Closing the dialog hides the
 * label again. A double-click opens a note in the register only when lblMemory says the results
 * are notes, and Letters acts on the selected line.
 */
#include "monitoring/TfrmTrovaCambiali.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "elenchi/messaggi.h"
#include "elenchi/pannelloricerca.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/elenchicambiali.h"

QString TfrmTrovaCambiali::s_ultimaRicerca;

TfrmTrovaCambiali::TfrmTrovaCambiali(QWidget* parent)
    : DialogoElenco(parent)
{
    setupUi(this);
    Grafica::immagine(imgSpiega, QStringLiteral(":/img/spiega_ricerca.svg"));
    imgSpiega->setAccessibleName(kIstruzioniCerca);
    Grafica::immagine(icoTrova01, QStringLiteral(":/img/decoro_ricerca.svg"));

    // Names effCampo01 to effCampo10, one frame per criterion label, in the same order as
    // criteri().
    QStringList cornici;
    for (int i = 1; i <= 10; ++i)
        cornici << QStringLiteral("effCampo%1").arg(i, 2, 10, QLatin1Char('0'));
    PannelloRicerca::preparaCriteri(criteri(),
        { lblCampo01, lblCampo02, lblCampo03, lblCampo04, lblCampo05, lblCampo06, lblCampo07,
            lblCampo08, lblCampo09, lblCampo10 },
        cornici);

    // Neither button takes Enter as the default button when focused.
    btnCerca->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    // pressed fires before clicked: the wait label is painted on mouse-down, and the search runs
    // on release.
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaCambiali::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaCambiali::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    prepara({ imgLogo, icoIstruzioni, lstRecords, txtTrova, btnTrova, btnStampa, btnChiudi },
        { QStringLiteral(":/img/banner_risultati.svg"), QStringLiteral("Risultati di ricerca") },
        kTitoloInArchivio, s_ultimaRicerca);
    aggiungiComando({ lblRigo03, btnChiudi, lstRecords }, AperturaCambiale::kComandoLettere,
        AperturaCambiale::kSuggerimentoLettere, [this](const Righe::Riga* riga) {
            if (!riga)
                servizi().messaggio(this, AperturaCambiale::kSceltaLettere);
            else
                AperturaCambiale::apriLettere(this, *riga, Righe::rigaArchivio);
        });
}

// This order must match the labels and frames given in the constructor, since all three are paired
// by position.
std::array<QLineEdit*, 10> TfrmTrovaCambiali::criteri() const
{
    return { txtDebitore, txtCodFisc, txtDataEmi, txtDataSca, txtCreditore, txtCausale, txtSomma,
        txtTotale, txtDom01, txtNote };
}

void TfrmTrovaCambiali::formShow()
{
    txtDebitore->setFocus(Qt::OtherFocusReason);
}

void TfrmTrovaCambiali::btnCercaMouseDown()
{
    lblAttendere->show();
    // repaint, not update, paints the label at once, before the search that follows holds the
    // event loop.
    lblAttendere->repaint();
}

void TfrmTrovaCambiali::btnCercaClick()
{
    // The texts are taken once and captured by reference in the search lambda, which runs inside
    // cerca.
    const auto testi = PannelloRicerca::testi(criteri());
    PannelloRicerca::cerca(
        { this, elenco(), panAvvio, panContainer, lblAttendere, lblTrovate, txtTrova },
        [&] { return ElenchiCambiali::trovaCambiali(servizi().cartellaProgramma(), testi); });
}

void TfrmTrovaCambiali::lstRecordsDblClick(const Righe::Riga& riga)
{
    // trimmed() lets the label match despite surrounding spaces.
    if (lblMemory->text().trimmed() == QLatin1String("cambiali"))
        AperturaCambiale::apriNelRegistro(this, riga, Righe::rigaArchivio);
}

void TfrmTrovaCambiali::done(int risultato)
{
    // Hides the wait label in case the dialog is shown again.
    lblAttendere->hide();
    DialogoElenco::done(risultato);
}
