#pragma once

#include "elenchi/righe.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// The lines of a list screen, sorted as every list is, each with the record it came from.
// One string per line and nothing else, so a list of 100,000 lines costs little more than
// its text.
class ModelloRighe : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    /** Replaces the lines with `righe`, sorted. */
    /** Shows `righe`, sorted as every list is unless `ordinate` says they are in their order. */
    void imposta(std::vector<Righe::Riga> righe, bool ordinate = false);
    void svuota() { imposta({}); }

    const std::vector<Righe::Riga>& righe() const { return m_righe; }
    /** The row of the line with the most characters (the first of them), -1 without lines:
     *  in the list's fixed-pitch font it is the widest, so it alone sets the list's width. */
    int piuLunga() const { return m_piuLunga; }
    /** The line texts in list order, as printing takes them. */
    QStringList testi() const;

    int rowCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

private:
    std::vector<Righe::Riga> m_righe;
    int m_piuLunga = -1;
};
