#pragma once
#include "import/form_import.h"
#include "model/tool.h"
#include "platform/file_replacement.h"

#include <QByteArray>
#include <QStringList>

namespace dw {

// The bytes of the project of these records and this form: the form path and
// the four marks of every record, keyed by name.
QByteArray ProjectBytes(const RecordList& records, const ToolState& state);

// Writes the project of the tool's records to path, replacing a file there
// only once every byte is written. The path becomes the tool's project
// whatever happens; the project line names it once it is written.
// WriteProblem::None when it was written.
platform::WriteProblem SaveProjectFile(Tool& tool, const QString& path);

struct ProjectLoad {
    enum class Outcome {
        Loaded,
        Refused,     // not readable, no group at all, or not a project of this version
        FormFailed,  // the form it names could not be read or holds no gadget
    };
    Outcome outcome = Outcome::Loaded;
    bool formImported = false;  // false for a project without a "Pfad" group
    FormRead form = FormRead::Read;  // how the import went, when there was one
    // Groups whose marks found no record of their name (with at least one
    // mark set), in file order.
    QStringList leftOverMarks;
    // Art keys of a kind this version does not know ("x art = oben"), each
    // once: their values are read as the plain key says.
    QStringList unknownArts;
};

// Loads the project at path into the tool: imports the form it names again
// (or formOverride, when given) and puts its marks back onto the records whose
// names are unchanged. The groups are taken in file order, so a group before
// "Pfad" meets the records that were there before. Asks and shows nothing:
// the caller tells the user.
ProjectLoad LoadProjectFile(Tool& tool, const QString& path, const QString& formOverride = QString());

} // namespace dw
