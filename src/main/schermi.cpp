/*
 * Builds the start-up screens into their global instances, then wires them together through
 * installed callbacks. That wiring lets the start menu, the note lists and the debtor lookup reach
 * the register, the letters and the notices without knowing them. creaSchermi creates every screen
 * before collegaSchermi runs, because the wiring dereferences frmAvvio and copies the other
 * screens' pointers. distruggiSchermi first empties every installed callback, so nothing still
 * registered can reach a deleted screen. It then deletes the screens and nulls their pointers, so
 * creaSchermi can run again afterwards.
 */
#include "main/schermi.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "app/servizi.h"
#include "debtors/TfrmAnagrafica.h"
#include "debtors/aperturaanagrafica.h"
#include "lettere/TfrmAvvisi.h"
#include "lettere/TfrmLettere.h"
#include "lettere/registro.h"
#include "monitoring/TfrmScadenzeLegali.h"
#include "monitoring/aperturacambiale.h"
#include "monitoring/contodaincassare.h"
#include "notes/TfrmCambiali.h"
#include "notes/TfrmGrafici.h"
#include "pagamenti/database.h"
#include "summaries/TfrmMenuRiepCosti.h"

#include <memory>

namespace {

// The formal demands received, from the letters' log; none when the database cannot be read
// (said over `padre` when given: the start-up line stays quiet, the lists that show what is
// due already say it).
ScadenzeLegali::Diffide diffideRicevute(QWidget* padre)
{
    // The database and the log live only for this call; an ErroreDatabase thrown while opening or
    // reading them lands in the catch.
    try {
        Database db(servizi().cartellaProgramma());
        return Lettere::Registro(db).diffide();
    } catch (const ErroreDatabase& e) {
        // The start menu's count passes nullptr and so stays silent, while the legal-terms dialog
        // passes itself through its installed source.
        if (padre)
            servizi().avviso(padre,
                e.messaggio()
                    + QStringLiteral(" Le prescrizioni sono mostrate senza le diffide ricevute."));
    }
    // With no demands the lists are built as if none had been received.
    return {};
}

// The screens below know nothing of the ones above them: here each learns where its work goes.
void collegaSchermi()
{
    // The count object is created once and shared into the lambda, so every count asked by the
    // start menu uses the same instance.
    auto conto = std::make_shared<ContoDaIncassare>();
    frmAvvio->impostaDestinazioni({
        frmAnagrafica,
        frmCambiali,
        frmMenuRiepCosti,
        [] { frmCambiali->cmdInScadenza->click(); },
        [] { frmCambiali->cmdScadenzeLegali->click(); },
        [] { frmCambiali->cmdGrafici->click(); },
        [conto] {
            // Folder, today, now and closing days are read at each call, so a count follows
            // settings changed since start-up.
            const QString cartella = servizi().cartellaProgramma();
            const ElenchiCambiali::Conto c = conto->conta(cartella, servizi().oggi(),
                servizi().adesso(), CalendarioLegale::giorniChiusuraImpostati(cartella).giorni,
                diffideRicevute(nullptr));
            // Only three figures reach the start menu: the notes falling due, those to protest and
            // those nearing prescription.
            return TfrmAvvio::DaIncassare { c.inScadenza, c.legali.daProtestare,
                c.legali.inPrescrizione };
        },
    });

    // A note opened from any list lands in the one register screen, with its archive position
    // shown beside it.
    AperturaCambiale::impostaRegistro([](const TCambiale& cambiale, qint64 posizione) {
        frmCambiali->mostraCambiale(cambiale);
        frmCambiali->lblPosizione->setText(QString::number(posizione));
    });

    // Letters and notices are dialogs created for each opening and shown modally; nothing is shown
    // when carica() reports failure.
    AperturaCambiale::impostaLettere([](QWidget* padre, qint64 posizione) {
        TfrmLettere lettere(posizione, padre);
        if (lettere.carica())
            servizi().mostraModale(lettere);
    });
    AperturaCambiale::impostaAvvisi([](QWidget* padre) {
        TfrmAvvisi avvisi(padre);
        if (avvisi.carica())
            servizi().mostraModale(avvisi);
    });
    // The legal-terms dialog reads the demands through this function, passing itself so a database
    // failure is said over it.
    TfrmScadenzeLegali::impostaDiffide(&diffideRicevute);

    // The debtor lookup hands its data on by mode: the charts, the cost summary, or by default the
    // register's debtor fields.
    AperturaAnagrafica::impostaDestinazione(
        [](const QString& modo, const Anagrafiche::PerCambiale& dati) {
            if (modo == QLatin1String("grafici")) {
                // The charts get the tax code only when a charts window is already open; otherwise
                // the data is dropped.
                if (TfrmGrafici* grafici = TfrmGrafici::aperto()) {
                    grafici->txtCodFisc->setText(dati.codFisc);
                    grafici->calcola();
                }
                return;
            }
            if (modo == QLatin1String("riepilogo")) {
                frmMenuRiepCosti->debitoreImportato(dati.debitore, dati.codFisc);
                return;
            }
            // Any other mode, an empty one included, fills the register's debtor fields.
            frmCambiali->txtDebitore->setText(dati.debitore);
            frmCambiali->txtCodFisc->setText(dati.codFisc);
            frmCambiali->txtIndirizzo->setText(dati.indirizzo);
            frmCambiali->txtCap->setText(dati.cap);
            frmCambiali->txtLoc->setText(dati.loc);
            frmCambiali->txtProv->setText(dati.prov);
            frmCambiali->txtTel->setText(dati.tel);
        });
}

} // namespace

void creaSchermi()
{
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmCambiali = new TfrmCambiali;
    frmAnagrafica = new TfrmAnagrafica;
    frmMenuRiepCosti = new TfrmMenuRiepCosti;
    collegaSchermi();
}

void distruggiSchermi()
{
    // Callbacks are cleared first, since each of them names a screen about to be deleted.
    AperturaCambiale::impostaRegistro({});
    AperturaCambiale::impostaLettere({});
    AperturaCambiale::impostaAvvisi({});
    TfrmScadenzeLegali::impostaDiffide({});
    AperturaAnagrafica::impostaDestinazione({});
    // Screens are deleted in the reverse of their creation order.
    delete frmMenuRiepCosti;
    delete frmAnagrafica;
    delete frmCambiali;
    delete frmCambiaPassword;
    delete frmAvvio;
    delete frmPassword;
    // Nulling the globals lets tests call creaSchermi again, and any later use finds a null
    // pointer rather than a freed one.
    frmMenuRiepCosti = nullptr;
    frmAnagrafica = nullptr;
    frmCambiali = nullptr;
    frmCambiaPassword = nullptr;
    frmAvvio = nullptr;
    frmPassword = nullptr;
}
