/*
 * Converts text between a single-byte code page and UTF-8, and checks whether bytes form valid
 * UTF-8. Both directions go through Unicode code points. Cp1252ToUnicode feeds AppendUtf8 in one
 * direction, and inline UTF-8 decoding feeds UnicodeToCp1252 in the other. Only bytes 0x80-0x9F
 * use the table, and characters with no byte become '?'.
 */
#include "platform/CodePage.h"

namespace platform {

namespace {
// 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks 1-4 bytes by the code point's range; e.g. 0xE9 is below 0x800, so it yields 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Byte 0x85 reads kHigh[5]; every other byte equals its code point.
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh[byte - 0x80];
    return byte;
}

unsigned char UnicodeToCp1252(char32_t codePoint)
{
    // 0x80-0x9F are excluded because those bytes stand for table entries instead.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint < 0x100))
        return static_cast<unsigned char>(codePoint);
    // Linear search whose index gives back the byte, so a match at index 3 returns 0x83.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // Each input byte yields at least one output byte, so the input size is a lower bound.
    out.reserve(text.size());
    for (const char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            // A stray continuation byte or invalid lead consumes one byte and emits '?'.
            out += '?';
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text emits one '?' and ends the loop.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out += '?';
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: 0xC3 0xA9 gives (3<<6)|0x29 = 0xE9.
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            // Only the lead is skipped, so the offending byte is re-read as a new lead.
            out += '?';
            ++i;
            continue;
        }
        out += static_cast<char>(UnicodeToCp1252(cp));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        char32_t cp;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Rejects overlong forms (0xE0 0x80 0x80 decodes to 0, below 0x800), values past 0x10FFFF
        // and surrogates.
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace platform
