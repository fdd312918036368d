#pragma once
// The project file: which values of which gadgets follow the window, by
// gadget name, and the form they belong to.
#include "model/commands_output.h"
#include "model/mark_book.h"
#include "platform/file_replacement.h"
#include "project/key_value_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace dw {

// The file the statements were last written to, and whether it is written
// again whenever the form changes on disk: kept under "Pfad", where older
// readers pass them over.
struct KeptOutput {
    QString file;  // "Ausgabe Datei", as written; empty: none yet
    bool current = false;  // "Ausgabe aktuell halten = 1"
    bool operator==(const KeptOutput&) const = default;
};

// What a project file holds. The groups may stand in any order: what a group
// means never depends on where it stands.
struct Project {
    bool namesForm = false;  // it has a "Pfad" group
    QString formPath;        // that group's "Form Datei", as written
    QString version;         // the "Version" group's value; empty without one
    CommandsOutput output = CommandsOutput::Lines;  // its "Ausgabe": "Prozedur" for the handler
    KeptOutput written;  // "Ausgabe Datei" and "Ausgabe aktuell halten"
    MarkBook marks;          // every named group's marks, the later of two groups of one name deciding
    // Art keys of a kind this version does not know ("x art = oben"), each
    // once: their values are read as the plain key says.
    QStringList unknownArts;
    // An "Ausgabe" this version does not know, as written: the plain lines are written.
    QString unknownOutput;
    // Groups that stood more than once, each once: their keys were merged, the later winning.
    QStringList doubledGroups;
    // Every group as read, those of one name merged: a save keeps what this
    // version does not use (a newer one's keys and groups, unknown arts).
    std::vector<KeyValueGroup> groups;
};

struct ProjectRead {
    bool read = false;  // false: not readable, no group at all, or another version of the format
    bool tooLarge = false;  // not read: larger than kLargestProjectBytes
    Project project;
};

// Reads the project file at path. Takes and changes nothing of the caller's.
ProjectRead ReadProjectFile(const QString& path);

// The bytes of the project of these records and this form: the form path and
// the four marks of every named record, keyed by name. The groups of a project
// read before (kept) stay with every key this version does not use, in their
// order; their marks of gadgets the form no longer has go.
QByteArray ProjectBytes(const RecordList& records, const QString& formPath,
                        CommandsOutput output = CommandsOutput::Lines, const std::vector<KeyValueGroup>& kept = {},
                        const KeptOutput& written = {});

// Writes the project of these records to path, replacing a file there only
// once every byte is written. WriteProblem::None when it was written.
platform::WriteProblem SaveProjectFile(const RecordList& records, const QString& formPath, const QString& path,
                                       CommandsOutput output = CommandsOutput::Lines,
                                       const std::vector<KeyValueGroup>& kept = {}, const KeptOutput& written = {});

} // namespace dw
