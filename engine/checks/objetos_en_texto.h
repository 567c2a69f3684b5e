#pragma once
// Objects of the input found by walking their keyword's headers, which the reader keeps in text
// order: a block's objects, the end of an object and the windows that follow a wall come from
// where the headers stand, never from a search of the text by name, so the building is read in
// time that grows with its size, not with its square.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LeerBDL;

namespace motor {

// One object: its name as the reader answers it (quotes included) and where its header's
// keyword stands in the text.
struct ObjetoEnTexto {
    std::string nombre;
    std::size_t cabecera = 0;
};

// The keyword's objects whose headers lie in [desde, hasta), in text order.
std::vector<ObjetoEnTexto> ObjetosEnTramo(LeerBDL& lector, std::size_t desde, std::size_t hasta,
                                          std::string_view palabra);
// Their names alone.
std::vector<std::string> NombresEnTramo(LeerBDL& lector, std::size_t desde, std::size_t hasta,
                                        std::string_view palabra);

// Where the keyword of its first header at or after `desde` stands; LeerBDL::npos when none.
std::size_t SiguienteCabecera(LeerBDL& lector, std::string_view palabra, std::size_t desde);

// Where the windows of the wall whose header stands at `cabecera` end: at the next header of an
// EXTERIOR-WALL, ROOF, INTERIOR-WALL, TROMBE-WALL, SPACE or FLOOR (a window written after another
// wall or space's header is never this wall's); LeerBDL::npos at the end of the text. A ground
// wall's header does not end them: a door the host writes after the ground slab is the facade's
// before it. The text of a ground wall itself (`enterrado`) ends at the next UNDERGROUND-WALL too.
std::size_t FinDeMuro(LeerBDL& lector, std::size_t cabecera, bool enterrado = false);

// The WINDOW objects written in the wall's text, in text order.
std::vector<std::string> VentanasDeMuro(LeerBDL& lector, std::size_t cabecera);

// The first WINDOW or DOOR written in the wall's text, if any.
std::optional<ObjetoEnTexto> PrimerHuecoDeMuro(LeerBDL& lector, std::size_t cabecera,
                                               bool enterrado = false);

}  // namespace motor
