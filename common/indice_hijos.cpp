/*
 * Keeps two maps in step: one from each filed child to its order number and text, the other from a
 * text to its children, sorted by that number. Anadir, Quitar and Cambiar go through Archivar and
 * Desarchivar so that both maps change together, and the look-ups only read. Order numbers grow
 * and are not reused, so they stand for child order.
 */
#include "common/indice_hijos.h"

#include <algorithm>
#include <utility>

namespace {

constexpr auto kOrden = [](const auto& entrada, std::uint64_t orden) {
    return entrada.orden < orden;
};

}  // namespace

void IndiceHijos::Anadir(ObjetoBase* hijo, std::string clave) {
    if (!activo_) {
        return;
    }
    // A child filed already leaves its old place first: it gets a new number and goes to the end,
    // and no entry stays behind under its old text.
    Quitar(hijo);
    const auto ficha = fichas_.emplace(hijo, Ficha{siguiente_++, std::move(clave)}).first;
    Archivar(hijo, ficha->second);
}

void IndiceHijos::Quitar(const ObjetoBase* hijo) {
    const auto ficha = fichas_.find(hijo);
    if (ficha == fichas_.end()) {
        return;
    }
    Desarchivar(hijo, ficha->second);
    fichas_.erase(ficha);
}

void IndiceHijos::Cambiar(ObjetoBase* hijo, std::string clave) {
    const auto ficha = fichas_.find(hijo);
    if (ficha == fichas_.end() || ficha->second.clave == clave) {
        return;
    }
    // The old text still finds the list here, so this must precede the assignment below.
    Desarchivar(hijo, ficha->second);
    ficha->second.clave = std::move(clave);
    Archivar(hijo, ficha->second);
}

ObjetoBase* IndiceHijos::Primero(std::string_view clave) const {
    const auto lista = porClave_.find(clave);
    // front() needs a list that is not empty; Desarchivar drops a text with its last child.
    return lista == porClave_.end() ? nullptr : lista->second.front().hijo;
}

std::vector<ObjetoBase*> IndiceHijos::Todos(std::string_view clave) const {
    std::vector<ObjetoBase*> hijos;
    if (const auto lista = porClave_.find(clave); lista != porClave_.end()) {
        for (const Entrada& entrada : lista->second) {
            hijos.push_back(entrada.hijo);
        }
    }
    return hijos;
}

std::size_t IndiceHijos::Cuantos(std::string_view clave) const {
    const auto lista = porClave_.find(clave);
    return lista == porClave_.end() ? 0 : lista->second.size();
}

const std::string* IndiceHijos::ClaveDe(const ObjetoBase* hijo) const {
    const auto ficha = fichas_.find(hijo);
    return ficha == fichas_.end() ? nullptr : &ficha->second.clave;
}

void IndiceHijos::Archivar(ObjetoBase* hijo, const Ficha& ficha) {
    std::vector<Entrada>& lista = porClave_[ficha.clave];
    lista.insert(std::lower_bound(lista.begin(), lista.end(), ficha.orden, kOrden),
                 Entrada{ficha.orden, hijo});
}

void IndiceHijos::Desarchivar(const ObjetoBase* hijo, const Ficha& ficha) {
    const auto lista = porClave_.find(ficha.clave);
    if (lista == porClave_.end()) {
        return;
    }
    std::vector<Entrada>& entradas = lista->second;
    const auto entrada = std::lower_bound(entradas.begin(), entradas.end(), ficha.orden, kOrden);
    if (entrada != entradas.end() && entrada->hijo == hijo) {
        entradas.erase(entrada);
    }
    if (entradas.empty()) {
        porClave_.erase(lista);
    }
}
