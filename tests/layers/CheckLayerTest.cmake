# cmake -DCHECKER=CheckLayer.cmake -DWORK=folder -P CheckLayerTest.cmake
#
# Runs the include check over small made-up layers: "low" links only "base", "high" sits above both, and "low" owns
# the outside library "vendor/". Each case writes one file of "low", and says whether the check must pass and what it
# must print.

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# check_case(NAME SOURCE text-of-the-file EXPECT pass|fail [OUTPUT text-that-must-appear])
function(check_case name)
    cmake_parse_arguments(PARSE_ARGV 1 CASE "" "SOURCE;EXPECT;OUTPUT" "")
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/src/low/Piece.cpp "${CASE_SOURCE}")
    # Headers that exist, for the includes that are found beside the file or through a path that climbs.
    file(WRITE ${root}/src/low/Piece.h "")
    file(WRITE ${root}/src/high/Screen.h "")
    file(WRITE ${root}/rules.cmake "set(LAYER low)
set(ALLOWED low base)
set(SOURCE_DIR ${root})
set(ROOTS ${root}/src ${root})
set(FILES ${root}/src/low/Piece.cpp)
set(LAYER_OF_low low)
set(LAYER_OF_base base)
set(LAYER_OF_high high)
set(LAYER_OF_high/deep high)
list(APPEND OWNED_PREFIXES vendor/ other/)
set(OWNER_OF_vendor/ low)
set(OWNER_OF_other/ high)
")
    execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${root}/rules.cmake -DSTAMP=${root}/checked -P ${CHECKER}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(outcome pass)
    if(NOT result EQUAL 0)
        set(outcome fail)
    endif()
    set(wrong "")
    if(NOT outcome STREQUAL CASE_EXPECT)
        set(wrong "expected the check to ${CASE_EXPECT}")
    elseif(outcome STREQUAL pass AND NOT EXISTS ${root}/checked)
        set(wrong "a passing check must leave its stamp, or every build would run it again")
    elseif(DEFINED CASE_OUTPUT)
        string(FIND "${out}" "${CASE_OUTPUT}" at)
        if(at EQUAL -1)
            set(wrong "expected the output to contain '${CASE_OUTPUT}'")
        endif()
    endif()
    if(wrong)
        message(NOTICE "${name}: ${wrong}; it printed:\n${out}")
        math(EXPR count "${failures} + 1")
        set(failures ${count} PARENT_SCOPE)
    endif()
endfunction()

check_case(IncludesOfItsOwnAndLowerLayersPass EXPECT pass
    SOURCE "#include \"low/Piece.h\"\n#include \"base/Thing.h\"\n#include <vector>\n#include <vendor/lib.h>\n")
check_case(AHigherLayerFailsNamingFileAndLine EXPECT fail
    SOURCE "#include \"base/Thing.h\"\n\n#include \"high/Screen.h\"\n"
    OUTPUT "src/low/Piece.cpp:3: error: includes high/Screen.h of the layer high, which low does not link")
check_case(ADeeperFolderOfAHigherLayerFails EXPECT fail
    SOURCE "  #  include \"high/deep/Screen.h\" // spaced out\n" OUTPUT "src/low/Piece.cpp:1: error")
check_case(ASystemHeaderNamedLikeALayerPasses EXPECT pass SOURCE "#include <high/if.h>\n")
check_case(AnOutsideLibraryOfAnotherLayerFails EXPECT fail
    SOURCE "#include <other/lib.h>\n" OUTPUT "includes other/lib.h, which only the layer high may use")
check_case(AHeaderBesideTheFileIsItsOwnLayers EXPECT pass SOURCE "#include \"Piece.h\"\n")
check_case(ARelativePathToAHigherLayerFails EXPECT fail
    SOURCE "#include \"Piece.h\"\n#include \"../high/Screen.h\"\n"
    OUTPUT "src/low/Piece.cpp:2: error: includes ../high/Screen.h of the layer high, which low does not link")
check_case(APathThatClimbsOutOfItsOwnFolderFails EXPECT fail
    SOURCE "#include \"low/../high/Screen.h\"\n" OUTPUT "src/low/Piece.cpp:1: error")
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the include check failed")
endif()
