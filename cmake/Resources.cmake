# Large bundled files (the gazetteer, the region database) go into the programs without
# compiling their bytes. qt_add_resources writes a resource's data as a C++ array of
# numbers, and the compiler spent about 30 s of a core on the gazetteer's 3.3 MB (8 s on
# the region database), early in the build, where every core waits for the first
# precompiled header. rcc's two passes (Qt's qt_add_big_resources) compile a small source
# that reserves the array, then write the data into that object: the same resource, read
# at the same path, for a second of compiling.
#
# trv_add_big_resource(target name PREFIX prefix BASE folder FILE path [path ...] [OPTIONS rcc-option ...])
# A file is read as ":<prefix>/<path relative to folder>"; it may be one the build makes in
# this folder's scope. Every program that links the target links the resource's object (as
# qt_add_resources does, through an object rather than a library member, since nothing
# refers to it: its initializer registers it).
function(trv_add_big_resource target name)
  cmake_parse_arguments(ARG "" "PREFIX;BASE" "FILE;OPTIONS" ${ARGN})
  get_filename_component(base "${ARG_BASE}" ABSOLUTE)
  set(entries "")
  foreach(path IN LISTS ARG_FILE)
    get_filename_component(file "${path}" ABSOLUTE)
    file(RELATIVE_PATH alias "${base}" "${file}")
    string(APPEND entries "<file alias=\"${alias}\">${file}</file>")
  endforeach()
  set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc")
  trv_write_if_changed("${qrc}"
    "<RCC><qresource prefix=\"${ARG_PREFIX}\">${entries}</qresource></RCC>\n")
  qt6_add_big_resources(object "${qrc}" OPTIONS ${ARG_OPTIONS})
  # Made before the programs that link it (a link waits for the files on its line); no
  # compile of the target waits for it.
  add_custom_target(${name}_object DEPENDS ${object})
  target_link_libraries(${target} INTERFACE "${object}")
endfunction()
