krw_bench(gedscan_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gedscan_bench.cpp LIBS gedscan_lib)
add_dependencies(gedscan_bench gedscan)
