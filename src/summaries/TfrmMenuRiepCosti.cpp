#include "summaries/TfrmMenuRiepCosti.h"

#include "app/grafica.h"
#include "debtors/TfrmImportaAnagrafica.h"

TfrmMenuRiepCosti* frmMenuRiepCosti = nullptr;

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget* parent)
    : SchermoPieno(parent)
{
    setupUi(this);
    impostaPannello(panSchermo);
    panSchermo->setStyleSheet(
        QStringLiteral("#panSchermo { background-color: white; border: 1px solid #CDDFEE; }"));
    lblTitolo->setStyleSheet(QStringLiteral("color: #1F4E79;"));
    Grafica::pulsanteImmagine(cmdEsci, QStringLiteral(":/img/esci.svg"), QStringLiteral("Esci"),
        QStringLiteral("Esci da questa schermata."));
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::cmdEsciClick);
    connect(impCliente, &QPushButton::clicked, this,
        [this] { TfrmImportaAnagrafica::apri(this, QStringLiteral("riepilogo")); });
}

void TfrmMenuRiepCosti::cmdEsciClick()
{
    close();
}
