#pragma once
// A building for the enclosure tests: the floor "P1" on the outline "Planta" (10 x 10), the
// space "S1" on "Sala" (0,0) (4,0) (4,3) (0,3), 2.5 high, both at level 0; a recording scene, a
// project constructions library and every kind registered with the factory.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/escena_registrada.h"
#include "common/fabrica.h"
#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "common/tipos_comunes.h"
#include "envelope/construcciones_proyecto.h"
#include "envelope/muro.h"
#include "envelope/tipos_envolvente.h"
#include "model/tests/espacio_prueba.h"
#include "model/tests/poligonos_prueba.h"
#include "model/tipos_modelo.h"

// A construction of the project library with a short and a full name; it notes its use.
class ConstruccionDePrueba : public ObjetoBase {
  public:
    ConstruccionDePrueba(std::string corto, std::string completo) : ObjetoBase(std::move(corto)) {
        NombreCompleto = std::move(completo);
    }
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (nombre == "Nombre completo") {
            valor = NombreCompleto;
        }
    }
    void PonerLogico(std::string_view nombre, bool valor) override {
        if (nombre == "Utilizado") {
            usada = valor;
        }
    }
    bool usada = false;
};

inline std::vector<Point3> PuntosDe(const Coordenadas& puntos) {
    std::vector<Point3> resultado;
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        resultado.emplace_back(puntos.X(i), puntos.Y(i), puntos.Z(i));
    }
    return resultado;
}

inline void EsperarPuntos(const std::vector<Point3>& puntos, const std::vector<Point3>& esperado) {
    ASSERT_EQ(puntos.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_NEAR(puntos[i].x, esperado[i].x, 1e-3) << "punto " << i;
        EXPECT_NEAR(puntos[i].y, esperado[i].y, 1e-3) << "punto " << i;
        EXPECT_NEAR(puntos[i].z, esperado[i].z, 1e-3) << "punto " << i;
    }
}

inline float Real(const ObjetoBase& o, std::string_view nombre) {
    float valor = -12345.0F;
    o.ObtenerReal(nombre, valor);
    return valor;
}

template <typename Base>
class PruebaMurosSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        RegistrarTiposComunes();
        RegistrarTiposModelo();
        RegistrarTiposEnvolvente();
        PonerEscenaActual(&escena_);
        PonerConstruccionesProyecto([this] { return &construcciones_; });
        AnadirPoligono("Planta", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        AnadirPoligono("Sala", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
        planta_ = &PlantaDePrueba();
        planta_->PonerTexto("Poligono", "Planta");
        espacio_ = &EspacioEnPlanta("S1", *planta_);
        LeerEspacio(*espacio_, Bloque("S1", "POLYGON = \"Sala\"\nHEIGHT = 2.5"));
    }

    // A new enclosure of the kind in the space, through the factory.
    template <typename Clase = Muro>
    Clase& Nuevo(int tipo, const std::string& nombre = "M1") {
        espacio_->CrearHijoConNombre(nombre, tipo, false);
        return dynamic_cast<Clase&>(*espacio_->BuscarPorNombre(nombre));
    }

    // A new enclosure that has read its block ("<name>" = <keyword> and the lines) from a
    // project text, as the import cuts it.
    template <typename Clase = Muro>
    Clase& Leido(int tipo, const std::string& palabra, const std::string& lineas,
                 const std::string& nombre = "M1") {
        Clase& muro = Nuevo<Clase>(tipo, nombre);
        const auto proyecto = LeerBDL::CrearDeTexto("$ proyecto\n\"" + nombre + "\" = " + palabra +
                                                    "\n" + lineas + "\n   ..\n");
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(*proyecto, palabra, nombre, encontrado);
        EXPECT_TRUE(encontrado);
        muro.LeerDeBDL(*bloque);
        return muro;
    }

    ConstruccionDePrueba& Construccion(const std::string& corto, const std::string& completo) {
        auto c = std::make_unique<ConstruccionDePrueba>(corto, completo);
        ConstruccionDePrueba& referencia = *c;
        construcciones_.AnadirHijo(std::move(c));
        return referencia;
    }

    EscenaRegistrada escena_;
    Contenedor construcciones_{"ListaPrograma"};
    Planta* planta_ = nullptr;
    Espacio* espacio_ = nullptr;
};

using PruebaMuros = PruebaMurosSobre<::testing::Test>;
template <typename Caso>
using PruebaMurosCon = PruebaMurosSobre<::testing::TestWithParam<Caso>>;

template <typename Escribir>
std::string Escrito(Escribir escribir) {
    std::ostringstream salida;
    escribir(salida);
    return salida.str();
}
