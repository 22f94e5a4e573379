#include "console/shown_text.h"

#include <cstring>

namespace console {
namespace {

constexpr char kInPlaceOfControl = '?';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool is_layout(char c) { return c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

Shown shown(const char* name) { return {name, std::strlen(name), false}; }

Shown shown_page(const char* text, std::size_t size) { return {text, size, true}; }

char shown_byte(char c, bool keeps_layout) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= kFirstPrintable && byte != kDelete) {
    return c;
  }
  return keeps_layout && is_layout(c) ? c : kInPlaceOfControl;
}

std::ostream& operator<<(std::ostream& out, const Shown& text) {
  char chunk[512];
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size; ++i) {
    chunk[used++] = shown_byte(text.text[i], text.keeps_layout);
    if (used == sizeof chunk) {
      out.write(chunk, static_cast<std::streamsize>(used));
      used = 0;
    }
  }
  out.write(chunk, static_cast<std::streamsize>(used));
  return out;
}

}  // namespace console
