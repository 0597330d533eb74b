# Runs `cpack -G DEB` on BUILD_DIR into SCRATCH and checks the package: its
# control fields and library dependencies, its exact file list, its desktop
# entry (with desktop-file-validate where it is installed), its manual pages
# and changelog, and that its programs are stripped and run.
if(NOT DPKG_DEB)
  message("dpkg-deb not found; skipped: the Debian package cannot be checked")
  return()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(require text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no match for ${pattern} in:\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
run(${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH})
file(GLOB packages ${SCRATCH}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()
run(${DPKG} --print-architecture)
string(STRIP "${out}" arch)
set(package ${SCRATCH}/quillmoor_${VERSION}_${arch}.deb)
if(NOT packages STREQUAL package)
  message(FATAL_ERROR "package named ${packages}, expected ${package}")
endif()

# Control fields.
run(${DPKG_DEB} --field ${package} Package Version Architecture Section Maintainer Depends)
set(control "${out}")
string(REPLACE "." "\\." version_regex "${VERSION}")
require("${control}" "\nVersion: ${version_regex}\n" "version")
require("${control}" "^Package: quillmoor\n" "package name")
require("${control}" "\nArchitecture: ${arch}\n" "architecture")
require("${control}" "\nSection: games\n" "section")
require("${control}" "\nMaintainer: [^\n<]+ <${CONTACT}>\n" "maintainer")
string(REGEX MATCH "\nDepends: [^\n]*" depends "${control}")
# Found by dpkg-shlibdeps, which writes each with the lowest version needed.
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6)
  require("${depends}" "[ ,]${library} \\(>= [^)]+\\)" "dependency on ${library}")
endforeach()
foreach(runtime qt6-qpa-plugins fonts-liberation)
  require("${depends}" "[ ,]${runtime}(,|$)" "dependency on ${runtime}")
endforeach()
if(depends MATCHES "-dev[ ,(]|-dev$")
  message(FATAL_ERROR "a development package among the dependencies: ${depends}")
endif()

# Every file, no more and no less.
set(id org.quillmoor.Quillmoor)
set(expected
  usr/games/quillmoor
  usr/games/quillmoor-engine
  usr/share/applications/${id}.desktop
  usr/share/doc/quillmoor/changelog.gz
  usr/share/doc/quillmoor/copyright
  usr/share/man/man6/quillmoor-engine.6.gz
  usr/share/man/man6/quillmoor.6.gz
  usr/share/metainfo/${id}.metainfo.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
set(root ${SCRATCH}/root)
run(${DPKG_DEB} --extract ${package} ${root})
file(GLOB_RECURSE found RELATIVE ${root} ${root}/*)
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found_lines "${found}")
  string(REPLACE ";" "\n  " expected_lines "${expected}")
  message(FATAL_ERROR "package files:\n  ${found_lines}\nexpected:\n  ${expected_lines}")
endif()

# The desktop entry starts a program of the package, on PATH, with its icon.
file(READ ${root}/usr/share/applications/${id}.desktop desktop)
require("${desktop}" "^\\[Desktop Entry\\]\n" "desktop entry header")
require("${desktop}" "\nType=Application\n" "desktop entry type")
require("${desktop}" "\nIcon=${id}\n" "desktop entry icon")
require("${desktop}" "\nCategories=[^\n]*Game;" "desktop entry category")
string(REGEX MATCH "\nExec=([^ \n]+)" exec_line "${desktop}")
if(NOT CMAKE_MATCH_1 STREQUAL "quillmoor")
  message(FATAL_ERROR "desktop entry runs '${CMAKE_MATCH_1}', not the packaged quillmoor")
endif()
if(DESKTOP_FILE_VALIDATE)
  run(${DESKTOP_FILE_VALIDATE} ${root}/usr/share/applications/${id}.desktop)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
endif()

# Compressed documents: man(1) and Debian's tools read them gzipped.
foreach(page quillmoor quillmoor-engine)
  run(gzip -dc ${root}/usr/share/man/man6/${page}.6.gz)
  string(TOUPPER ${page} title)
  require("${out}" "\n\\.TH ${title} 6 [^ ]+ \"Quillmoor ${version_regex}\"" "manual page ${page}")
endforeach()
run(gzip -dc ${root}/usr/share/doc/quillmoor/changelog.gz)
require("${out}" "^quillmoor \\(${version_regex}\\) " "latest changelog entry")
require("${out}" "\n -- [^\n<]+ <${CONTACT}>  " "changelog signature")

run(${DPKG_DEB} --contents ${package})
set(contents "${out}")
foreach(program quillmoor quillmoor-engine)
  set(path ${root}/usr/games/${program})
  require("${contents}" "(^|\n)-rwxr-xr-x root/root [^\n]* \\./usr/games/${program}\n"
          "${program} installed for everyone to run")
  if(READELF)
    run(${READELF} --section-headers ${path})
    if(out MATCHES "\\.symtab|\\.debug_")
      message(FATAL_ERROR "${program} is not stripped")
    endif()
  endif()
endforeach()
run(${root}/usr/games/quillmoor-engine --version)
require("${out}" "^quillmoor-engine ${version_regex}\n$" "packaged engine's version")
