# GLSL sources live in their own files and are compiled into the binary, so a build
# without its shaders fails at build time instead of the game failing at start-up.

set(TURF_EMBED_SHADERS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedShaders.cmake")

# turf_embed_shaders(<target> HEADER <include path> NAMESPACE <c++ namespace> SHADERS <files>...)
# Generates <build>/generated/<include path>, a header with one string constant per
# shader: shaders/mesh.vert becomes kMeshVertex, shaders/sky_dome.frag kSkyDomeFragment.
function(turf_embed_shaders target)
    cmake_parse_arguments(E "" "HEADER;NAMESPACE" "SHADERS" ${ARGN})
    set(root "${CMAKE_BINARY_DIR}/generated")
    set(header "${root}/${E_HEADER}")
    set(inputs "")
    foreach(shader IN LISTS E_SHADERS)
        list(APPEND inputs "${CMAKE_CURRENT_SOURCE_DIR}/${shader}")
    endforeach()
    string(REPLACE ";" "|" joined "${inputs}")
    add_custom_command(
        OUTPUT "${header}"
        COMMAND "${CMAKE_COMMAND}" "-DOUTPUT=${header}" "-DNAMESPACE=${E_NAMESPACE}" "-DINPUTS=${joined}"
                -P "${TURF_EMBED_SHADERS_SCRIPT}"
        DEPENDS ${inputs} "${TURF_EMBED_SHADERS_SCRIPT}"
        COMMENT "Embedding shaders into ${E_HEADER}"
        VERBATIM)
    target_sources(${target} PRIVATE "${header}")
    target_include_directories(${target} PRIVATE "${root}")
endfunction()
