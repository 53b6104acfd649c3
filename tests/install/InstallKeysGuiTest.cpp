// Corvane installed into a folder of its own and used from there as a user
// uses it: only installed files run (a fresh home, no library path), the
// installed database tool lists the installed templates, the installed main
// program prints an invoice through the installed library, the desktop's
// own tools accept the menu entries, the icons and the template type, and
// nothing installed leads back into the build folder. The main program is
// driven with real keys: alone.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <wx/image.h>
#include <wx/uiaction.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>

#include "ProgramProcess.h"
#include "common/ui/ProgramIcons.h"
#include "data/Connection.h"
#include "data/TransactionScope.h"
#include "data/objects/Template.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

const fs::path kBuildDir = CORVANE_BUILD_DIR;
const std::wstring kSettings = L"Software\\Corvane\\Settings";
// What a program started from the menu has not: the test's own folders,
// library path and database engine folders.
const std::vector<std::string> kLeftOut = {"LD_LIBRARY_PATH", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                           "DESTDIR",         "FIREBIRD_LOCK",   "FIREBIRD_TMP"};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct Output {
  int status = -1;
  std::string text;  // stdout and stderr
};

// The command through the shell, its output gathered.
Output RunCommand(const std::string& command) {
  Output output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return output;
  std::array<char, 4096> buffer;
  while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe))
    output.text.append(buffer.data(), read);
  const int status = ::pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The value of the first "Key=" line of a desktop entry.
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

// A new empty folder of the system's temporary folder (the tests' own lies
// in the build folder), removed with all it holds when the object goes.
class OutsideFolder {
public:
  explicit OutsideFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
  }
  ~OutsideFolder() {
    std::error_code ignored;
    if (!m_path.empty()) fs::remove_all(m_path, ignored);
  }
  OutsideFolder(const OutsideFolder&) = delete;
  OutsideFolder& operator=(const OutsideFolder&) = delete;

  const fs::path& Path() const { return m_path; }
  fs::path operator/(const std::string& name) const { return m_path / name; }

  // Made, and not inside the build folder.
  bool Usable() const {
    const std::string build = fs::weakly_canonical(kBuildDir).string() + "/";
    return !m_path.empty() && fs::weakly_canonical(m_path).string().rfind(build, 0) != 0;
  }

private:
  fs::path m_path;
};

class InstallKeysGuiTest : public ::testing::Test {
protected:
  // One install for every test. Every install rule is of the default
  // component: naming it keeps the list of the user's own install
  // (install_manifest.txt, by which it is removed) as it was.
  static void SetUpTestSuite() {
    s_userManifest = ReadText(kBuildDir / "install_manifest.txt");
    s_prefix = std::make_unique<OutsideFolder>("corvane-install");
    s_installed =
        RunCommand("env -u DESTDIR " + Quoted(CORVANE_CMAKE) + " --install " + Quoted(kBuildDir.string()) +
                   " --prefix " + Quoted(s_prefix->Path().string()) + " --component Unspecified");
  }
  static void TearDownTestSuite() {
    s_prefix.reset();
    std::error_code ignored;
    fs::remove(kBuildDir / "install_manifest_Unspecified.txt", ignored);
  }

  void SetUp() override {
    ASSERT_TRUE(s_prefix->Usable()) << s_prefix->Path();
    ASSERT_TRUE(m_home.Usable()) << m_home.Path();
    ASSERT_EQ(s_installed.status, 0) << s_installed.text;
    fs::create_directory(Runtime());
    fs::permissions(Runtime(), fs::perms::owner_all);
  }

  static fs::path Installed(const std::string& relative) { return *s_prefix / relative; }

  // A login's runtime folder of its own.
  fs::path Runtime() const { return m_home / "run"; }

  // The variables of a user with a fresh home.
  std::vector<std::string> UserVariables() const {
    return {"HOME=" + m_home.Path().string(), "XDG_RUNTIME_DIR=" + Runtime().string()};
  }

  // A command run as that user runs it.
  Output RunAsUser(const std::string& command, const std::string& variables = "") const {
    std::string env = "env";
    for (const std::string& name : kLeftOut) env += " -u " + name;
    for (const std::string& variable : UserVariables()) env += " " + Quoted(variable);
    return RunCommand(env + " " + variables + " " + command);
  }

