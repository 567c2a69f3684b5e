#include "model/indice_elementos_xml.h"

#include "model/nombres_xml.h"
#include "model/ventilacion_xml.h"

IndiceElementosXML::IndiceElementosXML(pugi::xml_node padre, std::string_view prefijo)
    : prefijo_(prefijo) {
    std::size_t orden = 0;
    for (pugi::xml_node hijo : padre.children()) {
        const std::string_view nombre = hijo.name();
        if (hijo.type() != pugi::node_element || !nombre.starts_with(prefijo)) {
            continue;
        }
        // The first child under each name wins, as a walk of the block finds it.
        escritos_.try_emplace(std::string(nombre), Primero{orden, hijo});
        decodificados_.try_emplace(DecodificarNombreXML(nombre.substr(prefijo.size())),
                                   Primero{orden, hijo});
        ++orden;
    }
}

pugi::xml_node IndiceElementosXML::Buscar(std::string_view nombre) const {
    const auto escrito = escritos_.find(NombreElementoXML(prefijo_, nombre));
    const auto decodificado = decodificados_.find(std::string(nombre));
    if (escrito == escritos_.end()) {
        if (decodificado != decodificados_.end()) {
            return decodificado->second.elemento;
        }
        // A block an earlier build wrote keeps a name holding "_xHHHH_" under its own spelling.
        const std::string anterior = CodificacionAnteriorAmbigua(nombre);
        const auto previo =
            anterior.empty() ? escritos_.end() : escritos_.find(prefijo_ + anterior);
        return previo == escritos_.end() ? pugi::xml_node() : previo->second.elemento;
    }
    if (decodificado == decodificados_.end() ||
        escrito->second.orden < decodificado->second.orden) {
        return escrito->second.elemento;
    }
    return decodificado->second.elemento;
}
