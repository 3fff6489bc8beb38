/*
 * Shows a Celle as a flat table: column 0 is the 1-based record number and column c+1 shows cell
 * c, decoded at each data() call; headers come from the Foglio's titles. The model owns its Celle
 * (moved in) but only refers to the Foglio, which must outlive it, as the static kCambiali and
 * kAnagrafica do.
 */
#include "reports/modelloesportazione.h"

ModelloEsportazione::ModelloEsportazione(
    const Esportazione::Foglio& foglio, Esportazione::Celle righe, QObject* padre)
    : QAbstractTableModel(padre)
    , m_foglio(foglio)
    , m_righe(std::move(righe))
{
}

int ModelloEsportazione::rowCount(const QModelIndex& padre) const
{
    // A flat table: no index has children.
    return padre.isValid() ? 0 : int(m_righe.conta());
}

int ModelloEsportazione::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : m_righe.colonne() + 1;
}

QVariant ModelloEsportazione::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    if (ruolo == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (ruolo != Qt::DisplayRole)
        return {};
    if (indice.column() == 0)
        return QString::number(indice.row() + 1);
    return m_righe.cella(indice.row(), indice.column() - 1);
}

QVariant ModelloEsportazione::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || ruolo != Qt::DisplayRole || sezione < 0
        || sezione > m_righe.colonne())
        return {};
    if (sezione == 0)
        return QStringLiteral("N.");
    // Header section s names column s−1; the range check above relies on the Foglio having at
    // least righe().colonne() columns.
    const Esportazione::Colonna& colonna = m_foglio.colonne[std::size_t(sezione - 1)];
    return QString::fromUtf8(colonna.titoloGriglia ? colonna.titoloGriglia : colonna.titolo);
}
