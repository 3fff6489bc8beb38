/*
 * Runs the tests under an Italian locale: LC_ALL is set before Applicazione is built, and
 * Italiano::installa is called before the tests run. They check that the C library still writes
 * numbers with a dot while its character type stays Italian UTF-8 and QLocale uses a comma. They
 * also check that an opened print dialog shows its texts in Italian and not in English.
 */
#include "app/applicazione.h"
#include "app/italiano.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTest>

#include <langinfo.h>

#include <clocale>

// The program under an Italian desktop: Qt's texts in Italian, the C library's numbers in the
// C form that files and libraries expect.
class TestItaliano : public QObject
{
    Q_OBJECT
private slots:
    void numeriDellaLibreriaC();
    void dialogoDiStampa();
};

void TestItaliano::numeriDellaLibreriaC()
{
    // The C library's decimal point must be a dot, while LC_CTYPE keeps the Italian UTF-8 locale
    // from LC_ALL, so multibyte text is still decoded as UTF-8.
    QCOMPARE(std::localeconv()->decimal_point, ".");
    QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), QByteArray("it_IT.UTF-8"));
    QCOMPARE(QByteArray(nl_langinfo(CODESET)), QByteArray("UTF-8"));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

void TestItaliano::dialogoDiStampa()
{
    QPrinter stampante;
    QPrintDialog dialogo(&stampante);
    dialogo.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintCollateCopies);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QStringList testi;
    // Collects the texts of buttons, labels, group boxes and tabs, plus the tooltip of every
    // child, so an untranslated string is found wherever it appears.
    for (const QWidget* w : dialogo.findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            testi << b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            testi << l->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            testi << g->title();
        else if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                testi << t->tabText(i);
        testi << w->toolTip();
    }
    const QStringList inglesi = { "Pages", "Double Sided Printing", "Off", "Long side binding",
        "Short side binding", "Print range", "Copies", "Options", "Print all" };
    for (const QString& inglese : inglesi)
        QVERIFY2(!testi.contains(inglese), qPrintable(inglese));
    QVERIFY(testi.contains(QStringLiteral("Pagine")));
    // The texts are joined because this phrase may sit inside a longer label or tooltip, where the
    // exact-match checks above would miss it.
    QVERIFY(!testi.join(u' ').contains(QStringLiteral("Specify pages")));
    dialogo.reject();
}

int main(int argc, char** argv)
{
    // Set before Applicazione is built, so the locale is already in place when the application
    // starts.
    qputenv("LC_ALL", "it_IT.UTF-8");
    Applicazione app(argc, argv);
    Italiano::installa(app);
    TestItaliano prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_italiano.moc"
