/*
 * imposta sorts the lines unless told they are already in order. It swaps them in inside a model
 * reset and records the longest line for the delegate's width.
 */
#include "elenchi/modellorighe.h"

void ModelloRighe::imposta(std::vector<Righe::Riga> righe, bool ordinate)
{
    if (!ordinate)
        Righe::ordina(righe);
    beginResetModel();
    m_righe = std::move(righe);
    m_piuLunga = -1;
    qsizetype lunghezza = -1;
    // Strict greater-than keeps the first of lines with equal length: lengths 5, 9, 9 give
    // m_piuLunga 1. With no lines it stays -1.
    for (size_t i = 0; i < m_righe.size(); ++i) {
        if (m_righe[i].testo.size() > lunghezza) {
            lunghezza = m_righe[i].testo.size();
            m_piuLunga = int(i);
        }
    }
    endResetModel();
}

QStringList ModelloRighe::testi() const
{
    QStringList testi;
    testi.reserve(qsizetype(m_righe.size()));
    for (const Righe::Riga& riga : m_righe)
        testi << riga.testo;
    return testi;
}

int ModelloRighe::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : int(m_righe.size());
}

QVariant ModelloRighe::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= int(m_righe.size()))
        return {};
    if (ruolo == Qt::DisplayRole || ruolo == Qt::AccessibleTextRole)
        return m_righe[size_t(indice.row())].testo;
    return {};
}
