#pragma once
#include "model/tool.h"

#include <QByteArray>
#include <QStringList>

namespace dw {

// Stores the form path and the four marks of every record, keyed by name.
void SaveProject(Tool& tool);

// The bytes SaveProject writes for these records and this form.
QByteArray ProjectBytes(const RecordList& records, const ToolState& state);

// Asks for a project, then loads it as LoadProjectFrom does and tells the
// user about marks that found no gadget.
void LoadProject(Tool& tool);

struct ProjectLoad {
    enum class Outcome {
        Loaded,
        Refused,     // not readable, or not a project of this version
        FormFailed,  // the form it names could not be read or holds no gadget
    };
    Outcome outcome = Outcome::Loaded;
    bool formImported = false;  // false for a project without a "Pfad" group
    // Groups whose marks found no record of their name (with at least one
    // mark set), in file order.
    QStringList leftOverMarks;
};

// Imports the form the project at path names again (or formOverride, when
// given) and puts its marks back onto the records whose names are unchanged.
// Refusals and the import's own failures reach the user as messages.
ProjectLoad LoadProjectFrom(Tool& tool, const QString& path, const QString& formOverride = QString());

// LoadProjectFrom, then the box that names the marks left without their
// gadget (at most 20 names) when there are any: "Projekt laden" after its dialog.
void OpenProject(Tool& tool, const QString& path);

} // namespace dw
