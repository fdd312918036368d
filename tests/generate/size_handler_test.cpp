#include "generate/size_handler.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

// PureBasic names hold ASCII letters, digits and "_": a window's constant or
// variable becomes the procedures' names without its "#", anything else "_".
TEST(SizeHandler, ProcedureNamesAreTheWindowsNameAsAPureBasicName) {
    const struct {
        QString window;
        QString expected;
    } cases[] = {
        {"Window_0", "DehnwerkResize_Window_0"},
        {"#Window_0", "DehnwerkResize_Window_0"},
        {"WindowMain", "DehnwerkResize_WindowMain"},
        {QString::fromUtf8("Fenster\xC3\xBC" "bersicht"), "DehnwerkResize_Fenster_bersicht"},
        {"win.main$", "DehnwerkResize_win_main_"},
        {"", "DehnwerkResize_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandlerProcedureName(u"DehnwerkResize_", c.window), c.expected) << c.window.toStdString();
}

// The include's frame around the statements: the comments that say where it
// goes, and without a project or an open procedure what is known instead.
TEST(SizeHandler, TheHeaderSaysWhereTheIncludeGoes) {
    Form form;
    form.window.windowVar = "#Main";
    SizeHandlerNames names{"Dehnwerk 9.9", "f.pbf", "", "f_resize.pbi", "WindowBounds(#Main, 1, 2, #PB_Ignore, #PB_Ignore)"};
    const QStringList lines = SizeHandlerLines(form, names);
    EXPECT_EQ(lines, (QStringList{
                         "; Dehnwerk 9.9: size handler for f.pbf. Written by the tool; save again instead of editing.",
                         "; XIncludeFile \"f_resize.pbi\" after the form's code, then call DehnwerkBind_Main() right "
                         "after the window is opened.",
                         "",
                         "Procedure DehnwerkResize_Main()",
                         "  ; No gadget follows the window's size: there is nothing to resize.",
                         "EndProcedure",
                         "",
                         "Procedure DehnwerkBind_Main()",
                         "  WindowBounds(#Main, 1, 2, #PB_Ignore, #PB_Ignore)",
                         "  BindEvent(#PB_Event_SizeWindow, @DehnwerkResize_Main(), #Main)",
                         "EndProcedure",
                     }));
    form.window.openProcedure = "OpenMain";
    names.projectFile = "f.dwkp";
    EXPECT_EQ(SizeHandlerLines(form, names).mid(0, 2),
              (QStringList{"; Dehnwerk 9.9: size handler for f.pbf (project f.dwkp). Written by the tool; save again "
                           "instead of editing.",
                           "; XIncludeFile \"f_resize.pbi\" after the form's code, then call DehnwerkBind_Main() "
                           "right after OpenMain()."}));
}

} // namespace
} // namespace dw
