// The gadget list filled after an import, as the main window fills it, beside a
// plain table view over the same texts; dehnwerk_bench prints them in its table.
#include "bench/bench_inputs.h"
#include "import/form_import.h"
#include "model/gadget_row.h"
#include "model/form.h"
#include "ui/main_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

QString FormPath(long n) {
    return QString::fromStdString(dw::bench::InputFolder() + "/form_" + std::to_string(n) + ".pbf");
}

// Counts the paints of a widget: a fill that is never drawn would measure nothing.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Lets the view take the new rows in and draw what is on screen, as the event
// loop does once the operation returns. False when nothing was drawn.
bool Settle(const PaintCounter& counter) {
    const int before = counter.paints;
    QCoreApplication::processEvents();
    return counter.paints > before;
}

// The window as the tool shows it after an import: the list is told of the
// records and lays out its rows.
void BM_FillList(benchmark::State& state) {
    dw::Document document;
    if (document.importForm(FormPath(state.range(0))) != dw::FormRead::Read ||
        document.records().size() != state.range(0)) {
        state.SkipWithError("the import found another number of gadgets");
        return;
    }
    dw::MainWindow window(document);
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.gadgetList()->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        window.showTool(dw::ToolChange::Records);
        if (!Settle(counter)) {
            state.SkipWithError("the list drew nothing");
            break;
        }
    }
    if (window.gadgetList()->model()->rowCount() != state.range(0))
        state.SkipWithError("the list shows another number of rows");
}

// The plainest table with the same rows: every text made beforehand, handed out as it is.
class PlainRows : public QAbstractTableModel {
public:
    std::vector<std::array<QString, 6>> rows;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }
};

// A bare QTableView of the list's size, rows and columns over the prepared texts.
void BM_FillListBaseline(benchmark::State& state) {
    dw::Document document;
    document.importForm(FormPath(state.range(0)));
    PlainRows model;
    for (const dw::GadgetRecord& record : document.records()) {
        std::array<QString, 6>& row = model.rows.emplace_back();
        for (int c = 0; c < 6; ++c)
            row[static_cast<std::size_t>(c)] = dw::GadgetRowText(record, c);
    }
    // The size, row height and column widths of the window's own list.
    dw::MainWindow window(document);
    window.show();
    QCoreApplication::processEvents();
    const QTableView& list = *window.gadgetList();
    QTableView view;
    view.setModel(&model);
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(list.verticalHeader()->defaultSectionSize());
    for (int c = 0; c < 6; ++c)
        view.horizontalHeader()->resizeSection(c, list.horizontalHeader()->sectionSize(c));
    view.resize(list.size());
    window.hide();
    view.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        model.reset();
        if (!Settle(counter)) {
            state.SkipWithError("the view drew nothing");
            break;
        }
    }
}

BENCHMARK(BM_FillListBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
