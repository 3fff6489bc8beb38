#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <chrono>

// Writes a file that takes the place of another (an attachment, an export, a settings file)
// so that the old one is replaced only by a whole new one. The new content goes to a temporary
// file beside the target, under a short name of the program's own; `conferma` flushes it,
// syncs it to the disk, gives it the permissions the replaced file had (or the user's usual
// ones) and renames it over the target. Every failure along the way is reported: a full disk
// leaves the old file as it was, never a cut one.
//
// QSaveFile is not enough: in Qt 6.4 its commit() ignores a failed flush of the last buffered
// block, and its temporary name (the target's name plus six characters) can exceed the
// system's limit on a name.
class FileSostitutivo
{
public:
    explicit FileSostitutivo(const QString& percorso);
    /** A temporary copy that was not confirmed is removed. */
    ~FileSostitutivo();
    FileSostitutivo(const FileSostitutivo&) = delete;
    FileSostitutivo& operator=(const FileSostitutivo&) = delete;

    /** When the folder refuses a new file but the target can be written, write the target in
     *  place (as the settings files always could be saved in a folder that is read-only). */
    void consentiScritturaDiretta() { m_direttaConsentita = true; }

    /** Creates the temporary copy; false with errore() set when it cannot. */
    bool apri();

    /** The open temporary copy, for writers that stream into a device. */
    QIODevice& dispositivo() { return m_file; }

    /** Appends `dati`; false with errore() set on a short write. */
    bool scrivi(QByteArrayView dati);

    /** For a library that writes the file by name: the temporary copy is closed and its path
     *  returned; the library writes there, and conferma() then syncs and renames it. */
    QString cedi();

    /** Flushes, syncs and puts the new file in place of the target; false with errore() set,
     *  and the target untouched, when any step fails. */
    bool conferma();

    QString errore() const { return m_errore; }

    /** How the program's temporary copies are named (a glob pattern). */
    static QString modelloProvvisori();

    /** Removes from `cartella` the temporary copies that a killed save or export left behind:
     *  the program's own and those of earlier versions for `nomiNoti` (the name plus six
     *  characters), when not modified for `eta` (another workstation sharing the folder may be
     *  writing one right now). Returns the names removed. */
    static QStringList rimuoviAbbandonati(const QString& cartella, const QStringList& nomiNoti,
        std::chrono::seconds eta = std::chrono::minutes(10));

private:
    bool fallisci(const QString& cosa);

    QString m_percorso;
    QFile m_file;
    bool m_direttaConsentita = false;
    bool m_diretta = false;
    bool m_ceduto = false;
    bool m_confermato = false;
    QString m_errore;
};
