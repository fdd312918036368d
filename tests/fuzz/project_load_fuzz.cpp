// A project of fuzzed bytes loaded onto a form of fuzzed bytes: the load must
// finish, give every named gadget its name's marks, and name as left over
// only marks whose group names no gadget.
#include "fuzz/fuzz_support.h"
#include "project/project_load.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dw;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte 01 splits the input: the form before, the project after.
    const qsizetype split = input.indexOf('\x01');
    const QByteArray formPart = split < 0 ? input : input.left(split);
    const QByteArray projectPart = split < 0 ? QByteArray() : input.mid(split + 1);

    const QString form = fuzz::ScratchPath("form.pbf");
    const QString project = fuzz::ScratchPath("project.dwkp");
    fuzz::WriteFile(form, "; Form Designer for Purebasic - 5.22\r\n" + formPart);
    fuzz::WriteFile(project, "[Pfad]\r\nForm Datei = " + form.toUtf8() + "\r\n" + projectPart);

    const ProjectLoad load = LoadProjectFile(project);
    const RecordList& records = load.marked.records;
    for (const QString& name : load.leftOverMarks) {
        int named = 0;
        records.forEachNamed(name, [&named](const GadgetRecord&) { ++named; });
        DW_FUZZ_CHECK(named == 0);
        DW_FUZZ_CHECK(load.marks.of(name).anyFollows());
    }
    for (const GadgetRecord& record : records)
        DW_FUZZ_CHECK(record.marks == (HasName(record) ? load.marks.of(record.name) : Marks{}));
    // Only a load that went through has a form with gadgets.
    DW_FUZZ_CHECK((load.outcome == ProjectLoad::Outcome::Loaded) == !records.isEmpty());
    return 0;
}
