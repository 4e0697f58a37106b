# moc reads our own headers only. Left to itself it follows every #include it can find
# through the target's include folders, Qt's and the standard library's headers too,
# though what it writes for a header does not depend on them: Qt's macros (Q_OBJECT,
# Q_PROPERTY, signals and the like) are its own words, and every type is compiled later
# in the batch that includes the header. Those reads were 96% of its time: the screens'
# 241 headers took over five minutes of processor, which a two-core build waited on before
# any screen compiled. The moc files are the same byte for byte with or without Qt's
# folders (checked for every target's headers when this was made), but for one include
# of <QtGui/qtextcursor.h> that moc adds when it has read QTextCursor's header.
#
# AUTOMOC runs Qt6::moc with every include folder of the target; the target is pointed
# at a small script that leaves out the folders under /usr (Qt, the compiler and other
# libraries) and runs the real moc. -DTRV_MOC_OWN_HEADERS=OFF runs moc as it comes.
option(TRV_MOC_OWN_HEADERS "moc reads the project's headers only" ON)
if(TRV_MOC_OWN_HEADERS AND TARGET Qt6::moc)
  get_target_property(trv_real_moc Qt6::moc IMPORTED_LOCATION_RELEASE)
  if(NOT trv_real_moc)
    get_target_property(trv_real_moc Qt6::moc IMPORTED_LOCATION)
  endif()
  if(trv_real_moc)
    set(trv_moc_script "${CMAKE_BINARY_DIR}/moc-own-headers")
    file(WRITE "${trv_moc_script}.in" [=[#!/bin/sh
# Made by cmake/Moc.cmake: runs moc without the include folders under /usr.
first=1
for argument in "$@"; do
  if [ "$first" = 1 ]; then set --; first=0; fi
  case "$argument" in
    -I/usr/*) ;;
    *) set -- "$@" "$argument" ;;
  esac
done
exec "@trv_real_moc@" "$@"
]=])
    configure_file("${trv_moc_script}.in" "${trv_moc_script}"
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE
                   @ONLY)
    get_target_property(trv_moc_configs Qt6::moc IMPORTED_CONFIGURATIONS)
    set_target_properties(Qt6::moc PROPERTIES IMPORTED_LOCATION "${trv_moc_script}")
    foreach(config IN LISTS trv_moc_configs)
      set_target_properties(Qt6::moc PROPERTIES IMPORTED_LOCATION_${config} "${trv_moc_script}")
    endforeach()
  endif()
endif()
