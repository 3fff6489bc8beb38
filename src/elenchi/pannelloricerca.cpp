/*
 * Helpers shared by the criteria search dialogs. preparaCriteri wires the criterion boxes once and
 * testi reads them. cerca runs a scan into the list and switches the dialog from the criteria
 * panel to the results panel.
 */
#include "elenchi/pannelloricerca.h"

#include "app/comportamenti.h"
#include "app/servizi.h"
#include "archive/filerecord.h"
#include "archive/messaggi.h"
#include "elenchi/messaggi.h"

namespace PannelloRicerca {

void preparaCriteri(const std::array<QLineEdit*, kCriteri>& caselle,
    const std::array<QLabel*, kCriteri>& didascalie, const QStringList& cornici)
{
    for (std::size_t i = 0; i < kCriteri; ++i) {
        QWidget* cornice = Comportamenti::rettangoloFuoco(caselle[i]);
        if (qsizetype(i) < cornici.size())
            cornice->setObjectName(cornici[qsizetype(i)]);
        caselle[i]->setAccessibleName(didascalie[i]->text());
        // The modulo sends Enter from the last box, index 9, back to the first.
        Comportamenti::invioPassaA(caselle[i], caselle[(i + 1) % kCriteri]);
    }
}

std::array<QString, kCriteri> testi(const std::array<QLineEdit*, kCriteri>& caselle)
{
    std::array<QString, kCriteri> t;
    for (std::size_t i = 0; i < kCriteri; ++i)
        t[i] = caselle[i]->text();
    return t;
}

bool cerca(const Pannelli& p, const std::function<Scansione::Raccolta()>& scansione)
{
    // The list is emptied before the scan, so a failed search leaves no earlier results on screen.
    p.elenco->svuota();
    try {
        p.elenco->mostra(scansione());
    } catch (const ErroreArchivio&) {
        p.attendere->hide();
        servizi().messaggio(p.dialogo, kMsgArchivioNonAccessibile);
        return false;
    }
    p.trovate->setText(kSchedeTrovate.arg(p.elenco->modello().rowCount()));
    p.risultati->show();
    p.avvio->hide();
    p.trova->clear();
    p.trova->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace PannelloRicerca
