// A second workstation for the tests: it repeats one save, each time a whole user action of
// its own (open, write, close), as the program does.
//
//   postazione [--limite BYTE] accoda FILE TAG N       appends N records
//   postazione [--limite BYTE] sovrascrivi FILE TAG N  overwrites N records, spread over the file
//   postazione [--limite BYTE] ini FILE TAG N          rewrites every key of an INI file N times
//
// Record i carries "TAG i" in its first field and in its last; a file named Anagrafica.pro
// gets debtors, any other notes. INI version i sets the kChiaviIni keys of section [Prova] all
// to "TAG i" and a filler, so a torn file shows as keys that disagree.
// --limite keeps every file from growing past BYTE bytes, as a full disk does: the write fails
// with EFBIG instead of the process being stopped by SIGXFSZ.
// Exit status: 0 done, 1 a save failed (the reason on stderr), 2 wrong arguments.
#include "app/ini.h"
#include "archive/archivi.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int kChiaviIni = 40;

template <typename Record>
Record record(QString Record::*primo, QString Record::*ultimo, const QString& testo)
{
    Record r;
    r.*primo = testo;
    r.*ultimo = testo;
    return r;
}

template <typename Record, QByteArray (*Codifica)(const Record&),
    Record (*Decodifica)(QByteArrayView)>
void scriviRecord(const QString& percorso, int lunghezza, bool accoda, const QString& tag,
    int quanti, QString Record::*primo, QString Record::*ultimo)
{
    for (int i = 1; i <= quanti; ++i) {
        Archivio<Record, Codifica, Decodifica> archivio(percorso, lunghezza);
        const Record r = record(primo, ultimo, QStringLiteral("%1 %2").arg(tag).arg(i));
        if (accoda) {
            archivio.accoda(r);
        } else if (const qint64 conta = archivio.conta(); conta > 0) {
            archivio.sovrascrivi((qint64(i) * 7919) % conta + 1, r);
        }
    }
}

void scriviIni(const QString& percorso, const QString& tag, int quanti)
{
    const QString riempitivo(120, u'x');
    for (int i = 1; i <= quanti; ++i) {
        FileIni ini(percorso);
        for (int k = 1; k <= kChiaviIni; ++k)
            ini.imposta(QStringLiteral("Prova"), QStringLiteral("Chiave %1").arg(k),
                QStringLiteral("%1 %2 %3").arg(tag).arg(i).arg(riempitivo));
        ini.salva();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList argomenti = app.arguments().mid(1);
    if (argomenti.size() == 6 && argomenti[0] == QLatin1String("--limite")) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = {};
        limite.rlim_cur = limite.rlim_max = argomenti[1].toULongLong();
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            return 2;
        argomenti = argomenti.mid(2);
    }
    if (argomenti.size() != 4)
        return 2;
    const QString& azione = argomenti[0];
    const QString& percorso = argomenti[1];
    const QString& tag = argomenti[2];
    const int quanti = argomenti[3].toInt();
    try {
        if (azione == QLatin1String("ini")) {
            scriviIni(percorso, tag, quanti);
        } else if (azione == QLatin1String("accoda") || azione == QLatin1String("sovrascrivi")) {
            const bool accoda = azione == QLatin1String("accoda");
            if (QFileInfo(percorso).fileName() == QLatin1String(kFileAnagrafica))
                scriviRecord<TAnagrafica, codifica, decodificaAnagrafica>(percorso,
                    kLunghezzaAnagrafica, accoda, tag, quanti, &TAnagrafica::Nome,
                    &TAnagrafica::Desc03);
            else
                scriviRecord<TCambiale, codifica, decodificaCambiale>(percorso, kLunghezzaCambiale,
                    accoda, tag, quanti, &TCambiale::Luogo, &TCambiale::Desc03);
        } else {
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
