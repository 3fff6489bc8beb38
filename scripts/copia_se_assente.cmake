# cmake -DORIGINE=... -DDESTINAZIONE=... -P copia_se_assente.cmake
if(NOT EXISTS "${DESTINAZIONE}")
    file(COPY_FILE "${ORIGINE}" "${DESTINAZIONE}")
endif()
