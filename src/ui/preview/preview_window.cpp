#include "ui/preview/preview_window.h"

#include "generate/program_notes.h"
#include "user/outcome_messages.h"
#include "user/texts.h"
#include "text/text_ops.h"
#include "user/display_text.h"
#include "ui/aside/latest_wins.h"
#include "ui/preview/preview_canvas.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace dw {

namespace {

// One line of text that is cut with "…" when the bar gets narrow, so that the
// drawing can be made as small as a user wants to try: the size comes first.
class BarLine : public QWidget {
public:
    using QWidget::QWidget;
    void setText(const QString& text) {
        text_ = text;
        setToolTip(text);
        update();
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return {0, fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString shown = fontMetrics().elidedText(text_, Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

private:
    QString text_;
};

} // namespace

QString FormFileName(const QString& path) {
    // A project made on Windows names its form with backslashes, wherever it is opened.
    return QFileInfo(QString(path).replace(u'\\', u'/')).fileName();
}

PreviewWindow::PreviewWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    search_ = new LatestWins(this);
    problemSearch_ = new LatestWins(this);
    // On a crowded form of thousands of gadgets the problems take longer than
    // a frame; a drag or a click must not wait for them.
    scene_.findProblemsAside(true);
    canvas_ = new PreviewCanvas(scene_, this);
    canvas_->setObjectName(QStringLiteral("PreviewCanvas"));
    bar_ = new QWidget(this);
    bar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    barLine_ = new BarLine(bar_);
    barLine_->setObjectName(QStringLiteral("PreviewBar"));
    barLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    original_ = new QPushButton(texts::Tr(texts::kOriginalSize), bar_);
    original_->setObjectName(QStringLiteral("OriginalSizeButton"));
    original_->setAutoDefault(false);
    original_->setToolTip(texts::Tr(texts::kTipOriginalSize));

    suggest_ = new QPushButton(texts::Tr(texts::kMenuSuggestMarks), bar_);

    suggest_->setObjectName(QStringLiteral("SuggestButton"));
    suggest_->setAutoDefault(false);
    suggest_->setToolTip(texts::Tr(texts::kTipSuggestMarks));
    smallest_ = new QPushButton(bar_);
    smallest_->setObjectName(QStringLiteral("SmallestSizeButton"));
    smallest_->setAutoDefault(false);
    smallest_->setToolTip(texts::Tr(texts::kTipSmallestSize));
    copy_ = new QPushButton(texts::Tr(texts::kCopyBounds), bar_);
    copy_->setObjectName(QStringLiteral("CopyBoundsButton"));
    copy_->setAutoDefault(false);

    // Two lines: the figures with the way back to the designed size, then the
    // layout assistant, so that the figures keep their room in a narrow window.
    auto* barLayout = new QVBoxLayout(bar_);
    barLayout->setContentsMargins(6, 2, 6, 2);
    barLayout->setSpacing(2);
    auto* figures = new QHBoxLayout;
    figures->addWidget(barLine_, 1);
    figures->addWidget(original_);
    auto* assistant = new QHBoxLayout;
    assistant->addWidget(suggest_);
    assistant->addWidget(smallest_);
    assistant->addWidget(copy_);
    assistant->addStretch(1);
    // One line like the figures, cut with "…" and whole in its tool tip: the
    // drawing stays as small as a user wants to try.
    notice_ = new BarLine(bar_);
    notice_->setObjectName(QStringLiteral("PreviewNotice"));
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QPalette warm = notice_->palette();
    warm.setColor(QPalette::WindowText, QColor(0x9a, 0x4a, 0x00));
    notice_->setPalette(warm);
    notice_->hide();
    barLayout->addWidget(notice_);
    barLayout->addLayout(figures);
    barLayout->addLayout(assistant);
    // Scrolled rather than scaled: every pixel of the drawing stays one of
    // the form's window, so the size in the bar, the names and the problems
    // are what the program will show.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("PreviewScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(canvas_);
    // As small as a user wants to try, scroll bars or not.
    scroll->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    scroll_ = scroll;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_, 1);
    layout->addWidget(bar_);

    connect(original_, &QPushButton::clicked, this, &PreviewWindow::toOriginalSize);
    connect(suggest_, &QPushButton::clicked, this, &PreviewWindow::suggestRequested);
    connect(smallest_, &QPushButton::clicked, this, &PreviewWindow::toSmallestSize);
    connect(copy_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(boundsStatement_); });
    connect(canvas_, &PreviewCanvas::placed, this, &PreviewWindow::findProblems);
    connect(search_, &LatestWins::busyChanged, this, &PreviewWindow::showFigures);
    connect(problemSearch_, &LatestWins::busyChanged, this, &PreviewWindow::showFigures);
    connect(canvas_, &PreviewCanvas::gadgetClicked, this, &PreviewWindow::gadgetClicked);
}

void PreviewWindow::showForm(const Form& form, const QString& formPath) {
    formPath_ = formPath;
    setWindowTitle(texts::Tr(texts::kPreviewTitle) + FormFileName(formPath));
    scene_.load(form.records, form.window);
    // The last size found was another form's: nothing to offer until this one's is found.
    smallest_->setText(texts::Tr(texts::kComputing));
    smallest_->setEnabled(false);
    copy_->setEnabled(false);
    findSmallestSize(form);
    canvas_->sceneChanged(true);
    const PreviewStartSize& start = scene_.startSize();
    note_.clear();
    if (start.widthDerived || start.heightDerived)
        note_ = texts::Tr(texts::kNoWindowSize);
    else if (start.limited)
        note_ = texts::WindowSizeLimited(kLargestPreviewSide);
    showFigures();
    showNotices(form);
    toOriginalSize();
}

