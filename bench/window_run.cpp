// A run started from the window (offscreen, the real form and its Start button) against
// `morvane --convert` on the same OCR-like file, and how long a click or a key press waits for
// its handler while the window's run converts.
//
//   window_run [--morvane PROGRAM] [--megabytes N] [--rounds N]
//
// Times the command line in this process (cli::Main, what `morvane --convert` runs) and, with
// --morvane, the real program as a child process; the window's run goes through the form's
// OnStart. Every round converts the whole file; the median of the rounds counts. Then as many
// more window runs post a click on Start or an Enter in the file-name box every few chunks
// and take the time from posting to the form's handler. Exit status 0 when the window
// takes at most 1.2 times the command line's time and no input waited more than 50 ms.

#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "OcrTextGenerator.h"
#include "cli/CommandLine.h"
#include "fw/Application.h"
#include "fw/Controls.h"
#include "fw/TestHooks.h"
#include "platform/ProgramPaths.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsStore.h"
#include "ui/CMainFrame.h"
#include "ui/CMorvaneDoc.h"
#include "ui/CMorvaneView.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStart = 106;
constexpr int kFileNameBox = 107;
constexpr const char* kInput = "page.txt";
constexpr const char* kOutput = "PAGE.000";
constexpr double kAllowedRatio = 1.2;
constexpr double kAllowedLatencyMs = 50.0;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The form, with a probe in its pump: every kPumpsPerProbe chunks it posts a user's input and
// times it until the form's handler of Start sees it. Without probing it only passes through.
class ProbedView : public CMorvaneView {
public:
    static constexpr unsigned kPumpsPerProbe = 4;

    void SetProbing(bool probing) { probing_ = probing; }
    // Input posted too late for the run that has just ended is dropped: it would start a run.
    void DropLateInput() {
        QCoreApplication::removePostedEvents(Item<fw::Button>(kStart).Widget());
        QCoreApplication::removePostedEvents(Item<fw::Edit>(kFileNameBox).Widget());
        waiting_ = false;
    }
    const std::vector<double>& Latencies() const { return latencies_; }

    void PumpOneMessage() override {
        if (probing_ && !waiting_ && ++pumps_ % kPumpsPerProbe == 0)
            PostInput();
        CMorvaneView::PumpOneMessage();
    }

    bool OnNotify(int id, fw::Notify event) override {
        if (waiting_ && id == kStart && event == fw::Notify::Clicked) {
            latencies_.push_back(Milliseconds(Clock::now() - posted_));
            waiting_ = false;
        }
        return CMorvaneView::OnNotify(id, event);
    }

private:
    // A click on Start and Enter in the file-name box in turn: both reach Start's handler,
    // which refuses them while the run works.
    void PostInput() {
        waiting_ = true;
        posted_ = Clock::now();
        if (latencies_.size() % 2 == 0) {
            QWidget* button = Item<fw::Button>(kStart).Widget();
            const QPointF at = QRectF(button->rect()).center();
            const QPointF global = button->mapToGlobal(at);
            QCoreApplication::postEvent(
                button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                        Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                        Qt::NoButton, Qt::NoModifier));
        } else {
            QWidget* box = Item<fw::Edit>(kFileNameBox).Widget();
            QCoreApplication::postEvent(
                box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QCoreApplication::postEvent(
                box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        }
    }

    bool probing_ = false;
    bool waiting_ = false;
    unsigned pumps_ = 0;
    Clock::time_point posted_;
    std::vector<double> latencies_;
};

// The program's window with the probed form in it.
class BenchApp : public fw::Application {
public:
    explicit BenchApp(ProgramPaths paths) : Application(std::move(paths), strings::kAppTitle) {}

    bool InitInstance() override {
        if (HasPreviousInstance("morvane"))
            return false;
        AddDocTemplate({
            {strings::kAppTitle, res::MainMenu(), res::MainAccelerators(), res::kIconPath,
             fw::FrameStyle::Fixed},
            strings::kDocumentName,
            [] { return std::make_unique<CMorvaneDoc>(); },
            [] { return std::make_unique<CMainFrame>(); },
            [] { return std::make_unique<ProbedView>(); },
        });
        return OnFileNew();
    }

