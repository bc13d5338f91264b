# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Callbacks keep their parameter names whether or not they use them, and records are filled in part.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# Two devices must compute the same bits.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside the standard library when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-nonnull -Wno-free-nonheap-object)
else()
    # Clang raises this inside the standard library of GCC 12, for every stable sort.
    add_compile_options(-Wno-deprecated-declarations)
    # Without this ccache cannot reuse a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-Wl,--as-needed)

set(STONEFRAY_SANITIZERS "" CACHE STRING "Sanitizers to build with, separated by commas")
if(STONEFRAY_SANITIZERS)
    add_compile_options(-fsanitize=${STONEFRAY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${STONEFRAY_SANITIZERS})
    if(STONEFRAY_SANITIZERS MATCHES address)
        add_compile_definitions(STONEFRAY_LEAK_CHECKS)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only outside headers are precompiled, so that no change of ours rebuilds everything.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# The programs that a program runs, such as the server that the tests start: they are built before it is linked.
# Unlike add_dependencies this holds back only the link, so that its files compile while the programs are built.
function(runs_programs target)
    list(TRANSFORM ARGN PREPEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ OUTPUT_VARIABLE programs)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${programs})
endfunction()

# Adds every source file under the given folders to a target.
function(add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()
