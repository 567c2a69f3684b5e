#pragma once
// The host's XML file kept as its bytes. It is read in its own encoding (byte-order mark, else the
// declaration: UTF-8, UTF-16, Windows-1252 or ISO-8859-1) into UTF-8 text for the XML parser, and a
// piece of new text is spliced into the original bytes, so every byte outside it stays as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class CodificacionXML { Utf8, Utf16LE, Utf16BE, Cp1252, Latin1 };

struct FicheroAnfitrion {
    std::string bytes;  // as on disk
    CodificacionXML codificacion = CodificacionXML::Utf8;
    std::size_t marca = 0;   // bytes of the byte-order mark
    std::string texto;       // the bytes after the mark, as UTF-8
    std::string finDeLinea;  // the file's first line end; empty when it has none
};

struct LecturaAnfitrion {
    std::optional<FicheroAnfitrion> fichero;
    std::string error;  // when the bytes are not valid in the file's encoding: which and where
};

LecturaAnfitrion DecodificarAnfitrion(std::string bytes);

// The file's bytes with texto[desde, hasta) replaced by nuevo (UTF-8 text of XML markup), written
// in the file's encoding: a character the encoding lacks becomes a character reference in text
// and attribute values (in a CDATA section, between two sections), and "_xHHHH_" in a name.
std::string Empalmar(const FicheroAnfitrion& fichero, std::size_t desde, std::size_t hasta,
                     std::string_view nuevo);

// The markup in that encoding, as Empalmar writes it.
std::string CodificarMarcado(std::string_view utf8, CodificacionXML codificacion);
// An element name (UTF-8) as a file of that encoding holds it once Empalmar has written it: each
// character the encoding lacks stands as its "_xHHHH_".
std::string NombreEnFichero(std::string nombre, CodificacionXML codificacion);
