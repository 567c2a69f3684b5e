#include "common/singletons.h"

#include <algorithm>
#include <vector>

namespace singletons {
namespace {

std::vector<Liberacion>& Registradas() {
    static std::vector<Liberacion> registradas;
    return registradas;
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
