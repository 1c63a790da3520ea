# The browser build's platform, included by the top-level CMakeLists.txt under Emscripten.
# Emscripten's SDL 1.2, SDL_image and SDL_mixer come with the compiler and need no flags: these
# empty targets stand where the desktop build has pkg-config's. Its SDL_mixer plays through the
# page's Web Audio.
add_library(PkgConfig::SDL INTERFACE IMPORTED)
add_library(PkgConfig::SDL_IMAGE INTERFACE IMPORTED)
add_library(PkgConfig::SDL_MIXER INTERFACE IMPORTED)

# Optimising links run emcc's JavaScript tools, which find Debian's node modules (acorn) only
# through NODE_PATH.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

# zephlark_web_page(<target> <folder> [<function>...]): links the program as
# <folder>/index.html with its JavaScript, its WebAssembly and data/ packed beside it, on the
# page of web/shell.html. The functions named after the folder are exported for the page to
# call.
function(zephlark_web_page target folder)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set(page_calls "")
  foreach(call ${ARGN})
    string(APPEND page_calls ",_${call}")
  endforeach()
  target_link_options(${target} PRIVATE
    # The frame loop, the countdown and every pause block in SDL_Delay as on the desktop.
    -sASYNCIFY
    # Pictures decoded by the program itself, to the same pixels as on the desktop; SDL's
    # IMG_Load calls the decoder through the module's exports.
    -sSTB_IMAGE=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_stbi_load,_stbi_load_from_memory,_stbi_image_free${page_calls}
    # The studio's page reads and writes the level's file in the page's memory, and reads the
    # lists of keys the game prints.
    -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
    # The end of main reaches the page, which then says that the game has ended.
    -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1
    # Debian's emcc cannot run its HTML minifier; the page is small and written by hand.
    -sMINIFY_HTML=0
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@data"
    "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME index
    SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder}
    LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/shell.html;${data_files}")
endfunction()
