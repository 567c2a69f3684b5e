#pragma once
// A text file held as a list of lines, to be searched, extended by insertion and written back.
// Each line keeps the line feed that ended it; a carriage return before it is dropped on reading
// and written back, so the host's CR LF files come out as they went in. A file saved in UTF-16
// or UTF-8 is read as its Windows-1252 bytes, the form the copy for the engine is written in.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TarchivoEnMemoria {
  public:
    // Replaces the lines with the file's; a missing or unreadable file shows "El archivo %s no
    // existe" and leaves none, and so does one holding a character Windows-1252 lacks, naming
    // it. The number of lines read.
    int Leer(const std::filesystem::path& ruta);
    // The same without a message: why no line was read (UTF-8), empty when the file was.
    std::string LeerOMotivo(const std::filesystem::path& ruta);
    // Writes every line, replacing the file or appending to it, then empties the list. A file
    // that cannot be written shows "El archivo %s no se ha podido abrir" and keeps the lines.
    bool Escribir(const std::filesystem::path& ruta, bool anadir = false);

    // Before line indice; at the end when indice is past the last line.
    void InsertarLinea(int indice, std::string texto);
    // Every line at once, as insertions would leave them: the count at load stays.
    void ReemplazarLineas(std::vector<std::string> lineas) { lineas_ = std::move(lineas); }
    // The first line from the search start on that holds the text; -1 when none does.
    int BuscarLinea(std::string_view texto) const;
    // A line read by the last Leer; false past them.
    bool LeerLinea(int indice, std::string& linea) const;

    const std::vector<std::string>& Lineas() const { return lineas_; }

  private:
    int inicioBusqueda_ = 0;
    std::vector<std::string> lineas_;
    int lineasCargadas_ = 0;
};
