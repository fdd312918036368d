#pragma once
// Reading the files the tool is given: only regular files, never waiting on
// a pipe, a terminal or a device. Each platform has its own file for this
// (input_file_posix.cpp here).
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace dw::platform {

// A regular file open for reading; closed when it goes.
class InputFile {
public:
    InputFile() = default;
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens an existing regular file; false for anything else (a folder, a
    // pipe, a terminal, a device), at once and without reading from it.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return handle_ != kClosed; }

    // Reads up to size bytes; 0 at the end of the file, on a read error, or
    // when nothing is open.
    std::size_t read(unsigned char* buffer, std::size_t size);

private:
    // The platform's own value for an open file, wide enough for any of them.
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;
};

// Reads a whole regular file; false for anything else.
bool ReadRegularFile(const QString& path, QByteArray& bytes);

// The same for a file of at most limit bytes, also when it grows while read:
// reading stops past the limit.
enum class WholeRead { Read, NotRead, TooLarge };
WholeRead ReadRegularFileUpTo(const QString& path, std::int64_t limit, QByteArray& bytes);

} // namespace dw::platform
