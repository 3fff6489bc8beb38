#pragma once

#include "reports/esportazione.h"

#include <QAbstractTableModel>

// The export grid's model: "N." (the record's position) and then the export columns. Cells
// are decoded only when a view asks for them, so a large archive shows at once.
class ModelloEsportazione : public QAbstractTableModel
{
    Q_OBJECT
public:
    ModelloEsportazione(
        const Esportazione::Foglio& foglio, Esportazione::Celle righe, QObject* padre = nullptr);

    const Esportazione::Foglio& foglio() const { return m_foglio; }
    const Esportazione::Celle& righe() const { return m_righe; }

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(
        int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    const Esportazione::Foglio& m_foglio;
    Esportazione::Celle m_righe;
};
