/*
 * Shows one help topic in a modal dialog: apriGuida builds the dialog on the stack, fills it
 * through mostra and runs it through servizi().mostraModale, so the dialog lives only for that
 * call. The PDF icon and the link beside it both open the guide's PDF from the program's folder.
 */
#include "app/TfrmGuida.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"

#include <QShowEvent>

TfrmGuida::TfrmGuida(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgTitolo, QStringLiteral(":/img/banner_guida.svg"));
    imgTitolo->setAccessibleName(windowTitle().trimmed());
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    txtGuida->setAccessibleName(QStringLiteral("Testo della guida"));
    Grafica::pulsanteImmagine(imgPDF, QStringLiteral(":/img/ico_pdf.svg"),
        QStringLiteral("Guida in formato PDF"), lnkWeb->text());
    Comportamenti::collegamento(lnkWeb, [this] { lnkWebClick(); });
    btnChiudi->setAutoDefault(false);
    imgPDF->setFocusPolicy(Qt::NoFocus); // the link beside it is the Tab stop for the same thing
    connect(imgPDF, &QPushButton::clicked, this, &TfrmGuida::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    Tastiera::mnemonici(this);
}

void TfrmGuida::mostra(const Guida::Argomento& argomento)
{
    lblTitolo->setText(argomento.titolo);
    // The box breaks lines at LF; the paragraphs keep their one empty line between them.
    txtGuida->setPlainText(argomento.testo().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The caret goes to the start so the topic is shown from its first line.
    txtGuida->moveCursor(QTextCursor::Start);
}

void TfrmGuida::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QDialog::showEvent(evento);
    // Chiudi takes the focus on every show, not the link or the text.
    btnChiudi->setFocus(Qt::OtherFocusReason);
}

void TfrmGuida::lnkWebClick()
{
    // The full path of the PDF is handed to TMisc::Open between double quotes.
    TMisc::Open(u'"' + percorsoProgramma(Guida::kFilePdf) + u'"');
}

void apriGuida(QWidget* padre, Guida::Tema tema)
{
    // The dialog is a local object, destroyed as soon as mostraModale returns; padre is its parent
    // while it is shown.
    TfrmGuida frmGuida(padre);
    frmGuida.mostra(Guida::argomento(tema));
    servizi().mostraModale(frmGuida);
}
