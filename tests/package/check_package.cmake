# Checks what is ours in the package that build_packages.sh made in
# SCRATCH/one and unpacked in SCRATCH/root: its name and version, the
# dependencies the programs load at run time, its exact file list, its
# desktop entry (also with desktop-file-validate), its manual pages, the
# debug symbols of both programs, and that the packaged engine runs.
# lintian checks the rest.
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

run(dpkg --print-architecture)
string(STRIP "${out}" arch)
string(REPLACE "." "\\." version_regex "${VERSION}")
# The package's version is the program's, with a Debian revision.
file(GLOB packages ${SCRATCH}/one/*.deb)
list(TRANSFORM packages REPLACE ".*/" "")
list(SORT packages)
set(package_regex "quillmoor-dbgsym_${version_regex}-[0-9]+_${arch}\\.deb;quillmoor_${version_regex}-[0-9]+_${arch}\\.deb")
if(NOT packages MATCHES "^${package_regex}$")
  message(FATAL_ERROR "packages in ${SCRATCH}/one: '${packages}', expected ${package_regex}")
endif()
file(GLOB package ${SCRATCH}/one/quillmoor_*.deb)
file(GLOB debug_package ${SCRATCH}/one/quillmoor-dbgsym_*.deb)

run(dpkg-deb --field ${package} Package Version Architecture Section Depends Recommends)
set(control "${out}")
require("${control}" "^Package: quillmoor\n" "package name")
require("${control}" "\nVersion: ${version_regex}-[0-9]+\n" "version")
require("${control}" "\nArchitecture: ${arch}\n" "architecture")
require("${control}" "\nSection: games\n" "section")
string(REGEX MATCH "\nDepends: [^\n]*" depends "${control}")
# Loaded at run time, so dpkg-shlibdeps cannot find them (debian/control says
# why each).
foreach(runtime qt6-qpa-plugins fonts-liberation fonts-dejavu-core)
  require("${depends}" "[ ,]${runtime}(,|$)" "dependency on ${runtime}")
endforeach()
require("${depends}" "[ ,]libqt6widgets6 \\(>= [^)]+\\)" "library dependency")
require("${depends}" "[ ,]libqt6svg6 \\(>= [^)]+\\)" "dependency on the SVG library")
# The card decks are offered when installed; the game runs without them.
string(REGEX MATCH "\nRecommends: [^\n]*" recommends "${control}")
require("${recommends}" "[ ,]kdegames-card-data-kf5(,|$)" "recommendation of the card decks")
if(depends MATCHES "kdegames-card-data")
  message(FATAL_ERROR "the card decks are a dependency, not a recommendation: ${depends}")
endif()
if(depends MATCHES "-dev[ ,(]|-dev$")
  message(FATAL_ERROR "a development package among the dependencies: ${depends}")
endif()
# The window's languages are in the program; Qt's translations of its
# standard buttons and a CJK font are only recommended.
run(dpkg-deb --field ${package} Recommends)
foreach(recommended qt6-translations-l10n fonts-noto-cjk)
  require("${out}" "(^| )${recommended}(,|\n|$)" "recommendation of ${recommended}")
endforeach()

# Every file, no more and no less.
set(id org.quillmoor.Quillmoor)
set(expected
  usr/games/quillmoor
  usr/games/quillmoor-engine
  usr/share/applications/${id}.desktop
  usr/share/doc/quillmoor/changelog.Debian.gz
  usr/share/doc/quillmoor/copyright
  usr/share/man/man6/quillmoor-engine.6.gz
  usr/share/man/man6/quillmoor.6.gz
  usr/share/metainfo/${id}.metainfo.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
set(root ${SCRATCH}/root)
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
run(desktop-file-validate ${root}/usr/share/applications/${id}.desktop)
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()

# The manual pages and the metainfo name the program's version.
foreach(page quillmoor quillmoor-engine)
  run(gzip -dc ${root}/usr/share/man/man6/${page}.6.gz)
  string(TOUPPER ${page} title)
  require("${out}" "\n\\.TH ${title} 6 [^ ]+ \"Quillmoor ${version_regex}\"" "manual page ${page}")
endforeach()
file(READ ${root}/usr/share/metainfo/${id}.metainfo.xml metainfo)
require("${metainfo}" "<release version=\"${version_regex}\"" "metainfo release")

# The debug symbols of each program, found by its build ID.
run(dpkg-deb --contents ${debug_package})
set(debug_contents "${out}")
foreach(program quillmoor quillmoor-engine)
  run(readelf --notes ${root}/usr/games/${program})
  string(REGEX MATCH "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)" build_id "${out}")
  if(NOT build_id)
    message(FATAL_ERROR "${program} has no build ID")
  endif()
  require("${debug_contents}"
          "\\./usr/lib/debug/\\.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}\\.debug\n"
          "debug symbols of ${program}")
endforeach()

run(${root}/usr/games/quillmoor-engine --version)
require("${out}" "^quillmoor-engine ${version_regex}\n$" "packaged engine's version")
execute_process(COMMAND ${root}/usr/games/quillmoor-engine INPUT_FILE ${DEAL_REQUEST}
                RESULT_VARIABLE status OUTPUT_VARIABLE out)
require("${status}:${out}" "^0:{\"position\":{\"hands\":" "packaged engine's deal")
