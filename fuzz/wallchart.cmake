krw_fuzzer(wallchart_layout_fuzzer
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wallchart_layout_fuzzer.cpp
    ${PROJECT_SOURCE_DIR}/tests/wallchart/plain_layout.cpp
  LIBS wallchart_layout testing_support dbbuild_lib)
krw_fuzzer(wallchart_chart_file_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/wallchart_chart_file_fuzzer.cpp LIBS wallchart_layout)
