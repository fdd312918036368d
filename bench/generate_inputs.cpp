// Writes the benchmark inputs: forms in the Form Designer's layout with the
// given numbers of gadget lines (mixed keywords, containers holding two gadgets each,
// some comment lines) and the matching projects with random marks; for the
// layout assistant, forms laid out as people lay them out at the same numbers,
// plain, crowded and deeply nested; and a pile of 1,000 gadgets in a corner of
// a large window.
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

// The header of a form whose window is width x height.
void WriteHeader(FILE* f, long width, long height) {
    std::fprintf(f,
                 "; Form Designer for Purebasic - 5.22\r\n\r\n"
                 "Procedure OpenWindow_0(x = 0, y = 0, width = %ld, height = %ld)\r\n"
                 "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"Layout\", #PB_Window_SystemMenu)\r\n",
                 width, height);
}

// The side of a square of count cells of cellWidth x cellHeight, in cells across.
long CellsAcross(long count, long cellWidth, long cellHeight) {
    long across = 1;
    while (across * across * cellWidth < count * cellHeight)
        ++across;
    return across;
}

// A plain form of count gadgets: rows of a label, a field and a button, 25
// pixels apart, in columns of 40 rows, every second column in a container of
// its own; the columns fill a window about as wide as it is high.
bool WriteLayoutForm(const std::string& path, long count) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const long rows = (count + 2) / 3, columns = (rows + 39) / 40;
    const long across = CellsAcross(columns, 430, 1010);
    WriteHeader(f, across * 430 + 10, (columns + across - 1) / across * 1010 + 10);
    long written = 0;
    for (long column = 0; written < count; ++column) {
        const long left = column % across * 430 + 10, top = column / across * 1010 + 10;
        const bool boxed = column % 2 == 1;
        const long x0 = boxed ? 0 : left, y0 = boxed ? 0 : top;
        if (boxed)
            std::fprintf(f, "  Box_%ld = ContainerGadget(#PB_Any, %ld, %ld, 420, 1000)\r\n", column, left, top);
        for (long row = 0; row < 40 && written < count; ++row) {
            const long y = y0 + row * 25;
            const char* const kinds[] = {"TextGadget", "StringGadget", "ButtonGadget"};
            const long xs[] = {x0, x0 + 110, x0 + 320}, widths[] = {100, 200, 80};
            for (int k = 0; k < 3 && written < count; ++k, ++written)
                std::fprintf(f, "  Gadget_%ld = %s(#PB_Any, %ld, %ld, %ld, 20, \"Text %ld\")\r\n", written, kinds[k],
                             xs[k], y, widths[k], written);
        }
        if (boxed)
            std::fputs("  CloseGadgetList()\r\n", f);
    }
    std::fputs("EndProcedure\r\n", f);
    return std::fclose(f) == 0;
}

// A crowded form of count gadgets: 80 x 50 each, on a grid of 30 x 20 with a
// little jitter, so that each overlaps about twenty others.
bool WriteCrowdedForm(const std::string& path, long count) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const long across = CellsAcross(count, 30, 20);
    WriteHeader(f, across * 30 + 100, (count + across - 1) / across * 20 + 70);
    std::mt19937 random(5);
    for (long i = 0; i < count; ++i) {
        const char* kind = kKinds[i % 9];  // the kinds before ContainerGadget
        std::fprintf(f, "  Gadget_%ld = %s(#PB_Any, %ld, %ld, 80, 50, \"Text %ld\")\r\n", i, kind,
                     i % across * 30 + 10 + long(random() % 5), i / across * 20 + 10 + long(random() % 5), i);
    }
    std::fputs("EndProcedure\r\n", f);
    return std::fclose(f) == 0;
}

// A deeply nested form of count gadgets: chains of 100 containers, each inside
// the one before and holding a label and a field above the next; the chains
// fill a window about as wide as it is high.
bool WriteNestedForm(const std::string& path, long count) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    constexpr long kDepth = 100, kStep = 20, kChainHeight = kDepth * kStep + 40;
    const long chains = (count + 3 * kDepth - 1) / (3 * kDepth);
    const long across = CellsAcross(chains, 330, kChainHeight + 10);
    WriteHeader(f, across * 330 + 10, (chains + across - 1) / across * (kChainHeight + 10) + 10);
    long written = 0;
    for (long chain = 0; written < count; ++chain) {
        long depth = 0;
        for (; depth < kDepth && written < count; ++depth) {
            const long height = kChainHeight - depth * kStep;
            if (depth == 0)
                std::fprintf(f, "  Gadget_%ld = ContainerGadget(#PB_Any, %ld, %ld, 320, %ld)\r\n", written,
                             chain % across * 330 + 10, chain / across * (kChainHeight + 10) + 10, height);
            else
                std::fprintf(f, "  Gadget_%ld = ContainerGadget(#PB_Any, 0, %ld, 320, %ld)\r\n", written, kStep,
                             height);
            ++written;
            for (long k = 0; k < 2 && written < count; ++k, ++written)
                std::fprintf(f, "  Gadget_%ld = %s(#PB_Any, %ld, 2, %ld, 15, \"Text %ld\")\r\n", written,
                             k == 0 ? "TextGadget" : "StringGadget", k == 0 ? 5L : 110L, k == 0 ? 100L : 200L, written);
        }
        for (; depth > 0; --depth)
            std::fputs("  CloseGadgetList()\r\n", f);
    }
    std::fputs("EndProcedure\r\n", f);
    return std::fclose(f) == 0;
}

// The pile: 1,000 gadgets, none a container, piled over each other in
// the top left corner of a window of 4,000 x 3,000. Unmarked, every width and
// height down to the pile's own works, and every gadget overlaps others.
bool WritePile(const std::string& path) {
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
    for (int i = 2; i < argc; ++i) {
        const long count = std::atol(argv[i]);
        const std::string n = argv[i];
        if (!WriteLayoutForm(folder + "/layout_" + n + ".pbf", count) ||
            !WriteCrowdedForm(folder + "/crowded_" + n + ".pbf", count) ||
            !WriteNestedForm(folder + "/nested_" + n + ".pbf", count)) {
            std::fprintf(stderr, "cannot write the layouts of %ld gadgets into %s\n", count, folder.c_str());
            return 1;
        }
    }
    if (!WritePile(folder + "/pile_1000.pbf")) {
        std::fprintf(stderr, "cannot write the pile into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
