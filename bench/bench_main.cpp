// The figures of the tool at scale, each beside a baseline measured in the same
// run, printed as one table.
//
// usage: dehnwerk_bench INPUT_FOLDER [benchmark options]
#include "bench/bench_inputs.h"
#include "model/form.h"
#include "generate/resize_command.h"
#include "generate/resize_commands_file.h"
#include "assistant/smallest_size.h"
#include "generate/resize_geometry.h"
#include "assistant/suggested_marks.h"
#include "import/form_import.h"
#include "project/project_file.h"
#include "platform/vector_state.h"
#include "project/project_load.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <tuple>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string inputs;
std::string scratchFolder;

// The comment line above every 50th gadget names a keyword, but makes no record.
qsizetype ExpectedRecords(long n) {
    return n;
}

QString FormPath(long n) {
    return QString::fromStdString(inputs + "/form_" + std::to_string(n) + ".pbf");
}
QString ProjectPath(long n) {
    return QString::fromStdString(inputs + "/project_" + std::to_string(n) + ".dwkp");
}

// A plain line reader: a 4096-byte buffer, the line ends of the form reader, a count.
void BM_ReadLinesBaseline(benchmark::State& state) {
    const QByteArray path = FormPath(state.range(0)).toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY);
        unsigned char buffer[4096];
        long lines = 0;
        ssize_t got;
        bool inLine = false;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t i = 0; i < got; ++i) {
                const unsigned char c = buffer[i];
                if (c == '\n' || c == '\r' || c == 0) {
                    lines += inLine;
                    inLine = false;
                } else {
                    inLine = true;
                }
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
}

void BM_Import(benchmark::State& state) {
    const QString path = FormPath(state.range(0));
    dw::FormImport imported;
    for (auto _ : state)
        imported = dw::ImportFormFile(path);
    if (imported.read != dw::FormRead::Read || imported.form.records.size() != ExpectedRecords(state.range(0)))
        state.SkipWithError("the import found another number of gadgets");
}

// The form of n gadget lines, imported once, with marks of every combination.
dw::Form& ImportedForm(long n) {
    static std::map<long, std::unique_ptr<dw::Form>> forms;
    auto& slot = forms[n];
    if (!slot) {
        slot = std::make_unique<dw::Form>(dw::ImportFormFile(FormPath(n)).form);
        int i = 0;
        for (dw::GadgetRecord& r : slot->records) {
            r.marks[0] = i & 1;
            r.marks[1] = (i >> 1) & 1;
            r.marks[2] = (i >> 2) & 1;
            r.marks[3] = (i >> 3) & 1;
            ++i;
        }
    }
    return *slot;
}

// The bytes the command writer writes for that form.
QByteArray CommandBytes(const dw::Form& form) {
    QByteArray bytes;
    dw::ForEachResizeCommandLine(form.records, form.window,
                                 [&](const QString& line) { bytes += line.toUtf8() + "\r\n"; });
    return bytes;
}

// Writes bytes to a new file at path through a 4096-byte buffer and gives
// its descriptor, still open.
int WriteInBlocks(const std::string& path, const QByteArray& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (qsizetype at = 0; at < bytes.size(); at += 4096) {
        const ssize_t put = ::write(fd, bytes.constData() + at, std::min<qsizetype>(4096, bytes.size() - at));
        benchmark::DoNotOptimize(put);
    }
    return fd;
}

// The same bytes as the command writer's, written through a 4096-byte buffer.
void BM_WriteBaseline(benchmark::State& state) {
    const QByteArray bytes = CommandBytes(ImportedForm(state.range(0)));
    const std::string path = scratchFolder + "/baseline.txt";
    for (auto _ : state)
        ::close(WriteInBlocks(path, bytes));
}

// The same bytes written beside the target, flushed to the disk and renamed
// over it: what any safe replacement costs, whoever writes it.
void BM_WriteFlushedBaseline(benchmark::State& state) {
    const QByteArray bytes = CommandBytes(ImportedForm(state.range(0)));
    const std::string path = scratchFolder + "/flushed.txt", beside = path + ".new";
    ::sync();
    for (auto _ : state) {
        const int fd = WriteInBlocks(beside, bytes);
        ::fsync(fd);
        ::close(fd);
        ::rename(beside.c_str(), path.c_str());
    }
}

