#include "ui/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace dw {

namespace {

// Qt's own combo box interface is private API, so this one stands in for it
// whole: the same role, children, states and actions, only another name.
class AccessibleComboBox final : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) { nameList(); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: {
            // The own name or the buddy label's text; without either the value
            // is all a reader can say, as Qt does on Linux.
            const QString own = QAccessibleWidget::text(kind);
            return own.isEmpty() ? shownText() : own;
        }
        case QAccessible::Value:
            return shownText();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view()->isVisible();
        s.editable = box()->isEditable();
        return s;
    }

    // The popup list, then the line edit of an editable box.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            nameList();
            return QAccessible::queryAccessibleInterface(box()->view());
        }
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit = box()->isEditable() ? box()->lineEdit() : nullptr;
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(object()); }

    QString shownText() const { return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText(); }

    // The popup list opens out of the combo box and stands for the same
    // choice, so it takes the combo box's name, and a new one when that
    // changes; a name the list was given by its owner stays. Done when the
    // reader first meets the combo box and whenever it asks for the list,
    // which it does before the list can open.
    void nameList() const {
        QAbstractItemView* list = box()->view();
        const QString listName = list->accessibleName();
        if (!listName.isEmpty() && listName != givenListName_)
            return;
        givenListName_ = QAccessibleWidget::text(QAccessible::Name);
        list->setAccessibleName(givenListName_);
    }

    mutable QString givenListName_;
};

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object) {
    // Qt asks from the most derived class up, so a subclass of QComboBox
    // arrives here by this name as well.
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    return box ? new AccessibleComboBox(box) : nullptr;
}

} // namespace

void InstallAccessibleComboBoxes() {
    // Qt keeps each factory once and asks the last installed first, before its own.
    QAccessible::installFactory(ComboBoxFactory);
}

} // namespace dw
