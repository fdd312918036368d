#include "project/project_load.h"

#include "import/form_import.h"
#include "platform/file_paths.h"
#include "project/project_file.h"

namespace dw {

ProjectLoad LoadProjectFile(const QString& path, const QString& formOverride, const Form* loaded) {
    ProjectLoad load;
    ProjectRead read = ReadProjectFile(path);
    if (!read.read) {
        load.outcome = ProjectLoad::Outcome::Refused;
        return load;
    }
    Project& project = read.project;
    load.unknownArts = std::move(project.unknownArts);
    load.marks = std::move(project.marks);
    load.output = project.output;
    load.kept = project.kept;
    if (!load.kept.file.isEmpty())
        load.kept.file = platform::PathBeside(path, load.kept.file);

    Form form;
    if (!formOverride.isEmpty() || project.namesForm) {
        // A relative path counts from the project's folder, so a project moved
        // together with its form still finds it; one given here counts as given.
        load.formPath = formOverride.isEmpty() ? platform::PathBeside(path, project.formPath) : formOverride;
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
