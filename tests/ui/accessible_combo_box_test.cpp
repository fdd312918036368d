/*
 * Qt Test checks of the accessibility interface that combo boxes get once
 * InstallAccessibleComboBoxes has run. The checks cover its role, the name and value a reader
 * hears, its children, the name of its drop-down list, and the actions that open and close the
 * list. initTestCase installs it once. Each test then builds a fresh Choice window, queries the
 * interface through QAccessible and compares what it reports as names, values and states change.
 * Data rows cover a plain box, a subclass, a buddy label, a list named by its owner, and an
 * editable box.
 */
#include "ui/accessible_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace dw;

namespace {

// A class of its own, as a tool's combo box may be: it is read the same way.
class OwnComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// A window holding one two-item combo box in a layout. The box, and any label added later, are
// children of the window, so Qt deletes them with it when the fixture ends.
struct Choice {
    QWidget window;
    QComboBox* box;
    // own picks the subclass, so rows can check that it is read like a plain QComboBox.
    explicit Choice(bool own = false) : box(own ? new OwnComboBox(&window) : new QComboBox(&window)) {
        auto* row = new QHBoxLayout(&window);
        row->addWidget(box);
        box->addItems({QStringLiteral("fest"), QStringLiteral("am Rand")});
    }
    QAccessibleInterface* access() const { return QAccessible::queryAccessibleInterface(box); }
    // Reads the name heard for the box's popup list view, which may come from the view itself or
    // from the box.
    QString listName() const { return QAccessible::queryAccessibleInterface(box->view())->text(QAccessible::Name); }
};

} // namespace

class AccessibleComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so every box the tests query is made after the
    // installation.
    void initTestCase() { InstallAccessibleComboBoxes(); }

    // What a reader hears of a combo box and of its list, from what it was given.
    void namesValueAndList_data() {
        QTest::addColumn<bool>("own");  // a subclass of QComboBox
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");  // a buddy label's text
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("listName");  // given to the list by its owner
        QTest::addColumn<QString>("heardName");
        QTest::addColumn<QString>("heardValue");
        QTest::addColumn<QString>("heardListName");
        const QString none;
        const QString kind = QStringLiteral("Art von xPos");
        QTest::newRow("named") << false << kind << none << false << none << kind << "fest" << kind;
        QTest::newRow("named subclass") << true << kind << none << false << none << kind << "fest" << kind;
        // With no name, the current item is heard as the name, so this row expects "fest" as both
        // name and value, while the list stays unnamed.
        QTest::newRow("no name: the value, as Qt reads it") << false << none << none << false << none << "fest"
                                                            << "fest" << none;
        // The mnemonic ampersand of the buddy label is dropped: "&Ausgabe" is heard as "Ausgabe",
        // for the box and its list alike.
        QTest::newRow("buddy label") << false << none << "&Ausgabe" << false << none << "Ausgabe"
                                     << "fest" << "Ausgabe";
        // An accessible name set on the box wins over the buddy label.
        QTest::newRow("name before label") << false << kind << "&Ausgabe" << false << none << kind << "fest" << kind;
        // A name the owner gives the list is kept. The box's name only fills in a list that has
        // none.
        QTest::newRow("list named by its owner") << false << kind << none << false << "Arten" << kind << "fest"
                                                 << "Arten";
        QTest::newRow("editable: the typed text") << false << kind << none << true << none << kind << "fest" << kind;
    }

    void namesValueAndList() {
        QFETCH(bool, own);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(bool, editable);
        QFETCH(QString, listName);
        QFETCH(QString, heardName);
        QFETCH(QString, heardValue);
        QFETCH(QString, heardListName);
        Choice choice(own);
        // Most rows set an empty name, which leaves the box unnamed so that the fallbacks are
        // reached.
        choice.box->setAccessibleName(name);
        choice.box->setEditable(editable);
        choice.box->view()->setAccessibleName(listName);
        if (!label.isEmpty())
            (new QLabel(label, &choice.window))->setBuddy(choice.box);
        QAccessibleInterface* access = choice.access();
        QCOMPARE(access->role(), QAccessible::ComboBox);
        QCOMPARE(access->text(QAccessible::Name), heardName);
        QCOMPARE(access->text(QAccessible::Value), heardValue);
        // The list is child 0 and, only for an editable box, the line edit is child 1. Child 2
        // must be null either way.
        QCOMPARE(access->childCount(), editable ? 2 : 1);
        QCOMPARE(access->child(0)->object(), choice.box->view());
        QCOMPARE(access->indexOfChild(access->child(0)), 0);
        QCOMPARE(choice.listName(), heardListName);
        if (editable) {
            QCOMPARE(access->child(1)->object(), choice.box->lineEdit());
            QCOMPARE(access->indexOfChild(access->child(1)), 1);
            // Typed text that matches no item becomes the value, while the name stays as it was.
            choice.box->lineEdit()->setText(QStringLiteral("getippt"));
            QCOMPARE(access->text(QAccessible::Value), QStringLiteral("getippt"));
            QCOMPARE(access->text(QAccessible::Name), heardName);
        }
        QCOMPARE(access->child(2), nullptr);
        choice.box->setCurrentIndex(1);
        if (!editable)
            QCOMPARE(access->text(QAccessible::Value), QStringLiteral("am Rand"));
    }

    // A name set or changed after the reader first met the box is what it hears
    // next, of the box and of its list; the list keeps a name its owner gave it.
    void laterNamesReachBoxAndList() {
        Choice choice;
        QAccessibleInterface* access = choice.access();
        // Before any name is set, the current item is heard as the name.
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("fest"));
        choice.box->setAccessibleName(QStringLiteral("Ausgabe"));
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Ausgabe"));
        QCOMPARE(access->child(0)->text(QAccessible::Name), QStringLiteral("Ausgabe"));
        choice.box->setAccessibleName(QStringLiteral("Output"));
        QCOMPARE(access->child(0)->text(QAccessible::Name), QStringLiteral("Output"));
        // Once the list has a name of its own, later box names no longer reach it.
        choice.box->view()->setAccessibleName(QStringLiteral("Formen"));
        choice.box->setAccessibleName(QStringLiteral("Ausgabe"));
        QCOMPARE(access->child(0)->text(QAccessible::Name), QStringLiteral("Formen"));
    }

    // A reader opens and closes the list through the box's actions, and hears whether it is open.
    void actionsOpenAndCloseTheList() {
        Choice choice;
        choice.box->setAccessibleName(QStringLiteral("Art von xPos"));
        // The window is shown and exposed first, so the popup has a visible window to open over.
        choice.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choice.window));
        QAccessibleInterface* access = choice.access();
        QAccessibleActionInterface* actions = access->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QVERIFY(access->state().expandable);
        QVERIFY(!access->state().expanded);
        QVERIFY(!access->state().editable);
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        // QTRY_VERIFY polls, because the popup may not be visible the moment doAction returns.
        QTRY_VERIFY(choice.box->view()->isVisible());
        QVERIFY(access->state().expanded);
        // The press action on an open list closes it, and expanded must turn false again.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!choice.box->view()->isVisible());
        QVERIFY(!access->state().expanded);
    }
};

QTEST_MAIN(AccessibleComboBoxTest)
#include "accessible_combo_box_test.moc"
