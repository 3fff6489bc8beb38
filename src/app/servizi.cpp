/*
 * Implements, through Qt, the services the screens call for message boxes, file choices, the
 * clock, the program folder, printing and opening addresses. servizi() returns the active
 * implementation. It starts as the built-in one, and impostaServizi can replace it; passing null
 * restores the built-in one. Every message box and modal dialog shown here hands the keyboard back
 * to a visible window once it closes.
 */
#include "app/servizi.h"

#include "pagine/report.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kTitolo = QStringLiteral("Tirvanto 3.0");

// When a modal window closes, the first window still shown below it gets the keyboard back.
// Some window managers leave no window active when a dialog closes right after a box it
// opened, and every key typed next would be lost.
void ridaiFuoco(QWidget* padre)
{
    // Climbs from padre's window through the windows of its parents and activates the first one
    // shown; a null padre does nothing.
    for (QWidget* w = padre ? padre->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w->isVisible()) {
            w->activateWindow();
            return;
        }
    }
}

QMessageBox::StandardButton mostraBox(QWidget* padre, QMessageBox::Icon icona,
    const QString& titolo, const QString& testo, QMessageBox::StandardButtons pulsanti)
{
    QMessageBox box(icona, titolo, testo, pulsanti, padre);
    // exec() gives the standard button pressed; only domanda looks at it.
    const auto risposta = static_cast<QMessageBox::StandardButton>(box.exec());
    ridaiFuoco(padre);
    return risposta;
}

class ServiziReali final : public Servizi
{
public:
    void messaggio(QWidget* padre, const QString& testo) override
    {
        mostraBox(padre, QMessageBox::NoIcon, kTitolo, testo, QMessageBox::Ok);
    }
    void informazione(QWidget* padre, const QString& testo) override
    {
        mostraBox(padre, QMessageBox::Information, QStringLiteral("Informazione"), testo,
            QMessageBox::Ok | QMessageBox::Cancel);
    }
    void avviso(QWidget* padre, const QString& testo) override
    {
        mostraBox(padre, QMessageBox::Warning, QStringLiteral("Avviso"), testo,
            QMessageBox::Ok | QMessageBox::Cancel);
    }
    void errore(QWidget* padre, const QString& testo) override
    {
        mostraBox(padre, QMessageBox::Critical, QStringLiteral("Errore"), testo,
            QMessageBox::Ok | QMessageBox::Cancel);
    }
    bool domanda(QWidget* padre, const QString& testo) override
    {
        // Any answer but Yes counts as no.
        return mostraBox(padre, QMessageBox::Question, QStringLiteral("Conferma"), testo,
                   QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    }

    void apri(const QString& comando) override
    {
        QString bersaglio = comando.trimmed();
        // One pair of enclosing quotes is dropped, as mailtoInformazioni adds; a lone quote has
        // size 1 and is kept.
        if (bersaglio.size() >= 2 && bersaglio.startsWith(u'"') && bersaglio.endsWith(u'"'))
            bersaglio = bersaglio.mid(1, bersaglio.size() - 2);
        // mailto: or any scheme followed by :// goes as an address, in tolerant mode so unencoded
        // spaces in a subject are accepted. Anything else, such as C:/x.pdf, opens as a local
        // file.
        const bool indirizzo = bersaglio.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
            || bersaglio.contains(QLatin1String("://"));
        QDesktopServices::openUrl(
            indirizzo ? QUrl(bersaglio, QUrl::TolerantMode) : QUrl::fromLocalFile(bersaglio));
    }

    QString scegliFile(QWidget* padre, const QString& titolo) override
    {
        return QFileDialog::getOpenFileName(
            padre, titolo, QString(), QStringLiteral("Tutti i file (*)"));
    }

    QString scegliFileDaSalvare(QWidget* padre, const QString& titolo, const QString& nomeProposto,
        const QString& filtro) override
    {
        // The folder of the last file saved while the program runs, else the user's documents.
        QString cartella = m_ultimaCartella;
        if (cartella.isEmpty() || !QDir(cartella).exists())
            cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QDir(cartella).exists())
            cartella = QDir::homePath();
        const QString scelto = QFileDialog::getSaveFileName(
            padre, titolo, QDir(cartella).filePath(nomeProposto), filtro);
        // Only a file actually chosen updates the remembered folder, which lasts while the program
        // runs.
        if (!scelto.isEmpty())
            m_ultimaCartella = QFileInfo(scelto).absolutePath();
        return scelto;
    }

    QDate oggi() const override { return QDate::currentDate(); }
    QDateTime adesso() const override { return QDateTime::currentDateTime(); }

    QString cartellaProgramma() const override
    {
        // Ends with '/', so a file name can be appended directly, as percorsoProgramma does.
        return QCoreApplication::applicationDirPath() + u'/';
    }

    bool stampa(QWidget* padre, const Report::Pagine& pagine) override
    {
        // No pages means no dialog, and false, as if cancelled.
        if (pagine.empty())
            return false;
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setFullPage(true);
        stampante.setPageLayout(Report::layoutDi(pagine.front().foglio));
        // The range offered runs from 1 to the number of pages, e.g. 1 to 5 for five pages.
        stampante.setFromTo(1, int(pagine.size()));
        QPrintDialog dialogo(&stampante, padre);
        dialogo.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
            | QAbstractPrintDialog::PrintCollateCopies);
        dialogo.setMinMax(1, int(pagine.size()));
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        // Margins stay at zero: the reports place everything from the sheet's corner.
        stampante.setFullPage(true);
        stampante.setPageMargins(QMarginsF(0, 0, 0, 0));
        const bool intervallo = stampante.printRange() == QPrinter::PageRange;
        // Only a range the user picked bounds the printing, e.g. pages 2 to 3 give 2 and 3;
        // otherwise both bounds are 0.
        Report::dipingi(pagine, stampante, intervallo ? stampante.fromPage() : 0,
            intervallo ? stampante.toPage() : 0);
        return true;
    }

    int mostraModale(QDialog& dialogo) override
    {
        const int esito = dialogo.exec();
        // The keyboard goes back starting from the dialog's parent, as for message boxes.
        ridaiFuoco(dialogo.parentWidget());
        return esito;
    }

private:
    QString m_ultimaCartella;
};

ServiziReali g_reali;
Servizi* g_attivi = &g_reali;

} // namespace

Servizi& servizi()
{
    return *g_attivi;
}

void impostaServizi(Servizi* altri)
{
    // The caller keeps ownership of altri and must keep it alive while it is installed; null goes
    // back to the built-in services.
    g_attivi = altri ? altri : &g_reali;
}

QString percorsoProgramma(const QString& nomeFile)
{
    return servizi().cartellaProgramma() + nomeFile;
}

namespace TMisc {
void Open(const QString& comando)
{
    servizi().apri(comando);
}
} // namespace TMisc
