#pragma once
// Where a save puts the program's block in the host's file, and its text laid out as the file is
// (line ends, indentation step; on one line in a file without line ends).

#include <pugixml.hpp>

#include <cstddef>
#include <string>

#include "model/fichero_anfitrion.h"

// The file's text [desde, hasta) replaced by texto (UTF-8).
struct EmpalmeBloque {
    std::size_t desde = 0;
    std::size_t hasta = 0;
    std::string texto;
};

// The block over the old one, else as Tramontel's last child, else in a new Tramontel as the
// root's last child. tramontel is a Tramontel holding the new Aerovia, in a document of its own.
EmpalmeBloque EmpalmeDelBloque(const FicheroAnfitrion& fichero, pugi::xml_node tramontel);
