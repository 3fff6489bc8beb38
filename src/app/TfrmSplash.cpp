/*
 * Builds the product notice dialog: the link's text is the maker's website address, and both the
 * link and the globe icon open that address through TMisc::Open. Unlike the other dialogs it
 * centres on its parent rather than on the screen, and only when the program itself shows it.
 */
#include "app/TfrmSplash.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/produttore.h"
#include "app/servizi.h"
#include "app/tastiera.h"

#include <QShowEvent>

TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgNotizia, QStringLiteral(":/img/notizia.svg"));
    imgNotizia->setAccessibleName(QStringLiteral("Tirvanto 3.0"));
    lnkWeb->setText(Produttore::kSitoWeb);
    Grafica::pulsanteImmagine(imgWeb, QStringLiteral(":/img/globo.svg"), QStringLiteral("Sito web"),
        QStringLiteral("Visita il sito web di Tirvanto."));
    Comportamenti::collegamento(lnkWeb, [this] { lnkWebClick(); });
    btnChiudi->setAutoDefault(false);
    connect(imgWeb, &QPushButton::clicked, this, &TfrmSplash::lnkWebClick);
    imgWeb->setFocusPolicy(Qt::NoFocus); // the link beside it is the Tab stop for the same thing
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    Tastiera::mnemonici(this);
}

void TfrmSplash::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous())
        Grafica::centraSulPadre(this);
    QDialog::showEvent(evento);
    // Chiudi takes the focus on every show, so one key press dismisses the notice.
    btnChiudi->setFocus(Qt::OtherFocusReason);
}

void TfrmSplash::lnkWebClick()
{
    TMisc::Open(Produttore::kSitoWeb);
}
