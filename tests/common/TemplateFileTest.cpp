/*
 * Tests the template file reader and writer against bytes built by hand. FileBuilder and Seal lay
 * out the format independently of the writer: a two-byte checksum, a four-byte length and a
 * 100-byte signature. After that come a little-endian item count and, for each item, its type, its
 * property count and properties of id, value type, byte length and bytes. The cases cover
 * byte-exact output, round-trips of every value type, and malformed input refused as invalid
 * structure with the loaded items kept. They also cover streams that cannot seek or that claim
 * more than they hold, and saving and loading through links, odd file kinds, a file-size limit and
 * non-ASCII names.
 */
#include "common/TemplateFile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "Locales.h"
#include "NamedPipe.h"
#include "TestEnvironment.h"
#include "common/Crc16.h"
#include "platform/OleDateTime.h"
#include "platform/TerminateSignals.h"
#include "platform/TextCodec.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds file bytes by hand, independently of the writer.
class FileBuilder {
public:
  // The first 6 bytes stay zero for the checksum and length that Seal fills in. Each signature
  // character is written as a low byte and a zero byte, and padding to 106 makes the signature
  // area exactly 100 bytes, so item data starts at offset 106.
  FileBuilder() {
    m_bytes.resize(6, 0);
    const char* signature = "Corvane Designer Template file";
    for (const char* c = signature; *c; ++c) {
      m_bytes.push_back(static_cast<uint8_t>(*c));
      m_bytes.push_back(0);
    }
    m_bytes.resize(106, 0);
  }

