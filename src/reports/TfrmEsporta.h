#pragma once

#include "app/guida.h"
#include "reports/esportazione.h"
#include "ui_TfrmEsporta.h"

#include <QDialog>

class ModelloEsportazione;

// The export window both registers open: the whole archive in a grid, written on request to
// the compatible .xls or to a real .xlsx workbook in the program folder.
class TfrmEsporta : public QDialog, public Ui::TfrmEsporta
{
    Q_OBJECT
public:
    using Caricatore = Esportazione::Celle (*)(const QString& cartella);

    TfrmEsporta(const Esportazione::Foglio& foglio, Caricatore carica, const QString& titolo,
        Guida::Tema tema, QWidget* parent);

    ModelloEsportazione* modello() const { return m_modello; }

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void cmdEsportaClick();
    void cmdEsportaXlsxClick();
    void cmdGuidaClick();

private:
    void esporta(bool xlsx);

    ModelloEsportazione* m_modello;
    Guida::Tema m_tema;
};
