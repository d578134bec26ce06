// Whether the tests run under AddressSanitizer, where a deal costs several times as much:
// the tests that play many whole deals play fewer there (the release run plays them all).
#pragma once

namespace tarrabel::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// `full` deals in the release build, a third of them under the sanitizers.
constexpr int DealsToPlay(int full) {
    return kSanitized ? full / 3 : full;
}

}  // namespace tarrabel::test
