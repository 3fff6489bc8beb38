#pragma once

#include <QString>

#include <functional>

// What every benchmark measures alike: a median time and the plain read of a whole file.
namespace Misura {

/** The median wall time of `volte` runs of `lavoro`, in milliseconds. */
double mediana(int volte, const std::function<void()>& lavoro);

/** Reads `percorso` start to end in 128 KiB blocks, as cat does; the baseline of every scan. */
void leggiTutto(const QString& percorso);

} // namespace Misura
