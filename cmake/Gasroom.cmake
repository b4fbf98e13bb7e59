# Shared helpers for the project's own targets.

# Strict warnings on our own code only; system headers stay quiet.
function(gasroom_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()

# Adds a GoogleTest executable from SOURCES, linked to LIBS, with every case registered in CTest.
# Tests run headless (tests/support/HeadlessEnvironment.cpp) with resources/ as the working
# directory.
function(gasroom_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        return()
    endif()
    # Fixtures sit beside the group's sources: tests/<group>/fixtures.
    list(GET ARG_SOURCES 0 first_source)
    get_filename_component(group_dir ${first_source} DIRECTORY)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/HeadlessEnvironment.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    gasroom_warnings(${name})
    target_compile_definitions(${name} PRIVATE
        GASROOM_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources"
        GASROOM_TEST_FIXTURES="${group_dir}/fixtures")
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/resources
        PROPERTIES TIMEOUT 60
        DISCOVERY_TIMEOUT 60)
endfunction()
