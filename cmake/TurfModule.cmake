# Shared compile settings and the helpers that declare one library target per module.

add_library(turf_warnings INTERFACE)
target_compile_options(turf_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TURF_WERROR)
    target_compile_options(turf_warnings INTERFACE -Werror)
endif()
if(TURF_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz programs link the fuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(TURF_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The layers of src/ (src/layers.txt): TURF_LAYERS_<group> lists a group's modules bottom
# to top, for the groups platform and game.
function(turf_read_layers)
    file(STRINGS "${CMAKE_SOURCE_DIR}/src/layers.txt" lines REGEX "^[a-z]+:")
    foreach(line ${lines})
        string(REGEX MATCH "^([a-z]+):(.*)$" _ "${line}")
        string(STRIP "${CMAKE_MATCH_2}" names)
        string(REPLACE " " ";" names "${names}")
        set(TURF_LAYERS_${CMAKE_MATCH_1} ${names} PARENT_SCOPE)
    endforeach()
endfunction()

# Adds every module folder of src/<group> in layer order. A folder that the list does
# not name, or one without a CMakeLists.txt, stops the configuration.
function(turf_add_layer group)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE "${CMAKE_SOURCE_DIR}/src/${group}"
        "${CMAKE_SOURCE_DIR}/src/${group}/*")
    foreach(folder ${folders})
        if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/src/${group}/${folder}" AND NOT folder IN_LIST TURF_LAYERS_${group})
            message(FATAL_ERROR "src/${group}/${folder} is not listed in src/layers.txt: add it where it belongs")
        endif()
    endforeach()
    foreach(name ${TURF_LAYERS_${group}})
        if(NOT EXISTS "${CMAKE_SOURCE_DIR}/src/${group}/${name}/CMakeLists.txt")
            message(FATAL_ERROR "src/${group}/${name} has no CMakeLists.txt: every module folder declares "
                "its target with turf_module()")
        endif()
        add_subdirectory(src/${group}/${name})
    endforeach()
endfunction()

# Where a module sits: "<group>;<index>" for src/platform/<area>, src/game/<subsystem>
# and src/app ("app;0").
function(turf_layer_of folder out)
    string(REPLACE "/" ";" parts "${folder}")
    list(GET parts 0 group)
    if(group STREQUAL "app")
        set(${out} "app;0" PARENT_SCOPE)
        return()
    endif()
    list(GET parts 1 name)
    list(FIND TURF_LAYERS_${group} "${name}" index)
    if(index LESS 0)
        message(FATAL_ERROR "src/${folder} is not listed in src/layers.txt")
    endif()
    set(${out} "${group};${index}" PARENT_SCOPE)
endfunction()

# Stops the configuration when `target` (at `layer`) links a module that is not below it:
# a later module of its own group, the game from the engine, or the app from anywhere.
function(turf_check_links target layer)
    list(GET layer 0 group)
    list(GET layer 1 index)
    foreach(dep ${ARGN})
        if(NOT dep MATCHES "^turf_(platform|game|app)")
            continue()
        endif()
        if(NOT TARGET ${dep})
            message(FATAL_ERROR "${target} links ${dep}, which is not declared yet: a module links only "
                "modules below it (src/layers.txt)")
        endif()
        get_target_property(dep_layer ${dep} TURF_LAYER)
        list(GET dep_layer 0 dep_group)
        list(GET dep_layer 1 dep_index)
        set(allowed FALSE)
        if(dep_group STREQUAL group AND NOT group STREQUAL "app" AND NOT dep_index GREATER index)
            set(allowed TRUE)
        elseif(group STREQUAL "app" AND NOT dep_group STREQUAL "app")
            set(allowed TRUE)
        elseif(group STREQUAL "game" AND dep_group STREQUAL "platform")
            set(allowed TRUE)
        endif()
        if(NOT allowed)
            message(FATAL_ERROR "${target} links ${dep}, which is not below it (src/layers.txt)")
        endif()
    endforeach()
endfunction()

# turf_module(<target> [SOURCES ...] [DEPS ...] [PRIVATE_DEPS ...])
# One library per module folder; without SOURCES it is header-only. Headers live next to
# the sources and are included as "platform/scene/Scene.h", but each target's include
# root holds only its own folder (a link under build/include/<target>/), so a module
# sees the headers of the modules it links and nothing else. DEPS are public, and may
# name only modules below this one.
function(turf_module target)
    cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
    turf_layer_of("${folder}" layer)
    turf_check_links(${target} "${layer}" ${M_DEPS} ${M_PRIVATE_DEPS})

    set(root "${CMAKE_BINARY_DIR}/include/${target}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)

    if(M_SOURCES)
        add_library(${target} STATIC ${M_SOURCES})
        target_include_directories(${target} PUBLIC "${root}")
        target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE turf_warnings ${M_PRIVATE_DEPS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${root}")
        target_link_libraries(${target} INTERFACE ${M_DEPS})
    endif()
    set_target_properties(${target} PROPERTIES TURF_LAYER "${layer}")
endfunction()

# turf_test(<name> SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(turf_test name)
    cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_DEPS} turf_test_support GTest::gtest GTest::gtest_main turf_warnings)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TURF_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
