#pragma once
// The polygon list's outlines by name, so that a look-up does not walk the whole list: every
// wall's geometry and every fit test of the generation asks for an outline by name.
//
// It answers as a walk of the list in child order would: the first item whose name equals the
// text exactly (case counts). An outline's name is fixed at creation, so an outline is filed once
// under its name. Any other object may be renamed behind the list's back; while the list holds
// one, the index declines to answer and the list walks its items.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ObjetoBase;

class IndicePoligonos {
  public:
    // Call with each item the list takes, in the order it appends them.
    void Anadir(ObjetoBase& item);
    // Call with each item the list gives back.
    void Quitar(const ObjetoBase& item);

    // False while the list holds an item whose name can change.
    bool Responde() const { return renombrables_ == 0; }
    // The first item of that name in list order; null when none. Only while it Responde.
    ObjetoBase* Buscar(std::string_view nombre) const;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view texto) const {
            return std::hash<std::string_view>{}(texto);
        }
    };

    // Items of each name in list order.
    std::unordered_map<std::string, std::vector<ObjetoBase*>, Hash, std::equal_to<>> porNombre_;
    int renombrables_ = 0;
};
