# How the project's own targets are built. Every one: warnings as errors and,
# for Windows, the static part of the Microsoft C++ runtime (msabi/). The
# product's (TavixCore, the modules, the console) besides: on x86-64 Linux no
# branch that crosses or ends on a 32-byte boundary, which many x86 cores run
# from a slower path (it made the speed of the string loops depend on where
# the linker put them); and with TAVIX_COVERAGE, coverage counters.
function(tavix_target target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Werror)
  endif()
  get_target_property(type ${target} TYPE)
  if(TAVIX_MSABI AND NOT type STREQUAL "OBJECT_LIBRARY")
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:msabi>)
  endif()
endfunction()

function(tavix_product target)
  tavix_target(${target})
  if(NOT WIN32 AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    target_compile_options(${target} PRIVATE
      $<IF:$<CXX_COMPILER_ID:GNU>,-Wa$<COMMA>-mbranches-within-32B-boundaries,-mbranches-within-32B-boundaries>)
  endif()
  if(TAVIX_COVERAGE)
    # Atomic counters: the boundary test runs commands on 8 threads at once.
    target_compile_options(${target} PRIVATE --coverage -fprofile-update=atomic)
    target_link_options(${target} PUBLIC --coverage)
  endif()
endfunction()
