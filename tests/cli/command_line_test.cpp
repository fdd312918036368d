/*
 * Checks ParseCommandLine against a table of argument lists, each paired with the action it must
 * give and, for accepted ones, the paths, strictness and output mode it must fill in. Rows with
 * Usage stand for wrong calls: for these only a non-empty error is required. Every other row must
 * give an empty error and exactly the listed fields. The rows show that options may come before or
 * after the file, that a repeated mode flag is accepted while two different ones are not, and that
 * "bounds" takes no output mode.
 */
#include "cli/command_line.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(CommandLineParse, EveryFormOfCallGivesItsActionOrAReason) {
    using A = CommandLine::Action;
    // strict and output have defaults, so only the rows that set --strict, --handler or --lines
    // need to list them.
    struct Case {
        QStringList arguments;
        A action;
        QString openPath, outputPath, formPath;
        bool strict = false;
        std::optional<CommandsOutput> output = std::nullopt;
    };
    const Case cases[] = {
        {{}, A::Window, "", "", ""},
        {{"form.pbf"}, A::Window, "form.pbf", "", ""},
        {{"--version"}, A::Version, "", "", ""},
        {{"-v"}, A::Version, "", "", ""},
        {{"--help"}, A::Help, "", "", ""},
        {{"-h"}, A::Help, "", "", ""},
        {{"generate", "p.dwkp"}, A::Generate, "p.dwkp", "", ""},
        {{"generate", "p.dwkp", "-o", "-"}, A::Generate, "p.dwkp", "-", ""},
        {{"generate", "--strict", "-o", "out.txt", "--form", "f.pbf", "p.dwkp"}, A::Generate, "p.dwkp", "out.txt",
         "f.pbf", true},
        {{"generate", "p.dwkp", "--handler"}, A::Generate, "p.dwkp", "", "", false, CommandsOutput::Handler},
        {{"generate", "--lines", "p.dwkp", "--lines"}, A::Generate, "p.dwkp", "", "", false, CommandsOutput::Lines},
        {{"list", "f.pbf"}, A::List, "f.pbf", "", ""},
        // Wrong usage names what is wrong.
        {{"--verbose"}, A::Usage, "", "", ""},
        {{"a.pbf", "b.pbf"}, A::Usage, "", "", ""},
        {{"generate"}, A::Usage, "", "", ""},
        {{"generate", "p.dwkp", "-o"}, A::Usage, "", "", ""},
        {{"generate", "p.dwkp", "--form", ""}, A::Usage, "", "", ""},
        {{"generate", "a.dwkp", "b.dwkp"}, A::Usage, "", "", ""},
        {{"generate", "p.dwkp", "--handler", "--lines"}, A::Usage, "", "", ""},
        {{"bounds", "p.dwkp", "--handler"}, A::Usage, "", "", ""},
        {{"list"}, A::Usage, "", "", ""},
        {{"list", "a.pbf", "b.pbf"}, A::Usage, "", "", ""},
        {{"--version", "x"}, A::Usage, "", "", ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(line.action, c.action);
        // The error text must be empty exactly when the action is not Usage; it is streamed into
        // the failure so that a broken row shows what the parser said.
        EXPECT_EQ(line.error.isEmpty(), c.action != A::Usage) << line.error.toStdString();
        // For a rejected call the paths and flags are not compared, so a Usage row needs no values
        // for them.
        if (c.action == A::Usage)
            continue;
        EXPECT_EQ(line.openPath, c.openPath);
        EXPECT_EQ(line.outputPath, c.outputPath);
        EXPECT_EQ(line.formPath, c.formPath);
        EXPECT_EQ(line.strict, c.strict);
        EXPECT_EQ(line.output, c.output);
    }
}

} // namespace
} // namespace dw
