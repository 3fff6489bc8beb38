# Shared by avvia.sh and verifica.sh: installs what is missing and builds.
set -euo pipefail

RADICE=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PACCHETTI=(cmake ninja-build g++ git qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
    fonts-liberation fonts-dejavu-core poppler-utils clang-format xvfb xauth pkgconf
    libxlsxwriter-dev python3-openpyxl libqt6sql6-sqlite xdg-utils)

installa_mancanti() {
    local mancanti=() p
    for p in "${PACCHETTI[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
            || mancanti+=("$p")
    done
    [ ${#mancanti[@]} -eq 0 ] && return 0
    echo "Installo: ${mancanti[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${mancanti[@]}" >/dev/null
}

# The users' own locale, for the test round that runs under it.
localizzazione_italiana() {
    locale -a 2>/dev/null | grep -qix 'it_IT.utf8' && return 0
    installa_mancanti locales
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
}

# compila CARTELLA_BUILD [opzioni cmake...]
compila() {
    local build=$1
    shift
    cmake -S "$RADICE" -B "$build" -G Ninja "$@" >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}
