# Windows: the Win32 calls behind the platform headers, with wide-character
# paths throughout; the fault hook on the unhandled-exception filter, whose
# codes are the report's own. Besides the window program (no console window
# beside it) a console program, dehnwerk-cli, runs the same code for cmd.exe,
# PowerShell and build scripts: a program of the window subsystem is not
# waited for by cmd.exe and gets no console to print to.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH dw_src)
cmake_path(GET dw_src PARENT_PATH dw_root)

set(DW_PLATFORM_SOURCES
  ${dw_src}/platform/file_paths_windows.cpp
  ${dw_src}/platform/file_replacement_windows.cpp
  ${dw_src}/platform/input_file_windows.cpp
  ${dw_src}/platform/process_end_windows.cpp)

set(DW_CRASH_SOURCES
  ${dw_src}/crash/faulted_thread_windows.cpp
  ${dw_src}/crash/crash_handler_windows.cpp)
set(DW_CRASH_LIBRARIES)

set(DW_CRASH_REPORT_SOURCES ${dw_src}/crash/source_lines_windows.cpp)
set(DW_CRASH_REPORT_LIBRARIES dbghelp)

# Icon, version and manifest of every program.
enable_language(RC)
set(DW_WINDOWS_RESOURCES ${dw_root}/dist/windows/dehnwerk.rc)
string(REPLACE "." "," dw_version_commas "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")

# Standard streams that print the bytes Linux prints (binary, UTF-8): set up
# before main by an object of its own, so linked as an object, never dropped
# from a library as unreferenced. The tests link it too, so that what they
# print (GoogleTest's list of tests, which CTest reads) has no CR.
add_library(dw_windows_console OBJECT ${dw_src}/platform/console_windows.cpp)

# The programs are made in src/ui and src; they are finished for Windows once
# this folder is read.
function(dw_windows_programs)
  set_target_properties(dehnwerk dehnwerk-crash-report PROPERTIES WIN32_EXECUTABLE ON)
  target_sources(dehnwerk PRIVATE ${DW_WINDOWS_RESOURCES})
  target_link_libraries(dehnwerk PRIVATE dw_windows_console)
  target_sources(dehnwerk-crash-report PRIVATE ${DW_WINDOWS_RESOURCES})

  add_executable(dehnwerk-cli ${dw_src}/main.cpp ${DW_WINDOWS_RESOURCES})
  target_link_libraries(dehnwerk-cli PRIVATE dw_ui dw_cli dw_windows_console)
  get_target_property(ui_folder dehnwerk BINARY_DIR)
  set_target_properties(dehnwerk-cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ui_folder})
  add_dependencies(dehnwerk dehnwerk-cli)
  # Source properties belong to a folder: set where each program is made.
  set_source_files_properties(${DW_WINDOWS_RESOURCES} TARGET_DIRECTORY dehnwerk dehnwerk-cli dehnwerk-crash-report
    PROPERTIES COMPILE_DEFINITIONS "DW_VERSION_COMMAS=${dw_version_commas};DW_VERSION_TEXT=${DEHNWERK_SHOWN_VERSION}")
endfunction()
cmake_language(DEFER CALL dw_windows_programs)
