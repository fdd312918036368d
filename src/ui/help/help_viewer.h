#pragma once
// The tool's manual as "Hilfe → Anleitung" shows it: the manual window built
// into the tool, the same on every platform, so that help needs nothing
// installed beside the program.
#include "ui/help/manual_window.h"

#include <memory>

namespace dw {

class HelpViewer {
public:
    HelpViewer() = default;
    ~HelpViewer() { closeAll(); }
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Shows the one manual window, in front, on the page the user left it at.
    void show() { ShowManual(manual_); }
    // Closes the manual window, so that it does not outlive the tool's own.
    void closeAll() { manual_.reset(); }

private:
    std::unique_ptr<ManualWindow> manual_;
};

inline std::unique_ptr<HelpViewer> CreateHelpViewer() {
    return std::make_unique<HelpViewer>();
}

} // namespace dw
