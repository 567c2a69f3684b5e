#pragma once
// A container's children filed by one of their texts (the name, the place on the outline), each
// text's children in child order. Kept current by the container as children come, go and change
// text, so that a look-up costs the same whatever the number of children.
//
// A container starts filing only once it holds many children (a walk over a few costs less than
// keeping them filed): until then, filing changes nothing and the container walks its children.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ObjetoBase;

class IndiceHijos {
  public:
    // Below this many children, a container walks them.
    static constexpr std::size_t kHijosSinIndice = 32;

    bool Activo() const { return activo_; }
    // Whether look-ups go through the index for a container of n children. The first time it
    // holds many, they are filed here in order: child i is hijo(i), filed under clave(child).
    template <typename Hijo, typename Clave>
    bool Responde(std::size_t n, Hijo hijo, Clave clave) {
        if (!activo_ && n >= kHijosSinIndice) {
            activo_ = true;
            for (std::size_t i = 0; i < n; ++i) {
                ObjetoBase* h = hijo(i);
                Anadir(h, clave(*h));
            }
        }
        return activo_;
    }

    // The child comes after every child filed so far.
    void Anadir(ObjetoBase* hijo, std::string clave);
    // A child that is not filed changes nothing.
    void Quitar(const ObjetoBase* hijo);
    // The child keeps its place in child order under its new text.
    void Cambiar(ObjetoBase* hijo, std::string clave);

    // The first child filed under the text; null when none is.
    ObjetoBase* Primero(std::string_view clave) const;
    // Every child filed under the text, in child order.
    std::vector<ObjetoBase*> Todos(std::string_view clave) const;
    // How many children are filed under the text.
    std::size_t Cuantos(std::string_view clave) const;
    // The text the child is filed under; null for a child not filed.
    const std::string* ClaveDe(const ObjetoBase* hijo) const;

  private:
    struct Entrada {
        std::uint64_t orden = 0;
        ObjetoBase* hijo = nullptr;
    };
    struct Ficha {
        std::uint64_t orden = 0;
        std::string clave;
    };
    struct HashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view texto) const noexcept {
            return std::hash<std::string_view>{}(texto);
        }
    };

    void Archivar(ObjetoBase* hijo, const Ficha& ficha);
    void Desarchivar(const ObjetoBase* hijo, const Ficha& ficha);

    std::unordered_map<std::string, std::vector<Entrada>, HashTexto, std::equal_to<>> porClave_;
    std::unordered_map<const ObjetoBase*, Ficha> fichas_;
    std::uint64_t siguiente_ = 0;
    bool activo_ = false;
};
