#pragma once

#include "debtors/anagrafiche.h"
#include "elenchi/elencorighe.h"
#include "ui_DialogoTrovaAnagrafica.h"

#include <QDialog>

#include <array>

// What the debtor search and the debtor import share: ten criteria on the first panel, the
// debtors found as a list on the second, with find and print. A subclass says what a
// double-click on a line does; the dialog closes afterwards.
class DialogoTrovaAnagrafica : public QDialog, public Ui::DialogoTrovaAnagrafica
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

    ElencoRighe* elenco() const { return m_elenco; }
    /** The criterion boxes in their Enter order, which is the order of Anagrafiche::trova. */
    std::array<QLineEdit*, Anagrafiche::kNumeroCriteri> criteri() const;

protected:
    virtual void lstRecordsDblClick(const Righe::Riga& riga) = 0;

    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;

private slots:
    void btnCercaMouseDown();
    void btnCercaClick();

private:
    ElencoRighe* m_elenco;
};
