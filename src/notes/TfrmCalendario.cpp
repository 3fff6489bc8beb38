/*
 * Date picker that writes the chosen day, as dd/MM/yyyy, into the QLineEdit in `destinazione` and
 * then closes. The caller sets `destinazione` and `apreSullaData` before showing it. Each show
 * that the program asks for, rather than the window system, may move the calendar to the box's
 * date and centres the dialog on its parent. A double click or Enter on the calendar and the
 * import button all end in btnImportaDataClick.
 */
#include "notes/TfrmCalendario.h"

#include "app/grafica.h"
#include "app/servizi.h"
#include "app/tastiera.h"

#include <QLineEdit>
#include <QShowEvent>

TfrmCalendario::TfrmCalendario(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    Grafica::finestraFissa(this);
    // Italian day names, with weeks starting on Monday.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Today stays selected unless showEvent finds a readable date to open on.
    calAppuntamenti->setSelectedDate(servizi().oggi());
    calAppuntamenti->setAccessibleName(lblTitolo->text());
    btnImportaData->setDefault(true);
    // Annulla never becomes the default: when the year box hides after Enter, the focus passes
    // to it, and the Enter that reaches the dialog must still import.
    btnAnnulla->setAutoDefault(false);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(
        calAppuntamenti, &QCalendarWidget::activated, this, &TfrmCalendario::btnImportaDataClick);
    Tastiera::mnemonici(this);
}

void TfrmCalendario::showEvent(QShowEvent* evento)
{
    // Text in the box that does not read as dd/MM/yyyy leaves the calendar on today.
    if (destinazione && apreSullaData && !evento->spontaneous()) {
        const QDate data =
            QDate::fromString(destinazione->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (data.isValid())
            calAppuntamenti->setSelectedDate(data);
    }
    if (!evento->spontaneous())
        Grafica::centraSulPadre(this);
    QDialog::showEvent(evento);
    // Focus is set after the base show, so arrow keys and Enter reach the calendar at once.
    calAppuntamenti->setFocus(Qt::OtherFocusReason);
}

void TfrmCalendario::btnImportaDataClick()
{
    const QString data = calAppuntamenti->selectedDate().toString(QStringLiteral("dd/MM/yyyy"));
    // With no box to fill, nothing happens and the dialog stays open.
    if (!destinazione)
        return;
    destinazione->setText(data);
    accept();
}
