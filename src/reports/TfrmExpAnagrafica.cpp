/*
 * Gives the shared export dialog the registry's sheet, loader, window title and help topic.
 */
#include "reports/TfrmExpAnagrafica.h"

TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget* parent)
    : TfrmEsporta(Esportazione::kAnagrafica, &Esportazione::caricaAnagrafica,
        QStringLiteral(" Esporta archivio anagrafico in Microsoft Excel"),
        Guida::Tema::EsportaAnagrafica, parent)
{
}
