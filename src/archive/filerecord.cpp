#include "archive/filerecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

std::chrono::milliseconds g_limiteAttesa = std::chrono::seconds(5);
std::function<void(bool)> g_avvisoAttesa;

// An exclusive POSIX record lock over the whole file, held for the object's lifetime.
// fcntl locks are honoured across NFS and SMB mounts, unlike flock on older kernels. Another
// workstation holds the lock only for the moment of its own write; a lock held longer (a
// stale one on a network share) is given up after a bounded wait, so the program never
// freezes on it.
class BloccoEsclusivo
{
public:
    explicit BloccoEsclusivo(int fd)
        : m_fd(fd)
    {
        struct flock blocco = {};
        blocco.l_type = F_WRLCK;
        blocco.l_whence = SEEK_SET;
        const auto scadenza = std::chrono::steady_clock::now() + g_limiteAttesa;
        bool inAttesa = false;
        for (;;) {
            if (::fcntl(m_fd, F_SETLK, &blocco) == 0) {
                m_preso = true;
                break;
            }
            if (errno != EINTR && errno != EACCES && errno != EAGAIN)
                break;
            if (errno != EINTR) {
                if (std::chrono::steady_clock::now() >= scadenza)
                    break;
                if (!inAttesa && g_avvisoAttesa)
                    g_avvisoAttesa(true);
                inAttesa = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (inAttesa && g_avvisoAttesa)
            g_avvisoAttesa(false);
    }
    ~BloccoEsclusivo()
    {
        if (!m_preso)
            return;
        struct flock blocco = {};
        blocco.l_type = F_UNLCK;
        blocco.l_whence = SEEK_SET;
        ::fcntl(m_fd, F_SETLK, &blocco);
    }
    BloccoEsclusivo(const BloccoEsclusivo&) = delete;
    BloccoEsclusivo& operator=(const BloccoEsclusivo&) = delete;

    bool preso() const { return m_preso; }

private:
    int m_fd;
    bool m_preso = false;
};

// About 128 KB a read: the block stays in the processor's cache from the kernel's copy to the
// decoding of its records. Blocks of 256 notes (837 KB) made the copy itself a third slower
// than reading the file as `cat` does.
constexpr qint64 kRecordPerLettura = 40;

} // namespace

FileRecord::FileRecord(const QString& percorso, int lunghezzaRecord)
    : m_file(percorso)
    , m_lunghezza(lunghezzaRecord)
{
    // ReadWrite creates a missing file and never truncates an existing one.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fallisci("apertura");
}

FileRecord::~FileRecord() = default;

void FileRecord::impostaAttesaBlocco(
    std::chrono::milliseconds limite, std::function<void(bool)> avviso)
{
    g_limiteAttesa = limite;
    g_avvisoAttesa = std::move(avviso);
}

qint64 FileRecord::conta() const
{
    return dimensione() / m_lunghezza;
}

qint64 FileRecord::dimensione() const
{
    // QFile::size() reads a failed stat as 0 bytes, and an append would then land on record 1.
    struct stat stato;
    if (::fstat(m_file.handle(), &stato) != 0)
        fallisci("lettura della dimensione");
    return stato.st_size;
}

QByteArray FileRecord::leggi(qint64 posizione)
{
    if (posizione < 1 || posizione > conta())
        fallisci("posizione fuori archivio");
    if (!m_file.seek((posizione - 1) * m_lunghezza))
        fallisci("posizionamento");
    QByteArray record = m_file.read(m_lunghezza);
    if (record.size() != m_lunghezza)
        fallisci("lettura");
    return record;
}

void FileRecord::perOgni(const std::function<bool(qint64, QByteArrayView)>& visita)
{
    if (!m_file.seek(0))
        fallisci("posizionamento");
    qint64 posizione = 0;
    // One buffer for the whole pass: a fresh block per read would fault in new pages each time.
    QByteArray blocco(kRecordPerLettura * m_lunghezza, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = m_file.read(blocco.data(), blocco.size());
        if (letti < 0)
            fallisci("lettura");
        const QByteArrayView dati(blocco.constData(), letti);
        const qint64 interi = letti / m_lunghezza;
        for (qint64 i = 0; i < interi; ++i) {
            if (!visita(++posizione, dati.sliced(i * m_lunghezza, m_lunghezza)))
                return;
        }
        if (letti < blocco.size())
            return;
    }
}

void FileRecord::sovrascrivi(qint64 posizione, QByteArrayView record)
{
    BloccoEsclusivo blocco(m_file.handle());
    if (!blocco.preso())
        fallisci("blocco");
    if (posizione < 1 || posizione > conta())
        fallisci("posizione fuori archivio");
    scriviA(posizione - 1, record);
}

void FileRecord::modifica(qint64 posizione, const std::function<QByteArray(QByteArray)>& cambia)
{
    BloccoEsclusivo blocco(m_file.handle());
    if (!blocco.preso())
        fallisci("blocco");
    if (posizione < 1 || posizione > conta())
        fallisci("posizione fuori archivio");
    const QByteArray nuovo = cambia(leggi(posizione));
    if (nuovo.size() != m_lunghezza)
        fallisci("record di lunghezza errata");
    scriviA(posizione - 1, nuovo);
}

qint64 FileRecord::accoda(QByteArrayView record)
{
    BloccoEsclusivo blocco(m_file.handle());
    if (!blocco.preso())
        fallisci("blocco");
    const qint64 prima = dimensione();
    const qint64 indice = prima / m_lunghezza;
    try {
        scriviA(indice, record);
    } catch (const ErroreArchivio&) {
        // A full disk leaves part of the record behind, and a failed sync a whole one the user
        // is told was not saved (saving again would store it twice): the file goes back to the
        // size it had. Still under the lock, so no other workstation's record is cut off.
        int esito;
        do {
            esito = ::ftruncate(m_file.handle(), prima);
        } while (esito == -1 && errno == EINTR);
        throw;
    }
    return indice + 1;
}

qint64 FileRecord::accodaTutti(const std::vector<QByteArray>& records)
{
    QByteArray serie;
    for (const QByteArray& record : records) {
        if (record.size() != m_lunghezza)
            fallisci("lunghezza del record");
        serie += record;
    }
    BloccoEsclusivo blocco(m_file.handle());
    if (!blocco.preso())
        fallisci("blocco");
    const qint64 primo = conta();
    if (!m_file.seek(primo * m_lunghezza)
        || m_file.write(serie.constData(), serie.size()) != serie.size() || !m_file.flush()
        || ::fsync(m_file.handle()) != 0) {
        // Nothing of the series stays: the file ends again after its last whole record.
        m_file.resize(primo * m_lunghezza);
        fallisci("scrittura");
    }
    return primo + 1;
}

qint64 FileRecord::sovrascriviEAccoda(
    qint64 posizione, QByteArrayView record, const std::vector<QByteArray>& seguenti)
{
    QByteArray serie;
    for (const QByteArray& r : seguenti) {
        if (r.size() != m_lunghezza)
            fallisci("lunghezza del record");
        serie += r;
    }
    if (record.size() != m_lunghezza)
        fallisci("lunghezza del record");
    BloccoEsclusivo blocco(m_file.handle());
    if (!blocco.preso())
        fallisci("blocco");
    if (posizione < 1 || posizione > conta())
        fallisci("posizione fuori archivio");
    const qint64 primo = conta();
    const QByteArray originale = leggi(posizione);
    const auto scrivi = [this](qint64 da, const char* dati, qint64 quanti) {
        return m_file.seek(da) && m_file.write(dati, quanti) == quanti && m_file.flush()
            && ::fsync(m_file.handle()) == 0;
    };
    // The new records first: until the last step the stored note is as it was.
    if (!scrivi(primo * m_lunghezza, serie.constData(), serie.size())) {
        m_file.resize(primo * m_lunghezza);
        fallisci("scrittura");
    }
    if (!scrivi((posizione - 1) * m_lunghezza, record.data(), record.size())) {
        scrivi((posizione - 1) * m_lunghezza, originale.constData(), originale.size());
        m_file.resize(primo * m_lunghezza);
        fallisci("scrittura");
    }
    return primo + 1;
}

void FileRecord::scriviA(qint64 indice, QByteArrayView record)
{
    if (record.size() != m_lunghezza)
        fallisci("lunghezza del record");
    if (!m_file.seek(indice * m_lunghezza))
        fallisci("posizionamento");
    if (m_file.write(record.data(), record.size()) != record.size())
        fallisci("scrittura");
    if (!m_file.flush() || ::fsync(m_file.handle()) != 0)
        fallisci("sincronizzazione");
}

void FileRecord::fallisci(const char* cosa) const
{
    throw ErroreArchivio(QStringLiteral("%1: %2 (%3)")
                             .arg(m_file.fileName(), QLatin1String(cosa), m_file.errorString())
                             .toStdString());
}
