# The Windows build's own tests, beside the script cases.

# The module's binary interface: its export table, the DLLs and the TavixCore
# names it imports, the virtual table slots of the classes hosts call through,
# and the layouts of what it holds by value, in both ABIs.
find_program(TAVIX_READOBJ NAMES llvm-readobj llvm-readobj-14 REQUIRED)
find_program(TAVIX_UNDNAME NAMES llvm-undname llvm-undname-14 REQUIRED)
set(audit ${CMAKE_CURRENT_SOURCE_DIR}/module/pe_audit.sh)
foreach(module TavixStringCmds TavixStringExtras)
  add_test(NAME export_audit.${module} COMMAND bash ${audit} exports $<TARGET_FILE:${module}>)
  add_test(NAME dll_audit.${module} COMMAND bash ${audit} imports $<TARGET_FILE:${module}>)
  add_test(NAME import_audit.${module}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/module/import_audit.sh pe $<TARGET_FILE:${module}>
                   ${CMAKE_CURRENT_SOURCE_DIR}/expected/imports.txt)
  add_test(NAME thread_state_audit.${module} COMMAND bash ${audit} thread-state $<TARGET_FILE:${module}>)
  set_tests_properties(export_audit.${module} dll_audit.${module} import_audit.${module}
                       thread_state_audit.${module}
                       PROPERTIES ENVIRONMENT "READOBJ=${TAVIX_READOBJ};UNDNAME=${TAVIX_UNDNAME}")
endforeach()
add_test(NAME slot_audit COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/module/slot_audit.sh)
add_test(NAME layout_audit COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/module/layout_audit.sh)
set_tests_properties(slot_audit layout_audit PROPERTIES
  ENVIRONMENT "CLANGXX=${CMAKE_CXX_COMPILER};MINGW_INCLUDE=${TAVIX_MINGW_ROOT}/include")

# The console with names outside the code page, load errors in words and long paths.
add_test(NAME windows_console
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/prompt/windows_console.sh $<TARGET_FILE:TavixStringCmds>
                 ${host_command})

# Shipping as the Microsoft toolchain ships: hardened, versioned, with symbols;
# no hidden state per thread in the modules (above); and a smashed stack stops the process.
foreach(binary TavixStringCmds TavixStringExtras TavixCore tavix-host)
  add_test(NAME shipping_audit.${binary} COMMAND bash ${audit} shipping $<TARGET_FILE:${binary}>)
  set_tests_properties(shipping_audit.${binary} PROPERTIES ENVIRONMENT "READOBJ=${TAVIX_READOBJ}")
endforeach()
add_executable(stack_smash_test module/stack_smash_test.cpp)
tavix_target(stack_smash_test)
add_test(NAME stack_smash_test COMMAND stack_smash_test)

# The boundary test again, with the host program and TavixCore taking their
# exception runtime from vcruntime140.dll (which wine provides), while the
# module keeps the UCRT's: both runtimes in one process, throwing across. The
# import library names only the exception runtime's entries.
find_program(TAVIX_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)
set(vcruntime_def ${CMAKE_CURRENT_BINARY_DIR}/vcruntime140.def)
set(vcruntime_lib ${CMAKE_CURRENT_BINARY_DIR}/vcruntime140.lib)
file(WRITE ${vcruntime_def} "LIBRARY vcruntime140.dll\nEXPORTS\n_CxxThrowException\n"
                            "__CxxFrameHandler3\n__C_specific_handler\n")
add_custom_command(OUTPUT ${vcruntime_lib}
                   COMMAND ${TAVIX_DLLTOOL} -m i386:x86-64 -d ${vcruntime_def} -l ${vcruntime_lib}
                   DEPENDS ${vcruntime_def})
add_custom_target(vcruntime140_import DEPENDS ${vcruntime_lib})
add_library(TavixCore_vcruntime SHARED $<TARGET_OBJECTS:TavixCore_objects>)
target_include_directories(TavixCore_vcruntime PUBLIC ${PROJECT_SOURCE_DIR}/tavixcore/include)
target_link_libraries(TavixCore_vcruntime PRIVATE ${vcruntime_lib})
tavix_target(TavixCore_vcruntime)
add_dependencies(TavixCore_vcruntime vcruntime140_import)
set_target_properties(TavixCore_vcruntime PROPERTIES
  OUTPUT_NAME TavixCore PREFIX ""
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/vcruntime
  ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/vcruntime
  PDB_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/vcruntime)
add_executable(boundary_test_vcruntime module/boundary_test.cpp)
target_link_libraries(boundary_test_vcruntime PRIVATE ${vcruntime_lib} tavix_test_support)
add_dependencies(boundary_test_vcruntime TavixCore_vcruntime TavixStringCmds vcruntime140_import)
tavix_target(boundary_test_vcruntime)
set_target_properties(boundary_test_vcruntime PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/vcruntime)
add_test(NAME boundary_test.vcruntime
         COMMAND boundary_test_vcruntime $<TARGET_FILE:TavixStringCmds> --vcruntime)
