/*
 * Works out how the preview draws a form: each gadget's look from its type or name, the preview's
 * starting size, and where each gadget lies at the size the preview is given. PreviewScene keeps
 * parallel per-row arrays that load fills before taking the marks; takeMarks builds each row's
 * resize, and layout places the rows and finds their problems. holds tells whether load would
 * build the same scene, marks aside; gadgetAt, markerRect and toolTip read the last layout.
 */
#include "generate/preview_scene.h"

#include "model/gadget_keywords.h"
#include "user/texts.h"
#include "text/text_ops.h"

#include <algorithm>

namespace dw {

namespace {

struct KeywordLook {
    QStringView keyword;
    GadgetLook look;
};

constexpr KeywordLook kLooks[] = {
    {u"ButtonGadget", GadgetLook::Button},       {u"ButtonImageGadget", GadgetLook::Button},
    {u"StringGadget", GadgetLook::Edit},         {u"SpinGadget", GadgetLook::Edit},
    {u"IPAddressGadget", GadgetLook::Edit},      {u"DateGadget", GadgetLook::Edit},
    {u"ShortcutGadget", GadgetLook::Edit},       {u"ComboBoxGadget", GadgetLook::Combo},
    {u"ExplorerComboGadget", GadgetLook::Combo}, {u"ListViewGadget", GadgetLook::List},
    {u"ListIconGadget", GadgetLook::List},       {u"TreeGadget", GadgetLook::List},
    {u"ExplorerListGadget", GadgetLook::List},   {u"ExplorerTreeGadget", GadgetLook::List},
    {u"EditorGadget", GadgetLook::List},         {u"FrameGadget", GadgetLook::Frame},
    {u"ContainerGadget", GadgetLook::Box},       {u"ScrollAreaGadget", GadgetLook::Box},
    {u"SplitterGadget", GadgetLook::Box},        {u"MDIGadget", GadgetLook::Box},
    {u"PanelGadget", GadgetLook::Panel},         {u"CheckBoxGadget", GadgetLook::Check},
    {u"TextGadget", GadgetLook::Text},           {u"HyperLinkGadget", GadgetLook::Text},
};

// A linear search of kLooks by exact, case-sensitive keyword; a keyword the table does not have
// draws as Other.
GadgetLook LookOfKeyword(QStringView keyword) {
    for (const KeywordLook& entry : kLooks) {
        if (entry.keyword == keyword)
            return entry.look;
    }
    return GadgetLook::Other;
}

// The number's extent in the window: a negative width or height covers nothing.
std::int64_t FarEdge(std::int32_t at, std::int32_t extent) {
    return std::int64_t(at) + std::max(extent, 0);
}

std::int32_t Clamped(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

constexpr std::int32_t kMarkerSide = 9;

} // namespace

// A type given by the record decides alone, even when the table does not know it; only a blank
// type falls back to the keywords found in the name.
GadgetLook LookOfGadget(QStringView type, QStringView name) {
    type = type.trimmed();
    if (!type.isEmpty())
        return LookOfKeyword(type);
    // The keyword that starts first in the name; at the same start the longer one.
    qsizetype bestAt = -1;
    QLatin1StringView best;
    for (QLatin1StringView keyword : GadgetKeywords) {
        const qsizetype at = name.indexOf(keyword);
        if (at >= 0 && (bestAt < 0 || at < bestAt || (at == bestAt && keyword.size() > best.size()))) {
            bestAt = at;
            best = keyword;
        }
    }
    return bestAt < 0 ? GadgetLook::Other : LookOfKeyword(QString(best));
}

// A side is the number in its text when that text starts with a positive integer, else the
// farthest gadget edge, flagged as derived; both are clamped to 1..kLargestPreviewSide, and
// limited is set when one was cut. A width text "abc" with gadgets reaching x 420 gives 420,
// derived.
PreviewStartSize StartSizeOf(const ToolState& state, std::span<const GadgetRect> designed) {
    PreviewStartSize start;
    std::int64_t holdsWidth = 1;
    std::int64_t holdsHeight = 1;
    for (const GadgetRect& r : designed) {
        holdsWidth = std::max(holdsWidth, FarEdge(r.x, r.width));
        holdsHeight = std::max(holdsHeight, FarEdge(r.y, r.height));
    }
    auto side = [&](const QString& text, std::int64_t holding, bool& derived) {
        const std::int64_t value = ParseInteger(text);
        derived = !StartsWithInteger(text) || value <= 0;
        const std::int64_t wanted = derived ? holding : value;
        if (wanted > kLargestPreviewSide)
            start.limited = true;
        return Clamped(wanted, 1, kLargestPreviewSide);
    };
    start.width = side(state.windowWidthText, holdsWidth, start.widthDerived);
    start.height = side(state.windowHeightText, holdsHeight, start.heightDerived);
    return start;
}

void PreviewScene::load(const RecordList& records, const ToolState& state) {
    const std::size_t n = static_cast<std::size_t>(records.size());
    names_.clear();
    looks_.clear();
    designed_.clear();
    names_.reserve(n);
    looks_.reserve(n);
    designed_.reserve(n);
    for (const GadgetRecord& r : records) {
        names_.push_back(r.name);
        looks_.push_back(LookOfGadget(r.type, r.name));
        designed_.push_back(DesignedRect(r));
    }
    highlighted_.assign(n, 0);
    widthText_ = state.windowWidthText;
    heightText_ = state.windowHeightText;
    start_ = StartSizeOf(state, designed_);
    // Clearing the remembered name first lets highlightName mark the same name again in the
    // freshly zeroed highlights instead of returning early.
    const QString name = highlightedName_;
    highlightedName_.clear();
    highlightName(name);
    takeMarks(records, state);
}

// Marks are not compared here; they are what takeMarks changes.
bool PreviewScene::holds(const RecordList& records, const ToolState& state) const {
    if (records.size() != size() || state.windowWidthText != widthText_ || state.windowHeightText != heightText_)
        return false;
    std::size_t i = 0;
    for (const GadgetRecord& r : records) {
        if (r.name != names_[i] || !(DesignedRect(r) == designed_[i]) ||
            LookOfGadget(r.type, r.name) != looks_[i])
            return false;
        ++i;
    }
    return true;
}

void PreviewScene::takeMarks(const RecordList& records, const ToolState& state) {
    if (records.size() != size()) {
        load(records, state);
        return;
    }
    const std::int64_t w = DesignedWindowWidth(state);
    const std::int64_t h = DesignedWindowHeight(state);
    resizes_.clear();
    resizes_.reserve(names_.size());
    for (const GadgetRecord& r : records)
        resizes_.emplace_back(r, w, h);
    // Clearing placed_ makes layout recompute even at the size it last used; while width_ is
    // negative nothing is placed until layout is called with a size.
    placed_ = false;
    if (width_ >= 0)
        layout(width_, height_);
}

void PreviewScene::layout(std::int32_t width, std::int32_t height) {
    if (placed_ && width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    now_.resize(resizes_.size());
    markers_.resize(resizes_.size());
    for (std::size_t i = 0; i < resizes_.size(); ++i) {
        const GadgetRect r = resizes_[i].at(width, height);
        now_[i] = r;
        // A gadget shows as a marker when it covers nothing or lies wholly outside the window: at
        // width 300, one at x 310 is beyond the right edge.
        markers_[i] = r.isEmpty() || r.right() <= 0 || r.bottom() <= 0 || r.x >= width || r.y >= height;
    }
    problemCount_ = FindProblems(now_, designed_, width, height, problems_, order_);
    placed_ = true;
}

void PreviewScene::highlightName(const QString& name) {
    if (name == highlightedName_)
        return;
    highlightedName_ = name;
    for (std::size_t i = 0; i < names_.size(); ++i)
        highlighted_[i] = !name.isEmpty() && names_[i] == name;
}

GadgetRect PreviewScene::markerRect(qsizetype i) const {
    const GadgetRect& r = rect(i);
    // The marker's corner is pulled inside the preview so the whole square stays visible: at width
    // 200, a gadget at x 350 gets its marker at x 191; a preview narrower than the marker puts it
    // at 0.
    const std::int32_t x = Clamped(r.x, 0, std::max(0, width_ - kMarkerSide));
    const std::int32_t y = Clamped(r.y, 0, std::max(0, height_ - kMarkerSide));
    return {x, y, kMarkerSide, kMarkerSide};
}

qsizetype PreviewScene::gadgetAt(std::int64_t x, std::int64_t y) const {
    auto contains = [&](const GadgetRect& r) { return x >= r.x && x < r.right() && y >= r.y && y < r.bottom(); };
    // Markers lie on top of everything, then gadgets in list order, then what holds others.
    for (qsizetype i = size() - 1; i >= 0; --i) {
        if (showsAsMarker(i) && contains(markerRect(i)))
            return i;
    }
    // Pass 0 looks at gadgets that hold no others and pass 1 at those that do, so a gadget inside
    // a box wins over the box; -1 when nothing is hit.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = size() - 1; i >= 0; --i) {
            if (HoldsOthers(look(i)) == (pass == 1) && !showsAsMarker(i) && contains(rect(i)))
                return i;
        }
    }
    return -1;
}

// The text is the name, the geometry at the current layout and, when there are any, the problems
// with other gadgets, named by their rows.
QString PreviewScene::toolTip(qsizetype i) const {
    const GadgetRect& r = rect(i);
    QString text = name(i) + u'\n' + texts::GadgetGeometry(r.x, r.y, r.width, r.height);
    const QString problems = ProblemText(this->problems(i), [this](std::int32_t other) { return name(other); });
    if (!problems.isEmpty())
        text += u'\n' + problems;
    return text;
}

} // namespace dw