void BM_WriteCommands(benchmark::State& state) {
    const dw::Form& form = ImportedForm(state.range(0));
    const QString path = QString::fromStdString(scratchFolder + "/commands.txt");
    dw::platform::WriteProblem problem = dw::platform::WriteProblem::None;
    // The writer waits for its own file to reach the disk; what earlier
    // benchmarks left unwritten (the baseline's megabytes) would make it wait
    // for theirs too. Written out before the clock starts.
    ::sync();
    for (auto _ : state)
        problem = dw::WriteResizeCommandsFile(form, path);
    if (problem != dw::platform::WriteProblem::None)
        state.SkipWithError("the statements were not written");
}

void BM_SaveProject(benchmark::State& state) {
    dw::Form& form = ImportedForm(state.range(0));
    const QString path = QString::fromStdString(scratchFolder + "/project.dwkp");
    dw::platform::WriteProblem problem = dw::platform::WriteProblem::None;
    for (auto _ : state)
        problem = dw::SaveProjectFile(form.records, FormPath(state.range(0)), path);
    if (problem != dw::platform::WriteProblem::None)
        state.SkipWithError("the project was not written");
}

void BM_LoadProject(benchmark::State& state) {
    const QString path = ProjectPath(state.range(0));
    dw::ProjectLoad load;
    for (auto _ : state)
        load = dw::LoadProjectFile(path);
    if (load.outcome != dw::ProjectLoad::Outcome::Loaded || !load.leftOverMarks.isEmpty() ||
        load.marked.records.size() != ExpectedRecords(state.range(0)))
        state.SkipWithError("the project did not load");
}

// The layout assistant on the 1k form, beside one evaluation of every gadget's
// rectangle at one window size: what the preview does for each size dragged to.
void BM_OnePlacement(benchmark::State& state) {
    const dw::Form& form = ImportedForm(state.range(0));
    std::vector<dw::GadgetResize> resizes;
    std::vector<dw::Holding> holding;
    dw::ResizesOf(form.records, form.window, resizes, holding);
    std::vector<dw::GadgetRect> placed;
    for (auto _ : state) {
        dw::PlaceAll(resizes, holding, 1000, 700, placed);
        benchmark::DoNotOptimize(placed.data());
    }
}

void BM_SuggestMarks(benchmark::State& state) {
    const dw::Form& form = ImportedForm(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::SuggestMarks(form));
}

void BM_SmallestSize(benchmark::State& state) {
    dw::Form form = dw::ImportFormFile(FormPath(state.range(0))).form;
    dw::ApplySuggestedMarks(form);
    dw::WorkingSize size;
    for (auto _ : state)
        size = dw::SmallestWorkingSize(form.records, form.window);
    state.counters["width"] = double(size.width);
    state.counters["height"] = double(size.height);
}

// 1,000 gadgets in a grid that fills 600 x 500 of a window of 1,600 x 1,500,
// none marked: every width and height down to the grid's own works.
void BM_SmallestSizeLongestWalk(benchmark::State& state) {
    dw::RecordList records;
    for (int i = 0; i < 1000; ++i) {
        dw::GadgetRecord r;
        r.name = QStringLiteral("G%1").arg(i);
        r.type = QStringLiteral("ButtonGadget");
        r.x = (i % 40) * 15;
        r.y = (i / 40) * 20;
        r.width = 14;
        r.height = 18;
        records.append(r);
    }
    dw::FormWindow window;
    window.windowVar = QStringLiteral("Window_0");
    window.windowWidthText = QStringLiteral("1600");
    window.windowHeightText = QStringLiteral("1500");
    dw::WorkingSize size;
    for (auto _ : state)
        size = dw::SmallestWorkingSize(records, window);
    state.counters["width"] = double(size.width);
    state.counters["height"] = double(size.height);
}

QString PilePath() {
    return QString::fromStdString(inputs + "/pile_1000.pbf");
}

// The pile read alone: the baseline of the smallest size on it.
void BM_ImportPile(benchmark::State& state) {
    dw::FormImport imported;
    for (auto _ : state)
        imported = dw::ImportFormFile(PilePath());
    if (imported.read != dw::FormRead::Read || imported.form.records.size() != 1000)
        state.SkipWithError("the pile did not give its 1,000 gadgets");
}

