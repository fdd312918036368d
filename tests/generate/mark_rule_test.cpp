// Each kind of mark against its definition, written out here once more in
// the target language's integer arithmetic: the statement the writer writes,
// evaluated, and the number the preview and the assistant compute must both
// be the defined one.
#include "generate/mark_rule.h"
#include "generate/resize_command.h"
#include "generate/resize_geometry.h"

#include "support/statements.h"

#include <gtest/gtest.h>

#include <QHash>
#include <random>

namespace dw {
namespace {

using test::Evaluate;
using test::SizeOf;
using test::WindowOf;

// What a value of that kind is at an area of size now, designed in an area of
// size designed: / truncates toward zero, sums wrap at 64 bits, the low 32 count.
std::int32_t Defined(MarkKind kind, std::int32_t value, std::int64_t designed, std::int64_t now) {
    std::int64_t result = value;
    switch (kind) {
    case MarkKind::Fixed: break;
    case MarkKind::Edge: result = value + (now - designed); break;
    case MarkKind::Centred: result = value + (now - designed) / 2; break;
    case MarkKind::Proportional: result = designed == 0 ? value : value * now / designed; break;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(result)));
}

constexpr MarkKind kKinds[] = {MarkKind::Fixed, MarkKind::Edge, MarkKind::Centred, MarkKind::Proportional};

GadgetRecord WithKind(GadgetRecord record, std::size_t value, MarkKind kind) {
    record.marks.setKind(value, kind);
    return record;
}

TEST(MarkRule, EveryKindOfEveryValueGivesTheDefinedNumberAtEveryAreaSize) {
    // Designed areas, even and odd and none; the sizes they come to: larger,
    // equal, smaller, by odd differences, and nothing at all.
    const std::int64_t designedAreas[] = {600, 601, 7, 0};
    const std::int64_t grown[] = {0, 1, 3, -1, -2, 299, -299, 300, -600, -601, 1000};
    const GadgetRecord shapes[] = {
        {"Ok", "ButtonGadget", 250, 120, 100, 25},
        {"Edge", "", 0, 0, 600, 601},
        {"Out", "", -7, -13, 3, 0},
    };
    int compared = 0;
    for (const std::int64_t designed : designedAreas) {
        FormWindow state;
        state.windowVar = "W";
        state.windowWidthText = state.windowHeightText = QString::number(designed);
        for (const std::int64_t by : grown) {
            const std::int64_t now = std::max<std::int64_t>(designed + by, 0);
            for (const GadgetRecord& shape : shapes) {
                const std::int32_t designedValues[] = {shape.x, shape.y, shape.width, shape.height};
                for (std::size_t v = 0; v < 4; ++v) {
                    for (const MarkKind kind : kKinds) {
                        if (!KindFits(kind, v))
                            continue;
                        const GadgetRecord record = WithKind(shape, v, kind);
                        const QString line = ResizeCommandLine(record, state);
                        SCOPED_TRACE(line.toStdString() + " at " + std::to_string(now));
                        const auto written = Evaluate(line, DesignedRect(record), WindowOf("W", now, now));
                        ASSERT_TRUE(written.has_value());
                        const std::int32_t got[] = {written->x, written->y, written->width, written->height};
                        const std::int32_t expected = Defined(kind, designedValues[v], designed, now);
                        EXPECT_EQ(got[v], expected);
                        const GadgetRect placed = GadgetResize(record, designed, designed).at(now, now);
                        const std::int32_t computed[] = {placed.x, placed.y, placed.width, placed.height};
                        EXPECT_EQ(computed[v], expected);
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 4 * 11 * 3 * (4 + 4 + 3 + 3));
}

TEST(MarkRule, StatementsReadAsAProgrammerWouldWriteThem) {
    FormWindow state;
    state.windowVar = "Window_0";
    state.windowWidthText = "600";
    state.windowHeightText = "0";
    struct Case {
        GadgetRecord record;
        std::size_t value;
        MarkKind kind;
        QString expected;
    };
    const GadgetRecord ok{"Ok", "", 250, 40, 100, 25};
    const GadgetRecord left{"Left", "", -8, 40, 0, 25};
    const Case cases[] = {
        {ok, 0, MarkKind::Centred, "ResizeGadget(Ok,(WindowWidth(Window_0)-600)/2+250,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        {left, 0, MarkKind::Centred, "ResizeGadget(Left,(WindowWidth(Window_0)-600)/2-8,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        {ok, 1, MarkKind::Centred, "ResizeGadget(Ok,#PB_Ignore,WindowHeight(Window_0)/2+40,#PB_Ignore,#PB_Ignore)"},
        {ok, 2, MarkKind::Proportional, "ResizeGadget(Ok,#PB_Ignore,#PB_Ignore,WindowWidth(Window_0)*100/600,#PB_Ignore)"},
        {left, 0, MarkKind::Proportional,
         "ResizeGadget(Left,WindowWidth(Window_0)*(-8)/600,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
        {left, 2, MarkKind::Proportional, "ResizeGadget(Left,#PB_Ignore,#PB_Ignore,0,#PB_Ignore)"},
        // A window designed without height: nothing to scale by, the value stays.
        {ok, 3, MarkKind::Proportional, "ResizeGadget(Ok,#PB_Ignore,#PB_Ignore,#PB_Ignore,#PB_Ignore)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeCommandLine(WithKind(c.record, c.value, c.kind), state), c.expected);
}

// Random forms, a container among their gadgets, every value of a random
// kind: the statements run in form order as the window's size handler runs
// them, and each gadget must stand where the definition puts it in its
// area, the window's or its container's as the statements have just sized it.
TEST(MarkRule, RandomFormsWithEveryKindPlaceEachGadgetAsDefined) {
    std::mt19937 random(2026);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int compared = 0;
    for (int form = 0; form < 200; ++form) {
        FormWindow state;
        state.windowVar = "Win";
        const std::int64_t designedWidth = between(0, 3) == 0 ? 0 : between(50, 900);
        const std::int64_t designedHeight = between(50, 700);
        state.windowWidthText = QString::number(designedWidth);
        state.windowHeightText = QString::number(designedHeight);
        RecordList records;
        const int count = between(2, 8);
        const int container = between(0, count - 1);
        for (int i = 0; i < count; ++i) {
            GadgetRecord r{QStringLiteral("G%1").arg(i), i == container ? "ContainerGadget" : "ButtonGadget",
                           between(-20, 600),  between(-20, 500), between(0, 400), between(0, 300)};
            r.parent = i > container && between(0, 1) ? container : -1;
            Marks marks;
            for (std::size_t v = 0; v < 4; ++v) {
                MarkKind kind = kKinds[between(0, 3)];
                marks.setKind(v, KindFits(kind, v) ? kind : MarkKind::Proportional);
            }
            r.marks = marks;
            records.append(r);
        }
        std::vector<GadgetResize> resizes;
        std::vector<Holding> holding;
        ResizesOf(records, state, resizes, holding);
        for (const auto& size : {std::pair<std::int64_t, std::int64_t>{designedWidth, designedHeight},
                                 {designedWidth + 1, designedHeight + 2}, {designedWidth + 301, designedHeight - 1},
                                 {designedWidth / 2, designedHeight / 3}, {0, 0}}) {
            QHash<QString, GadgetRect> now;
            const SizeOf window = WindowOf(state.windowVar, size.first, size.second);
            const SizeOf sizeOf = test::InFormOrder(window, now);
            std::vector<GadgetRect> placed;
            PlaceAll(resizes, holding, size.first, size.second, placed);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const GadgetRecord& r = records[i];
                const QString line = ResizeCommandLine(records, i, state);
                SCOPED_TRACE(line.toStdString());
                const auto written = Evaluate(line, DesignedRect(r), sizeOf);
                ASSERT_TRUE(written.has_value());
                now[r.name] = *written;
                // The area as designed, and as the statements before have made it.
                const bool inside = r.parent >= 0;
                const std::int64_t areaWidth = inside ? records[r.parent].width : designedWidth;
                const std::int64_t areaHeight = inside ? records[r.parent].height : designedHeight;
                const std::int64_t nowWidth = inside ? now[records[r.parent].name].width : size.first;
                const std::int64_t nowHeight = inside ? now[records[r.parent].name].height : size.second;
                const Marks marks = r.marks;
                const GadgetRect defined{Defined(marks.kind(0), r.x, areaWidth, nowWidth),
                                         Defined(marks.kind(1), r.y, areaHeight, nowHeight),
                                         Defined(marks.kind(2), r.width, areaWidth, nowWidth),
                                         Defined(marks.kind(3), r.height, areaHeight, nowHeight)};
                EXPECT_EQ(*written, defined);
                EXPECT_EQ(placed[std::size_t(i)], defined) << "the preview";
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 200 * 5 * 2);
}

} // namespace
} // namespace dw
