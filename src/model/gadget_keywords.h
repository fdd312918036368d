#pragma once
// The gadget-creation keywords by which a form line is recognised as a gadget,
// each with the way the preview draws its gadgets. Adding a keyword is one line
// here: the form reader tries every entry, the preview takes the look from it.
#include <QLatin1StringView>
#include <cstdint>

namespace dw {

using namespace Qt::Literals::StringLiterals;

// How a gadget is drawn, by its kind.
enum class GadgetLook : std::uint8_t { Button, Edit, Combo, List, Frame, Box, Panel, Check, Text, Other };

struct GadgetKeyword {
    QLatin1StringView keyword;
    GadgetLook look;
};

inline constexpr GadgetKeyword GadgetKeywords[] = {
    {"ButtonGadget"_L1, GadgetLook::Button},
    {"ButtonImageGadget"_L1, GadgetLook::Button},
    {"CalendarGadget"_L1, GadgetLook::Other},
    {"CanvasGadget"_L1, GadgetLook::Other},
    {"CheckBoxGadget"_L1, GadgetLook::Check},
    {"ComboBoxGadget"_L1, GadgetLook::Combo},
    {"ContainerGadget"_L1, GadgetLook::Box},
    {"DateGadget"_L1, GadgetLook::Edit},
    {"EditorGadget"_L1, GadgetLook::List},
    {"ExplorerComboGadget"_L1, GadgetLook::Combo},
    {"ExplorerListGadget"_L1, GadgetLook::List},
    {"ExplorerTreeGadget"_L1, GadgetLook::List},
    {"FrameGadget"_L1, GadgetLook::Frame},
    {"HyperLinkGadget"_L1, GadgetLook::Text},
    {"IPAddressGadget"_L1, GadgetLook::Edit},
    {"ImageGadget"_L1, GadgetLook::Other},
    {"ListIconGadget"_L1, GadgetLook::List},
    {"ListViewGadget"_L1, GadgetLook::List},
    {"MDIGadget"_L1, GadgetLook::Box},
    {"PanelGadget"_L1, GadgetLook::Panel},
    {"ProgressBarGadget"_L1, GadgetLook::Other},
    {"ScrollAreaGadget"_L1, GadgetLook::Box},
    {"ScrollBarGadget"_L1, GadgetLook::Other},
    {"ShortcutGadget"_L1, GadgetLook::Edit},
    {"SpinGadget"_L1, GadgetLook::Edit},
    {"SplitterGadget"_L1, GadgetLook::Box},
    {"StringGadget"_L1, GadgetLook::Edit},
    {"TextGadget"_L1, GadgetLook::Text},
    {"TrackBarGadget"_L1, GadgetLook::Other},
    {"TreeGadget"_L1, GadgetLook::List},
    {"WebGadget"_L1, GadgetLook::Other},
};

} // namespace dw
