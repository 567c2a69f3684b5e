#pragma once
// Fixture of the edit views' tests: the construction fixture (folder service, library kinds)
// with a fresh building and general data, and helpers for what the views read and write.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/cambios.h"
#include "common/tests/dialogo_guion.h"
#include "generaldata/datos_generales.h"
#include "library/tests/prueba_construcciones.h"
#include "model/edificio.h"
#include "platform/codificacion.h"

template <typename Base>
class PruebaVistasSobre : public PruebaConstruccionesSobre<Base> {
  protected:
    static Edificio& ElEdificio() { return ObtenerEdificio("Edificio"); }

    // Whether the change trackers were marked: the project's and the main window's.
    static bool Cambiado() { return Cambios::Instancia().ObtenerEstado("Cambios"); }
    static bool CambiadoInterfaz() { return Cambios2::Instancia().ObtenerEstado("Cambios"); }

    // A view of kind V on the element, its dialog playing the script.
    template <typename V, typename Elemento>
    static std::unique_ptr<V> Vista(Elemento& elemento, std::function<void(V&)> guion = {}) {
        return std::make_unique<V>(elemento, ConGuion<V>(std::move(guion)));
    }
};

using PruebaVistas = PruebaVistasSobre<::testing::Test>;
template <typename Caso>
using PruebaVistasCon = PruebaVistasSobre<::testing::TestWithParam<Caso>>;

// A value as the model holds it, from its UTF-8 spelling.
inline std::string Cp(std::string_view utf8) {
    return plataforma::Cp1252DesdeUtf8(utf8);
}
