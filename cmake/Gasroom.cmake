# Shared helpers for the project's own targets.

# Sanitized programs run several times slower (a driver start takes seconds there), so their
# tests get longer time limits.
if(GASROOM_SANITIZE)
    set(GASROOM_TIMEOUT_SCALE 4)
else()
    set(GASROOM_TIMEOUT_SCALE 1)
endif()
math(EXPR GASROOM_TEST_TIMEOUT "60 * ${GASROOM_TIMEOUT_SCALE}")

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
        PROPERTIES TIMEOUT ${GASROOM_TEST_TIMEOUT}
        DISCOVERY_TIMEOUT ${GASROOM_TEST_TIMEOUT})
endfunction()

# Sets the time limit of TESTS to SECONDS, scaled for the sanitizer build.
function(gasroom_set_timeout seconds)
    math(EXPR scaled "${seconds} * ${GASROOM_TIMEOUT_SCALE}")
    set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${scaled})
endfunction()

# gasroom_gbk_copies(SOURCES_VAR ROOT_VAR FOLDER...): replaces the sources in SOURCES_VAR by copies
# in the build tree whose string literals spell their Chinese characters as GBK bytes, makes the
# same copies of every header in the FOLDERs, and sets ROOT_VAR to the copies' root, which must
# come first on the include path.
function(gasroom_gbk_copies sources_var root_var)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(root ${PROJECT_BINARY_DIR}/gbk)
    set(script ${PROJECT_SOURCE_DIR}/cmake/web/gbk_literals.py)
    set(copies)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        foreach(file ${files})
            file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
            set(copy ${root}/${relative})
            get_filename_component(copy_dir ${copy} DIRECTORY)
            add_custom_command(OUTPUT ${copy}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${copy_dir}
                COMMAND Python3::Interpreter ${script} ${file} ${copy}
                DEPENDS ${file} ${script}
                COMMENT "GBK literals: ${relative}" VERBATIM)
            list(APPEND copies ${copy})
        endforeach()
    endforeach()
    set(result)
    foreach(source ${${sources_var}})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
        list(APPEND result ${root}/${relative})
    endforeach()
    # Every copy is made before any is compiled: a source may include any header.
    add_custom_target(gbk_copies DEPENDS ${copies})
    set(${sources_var} ${result} PARENT_SCOPE)
    set(${root_var} ${root} PARENT_SCOPE)
endfunction()
