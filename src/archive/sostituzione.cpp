/*
 * Replaces a file with a whole new one through a temporary copy in the same folder. apri creates
 * the copy, or, when allowed and no copy can be created, opens the target itself. scrivi or
 * dispositivo fill the copy, or cedi hands its path to a library. conferma then flushes and syncs
 * it, gives it the old permissions, renames it over the target and syncs the folder. Each failure
 * stores its text through fallisci and returns false, and the destructor removes a copy that was
 * not confirmed. rimuoviAbbandonati is separate: it sweeps stale copies by name and age.
 */
#include "archive/sostituzione.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr char kPrefisso[] = "~tirvanto-";
constexpr char kSuffisso[] = ".tmp";

QString testoErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The permissions a new file gets from the user's umask.
mode_t permessiUsuali()
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // umask of 022 the result is 0644.
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

bool sincronizzaCartella(const QString& cartella)
{
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // The descriptor is closed whichever way the sync went.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync one
    ::close(fd);
    return ok;
}

} // namespace

FileSostitutivo::FileSostitutivo(const QString& percorso)
    : m_percorso(QFileInfo(percorso).absoluteFilePath())
{
}

FileSostitutivo::~FileSostitutivo()
{
    // In direct mode the file is the target itself, so it is never removed. An empty name means
    // apri failed or was never called.
    if (!m_confermato && !m_diretta && !m_file.fileName().isEmpty()) {
        m_file.close();
        QFile::remove(m_file.fileName());
    }
}

QString FileSostitutivo::modelloProvvisori()
{
    return QLatin1String(kPrefisso) + QStringLiteral("??????") + QLatin1String(kSuffisso);
}

bool FileSostitutivo::fallisci(const QString& cosa)
{
    // QFile's own error is preferred; errno gives the reason for the raw POSIX calls (fsync,
    // fchmod, rename), which QFile does not record.
    const QString motivo =
        m_file.error() != QFileDevice::NoError ? m_file.errorString() : testoErrno();
    m_errore = cosa + QStringLiteral(" di ") + m_percorso + QStringLiteral(": ") + motivo;
    return false;
}

bool FileSostitutivo::apri()
{
    const QString cartella = QFileInfo(m_percorso).absolutePath();
    // The six X are replaced with a unique suffix, so the name's length does not depend on the
    // target's; modelloProvvisori and rimuoviAbbandonati describe the same prefix and suffix.
    QTemporaryFile provvisorio(cartella + u'/' + QLatin1String(kPrefisso) + QStringLiteral("XXXXXX")
        + QLatin1String(kSuffisso));
    // With auto-removal off, the copy outlives the QTemporaryFile and is reopened through m_file.
    // From then on only the destructor removes it, or the rename replaces the target with it.
    provvisorio.setAutoRemove(false);
    if (provvisorio.open()) {
        const QString nome = provvisorio.fileName();
        provvisorio.close();
        m_file.setFileName(nome);
        // On failure the empty copy is removed and the name cleared, so neither the destructor nor
        // conferma sees a copy.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        QFile::remove(nome);
        m_file.setFileName(QString());
        return fallisci(QStringLiteral("apertura della copia provvisoria"));
    }
    // Direct writing is the fallback only when no temporary copy can be created at all, not when
    // one was created but could not be reopened. ExistingOnly keeps this mode from ever creating
    // the target.
    if (m_direttaConsentita && QFileInfo(m_percorso).isWritable()) {
        m_diretta = true;
        m_file.setFileName(m_percorso);
        // ReadWrite does not truncate: the old content stays until the new one is written over
        // it, and conferma() cuts what is left beyond.
        if (m_file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            return true;
        return fallisci(QStringLiteral("apertura"));
    }
    m_errore = QStringLiteral("creazione della copia provvisoria di ") + m_percorso
        + QStringLiteral(": ") + provvisorio.errorString();
    return false;
}

bool FileSostitutivo::scrivi(QByteArrayView dati)
{
    if (m_file.write(dati.data(), dati.size()) != dati.size())
        return fallisci(QStringLiteral("scrittura"));
    return true;
}

QString FileSostitutivo::cedi()
{
    m_file.close();
    m_ceduto = true;
    return m_file.fileName();
}

bool FileSostitutivo::conferma()
{
    if (m_file.fileName().isEmpty())
        return fallisci(QStringLiteral("scrittura"));
    // After cedi the copy was closed and written by the library; it is reopened only to get a
    // handle for the flush, the sync and the permissions.
    if (m_ceduto && !m_file.open(QIODevice::ReadOnly))
        return fallisci(QStringLiteral("riapertura della copia provvisoria"));
    if (m_diretta) {
        // Written from the start over the old content: cut what is left of it.
        if (!m_file.flush() || !m_file.resize(m_file.pos()))
            return fallisci(QStringLiteral("scrittura"));
    }
    if (!m_file.flush())
        return fallisci(QStringLiteral("scrittura"));
    if (::fsync(m_file.handle()) != 0)
        return fallisci(QStringLiteral("sincronizzazione"));
    if (m_diretta) {
        m_file.close();
        m_confermato = true;
        return true;
    }

    // The new file is for every workstation sharing the folder, like the one it replaces.
    struct stat vecchio;
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits. With no target yet, the umask rule applies.
    const mode_t permessi = ::stat(QFile::encodeName(m_percorso).constData(), &vecchio) == 0
        ? (vecchio.st_mode & 07777)
        : permessiUsuali();
    if (::fchmod(m_file.handle(), permessi) != 0)
        return fallisci(QStringLiteral("permessi"));
    m_file.close();
    // A rename within one folder replaces the target in a single step, so readers see either the
    // old file or the new one.
    if (::rename(QFile::encodeName(m_file.fileName()).constData(),
            QFile::encodeName(m_percorso).constData())
        != 0)
        return fallisci(QStringLiteral("sostituzione"));
    // The rename has succeeded, so the result is true even if the folder sync below fails.
    m_confermato = true;
    // The rename itself reaches the disk only with its folder.
    sincronizzaCartella(QFileInfo(m_percorso).absolutePath());
    return true;
}

QStringList FileSostitutivo::rimuoviAbbandonati(
    const QString& cartella, const QStringList& nomiNoti, std::chrono::seconds eta)
{
    // The names are escaped and only the six-character classes stay as patterns. Anchoring makes a
    // file name match whole, so a longer name that merely contains one is kept.
    QStringList modelli { QLatin1String(kPrefisso) + QStringLiteral("[A-Za-z0-9]{6}")
        + QRegularExpression::escape(QLatin1String(kSuffisso)) };
    for (const QString& nome : nomiNoti)
        modelli << QRegularExpression::escape(nome) + QStringLiteral("\\.[A-Za-z0-9]{6}");
    const QRegularExpression provvisorio(QRegularExpression::anchoredPattern(modelli.join(u'|')));
    // With the default ten minutes, a copy modified three minutes ago is kept and one modified an
    // hour ago is removed.
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-eta.count());

    QStringList rimossi;
    // Hidden files are listed too, so a known name that starts with a dot is not skipped.
    const QFileInfoList voci = QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& voce : voci) {
        if (!provvisorio.match(voce.fileName()).hasMatch() || voce.lastModified() > limite)
            continue;
        // A file that cannot be removed is simply left out of the list; the sweep goes on.
        if (QFile::remove(voce.absoluteFilePath()))
            rimossi << voce.fileName();
    }
    return rimossi;
}