    ProbedView& View() { return static_cast<ProbedView&>(*ActiveView()); }
};

// A temporary folder with the program's places: bin/ (the program file), windows/ (the
// settings), run/ (the instance lock) and c/ (drive C: and the working folder, holding the
// input). Removed at the end.
class World {
public:
    explicit World(unsigned long long bytes) {
        std::string pattern = (fs::temp_directory_path() / "morvane-window-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        for (const char* folder : {"bin", "windows", "run", "c"})
            fs::create_directories(root_ / folder);
        fs::permissions(root_ / "run", fs::perms::owner_all);
        paths_.programFile = (root_ / "bin/morvane").string();
        paths_.windowsDir = (root_ / "windows").string();
        SettingsStore(paths_.SettingsFile()).WriteString("Drives", "C", Folder());
        ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
        WriteInput(bytes);
        fs::current_path(Folder());
    }
    ~World() {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(root_, ignored);
    }

    const ProgramPaths& Paths() const { return paths_; }
    std::string Folder() const { return (root_ / "c").string(); }
    std::string Output() const { return (root_ / "c" / kOutput).string(); }
    void RemoveOutput() const { fs::remove(Output()); }

private:
    void WriteInput(unsigned long long bytes) const {
        std::ofstream out(root_ / "c" / kInput, std::ios::binary);
        OcrTextGenerator text;
        std::string chunk;
        for (unsigned long long written = 0; written < bytes; written += chunk.size()) {
            chunk.clear();
            while (chunk.size() < (1u << 20)) {
                text.AppendLine(chunk);
                chunk += "\r\n";
            }
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        }
    }

    fs::path root_;
    ProgramPaths paths_;
};

// Wall time of one conversion; the output is removed afterwards unless kept.
double Timed(const World& world, const std::function<void()>& convert, bool keep = false) {
    world.RemoveOutput();
    const Clock::time_point start = Clock::now();
    convert();
    const double ms = Milliseconds(Clock::now() - start);
    if (!fs::exists(world.Output()))
        throw std::runtime_error("no output was written");
    if (!keep)
        world.RemoveOutput();
    return ms;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct Options {
    std::string morvane;
    unsigned long long megabytes = 100;
    int rounds = 5;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--morvane") {
            options.morvane = fs::absolute(argv[i + 1]).string();
        } else if (name == "--megabytes") {
            options.megabytes = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (name == "--rounds") {
            options.rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = ParseOptions(argc, argv);
    const World world(options.megabytes * 1000 * 1000);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qt(argc, argv);
    // Nothing may wait for a person: message boxes are recorded, beeps counted.
    const fw::test::ScopedHooks nothingBlocks;

    BenchApp app(world.Paths());
    if (!app.InitInstance()) {
        std::cerr << "the window could not be started\n";
        return 2;
    }
    ProbedView& view = app.View();
    view.Item<fw::Edit>(kFileNameBox).SetText(kInput);

    const std::vector<std::string> args = {"--convert", "--ini", world.Paths().SettingsFile(),
                                           world.Folder(), kInput};
    const auto commandLine = [&] {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        if (cli::Main(args, world.Paths(), in, out, err, cli::Input::NoTerminal) != 0)
            throw std::runtime_error("morvane --convert failed: " + err.str());
    };
    const auto program = [&] {
        std::string command = Quoted(options.morvane);
        for (const std::string& arg : args)
            command += " " + Quoted(arg);
        if (std::system((command + " >/dev/null").c_str()) != 0)
            throw std::runtime_error("the program failed: " + command);
    };
    const auto window = [&] { view.Item<fw::Button>(kStart).Click(); };

    // The same bytes both ways, and a warm page cache for the timed rounds.
    Timed(world, commandLine, true);
    const std::string expected = ReadAll(world.Output());
    Timed(world, window, true);
    if (ReadAll(world.Output()) != expected) {
        std::cerr << "the window's output differs from the command line's\n";
        return 2;
    }

    std::vector<double> cliTimes;
    std::vector<double> programTimes;
    std::vector<double> windowTimes;
    for (int round = 0; round < options.rounds; ++round) {
        cliTimes.push_back(Timed(world, commandLine));
        if (!options.morvane.empty())
            programTimes.push_back(Timed(world, program));
        windowTimes.push_back(Timed(world, window));
    }

    view.SetProbing(true);
    for (int round = 0; round < options.rounds; ++round) {
        Timed(world, window);
        view.DropLateInput();
    }
    view.SetProbing(false);
    std::vector<double> latencies = view.Latencies();
    if (latencies.empty()) {
        std::cerr << "no input reached its handler during the run\n";
        return 2;
    }
    std::sort(latencies.begin(), latencies.end());

    const double cliMs = Median(cliTimes);
    const double windowMs = Median(windowTimes);
    const double ratio = windowMs / cliMs;
    const double worst = latencies.back();
    std::printf("input: %llu MB of OCR-like text, %d rounds, medians\n", options.megabytes,
                options.rounds);
    std::printf("morvane --convert (in process): %8.1f ms\n", cliMs);
    if (!programTimes.empty())
        std::printf("morvane --convert (program):    %8.1f ms\n", Median(programTimes));
    std::printf("run from the window:            %8.1f ms  (%.3f x the command line)\n", windowMs,
                ratio);
    std::printf(
        "input during the run: %zu clicks and keys, median %.2f ms, 99%% %.2f ms, "
        "worst %.2f ms\n",
        latencies.size(), Median(latencies), latencies[latencies.size() * 99 / 100], worst);
    const bool ok = ratio <= kAllowedRatio && worst <= kAllowedLatencyMs;
    std::printf("%s (at most %.1f x, input within %.0f ms)\n", ok ? "ok" : "TOO SLOW",
                kAllowedRatio, kAllowedLatencyMs);
    return ok ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "window_run: " << error.what() << '\n';
    return 2;
}
