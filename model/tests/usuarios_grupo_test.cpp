// Which element names a ventilation group, and the usage list that follows from it.

#include "model/usuarios_grupo.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

struct CasoUsuario {
    const char* nombre;
    const char* defecto;  // the building's default group
    const char* planta;   // the second floor's group
    const char* espacio;  // the second floor's space's group
    const char* grupo;
    bool enUso;
    UsuarioGrupo::Tipo tipo;
    const char* usuario;
};

// Two floors, each with a space; only the second floor and its space take the given groups.
Edificio& Modelo(const char* defecto, const char* grupoPlanta, const char* grupoEspacio) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.grupoEspaciosDefecto = defecto;
    for (const char* nombre : {"P01", "P02"}) {
        auto planta = std::make_unique<Planta>(nombre);
        auto espacio = std::make_unique<Espacio>(std::string("Dormitorios ") + nombre);
        if (std::string_view(nombre) == "P02") {
            planta->grupoVentilacionDefecto = grupoPlanta;
            espacio->grupoVentilacionDefecto = grupoEspacio;
        }
        planta->AnadirHijo(std::move(espacio));
        edificio.AnadirHijo(std::move(planta));
    }
    return edificio;
}

class UsuariosGrupo : public PruebaModeloCon<CasoUsuario> {};
class UsoDeGrupos : public PruebaModelo {};

TEST_P(UsuariosGrupo, ElPrimeroQueLoNombra) {
    const CasoUsuario& c = GetParam();
    const auto usuario = BuscarUsuarioGrupo(Modelo(c.defecto, c.planta, c.espacio), c.grupo);
    ASSERT_EQ(usuario.has_value(), c.enUso);
    if (c.enUso) {
        EXPECT_EQ(usuario->tipo, c.tipo);
        EXPECT_EQ(usuario->nombre, c.usuario);
    }
}

using Tipo = UsuarioGrupo::Tipo;

INSTANTIATE_TEST_SUITE_P(
    Tabla, UsuariosGrupo,
    ::testing::Values(
        CasoUsuario{"Nadie", "Ninguno", "Ninguno", "Ninguno", "1", false, Tipo::Edificio, ""},
        CasoUsuario{"ElEdificio", "1", "Ninguno", "Ninguno", "1", true, Tipo::Edificio, "Edificio"},
        CasoUsuario{"UnaPlanta", "Ninguno", "1", "Ninguno", "1", true, Tipo::Planta, "P02"},
        CasoUsuario{"SoloUnEspacio", "Ninguno", "Ninguno", "1", "1", true, Tipo::Espacio,
                    "Dormitorios P02"},
        CasoUsuario{"ElEdificioAntesQueElEspacio", "1", "Ninguno", "1", "1", true, Tipo::Edificio,
                    "Edificio"},
        CasoUsuario{"NombreEntero", "Ninguno", "11", "1 ", "1", false, Tipo::Edificio, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The usage list says what the model says, not what a file said before.
TEST_F(UsoDeGrupos, LaListaDeUsoSigueAlModelo) {
    Edificio& edificio = Modelo("Ninguno", "2", "3");
    edificio.listaGrupos = {"1", "2", "3", "4"};
    edificio.listaGruposUsados = {"SI", "NO", "NO"};
    EXPECT_EQ(GruposUsados(edificio), (ListaTextos{"NO", "SI", "SI", "NO"}));
}

}  // namespace
