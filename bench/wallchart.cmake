# Wall chart layouts of a made-up family from 4,096 to 32,767 records, and the plain reference layout timed
# once on the largest.
set(wallchart_family ${PROJECT_SOURCE_DIR}/tests/wallchart/family_shapes.cpp)
krw_bench(wallchart_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/wallchart_bench.cpp ${wallchart_family}
          LIBS wallchart_layout testing_support)
add_executable(wallchart_plain_time ${CMAKE_CURRENT_LIST_DIR}/wallchart_plain_time.cpp ${wallchart_family}
               ${PROJECT_SOURCE_DIR}/tests/wallchart/plain_layout.cpp)
target_include_directories(wallchart_plain_time PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(wallchart_plain_time PRIVATE wallchart_layout testing_support krw_warnings)
# The whole wall chart of 32,767 records printed to a file, text and PostScript.
krw_bench(wallchart_print_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/wallchart_print_bench.cpp ${wallchart_family}
          LIBS krw_wallchart wallchart_layout testing_support)
# The index of the people on a wall chart that holds all 32,767 records, text and PostScript.
krw_bench(wallchart_index_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/wallchart_index_bench.cpp ${wallchart_family}
          LIBS krw_wallchart wallchart_layout testing_support)
