#pragma once

#include "elenchi/dialogoelenco.h"
#include "ui_TfrmTrovaCambiali.h"

#include <array>

// The note search: ten criteria on the first panel, the notes found as a list on the second,
// with find, print and opening a note in the register by double-click.
class TfrmTrovaCambiali : public DialogoElenco, public Ui::TfrmTrovaCambiali
{
    Q_OBJECT
public:
    explicit TfrmTrovaCambiali(QWidget* parent = nullptr);

protected:
    void lstRecordsDblClick(const Righe::Riga& riga) override;
    void formShow() override;
    void done(int risultato) override;

private slots:
    void btnCercaMouseDown();
    void btnCercaClick();

private:
    std::array<QLineEdit*, 10> criteri() const;

    static QString s_ultimaRicerca;
};
