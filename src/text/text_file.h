#pragma once
// Text files line by line: reading UTF-8 files whose lines end in CR, LF,
// CR LF, a zero byte or the end of the file, and writing UTF-8 lines ended by
// CR LF. Each object owns its file and closes it when it goes.
#include "platform/file_replacement.h"
#include "platform/input_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>

namespace dw {

class TextReader {
public:
    TextReader() = default;
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Opens an existing regular file; false for anything else (a folder, a
    // pipe, a terminal, a device), at once and without reading from it.
    bool open(const QString& path);
    void close();

    // True when no byte is left to read (or nothing is open).
    bool atEnd();

    // Reads no further than this many bytes: past them the file ends early,
    // and pastLimit() tells. A file that grows while it is read stops there too.
    void limitTo(std::int64_t bytes) { limit_ = bytes; }
    bool pastLimit() const { return pastLimit_; }

    // The next line's bytes without its line end; valid until the next call.
    QByteArrayView readLine();

    // Reads past the next line and tells whether any of the phrases (ASCII)
    // stands in it. Keeps only a few bytes of the line, so a file without line
    // ends costs time but no memory. With AnyCase the line's ASCII letters
    // count as lower case, so the phrases are to be given in lower case.
    enum class Letters { Exact, AnyCase };
    bool skimLineFor(std::initializer_list<QByteArrayView> phrases, Letters letters = Letters::Exact);

private:
    bool haveByte();
    // Hands the pieces of the next line to take, then passes its line end.
    template <typename Take>
    void passLine(Take take);

    platform::InputFile file_;
    unsigned char buffer_[65536];
    std::size_t used_ = 0;
    std::size_t next_ = 0;
    QByteArray line_;
    std::int64_t limit_ = -1;  // none
    std::int64_t taken_ = 0;   // bytes read from the file so far
    bool pastLimit_ = false;
};

class TextWriter {
public:
    TextWriter() = default;
    // A file not closed is dropped: the path keeps what it held before. So it
    // is when the process faults or is ended from outside.
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Starts a new file at path; what the path holds stays until close().
    bool create(const QString& path);

    // Writes text as UTF-8 followed by CR LF.
    void writeLine(QStringView text);

    // Puts the new file in place. True only when every line reached it;
    // otherwise the path keeps what it held before.
    bool close();

    // Why create() or close() failed.
    platform::WriteProblem problem() const { return target_.problem(); }

private:
    void put(const char* data, std::size_t size);
    void flush();

    bool open_ = false;
    bool failed_ = false;
    platform::Replacement target_;
    // Handed to the file 64 KiB at a time: the statements of 100k gadgets
    // took 46 ms written 4 KiB at a time and 39 ms so.
    char buffer_[65536];
    std::size_t used_ = 0;
};

// Writes bytes to path in one replacement: what the path held stays until
// every byte is there. WriteProblem::None when the file was written.
platform::WriteProblem WriteWholeFile(const QString& path, QByteArrayView bytes);

} // namespace dw
