/*
 * Turns text of mixed encoding into Windows-1252 and feeds it to a file a line at a time.
 * Characters reach xsputn, directly or through overflow, and gather in pendiente_ until Volcar
 * converts them and passes them to the file buffer. Write failures collect in error_, which sync
 * and Cerrar report and a new Abrir clears.
 */
#include "engine/core/texto_windows.h"

#include "platform/codificacion.h"
#include "platform/ficheros.h"

namespace motor {
namespace {

bool EsContinuacion(unsigned char b) {
    return (b & 0xC0U) == 0x80U;
}

// Length of the well-formed UTF-8 sequence that starts at i, or 0.
std::size_t LongitudUtf8(std::string_view t, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    // Bounds of the second byte. They narrow for E0 and F0 (overlong forms), ED (surrogates) and
    // F4 (above U+10FFFF).
    unsigned char min1 = 0x80;
    unsigned char max1 = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) {
            min1 = 0xA0;
        } else if (b0 == 0xED) {
            max1 = 0x9F;
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) {
            min1 = 0x90;
        } else if (b0 == 0xF4) {
            max1 = 0x8F;
        }
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as malformed; this must come before t[i +
    // 1] is read.
    if (i + n > t.size()) {
        return 0;
    }
    const auto b1 = static_cast<unsigned char>(t[i + 1]);
    if (b1 < min1 || b1 > max1) {
        return 0;
    }
    for (std::size_t k = 2; k < n; ++k) {
        if (!EsContinuacion(static_cast<unsigned char>(t[i + k]))) {
            return 0;
        }
    }
    return n;
}

}  // namespace

std::string TextoCp1252(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        if (static_cast<unsigned char>(texto[i]) < 0x80U) {
            salida += texto[i++];
            continue;
        }
        const std::size_t n = LongitudUtf8(texto, i);
        // A stray high byte is copied alone and the scan resumes at the next one: C3 B1 is
        // converted as a pair, but F1 before "o" stays F1.
        if (n == 0) {
            salida += texto[i++];
        } else {
            salida += plataforma::Cp1252DesdeUtf8(texto.substr(i, n));
            i += n;
        }
    }
    return salida;
}

std::string TextoUtf8(std::string_view texto) {
    return plataforma::Utf8DesdeCp1252(TextoCp1252(texto));
}

BufferTextoWindows::~BufferTextoWindows() {
    Cerrar();
}

bool BufferTextoWindows::Abrir(const std::filesystem::path& ruta) {
    // Closing first writes out the previous file's last text; error_ is reset afterwards so that
    // an old failure does not count against the new file.
    Cerrar();
    error_ = false;
    return fichero_.open(ruta, std::ios::out | std::ios::binary | std::ios::trunc) != nullptr;
}

bool BufferTextoWindows::Cerrar() {
    if (fichero_.is_open()) {
        Volcar(true);
        error_ |= fichero_.close() == nullptr;
    }
    pendiente_.clear();
    return !error_;
}

BufferTextoWindows::int_type BufferTextoWindows::overflow(int_type c) {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
    }
    return traits_type::not_eof(c);
}

// Reports n even when a write fails, so the stream learns of it only on flush or close.
std::streamsize BufferTextoWindows::xsputn(const char* s, std::streamsize n) {
    if (fichero_.is_open()) {
        const std::string_view nuevo(s, static_cast<std::size_t>(n));
        pendiente_ += nuevo;
        if (nuevo.find('\n') != std::string_view::npos) {
            Volcar(false);
        }
    }
    return n;
}

int BufferTextoWindows::sync() {
    if (fichero_.is_open()) {
        Volcar(true);
        error_ |= fichero_.pubsync() != 0;
    }
    return error_ ? -1 : 0;
}

// Holding back the unfinished line keeps a UTF-8 sequence split between two writes whole: "ab\ncd"
// writes three characters and keeps "cd".
void BufferTextoWindows::Volcar(bool todo) {
    // Up to the last line end (rfind gives npos without one, and npos + 1 is 0).
    const std::size_t fin = todo ? pendiente_.size() : pendiente_.rfind('\n') + 1;
    if (fin == 0) {
        return;
    }
    const std::string bytes =
        plataforma::ConFinesDeLineaCrLf(TextoCp1252(std::string_view(pendiente_).substr(0, fin)));
    const auto n = static_cast<std::streamsize>(bytes.size());
    error_ |= fichero_.sputn(bytes.data(), n) != n;
    // Erased even after a failed write, so nothing is retried.
    pendiente_.erase(0, fin);
}

bool FicheroTextoWindows::Abrir(const std::filesystem::path& ruta) {
    clear();
    return buffer_.Abrir(ruta);
}

void FicheroTextoWindows::Cerrar() {
    if (!buffer_.Cerrar()) {
        setstate(std::ios::badbit);
    }
}

}  // namespace motor
