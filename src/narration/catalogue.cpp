#include "narration/catalogue.h"

#include <algorithm>

namespace tarrabel {

namespace {

// The .mo layout: a magic number (which also tells the byte order), a revision, the count of
// strings, the offsets of the table of originals and of translations (each entry a length
// and an offset, the string followed by a zero byte), then a hash table this reader needs
// not: the originals are sorted, and a binary search finds them.
constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderBytes = 28;

uint32_t Swap(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

}  // namespace

bool Catalogue::Load(std::string bytes, std::string* why) {
    entries_.clear();
    language_.clear();
    bytes_ = std::move(bytes);
    auto fail = [&](const char* reason) {
        entries_.clear();
        language_.clear();
        bytes_.clear();
        if (why) *why = reason;
        return false;
    };
    if (bytes_.size() < kHeaderBytes) return fail("too short to be a message catalogue");
    const auto word = [&](size_t at, bool swapped) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(static_cast<unsigned char>(bytes_[at + size_t(i)])) << (8 * i);
        return swapped ? Swap(v) : v;
    };
    const uint32_t magic = word(0, false);
    if (magic != kMagic && magic != kMagicSwapped) return fail("not a message catalogue");
    const bool swapped = magic == kMagicSwapped;
    if (word(4, swapped) >> 16 != 0) return fail("a message catalogue of an unknown revision");
    const uint64_t count = word(8, swapped);
    const uint64_t originals = word(12, swapped), translations = word(16, swapped);
    const uint64_t size = bytes_.size();
    if (originals + count * 8 > size || translations + count * 8 > size)
        return fail("a message catalogue whose tables go past its end");

    // A string of a table: its length, its offset, and the zero byte after it, all inside.
    const auto string = [&](uint64_t table, uint64_t i, std::string_view* out) {
        const uint64_t length = word(size_t(table + i * 8), swapped);
        const uint64_t offset = word(size_t(table + i * 8 + 4), swapped);
        if (offset + length >= size || bytes_[size_t(offset + length)] != '\0') return false;
        *out = std::string_view(bytes_).substr(size_t(offset), size_t(length));
        return true;
    };
    entries_.reserve(size_t(count));
    std::string_view previous;
    for (uint64_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!string(originals, i, &original) || !string(translations, i, &translation))
            return fail("a message catalogue with a string outside it");
        if (i > 0 && original <= previous) return fail("a message catalogue not in order");
        previous = original;
        // The header (the empty original) names the language; untranslated entries say
        // nothing.
        if (original.empty()) {
            const size_t field = translation.find("Language: ");
            if (field != std::string_view::npos) {
                const std::string_view rest = translation.substr(field + 10);
                language_ = std::string(rest.substr(0, rest.find_first_of("\n_.@ ")));
            }
            continue;
        }
        if (translation.empty()) continue;
        // A plural entry holds its forms after zero bytes; the game says its plurals as whole
        // sentences, and takes the first form.
        translation = translation.substr(0, translation.find('\0'));
        original = original.substr(0, original.find('\0'));
        entries_.emplace_back(original, translation);
    }
    return true;
}

std::string_view Catalogue::Translate(std::string_view english) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), english,
                                        [](const std::pair<std::string_view, std::string_view>& e,
                                           std::string_view key) { return e.first < key; });
    if (found != entries_.end() && found->first == english) return found->second;
    return english;
}

}  // namespace tarrabel
