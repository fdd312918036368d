#pragma once
// The gadgets of the form as a preview shows them at one window size: their
// rectangles, their problems, which of them are highlighted and which one a
// point hits. No widgets: the preview window draws what this holds.
#include "model/gadget_keywords.h"
#include "model/record_list.h"
#include "model/form.h"
#include "generate/resize_geometry.h"
#include "preview/resize_problems.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <span>
#include <vector>

namespace dw {

// The keyword of a gadget from its type, or from the keyword in its name when
// the line gave no type (a gadget created without an assignment); nullptr when
// neither names one.
const GadgetKeyword* KeywordOfGadget(QStringView type, QStringView name);
GadgetLook LookOfGadget(QStringView type, QStringView name);


// The size a preview opens with. Window texts that are not numbers (or not a
// usable size) give the smallest size that holds every gadget instead.
struct PreviewStartSize {
    std::int32_t width = 1;
    std::int32_t height = 1;
    bool widthDerived = false;
    bool heightDerived = false;
    bool limited = false;  // the designed size was larger than a preview window can be
};

inline constexpr std::int32_t kLargestPreviewSide = 4096;

PreviewStartSize StartSizeOf(const FormWindow& window, std::span<const GadgetRect> designed);

class PreviewScene {
public:
    // Takes the records and the window size texts; the marks too.
    void load(const RecordList& records, const FormWindow& window);
    // Takes the marks of the same records again; loads afresh when the list is another one.
    void takeMarks(const RecordList& records, const FormWindow& window);

    // Does the scene hold these very gadgets and window size texts (marks aside)?
    bool holds(const RecordList& records, const FormWindow& window) const;

    // Places every gadget for a window of that inner size and finds the problems there.
    void layout(std::int32_t width, std::int32_t height);

    // For a window that finds the problems on a thread of its own: layout then
    // only places the gadgets, and the problems stay those last taken (none
    // for other gadgets) until takeProblems brings the ones of this placement.
    void findProblemsAside(bool aside) { aside_ = aside; }
    // What finding the problems of the current placement takes, as values
    // that another thread can keep.
    struct ProblemInput {
        std::uint64_t placement = 0;
        std::vector<GadgetRect> now;
        std::vector<GadgetRect> designed;
        std::vector<GadgetPlace> places;
    };
    ProblemInput problemInput() const { return {placement_, now_, designed_, places_}; }
    bool problemsCurrent() const { return problemsPlacement_ == placement_; }
    // The problems found for that placement; those of an earlier one are dropped.
    void takeProblems(std::uint64_t placement, std::vector<GadgetProblems> problems, std::int64_t count);

    // How tall the tab bar of a panel is drawn: its gadgets stand below it.
    void setTabBarHeight(std::int32_t height);
    std::int32_t tabBarHeight() const { return tabBarHeight_; }

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    qsizetype size() const { return static_cast<qsizetype>(names_.size()); }
    const QString& name(qsizetype i) const { return names_[Index(i)]; }
    // The name as a person reads it: a gadget kept in no variable says it has none.
    QString shownName(qsizetype i) const;
    GadgetLook look(qsizetype i) const { return looks_[Index(i)]; }
    // Where the gadget is drawn, in the drawing's coordinates: its holder's
    // place plus its own.
    const GadgetRect& rect(qsizetype i) const { return drawn_[Index(i)]; }
    // Its rectangle as its statement computes it, counted from its holder.
    const GadgetRect& localRect(qsizetype i) const { return now_[Index(i)]; }
    const GadgetRect& designedRect(qsizetype i) const { return designed_[Index(i)]; }
    // The gadget whose area holds it (-1: the window), and the splitter pane it fills (0: none).
    std::int32_t holder(qsizetype i) const { return holding_[Index(i)].holder; }
    bool inSplitter(qsizetype i) const { return holding_[Index(i)].pane > 0; }
    // A gadget inside a container shows only within the container's area
    // (and that of every container around it); window gadgets have no clip.
    bool isClipped(qsizetype i) const { return holder(i) >= 0; }
    const GadgetRect& clip(qsizetype i) const { return clips_[Index(i)]; }
    // False for a gadget on a panel's tab that is not in front, and for what it holds.
    bool isShown(qsizetype i) const { return shown_[Index(i)] != 0; }

