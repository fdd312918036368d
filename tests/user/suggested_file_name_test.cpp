/*
 * These cases check that SuggestedFileName swaps only a trailing .pbf, in any letter case, for the
 * given extension and otherwise appends the extension. A .pbf inside a folder name or earlier in
 * the name stays. An empty path gives just the extension, and "a.pbf.pbf" loses only its last
 * .pbf.
 */
#include "user/suggested_file_name.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(SuggestedFileName, OnlyATrailingFormExtensionInAnyCaseGivesWay) {
    struct Case {
        const char* what;
        QString formPath;
        QString expected;
    };
    const Case cases[] = {
        {"ordinary", "/home/u/fenster.pbf", "/home/u/fenster.dwkp"},
        {".pbf inside a folder name", "/home/u/my.pbfiles/fenster.pbf", "/home/u/my.pbfiles/fenster.dwkp"},
        {"capitals", "/home/u/FENSTER.PBF", "/home/u/FENSTER.dwkp"},
        {"mixed case", "Fenster.Pbf", "Fenster.dwkp"},
        {"no extension", "/home/u/fenster", "/home/u/fenster.dwkp"},
        {"another extension", "/home/u/fenster.pb", "/home/u/fenster.pb.dwkp"},
        {"empty path", "", ".dwkp"},
        {"only the extension", ".pbf", ".dwkp"},
        {"the extension twice", "a.pbf.pbf", "a.pbf.dwkp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuggestedFileName(c.formPath, u".dwkp"), c.expected) << c.what;
    // The extension is a parameter, so .txt replaces .pbf the same way.
    EXPECT_EQ(SuggestedFileName("/home/u/fenster.pbf", u".txt"), "/home/u/fenster.txt");
}

} // namespace
} // namespace dw
