# Linux: the POSIX calls behind the platform headers, the crash report read
# from the faulted thread's registers and the build's debug information.
# Another platform brings a file like this one (named after CMAKE_SYSTEM_NAME
# in lower case) and the sources it lists.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH dw_src)

set(DW_PLATFORM_SOURCES
  ${dw_src}/platform/file_paths_posix.cpp
  ${dw_src}/platform/file_replacement_posix.cpp
  ${dw_src}/platform/input_file_posix.cpp
  ${dw_src}/platform/process_end_posix.cpp
  ${dw_src}/platform/terminal_posix.cpp)

find_package(PkgConfig REQUIRED)
pkg_check_modules(UNWIND REQUIRED IMPORTED_TARGET libunwind)
pkg_check_modules(DW REQUIRED IMPORTED_TARGET libdw)

# The thread that faulted is read from its registers on x86-64 and by
# unwinding elsewhere; the unwinding reader is built everywhere.
set(DW_CRASH_SOURCES
  ${dw_src}/crash/fault_codes_linux.cpp
  ${dw_src}/crash/faulted_thread_unwind.cpp
  ${dw_src}/crash/faulted_thread_x86_64.cpp
  ${dw_src}/crash/crash_handler_linux.cpp)
set(DW_CRASH_LIBRARIES PkgConfig::UNWIND)

set(DW_CRASH_REPORT_SOURCES ${dw_src}/crash/source_lines_linux.cpp)
set(DW_CRASH_REPORT_LIBRARIES PkgConfig::DW)
