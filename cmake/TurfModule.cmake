# Shared compile settings and the helpers that declare one library target per module.

add_library(turf_warnings INTERFACE)
target_compile_options(turf_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TURF_WERROR)
    target_compile_options(turf_warnings INTERFACE -Werror)
endif()
if(TURF_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# turf_module(<target> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Headers live next to the sources; the include root is src/, so users write
# #include "platform/scene/Scene.h".
function(turf_module target)
    cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${target} STATIC ${M_SOURCES})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE turf_warnings ${M_PRIVATE_DEPS})
endfunction()

# turf_test(<name> SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(turf_test name)
    cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_DEPS} turf_test_support GTest::gtest GTest::gtest_main turf_warnings)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TURF_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()
