# Settings every target of the project shares.
#
# -ffp-contract=off: the report and the drawings depend on every multiply and add being
# rounded on its own, so the compiler must never fuse them.
function(rosette_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
    set_property(GLOBAL APPEND PROPERTY ROSETTE_ZIELE ${target}) # see Schichten.cmake
    if(ROSETTE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# A GoogleTest executable registered with ctest, one entry per test case.
function(rosette_add_gtest target)
    rosette_target_defaults(${target})
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    include(GoogleTest)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# Registers the GoogleTest cases of a Qt test executable to run headless. gtest_add_tests
# rather than gtest_discover_tests: on CMake 3.25 the latter keeps only the first ENVIRONMENT
# entry, and these tests need both. Qt wants a runtime folder only its user may enter; one
# is made beside the executable at configure time. Extra test properties may follow
# PROPERTIES.
function(rosette_add_qt_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PROPERTIES")
    rosette_target_defaults(${target})
    set(laufzeitordner ${CMAKE_CURRENT_BINARY_DIR}/laufzeit)
    file(MAKE_DIRECTORY ${laufzeitordner})
    file(CHMOD ${laufzeitordner} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    include(GoogleTest)
    gtest_add_tests(TARGET ${target} SOURCES ${arg_SOURCES} TEST_LIST tests)
    set_tests_properties(${tests} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${laufzeitordner}"
        ${arg_PROPERTIES})
endfunction()
