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
  ${dw_src}/platform/process_end_windows.cpp
  ${dw_src}/platform/terminal_windows.cpp)

set(DW_CRASH_SOURCES
  ${dw_src}/crash/faulted_thread_windows.cpp
  ${dw_src}/crash/crash_handler_windows.cpp)
set(DW_CRASH_LIBRARIES)

set(DW_CRASH_REPORT_SOURCES ${dw_src}/crash/source_lines_windows.cpp)
set(DW_CRASH_REPORT_LIBRARIES dbghelp)

# Icon, version and manifest of every program. The icon is drawn from the
# same picture as the Linux one, so the two never drift apart; the installer
# takes it from here too.
enable_language(RC)
set(DW_WINDOWS_RESOURCES ${dw_root}/dist/windows/dehnwerk.rc)
set(dw_icon_dir ${CMAKE_BINARY_DIR}/dist/windows)
set(DW_WINDOWS_ICON ${dw_icon_dir}/dehnwerk.ico)
find_program(DW_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(DW_ICOTOOL icotool REQUIRED)
set(dw_icon_sizes 16 24 32 48 256)
set(dw_icon_pictures)
set(dw_icon_commands)
foreach(size IN LISTS dw_icon_sizes)
  list(APPEND dw_icon_commands COMMAND ${DW_RSVG_CONVERT} -w ${size} -h ${size} -o ${dw_icon_dir}/icon-${size}.png
    ${dw_root}/dist/linux/dehnwerk.svg)
  # 256 pixels go in as PNG (-r), as Windows expects; the small ones as bitmaps.
  if(size EQUAL 256)
    list(APPEND dw_icon_pictures -r ${dw_icon_dir}/icon-${size}.png)
  else()
    list(APPEND dw_icon_pictures ${dw_icon_dir}/icon-${size}.png)
  endif()
endforeach()
add_custom_command(OUTPUT ${DW_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dw_icon_dir}
  ${dw_icon_commands}
  COMMAND ${DW_ICOTOOL} -c -o ${DW_WINDOWS_ICON} ${dw_icon_pictures}
  DEPENDS ${dw_root}/dist/linux/dehnwerk.svg
  COMMENT "Drawing dehnwerk.ico from dist/linux/dehnwerk.svg")
add_custom_target(dw_windows_icon DEPENDS ${DW_WINDOWS_ICON})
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
    PROPERTIES COMPILE_DEFINITIONS "DW_VERSION_COMMAS=${dw_version_commas};DW_VERSION_TEXT=${DEHNWERK_SHOWN_VERSION}"
    INCLUDE_DIRECTORIES ${dw_icon_dir} OBJECT_DEPENDS ${DW_WINDOWS_ICON})
  add_dependencies(dehnwerk dw_windows_icon)
  add_dependencies(dehnwerk-cli dw_windows_icon)
  add_dependencies(dehnwerk-crash-report dw_windows_icon)
endfunction()
cmake_language(DEFER CALL dw_windows_programs)
