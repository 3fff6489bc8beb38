/*
 * Makes Qt's own texts Italian. installa sets the Italian locale as default and installs Qt's
 * qtbase translation when it loads. It then installs a small translator that answers from a fixed
 * table, for the print-dialog texts that file leaves in English.
 */
#include "app/italiano.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Texts of Qt's print dialog that qtbase_it.qm (Qt 6.4) leaves in English.
struct Voce
{
    const char* contesto;
    const char* inglese;
    const char* italiano;
};
// Context and English text must match Qt's source strings exactly, byte for byte, or the entry is
// never found.
constexpr Voce kMancanti[] = {
    { "QPrintSettingsOutput", "Pages", "Pagine" },
    { "QPrintSettingsOutput", "Double Sided Printing", "Stampa fronte/retro" },
    { "QPrintSettingsOutput", "Off", "Solo fronte" },
    { "QPrintSettingsOutput", "Long side binding", "Rilegatura sul lato lungo" },
    { "QPrintSettingsOutput", "Short side binding", "Rilegatura sul lato corto" },
    { "QPrintSettingsOutput",
        "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
        "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
        "Indicare le pagine o gli intervalli separati da virgole; un intervallo è formato da due "
        "numeri separati da un trattino. Per esempio: 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9." },
};

class TraduzioniMancanti : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* contesto, const char* testo, const char*, int) const override
    {
        // strcmp cannot take null pointers. An empty result tells Qt this translator has no text,
        // so Qt goes on to the other translators or the source text.
        if (!contesto || !testo)
            return {};
        for (const Voce& v : kMancanti) {
            if (std::strcmp(v.contesto, contesto) == 0 && std::strcmp(v.inglese, testo) == 0)
                return QString::fromUtf8(v.italiano);
        }
        return {};
    }
    // Reports itself non-empty, because the base class judges by a loaded file and this translator
    // loads none.
    bool isEmpty() const override { return false; }
};

} // namespace

namespace Italiano {

void installa(QCoreApplication& app)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    // Parented to the application, which deletes it; if the file fails to load, it is simply not
    // installed.
    auto* qt = new QTranslator(&app);
    if (qt->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Installed last, asked first: only for what Qt's file does not have.
    QCoreApplication::installTranslator(new TraduzioniMancanti(&app));
}

} // namespace Italiano
