#pragma once
// Shows the tool's manual: the compiled help file in the platform's viewer
// where both are there, otherwise the manual window built into the tool.
// One implementation per platform (help_viewer_linux.cpp here).
#include <QString>
#include <memory>

namespace dw {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the help file by its bare name when it and a viewer are found,
    // and the built-in manual otherwise; something always opens, and nothing
    // is reported back.
    virtual void show(const QString& fileName) = 0;
    // Closes every viewer window the tool opened, the manual window included.
    virtual void closeAll() = 0;
};

std::unique_ptr<HelpViewer> CreateHelpViewer();

} // namespace dw
