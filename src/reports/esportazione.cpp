/*
 * Reads a record archive into a compact table of cells, then writes that table either as an .xls
 * (an HTML table with spreadsheet markup, in Windows-1252) or as a real .xlsx workbook through
 * libxlsxwriter. caricaCambiali and caricaAnagrafica pair each export column with one or more
 * record fields (a Sorgente), and carica walks the file record by record, appending each column's
 * bytes to a Celle. Celle keeps every cell's bytes in one buffer plus an end offset per cell, so a
 * row and column map to a slice of it. scriviXls streams that buffer, escaped, in blocks.
 * esportaXlsx converts each cell to UTF-8 and, by column Tipo, to a number, date or text, under a
 * C locale while the workbook is written.
 */
#include "reports/esportazione.h"

#include "archive/anagrafica.h"
#include "archive/cambiale.h"
#include "archive/cp1252.h"
#include "archive/filerecord.h"
#include "archive/importo.h"
#include "archive/sostituzione.h"
#include "archive/testo.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <limits>
#include <locale.h>
#include <string>

namespace Esportazione {

namespace {

// clang-format off
const Colonna kColonneCambiali[] = {
    {"Luogo emissione", 300},
    {"Data emissione", 200, Tipo::Data},
    {"Importo", 200, Tipo::Importo},
    {"Data scadenza", 200, Tipo::Data},
    {"Creditore", 300},
    {"Domiciliazione (rigo 1)", 300},
    {"Domiciliazione (rigo 2)", 300},
    {"Domiciliazione (rigo 3)", 300},
    {"Domiciliazione (rigo 4)", 300},
    {"Domiciliazione (rigo 5)", 300},
    {"Debitore", 300},
    {"Codice fiscale", 250},
    {"Indirizzo", 300},
    {"CAP", 180},
    {"Località", 300},
    {"Prov.", 150},
    {"Totale dovuto", 200, Tipo::Importo},
    {"Numero rate", 200, Tipo::Intero},
    {"Causale", 400},
    {"Tel. debitore", 200},
    {"Note", 400},
    {"Pagato", 150},
};

// The 25 columns, in the same order as the sources built in caricaAnagrafica. scriviXls and riempi
// pair column c of the Foglio with cell c of each row, so the two lists must keep the same order
// and length; kColonneCambiali and caricaCambiali likewise have 22 each.
const Colonna kColonneAnagrafica[] = {
    {"Cognome e nome", 350},
    {"Indirizzo", 350},
    {"CAP", 180},
    {"Località", 250},
    {"Prov.", 180},
    {"Tel.", 250},
    {"E-mail", 300},
    {"Data di nascita", 200, Tipo::Data},
    {"Luogo di nascita", 250},
    {"Codice fiscale", 250},
    {"Partita IVA", 250},
    {"IBAN", 300},
    {"PEC", 300},
    {"Carta di credito n.", 250},
    {"Scadenza", 200},
    {"Tel. cellulare", 250},
    {"Cittadinanza", 250},
    {"Occupazione", 300},
    {"Stato civile", 250},
    {"Documento", 300},
    {"Ente rilascio", 300, Tipo::Testo, "Ente di rilascio"},
    {"Data scadenza", 200, Tipo::Data},
    {"Piano cambiali concordato", 400},
    {"Questioni in sospeso", 400},
    {"Note", 400},
};
// clang-format on

// Where a field lies in the record: offset of its length byte and its capacity.
using Campo = PostoCampo;

// Looks the member up in the record's field table through postoCampo; a negative offset means the
// member is not in the table and throws logic_error. The source lists that call this are
// function-local statics, so such a mismatch surfaces on the first load of that archive.
template <typename Record, std::size_t N>
Campo campoDi(const std::array<CampoRecord<Record>, N>& campi, QString Record::*membro)
{
    const Campo campo = postoCampo(std::span<const CampoRecord<Record>>(campi), membro);
    if (campo.offset < 0)
        throw std::logic_error("campo sconosciuto");
    return campo;
}

// The field's text as stored, trimmed but not decoded: the export keeps the archive's own
// Windows-1252 bytes.
QByteArrayView testoGrezzo(QByteArrayView record, Campo campo)
{
    return byteCampo(record, campo.offset, campo.capacita);
}

// One column of the export: one field, or several joined (with a blank between, or none).
struct Sorgente
{
    // Fields in column order; their texts are concatenated in this order.
    std::vector<Campo> campi;
    // When true, one blank goes between consecutive fields, as for the address and house number.
    // When false they run together, as for the five CAP pieces or the two province pieces.
    bool conSpazio = false;
};

// Resolves every member to its Campo once, so the per-record loop in carica works only with
// offsets and capacities.
template <typename Record, std::size_t N>
Sorgente sorgente(const std::array<CampoRecord<Record>, N>& campi,
    std::initializer_list<QString Record::*> membri, bool conSpazio = false)
{
    Sorgente s;
    for (QString Record::*m : membri)
        s.campi.push_back(campoDi(campi, m));
    s.conSpazio = conSpazio;
    return s;
}

// Each record adds exactly sorgenti.size() cells, which keeps the rows aligned, since
// Celle::conta() divides the cell count by the column count. An ErroreArchivio ends the walk with
// the rows read so far. A length_error from aggiungiCella is not caught here and reaches the
// caller.
Celle carica(const QString& percorso, int lunghezza, const std::vector<Sorgente>& sorgenti)
{
    Celle righe(int(sorgenti.size()));
    // Reused for every joined column of every record, so joining does not allocate a new array per
    // cell.
    QByteArray unite;
    try {
        // Opened inside the try, so an ErroreArchivio thrown while opening is handled like one
        // thrown in mid-file.
        FileRecord file(percorso, lunghezza);
        file.perOgni([&](qint64, QByteArrayView record) {
            for (const Sorgente& s : sorgenti) {
                // A single-field column hands the record's view straight to aggiungiCella, with no
                // copy into unite.
                if (s.campi.size() == 1) {
                    righe.aggiungiCella(testoGrezzo(record, s.campi.front()));
                    continue;
                }
                // Joining, e.g. Indirizzo "VIA ROMA" and Num "12" with conSpazio give "VIA ROMA
                // 12"; an empty Num leaves a trailing blank, which aggiungiCella trims off.
                unite.clear();
                for (std::size_t i = 0; i < s.campi.size(); ++i) {
                    if (i > 0 && s.conSpazio)
                        unite += ' ';
                    unite += testoGrezzo(record, s.campi[i]);
                }
                righe.aggiungiCella(unite);
            }
            return true;
        });
    } catch (const ErroreArchivio&) {
        // The rows read so far stay on screen; the window tells the user and exports nothing.
        righe.segnaIncompleto();
    }
    return righe;
}

QByteArray cp1252(const char* utf8)
{
    return Cp1252::codifica(QString::fromUtf8(utf8));
}

} // namespace

// The worksheet name serves both formats; the columns span points into the static arrays above.
const Foglio kCambiali = { "Archivio Cambiali", "Archivio_Cambiali.xls", "Archivio_Cambiali.xlsx",
    kColonneCambiali };
const Foglio kAnagrafica = { "Archivio Anagrafico", "Anagrafica.xls", "Anagrafica.xlsx",
    kColonneAnagrafica };

// conta() divides the number of cells by this count, so it must not be zero.
Celle::Celle(int colonne)
    : m_colonne(colonne)
{
}

// Appends the trimmed bytes to the shared buffer and records where the cell ends. Offsets are
// quint32, so a buffer longer than 4294967295 bytes throws length_error before an offset could
// wrap. An empty cell still records an end equal to the previous one, which keeps the row and
// column arithmetic in cellaGrezza aligned.
void Celle::aggiungiCella(QByteArrayView cp1252)
{
    m_testo += Testo::tagliataByte(cp1252);
    if (quint64(m_testo.size()) > std::numeric_limits<quint32>::max())
        throw std::length_error("esportazione troppo grande");
    m_fini.push_back(quint32(m_testo.size()));
}

// Always appends exactly m_colonne cells. Missing texts become empty cells and texts past the last
// column are dropped, e.g. two texts on a three-column Celle give two cells and one empty one.
void Celle::aggiungiRiga(const QStringList& celle)
{
    for (int c = 0; c < m_colonne; ++c)
        aggiungiCella(Cp1252::codifica(c < celle.size() ? QStringView(celle[c]) : QStringView()));
}

// Cell k = riga × colonne + colonna ends at m_fini[k] and starts where cell k−1 ended, or at 0 for
// the first cell. E.g. with 3 columns, row 1 column 2 is k = 5, the bytes from m_fini[4] to
// m_fini[5]. riga must be below conta() and colonna below colonne().
QByteArrayView Celle::cellaGrezza(qsizetype riga, int colonna) const
{
    const std::size_t k = std::size_t(riga) * std::size_t(m_colonne) + std::size_t(colonna);
    const quint32 inizio = k == 0 ? 0 : m_fini[k - 1];
    return QByteArrayView(m_testo).sliced(inizio, m_fini[k] - inizio);
}

// Decodes the one cell on every call and keeps nothing decoded.
QString Celle::cella(qsizetype riga, int colonna) const
{
    return Cp1252::decodifica(cellaGrezza(riga, colonna));
}

// The source list is built once and holds one field per column, in the order of kColonneCambiali.
Celle caricaCambiali(const QString& cartella)
{
    const auto& c = kCampiCambiale;
    using T = TCambiale;
    static const std::vector<Sorgente> sorgenti = { sorgente(c, { &T::Luogo }),
        sorgente(c, { &T::DataEmi }), sorgente(c, { &T::Somma }), sorgente(c, { &T::DataSca }),
        sorgente(c, { &T::Creditore }), sorgente(c, { &T::Dom01 }), sorgente(c, { &T::Dom02 }),
        sorgente(c, { &T::Dom03 }), sorgente(c, { &T::Dom04 }), sorgente(c, { &T::Dom05 }),
        sorgente(c, { &T::Debitore }), sorgente(c, { &T::CodFisc }), sorgente(c, { &T::Indirizzo }),
        sorgente(c, { &T::Cap }), sorgente(c, { &T::Loc }), sorgente(c, { &T::Prov }),
        sorgente(c, { &T::Totale }), sorgente(c, { &T::Rate }), sorgente(c, { &T::Causale }),
        sorgente(c, { &T::Tel }), sorgente(c, { &T::Note }), sorgente(c, { &T::Pagato }) };
    // The file name is appended to cartella as it stands, with no separator added.
    return carica(cartella + QLatin1String(kFileCambiali), kLunghezzaCambiale, sorgenti);
}

Celle caricaAnagrafica(const QString& cartella)
{
    const auto& c = kCampiAnagrafica;
    using T = TAnagrafica;
    // Three columns join several fields: the address with its number (blank between), the five CAP
    // pieces, and the two province pieces (run together).
    static const std::vector<Sorgente> sorgenti = { sorgente(c, { &T::Nome }),
        sorgente(c, { &T::Indirizzo, &T::Num }, true),
        sorgente(c, { &T::Cap01, &T::Cap02, &T::Cap03, &T::Cap04, &T::Cap05 }),
        sorgente(c, { &T::Localita }), sorgente(c, { &T::Prov01, &T::Prov02 }),
        sorgente(c, { &T::Tel }), sorgente(c, { &T::Email }), sorgente(c, { &T::DataNasc }),
        sorgente(c, { &T::LuogoNasc }), sorgente(c, { &T::CodFisc }),
        sorgente(c, { &T::PartitaIva }), sorgente(c, { &T::Iban }), sorgente(c, { &T::Pec }),
        sorgente(c, { &T::Carta }), sorgente(c, { &T::ScadeCarta }), sorgente(c, { &T::Cel }),
        sorgente(c, { &T::Cittadinanza }), sorgente(c, { &T::Occupazione }),
        sorgente(c, { &T::Civile }), sorgente(c, { &T::TipoDoc }), sorgente(c, { &T::EnteRil }),
        sorgente(c, { &T::DataSca }), sorgente(c, { &T::Prodotti }), sorgente(c, { &T::Questioni }),
        sorgente(c, { &T::Note }) };
    return carica(cartella + QLatin1String(kFileAnagrafica), kLunghezzaAnagrafica, sorgenti);
}

// Works byte by byte. Windows-1252 has one byte per character, so matching a byte matches the
// character. The reserve covers the common case with nothing to escape; each escape grows the
// output further.
QByteArray escapeHtml(QByteArrayView testo)
{
    QByteArray uscita;
    uscita.reserve(testo.size());
    for (const char c : testo) {
        switch (c) {
        case '&':
            uscita += "&amp;";
            break;
        case '<':
            uscita += "&lt;";
            break;
        case '>':
            uscita += "&gt;";
            break;
        case '"':
            uscita += "&quot;";
            break;
        default:
            uscita += c;
        }
    }
    return uscita;
}

// Builds the document in memory and hands it to the device whenever it reaches kBlocco, so memory
// stays near one block whatever the archive size. A write counts as failed when it returns fewer
// bytes than given. Once riuscito is false the row loop stops, and later flushes skip the write
// through the short-circuit &&, so nothing more reaches the device.
bool scriviXls(QIODevice& uscita, const Foglio& foglio, const Celle& righe)
{
    constexpr qsizetype kBlocco = 1 << 20;
    QByteArray testo;
    // A row is appended whole before the size check, so a block can pass kBlocco by one row; the
    // extra room takes a short row without reallocating.
    testo.reserve(kBlocco + 4096);
    bool riuscito = true;
    const auto scarica = [&] {
        riuscito = riuscito && uscita.write(testo) == testo.size();
        testo.clear();
    };

    // The charset must stay windows-1252, because the cells are written as the archive's raw
    // bytes, not re-encoded.
    testo += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
             " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
             " xmlns=\"http://www.w3.org/TR/REC-html40\">"
             "<head>"
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
             "<!--[if gte mso 9]><xml>"
             "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>";
    testo += cp1252(foglio.nome);
    testo += "</x:Name>"
             "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
             "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
             "</x:Pane></x:Panes>"
             "<x:ProtectContents>False</x:ProtectContents>"
             "<x:ProtectObjects>False</x:ProtectObjects>"
             "<x:ProtectScenarios>False</x:ProtectScenarios>"
             "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
             "</xml><![endif]-->"
             "</head><body><table x:str><tr>";
    // Header cells take their count from foglio.colonne, but data rows take theirs from
    // righe.colonne(); the two must agree for the table to line up.
    for (const Colonna& colonna : foglio.colonne) {
        testo += "<td style=\"text-align: left; font-weight: bold;\" width=";
        testo += QByteArray::number(colonna.larghezza);
        testo += '>';
        testo += cp1252(colonna.titolo);
        testo += "</td>";
    }
    testo += "</tr>";

    for (qsizetype r = 0; r < righe.conta() && riuscito; ++r) {
        testo += "<tr>";
        for (int c = 0; c < righe.colonne(); ++c) {
            testo += "<td style=\"text-align: left;\">";
            testo += escapeHtml(righe.cellaGrezza(r, c));
            testo += "</td>";
        }
        testo += "</tr>";
        if (testo.size() >= kBlocco)
            scarica();
    }
    testo += "</table></body></html>";
    // Sends whatever is left, including the closing tags, even when no block was flushed before.
    scarica();
    return riuscito;
}

// The replacement file is opened first and filled completely. conferma comes only after a
// successful write, so percorso is replaced only by a whole document. Error texts reach
// ErroreEsportazione converted to UTF-8.
void esportaXls(const QString& percorso, const Foglio& foglio, const Celle& righe)
{
    FileSostitutivo file(percorso);
    if (!file.apri())
        throw ErroreEsportazione(file.errore().toStdString());
    // A failure leaves the previous export as it was; the unconfirmed copy is removed.
    if (!scriviXls(file.dispositivo(), foglio, righe))
        throw ErroreEsportazione("scrittura del file .xls");
    if (!file.conferma())
        throw ErroreEsportazione(file.errore().toStdString());
}

// Accepts an amount only if a double can hold it. Importo::leggi parses it, Importo::scrivi writes
// the absolute value back, and after dropping the comma and any leading and trailing zeros the
// remaining digits must be 15 or fewer. E.g. if scrivi gives "1500,50", the digits are "150005",
// six, and the value becomes 1500.5.
bool cellaNumerica(QStringView testo, double& valore)
{
    const std::optional<Importo::Decimillesimi> letto = Importo::leggi(testo);
    if (!letto)
        return false;
    // Up to 15 significant digits: a double holds them exactly.
    QString cifre = Importo::scrivi(*letto < 0 ? -*letto : *letto).remove(u',');
    // Both loops keep at least one digit, so zero stays "0" and counts as one digit.
    while (cifre.size() > 1 && cifre.endsWith(u'0'))
        cifre.chop(1);
    while (cifre.size() > 1 && cifre.startsWith(u'0'))
        cifre.remove(0, 1);
    if (cifre.size() > 15)
        return false;
    valore = Importo::scrivi(*letto).replace(u',', u'.').toDouble();
    return true;
}

// ASCII digits only, 1 to 15 of them, so the double holds the value exactly. "012" gives 12. "+3",
// "3.0" or an empty cell is refused and goes to the text path.
bool leggiIntero(QStringView testo, double& valore)
{
    if (testo.isEmpty() || testo.size() > 15
        || !std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    valore = testo.toString().toDouble();
    return true;
}

namespace {

// Requires exactly ten characters in dd/MM/yyyy; a day or month without its leading zero makes the
// text shorter and is refused before parsing.
bool cellaData(QStringView testo, lxw_datetime& data)
{
    if (testo.size() != 10)
        return false;
    const QDate d = QDate::fromString(testo.toString(), QStringLiteral("dd/MM/yyyy"));
    // Spreadsheet dates start in 1900.
    if (!d.isValid() || d.year() < 1900 || d.year() > 9999)
        return false;
    // Date only: the time part is zero.
    data = { d.year(), d.month(), d.day(), 0, 0, 0.0 };
    return true;
}

// The UTF-8 the workbook wants, straight from a cell's Windows-1252 bytes, into a buffer that
// is reused from cell to cell.
const char* utf8(QByteArrayView cp1252, std::string& buffer)
{
    // The 128 high bytes are decoded once, on first use, into their UTF-8 strings. Bytes below
    // 0x80 are ASCII and are copied as they are.
    static const std::array<std::string, 128> kAlti = [] {
        std::array<std::string, 128> alti;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            alti[std::size_t(b - 0x80)] =
                Cp1252::decodifica(QByteArrayView(&byte, 1)).toUtf8().toStdString();
        }
        return alti;
    }();
    buffer.clear();
    for (const char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            buffer += c;
        else
            buffer += kAlti[b - 0x80];
    }
    // The pointer stays usable only until buffer is next changed, i.e. until the next call.
    return buffer.c_str();
}

// Everything between workbook_new and workbook_close, so nothing throws in between and the
// workbook is always closed (and freed). Returns the first error.
// The C library's locale of this thread is "C" while the object lives.
class LocaleC
{
public:
    // newlocale creates a C locale and uselocale makes it this thread's, keeping the previous one
    // to restore. If newlocale fails, m_c is null, nothing is switched and the destructor does
    // nothing.
    LocaleC()
        : m_c(::newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
        , m_prima(m_c ? ::uselocale(m_c) : locale_t(nullptr))
    {
    }
    // Restores the previous locale before freeing the C one, so the locale being freed is no
    // longer in use by the thread.
    ~LocaleC()
    {
        if (!m_c)
            return;
        ::uselocale(m_prima);
        ::freelocale(m_c);
    }
    // A copy would restore and free the same locale twice.
    LocaleC(const LocaleC&) = delete;
    LocaleC& operator=(const LocaleC&) = delete;

private:
    locale_t m_c;
    locale_t m_prima;
};

// Adds the single worksheet and its four formats, sets the column widths, freezes the title row
// and filters over the whole table. It then writes the titles and each non-empty cell. The row
// loop stops at the first recorded error, but the function still returns normally, so the caller
// always reaches workbook_close.
lxw_error riempi(lxw_workbook* cartella, const Foglio& foglio, const Celle& righe)
{
    lxw_worksheet* foglioLavoro = workbook_add_worksheet(cartella, foglio.nome);
    // A null worksheet is reported as LXW_ERROR_MEMORY_MALLOC_FAILED, whatever the reason.
    if (!foglioLavoro)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    lxw_format* grassetto = workbook_add_format(cartella);
    format_set_bold(grassetto);
    lxw_format* euro = workbook_add_format(cartella);
    // Amount cells show two decimals with thousands grouping, under the currency tag in the
    // spreadsheet's bracket syntax.
    format_set_num_format(euro, "[$\xE2\x82\xAC-410] #,##0.00");
    lxw_format* data = workbook_add_format(cartella);
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format* intero = workbook_add_format(cartella);
    format_set_num_format(intero, "0");

    const int colonne = int(foglio.colonne.size());
    for (int c = 0; c < colonne; ++c) {
        // The .xls widths are pixels; a spreadsheet column is about 7 pixels a character.
        worksheet_set_column(
            foglioLavoro, lxw_col_t(c), lxw_col_t(c), foglio.colonne[c].larghezza / 7.0, nullptr);
    }
    // Row 0, the titles, stays in view while scrolling.
    worksheet_freeze_panes(foglioLavoro, 1, 0);
    // The filter runs from the title row to the last data row, which is row conta(). With no data,
    // the max keeps it one row below the titles. colonne − 1 needs at least one column.
    worksheet_autofilter(foglioLavoro, 0, 0, lxw_row_t(std::max<qsizetype>(righe.conta(), 1)),
        lxw_col_t(colonne - 1));

    lxw_error errore = LXW_NO_ERROR;
    const auto annota = [&errore](lxw_error e) {
        if (errore == LXW_NO_ERROR)
            errore = e;
    };
    // Titles go out as stored in Colonna, already UTF-8.
    for (int c = 0; c < colonne; ++c)
        annota(worksheet_write_string(
            foglioLavoro, 0, lxw_col_t(c), foglio.colonne[c].titolo, grassetto));

    std::string buffer;
    for (qsizetype r = 0; r < righe.conta() && errore == LXW_NO_ERROR; ++r) {
        const lxw_row_t riga = lxw_row_t(r + 1);
        for (int c = 0; c < colonne; ++c) {
            const QByteArrayView grezza = righe.cellaGrezza(r, c);
            // Empty cells are not written and stay blank in the sheet.
            if (grezza.isEmpty())
                continue;
            const lxw_col_t colonna = lxw_col_t(c);
            const Tipo tipo = foglio.colonne[c].tipo;
            // Text columns skip decoding; only the typed columns need a QString to parse.
            const QString testo = tipo == Tipo::Testo ? QString() : Cp1252::decodifica(grezza);
            double numero = 0;
            lxw_datetime giorno {};
            // Each typed case writes and continues on success. A value that does not parse falls
            // through to the string write below, so a malformed amount, number or date still
            // appears, as text.
            switch (tipo) {
            case Tipo::Importo:
                if (cellaNumerica(testo, numero)) {
                    annota(worksheet_write_number(foglioLavoro, riga, colonna, numero, euro));
                    continue;
                }
                break;
            case Tipo::Intero:
                if (leggiIntero(testo, numero)) {
                    annota(worksheet_write_number(foglioLavoro, riga, colonna, numero, intero));
                    continue;
                }
                break;
            case Tipo::Data:
                if (cellaData(testo, giorno)) {
                    annota(worksheet_write_datetime(foglioLavoro, riga, colonna, &giorno, data));
                    continue;
                }
                break;
            case Tipo::Testo:
                break;
            }
            annota(
                worksheet_write_string(foglioLavoro, riga, colonna, utf8(grezza, buffer), nullptr));
        }
    }
    return errore;
}

} // namespace

// The replacement file is opened, then cedi gives the path that libxlsxwriter writes by name.
// conferma runs only after the workbook is written and closed without error, so percorso is
// replaced only by a complete workbook.
void esportaXlsx(const QString& percorso, const Foglio& foglio, const Celle& righe)
{
    FileSostitutivo file(percorso);
    if (!file.apri())
        throw ErroreEsportazione(file.errore().toStdString());
    // encodeName gives the local 8-bit file name that the C library opens.
    const QByteArray nomeProvvisorio = QFile::encodeName(file.cedi());

    // The workbook's numbers are written with printf: in the C form whatever locale the
    // process runs under, or an Italian desktop gets "1500,5" and an unreadable workbook.
    LocaleC localeC;
    lxw_workbook_options opzioni {};
    opzioni.constant_memory = LXW_TRUE; // rows go to disk as they are written
    lxw_workbook* cartella = workbook_new_opt(nomeProvvisorio.constData(), &opzioni);
    if (!cartella)
        throw ErroreEsportazione("creazione della cartella di lavoro");
    // workbook_close runs even after a write error, so the workbook is always freed. The write
    // error takes precedence over the close error in the message.
    const lxw_error scrittura = riempi(cartella, foglio, righe);
    const lxw_error chiusura = workbook_close(cartella);
    if (scrittura != LXW_NO_ERROR || chiusura != LXW_NO_ERROR)
        throw ErroreEsportazione(lxw_strerror(scrittura != LXW_NO_ERROR ? scrittura : chiusura));
    if (!file.conferma())
        throw ErroreEsportazione(file.errore().toStdString());
}

} // namespace Esportazione
