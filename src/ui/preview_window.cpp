/*
 * Builds the preview window: a canvas drawing the scene, with a bar below it. The bar holds the
 * size, the problem count, a note on the start size and a button back to the original size.
 * showForm loads the scene, writes the note and resizes to the start size; takeMarks places the
 * scene again at the current size. Each placement the canvas reports refreshes the figures through
 * showFigures, and barText joins the bar's labels into one line.
 */
#include "ui/preview_window.h"

#include "ui/preview_canvas.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace dw {

QString FormFileName(const QString& path) {
    // With no slash both searches give -1, so mid(0) returns the whole path; "C:\a\b.txt" gives
    // "b.txt".
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

PreviewWindow::PreviewWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    canvas_ = new PreviewCanvas(scene_, this);
    bar_ = new QWidget(this);
    bar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    size_ = new QLabel(bar_);
    problems_ = new QLabel(bar_);
    note_ = new QLabel(bar_);
    // The labels give way when the window gets narrow: the drawing may be made smaller than the bar's texts.
    for (QLabel* label : {size_, problems_, note_}) {
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    size_->setObjectName(QStringLiteral("PreviewSize"));
    problems_->setObjectName(QStringLiteral("PreviewProblems"));
    note_->setObjectName(QStringLiteral("PreviewNote"));
    original_ = new QPushButton(QStringLiteral("Originalgröße"), bar_);
    original_->setAutoDefault(false);
    original_->setToolTip(QStringLiteral("Die Vorschau wieder auf die Fenstergröße der Form setzen."));

    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(6, 2, 6, 2);
    // Stretch factors 2, 3 and 6 share the bar's width among the three labels; the button keeps
    // its own width.
    barLayout->addWidget(size_, 2);
    barLayout->addWidget(problems_, 3);
    barLayout->addWidget(note_, 6);
    barLayout->addWidget(original_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas_, 1);
    layout->addWidget(bar_);

    connect(original_, &QPushButton::clicked, this, &PreviewWindow::toOriginalSize);
    connect(canvas_, &PreviewCanvas::placed, this, &PreviewWindow::showFigures);
    connect(canvas_, &PreviewCanvas::gadgetClicked, this, &PreviewWindow::gadgetClicked);
}

void PreviewWindow::showForm(const RecordList& records, const ToolState& state) {
    setWindowTitle(QStringLiteral("Vorschau - ") + FormFileName(state.formPath));
    scene_.load(records, state);
    // true: the records are new, so every gadget is placed anew.
    canvas_->sceneChanged(true);
    const PreviewStartSize& start = scene_.startSize();
    QString note;
    // A missing or non-numeric size wins over the limit note; only one note is shown, and an empty
    // one leaves it out of barText.
    if (start.widthDerived || start.heightDerived)
        note = QStringLiteral("Fenstergröße der Form fehlt oder ist keine Zahl: Startgröße umfasst alle Gadgets");
    else if (start.limited)
        note = QStringLiteral("Fenstergröße der Form auf %1 begrenzt").arg(kLargestPreviewSide);
    note_->setText(note);
    note_->setToolTip(note);
    toOriginalSize();
}

void PreviewWindow::takeMarks(const RecordList& records, const ToolState& state) {
    // A different record count means other gadgets for the canvas, not only other marks.
    const bool other = records.size() != scene_.size();
    scene_.takeMarks(records, state);
    canvas_->sceneChanged(other);
}

void PreviewWindow::highlightName(const QString& name) {
    scene_.highlightName(name);
    canvas_->update();
}

void PreviewWindow::toOriginalSize() {
    const PreviewStartSize& start = scene_.startSize();
    // The bar keeps its height; everything else of the window is drawing.
    resize(start.width, start.height + bar_->sizeHint().height());
}

void PreviewWindow::showFigures() {
    // Runs on each placed signal, so the figures follow every resize and every new set of marks.
    size_->setText(QStringLiteral("Größe %1 × %2").arg(scene_.width()).arg(scene_.height()));
    const std::int64_t count = scene_.problemCount();
    // Zero, one and more get their own wording, so that singular and plural read correctly.
    if (count == 0)
        problems_->setText(QStringLiteral("Keine Probleme"));
    else if (count == 1)
        problems_->setText(QStringLiteral("1 Gadget mit Problem"));
    else
        problems_->setText(QStringLiteral("%1 Gadgets mit Problemen").arg(count));
}

QString PreviewWindow::barText() const {
    // Read back from the labels, so the joined text is always what the bar shows.
    QStringList parts{size_->text(), problems_->text()};
    if (!note_->text().isEmpty())
        parts << note_->text();
    return parts.join(QStringLiteral(" · "));
}

} // namespace dw
