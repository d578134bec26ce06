// A sentence sink for the benchmarks that keeps each sentence as the table screen keeps it:
// copied into a buffer of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "narration/sentence.h"

namespace tarrabel {

class CopyingSink final : public SentenceSink {
  public:
    void Said(const Sentence& s) override {
        std::memcpy(kept_.data(), s.Text, s.Length);
        keptLength_ = s.Length;
        ++sentences;
    }
    long long sentences = 0;

  private:
    std::array<char, Sentence::kMaxBytes> kept_{};
    size_t keptLength_ = 0;
};

}  // namespace tarrabel
