#pragma once

#include "reports/TfrmEsporta.h"

// The note register's export window.
class TfrmExpCambiali : public TfrmEsporta
{
    Q_OBJECT
public:
    explicit TfrmExpCambiali(QWidget* parent = nullptr);
};
