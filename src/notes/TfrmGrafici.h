#pragma once

#include "pagamenti/grafici.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// The page of a picture on screen, scaled to the widget, with one bar chosen: the arrow keys
// choose and Return opens; a click on a bar chooses and opens it. A screen reader hears the
// chosen bar.
class VistaGrafico : public QWidget
{
    Q_OBJECT
public:
    explicit VistaGrafico(QWidget* parent = nullptr);

    void mostra(const Report::Pagina& pagina, std::vector<QRectF> aree, std::vector<QString> nomi);
    int scelta() const { return m_scelta; }
    void scegli(int barra);
    /** The bar under a point of the widget; -1 for none. */
    int barraIn(QPointF punto) const;

signals:
    void sceltaCambiata(int barra);
    void apri(int barra);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QTransform inMillimetri() const;

    Report::Pagina m_pagina;
    std::vector<QRectF> m_aree;
    std::vector<QString> m_nomi;
    int m_scelta = 0;
};

// The two pictures of what is to be collected, for every debtor or one, printed or saved as
// PDF; a bar opens the list of its notes, and a note from there opens in the register.
class TfrmGrafici : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGrafici(QWidget* parent = nullptr);
    ~TfrmGrafici() override;

    /** Computes both pictures for the debtor filter in the box; false (the user told why) when
     *  the archive or the payments cannot be read. */
    bool calcola();

    /** The dialog open now, for the debtor import to fill its box; nullptr when none is. */
    static TfrmGrafici* aperto();

    const Grafici::Dati& dati() const { return m_dati; }
    Grafici::Tipo tipo() const { return m_tipo; }

    QPushButton *btnPerMese, *btnAnzianita, *btnAggiorna, *btnImporta, *btnStampa, *btnPdf,
        *btnChiudi;
    QLineEdit* txtCodFisc;
    QLabel *lblBarra, *lblAvviso;
    VistaGrafico* vista;

    /** Opens the list of the notes of a bar; when a note is opened from it, the dialog closes
     *  so the register shows it. */
    void apriBarra(int barra);

private:
    void scegliTipo(Grafici::Tipo tipo);
    void applicaFiltro();
    void ridisegna();
    void btnStampaClick();
    void btnPdfClick();

    Grafici::Dati m_dati;
    Pagamenti::Totali m_pagati;
    bool m_erroreDatoDatabase = false; // the database's trouble is said once a showing
    Grafici::Tipo m_tipo = Grafici::Tipo::PerMese;
};
