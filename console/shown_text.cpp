#include "console/shown_text.h"

#include <cstdint>
#include <cstring>

namespace console {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstC1 = 0x80;
constexpr unsigned char kLastC1 = 0x9F;
constexpr unsigned char kC1Lead = 0xC2;  // U+0080 to U+009F are C2 80 to C2 9F

bool is_layout(char c) { return c == '\t' || c == '\n' || c == '\r'; }

unsigned char byte_at(const char* text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// What a UTF-8 character that begins with a given byte looks like: its
// length, and the range its second byte must lie in (the ranges that leave
// out overlong forms, surrogates and code points past U+10FFFF); every later
// byte lies in 0x80 to 0xBF. A length of 0: the byte begins no character.
struct CharacterForm {
  std::size_t length;
  unsigned char second_low;
  unsigned char second_high;
};

CharacterForm form_starting_with(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    return {2, 0x80, 0xBF};
  }
  if (lead == 0xE0) {
    return {3, 0xA0, 0xBF};
  }
  if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
    return {3, 0x80, 0xBF};
  }
  if (lead == 0xED) {
    return {3, 0x80, 0x9F};
  }
  if (lead == 0xF0) {
    return {4, 0x90, 0xBF};
  }
  if (lead >= 0xF1 && lead <= 0xF3) {
    return {4, 0x80, 0xBF};
  }
  if (lead == 0xF4) {
    return {4, 0x80, 0x8F};
  }
  return {0, 0, 0};
}

// How many bytes at the start of text fit the form of the character its
// first byte begins (at most the form's length).
std::size_t bytes_fitting(const char* text, std::size_t size, const CharacterForm& form) {
  std::size_t fitting = form.length > 0 && size > 0 ? 1 : 0;
  while (fitting < form.length && fitting < size) {
    const unsigned char byte = byte_at(text, fitting);
    const bool fits = fitting == 1 ? byte >= form.second_low && byte <= form.second_high
                                   : byte >= 0x80 && byte <= 0xBF;
    if (!fits) {
      break;
    }
    ++fitting;
  }
  return fitting;
}

// The start of a UTF-8 character that the end of the text cuts short.
bool is_cut_character(const char* text, std::size_t size) {
  const CharacterForm form = form_starting_with(byte_at(text, 0));
  return size < form.length && bytes_fitting(text, size, form) == size;
}

bool is_c1_character(const char* text, std::size_t length) {
  return length == 2 && byte_at(text, 0) == kC1Lead && byte_at(text, 1) <= kLastC1;
}

}  // namespace

Shown shown(const char* name) { return {name, std::strlen(name), false}; }

Shown shown_page(const char* text, std::size_t size) { return {text, size, true}; }

char shown_byte(char c, bool keeps_layout) {
  const auto byte = static_cast<unsigned char>(c);
  const bool is_c1 = byte >= kFirstC1 && byte <= kLastC1;
  if (byte >= kFirstPrintable && byte != kDelete && !is_c1) {
    return c;
  }
  return keeps_layout && is_layout(c) ? c : kInPlaceOfControl;
}

std::size_t utf8_character_length(const char* text, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const CharacterForm form = form_starting_with(byte_at(text, 0));
  return form.length > 0 && bytes_fitting(text, size, form) == form.length ? form.length : 0;
}

ShownCharacter shown_character(const char* text, std::size_t size, bool keeps_layout) {
  const std::size_t length = utf8_character_length(text, size);
  if (is_c1_character(text, length)) {
    return {length, false};
  }
  if (length > 0) {
    return {length, true};
  }
  if (is_cut_character(text, size)) {
    return {size, false};  // the rest of the text, as one '?'
  }
  return {1, shown_byte(*text, keeps_layout) == *text};
}

namespace {

bool is_plain(unsigned char byte) { return byte >= kFirstPrintable && byte < kDelete; }

// Whether eight bytes are all plain, looked at as one word. Taking 0x20
// from every byte leaves a top bit, where the byte had none, in some byte
// exactly when some byte is below 0x20; adding 1 to every byte, or'ed with
// the bytes, has a top bit exactly when some byte is above 0x7E. A borrow
// or a carry that crosses into the next byte comes only from a byte that
// has already made the answer no.
constexpr unsigned char kLastPlain = kDelete - 1;
constexpr std::uint64_t kEachByte = 0x0101010101010101U;
constexpr std::uint64_t kTopBits = 0x8080808080808080U;

bool all_plain(const char* eight) {
  std::uint64_t word = 0;
  std::memcpy(&word, eight, sizeof word);
  const std::uint64_t below_blank = (word - kEachByte * kFirstPrintable) & ~word & kTopBits;
  const std::uint64_t above_tilde = ((word + kEachByte * (0x7FU - kLastPlain)) | word) & kTopBits;
  return (below_blank | above_tilde) == 0;
}

// Hands the text to `put` as the terminal gets it, in pieces taken straight
// from the text: a run of characters that pass as they are, then a '?' for
// the control that ended it, and so on. Plain printable ASCII, nearly all
// of any name, passes without a closer look.
template <typename Put>
void put_shown(const Shown& text, Put put) {
  const char* const bytes = text.text;
  const std::size_t size = text.size;
  std::size_t run_start = 0;
  std::size_t i = 0;
  for (;;) {
    while (size - i >= 8 && all_plain(bytes + i)) {
      i += 8;
    }
    while (i < size && is_plain(byte_at(bytes, i))) {
      ++i;
    }
    if (i == size) {
      break;
    }
    const ShownCharacter character = shown_character(bytes + i, size - i, text.keeps_layout);
    if (!character.passes) {
      if (i > run_start) {
        put(bytes + run_start, i - run_start);
      }
      put(&kInPlaceOfControl, 1);
      run_start = i + character.length;
    }
    i += character.length;
  }
  if (size > run_start) {
    put(bytes + run_start, size - run_start);
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Shown& text) {
  put_shown(text, [&out](const char* piece, std::size_t size) {
    out.write(piece, static_cast<std::streamsize>(size));
  });
  return out;
}

std::size_t copy_shown(const Shown& text, char* dest) {
  std::size_t copied = 0;
  put_shown(text, [dest, &copied](const char* piece, std::size_t size) {
    std::memcpy(dest + copied, piece, size);
    copied += size;
  });
  return copied;
}

}  // namespace console
