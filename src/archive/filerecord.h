#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

// Any failure to open, read or write a record file. Each user action catches it and shows
// the archive message; what() is for developers only.
class ErroreArchivio : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A headerless file of fixed-length records, addressed by 1-based position. The file is
// opened (or created empty) by the constructor and closed by the destructor, so one object
// lives for one user action. Every write is flushed and synced before it returns.
class FileRecord
{
public:
    /** Opens `percorso` for reading and writing, creating it empty when missing; a file that
     *  exists but cannot be opened for writing throws and is left untouched. */
    FileRecord(const QString& percorso, int lunghezzaRecord);
    ~FileRecord();
    FileRecord(const FileRecord&) = delete;

    /** How long a write waits for another workstation's lock before it fails (5 seconds
     *  unless set), and what to call with true when the wait begins and with false when it
     *  ends (the program shows the wait cursor). */
    static void impostaAttesaBlocco(
        std::chrono::milliseconds limite, std::function<void(bool)> avviso = {});
    FileRecord& operator=(const FileRecord&) = delete;

    /** Whole records in the file; a partial record at the end does not count. */
    qint64 conta() const;

    /** The record at `posizione` (1 ≤ posizione ≤ conta()). */
    QByteArray leggi(qint64 posizione);

    /** Calls `visita(posizione, record)` for every whole record from the first; `visita`
     *  returns false to stop early. */
    void perOgni(const std::function<bool(qint64, QByteArrayView)>& visita);

    /** Writes `record` over the record at `posizione` (1 ≤ posizione ≤ conta()). */
    void sovrascrivi(qint64 posizione, QByteArrayView record);

    /** Reads the record at `posizione`, passes it to `cambia` and writes what it returns back,
     *  all under the lock, so no other workstation writes that record in between. */
    void modifica(qint64 posizione, const std::function<QByteArray(QByteArray)>& cambia);

    /** Writes `record` after the last whole record and returns its position. The file is
     *  locked exclusively from the count to the sync, so two workstations appending at
     *  once each get a position of their own. When the write or the sync fails the file is
     *  cut back to the length it had, so nothing of the failed record stays behind. */
    qint64 accoda(QByteArrayView record);

    /** Writes `records` one after the other after the last whole record, under one lock, so no
     *  other workstation's record lands among them; returns the first one's position. When a
     *  write fails the file is cut back to its whole records as before: all or nothing. */
    qint64 accodaTutti(const std::vector<QByteArray>& records);

    /** Writes `record` over the record at `posizione` and `seguenti` after the last whole
     *  record, under one lock; returns the position of the first of `seguenti`. All or
     *  nothing: when a write fails the record at `posizione` is written back as it was and the
     *  file cut back to its whole records as before. */
    qint64 sovrascriviEAccoda(
        qint64 posizione, QByteArrayView record, const std::vector<QByteArray>& seguenti);

private:
    qint64 dimensione() const;
    void scriviA(qint64 indice, QByteArrayView record);
    [[noreturn]] void fallisci(const char* cosa) const;

    QFile m_file;
    int m_lunghezza;
};

/** Typed access to one of the two archives, by record type. */
template <typename Record, QByteArray (*Codifica)(const Record&),
    Record (*Decodifica)(QByteArrayView)>
class Archivio
{
public:
    using TipoRecord = Record;

    Archivio(const QString& percorso, int lunghezzaRecord)
        : m_file(percorso, lunghezzaRecord)
    {
    }

    qint64 conta() const { return m_file.conta(); }
    Record leggi(qint64 posizione) { return Decodifica(m_file.leggi(posizione)); }
    void sovrascrivi(qint64 posizione, const Record& r)
    {
        m_file.sovrascrivi(posizione, Codifica(r));
    }
    qint64 accoda(const Record& r) { return m_file.accoda(Codifica(r)); }
    /** As FileRecord::modifica, on the decoded record; returns the record as written. */
    Record modifica(qint64 posizione, const std::function<void(Record&)>& cambia)
    {
        Record scritto;
        m_file.modifica(posizione, [&](QByteArray byte) {
            scritto = Decodifica(byte);
            cambia(scritto);
            return Codifica(scritto);
        });
        return scritto;
    }
    qint64 accodaTutti(const std::vector<Record>& records)
    {
        std::vector<QByteArray> byte;
        byte.reserve(records.size());
        for (const Record& r : records)
            byte.push_back(Codifica(r));
        return m_file.accodaTutti(byte);
    }

    /** As FileRecord::sovrascriviEAccoda: the first record over `posizione`, the others
     *  appended; returns the position of the second. */
    qint64 sostituisciEAccoda(qint64 posizione, const std::vector<Record>& records)
    {
        std::vector<QByteArray> seguenti;
        for (std::size_t i = 1; i < records.size(); ++i)
            seguenti.push_back(Codifica(records[i]));
        return m_file.sovrascriviEAccoda(posizione, Codifica(records.front()), seguenti);
    }

    /** Every record in file order with its position; `visita` returns false to stop. */
    void perOgni(const std::function<bool(qint64, const Record&)>& visita)
    {
        m_file.perOgni([&](qint64 posizione, QByteArrayView byte) {
            return visita(posizione, Decodifica(byte));
        });
    }

    /** The same walk over the undecoded bytes, for scans that decode only a few fields. */
    void perOgniByte(const std::function<bool(qint64, QByteArrayView)>& visita)
    {
        m_file.perOgni(visita);
    }

private:
    FileRecord m_file;
};
