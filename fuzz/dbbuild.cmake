krw_fuzzer(dbbuild_fuzzer
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dbbuild_fuzzer.cpp
    ${PROJECT_SOURCE_DIR}/tests/dbbuild/family_files.cpp
  LIBS dbbuild_lib)
