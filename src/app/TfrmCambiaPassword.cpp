/*
 * Drives the change-password screen: three boxes that take only the characters
 * Password::memorizzabile allows, an OK button enabled only while all three hold text after
 * trimming, and a check that reads the stored password, compares it with the old one and writes
 * the new one. Typing reaches txtChange both through textChanged and through the key-release
 * filter installed on each box. Closing, after a success or by Esci, emits chiusa, which the login
 * screen listens to in order to show itself again.
 */
#include "app/TfrmCambiaPassword.h"

#include "app/comportamenti.h"
#include "app/grafica.h"
#include "app/messaggi.h"
#include "app/password.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/testo.h"

#include <QPainter>
#include <QShowEvent>

TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    Grafica::immagine(imgLogo, QStringLiteral(":/img/logo.svg"));
    imgLogo->setAccessibleName(QStringLiteral("Tirvanto 3.0"));

    // Each box is paired with its label: the label's text without its last character names the box
    // for screen readers, and the label becomes its buddy, so the label's mnemonic moves the focus
    // to the box.
    const std::pair<QLineEdit*, QLabel*> caselle[] = {
        { txtPasswordOld, lblPasswordOld },
        { txtPasswordNew, lblPasswordNew },
        { txtConferma, lblConferma },
    };
    for (const auto& [casella, etichetta] : caselle) {
        casella->setAccessibleName(etichetta->text().chopped(1));
        etichetta->setBuddy(casella);
        Comportamenti::rettangoloFuoco(casella);
        Comportamenti::soloCaratteri(casella, Password::memorizzabile);
        casella->installEventFilter(this);
        connect(casella, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
    }
    // Enter moves through the three boxes in turn and goes from the last back to the first.
    Comportamenti::invioPassaA(txtPasswordOld, txtPasswordNew);
    Comportamenti::invioPassaA(txtPasswordNew, txtConferma);
    Comportamenti::invioPassaA(txtConferma, txtPasswordOld);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    Tastiera::mnemonici(this);
}

void TfrmCambiaPassword::showEvent(QShowEvent* evento)
{
    // Only a show the program asks for re-centres the window; a spontaneous one from the window
    // system leaves it where it is.
    if (!evento->spontaneous())
        Grafica::centraSulloSchermo(this);
    QWidget::showEvent(evento);
    // The boxes are emptied on every show, so a password typed on an earlier visit never appears
    // again.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    activateWindow();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    emit chiusa();
}

void TfrmCambiaPassword::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    Grafica::sfumatura(pittore, rect(), Grafica::kSteelBlue, Qt::white);
}

bool TfrmCambiaPassword::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Every key release on a watched box runs the same check as textChanged; the event itself
    // still goes on unchanged.
    if (evento->type() == QEvent::KeyRelease)
        txtChange();
    return QWidget::eventFilter(oggetto, evento);
}

void TfrmCambiaPassword::txtChange()
{
    const auto pieno = [](const QLineEdit* casella) {
        return !Testo::taglia(casella->text()).isEmpty();
    };
    // Trimmed text is tested, so a box holding only spaces keeps OK disabled.
    cmdOK->setEnabled(pieno(txtPasswordOld) && pieno(txtPasswordNew) && pieno(txtConferma));
}

void TfrmCambiaPassword::cmdOKClick()
{
    const QString cartella = servizi().cartellaProgramma();
    try {
        // The old password is compared after normalisation with the stored one; a failing
        // Password::leggi, like a failing scrivi, ends in the catch below.
        if (Password::normalizza(txtPasswordOld->text()) != Password::leggi(cartella)) {
            servizi().messaggio(this, kMsgVecchiaPasswordErrata);
            txtPasswordOld->clear();
            txtPasswordOld->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The new password and its confirmation are compared trimmed, while what is written is the
        // normalised new text.
        if (Testo::taglia(txtPasswordNew->text()) != Testo::taglia(txtConferma->text())) {
            servizi().messaggio(this, kMsgPasswordNonConfermata);
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus(Qt::OtherFocusReason);
            return;
        }
        Password::scrivi(cartella, Password::normalizza(txtPasswordNew->text()));
    } catch (const Password::Errore&) {
        servizi().messaggio(this, kMsgErroreModificaPassword);
        return;
    }
    servizi().messaggio(this, kMsgPasswordModificata);
    // close() reaches closeEvent, which emits chiusa and so brings the login screen back.
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}
