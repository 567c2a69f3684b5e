#pragma once
// Fixture of the catalogue items' tests: the model fixture with the folder service available (a
// material takes its image from it, the libraries their catalogue files), the item classes
// registered with the factory, and helpers to cut an item's block out of a text and check a
// property typed by the user.

#include <memory>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "library/tests/ayudas_prueba.h"
#include "library/tests/entorno_prueba.h"
#include "library/tipos_libreria.h"

template <typename Base>
class PruebaCatalogoSobre : public PruebaModeloSobre<Base> {
  public:
    const plataforma::MensajesRegistrados& Mensajes() const { return this->mensajes_; }

  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        PonerEntornoDePrueba();
        RegistrarTiposLibreria();
    }
};

// A property typed by the user: the text the item shows afterwards, its colour, and how many
// messages (caption "Error", starting with the property's name) the typing showed.
struct CasoPropiedadTecleada {
    const char* nombre;
    const char* propiedad;
    const char* texto;
    const char* muestra;
    PropiedadColor color;
    int mensajes;
};

using PruebaCatalogo = PruebaCatalogoSobre<::testing::Test>;
template <typename Caso>
using PruebaCatalogoCon = PruebaCatalogoSobre<::testing::TestWithParam<Caso>>;

// A reader holding one object's block cut out of the text, as a library hands it to its item.
inline std::unique_ptr<LeerBDL> Bloque(std::string_view texto, std::string_view palabra,
                                       std::string_view nombre) {
    const auto todo = LeerBDL::CrearDeTexto("$ prueba\n" + std::string(texto));
    bool encontrado = false;
    auto bloque =
        LeerBDL::CrearDeObjeto(*todo, palabra, "\"" + std::string(nombre) + "\"", encontrado);
    EXPECT_TRUE(encontrado) << nombre;
    return bloque;
}

template <typename Base>
void ComprobarPropiedadTecleada(PruebaCatalogoSobre<Base>& prueba, ObjetoBase& item,
                                const CasoPropiedadTecleada& caso) {
    item.PonerTexto(caso.propiedad, caso.texto);
    EXPECT_EQ(Texto(item, caso.propiedad), caso.muestra);
    EXPECT_EQ(Color(item, caso.propiedad), caso.color);
    const auto& llamadas = prueba.Mensajes().Llamadas();
    ASSERT_EQ(static_cast<int>(llamadas.size()), caso.mensajes);
    for (const auto& llamada : llamadas) {
        EXPECT_EQ(llamada.titulo, "Error");
        EXPECT_EQ(llamada.texto.rfind(caso.propiedad, 0), 0U) << llamada.texto;
    }
}
