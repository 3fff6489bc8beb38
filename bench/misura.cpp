/*
 * Timing helpers shared by the benchmarks. Both median functions sort their samples and take the
 * element at index size/2, which is the upper middle value when the count is even. volte must be
 * at least 1, or an empty vector would be indexed.
 */
#include "misura.h"

#include <QElapsedTimer>
#include <QFile>

#include <time.h>

#include <algorithm>
#include <vector>

namespace Misura {

double mediana(int volte, const std::function<void()>& lavoro)
{
    std::vector<double> ms;
    for (int i = 0; i < volte; ++i) {
        QElapsedTimer orologio;
        orologio.start();
        lavoro();
        ms.push_back(orologio.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

Tempi medianaConCpu(int volte, const std::function<void()>& lavoro)
{
    std::vector<double> ms, msCpu;
    for (int i = 0; i < volte; ++i) {
        timespec inizio {}, fine {};
        // The processor clock is read around the same call as the wall timer. The two lists are
        // sorted separately, so the two medians may come from different runs.
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &inizio);
        QElapsedTimer orologio;
        orologio.start();
        lavoro();
        ms.push_back(orologio.nsecsElapsed() / 1e6);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &fine);
        msCpu.push_back(
            (fine.tv_sec - inizio.tv_sec) * 1e3 + (fine.tv_nsec - inizio.tv_nsec) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(msCpu.begin(), msCpu.end());
    return { ms[ms.size() / 2], msCpu[msCpu.size() / 2] };
}

void leggiTutto(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot read the archive");
    // A 128 KiB buffer. Unbuffered avoids a second copy through QFile's own buffer. The loop stops
    // when read returns 0 at the end or -1 on an error.
    QByteArray blocco(1 << 17, Qt::Uninitialized);
    while (file.read(blocco.data(), blocco.size()) > 0) { }
}

} // namespace Misura
