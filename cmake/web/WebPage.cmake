# The browser build of the game: gasroom.js, gasroom.wasm and gasroom.data (resources/ and the
# font files, preloaded into the browser's file system), which proj.web/index.html loads.
# scripts/build-web.sh configures it with the folder of fonts to ship.
set(GASROOM_WEB_FONTS "" CACHE PATH "The font files the page preloads into /fonts")
set(GASROOM_WEB_LEFT_OUT "" CACHE STRING "Files of resources/ the page does not preload")
if(NOT IS_DIRECTORY "${GASROOM_WEB_FONTS}")
    message(FATAL_ERROR "GASROOM_WEB_FONTS must name the folder of the faces to ship")
endif()

# The probe answers with the headless driver's own dump and state lines, which the game library
# holds (app/SceneDump.cpp, app/StateLine.cpp).
add_executable(gasroom ${PROJECT_SOURCE_DIR}/proj.web/main.cpp
    ${PROJECT_SOURCE_DIR}/proj.web/Probe.cpp)
target_link_libraries(gasroom PRIVATE game)
gasroom_warnings(gasroom)
set_target_properties(gasroom PROPERTIES SUFFIX .js)

# SDL's audio calls two helpers of emscripten's that nothing else pulls in; their names start
# with a dollar sign, which only a response file carries through make and the shell unharmed.
set(response ${PROJECT_BINARY_DIR}/gasroom-link.rsp)
file(WRITE ${response}
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
target_link_options(gasroom PRIVATE
    @${response}
    # The decoded sprite sheet alone takes 26 MB.
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=96MB
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=UTF8ToString
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/resources@/resources"
    "SHELL:--preload-file ${GASROOM_WEB_FONTS}@/fonts")
foreach(file IN LISTS GASROOM_WEB_LEFT_OUT)
    target_link_options(gasroom PRIVATE "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/resources/${file}")
endforeach()
set_property(TARGET gasroom APPEND PROPERTY LINK_DEPENDS ${response})
