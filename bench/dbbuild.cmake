# dbbuild on made-up families: the largest database the file format allows and one with many pedigree
# collapses, each collapse walk both from record 1 and from the last unchanged visit.
krw_bench(dbbuild_bench
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/dbbuild_bench.cpp
  LIBS dbbuild_lib testing_support)
