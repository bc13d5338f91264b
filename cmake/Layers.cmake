# The layers of the game, and the check that keeps each one from including a layer it does not link.
#
# Every layer shares the include root `src`, so the compiler alone would let any file include any header. Before a
# layer compiles, CheckLayer.cmake reads the includes of its files and fails on one whose header belongs to a layer
# that it neither is nor links, directly or through the layers it links. The allowed layers are read from the link
# graph itself, so that the two cannot drift apart.

set_property(GLOBAL PROPERTY STONEFRAY_LAYERS "")

# add_layer(NAME FOLDERS folder... [FILES pattern...] [LINKS layer-or-library...] [PRIVATE library...]
#           [OWNS header-prefix...] [PCH_FROM layer])
#
# FOLDERS are taken whole, FILES (globs) only where a folder's own files form a layer without its subfolders. A layer
# that OWNS a prefix is the only one whose files may include headers that start with it, so that an outside library
# appears in one folder. PCH_FROM takes the precompiled header of a layer compiled with the same options, rather than
# compiling another: with a dozen layers, their own would cost a tenth of a clean build. The sharing layer must be
# compiled with its options.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "PCH_FROM" "FOLDERS;FILES;LINKS;PRIVATE;OWNS")
    add_library(${name} STATIC)
    set(folders "")
    foreach(folder ${LAYER_FOLDERS})
        cmake_path(ABSOLUTE_PATH folder NORMALIZE OUTPUT_VARIABLE folder)
        string(REGEX REPLACE "/$" "" folder "${folder}")
        list(APPEND folders ${folder})
    endforeach()
    if(folders)
        add_folders(${name} ${folders})
    endif()
    set(own_files "")
    foreach(pattern ${LAYER_FILES})
        cmake_path(ABSOLUTE_PATH pattern NORMALIZE)
        file(GLOB matches CONFIGURE_DEPENDS ${pattern})
        list(APPEND own_files ${matches})
        cmake_path(GET pattern PARENT_PATH folder)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(FILTER own_files INCLUDE REGEX "\\.(cpp|h)$")
    set(compiled ${own_files})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    target_sources(${name} PRIVATE ${compiled})
    target_link_libraries(${name} PUBLIC ${LAYER_LINKS} PRIVATE ${LAYER_PRIVATE})
    if(LAYER_PCH_FROM)
        target_precompile_headers(${name} REUSE_FROM ${LAYER_PCH_FROM})
    else()
        target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    endif()

    set_property(GLOBAL APPEND PROPERTY STONEFRAY_LAYERS ${name})
    set_property(TARGET ${name} PROPERTY STONEFRAY_FOLDERS ${folders})
    set_property(TARGET ${name} PROPERTY STONEFRAY_OWN_FILES ${own_files})
    set_property(TARGET ${name} PROPERTY STONEFRAY_OWNS ${LAYER_OWNS})
endfunction()

# The layers whose headers a layer's files may include: itself, those it links, and whatever those pass on. As with
# CMake's own usage requirements, a layer linked PRIVATE is not passed on to the layers above.
function(layers_below name out)
    get_property(layers GLOBAL PROPERTY STONEFRAY_LAYERS)
    set(reached ${name})
    get_target_property(queue ${name} LINK_LIBRARIES)
    list(FILTER queue INCLUDE REGEX "^[A-Za-z0-9_-]+$")
    while(queue)
        list(POP_FRONT queue current)
        if(current IN_LIST layers AND NOT current IN_LIST reached)
            list(APPEND reached ${current})
            get_target_property(passed ${current} INTERFACE_LINK_LIBRARIES)
            list(APPEND queue ${passed})
        endif()
    endwhile()
    set(${out} ${reached} PARENT_SCOPE)
endfunction()

# Call once, after the last layer: gives every layer its check.
function(check_layers)
    get_property(layers GLOBAL PROPERTY STONEFRAY_LAYERS)
    # An include names its header from one of the include roots: `src` for the game, the top for the server.
    set(roots ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    set(folder_map "")
    set(owned_prefixes "")
    foreach(layer ${layers})
        get_target_property(folders ${layer} STONEFRAY_FOLDERS)
        foreach(folder ${folders})
            foreach(root ${roots})
                cmake_path(IS_PREFIX root "${folder}" NORMALIZE under)
                if(under AND NOT folder STREQUAL root)
                    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${root} OUTPUT_VARIABLE relative)
                    string(APPEND folder_map "set(\"LAYER_OF_${relative}\" ${layer})\n")
                    break()
                endif()
            endforeach()
        endforeach()
        get_target_property(owns ${layer} STONEFRAY_OWNS)
        foreach(prefix ${owns})
            string(APPEND owned_prefixes "list(APPEND OWNED_PREFIXES \"${prefix}\")\nset(\"OWNER_OF_${prefix}\" ${layer})\n")
        endforeach()
    endforeach()

    set(script ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
    foreach(layer ${layers})
        layers_below(${layer} allowed)
        get_target_property(folders ${layer} STONEFRAY_FOLDERS)
        get_target_property(own_files ${layer} STONEFRAY_OWN_FILES)
        set(files "")
        foreach(folder ${folders})
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
            list(APPEND files ${found})
        endforeach()
        if(own_files)
            # A layer of loose files leaves the subfolders to the layers that own them.
            set(files ${own_files})
        endif()
        set(depends ${files} ${script})

        set(rules ${CMAKE_BINARY_DIR}/layers/${layer}.cmake)
        # Written only when it changes, so that a new configuration does not rerun every check.
        file(CONFIGURE OUTPUT ${rules} @ONLY CONTENT
"set(LAYER ${layer})
set(ALLOWED ${allowed})
set(SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(ROOTS \"${roots}\")
set(FOLDERS \"${folders}\")
set(FILES \"${files}\")
${folder_map}${owned_prefixes}")
        set(stamp ${CMAKE_BINARY_DIR}/layers/${layer}.checked)
        add_custom_command(OUTPUT ${stamp}
            COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DSTAMP=${stamp} -P ${script}
            DEPENDS ${rules} ${depends}
            COMMENT "Checking the includes of ${layer}" VERBATIM)
        add_custom_target(${layer}-includes DEPENDS ${stamp})
        add_dependencies(${layer} ${layer}-includes)
    endforeach()
endfunction()
