#include "app/comportamenti.h"
#include "app/comportamenti_interni.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace {

using namespace ComportamentiInterni;

// What holds on every screen without a line of the screen's own: every single-line box turns
// pasted line breaks and tabs into blanks, check boxes and radio buttons show the focus mark,
// and a push button with the focus answers Enter as it answers Space. The behaviours touch
// different widgets, so their order here does not matter.
class FiltroGlobale : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish) {
            if (auto* casella = qobject_cast<QLineEdit*>(oggetto))
                FiltroCasella::di(casella);
            segnoFuocoScelta(oggetto);
            return false;
        }
        return invioPulsante(oggetto, evento);
    }
};

} // namespace

namespace Comportamenti {

void installaGlobali()
{
    static FiltroGlobale* filtro = nullptr;
    QCoreApplication* applicazione = QCoreApplication::instance();
    if (filtro || !applicazione)
        return;
    filtro = new FiltroGlobale(applicazione);
    applicazione->installEventFilter(filtro);
}

} // namespace Comportamenti
