# Runs `cmake --install` into PREFIX and checks that the programs, their
# manual pages, the desktop entry, the AppStream metainfo and the hicolor
# icons land where desktops and man(1) look.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(id org.quillmoor.Quillmoor)
set(expected
  bin/quillmoor
  bin/quillmoor-engine
  share/man/man6/quillmoor.6
  share/man/man6/quillmoor-engine.6
  share/applications/${id}.desktop
  share/metainfo/${id}.metainfo.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/${id}.desktop desktop)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=quillmoor" "Icon=${id}")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()

file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
foreach(tag "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
        "<binary>quillmoor</binary>" "<content_rating" "<releases>")
  string(FIND "${metainfo}" "${tag}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "metainfo lacks ${tag}")
  endif()
endforeach()

# The desktop entry and the metainfo speak each of the window's languages.
string(REPLACE "," ";" languages "${LANGUAGES}")
list(REMOVE_ITEM languages en)
if(NOT languages)
  message(FATAL_ERROR "no languages given")
endif()
foreach(language ${languages})
  foreach(key Name GenericName Comment Keywords)
    if(NOT desktop MATCHES "\n${key}\\[${language}\\]=[^\n]+")
      message(FATAL_ERROR "desktop entry lacks ${key}[${language}]")
    endif()
  endforeach()
  foreach(tag "<summary xml:lang=\"${language}\">" "<p xml:lang=\"${language}\">")
    string(FIND "${metainfo}" "${tag}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "metainfo lacks ${tag}")
    endif()
  endforeach()
endforeach()

foreach(size 16 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${id}.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex_size "${hex_size}")
  string(LENGTH "${hex_size}" digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  set(want "${zeros}${hex_size}${zeros}${hex_size}")
  if(NOT dimensions STREQUAL want)
    message(FATAL_ERROR "icon ${size}x${size} has dimensions ${dimensions}")
  endif()
endforeach()
