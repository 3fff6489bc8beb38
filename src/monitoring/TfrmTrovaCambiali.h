#pragma once

#include "elenchi/elencorighe.h"
#include "ui_TfrmTrovaCambiali.h"

#include <QDialog>

#include <array>

// The note search: ten criteria on the first panel, the notes found as a list on the second,
// with find, print and opening a note in the register by double-click.
class TfrmTrovaCambiali : public QDialog, public Ui::TfrmTrovaCambiali
{
    Q_OBJECT
public:
    explicit TfrmTrovaCambiali(QWidget* parent = nullptr);

    ElencoRighe* elenco() const { return m_elenco; }

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int risultato) override;

private slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void lstRecordsDblClick(const Righe::Riga& riga);

private:
    std::array<QLineEdit*, 10> criteri() const;

    ElencoRighe* m_elenco;
    static QString s_ultimaRicerca;
};
