#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

// The pieces behind comportamenti.h, one file for each behaviour. A box's behaviours all hang
// on one filter, FiltroCasella, which hands them an event in a fixed order; the application's
// filter (comportamenti_globali.cpp) does the same for the behaviours of every screen.
namespace ComportamentiInterni {

inline constexpr char kProprietaSuggerimento[] = "tirvantoSuggerimento";

/** What a box lets in by its keys. */
enum class Filtro
{
    Nessuno,
    Cifre,
    CifreVirgola,
    Data,
    Parole,
    UnCarattere
};

bool eCifra(QChar c);

/** Keys that only hold a modifier (Shift, Ctrl, Alt, Caps Lock...). */
bool soloModificatore(int codice);

// comportamenti_invio.cpp: Enter in a box.
/** For Enter: true when it has been dealt with (run `azione`, or moved to `prossimo`); a box with a
 * key filter swallows it even with neither. */
bool invioCasella(const std::function<void()>& azione, QWidget* prossimo, Filtro filtro);

// comportamenti_iniziofine.cpp: Ctrl+Home and Ctrl+End in a box.
/** Claims Ctrl(+Shift)+Home/End from the window's shortcuts (a ShortcutOverride event). */
bool riservaInizioFine(QEvent* evento);
/** Moves the caret (selecting with Shift) for Ctrl(+Shift)+Home/End; true when it did. */
bool inizioFine(QLineEdit* casella, const QKeyEvent& tasto);

// comportamenti_tastifinestra.cpp: keys that belong to the window rather than to the box.
bool passaOltre(const QKeyEvent& tasto);

// comportamenti_cifre.cpp: numeric boxes.
/** True when the key is to be discarded by a box of digits (and commas when `virgola`). */
bool scartaSeNonCifra(const QKeyEvent& tasto, bool virgola);
/** Selects a numeric box that holds only its empty shape when it gets the focus. */
class SelezioneFormaVuota
{
public:
    /** For FocusIn and MouseButtonRelease. */
    void suEvento(QLineEdit* casella, const QEvent* evento);

private:
    bool m_selezionaAlRilascio = false;
};

// comportamenti_data.cpp: date boxes.
bool tastoCasellaData(
    QLineEdit* casella, const QKeyEvent& tasto, const std::function<void()>& apriCalendario);
/** A left click (its release) opens the calendar. */
void clicCasellaData(const QEvent* evento, const std::function<void()>& apriCalendario);

// comportamenti_parole.cpp: boxes written by the program.
bool tastoCasellaParole(const QKeyEvent& tasto, const std::function<void()>& spiega);

// comportamenti_uncarattere.cpp: boxes of one character.
bool tastoUnCarattere(QLineEdit* casella, const QKeyEvent& tasto, QWidget* prossimo);

// comportamenti_incolla.cpp: pastes handed to the screen first.
/** True when `evento` was a paste (or a middle click) and has been dealt with; the pasted text
 *  went to `incollaTesto`. */
bool intercettaIncolla(
    QLineEdit* casella, QEvent* evento, const std::function<void(const QString&)>& incollaTesto);

// comportamenti_digitato.cpp: what a change made by the user leaves in the box.
struct RegoleTesto
{
    std::vector<std::function<bool(QChar)>> caratteri;
    std::function<bool(const QString&)> testoAmmesso;
    bool taglia = false;
    bool maiuscole = false;
};
/** `prima` is the text before the change, `testo` the text after it. */
void dopoModifica(
    QLineEdit* casella, const QString& prima, const QString& testo, const RegoleTesto& regole);

// comportamenti_pulsanti.cpp: Enter on a button with the focus.
bool invioPulsante(QObject* oggetto, QEvent* evento);

// comportamenti_scelte.cpp: the focus mark of check boxes and radio buttons.
void segnoFuocoScelta(QObject* oggetto);

// comportamenti_casella.cpp: the key-level behaviours of one box, in one filter.
class FiltroCasella : public QObject
{
public:
    explicit FiltroCasella(QWidget* box);

    /** The box's filter, made on first use. */
    static FiltroCasella* di(QWidget* box);

    QWidget* prossimo = nullptr;
    std::function<void()> azioneInvio;
    Filtro filtro = Filtro::Nessuno;
    std::function<void()> azioneTasto;
    RegoleTesto regole;
    std::function<bool(const QString&, const QString&)> incolla;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void incollaTesto(const QString& testo);

    QWidget* m_box;
    QString m_corrente;
    SelezioneFormaVuota m_formaVuota;
};

} // namespace ComportamentiInterni
