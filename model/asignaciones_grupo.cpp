// The building's group assignments: group + ">>>" + technology + "<<<" + grille type.

#include <algorithm>

#include "model/edificio.h"

namespace {

constexpr std::string_view kTrasGrupo = ">>>";
constexpr std::string_view kTrasTecnologia = "<<<";

// Without ">>>" find gives npos and substr takes the whole entry as the group.
std::string_view GrupoDe(std::string_view entrada) {
    return entrada.substr(0, entrada.find(kTrasGrupo));
}

}  // namespace

void Edificio::DividirAsignacion(std::string_view entrada, std::string& grupo,
                                 std::string& tecnologia, std::string& rejilla) {
    // The outputs are written while entrada is still being read, so entrada must not view any of
    // them.
    grupo = GrupoDe(entrada);
    tecnologia.clear();
    rejilla.clear();
    const std::size_t p1 = entrada.find(kTrasGrupo);
    const std::size_t p2 = entrada.find(kTrasTecnologia);
    if (p2 == std::string_view::npos) {
        return;
    }
    rejilla = entrada.substr(p2 + kTrasTecnologia.size());
    // The order test keeps the unsigned length from wrapping when the marks are reversed, as in
    // "A<<<B>>>C". "A>>><<<R" passes it with an empty technology.
    if (p1 != std::string_view::npos && p1 + kTrasGrupo.size() <= p2) {
        tecnologia = entrada.substr(p1 + kTrasGrupo.size(), p2 - p1 - kTrasGrupo.size());
    }
}

void Edificio::BuscarAsignacionGrupo(std::string_view grupo, std::string& entrada) const {
    const auto it = std::find_if(listaAsignacionesGrupos.begin(), listaAsignacionesGrupos.end(),
                                 [&](const std::string& e) { return GrupoDe(e) == grupo; });
    entrada = it == listaAsignacionesGrupos.end() ? std::string() : *it;
}

void Edificio::FijarAsignacionGrupo(std::string_view entrada) {
    // By the whole group name: "A" must not take the entries of "BA" with it.
    const std::string_view grupo = GrupoDe(entrada);
    // entrada must not view an element of the list: erasing would invalidate it before the line
    // below copies it. A group assigned again moves to the end.
    std::erase_if(listaAsignacionesGrupos,
                  [&](const std::string& e) { return GrupoDe(e) == grupo; });
    listaAsignacionesGrupos.emplace_back(entrada);
}