  fs::path StoreFile() const { return m_home.Path() / ".config" / "Corvane" / "registry.txt"; }

  static inline std::string s_userManifest;
  static inline std::unique_ptr<OutsideFolder> s_prefix;
  static inline Output s_installed;
  OutsideFolder m_home{"corvane-home"};
};

TEST_F(InstallKeysGuiTest, EveryProgramLibraryAndDataFileIsInstalledInItsPlace) {
  for (const char* program : {"bin/Corvane", "bin/CorvanDesigner", "bin/corvane-newdb", "bin/corvane-templates"}) {
    const fs::perms perms = fs::status(Installed(program)).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none) << program;
  }
  // The installed template tool writes the shipped templates anew, as installed.
  const fs::path written = m_home.Path() / "shipped-again";
  const Output templates =
      RunAsUser(Quoted(Installed("bin/corvane-templates").string()) + " " + Quoted(written.string()));
  EXPECT_EQ(templates.status, 0) << templates.text;
  for (const char* name : {"invoice-a4.zlt", "incoming-invoice-a4.zlt"})
    EXPECT_EQ(ReadText(written / name), ReadText(Installed(std::string("share/corvane/templates/") + name))) << name;
  for (const char* file :
       {CORVANE_LIBRARY_DIR "/libCorvanPreview.so", "share/corvane/templates/invoice-a4.zlt",
        "share/corvane/templates/incoming-invoice-a4.zlt", "share/applications/corvane.desktop",
        "share/applications/corvane-designer.desktop", "share/mime/packages/corvane.xml",
        "share/icons/hicolor/scalable/apps/corvane.svg",
        "share/icons/hicolor/scalable/apps/corvane-designer.svg"})
    EXPECT_TRUE(fs::is_regular_file(Installed(file))) << file;
  // Every PNG of the icon theme is as large as the folder it lies in says.
  wxInitAllImageHandlers();
  for (const ProgramIcon icon : {ProgramIcon::Corvane, ProgramIcon::Designer}) {
    for (const int size : ProgramIconSizes()) {
      const std::string square = std::to_string(size) + "x" + std::to_string(size);
      const fs::path file =
          Installed("share/icons/hicolor/" + square + "/apps/" + ProgramIconName(icon) + ".png");
      wxImage image;
      ASSERT_TRUE(image.LoadFile(file.string(), wxBITMAP_TYPE_PNG)) << file;
      EXPECT_EQ(image.GetSize(), wxSize(size, size)) << file;
      EXPECT_TRUE(image.HasAlpha()) << file;
    }
  }
  // The list of the user's own install is left as it was.
  EXPECT_EQ(ReadText(kBuildDir / "install_manifest.txt"), s_userManifest);
  // The scalable pictures are the ones the programs' windows show.
  EXPECT_EQ(ReadText(Installed("share/icons/hicolor/scalable/apps/corvane.svg")),
            ProgramIconSvg(ProgramIcon::Corvane));
  EXPECT_EQ(ReadText(Installed("share/icons/hicolor/scalable/apps/corvane-designer.svg")),
            ProgramIconSvg(ProgramIcon::Designer));
}

TEST_F(InstallKeysGuiTest, NoInstalledProgramOrLibraryLeadsIntoTheBuildFolder) {
  for (const char* file : {"bin/Corvane", "bin/CorvanDesigner", "bin/corvane-newdb", "bin/corvane-templates",
                           CORVANE_LIBRARY_DIR "/libCorvanPreview.so"}) {
    const Output ldd = RunAsUser("ldd " + Quoted(Installed(file).string()));
    EXPECT_EQ(ldd.status, 0) << file << "\n" << ldd.text;
    EXPECT_EQ(ldd.text.find(kBuildDir.string()), std::string::npos) << file << "\n" << ldd.text;
    EXPECT_EQ(ldd.text.find("not found"), std::string::npos) << file << "\n" << ldd.text;
    const Output dynamic = RunCommand("readelf -d " + Quoted(Installed(file).string()));
    EXPECT_EQ(dynamic.text.find(kBuildDir.string()), std::string::npos) << file << "\n" << dynamic.text;
  }
  // The main program finds its preview library from where it is installed.
  const Output dynamic = RunCommand("readelf -d " + Quoted(Installed("bin/Corvane").string()));
  EXPECT_NE(dynamic.text.find("Library runpath: [$ORIGIN/" CORVANE_BIN_TO_LIBRARY "]"), std::string::npos)
      << dynamic.text;
}

