#include "platform/input_file.h"

#include "platform/native_path_windows.h"

#include <windows.h>

namespace dw::platform {

namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

bool InputFile::open(const QString& path) {
    close();
    // A device or a pipe is refused before it is opened: opening a pipe
    // already connects to its server, and reading a console waits for a person.
    if (!IsUsablePath(path) || IsDeviceNamespace(path))
        return false;
    const std::wstring native = WidePath(path);
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // Shared for writing and deleting too: an editor that saves the form while
    // it is read must not be refused because of the tool.
    const HANDLE file = ::CreateFileW(native.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Reserved names (NUL, CON, COM1) open as devices whatever folder they are
    // named in: only a file on a disk is read.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
}

void InputFile::close() {
    if (handle_ != kClosed)
        ::CloseHandle(AsHandle(handle_));
    handle_ = kClosed;
}

std::size_t InputFile::read(unsigned char* buffer, std::size_t size) {
    if (handle_ == kClosed)
        return 0;
    // ReadFile takes a 32-bit count.
    const DWORD wanted = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD got = 0;
    if (!::ReadFile(AsHandle(handle_), buffer, wanted, &got, nullptr))
        return 0;
    return got;
}

} // namespace dw::platform