// What `bounds` adds to reading the pile: 1,000 gadgets piled over each other
// in a corner of a window of 4,000 x 3,000, none marked.
void BM_SmallestSizePile(benchmark::State& state) {
    const dw::Form form = dw::ImportFormFile(PilePath()).form;
    dw::WorkingSize size;
    for (auto _ : state)
        size = dw::SmallestWorkingSize(form.records, form.window);
    state.counters["width"] = double(size.width);
    state.counters["height"] = double(size.height);
}

BENCHMARK(BM_ReadLinesBaseline)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePlacement)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestMarks)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallestSize)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallestSizeLongestWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallestSizePile)->Unit(benchmark::kMillisecond);

// The forms laid out as people lay them out, by the second argument.
const char* const kLayouts[] = {"layout", "crowded", "nested"};

// The layout form of n gadgets of that kind, imported once; with the marks
// the suggestion gives it where suggested.
const dw::Form& LayoutForm(long n, long layout, bool suggested) {
    static std::map<std::tuple<long, long, bool>, std::unique_ptr<dw::Form>> forms;
    auto& slot = forms[{n, layout, suggested}];
    if (!slot) {
        const std::string path = inputs + "/" + kLayouts[layout] + "_" + std::to_string(n) + ".pbf";
        slot = std::make_unique<dw::Form>(dw::ImportFormFile(QString::fromStdString(path)).form);
        if (suggested)
            dw::ApplySuggestedMarks(*slot);
    }
    return *slot;
}

// What `dehnwerk suggest` computes once the form is read.
void BM_SuggestLayout(benchmark::State& state) {
    const dw::Form& form = LayoutForm(state.range(0), state.range(1), false);
    if (form.records.size() < state.range(0))
        state.SkipWithError("the layout did not give its gadgets");
    for (auto _ : state)
        benchmark::DoNotOptimize(dw::SuggestMarks(form));
}

// What `dehnwerk bounds` computes once the project is read, the project
// holding the suggested marks: the smallest working size.
void BM_BoundsLayout(benchmark::State& state) {
    const dw::Form& form = LayoutForm(state.range(0), state.range(1), true);
    if (form.records.size() < state.range(0))
        state.SkipWithError("the layout did not give its gadgets");
    dw::WorkingSize size;
    for (auto _ : state)
        size = dw::SmallestWorkingSize(form.records, form.window);
    state.counters["width"] = double(size.width);
    state.counters["height"] = double(size.height);
}

void LayoutArguments(benchmark::internal::Benchmark* b) {
    for (long layout = 0; layout < 3; ++layout) {
        for (long n : {1000, 10000, 100000})
            b->Args({n, layout});
    }
}
BENCHMARK(BM_SuggestLayout)->Apply(LayoutArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoundsLayout)->Apply(LayoutArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBaseline)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFlushedBaseline)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCommands)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Keeps every run's real time per iteration, by name, for the table, and its CPU time.
// Keeps the median of the repetitions of each benchmark (or its only run).
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::map<std::string, double> cpuSeconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            std::string name = run.run_name.str();
            name = name.substr(0, name.find("/iterations:"));
            name = name.substr(0, name.find("/repeats:"));
            if (median || !seconds.count(name)) {
                seconds[name] = run.GetAdjustedRealTime() / 1e3;  // reported in ms
                cpuSeconds[name] = run.GetAdjustedCPUTime() / 1e3;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

struct ProcessFigures {
    double seconds = 0;
    double rssKiB = 0;
    double cpuSeconds = 0;
    double reported = -1;  // a second number the process printed, if any
};

// Starts program with args as a whole process, headless, and reads the RSS it prints.
ProcessFigures RunProcess(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const std::string out = scratchFolder + "/probe.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    ProcessFigures figures;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        return figures;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    figures.seconds = clock.nsecsElapsed() / 1e9;
    figures.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                         usage.ru_stime.tv_usec / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    if (FILE* f = std::fopen(out.c_str(), "r")) {
        if (std::fscanf(f, "%lf %lf", &figures.rssKiB, &figures.reported) < 1)
            figures.rssKiB = 0;
        std::fclose(f);
    }
    return figures;
}

// The project of a form in the designer's layout from the test data, naming
// its form where it stands; the statements go to the scratch folder.
std::string PrepareGenerateProject() {
    const QString cases = QStringLiteral(DW_TEST_DATA "/cases/queue_lock_right/");
    QFile source(cases + "expected.dwkp");
    if (!source.open(QIODevice::ReadOnly))
        return std::string();
    QByteArray project = source.readAll();
    project.replace("@FORM@", (cases + "form.pbf").toUtf8());
    const std::string path = scratchFolder + "/generate.dwkp";
    QFile target(QString::fromStdString(path));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) || target.write(project) != project.size())
        return std::string();
    return path;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// One line of the table: the figure, its value, the baseline, the ratio, the target and whether it is met.
