# The linker. The test programs are large (the screens' holds the whole application,
# the stand-in server and their tests, with line tables, and under the sanitizers
# their instrumentation), and GNU ld links each on one core while the rest of the
# build waits for it. mold (Debian's package, installed by scripts/setup) links the
# same objects into the same program in a fraction of the time; without it, lld,
# then the compiler's own. -DTRV_LINKER=bfd (or lld, gold) picks one.
set(TRV_LINKER "" CACHE STRING "Linker the compiler is told to use (-fuse-ld=...); empty: mold where it works, else lld, else the compiler's default")
include(CheckLinkerFlag)
set(trv_linker_choices ${TRV_LINKER})
if(NOT trv_linker_choices)
  set(trv_linker_choices mold lld)
endif()
foreach(linker IN LISTS trv_linker_choices)
  string(MAKE_C_IDENTIFIER "TRV_LINKER_WORKS_${linker}" works)
  check_linker_flag(CXX "-fuse-ld=${linker}" ${works})
  if(${works})
    add_link_options("-fuse-ld=${linker}")
    message(STATUS "Linking with ${linker}")
    break()
  elseif(TRV_LINKER)
    message(FATAL_ERROR "TRV_LINKER=${TRV_LINKER}, but the compiler cannot link with it")
  endif()
endforeach()

# trv_link_after(target LIBRARY ...)   the target's link (a static library's: every program
# linking it) waits for these targets' files, which the target loads at run time or its tests
# run. add_dependencies would hold back the target's compiles too, until those were linked;
# only its programs need them, to run.
function(trv_link_after target)
  foreach(library IN LISTS ARGN)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS "$<TARGET_FILE:${library}>")
    else()
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "$<TARGET_FILE:${library}>")
    endif()
  endforeach()
endfunction()
