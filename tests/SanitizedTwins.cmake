# The game's libraries built a second time, with AddressSanitizer and UndefinedBehaviorSanitizer,
# beside the plain ones in the same build: `zephlark_sanitized(out libs...)` gives for each of our
# static libraries its twin, `<name>_sanitized`, made on first use from the library's own sources,
# include folders, definitions and options, and linked to the twins of the libraries it links to.
# Anything else (SDL, libpng, a plain library name) comes back unchanged.
#
# The test programs link their own compiled files once into the plain program and once into its
# twin: the memory faults the sanitizers are there for are in the game's code, which the twin
# checks whole.

# Optimised a little (-O1, as the sanitizers' own documents advise): the checks stay the same, and
# the proofs, the pilot's flights and the generator run several times faster than unoptimised.
# Line tables alone (-g1): the reports name every file and line from them.
set(ZEPHLARK_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer -O1 -g1)

function(zephlark_sanitized_one out item)
  set(${out} ${item} PARENT_SCOPE)
  # A dependency a static library keeps for whoever links it.
  if(item MATCHES "^\\$<LINK_ONLY:(.+)>$")
    zephlark_sanitized_one(inner ${CMAKE_MATCH_1})
    set(${out} "$<LINK_ONLY:${inner}>" PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET ${item})
    return()
  endif()
  get_target_property(imported ${item} IMPORTED)
  get_target_property(type ${item} TYPE)
  if(imported OR NOT type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  set(twin ${item}_sanitized)
  set(${out} ${twin} PARENT_SCOPE)
  if(TARGET ${twin})
    return()
  endif()

  get_target_property(sources ${item} SOURCES)
  get_target_property(folder ${item} SOURCE_DIR)
  set(files)
  foreach(source ${sources})
    if(IS_ABSOLUTE ${source})
      list(APPEND files ${source})
    else()
      list(APPEND files ${folder}/${source})
    endif()
  endforeach()
  add_library(${twin} STATIC ${files})
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES
      INTERFACE_SYSTEM_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS
      COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS LINK_OPTIONS INTERFACE_LINK_OPTIONS)
    get_target_property(value ${item} ${property})
    if(value)
      set_property(TARGET ${twin} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${item} ${property})
    if(value)
      set(mapped)
      foreach(dependency ${value})
        zephlark_sanitized_one(twin_dependency ${dependency})
        list(APPEND mapped ${twin_dependency})
      endforeach()
      set_property(TARGET ${twin} PROPERTY ${property} "${mapped}")
    endif()
  endforeach()
  target_compile_options(${twin} PRIVATE ${ZEPHLARK_SANITIZER_FLAGS})
  target_link_options(${twin} INTERFACE -fsanitize=address,undefined)
  # Compiled a few files to a source (a unity build): the sanitizers' instrumentation makes every
  # file slow to compile, the headers they share included. The plain library, built file by
  # file, is the one that shows a file missing an include of its own. A type of one file's
  # unnamed namespace in a class of the same file: GCC warns of it once the file is included into
  # the unity source, though nothing else sees it.
  set_target_properties(${twin} PROPERTIES UNITY_BUILD ON)
  target_compile_options(${twin} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

function(zephlark_sanitized out)
  set(result)
  foreach(item ${ARGN})
    zephlark_sanitized_one(one ${item})
    list(APPEND result ${one})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
