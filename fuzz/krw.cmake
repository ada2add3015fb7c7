krw_fuzzer(krw_database SOURCES ${CMAKE_CURRENT_LIST_DIR}/krw_database_fuzzer.cpp LIBS krw_browse)
krw_fuzzer(krw_printer_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/krw_printer_settings_fuzzer.cpp LIBS krw_print)
krw_fuzzer(krw_tree_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/krw_tree_file_fuzzer.cpp LIBS krw_data)
