// The scores window on a large score file: what a teacher waits for when
// the window opens (created, listed, first painted), after each keystroke in
// its name filter and after a click on a heading (the list built or sorted
// again and painted), and the memory the window takes and gives back.
// Goals with 100,000 records: open under 150 ms (the first time, in a fresh
// process), any sort under 100 ms (the first one of each column in a fresh
// window too), any filter key under 50 ms, the memory given back when the
// window closes. A name of a megabyte in the file (a hand-edited one) costs
// no more than a normal name (within 10 %).
//
//   coldScoresWindow       each measurement in a fresh process (this program
//                          started again with --child): the opening is the
//                          time reported; counters: the first filter key, the
//                          Backspace that lists everything again, the first
//                          sort by Name, the resident memory before the
//                          window opened, while it was open, after it closed
//                          and after a second window opened and closed
//   coldFirstSort          the first click on a heading, in a fresh process
//                          (--child-sort) that opened the window on a
//                          school's records (classScoreFileOf): the time
//                          reported, for each column
//   BM_FillWindow          the opening, warm, in this process
//   BM_FilterKeystroke     "7" (narrowing: the players whose name holds a 7,
//                          a tenth of the records) or Backspace (all records
//                          again), warm
//   BM_SortByHeading       a click on a heading (each column in turn) of a
//                          window on a school's records, warm: the column
//                          sorted again, in the other order
//
// The arguments name the records in the file and whether the first record's
// name is a megabyte long (or the column clicked). Runs on the display of
// the environment, offscreen when there is none.
#include "BenchChild.h"
#include "BenchScoreFile.h"
#include "app/Messages.h"
#include "app/ScoreFile.h"
#include "data/Globals.h"
#include "ui/scores/ScoreListing.h"
#include "ui/scores/gui/ScoresDialog.h"
#include "ui/widgets/gui/SelectEditField.h"
#include "ui/widgets/gui/ShadedListbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using benchchild::median;

// Loads the score file as the start window's activation does.
void loadQuietly()
{
    Messages::setHandler([](const QString &) {});
    Globals::specialChar = QStringLiteral("\u25CA");
    Globals::fileFilledReminder = true; // the large-file warning is not timed
    orvantor::loadScores();
}