  FileBuilder& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
  FileBuilder& U32(uint32_t v) {
    // Low byte first: 183 is written as B7 00 00 00.
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  FileBuilder& Raw(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  FileBuilder& Property(int32_t id, uint32_t type, const Bytes& bytes) {
    // Each property is its id, value type and byte count, followed by the bytes themselves.
    return I32(id).U32(type).U32(static_cast<uint32_t>(bytes.size())).Raw(bytes);
  }

  // Fills in the length and the checksum, as a writer would.
  Bytes Sealed() const;

private:
  Bytes m_bytes;
};

Bytes Utf16(const std::wstring& text) {
  Bytes bytes;
  // Each character takes two bytes, low byte first, followed by a two-byte NUL, so "Ab" becomes 6
  // bytes.
  for (wchar_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

// Fills in the length and the checksum of bytes that hold a header.
Bytes Seal(const Bytes& unsealed) {
  Bytes bytes = unsealed;
  // The length counts every byte after the checksum, the length field included, so a 110-byte file
  // stores 108.
  const uint32_t length = static_cast<uint32_t>(bytes.size() - 2);
  for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<uint8_t>(length >> (8 * i));
  // The checksum covers the length too, so it can only be computed after the length is written.
  const uint16_t crc = ComputeCrc16(bytes.data() + 2, bytes.size() - 2);
  bytes[0] = static_cast<uint8_t>(crc);
  bytes[1] = static_cast<uint8_t>(crc >> 8);
  return bytes;
}

Bytes FileBuilder::Sealed() const {
  return Seal(m_bytes);
}

// Four properties of four value types are set out of id order, so the writer has to order them.
// Many tests use this box as their reference item.
TemplateItem SmallBox() {
  TemplateItem box(TemplateItemType::Box);
  box.SetProperty(template_props::kPenWidth, Value(0.5));
  box.SetProperty(template_props::kTitle, Value(L"Ab"));
  box.SetProperty(template_props::kTransparent, Value::Boolean(true));
  box.SetProperty(template_props::kGroup, Value(int32_t{7}));
  return box;
}

void ExpectInvalidStructure(const Bytes& bytes, const std::string& what) {
  TemplateFile file;
  try {
    file.FromBytes(bytes.data(), bytes.size());
    ADD_FAILURE() << what << ": accepted";
  } catch (const TemplateFileError& e) {
    // The wide message, the flag and the narrow what() text must all agree.
    EXPECT_EQ(L"Invalid file structure", e.GetMessage()) << what;
    EXPECT_TRUE(e.IsInvalidStructure()) << what;
    EXPECT_STREQ("Invalid file structure", e.what()) << what;
  }
}

TEST(TemplateFileTest, EmptyTemplateIsTheBare110ByteHeader) {
  const Bytes bytes = TemplateFile().ToBytes();
  ASSERT_EQ(110u, bytes.size());
  // With no items, a file is the 106-byte header followed by a zero item count.
  EXPECT_EQ(FileBuilder().I32(0).Sealed(), bytes);
  // Hand-checked: CRC-16/MODBUS of bytes 2..109 is 0xD0C2, the length 108.
  EXPECT_EQ((Bytes{0xC2, 0xD0, 108, 0, 0, 0}), Bytes(bytes.begin(), bytes.begin() + 6));
}

TEST(TemplateFileTest, WritesASmallTemplateByteExactly) {
  TemplateFile file;
  file.AddItem(SmallBox());
  const Bytes bytes = file.ToBytes();
  // 185 bytes: 106 of header, 4 of count, 8 of item head, then 18, 16, 13 and 20 for the four
  // properties.
  ASSERT_EQ(185u, bytes.size());

  // checksum 0xFB60 (computed independently, bit by bit) and length 183
  EXPECT_EQ((Bytes{0x60, 0xFB, 0xB7, 0, 0, 0}), Bytes(bytes.begin(), bytes.begin() + 6));
  // the signature: "Corvane Designer Template file" in UTF-16LE, a NUL, zeros up to 100 bytes
  const Bytes signature(bytes.begin() + 6, bytes.begin() + 106);
  EXPECT_EQ('C', signature[0]);
  EXPECT_EQ(0, signature[1]);
  // The signature's 30 characters take 60 bytes, so the last one starts at 58 and zeros follow
  // from 60.
  EXPECT_EQ('e', signature[58]);
  for (size_t i = 60; i < 100; ++i) EXPECT_EQ(0, signature[i]) << i;
  // count 1, then the box with its properties in ascending id
  const Bytes items(bytes.begin() + 106, bytes.end());
  // Properties come out in ascending id although SmallBox sets the pen width first. The value
  // types are 0 text, 1 integer, 2 double and 4 boolean, and a boolean takes one byte.
  const Bytes expected = {1,    0,   0, 0,                                                // item count
                          4,    0,   0, 0, 4, 0, 0, 0,                                    // box, 4 properties
                          2,    0,   0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 'A', 0, 'b', 0, 0, 0,  // 2 title "Ab"
                          4,    0,   0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 7,   0, 0,   0,        // 4 group 7
                          13,   0,   0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 1,                     // 13 transparent
                          16,   0,   0, 0, 2, 0, 0, 0, 8, 0, 0, 0, 0,   0, 0,   0, 0, 0,  // 16 pen width 0.5
                          0xE0, 0x3F};
  EXPECT_EQ(expected, items);
  EXPECT_EQ(FileBuilder()
                .I32(1)
                .I32(4)
                .I32(4)
                .Property(2, 0, Utf16(L"Ab"))
                .Property(4, 1, {7, 0, 0, 0})
                .Property(13, 4, {1})
                .Property(16, 2, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F})
                .Sealed(),
            bytes);
}

TEST(TemplateFileTest, EveryValueTypeRoundTrips) {
  TemplateItem item(TemplateItemType::Label);
  const std::vector<Value> values = {
      Value(L""),
      Value(L"Invoice: \u0416\u00e9 \U0001F600"),
      Value(int32_t{0}),
      Value(std::numeric_limits<int32_t>::min()),
      Value(std::numeric_limits<int32_t>::max()),
      Value(-0.0),
      Value(0.1),
      Value(1e300),
      Value(std::numeric_limits<double>::quiet_NaN()),
      Value(platform::OleDateTime(2024, 2, 29, 13, 45, 10)),
      Value::Boolean(true),
      Value::Boolean(false),
      Value(),
      Value::FromRaw(static_cast<ValueType>(9), reinterpret_cast<const uint8_t*>("xyz"), 3),
  };
  // Property ids 1 to 14 follow the order of the values, which the lookups below rely on: id 2 is
  // the long text, 4 the int32 minimum, 9 the NaN and 11 true.
  for (size_t i = 0; i < values.size(); ++i) item.SetProperty(static_cast<int32_t>(i + 1), values[i]);
  TemplateFile file;
  file.AddItem(item);
  // A second item with no properties checks that an empty item survives too.
  file.AddItem(TemplateItem(TemplateItemType::Line));

  const Bytes bytes = file.ToBytes();
  TemplateFile read;
  read.FromBytes(bytes.data(), bytes.size());
  ASSERT_EQ(2u, read.GetCount());
  EXPECT_EQ(file, read);
  for (size_t i = 0; i < values.size(); ++i) {
    const Value v = read.GetItem(0).GetProperty(static_cast<int32_t>(i + 1));
    EXPECT_EQ(values[i].GetType(), v.GetType()) << i;
    // Comparing type, size and raw bytes checks -0.0, the NaN and the unknown type 9 exactly
    // rather than through value equality.
    ASSERT_EQ(values[i].GetSize(), v.GetSize()) << i;
    if (v.GetSize()) {
      EXPECT_EQ(0, std::memcmp(values[i].GetBuffer(), v.GetBuffer(), v.GetSize())) << i;
    }
  }
  EXPECT_EQ(L"Invoice: \u0416\u00e9 \U0001F600", read.GetItem(0).GetProperty(2).AsString());
  EXPECT_EQ(std::numeric_limits<int32_t>::min(), read.GetItem(0).GetProperty(4).AsInt());
  EXPECT_TRUE(std::isnan(read.GetItem(0).GetProperty(9).AsDouble()));
  EXPECT_TRUE(read.GetItem(0).GetProperty(11).AsBool());
  // Writing what was read gives the same bytes again.
  EXPECT_EQ(bytes, read.ToBytes());
}

TEST(TemplateFileTest, EmptyTextIsStoredAsItsNulAlone) {
  TemplateItem item(TemplateItemType::Label);
  item.SetProperty(template_props::kTitle, Value(L""));
  TemplateFile file;
  file.AddItem(item);
  const Bytes bytes = file.ToBytes();
  // An empty text is stored as its two-byte NUL alone, never as no bytes, which the reader
  // refuses.
  EXPECT_EQ(FileBuilder().I32(1).I32(1).I32(1).Property(2, 0, {0, 0}).Sealed(), bytes);
}

struct MalformedCase {
  const char* name;
  std::function<Bytes()> make;
};

Bytes ValidFile() {
  TemplateFile file;
  file.AddItem(SmallBox());
  return file.ToBytes();
}

// The length is overwritten without resealing, so the checksum no longer matches either.
Bytes WithLength(uint32_t length) {
  Bytes bytes = ValidFile();
  for (int i = 0; i < 4; ++i) bytes[2 + i] = static_cast<uint8_t>(length >> (8 * i));
  return bytes;
}

Bytes Flipped(size_t offset) {
  Bytes bytes = ValidFile();
  // Toggles the lowest bit of one byte of a valid 185-byte file; offset 184 is its last byte and
  // offset 0 is part of the checksum.
  bytes[offset] ^= 0x01;
  return bytes;
}

Bytes OneProperty(uint32_t type, const Bytes& value) {
  // One item of type 1 with a single property 2 of the given type and bytes, sealed so that only
  // the value is wrong.
  return FileBuilder().I32(1).I32(1).I32(1).Property(2, type, value).Sealed();
}

const std::vector<MalformedCase>& MalformedCases() {
  // The cases are built once and shared by three tests. Those made with Seal carry a matching
  // checksum and length, so they are refused for what follows the header.
  static const std::vector<MalformedCase> cases = {
      {"empty file", [] { return Bytes{}; }},
      {"one byte", [] { return Bytes{0xFF}; }},
      {"two bytes",
       [] {
         return Bytes{0xFF, 0xFF};
       }},
      {"three bytes",
       [] {
         return Bytes{0x01, 0x02, 0x03};
       }},
      {"header cut short, sealed", [] { return Seal(Bytes(109, 0)); }},
      {"stored length one less", [] { return WithLength(182); }},
      {"stored length one more", [] { return WithLength(184); }},
      {"stored length huge", [] { return WithLength(0xFFFFFFFF); }},
      {"flipped byte in the length", [] { return Flipped(2); }},
      {"flipped byte in the signature", [] { return Flipped(20); }},
      {"flipped byte in the count", [] { return Flipped(106); }},
      {"flipped last byte", [] { return Flipped(184); }},
      {"flipped checksum", [] { return Flipped(0); }},
      {"item count past the items", [] { return FileBuilder().I32(2).I32(4).I32(0).Sealed(); }},
      {"item count huge", [] { return FileBuilder().I32(0x7FFFFFFF).Sealed(); }},
      {"item head cut short", [] { return FileBuilder().I32(1).I32(4).Sealed(); }},
      {"property count past the properties",
       [] {
         return FileBuilder().I32(1).I32(4).I32(2).Property(4, 1, {1, 0, 0, 0}).Sealed();
       }},
      {"property count huge", [] { return FileBuilder().I32(1).I32(4).I32(0x7FFFFFFF).Sealed(); }},
      {"property head cut short", [] { return FileBuilder().I32(1).I32(4).I32(1).I32(4).I32(1).Sealed(); }},
      {"byte length past the end",
       [] {
         // Claims 5 value bytes where only 4 remain before the end of the file.
         return FileBuilder().I32(1).I32(4).I32(1).I32(4).U32(1).U32(5).Raw({1, 0, 0, 0}).Sealed();
       }},
      {"byte length negative",
       [] { return FileBuilder().I32(1).I32(4).I32(1).I32(4).U32(1).U32(0xFFFFFFFF).Sealed(); }},
      {"integer of 3 bytes",
       [] {
         // Each fixed-size type is refused at a size other than its own: 3 or 8 bytes for an
         // integer, 4 for a double, 7 for a date, and 0 or 2 for a boolean.
         return OneProperty(VT_INTEGER, {1, 2, 3});
       }},
      {"integer of 8 bytes",
       [] {
         return OneProperty(VT_INTEGER, {1, 2, 3, 4, 5, 6, 7, 8});
       }},
      {"double of 4 bytes",
       [] {
         return OneProperty(VT_DOUBLE, {1, 2, 3, 4});
       }},
      {"date of 7 bytes",
       [] {
         return OneProperty(VT_DATE, {1, 2, 3, 4, 5, 6, 7});
       }},
      {"boolean of no bytes", [] { return OneProperty(VT_BOOLEAN, {}); }},
      {"boolean of 2 bytes",
       [] {
         return OneProperty(VT_BOOLEAN, {1, 0});
       }},
      {"text of no bytes", [] { return OneProperty(VT_TEXT, {}); }},
      {"text of an odd length",
       [] {
         // A text must be an even number of bytes ending in a two-byte NUL, and these three cases
         // each break that rule in one way.
         return OneProperty(VT_TEXT, {'A', 0, 0});
       }},
      {"text without its NUL",
       [] {
         return OneProperty(VT_TEXT, {'A', 0, 'B', 0});
       }},
      {"text ending in half a NUL",
       [] {
         return OneProperty(VT_TEXT, {'A', 0, 0, 'B'});
       }},
      {"empty value with bytes",
       [] {
         return OneProperty(VT_EMPTY, {1, 2});
       }},
      {"bytes after the last item", [] { return FileBuilder().I32(1).I32(4).I32(0).Raw({0}).Sealed(); }},
      {"bytes after no items",
       [] {
         // Trailing bytes are refused even when everything before them parses.
         return FileBuilder().I32(0).Raw({0, 0, 0, 0}).Sealed();
       }},
  };
  return cases;
}

TEST(TemplateFileTest, MalformedFilesGiveInvalidFileStructure) {
  for (const MalformedCase& c : MalformedCases()) ExpectInvalidStructure(c.make(), c.name);
}

TEST(TemplateFileTest, AFailedReadLeavesTheListAsItWas) {
  TemplateFile file;
  file.AddItem(SmallBox());
  file.AddItem(TemplateItem(TemplateItemType::Picture));
  for (const MalformedCase& c : MalformedCases()) {
    const Bytes bytes = c.make();
    EXPECT_THROW(file.FromBytes(bytes.data(), bytes.size()), TemplateFileError) << c.name;
    EXPECT_EQ(2u, file.GetCount()) << c.name;
  }
}

TEST(TemplateFileTest, AnySignatureIsAccepted) {
  Bytes bytes = ValidFile();
  const char* other = "Another program's file";
  // The signature area is overwritten and the file resealed so that checksum and length still
  // match; the altered signature alone does not get it refused.
  std::memset(bytes.data() + 6, 0xAB, 100);
  std::memcpy(bytes.data() + 6, other, std::strlen(other));
  bytes = Seal(bytes);
  TemplateFile file;
  file.FromBytes(bytes.data(), bytes.size());
  ASSERT_EQ(1u, file.GetCount());
  EXPECT_EQ(SmallBox(), file.GetItem(0));
}

TEST(TemplateFileTest, NegativeCountsReadNothing) {
  TemplateFile file;
  file.AddItem(SmallBox());
  Bytes bytes = FileBuilder().I32(-1).Sealed();
  // A count of -1 reads as no items, and the box loaded before is replaced.
  file.FromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(0u, file.GetCount());

  bytes = FileBuilder().I32(1).I32(3).I32(-5).Sealed();
  file.FromBytes(bytes.data(), bytes.size());
  ASSERT_EQ(1u, file.GetCount());
  // An item type of 3 is kept as given, and -5 properties read as none.
  EXPECT_EQ(3, file.GetItem(0).GetType());
  EXPECT_EQ(0u, file.GetItem(0).GetPropertyCount());
}

TEST(TemplateFileTest, RepeatedIdKeepsTheLaterOrTheFirstValue) {
  const Bytes bytes = FileBuilder()
                          .I32(1)
                          .I32(1)
                          .I32(2)
                          .Property(2, 0, Utf16(L"first"))
                          .Property(2, 0, Utf16(L"second"))
                          .Sealed();
  TemplateFile designer;
  designer.FromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(L"second", designer.GetItem(0).GetProperty(2).AsString());
  TemplateFile preview;
  // By default a later property with the same id replaces the earlier one; KeepFirst keeps the
  // first instead.
  preview.FromBytes(bytes.data(), bytes.size(), TemplateFile::RepeatedId::KeepFirst);
  EXPECT_EQ(L"first", preview.GetItem(0).GetProperty(2).AsString());
}

TEST(TemplateFileTest, GetItemPastTheEndThrows) {
  TemplateFile file;
  file.AddItem(SmallBox());
  EXPECT_EQ(SmallBox(), file.GetItem(0));
  // Past the end, GetItem throws std::out_of_range rather than a TemplateFileError.
  EXPECT_THROW(file.GetItem(1), std::out_of_range);
}

TEST(TemplateFileTest, SavesAndLoadsFiles) {
  corvane::test::TempDir dir;
  const auto path = dir / "invoice.zlt";
  TemplateFile file;
  file.AddItem(SmallBox());
  file.Save(path);
  file.AddItem(TemplateItem(TemplateItemType::Line));
  file.Save(path);  // replaces the earlier file

  TemplateFile read;
  read.Load(path);
  EXPECT_EQ(file, read);
  // The file on disk holds exactly the written bytes.
  EXPECT_EQ(file.ToBytes().size(), std::filesystem::file_size(path));
  // nothing is left beside the file
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.Path()),
                             std::filesystem::directory_iterator()));
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  // trunc makes each call replace the whole file, so a shorter case leaves no tail of an earlier
  // one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Loading a file says what reading its bytes says, and keeps the list.
TEST(TemplateFileTest, MalformedFilesOnDiskGiveInvalidFileStructure) {
  corvane::test::TempDir dir;
  TemplateFile file;
  file.AddItem(SmallBox());
  for (const MalformedCase& c : MalformedCases()) {
    WriteBytes(dir / "bad.zlt", c.make());
    try {
      file.Load(dir / "bad.zlt");
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const TemplateFileError& e) {
      EXPECT_EQ(L"Invalid file structure", e.GetMessage()) << c.name;
    }
    EXPECT_EQ(1u, file.GetCount()) << c.name;
  }
}

// A seekable stream that claims more bytes than it gives: only its first
// ones are there.
class ClaimedSizeBuffer : public std::streambuf {
public:
  ClaimedSizeBuffer(Bytes head, std::streamoff claimed) : m_head(std::move(head)), m_claimed(claimed) {
    // Sets the get area over the head before any read.
    seekpos(0, std::ios::in);
  }

protected:
  pos_type seekoff(off_type offset, std::ios::seekdir dir, std::ios::openmode which) override {
    if (dir == std::ios::end) {
      m_atEnd = true;
      return m_claimed + offset;
    }
    // After a seek to the end, a seek relative to the current position counts from the claimed
    // size, so tellg reports that size.
    if (dir == std::ios::cur) return (m_atEnd ? m_claimed : gptr() - eback()) + offset;
    return seekpos(offset, which);
  }
  pos_type seekpos(pos_type position, std::ios::openmode) override {
    m_atEnd = false;
    char* begin = reinterpret_cast<char*>(m_head.data());
    // Positions past the head leave the get area empty, so reads there find no bytes.
    const std::streamoff at = std::min<std::streamoff>(position, static_cast<std::streamoff>(m_head.size()));
    setg(begin, begin + at, begin + m_head.size());
    return position;
  }

private:
  Bytes m_head;
  std::streamoff m_claimed;
  bool m_atEnd = false;
};

// A template far larger than usual: its head is read first, and a file
// whose head gives another length is refused before the rest is read.
TEST(TemplateFileTest, LargeFilesAreReadWholeOnlyWhenTheirHeadFits) {
  TemplateItem label(TemplateItemType::Label);
  // 700000 wide characters make a text of about 1.4 MB, well past 1 MiB.
  label.SetProperty(template_props::kText, Value(std::wstring(700000, L'x')));
  TemplateFile large;
  large.AddItem(label);
  large.AddItem(SmallBox());
  Bytes bytes = large.ToBytes();
  ASSERT_GT(bytes.size(), 1u << 20);
  corvane::test::TempDir dir;
  WriteBytes(dir / "large.zlt", bytes);
  TemplateFile read;
  read.Load(dir / "large.zlt");
  EXPECT_EQ(large, read);
  // The same bytes are also read from a seekable string stream, without going through Load.
  std::stringstream stream(std::string(bytes.begin(), bytes.end()), std::ios::in | std::ios::binary);
  TemplateFile streamed;
  streamed.Read(stream);
  EXPECT_EQ(large, streamed);

  // Cutting one byte off the end, or all but the first 200 bytes, leaves a length that no longer
  // matches, and the loaded template must survive both.
  for (const size_t cut : {size_t{1}, size_t{bytes.size() - 200}}) {
    SCOPED_TRACE(cut);
    Bytes shorter(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
    WriteBytes(dir / "large.zlt", shorter);
    EXPECT_THROW(read.Load(dir / "large.zlt"), TemplateFileError);
    EXPECT_EQ(large, read);
  }

  // A stream that says it holds 100 MB gives its head alone: the head's
  // length refuses it, where reading on would find its bytes missing.
  ClaimedSizeBuffer claimed(Bytes(bytes.begin(), bytes.begin() + 6), 100'000'000);
  std::istream claimedIn(&claimed);
  try {
    // The head states the real length of about 1.4 MB, which disagrees with the claimed 100 MB.
    streamed.Read(claimedIn);
    ADD_FAILURE() << "accepted";
  } catch (const TemplateFileError& e) {
    EXPECT_TRUE(e.IsInvalidStructure());
  }
}

// Nothing of a file is kept between loads: a file changed on disk is read anew.
TEST(TemplateFileTest, EachLoadReadsTheFileAsItIsNow) {
  corvane::test::TempDir dir;
  TemplateFile first;
  first.AddItem(SmallBox());
  first.Save(dir / "invoice.zlt");
  TemplateFile read;
  read.Load(dir / "invoice.zlt");
  EXPECT_EQ(first, read);
  TemplateFile second = first;
  second.AddItem(TemplateItem(TemplateItemType::Line));
  second.Save(dir / "invoice.zlt");
  read.Load(dir / "invoice.zlt");
  EXPECT_EQ(second, read);
  // A file whose length field is 0 is refused on the next load, even after good loads of the same
  // path.
  WriteBytes(dir / "invoice.zlt", WithLength(0));
  EXPECT_THROW(read.Load(dir / "invoice.zlt"), TemplateFileError);
}

TEST(TemplateFileTest, SavingThroughALinkReplacesTheLinkedFileWithItsPermissions) {
  corvane::test::TempDir dir;
  const auto real = dir / "real.zlt";
  const auto link = dir / "link.zlt";
  TemplateFile().Save(real);
  // Owner read and write only, a mode the saved replacement must keep.
  std::filesystem::permissions(real,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(real, link);

  TemplateFile file;
  file.AddItem(SmallBox());
  file.Save(link);
  // The link is still a link, and the new content landed in its target.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  TemplateFile read;
  read.Load(real);
  EXPECT_EQ(file, read);
  EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::status(real).permissions());
}

TEST(TemplateFileTest, FilesThatCannotBeOpenedNameTheFile) {
  corvane::test::TempDir dir;
  TemplateFile file;
  try {
    file.Load(dir / "missing.zlt");
    FAIL() << "loaded a missing file";
  } catch (const TemplateFileError& e) {
    // A missing file is an open failure, not an invalid structure, and its name appears in the
    // message.
    EXPECT_FALSE(e.IsInvalidStructure());
    EXPECT_NE(std::wstring::npos, e.GetMessage().find(L"missing.zlt"));
  }
  EXPECT_THROW(file.Save(dir / "no folder" / "new.zlt"), TemplateFileError);
  EXPECT_FALSE(std::filesystem::exists(dir / "no folder"));
}

// A path that names no regular file is refused in words before it is
// opened: a named pipe would hold the open until some writer came (for good
// where none does), a device gives bytes without end, a folder none.
TEST(TemplateFileTest, PathsThatAreNoRegularFileAreRefusedInWordsUnopened) {
  corvane::test::TempDir dir;
  std::filesystem::create_directory(dir / "folder.zlt");
  const corvane::test::NamedPipe pipe(dir / "pipe.zlt");
  ASSERT_TRUE(pipe.IsMade());
  struct Case {
    std::filesystem::path path;
    std::wstring words;
  };
  const std::vector<Case> cases = {
      {dir / "folder.zlt", L"it is a folder, not a file."},
      {pipe.Path(), L"it is a named pipe, not a file."},
      {"/dev/zero", L"it is a device, not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    TemplateFile file;
    try {
      file.Load(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const TemplateFileError& e) {
      // The message is the path in wide form, then a sentence naming what kind of path it is.
      EXPECT_EQ(e.GetMessage(), L"Cannot open the file " + platform::WideFromPath(c.path) + L": " + c.words);
    }
  }
  // The pipe was never opened, so Load cannot have blocked waiting for a writer.
  EXPECT_FALSE(pipe.WasOpened());
}

// Under a file-size limit (a shell's `ulimit -f`) a save that would grow the
// file past it fails in words, as on a full disk, instead of ending the
// program by SIGXFSZ; the file saved before stays as it was.
TEST(TemplateFileTest, ASavePastTheFileSizeLimitFailsInWordsAndKeepsTheFile) {
  // saveUnderLimit runs in a child process. The threadsafe style starts that child afresh rather
  // than forking, and the limit it sets stays in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit codes tell what went wrong: 3 means the limit could not be set, 1 that the large save
  // succeeded, 2 that the message differed, and 4 that the earlier file changed. 0 is success.
  const auto saveUnderLimit = [] {
    platform::FailWritesPastFileSizeLimit();
    corvane::test::TempDir dir;
    TemplateFile small;
    small.AddItem(SmallBox());
    // The small file is saved before the limit is lowered to 4096 bytes, while the 8000-character
    // title needs about 16000 bytes.
    small.Save(dir / "invoice.zlt");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    TemplateFile large;
    TemplateItem label(TemplateItemType::Box);
    label.SetProperty(template_props::kTitle, Value(std::wstring(8000, L'x')));
    large.AddItem(label);
    try {
      large.Save(dir / "invoice.zlt");
      std::_Exit(1);
    } catch (const TemplateFileError& e) {
      // The expected reason is the standard message for EFBIG, taken from the generic error
      // category.
      if (e.GetMessage() != L"Cannot write the file " + platform::WideFromPath(dir / "invoice.zlt") + L": " +
                                 platform::FromUtf8(std::generic_category().message(EFBIG)) + L".")
        std::_Exit(2);
    }
    TemplateFile read;
    read.Load(dir / "invoice.zlt");
    std::_Exit(read == small ? 0 : 4);
  };
  EXPECT_EXIT(saveUnderLimit(), ::testing::ExitedWithCode(0), "");
}

// Non-ASCII names are saved, loaded and named in messages alike, whatever
// the locale.
TEST(TemplateFileTest, FilesWithNonAsciiNamesWorkUnderEveryLocale) {
  corvane::test::TempDir dir;
  // The folder is converted to wide text once, outside the locale loop.
  const std::wstring folder = platform::WideFromPath(dir.Path());
  corvane::test::UnderEachLocale([&] {
    TemplateFile file;
    file.AddItem(SmallBox());
    // The file is named in wide text with ü, and on disk it must appear under its UTF-8 bytes in
    // every locale.
    ASSERT_NO_THROW(file.Save(platform::PathFromWide(folder + L"/Rechnung-M\u00fcller.zlt")));
    EXPECT_TRUE(std::filesystem::exists(dir / "Rechnung-M\xc3\xbcller.zlt"));
    TemplateFile read;
    read.Load(dir / "Rechnung-M\xc3\xbcller.zlt");
    EXPECT_EQ(file, read);
    try {
      read.Load(dir / "M\xc3\xbcller-missing.zlt");
      ADD_FAILURE() << "loaded a missing file";
    } catch (const TemplateFileError& e) {
      EXPECT_NE(std::wstring::npos, e.GetMessage().find(L"M\u00fcller-missing.zlt")) << e.what();
    }
    try {
      file.Save(dir / "M\xc3\xbcller folder" / "new.zlt");
      ADD_FAILURE() << "saved into a missing folder";
    } catch (const TemplateFileError& e) {
      EXPECT_NE(std::wstring::npos, e.GetMessage().find(L"M\u00fcller folder")) << e.what();
    }
  });
}

TEST(TemplateFileTest, ReadsAndWritesStreams) {
  TemplateFile file;
  file.AddItem(SmallBox());
  std::stringstream stream(std::ios::in | std::ios::out | std::ios::binary);
  file.Write(stream);
  // Write leaves the position at the end, so the stream is rewound before reading.
  stream.seekg(0);
  TemplateFile read;
  read.Read(stream);
  EXPECT_EQ(file, read);

  // 200 zero bytes are refused, and the items read before survive.
  std::istringstream bad(std::string(200, '\0'));
  EXPECT_THROW(read.Read(bad), TemplateFileError);
  EXPECT_EQ(file, read);
}

// A stream that cannot seek, such as a pipe.
class ForwardOnlyBuffer : public std::streambuf {
public:
  // No seek is overridden, so every seek on this buffer fails and the reader cannot learn the size
  // in advance.
  explicit ForwardOnlyBuffer(Bytes bytes) : m_bytes(std::move(bytes)) {
    char* begin = reinterpret_cast<char*>(m_bytes.data());
    setg(begin, begin, begin + m_bytes.size());
  }

private:
  Bytes m_bytes;
};

TEST(TemplateFileTest, ReadsStreamsThatCannotSeek) {
  ForwardOnlyBuffer buffer(ValidFile());
  std::istream in(&buffer);
  TemplateFile file;
  file.Read(in);
  ASSERT_EQ(1u, file.GetCount());
  EXPECT_EQ(SmallBox(), file.GetItem(0));

  ForwardOnlyBuffer shortBuffer(Bytes{1, 2, 3});
  std::istream shortIn(&shortBuffer);
  // Three bytes, fewer than a header, are refused from such a stream too.
  EXPECT_THROW(file.Read(shortIn), TemplateFileError);
}

}  // namespace
