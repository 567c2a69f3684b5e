#pragma once
// A dialog that plays the user's part in view tests: showing it runs a script on its view, as the
// user would click and type, and answers the modal result.
//
//   VistaEspacio vista(espacio, ConGuion<VistaEspacio>([](VistaEspacio& v) { v.Asignar...; }));

#include <functional>
#include <memory>
#include <utility>

#include "common/vista.h"

template <typename V>
class DialogoGuion : public DialogoVista {
  public:
    DialogoGuion(V& vista, std::function<void(V&)> guion)
        : vista_(vista), guion_(std::move(guion)) {}
    int MostrarModal() override {
        ++mostrado;
        if (guion_) {
            guion_(vista_);
        }
        return 1;
    }

    int mostrado = 0;

  private:
    V& vista_;
    std::function<void(V&)> guion_;
};

template <typename V>
FabricaDialogo<V> ConGuion(std::function<void(V&)> guion = {}) {
    return [guion = std::move(guion)](V& vista) -> std::unique_ptr<DialogoVista> {
        return std::make_unique<DialogoGuion<V>>(vista, guion);
    };
}
