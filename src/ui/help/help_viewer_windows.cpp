#include "ui/help/help_viewer.h"

#include "ui/help/manual_window.h"

namespace dw {

namespace {

// The manual is compiled into the tool, so no help file is shipped beside it
// and no outside viewer is started: the tool's own manual window is the
// help on Windows too, in the language the tool speaks.
class WindowsHelpViewer : public HelpViewer {
public:
    ~WindowsHelpViewer() override { closeAll(); }

    void show(const QString&) override { ShowManual(manual_); }

    void closeAll() override { manual_.reset(); }

private:
    std::unique_ptr<ManualWindow> manual_;
};

} // namespace

std::unique_ptr<HelpViewer> CreateHelpViewer() {
    return std::make_unique<WindowsHelpViewer>();
}

} // namespace dw