TEST_F(InstallKeysGuiTest, TheDesktopAcceptsTheEntriesAndOpensTemplatesWithTheDesigner) {
  struct Entry {
    const char* file;
    const char* exec;
    const char* icon;
  };
  for (const Entry& entry :
       {Entry{"corvane.desktop", "bin/Corvane", "corvane"},
        Entry{"corvane-designer.desktop", "bin/CorvanDesigner %f", "corvane-designer"}}) {
    const fs::path file = Installed(std::string("share/applications/") + entry.file);
    const Output valid = RunCommand("desktop-file-validate " + Quoted(file.string()));
    EXPECT_EQ(valid.status, 0) << entry.file << "\n" << valid.text;
    EXPECT_EQ(valid.text, "") << entry.file;
    const std::string text = ReadText(file);
    EXPECT_EQ(EntryValue(text, "Exec"), Installed(entry.exec).string());
    EXPECT_EQ(EntryValue(text, "Icon"), entry.icon);
  }
  const Output xml =
      RunCommand("xmllint --noout " + Quoted(Installed("share/mime/packages/corvane.xml").string()));
  EXPECT_EQ(xml.status, 0) << xml.text;
  EXPECT_EQ(xml.text, "");

  // A template is known by its extension and, without one, by its signature;
  // a file of other bytes is not one, whatever its name.
  const fs::path byName = m_home / "invoice.zlt";
  const fs::path bySignature = m_home / "invoice";
  const fs::path other = m_home / "notes";
  fs::copy_file(Installed("share/corvane/templates/invoice-a4.zlt"), byName);
  fs::copy_file(byName, bySignature);
  std::ofstream(other) << "Corvane Designer Template file, as plain text\n";
  const std::string data = "XDG_DATA_HOME=" + Quoted(Installed("share").string());
  struct Case {
    fs::path file;
    bool isTemplate;
  };
  for (const Case& c : {Case{byName, true}, Case{bySignature, true}, Case{other, false}}) {
    const Output type = RunAsUser("gio info -a standard::content-type " + Quoted(c.file.string()), data);
    ASSERT_EQ(type.status, 0) << type.text;
    EXPECT_EQ(type.text.find("standard::content-type: application/x-corvane-template") != std::string::npos,
              c.isTemplate)
        << c.file << "\n"
        << type.text;
  }
  const Output handler = RunAsUser("gio mime application/x-corvane-template", data);
  std::istringstream lines(handler.text);
  std::string defaultLine;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("Default application", 0) == 0) defaultLine = line;
  EXPECT_NE(defaultLine.find(": corvane-designer.desktop"), std::string::npos) << handler.text;
}

// Opens a new invoice with the keys (File > New > Invoice) and prints it
// (Ctrl+P); tries again from the start (Escape closes what a lost key left
// open) while nothing is printed.
bool PrintNewInvoiceWithKeys(pid_t pid, const fs::path& pdf) {
  wxUIActionSimulator keyboard;
  auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
  auto invoiceTitle = [&]() -> std::optional<std::string> {
    for (const std::string& title : WindowTitles(pid))
      if (title.rfind("Outcome Invoice", 0) == 0) return title;
    return std::nullopt;
  };
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!invoiceTitle()) {
      if (!FocusWindow(pid, "Corvane")) return false;
      pause();
      for (const int key : {WXK_F10, WXK_DOWN, WXK_RIGHT, WXK_RETURN}) {
        keyboard.Char(key);
        pause();
      }
    }
    if (PollUntil([&] { return invoiceTitle().has_value(); }, seconds(10)) &&
        FocusWindow(pid, *invoiceTitle())) {
      pause();
      keyboard.Char('p', wxMOD_CONTROL);
      // Written whole once pdftotext reads it.
      if (PollUntil(
              [&] {
                return fs::exists(pdf) &&
                       RunCommand("pdftotext -q " + Quoted(pdf.string()) + " /dev/null").status == 0;
              },
              seconds(20)))
        return true;
    }
    for (int i = 0; i < 3; ++i) {
      keyboard.Char(WXK_ESCAPE);
      pause();
    }
  }
  return false;
}

