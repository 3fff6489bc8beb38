/*
 * Describes one debtor record of the debtor archive: a struct of 39 text fields, and a constexpr
 * table giving each field its name, member and capacity in the order the fields lie in the file.
 * Each field takes its capacity plus one length byte, so the table alone fixes every offset: Nome
 * starts at 0, Indirizzo at 251, Num at 502. The static_assert checks at compile time that the
 * table adds up to the declared record length, and the encoding, decoding and capacity functions
 * declared here work from that same layout.
 */
#pragma once

#include "archive/campi.h"

#include <array>

// One debtor of "Anagrafica.pro": 39 text fields, 3831 bytes.
struct TAnagrafica
{
    // Cap01 to Cap05, Prov01, Prov02 and Sesso hold one byte each in the table, so any longer text
    // written to them is cut to its first byte.
    QString Nome, Indirizzo, Num, Cap01, Cap02, Cap03, Cap04, Cap05, Localita, Prov01, Prov02, Tel,
        Email, DataNasc, Sesso, LuogoNasc, CodFisc, PartitaIva, Iban, Pec, Carta, ScadeCarta, Cel,
        Cittadinanza, Occupazione, Civile, TipoDoc, EnteRil, DataRil, DataSca, Prodotti, Questioni,
        Note, File01, File02, File03, Desc01, Desc02, Desc03;

    // Compares memberwise over all 39 fields, so two records are equal only when every text
    // matches exactly.
    friend bool operator==(const TAnagrafica&, const TAnagrafica&) = default;
};

inline constexpr char kFileAnagrafica[] = "Anagrafica.pro";
// Changing a capacity in the table without this value, or the reverse, stops the build at the
// static_assert below.
inline constexpr int kLunghezzaAnagrafica = 3831;

// clang-format off
inline constexpr std::array<CampoRecord<TAnagrafica>, 39> kCampiAnagrafica = {{
    {"Nome", &TAnagrafica::Nome, 250},           {"Indirizzo", &TAnagrafica::Indirizzo, 250},
    {"Num", &TAnagrafica::Num, 10},              {"Cap01", &TAnagrafica::Cap01, 1},
    {"Cap02", &TAnagrafica::Cap02, 1},           {"Cap03", &TAnagrafica::Cap03, 1},
    {"Cap04", &TAnagrafica::Cap04, 1},           {"Cap05", &TAnagrafica::Cap05, 1},
    {"Localita", &TAnagrafica::Localita, 120},   {"Prov01", &TAnagrafica::Prov01, 1},
    {"Prov02", &TAnagrafica::Prov02, 1},         {"Tel", &TAnagrafica::Tel, 30},
    {"Email", &TAnagrafica::Email, 120},         {"DataNasc", &TAnagrafica::DataNasc, 10},
    {"Sesso", &TAnagrafica::Sesso, 1},           {"LuogoNasc", &TAnagrafica::LuogoNasc, 120},
    {"CodFisc", &TAnagrafica::CodFisc, 16},      {"PartitaIva", &TAnagrafica::PartitaIva, 11},
    {"Iban", &TAnagrafica::Iban, 27},            {"Pec", &TAnagrafica::Pec, 120},
    {"Carta", &TAnagrafica::Carta, 50},          {"ScadeCarta", &TAnagrafica::ScadeCarta, 10},
    {"Cel", &TAnagrafica::Cel, 50},              {"Cittadinanza", &TAnagrafica::Cittadinanza, 50},
    {"Occupazione", &TAnagrafica::Occupazione, 120}, {"Civile", &TAnagrafica::Civile, 50},
    {"TipoDoc", &TAnagrafica::TipoDoc, 50},      {"EnteRil", &TAnagrafica::EnteRil, 50},
    {"DataRil", &TAnagrafica::DataRil, 10},      {"DataSca", &TAnagrafica::DataSca, 10},
    {"Prodotti", &TAnagrafica::Prodotti, 250},   {"Questioni", &TAnagrafica::Questioni, 250},
    {"Note", &TAnagrafica::Note, 250},           {"File01", &TAnagrafica::File01, 250},
    {"File02", &TAnagrafica::File02, 250},       {"File03", &TAnagrafica::File03, 250},
    {"Desc01", &TAnagrafica::Desc01, 250},       {"Desc02", &TAnagrafica::Desc02, 250},
    {"Desc03", &TAnagrafica::Desc03, 250},
}};
// clang-format on

static_assert(lunghezzaCampi<TAnagrafica>(kCampiAnagrafica) == kLunghezzaAnagrafica);

/** The 3831 bytes of a debtor; bytes past each field's text are zero. */
QByteArray codifica(const TAnagrafica& anagrafica);
/** A debtor from its bytes; any content loads (see leggiCampo). */
TAnagrafica decodificaAnagrafica(QByteArrayView byte);

/** Capacity of a debtor field, for the maximum length of the box that feeds it. */
int capacitaAnagrafica(QString TAnagrafica::*membro);
