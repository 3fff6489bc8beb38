#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder and starts Tirvanto.
# The program folder (default: Tirvanto/ beside this checkout's sources, or $TIRVANTO_CARTELLA)
# holds the executable and everything the program stores; a rebuild never replaces the
# archives, the settings or the password store already there.
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"

CARTELLA=${TIRVANTO_CARTELLA:-$RADICE/Tirvanto}
installa_mancanti
compila "$RADICE/build-release" -DCMAKE_BUILD_TYPE=Release -DTIRVANTO_CARTELLA="$CARTELLA"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MSG

Tirvanto è pronto in $CARTELLA, ma qui non c'è uno schermo su cui aprirlo
(né DISPLAY né WAYLAND_DISPLAY sono impostati).
Avvialo da una sessione grafica:   $CARTELLA/tirvanto
oppure in uno schermo virtuale:     xvfb-run -a $CARTELLA/tirvanto
MSG
    exit 1
fi
exec "$CARTELLA/tirvanto"
