krw_fuzzer(dbbuild_fuzzer
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dbbuild_fuzzer.cpp
  LIBS dbbuild_lib testing_support)
