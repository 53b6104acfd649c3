// Every path the README and its guides (docs/USER-GUIDE.md, docs/SERVER.md)
// name in the build tree ("build/...") is built
// there, and every path it names in the repository ("tools/...",
// "docs/...") is in it: a moved program or picture shows here. Every
// command of the README and of docs/ that runs some of the tests selects
// tests, rather than running none and passing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a user reads: the README and the guides it leads to.
std::string ReadReadme() {
  std::string text;
  for (const char* document : {"README.md", "docs/USER-GUIDE.md", "docs/SERVER.md"}) {
    const std::string one = ReadText(std::filesystem::path(CORVANE_SOURCE_DIR) / document);
    EXPECT_FALSE(one.empty()) << document << " is missing";
    text += one + "\n";
  }
  return text;
}

// The paths of the README that start with one of the folders, as written.
std::set<std::string> PathsUnder(const std::string& text, const std::string& folder) {
  std::set<std::string> paths;
  const std::regex path("(^|[\\s`(\"'])(" + folder + "/[A-Za-z0-9_./-]*[A-Za-z0-9_])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it)
    paths.insert((*it)[2].str());
  return paths;
}

TEST(ReadmePathsTest, TheBuildTreePathsItNamesAreBuilt) {
  const std::string text = ReadReadme();
  ASSERT_FALSE(text.empty());
  const std::set<std::string> paths = PathsUnder(text, "build");
  EXPECT_TRUE(paths.count("build/shell/app/Corvane"));  // the README names the main program
  for (const std::string& path : paths) {
    const std::filesystem::path built = std::filesystem::path(CORVANE_BINARY_DIR) / path.substr(6);
    EXPECT_TRUE(std::filesystem::exists(built)) << path << " is named in the README or its guides but not built";
  }
}

TEST(ReadmePathsTest, TheRepositoryPathsItNamesExist) {
  const std::string text = ReadReadme();
  for (const char* folder : {"tools", "docs"})
    for (const std::string& path : PathsUnder(text, folder))
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CORVANE_SOURCE_DIR) / path))
          << path << " is named in the README or its guides but not in the repository";
}

// The commands of a markdown text: the lines of its code blocks (a line
// that ends in a backslash goes on in the next one) and its code spans.
std::vector<std::string> Commands(const std::string& text) {
  std::vector<std::string> commands;
  std::istringstream lines(text);
  bool block = false;
  std::string pending;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("```", 0) == 0) {
      block = !block;
      continue;
    }
    if (block) {
      pending += line;
      if (!pending.empty() && pending.back() == '\\') {
        pending.back() = ' ';
        continue;
      }
      commands.push_back(pending);
      pending.clear();
      continue;
    }
    for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
      const size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      commands.push_back(line.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return commands;
}

// The words of a command as a shell splits them, their quotes taken off; a
// # that starts a word ends the command.
std::vector<std::string> Words(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '#' && !inWord) {
      break;
    } else if (c == '\'' || c == '"') {
      inWord = true;
      const size_t close = std::min(command.find(c, i + 1), command.size());
      word += command.substr(i + 1, close - i - 1);
      i = close;
    } else {
      inWord = true;
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The standard output of a command run in the build folder; the test
// programs that list their tests need a display, which xvfb-run gives where
// there is none.
std::string OutputInTheBuild(const std::vector<std::string>& words) {
  std::string command = "cd " + Quoted(CORVANE_BINARY_DIR) + " && ";
  if (!std::getenv("DISPLAY")) command += "xvfb-run -a -s '-screen 0 1280x1024x24' ";
  for (const std::string& word : words) command += Quoted(word) + " ";
  FILE* pipe = ::popen((command + "2>/dev/null").c_str(), "r");
  if (!pipe) return {};
  std::string output;
  std::array<char, 4096> buffer;
  while (const size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
  ::pclose(pipe);
  return output;
}

// The names of the tests ctest selects with `selection`. A test program
// that is not built stands in the list as "<program>_NOT_BUILT".
std::vector<std::string> SelectedTests(std::vector<std::string> selection) {
  selection.insert(selection.begin(), {"ctest", "-N"});
  std::vector<std::string> names;
  const std::regex listed(R"(^\s*Test\s+#\d+: (\S+))");
  std::istringstream lines(OutputInTheBuild(selection));
  std::smatch match;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, match, listed)) names.push_back(match[1].str());
  return names;
}

