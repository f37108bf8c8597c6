// A long worksheet as PDF: 10 pages of 12 faces and the answer key, made and written whole.
#include "windowbench.h"
#include "worksheet/sheetfile.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void BM_WorksheetPdf(benchmark::State& state) {
    worksheet::Settings s;
    s.tasks = {teaching::TaskKind::ReadClock};
    s.level = teaching::Level::AnyMinute;
    s.faces = 12;
    s.pages = 10;
    s.seed = 42;
    s.answers = true;
    s.minuteNumbers = true;
    s.hourHelp = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    for (auto _ : state) {
        // The dial is set up for each sheet, as the command line and the window do.
        const worksheet::SheetPage pages(worksheet::makeSheet(s), QStringLiteral("en"));
        const QString failed =
            worksheet::writePdf(pages, QStringLiteral("Bench"), path, QPageSize(QPageSize::A4));
        if (!failed.isEmpty()) state.SkipWithError(qPrintable(failed));
    }
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1000;
}
BENCHMARK(BM_WorksheetPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv);
}
