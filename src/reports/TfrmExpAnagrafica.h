#pragma once

#include "reports/TfrmEsporta.h"

// The debtor registry's export window.
class TfrmExpAnagrafica : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpAnagrafica(QWidget* parent = nullptr);
};
