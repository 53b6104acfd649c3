// Start-up of the main program to a filled invoice list on a large database.
// Needs a display (xvfb-run).
//
// The database is the one of the data_access benchmark (100,000 invoices of
// 5 lines, ten years): data_access-100k.fdb beside this program, made by
// running data_access first when it is not there yet. Each measured run
// attaches the file, runs the application's start-up (version check, main
// window with the navigation tree) and chooses a node of the tree, as a user
// would; the list is filled when the choice has returned and the window has
// done what it does with the rows (nothing is left pending).
//
// The goal is set against an independent floor, in whole launches (process
// start included): a bare wx window's process plus isql-fb printing the same
// rows with their clients' names, attach included. The ratio of the
// program's launch to that floor is the benchmark's figure.
//
// Beside it, in one process, two floors of the program's own queries, to see
// where the time goes: the file attached, a plain wxFrame shown, then
//  - list floor: the list's own queries (the invoice list query and the
//    company names of its rows, through DataAccess on the same connection);
//  - window floor: first the navigation tree's own queries (the top-level
//    item groups, and the invoice years: two aggregates and one probe per
//    year over INVOICES), then the list's queries.
// "tree queries" and "list queries" are the queries alone, on an attached file.
//
// Memory, as /usr/bin/time -v reports it for a whole launch: the peak
// resident size of a launch that shows the list beside that of a launch that
// shows the main window and chooses no node, the difference per row.
//
//   startup [DATABASE]
//   startup --launch N [DATABASE]   one launch to the filled list of case N
//   startup --window [DATABASE]     one launch to the main window, no list

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "StartupQueries.h"
#include "data/Connection.h"
#include "data/DataAccess.h"
#include "data/DbException.h"
#include "data/objects/Invoice.h"
#include "data/objects/ItemGroup.h"
#include "platform/OleDateTime.h"
#include "platform/TextCodec.h"
#include "shell/CLeftView.h"
#include "shell/CMainFrame.h"
#include "shell/CQuennetApp.h"
#include "shell/InvoiceListRows.h"
#include "shell/InvoicesView.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;
using startup_bench::kYear;

class BenchApp : public wxApp {
public:
  bool OnInit() override { return true; }
};

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Pump() {
  for (int i = 0; i < 5; ++i) wxYield();
}

struct Timing {
  double mainWindow = std::numeric_limits<double>::infinity();  // attach + start-up, window shown
  double listFilled = std::numeric_limits<double>::infinity();  // ... and the node's list filled
  size_t rows = 0;
};

// One start-up: attach, start, choose the node that `pick` finds (none
// without one); the times since the start.
Timing StartAndChoose(const std::string& database, const std::function<wxTreeItemId(CLeftView&)>& pick) {
  Timing timing;
  DisconnectDatabase();
  const Clock::time_point start = Clock::now();
  ConnectDatabaseFile(database);
  auto app = std::make_unique<CQuennetApp>();
  if (app->Startup() != CQuennetApp::StartupResult::Started) throw std::runtime_error("start-up failed");
  Pump();
  timing.mainWindow = Since(start);
  if (!pick) {
    app->CloseMainWindow();
    app.reset();
    Pump();
    return timing;
  }
  CLeftView& tree = *app->GetMainFrame()->GetLeftView();
  tree.SelectItem(pick(tree));
  auto* list = dynamic_cast<InvoicesView*>(app->GetMainFrame()->GetRightView());
  if (!list) throw std::runtime_error("no invoice list");
  list->Update();
  // The list is filled when the window has shown it: what the toolkit does
  // with the rows after the fill returns (measuring, drawing) is part of it.
  Pump();
  timing.listFilled = Since(start);
  timing.rows = list->GetItemCount();
  app->CloseMainWindow();
  app.reset();
  Pump();
  return timing;
}

double ListQueries(const InvoicePeriod& period, bool paid, bool unpaid, size_t& rows) {
  return startup_bench::ListQueries(period.start, period.LastSecond(), paid, unpaid, rows);
}

using startup_bench::TreeQueries;

struct Floor {
  double frame = 0.0;  // the file attached and the bare frame shown
  double total = 0.0;  // ... and the queries run
};

// A floor: the file attached, a bare frame shown, the tree's queries (when
// asked for) and the list's queries run.
Floor BareFrame(const std::string& database, const InvoicePeriod& period, bool paid, bool unpaid,
                bool withTree) {
  Floor floor;
  DisconnectDatabase();
  const Clock::time_point start = Clock::now();
  ConnectDatabaseFile(database);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Corvane");
  frame->Show();
  Pump();
  floor.frame = Since(start);
  if (withTree) TreeQueries();
  size_t rows = 0;
  ListQueries(period, paid, unpaid, rows);
  floor.total = Since(start);
  frame->Destroy();
  Pump();
  return floor;
}

extern "C" char** environ;

// Wall seconds of one child process from its start to its end, or -1 when it
// could not be run or failed (`mayFail`: its status is not looked at).
double ProcessSeconds(const std::vector<std::string>& args, bool mayFail = false) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1.0;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1.0;
  const double seconds = Since(start);
  if (!mayFail && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return -1.0;
  return seconds;
}

