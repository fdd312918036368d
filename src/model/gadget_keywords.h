#pragma once
// The gadget-creation keywords by which a form line is recognised as a gadget,
// each with what the gadget is to the rest of the form (its role) and the way
// the preview draws it. Adding a keyword is one line here: the form reader
// tries every entry, the reader, the statements and the preview take the role
// from it, the preview the look, the assistant whether it labels a field.
// Nothing else names a keyword.
#include <QLatin1StringView>
#include <QStringView>
#include <cstdint>

namespace dw {

using namespace Qt::Literals::StringLiterals;

// How a gadget is drawn, by its kind.
enum class GadgetLook : std::uint8_t { Button, Edit, Combo, List, Frame, Box, Panel, Check, Option, Text, Other };

// What a gadget is to the gadgets around it.
enum class GadgetRole : std::uint8_t {
    Gadget,     // an ordinary gadget
    Container,  // opens a gadget list that CloseGadgetList() closes; what it holds follows its size
    Panel,      // a container whose gadgets stand on its tabs (AddGadgetItem starts the next)
    Splitter,   // places the two gadgets it names in its panes
    Frame,      // a frame drawn around others, which it does not hold
};

struct GadgetKeyword {
    QLatin1StringView keyword;
    GadgetRole role;
    GadgetLook look;
    // A text right before another gadget names it, and goes where it goes.
    bool labels = false;
};

inline constexpr GadgetKeyword GadgetKeywords[] = {
    {"ButtonGadget"_L1, GadgetRole::Gadget, GadgetLook::Button},
    {"ButtonImageGadget"_L1, GadgetRole::Gadget, GadgetLook::Button},
    {"CalendarGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"CanvasGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"CheckBoxGadget"_L1, GadgetRole::Gadget, GadgetLook::Check},
    {"ComboBoxGadget"_L1, GadgetRole::Gadget, GadgetLook::Combo},
    {"ContainerGadget"_L1, GadgetRole::Container, GadgetLook::Box},
    {"DateGadget"_L1, GadgetRole::Gadget, GadgetLook::Edit},
    {"EditorGadget"_L1, GadgetRole::Gadget, GadgetLook::List},
    {"ExplorerComboGadget"_L1, GadgetRole::Gadget, GadgetLook::Combo},
    {"ExplorerListGadget"_L1, GadgetRole::Gadget, GadgetLook::List},
    {"ExplorerTreeGadget"_L1, GadgetRole::Gadget, GadgetLook::List},
    {"FrameGadget"_L1, GadgetRole::Frame, GadgetLook::Frame},
    {"HyperLinkGadget"_L1, GadgetRole::Gadget, GadgetLook::Text},
    {"IPAddressGadget"_L1, GadgetRole::Gadget, GadgetLook::Edit},
    {"ImageGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"ListIconGadget"_L1, GadgetRole::Gadget, GadgetLook::List},
    {"ListViewGadget"_L1, GadgetRole::Gadget, GadgetLook::List},
    {"MDIGadget"_L1, GadgetRole::Gadget, GadgetLook::Box},
    {"PanelGadget"_L1, GadgetRole::Panel, GadgetLook::Panel},
    {"ProgressBarGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"ScrollAreaGadget"_L1, GadgetRole::Container, GadgetLook::Box},
    {"ScrollBarGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"ShortcutGadget"_L1, GadgetRole::Gadget, GadgetLook::Edit},
    {"SpinGadget"_L1, GadgetRole::Gadget, GadgetLook::Edit},
    {"SplitterGadget"_L1, GadgetRole::Splitter, GadgetLook::Box},
    {"StringGadget"_L1, GadgetRole::Gadget, GadgetLook::Edit},
    {"TextGadget"_L1, GadgetRole::Gadget, GadgetLook::Text, true},
    {"TrackBarGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"TreeGadget"_L1, GadgetRole::Gadget, GadgetLook::List},
    {"WebGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    // Radio buttons, which every designer release writes.
    {"OptionGadget"_L1, GadgetRole::Gadget, GadgetLook::Option},
    // Written by later releases.
    {"OpenGLGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"ScintillaGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    {"WebViewGadget"_L1, GadgetRole::Gadget, GadgetLook::Other},
    // The frame's name before release 5.20.
    {"Frame3DGadget"_L1, GadgetRole::Frame, GadgetLook::Frame},
};

// The entries in the order of their first letters, and where each letter's
// run starts: every gadget line asks for its keyword, and a lookup then
// compares the few entries of its letter.
struct KeywordsByLetter {
    std::uint8_t order[std::size(GadgetKeywords)] = {};
    std::uint8_t start[27] = {};  // the entries of letter 'A' + l stand from start[l] to start[l + 1]
};

constexpr KeywordsByLetter IndexKeywords() {
    KeywordsByLetter index;
    std::uint8_t placed = 0;
    for (int letter = 0; letter < 26; ++letter) {
        index.start[letter] = placed;
        for (std::size_t k = 0; k < std::size(GadgetKeywords); ++k) {
            if (GadgetKeywords[k].keyword.front().toLatin1() == 'A' + letter)
                index.order[placed++] = static_cast<std::uint8_t>(k);
        }
    }
    index.start[26] = placed;
    return index;
}

inline constexpr KeywordsByLetter kKeywordsByLetter = IndexKeywords();
static_assert(kKeywordsByLetter.start[26] == std::size(GadgetKeywords), "every keyword starts with a capital");

// The entry of exactly that keyword, or nullptr. keyword is a text, or the
// bytes of a form line as Latin-1: every keyword is ASCII, so bytes equal one
// exactly where their UTF-8 does.
template <class View>
const GadgetKeyword* FindKeyword(View keyword) {
    if (keyword.isEmpty())
        return nullptr;
    const auto letter = keyword.front().unicode() - u'A';
    if (letter < 0 || letter >= 26)
        return nullptr;
    for (int k = kKeywordsByLetter.start[letter]; k < kKeywordsByLetter.start[letter + 1]; ++k) {
        const GadgetKeyword& entry = GadgetKeywords[kKeywordsByLetter.order[k]];
        if (entry.keyword.size() == keyword.size() && entry.keyword == keyword)
            return &entry;
    }
    return nullptr;
}

// The role of a gadget of that type; a type that is no keyword makes an ordinary gadget.
inline GadgetRole RoleOfType(QStringView type) {
    const GadgetKeyword* entry = FindKeyword(type);
    return entry ? entry->role : GadgetRole::Gadget;
}

// Does a gadget of that type label the gadget right after it?
inline bool LabelsNext(QStringView type) {
    const GadgetKeyword* entry = FindKeyword(type);
    return entry && entry->labels;
}

// Does a gadget of this role open a gadget list of its own?
inline bool OpensGadgetList(GadgetRole role) {
    return role == GadgetRole::Container || role == GadgetRole::Panel;
}

} // namespace dw
