#pragma once
// What a mark means, once: one rule per kind of value, which both prints the
// value as its statement's argument and computes what that argument evaluates
// to, so that the written statements, the preview and the layout assistant
// cannot disagree. A new kind of value is one entry in the rule table.
#include "generate/statement_text.h"
#include "model/marks.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace dw {

// One of a gadget's four values in its area, as designed.
struct MarkedValue {
    bool isPosition = true;         // x or y; else width or height
    std::int32_t position = 0;      // the designed x (for x and width) or y (for y and height)
    std::int32_t extent = 0;        // the designed width or height
    std::int64_t designedArea = 0;  // the area's designed width or height, as the writer reads it

    std::int32_t designed() const { return isPosition ? position : extent; }
};

// The area's size as a statement asks for it: WindowWidth(Window_0), GadgetHeight(Box).
struct AreaCall {
    QStringView function;
    QStringView of;
};

struct MarkRule {
    // Appends the statement's argument.
    void (*append)(StatementText& line, const MarkedValue& value, const AreaCall& area);
    // What that argument evaluates to with the area at areaNow: in 64 bits,
    // wrapping as the target language's integers do, kept to the low 32.
    std::int32_t (*evaluate)(const MarkedValue& value, std::int64_t areaNow);
};

const MarkRule& RuleOf(MarkKind kind);

} // namespace dw
