#pragma once
// The program's block of the project's XML file (CTE-HE-XML / Tramontel / Aerovia), which holds
// the ventilation values of building, floors and spaces. The file belongs to the host program:
// it is read with its own encoding (UTF-8, UTF-16, ISO-8859-1 or Windows-1252, as its byte-order
// mark or declaration says), and a save splices the new block into the file's own bytes (over the
// old block, else at the end of Tramontel, else in a new Tramontel at the end of the root), in the
// file's encoding and line ends, so every byte outside the block stays as it was. A save goes
// through a temporary file in the same folder renamed over the original, so a failed save leaves
// the file as it was; a read-only file, or one whose bytes its encoding does not allow, is
// reported and not written.

#include <pugixml.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/usuarios_grupo.h"

class Edificio;

enum class EstadoXML {
    Correcto,
    SinBloque,        // no Tramontel or no Aerovia: nothing read
    FicheroIlegible,  // missing, unreadable, not well formed or not valid in its encoding
    SinRaiz,          // no CTE-HE-XML root
    NoEscrito,        // read-only, or the new file could not be written
};

// Whether a project file that exists may not be written (its owner's write permission is off, or
// it does not open for writing), and the message that refuses to write it.
bool EsDeSoloLectura(const std::filesystem::path& ruta);
std::string MensajeSoloLectura(const std::filesystem::path& ruta);
// Why a save of the project file would fail before it is tried: the file is read-only
// (MensajeSoloLectura), or its folder takes no new file, the one a save writes and renames over
// it. Empty when it may be saved, and when no file is there (its read says so).
std::string MotivoSinGuardar(const std::filesystem::path& ruta);

// Reads the block into the building, then each floor and each of its spaces, each given the
// element its name alone could have written (see IndiceElementosXML). Values that cannot be read
// keep their fields and are named in one warning, as is an element two names could claim, which
// neither reads.
EstadoXML LeerVentilacionProyecto(const std::filesystem::path& ruta, Edificio& edificio);

// Replaces the block with the model's values ("Guardar"): each floor and space writes its element
// under its name's present spelling, replacing the one the load gave it. Every other element of
// a floor or space (removed in the geometry window only, still in the building file; one the load
// gave no name) is kept as it was, after the model's; one the load withheld, which a floor or
// space would now write over, is named and nothing is written. Floors or spaces whose names
// collide are named in one warning (the first of them keeps its values); a file that cannot be
// read or written is reported and left as it was.
EstadoXML GuardarVentilacionProyecto(const std::filesystem::path& ruta, const Edificio& edificio);

// The floors and spaces that the file's block keeps apart from the model's (removed in the
// geometry window only: "Guardar" keeps their elements as they were) and whose ventilation
// group is that one, in the block's order. None when the file or its block cannot be read.
std::vector<UsuarioGrupo> UsuariosConservadosDelGrupo(const std::filesystem::path& ruta,
                                                      const Edificio& edificio,
                                                      std::string_view grupo);

// The program's block of the file (Tramontel and Aerovia appended when missing) handed to
// cambiar, then the file saved as "Guardar" saves it. With comprobar, the block as the new file
// reads back is handed to it before anything is written: when it refuses (and reports why),
// the file is left as it was and the result is NoEscrito.
EstadoXML ModificarBloqueProyecto(const std::filesystem::path& ruta,
                                  const std::function<void(pugi::xml_node bloque)>& cambiar,
                                  const std::function<bool(pugi::xml_node bloque)>& comprobar = {});
// The program's block handed to leer; a null node when the file has none.
EstadoXML LeerBloqueProyecto(const std::filesystem::path& ruta,
                             const std::function<void(pugi::xml_node bloque)>& leer);
