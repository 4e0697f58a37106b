# One interface target carries the project's warning flags; every target of ours links it.
add_library(trv_warnings INTERFACE)
target_compile_options(trv_warnings INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wno-missing-field-initializers)
target_compile_definitions(trv_warnings INTERFACE QT_NO_KEYWORDS QT_NO_FOREACH QT_USE_QSTRINGBUILDER)
# CI turns warnings into errors, so that a new one fails the run instead of scrolling by.
# It reaches only our own sources: Qt, GoogleTest and the other libraries come in through
# imported targets, whose headers are system includes and warn about nothing.
option(TRV_WERROR "Treat warnings in the project's own sources as errors" OFF)
if(TRV_WERROR)
  target_compile_options(trv_warnings INTERFACE -Werror)
endif()

# Collects the sources of one layer: every .cpp/.h under the given folders, minus the excluded ones.
function(trv_collect_sources out)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(files)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Ninja reruns moc only when a file it already scanned changes, so a header
# added to a globbed folder after the first build would never be moc'ed and
# its Q_OBJECT or Q_GADGET class would fail to link. When the target's list of
# headers changes, dropping the moc step's output makes Ninja run it again.
function(trv_moc_new_headers target)
  set(headers ${ARGN})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  list(SORT headers)
  string(JOIN "\n" listed ${headers})
  set(record "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_headers.txt")
  set(previous "")
  if(EXISTS "${record}")
    file(READ "${record}" previous)
  endif()
  if(NOT previous STREQUAL listed)
    file(WRITE "${record}" "${listed}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()
endfunction()

# A layer library: static when it has sources, an interface target until then,
# so that a layer can exist before its first class.
#   trv_layer_library(name SOURCES ... INCLUDES ... DEPENDS ...)
function(trv_layer_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;INCLUDES;DEPENDS" ${ARGN})
  set(cpp ${ARG_SOURCES})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE trv_warnings)
    trv_moc_new_headers(${name} ${ARG_SOURCES})
    trv_unity_batches(${name} SOURCES ${ARG_SOURCES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()
