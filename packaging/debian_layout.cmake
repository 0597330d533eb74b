# Run by CPack on the staged files before it packs them.
set(prefix "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${prefix}/bin")
  message(FATAL_ERROR "no programs staged in ${prefix}/bin")
endif()

# Debian installs games into /usr/games. The install rules keep bin/ so that
# `cmake --install --prefix ~/.local` puts the programs on the user's PATH.
file(RENAME "${prefix}/bin" "${prefix}/games")

# CPack's strip keeps the compiler's notes, which Debian's packages drop.
file(GLOB programs "${prefix}/games/*")
execute_process(COMMAND ${CPACK_QUILLMOOR_STRIP} --remove-section=.comment --remove-section=.note
                        ${programs}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CPACK_QUILLMOOR_STRIP} failed on ${programs}")
endif()
