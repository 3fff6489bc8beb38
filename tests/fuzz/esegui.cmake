# Runs one fuzz target for PASSI inputs, seeded with SEME, from its seed corpus CORPUS. New
# inputs it finds go to a fresh folder under LAVORO, so the corpus in the repository is only
# read; a failing input is written to LAVORO as crash-*, leak-* or timeout-*, to be added to
# the corpus once mended.
file(REMOVE_RECURSE "${LAVORO}")
file(MAKE_DIRECTORY "${LAVORO}/nuovi")
execute_process(
    COMMAND "${PROGRAMMA}" -runs=${PASSI} -seed=${SEME} -max_len=${LUNGHEZZA} -timeout=10
            -print_final_stats=1 "-artifact_prefix=${LAVORO}/" "${LAVORO}/nuovi" "${CORPUS}"
    RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
    message(FATAL_ERROR "${PROGRAMMA} failed (${esito}): see ${LAVORO}")
endif()