    // A panel's tab texts, the tab in front, and where its tab bar is drawn.
    const QStringList& tabs(qsizetype i) const { return tabs_[Index(i)]; }
    bool isPanel(qsizetype i) const { return panels_[Index(i)] != 0; }
    std::int32_t currentTab(qsizetype i) const { return currentTab_[Index(i)]; }
    GadgetRect tabBar(qsizetype i) const;
    void showTab(qsizetype panel, std::int32_t tab);
    const GadgetResize& resize(qsizetype i) const { return resizes_[Index(i)]; }
    const GadgetProblems& problems(qsizetype i) const { return problems_[Index(i)]; }
    std::int64_t problemCount() const { return problemCount_; }
    const PreviewStartSize& startSize() const { return start_; }

    // Every record of these names is highlighted, no other; empty names
    // highlight none. The tabs that hold the first of them come to the front.
    void highlightNames(const QStringList& names);
    void highlightName(const QString& name) { highlightNames(QStringList{name}); }
    bool isHighlighted(qsizetype i) const { return highlighted_[Index(i)] != 0; }

    // A gadget that shows no area in the window (empty, or wholly outside) is shown
    // as a small square at its position, pulled into the window.
    bool showsAsMarker(qsizetype i) const { return markers_[Index(i)] != 0; }
    GadgetRect markerRect(qsizetype i) const;

    // Every gadget in the order it is drawn: containers before what they hold.
    const std::vector<qsizetype>& drawOrder() const { return drawOrder_; }

    // The gadget drawn topmost at that point, or -1.
    qsizetype gadgetAt(std::int64_t x, std::int64_t y) const;

    // How many other gadgets share its variable, and whether a later one took
    // it: then it stays where it was designed, as in the program.
    qsizetype othersSharing(qsizetype i) const { return sharing_[Index(i)]; }
    bool variableTakenLater(qsizetype i) const { return takenLater_[Index(i)] != 0; }

    // Name, geometry and problems, one per line.
    QString toolTip(qsizetype i) const;

private:
    static std::size_t Index(qsizetype i) { return static_cast<std::size_t>(i); }

    std::vector<QString> names_;
    std::vector<GadgetLook> looks_;
    std::vector<std::uint8_t> holdsOthers_;
    std::vector<GadgetRect> designed_;
    std::vector<qsizetype> sharing_;
    std::vector<std::uint8_t> takenLater_;
    void bringForward(qsizetype i);
    void orderDrawing();
    void placeInDrawing();

    std::vector<GadgetResize> resizes_;
    std::vector<Holding> holding_;
    std::vector<QStringList> tabs_;
    std::vector<std::uint8_t> panels_;
    std::vector<std::int32_t> currentTab_;
    std::vector<GadgetRect> now_;
    std::vector<GadgetRect> drawn_;
    std::vector<GadgetRect> clips_;
    std::vector<std::uint8_t> shown_;
    std::vector<GadgetPlace> places_;
    std::vector<GadgetProblems> problems_;
    std::vector<std::uint8_t> highlighted_;
    std::vector<std::uint8_t> markers_;
    std::vector<qsizetype> drawOrder_;
    std::int32_t tabBarHeight_ = 22;
    QStringList highlightedNames_;
    QString widthText_;
    QString heightText_;
    PreviewStartSize start_;
    std::int64_t problemCount_ = 0;
    std::uint64_t placement_ = 0;          // counts the placements
    std::uint64_t problemsPlacement_ = 0;  // the placement problems_ belong to
    bool aside_ = false;
    std::int32_t width_ = -1;
    std::int32_t height_ = -1;
    bool placed_ = false;
};

} // namespace dw
