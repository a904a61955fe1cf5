# Precompiled headers that ccache can share between checkouts. A precompiled header holds absolute paths, so its
# bytes differ in each checkout; ccache hashes the ".sum" file beside it instead. The depfile lists every header it
# holds, the system's too.
# FROM names another prelude's header, for the same headers with other flags.
function(add_prelude name)
  cmake_parse_arguments(PRELUDE "" "FROM" "" ${ARGN})
  set(flags ${PRELUDE_UNPARSED_ARGUMENTS})
  if(NOT PRELUDE_FROM)
    set(PRELUDE_FROM ${name})
  endif()
  set(paths -I${PROJECT_SOURCE_DIR}/src -I${PROJECT_SOURCE_DIR})
  set(source ${PROJECT_SOURCE_DIR}/cmake/${PRELUDE_FROM}.h)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${COMPILER_ENV} ${CMAKE_CXX_COMPILER} -std=c++20 ${COMMON_FLAGS} ${flags} ${paths}
            -fpch-instantiate-templates -MD -MF ${output}.d -x c++-header ${source} -o ${output}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${COMMON_FLAGS} ${flags} ${paths} -E -P -x c++-header ${source} |
            sha256sum > ${output}.sum
    DEPENDS ${source}
    DEPFILE ${output}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(${name} DEPENDS ${output})
  set_property(GLOBAL PROPERTY ${name}_FLAGS ${flags})
endfunction()

function(use_prelude target name)
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  get_property(flags GLOBAL PROPERTY ${name}_FLAGS)
  target_compile_options(${target} PRIVATE ${COMMON_FLAGS} ${flags} "SHELL:-include-pch ${output}")
  add_dependencies(${target} ${name})
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${output})
endfunction()
