/*
 * Runs the login window: one box taking only storable characters, an OK button enabled while the
 * trimmed box is not empty, and a check against the stored password that shows the main menu and
 * hides this window. The change-password screen is reached by hiding this window and comes back
 * through its chiusa signal to ritorna. Closing this window ends the program.
 */
#include "app/TfrmPassword.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/applicazione.h"
#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/messaggi.h"
#include "app/password.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgLogo, QStringLiteral(":/img/logo.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Tirvanto 3.0"));

    txtPassword->setAccessibleName(lblIstruzioni->text());
    Comportamenti::rettangoloFuoco(txtPassword);
    Comportamenti::soloCaratteri(txtPassword, Password::memorizzabile);
    // Enter runs the check only while OK is enabled, so an empty or all-space password is never
    // compared.
    Comportamenti::invioEsegue(txtPassword, [this] {
        if (cmdOK->isEnabled())
            cmdOKClick();
    });
    txtPassword->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    Tastiera::mnemonici(this);
}

void TfrmPassword::showEvent(QShowEvent* evento)
{
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QWidget::showEvent(evento);
    activateWindow();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    Grafica::sfumatura(pittore, rect(), Grafica::kSteelBlue, Qt::white);
}

bool TfrmPassword::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Only key releases in the password box run the check; other objects' events pass through
    // untouched.
    if (oggetto == txtPassword && evento->type() == QEvent::KeyRelease)
        txtPasswordChange();
    return QWidget::eventFilter(oggetto, evento);
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!Testo::taglia(txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    QString memorizzata;
    try {
        // A read failure stops here with its own message, before any comparison, so it is never
        // reported as a wrong password.
        memorizzata = Password::leggi(servizi().cartellaProgramma());
    } catch (const Password::Errore&) {
        servizi().messaggio(this, kMsgErroreLetturaPassword);
        return;
    }
    // On a match the menu opens maximised and this window is only hidden, so its closeEvent, which
    // ends the program, does not run.
    if (Password::normalizza(txtPassword->text()) == memorizzata) {
        frmAvvio->showMaximized();
        hide();
        return;
    }
    servizi().messaggio(this, kMsgPasswordErrata);
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

// Closing the login window ends the program, whether by Esci or by the window manager.
void TfrmPassword::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    terminaProgramma();
}

void TfrmPassword::cmdEsciClick()
{
    close();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // Qt::UniqueConnection keeps one connection across repeated clicks, so ritorna runs once for
    // each close of the change-password screen.
    connect(frmCambiaPassword, &TfrmCambiaPassword::chiusa, this, &TfrmPassword::ritorna,
        Qt::UniqueConnection);
    frmCambiaPassword->show();
    // Hiding rather than closing keeps the program running, since closing this window ends it.
    hide();
}

void TfrmPassword::ritorna()
{
    // The box is emptied before the window appears, so no earlier attempt shows.
    txtPassword->clear();
    show();
    txtPassword->setFocus(Qt::OtherFocusReason);
}
