#pragma once
// The three descriptors every program is started with, on every system: the
// keyboard's bytes come in on the first, the game's screen goes out on the
// second, and a line for whoever mends a problem on the third.
// All of it here.

namespace os {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

}  // namespace os
