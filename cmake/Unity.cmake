# Unity batches. A source here spends most of its compile time on what every
# source repeats: reading the precompiled header, parsing the project headers it
# shares with its neighbours and generating code for the same inline Qt
# functions. Compiling a few sources of one folder as one translation unit pays
# for that once per batch.
#
# A batch holds up to TRV_UNITY_BATCH_SIZE sources of one folder (counted down to
# two levels below the folder that defines the target: UI/Mainland in src/app,
# screens in tests), in the order of their names, so a file added to a folder
# re-forms that folder's batches only. Editing a source rebuilds its batch's
# object and relinks. Counted to three levels, the screens made 68 batches, many of
# one to four small sources, each paying the few seconds of reading the precompiled
# header and the shared headers that a batch costs before its own code; at two,
# 21 batches.
#
# The rule that comes with it: the sources of one batch share one translation
# unit, so two of them must not define the same file-local name (an anonymous
# namespace's helper, a static function, a file-level using-directive that makes
# a later name ambiguous). Give such helpers a name of their own file. A source
# that must stay alone (it defines a macro others would see, say) says so in a
# line of its own:
#     // unity-build: alone
# and is compiled by itself. -DTRV_UNITY_BUILD=OFF builds every source alone.
option(TRV_UNITY_BUILD "Compile each folder's sources in batches (unity build)" ON)
set(TRV_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")

# trv_unity_batches(target SOURCES ...)   called in the folder that defines the target
# The batches are formed when that folder's CMakeLists.txt has been read, so that a
# source given options of its own further down (COMPILE_DEFINITIONS and the like)
# is seen: such a source compiles alone, its options would not reach a batch.
function(trv_unity_batches target)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  if(NOT TRV_UNITY_BUILD OR NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set(cpp ${ARG_SOURCES})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  set(headers ${ARG_SOURCES})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL trv_unity_batches_now [[${target}]] [[${cpp}]] [[${headers}]])")
endfunction()

# Writes a file only when its content changes, so that a new configure run does
# not rebuild batches whose sources stayed the same.
function(trv_write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

# The meta-object code of a target's headers is compiled in the batches: AUTOMOC
# otherwise compiles all of a target's in one translation unit of its own, which parses
# every such header of the target again (the screens' took two minutes of one core, at the
# end of the build). A header's moc code goes into the batch of the source of its name
# (same folder), else into the first batch one of whose sources includes it (a header
# without a source of its own, which may need what that source includes before it); a
# header neither finds stays in AUTOMOC's own file. The batch includes the moc file by the
# header's path under one of the target's include folders ("UI/Common/moc_TRVPageView.cpp"),
# where AUTOMOC finds the header, writes its moc file into the target's generated include
# folder and leaves it out of its own translation unit.
# Sets out to that include, or to nothing when moc has nothing to read in the header.
function(trv_unity_moc_include out header include_dirs)
  set(${out} "" PARENT_SCOPE)
  if(NOT CMAKE_AUTOMOC OR NOT EXISTS "${header}")
    return()
  endif()
  file(STRINGS "${header}" macro LIMIT_COUNT 1 REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)([^A-Za-z0-9_]|$)")
  if(NOT macro)
    return()
  endif()
  get_filename_component(folder "${header}" DIRECTORY)
  get_filename_component(name "${header}" NAME_WE)
  foreach(include_dir IN LISTS include_dirs)
    file(RELATIVE_PATH below "${include_dir}" "${folder}")
    if(below STREQUAL "")
      set(${out} "moc_${name}.cpp" PARENT_SCOPE)
      return()
    elseif(NOT below MATCHES "^\\.\\./" AND NOT IS_ABSOLUTE "${below}")
      set(${out} "${below}/moc_${name}.cpp" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The headers a source includes with quotes, as paths (next to the source, or under one of
# the include folders), for finding the batch of a header without a source of its own.
function(trv_unity_quoted_includes out source include_dirs)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  get_filename_component(folder "${source}" DIRECTORY)
  set(paths)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
    foreach(base IN LISTS folder include_dirs)
      get_filename_component(path "${base}/${included}" ABSOLUTE)
      list(APPEND paths "${path}")
    endforeach()
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The batch files are made here rather than by CMake's own UNITY_BUILD, whose batch
# files name every source by its absolute path: these name them relative to the
# batch file, so the compiler cache shares their results between clones in other folders.
function(trv_unity_batches_now target cpp headers)
  list(SORT cpp)
  set(keys)
  foreach(source IN LISTS cpp)
    file(STRINGS "${source}" alone LIMIT_COUNT 1 REGEX "^// unity-build: alone")
    if(alone)
      continue()
    endif()
    set(own)
    foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value "${source}" ${property})
      if(value)
        set(own ${property})
      endif()
    endforeach()
    if(own)
      continue()
    endif()
    file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
    get_filename_component(folder "${relative}" DIRECTORY)
    string(REGEX MATCH "^[^/]*(/[^/]*)?" folder "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    if(NOT DEFINED count_${folder})
      set(count_${folder} 0)
    endif()
    math(EXPR batch "${count_${folder}} / ${TRV_UNITY_BATCH_SIZE}")
    math(EXPR count_${folder} "${count_${folder}} + 1")
    set(key "${folder}_${batch}")
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(members_${key})
    endif()
    list(APPEND members_${key} "${source}")
  endforeach()

  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity")
  get_target_property(include_dirs ${target} INCLUDE_DIRECTORIES)
  if(NOT include_dirs)
    set(include_dirs)
  endif()
  # Each batch's moc files: its sources' own headers' first, then those of headers without
  # a source of their own that one of its sources includes.
  set(batched_keys)
  set(claimed)
  # A source alone in its folder makes a batch of one where its header needs moc.
  foreach(key IN LISTS keys)
    set(mocs_${key})
    foreach(source IN LISTS members_${key})
      get_filename_component(folder "${source}" DIRECTORY)
      get_filename_component(name "${source}" NAME_WE)
      trv_unity_moc_include(moc "${folder}/${name}.h" "${include_dirs}")
      if(moc)
        list(APPEND mocs_${key} "${moc}")
        list(APPEND claimed "${folder}/${name}.h")
      endif()
    endforeach()
    list(LENGTH members_${key} count)
    if(count GREATER 1 OR mocs_${key})
      list(APPEND batched_keys ${key})
    endif()
  endforeach()
  set(unclaimed)
  foreach(header IN LISTS headers)
    if(NOT header IN_LIST claimed)
      trv_unity_moc_include(moc "${header}" "${include_dirs}")
      if(moc)
        list(APPEND unclaimed "${header}")
        set(moc_of_${header} "${moc}")
      endif()
    endif()
  endforeach()
  if(unclaimed)
    foreach(key IN LISTS batched_keys)
      set(included_${key})
      foreach(source IN LISTS members_${key})
        trv_unity_quoted_includes(paths "${source}" "${include_dirs}")
        list(APPEND included_${key} ${paths})
      endforeach()
    endforeach()
    foreach(header IN LISTS unclaimed)
      foreach(key IN LISTS batched_keys)
        if(header IN_LIST included_${key})
          list(APPEND mocs_${key} "${moc_of_${header}}")
          break()
        endif()
      endforeach()
    endforeach()
  endif()

  foreach(key IN LISTS batched_keys)
    set(batch "${dir}/${key}.cpp")
    set(content "// Generated by cmake/Unity.cmake: one translation unit of these sources.\n")
    string(APPEND content "// A redefinition between two of them: give the file-local name a name of its own\n")
    string(APPEND content "// file, or mark one source \"// unity-build: alone\" (docs/architecture.md, \"Building\").\n")
    foreach(source IN LISTS members_${key})
      file(RELATIVE_PATH relative "${dir}" "${source}")
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    foreach(moc IN LISTS mocs_${key})
      string(APPEND content "#include \"${moc}\"\n")
    endforeach()
    trv_write_if_changed("${batch}" "${content}")
    # GCC takes an included source for a header and warns of every class of it that
    # derives from a file-local one (each TEST_F on a fixture in an anonymous namespace).
    set_source_files_properties("${batch}" PROPERTIES COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
    set_source_files_properties(${members_${key}} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${batch}")
  endforeach()
endfunction()
