krw_fuzzer(krw_database SOURCES ${CMAKE_CURRENT_LIST_DIR}/krw_database_fuzzer.cpp LIBS krw_lib)