void Line(const char* figure, const std::string& value, const char* baselineName, const std::string& baseline,
          const std::string& ratio, const std::string& target, const char* verdict) {
    std::printf("| %-50s | %16s | %-38s | %16s | %8s | %-14s | %-4s |\n", figure, value.c_str(), baselineName,
                baseline.c_str(), ratio.c_str(), target.c_str(), verdict);
}

std::string Amount(double value, const char* unit) {
    if (value <= 0)
        return "no figure";
    char text[32];
    std::snprintf(text, sizeof text, "%10.4g %-3s", value, unit);
    return text;
}

std::string Ratio(double value, double baseline) {
    if (value <= 0 || baseline <= 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value / baseline);
    return text;
}

// A figure whose target is a ratio to its baseline.
void Row(const char* figure, double value, const char* unit, const char* baselineName, double baseline,
         const char* target, double limit) {
    const bool met = value > 0 && baseline > 0 && value / baseline <= limit;
    Line(figure, Amount(value, unit), baselineName, Amount(baseline, unit), Ratio(value, baseline), target,
         met ? "met" : "MISS");
}

// A figure of the 1k form, in ms, whose target is one frame; the ratio to its
// baseline (if any) is shown beside it, and is a target too where ratioLimit is given.
void FrameRow(const char* figure, double valueMs, const char* baselineName = "-", double baselineMs = 0,
              double ratioLimit = 0) {
    constexpr double kFrameMs = 16;
    std::string target = "< 16 ms";
    bool met = valueMs > 0 && valueMs < kFrameMs;
    if (ratioLimit > 0) {
        char text[32];
        std::snprintf(text, sizeof text, ", <= %gx", ratioLimit);
        target += text;
        met = met && baselineMs > 0 && valueMs / baselineMs <= ratioLimit;
    }
    Line(figure, Amount(valueMs, "ms"), baselineName, baselineMs > 0 ? Amount(baselineMs, "ms") : "-",
         Ratio(valueMs, baselineMs), target,
         met ? "met" : "MISS");
}

// A ratio to report beside an absolute target that the row before it holds.
void RatioRow(const char* figure, double value, const char* unit, const char* baselineName, double baseline) {
    Line(figure, Amount(value, unit), baselineName, Amount(baseline, unit), Ratio(value, baseline), "-", "-");
}

void AbsoluteRow(const char* figure, double value, const char* unit, const char* target, double limit) {
    Line(figure, Amount(value, unit), "-", "-", "-", target, value > 0 && value <= limit ? "met" : "MISS");
}

} // namespace

