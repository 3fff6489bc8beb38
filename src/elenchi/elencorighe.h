#pragma once

#include "elenchi/modellorighe.h"
#include "elenchi/scansione.h"

#include <QObject>
#include <QString>

class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

// The mechanic every list screen shares, attached to the screen's own controls: the sorted
// fixed-width lines in Courier New on a list that scrolls sideways to the end of the longest
// line, find next from the find box, printing under the screen's title, and double-click
// opening by line.
class ElencoRighe : public QObject
{
    Q_OBJECT
public:
    /** `ultimaRicerca` is the last find text of this kind of screen; it outlives the screen.
     *  Without `btnStampa` the screen prints the lines (modello().testi()) by itself. */
    ElencoRighe(QListView* lstRecords, QLineEdit* txtTrova, QPushButton* btnTrova,
        QPushButton* btnStampa, const QString& titoloStampa, QString& ultimaRicerca);

    /** Shows the lines of a scan; when records were left out, says which once the list is
     *  on screen. */
    void mostra(Scansione::Raccolta esito);
    void svuota();

    /** Clears the last find text and the find box, as every showing of a list does. */
    void azzeraRicerca();

    const ModelloRighe& modello() const { return m_modello; }
    /** The selected line, -1 when none. */
    int selezionata() const;

signals:
    /** The user double-clicked this line. */
    void apri(const Righe::Riga& riga);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void btnTrovaClick();
    void btnStampaClick();
    void seleziona(int riga);

    QListView* m_lista;
    QLineEdit* m_trova;
    QString m_titolo;
    QString& m_ultimaRicerca;
    ModelloRighe m_modello;
};