void PreviewWindow::showNotices(const Form& form) {
    // Only what the drawing cannot show: a window that never changes its size.
    QStringList shown;
    for (const NoteText& note : ProgramNoteTexts(NotesOn(form), NoteScope::Size)) {
        if (!note.soft)
            shown << note.text;
    }
    static_cast<BarLine*>(notice_)->setText(shown.join(u' '));
    notice_->setVisible(!shown.isEmpty());
}

void PreviewWindow::followForm(const Form& form, const QString& formPath) {
    // A cancelled load or a re-import of an unchanged form keeps the size the user dragged to.
    if (scene_.holds(form.records, form.window) && formPath == formPath_) {
        takeMarks(form);
        showNotices(form);
    } else
        showForm(form, formPath);
}

void PreviewWindow::takeMarks(const Form& form) {
    const bool other = form.records.size() != scene_.size();
    scene_.takeMarks(form.records, form.window);
    findSmallestSize(form);
    canvas_->sceneChanged(other);
}

void PreviewWindow::highlightNames(const QStringList& names) {
    scene_.highlightNames(names);
    canvas_->update();
}

void PreviewWindow::toOriginalSize() {
    const PreviewStartSize& start = scene_.startSize();
    resizeDrawing(start.width, start.height);
}

void PreviewWindow::toSmallestSize() {
    resizeDrawing(smallestSize_.width, smallestSize_.height);
}

void PreviewWindow::setSuggestEnabled(bool enabled) {
    suggest_->setEnabled(enabled);
}

void PreviewWindow::resizeDrawing(std::int64_t width, std::int64_t height) {
    // The bar keeps its height; everything else of the window is drawing.
    const auto side = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 1, kLargestPreviewSide)); };
    const QSize drawing(side(width), side(height));
    canvas_->setMinimumSize(drawing);
    QSize wanted(drawing.width(), drawing.height() + bar_->sizeHint().height());
    // No larger than the screen's free area, frame included: a larger drawing scrolls.
    if (const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect free = on->availableGeometry();
        // Before the window is shown its frame is not known: a title bar and borders are allowed for.
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
        const QSize frame = isVisible() ? frameGeometry().size() - size()
                                        : QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
        wanted = wanted.boundedTo(free.size() - frame);
        asked_ = wanted;
        resize(wanted);
        if (isVisible() && !free.contains(frameGeometry()))
            move(std::clamp(x(), free.left(), std::max(free.left(), free.right() + 1 - frameGeometry().width())),
                 std::clamp(y(), free.top(), std::max(free.top(), free.bottom() + 1 - frameGeometry().height())));
        return;
    }
    asked_ = wanted;
    resize(wanted);
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Dragged by the user: the drawing follows the window again, down to any size.
    if (size() != asked_)
        canvas_->setMinimumSize(0, 0);
}

void PreviewWindow::findSmallestSize(const Form& form) {
    // On a large crowded form the search takes seconds: aside, a click on a
    // box comes back at once, and each newer click stops the older search.
    search_->request([this, records = form.records, window = form.window](std::stop_token stop) -> LatestWins::Handover {
        const WorkingSize size = SmallestWorkingSize(records, window, stop);
        return [this, window, size] { showSmallestSize(window, size); };
    });
}

void PreviewWindow::showSmallestSize(const FormWindow& window, const WorkingSize& size) {
    smallestSize_ = size;
    boundsStatement_ = WindowBoundsStatement(window, smallestSize_);
    smallest_->setText(texts::SmallestSize(smallestSize_.width, smallestSize_.height));
    smallest_->setEnabled(true);
    // A WindowBounds that names no window would not compile.
    const bool named = !window.windowVar.isEmpty();
    copy_->setToolTip(ShownText(named ? texts::TipCopyBounds(boundsStatement_) : texts::NoWindowName(formPath_)));
    copy_->setEnabled(named);
}

void PreviewWindow::findProblems() {
    if (!scene_.problemsCurrent()) {
        problemSearch_->request([this, input = scene_.problemInput()](std::stop_token) -> LatestWins::Handover {
            std::vector<GadgetProblems> problems;
            const std::int64_t count = FindProblems(input.now, input.designed, input.places, problems);
            // Handed over once: the problems move into the scene rather than being copied on the window's thread.
            return [this, placement = input.placement, problems = std::move(problems), count]() mutable {
                scene_.takeProblems(placement, std::move(problems), count);
                canvas_->update();
            };
        });
    }
    showFigures();
}

void PreviewWindow::showFigures() {
    // Short texts: the bar is as narrow as the drawing may get.
    const std::int64_t count = scene_.problemCount();
    QStringList parts{texts::PreviewSize(scene_.width(), scene_.height()),
                      texts::ProblemCount(count)};
    if (!note_.isEmpty())
        parts << note_;
    if (search_->busy() || problemSearch_->busy())
        parts << texts::Tr(texts::kComputing);
    static_cast<BarLine*>(barLine_)->setText(parts.join(QStringLiteral(" · ")));
}

} // namespace dw
