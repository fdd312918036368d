#include "import/form_line.h"

#include "model/gadget_keywords.h"
#include "text/text_ops.h"

#include <string_view>

namespace dw {

namespace {

// Every keyword ends in "Gadget", so a keyword stands in the line exactly where
// an occurrence of "Gadget" ends one: one search through the line, then a look
// back at each occurrence, instead of one search per keyword.
bool HasGadgetKeyword(QByteArrayView line) {
    const QByteArrayView tail("Gadget");
    for (qsizetype at = IndexOf(line, tail, 0); at >= 0; at = IndexOf(line, tail, at + 1)) {
        const std::string_view upToTail(line.data(), static_cast<std::size_t>(at + tail.size()));
        for (QLatin1StringView keyword : GadgetKeywords) {
            if (upToTail.ends_with(std::string_view(keyword.data(), static_cast<std::size_t>(keyword.size()))))
                return true;
        }
    }
    return false;
}

std::int32_t NumberIn(QByteArrayView field) {
    return LowBits32(ParseInteger(TrimLeadingSpaces(field)));
}

QString WithoutBlanks(QByteArrayView bytes) {
    return RemoveText(DecodeUtf8(bytes), u" ");
}

} // namespace

void ProcessFormLine(QByteArrayView line, ToolState& state, RecordList& records) {
    // Each test sees the line as the tests before it left it.
    if (FindText(line, "Procedure Open") > 0) {
        line = FieldViewAt(line, 2, "x = ");
        state.windowWidthText = DecodeUtf8(FieldViewAt(FieldViewAt(line, 3, ","), 4, " "));
        state.windowHeightText = TrimTrailing(DecodeUtf8(FieldViewAt(FieldViewAt(line, 4, ","), 4, " ")), u')');
    }
    if (FindText(line, "= OpenWindow") > 0) {
        line = FieldViewAt(line, 1, "=");
        state.windowVar = WithoutBlanks(line);
    }
    if (HasGadgetKeyword(line)) {
        GadgetRecord record;
        record.name = WithoutBlanks(FieldViewAt(line, 1, " = "));
        record.type = DecodeUtf8(FieldViewAt(FieldViewAt(line, 1, "("), 2, " = "));
        // The comma fields 2 to 5 in one pass, each as FieldViewAt (line, k, ",") cuts it.
        std::int32_t* const numbers[] = {&record.x, &record.y, &record.width, &record.height};
        qsizetype start = IndexOf(line, ",", 0);
        for (std::int32_t* number : numbers) {
            if (start < 0)
                break;
            const qsizetype end = IndexOf(line, ",", start + 1);
            *number = NumberIn(line.sliced(start + 1, (end < 0 ? line.size() : end) - start - 1));
            start = end;
        }
        records.append(std::move(record));
    }
}

} // namespace dw
