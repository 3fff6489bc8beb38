/*
 * Names, paths and copies for the attachments folder that both archives share. nomeArchiviabile
 * turns a chosen file name into the form a record stores. percorsoSicuro turns a stored name back
 * into a path, but only when the name is bare and its real target stays inside the folder. copia
 * writes through a FileSostitutivo, so the file in the folder changes only when conferma succeeds.
 */
#include "allegati/allegati.h"

#include "archive/cp1252.h"
#include "archive/sostituzione.h"
#include "archive/testo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Allegati {

QString cartella(const QString& cartellaProgramma)
{
    return cartellaProgramma + QLatin1String(kCartella) + u'/';
}

QString nomeArchiviabile(const QString& nomeFile)
{
    QString nome = Testo::taglia(nomeFile);
    for (QChar& c : nome) {
        // Characters are replaced one for one, so the length does not change; this lets the caller
        // compare the result with kLunghezzaNome. For example "a\b.pdf" becomes "a_b.pdf".
        if (!Cp1252::rappresentabile(c) || c.category() == QChar::Other_Control || c == u'\\')
            c = u'_';
    }
    return nome;
}

QString percorsoSicuro(const QString& cartellaAllegati, const QString& nome)
{
    // Rejects an empty name, "." and "..", and any name with a slash, a backslash or a control
    // character.
    const bool nudo = !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..")
        && std::none_of(nome.begin(), nome.end(), [](QChar c) {
               return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
           });
    if (!nudo)
        return {};
    const QString percorso = cartellaAllegati + nome;
    const QFileInfo file(percorso);
    // A dangling link counts as a symlink, so it goes on to the check below; its canonical path is
    // empty there, and the name is rejected.
    if (!file.exists() && !file.isSymLink())
        return percorso; // the desktop says it is missing
    // A link inside the folder must not lead out of it either.
    const QString dentro = QFileInfo(cartellaAllegati).canonicalFilePath();
    const QString reale = file.canonicalFilePath();
    // The appended "/" stops a neighbouring folder that starts with the same text, such as
    // ".../Documenti_Allegati2/x", from passing.
    if (dentro.isEmpty() || reale.isEmpty() || !reale.startsWith(dentro + u'/'))
        return {};
    return percorso;
}

Copia copia(const QString& origine, const QString& cartellaAllegati, const QString& nome,
    const std::function<bool()>& sovrascrivere)
{
    if (nome.isEmpty() || !QDir().mkpath(cartellaAllegati))
        return Copia::Fallito;
    const QString bersaglio = cartellaAllegati + nome;
    const QFileInfo esistente(bersaglio);
    if (esistente.exists()) {
        // Choosing the stored file itself is detected through the canonical paths.
        if (esistente.canonicalFilePath() == QFileInfo(origine).canonicalFilePath())
            return Copia::Copiato;
        if (!sovrascrivere())
            return Copia::Rinunciato;
    }

    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly))
        return Copia::Fallito;
    FileSostitutivo copia(bersaglio);
    if (!copia.apri())
        return Copia::Fallito;
    for (;;) {
        const QByteArray blocco = sorgente.read(1 << 20);
        if (blocco.isEmpty()) {
            // An empty block means either end of file or a read error; error() tells the two
            // apart.
            if (sorgente.error() != QFileDevice::NoError)
                return Copia::Fallito; // the unconfirmed copy is removed
            break;
        }
        if (!copia.scrivi(blocco))
            return Copia::Fallito;
    }
    return copia.conferma() ? Copia::Copiato : Copia::Fallito;
}

} // namespace Allegati
