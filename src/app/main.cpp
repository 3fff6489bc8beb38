/*
 * Starts the program: sets its name, version and icon, makes Italian the default locale with Qt's
 * Italian texts, installs the global behaviours and report fonts, creates every screen, shows the
 * login screen and runs the event loop, destroying the screens once it ends.
 */
#include "app/TfrmPassword.h"
#include "app/applicazione.h"
#include "app/comportamenti.h"
#include "app/schermi.h"
#include "reports/report.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    Applicazione app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tirvanto"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/img/tirvanto.svg")));
    // The program ends from the menu or the login screen, never because a screen was hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    // Kept on main's stack, so it stays installed until exec() has returned.
    QTranslator traduzioneQt;
    if (traduzioneQt.load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioneQt);

    Comportamenti::installaGlobali();
    Report::registraCaratteri();
    creaSchermi();
    frmPassword->show();
    const int esito = QApplication::exec();
    distruggiSchermi();
    return esito;
}
