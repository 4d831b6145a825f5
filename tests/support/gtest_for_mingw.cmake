# GoogleTest for the Windows build: Debian's source copy of it
# (/usr/src/googletest, from libgtest-dev) built with mingw-w64, so the suites
# run under Wine as Windows programs. SYSTEM keeps its headers out of the
# project's warnings.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Its build gives the GTest::gtest, GTest::gmock and GTest::gtest_main names.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
