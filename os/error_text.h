#pragma once
// The reason for an error number, in the same words on every build: those
// of Linux's C library, which the game's messages and its tests are written
// in. The browser build's C library words a few of them otherwise
// (error_text_wasm.cpp); every other build says what its own library says
// (error_text.cpp).

#include <string>

namespace os {

/// The reason for the error number `error`, e.g. "Input/output error".
std::string error_text(int error);

}  // namespace os
