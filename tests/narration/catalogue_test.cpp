#include "narration/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/message_catalogue.h"

namespace tarrabel::test {
namespace {

// A .mo image of these entries, in the order given.
std::string MoImage(const std::vector<std::pair<std::string, std::string>>& entries,
                    bool bigEndian = false) {
    return MessageCatalogueBytes(entries, bigEndian, /*sorted=*/false);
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
