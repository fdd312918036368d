#pragma once
// The gadget-creation keywords by which a form line is recognised as a gadget.
// Adding a keyword here is all it takes: the form reader tries each of them.
#include <QLatin1StringView>
#include <array>

namespace dw {

using namespace Qt::Literals::StringLiterals;

inline constexpr std::array GadgetKeywords = {
    "ButtonGadget"_L1,       "ButtonImageGadget"_L1,   "CalendarGadget"_L1,     "CanvasGadget"_L1,
    "CheckBoxGadget"_L1,     "ComboBoxGadget"_L1,      "ContainerGadget"_L1,    "DateGadget"_L1,
    "EditorGadget"_L1,       "ExplorerComboGadget"_L1, "ExplorerListGadget"_L1, "ExplorerTreeGadget"_L1,
    "FrameGadget"_L1,        "HyperLinkGadget"_L1,     "IPAddressGadget"_L1,    "ImageGadget"_L1,
    "ListIconGadget"_L1,     "ListViewGadget"_L1,      "MDIGadget"_L1,          "PanelGadget"_L1,
    "ProgressBarGadget"_L1,  "ScrollAreaGadget"_L1,    "ScrollBarGadget"_L1,    "ShortcutGadget"_L1,
    "SpinGadget"_L1,         "SplitterGadget"_L1,      "StringGadget"_L1,       "TextGadget"_L1,
    "TrackBarGadget"_L1,     "TreeGadget"_L1,          "WebGadget"_L1,
};

} // namespace dw
