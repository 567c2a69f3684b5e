/*
 * Matches model names with the child elements of an XML block, in one pass over the elements and
 * one over the names. Each name claims at most one element, by its present spelling or else by the
 * earlier one. Only then is each element settled by its number of claims: one gives it to that
 * name, several make a dispute, and none leaves it unclaimed. Buscar afterwards reads the stored
 * result.
 */
#include "model/indice_elementos_xml.h"

#include <cstddef>
#include <unordered_set>

#include "model/nombres_xml.h"

namespace {

// An element of the block with the names that could have written it.
struct Reclamado {
    pugi::xml_node nodo;
    std::vector<const std::string*> nombres;
    bool actual = false;  // one of them by its present spelling
};

}  // namespace

IndiceElementosXML::IndiceElementosXML(pugi::xml_node padre, std::string_view prefijo,
                                       const std::vector<std::string>& nombres,
                                       CodificacionXML codificacion) {
    // The first child under each element name, as a walk of the block finds it.
    std::vector<Reclamado> elementos;
    std::unordered_map<std::string_view, std::size_t> porNombre;
    for (pugi::xml_node hijo : padre.children()) {
        const std::string_view nombre = hijo.name();
        // try_emplace runs last, so only elements with the prefix are filed, each under the index
        // it is about to take. It fails for a repeated element name, which keeps the first.
        if (hijo.type() == pugi::node_element && nombre.starts_with(prefijo) &&
            porNombre.try_emplace(nombre, elementos.size()).second) {
            elementos.push_back({hijo, {}});
        }
    }
    // The pointer goes into elementos, which no longer grows once the names are being matched.
    const auto buscar = [&](const std::string& elemento) -> Reclamado* {
        const auto encontrado = porNombre.find(elemento);
        return encontrado == porNombre.end() ? nullptr : &elementos[encontrado->second];
    };
    std::unordered_set<std::string_view> vistos;
    for (const std::string& nombre : nombres) {
        // Without this, a name given twice would claim its element twice and be in dispute with
        // itself.
        if (!vistos.insert(nombre).second) {
            continue;
        }
        const std::string actual =
            NombreEnFichero(std::string(prefijo) + CodificarNombreXML(nombre), codificacion);
        if (Reclamado* elemento = buscar(actual)) {
            elemento->nombres.push_back(&nombre);
            elemento->actual = true;
            continue;
        }
        // The two spellings differ exactly when the name holds "_x".
        if (const std::string anterior =
                NombreEnFichero(std::string(prefijo) + CodificacionAnterior(nombre), codificacion);
            anterior != actual) {
            // With names "A B" and "A_x0020_B" and one element ending in "A_x0020_B", the first
            // claims it by its present spelling and the second arrives here, so the element has
            // two claims.
            if (Reclamado* elemento = buscar(anterior)) {
                elemento->nombres.push_back(&nombre);
            }
        }
    }
    for (const Reclamado& elemento : elementos) {
        if (elemento.nombres.size() == 1) {
            dados_.emplace(*elemento.nombres.front(),
                           Elemento{elemento.nodo, elemento.actual ? ElementoLeidoXML::Actual
                                                                   : ElementoLeidoXML::Anterior});
        } else if (elemento.nombres.size() > 1) {
            Disputa disputa{elemento.nodo.name(), {}};
            for (const std::string* nombre : elemento.nombres) {
                disputa.nombres.push_back(*nombre);
                // Stored for each claimant, so that Buscar can tell an element withheld from one
                // not found.
                dados_.emplace(*nombre, Elemento{elemento.nodo, ElementoLeidoXML::Disputado});
            }
            disputas_.push_back(std::move(disputa));
        } else {
            sinReclamar_.emplace_back(elemento.nodo.name());
        }
    }
}

IndiceElementosXML::Elemento IndiceElementosXML::Buscar(const std::string& nombre) const {
    const auto dado = dados_.find(nombre);
    return dado == dados_.end() ? Elemento{} : dado->second;
}
