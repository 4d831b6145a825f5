# GoogleTest for the core's browser build: Debian's source copy of it
# (/usr/src/googletest, from libgtest-dev) built with em++, so the suites of
# the Qt-free libraries run under node with the browser's number formats.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Its build gives the GTest::gtest, GTest::gmock and GTest::gtest_main names.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Tables of a million patterns need more than the default 16 MB.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
