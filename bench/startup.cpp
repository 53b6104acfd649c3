// Start-up of the main program to a filled invoice list on a large database,
// inside one process, to see where the time goes. Needs a display
// (xvfb-run). Whole launches of the program itself, as a user waits for
// them, are timed by launch_to_list.
//
// The database is the one of the data_access benchmark (100,000 invoices of
// 5 lines, ten years): data_access-100k.fdb beside this program, made by
// running data_access first when it is not there yet. Each measured run
// attaches the file, runs the application's start-up (version check, main
// window with the navigation tree) and chooses a node of the tree, as a user
// would; the list is filled when the choice has returned and the window has
// done what it does with the rows (five rounds of wxYield).
//
// Beside it, in the same process, two floors of the program's own queries:
// the file attached, a plain wxFrame shown, then
//  - list floor: the list's own queries (the invoice list query and the
//    company names of its rows, through DataAccess on the same connection);
//  - window floor: first the navigation tree's own queries (the top-level
//    item groups, and the invoice years: two aggregates and one probe per
//    year over INVOICES), then the list's queries.
// "tree queries" and "list queries" are the queries alone, on an attached file.
//
//   startup [DATABASE]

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

// One start-up: attach, start, choose the node that `pick` finds; the times
// since the start.
Timing StartAndChoose(const std::string& database, const std::function<wxTreeItemId(CLeftView&)>& pick) {
  Timing timing;
  DisconnectDatabase();
  const Clock::time_point start = Clock::now();
  ConnectDatabaseFile(database);
  auto app = std::make_unique<CQuennetApp>();
  if (app->Startup() != CQuennetApp::StartupResult::Started) throw std::runtime_error("start-up failed");
  Pump();
  timing.mainWindow = Since(start);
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

struct Case {
  const char* name;
  std::function<wxTreeItemId(CLeftView&)> pick;
  InvoicePeriod period;
  bool paid;
  bool unpaid;
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
  const fs::path folder = fs::absolute(fs::path(argv[0])).parent_path();
  const fs::path database = argc > 1 ? fs::absolute(argv[1]) : folder / "data_access-100k.fdb";
  startup_bench::UseWorkFolder(folder / "startup-work");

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
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("%d runs of each, the best taken (load average %.2f %.2f %.2f)\n", kRuns, load[0], load[1],
                load[2]);
    {
      std::printf("%-32s %6s %8s %8s %8s %8s %8s %7s %8s %7s\n", "list", "rows", "main win", "filled",
                  "tree q", "list q", "list fl", "ratio", "win fl", "ratio");
      constexpr double kNone = std::numeric_limits<double>::infinity();
      double frame = kNone;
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

        std::printf("%-32s %6zu %7.3fs %7.3fs %7.3fs %7.3fs %7.3fs %6.2fx %7.3fs %6.2fx\n", c.name, best.rows,
                    best.mainWindow, best.listFilled, tree, queries, listFloor, best.listFilled / listFloor,
                    windowFloor, best.listFilled / windowFloor);
      }
      std::printf(
          "list fl: the file attached, a plain frame shown (best %.3fs) and the list's queries run\n"
          "win fl: the same with the navigation tree's queries before the list's\n",
          frame);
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
