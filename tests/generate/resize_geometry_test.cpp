// The preview's geometry against the statements the writer writes: each line
// is evaluated as the target language would evaluate it, and must give the
// rectangle the geometry gives.
#include "generate/resize_command.h"
#include "generate/resize_geometry.h"
#include "import/form_import.h"

#include "support/files.h"
#include "support/statements.h"
#include "support/tool_fixture.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <iostream>
#include <limits>

namespace dw {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using test::Evaluate;
using test::SizeOf;
using test::WindowOf;

// Where the preview places the only gadget of a window of that inner size.
GadgetRect PlacedAlone(const GadgetRecord& record, const FormWindow& state, std::int64_t width, std::int64_t height) {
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
    // Every kind for every value, and flags a hand-edited project can bring.
    std::vector<Marks> marks;
    for (int m = 0; m < 256; ++m) {
        Marks each;
        for (std::size_t v = 0; v < 4; ++v)
            each.setKind(v, MarkKind((m >> (2 * v)) & 3));
        if (each.laterKinds[2] != MarkKind::Centred && each.laterKinds[3] != MarkKind::Centred)
            marks.push_back(each);
    }
    marks.push_back({2, 1, -1, 1});
    marks.push_back({1, 2, 1, 7});
    int compared = 0;
    for (const GadgetRecord& shape : shapes) {
        for (const Window& window : windows) {
            FormWindow state;
            state.windowVar = "MainWin";
            state.windowWidthText = window.width;
            state.windowHeightText = window.height;
            for (const auto& m : marks) {
                GadgetRecord record = shape;
                record.marks = m;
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
    EXPECT_EQ(compared, 8 * 7 * (144 + 2) * 7);
}

// A form of containers, a panel and a scroll area: every statement is run in
// form order, as the window's size handler would run them, each
// GadgetWidth/GadgetHeight giving the size its gadget has just been given.
TEST(ResizeGeometry, GadgetsInsideContainersFollowTheirParentsAsTheStatementsSay) {
    FormImport imported = ImportFormFile(test::DataPath("cases/containers_panel_scroll/form.pbf"));
    ASSERT_EQ(imported.read, FormRead::Read);
    const Form& form = imported.form;
    RecordList& records = imported.form.records;
    ASSERT_EQ(records.size(), 11);
    const std::int64_t sizes[][2] = {{640, 480}, {641, 479}, {900, 700}, {300, 200}, {0, 0}, {-40, 5000}};
    int compared = 0;
    // Each gadget gets a different mark in each round, so that every mark meets every nesting.
    for (int round = 0; round < 16; ++round) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            const int m = (round + int(i) * 5) % 16;
            records[i].marks = Marks{{m & 1, (m >> 1) & 1, (m >> 2) & 1, (m >> 3) & 1}};
        }
        std::vector<GadgetResize> resizes;
        std::vector<Holding> holding;
        ResizesOf(records, form.window, resizes, holding);
        for (const auto& size : sizes) {
            std::vector<GadgetRect> placed;
            PlaceAll(resizes, holding, size[0], size[1], placed);
            QHash<QString, GadgetRect> now;
            const SizeOf window = WindowOf(form.window.windowVar, size[0], size[1]);
            const SizeOf sizeOf = test::InFormOrder(window, now);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QString line = ResizeCommandLine(records, i, form.window);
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
    GadgetRecord record{"OkButton", "ButtonGadget", 20, 340, 100, 25};
    record.marks = Marks{{1, 1, 1, 1}};
    FormWindow state;
    state.windowWidthText = "600";
    state.windowHeightText = "400";
    EXPECT_EQ(PlacedAlone(record, state, 600, 400), DesignedRect(record));
    // 200 wider and 100 taller: x and y follow by as much, and so do width and height.
    EXPECT_EQ(PlacedAlone(record, state, 800, 500), (GadgetRect{220, 440, 300, 125}));
    record.marks[0] = record.marks[1] = 0;
    EXPECT_EQ(PlacedAlone(record, state, 500, 300), (GadgetRect{20, 340, 0, -75}));
}

TEST(ResizeGeometry, WhichValuesFollowTheWindow) {
    const GadgetRecord record = test::Marked({"A", "", 1, 2, 3, 4}, {1, 0, 2, 1});
    const GadgetResize resize(record, 600, 400);
    EXPECT_TRUE(resize.follows(0));
    EXPECT_FALSE(resize.follows(1));
    EXPECT_FALSE(resize.follows(2)) << "a flag of 2 is no mark";
    EXPECT_TRUE(resize.follows(3));
}


// The window's name and size as a reader of the file sees them, apart from the
// tool's reading: the window procedure's parameters, or for the releases that
// write none, OpenWindow's own numbers.
struct WindowInFile {
    QString name;
    std::int64_t width = -1;
    std::int64_t height = -1;
};

WindowInFile WindowOfFile(const QString& path) {
    const QString text = QString::fromUtf8(test::ReadBytes(path));
    WindowInFile window;
    static const QRegularExpression procedure(QStringLiteral("Procedure Open\\w*\\(x = \\d+, y = \\d+, width = (\\d+), height = (\\d+)\\)"));
    static const QRegularExpression call(QStringLiteral("(?:(\\w+)\\s*=\\s*OpenWindow\\(|OpenWindow\\((#\\w+))[^,]*,[^,]*,[^,]*,\\s*(\\w+),\\s*(\\w+)"));
    const QRegularExpressionMatch opened = call.match(text);
    if (!opened.hasMatch())
        return window;
    window.name = opened.captured(1).isEmpty() ? opened.captured(2) : opened.captured(1);
    const QRegularExpressionMatch parameters = procedure.match(text);
    const QRegularExpressionMatch sizes = parameters.hasMatch() ? parameters : opened;
    const int first = parameters.hasMatch() ? 1 : 3;
    bool wide = false, tall = false;
    window.width = sizes.captured(first).toLongLong(&wide);
    window.height = sizes.captured(first + 1).toLongLong(&tall);
    if (!wide || !tall)
        window.width = window.height = -1;
    return window;
}

// Every value of every gadget marked, the statements run in form order at the
// designed window size must leave each gadget where the form puts it: a
// window size or name read wrongly, or a name no statement can use, shows here.
TEST(ResizeGeometry, AtTheDesignedSizeEveryFormsStatementsPutEachGadgetInItsDesignedPlace) {
    if (!test::HaveFixtures())
        std::cout << "[ note ] " << test::kNoFixtures << ": only the project's own forms\n";
    static const QRegularExpression usableName(QStringLiteral("^#?[^\\s(),=;\"]+$"));
    int forms = 0;
    for (const QString& path : test::EveryForm()) {
        SCOPED_TRACE(path.toStdString());
        FormImport imported = ImportFormFile(path);
        Form& form = imported.form;
        if (imported.read != FormRead::Read || form.records.isEmpty())
            continue;
        const WindowInFile window = WindowOfFile(path);
        // A window no statement can name gets no statements.
        if (window.width < 0 || form.window.windowVar.isEmpty())
            continue;
        ++forms;
        for (GadgetRecord& r : form.records)
            r.marks = Marks{{1, 1, 1, 1}};
        QHash<QString, GadgetRect> now;
        const SizeOf sizeOf = [&](const QString& function, const QString& of) -> std::optional<std::int64_t> {
            if (function.startsWith(u"Window"))
                return WindowOf(window.name, window.width, window.height)(function, of);
            if (!now.contains(of))
                return std::nullopt;
            return function == u"GadgetWidth" ? now[of].width : now[of].height;
        };
        for (qsizetype i = 0; i < form.records.size(); ++i) {
            const GadgetRecord& r = form.records[i];
            if (!HasName(r))
                continue;
            EXPECT_TRUE(usableName.match(r.name).hasMatch()) << r.name.toStdString();
            const QString line = ResizeCommandLine(form.records, i, form.window);
            const auto placed = Evaluate(line, DesignedRect(r), sizeOf);
            ASSERT_TRUE(placed.has_value()) << line.toStdString();
            EXPECT_EQ(*placed, DesignedRect(r)) << line.toStdString();
            now[r.name] = *placed;
        }
    }
    EXPECT_GE(forms, 15);
}

} // namespace
} // namespace dw
