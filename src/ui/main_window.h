#pragma once
// The main window: menu, list, frames, buttons, boxes and path lines at their
// pixel positions, placed again from the anchor table on every size change.
// Every menu item and button triggers the action of its operation; the list
// and the path lines show the document.
#include "document/document.h"
#include "ui/behaviour_panel.h"
#include "ui/control_states.h"
#include "ui/gadget_list_model.h"
#include "ui/main_window_layout.h"
#include "ui/main_window_menu.h"
#include "ui/operation.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace dw {

class MainWindow : public QMainWindow, public PanelControls {
    Q_OBJECT
public:
    explicit MainWindow(const Document& document);

    // Places every control for the window's current size.
    void resizeMainWindow();
    void applyControlStates(const ControlStates& states);
    // The list and the path lines show the tool as it is now.
    void showTool(ToolChange change);
    // The history's two menu items name the steps they would take, if any.
    void showHistory(const QString& undoStep, const QString& redoStep);
    // A line at the window's foot that tells what happened without asking anything.
    void showStatus(const QString& text);
    // What keeps the statements from working in the program, shown below the
    // list, one sentence a line, as long as it holds; nothing hides it.
    void showNotices(const QStringList& notices);
    QLabel* notice() const { return notice_; }
    // Clears that line if it still shows this text: a newer one stays.
    void clearStatus(const QString& text);
    // Chooses a row of the list, or none for -1; raises no event of its own
    // beyond the list's.
    void selectRow(int row);
    // Chooses these rows, the first of them current; none for an empty list.
    void selectRows(const QList<int>& rows);

    // W and H as the layout counts them: the width, and the height including the menu bar.
    int layoutWidth() const;
    int layoutHeight() const;

    // The one action of each operation: its menu item and its button trigger it.
    QAction* action(Operation operation) const { return actions_[static_cast<std::size_t>(operation)]; }
    QAction* menuItem(int number) const { return action(kMenuItems[static_cast<std::size_t>(number)].operation); }

    QWidget* control(Source id) const;
    QWidget* controlAt(std::size_t tableIndex) const { return widgets_[tableIndex]; }
    QTableView* gadgetList() const { return list_; }
    QLineEdit* formFileLine() const;
    QLineEdit* projectFileLine() const;
    bool isChecked(Source box) const;
    // What the choice beside "Resize Befehle speichern" shows.
    QComboBox* outputChoice() const;
    CommandsOutput chosenOutput() const;

    // PanelControls
    int selectedRow() const override;
    QList<int> selectedRows() const override;
    QString rowName(int row) const override;
    bool isTicked(Box box) const override;
    void setTicked(Box box, bool ticked) override;
    bool isPartlyTicked(Box box) const override;
    void showPartlyTicked(Box box) override;
    std::optional<MarkKind> shownKind(Box box) const override;
    void showKind(Box box, std::optional<MarkKind> kind) override;

signals:
    // The close box or the system menu: the quit question decides.
    void closeRequested();
    void sizeChanged();
    // A save box was ticked or cleared: the save button may change.
    void saveBoxesChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildActions();
    void buildMenu();
    void buildControls();
    QCheckBox* box(Box which) const;
    QComboBox* kindChoice(Box which) const;

    const Document& document_;
    GadgetListModel model_;
    QTableView* list_ = nullptr;
    QLabel* notice_ = nullptr;
    std::array<QWidget*, MainWindowControls().size()> widgets_{};
    std::array<QAction*, kOperationCount> actions_{};
};

} // namespace dw