TEST_F(InstallKeysGuiTest, TheInstalledProgramsMakeADatabaseAndPrintAnInvoiceWithTheInstalledTemplate) {
  const fs::path database = m_home / "invoices.fdb";
  const Output made =
      RunAsUser(Quoted(Installed("bin/corvane-newdb").string()) + " --register " + Quoted(database.string()));
  ASSERT_EQ(made.status, 0) << made.text;
  const fs::path installedTemplate = Installed("share/corvane/templates/invoice-a4.zlt");
  EXPECT_NE(made.text.find("(" + installedTemplate.string() + "), the default"), std::string::npos)
      << made.text;
  EXPECT_EQ(made.text.find(kBuildDir.string()), std::string::npos) << made.text;

  // A template stored where the programs were once built, to be moved under
  // the install folder at the next start.
  const std::wstring legacy = L"F:\\Program Files\\Corvane\\Corvane\\Templates\\Old.zlt";
  ConnectDatabaseFile(database.string());
  {
    TransactionScope scope;
    Invoice::Template old;
    old.SetName(L"Old");
    old.SetFileName(legacy);
    old.Save();
    scope.Commit();
  }
  DisconnectDatabase();
  const fs::path library = Installed(CORVANE_LIBRARY_DIR);
  {
    platform::RegistryStore store(StoreFile());
    ASSERT_EQ(store.SetValue(kSettings, L"FS", platform::RegistryValue::Dword(1)), platform::kRegistryOk);
    ASSERT_EQ(store.SetValue(kSettings, L"InstallPath",
                             platform::RegistryValue::String(platform::WideFromPath(library))),
              platform::kRegistryOk);
  }

  const fs::path pdf = m_home / "invoice.pdf";
  {
    std::vector<std::string> variables = UserVariables();
    variables.push_back("CORVANE_PRINT_TO_FILE=" + pdf.string());
    ProgramProcess corvane(Installed("bin/Corvane").string(), {}, variables, kLeftOut);
    ASSERT_GT(corvane.Pid(), 0);
    ASSERT_TRUE(PollUntil(
        [&] {
          const std::vector<std::string> titles = WindowTitles(corvane.Pid());
          return std::find(titles.begin(), titles.end(), "Corvane") != titles.end();
        },
        seconds(60)));
    ASSERT_TRUE(PrintNewInvoiceWithKeys(corvane.Pid(), pdf))
        << "shown: " << ::testing::PrintToString(WindowTitles(corvane.Pid()));
    // The library the program loaded is the installed one.
    const std::string maps = ReadText("/proc/" + std::to_string(corvane.Pid()) + "/maps");
    EXPECT_NE(maps.find((library / "libCorvanPreview.so").string()), std::string::npos);
    EXPECT_EQ(maps.find(kBuildDir.string()), std::string::npos);
  }
  // The invoice is laid out on the shipped outgoing template.
  const Output text = RunCommand("pdftotext " + Quoted(pdf.string()) + " -");
  ASSERT_EQ(text.status, 0) << text.text;
  EXPECT_NE(text.text.find("INVOICE"), std::string::npos) << text.text;
  EXPECT_NE(text.text.find("Bill to"), std::string::npos) << text.text;

  // The start moved the old template under the install folder, once.
  ConnectDatabaseFile(database.string());
  std::vector<Invoice::Template> templates;
  Invoice::GetAllTemplates(templates);
  DisconnectDatabase();
  std::vector<std::wstring> paths;
  for (const Invoice::Template& stored : templates) paths.push_back(stored.GetFileName());
  EXPECT_NE(std::find(paths.begin(), paths.end(), platform::WideFromPath(library) + L"/Templates/Old.zlt"),
            paths.end())
      << ::testing::PrintToString(paths);
  EXPECT_NE(std::find(paths.begin(), paths.end(), platform::WideFromPath(installedTemplate)), paths.end());
  platform::RegistryStore store(StoreFile());
  platform::RegistryValue fs;
  ASSERT_EQ(store.GetValue(kSettings, L"FS", fs), platform::kRegistryOk);
  EXPECT_EQ(fs.number, 0u);
}

}  // namespace
}  // namespace corvane::test
