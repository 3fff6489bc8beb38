/*
 * Reads, edits and writes an INI file as a list of text lines, so comments, blank lines, order and
 * unknown keys survive a save. Bytes are decoded as CP1252 into lines, lookups scan the lines for
 * the section and then for the key up to the next section, and imposta changes or inserts one
 * line. inByte joins the lines with CR LF, keeping a final line break only if the file had one or
 * a line was added at the end, and salva writes the bytes back to the path given at construction.
 */
#include "app/ini.h"

#include "archive/cp1252.h"
#include "archive/sostituzione.h"

#include <QFile>

#include <unistd.h>

namespace {

const QString kFineRiga = QStringLiteral("\r\n");

// "[ Stampa ] x" gives the name "Stampa": text after the first ']' is ignored.
bool eSezione(const QString& riga, QString* nome = nullptr)
{
    const QString t = riga.trimmed();
    if (!t.startsWith(u'[') || !t.contains(u']'))
        return false;
    if (nome)
        *nome = t.mid(1, t.indexOf(u']') - 1).trimmed();
    return true;
}

bool eChiave(const QString& riga, QString* nome, QString* valore = nullptr)
{
    const QString t = riga.trimmed();
    if (t.startsWith(u';') || t.startsWith(u'['))
        return false;
    // Splits at the first '=': "a=b=c" is key "a" with value "b=c"; lines starting with ';' or '['
    // are never keys.
    const qsizetype uguale = t.indexOf(u'=');
    if (uguale < 0)
        return false;
    *nome = t.left(uguale).trimmed();
    if (valore)
        *valore = t.mid(uguale + 1).trimmed();
    return true;
}

bool stessoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

FileIni::FileIni(const QString& percorso)
    : m_percorso(percorso)
{
    QFile file(percorso);
    // A missing file gives an empty INI with no error, so its first save creates the file; a file
    // that exists but cannot be read throws ErroreIni.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw ErroreIni(("lettura di " + percorso + ": " + file.errorString()).toStdString());
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ErroreIni(("lettura di " + percorso + ": " + file.errorString()).toStdString());
    *this = daByte(byte);
    // The assignment above copied daByte's empty path, so the path is set again.
    m_percorso = percorso;
}

FileIni FileIni::daByte(const QByteArray& byte)
{
    FileIni ini;
    const QString testo = Cp1252::decodifica(byte);
    if (testo.isEmpty())
        return ini;
    // "[a]\r\nk=1\r\n" splits into "[a]", "k=1" and an empty last piece, which is dropped; the
    // trailing CRs are then chopped.
    ini.m_fineConA_capo = testo.endsWith(u'\n');
    ini.m_righe = testo.split(u'\n');
    if (ini.m_fineConA_capo)
        ini.m_righe.removeLast();
    for (QString& riga : ini.m_righe) {
        if (riga.endsWith(u'\r'))
            riga.chop(1);
    }
    return ini;
}

QByteArray FileIni::inByte() const
{
    QString testo = m_righe.join(kFineRiga);
    if (m_fineConA_capo && !m_righe.isEmpty())
        testo += kFineRiga;
    return Cp1252::codifica(testo);
}

qsizetype FileIni::rigaSezione(const QString& sezione) const
{
    QString nome;
    for (qsizetype i = 0; i < m_righe.size(); ++i) {
        if (eSezione(m_righe[i], &nome) && stessoNome(nome, sezione))
            return i;
    }
    return -1;
}

qsizetype FileIni::rigaChiave(qsizetype rigaSez, const QString& chiave) const
{
    QString nome;
    // Stops at the next section header; with a repeated key the first one wins, and in a repeated
    // section only the first is searched.
    for (qsizetype i = rigaSez + 1; i < m_righe.size() && !eSezione(m_righe[i]); ++i) {
        if (eChiave(m_righe[i], &nome) && stessoNome(nome, chiave))
            return i;
    }
    return -1;
}

QString FileIni::valore(
    const QString& sezione, const QString& chiave, const QString& predefinito) const
{
    const qsizetype sez = rigaSezione(sezione);
    if (sez < 0)
        return predefinito;
    const qsizetype riga = rigaChiave(sez, chiave);
    if (riga < 0)
        return predefinito;
    QString nome, valore;
    eChiave(m_righe[riga], &nome, &valore);
    // Strips one matching pair of quotes: "\"x\"" gives x, while a lone quote, 1 character long,
    // stays as it is.
    if (valore.size() >= 2
        && ((valore.startsWith(u'"') && valore.endsWith(u'"'))
            || (valore.startsWith(u'\'') && valore.endsWith(u'\''))))
        valore = valore.mid(1, valore.size() - 2);
    return valore;
}

QStringList FileIni::chiavi(const QString& sezione) const
{
    QStringList trovate;
    const qsizetype sez = rigaSezione(sezione);
    if (sez < 0)
        return trovate;
    QString nome;
    for (qsizetype i = sez + 1; i < m_righe.size() && !eSezione(m_righe[i]); ++i) {
        if (eChiave(m_righe[i], &nome))
            trovate.append(nome);
    }
    return trovate;
}

bool FileIni::contiene(const QString& sezione, const QString& chiave) const
{
    const qsizetype sez = rigaSezione(sezione);
    return sez >= 0 && rigaChiave(sez, chiave) >= 0;
}

void FileIni::imposta(const QString& sezione, const QString& chiave, const QString& valore)
{
    // A line break in a value would open a line of its own, which could even start a section:
    // control characters are written as blanks.
    QString testo = valore;
    for (QChar& c : testo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    const QString nuova = chiave + u'=' + testo;
    qsizetype sez = rigaSezione(sezione);
    if (sez < 0) {
        // A new section gets a blank line before it unless the file already ends with one.
        if (!m_righe.isEmpty() && !m_righe.last().trimmed().isEmpty())
            m_righe.append(QString());
        m_righe.append(u'[' + sezione + u']');
        m_righe.append(nuova);
        m_fineConA_capo = true;
        return;
    }
    const qsizetype riga = rigaChiave(sez, chiave);
    if (riga >= 0) {
        m_righe[riga] = nuova;
        return;
    }
    // After the section's last non-blank line, before the blank lines that part it from the next.
    qsizetype dopo = sez;
    // With "[a]", "k=1", blank, "[b]", `dopo` stops at "k=1", so the new key goes before the blank
    // line.
    for (qsizetype i = sez + 1; i < m_righe.size() && !eSezione(m_righe[i]); ++i) {
        if (!m_righe[i].trimmed().isEmpty())
            dopo = i;
    }
    m_righe.insert(dopo + 1, nuova);
    // The new line is now the last one, so the file ends with a line break after it.
    if (dopo + 1 == m_righe.size() - 1)
        m_fineConA_capo = true;
}

void FileIni::salva() const
{
    FileSostitutivo file(m_percorso);
    file.consentiScritturaDiretta();
    // The || chain stops at the first step that fails, and that step's error message becomes the
    // ErroreIni.
    if (!file.apri() || !file.scrivi(inByte()) || !file.conferma())
        throw ErroreIni(file.errore().toStdString());
}