// The peak resident size in kB of one launch of `command`, as /usr/bin/time
// reports it ("Maximum resident set size"), or -1. Taken from a small parent
// of its own: a child spawned by this process would carry this process's
// peak into its own count.
double PeakKb(const std::string& command, const fs::path& work) {
  const fs::path report = work / "peak.txt";
  const std::string timed = "/usr/bin/time -f %M -o '" + report.string() + "' " + command + " > /dev/null";
  if (std::system(timed.c_str()) != 0) return -1.0;
  double kb = -1.0;
  std::ifstream(report) >> kb;
  return kb;
}

double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Case {
  const char* name;
  std::function<wxTreeItemId(CLeftView&)> pick;
  InvoicePeriod period;
  bool paid;
  bool unpaid;
};

// The rows the list shows, with the client's name of each, as one SELECT for
// isql-fb: the same invoices in the same order.
std::string IsqlListQuery(const Case& c) {
  std::string where;
  if (c.period.start != -1.0) {
    const platform::CivilTime first = *platform::OleDateToCivil(c.period.start);
    const platform::CivilTime last = *platform::OleDateToCivil(c.period.LastSecond());
    char range[160];
    std::snprintf(range, sizeof range,
                  "I.DATUM BETWEEN '%04d-%02d-%02d %02d:%02d:%02d' AND '%04d-%02d-%02d %02d:%02d:%02d'",
                  first.year, first.month, first.day, first.hour, first.minute, first.second, last.year,
                  last.month, last.day, last.hour, last.minute, last.second);
    where = range;
  }
  if (!(c.paid && c.unpaid)) {
    if (!where.empty()) where += " AND ";
    where += c.paid ? "I.PAID <> 0" : "I.PAID = 0";
  }
  return "SELECT I.OBJECT_ID, I.INVOICE_NUM, C.NAME, I.DATUM, I.DAYS_CONDITION, I.TOTAL_AMOUNT, I.PAID, "
         "I.PAID_ON FROM INVOICES I LEFT JOIN COMPANIES C ON C.OBJECT_ID = I.COMPANY_OBJECT_ID" +
         (where.empty() ? std::string() : " WHERE " + where) + " ORDER BY I.DATUM DESC;\n";
}

