# The browser build: emscripten's toolchain, finding the libraries that scripts/web-deps.sh builds
# for it (build/web-deps/prefix, or SPLURGE_WEB_DEPS/prefix) and nothing of the host's.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{SPLURGE_WEB_DEPS})
  set(SPLURGE_WEB_PREFIX $ENV{SPLURGE_WEB_DEPS}/prefix)
else()
  get_filename_component(SPLURGE_WEB_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../build/web-deps/prefix ABSOLUTE)
endif()
# Before the sysroot, whose SDL2 package stands for emscripten's downloaded port.
list(PREPEND CMAKE_FIND_ROOT_PATH ${SPLURGE_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${SPLURGE_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${SPLURGE_WEB_PREFIX}/lib/pkgconfig:${SPLURGE_WEB_PREFIX}/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# Its include folder stands where the host's /usr/include does (<stb/stb_image.h>).
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${SPLURGE_WEB_PREFIX}/include)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${SPLURGE_WEB_PREFIX}/include)
