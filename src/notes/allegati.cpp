/*
 * Keeps attachments in a folder under the program folder. It builds that folder's path, turns a
 * file name into one whose characters can all be represented in Windows-1252, and copies a file
 * into the folder under a given name. The copy asks before overwriting and returns a result code.
 */
#include "notes/allegati.h"

#include "archive/cp1252.h"
#include "archive/testo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Allegati {

QString cartella(const QString& cartellaProgramma)
{
    // kCartella is appended as it is, so cartellaProgramma is expected to end with a separator;
    // the result ends with '/', ready for a file name.
    return cartellaProgramma + QLatin1String(kCartella) + u'/';
}

QString nomeArchiviabile(const QString& nomeFile)
{
    QString nome = Testo::taglia(nomeFile);
    for (QChar& c : nome) {
        if (!Cp1252::rappresentabile(c))
            c = u'_';
    }
    return nome;
}

Esito copia(const QString& origine, const QString& cartellaAllegati, const QString& nome,
    const std::function<bool()>& sovrascrivere)
{
    if (nome.isEmpty() || !QDir().mkpath(cartellaAllegati))
        return Esito::Fallito;
    const QString bersaglio = cartellaAllegati + nome;
    const QFileInfo esistente(bersaglio);
    if (esistente.exists()) {
        // Copying a file onto itself is reported as done, without touching the file and without
        // the overwrite question.
        if (esistente.canonicalFilePath() == QFileInfo(origine).canonicalFilePath())
            return Esito::Copiato;
        if (!sovrascrivere())
            return Esito::Rinunciato;
    }

    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly))
        return Esito::Fallito;
    QSaveFile copia(bersaglio);
    if (!copia.open(QIODevice::WriteOnly))
        return Esito::Fallito;
    for (;;) {
        // Read in blocks of 1 MiB, so a large file is never held in memory all at once.
        const QByteArray blocco = sorgente.read(1 << 20);
        if (blocco.isEmpty()) {
            if (sorgente.error() != QFileDevice::NoError)
                return Esito::Fallito; // QSaveFile discards what it wrote
            break;
        }
        if (copia.write(blocco) != blocco.size())
            return Esito::Fallito;
    }
    // Only commit replaces the target, so any earlier return leaves an existing file as it was.
    return copia.commit() ? Esito::Copiato : Esito::Fallito;
}

} // namespace Allegati
