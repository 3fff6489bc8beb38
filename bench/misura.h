#pragma once

#include <QString>

#include <functional>

// What every benchmark measures alike: a median time and the plain read of a whole file.
namespace Misura {

/** The median wall time of `volte` runs of `lavoro`, in milliseconds. */
double mediana(int volte, const std::function<void()>& lavoro);

/** The median of `volte` runs, in wall time and in the process's processor time (user and
 *  system): on a machine shared with other work the second is what the code itself costs. */
struct Tempi
{
    double ms = 0;
    double msCpu = 0;
};
Tempi medianaConCpu(int volte, const std::function<void()>& lavoro);

/** Reads `percorso` start to end in 128 KiB blocks, as cat does; the baseline of every scan. */
void leggiTutto(const QString& percorso);

} // namespace Misura
