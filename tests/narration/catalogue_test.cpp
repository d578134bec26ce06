#include "narration/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarrabel::test {
namespace {

// A .mo image as msgfmt writes one: originals sorted, each string followed by a zero byte,
// little-endian unless `bigEndian`.
std::string MoImage(const std::vector<std::pair<std::string, std::string>>& entries,
                    bool bigEndian = false) {
    std::string out;
    const auto put = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char(bigEndian ? (v >> (8 * (3 - i))) & 0xff : (v >> (8 * i)) & 0xff);
    };
    const uint32_t n = uint32_t(entries.size());
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t at = translations + 8 * n;
    put(0x950412de);
    put(0);
    put(n);
    put(originals);
    put(translations);
    put(0);
    put(0);
    std::string strings;
    std::vector<uint32_t> table;
    for (int side = 0; side < 2; ++side)
        for (const auto& [original, translation] : entries) {
            const std::string& s = side == 0 ? original : translation;
            table.push_back(uint32_t(s.size()));
            table.push_back(at + uint32_t(strings.size()));
            strings += s;
            strings += '\0';
        }
    for (uint32_t v : table)
        put(v);
    return out + strings;
}

const std::vector<std::pair<std::string, std::string>> kFrench = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"You pass.", "Vous passez."},
    {"You play {card}.", "Vous jouez {card}."},
    {"hearts", "c\xc5\x93ur"},
    {"untranslated", ""},
    {"{count} cards", std::string("{count} cartes\0{count} cartes", 29)},
};

TEST(Catalogue, TranslatesWhatItHoldsAndGivesEnglishBackOtherwise) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        Catalogue c;
        std::string why;
        ASSERT_TRUE(c.Load(MoImage(kFrench, bigEndian), &why)) << why;
        EXPECT_EQ(c.Translate("You pass."), "Vous passez.");
        EXPECT_EQ(c.Translate("You play {card}."), "Vous jouez {card}.");
        EXPECT_EQ(c.Translate("hearts"), "c\xc5\x93ur");
        // Not held, held without a translation, and the header's empty original.
        EXPECT_EQ(c.Translate("Not in the catalogue."), "Not in the catalogue.");
        EXPECT_EQ(c.Translate("untranslated"), "untranslated");
        EXPECT_EQ(c.Translate(""), "");
        // A plural entry gives its first form.
        EXPECT_EQ(c.Translate("{count} cards"), "{count} cartes");
        EXPECT_EQ(c.Size(), 4u);
        EXPECT_EQ(Translated(&c, "You pass."), "Vous passez.");
        EXPECT_EQ(Translated(nullptr, "You pass."), "You pass.");
    }
}

// Bytes that are not a sound catalogue are refused with a reason and leave it empty, never
// read past their end.
TEST(Catalogue, RefusesBytesThatAreNotASoundCatalogue) {
    const std::string good = MoImage(kFrench);
    std::string unsorted = MoImage({{"b", "B"}, {"a", "A"}});
    std::string tableOut = good;
    tableOut[12] = char(0xf0);  // the originals' table far past the end
    std::string stringOut = good;
    stringOut[28 + 8 + 4] = char(0xff);  // the second original's offset past the end
    std::string noZero = good;
    noZero.back() = 'x';  // the last translation runs to the end without its zero byte
    std::string revision = good;
    revision[6] = 1;  // a major revision this reader does not know
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"short", good.substr(0, 20)},
        {"not a catalogue", std::string(64, 'x')},
        {"revision", revision},
        {"table past the end", tableOut},
        {"string past the end", stringOut},
        {"no zero byte", noZero},
        {"not sorted", unsorted},
        {"cut short", good.substr(0, good.size() - 10)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Catalogue c;
        ASSERT_TRUE(c.Load(good, nullptr));
        std::string why;
        EXPECT_FALSE(c.Load(bytes, &why));
        EXPECT_FALSE(why.empty());
        EXPECT_TRUE(c.Empty());
        EXPECT_EQ(c.Translate("You pass."), "You pass.");
    }
}

}  // namespace
}  // namespace tarrabel::test
