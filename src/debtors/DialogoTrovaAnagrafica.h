#pragma once

#include "debtors/anagrafiche.h"
#include "elenchi/dialogoelenco.h"
#include "ui_DialogoTrovaAnagrafica.h"

#include <array>

// What the debtor search and the debtor import share: ten criteria on the first panel, the
// debtors found as a list on the second, with find and print. A subclass says what a
// double-click on a line does; the dialog closes afterwards.
class DialogoTrovaAnagrafica : public DialogoElenco, public Ui::DialogoTrovaAnagrafica
{
    Q_OBJECT
public:
    struct Aspetto
    {
        QString nome;   // the dialog's name
        QString titolo; // window title
        QString titoloStampa;
    };
    DialogoTrovaAnagrafica(QWidget* parent, const Aspetto& aspetto, QString& ultimaRicerca);

    /** The criterion boxes in their Enter order, which is the order of Anagrafiche::trova. */
    std::array<QLineEdit*, Anagrafiche::kNumeroCriteri> criteri() const;

protected:
    void formShow() override;
    void done(int risultato) override;

private slots:
    void btnCercaMouseDown();
    void btnCercaClick();
};
