// What an invoice prints, word by word with each word's place on the page,
// compared with the copy kept beside this test (golden/invoice-a4.txt): a
// change of the drawing engine that moves, loses or changes a single word of
// the PDF shows here. The invoice is a fixed one (fixed number, dates,
// amounts and names, some not ASCII) on the shipped outgoing template,
// printed through the library's PrintInvoice entry point into a PDF file,
// as the main program prints it, under a fixed user locale ("." decimals,
// "," groups, dates as 09.03.2026) whatever the machine's locale. The PDF is
// read with pdftotext -bbox-layout (poppler-utils) and its fonts with
// pdffonts; the template's fonts are DejaVu Sans (fonts-dejavu-core).
//
// When the printed page is meant to change, write the new copy with
// CORVANE_UPDATE_GOLDEN=1 set for one run, and look at what changed in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Locales.h"
#include "PreviewLibFixtures.h"
#include "TestEnvironment.h"
#include "platform/MessageBox.h"
#include "platform/OleDateTime.h"
#include "platform/TextCodec.h"
#include "preview/ui/PreviewExports.h"
#include "tools/ShippedTemplates.h"

#ifndef CORVANE_GOLDEN_DIR
#error "CORVANE_GOLDEN_DIR names the folder of the kept copies"
#endif

namespace {

using corvane::test::CommandOutput;

// Places differ by less than this (in points, 1/72 inch) only by rounding;
// the engine places glyphs on a grid of 1/600 inch, 0.12 point.
constexpr double kTolerance = 0.01;

FieldMap FixedInvoice() {
  FieldMap data;
  auto put = [&data](int32_t field, int32_t row, const Value& value) { data.Insert(FieldId(field, row), value); };
  put(100, 0, Value(L"0042/26"));
  put(101, 0, Value(platform::OleDateTime(2026, 3, 9)));
  put(108, 0, Value(int32_t(15)));
  put(112, 0, Value(L"Corvane Trading Ltd"));
  put(110, 0, Value(L"Port Road 7\n8000 Łódź"));
  put(111, 0, Value(L"Müller & Söhne GmbH"));
  put(106, 0, Value(L"Königstraße 12\n80331 München"));
  struct Line {
    const wchar_t* code;
    const wchar_t* name;
    double quantity, price, discountPercent, taxPercent, total;
  };
  const Line lines[] = {
      {L"T-01", L"Oak table «Eiche»", 2, 1250.0, 10, 19, 2677.5},
      {L"N-05", L"Nails 'Extra' 3½ cm", 12.5, 1.15, 0, 7, 15.38},
      {L"V-02", L"Varnish, crème white", 3, 4.5, 5, 19, 15.26},
  };
  int32_t row = 0;
  for (const Line& line : lines) {
    put(11, row, Value(line.code));
    put(1, row, Value(line.name));
    put(3, row, Value(line.quantity));
    put(2, row, Value(line.price));
    put(6, row, Value(line.discountPercent));
    put(8, row, Value(line.taxPercent));
    put(10, row, Value(line.total));
    ++row;
  }
  put(109, 0, Value(2458.75));
  put(104, 0, Value(2.5));
  put(105, 0, Value(61.47));
  put(102, 0, Value(449.68));
  put(103, 0, Value(2708.14));
  return data;
}

// The PDF as lines of text: the fonts it names (without the subset tags;
// how the writer subsets them is its own matter), then per page its size and
// each word with its box (left, top, right, bottom in points from the top
// left of the page), the words in the order of their texts and places, so
// that only what the page shows counts, not the order it was drawn in.
std::string PdfContent(const std::filesystem::path& pdf) {
  std::ostringstream content;
  std::istringstream fonts(CommandOutput("pdffonts '" + pdf.string() + "' 2>&1"));
  std::string line;
  for (int skipped = 0; skipped < 2 && std::getline(fonts, line); ++skipped) {
  }
  const std::regex fontLine(R"(^(?:[A-Z]{6}\+)?(\S+)\s.*\s(yes|no)\s+(?:yes|no)\s+(?:yes|no)\s+\d+\s+\d+\s*$)");
  std::vector<std::string> fontLines;
  while (std::getline(fonts, line)) {
    std::smatch match;
    fontLines.push_back(std::regex_match(line, match, fontLine)
                            ? "font " + match[1].str() + " embedded " + match[2].str()
                            : "font ? " + line);
  }
  std::sort(fontLines.begin(), fontLines.end());
  fontLines.erase(std::unique(fontLines.begin(), fontLines.end()), fontLines.end());
  for (const std::string& font : fontLines) content << font << "\n";

  struct Word {
    std::string text;
    std::array<double, 4> box;
    bool operator<(const Word& other) const { return std::tie(text, box) < std::tie(other.text, other.box); }
  };
  std::vector<Word> words;
  char number[32];
  auto fixed = [&number](double value) {
    std::snprintf(number, sizeof number, "%.3f", value);
    return std::string(number);
  };
  auto endPage = [&] {
    std::sort(words.begin(), words.end());
    for (const Word& word : words)
      content << "word " << word.text << " " << fixed(word.box[0]) << " " << fixed(word.box[1]) << " "
              << fixed(word.box[2]) << " " << fixed(word.box[3]) << "\n";
    words.clear();
  };
  const std::string layout = CommandOutput("pdftotext -bbox-layout '" + pdf.string() + "' - 2>&1");
  const std::regex element(
      R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(layout.begin(), layout.end(), element); it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    if (match[1].matched) {
      endPage();
      content << "page " << fixed(std::stod(match[1])) << " " << fixed(std::stod(match[2])) << "\n";
    } else {
      words.push_back({match[7].str(),
                       {std::stod(match[3]), std::stod(match[4]), std::stod(match[5]), std::stod(match[6])}});
    }
  }
  endPage();
  return content.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whether two lines say the same: the same words, and numbers that differ
// by less than the tolerance.
bool SameLine(const std::string& expected, const std::string& actual) {
  std::istringstream left(expected), right(actual);
  std::string a, b;
  while (true) {
    const bool moreA = static_cast<bool>(left >> a), moreB = static_cast<bool>(right >> b);
    if (moreA != moreB) return false;
    if (!moreA) return true;
    if (a == b) continue;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
    if (*endA || *endB || endA == a.c_str() || endB == b.c_str() || std::fabs(x - y) >= kTolerance) return false;
  }
}

TEST(InvoicePdfContent, TheShippedTemplatePrintsAFixedInvoiceAsTheKeptCopySays) {
  corvane::test::TempDir dir;
  const std::filesystem::path layout = dir / "invoice-a4.zlt";
  BuildShippedTemplate(ShippedTemplates().front()).Save(layout);
  const std::filesystem::path pdf = dir / "invoice.pdf";
  platform::LocaleInfo locale = corvane::test::LocaleWith(L".", L",");
  locale.shortDatePattern = L"%d.%m.%Y";
  const corvane::test::ScopedUserLocale fixedLocale(locale);
  const corvane::test::PrintToFile destination(pdf);
  platform::MessageBoxRecorder boxes;
  const FieldMap data = FixedInvoice();
  PrintInvoice(u"Outcome Invoice 0042/26", layout.u16string().c_str(), &data);
  ASSERT_TRUE(boxes.Shown().empty()) << platform::ToUtf8(boxes.Shown().front().text);
  const std::string actual = PdfContent(pdf);

  const std::filesystem::path kept = std::filesystem::path(CORVANE_GOLDEN_DIR) / "invoice-a4.txt";
  if (const char* update = std::getenv("CORVANE_UPDATE_GOLDEN"); update && *update == '1') {
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << actual;
    GTEST_SKIP() << "wrote " << kept;
  }
  std::ifstream in(kept, std::ios::binary);
  ASSERT_TRUE(in) << "no kept copy at " << kept;
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const std::vector<std::string> want = Lines(expected), got = Lines(actual);
  ASSERT_GT(want.size(), 50u) << "the kept copy holds too little";
  std::ostringstream differences;
  int differing = 0;
  for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string wanted = i < want.size() ? want[i] : "(nothing)";
    const std::string printed = i < got.size() ? got[i] : "(nothing)";
    if (SameLine(wanted, printed)) continue;
    if (++differing <= 12) differences << "line " << i + 1 << ": kept    " << wanted << "\n         printed " << printed << "\n";
  }
  EXPECT_EQ(differing, 0) << differing << " lines differ from " << kept << ":\n" << differences.str();
}

}  // namespace
