# cmake -DRULES=layer-rules.cmake -DSTAMP=file -P CheckLayer.cmake
#
# Fails, naming file and line, on each include of a header that belongs to a layer the checked one does not link, and
# on each outside library's header that a layer includes although another layer owns it. The rules come from
# Layers.cmake.

cmake_minimum_required(VERSION 3.25)
include(${RULES})

# The line of the file at which it includes the header: looked for only once something is wrong.
function(line_of file header out)
    file(STRINGS ${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(FIND "${line}" "${header}" at)
        if(at GREATER -1 AND line MATCHES "^[ \t]*#[ \t]*include")
            set(${out} ${number} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} 1 PARENT_SCOPE)
endfunction()

# A quoted header as the compiler finds it: beside the including file first, then under each include root. Gives its
# name from the root that holds it, so that "../../ui/Screen.h", "low/../ui/Screen.h" or "Screen.h" beside the file
# are judged by the folder that the header is really in, as "ui/Screen.h" is.
function(named_from_root file header out)
    cmake_path(GET file PARENT_PATH folder)
    foreach(base IN ITEMS ${folder} LISTS ROOTS)
        set(found "${base}/${header}")
        if(NOT EXISTS "${found}")
            continue()
        endif()
        cmake_path(NORMAL_PATH found)
        foreach(root IN LISTS ROOTS)
            cmake_path(IS_PREFIX root "${found}" NORMALIZE under)
            if(under)
                cmake_path(RELATIVE_PATH found BASE_DIRECTORY ${root} OUTPUT_VARIABLE named)
                set(${out} "${named}" PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    # Not there yet, as while a header is being written: judged by its name alone.
    cmake_path(SET named NORMALIZE "${header}")
    set(${out} "${named}" PARENT_SCOPE)
endfunction()

# One pattern for all the outside libraries that a layer owns, so that most includes are passed over at once.
set(owned_pattern "")
if(OWNED_PREFIXES)
    string(REPLACE "." "\\." escaped "${OWNED_PREFIXES}")
    string(REPLACE ";" "|" owned_pattern "^(${escaped})")
endif()
set(errors "")

foreach(file IN LISTS FILES)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE shown)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${include}")
        set(problem "")
        set(owner "")
        # Our own headers are included in quotes and named by their first one or two folders; in angle brackets,
        # <net/if.h> is the system's.
        if(include MATCHES "\"")
            named_from_root(${file} "${header}" named)
            string(REGEX MATCH "^[^/]+/[^/]+" two "${named}")
            string(REGEX MATCH "^[^/]+" one "${named}")
            if(DEFINED "LAYER_OF_${two}")
                set(owner "${LAYER_OF_${two}}")
            elseif(DEFINED "LAYER_OF_${one}")
                set(owner "${LAYER_OF_${one}}")
            endif()
        endif()
        if(owner AND NOT owner IN_LIST ALLOWED)
            set(problem "includes ${header} of the layer ${owner}, which ${LAYER} does not link")
        elseif(NOT owner AND owned_pattern AND header MATCHES "${owned_pattern}")
            foreach(prefix IN LISTS OWNED_PREFIXES)
                string(FIND "${header}" "${prefix}" at)
                if(at EQUAL 0 AND NOT OWNER_OF_${prefix} STREQUAL LAYER)
                    set(problem "includes ${header}, which only the layer ${OWNER_OF_${prefix}} may use")
                endif()
            endforeach()
        endif()
        if(NOT problem)
            continue()
        endif()
        line_of(${file} "${header}" line)
        list(APPEND errors "${shown}:${line}: error: ${problem}")
    endforeach()
endforeach()

if(errors)
    list(LENGTH errors count)
    string(REPLACE ";" "\n" report "${errors}")
    list(JOIN ALLOWED ", " allowed)
    file(REMOVE ${STAMP})
    # As a compiler reports, one line each, so that editors can jump to them.
    message(NOTICE "${report}")
    message(FATAL_ERROR "${count} include(s) against the direction of the layers: ${LAYER} may include only ${allowed}.")
endif()
file(TOUCH ${STAMP})
