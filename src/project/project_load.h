#pragma once
// Loading a project: the project read, the form it names read again, and the
// project's marks put onto that form's gadgets by name. The window and the
// command line both load through here, so that they agree on every mark.
#include "import/form_read.h"
#include "model/commands_output.h"
#include "model/mark_book.h"
#include "project/project_file.h"
#include "project/key_value_format.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace dw {

struct ProjectLoad {
    enum class Outcome {
        Loaded,
        Refused,     // no project of this version (ReadProjectFile said no)
        FormFailed,  // the form it names could not be read or holds no gadget
        NoForm,      // it names no form, none was given, and none is loaded
    };
    Outcome outcome = Outcome::Loaded;
    FormRead form = FormRead::Read;  // how reading the form went, where one was read
    // The form read: the project's own (counted from the project's folder),
    // or the one given instead. Empty where the loaded form took the marks.
    QString formPath;
    // When Loaded: the form with the project's marks on its gadgets.
    Form marked;
    // The project's marks by name, also those that found no gadget.
    MarkBook marks;
    // Names with marks but no gadget in the form, in file order.
    QStringList leftOverMarks;
    QStringList unknownArts;
    // What the project writes the statements as.
    CommandsOutput output = CommandsOutput::Lines;
    // Where the statements were last written, as the project writes it, and whether they are kept current.
    KeptOutput written;
    bool tooLarge = false;       // Refused for its size alone
    QString unknownOutput;       // an "Ausgabe" this version does not know
    QStringList doubledGroups;   // groups that stood more than once, merged
    // The form path as the project writes it; empty when it names none.
    QString formPathWritten;
    // The form was not where the project says, but beside the project: read from there.
    bool formMoved = false;
    // Every group the project holds, for a save to keep what this version does not use.
    std::vector<KeyValueGroup> groups;
};

// Loads the project at path. Its form is formOverride when given, else the
// one it names (or, where that is gone, the file of its name beside the project); a project that names none puts its marks onto loaded (the
// form the caller holds), or is NoForm without one. Takes and changes nothing
// of the caller's.
ProjectLoad LoadProjectFile(const QString& path, const QString& formOverride = QString(),
                            const Form* loaded = nullptr);

} // namespace dw
