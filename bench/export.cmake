# The GEDCOM export of the largest database the format allows (32767 records).
krw_bench(export_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/export_bench.cpp LIBS krw_export testing_support)
