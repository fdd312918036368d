#pragma once
// "Vorschau": a window of its own, beside the main window, whose drawing area
// stands for the form's window. Resizing it places the gadgets as the written
// statements will; a bar below tells the size and how many gadgets have problems.
#include "model/record_list.h"
#include "model/form.h"
#include "preview/preview_scene.h"
#include "assistant/smallest_size.h"

#include <QWidget>

class QPushButton;

namespace dw {

class LatestWins;
class PreviewCanvas;

// The file name of a path written with either kind of slash.
QString FormFileName(const QString& path);

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* owner = nullptr);

    // Takes another form (an import, a project), loaded from formPath: new
    // title, the drawing area at the start size.
    void showForm(const Form& form, const QString& formPath);
    // Shows this form: as another form when it is, else only its marks at the current size.
    void followForm(const Form& form, const QString& formPath);
    // The same records with other marks: placed again at the current size.
    void takeMarks(const Form& form);
    void highlightNames(const QStringList& names);
    // "Originalgröße": the drawing area back at the size the form was designed for.
    void toOriginalSize();

    // What the canvas draws: a gadget's place, highlight and problems.
    const PreviewScene& scene() const { return scene_; }
    // The drawing area at the smallest working size.
    void toSmallestSize();
    // Whether the suggestion can be asked for from the bar.
    void setSuggestEnabled(bool enabled);

signals:
    void gadgetClicked(qsizetype index);
    void suggestRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFigures();
    // What keeps the statements from working in the program, above the bar's buttons.
    void showNotices(const Form& form);
    // Starts the search aside; the bar shows the last size found until it ends.
    void findSmallestSize(const Form& form);
    void showSmallestSize(const FormWindow& window, const WorkingSize& size);
    // Finds the problems of the new placement aside; the drawing shows the last ones found meanwhile.
    void findProblems();
    void resizeDrawing(std::int64_t width, std::int64_t height);

    PreviewScene scene_;
    LatestWins* search_ = nullptr;
    LatestWins* problemSearch_ = nullptr;
    PreviewCanvas* canvas_ = nullptr;
    // Holds the drawing: one larger than the screen is scrolled, the bar below stays in reach.
    QWidget* scroll_ = nullptr;
    QWidget* bar_ = nullptr;
    // The window size the drawing last asked for: any other is the user's drag.
    QSize asked_;
    QWidget* barLine_ = nullptr;
    QPushButton* original_ = nullptr;
    QPushButton* suggest_ = nullptr;
    QPushButton* smallest_ = nullptr;
    QPushButton* copy_ = nullptr;
    QWidget* notice_ = nullptr;
    WorkingSize smallestSize_;
    QString boundsStatement_;
    QString formPath_;
    QString note_;
};

} // namespace dw
