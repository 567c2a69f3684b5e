#include "common/singletons.h"

#include <algorithm>
#include <vector>

namespace singletons {
namespace {

// Never destroyed: an object held by a static made before this list (a container, a library
// manager) is destroyed after it at the end of the process, and may still register on its way.
std::vector<Liberacion>& Registradas() {
    static auto* registradas = new std::vector<Liberacion>();
    return *registradas;
}

}  // namespace

void RegistrarLiberacion(Liberacion liberar) {
    auto& registradas = Registradas();
    if (std::find(registradas.begin(), registradas.end(), liberar) == registradas.end()) {
        registradas.push_back(liberar);
    }
}

void LiberarTodos() {
    // A release may create or register nothing new, but copy anyway so that one that does is safe.
    const auto registradas = Registradas();
    for (auto it = registradas.rbegin(); it != registradas.rend(); ++it) {
        (*it)();
    }
}

}  // namespace singletons
