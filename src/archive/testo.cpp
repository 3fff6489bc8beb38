#include "archive/testo.h"

namespace Testo {

QStringView tagliata(QStringView testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio].unicode() <= 0x20)
        ++inizio;
    while (fine > inizio && testo[fine - 1].unicode() <= 0x20)
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

QString taglia(QStringView testo)
{
    return tagliata(testo).toString();
}

QString maiuscoleAZ(QString testo)
{
    for (QChar& c : testo) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 0x20);
    }
    return testo;
}

QString minuscoleAZ(QString testo)
{
    for (QChar& c : testo) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 0x20);
    }
    return testo;
}

} // namespace Testo
