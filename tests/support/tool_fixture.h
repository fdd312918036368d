#pragma once
// A document whose window operations are answered by a scripted user, and the
// paths of the test data.
#include "document/document.h"
#include "support/marked.h"
#include "support/scripted_user.h"
#include "ui/file_operations.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace dw::test {

inline QString DataPath(const QString& relative) {
    return QStringLiteral(DW_TEST_DATA "/") + relative;
}

inline QString FixturePath(const QString& name) {
    return QStringLiteral(DW_FIXTURES "/") + name;
}

// The real forms from public projects stand beside the repository, not in it:
// a plain clone has none, and the tests that read them skip themselves.
inline bool HaveFixtures() {
    return QFileInfo(QStringLiteral(DW_FIXTURES)).isDir();
}
inline const char* const kNoFixtures = "the real forms are not there (" DW_FIXTURES
                                       "); the forms in tests/data cover the same behaviour";

// Every form of the project's own test data, and the real forms where they are there.
inline QStringList EveryForm() {
    QStringList forms;
    QDirIterator own(DataPath(QString()), {QStringLiteral("*.pbf")}, QDir::Files, QDirIterator::Subdirectories);
    while (own.hasNext())
        forms << own.next();
    if (HaveFixtures()) {
        QDirIterator real(FixturePath(QString()), {QStringLiteral("*.pbf")}, QDir::Files);
        while (real.hasNext())
            forms << real.next();
    }
    return forms;
}

// How many records carry this name.
inline int CountNamed(const RecordList& records, const QString& name) {
    int count = 0;
    records.forEachNamed(name, [&count](const GadgetRecord&) { ++count; });
    return count;
}

struct ToolUnderTest {
    ToolUnderTest();

    ScriptedUser user;
    Document doc;
    // What the document holds; it changes only through the document.
    const Form& form = doc.form();
    // How often the document announced a change, and the log's length each
    // time: a box must come after the window shows the change.
    QList<qsizetype> shownAt;

    // Hands the document a form changed by hand, the way a reader hands over
    // what it read: for states no window makes, such as a hand-edited project.
    template <typename Change>
    void byHand(Change change, const QString& formPath = QString()) {
        Form made = form;
        change(made);
        doc.adopt(std::move(made), formPath.isEmpty() ? doc.formPath() : formPath);
    }

    // Imports path through the open dialog; discards what is not saved when asked.
    void importForm(const QString& path);

    // The window's file operations, their dialogs answered by what the script holds.
    void importByDialog();
    void loadProject();
    void saveProject();
    void saveCommands();

    // What the window's list and path lines show.
    QStringList rowTexts(qsizetype row) const;
    QString formLine() const;
    QString projectLine() const;

    QStringList recordNames() const {
        QStringList names;
        for (const GadgetRecord& r : form.records)
            names << r.name;
        return names;
    }
};

} // namespace dw::test
