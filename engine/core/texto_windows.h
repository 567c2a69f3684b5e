#pragma once
// The engine's text output files ("Error.log", the results file, "parametrosTermadex.log" ...)
// are Windows-1252 with CR LF line ends, as the programs that read them expect.
//
// Texts in memory may mix UTF-8 (literals of this source) with Windows-1252 bytes taken from the
// input file (names). TextoCp1252 converts every well-formed UTF-8 sequence to its Windows-1252
// byte ('?' when it has none) and keeps every other byte as it is.

#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace motor {

std::string TextoCp1252(std::string_view texto);

// The same text as valid UTF-8 (for standard error): TextoCp1252, then back to UTF-8.
std::string TextoUtf8(std::string_view texto);

// Stream buffer that writes complete lines to a file: each line converted with TextoCp1252 and
// its "\n" written as "\r\n". What follows the last line end is written on flush and on close.
// While no file is open, whatever is written is dropped.
class BufferTextoWindows : public std::streambuf {
  public:
    BufferTextoWindows() = default;
    ~BufferTextoWindows() override;
    BufferTextoWindows(const BufferTextoWindows&) = delete;
    BufferTextoWindows& operator=(const BufferTextoWindows&) = delete;

    // Creates or empties the file; false when it cannot be opened.
    bool Abrir(const std::filesystem::path& ruta);
    bool EstaAbierto() const { return fichero_.is_open(); }
    // Writes what is pending and closes; false when something could not be written.
    bool Cerrar();

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    void Volcar(bool todo);

    std::filebuf fichero_;
    std::string pendiente_;
    bool error_ = false;
};

// An output stream on a BufferTextoWindows.
class FicheroTextoWindows : public std::ostream {
  public:
    FicheroTextoWindows() : std::ostream(&buffer_) {}
    explicit FicheroTextoWindows(const std::filesystem::path& ruta) : FicheroTextoWindows() {
        Abrir(ruta);
    }

    bool Abrir(const std::filesystem::path& ruta);
    bool EstaAbierto() const { return buffer_.EstaAbierto(); }
    // Writes what is pending and closes; a write that failed sets badbit.
    void Cerrar();

  private:
    BufferTextoWindows buffer_;
};

}  // namespace motor
