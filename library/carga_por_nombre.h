#pragma once
// How the schedule, condition and description libraries load the blocks of their keyword from a
// BDL text: count the headers, then, header by header, find or create the element of that name,
// cut its block (with the keyword's SET-DEFAULT FOR block) and let the element read it. A block
// that cannot be cut out ends the load; what was loaded stays. A block no element takes (a later
// block of a name, one that Requerido skips) is read by the engine all the same: while values not
// taken are noted (valores_no_tomados.h), a dropped copy reads it, so what it cannot take is named.

#include <functional>
#include <string>
#include <string_view>

#include "common/contenedor.h"
#include "common/leer_bdl.h"

struct ReglasCargaPorNombre {
    // The keyword followed by one blank, as headers hold it: "DAY-SCHEDULE-PD ".
    std::string_view palabra;
    int tipoElemento;
    // What a header whose name the library already holds does.
    enum class Existente {
        Releer,     // that element reads the block (the first of the name) again
        Requerido,  // only such a header is read; one without an element is skipped
        Reemplazar  // the element is taken out and discarded, a new one reads the block
    } existente = Existente::Releer;
    // A header of this name is skipped before anything is created; empty: none.
    std::string_view nombreOmitido = {};
    // The element reads its block.
    std::function<void(ObjetoBase& elemento, LeerBDL& bloque)> leer;
    // Called with the element's name when its block cannot be cut out, before the load ends.
    std::function<void(const std::string& nombre)> alFallar = {};
};

// Answers false when a block could not be cut out.
bool CargarPorNombre(Contenedor& libreria, LeerBDL& lector, const ReglasCargaPorNombre& reglas);
