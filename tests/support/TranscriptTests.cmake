# add_transcript_tests(PREFIX RUNNER DIR): one test per DIR/*.transcript. Each
# file holds an event script, a line "--- transcript ---" and the transcript
# the runner must print for it.
function(add_transcript_tests prefix runner dir)
  file(GLOB files CONFIGURE_DEPENDS "${dir}/*.transcript")
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME_WE)
    add_test(NAME "${prefix}.transcript.${name}"
             COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:${runner}> -DGOLDEN=${file}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/transcripts
                     -P ${PROJECT_SOURCE_DIR}/tests/support/check_transcript.cmake)
  endforeach()
endfunction()
