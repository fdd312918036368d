// The preview's geometry against the statements the writer writes: each line
// is evaluated as the target language would evaluate it, and must give the
// rectangle the geometry gives.
#include "generate/resize_command.h"
#include "generate/resize_geometry.h"

#include "support/tool_fixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QHash>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>

namespace dw {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::int64_t Number(QStringView text) {
    const QByteArray bytes = text.toLatin1();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    EXPECT_TRUE(error == std::errc() && end == bytes.constData() + bytes.size()) << bytes.constData();
    return value;
}

std::int64_t Wrap(std::int64_t a, std::int64_t b, bool subtract) {
    const std::uint64_t ua = static_cast<std::uint64_t>(a);
    const std::uint64_t ub = static_cast<std::uint64_t>(b);
    return static_cast<std::int64_t>(subtract ? ua - ub : ua + ub);
}

// What a size function of the target language gives for its argument at run
// time ("WindowWidth", "Window_0"), or nothing for a call it cannot make.
using SizeOf = std::function<std::optional<std::int64_t>(const QString& function, const QString& of)>;

// One argument: #PB_Ignore (the value stays as designed) or
// F(of)-N+M / F(of)-N-M with F one of WindowWidth, WindowHeight, GadgetWidth
// and GadgetHeight, in 64 bits, kept to the low 32.
std::optional<std::int32_t> Argument(const QString& text, std::int32_t designed, const SizeOf& sizeOf) {
    if (text == QStringLiteral("#PB_Ignore"))
        return designed;
    static const QRegularExpression expression(
        QStringLiteral("^(WindowWidth|WindowHeight|GadgetWidth|GadgetHeight)\\((.*)\\)-(-?[0-9]+)([+-])(-?[0-9]+)$"));
    const QRegularExpressionMatch m = expression.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<std::int64_t> size = sizeOf(m.captured(1), m.captured(2));
    if (!size)
        return std::nullopt;
    const std::int64_t window = *size;
    const std::int64_t value =
        Wrap(Wrap(window, Number(m.capturedView(3)), true), Number(m.capturedView(5)), m.captured(4) == u"-");
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// ResizeGadget(name,E,E,E,E): the four arguments are the text after the name's
// comma; the name may hold commas itself, the arguments do not.
std::optional<GadgetRect> Evaluate(const QString& line, const GadgetRect& designed, const SizeOf& sizeOf) {
    if (!line.startsWith(QStringLiteral("ResizeGadget(")) || !line.endsWith(u')'))
        return std::nullopt;
    const QStringList parts = line.chopped(1).split(u',');
    if (parts.size() < 5)
        return std::nullopt;
    const std::int32_t designedValues[4] = {designed.x, designed.y, designed.width, designed.height};
    std::int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = Argument(parts[parts.size() - 4 + i], designedValues[i], sizeOf);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return GadgetRect{values[0], values[1], values[2], values[3]};
}

// The window's own size functions for a window variable.
SizeOf WindowOf(const QString& windowVar, std::int64_t width, std::int64_t height) {
    return [=](const QString& function, const QString& of) -> std::optional<std::int64_t> {
        if (of != windowVar)
            return std::nullopt;
        if (function == u"WindowWidth")
            return width;
        if (function == u"WindowHeight")
            return height;
        return std::nullopt;
    };
}

// Where the preview places the only gadget of a window of that inner size.
GadgetRect PlacedAlone(const GadgetRecord& record, const ToolState& state, std::int64_t width, std::int64_t height) {
    RecordList records;
    records.append(record);
    std::vector<GadgetResize> resizes;
    std::vector<Holding> holding;
    ResizesOf(records, state, resizes, holding);
    std::vector<GadgetRect> placed;
    PlaceAll(resizes, holding, width, height, placed);
    return placed.at(0);
}

TEST(ResizeGeometry, EveryRectangleIsWhatTheWrittenStatementComputes) {
    const GadgetRecord shapes[] = {
        {"OkButton", "ButtonGadget", 20, 340, 100, 25},
        {"LogoImage", "ImageGadget", 550, 10, 100, 50},  // reaches past the right edge
        {"Left", "", -30, -12, 40, 0},                    // negative place, no height
        {"Tiny", "", 0, 0, -5, -7},
        {"Low", "", kMin, kMin, kMin, kMin},
        {"High", "", kMax, kMax, kMax, kMax},
        {"Mixed", "", kMax, kMin, 1, -1},
        {"Name, with comma", "", 7, 8, 9, 10},
    };
    struct Window {
        QString width;
        QString height;
    };
    const Window windows[] = {
        {"600", "400"}, {"", ""}, {"abc", "12px"}, {"$258", "%1010"}, {"-50", "0"},
        {"2147483647", "-2147483648"}, {"9223372036854775807", "-9223372036854775808"},
    };
    const std::int64_t sizes[][2] = {
        {600, 400}, {0, 0}, {1, 1}, {1920, 1080}, {-5, -5}, {kMax, kMax}, {std::int64_t(1) << 40, -(std::int64_t(1) << 33)},
    };
    // All sixteen marks, and flags a hand-edited project can bring.
    std::vector<std::array<std::int32_t, 4>> marks;
    for (int m = 0; m < 16; ++m)
        marks.push_back({m & 1, (m >> 1) & 1, (m >> 2) & 1, (m >> 3) & 1});
    marks.push_back({2, 1, -1, 1});
    marks.push_back({1, 2, 1, 7});
    int compared = 0;
    for (const GadgetRecord& shape : shapes) {
        for (const Window& window : windows) {
            ToolState state;
            state.windowVar = "MainWin";
            state.windowWidthText = window.width;
            state.windowHeightText = window.height;
            for (const auto& m : marks) {
                GadgetRecord record = shape;
                record.dynX = m[0];
                record.dynY = m[1];
                record.dynWidth = m[2];
                record.dynHeight = m[3];
                const QString line = ResizeCommandLine(record, state);
                for (const auto& size : sizes) {
                    const auto expected =
                        Evaluate(line, DesignedRect(record), WindowOf(state.windowVar, size[0], size[1]));
                    ASSERT_TRUE(expected.has_value()) << line.toStdString();
                    const GadgetRect got = PlacedAlone(record, state, size[0], size[1]);
                    EXPECT_EQ(got, *expected) << line.toStdString() << " at " << size[0] << " x " << size[1];
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 8 * 7 * 18 * 7);
}

// A form of containers, a panel and a scroll area: every statement is run in
// form order, as the window's size handler would run them, each
// GadgetWidth/GadgetHeight giving the size its gadget has just been given.
TEST(ResizeGeometry, GadgetsInsideContainersFollowTheirParentsAsTheStatementsSay) {
    test::ToolUnderTest t;
    t.importForm(test::DataPath("cases/containers_panel_scroll/form.pbf"));
    RecordList& records = t.tool.records;
    ASSERT_EQ(records.size(), 11);
    const std::int64_t sizes[][2] = {{640, 480}, {641, 479}, {900, 700}, {300, 200}, {0, 0}, {-40, 5000}};
    int compared = 0;
    // Each gadget gets a different mark in each round, so that every mark meets every nesting.
    for (int round = 0; round < 16; ++round) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            const int m = (round + int(i) * 5) % 16;
            records[i].dynX = m & 1;
            records[i].dynY = (m >> 1) & 1;
            records[i].dynWidth = (m >> 2) & 1;
            records[i].dynHeight = (m >> 3) & 1;
        }
        std::vector<GadgetResize> resizes;
        std::vector<Holding> holding;
        ResizesOf(records, t.tool.state, resizes, holding);
        for (const auto& size : sizes) {
            std::vector<GadgetRect> placed;
            PlaceAll(resizes, holding, size[0], size[1], placed);
            QHash<QString, GadgetRect> now;
            const SizeOf window = WindowOf(t.tool.state.windowVar, size[0], size[1]);
            const SizeOf sizeOf = [&](const QString& function, const QString& of) -> std::optional<std::int64_t> {
                if (function.startsWith(u"Window"))
                    return window(function, of);
                if (!now.contains(of))
                    return std::nullopt;
                return function == u"GadgetWidth" ? now[of].width : now[of].height;
            };
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QString line = ResizeCommandLine(records, i, t.tool.state);
                const auto expected = Evaluate(line, DesignedRect(records[i]), sizeOf);
                ASSERT_TRUE(expected.has_value()) << line.toStdString();
                now[records[i].name] = *expected;
                EXPECT_EQ(placed[std::size_t(i)], *expected) << line.toStdString() << " at " << size[0] << " x " << size[1];
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 16 * 6 * 11);
}

TEST(ResizeGeometry, AtTheDesignedSizeEveryMarkGivesTheDesignedRectangle) {
    GadgetRecord record{"OkButton", "ButtonGadget", 20, 340, 100, 25, 1, 1, 1, 1};
    ToolState state;
    state.windowWidthText = "600";
    state.windowHeightText = "400";
    EXPECT_EQ(PlacedAlone(record, state, 600, 400), DesignedRect(record));
    // 200 wider and 100 taller: x and y follow by as much, and so do width and height.
    EXPECT_EQ(PlacedAlone(record, state, 800, 500), (GadgetRect{220, 440, 300, 125}));
    record.dynX = record.dynY = 0;
    EXPECT_EQ(PlacedAlone(record, state, 500, 300), (GadgetRect{20, 340, 0, -75}));
}

TEST(ResizeGeometry, WhichValuesFollowTheWindow) {
    const GadgetRecord record{"A", "", 1, 2, 3, 4, 1, 0, 2, 1};
    const GadgetResize resize(record, 600, 400);
    EXPECT_TRUE(resize.follows(0));
    EXPECT_FALSE(resize.follows(1));
    EXPECT_FALSE(resize.follows(2)) << "a flag of 2 is no mark";
    EXPECT_TRUE(resize.follows(3));
}

} // namespace
} // namespace dw
