#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, checks the formatting and runs
# every test headless, then once more under AddressSanitizer and UBSan.
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"

installa_mancanti clang libclang-rt-14-dev
localizzazione_italiana

echo "== formato del codice"
cd "$RADICE"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== piani delle cartelle"
python3 "$RADICE/scripts/piani.py" >/dev/null

echo "== compilazione e prove"
compila "$RADICE/build-prove" -DCMAKE_BUILD_TYPE=Debug -DTIRVANTO_WERROR=ON
(cd "$RADICE/build-prove" && ctest --output-on-failure --parallel "$(nproc)")

# Once more under the locale of every user of the program: a number written the Italian way
# where a file wants it the C way shows up here. Only the tests' environment changes.
echo "== prove sotto it_IT.UTF-8"
cmake "$RADICE/build-prove" -DTIRVANTO_LOCALE_PROVE=it_IT.UTF-8 >/dev/null
(cd "$RADICE/build-prove" && ctest --output-on-failure --parallel "$(nproc)")
cmake "$RADICE/build-prove" -DTIRVANTO_LOCALE_PROVE=C.UTF-8 >/dev/null

if [ "${TIRVANTO_SENZA_SANITIZER:-}" != 1 ]; then
    # With clang: its UBSan catches signed overflows that GCC folds away. The same round builds
    # the fuzz targets of the file readers; CTest runs each for a fixed number of inputs.
    echo "== prove con AddressSanitizer e UBSan (clang), fuzzing compreso"
    compila "$RADICE/build-sanitizer" -DCMAKE_BUILD_TYPE=Debug -DTIRVANTO_WERROR=ON \
        -DTIRVANTO_SANITIZE=ON -DTIRVANTO_FUZZ=ON -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++
    (cd "$RADICE/build-sanitizer" && ASAN_OPTIONS=detect_leaks=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure)
fi
