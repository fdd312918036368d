/*
 * Keeps one entry per record in parallel vectors and turns them into what the preview draws and
 * what a point hits. load rebuilds everything from the records and then calls takeMarks, which
 * redoes the resize data and, once a window size is known, runs layout. layout places the gadgets,
 * counts a new placement and finds the problems unless they are found aside; placeInDrawing then
 * derives the drawn rectangles, clips, visibility and markers from the local rectangles. Tab, tab
 * bar and highlight changes redo only placeInDrawing. rect, clip, isShown and showsAsMarker read
 * vectors that only placeInDrawing sizes, so a layout has to come first.
 */
#include "preview/preview_scene.h"

#include "model/gadget_keywords.h"
#include "user/texts.h"
#include "text/text_ops.h"

#include <QSet>
#include <algorithm>
#include <utility>
#include <climits>
#include <tuple>

namespace dw {

namespace {

// The number's extent in the window: a negative width or height covers nothing.
std::int64_t FarEdge(std::int32_t at, std::int32_t extent) {
    return std::int64_t(at) + std::max(extent, 0);
}

// The value is clamped in 64 bits before narrowing, so a sum such as a holder's origin plus an
// offset stops at the bound instead of wrapping.
std::int32_t Clamped(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

constexpr std::int32_t kMarkerSide = 9;

} // namespace

// A type that is not blank decides alone, even when FindKeyword finds nothing for it. Otherwise
// the name is searched case-sensitively: a keyword found at index 1 beats one found at index 3,
// and of two found at index 1 the longer one wins.
const GadgetKeyword* KeywordOfGadget(QStringView type, QStringView name) {
    type = type.trimmed();
    if (!type.isEmpty())
        return FindKeyword(type);
    // The keyword that starts first in the name; at the same start the longer one.
    qsizetype bestAt = -1;
    const GadgetKeyword* best = nullptr;
    for (const GadgetKeyword& entry : GadgetKeywords) {
        const qsizetype at = name.indexOf(entry.keyword);
        if (at >= 0 && (bestAt < 0 || at < bestAt || (at == bestAt && entry.keyword.size() > best->keyword.size()))) {
            bestAt = at;
            best = &entry;
        }
    }
    return best;
}

GadgetLook LookOfGadget(QStringView type, QStringView name) {
    const GadgetKeyword* entry = KeywordOfGadget(type, name);
    return entry ? entry->look : GadgetLook::Other;
}


// Far edges count from 0, so a gadget at x 250 that is 100 wide asks for 350; the floor of 1 keeps
// a form without gadgets at 1 by 1.
PreviewStartSize StartSizeOf(const FormWindow& window, std::span<const GadgetRect> designed) {
    PreviewStartSize start;
    std::int64_t holdsWidth = 1;
    std::int64_t holdsHeight = 1;
    for (const GadgetRect& r : designed) {
        holdsWidth = std::max(holdsWidth, FarEdge(r.x, r.width));
        holdsHeight = std::max(holdsHeight, FarEdge(r.y, r.height));
    }
    auto side = [&](const QString& text, std::int64_t holding, bool& derived) {
        const std::int64_t value = ParseInteger(text);
        // Text that does not start with an integer, or that gives 0 or less, falls back to what
        // the gadgets need: "abc" with gadgets reaching 350 gives 350.
        derived = !StartsWithInteger(text) || value <= 0;
        const std::int64_t wanted = derived ? holding : value;
        // Either side sets limited, and so does a size taken from the gadgets: "5000" gives 4096
        // with limited set.
        if (wanted > kLargestPreviewSide)
            start.limited = true;
        return Clamped(wanted, 1, kLargestPreviewSide);
    };
    start.width = side(window.windowWidthText, holdsWidth, start.widthDerived);
    start.height = side(window.windowHeightText, holdsHeight, start.heightDerived);
    return start;
}

void PreviewScene::load(const RecordList& records, const FormWindow& window) {
    const std::size_t n = static_cast<std::size_t>(records.size());
    names_.clear();
    looks_.clear();
    holdsOthers_.clear();
    tabs_.clear();
    panels_.clear();
    names_.reserve(n);
    looks_.reserve(n);
    std::vector<GadgetRect> windowGadgets;
    for (const GadgetRecord& r : records) {
        names_.push_back(r.name);
        const GadgetKeyword* keyword = KeywordOfGadget(r.type, r.name);
        looks_.push_back(keyword ? keyword->look : GadgetLook::Other);
        // Frames, containers, panels and splitters are drawn first and hit
        // last: what they hold, or frame, stands on them.
        holdsOthers_.push_back(keyword && keyword->role != GadgetRole::Gadget);
        tabs_.push_back(r.tabs);
        // panels_ looks at the type alone, while holdsOthers_ may also come from a keyword in the
        // name.
        panels_.push_back(RoleOfType(r.type) == GadgetRole::Panel);
        // Only the gadgets the window itself holds count toward the start size.
        if (HolderOf(r) < 0)
            windowGadgets.push_back(DesignedRect(r));
    }
    sharing_.assign(n, 0);
    takenLater_.assign(n, 0);
    for (qsizetype i = 0; i < records.size(); ++i) {
        sharing_[Index(i)] = OthersSharing(records, i);
        takenLater_[Index(i)] = VariableTakenLater(records, i);
    }
    // Every panel starts on its first tab, and nothing is highlighted until highlightNames below.
    currentTab_.assign(n, 0);
    highlighted_.assign(n, 0);
    // Another form's problems are no problems of this one.
    problems_.clear();
    problemCount_ = 0;
    ResizesOf(records, window, resizes_, holding_);
    PlaceAll(resizes_, holding_, 0, 0, designed_, true);
    // orderDrawing reads holding_, so it has to follow ResizesOf.
    orderDrawing();
    widthText_ = window.windowWidthText;
    heightText_ = window.windowHeightText;
    start_ = StartSizeOf(window, windowGadgets);
    // The stored list is taken out and cleared so that highlightNames does not stop at an equal
    // list and marks the new records.
    const QStringList names = highlightedNames_;
    highlightedNames_.clear();
    highlightNames(names);
    // The counts now match, so takeMarks only recomputes the resize data and lays out again if a
    // size was laid out before.
    takeMarks(records, window);
}

bool PreviewScene::holds(const RecordList& records, const FormWindow& window) const {
    if (records.size() != size() || window.windowWidthText != widthText_ || window.windowHeightText != heightText_)
        return false;
    std::size_t i = 0;
    for (const GadgetRecord& r : records) {
        // Records are compared in order with the stored entries; a gadget in a splitter is not
        // compared by its designed rectangle.
        if (r.name != names_[i] || !(DesignedRect(r) == resizes_[i].designed() || r.splitter >= 0) ||
            LookOfGadget(r.type, r.name) != looks_[i] || HolderOf(r) != holding_[i].holder || r.tabs != tabs_[i])
            return false;
        ++i;
    }
    return true;
}

void PreviewScene::takeMarks(const RecordList& records, const FormWindow& window) {
    // A different count means other records: load rebuilds, and its own call back here then finds
    // the counts equal.
    if (records.size() != size()) {
        load(records, window);
        return;
    }
    ResizesOf(records, window, resizes_, holding_);
    // Clearing placed_ makes layout run even at the size it already has; while width_ is still -1,
    // layout waits for its first call.
    placed_ = false;
    if (width_ >= 0)
        layout(width_, height_);
}

void PreviewScene::setTabBarHeight(std::int32_t height) {
    if (height == tabBarHeight_)
        return;
    tabBarHeight_ = height;
    // Only drawing positions depend on the tab bar, so placement and problems stay as they are;
    // before any layout there is nothing to move.
    if (placed_)
        placeInDrawing();
}

void PreviewScene::layout(std::int32_t width, std::int32_t height) {
    if (placed_ && width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    PlaceAll(resizes_, holding_, width, height, now_);
    PlacesAt(holding_, now_, width, height, places_);
    // Each placement gets a new number, so takeProblems refuses problems found aside for an older
    // one.
    ++placement_;
    if (!aside_) {
        problemCount_ = FindProblems(now_, designed_, places_, problems_);
        problemsPlacement_ = placement_;
    } else if (problems_.size() != now_.size()) {
        problems_.assign(now_.size(), GadgetProblems{});
        problemCount_ = 0;
    }
    placeInDrawing();
    placed_ = true;
}

void PreviewScene::takeProblems(std::uint64_t placement, std::vector<GadgetProblems> problems, std::int64_t count) {
    // Example: input taken at placement 5 comes back after a resize has made the count 6, and it
    // is dropped.
    if (placement != placement_ || problems.size() != now_.size())
        return;
    problems_ = std::move(problems);
    problemCount_ = count;
    problemsPlacement_ = placement;
}

namespace {

GadgetRect Intersection(const GadgetRect& a, const GadgetRect& b) {
    const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
    const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
    const std::int64_t right = std::min(a.right(), b.right());
    const std::int64_t bottom = std::min(a.bottom(), b.bottom());
    // With no overlap the result keeps a's origin and has width and height 0.
    if (right <= left || bottom <= top)
        return {a.x, a.y, 0, 0};
    return {std::int32_t(left), std::int32_t(top), std::int32_t(right - left), std::int32_t(bottom - top)};
}

} // namespace

void PreviewScene::placeInDrawing() {
    const std::size_t n = now_.size();
    drawn_.resize(n);
    clips_.resize(n);
    shown_.resize(n);
    markers_.resize(n);
    constexpr std::int64_t kLow = INT32_MIN, kHigh = INT32_MAX;
    const GadgetRect window{0, 0, width_, height_};
    // Each holder has to be visited before what it holds, since drawn_ and clips_ of h are read.
    for (std::size_t k : HolderOrder(holding_)) {
        const GadgetRect& local = now_[k];
        const std::int32_t h = holding_[k].holder;
        if (h < 0) {
            drawn_[k] = local;
            clips_[k] = window;
            shown_[k] = 1;
        } else {
            // A panel's gadgets stand below its tab bar, in its area.
            const GadgetRect& outer = drawn_[Index(h)];
            // Only gadgets on a panel's tabs, not those in a splitter pane, stand below the bar: a
            // panel at y 100 that is 200 high, with a bar 22 high, gives an inner area from y 122
            // that is 178 high, so a gadget at local y 10 is drawn at y 132.
            const std::int32_t below = panels_[Index(h)] && holding_[k].pane == 0 ? tabBarHeight_ : 0;
            const GadgetRect inner{outer.x, Clamped(std::int64_t(outer.y) + below, kLow, kHigh), outer.width,
                                   Clamped(std::int64_t(outer.height) - below, kLow, kHigh)};
            drawn_[k] = {Clamped(std::int64_t(inner.x) + local.x, kLow, kHigh),
                         Clamped(std::int64_t(inner.y) + local.y, kLow, kHigh), local.width, local.height};
            clips_[k] = Intersection(inner, clips_[Index(h)]);
            // A hidden holder hides everything it holds; under a tab bar, only the gadgets of the
            // current tab show.
            shown_[k] = shown_[Index(h)] && (below == 0 || holding_[k].tab == currentTab_[Index(h)]);
        }
        const GadgetRect& r = drawn_[k];
        // A marker stands in for a gadget with no area, or with none of it inside its clip; for a
        // window gadget the clip is the whole window.
        markers_[k] = r.isEmpty() || Intersection(r, clips_[k]).isEmpty();
    }
}

GadgetRect PreviewScene::tabBar(qsizetype i) const {
    const GadgetRect& r = rect(i);
    // The bar is never taller than the panel, and it is 0 high for a panel of negative height.
    return {r.x, r.y, r.width, std::min(tabBarHeight_, std::max(r.height, 0))};
}

void PreviewScene::showTab(qsizetype panel, std::int32_t tab) {
    if (!isPanel(panel) || currentTab_[Index(panel)] == tab)
        return;
    currentTab_[Index(panel)] = tab;
    if (placed_)
        placeInDrawing();
}

void PreviewScene::bringForward(qsizetype i) {
    bool changed = false;
    // Climbs up to the window and, at each panel on the way, turns to the tab this level sits on,
    // so a gadget inside several tabbed panels comes fully into view; a gadget in a splitter pane
    // has no tab to pick.
    for (qsizetype at = i; holder(at) >= 0; at = holder(at)) {
        const qsizetype h = holder(at);
        if (isPanel(h) && !inSplitter(at) && currentTab_[Index(h)] != holding_[Index(at)].tab) {
            currentTab_[Index(h)] = holding_[Index(at)].tab;
            changed = true;
        }
    }
    if (changed && placed_)
        placeInDrawing();
}

void PreviewScene::highlightNames(const QStringList& names) {
    if (names == highlightedNames_)
        return;
    highlightedNames_ = names;
    // One name in any ASCII case, as the marks are one set for all of them.
    QSet<QString> folded;
    for (const QString& name : names) {
        if (!name.isEmpty())
            folded.insert(AsciiFolded(name));
    }
    qsizetype first = -1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        // With names {"Ok", ""}, only the folded "ok" is kept, so records named "OK" and "oK" are
        // both highlighted; the lowest index among them is brought forward.
        highlighted_[i] = !folded.isEmpty() && folded.contains(AsciiFolded(names_[i]));
        if (highlighted_[i] && first < 0)
            first = qsizetype(i);
    }
    if (first >= 0)
        bringForward(first);
}

GadgetRect PreviewScene::markerRect(qsizetype i) const {
    const GadgetRect& r = rect(i);
    const GadgetRect& area = clip(i);
    // The square starts at the gadget's drawn corner and is pulled inside its clip: in an area
    // from x 0 that is 100 wide, a gadget at x 150 gets x 91; an area narrower than kMarkerSide
    // pins the square to the area's left edge.
    const std::int64_t right = std::max<std::int64_t>(area.x, area.right() - kMarkerSide);
    const std::int64_t bottom = std::max<std::int64_t>(area.y, area.bottom() - kMarkerSide);
    return {Clamped(r.x, area.x, right), Clamped(r.y, area.y, bottom), kMarkerSide, kMarkerSide};
}

void PreviewScene::orderDrawing() {
    // What holds others first, so that what it holds stands on it; deeper
    // gadgets over shallower ones.
    std::vector<std::int32_t> depth(names_.size(), 0);
    for (std::size_t k : HolderOrder(holding_)) {
        if (holding_[k].holder >= 0)
            depth[k] = depth[Index(holding_[k].holder)] + 1;
    }
    std::vector<std::tuple<std::int32_t, bool, qsizetype>> keyed;
    keyed.reserve(names_.size());
    for (qsizetype i = 0; i < size(); ++i)
        keyed.emplace_back(depth[Index(i)], !holdsOthers_[Index(i)], i);
    // Sorted by depth, then holders before other gadgets of the same depth, then by index: a frame
    // at depth 0 is drawn before a window button with a lower index.
    std::sort(keyed.begin(), keyed.end());
    drawOrder_.clear();
    drawOrder_.reserve(keyed.size());
    for (const auto& k : keyed)
        drawOrder_.push_back(std::get<2>(k));
}

qsizetype PreviewScene::gadgetAt(std::int64_t x, std::int64_t y) const {
    auto contains = [&](const GadgetRect& r) { return x >= r.x && x < r.right() && y >= r.y && y < r.bottom(); };
    // Markers lie on top of everything, then gadgets as they are drawn, the last drawn first.
    for (qsizetype i = size() - 1; i >= 0; --i) {
        // Markers are tried by descending index, not in drawing order.
        if (isShown(i) && showsAsMarker(i) && contains(markerRect(i)))
            return i;
    }
    for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it) {
        const qsizetype i = *it;
        // A window gadget is hit anywhere in its rectangle; a held gadget is hit only where the
        // point also lies inside its clip.
        if (isShown(i) && !showsAsMarker(i) && contains(rect(i)) && (!isClipped(i) || contains(clip(i))))
            return i;
    }
    return -1;
}

QString PreviewScene::shownName(qsizetype i) const {
    return name(i).isEmpty() ? texts::Tr(texts::kNoName) : name(i);
}

QString PreviewScene::toolTip(qsizetype i) const {
    const GadgetRect& r = localRect(i);
    // The geometry shown is the local rectangle, counted from the holder; the problem text names
    // other gadgets by shownName and is told whether this gadget has a holder.
    QString text = shownName(i) + u'\n' + texts::GadgetGeometry(r.x, r.y, r.width, r.height);
    if (inSplitter(i))
        text += u'\n' + texts::PlacedBySplitter(shownName(holder(i)));
    if (othersSharing(i) > 0)
        text += u'\n' + texts::SharesVariable(othersSharing(i));
    const QString problems =
        ProblemText(this->problems(i), [this](std::int32_t other) { return shownName(other); }, holder(i) >= 0);
    if (!problems.isEmpty())
        text += u'\n' + problems;
    return text;
}

} // namespace dw
