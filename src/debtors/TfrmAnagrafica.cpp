#include "debtors/TfrmAnagrafica.h"

#include "app/grafica.h"

TfrmAnagrafica* frmAnagrafica = nullptr;

TfrmAnagrafica::TfrmAnagrafica(QWidget* parent)
    : SchermoPieno(parent)
{
    setupUi(this);
    impostaPannello(panSchermo);
    panSchermo->setStyleSheet(
        QStringLiteral("#panSchermo { background-color: white; border: 1px solid #CDDFEE; }"));
    lblTitolo->setStyleSheet(QStringLiteral("color: #1F4E79;"));
    Grafica::pulsanteImmagine(cmdEsci, QStringLiteral(":/img/esci.svg"), QStringLiteral("Esci"),
        QStringLiteral("Esci da questa schermata."));
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmAnagrafica::cmdEsciClick);
}

void TfrmAnagrafica::cmdEsciClick()
{
    close();
}
