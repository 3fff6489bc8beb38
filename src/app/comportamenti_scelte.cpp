#include "app/comportamenti_interni.h"

#include "app/tastiera.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ComportamentiInterni {

// Check boxes and radio buttons of the program's screens show where the focus is as its
// buttons do (the style's own mark is faint on their backgrounds).
void segnoFuocoScelta(QObject* oggetto)
{
    const QString nome = oggetto->objectName();
    if ((qobject_cast<QCheckBox*>(oggetto) || qobject_cast<QRadioButton*>(oggetto))
        && (nome.startsWith(QLatin1String("chk")) || nome.startsWith(QLatin1String("opt"))))
        Tastiera::segnoDelFuoco(static_cast<QWidget*>(oggetto));
}

} // namespace ComportamentiInterni
