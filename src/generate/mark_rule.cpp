#include "generate/mark_rule.h"

#include "text/text_ops.h"

namespace dw {

namespace {

// Sums in unsigned 64 bits wrap like the target language's integers, without overflow traps.
std::int64_t Wrapped(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

void AppendFixed(QString& line, const MarkedValue&, const AreaCall&) {
    line += u"#PB_Ignore";
}

std::int32_t EvaluateFixed(const MarkedValue& v, std::int64_t) {
    return v.designed();
}

// "area-difference+extent" for x and y, "area-difference-position" for width
// and height: the difference is the designed distance to the far edge, kept
// to its low 32 bits as it is written.
std::int32_t EdgeDifference(const MarkedValue& v) {
    const std::int64_t last = v.isPosition ? v.extent : -std::int64_t(v.extent);
    return LowBits32(Wrapped(Wrapped(v.designedArea, -std::int64_t(v.position)), last));
}

void AppendEdge(QString& line, const MarkedValue& v, const AreaCall& area) {
    line += area.function;
    line += u'(';
    line += area.of;
    line += u")-";
    AppendInteger(line, EdgeDifference(v));
    line += v.isPosition ? u'+' : u'-';
    AppendInteger(line, v.isPosition ? v.extent : v.position);
}

std::int32_t EvaluateEdge(const MarkedValue& v, std::int64_t areaNow) {
    const std::int64_t last = v.isPosition ? std::int64_t(v.extent) : -std::int64_t(v.position);
    return LowBits32(Wrapped(Wrapped(areaNow, -std::int64_t(EdgeDifference(v))), last));
}

constexpr MarkRule kRules[] = {
    {AppendFixed, EvaluateFixed},  // MarkKind::Fixed
    {AppendEdge, EvaluateEdge},    // MarkKind::Edge
};

} // namespace

const MarkRule& RuleOf(MarkKind kind) {
    return kRules[static_cast<std::size_t>(kind)];
}

} // namespace dw