// isql-fb as found on the PATH (posix_spawn takes a path).
std::string IsqlPath() {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const fs::path path = fs::path(folder) / "isql-fb";
    if (fs::exists(path)) return path.string();
  }
  return "isql-fb";
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
  const fs::path folder = fs::absolute(fs::path(argv[0])).parent_path();
  const bool windowRun = argc > 1 && std::string(argv[1]) == "--window";
  const bool launchRun = argc > 2 && std::string(argv[1]) == "--launch";
  const int databaseArg = launchRun ? 3 : windowRun ? 2 : 1;
  const fs::path database =
      argc > databaseArg ? fs::absolute(argv[databaseArg]) : folder / "data_access-100k.fdb";
  const fs::path work = folder / "startup-work";
  fs::create_directories(work / "config");
  // The program's window places and list layouts go to a config of our own.
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  if (!std::getenv("FIREBIRD_LOCK")) setenv("FIREBIRD_LOCK", (work / "lock").c_str(), 1);
  if (!std::getenv("FIREBIRD_TMP")) setenv("FIREBIRD_TMP", work.c_str(), 1);
  fs::create_directories(std::getenv("FIREBIRD_LOCK"));

  if (!fs::exists(database)) {
    std::cout << "No " << database << " yet: running data_access to make it.\n" << std::flush;
    const std::string command = "'" + (folder / "data_access").string() + "' '" + database.string() + "'";
    if (std::system(command.c_str()) != 0 || !fs::exists(database)) {
      std::cerr << "could not make the database\n";
      return 1;
    }
  }

  wxApp::SetInstance(new BenchApp);
  wxEntryStart(argc, argv);
  if (!wxTheApp || !wxTheApp->CallOnInit()) {
    std::cerr << "no display (run under xvfb-run)\n";
    return 1;
  }

  const Case cases[] = {
      {"\"Invoices\": unpaid, all years", [](CLeftView& tree) { return tree.GetInvoicesNode(); },
       InvoicePeriod(), false, true},
      {"year 2020: all invoices",
       [](CLeftView& tree) { return tree.FindChild(tree.GetInvoicesNode(), kYear); },
       InvoicePeriod::For(kYear, 0), true, true},
  };

  int status = 0;
  try {
    if (launchRun) {
      // One whole launch, timed by the parent from outside.
      const Timing timing = StartAndChoose(database.string(), cases[std::atoi(argv[2])].pick);
      std::printf("%zu\n", timing.rows);
    } else if (windowRun) {
      // One launch to the main window, no node chosen.
      StartAndChoose(database.string(), nullptr);
    } else {
      std::printf("%-32s %6s %8s %8s %8s %8s %8s %7s %8s %7s\n", "list", "rows", "main win", "filled",
                  "tree q", "list q", "list fl", "ratio", "win fl", "ratio");
      constexpr double kNone = std::numeric_limits<double>::infinity();
      double frame = kNone;
      std::vector<size_t> rowCounts;
      for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        Timing best;
        for (int run = 0; run < kRuns; ++run) {
          const Timing timing = StartAndChoose(database.string(), c.pick);
          best.mainWindow = std::min(best.mainWindow, timing.mainWindow);
          best.listFilled = std::min(best.listFilled, timing.listFilled);
          best.rows = timing.rows;
        }
        double queries = kNone, tree = kNone, listFloor = kNone, windowFloor = kNone;
        size_t rows = 0;
        for (int run = 0; run < kRuns; ++run) {
          const Floor list = BareFrame(database.string(), c.period, c.paid, c.unpaid, false);
          const Floor window = BareFrame(database.string(), c.period, c.paid, c.unpaid, true);
          listFloor = std::min(listFloor, list.total);
          windowFloor = std::min(windowFloor, window.total);
          frame = std::min({frame, list.frame, window.frame});
          tree = std::min(tree, TreeQueries());
          queries = std::min(queries, ListQueries(c.period, c.paid, c.unpaid, rows));
        }
        if (rows != best.rows)
          std::cerr << "the list shows " << best.rows << " rows, the query gives " << rows << "\n";
        rowCounts.push_back(best.rows);

        std::printf("%-32s %6zu %7.3fs %7.3fs %7.3fs %7.3fs %7.3fs %6.2fx %7.3fs %6.2fx\n", c.name, best.rows,
                    best.mainWindow, best.listFilled, tree, queries, listFloor, best.listFilled / listFloor,
                    windowFloor, best.listFilled / windowFloor);
      }
      std::printf(
          "list fl: the file attached, a plain frame shown (best %.3fs) and the list's queries run\n"
          "win fl: the same with the navigation tree's queries before the list's\n",
          frame);

      // Whole launches as a person sees them, process start included: this
      // program started afresh to a filled list, beside an independent floor
      // of two processes, a bare wx window and isql-fb printing the same rows
      // with their clients' names (attach included). Turns are taken, after
      // one unmeasured turn; min and median of each. Then the memory of a
      // row: the median peak resident size of launches that show the list,
      // less that of launches to the main window alone.
      DisconnectDatabase();
      const std::string self = fs::absolute(argv[0]).string();
      const std::string window = (folder / "startup_window").string();
      double load[3] = {};
      getloadavg(load, 3);
      std::printf("\nwhole launch, %d turns (load average %.2f %.2f %.2f)\n", kRuns, load[0], load[1], load[2]);
      std::printf("%-32s %17s %17s %17s %17s %15s %9s %9s %6s\n", "list", "launch min/med", "window min/med",
                  "isql-fb min/med", "floor min/med", "ratio min/med", "peak MB", "no list", "KB/row");
      for (size_t index = 0; index < std::size(cases); ++index) {
        const std::string list = std::to_string(index);
        const fs::path script = work / ("rows-" + list + ".sql");
        std::ofstream(script) << IsqlListQuery(cases[index]);
        const std::vector<std::string> isql = {IsqlPath(), "-q", "-user", "SYSDBA", "-i", script.string(),
                                               database.string()};
        std::vector<double> launches, windows, isqlRuns, floors, peaks, peaksWithout;
        for (int run = 0; run <= kRuns; ++run) {
          const double launch = ProcessSeconds({self, "--launch", list, database.string()});
          const double bare = ProcessSeconds({window}, true);
          const double printed = ProcessSeconds(isql);
          if (launch < 0 || bare < 0 || printed < 0) throw std::runtime_error("a launch failed");
          if (run == 0) continue;
          launches.push_back(launch);
          windows.push_back(bare);
          isqlRuns.push_back(printed);
          floors.push_back(bare + printed);
        }
        for (int run = 0; run < 3; ++run) {
          peaks.push_back(PeakKb("'" + self + "' --launch " + list + " '" + database.string() + "'", work));
          peaksWithout.push_back(PeakKb("'" + self + "' --window '" + database.string() + "'", work));
          if (peaks.back() < 0 || peaksWithout.back() < 0) throw std::runtime_error("a launch failed");
        }
        const auto min = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
        const double peakKb = MedianOf(peaks);
        const double withoutKb = MedianOf(peaksWithout);
        const size_t rows = rowCounts[index];
        std::printf(
            "%-32s %7.3fs/%7.3fs %7.3fs/%7.3fs %7.3fs/%7.3fs %7.3fs/%7.3fs %6.2fx/%6.2fx %8.1f %9.1f %6.2f\n",
            cases[index].name, min(launches), MedianOf(launches), min(windows), MedianOf(windows),
            min(isqlRuns), MedianOf(isqlRuns), min(floors), MedianOf(floors), min(launches) / min(floors),
            MedianOf(launches) / MedianOf(floors), peakKb / 1024.0, withoutKb / 1024.0,
            rows ? (peakKb - withoutKb) / static_cast<double>(rows) : 0.0);
      }
    }
  } catch (const Invoice::DbException& error) {
    std::cerr << platform::ToUtf8(error.GetText()) << "\n";
    status = 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    status = 1;
  }
  DisconnectDatabase();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
