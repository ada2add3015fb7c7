krw_bench(krw_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/krw_bench.cpp LIBS krw_app testing_support)
