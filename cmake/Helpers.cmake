# herohall_sources(OUT FOLDER... [EXCEPT FILE...]): every source file below the folders.
function(herohall_sources out)
    cmake_parse_arguments(arg "" "" EXCEPT ${ARGN})
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(REMOVE_ITEM sources ${arg_EXCEPT})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# herohall_library(NAME SOURCE...): a static library with the standard headers precompiled.
function(herohall_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${name} PRIVATE ${HEROHALL_COMMON_HEADERS})
endfunction()

# herohall_program(NAME SOURCE... LINK LIBRARY...)
function(herohall_program name)
    cmake_parse_arguments(arg "" "" LINK ${ARGN})
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    if(HEROHALL_SANITIZE MATCHES address)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    endif()
endfunction()

set(HEROHALL_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <list> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <vector>)
