# cmake -DPROGRAM=<program> -DWAY=unset|unreachable -P check_no_display.cmake
# Runs the program with neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM
# set, or (unreachable) with a DISPLAY that no X server listens on, and
# checks its one line on standard error and its exit code 1.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
if(WAY STREQUAL "unreachable")
  set(display 99)
  while(EXISTS /tmp/.X11-unix/X${display})
    math(EXPR display "${display} + 1")
  endwhile()
  set(ENV{DISPLAY} :${display})
elseif(NOT WAY STREQUAL "unset")
  message(FATAL_ERROR "WAY must be unset or unreachable, not '${WAY}'")
endif()

# Run directly, not through `cmake -E env`, which reports an abort as exit code 1.
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
get_filename_component(name "${PROGRAM}" NAME)
set(expected "${name}: no display to open the window on; set DISPLAY, or QT_QPA_PLATFORM=offscreen\n")
if(NOT code STREQUAL "1" OR NOT err STREQUAL expected OR NOT out STREQUAL "")
  message(FATAL_ERROR "expected exit code 1 and on standard error only\n  ${expected}"
                      "got exit code ${code}\nstandard error:\n${err}\nstandard output:\n${out}")
endif()
