/*
 * Gives the shared export dialog the notes' sheet, loader, window title and help topic.
 */
#include "reports/TfrmExpCambiali.h"

TfrmExpCambiali::TfrmExpCambiali(QWidget* parent)
    : TfrmEsporta(Esportazione::kCambiali, &Esportazione::caricaCambiali,
        QStringLiteral(" Esporta archivio cambiali in Microsoft Excel"),
        Guida::Tema::EsportaCambiali, parent)
{
}
