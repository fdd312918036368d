#include "project/project_load.h"

#include "import/form_import.h"
#include "platform/file_paths.h"
#include "project/project_file.h"

#include <algorithm>

namespace dw {

namespace {

// The last part of a path written on any system: a project made on Windows
// names its form with backslashes.
QString FileNameOf(const QString& written) {
    const qsizetype cut = std::max(written.lastIndexOf(u'/'), written.lastIndexOf(u'\\'));
    return written.mid(cut + 1);
}

} // namespace

ProjectLoad LoadProjectFile(const QString& path, const QString& formOverride, const Form* loaded) {
    ProjectLoad load;
    ProjectRead read = ReadProjectFile(path);
    if (!read.read) {
        load.outcome = ProjectLoad::Outcome::Refused;
        load.tooLarge = read.tooLarge;
        return load;
    }
    Project& project = read.project;
    load.unknownArts = std::move(project.unknownArts);
    load.marks = std::move(project.marks);
    load.output = project.output;
    load.written = project.written;
    load.unknownOutput = std::move(project.unknownOutput);
    load.doubledGroups = std::move(project.doubledGroups);
    load.groups = std::move(project.groups);
    if (project.namesForm)
        load.formPathWritten = project.formPath;

    Form form;
    if (!formOverride.isEmpty() || project.namesForm) {
        // A relative path counts from the project's folder, so a project moved
        // together with its form still finds it; one given here counts as given.
        load.formPath = formOverride.isEmpty() ? platform::PathBeside(path, project.formPath) : formOverride;
        // Copied to another machine or checked out elsewhere, a project and
        // its form often travel together while the path written stays behind.
        if (formOverride.isEmpty() && platform::FileSizeOf(load.formPath) == -1) {
            const QString beside = platform::PathBeside(path, FileNameOf(project.formPath));
            if (!FileNameOf(project.formPath).isEmpty() && platform::FileSizeOf(beside) >= 0) {
                load.formPath = beside;
                load.formMoved = true;
            }
        }
        FormImport imported = ImportFormFile(load.formPath);
        load.form = imported.read;
        if (imported.read != FormRead::Read || imported.form.records.isEmpty()) {
            load.outcome = ProjectLoad::Outcome::FormFailed;
            return load;
        }
        form = std::move(imported.form);
    } else if (loaded) {
        form = *loaded;
    } else {
        load.outcome = ProjectLoad::Outcome::NoForm;
        return load;
    }
    PlacedMarks placed = PlaceMarks(std::move(form), load.marks);
    load.marked = std::move(placed.form);
    load.leftOverMarks = std::move(placed.unplaced);
    return load;
}

} // namespace dw
