# What each program adds beside its logic library <name>_logic: the program
# itself on the Qt window library with its help file, and for the tests its
# transcript runner on the scripted backend.
function(add_program name)
  if(WITH_QT AND TARGET vpi_qt)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_logic vpi_qt)
    install(TARGETS ${name} DESTINATION bin)
    # The help window looks the file up beside the executable.
    configure_file(${name}_win.hlp ${CMAKE_CURRENT_BINARY_DIR}/${name}_win.hlp COPYONLY)
    install(FILES ${name}_win.hlp DESTINATION share/tarvik-velmo/help)
  endif()
  if(BUILD_TESTING)
    add_executable(${name}-transcript transcript_main.cpp)
    target_link_libraries(${name}-transcript PRIVATE ${name}_logic transcript_runner)
    add_subdirectory(tests)
  endif()
endfunction()

# A program's tests: the unit tests (the sources given), its transcripts in
# tests/transcripts, and the program end to end through the Qt window
# library, offscreen.
function(add_program_tests name)
  add_executable(${name}_tests ${ARGN})
  target_link_libraries(${name}_tests PRIVATE ${name}_logic vpi_scripted GTest::gtest_main)
  gtest_discover_tests(${name}_tests)

  add_transcript_tests(${name} ${name}-transcript ${CMAKE_CURRENT_SOURCE_DIR}/transcripts)

  if(WITH_QT AND TARGET vpi_qt)
    add_executable(${name}_qt_tests qt_end_to_end_test.cpp)
    target_link_libraries(${name}_qt_tests PRIVATE ${name}_logic vpi_qt qt_user GTest::gtest_main)
    gtest_discover_tests(${name}_qt_tests
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60
      DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
