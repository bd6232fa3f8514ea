/*
 * Builds small archives of stored members byte by byte, runs the reader over them and compares
 * what lands in the output folder with what went in. Member makes headers and data, Archive puts
 * them into files of the package folder, and the tests fill the reader's list either by scanning
 * headers or by adding items with their own offsets and sizes. Together they tell a refused
 * member, which leaves the reader usable, from input that runs out, which marks the reader as
 * failed.
 */
#include "installer/zip_file.h"

#include <gtest/gtest.h>

#include "installer/crc32.h"
#include "installer/stand_in_system.h"
#include "package_fixture.h"

namespace installer {
namespace {

// The complement closes the running value that UpdateCrc carries on from kCrcStart, giving the CRC
// in the form a zip header stores.
uint32_t Crc(const std::string& data) {
    return ~UpdateCrc(kCrcStart, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, and Put16 puts the low byte first: 0x04034B50 comes out as the bytes 50 4B 03
// 04.
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A stored member: local header, name and data.
std::string Member(const std::string& name, const std::string& data, uint16_t method = 0) {
    std::string out;
    // The fixed part, from here to the name, is 30 bytes long; the offsets in the tests below
    // count on it.
    Put32(out, 0x04034B50);
    Put16(out, 10);
    Put16(out, 0);
    Put16(out, method);
    // DOS time and date in one value: midnight in the low half, then day, month and years since
    // 1980 in the high half.
    Put32(out, (40u << 25) | (1u << 21) | (2u << 16));
    Put32(out, Crc(data));
    // Both sizes are the plain data size, even when a test passes another method: the data is
    // never compressed.
    Put32(out, static_cast<uint32_t>(data.size()));
    Put32(out, static_cast<uint32_t>(data.size()));
    Put16(out, static_cast<uint32_t>(name.size()));
    Put16(out, 0);
    return out + name + data;
}

class ZipFileTest : public PackageTest {
  protected:
    std::filesystem::path Archive(const std::string& bytes, const std::string& name = "disk.d01") {
        Write(package_ / name, bytes);
        return package_ / name;
    }
};

TEST_F(ZipFileTest, ScanListsMembersUpToTheFirstRefusedHeader) {
    // The scan has to start behind the 100 filler bytes and stop at the PK 5 6 signature, so
    // late.txt stays unlisted although its own header is sound.
    const std::string archive = std::string(100, 'x') + Member("a.txt", "alpha") +
                                Member("dir\\b.txt", "beta") + "PK\x05\x06 not a member" +
                                Member("late.txt", "never");
    TZipFile reader(Archive(archive, "setup.exe"), nullptr);
    reader.StartOffset = 100;
    reader.ScanHeaders();
    ASSERT_EQ(reader.Items().size(), 2u);
    // The lookup ignores case.
    EXPECT_EQ(reader.IndexOf("DIR\\B.TXT"), 1);
    // Data only, without headers and names: 5 bytes of "alpha" and 4 of "beta".
    EXPECT_EQ(reader.TotalCompressed, 9);
    reader.BaseDir = "C:\\Out\\";
    EXPECT_TRUE(reader.ExtractItem(0));
    EXPECT_TRUE(reader.ExtractItem(1));
    EXPECT_FALSE(reader.ExtractItem(2));
    // The folder part of "dir\b.txt" is dropped, so both scanned members land directly in BaseDir.
    EXPECT_EQ(Tree(Host("C:\\Out")),
              (std::map<std::string, std::string>{{"a.txt", "alpha"}, {"b.txt", "beta"}}));
}

// The 261-character name ends the scan instead of being skipped: "c" behind it is well formed and
// still not listed.
TEST_F(ZipFileTest, ScanRefusesNamesLongerThanItsBuffer) {
    TZipFile reader(
        Archive(Member("a", "1") + Member(std::string(261, 'n'), "2") + Member("c", "3")), nullptr);
    reader.ScanHeaders();
    EXPECT_EQ(reader.Items().size(), 1u);
}

TEST_F(ZipFileTest, ExtractionOutcomes) {
    struct Case {
        const char* name;
        std::string data;
        uint16_t method;
        bool skip;
        uint32_t crc;  // of the member line; the header keeps the data's own
        bool extracted;
    };
    // An empty member succeeds even with a wrong CRC, a skipped one succeeds without touching the
    // disk, and a CRC of 0 turns the check off. Method 6 and a CRC wrong by one bit are refused.
    // "good.txt" stands last to show that the reader carries on after refusals.
    const std::vector<Case> cases = {
        {"empty.txt", "", 0, false, 1, true},
        {"kept.txt", "new kept", 0, true, Crc("new kept"), true},
        {"odd.txt", "data", 6, false, Crc("data"), false},
        {"bad.txt", "damaged", 0, false, Crc("damaged") ^ 1, false},
        {"nocrc.txt", "any", 0, false, 0, true},
        {"good.txt", "good", 0, false, Crc("good"), true},
    };
    Write(Host("C:\\Out\\kept.txt"), "old kept");
    Write(Host("C:\\Out\\bad.txt"), "old bad");
    std::string archive;
    for (const Case& c : cases) archive += Member(c.name, c.data, c.method);
    TZipFile reader(Archive(archive), nullptr);
    int64_t offset = 0;
    for (const Case& c : cases) {
        // No header length: the reader reads the local header again to find the data.
        TFileItem item;
        item.DestDir = "C:\\Out\\";
        item.HeaderOffset = offset;
        item.CompressedSize = static_cast<int64_t>(c.data.size());
        item.UncompressedSize = item.CompressedSize;
        item.Method = c.method;
        item.Skip = c.skip;
        item.Crc32 = c.crc;
        reader.AddItem(c.name, item);
        // The next header follows the data at once: "empty.txt" takes 30 + 9 + 0 bytes, so
        // "kept.txt" starts at 39.
        offset += 30 + static_cast<int64_t>(std::string(c.name).size() + c.data.size());
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(reader.ExtractItem(i), cases[i].extracted) << cases[i].name;
        EXPECT_FALSE(reader.Failed());
    }
    // A failed CRC leaves the old file in place, and the refused method leaves no file at all.
    EXPECT_EQ(Tree(Host("C:\\Out")), (std::map<std::string, std::string>{{"empty.txt", ""},
                                                                         {"kept.txt", "old kept"},
                                                                         {"bad.txt", "old bad"},
                                                                         {"nocrc.txt", "any"},
                                                                         {"good.txt", "good"}}));
}

TEST_F(ZipFileTest, MembersRunAcrossVolumesAndStartOnTheirBoundary) {
    // "a.txt" takes 30 + 5 + 65 = 100 bytes, so the second header starts the second volume;
    // the third member's data runs from the second volume into the third.
    const std::string first = Member("a.txt", std::string(65, 'a'));
    const std::string rest = Member("b.txt", "bee") + Member("c.txt", std::string(300, 'c'));
    ASSERT_EQ(first.size(), 100u);
    Archive(first);
    Archive(rest.substr(0, 200), "disk.d02");
    Archive(rest.substr(200), "disk.d03");
    TZipFile reader(package_ / "disk.d01", nullptr);
    std::vector<int> asked;
    reader.OnNextDisk = [&](int number, std::string& name) {
        asked.push_back(number);
        name = (package_ / ("disk.d0" + std::to_string(number))).string();
    };
    // Offsets run through all volumes as one stream: "b.txt" takes 30 + 5 + 3 = 38 bytes, so the
    // third header is at 138. Its data starts 73 bytes into the second volume, which holds 127 of
    // the 300 bytes; the third holds the other 173.
    const int64_t offsets[] = {0, 100, 138}, sizes[] = {65, 3, 300};
    const char* names[] = {"a.txt", "b.txt", "c.txt"};
    for (int i = 0; i < 3; ++i) {
        TFileItem item;
        item.DestDir = "C:\\Out\\";
        item.HeaderOffset = offsets[i];
        item.HeaderLength = 35;
        item.CompressedSize = item.UncompressedSize = sizes[i];
        reader.AddItem(names[i], item);
    }
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(reader.ExtractItem(i)) << i;
    // Each further volume is asked for once, although two members read from the second.
    EXPECT_EQ(asked, (std::vector<int>{2, 3}));
    EXPECT_EQ(Read(Host("C:\\Out\\b.txt")), "bee");
    EXPECT_EQ(Read(Host("C:\\Out\\c.txt")), std::string(300, 'c'));
}

TEST_F(ZipFileTest, InputEndingInsideAMemberFailsIt) {
    std::string archive = Member("a.txt", std::string(500, 'a'));
    TZipFile reader(Archive(archive.substr(0, 300)), nullptr);
    // An empty name is the answer that there is no further volume; of the 500 bytes only 300 - 35
    // = 265 can be read.
    reader.OnNextDisk = [](int, std::string& name) { name.clear(); };
    TFileItem item;
    item.DestDir = "C:\\Out\\";
    item.CompressedSize = 500;
    reader.AddItem("a.txt", item);
    EXPECT_FALSE(reader.ExtractItem(0));
    EXPECT_TRUE(reader.Failed());
    EXPECT_FALSE(std::filesystem::exists(Host("C:\\Out\\a.txt")));
    // The output folder has been made, but no partial file under another name may stay in it.
    EXPECT_TRUE(std::filesystem::is_empty(Host("C:\\Out")));
}

}  // namespace
}  // namespace installer
