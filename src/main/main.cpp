#include "allegati/allegati.h"
#include "app/TfrmPassword.h"
#include "app/applicazione.h"
#include "app/comportamenti.h"
#include "app/italiano.h"
#include "app/servizi.h"
#include "app/tastiera.h"
#include "archive/filerecord.h"
#include "archive/sostituzione.h"
#include "main/schermi.h"
#include "pagine/report.h"
#include "reports/esportazione.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    Applicazione app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tirvanto"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/img/tirvanto.svg")));
    // The program ends from the menu or the login screen, never because a screen was hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    Italiano::installa(app);

    // A save that waits for another workstation's lock shows it, and gives up in time.
    FileRecord::impostaAttesaBlocco(std::chrono::seconds(5), [](bool inAttesa) {
        if (inAttesa) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else {
            QApplication::restoreOverrideCursor();
        }
    });
    // What a save or an export killed halfway left behind.
    const QString cartella = servizi().cartellaProgramma();
    QStringList noti { QStringLiteral("Tirvanto.ini"), QStringLiteral("Impostazioni.ini"),
        QStringLiteral("unins000.dll") };
    for (const Esportazione::Foglio* foglio :
        { &Esportazione::kCambiali, &Esportazione::kAnagrafica })
        noti << QString::fromUtf8(foglio->fileXls) << QString::fromUtf8(foglio->fileXlsx);
    FileSostitutivo::rimuoviAbbandonati(cartella, noti);
    FileSostitutivo::rimuoviAbbandonati(Allegati::cartella(cartella), {});

    Comportamenti::installaGlobali();
    Tastiera::installaAccessibilita();
    Report::registraCaratteri();
    creaSchermi();
    frmPassword->show();
    const int esito = QApplication::exec();
    distruggiSchermi();
    return esito;
}
