/*
 * Builds the information dialog: the link shows the maker's information e-mail address, and both
 * the link and the e-mail icon open the mailto request built by Produttore::mailtoInformazioni.
 * The dialog re-centres only on shows the program asks for and gives the focus to Chiudi each
 * time.
 */
#include "app/TfrmInfo.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/produttore.h"
#include "app/servizi.h"
#include "app/tastiera.h"

#include <QShowEvent>

TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgTitolo, QStringLiteral(":/img/banner_info.svg"));
    imgTitolo->setAccessibleName(QStringLiteral("Informazioni sul programma"));
    // The link's text is the address itself, so the user sees where the e-mail goes before
    // clicking.
    lnkWeb->setText(Produttore::kEmailInfo);
    Grafica::pulsanteImmagine(imgEmail, QStringLiteral(":/img/ico_email.svg"),
        QStringLiteral("Scrivi un'e-mail"),
        QStringLiteral("Scrivi un'e-mail per avere informazioni."));
    Comportamenti::collegamento(lnkWeb, [this] { lnkWebClick(); });
    btnChiudi->setAutoDefault(false);
    imgEmail->setFocusPolicy(Qt::NoFocus); // the link beside it is the Tab stop for the same thing
    connect(imgEmail, &QPushButton::clicked, this, &TfrmInfo::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    Tastiera::mnemonici(this);
}

void TfrmInfo::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QDialog::showEvent(evento);
    btnChiudi->setFocus(Qt::OtherFocusReason);
}

void TfrmInfo::lnkWebClick()
{
    // The icon and the link both come here, so the two always open the same request.
    TMisc::Open(Produttore::mailtoInformazioni());
}