const std::string& dw::bench::InputFolder() {
    return inputs;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s INPUT_FOLDER [benchmark options]\n", argv[0]);
        return 2;
    }
    inputs = argv[1];
    scratchFolder = inputs + "/scratch";
    ::mkdir(scratchFolder.c_str(), 0755);
    argv[1] = argv[0];
    // The machines are shared: each figure is the median of five repetitions
    // unless the caller asks for something else.
    std::vector<char*> benchArgs(argv + 1, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    const bool chosen = std::any_of(benchArgs.begin(), benchArgs.end(), [](const char* a) {
        return std::string(a).rfind("--benchmark_repetitions", 0) == 0;
    });
    if (!chosen) {
        benchArgs.insert(benchArgs.begin() + 1, aggregatesOnly);
        benchArgs.insert(benchArgs.begin() + 1, repetitions);
    }
    benchArgs.push_back(nullptr);
    int benchArgc = static_cast<int>(benchArgs.size()) - 1;
    char** benchArgv = benchArgs.data();
    QApplication qt(benchArgc, benchArgv);
    dw::platform::ClearVectorState();  // as the tool does once its GUI has started
    benchmark::Initialize(&benchArgc, benchArgv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::vector<double> toolStart, bareStart, toolRss, bareRss;
    for (int i = 0; i < 21; ++i) {
        const ProcessFigures tool = RunProcess({DW_STARTUP_PROBE, "tool"});
        const ProcessFigures bare = RunProcess({DW_STARTUP_PROBE, "bare"});
        toolStart.push_back(tool.seconds);
        bareStart.push_back(bare.seconds);
        toolRss.push_back(tool.rssKiB);
        bareRss.push_back(bare.rssKiB);
    }
    const ProcessFigures idle = RunProcess({DW_STARTUP_PROBE, "idle"});

    // The headless command as a build script runs it, beside process start alone.
    const std::string project = PrepareGenerateProject();
    std::vector<double> generate, version;
    for (int i = 0; i < 21 && !project.empty(); ++i) {
        generate.push_back(RunProcess({DW_TOOL, "generate", project, "-o", scratchFolder + "/generated.txt"}).seconds);
        version.push_back(RunProcess({DW_TOOL, "--version"}).seconds);
    }

    auto& s = collector.seconds;
    // Every figure in ms, as the benchmarks report them.
    auto t = [&](const std::string& name) { return s.count(name) ? s[name] * 1e3 : 0.0; };
    auto cpu = [&](const std::string& name) {
        return collector.cpuSeconds.count(name) ? collector.cpuSeconds[name] * 1e3 : 0.0;
    };
    const double import1k = t("BM_Import/1000");
    const double import100k = t("BM_Import/100000");
    std::printf("\n");
    Line("figure", "value", "baseline", "baseline", "ratio", "target", "");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(52, '-').c_str(), std::string(18, '-').c_str(),
                std::string(40, '-').c_str(), std::string(18, '-').c_str(), std::string(10, '-').c_str(),
                std::string(16, '-').c_str(), std::string(6, '-').c_str());

    // What a user feels: every operation on a form of 1,000 gadgets, within one frame.
    FrameRow("form import, 1k gadget lines", import1k, "read and count lines, 4 KiB buffer",
             t("BM_ReadLinesBaseline/1000"), 4);
    FrameRow("project load, 1k records", t("BM_LoadProject/1000"), "form import, 1k", import1k);
    FrameRow("project save, 1k records", t("BM_SaveProject/1000"), "form import, 1k", import1k);
    FrameRow("resize commands written, 1k records", t("BM_WriteCommands/1000"), "write the same bytes, 4 KiB buffer",
             t("BM_WriteBaseline/1000"));
    FrameRow("gadget list filled, 1k rows (offscreen)", t("BM_FillList/1000"), "plain QTableView, same texts",
             t("BM_FillListBaseline/1000"));
    FrameRow("preview repaint, 1k gadgets at a new size", t("BM_PreviewRepaint"), "1k plain QPainter rectangles",
             t("BM_PlainRectangles"), 1.5);
    FrameRow("preview dragged through 100 sizes, 1k, median", t("BM_PreviewDrag"));
    FrameRow("suggested marks, 1k gadgets", t("BM_SuggestMarks/1000"));
    RatioRow("suggested marks against one placement, 1k", t("BM_SuggestMarks/1000"), "ms",
             "every rectangle at one size, 1k", t("BM_OnePlacement/1000"));
    FrameRow("smallest working size, 1k gadgets", t("BM_SmallestSize/1000"));
    RatioRow("smallest working size against one placement", t("BM_SmallestSize/1000"), "ms",
             "every rectangle at one size, 1k", t("BM_OnePlacement/1000"));
    // No target: a form laid out far smaller than its window.
    RatioRow("smallest size, 1k grid, window 1,600 x 1,500", t("BM_SmallestSizeLongestWalk"), "ms",
             "every rectangle at one size, 1k", t("BM_OnePlacement/1000"));
    // What `bounds` adds to reading a form whose every width and height down to its gadgets' counts.
    FrameRow("smallest size, pile of 1k gadgets, CPU", cpu("BM_SmallestSizePile"), "form import, same form, CPU",
             cpu("BM_ImportPile"));
    // The assistant on forms laid out as people lay them out, plain, crowded
    // (each gadget over about twenty others) and nested 100 containers deep:
    // at 1k within a frame, at 10k within 100 ms, at 100k at most 20x the 10k figure.
    const char* const layoutNames[] = {"plain", "crowded", "nested"};
    for (const char* command : {"suggest", "bounds"}) {
        const std::string benchmark = command == std::string("suggest") ? "BM_SuggestLayout/" : "BM_BoundsLayout/";
        for (int layout = 0; layout < 3; ++layout) {
            const std::string tail = "/" + std::to_string(layout);
            const double at1k = t(benchmark + "1000" + tail), at10k = t(benchmark + "10000" + tail),
                         at100k = t(benchmark + "100000" + tail);
            const std::string name = std::string(command) + ", " + layoutNames[layout];
            FrameRow((name + " 1k").c_str(), at1k);
            AbsoluteRow((name + " 10k").c_str(), at10k, "ms", "<= 100 ms", 100);
            Row((name + " 100k against 10k").c_str(), at100k, "ms", (name + " 10k").c_str(), at10k, "<= 20x", 20);
        }
    }
    FrameRow("bounds, crowded 1k, CPU", cpu("BM_BoundsLayout/1000/1"));

    // The guard against work that grows faster than the form: 100k beside its
    // baseline and beside 10k (a quadratic step shows about 100x there).
    Row("form import, 100k gadget lines", import100k, "ms", "read and count lines, 4 KiB buffer",
        t("BM_ReadLinesBaseline/100000"), "<= 4x", 4);
    Row("resize commands written, 100k records", t("BM_WriteCommands/100000"), "ms",
        "write the same bytes, 4 KiB buffer", t("BM_WriteBaseline/100000"), "<= 3x", 3);
    // What the flush to the disk and the rename take of that, written by the plainest code.
    RatioRow("resize commands written, 100k, against a safe write", t("BM_WriteCommands/100000"), "ms",
             "same bytes, flushed and renamed", t("BM_WriteFlushedBaseline/100000"));
    Row("project save, 100k records", t("BM_SaveProject/100000"), "ms", "form import, 100k", import100k, "<= 4x", 4);
    Row("project load, 100k records", t("BM_LoadProject/100000"), "ms", "form import, 100k", import100k, "<= 6x", 6);
    struct Growth {
        const char* figure;
        const char* baselineName;
        const char* benchmark;
    };
    const Growth growths[] = {
        {"form import, 100k against 10k", "form import, 10k", "BM_Import"},
        {"resize commands written, 100k against 10k", "resize commands written, 10k", "BM_WriteCommands"},
        {"project save, 100k against 10k", "project save, 10k", "BM_SaveProject"},
        {"project load, 100k against 10k", "project load, 10k", "BM_LoadProject"},
        {"gadget list filled, 100k against 10k", "gadget list filled, 10k", "BM_FillList"},
    };
    for (const Growth& g : growths)
        Row(g.figure, t(std::string(g.benchmark) + "/100000"), "ms", g.baselineName,
            t(std::string(g.benchmark) + "/10000"), "<= 20x", 20);
    AbsoluteRow("gadget list filled with 100k rows (offscreen)", t("BM_FillList/100000"), "ms", "<= 500 ms", 500);

    Row("start-up to the shown window (median of 21)", Median(toolStart), "s", "bare QMainWindow with a menu bar",
        Median(bareStart), "<= 1.2x", 1.2);
    Row("resident memory after start (median of 21)", Median(toolRss), "KiB", "bare QMainWindow with a menu bar",
        Median(bareRss), "<= 1.3x", 1.3);
    Row("dehnwerk generate, a designer form (median of 21)", Median(generate), "s", "dehnwerk --version",
        Median(version), "<= 1.2x", 1.2);
    Row("dehnwerk generate against the window", Median(generate), "s", "start-up to the shown window",
        Median(toolStart), "< 1x", 0.999);
    // What 10 s of waiting cost once the window is shown: nothing runs while no one acts.
    AbsoluteRow("CPU of 10 s idle with the window shown", idle.reported, "s", "<= 0.1 s", 0.1);
    return 0;
}
