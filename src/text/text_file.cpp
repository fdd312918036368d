#include "text/text_file.h"

#include "text/line_end.h"
#include "text/text_ops.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>

namespace dw {

TextReader::~TextReader() {
    close();
}

bool TextReader::open(const QString& path) {
    close();
    return file_.open(path);
}

void TextReader::close() {
    file_.close();
    used_ = next_ = 0;
    taken_ = 0;
    pastLimit_ = false;
}

bool TextReader::haveByte() {
    if (next_ < used_)
        return true;
    next_ = 0;
    used_ = pastLimit_ ? 0 : file_.read(buffer_, sizeof buffer_);
    taken_ += static_cast<std::int64_t>(used_);
    if (limit_ >= 0 && taken_ > limit_) {
        pastLimit_ = true;
        used_ = 0;
    }
    return used_ > 0;
}

bool TextReader::atEnd() {
    return !haveByte();
}

namespace {

// Where the line that starts at start ends within [start, end): its CR, LF or
// zero byte, or end when it runs on.
const unsigned char* LineEndIn(const unsigned char* start, const unsigned char* end) {
    const unsigned char* stop = end;
    ForEachByteOf(QByteArrayView(start, end - start), '\r', '\n', '\0', [&](qsizetype at) {
        stop = start + at;
        return false;
    });
    return stop;
}

} // namespace

template <typename Take>
void TextReader::passLine(Take take) {
    while (haveByte()) {
        const unsigned char* const start = buffer_ + next_;
        const unsigned char* const end = buffer_ + used_;
        const unsigned char* const stop = LineEndIn(start, end);
        take(QByteArrayView(start, stop - start));
        next_ = static_cast<std::size_t>(stop - buffer_);
        if (stop == end)
            continue;
        ++next_;
        // A CR may be followed by the LF of a CR LF, maybe in the next block.
        if (*stop == '\r' && haveByte() && buffer_[next_] == '\n')
            ++next_;
        return;
    }
}

QByteArrayView TextReader::readLine() {
    // A line that ends within the block read is handed out where it stands;
    // only one that runs on into the next block (or whose CR ends this one,
    // an LF maybe to follow) is gathered.
    if (haveByte()) {
        const unsigned char* const start = buffer_ + next_;
        const unsigned char* const end = buffer_ + used_;
        const unsigned char* const stop = LineEndIn(start, end);
        if (stop != end && !(*stop == '\r' && stop + 1 == end)) {
            next_ = static_cast<std::size_t>(stop - buffer_) + 1;
            if (*stop == '\r' && buffer_[next_] == '\n')
                ++next_;
            return QByteArrayView(start, stop - start);
        }
    }
    line_.resize(0);
    passLine([this](QByteArrayView piece) { line_.append(piece); });
    return line_;
}

bool TextReader::skimLineFor(std::initializer_list<QByteArrayView> phrases, Letters letters) {
    qsizetype longest = 0;
    for (QByteArrayView phrase : phrases)
        longest = std::max(longest, phrase.size());
    // The end of what was seen, then the new piece: a phrase across two pieces is found too.
    QByteArray window;
    bool found = false;
    passLine([&](QByteArrayView piece) {
        if (found)
            return;
        window.append(piece);
        if (letters == Letters::AnyCase)
            window = std::move(window).toLower();  // ASCII letters only, whatever the locale
        for (QByteArrayView phrase : phrases)
            found = found || window.contains(phrase);
        if (window.size() > longest)
            window.remove(0, window.size() - longest);
    });
    return found;
}

TextWriter::~TextWriter() {
    if (open_)
        target_.abort();
}

bool TextWriter::create(const QString& path) {
    if (open_)
        close();
    failed_ = false;
    used_ = 0;
    if (!target_.begin(path))
        return false;
    open_ = true;
    return true;
}

void TextWriter::flush() {
    if (used_ > 0 && !failed_)
        failed_ = !target_.write(reinterpret_cast<const unsigned char*>(buffer_), used_);
    used_ = 0;
}

void TextWriter::put(const char* data, std::size_t size) {
    if (size > sizeof buffer_ - used_)
        flush();
    if (size >= sizeof buffer_) {
        if (!failed_)
            failed_ = !target_.write(reinterpret_cast<const unsigned char*>(data), size);
        return;
    }
    std::memcpy(buffer_ + used_, data, size);
    used_ += size;
}

void TextWriter::writeLine(QStringView text) {
    if (!open_ || failed_)
        return;
    // Encoded straight into the buffer where it fits, as nearly every line
    // does: the line then needs no bytes of its own. The encoder gives a
    // surrogate without its pair as U+FFFD where toUtf8, and so every other
    // text the tool writes, gives "?": such a line goes that way too.
    const std::size_t most = static_cast<std::size_t>(text.size()) * 3 + sizeof kLineEnd;
    if (most > sizeof buffer_ - used_)
        flush();
    if (most > sizeof buffer_ || !text.isValidUtf16()) {
        QByteArray bytes = text.toUtf8();
        EndLine(bytes);
        put(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return;
    }
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char* end = encoder.appendToBuffer(buffer_ + used_, text);
    std::memcpy(end, kLineEnd, sizeof kLineEnd - 1);
    used_ = static_cast<std::size_t>(end - buffer_) + sizeof kLineEnd - 1;
}

bool TextWriter::close() {
    if (!open_)
        return false;
    open_ = false;
    flush();
    if (failed_) {
        target_.abort();
        return false;
    }
    return target_.commit();
}

platform::WriteProblem WriteWholeFile(const QString& path, QByteArrayView bytes) {
    platform::Replacement target;
    if (!target.begin(path))
        return platform::FailureOf(target.problem());
    if (!target.write(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<std::size_t>(bytes.size()))) {
        target.abort();
        return platform::FailureOf(target.problem());
    }
    if (!target.commit())
        return platform::FailureOf(target.problem());
    return platform::WriteProblem::None;
}

} // namespace dw
