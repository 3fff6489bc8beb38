#pragma once

#include "app/guida.h"
#include "ui_TfrmGuida.h"

// The help viewer: one topic's title and text, and the link to the full guide in PDF.
class TfrmGuida : public QDialog, public Ui::TfrmGuida
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent = nullptr);

    /** Shows `argomento`: its title in lblTitolo, its paragraphs in txtGuida. */
    void mostra(const Guida::Argomento& argomento);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void lnkWebClick();
};

/** Opens the viewer on `tema` for this click, modally, owned by `padre`. */
void apriGuida(QWidget* padre, Guida::Tema tema);
