/*
 * Files outlines in a hash map by name and only counts the objects of other types. Anadir and
 * Quitar must sort an item the same way, so both ask NombreFijo; the count stays right only if
 * each item removed was once added.
 */
#include "common/bd_poligonos_indice.h"

#include <algorithm>
#include <typeinfo>

#include "common/poligono.h"

namespace {

// Only the outline class itself keeps its name for life; a derived class might not.
bool NombreFijo(const ObjetoBase& item) {
    return typeid(item) == typeid(Poligono);
}

}  // namespace

void IndicePoligonos::Anadir(ObjetoBase& item) {
    if (!NombreFijo(item)) {
        ++renombrables_;
        return;
    }
    porNombre_[item.ObtenerNombre()].push_back(&item);
}

void IndicePoligonos::Quitar(const ObjetoBase& item) {
    if (!NombreFijo(item)) {
        --renombrables_;
        return;
    }
    const auto entrada = porNombre_.find(item.ObtenerNombre());
    if (entrada == porNombre_.end()) {
        return;
    }
    std::vector<ObjetoBase*>& items = entrada->second;
    if (const auto it = std::find(items.begin(), items.end(), &item); it != items.end()) {
        items.erase(it);
    }
    // An empty list must not stay behind, since Buscar takes front() of whatever entry it finds.
    if (items.empty()) {
        porNombre_.erase(entrada);
    }
}

ObjetoBase* IndicePoligonos::Buscar(std::string_view nombre) const {
    const auto entrada = porNombre_.find(nombre);
    return entrada != porNombre_.end() ? entrada->second.front() : nullptr;
}
