# Language, warnings, sanitizers and build speed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(HEROHALL_SANITIZE "" CACHE STRING "Sanitizers, as given to -fsanitize")
option(HEROHALL_WERROR "Treat warnings as errors" OFF)

# All presets share one package. Programs find it relative to themselves, as bin/../../package.
set(HEROHALL_PACKAGE_DIR ${PROJECT_SOURCE_DIR}/build/package)

# The formulas depend on the exact order of float operations.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(HEROHALL_WERROR)
    add_compile_options(-Werror)
endif()
if(HEROHALL_SANITIZE)
    add_compile_options(-fsanitize=${HEROHALL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${HEROHALL_SANITIZE})
endif()
# Asio fences each handler it runs, which the thread sanitizer cannot follow; it still sees the locks that hand the
# handlers between threads. Only the sources that include Asio are spared the warning.
if(HEROHALL_SANITIZE MATCHES thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    set_source_files_properties(server/net/EventLoop.cpp server/net/HttpHost.cpp server/net/Listening.cpp
        PROPERTIES COMPILE_OPTIONS -Wno-tsan)
endif()
if(HEROHALL_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options(-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignore.txt)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives: a one-file change does not copy every object of its library again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share one cache; the sloppiness lets it see through the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
