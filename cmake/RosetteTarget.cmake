# Settings every target of the project shares.
#
# -ffp-contract=off: the report and the drawings depend on every multiply and add being
# rounded on its own, so the compiler must never fuse them.
function(rosette_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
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
