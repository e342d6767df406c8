#include "extras/case_conversion.h"

#include <string.h>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "extras/result_text.h"

namespace {

// The text with each ASCII letter from first to first + 25 in the other
// case, into the result; a letter's case is its bit 32. On x86-64, sixteen
// bytes at once: adding 128 - first moves the letters to the 26 lowest
// signed byte values, where one signed compare finds them (bytes from 0x80
// up land elsewhere, so they stay as they are).
bool storeOtherCase(const char* text, unsigned char first, Variable& result) {
  const size_t length = strlen(text);
  ResultText converted(length);
  char* out = converted.bytes();
  size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
  const __m128i toLowest = _mm_set1_epi8(static_cast<char>(128 - first));
  const __m128i pastLetters = _mm_set1_epi8(static_cast<char>(-128 + 26));
  const __m128i caseBit = _mm_set1_epi8(32);
  const auto convert = [&](size_t at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
    const __m128i letters = _mm_cmplt_epi8(_mm_add_epi8(bytes, toLowest), pastLetters);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                     _mm_xor_si128(bytes, _mm_and_si128(letters, caseBit)));
  };
  for (; i + 64 <= length; i += 64) {
    convert(i);
    convert(i + 16);
    convert(i + 32);
    convert(i + 48);
  }
  for (; i + 16 <= length; i += 16) convert(i);
#endif
  for (; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out[i] = static_cast<char>(static_cast<unsigned char>(c - first) < 26 ? c ^ 32 : c);
  }
  return converted.storeIn(result);
}

}  // namespace

const CommandDescription StrUpperCmd::kDescription =
    stringCommand("strUpper", "Convert to Upper Case", "\"string\"", Variable::TypeString);

const CommandDescription StrLowerCmd::kDescription =
    stringCommand("strLower", "Convert to Lower Case", "\"string\"", Variable::TypeString);

bool StrUpperCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                      Variable& result) {
  return storeOtherCase(args[0].getStringValue(-1), 'a', result);
}

bool StrLowerCmd::run(const TArray<CommandOption>& /*options*/, const TArray<Variable>& args,
                      Variable& result) {
  return storeOtherCase(args[0].getStringValue(-1), 'A', result);
}
