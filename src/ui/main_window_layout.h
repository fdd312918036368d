#pragma once
// What stands where in the main window, in creation order (which is also the
// Tab order), and how each control follows the window's size.
#include "user/texts.h"

#include <QRect>
#include <QStringView>
#include <array>

namespace dw {

// The controls of the main window that the tool reads or changes; None for
// the frames and captions.
enum class Source {
    None,
    GadgetList,
    ButtonXY,
    ButtonSize,
    ButtonNone,
    ButtonSave,
    ButtonQuit,
    ButtonLoadProject,
    ButtonImportForm,
    ButtonPreview,
    CheckXPos,
    CheckYPos,
    CheckWidth,
    CheckHeight,
    CheckSaveProject,
    CheckSaveCommands,
    LabelFormFile,  // the two path lines
    LabelProjectFile,
    KindXPos,  // beside each behaviour box, the kind of its value
    KindYPos,
    KindWidth,
    KindHeight,
    OutputChoice,  // what "Resize Befehle speichern" writes
    CheckKeepOutput,  // the statements written again whenever the form changes on disk
};

enum class ControlKind { List, Button, PathLine, Frame, Check, Caption, KindChoice, OutputChoice };

// One value of a control's geometry: kept as it is, or W - n / H - n.
struct Anchor {
    enum Base : char { Keep, FromWidth, FromHeight } base = Keep;
    int n = 0;
};

inline constexpr Anchor kKeep{};
constexpr Anchor W(int n) { return {Anchor::FromWidth, n}; }
constexpr Anchor H(int n) { return {Anchor::FromHeight, n}; }

struct ControlSpec {
    Source id;
    ControlKind kind;
    QRect designed;  // at W = 980, H = 600
    QStringView text;
    QStringView toolTip;
    Anchor x, y, width, height;
};

inline constexpr int kDesignedWidth = 980;
inline constexpr int kDesignedHeight = 600;

namespace layout {
using K = ControlKind;
using S = Source;
using namespace texts;
inline constexpr std::array kControls = std::to_array<ControlSpec>({
        {S::GadgetList, K::List, {10, 10, 950, 220}, kColumnTitles[0], u"", kKeep, kKeep, W(30), H(380)},
        {S::ButtonXY, K::Button, {30, 520, 60, 30}, kButtonXY, kTipXY, kKeep, H(80), kKeep, kKeep},
        {S::ButtonSize, K::Button, {100, 520, 60, 30}, kButtonSize, kTipSize, kKeep, H(80), kKeep, kKeep},
        {S::ButtonNone, K::Button, {170, 520, 60, 30}, kButtonNone, kTipNone, kKeep, H(80), kKeep, kKeep},
        {S::ButtonSave, K::Button, {290, 520, 100, 30}, kButtonSave, kTipSave, kKeep, H(80), kKeep, kKeep},
        {S::ButtonQuit, K::Button, {840, 520, 100, 30}, kButtonQuit, kTipQuit, W(140), H(80), kKeep, kKeep},
        {S::ButtonLoadProject, K::Button, {590, 420, 170, 30}, kButtonLoadProject, kTipLoadProject, W(390), H(180), kKeep, kKeep},
        {S::ButtonImportForm, K::Button, {590, 380, 170, 30}, kButtonImportForm, kTipImportForm, W(390), H(220), kKeep, kKeep},
        {S::LabelFormFile, K::PathLine, {20, 260, 930, 30}, kPathLineForm, u"", kKeep, H(340), W(50), kKeep},
        {S::LabelProjectFile, K::PathLine, {20, 290, 930, 30}, kPathLineProject, u"", kKeep, H(310), W(50), kKeep},
        {S::ButtonPreview, K::Button, {840, 380, 100, 30}, kButtonPreview, u"", W(140), H(220), kKeep, kKeep},
        {S::None, K::Frame, {10, 350, 250, 210}, kFrameBehaviour, u"", kKeep, H(250), kKeep, kKeep},
        {S::None, K::Frame, {280, 350, 250, 210}, kFrameSave, u"", kKeep, H(250), kKeep, kKeep},
        {S::None, K::Frame, {550, 350, 250, 210}, kFrameLoad, u"", W(430), H(250), kKeep, kKeep},
        {S::None, K::Frame, {820, 350, 140, 210}, kFrameMisc, u"", W(160), H(250), kKeep, kKeep},
        {S::None, K::Frame, {10, 240, 950, 100}, kFrameInfo, u"", kKeep, H(360), W(30), kKeep},
        {S::CheckXPos, K::Check, {30, 380, 20, 20}, u"", u"", kKeep, H(220), kKeep, kKeep},
        {S::CheckYPos, K::Check, {30, 410, 20, 20}, u"", u"", kKeep, H(190), kKeep, kKeep},
        {S::CheckWidth, K::Check, {30, 440, 20, 20}, u"", u"", kKeep, H(160), kKeep, kKeep},
        {S::CheckHeight, K::Check, {30, 470, 20, 20}, u"", u"", kKeep, H(130), kKeep, kKeep},
        {S::None, K::Caption, {50, 380, 190, 20}, kCaptionXPos, u"", kKeep, H(220), kKeep, kKeep},
        {S::None, K::Caption, {50, 410, 190, 20}, kCaptionYPos, u"", kKeep, H(190), kKeep, kKeep},
        {S::None, K::Caption, {50, 440, 190, 20}, kCaptionWidth, u"", kKeep, H(160), kKeep, kKeep},
        {S::None, K::Caption, {50, 470, 190, 20}, kCaptionHeight, u"", kKeep, H(130), kKeep, kKeep},
        {S::KindXPos, K::KindChoice, {160, 380, 98, 20}, u"", kTipKind, kKeep, H(220), kKeep, kKeep},
        {S::KindYPos, K::KindChoice, {160, 410, 98, 20}, u"", kTipKind, kKeep, H(190), kKeep, kKeep},
        {S::KindWidth, K::KindChoice, {160, 440, 98, 20}, u"", kTipKind, kKeep, H(160), kKeep, kKeep},
        {S::KindHeight, K::KindChoice, {160, 470, 98, 20}, u"", kTipKind, kKeep, H(130), kKeep, kKeep},
        {S::CheckSaveProject, K::Check, {300, 380, 20, 20}, u"", u"", kKeep, H(220), kKeep, kKeep},
        {S::None, K::Caption, {320, 380, 190, 20}, kCaptionSaveProject, u"", kKeep, H(220), kKeep, kKeep},
        {S::CheckSaveCommands, K::Check, {300, 410, 20, 20}, u"", u"", kKeep, H(190), kKeep, kKeep},
        {S::None, K::Caption, {320, 410, 190, 20}, kCaptionSaveCommands, u"", kKeep, H(190), kKeep, kKeep},
        {S::OutputChoice, K::OutputChoice, {320, 440, 190, 22}, kOutputChoiceName, kTipOutput, kKeep, H(160), kKeep, kKeep},
        {S::CheckKeepOutput, K::Check, {300, 472, 20, 20}, u"", kTipKeepOutput, kKeep, H(128), kKeep, kKeep},
        {S::None, K::Caption, {320, 472, 190, 20}, kCaptionKeepOutput, kTipKeepOutput, kKeep, H(128), kKeep, kKeep},
});
} // namespace layout

inline constexpr const auto& MainWindowControls() {
    return layout::kControls;
}

// The order Tab walks the controls in, as a page is read: the list, each box
// with its kind, the buttons below them, the save group, the load group, the rest.
inline constexpr Source kTabOrder[] = {
    Source::GadgetList,       Source::CheckXPos,        Source::KindXPos,     Source::CheckYPos,
    Source::KindYPos,         Source::CheckWidth,       Source::KindWidth,    Source::CheckHeight,
    Source::KindHeight,       Source::ButtonXY,         Source::ButtonSize,   Source::ButtonNone,
    Source::CheckSaveProject, Source::CheckSaveCommands, Source::OutputChoice, Source::CheckKeepOutput,
    Source::ButtonSave,
    Source::ButtonImportForm, Source::ButtonLoadProject, Source::ButtonPreview, Source::ButtonQuit,
    Source::LabelFormFile,    Source::LabelProjectFile,
};

// The control's geometry for a window of W x H, from its current geometry.
inline QRect AnchoredGeometry(const ControlSpec& entry, const QRect& current, int w, int h) {
    auto value = [&](const Anchor& a, int kept) {
        switch (a.base) {
        case Anchor::FromWidth: return w - a.n;
        case Anchor::FromHeight: return h - a.n;
        case Anchor::Keep: break;
        }
        return kept;
    };
    return {value(entry.x, current.x()), value(entry.y, current.y()), value(entry.width, current.width()),
            value(entry.height, current.height())};
}

// The columns of the gadget list: titles and widths.
struct ListColumn {
    QStringView title;
    int width;
};
inline constexpr std::array<ListColumn, 6> kGadgetListColumns = {{
    {texts::kColumnTitles[0], 200}, {texts::kColumnTitles[1], 200}, {texts::kColumnTitles[2], 80},
    {texts::kColumnTitles[3], 80},  {texts::kColumnTitles[4], 80},  {texts::kColumnTitles[5], 80},
}};

} // namespace dw
