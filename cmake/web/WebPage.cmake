# The browser build of the game: gasroom.js, gasroom.wasm and gasroom.data (the fonts and what
# the title needs of resources/, preloaded into the browser's file system), which
# proj.web/index.html loads; gasroom.js then fetches the rest (proj.web/rest-files.js).
# scripts/build-web.sh configures it with the folder it laid the preloaded files out in.
set(GASROOM_WEB_PRELOAD "" CACHE PATH "The folder of resources/ and fonts/ the page preloads")
set(GASROOM_WEB_PRELOAD_STAMP "" CACHE FILEPATH "A file that changes when the preloaded ones do")
if(NOT IS_DIRECTORY "${GASROOM_WEB_PRELOAD}/resources" OR NOT IS_DIRECTORY "${GASROOM_WEB_PRELOAD}/fonts")
    message(FATAL_ERROR "GASROOM_WEB_PRELOAD must name a folder with resources/ and fonts/ in it")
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
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/proj.web/rest-files.js"
    "SHELL:--preload-file ${GASROOM_WEB_PRELOAD}/resources@/resources"
    "SHELL:--preload-file ${GASROOM_WEB_PRELOAD}/fonts@/fonts")
set_property(TARGET gasroom APPEND PROPERTY LINK_DEPENDS ${response}
    ${PROJECT_SOURCE_DIR}/proj.web/rest-files.js ${GASROOM_WEB_PRELOAD_STAMP})
