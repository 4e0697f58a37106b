# Precompiled headers. Most of a translation unit's compile time here is spent
# parsing the same Qt, standard-library and GoogleTest headers again, so each
# layer precompiles the ones its sources include most, once, and the targets
# above it that may use the same headers reuse that one precompiled file.
#
# The lists name system headers only: a project header in them would rebuild
# every source whenever it changed, and angle-bracket names keep the generated
# header free of this clone's paths, so ccache shares results between clones
# (scripts/test sets the sloppiness ccache needs for precompiled headers).
#
# GCC takes a precompiled header only where every macro defined on the command
# line when it was made is defined the same way: a reusing target may define
# more (its Qt modules' QT_*_LIB), never fewer, so a define that only one
# source needs belongs on that source (set_source_files_properties), not on a
# target that others reuse from.
option(TRV_PRECOMPILED_HEADERS "Precompile the Qt, standard and GoogleTest headers of each layer" ON)

# Below the screens: Qt Core values and objects, no widgets (linking keeps it so).
set(TRV_PCH_CORE
  <algorithm> <functional> <memory> <optional> <utility> <vector>
  <QByteArray> <QHash> <QList> <QMap> <QObject> <QPointer> <QString> <QStringList>
  <QVariant> <QVariantList> <QVariantMap>)
# The UI kit and the screens.
set(TRV_PCH_WIDGETS ${TRV_PCH_CORE}
  <cmath> <QColor> <QEvent> <QImage> <QMouseEvent> <QPainter> <QPainterPath> <QWidget>)
set(TRV_PCH_TESTS ${TRV_PCH_CORE} <gtest/gtest.h>)
set(TRV_PCH_WIDGET_TESTS ${TRV_PCH_WIDGETS} <gtest/gtest.h>)

# trv_precompile_headers(target HEADERS <list>)   makes the target's own precompiled header
# trv_precompile_headers(target FROM origin)      reuses the origin's (same compile options, same or more defines)
# trv_precompile_headers(target FROM origin UNOPTIMISED_UNDER_SANITIZERS HEADERS <list>
#                        [STILL_OPTIMISED <sources>])
#   the same, but the sanitizer build compiles the target without optimisation, on a
#   precompiled header of its own made of <list> (clang takes none made at another level).
#   For code that costs far more to compile than it costs the tests to run: clang's
#   optimiser, more than the checks, takes the sanitizer build's time. The sources
#   named STILL_OPTIMISED (paths as the target lists them) keep the build's level,
#   each on its own and on no precompiled header: code the tests run a million
#   times over.
function(trv_precompile_headers target)
  cmake_parse_arguments(ARG "UNOPTIMISED_UNDER_SANITIZERS" "FROM" "HEADERS;STILL_OPTIMISED" ${ARGN})
  if(ARG_UNOPTIMISED_UNDER_SANITIZERS AND TRV_SANITIZE AND TARGET ${target})
    target_compile_options(${target} PRIVATE -O0)
    unset(ARG_FROM)
    if(ARG_STILL_OPTIMISED)
      # The last level on the command line holds: the source's comes after the target's.
      string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
      string(REGEX MATCH "-O[0-9s]" level "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
      if(NOT level)
        set(level -O1)
      endif()
      set_source_files_properties(${ARG_STILL_OPTIMISED} TARGET_DIRECTORY ${target} PROPERTIES
        COMPILE_OPTIONS ${level} SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
  if(NOT TRV_PRECOMPILED_HEADERS OR NOT TARGET ${target})
    return()
  endif()
  # A layer without sources yet is an interface target: nothing to compile.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without it clang records the header's modification time in the precompiled
    # file, and a fresh clone's headers never match what ccache kept.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
  # AUTOMOC's own translation unit is empty where the unity batches compile the target's
  # moc code (cmake/Unity.cmake), and reading a precompiled header of 130 to 160 MB for
  # nothing took seconds per target; what it still holds includes what it needs.
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
