// Writes the benchmark inputs: forms in the Form Designer's layout with the
// given numbers of gadget lines (mixed keywords, containers holding two gadgets each,
// some comment lines) and the
// matching projects with random marks, and a form of 1,000 gadgets crowded into
// a corner of a large window.
//
// usage: generate_inputs FOLDER COUNT...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

const char* const kKinds[] = {"ButtonGadget", "StringGadget", "TextGadget", "CheckBoxGadget", "ComboBoxGadget",
                              "ListIconGadget", "EditorGadget", "ExplorerTreeGadget", "ButtonImageGadget",
                              "ContainerGadget", "ProgressBarGadget", "TrackBarGadget"};

bool WriteForm(const std::string& path, long count) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fputs("; Form Designer for Purebasic - 5.22\r\n"
               "; Warning: this file uses a strict syntax, if you edit it, make sure to respect the Form Designer "
               "limitation or it won't be opened again.\r\n\r\n"
               "Procedure OpenWindow_0(x = 0, y = 0, width = 1200, height = 900)\r\n"
               "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"Bench\", #PB_Window_SystemMenu)\r\n",
               f);
    std::mt19937 random(42);
    for (long i = 0; i < count; ++i) {
        const char* kind = kKinds[i % (sizeof kKinds / sizeof kKinds[0])];
        if (i % 50 == 7)
            std::fprintf(f, "  ; Gadget_%ld was a %s once\r\n", i, kind);
        std::fprintf(f, "  Gadget_%ld = %s(#PB_Any, %u, %u, %u, %u, \"Text %ld\")\r\n", i, kind,
                     static_cast<unsigned>(random() % 1200), static_cast<unsigned>(random() % 900),
                     10 + static_cast<unsigned>(random() % 300), 10 + static_cast<unsigned>(random() % 100), i);
        // A container holds the two gadgets after it, as the designer writes them.
        if (i % 12 == 11)
            std::fputs("  CloseGadgetList()\r\n", f);
        if (i % 20 == 3)
            std::fprintf(f, "  GadgetToolTip(Gadget_%ld, \"Tip\")\r\n", i);
    }
    std::fputs("EndProcedure\r\n", f);
    return std::fclose(f) == 0;
}

// The crowded form: 1,000 gadgets, none a container, piled over each other in
// the top left corner of a window of 4,000 x 3,000. Unmarked, every width and
// height down to the pile's own works, and every gadget overlaps others.
bool WriteCrowdedForm(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fputs("; Form Designer for Purebasic - 5.22\r\n\r\n"
               "Procedure OpenWindow_0(x = 0, y = 0, width = 4000, height = 3000)\r\n"
               "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"Crowded\", #PB_Window_SystemMenu)\r\n",
               f);
    std::mt19937 random(11);
    for (long i = 0; i < 1000; ++i) {
        const char* kind = kKinds[i % 9];  // the kinds before ContainerGadget
        std::fprintf(f, "  Gadget_%ld = %s(#PB_Any, %u, %u, %u, %u, \"Text %ld\")\r\n", i, kind,
                     static_cast<unsigned>(random() % 250), static_cast<unsigned>(random() % 170),
                     20 + static_cast<unsigned>(random() % 60), 15 + static_cast<unsigned>(random() % 40), i);
    }
    std::fputs("EndProcedure\r\n", f);
    return std::fclose(f) == 0;
}

bool WriteProject(const std::string& path, const std::string& form, long count) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "\xEF\xBB\xBF\r\n[Version]\r\nVersion = 0.6\r\n[Pfad]\r\nForm Datei = %s\r\n", form.c_str());
    std::mt19937 random(7);
    for (long i = 0; i < count; ++i) {
        const unsigned marks = static_cast<unsigned>(random());
        std::fprintf(f, "[Gadget_%ld]\r\nx = %u\r\ny = %u\r\nbreite = %u\r\nhoehe = %u\r\n", i, marks & 1,
                     (marks >> 1) & 1, (marks >> 2) & 1, (marks >> 3) & 1);
    }
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT...\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const long count = std::atol(argv[i]);
        const std::string form = folder + "/form_" + argv[i] + ".pbf";
        // The project names its form by its full path: a relative one counts from the project's folder.
        const std::string formPath = std::filesystem::absolute(form).string();
        if (!WriteForm(form, count) || !WriteProject(folder + "/project_" + argv[i] + ".dwkp", formPath, count)) {
            std::fprintf(stderr, "cannot write the inputs for %ld gadgets into %s\n", count, folder.c_str());
            return 1;
        }
    }
    if (!WriteCrowdedForm(folder + "/crowded_1000.pbf")) {
        std::fprintf(stderr, "cannot write the crowded form into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