// Waits until the widget has been painted once more.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *w) : widget_(w) { w->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }

    void wait()
    {
        painted_ = false;
        QElapsedTimer limit;
        limit.start();
        while (!painted_ && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QWidget *widget_;
    bool painted_ = false;
};

qsizetype listedRows(ScoresDialog *w)
{
    return w->ListBox1()->model()->rowCount();
}

// The scores window opened and painted.
ScoresDialog *openWindow()
{
    ScoresDialog *w = scoresDialog();
    PaintWatch(w->ListBox1()->viewport()).wait();
    return w;
}

// A key typed into the name filter, the list built and painted again.
void typeKey(ScoresDialog *w, int key, const QString &text)
{
    PaintWatch watch(w->ListBox1()->viewport());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w->limitField(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w->limitField(), &release);
    watch.wait();
}

// A click on a heading, the list sorted and painted again.
void clickHeading(ScoresDialog *w, int column)
{
    PaintWatch watch(w->ListBox1()->viewport());
    emit w->ListBox1()->header()->sectionClicked(column);
    watch.wait();
}

// The window closed and gone.
void closeWindow(ScoresDialog *w)
{
    QPointer<ScoresDialog> window(w);
    w->close();
    QElapsedTimer limit;
    limit.start();
    while (window && limit.elapsed() < 5000) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The rows a filter for "7" leaves: the players 7, 17, 27 and 37 of forty.
qsizetype narrowedRows(qsizetype records)
{
    return records / 10;
}

// ---- The child: one window opened, two keys typed, one sort, closed ----------

int child()
{
    loadQuietly();
    const qint64 before = benchchild::residentKb();
    QElapsedTimer timer;
    timer.start();
    ScoresDialog *w = openWindow();
    const qint64 openNs = timer.nsecsElapsed();
    const qsizetype rows = listedRows(w);
    timer.restart();
    typeKey(w, Qt::Key_7, QStringLiteral("7"));
    const qint64 keyNs = timer.nsecsElapsed();
    const qsizetype narrowed = listedRows(w);
    timer.restart();
    typeKey(w, Qt::Key_Backspace, QString());
    const qint64 backNs = timer.nsecsElapsed();
    timer.restart();
    clickHeading(w, 1);
    const qint64 sortNs = timer.nsecsElapsed();
    const qint64 open = benchchild::residentKb();
    closeWindow(w);
    const qint64 closed = benchchild::residentKb();
    // Again: what the first window left is what any window leaves (fonts,
    // style); the list's memory is used again, not added to.
    closeWindow(openWindow());
    benchchild::printValues({openNs, keyNs, backNs, sortNs, rows, narrowed, before, open, closed,
                             benchchild::residentKb()});
    return 0;
}

// The other child: the window opened, one click on a heading timed.
int sortChild(int column)
{
    loadQuietly();
    ScoresDialog *w = openWindow();
    QElapsedTimer timer;
    timer.start();
    clickHeading(w, column);
    const qint64 sortNs = timer.nsecsElapsed();
    benchchild::printValues({sortNs, listedRows(w)});
    return 0;
}

// ---- The parent --------------------------------------------------------------------

// A configuration home with the score file of the benchmark's arguments.
struct Home
{
    QTemporaryDir dir;
    bool ok = false;
    explicit Home(const benchmark::State &state)
    {
        ok = writeScoreFileInto(dir.path(), int(state.range(0)), FirstName(state.range(1)));
    }
    // A score file of these bytes (classScoreFileOf, say).
    explicit Home(const QByteArray &bytes)
    {
        ok = writeScoreBytesInto(dir.path(), bytes);
    }
};

void label(benchmark::State &state)
{
    state.SetLabel(std::to_string(state.range(0)) + " records"
                   + (FirstName(state.range(1)) == FirstName::Megabyte ? ", a name of 1 MB" : ""));
}

void coldScoresWindow(benchmark::State &state)
{
    const Home home(state);
    if (!home.ok) {
        state.SkipWithError("the score file could not be written");
        return;
    }
    const qsizetype records = state.range(0);
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + home.dir.path().toStdString()};
    const std::string platform = benchchild::windowPlatform(env);
    std::vector<double> opens, keys, backs, sorts, before, open, closed, again;
    for (auto _ : state) {
        const benchchild::ChildRun run = benchchild::runChild({"--child"}, 10, env);
        if (run.values.empty()) {
            state.SkipWithError("the child did not finish");
            return;
        }
        if (run.values[4] != records || run.values[5] != narrowedRows(records)) {
            state.SkipWithError("the child listed the wrong rows");
            return;
        }
        opens.push_back(double(run.values[0]) / 1e6);
        keys.push_back(double(run.values[1]) / 1e6);
        backs.push_back(double(run.values[2]) / 1e6);
        sorts.push_back(double(run.values[3]) / 1e6);
        before.push_back(run.megabytes(6));
        open.push_back(run.megabytes(7));
        closed.push_back(run.megabytes(8));
        again.push_back(run.megabytes(9));
        state.SetIterationTime(opens.back() / 1e3);
    }
    state.counters["open_median_ms"] = median(opens);
    state.counters["key_ms"] = median(keys);
    state.counters["backspace_ms"] = median(backs);
    state.counters["sortName_ms"] = median(sorts);
    state.counters["before_MB"] = median(before);
    state.counters["open_MB"] = median(open);
    state.counters["closed_MB"] = median(closed);
    state.counters["closedAgain_MB"] = median(again);
    state.SetLabel(platform + ", " + std::to_string(records) + " records"
                   + (FirstName(state.range(1)) == FirstName::Megabyte ? ", a name of 1 MB" : ""));
}
BENCHMARK(coldScoresWindow)
    ->Args({100000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void coldFirstSort(benchmark::State &state)
{
    const Home home(classScoreFileOf(int(state.range(0))));
    if (!home.ok) {
        state.SkipWithError("the score file could not be written");
        return;
    }
    const int column = int(state.range(1));
    std::vector<std::string> env{"XDG_CONFIG_HOME=" + home.dir.path().toStdString()};
    const std::string platform = benchchild::windowPlatform(env);
    std::vector<double> sorts;
    for (auto _ : state) {
        const benchchild::ChildRun run = benchchild::runChild({"--child-sort", std::to_string(column)}, 2, env);
        if (run.values.empty()) {
            state.SkipWithError("the child did not finish");
            return;
        }
        if (run.values[1] != state.range(0)) {
            state.SkipWithError("the child listed the wrong rows");
            return;
        }
        sorts.push_back(double(run.values[0]) / 1e6);
        state.SetIterationTime(sorts.back() / 1e3);
    }
    state.counters["sort_median_ms"] = median(sorts);
    state.SetLabel(platform + ", " + std::to_string(state.range(0)) + " records of a school, "
                   + scores::headings().at(column).toStdString());
}
BENCHMARK(coldFirstSort)
    ->ArgsProduct({{100000}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgNames({"records", "column"})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_FillWindow(benchmark::State &state)
{
    const Home home(state);
    qputenv("XDG_CONFIG_HOME", home.dir.path().toLocal8Bit());
    loadQuietly();
    for (auto _ : state) {
        ScoresDialog *w = openWindow();
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    label(state);
}
BENCHMARK(BM_FillWindow)->Args({100000, 0})->Unit(benchmark::kMillisecond);

void BM_FilterKeystroke(benchmark::State &state)
{
    const Home home(state);
    qputenv("XDG_CONFIG_HOME", home.dir.path().toLocal8Bit());
    loadQuietly();
    ScoresDialog *w = openWindow();
    const bool narrow = state.range(2) == 1;
    for (auto _ : state) {
        // Timed: "7" (narrowing) or Backspace (all records again).
        if (!narrow) {
            state.PauseTiming();
            typeKey(w, Qt::Key_7, QStringLiteral("7"));
            state.ResumeTiming();
            typeKey(w, Qt::Key_Backspace, QString());
        } else {
            typeKey(w, Qt::Key_7, QStringLiteral("7"));
            state.PauseTiming();
            typeKey(w, Qt::Key_Backspace, QString());
            state.ResumeTiming();
        }
    }
    if (listedRows(w) != state.range(0))
        state.SkipWithError("the window listed the wrong rows");
    closeWindow(w);
    label(state);
}
BENCHMARK(BM_FilterKeystroke)
    ->Args({100000, 0, 1})
    ->Args({100000, 0, 0})
    ->Args({10000, 0, 1})
    ->Args({10000, 1, 1})
    ->Args({10000, 0, 0})
    ->Args({10000, 1, 0})
    ->ArgNames({"records", "longName", "narrowing"})
    ->Unit(benchmark::kMillisecond);

void BM_SortByHeading(benchmark::State &state)
{
    const Home home(classScoreFileOf(int(state.range(0))));
    qputenv("XDG_CONFIG_HOME", home.dir.path().toLocal8Bit());
    loadQuietly();
    ScoresDialog *w = openWindow();
    const int column = int(state.range(1));
    for (auto _ : state)
        clickHeading(w, column);
    closeWindow(w);
    state.SetLabel(std::to_string(state.range(0)) + " records of a school, "
                   + scores::headings().at(column).toStdString());
}
BENCHMARK(BM_SortByHeading)
    ->ArgsProduct({{100000}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgNames({"records", "column"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return child();
    }
    if (argc == 3 && std::strcmp(argv[1], "--child-sort") == 0) {
        const int column = std::atoi(argv[2]);
        QApplication app(argc, argv);
        return sortChild(column);
    }
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!benchchild::findSelf())
        return 1;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