// The names a gtest program lists for a --gtest_filter.
std::vector<std::string> FilteredTests(const std::string& program, const std::string& filter) {
  std::vector<std::string> names;
  std::istringstream lines(OutputInTheBuild({program, "--gtest_list_tests", filter}));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("  ", 0) == 0) names.push_back(line);
  return names;
}

bool IsUnbuilt(const std::string& name) {
  const std::string mark = "_NOT_BUILT";
  return name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0;
}

std::vector<std::filesystem::path> Documents() {
  std::vector<std::filesystem::path> documents{std::filesystem::path(CORVANE_SOURCE_DIR) / "README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CORVANE_SOURCE_DIR) / "docs"))
    if (entry.path().extension() == ".md") documents.push_back(entry.path());
  return documents;
}

// A command that selects tests by name or label selects some, and says so
// when it selects none (--no-tests=error): ctest selects by the tests' own
// names (Suite.Case), which are not the names of the test programs. Where
// some test programs are not built, a selection that finds none of the
// built ones cannot be judged.
TEST(ReadmePathsTest, EveryCommandThatSelectsTestsSelectsSome) {
  const std::set<std::string> selecting = {"-R", "-E", "-L", "-LE", "--tests-regex", "--exclude-regex",
                                           "--label-regex", "--label-exclude"};
  const bool allBuilt = [] {
    const std::vector<std::string> all = SelectedTests({});
    return !all.empty() && std::none_of(all.begin(), all.end(), IsUnbuilt);
  }();
  int selections = 0;
  std::vector<std::string> undecided;
  for (const std::filesystem::path& document : Documents()) {
    for (const std::string& command : Commands(ReadText(document))) {
      const std::vector<std::string> words = Words(command);
      const std::string where = document.filename().string() + ": " + command;
      const auto ctest = std::find(words.begin(), words.end(), "ctest");
      std::vector<std::string> selection;
      for (auto word = ctest; word != words.end(); ++word)
        if (selecting.count(*word) && word + 1 != words.end()) {
          selection.push_back(*word);
          selection.push_back(*++word);
        }
      if (!selection.empty()) {
        ++selections;
        EXPECT_NE(std::find(ctest, words.end(), "--no-tests=error"), words.end())
            << where << "\nwould pass on selecting no test";
        const std::vector<std::string> tests = SelectedTests(selection);
        if (std::all_of(tests.begin(), tests.end(), IsUnbuilt) && !allBuilt)
          undecided.push_back(where);
        else
          EXPECT_FALSE(std::all_of(tests.begin(), tests.end(), IsUnbuilt)) << where << "\nselects no test";
      }
      for (const std::string& word : words) {
        if (word.rfind("--gtest_filter=", 0) != 0) continue;
        ++selections;
        const auto program = std::find_if(words.begin(), words.end(),
                                          [](const std::string& w) { return w.rfind("build/", 0) == 0; });
        ASSERT_NE(program, words.end()) << where;
        const std::filesystem::path built = std::filesystem::path(CORVANE_BINARY_DIR) / program->substr(6);
        if (!std::filesystem::exists(built) && !allBuilt) {
          undecided.push_back(where);
          continue;
        }
        EXPECT_TRUE(std::filesystem::exists(built)) << where << "\nnames no program of the build";
        EXPECT_FALSE(FilteredTests(built.string(), word).empty()) << where << "\nselects no test";
      }
    }
  }
  EXPECT_GT(selections, 0) << "no command of the documents selects tests";
  if (!undecided.empty() && !HasFailure())
    GTEST_SKIP() << "some test programs are not built, so these selections cannot be judged:\n"
                 << ::testing::PrintToString(undecided);
}

}  // namespace
