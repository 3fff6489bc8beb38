#include "app/comportamenti.h"

#include "app/comportamenti_interni.h"
#include "app/tastiera.h"
#include "archive/cp1252.h"

#include <QLineEdit>

// The behaviours of one box are set here and carried out by its FiltroCasella
// (comportamenti_casella.cpp and the files it calls, one for each behaviour). The application's
// behaviours are in comportamenti_globali.cpp, the focus colours in comportamenti_fuoco.cpp, the
// hint line in comportamenti_suggerimento.cpp and the text links in comportamenti_collegamento.cpp.
namespace Comportamenti {

using ComportamentiInterni::eCifra;
using ComportamentiInterni::Filtro;
using ComportamentiInterni::FiltroCasella;

void invioPassaA(QWidget* box, QWidget* prossimo)
{
    FiltroCasella::di(box)->prossimo = prossimo;
}

void invioEsegue(QWidget* box, std::function<void()> azione)
{
    FiltroCasella::di(box)->azioneInvio = std::move(azione);
}

void soloCifre(QLineEdit* box)
{
    FiltroCasella::di(box)->filtro = Filtro::Cifre;
    soloCaratteri(box, eCifra);
}

void cifreEVirgola(QLineEdit* box)
{
    FiltroCasella::di(box)->filtro = Filtro::CifreVirgola;
    soloCaratteri(box, [](QChar c) { return eCifra(c) || c == u','; });
}

void casellaUnCarattere(QLineEdit* box, QWidget* prossimo)
{
    auto* filtro = FiltroCasella::di(box);
    filtro->filtro = Filtro::UnCarattere;
    filtro->prossimo = prossimo;
}

void casellaData(QLineEdit* box, std::function<void()> apriCalendario)
{
    // No text goes in by typing, nor through a screen reader: the calendar writes the date.
    Tastiera::soloLettura(box);
    auto* filtro = FiltroCasella::di(box);
    filtro->filtro = Filtro::Data;
    filtro->azioneTasto = std::move(apriCalendario);
}

void casellaParole(QLineEdit* box, std::function<void()> spiega)
{
    auto* filtro = FiltroCasella::di(box);
    filtro->filtro = Filtro::Parole;
    filtro->azioneTasto = std::move(spiega);
}

void trasformaTaglia(QLineEdit* box)
{
    FiltroCasella::di(box)->regole.taglia = true;
}

void trasformaTagliaMaiuscole(QLineEdit* box)
{
    auto* filtro = FiltroCasella::di(box);
    filtro->regole.taglia = true;
    filtro->regole.maiuscole = true;
}

void soloCaratteri(QLineEdit* box, std::function<bool(QChar)> ammesso)
{
    FiltroCasella::di(box)->regole.caratteri.push_back(std::move(ammesso));
}

void limiteCifreIntere(QLineEdit* box, int cifre)
{
    FiltroCasella::di(box)->regole.testoAmmesso = [cifre](const QString& testo) {
        const qsizetype virgola = testo.indexOf(u',');
        return (virgola < 0 ? testo.size() : virgola) <= cifre;
    };
}

void suIncolla(QLineEdit* box, std::function<bool(const QString&, const QString&)> gestisci)
{
    FiltroCasella::di(box)->incolla = std::move(gestisci);
}

void soloArchiviabili(QLineEdit* box)
{
    soloCaratteri(box, Cp1252::rappresentabile);
}

} // namespace Comportamenti
