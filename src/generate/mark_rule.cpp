#include "generate/mark_rule.h"

#include "text/text_ops.h"

#include <iterator>

namespace dw {

namespace {

// Sums in unsigned 64 bits wrap like the target language's integers, without overflow traps.
std::int64_t Wrapped(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

void AppendFixed(StatementText& line, const MarkedValue&, const AreaCall&) {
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

void AppendEdge(StatementText& line, const MarkedValue& v, const AreaCall& area) {
    line += area.function;
    line += u'(';
    line += area.of;
    line += u")-";
    line.appendInteger(EdgeDifference(v));
    line += v.isPosition ? u'+' : u'-';
    line.appendInteger(v.isPosition ? v.extent : v.position);
}

std::int32_t EvaluateEdge(const MarkedValue& v, std::int64_t areaNow) {
    const std::int64_t last = v.isPosition ? std::int64_t(v.extent) : -std::int64_t(v.position);
    return LowBits32(Wrapped(Wrapped(areaNow, -std::int64_t(EdgeDifference(v))), last));
}

// A number written after another term: "+5", "-5".
void AppendSigned(StatementText& line, std::int64_t value) {
    if (value >= 0)
        line += u'+';
    line.appendInteger(value);
}

// A factor of a product or a divisor: negative ones stand in parentheses.
void AppendFactor(StatementText& line, std::int64_t value) {
    if (value < 0)
        line += u'(';
    line.appendInteger(value);
    if (value < 0)
        line += u')';
}

void AppendArea(StatementText& line, const AreaCall& area) {
    line += area.function;
    line += u'(';
    line += area.of;
    line += u')';
}

// The area's designed size as the statements write it.
std::int64_t WrittenArea(const MarkedValue& v) {
    return LowBits32(v.designedArea);
}

// "(WindowWidth(W)-600)/2+250": the difference the area has grown by, half of
// it, from the designed place; "WindowWidth(W)/2+250" where the designed area is 0.
void AppendCentred(StatementText& line, const MarkedValue& v, const AreaCall& area) {
    const std::int64_t designed = WrittenArea(v);
    if (designed != 0)
        line += u'(';
    AppendArea(line, area);
    if (designed != 0) {
        AppendSigned(line, -designed);
        line += u')';
    }
    line += u"/2";
    if (v.designed() != 0)
        AppendSigned(line, v.designed());
}

std::int32_t EvaluateCentred(const MarkedValue& v, std::int64_t areaNow) {
    // The target language's / truncates toward zero, as C++'s does.
    const std::int64_t half = Wrapped(areaNow, -WrittenArea(v)) / 2;
    return LowBits32(Wrapped(half, v.designed()));
}

// "WindowWidth(W)*250/600": the value scaled by how the area has grown,
// multiplied first so that nothing is lost to the division before it. Fixed
// where the area was designed without size, and 0 where the value is.
void AppendProportional(StatementText& line, const MarkedValue& v, const AreaCall& area) {
    const std::int64_t designed = WrittenArea(v);
    if (designed == 0) {
        AppendFixed(line, v, area);
        return;
    }
    if (v.designed() == 0) {
        line += u'0';
        return;
    }
    AppendArea(line, area);
    line += u'*';
    AppendFactor(line, v.designed());
    line += u'/';
    AppendFactor(line, designed);
}

std::int32_t EvaluateProportional(const MarkedValue& v, std::int64_t areaNow) {
    const std::int64_t designed = WrittenArea(v);
    if (designed == 0)
        return v.designed();
    const std::int64_t product = static_cast<std::int64_t>(static_cast<std::uint64_t>(areaNow) *
                                                           static_cast<std::uint64_t>(std::int64_t(v.designed())));
    // The one quotient that leaves 64 bits wraps round to itself.
    if (designed == -1)
        return LowBits32(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(product)));
    return LowBits32(product / designed);
}

constexpr MarkRule kRules[] = {
    {AppendFixed, EvaluateFixed},                // MarkKind::Fixed
    {AppendEdge, EvaluateEdge},                  // MarkKind::Edge
    {AppendCentred, EvaluateCentred},            // MarkKind::Centred
    {AppendProportional, EvaluateProportional},  // MarkKind::Proportional
};
static_assert(std::size(kRules) == kMarkKindCount);

} // namespace

const MarkRule& RuleOf(MarkKind kind) {
    return kRules[static_cast<std::size_t>(kind)];
}

} // namespace dw
