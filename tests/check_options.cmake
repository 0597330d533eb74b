# Runs PROGRAM with command lines and checks the exit status, standard output
# and error output of each. PROGRAM_KIND is "window" or "engine"; VERSION_LINE
# is what --version must print. Standard input holds a deal request, so a
# command line that should only print cannot pass by serving it.
set(input ${CMAKE_CURRENT_BINARY_DIR}/options-input.jsonl)
file(WRITE ${input} "{\"op\": \"deal\", \"seed\": 1}\n")
set(failures "")

# check(<arguments> STATUS <n> [STDOUT <regex>] [STDERR <regex>] [QUIET_STDERR] [NO_DISPLAY]
#       [ENV <name=value>...])
function(check arguments)
  cmake_parse_arguments(want "QUIET_STDERR;NO_DISPLAY" "STATUS;STDOUT;STDERR" "ENV" ${ARGN})
  set(command ${PROGRAM} ${arguments})
  if(want_NO_DISPLAY)
    set(command ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
        --unset=WAYLAND_DISPLAY ${want_ENV} ${command})
  endif()
  execute_process(COMMAND ${command} INPUT_FILE ${input} TIMEOUT 60
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(problems "")
  if(NOT status STREQUAL want_STATUS)
    string(APPEND problems "  exit status ${status}, wanted ${want_STATUS}\n")
  endif()
  if(DEFINED want_STDOUT AND NOT out MATCHES "${want_STDOUT}")
    string(APPEND problems "  standard output does not match ${want_STDOUT}\n")
  endif()
  if(DEFINED want_STDERR AND NOT err MATCHES "${want_STDERR}")
    string(APPEND problems "  error output does not match ${want_STDERR}\n")
  endif()
  if(want_QUIET_STDERR AND NOT err STREQUAL "")
    string(APPEND problems "  error output not empty\n")
  endif()
  if(problems)
    set(failures "${failures}${PROGRAM_KIND} ${arguments}:\n${problems}  stdout: ${out}\n  stderr: ${err}\n"
        PARENT_SCOPE)
  endif()
endfunction()

string(REPLACE "." "\\." version_regex "${VERSION_LINE}")
set(usage "^Usage: [^\n]*\n.*-h, --help.*-v, --version")
set(usage_hint "Try '[a-z-]+ --help' for more information")
set(nothing "^$")

check("--help" STATUS 0 STDOUT "${usage}")
check("-h" STATUS 0 STDOUT "${usage}")
check("--version" STATUS 0 STDOUT "^${version_regex}\n$")
check("-v" STATUS 0 STDOUT "^${version_regex}\n$")
check("--no-such-option" STATUS 2 STDOUT "${nothing}"
      STDERR "[Uu]nknown option '(--)?no-such-option'.*${usage_hint}")
check("stray" STATUS 2 STDOUT "${nothing}" STDERR "unexpected argument 'stray'.*${usage_hint}")
check("--version;--no-such-option" STATUS 2 STDOUT "${nothing}" STDERR "no-such-option")

if(PROGRAM_KIND STREQUAL "engine")
  check("" STATUS 0 STDOUT "^{\"position\":" QUIET_STDERR)
  check("--help" STATUS 0 STDOUT "quillmoor-engine\\(6\\)" QUIET_STDERR)
else()
  check("--help-all" STATUS 0 STDOUT "--platform <platformName")
  # Qt takes its own options before the program sees the rest.
  check("-platform;offscreen;--version" STATUS 0 STDOUT "^${version_regex}\n$")
  check("-style;fusion;--no-such-option" STATUS 2 STDERR "'no-such-option'")
  check("--version" NO_DISPLAY STATUS 0 STDOUT "^${version_regex}\n$")
  check("--help" NO_DISPLAY STATUS 0 STDOUT "${usage}")
  # A wrong command line is answered before any display is opened.
  check("--no-such-option" NO_DISPLAY STATUS 2 STDOUT "${nothing}"
        STDERR "^quillmoor: [Uu]nknown option 'no-such-option'.*${usage_hint}")
  check("stray" NO_DISPLAY STATUS 2 STDOUT "${nothing}"
        STDERR "^quillmoor: unexpected argument 'stray'.*${usage_hint}")
  check("-style;fusion;stray" NO_DISPLAY STATUS 2 STDERR "^quillmoor: unexpected argument 'stray'")
  check("--platform" NO_DISPLAY STATUS 2 STDERR "^quillmoor: Missing value after '--platform'")
  # Without a display to open, one line and its status, not Qt's abort.
  set(no_display "^quillmoor: cannot open the window: Qt could not open a display \\([^\n]*\\)\n$")
  check("" NO_DISPLAY STATUS 1 STDOUT "${nothing}" STDERR "${no_display}")
  check("" NO_DISPLAY ENV DISPLAY=:32767 STATUS 1 STDOUT "${nothing}" STDERR "${no_display}")
  check("-platform;xcb" NO_DISPLAY STATUS 1 STDOUT "${nothing}" STDERR "${no_display}")
  # Qt's options, with their values, are no error before Qt takes them.
  check("-style;fusion;-qwindowtitle;Cards;--reverse;--version" NO_DISPLAY STATUS 0
        STDOUT "^${version_regex}\n$")
  check("--style=fusion;-platform;offscreen;--version" NO_DISPLAY STATUS 0
        STDOUT "^${version_regex}\n$")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
