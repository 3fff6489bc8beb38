#pragma once

#include "archive/campi.h"

#include <array>

// One promissory note of "Archivio_Cambiali.pro": 34 text fields, 3271 bytes.
struct TCambiale
{
    QString Luogo, DataEmi, Importo, Cents, Somma, DataSca, Pago, Creditore, ImpLettere,
        CentLettere, Dom01, Dom02, Dom03, Dom04, Dom05, Debitore, CodFisc, Indirizzo, Cap, Loc,
        Prov, Avviso, Totale, Rate, Causale, Tel, Note, Pagato, File01, File02, File03, Desc01,
        Desc02, Desc03;

    friend bool operator==(const TCambiale&, const TCambiale&) = default;
};

inline constexpr char kFileCambiali[] = "Archivio_Cambiali.pro";
inline constexpr int kLunghezzaCambiale = 3271;

// clang-format off
inline constexpr std::array<CampoRecord<TCambiale>, 34> kCampiCambiale = {{
    {"Luogo", &TCambiale::Luogo, 120},         {"DataEmi", &TCambiale::DataEmi, 10},
    {"Importo", &TCambiale::Importo, 10},      {"Cents", &TCambiale::Cents, 2},
    {"Somma", &TCambiale::Somma, 15},          {"DataSca", &TCambiale::DataSca, 10},
    {"Pago", &TCambiale::Pago, 10},            {"Creditore", &TCambiale::Creditore, 120},
    {"ImpLettere", &TCambiale::ImpLettere, 250}, {"CentLettere", &TCambiale::CentLettere, 2},
    {"Dom01", &TCambiale::Dom01, 50},          {"Dom02", &TCambiale::Dom02, 50},
    {"Dom03", &TCambiale::Dom03, 50},          {"Dom04", &TCambiale::Dom04, 50},
    {"Dom05", &TCambiale::Dom05, 50},          {"Debitore", &TCambiale::Debitore, 120},
    {"CodFisc", &TCambiale::CodFisc, 16},      {"Indirizzo", &TCambiale::Indirizzo, 120},
    {"Cap", &TCambiale::Cap, 5},               {"Loc", &TCambiale::Loc, 120},
    {"Prov", &TCambiale::Prov, 2},             {"Avviso", &TCambiale::Avviso, 4},
    {"Totale", &TCambiale::Totale, 15},        {"Rate", &TCambiale::Rate, 4},
    {"Causale", &TCambiale::Causale, 250},     {"Tel", &TCambiale::Tel, 30},
    {"Note", &TCambiale::Note, 250},           {"Pagato", &TCambiale::Pagato, 2},
    {"File01", &TCambiale::File01, 250},       {"File02", &TCambiale::File02, 250},
    {"File03", &TCambiale::File03, 250},       {"Desc01", &TCambiale::Desc01, 250},
    {"Desc02", &TCambiale::Desc02, 250},       {"Desc03", &TCambiale::Desc03, 250},
}};
// clang-format on

static_assert(lunghezzaCampi<TCambiale>(kCampiCambiale) == kLunghezzaCambiale);

/** The 3271 bytes of a note; bytes past each field's text are zero. */
QByteArray codifica(const TCambiale& cambiale);
/** A note from its bytes; any content loads (see leggiCampo). */
TCambiale decodificaCambiale(QByteArrayView byte);

/** Capacity of a note field by name, for the maximum length of the box that feeds it. */
int capacitaCambiale(QString TCambiale::*membro);
