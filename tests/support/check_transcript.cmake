# Runs RUNNER on the script part of GOLDEN and compares its output with the
# transcript part, byte for byte.
file(READ "${GOLDEN}" golden)
string(FIND "${golden}" "\n--- transcript ---\n" cut)
if(cut EQUAL -1)
  message(FATAL_ERROR "${GOLDEN}: no '--- transcript ---' line")
endif()
string(SUBSTRING "${golden}" 0 ${cut} script)
math(EXPR from "${cut} + 20")
string(SUBSTRING "${golden}" ${from} -1 expected)

get_filename_component(name "${GOLDEN}" NAME_WE)
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/${name}.script" "${script}\n")
execute_process(COMMAND "${RUNNER}" INPUT_FILE "${WORK}/${name}.script"
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE rc)
file(WRITE "${WORK}/${name}.actual" "${actual}")
if(NOT rc EQUAL 0)
  # The runner's refusal names the script line it could not carry out.
  message(FATAL_ERROR "${RUNNER} exited with ${rc}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  file(WRITE "${WORK}/${name}.expected" "${expected}")
  execute_process(COMMAND diff -u "${WORK}/${name}.expected" "${WORK}/${name}.actual")
  message(FATAL_ERROR "transcript differs from ${GOLDEN}")
endif()
