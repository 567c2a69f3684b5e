#pragma once
// Windows-1252 is the code page of every BDL, library and engine output file; in memory, texts
// meant for people are UTF-8.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plataforma {

std::string Utf8DesdeCp1252(std::string_view cp1252);
// Characters with no Windows-1252 form become '?'; malformed UTF-8 bytes too.
std::string Cp1252DesdeUtf8(std::string_view utf8);
// The text when every character has its Windows-1252 byte; nothing when one has none (or a byte
// is no UTF-8), so a name is never taken with a '?' where the text held another character.
std::optional<std::string> Cp1252ExactoDesdeUtf8(std::string_view utf8);
// The text in Windows-1252 with each character the code page lacks written as its XML character
// reference ("&#x159;"), so a message can name it; malformed bytes as '?'.
std::string Cp1252ConReferencias(std::string_view utf8);

// One character: the code point of a Windows-1252 byte, and the byte of a code point ('?' when
// the code page has none).
char32_t PuntoDeByte(unsigned char b);
char ByteDePunto(char32_t c);

// Appends the UTF-8 bytes of a code point (up to U+10FFFF).
void AnadirUtf8(std::string& salida, char32_t c);

// UTF-16 text: the code point of the unit at i (a surrogate pair joined) and i past it. A unit
// that is no UTF-16 (a lone surrogate, a last odd byte) gives kNoUtf16 and i past that unit.
inline constexpr char32_t kNoUtf16 = 0xFFFFFFFF;
char32_t SiguienteUtf16(std::string_view bytes, bool bigEndian, std::size_t& i);

// A text file in UTF-16: by its byte-order mark (skipped), or without one when its first units
// are NUL-interleaved text, as Windows text below U+0100 is. Nothing for 8-bit text, which never
// holds a NUL.
struct TextoUtf16 {
    bool bigEndian;
    std::size_t marca;  // bytes of the byte-order mark
};
std::optional<TextoUtf16> DetectarUtf16(std::string_view bytes);

// A text file as Windows-1252 bytes. UTF-16 text (see DetectarUtf16) and UTF-8 text are
// converted: UTF-8 is a file that opens with its byte-order mark (skipped) or that is valid UTF-8
// holding a multi-byte sequence, as a Linux editor saves it (Windows-1252 text practically never
// is). Any other text is taken as it is. Each character that the code page lacks, and each
// unit that is no UTF-16, becomes '?' (one byte, never a NUL or a line end, so no line and no
// column of the other text moves); the first of them is kept, to be named.
struct CaracterSinCp1252 {
    std::size_t linea = 0;  // from 1
    char32_t punto = 0;     // kNoUtf16 for a unit that is no UTF-16
};
struct TextoFicheroCp1252 {
    std::string texto;
    std::optional<CaracterSinCp1252> sinForma;
};
TextoFicheroCp1252 LeerComoCp1252(std::string bytes);
// Its text alone.
std::string Cp1252DeTextoFichero(std::string bytes);

// Where the character is and what, to name it to the user (UTF-8): `la línea 3 tiene el carácter
// "Ř" (U+0158), que Windows-1252 no tiene`.
std::string DescribirSinCp1252(const CaracterSinCp1252& caracter);

}  // namespace plataforma
